#pragma once

#include "src/Prelude.h"
#include "src/data/records/CardRecords.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Korvex {

class DugoutButton;

/// One entry of the combo list: the combo's name, and an active or an inactive look. Both of its buttons carry the
/// entry's place in the list, by which the popup finds the combo again.
class DugoutCombo final : public Component {
public:
    /// Shows the combo with the user's club in its name, inactive.
    void SetCombo(const CharaComboModel& combo, int index);
    void SetEnabled(bool enabled);

    const CharaComboModel& Combo() const { return m_Combo; }
    void SetCombo(CharaComboModel combo) { m_Combo = std::move(combo); }

private:
    Ref<SceneObject> m_bgSpriteNormal;
    Ref<SceneObject> m_bgSpriteActive;
    Ref<Engine::Label> m_NameLabel;
    Ref<SceneObject> m_ActiveEffect;
    Ref<DugoutButton> m_bgButton;
    Ref<DugoutButton> m_DetailButton;
    CharaComboModel m_Combo;

    REFLECT(DugoutCombo, Component, m_bgSpriteNormal, m_bgSpriteActive, m_NameLabel, m_ActiveEffect, m_bgButton,
            m_DetailButton)
};

}  // namespace Korvex
