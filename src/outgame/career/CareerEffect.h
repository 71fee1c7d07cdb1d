#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Engine {
class Panel;
class Widget;
}  // namespace Engine

namespace Korvex {

/// The effects of the career scenes, which alone hold this registry. Not built yet, and so on no object: callers test
/// for it and go on without the effect.
class CareerEffect final : public SingletonComponent<CareerEffect> {
public:
    NESTED_ENUM(EffectType, int, UserRankUp = 309)

    /// The effect under `root`, its depth kept at the panel's (or widget's) plus `offset`.
    Ref<SceneObject> CreateEffect(Ref<Engine::Panel> /*targetPanel*/, Ref<SceneObject> /*root*/, EffectType /*type*/,
                                  int /*offset*/, Ref<Engine::Widget> /*targetWidget*/) {
        Engine::Unimplemented();
        return nullptr;
    }
    /// Deactivates the cached effect of that type, when there is one.
    void Hide(EffectType /*type*/) { Engine::Unimplemented(); }

    REFLECT(CareerEffect, Component)
};

}  // namespace Korvex
