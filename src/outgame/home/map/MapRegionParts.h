#pragma once

#include "src/Prelude.h"
#include "src/data/records/RegionIds.h"

namespace Korvex {

/// One region's 3D model, coloured by the user's best win streak there. Not built yet.
class MapRegionParts : public Component {
public:
    static Ref<MapRegionParts> Instantiate(Ref<SceneObject> /*parent*/) {
        Engine::Unimplemented();
        return nullptr;
    }
    void ShowRegionParts(RegionId /*id*/, Action /*onComplete*/) { Engine::Unimplemented(); }
    Ref<SceneObject> Root() const {
        Engine::Unimplemented();
        return nullptr;
    }
};

}  // namespace Korvex
