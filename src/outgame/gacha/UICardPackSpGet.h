#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/Prelude.h"
#include "src/data/records/CardPackRecords.h"

namespace Engine {
class Button;
class Label;
class Panel;
class ProgressBar;
class Sprite;
}  // namespace Engine

namespace Korvex {

class CardPackOpenManager;
class DialogAnimationHelper;
class UICardPackItem;
class UICardPackScoutAddDialog;
class UICardPackScoutMan;

/// The scout-point board that follows a match against another player, the pack tutorial and the acceptance of
/// presents: the user's packs in a row of 3, 4 or 5 slots, the scout points just won, the reserved pool of scout men
/// that are free or about to be attached, and an OK button. The server has already shared the points out; the board
/// animates each scouted pack from its old record to the new one handed to `Open`, opens the packs that became ready,
/// drops newly won packs into free slots and moves scout men from the pool onto waiting packs.
///
/// Callers create it, call `CloseOkButton`, then `Open`, then one or more of the sequences, and destroy it once they
/// are done. A sequence started by a caller runs on the caller's object; `PlaySetNewCardToFreeSlot` and
/// `PlayRefreshCardPackScout` run theirs on the board.
class UICardPackSpGet final : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/UICardPackSpGet";
    static constexpr int ARROW_DEPTH = 2;
    static constexpr int kScoutGroups = 5;

    /// One slot of a row, read from a slot object of the template: its children "Set" (the gauge, with "Slider",
    /// "Current" and "Target"), "Item" and "AddScout".
    struct PackPointItem {
        Ref<SceneObject> setRoot;
        Ref<SceneObject> itemRoot;
        Ref<Engine::ProgressBar> slider;
        Ref<Engine::Label> currentSpLabel;
        Ref<Engine::Label> targetSpLabel;
        Ref<UICardPackItem> packItem;
        std::optional<UserCardPackModel> newUserCardPackModel;
        Ref<Engine::Button> addScoutButton;
    };

    /// The pool's arrangements, the pool object's children "Group0" to "Group4": group g places g + 1 scout men,
    /// at its children in order.
    struct ScoutRootGroup {
        Ref<SceneObject> root;
        std::vector<Ref<SceneObject>> roots;
    };

    struct ReservedScoutPool {
        Ref<SceneObject> root;
        Ref<Engine::Label> labelMessage;
        std::vector<ScoutRootGroup> scoutRootGroups;
    };

    /// One scout man to move onto a pack.
    struct AnimData {
        Ref<UICardPackScoutMan> ui;
        int pntItemIndex = 0;
        UserPackOpenerModel opener;
    };

    void Open(std::vector<UserCardPackModel> newUserCardPack, int point, Action onClickOk);
    void Show();
    void Hide();
    void PlayOpenAnimation();
    void Close(Action onComplete);
    void SetPanelDepth(int depth);
    void SetScoutFrame(bool active);
    void SetOnClickOk(Action onClickOk) { m_onClickOk = std::move(onClickOk); }
    void OpenOkButton();
    void CloseOkButton();
    bool HasFreeSlot() const;
    bool HasScoutableCardPack() const;
    void ShowAddScoutButton();
    void ForceAddFreeOpener(const std::vector<UserPackOpenerModel>& openers);
    void RefreshReservedOpener();
    bool IsEndOfOpeningCardPackEvent() const { return m_openCount >= m_openCardPackCount; }
    void OnTutorialCallFunc(const std::string& param);
    Ref<UICardPackScoutAddDialog> scoutAddDialog();

    void PlaySetNewCardToFreeSlot(UserCardPackModel pack, Action onComp);
    void PlayRefreshCardPackScout(Action onComp);
    Routine PlayAnimOpenAndCountUpEffect(Action onComp);
    Routine PlayAnimOpenNotSetScoutMan(Action onComp);
    Routine InitCardItemPosition(Action onComp);
    Routine PlaySetNewGetCardToFreeSlotImpl(UserCardPackModel pack, Action onComp);
    Routine PlayRefreshCardPackScoutImpl(Action onComp);
    void PlayAnimOpenEmpty(Action onComp);

    /// A slot record made from a slot object of the template.
    static PackPointItem ReadSlot(const Ref<SceneObject>& slot);

    void OnClickOk();
    void OnClickAddScout();

    /// The slots of the current row, left to right.
    const std::vector<PackPointItem>& pointItems() const;
    const std::vector<UserPackOpenerModel>& freeOpeners() const { return m_freeOpener; }
    bool isMaxWindow() const { return m_isMaxWindow; }
    Ref<Engine::Button> okButton() const { return m_currentButton ? m_currentButton : m_button; }
    int openCount() const { return m_openCount; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    enum class RowKind { Three, Four, Five };
    static constexpr float kSortSeconds = 0.5f;

    std::vector<PackPointItem>& Row();

    // Layout, queries, the pool and the add-scout flow.
    void CreateArrowEffect(Ref<Engine::Sprite> sprite);
    void InitReservedScoutUICache();
    void SortCardPackPositionImpl();
    void SetSpPoint(int index, const Ref<UICardPackItem>& pack, float point);
    void UpdateSpGaugeVisible();
    void OnAddScoutClosed(bool added);
    void OnAddScoutReset();
    int PanelDepth() const;

    // The sequences' common steps.
    Routine PreloadBundles(std::vector<std::string> bundles);
    void ClearItems();
    Ref<UICardPackItem> InstantiateItem(int slot);
    Ref<UICardPackItem> MakePackItem(int slot, const UserCardPackModel& pack);
    void MakeEmptyItem(int slot);
    void MakeEmptyItems();
    void WindowLayout();
    void AddFreeOpeners();
    void SetCountLabel();
    void PlayCountUpAnimation(int index, Ref<UICardPackItem> item, UserCardPackModel newRecord);
    void PlayOpenCardPackEvent();
    Routine WaitOpening(Ref<CardPackOpenManager> opening);
    void AnimImpl(AnimData data, Action onComp);
    void AttachScoutMan(const AnimData& data, const Ref<UICardPackItem>& item);

    std::vector<UserPackOpenerModel> m_freeOpener;
    Ref<Engine::Panel> m_panel;
    Ref<SceneObject> m_normalRoot;
    Ref<SceneObject> m_maxRoot;
    Ref<SceneObject> m_fourItemRoot;
    Ref<SceneObject> m_maxItemRoot;
    Ref<Engine::Label> m_spCountLabel;
    Ref<Engine::Label> m_spCountLabel_Max;
    Ref<Engine::Sprite> m_window;
    Ref<Engine::Sprite> m_window_Max;
    Ref<SceneObject> m_noScoutRoot;
    Ref<SceneObject> m_noScoutRoot_Max;
    Ref<Engine::Button> m_button;
    Ref<Engine::Button> m_button_Max;
    std::vector<Ref<SceneObject>> m_pointEffectRoot;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    std::vector<PackPointItem> m_pointItem;
    std::vector<PackPointItem> m_pointItem_Four;
    std::vector<PackPointItem> m_pointItem_Max;
    std::vector<Ref<SceneObject>> m_spFrameRoot;
    Ref<SceneObject> m_scoutEffectRoot;
    Ref<SceneObject> m_scoutEffectRootFour;
    Ref<SceneObject> m_scoutEffectRootMax;
    Ref<Engine::Sprite> m_scoutEffectSpr;
    Ref<Engine::Sprite> m_scoutEffectSprFour;
    Ref<Engine::Sprite> m_scoutEffectSprMax;
    ReservedScoutPool m_reservedScoutPool;
    std::optional<std::vector<Ref<UICardPackScoutMan>>> m_reservedScoutManUI;
    std::vector<UserCardPackModel> m_newUserCardPack;
    int m_point = 0;
    Action m_onClickOk;
    bool m_isMaxWindow = false;
    int m_openCount = 0;
    int m_openCardPackCount = 0;
    std::vector<Ref<Engine::Sprite>> m_arrows;
    std::vector<Ref<Engine::Sprite>> m_arrowsFour;
    std::vector<Ref<Engine::Sprite>> m_arrowsMax;
    Ref<Engine::Sprite> m_captionBack;
    std::vector<Ref<Engine::Sprite>> m_currentArrowRoots;
    std::vector<Ref<SceneObject>> m_pointItemRoots;
    std::vector<Ref<SceneObject>> m_pointItemRoots_Four;
    std::vector<Ref<SceneObject>> m_pointItemRoots_Max;
    Ref<SceneObject> m_reservedScoutPoolRoot;
    Ref<Engine::Label> m_reservedScoutPoolLabel;
    bool m_isPlayFullSe = false;
    Ref<UICardPackScoutAddDialog> m_scoutAddDialog;
    // The current window's parts, after `Open`.
    RowKind m_row = RowKind::Three;
    Ref<SceneObject> m_currentEffectRoot;
    Ref<Engine::Sprite> m_currentEffectSpr;
    Ref<SceneObject> m_currentNoScoutRoot;
    Ref<Engine::Label> m_currentSpCountLabel;
    Ref<Engine::Button> m_currentButton;

    REFLECT(UICardPackSpGet, Component, m_panel, m_normalRoot, m_maxRoot, m_fourItemRoot, m_maxItemRoot, m_spCountLabel,
            m_spCountLabel_Max, m_window, m_window_Max, m_noScoutRoot, m_noScoutRoot_Max, m_button, m_button_Max,
            m_pointEffectRoot, m_dialogAnimationHelper, m_pointItemRoots, m_pointItemRoots_Four, m_pointItemRoots_Max,
            m_spFrameRoot, m_scoutEffectRoot, m_scoutEffectRootFour, m_scoutEffectRootMax, m_scoutEffectSpr,
            m_scoutEffectSprFour, m_scoutEffectSprMax, m_reservedScoutPoolRoot, m_reservedScoutPoolLabel, m_arrows,
            m_arrowsFour, m_arrowsMax, m_captionBack, OnClickOk, OnClickAddScout, OnTutorialCallFunc)
};

}  // namespace Korvex
