/*
 * Holds the states that start the dugout, leave it, exchange two players and wrap the card detail
 * view. Most of them are passages: they do one job and ask for the next state from their own
 * entry. The two around the detail view choose no destination but ask again for the state the
 * director already has as requested. Data is shared through the singletons: DugoutIconManager
 * holds the two chosen icons, DugoutManager the deck and the selected player, DugoutUI the panels
 * and the open detail view.
 */
#include "src/outgame/dugout/states/DugoutBasicStates.h"

#include "src/game/scene/GameScene.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/common/cards/UICharaDetail.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutScene.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutDirectoryManager.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderFooter.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipe.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipeParts.h"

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
    // Without a scene the order screen is the start. A forward Finish also clears the director's
    // Back2 flag, so the base entry below does not turn this into a step back.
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
    // Going back is requested before the exchange is made; the exchange itself waits for OnEnd.
    // Calling Finish ahead of the base entry also clears a pending Back2, which would otherwise
    // take a second entry from the history.
    Finish(State::Back);
    DugoutCommonState::OnEnter();
}

void DugoutStateChange::OnEnd() {
    ExecuteExchange();
    DugoutCommonState::OnEnd();
}

void DugoutStateChange::ExecuteExchange() {
    if (!DugoutIconManager::IsValid() || !DugoutManager::IsValid()) return;
    const Ref<DugoutIconManager> icons = DugoutIconManager::I();
    const Ref<DugoutManager> manager = DugoutManager::I();
    Ref<DugoutPlayerIconContainer> first = icons->ChangeIcon1();
    Ref<DugoutPlayerIconContainer> second = icons->ChangeIcon2();
    const std::shared_ptr<DugoutDeck> deck = manager->CurrentDeck();
    if (!first || !second || !deck) return;
    // Read before Exchange, because the choice below depends on where the second player stood
    // before the swap.
    const Baseball::Position secondPosition = second->Position();
    // The exchange needs two known players.
    const CardPtr player1 = manager->UserCharaMap().Get(first->UserCharaId());
    const CardPtr player2 = manager->UserCharaMap().Get(second->UserCharaId());
    // A refused exchange returns here, so the selection stays and nothing is redrawn or animated.
    if (!player1 || !player2 || !deck->Exchange(*player1, *player2)) return;

    DugoutPlayerList::SetDirtyAll();
    icons->DeselectIcon();
    const Ref<DugoutUI> ui = DugoutUI::I();
    if (ui && ui->OrderFooter()) ui->OrderFooter()->Redraw();
    const Ref<UIDugoutOrderSwipe> swipe = ui ? ui->OrderSwipe() : nullptr;
    if (secondPosition == Baseball::Position::NONE && swipe) {
        // The farm player's slot now shows someone else: follow both players to their new slots.
        swipe->Redraw();
        // Finds the containers again by player id after the redraw. If first showed player 7 and
        // second player 9, first becomes whichever slot now shows 7 and second the one that shows
        // 9. A player without a matching slot keeps the earlier container.
        for (const Ref<DugoutPlayerIconContainer>& slot : swipe->PlayerIcons()) {
            if (!slot) continue;
            if (slot->UserCharaId() == player1->id) first = slot;
            if (slot->UserCharaId() == player2->id) second = slot;
        }
    }
    // Comes after the search above, so that the animation runs between the slots the players now
    // occupy.
    first->ChangeAnimation(second);
    if (swipe) swipe->UpdateSortButton();
}

void DugoutStateDetailEnter::OnEnter() {
    // The base entry goes first because OpenDetail ends by asking for the next state.
    DugoutCommonState::OnEnter();
    OpenDetail();
}

void DugoutStateDetailEnter::OpenDetail() {
    UIGlobalFooter::Close();
    const Ref<DugoutManager> manager = DugoutManager::I();
    const Ref<DugoutUI> ui = DugoutUI::I();
    if (!manager || !ui) return;
    // Two sources feed the view. A directory card is shown without a deck, league record or user
    // parameters; a card of the user's own comes with the current deck.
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
        const auto book = DugoutDirectoryManager::IsValid() ? DugoutDirectoryManager::I()->UserCharaMap() : nullptr;
        if (book) {
            const Ref<DugoutIconManager> icons = DugoutIconManager::IsValid() ? DugoutIconManager::I() : nullptr;
            list = std::make_shared<CardList>();
            for (const auto& [id, entry] : *book) {
                // Only collected cards that pass the icon filter are listed. Of three entries, one
                // uncollected and one filtered out, the list gets one. Without an icon manager
                // nothing is filtered; without a directory map the list stays null.
                if (entry && entry->collected && !(icons && icons->IsFilteredIcon(entry.get()))) list->push_back(entry);
            }
        }
    } else {
        // A separate list is built, so sorting the manager's list later does not reorder the one
        // given to the view.
        list = std::make_shared<CardList>(manager->UserCharaSortList);
    }
    const Ref<DugoutStateDetailEnter> self(this);
    // Runs when the view reports back, long after this method has returned, so it looks up the
    // registry again and checks the state first. Outside directory mode it drops the selection and
    // rebuilds the list before redrawing, then goes back; in directory mode it only goes back.
    Action onBack = [self] {
        if (!self) return;
        const Ref<DugoutUI> registry = DugoutUI::I();
        if (registry && registry->CurrentOrderMode() != DugoutUI::OrderMode::Directory) {
            if (DugoutIconManager::IsValid()) DugoutIconManager::I()->DeselectIcon();
            if (const Ref<UIDugoutOrderSwipe> swipe = registry->OrderSwipe()) {
                swipe->RebuildList();
                swipe->Redraw();
            }
            if (const Ref<UIDugoutOrderSwipeParts> parts = registry->OrderSwipeParts()) parts->Redraw();
        }
        self->Finish(State::Back);
    };
    // The last callback passes the id reported by the view to the manager, so CurrentUserChara can
    // follow the card being viewed.
    detail->Setup(manager->CurrentUserChara(), setting, std::move(onBack), list, [](uint64_t id) {
        if (const Ref<DugoutManager> dugout = DugoutManager::I()) dugout->SelectUserChara(id);
    });
    ui->SetCharaDetail(detail);
    // Passes on the state already requested; this one is only a stop on the way to it.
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
