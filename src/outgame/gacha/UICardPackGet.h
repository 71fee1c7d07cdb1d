#pragma once

#include "src/data/records/CardPackRecords.h"
#include "src/outgame/gacha/UICardPackGetBase.h"

namespace Korvex {

/// The dialog that announces a pack the user got. Not built yet.
class UICardPackGet : public UICardPackGetBase {
public:
    /// `onLimitOut` hears the id of the pack given in its place when the box was full.
    void Setup(const CardPackModel& /*model*/, bool /*isMax*/, Ref<SceneObject> /*root*/, Action /*onClose*/,
               Callback<void(int)> /*onLimitOut*/) {
        Engine::Unimplemented();
    }
};

}  // namespace Korvex
