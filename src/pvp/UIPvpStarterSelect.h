#pragma once

#include <array>
#include <memory>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/pvp/UIPvpStarterRecover.h"
#include "src/ui/widgets/UIItemBase.h"

namespace Engine {
class Button;
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class KuiButton;
class PsdLayerSpriteFontProportional;
class SceneUI;
class UIListAnimationHelper;
class UIOPlayerIconBase;
class PlayerInfo;
struct MyDeckResponse;

/// A row of a player list: the card's icon, deck position, name, strength, level and either the batter's five ranks or
/// the pitcher's speed, four ranks and breaking balls. The row shows and hides by the alpha of its button's sprite.
class UIPlayerSelectItem : public UIItemBase {
public:
    NESTED_ENUM(BatterParam, int, Meet, Power, Running, Throwing, Defense)
    NESTED_ENUM(PitcherParam, int, Control, Stamina, Throwing, Defense)

    /// The height of one row, for lists that stack rows.
    static constexpr float Height = 210.0f;

    void SetData(const CardPtr& model, bool isPitcher);
    void SetParam(const CardPtr& param, bool isPitcher, Baseball::Hand pitchingHand);
    /// Shows the player on the row's icon, made under the icon root the first time.
    void SetupPlayerIcon(const std::shared_ptr<PlayerInfo>& pi);
    void Visible();
    void Hidden();
    void SetOnPushPlayer(Action handler);
    void SetOnPushPlayerInfo(Action handler);
    Ref<Engine::Button> PlayerButton() const { return m_PlayerButton; }

    void OnCreated() override;

protected:
    virtual void OnInitialize() {}

    Ref<SceneObject> m_PlayerIconRoot;
    Ref<Engine::Label> m_PositionLabel;
    Ref<Engine::Label> m_NameLabel;
    Ref<Engine::Label> m_SoulLabel;
    Ref<PsdLayerSpriteFontProportional> m_LevelFont;
    Ref<Engine::Button> m_PlayerButton;
    Ref<Engine::Button> m_PlayerInfoButton;
    Ref<SceneObject> m_BatterRoot;
    std::vector<Ref<Engine::Sprite>> m_BatterParamIcons;
    Ref<SceneObject> m_PitcherRoot;
    Ref<Engine::Label> m_SpeedLabel;
    std::vector<Ref<Engine::Sprite>> m_PitcherParamIcons;
    std::vector<Ref<Engine::Sprite>> m_BreakingArrowSprites;
    Ref<Engine::Sprite> m_RootSprite;
    Ref<SceneUI> m_SceneUI;
    Ref<UIOPlayerIconBase> m_PlayerIcon;

    REFLECT(UIPlayerSelectItem, UIItemBase, m_PlayerIconRoot, m_PositionLabel, m_NameLabel, m_SoulLabel, m_LevelFont,
            m_PlayerButton, m_PlayerInfoButton, m_BatterRoot, m_BatterParamIcons, m_PitcherRoot, m_SpeedLabel,
            m_PitcherParamIcons, m_BreakingArrowSprites)
};

/// A row of the starter selection: the player row with the pitcher's recent record and, while he rests, an overlay
/// with the rest that remains.
class UIPvpStarterSelectItem final : public UIPlayerSelectItem {
public:
    void Setup(const CardPtr& ucdm, bool isUseableAll);
    /// Covers the row, without the rest marker: the row cannot be chosen.
    void Disable();
    void UpdateIconInfo();
    const CardPtr& Card() const { return m_ucdm; }
    /// Holds the row's rest display as it was before the recovery, until the recovery plays.
    void ReadyRecoverEvent(const CardPtr& ucdm, bool isAll);
    void UnreadyRecoverEvent() { m_manualUpdate = false; }
    /// Loads the recovery's effect under the row, hidden, then calls `onLoaded`, loaded or not.
    void PrepareRecover(Action onLoaded);
    /// Plays the end of the rest on the row, which then shows `ucdm`; `isAll` changes nothing.
    void PlayRecover(bool isAll, CardPtr ucdm, Action onComplete);
    static constexpr float RECOVER_DURATION = 1.5f;

    void OnFrame() override;

protected:
    void OnInitialize() override;

private:
    Routine _PlayRecover(CardPtr ucdm, Action onComplete);
    Routine _DuringBreakRootAlphaSub();

    Ref<Engine::Widget> m_During_a_BreakRoot;
    Ref<Engine::Sprite> m_ProgressSprite;
    Ref<Engine::Label> m_RemainLabel;
    Ref<Engine::Label> m_LevelLabel;
    Ref<Engine::Label> m_WinLabel;
    Ref<Engine::Label> m_EraLabel;
    Ref<Engine::Label> m_StrikeLabel;
    Ref<Engine::Label> m_LeagueRecordNearLabel;
    Ref<Engine::Widget> m_LeagueRecordWidget;
    Ref<SceneObject> m_rest;
    int m_FrameHeight = 0;
    CardPtr m_ucdm;
    bool m_isUseableAll = false;
    bool m_manualUpdate = false;
    Ref<SceneObject> m_RecoverEffectRoot;
    bool m_IsPlayingRecover = false;
    Ref<SceneObject> m_RecoverEffect;

    REFLECT(UIPvpStarterSelectItem, UIPlayerSelectItem, m_During_a_BreakRoot, m_ProgressSprite, m_RemainLabel,
            m_LevelLabel, m_WinLabel, m_EraLabel, m_StrikeLabel, m_LeagueRecordNearLabel, m_LeagueRecordWidget, m_rest,
            m_RecoverEffectRoot, m_RecoverEffect)
};

/// The choice of the starting pitcher before a match: the five starters of the deck, refreshed from the server, those
/// who do not rest first. It hands the chosen card to its caller, which hides and destroys it.
class UIPvpStarterSelect final : public Component {
public:
    static constexpr int MAX_PLAYER_ITEM_COUNT = 5;
    using Starters = std::array<CardPtr, MAX_PLAYER_ITEM_COUNT>;

    static Ref<UIPvpStarterSelect> InstantiateUIPvpStarterSelect(Ref<SceneObject> parent);

    /// With `isUseableAll` every starter may be chosen, rest or not. Either callback may be empty.
    void Show(bool isUseableAll, Callback<void(CardPtr)> onSelected, Action onCancel);
    /// Plays the closing animation, then calls `onClosed`. The caller destroys the panel.
    void Hide(Action onClosed);
    bool isAllShow() const { return m_isAllShow; }
    void SetActiveFrontMask(bool active);
    void InitializeTutorialPractice();
    /// Plays the end of the rest on the rows (every row with `isAll`), then calls `onComplete`.
    void Refresh(bool isAll, Action onComplete);
    /// The next opening shows every row as it stood before the recovery.
    void ReadyForRecoverEvent(bool isAll) {
        m_readyForRecoverEvent = true;
        m_isAll = isAll;
    }
    void UnReadyForRecoverEvent();
    /// Opens the panel only to show the end of every starter's rest: the rows as they stood before, each playing its
    /// recovery, and two seconds later the panel closes and destroys itself. `onComplete` runs as it begins to close.
    void ShowRecoverEvent(Action onComplete);

    void OnClick_Player(CardPtr ucdm);
    void OnClick_Return();

    /// The starters of the deck in deck order, at most five, sorted by the rest that remains and then by position;
    /// empty entries come last.
    static Starters GetStarters(const CardList* deck);
    static bool IsValidStarterInDeck(const Starters* ucdms);

    void OnCreated() override;

private:
    Routine _Show();
    Routine _Refresh(bool isAll, Action onComplete);
    Routine _PlayRecoverImpl(bool isAll, size_t index);
    Routine _ShowRecoverEvent();
    void SetupPlayer(const Starters& ucdms, bool isUseableAll);
    bool Validate(const Starters& ucdms, bool isFullUseStarterPitcher, int refreshItemGold);
    void GotoRecover(int refreshItemGold);
    void GotoOrder();
    void GotoTutorialRecover(int refreshItemGold);
    /// The rest recovery dialog under this panel; its answer comes to `OnCompleteRecover`.
    void OpenRecover(int refreshItemGold);
    void OnCompleteRecover(UIPvpStarterRecover::DialogResult result);
    void RefreshReturnButton();

    Ref<SceneObject> m_Header;
    Ref<SceneObject> m_Footer;
    Ref<SceneObject> m_ReturnButton;
    Ref<Engine::Grid> m_ItemsGrid;
    Ref<KuiButton> m_KuiButtonReturn;
    Ref<Engine::Widget> m_frontMask;
    std::vector<Ref<UIPvpStarterSelectItem>> m_UIPvpStarterSelectItems;
    Ref<DialogAnimationHelper> m_DialogAnimationHelper;
    std::unique_ptr<UIListAnimationHelper> m_UIListAnimationHelper;
    Callback<void(CardPtr)> m_OnSelected;
    Action m_OnCancel;
    bool m_IsUseableAll = false;
    bool m_IsDisableReturnButton = false;
    bool m_isAllShow = false;
    bool m_readyForRecoverEvent = false;
    bool m_isAll = false;
    std::shared_ptr<MyDeckResponse> m_response;

    REFLECT(UIPvpStarterSelect, Component, m_Header, m_Footer, m_ReturnButton, m_ItemsGrid, m_KuiButtonReturn,
            m_frontMask, OnClick_Player, OnClick_Return)
};

}  // namespace Korvex
