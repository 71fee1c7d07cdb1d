#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "src/Prelude.h"

namespace Engine {
class Material;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

/// Helpers over the tween engine: tweens tagged with an owner and a name, so that a component ends exactly its own;
/// tweens that run from a given start rather than from the property's value; and the widgets' alpha, colour and size.
/// A from-to tween writes nothing before its first step.
class TweenUtils {
public:
    /// "<instance id>:<name>". Objects use their instance id, anything else its reference slot.
    static std::string GetOwnedId(const Referable& owner, const std::string& id);
    static std::string GetOwnedId(int instanceId, const std::string& id);

    /// Targets the tween at `owner` and gives it the owned id.
    template <class T>
    static T OwnedBy(T tweener, Ref<Referable> owner, const std::string& id) {
        tweener.SetTarget(owner);
        tweener.SetId(GetOwnedId(*owner, id));
        return tweener;
    }

    /// Every tween targeted at the owner; with `complete` each is brought to its end first.
    static int Kill(Ref<Referable> owner, bool complete);
    static int Kill(const Referable& owner, const std::string& id, bool complete);
    static int Complete(Ref<Referable> owner, bool complete);
    static int Complete(const Referable& owner, const std::string& id, bool complete);

    static Engine::Tween To(Callback<void(Color)> setter, Color startValue, Color endValue, float duration);
    static Engine::Tween DOLocalMoveFrom(Ref<SceneObject> self, Vector3 startValue, Vector3 endValue, float duration,
                                         bool snapping = false);
    static Engine::Tween DOScaleFrom(Ref<SceneObject> self, Vector3 startValue, Vector3 endValue, float duration);
    /// Each angle on its own: no shortest way round.
    static Engine::Tween DORotateFrom(Ref<SceneObject> self, Vector3 startValue, Vector3 endValue, float duration);
    static Engine::Tween DOColorFrom(const std::shared_ptr<Engine::Material>& self, Color startValue, Color endValue,
                                     const std::string& propertyName, float duration);
    static Engine::Tween DOColorFrom(const std::shared_ptr<Engine::Material>& self, Color startValue, Color endValue,
                                     float duration);
    static Engine::Tween DOAlpha(Ref<Engine::Widget> self, float endValue, float duration);
    static Engine::Tween DOAlphaFrom(Ref<Engine::Widget> self, float startValue, float endValue, float duration);
    static Engine::Tween DOColor(Ref<Engine::Widget> self, Color endValue, float duration);
    static Engine::Tween DOWigetWidth(Ref<Engine::Widget> self, int endValue, float duration);
    static Engine::Tween DOWigetWidth(Ref<Engine::Widget> self, int startValue, int endValue, float duration);
    static Engine::Tween DOWigetHeight(Ref<Engine::Widget> self, int endValue, float duration);
    static Engine::Tween DOWigetHeight(Ref<Engine::Widget> self, int startValue, int endValue, float duration);
    static Engine::Tween DOFillAmount(Ref<Engine::Sprite> self, float startValue, float endValue, float duration);
};

}  // namespace Korvex
