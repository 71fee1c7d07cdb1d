#include "src/outgame/dugout/DugoutUI.h"

#include "src/core/base/Debug.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/common/UIUserStatusHeader.h"
#include "src/outgame/common/cards/UICharaDetail.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutScene.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "src/outgame/dugout/states/DugoutCommonState.h"
#include "src/outgame/dugout/ui/DugoutButton.h"
#include "src/outgame/dugout/ui/DugoutPanel.h"
#include "src/outgame/dugout/ui/IDugoutPlayerPanel.h"
#include "src/outgame/dugout/ui/UIDugoutBackground.h"
#include "src/outgame/dugout/ui/UIDugoutGlobalFooter.h"
#include "src/outgame/dugout/ui/UIDugoutOrderFooter.h"
#include "src/outgame/dugout/ui/UIDugoutOrderSwipe.h"
#include "src/outgame/dugout/ui/UIDugoutOrderSwipeParts.h"
#include "src/outgame/dugout/ui/UIDugoutTop.h"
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
    co_await Engine::NextFrame();

    for (const Ref<KuiPanel>& panel : std::vector<Ref<KuiPanel>>(m_RegisteredPanelList)) {
        if (panel) panel->Setup();
    }
    HideAll();
    if (m_UserHeader) m_UserHeader->Show();
    if (m_GlobalFooter) m_GlobalFooter->Show();

    m_Dialog = UIDialog::Instantiate(Root2D());
    if (m_Dialog) {
        m_Dialog->SetDisableDoF(true);
        m_Dialog->SetDepth(DugoutPanel::DialogDepth);
    }
    if (const Ref<UIGlobalFooter> footer = m_GlobalFooter ? m_GlobalFooter->Footer() : nullptr) {
        footer->OnOverlapWindow.Add(Bind(this, &DugoutUI::OnOverlapWindow));
    }
    SetSetupEnd();
    if (onComplete) onComplete();
    co_await Engine::NextFrame();
}

void DugoutUI::FinishState(DugoutDirector::State state) {
    const Ref<GameScene> scene = GameScene::I();
    Ref<DugoutDirector> director = scene ? scene->SceneDirector().As<DugoutDirector>() : nullptr;
    if (!director) director = SceneObject::FindComponentInScenes<DugoutDirector>();
    if (!director) return;
    if (const Ref<DugoutCommonState> current = director->Current()) current->Finish(state);
}

bool DugoutUI::EnableUI() const {
    if (!m_EnableState || m_Connecting) return false;
    const Ref<UIGlobalFooter> footer = m_GlobalFooter ? m_GlobalFooter->Footer() : nullptr;
    return !footer || (!footer->IsShowGoldExchanger() && !footer->IsShowCardPackNegotiation());
}

bool DugoutUI::StartConnecting() {
    if (m_Connecting) {
        Debug::LogError("[Dugout:c]Multiple request");
        return false;
    }
    m_Connecting = true;
    if (UIManager::IsValid()) UIManager::I()->ShowConnectingScreen();
    return true;
}

void DugoutUI::OnPushButton(Ref<DugoutButton> button) {
    if (!button) return;
    const Ref<KuiPanel> panel = button->Panel();
    if (!panel || !panel->IsShow()) return;
    if (!EnableUI() && !m_EnableOtherOrderUI) return;
    if (m_CharaDetail) return;
    switch (button->ButtonType()) {
        case DugoutButton::DugoutButtonType::Noop: break;
        case DugoutButton::DugoutButtonType::ChangeState: FinishState(button->ChangeState()); break;
        case DugoutButton::DugoutButtonType::Chara:
            // The tile slot above the button comes with the player tiles; the screen then takes the tap.
            Engine::Unimplemented();
            break;
        case DugoutButton::DugoutButtonType::CharaPage:
            // The page switch belongs to the player lists, which come with the player tiles.
            Engine::Unimplemented();
            break;
        case DugoutButton::DugoutButtonType::CharaDetail: OpenDetailOf(*button); break;
        case DugoutButton::DugoutButtonType::Method:
            if (const std::function<void()> method = button->Method()) method();
            break;
    }
}

void DugoutUI::OpenDetailOf(const DugoutButton& /*button*/) {
    if (!DugoutManager::IsValid() || DugoutManager::I()->IsTutolial()) return;
    // The tile slot's player and its NEW mark come with the player tiles.
    Engine::Unimplemented();
}

bool DugoutUI::OnLongPushButton(Ref<DugoutButton> button) {
    if (!button) return false;
    const Ref<KuiPanel> panel = button->Panel();
    if (!panel || !panel->IsShow() || !EnableUI()) return false;
    if (button->ButtonType() != DugoutButton::DugoutButtonType::Chara) return false;
    if (!dynamic_cast<IDugoutPlayerPanel*>(panel.Get())) return false;
    // The tile slot above the button comes with the player tiles; the screen then takes the long press.
    Engine::Unimplemented();
    return false;
}

Ref<DugoutPlayerIcon> DugoutUI::DequeueLazyIcon(Ref<SceneObject> /*parent*/) {
    Engine::Unimplemented();
    return nullptr;
}

void DugoutUI::EnqueueLazyIcon(Ref<DugoutPlayerIcon> /*icon*/) {
    Engine::Unimplemented();
}

Ref<DugoutPlayerIcon> DugoutUI::InstantiatePlayerIcon(Ref<SceneObject> /*parent*/) {
    Engine::Unimplemented();
    return nullptr;
}

Ref<DugoutPlayerIcon> DugoutUI::InstantiateSceneDugoutPlayerIcon(Ref<SceneObject> /*parent*/) {
    Engine::Unimplemented();
    return nullptr;
}

Ref<DugoutPlayerIconContainer> DugoutUI::InstantiateLazyIcon(Ref<SceneObject> /*parent*/) {
    Engine::Unimplemented();
    return nullptr;
}

Ref<DugoutPlayerIconContainer> DugoutUI::InstantiateLazyIcon(Ref<DugoutPlayerIconContainer> /*proto*/,
                                                             Ref<SceneObject> /*parent*/) {
    Engine::Unimplemented();
    return nullptr;
}

Ref<UIOPlayerParamIcon> DugoutUI::InstantiateScenePlayerParamIcon(Ref<SceneObject> /*parent*/,
                                                                  const CardPtr& /*player*/,
                                                                  bool /*textureLoadImmediately*/) {
    Engine::Unimplemented();
    return nullptr;
}

Ref<DugoutCollection> DugoutUI::InstantiateCollection(Ref<SceneObject> /*parent*/, OrderMode /*orderMode*/) {
    Engine::Unimplemented();
    return nullptr;
}

Ref<UIDugoutPowerUpEffect> DugoutUI::PowerUpEffect() {
    Engine::Unimplemented();
    return nullptr;
}

void DugoutUI::ShowCharaDetail(Action /*onClose*/) {
    Engine::Unimplemented();
}

void DugoutUI::ShowCharaDetailForOtherOrder(const CardPtr& /*player*/, int /*depth*/, Ref<SceneObject> /*parent*/) {
    Engine::Unimplemented();
}

void DugoutUI::OnDestroyed() {
    if (const Ref<UIGlobalFooter> footer = m_GlobalFooter ? m_GlobalFooter->Footer() : nullptr) {
        footer->OnOverlapWindow.RemoveAll(Ref<const Referable>(this));
    }
    // Pooled tiles are destroyed with the tiles themselves.
    m_Icons.clear();
    GameUI<DugoutUI, DugoutUIType>::OnDestroyed();
}

void DugoutUI::OnOverlapWindow(bool isOverlap) {
    if (isOverlap) {
        UIUserStatusHeader::Open();
    } else {
        UIUserStatusHeader::Close();
    }
}

}  // namespace Korvex
