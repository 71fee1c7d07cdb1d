#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The characters of the home scene.
class HomeCharaManager final : public SingletonComponent<HomeCharaManager> {
public:
    Ref<SceneObject> CharaRoot() const {
        Engine::Unimplemented();
        return nullptr;
    }
};

}  // namespace Korvex
