#pragma once

#include "src/Prelude.h"

namespace Engine {
class Animator;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// A frame that points at a spot of the screen (a button, a gauge, a zone) with a looping "Focusing" animation. Its
/// size is the authored size of its sprite times the factors it is opened with.
class UITutorialFocus final : public Component {
public:
    /// Records the authored size and closes the frame.
    void Initialize();
    /// Opens the frame at `pos`, a world position or a local one, sized by the factors `scl`.
    void StartFocus(const Vector3& pos, const Vector3& scl, bool worldPos);
    /// Opens the frame around the widgets of the targets where the screen shows them, `margin` units wider on each
    /// side; nothing without any.
    void FocusOn(const std::vector<Ref<SceneObject>>& targets, float margin);
    void EndFocus();

    int BaseSizeX() const { return m_baseSizeX; }
    int BaseSizeY() const { return m_baseSizeY; }

    void OnFrame() override;

private:
    Ref<Engine::Sprite> m_sprite;
    int m_baseSizeX = 0;
    int m_baseSizeY = 0;
    Ref<Engine::Animator> m_animator;

    REFLECT(UITutorialFocus, Component, m_sprite, m_animator)
};

}  // namespace Korvex
