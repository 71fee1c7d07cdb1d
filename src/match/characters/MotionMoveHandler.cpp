/*
 * Carries the animator's root motion and state changes over to its body, setting the rotation
 * directly and reaching the body's motion methods by name, so the strings given to CallByName must
 * match the names on the receiving side.
 */
#include "src/match/characters/MotionMoveHandler.h"

#include "engine/animation/Animator.h"
#include "src/match/characters/FieldState.h"

namespace Korvex {

REGISTER(MotionMoveHandler, MotionMoveHandlerNoMove, EndRootMotion, RevertRotation, SaveRotation, MotionSettings)

void MotionMoveHandler::OnRootMotion(Engine::Animator& animator) const {
    SceneObject& body = animator.Object();
    body.SetRotation(animator.RootRotation());
    if (FieldState::IsBallInPlay()) {
        // During play the root position is handed over as an argument, and the receiver decides
        // where the body ends up.
        body.CallByName("OnMotionMove", Engine::Argument{Engine::ToValue(animator.RootPosition())});
    } else {
        body.SetPosition(animator.RootPosition());
    }
}

void MotionMoveHandlerNoMove::OnRootMotion(Engine::Animator& animator) const {
    animator.Object().SetRotation(animator.RootRotation());
}

void EndRootMotion::OnExit(Engine::Animator& animator, const Engine::StateInfo&) const {
    animator.Object().CallByName("OnMotionMoveEnd");
}

void RevertRotation::OnEnter(Engine::Animator& animator, const Engine::StateInfo&) const {
    animator.Object().CallByName("IgnoreRotation");
}

void SaveRotation::OnExit(Engine::Animator& animator, const Engine::StateInfo&) const {
    animator.Object().CallByName("RestoreRotation", Engine::Argument{Engine::ToValue(m_RotationOnExit)});
}

}  // namespace Korvex
