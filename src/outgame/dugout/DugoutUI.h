#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "src/data/records/RecordsFwd.h"
#include "src/outgame/dugout/DugoutDirector.h"
#include "src/ui/registry/GameUI.h"

namespace Korvex {

class DugoutButton;
class DugoutCollection;
class DugoutPlayerIcon;
class DugoutPlayerIconContainer;
class UICharaDetail;
class UIDialog;
class UIDugoutBackground;
class UIDugoutGlobalFooter;
class UIDugoutOrderFooter;
class UIDugoutOrderSwipe;
class UIDugoutOrderSwipeParts;
class UIDugoutPowerUpEffect;
class UIDugoutTop;
class UIDugoutUserHeader;
class UIOPlayerParamIcon;

/// The dugout's screens.
NAMED_ENUM(DugoutUIType, int, Unknown = 0, Background = 1, UserHeader = 2, GlobalFooter = 3, OrderFooter = 4, Top = 5,
           OrderSwipe = 6, OrderSwipeParts = 7, PowerUpList = 8, PowerUpSelect = 9, PowerUpConfirm = 10,
           Directory = 11, DirectorySwipeParts = 12, PopupOrderConfirm = 13, PopupLineup = 14, PopupSort = 15,
           PopupSortDirectory = 16, PopupAutoOrder = 17, PopupCombo = 18, PopupComboDetail = 19, SellList = 20,
           SellCheck = 21, PowerUpSwipe = 22, PowerUpSwipeParts = 23, Num = 24)

/// The dugout scene's screen registry. Besides its screens it holds the message dialog, the open card detail view, the
/// feature whose lists are on screen, two gates and a pool of player tiles:
///
/// - the input gate: dugout buttons react only while the current state allows it (`SetEnableState`, set on every
///   state entry), no dugout request runs, and the shared footer shows neither its exchanger nor its card-pack offer;
///   and never while a card detail view is open;
/// - the connecting gate: the order-changing requests run one at a time (`StartConnecting` refuses a second).
///
/// Screens end the current state only through `FinishState`.
class DugoutUI final : public GameUI<DugoutUI, DugoutUIType> {
public:
    using UIType = DugoutUIType;
    NESTED_ENUM(OrderMode, int, None = 0, Order = 1, PowerUp = 2, PowerUpSelect = 3, Directory = 4, Sell = 5)
    /// The states that screens outside the dugout's own flow finish with.
    using FinishResult = DugoutDirector::State;

    /// Declares and creates the screens, then the dialog; `onComplete` runs once all are set up.
    void Setup(Action onComplete);

    /// Finishes the current dugout state towards `state`; nothing outside the dugout scene.
    static void FinishState(DugoutDirector::State state);
    static void FinishState(int state) { FinishState(static_cast<DugoutDirector::State>(state)); }

    OrderMode CurrentOrderMode() const { return m_CurrentOrderMode; }
    void SetCurrentOrderMode(OrderMode mode) { m_CurrentOrderMode = mode; }

    void SetEnableState(bool enable) { m_EnableState = enable; }
    bool EnableState() const { return m_EnableState; }
    /// Whether dugout buttons react now.
    bool EnableUI() const;
    /// The view of another user's order is shown: short presses pass the closed gate.
    void SetEnableOtherOrderUI(bool enable) { m_EnableOtherOrderUI = enable; }
    bool EnableOtherOrderUI() const { return m_EnableOtherOrderUI; }

    /// False, with an error, while another request runs; otherwise shows the connecting overlay and takes the gate.
    bool StartConnecting();
    /// Gives the gate back; the request client hides the overlay itself.
    void EndConnecting() { m_Connecting = false; }
    bool IsConnecting() const { return m_Connecting; }

    /// The dispatch of a dugout button's click.
    void OnPushButton(Ref<DugoutButton> button);
    /// The dispatch of a long press; true when the screen took it, so that the click that ends it is dropped.
    bool OnLongPushButton(Ref<DugoutButton> button);

    /// A pooled tile under `parent`, keeping its local pose; a new one when the pool is empty.
    Ref<DugoutPlayerIcon> DequeueLazyIcon(Ref<SceneObject> parent);
    /// Back into the pool, detached and inactive.
    void EnqueueLazyIcon(Ref<DugoutPlayerIcon> icon);
    /// A new tile from its template under `parent`.
    Ref<DugoutPlayerIcon> InstantiatePlayerIcon(Ref<SceneObject> parent);
    /// A copy of the scene's own tile under `parent`; none when the copy is not a tile.
    Ref<DugoutPlayerIcon> InstantiateSceneDugoutPlayerIcon(Ref<SceneObject> parent);
    /// A new, empty slot in a new lazy container under `parent` (none: a parentless one).
    Ref<DugoutPlayerIconContainer> InstantiateLazyIcon(Ref<SceneObject> parent);
    /// A copy of the prototype slot under `parent`.
    Ref<DugoutPlayerIconContainer> InstantiateLazyIcon(Ref<DugoutPlayerIconContainer> proto, Ref<SceneObject> parent);
    /// A parameter icon of the player under `parent`, copied from one hidden prototype.
    Ref<UIOPlayerParamIcon> InstantiateScenePlayerParamIcon(Ref<SceneObject> parent, const CardPtr& player,
                                                            bool textureLoadImmediately);
    /// A new player collection under `parent`, set up for the mode.
    Ref<DugoutCollection> InstantiateCollection(Ref<SceneObject> parent, OrderMode orderMode);
    /// The power-up effect, made on first use.
    Ref<UIDugoutPowerUpEffect> PowerUpEffect();

    /// Opens the card detail view of the selected player outside the director; `onClose` is its back action.
    void ShowCharaDetail(Action onClose);
    /// Opens the card detail view of another user's player under `parent`, without list or actions.
    void ShowCharaDetailForOtherOrder(const CardPtr& player, int depth, Ref<SceneObject> parent);

    Ref<UIDialog> Dialog() const { return m_Dialog; }
    Ref<UIDugoutBackground> Background() const { return m_Background; }
    Ref<UIDugoutUserHeader> UserHeader() const { return m_UserHeader; }
    Ref<UIDugoutGlobalFooter> GlobalFooter() const { return m_GlobalFooter; }
    Ref<UIDugoutOrderFooter> OrderFooter() const { return m_OrderFooter; }
    Ref<UIDugoutTop> Top() const { return m_Top; }
    Ref<UIDugoutOrderSwipe> OrderSwipe() const { return m_OrderSwipe; }
    Ref<UIDugoutOrderSwipeParts> OrderSwipeParts() const { return m_OrderSwipeParts; }
    /// Absent once the view's object is destroyed.
    Ref<UICharaDetail> CharaDetail() const { return m_CharaDetail; }
    void SetCharaDetail(Ref<UICharaDetail> detail) { m_CharaDetail = detail; }

    void OnDestroyed() override;
    /// Hides a screen that has been made; a declared one that nobody has asked for stays unmade.
    void HideUI(UIType type) override;
    using GameUI<DugoutUI, DugoutUIType>::HideUI;

protected:
    void OnUpdate() override {}

private:
    Routine SetupRoutine(Action onComplete);
    void OpenDetailOf(const DugoutButton& button);
    void OnOverlapWindow(bool isOverlap);

    Ref<UIDialog> m_Dialog;
    Ref<UIDugoutBackground> m_Background;
    Ref<UIDugoutUserHeader> m_UserHeader;
    Ref<UIDugoutGlobalFooter> m_GlobalFooter;
    Ref<UIDugoutOrderFooter> m_OrderFooter;
    Ref<UIDugoutTop> m_Top;
    Ref<UIDugoutOrderSwipe> m_OrderSwipe;
    Ref<UIDugoutOrderSwipeParts> m_OrderSwipeParts;
    Ref<UICharaDetail> m_CharaDetail;
    OrderMode m_CurrentOrderMode = OrderMode::None;
    bool m_EnableState = false;
    bool m_Connecting = false;
    bool m_EnableOtherOrderUI = false;
    std::deque<Ref<DugoutPlayerIcon>> m_Icons;
    Ref<DugoutPlayerIcon> m_dugoutPlayerIconTemplate;
    Ref<UIOPlayerParamIcon> m_playerParamIconTemplate;
    Ref<UIDugoutPowerUpEffect> m_PowerUpEffect;

    REFLECT(DugoutUI, SceneUI, m_dugoutPlayerIconTemplate)
};

}  // namespace Korvex
