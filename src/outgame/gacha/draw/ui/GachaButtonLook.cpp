/*
 * Greys a button or gives it back its colours, and switches its touch to match. The first call
 * stores the colours in a component on the button; each call then writes from that store, so
 * greying twice gets no darker.
 */
#include "src/outgame/gacha/draw/ui/GachaButtonLook.h"

#include <vector>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"

namespace Korvex {

namespace {

constexpr float kGrey = 0.5f;

/// The colours that a button's pictures and label had when it was first greyed or restored.
class GachaButtonColours final : public Component {
public:
    struct Entry {
        Ref<Engine::Widget> widget;
        Color colour;
    };

    // Runs once per button, since a second pass could read colours that are already greyed. The
    // first call's withLabel therefore settles whether the label is ever recoloured.
    void Collect(const Ref<Engine::Button>& button, bool withLabel) {
        if (m_collected) return;
        m_collected = true;
        for (const Ref<Engine::Sprite>& sprite :
             button->Object().GetComponentsInChildren<Engine::Sprite>(Inactive::Include)) {
            m_entries.push_back({sprite, sprite->GetColor()});
        }
        if (const Ref<Engine::Sprite> own = button->Object().GetComponent<Engine::Sprite>()) {
            bool listed = false;
            // The child search may have listed the button's own sprite already; it gets one entry
            // only.
            for (const Entry& entry : m_entries) listed = listed || entry.widget.Get() == own.Get();
            if (!listed) m_entries.push_back({own, own->GetColor()});
        }
        if (withLabel) {
            if (const Ref<Engine::Label> label =
                    button->Object().GetComponentInChildren<Engine::Label>(Inactive::Include)) {
                m_entries.push_back({label, label->GetColor()});
            }
        }
    }

    void Apply(bool usable) const {
        for (const Entry& entry : m_entries) {
            if (!entry.widget) continue;
            const Color& c = entry.colour;
            // Halves red, green and blue and keeps alpha: (1, 0.8, 0.4, 1) shows as (0.5, 0.4,
            // 0.2, 1).
            entry.widget->SetColor(usable ? c : Color{c.r * kGrey, c.g * kGrey, c.b * kGrey, c.a});
        }
    }

private:
    bool m_collected = false;
    std::vector<Entry> m_entries;

    REFLECT(GachaButtonColours, Component)
};

REGISTER(GachaButtonColours)

}  // namespace

void SetGachaButtonLook(const Ref<Engine::Button>& button, bool usable, bool withLabel) {
    if (!button) return;
    const Ref<GachaButtonColours> colours = button->Object().GetOrAddComponent<GachaButtonColours>();
    colours->Collect(button, withLabel);
    colours->Apply(usable);
    button->SetInteractable(usable);
}

}  // namespace Korvex
