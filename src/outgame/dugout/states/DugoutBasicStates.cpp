#include "src/outgame/dugout/states/DugoutBasicStates.h"

#include "src/core/scene/GameScene.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/common/cards/UICharaDetail.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutScene.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/ui/UIDugoutOrderSwipe.h"

namespace Korvex {

REGISTER_DUGOUT_STATE(DugoutStateReady, Ready)
REGISTER_DUGOUT_STATE(DugoutStateReturen, Return)
REGISTER_DUGOUT_STATE(DugoutStateChange, Change)
REGISTER_DUGOUT_STATE(DugoutStateDetailEnter, DetailEnter)
REGISTER_DUGOUT_STATE(DugoutStateDetail, Detail)
REGISTER_DUGOUT_STATE(DugoutStateDetailEnd, DetailEnd)

void DugoutStateReady::OnEnter() {
    const Ref<DugoutScene> scene = DugoutScene::Current();
    const Ref<DugoutUI> ui = DugoutUI::I();
    if (ui && ui->OrderSwipe() && scene) ui->OrderSwipe()->ChangePage(scene->StartOrderPage());
    Finish(scene ? scene->StartState() : State::Order);
    DugoutCommonState::OnEnter();
}

void DugoutStateReady::OnEnd() {
    if (const Ref<DugoutUI> ui = DugoutUI::I()) ui->ShowUI(DugoutUI::UIType::Background);
    DugoutCommonState::OnEnd();
}

void DugoutStateReturen::OnEnter() {
    if (const Ref<GameScene> scene = GameScene::I()) scene->RequestReturnScene();
    DugoutCommonState::OnEnter();
}

void DugoutStateChange::OnEnter() {
    Finish(State::Back);
    DugoutCommonState::OnEnter();
}

void DugoutStateChange::OnEnd() {
    ExecuteExchange();
    DugoutCommonState::OnEnd();
}

void DugoutStateChange::ExecuteExchange() {
    // The two chosen tiles live in the icon manager, which comes with the player tiles.
    Engine::Unimplemented();
}

void DugoutStateDetailEnter::OnEnter() {
    DugoutCommonState::OnEnter();
    OpenDetail();
}

void DugoutStateDetailEnter::OpenDetail() {
    UIGlobalFooter::Close();
    const Ref<DugoutManager> manager = DugoutManager::I();
    const Ref<DugoutUI> ui = DugoutUI::I();
    if (!manager || !ui) return;
    const bool directory = manager->SelectingDirectoryUserChara();
    auto setting = std::make_shared<UICharaDetail::Setting>();
    setting->isFromDugout = !directory;
    setting->isHideUserCharaParam = directory;
    setting->isShowLeagueRecord = !directory;
    if (!directory) setting->deck = manager->CurrentDeck();
    const Ref<UICharaDetail> detail = UICharaDetail::Instantiate(ui->Root2D());
    if (!detail) return;
    std::shared_ptr<CardList> list;
    if (directory) {
        // The player book's own map of cards comes with the book.
        Engine::Unimplemented();
    } else {
        list = std::make_shared<CardList>(manager->UserCharaSortList);
    }
    const Ref<DugoutStateDetailEnter> self(this);
    Action onBack = [self] {
        if (!self) return;
        const Ref<DugoutUI> registry = DugoutUI::I();
        if (registry && registry->CurrentOrderMode() != DugoutUI::OrderMode::Directory) {
            // The chosen tiles are cleared by the icon manager, which comes with the player tiles.
            if (const Ref<UIDugoutOrderSwipe> swipe = registry->OrderSwipe()) {
                swipe->RebuildList();
                swipe->Redraw();
            }
        }
        self->Finish(State::Back);
    };
    detail->Setup(manager->CurrentUserChara(), setting, std::move(onBack), list, [](uint64_t id) {
        if (const Ref<DugoutManager> dugout = DugoutManager::I()) dugout->SelectUserChara(id);
    });
    ui->SetCharaDetail(detail);
    if (m_Director) Finish(m_Director->RequestedState());
}

void DugoutStateDetailEnd::OnEnter() {
    if (const Ref<DugoutUI> ui = DugoutUI::I()) {
        if (const Ref<UICharaDetail> detail = ui->CharaDetail()) detail->DestroyDetail();
    }
    UIGlobalFooter::Close();
    if (m_Director) Finish(m_Director->RequestedState());
    DugoutCommonState::OnEnter();
}

}  // namespace Korvex
