/*
 * Wraps the tween engine in two kinds of helper. The first builds an id from an owner and a name,
 * and ends tweens either by that id or by their target. The second makes tweens for transforms,
 * materials and widgets: some run from a start the caller gives, keeping the running value beside
 * the tween, and others read the property itself for their start. Most are targeted at the object
 * they change, so a kill by owner finds them; the callback and material ones are not, and need
 * OwnedBy for that.
 */
#include "src/ui/tween/TweenUtils.h"

#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"

namespace Korvex {

namespace Tweens = Engine::Tweens;

namespace {

/// A tween of a value kept beside it: it starts at `start` and follows every step, whatever the property holds.
template <class T, class Write>
Engine::Tween FromTo(Ref<Referable> owner, T start, T end, float duration, Write write) {
    // The getter and the setter are separate lambdas, so the value is shared through a pointer
    // that both hold and that lives as long as they do. With a start of 0 and a property now at 7,
    // the getter still answers 0.
    const auto current = std::make_shared<T>(start);
    return Tweens::To<T>([current] { return *current; },
                         Bind(owner,
                              [current, write](T value) {
                                  // The writer gets its own copy of the value, so any rounding it
                                  // does stays out of the value the getter returns.
                                  write(value);
                                  *current = value;
                              }),
                         end, duration)
        .SetTarget(owner);
}

}  // namespace

// Instance 42 and the name "fade" give "42:fade". OwnedBy, Kill and Complete all build the id
// through these functions; a change of format has to stay in this one place or lookups stop
// matching.
std::string TweenUtils::GetOwnedId(int instanceId, const std::string& id) {
    return Format("{0}:{1}", instanceId, id);
}

std::string TweenUtils::GetOwnedId(const Referable& owner, const std::string& id) {
    // The type is checked at run time, so a SceneObject passed as a plain Referable still gets its
    // instance id.
    if (const auto* object = dynamic_cast<const SceneObject*>(&owner)) return GetOwnedId(object->InstanceId(), id);
    return GetOwnedId(static_cast<int>(owner.Life().slot), id);
}

// Matches by target, whatever id a tween has, so it also reaches tweens that were never given a
// name.
int TweenUtils::Kill(Ref<Referable> owner, bool complete) {
    return Tweens::Kill(owner, complete);
}

// Matches by the owned id alone, so the owner's tweens under other names keep running.
int TweenUtils::Kill(const Referable& owner, const std::string& id, bool complete) {
    return Tweens::KillId(GetOwnedId(owner, id), complete);
}

int TweenUtils::Complete(Ref<Referable> owner, bool complete) {
    return Tweens::Complete(owner, complete);
}

// Looks tweens up by the same owned id as Kill; `complete` is handed on to the engine unchanged.
int TweenUtils::Complete(const Referable& owner, const std::string& id, bool complete) {
    return Tweens::CompleteId(GetOwnedId(owner, id), complete);
}

// From a given start

Engine::Tween TweenUtils::To(Callback<void(Color)> setter, Color startValue, Color endValue, float duration) {
    // The colour is kept beside the tween because a callback can only be written to, never read.
    const auto current = std::make_shared<Color>(startValue);
    return Tweens::To<Color>([current] { return *current; },
                             [current, setter](Color value) {
                                 *current = value;
                                 // An empty setter is allowed: the tween still runs its length and
                                 // the colour is simply not passed on.
                                 if (setter) setter(value);
                             },
                             endValue, duration);
}

Engine::Tween TweenUtils::DOLocalMoveFrom(Ref<SceneObject> self, Vector3 startValue, Vector3 endValue, float duration,
                                          bool snapping) {
    return FromTo<Vector3>(self, startValue, endValue, duration, [self, snapping](Vector3 value) {
        // Only the position written is rounded to whole units, not the running value. With x at
        // 2.6 the object is put at 3 while the tween carries on from 2.6.
        if (snapping) value = Vector3(Math::Round(value.x), Math::Round(value.y), Math::Round(value.z));
        self->SetLocalPosition(value);
    });
}

Engine::Tween TweenUtils::DOScaleFrom(Ref<SceneObject> self, Vector3 startValue, Vector3 endValue, float duration) {
    return FromTo<Vector3>(self, startValue, endValue, duration, [self](Vector3 value) { self->SetLocalScale(value); });
}

// From 0 to 270 the object makes three quarters of a turn forward, not a quarter back. The angles
// are not read back from the object, so an equal rotation in another form cannot disturb the run.
Engine::Tween TweenUtils::DORotateFrom(Ref<SceneObject> self, Vector3 startValue, Vector3 endValue, float duration) {
    return FromTo<Vector3>(self, startValue, endValue, duration,
                           [self](Vector3 value) { self->SetLocalEulerAngles(value); });
}

Engine::Tween TweenUtils::DOColorFrom(const std::shared_ptr<Engine::Material>& self, Color startValue, Color endValue,
                                      const std::string& propertyName, float duration) {
    const auto current = std::make_shared<Color>(startValue);
    // The tween holds the material weakly and so does not keep it alive. Once the material is
    // gone, the remaining steps still advance the colour but write nothing.
    const std::weak_ptr<Engine::Material> material = self;
    return Tweens::To<Color>([current] { return *current; },
                             [current, material, propertyName](Color value) {
                                 *current = value;
                                 if (const auto held = material.lock()) held->SetColor(propertyName, value);
                             },
                             endValue, duration);
}

// Same as the overload above, but it sets the material's colour without naming a property.
Engine::Tween TweenUtils::DOColorFrom(const std::shared_ptr<Engine::Material>& self, Color startValue, Color endValue,
                                      float duration) {
    const auto current = std::make_shared<Color>(startValue);
    const std::weak_ptr<Engine::Material> material = self;
    return Tweens::To<Color>([current] { return *current; },
                             [current, material](Color value) {
                                 *current = value;
                                 if (const auto held = material.lock()) held->SetColor(value);
                             },
                             endValue, duration);
}

// The value is an int at each step, so the width needs no rounding here.
Engine::Tween TweenUtils::DOWigetWidth(Ref<Engine::Widget> self, int startValue, int endValue, float duration) {
    return FromTo<int>(self, startValue, endValue, duration, [self](int value) { self->SetWidth(value); });
}

Engine::Tween TweenUtils::DOWigetHeight(Ref<Engine::Widget> self, int startValue, int endValue, float duration) {
    return FromTo<int>(self, startValue, endValue, duration, [self](int value) { self->SetHeight(value); });
}

Engine::Tween TweenUtils::DOFillAmount(Ref<Engine::Sprite> self, float startValue, float endValue, float duration) {
    return FromTo<float>(self, startValue, endValue, duration, [self](float value) { self->SetFillAmount(value); });
}

// From the live value

Engine::Tween TweenUtils::DOAlpha(Ref<Engine::Widget> self, float endValue, float duration) {
    // The start is read from the widget itself, so a fade begins at whatever alpha it has, unlike
    // DOAlphaFrom, which is told its start.
    return Tweens::To<float>(Bind(self, [self] { return self->Alpha(); }),
                             Bind(self, [self](float value) { self->SetAlpha(value); }), endValue, duration)
        .SetTarget(self);
}

Engine::Tween TweenUtils::DOAlphaFrom(Ref<Engine::Widget> self, float startValue, float endValue, float duration) {
    // This is the engine's own FromTo, not the helper at the top: it takes both ends and needs
    // only a setter.
    return Tweens::FromTo<float>(Bind(self, [self](float value) { self->SetAlpha(value); }), startValue, endValue,
                                 duration)
        .SetTarget(self);
}

Engine::Tween TweenUtils::DOColor(Ref<Engine::Widget> self, Color endValue, float duration) {
    return Tweens::To<Color>(Bind(self, [self] { return self->GetColor(); }),
                             Bind(self, [self](Color value) { self->SetColor(value); }), endValue, duration)
        .SetTarget(self);
}

// The overloads differ only in the number of arguments. DOWigetWidth(self, 100, 200, 0.5f) runs
// from 100 to 200, but with the duration left off, DOWigetWidth(self, 100, 200) still compiles,
// lands here and runs to 100 with a duration of 200.
Engine::Tween TweenUtils::DOWigetWidth(Ref<Engine::Widget> self, int endValue, float duration) {
    return Tweens::To<int>(Bind(self, [self] { return self->Width(); }),
                           Bind(self, [self](int value) { self->SetWidth(value); }), endValue, duration)
        .SetTarget(self);
}

// The same care over a missing duration applies to the height overloads.
Engine::Tween TweenUtils::DOWigetHeight(Ref<Engine::Widget> self, int endValue, float duration) {
    return Tweens::To<int>(Bind(self, [self] { return self->Height(); }),
                           Bind(self, [self](int value) { self->SetHeight(value); }), endValue, duration)
        .SetTarget(self);
}

}  // namespace Korvex
