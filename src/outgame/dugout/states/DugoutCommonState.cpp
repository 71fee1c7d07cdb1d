/*
 * Gives the dugout states their shared entry, exit and transition rules. OnBegin finds the
 * director, OnEnter sets the input gate and completes a pending double step back, and OnEnd
 * records history. Transitions go through Finish, which checks the tutorial limit, turns Back and
 * Back2 into a real state and hands it to the director. Tutorial commands arrive as strings and
 * either restrict the footer or set that limit and adjust the order screen to match.
 */
#include "src/outgame/dugout/states/DugoutCommonState.h"

#include "src/core/base/Debug.h"
#include "src/game/scene/GameScene.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/ui/UIDugoutGlobalFooter.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderFooter.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipe.h"
#include "src/outgame/dugout/ui/popups/UIDugoutPopupAutoOrder.h"

namespace Korvex {

namespace {

/// The length of "LimitState" and the one character that separates it from the state's name.
constexpr size_t kLimitNameStart = 11;

Ref<UIGlobalFooter> SharedFooter() {
    const Ref<DugoutUI> ui = DugoutUI::I();
    const Ref<UIDugoutGlobalFooter> footer = ui ? ui->GlobalFooter() : nullptr;
    return footer ? footer->Footer() : nullptr;
}

}  // namespace

void DugoutCommonState::OnBegin() {
    const Ref<GameScene> scene = GameScene::IsValid() ? GameScene::I() : nullptr;
    m_Director = scene ? scene->SceneDirector().As<DugoutDirector>() : nullptr;
    // Outside its scene (the tests, another scene's view) the director is the one that runs.
    if (!m_Director) m_Director = SceneObject::FindComponentInScenes<DugoutDirector>();
    StateBase::OnBegin();
}

void DugoutCommonState::OnEnter() {
    if (const Ref<DugoutUI> ui = DugoutUI::I()) ui->SetEnableState(IsEnableUI());
    // Second half of Back2. With history A, B, Finish(Back2) takes B and sets the flag; on B's
    // entry this line asks for Back, which takes A and clears the flag. An override that skips or
    // delays the base entry skips or delays this step too.
    if (m_Director && m_Director->StateBack2()) Finish(State::Back);
    StateBase::OnEnter();
}

void DugoutCommonState::OnEnd() {
    if (IsEnableHistory() && m_Director) m_Director->AddStateHistory();
    StateBase::OnEnd();
}

void DugoutCommonState::Finish(State next) {
    // The limit is compared with the value asked for, before Back is resolved. Under a limit of
    // Change, even Back is refused, and history and flags stay untouched.
    if (m_LimitState && next != *m_LimitState) return;
    if (!m_Director) return;
    State target = next;
    if (next != State::Back && next != State::Back2) {
        m_Director->SetStateBack(false);
        m_Director->SetStateBack2(false);
    } else {
        // Nothing to go back to means leaving the scene. The director gets no request and this
        // state is not finished.
        if (m_Director->GetHistoryCount() == 0) {
            if (GameScene::IsValid()) GameScene::I()->RequestReturnScene();
            return;
        }
        target = m_Director->PopStateHistory();
        m_Director->SetStateBack(true);
        m_Director->SetStateBack2(next == State::Back2);
    }
    // The director must hold the target before the state finishes, since OnEnd overrides read
    // RequestedState to decide what to hide.
    m_Director->RequestNext(target);
    StateBase::Finish();
}

void DugoutCommonState::OnTutorialCallFunc(const std::string& param) {
    StateBase::OnTutorialCallFunc(param);
    if (param == "FooterFromHome") {
        if (const Ref<UIGlobalFooter> footer = SharedFooter())
            footer->OnTutorialCallFunc(false, false, false, false, false);
    } else if (param == "FooterBackHome") {
        if (const Ref<UIGlobalFooter> footer = SharedFooter())
            footer->OnTutorialCallFunc(true, false, false, false, false);
    } else if (param.starts_with("LimitState")) {
        // "LimitState:Change" yields "Change" from index 11. A bare "LimitState" has 10
        // characters, where substr(11) would throw, so a short parameter gives an empty name.
        const std::string name = param.size() > kLimitNameStart ? param.substr(kLimitNameStart) : std::string();
        const std::optional<State> limit = Engine::ParseEnum<State>(name);
        if (!limit) {
            // An unknown name changes nothing: an earlier limit remains in force.
            Debug::LogError("[Dugout:c]State " + name + " is invalid.");
            return;
        }
        m_LimitState = *limit;
        ApplyLimit(*limit);
    }
}

// Brings the order screen in line with the limit, so that buttons refused by Finish are also
// disabled. Panels that do not exist are skipped, and states without a case change only the limit
// itself.
void DugoutCommonState::ApplyLimit(State limit) {
    const Ref<DugoutUI> ui = DugoutUI::I();
    const Ref<UIDugoutOrderFooter> footer = ui ? ui->OrderFooter() : nullptr;
    const Ref<UIDugoutOrderSwipe> swipe = ui ? ui->OrderSwipe() : nullptr;
    const Ref<DugoutManager> manager = DugoutManager::I();
    const auto disableOrderButtons = [&] {
        if (footer) footer->DisableComboButton(true);
        if (swipe) {
            swipe->DisableAutoOrderButton(true);
            swipe->DisableLineupButton(true);
        }
    };
    switch (limit) {
        case State::AutoOrder:
            if (ui) {
                if (const Ref<UIDugoutPopupAutoOrder> popup =
                        ui->GetUI(DugoutUI::UIType::PopupAutoOrder).As<UIDugoutPopupAutoOrder>()) {
                    popup->SetActiveButtonsWithoutParam(false);
                }
            }
            if (footer) footer->DisableBackButton(true);
            disableOrderButtons();
            break;
        case State::AutoOrderExecute:
            if (swipe) swipe->DisableAutoOrderButton(true);
            break;
        case State::Change:
            if (footer) footer->DisableBackButton(true);
            disableOrderButtons();
            if (manager) {
                manager->SetIsTutolial(true);
                manager->SetTutorialPage(2);
            }
            if (swipe) swipe->SetScrollEnable(false);
            break;
        case State::OrderEnd:
            disableOrderButtons();
            if (manager) manager->SetIsTutolial(true);
            if (swipe) swipe->SetScrollEnable(false);
            // Here the back button is enabled, unlike under Change, because leaving the order is
            // the move the limit allows.
            if (footer) footer->DisableBackButton(false);
            break;
        case State::Back:
        case State::Top:
        case State::Return:
            if (footer) footer->DisableBackButton(false);
            break;
        default: break;
    }
}

}  // namespace Korvex
