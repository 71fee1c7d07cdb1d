#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/ui/panel/KuiObject.h"

namespace Korvex {

/// The Perfect and Great effects on the timing result icon.
class UIOPitchingTimingResult final : public KuiObject {
public:
    void Initialize() override;
    void SetActive(bool value);
    void PlayIconEffectIn(PitchingTimingResult result);
    void PlayIconEffectOut();

private:
    Ref<SceneObject> m_effectRoot;
    Ref<SceneObject> m_perfetcEffect;
    Ref<SceneObject> m_greatEffect;

    REFLECT(UIOPitchingTimingResult, KuiObject, m_effectRoot)
};

}  // namespace Korvex
