/*
 * Covers the life of the order screen: fading in, editing, confirming, saving, resetting and
 * leaving. The edited deck lives in DugoutManager, so the states pass no order between them; its
 * IsModified decides whether leaving needs a question first. Questions go through Ask, and the
 * answer callbacks, not the entry methods, then move the state on. OrderEnter and OrderEnd frame
 * the screen and pass on the state already requested. DugoutStateOrder also drives the tutorial,
 * whose limits and locks OrderEnd partly releases on its way out.
 */
#include "src/outgame/dugout/states/DugoutOrderStates.h"

#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/scene/GameScene.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "src/outgame/dugout/ui/UIDugoutBackground.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderFooter.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipe.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipeParts.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER_DUGOUT_STATE(DugoutStateOrderEnter, OrderEnter)
REGISTER_DUGOUT_STATE(DugoutStateOrder, Order)
REGISTER_DUGOUT_STATE(DugoutStateOrderEnd, OrderEnd)
REGISTER_DUGOUT_STATE(DugoutStateOrderReset, OrderReset)
REGISTER_DUGOUT_STATE(DugoutStateOrderConfirm, OrderConfirm)
REGISTER_DUGOUT_STATE(DugoutStateOrderExecute, OrderExecute)
REGISTER_DUGOUT_STATE(DugoutStateOrderModifiedSave, OrderModifiedSave)

namespace {

// The key doubles as the fallback text.
std::string Text(const char* key) {
    return MessageOr(key, key);
}

/// The dugout's message box; the callback runs with its answer.
void Ask(const char* title, const char* message, UIDialog::Type type, std::function<void(UIDialog::Result)> onResult,
         bool whiteMessage = false) {
    const Ref<DugoutUI> ui = DugoutUI::I();
    const Ref<UIDialog> dialog = ui ? ui->Dialog() : nullptr;
    // Without a dialog the callback is dropped; it is not called with a default answer.
    if (!dialog) return;
    if (whiteMessage) dialog->SetTemporaryLabelWhiteColor();
    dialog->Open(title ? Text(title) : std::string(), Text(message), type,
                 [onResult = std::move(onResult)](UIDialog::Result result) {
                     if (onResult) onResult(result);
                 });
}

// A missing tutorial manager counts as ended, so the screen then behaves as it does after the
// tutorial.
bool TutorialEnded(TutorialId id) {
    return !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialEnd(id);
}

/// The saved order again, on the deck and on the screens that show it.
void ResetOrder() {
    const Ref<DugoutManager> manager = DugoutManager::I();
    // The deck goes back first, because the footer and swipe refreshed below show its contents.
    if (const std::shared_ptr<DugoutDeck> deck = manager ? manager->CurrentDeck() : nullptr) deck->Reset();
    const Ref<DugoutUI> ui = DugoutUI::I();
    if (!ui) return;
    if (const Ref<UIDugoutOrderFooter> footer = ui->OrderFooter()) footer->Draw();
    if (const Ref<UIDugoutOrderSwipe> swipe = ui->OrderSwipe()) swipe->SetDirty();
}

}  // namespace

void DugoutStateOrderEnter::OnEnter() {
    if (DugoutIconManager::IsValid()) DugoutIconManager::I()->StopPreloadTexture();
    if (const Ref<DugoutUI> ui = DugoutUI::I()) {
        ui->HideUI(DugoutUI::UIType::SellList);
        ui->HideUI(DugoutUI::UIType::PowerUpSwipe);
        ui->HideUI(DugoutUI::UIType::PowerUpSwipeParts);
    }
    const Ref<DugoutStateOrderEnter> self(this);
    if (UIManager::IsValid()) {
        UIManager::I()->FadeIn([self] {
            if (self) self->OnFadeIn();
        });
    }
    DugoutCommonState::OnEnter();
    // Without a UIManager there is no fade to call back, so the screens are opened directly, after
    // the base entry.
    if (!UIManager::IsValid()) OnFadeIn();
}

void DugoutStateOrderEnter::OnFadeIn() {
    if (const Ref<DugoutUI> ui = DugoutUI::I()) ShowScreens(*ui);
    // Moving on waits for OnFadeIn, so the order panels are shown before the requested state is
    // asked for.
    if (m_Director) Finish(m_Director->RequestedState());
}

void DugoutStateOrderEnter::ShowScreens(DugoutUI& ui) {
    ui.SetCurrentOrderMode(DugoutUI::OrderMode::Order);
    ui.ShowUI(DugoutUI::UIType::OrderSwipe);
    ui.ShowUI(DugoutUI::UIType::OrderSwipeParts);
    ui.ShowUI(DugoutUI::UIType::OrderFooter);
    UIGlobalFooter::Open();
    if (!TutorialEnded(TutorialId::DugoutExecute)) {
        if (const Ref<UIGlobalFooter> footer = UIGlobalFooter::Instance()) {
            // Repeats the restriction of "FooterFromHome", since the footer has just been opened
            // while the DugoutExecute tutorial is still running.
            footer->OnTutorialCallFunc(false, false, false, false, false);
        }
    }
    const Ref<UIDugoutOrderSwipe> swipe = ui.OrderSwipe();
    // The list is rebuilt before its current page is read for the background below.
    if (swipe) swipe->RebuildList();
    if (const Ref<UIDugoutBackground> background = ui.Background()) {
        background->HidePowerUp();
        background->HideSlellCard();
    }
    if (const Ref<UIDugoutOrderSwipeParts> parts = ui.OrderSwipeParts(); parts && swipe) {
        parts->ChangeBackground(swipe->CurrentPage());
    }
}

void DugoutStateOrder::OnEnter() {
    if (const Ref<DugoutUI> ui = DugoutUI::I()) ui->SetCurrentOrderMode(DugoutUI::OrderMode::Order);
    DugoutCommonState::OnEnter();
    TutorialStep();
    if (UIManager::IsValid() && GlobalDataManager::IsValid()) {
        UIManager::I()->OpenPopups(GlobalDataManager::I()->SuitablePopups(), {});
    }
}

// Runs on each entry to the order, with the progress kept in DugoutManager because the state is
// entered several times. At step 0 it starts OrderFirst, allows only Change and counts to 1; the
// entry after the exchange finds 1, starts OrderSecond, allows only OrderConfirm and counts to 2.
// Once DugoutExecute has ended, OrderThird allows only OrderEnd. At step 2 with DugoutExecute
// still open no branch applies, so the previous limit stays.
void DugoutStateOrder::TutorialStep() {
    if (!TutorialEventManager::IsValid() || !DugoutManager::IsValid()) return;
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    const Ref<DugoutManager> manager = DugoutManager::I();
    const bool executeOver = tutorial->IsTutorialEnd(TutorialId::DugoutExecute);
    if (!tutorial->IsTutorialEnd(TutorialId::Dugout)) {
        if (manager->TutorialStep() == 0 && !executeOver) {
            tutorial->SetIsTriggerSceneClear(false);
            tutorial->StartTriggerCustom("OrderFirst");
            OnTutorialCallFunc("LimitState:Change");
            OnTutorialCallFunc("FooterFromHome");
            manager->SetTutorialStep(manager->TutorialStep() + 1);
        } else if (manager->TutorialStep() == 1 && !executeOver) {
            tutorial->StartTriggerCustom("OrderSecond");
            OnTutorialCallFunc("LimitState:OrderConfirm");
            manager->SetTutorialStep(manager->TutorialStep() + 1);
        } else if (executeOver) {
            tutorial->SetIsTriggerSceneClear(false);
            // Page 1 is used when both earlier steps were counted by this manager; another count,
            // such as 0, gives page 0.
            manager->SetTutorialPage(manager->TutorialStep() == 2 ? 1 : 0);
            tutorial->StartTriggerCustom("OrderThird");
            OnTutorialCallFunc("LimitState:OrderEnd");
            OnTutorialCallFunc("FooterBackHome");
        }
        // The power-up introduction below must not start while the Dugout tutorial is unfinished.
        return;
    }
    const std::shared_ptr<UserModel> user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    if (user && !user->IsTrialLeague() && !tutorial->IsTutorialEnd(TutorialId::OrderPowerUp)) {
        tutorial->SetIsTriggerSceneClear(false);
        tutorial->StartTriggerCustom("PowerUpStart");
    }
}

// Guards unsaved edits before the common transition. With a modified deck, PowerUp and Sell first
// ask whether to drop the changes, and OrderEnd is redirected to OrderReset, which asks its own
// question. With an unmodified deck, or for other targets such as OrderConfirm, the request passes
// straight through.
void DugoutStateOrder::Finish(State next) {
    const Ref<DugoutManager> manager = DugoutManager::I();
    const std::shared_ptr<DugoutDeck> deck = manager ? manager->CurrentDeck() : nullptr;
    const bool modified = deck && deck->IsModified();
    if (modified && (next == State::PowerUp || next == State::Sell)) {
        const Ref<DugoutStateOrder> self(this);
        Ask(
            nullptr, "ORDER_CHANGE_SCENE", UIDialog::Type::YesNo,
            [self, next](UIDialog::Result result) {
                if (!self) return;
                self->OnCloseDialog(result, State::Ready, [self, next] {
                    // Calls the base version directly, so the check for a modified deck is not
                    // repeated and cannot open the question again.
                    if (self) self->DugoutCommonState::Finish(next);
                });
            },
            true);
        return;
    }
    if (modified && next == State::OrderEnd) next = State::OrderReset;
    DugoutCommonState::Finish(next);
}

// Yes leads to a second box, and the order is reset only when that one closes; onComplete follows,
// so the move starts from the saved order. Another answer ends here, leaving the state current and
// the edits in place.
void DugoutStateOrder::OnCloseDialog(UIDialog::Result result, State /*state*/, std::function<void()> onComplete) {
    if (result != UIDialog::Result::Yes) return;
    Ask("ORDER_RESET", "ORDER_RESET_DONE", UIDialog::Type::Ok, [onComplete](UIDialog::Result) {
        ResetOrder();
        if (onComplete) onComplete();
    });
}

void DugoutStateOrderEnd::OnEnter() {
    const Ref<DugoutUI> ui = DugoutUI::I();
    // The gate is set by hand because the base entry, which normally does it, is skipped on one
    // path below and waits for the fade on the other.
    if (ui) ui->SetEnableState(IsEnableUI());
    // If OrderEnd itself is the requested state, there is no further dugout state to pass on to,
    // so the scene is left.
    if (m_Director && m_Director->RequestedState() == State::OrderEnd) {
        if (const Ref<GameScene> scene = GameScene::I()) scene->RequestReturnScene();
        return;
    }
    // Requested before the fade starts; the base entry runs only from the fade's callback, or at
    // once without a UIManager.
    if (m_Director) Finish(m_Director->RequestedState());
    const Ref<DugoutStateOrderEnd> self(this);
    if (UIManager::IsValid()) {
        UIManager::I()->FadeOut([self] {
            if (self) self->DugoutCommonState::OnEnter();
        });
    } else {
        DugoutCommonState::OnEnter();
    }
}

void DugoutStateOrderEnd::OnEnd() {
    // The selection is dropped here only on the way to Top; other targets keep it.
    if (m_Director && m_Director->RequestedState() == State::Top && DugoutIconManager::IsValid()) {
        DugoutIconManager::I()->DeselectIcon();
    }
    if (const Ref<DugoutUI> ui = DugoutUI::I()) {
        ui->HideUI(DugoutUI::UIType::OrderSwipe);
        ui->HideUI(DugoutUI::UIType::OrderSwipeParts);
        ui->HideUI(DugoutUI::UIType::OrderFooter);
        if (const Ref<UIDugoutBackground> background = ui->Background()) {
            background->HideOrderTexture1();
            background->HideOrderTexture2();
            background->HideOrderTexture3();
        }
        // Undoes the scroll lock that a tutorial limit may have set. The two calls below likewise
        // reset the tutorial flag in DugoutManager and the scene-clear trigger that TutorialStep
        // turned off.
        if (const Ref<UIDugoutOrderSwipe> swipe = ui->OrderSwipe()) swipe->SetScrollEnable(true);
    }
    if (DugoutManager::IsValid()) DugoutManager::I()->SetIsTutolial(false);
    if (TutorialEventManager::IsValid()) TutorialEventManager::I()->SetIsTriggerSceneClear(true);
    DugoutCommonState::OnEnd();
}

void DugoutStateOrderReset::OnEnter() {
    const Ref<DugoutStateOrderReset> self(this);
    Ask("ORDER_RESET", "ORDER_RESET_CONFIRM", UIDialog::Type::YesNo, [self](UIDialog::Result result) {
        if (self) self->OnCloseDialog(result);
    });
    DugoutCommonState::OnEnter();
}

void DugoutStateOrderReset::OnCloseDialog(UIDialog::Result result) {
    if (result != UIDialog::Result::Yes) {
        Finish(State::Back);
        return;
    }
    // The scene is left directly, not through Finish, so the state history plays no part. The
    // reset comes first and waits for this second box to close.
    Ask("ORDER_RESET", "ORDER_RESET_DONE", UIDialog::Type::Ok, [](UIDialog::Result) {
        ResetOrder();
        if (const Ref<GameScene> scene = GameScene::I()) scene->RequestReturnScene();
    });
}

void DugoutStateOrderConfirm::OnEnter() {
    if (const Ref<DugoutUI> ui = DugoutUI::I()) ui->ShowUI(DugoutUI::UIType::PopupOrderConfirm);
    DugoutCommonState::OnEnter();
}

void DugoutStateOrderConfirm::OnEnd() {
    if (const Ref<DugoutUI> ui = DugoutUI::I()) ui->HideUI(DugoutUI::UIType::PopupOrderConfirm);
    DugoutCommonState::OnEnd();
}

void DugoutStateOrderExecute::OnEnter() {
    OrderExecute();
    DugoutCommonState::OnEnter();
}

// Sends the edited order and leaves the state only from a callback. Success refreshes the views
// and goes back after the message is answered; failure goes back at once without resetting the
// deck, so the edits are still there.
void DugoutStateOrderExecute::OrderExecute() {
    const Ref<DugoutManager> manager = DugoutManager::I();
    if (!manager) return;
    const Ref<DugoutStateOrderExecute> self(this);
    manager->RequestModify(
        [self] {
            if (!self) return;
            // TutorialStep reads this same id as executeOver, so the save is what lets the next
            // entry to the order move on to OrderThird.
            if (TutorialEventManager::IsValid() && !TutorialEnded(TutorialId::DugoutExecute)) {
                TutorialEventManager::I()->ClearTutorialLocal(TutorialId::DugoutExecute);
            }
            if (const Ref<DugoutUI> ui = DugoutUI::I(); ui && ui->OrderFooter()) ui->OrderFooter()->Draw();
            DugoutPlayerList::SetDirtyAll();
            Ask("ORDER_CONFIRM", "ORDER_CONFIRM_DONE", UIDialog::Type::Ok, [self](UIDialog::Result) {
                if (self) self->Finish(State::Back);
            });
        },
        [self] {
            if (self) self->Finish(State::Back);
        });
}

void DugoutStateOrderModifiedSave::OnEnter() {
    const Ref<DugoutStateOrderModifiedSave> self(this);
    Ask(nullptr, "ORDER_CHANGE_CONFIRM", UIDialog::Type::YesNo, [self](UIDialog::Result result) {
        if (self) self->OnCloseDialog(result);
    });
    DugoutCommonState::OnEnter();
}

void DugoutStateOrderModifiedSave::OnCloseDialog(UIDialog::Result result) {
    // Yes saves nothing yet: it only opens the confirmation. Another answer returns to the
    // previous state with the deck still modified.
    Finish(result == UIDialog::Result::Yes ? State::OrderConfirm : State::Back);
}

}  // namespace Korvex
