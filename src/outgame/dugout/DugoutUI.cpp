/*
 * Registers the dugout's screens, turns button presses into state changes or panel calls, and
 * makes the player icons, collections and card detail views that the screens show. Setup comes
 * first: its routine adds the panels, sets them up a frame later, hides them and then calls back.
 * A press passes through OnPushButton, which checks the panel and the shared guards, and a state
 * change goes on through FinishState to the director's current state. The connecting flag is one
 * of those guards, so presses are normally refused while a request runs. Returned icons wait in a
 * queue for reuse and are destroyed together with the registry.
 */
#include "src/outgame/dugout/DugoutUI.h"

#include "engine/assets/Resources.h"
#include "src/core/base/Debug.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/common/UIUserStatusHeader.h"
#include "src/outgame/common/cards/UICharaDetail.h"
#include "src/outgame/common/cards/UIOPlayerParamIcon.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutScene.h"
#include "src/outgame/dugout/players/DugoutCollection.h"
#include "src/outgame/dugout/players/DugoutPlayerIcon.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "src/outgame/dugout/powerup/UIDugoutPowerUpEffect.h"
#include "src/outgame/dugout/states/DugoutCommonState.h"
#include "src/outgame/dugout/ui/DugoutButton.h"
#include "src/outgame/dugout/ui/DugoutPanel.h"
#include "src/outgame/dugout/ui/IDugoutPlayerPanel.h"
#include "src/outgame/dugout/ui/UIDugoutBackground.h"
#include "src/outgame/dugout/ui/UIDugoutGlobalFooter.h"
#include "src/outgame/dugout/ui/UIDugoutTop.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderFooter.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipe.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipeParts.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(DugoutUI)

void DugoutUI::Setup(Action onComplete) {
    CreateCollections(24);
    StartRoutine(SetupRoutine(std::move(onComplete)));
}

Routine DugoutUI::SetupRoutine(Action onComplete) {
    m_Background = AddUI<UIDugoutBackground>(UIType::Background, "UIDugoutBackground");
    m_UserHeader = AddUI<UIDugoutUserHeader>(UIType::UserHeader, "UIDugoutUserHeader");
    m_GlobalFooter = AddUI<UIDugoutGlobalFooter>(UIType::GlobalFooter, "UIDugoutGlobalFooter");
    m_OrderFooter = AddUI<UIDugoutOrderFooter>(UIType::OrderFooter, "UIDugoutOrderFooter");
    m_Top = AddUI<UIDugoutTop>(UIType::Top, "UIDugoutTop");
    m_OrderSwipe = AddUI<UIDugoutOrderSwipe>(UIType::OrderSwipe, "UIDugoutOrderSwipe");
    m_OrderSwipeParts = AddUI<UIDugoutOrderSwipeParts>(UIType::OrderSwipeParts, "UIDugoutOrderSwipeParts");
    // These screens are only declared by type and name, and no member is kept for them here. The
    // first entry has to spell out std::pair, because the element type of the whole list is
    // deduced from it and the bare braces of the others rely on that.
    for (const auto& [type, name] : {std::pair{UIType::PowerUpList, "UIDugoutPowerUpList"},
                                     {UIType::PowerUpSelect, "UIDugoutPowerUpSelectList"},
                                     {UIType::PowerUpConfirm, "UIDugoutPopupPowerUpConfirm"},
                                     {UIType::DirectorySwipeParts, "UIDugoutDirectorySwipeParts"},
                                     {UIType::Directory, "UIDugoutDirectory"},
                                     {UIType::PopupOrderConfirm, "UIDugoutPopupOrderConfirm"},
                                     {UIType::PopupLineup, "UIDugoutPopupLineup"},
                                     {UIType::PopupSort, "UIDugoutPopupSort"},
                                     {UIType::PopupSortDirectory, "UIDugoutPopupSortDirectory"},
                                     {UIType::PopupAutoOrder, "UIDugoutPopupAutoOrder"},
                                     {UIType::PopupCombo, "UIDugoutPopupCombo"},
                                     {UIType::PopupComboDetail, "UIDugoutPopupComboDetail"},
                                     {UIType::SellList, "UIDugoutSellList"},
                                     {UIType::SellCheck, "UIDugoutSellCheck"},
                                     {UIType::PowerUpSwipe, "UIDugoutPowerUpSwipe"},
                                     {UIType::PowerUpSwipeParts, "UIDugoutPowerUpSwipeParts"}}) {
        AddInfo(type, name);
    }
    // The panels added above get a frame to come up before their Setup runs.
    co_await Engine::NextFrame();

    // The loop walks a copy of the list, so a panel registered during one of the Setup calls
    // cannot invalidate the iteration. Such a panel is not set up by this loop.
    for (const Ref<KuiPanel>& panel : std::vector<Ref<KuiPanel>>(m_RegisteredPanelList)) {
        if (panel) panel->Setup();
    }
    // Everything is hidden first and then the user header and the global footer are shown again,
    // so the dugout starts with just these two and the states show the rest.
    HideAll();
    if (m_UserHeader) m_UserHeader->Show();
    if (m_GlobalFooter) m_GlobalFooter->Show();

    m_Dialog = UIDialog::Instantiate(Root2D());
    if (m_Dialog) {
        m_Dialog->SetDisableDoF(true);
        m_Dialog->SetDepth(DugoutPanel::DialogDepth);
    }
    if (const Ref<UIGlobalFooter> footer = m_GlobalFooter ? m_GlobalFooter->Footer() : nullptr) {
        // OnDestroyed takes this subscription back; the two have to stay paired.
        footer->OnOverlapWindow.Add(Bind(this, &DugoutUI::OnOverlapWindow));
    }
    // Setup is marked as ended before the callback, because the scene finishes its own Setup state
    // in there and what follows may already use the screens.
    SetSetupEnd();
    if (onComplete) onComplete();
    co_await Engine::NextFrame();
}

// The director is taken from the running scene, and looked up among the loaded scenes when that
// scene has none of the dugout's type. Without a director or a current state the call does
// nothing, so a request to change state can be dropped silently.
void DugoutUI::FinishState(DugoutDirector::State state) {
    const Ref<GameScene> scene = GameScene::I();
    Ref<DugoutDirector> director = scene ? scene->SceneDirector().As<DugoutDirector>() : nullptr;
    if (!director) director = SceneObject::FindComponentInScenes<DugoutDirector>();
    if (!director) return;
    if (const Ref<DugoutCommonState> current = director->Current()) current->Finish(state);
}

// Input is open when the state allows it, no request is connecting and neither the gold exchanger
// nor the card pack negotiation lies over the screen. A footer that does not exist blocks nothing.
bool DugoutUI::EnableUI() const {
    if (!m_EnableState || m_Connecting) return false;
    const Ref<UIGlobalFooter> footer = m_GlobalFooter ? m_GlobalFooter->Footer() : nullptr;
    return !footer || (!footer->IsShowGoldExchanger() && !footer->IsShowCardPackNegotiation());
}

// Takes the connecting gate for one request. A caller that gets false does not hold the gate: it
// must not send its request, and must not release the gate, which belongs to the request already
// running.
bool DugoutUI::StartConnecting() {
    if (m_Connecting) {
        Debug::LogError("[Dugout:c]Multiple request");
        return false;
    }
    // The flag alone is the gate. It is set even when there is no UI manager to show the
    // connecting screen.
    m_Connecting = true;
    if (UIManager::IsValid()) UIManager::I()->ShowConnectingScreen();
    return true;
}

namespace {

constexpr const char* kPlayerIconPath = "Prefabs/Parts/DugoutPlayerIcon";
constexpr const char* kCollectionPath = "Prefabs/Parts/DugoutCollection";
constexpr const char* kPlayerParamIconPath = "Prefabs/Parts/UIOPlayerParamIcon";

/// Parts made from templates without a layer of their own take the layer of the screen they are put in, so that the
/// screen's camera draws them and hands them its presses.
void TakeLayerOf(const Ref<SceneObject>& parent, SceneObject& object) {
    if (parent) object.SetLayerRecursively(parent->Layer());
}

/// The tile slot that holds the button, if any.
Ref<DugoutPlayerIconContainer> ContainerOf(const DugoutButton& button) {
    // Inactive objects are included, so the slot is found even while it or one of its parents is
    // switched off.
    return button.Object().GetComponentInParent<DugoutPlayerIconContainer>(Inactive::Include);
}

}  // namespace

// Checks run from the button outwards: its panel must exist and be shown, input must be open, and
// no card detail view may be up. Only then does the button's type decide what happens.
void DugoutUI::OnPushButton(Ref<DugoutButton> button) {
    if (!button) return;
    const Ref<KuiPanel> panel = button->Panel();
    if (!panel || !panel->IsShow()) return;
    // The flag for another user's order lets presses through even when EnableUI refuses them, for
    // instance while a request is connecting.
    if (!EnableUI() && !m_EnableOtherOrderUI) return;
    // An open card detail view lies over the panels, so presses meant for the screens below it are
    // swallowed.
    if (m_CharaDetail) return;
    switch (button->ButtonType()) {
        case DugoutButton::DugoutButtonType::Noop: break;
        case DugoutButton::DugoutButtonType::ChangeState: FinishState(button->ChangeState()); break;
        case DugoutButton::DugoutButtonType::Chara:
            // Player presses are handled by the panel itself. A panel without the player
            // interface, or a button outside a tile slot, ignores the press.
            if (auto* players = dynamic_cast<IDugoutPlayerPanel*>(panel.Get())) {
                if (const Ref<DugoutPlayerIconContainer> container = ContainerOf(*button)) {
                    players->OnPushPlayerButton(container);
                }
            }
            break;
        case DugoutButton::DugoutButtonType::CharaPage: DugoutPlayerList::SwitchPage(); break;
        case DugoutButton::DugoutButtonType::CharaDetail: OpenDetailOf(*button); break;
        case DugoutButton::DugoutButtonType::Method:
            // The function is held in a local copy, so it stays alive while it runs even if the
            // call changes or destroys the button.
            if (const std::function<void()> method = button->Method()) method();
            break;
    }
}

// Selects the card of the button's tile and moves to the Detail state. During the tutorial it does
// nothing, so the player cannot leave the guided page this way.
void DugoutUI::OpenDetailOf(const DugoutButton& button) {
    if (!DugoutManager::IsValid()) return;
    const Ref<DugoutManager> manager = DugoutManager::I();
    if (manager->IsTutolial()) return;
    const Ref<DugoutPlayerIconContainer> container = ContainerOf(button);
    const uint64_t id = container ? container->UserCharaId() : 0;
    // The selection has to be made before the state changes, because ShowCharaDetail takes its
    // card from the manager. A button without a slot gives id 0, and an id that is not among the
    // dugout's cards ends the method here.
    if (!manager->SelectUserChara(id)) return;
    // A reference, so the erase below changes the manager's own list. If it holds 5 and 9 and card
    // 5 is opened, 9 remains, and other lists that ask the manager no longer mark card 5 as new.
    std::vector<uint64_t>& newIds = manager->NewUserCharaIdList;
    if (std::ranges::find(newIds, id) != newIds.end()) {
        container->ShowIconNew(false);
        std::erase(newIds, id);
    }
    UIGlobalFooter::Close();
    FinishState(DugoutDirector::State::Detail);
}

// Returns whether the long press was used. It is stricter than a short press: only Chara buttons
// count, and the flag for another user's order does not open it while EnableUI refuses.
bool DugoutUI::OnLongPushButton(Ref<DugoutButton> button) {
    if (!button) return false;
    const Ref<KuiPanel> panel = button->Panel();
    if (!panel || !panel->IsShow() || !EnableUI()) return false;
    if (button->ButtonType() != DugoutButton::DugoutButtonType::Chara) return false;
    auto* players = dynamic_cast<IDugoutPlayerPanel*>(panel.Get());
    const Ref<DugoutPlayerIconContainer> container = ContainerOf(*button);
    return players && container && players->OnLongPushPlayerButton(container);
}

// Hands out the icon that has waited longest, or makes a new one when the queue is empty. The
// result is null only if a new icon was needed and could not be made. A reused icon still shows
// its former player, so the caller has to fill it again.
Ref<DugoutPlayerIcon> DugoutUI::DequeueLazyIcon(Ref<SceneObject> parent) {
    while (!m_Icons.empty()) {
        const Ref<DugoutPlayerIcon> icon = m_Icons.front();
        m_Icons.pop_front();
        // An icon destroyed while it waited leaves an empty reference, which is dropped before the
        // next one is tried.
        if (!icon) continue;
        icon->Object().SetParent(parent, Keep::LocalValues);
        // The layer is set before the icon is switched on, so it does not appear on the layer of
        // the screen it came from.
        TakeLayerOf(parent, icon->Object());
        icon->Object().SetActive(true);
        return icon;
    }
    return InstantiatePlayerIcon(parent);
}

// Takes an icon back for DequeueLazyIcon. The caller must give up its own use of it and return it
// just once; an icon queued twice would be handed to two tiles.
void DugoutUI::EnqueueLazyIcon(Ref<DugoutPlayerIcon> icon) {
    if (!icon) return;
    // Without a parent the icon survives the tile it was in, but it is also no longer destroyed
    // with any screen. OnDestroyed therefore destroys the waiting icons itself.
    icon->Object().SetParent(nullptr, Keep::LocalValues);
    icon->Object().SetActive(false);
    m_Icons.push_back(icon);
}

Ref<DugoutPlayerIcon> DugoutUI::InstantiatePlayerIcon(Ref<SceneObject> parent) {
    const Ref<SceneObject> prefab = Engine::Resources::Load<SceneObject>(kPlayerIconPath);
    if (!prefab) {
        Debug::LogError(std::string("[Dugout:c]no template at ") + kPlayerIconPath);
        return nullptr;
    }
    const Ref<SceneObject> copy = Engine::Instantiate(prefab, parent);
    if (copy) TakeLayerOf(parent, *copy);
    return copy ? copy->GetComponent<DugoutPlayerIcon>() : nullptr;
}

// Copies the icon template kept by the registry instead of loading the prefab. Unlike
// InstantiatePlayerIcon it leaves the copy's layer alone, and it gives null when there is no
// template.
Ref<DugoutPlayerIcon> DugoutUI::InstantiateSceneDugoutPlayerIcon(Ref<SceneObject> parent) {
    if (!m_dugoutPlayerIconTemplate) return nullptr;
    const Ref<SceneObject> copy = Engine::Instantiate(Ref<SceneObject>(m_dugoutPlayerIconTemplate->Object()), parent);
    return copy ? copy->GetComponent<DugoutPlayerIcon>() : nullptr;
}

Ref<DugoutPlayerIconContainer> DugoutUI::InstantiateLazyIcon(Ref<SceneObject> parent) {
    const Ref<DugoutPlayerIconContainer> container = KuiLazyContainer::Create<DugoutPlayerIconContainer>(parent);
    if (container) TakeLayerOf(parent, container->Object());
    return container;
}

// Copies an existing slot rather than creating a fresh one, so the new slot starts with the
// settings of the given one.
Ref<DugoutPlayerIconContainer> DugoutUI::InstantiateLazyIcon(Ref<DugoutPlayerIconContainer> proto,
                                                             Ref<SceneObject> parent) {
    if (!proto) return nullptr;
    const Ref<DugoutPlayerIconContainer> copy = Engine::Instantiate(proto, parent);
    if (copy) TakeLayerOf(parent, copy->Object());
    return copy;
}

Ref<UIOPlayerParamIcon> DugoutUI::InstantiateScenePlayerParamIcon(Ref<SceneObject> parent, const CardPtr& player,
                                                                  bool textureLoadImmediately) {
    if (!m_playerParamIconTemplate) {
        // One hidden prototype, made from its template on first use, which every tile copies.
        const Ref<SceneObject> prefab = Engine::Resources::Load<SceneObject>(kPlayerParamIconPath);
        if (!prefab) {
            Debug::LogError(std::string("[Dugout:c]no template at ") + kPlayerParamIconPath);
            return nullptr;
        }
        const Ref<SceneObject> prototype = Engine::Instantiate(prefab, Ref<SceneObject>(Object()));
        if (!prototype) return nullptr;
        // The prototype is a child of the registry and is kept switched off, so it is not drawn
        // itself.
        prototype->SetActive(false);
        m_playerParamIconTemplate = prototype->GetComponent<UIOPlayerParamIcon>();
        if (!m_playerParamIconTemplate) return nullptr;
    }
    const Ref<SceneObject> copy = Engine::Instantiate(Ref<SceneObject>(m_playerParamIconTemplate->Object()), parent);
    const Ref<UIOPlayerParamIcon> icon = copy ? copy->GetComponent<UIOPlayerParamIcon>() : nullptr;
    if (!icon) return nullptr;
    // The copy may carry the prototype's transform, layer and inactive state. All three are put
    // right here before the player is shown in it.
    copy->ResetLocalTransform();
    if (parent) copy->SetLayerRecursively(parent->Layer());
    copy->SetActive(true);
    icon->UpdateIcon(player, textureLoadImmediately);
    return icon;
}

// The collection is set up for its order mode before it is returned, so callers must not use a
// collection they instantiated from the prefab themselves without doing the same.
Ref<DugoutCollection> DugoutUI::InstantiateCollection(Ref<SceneObject> parent, OrderMode orderMode) {
    const Ref<SceneObject> prefab = Engine::Resources::Load<SceneObject>(kCollectionPath);
    if (!prefab) {
        Debug::LogError(std::string("[Dugout:c]no template at ") + kCollectionPath);
        return nullptr;
    }
    const Ref<SceneObject> copy = Engine::Instantiate(prefab, parent);
    if (copy) TakeLayerOf(parent, *copy);
    const Ref<DugoutCollection> collection = copy ? copy->GetComponent<DugoutCollection>() : nullptr;
    if (collection) collection->Setup(orderMode);
    return collection;
}

// Made on first use and kept, so Setup runs once for the kept effect. Callers have to allow for
// null when the template or its component is missing.
Ref<UIDugoutPowerUpEffect> DugoutUI::PowerUpEffect() {
    if (m_PowerUpEffect) return m_PowerUpEffect;
    const Ref<SceneObject> created = InstantiateUI("UIDugoutPowerUpEffect", 9, false);
    if (!created) {
        Debug::LogError("[Dugout:c]no template for UIDugoutPowerUpEffect");
        return nullptr;
    }
    created->ResetLocalTransform();
    m_PowerUpEffect = created->GetComponent<UIDugoutPowerUpEffect>();
    if (m_PowerUpEffect) m_PowerUpEffect->Setup();
    return m_PowerUpEffect;
}

// Shows the manager's selected card, so a card must have been selected before. The view counts as
// opened from the dugout unless the selection was made in the player book.
void DugoutUI::ShowCharaDetail(Action onClose) {
    const Ref<DugoutManager> manager = DugoutManager::I();
    if (!manager) return;
    auto setting = std::make_shared<UICharaDetail::Setting>();
    setting->depth = 190;
    setting->isFromDugout = !manager->SelectingDirectoryUserChara();
    setting->isShowLeagueRecord = true;
    const Ref<UICharaDetail> detail = UICharaDetail::Instantiate(Root2D());
    if (!detail) return;
    detail->Setup(manager->CurrentUserChara(), setting, std::move(onClose),
                  std::make_shared<CardList>(manager->UserCharaSortList), [](uint64_t id) {
                      // Keeps the manager's selection in step with the card the view reports. The
                      // manager is looked up again on each call, because it may be gone by then.
                      if (DugoutManager::IsValid()) DugoutManager::I()->SelectUserChara(id);
                  });
    // Holding the view here is what makes OnPushButton ignore the screens below it.
    m_CharaDetail = detail;
}

// Shows a card that need not belong to the user, so it goes without the manager: the card comes
// from the caller, there is no list to page through, and neither closing nor paging calls back.
void DugoutUI::ShowCharaDetailForOtherOrder(const CardPtr& player, int depth, Ref<SceneObject> parent) {
    auto setting = std::make_shared<UICharaDetail::Setting>();
    setting->depth = depth;
    setting->isShowLeagueRecord = true;
    const Ref<UICharaDetail> detail = UICharaDetail::Instantiate(parent);
    if (!detail) return;
    detail->SetIsOtherOrder(true);
    detail->Setup(player, setting, {}, nullptr, {});
    m_CharaDetail = detail;
}

void DugoutUI::OnDestroyed() {
    // The footer can be gone already when the registry is destroyed, so the subscription is
    // removed only if it is still there.
    if (const Ref<UIGlobalFooter> footer = m_GlobalFooter ? m_GlobalFooter->Footer() : nullptr) {
        footer->OnOverlapWindow.RemoveAll(Ref<const Referable>(this));
    }
    for (const Ref<DugoutPlayerIcon>& icon : m_Icons) {
        if (icon) Destroy(icon->Object());
    }
    m_Icons.clear();
    GameUI<DugoutUI, DugoutUIType>::OnDestroyed();
}

// Does nothing before the collections exist or for a type that has no panel yet, so callers may
// hide a screen without knowing whether it was ever made.
void DugoutUI::HideUI(UIType type) {
    if (!m_HasCollections) return;
    if (const Ref<KuiPanel>* panel = m_DicUI.Find(static_cast<UIKey>(type))) HideUI(*panel);
}

// Called by the footer's event that SetupRoutine subscribes to. The status header is open just as
// long as a footer window overlaps the screen.
void DugoutUI::OnOverlapWindow(bool isOverlap) {
    if (isOverlap) {
        UIUserStatusHeader::Open();
    } else {
        UIUserStatusHeader::Close();
    }
}

}  // namespace Korvex
