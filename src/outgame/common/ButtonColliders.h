#pragma once

#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Korvex {

/// The touches of a bar, switched on and off as a whole while the bar also enables and disables single buttons: a
/// button takes presses when its touch is on and the bar wants it usable. A button that is not in the set follows
/// only what the bar wants.
class ButtonColliders {
public:
    /// Every button under `root` (inactive ones included when asked), each with its touch on.
    void Collect(const SceneObject& root, Inactive inactive);
    void SetAll(bool on);
    void SetOn(const Ref<Engine::Button>& button, bool on);
    void SetUsable(const Ref<Engine::Button>& button, bool usable);
    /// What the bar wants of the button, whatever its touch.
    bool IsUsable(const Ref<Engine::Button>& button) const;
    size_t Count() const { return m_entries.size(); }

private:
    struct Entry {
        Ref<Engine::Button> button;
        bool on = true;
        bool usable = true;
    };

    Entry* Find(const Ref<Engine::Button>& button);
    static void Apply(const Entry& entry);

    std::vector<Entry> m_entries;
};

}  // namespace Korvex
