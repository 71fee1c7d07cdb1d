#pragma once

#include <string>

#include "src/Prelude.h"

namespace Engine {
class Collider;
}

namespace Korvex {

/// Marks a 3D object with a collider as a button that `ButtonManager` can take under the finger.
class Button final : public Component {
public:
    enum class State { Active, Deactive };

    const std::string& btnName() const { return m_btnName; }
    void SetBtnName(std::string name) { m_btnName = std::move(name); }
    /// Kept for the screen that plays it; the button plays nothing.
    const std::string& soundName() const { return m_soundName; }
    void SetSoundName(std::string name) { m_soundName = std::move(name); }

    bool interactable() const { return m_interactable; }
    /// Switches the collider and shows the disabled look; a repeat of the current value does nothing unless forced.
    void SetInteractable(bool interactable, bool force = false);

    State GetState() const { return m_state; }
    void Active() { m_state = State::Active; }
    void Deactive() { m_state = State::Deactive; }

    void OnCreated() override;

private:
    std::string m_btnName;
    std::string m_soundName;
    Ref<SceneObject> m_disableObj;
    Ref<Engine::Collider> m_collider;
    State m_state = State::Deactive;
    bool m_interactable = true;

    REFLECT(Button, Component, m_btnName, m_soundName, m_disableObj, m_interactable)
};

}  // namespace Korvex
