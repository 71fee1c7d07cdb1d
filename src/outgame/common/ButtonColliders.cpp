/*
 * Keeps two wishes for each collected button, touch and usable, and makes the button interactable
 * only when both hold. Each setter changes one wish and applies the pair, so neither overwrites
 * the other.
 */
#include "src/outgame/common/ButtonColliders.h"

#include "engine/widgets/controls/Button.h"

namespace Korvex {

void ButtonColliders::Collect(const SceneObject& root, Inactive inactive) {
    m_entries.clear();
    for (const Ref<Engine::Button>& button : root.GetComponentsInChildren<Engine::Button>(inactive)) {
        // The button's present state becomes its first usable wish.
        m_entries.push_back({.button = button, .on = true, .usable = button->Interactable()});
    }
}

void ButtonColliders::SetAll(bool on) {
    for (Entry& entry : m_entries) {
        entry.on = on;
        Apply(entry);
    }
}

void ButtonColliders::SetOn(const Ref<Engine::Button>& button, bool on) {
    if (Entry* entry = Find(button)) {
        entry->on = on;
        Apply(*entry);
    }
}

void ButtonColliders::SetUsable(const Ref<Engine::Button>& button, bool usable) {
    if (!button) return;
    if (Entry* entry = Find(button)) {
        entry->usable = usable;
        Apply(*entry);
    } else {
        // An uncollected button has no touch wish, so the value goes straight to it.
        button->SetInteractable(usable);
    }
}

bool ButtonColliders::IsUsable(const Ref<Engine::Button>& button) const {
    if (!button) return false;
    for (const Entry& entry : m_entries) {
        if (entry.button == button) return entry.usable;
    }
    return button->Interactable();
}

// The pointer goes into m_entries and is valid only until the next Collect.
ButtonColliders::Entry* ButtonColliders::Find(const Ref<Engine::Button>& button) {
    for (Entry& entry : m_entries) {
        if (entry.button == button) return &entry;
    }
    return nullptr;
}

void ButtonColliders::Apply(const Entry& entry) {
    if (entry.button) entry.button->SetInteractable(entry.on && entry.usable);
}

}  // namespace Korvex
