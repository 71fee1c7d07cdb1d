#pragma once

#include <array>

#include "src/Prelude.h"

namespace Engine {
class Animator;
}

namespace Korvex {

/// Flattens a character's skeleton onto the ground: after each animation step the main joints of the body that its
/// animator moves are put at a height of 0.01, where they stand.
class CharacterShadow final : public Component {
public:
    static constexpr float kGroundHeight = 0.01f;

protected:
    void OnStarted() override;
    void OnLateFrame() override;

private:
    static constexpr size_t kJoints = 20;

    Ref<Engine::Animator> m_MyAnimator;
    std::array<Ref<SceneObject>, kJoints> m_Joints;

    REFLECT(CharacterShadow, Component)
};

}  // namespace Korvex
