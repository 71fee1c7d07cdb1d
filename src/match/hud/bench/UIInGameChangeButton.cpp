/*
 * Turns a press on the bench button into an immediate opening of the order menu or into a pending
 * request. SetEnable later carries out a pending request by running OnPushButton again, and
 * OnPlayingUpdate copies the pending flag to the small mark.
 */
#include "src/match/hud/bench/UIInGameChangeButton.h"

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/online/MatchNet.h"
#include "src/match/online/MatchPeer.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIInGameChangeButton)

bool UIInGameChangeButton::CheckValid() {
    // Online, a missing manager makes the check fail, since the time can't be confirmed; offline,
    // it passes, because no settings can then name a career match.
    const Ref<InGameManager> manager = InGameManager::I();
    const bool timeOk = !MatchNet::IsOnline() || (manager && manager->IsEnableTime());
    const std::shared_ptr<InGameSettings> settings = manager ? InGameManager::GameSettings() : nullptr;
    return timeOk && !(settings && settings->MainGameMode == MainGameMode::Career);
}

void UIInGameChangeButton::Show() {
    KuiPanel::Show();
    KuiTools::SetActive(m_RootHide, CheckValid());
}

bool UIInGameChangeButton::IsShowUI() const {
    return Object().ActiveSelf() && Object().ActiveInHierarchy() && IsShow() && m_RootHide &&
           m_RootHide->ActiveInHierarchy();
}

void UIInGameChangeButton::SetEnable(bool isEnable) {
    if (InGameReplayManager::IsReplayMode()) return;
    m_isEnable = isEnable;
    if (m_isEnable && m_isReserve) {
        // Cleared before the press is repeated: if MatchPeer::IsUnableTime() still blocks it,
        // OnPushButton toggles the flag from false back to true and the request stays pending.
        // With the flag left set, that toggle would drop the request.
        m_isReserve = false;
        OnPushButton();
    }
}

void UIInGameChangeButton::OnPushButton() {
    if (!m_isEnable || MatchPeer::IsUnableTime()) {
        m_isReserve = !m_isReserve;
    } else if (const Ref<InGameOrderManager> orders = InGameOrderManager::I()) {
        orders->OpenOrderChange();
    }
    if (UIManager::IsValid()) UIManager::I()->TakeTouchControl();
}

void UIInGameChangeButton::OnPlayingUpdate() {
    KuiTools::SetActive(m_LbRequestIcon, m_isReserve);
}

}  // namespace Korvex
