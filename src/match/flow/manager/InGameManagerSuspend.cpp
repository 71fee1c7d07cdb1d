/*
 * Handles the app going to the background and coming back during a match. Going away records the
 * time and whether the bench clock was running; coming back uses both to charge the absence, to
 * end an overlong match against the computer and to open the config menu. The time-out dialog is
 * put off by a frame through a routine.
 */
#include "src/core/base/ErrorCode.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/UIInGameConfigButton.h"
#include "src/match/hud/bench/UIMiniBenchMenu.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/online/IMatchHub.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

float Now() {
    return static_cast<float>(Time::Unscaled());
}

}  // namespace

void InGameManager::OnAppPause(bool isPause) {
    if (isPause) {
        // Until a first suspension this holds the largest float, so the time-out difference below
        // stays hugely negative.
        m_BackgroundInTime = Now();
        if (m_GameSettings->PVPMode == PvpMode::Pvp && MatchNet::IsOnline()) {
            FileManager::IncrInGameSupendCount();
        }
        // Cleared first, so that an answer from an earlier suspension cannot survive when the
        // bench menu is absent.
        m_IsForceUpdateTimer = false;
        if (MatchNet::IsOnline() && m_TimeCountdownTimer > 0 && InGameUI::IsValid()) {
            const Ref<UIMiniBenchMenu> bench = InGameUI::I()->GetUIMiniBenchMenu();
            if (bench) m_IsForceUpdateTimer = bench->IsTimerUpdating();
        }
        return;
    }

    m_isRequestServerTime = true;
    if (m_IsForceUpdateTimer) {
        m_IsForceUpdateTimer = false;
        // The last countdown mark dates from before the suspension, so this single step charges
        // the whole absence.
        ExecuteTimeCountdown();
        if (InGameUI::IsValid()) {
            if (const Ref<UIMiniBenchMenu> bench = InGameUI::I()->GetUIMiniBenchMenu()) bench->UpdateTimerLabel();
        }
    }
    if (m_GameSettings->MainGameMode == MainGameMode::Cpu &&
        Now() - m_BackgroundInTime >= BACKGROUND_TIME_OUT_FOR_CPU) {
        const std::shared_ptr<UserModel>& user = GlobalDataManager::I()->User();
        // Without a user record the match counts as no trial, and the time-out applies.
        const bool isTrial = user && user->IsTrialLeague();
        if (!isTrial && InGameScoreManager::IsValid() && !InGameScoreManager::I()->IsGameSet()) {
            // The dialog comes at least a frame later, after the config step below has run.
            StartRoutine(DelayOneFrame(Bind(this, &InGameManager::ShowBackgroundTimeOut)));
        }
    }
    if (InGameUI::IsValid() && m_GameSettings->PVPMode == PvpMode::None) {
        const Ref<InGameUI> ui = InGameUI::I();
        const Ref<UIInGameConfigButton> config = ui->GetConfigButton();
        const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
        // The button is pushed only when it is showing, the quest rules are not, and the home
        // league tutorial is over.
        if (config && config->IsShow() && !ui->IsShowUI(InGameUI::UIType::QuestBattingRule) && tutorial &&
            tutorial->IsTutorialEnd(TutorialId::StartHomeLeague) &&
            m_GameSettings->MainGameMode != MainGameMode::Career) {
            config->OnPushConfig();
        }
    }
}

void InGameManager::ShowBackgroundTimeOut() {
    // The callback captures nothing and looks up each manager when the dialog closes, since some
    // may be gone by then. Leaving for home comes last, after the disconnect, the hiding and the
    // voice stop.
    UIManager::I()->ShowErrorDialog(Network::ErrorCode::CONNECTION_SELF_DISCONNECT, UIDialog::Type::Ok,
                                    [](UIDialog::Result) {
                                        if (IMatchHub* net = MatchNet::Hub()) net->OnDisconnected();
                                        if (InGameCharacterManager::IsValid()) InGameCharacterManager::I()->Hide();
                                        if (const Ref<InGameLiveManager> live = InGameLiveManager::I())
                                            live->CompletyStopVoice();
                                        if (AppSceneManager::IsValid()) AppSceneManager::I()->JumpHome();
                                    });
}

// `action` is taken by value, so the routine owns it across the wait.
Routine InGameManager::DelayOneFrame(Action action) {
    co_await NextFrame();
    if (action) action();
}

}  // namespace Korvex
