#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/widgets/pointer/PointerTarget.h"
#include "src/data/records/RecordsFwd.h"
#include "src/outgame/dugout/ui/DugoutPanel.h"

namespace Engine {
class BoxCollider2D;
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class DugoutButton;
class UIDugoutPopupLineup;
class UIOPlayerIconBase;

/// One batting slot of the lineup popup: the player's place, hands, name, soul and level, and either his parameters
/// or his recent record. A tap selects the row; holding it for half a second opens the player's card detail.
class UIDugoutPopupLineupItem final : public Component, public Engine::PointerTarget {
public:
    /// One parameter: its rank icon and its value.
    struct ParamItem {
        Ref<Engine::Sprite> m_rank;
        Ref<Engine::Label> m_param;

        void Set(int param) const;
        void SetBallistic(int param) const;

        REFLECT_RECORD(ParamItem, void, m_rank, m_param)
    };

    static constexpr float kLongPressSeconds = 0.5f;

    /// The slot and the popup it belongs to, with the parameter view shown.
    void Init(int index, Ref<UIDugoutPopupLineup> lineup);
    /// Number and slot together: the slot is always the number less one.
    void SetNum(int number);
    void InitInfo();
    /// Between the parameter view and the record view.
    void ChangeInfo();
    /// Shows the player; in other-order mode at the place he holds in the other user's deck.
    void SetData(const CardPtr& model, bool isOther);
    /// No player in the slot: the row shows nothing of the player it showed before.
    void Clear();
    void SetSoul(int soul);
    void ShowSelect(bool isShow, bool isChangeAnimation);
    void ChangeSelected();
    void ResetSelected();
    /// Every widget of the row at its recorded depth plus `addDepth`; 0 restores them.
    void AddDepth(int addDepth);
    void SetDisableButton(bool isEnabled);

    /// The press starts the long-press timer and the release ends it, so every hold counts, after a drag too.
    void OnPress(bool pressed) override;
    void OnClick() override { OnPushSelected(); }
    void OnDragStart() override;
    void OnDragEnd() override;
    void OnPushSelected();
    void OnPushInfo();

    const CardPtr& model() const { return m_model; }
    int index() const { return m_index; }
    int number() const { return m_number; }
    bool selected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    bool IsParamShown() const;

    void OnFrame() override;

private:
    Ref<SceneObject> m_paramRoot;
    Ref<SceneObject> m_recordRoot;
    Ref<Engine::Label> m_position;
    Ref<Engine::Label> m_hand;
    Ref<Engine::Label> m_name;
    Ref<Engine::Label> m_soul;
    Ref<Engine::Label> m_level;
    Ref<Engine::Sprite> m_numberSprite;
    Ref<SceneObject> m_selectRoot;
    Ref<Engine::Sprite> m_select;
    Ref<Engine::Sprite> m_selectIcon;
    Ref<Engine::Sprite> m_selectMask;
    std::vector<ParamItem> m_params;
    std::vector<Ref<Engine::Label>> m_recodes;
    Ref<Engine::BoxCollider2D> m_collider;
    Ref<SceneObject> m_iconParent;

    CardPtr m_model;
    Ref<UIDugoutPopupLineup> m_lineup;
    Ref<UIOPlayerIconBase> m_icon;
    int m_index = 0;
    int m_number = 1;
    bool m_selected = false;
    float m_pushDetailTime = 0;
    bool m_pressed = false;
    std::vector<std::pair<Ref<Engine::Widget>, int>> m_widgetDepthDic;

    REFLECT(UIDugoutPopupLineupItem, Component, m_paramRoot, m_recordRoot, m_position, m_hand, m_name, m_soul, m_level,
            m_numberSprite, m_selectRoot, m_select, m_selectIcon, m_selectMask, m_params, m_recodes, m_collider,
            m_iconParent, OnPushSelected)
};

/// A batting-number badge.
class UIDugoutPopupLineupNumberItem final : public Component {
public:
    void Init(int number);

private:
    Ref<Engine::Sprite> m_uiSpriteNumber;
    int m_number = 0;

    REFLECT(UIDugoutPopupLineupNumberItem, Component, m_uiSpriteNumber)
};

/// The nine batters of the deck being edited, one row per batting slot: a tap selects a row, a tap on a second row
/// swaps the two, and decide writes the order into the edited deck. In other-order mode it shows another user's
/// order, and no row takes a tap.
class UIDugoutPopupLineup final : public DugoutPopupPanel {
public:
    static constexpr int ITEM_NUM = 9;
    static constexpr float ITEM_HEIGHT = 120.0f;
    static constexpr float ITEM_HEIGHT_HALF = ITEM_HEIGHT * 0.5f;
    static constexpr const char* kItemTemplate = "Prefabs/UI/PopupLineupItem";

    bool IsOtherOrder() const { return m_IsOtherOrder; }
    /// Before the set-up.
    void SetIsOtherOrder(bool other) { m_IsOtherOrder = other; }
    const std::array<Ref<UIDugoutPopupLineupItem>, ITEM_NUM>& Items() const { return m_items; }
    /// The swap is playing.
    bool IsSwapping() const { return m_Swapping; }

    void OnPushExecuteButton(Ref<DugoutButton> button);
    void OnPushChangeButton(Ref<DugoutButton> button);
    void UpdateSelected(Ref<UIDugoutPopupLineupItem> row);
    Routine animChange(Ref<UIDugoutPopupLineupItem> row, Ref<UIDugoutPopupLineupItem> selected);

    void OnStart() override;
    void Hide() override;

protected:
    void Draw() override;

private:
    void SetButtonsEnabled(bool enabled);
    /// Tells what the next tap on a row does: choose the first of two batters, or the one to swap him with.
    void DrawHint();

    Ref<SceneObject> m_itemRoot;
    Ref<Engine::Label> m_hint;
    Ref<Engine::Button> m_backButton;
    Ref<Engine::Button> m_desideButton;
    Ref<Engine::Button> m_changeButton;
    Ref<Engine::BoxCollider2D> m_backButtonCollider;
    Ref<Engine::BoxCollider2D> m_desideButtonCollider;
    Ref<Engine::BoxCollider2D> m_changeButtonCollider;
    std::vector<Ref<UISlideAnimationHelper>> m_AnimHelpers;
    bool m_DisableListAnim = false;
    std::array<Ref<UIDugoutPopupLineupItem>, ITEM_NUM> m_items;
    std::shared_ptr<UIListAnimationHelper> m_ListAnimHelper;
    bool m_IsOtherOrder = false;
    bool m_Started = false;
    bool m_Swapping = false;

    REFLECT(UIDugoutPopupLineup, DugoutPopupPanel, m_itemRoot, m_hint, m_backButton, m_desideButton, m_changeButton,
            m_backButtonCollider, m_desideButtonCollider, m_changeButtonCollider, m_AnimHelpers, m_DisableListAnim,
            m_IsOtherOrder, OnPushExecuteButton, OnPushChangeButton)
};

}  // namespace Korvex
