#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "src/data/records/CardRecords.h"
#include "src/outgame/dugout/ui/DugoutPanel.h"

namespace Engine {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine

namespace Korvex {

class DugoutButton;
class DugoutCombo;
class UIListAnimationHelper;
class UIDugoutPopupComboDetail;

/// The combos of the master data for the order being edited, as the server's last combo check judged it: the
/// triggered combos first, with their active look, then for each type not yet exhausted the next combo that could
/// still be reached, inactive. It also shows the soul without combos, what the combos add and how many there are.
class UIDugoutPopupCombo final : public DugoutPopupPanel {
public:
    /// Where one master combo stands in the list, when it is shown.
    struct Row {
        int row = 0;
        bool enabled = false;
    };

    /// For each master combo in order: its row and look, or none when hidden. Triggered combos take the first rows in
    /// master order, every one of them shown; then each type offers, once, its first combo in master order that no
    /// triggered combo of the type matches or passes.
    static std::vector<std::optional<Row>> Layout(const std::vector<CharaComboModel>& master,
                                                  const std::vector<CharaComboModel>& current);

    const std::optional<CharaComboModel>& SelectedCombo() const { return m_SelectedCombo; }
    void SetSelectedCombo(std::optional<CharaComboModel> combo) { m_SelectedCombo = std::move(combo); }
    const std::vector<Ref<DugoutCombo>>& ComboList() const { return m_ComboList; }

    /// An entry's button: opens the detail of its combo.
    void OnPushDetailButton(Ref<DugoutButton> button);

protected:
    void OnStart() override;
    void Draw() override;

private:
    float CellHeight() const;

    Ref<Engine::Label> m_TeamSoulLabel;
    Ref<Engine::Label> m_SoulUpLabel;
    Ref<Engine::Label> m_ComboCountLabel;
    Ref<Engine::ScrollView> m_ComboScroll;
    Ref<Engine::Grid> m_ComboGrid;
    std::vector<Ref<DugoutCombo>> m_ComboList;
    std::shared_ptr<UIListAnimationHelper> m_UIListAnimationHelper;
    std::optional<CharaComboModel> m_SelectedCombo;

    REFLECT(UIDugoutPopupCombo, DugoutPopupPanel, m_TeamSoulLabel, m_SoulUpLabel, m_ComboCountLabel, m_ComboScroll,
            m_ComboGrid, OnPushDetailButton)
};

/// One combo's name, effect and condition, with the active look when the order triggers it.
class UIDugoutPopupComboDetail final : public DugoutPopupPanel {
public:
    static constexpr int kDepth = DugoutPanel::PopupDepth + 2;

    void SetEnabled(bool enabled);

protected:
    void Draw() override;

private:
    Ref<Engine::Sprite> m_bgSprite;
    Ref<Engine::Sprite> m_bgActiveSprite;
    Ref<SceneObject> m_ActiveEffect;
    Ref<Engine::Label> m_NameLabel;
    Ref<Engine::Label> m_EffectLabel;
    Ref<Engine::Label> m_ConditionLabel;

    REFLECT(UIDugoutPopupComboDetail, DugoutPopupPanel, m_bgSprite, m_bgActiveSprite, m_ActiveEffect, m_NameLabel,
            m_EffectLabel, m_ConditionLabel)
};

}  // namespace Korvex
