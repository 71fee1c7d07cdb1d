#pragma once

#include "engine/animation/StateInfo.h"
#include "engine/reflect/Reflect.h"

namespace Engine {

class Animator;

/// Code that content attaches to a state. One instance serves every animator that runs the controller, so it holds
/// only settings.
class StateBehaviour : public Reflected {
public:
    /// At the start of the cross-fade into the state.
    virtual void OnEnter(Animator& animator, const StateInfo& state) const {}
    /// At the end of the cross-fade out of it.
    virtual void OnExit(Animator& animator, const StateInfo& state) const {}

    REFLECT(StateBehaviour, void)
};

/// While its state plays, it moves the object in the animator's place, whether or not root motion is switched on.
class RootMotionBehaviour : public StateBehaviour {
public:
    /// In every step; see Animator::RootPosition and RootRotation.
    virtual void OnRootMotion(Animator& animator) const = 0;

    REFLECT(RootMotionBehaviour, StateBehaviour)
};

}  // namespace Engine
