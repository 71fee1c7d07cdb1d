/*
 * Keeps a button's collider and its disabled look in step with one interactable flag.
 */
#include "src/ui/raycast/Button.h"

#include "engine/physics/Collider.h"

namespace Korvex {

void Button::OnCreated() {
    m_collider = GetComponent<Engine::Collider>();
    // Forced, because the flag already holds this value and an unforced call would return before
    // touching the collider.
    SetInteractable(m_interactable, true);
}

void Button::SetInteractable(bool interactable, bool force) {
    if (interactable == m_interactable && !force) return;
    m_interactable = interactable;
    if (m_collider) m_collider->SetEnabled(interactable);
    if (m_disableObj) m_disableObj->SetActive(!interactable);
}

// The widget toolkit's button has the plain name.
REGISTER_AS(Button, "RaycastButton")

}  // namespace Korvex
