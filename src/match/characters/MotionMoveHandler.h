#pragma once

#include "engine/animation/StateBehaviour.h"
#include "src/Prelude.h"

namespace Korvex {

/// Moves the body along its state's root motion: through the collision slide while a ball is in play, straight to
/// the root position otherwise. The body turns with the animation either way.
class MotionMoveHandler final : public Engine::RootMotionBehaviour {
public:
    void OnRootMotion(Engine::Animator& animator) const override;

    REFLECT(MotionMoveHandler, Engine::RootMotionBehaviour)
};

/// Turns the body with its state's root motion and leaves it where it stands.
class MotionMoveHandlerNoMove final : public Engine::RootMotionBehaviour {
public:
    void OnRootMotion(Engine::Animator& animator) const override;

    REFLECT(MotionMoveHandlerNoMove, Engine::RootMotionBehaviour)
};

/// Raises the end of the root-motion move when its state is left.
class EndRootMotion final : public Engine::StateBehaviour {
public:
    void OnExit(Engine::Animator& animator, const Engine::StateInfo& state) const override;

    REFLECT(EndRootMotion, Engine::StateBehaviour)
};

/// Cancels the next restore rotation when its state is entered.
class RevertRotation final : public Engine::StateBehaviour {
public:
    void OnEnter(Engine::Animator& animator, const Engine::StateInfo& state) const override;

    REFLECT(RevertRotation, Engine::StateBehaviour)
};

/// Asks for the body to turn by its angle once its state is left.
class SaveRotation final : public Engine::StateBehaviour {
public:
    void OnExit(Engine::Animator& animator, const Engine::StateInfo& state) const override;

    float m_RotationOnExit = 0.0f;

    REFLECT(SaveRotation, Engine::StateBehaviour, m_RotationOnExit)
};

/// A marker that scene data places; it does nothing.
class MotionSettings final : public Component {
    REFLECT(MotionSettings, Component)
};

}  // namespace Korvex
