/*
 * Closes a training or a player-versus-player match. The training state reports the outcome to the
 * server, stores the user record that comes back, and shows the result screen only after a win,
 * then asks for the home scene. Its steps are chained by callbacks, with the UI controls locked
 * from entry until the report is settled. The other state clears the match panels and opens the
 * friend or the league result screen, which takes over from there.
 */
#include "src/match/flow/states/NormalGameResultStates.h"

#include "engine/input/Gestures.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/scene/GameScene.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/flow/states/NormalGameStateGameSet.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/MatchScreens.h"
#include "src/match/hud/UIMatchResult.h"
#include "src/match/hud/results/PvpResultScreens.h"
#include "src/match/hud/results/UIInGameTrainingResult.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/TrainingMessages.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

namespace {

void SetUIControlEnable(bool enable) {
    if (const Ref<UIManager> ui = UIManager::I()) ui->SetUIControlEnable(enable);
}

}  // namespace

// Gives the outcome from the user's side: 1 for a win, -1 for a loss, 0 for a draw or when there
// is no score book. At home 3, away 5 with the user's team away, homeWins and IsMyTeamHome are
// both false, so they match and the result is 1.
int NormalGameStateTrainingResult::GetBattleResult() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book || book->HomeScore() == book->AwayScore()) return 0;
    const bool homeWins = book->HomeScore() > book->AwayScore();
    return homeWins == NormalGameStateGameSet::IsMyTeamHome() ? 1 : -1;
}

void NormalGameStateTrainingResult::OnEnter() {
    NormalGameStateBase::OnEnter();
    // The controls stay locked until OnSendComplete unlocks them, whether the match was won or
    // not.
    SetUIControlEnable(false);
    // The mouse is the first finger, so one listener serves both the mouse and the touches.
    Engine::Gestures::Events().TouchDown.Add(this,
                                             [this](Vector2 position) { OnGestureTouchDown(position.x, position.y); });
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Taken before the request, because OnTrainingEnd replaces the user in memory; the result
    // screen is opened with this earlier record.
    m_prevUser = global ? global->User() : nullptr;
    const Ref<InGameUI> ui = InGameUI::I();
    m_resultUi = ui ? ui->UIInGameTrainingResult().As<UIInGameTrainingResult>() : nullptr;
    // Has to come last: without a network manager the callback runs inside this call, and
    // OnSendComplete already needs m_resultUi and m_prevUser.
    SendTrainingEnd(Bind(this, [this](bool isWin) { OnSendComplete(isWin); }));
}

void NormalGameStateTrainingResult::OnExit() {
    // The listener captures this state, so it is removed on leaving and later touches no longer
    // reach it.
    Engine::Gestures::Events().TouchDown.RemoveAll(Ref<const Referable>(this));
    NormalGameStateBase::OnExit();
}

void NormalGameStateTrainingResult::OnGestureTouchDown(float /*x*/, float /*y*/) {
    if (m_resultUi) m_resultUi->Skip();
}

void NormalGameStateTrainingResult::SendTrainingEnd(Callback<void(bool)> onComplete) {
    const GlobalDataManager& global = *GlobalDataManager::I();
    TrainingEndRequest request;
    request.toUserId = global.TrainingOpponentId();
    request.difficulty = global.TrainingOpponentDifficulty();
    request.isFriend = global.TrainingOpponentFriend();
    // The outcome is worked out on the client from the score book, and OnTrainingEnd later reads
    // it from there again rather than from the answer.
    request.win = GetBattleResult();
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!network) {
        // With no way to send the report the match is treated as not won, so the flow still
        // reaches the home scene.
        if (onComplete) onComplete(false);
        return;
    }
    network->Request<TrainingEndResponse>(
        request, Bind(this, [this, onComplete](const std::shared_ptr<TrainingEndResponse>& response) {
            if (response) OnTrainingEnd(*response, onComplete);
        }));
}

void NormalGameStateTrainingResult::OnTrainingEnd(const TrainingEndResponse& response,
                                                  Callback<void(bool)> onComplete) {
    // An error answer carries no user: the record in memory stays, and the match goes on as one not won.
    if (response.HasError() || !response.user) {
        if (onComplete) onComplete(false);
        return;
    }
    // The new record is stored before the callback, so whatever the callback starts already finds
    // it in place.
    GlobalDataManager::I()->SetUser(response.user);
    // Only 1 counts as a win here; a draw (0) takes the same path as a loss (-1) and skips the
    // result screen.
    if (onComplete) onComplete(GetBattleResult() == 1);
}

void NormalGameStateTrainingResult::OnSendComplete(bool isWin) {
    MatchScreens::Hide(InGameUI::UIType::GameResult);
    MatchScreens::Hide(InGameUI::UIType::Scoreboard);
    MatchScreens::Hide(InGameUI::UIType::Production);
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<KuiPanel> panel = ui->GetUI(InGameUI::UIType::MatchResult)) {
            if (const Ref<UIMatchResult> matchResult = panel.As<UIMatchResult>()) matchResult->HideEffect();
        }
    }
    SetUIControlEnable(true);
    if (!isWin || !m_resultUi) {
        // Without the training-result screen a win goes home as well.
        GoToNext();
        return;
    }
    // GoToNext is handed over as the screen's callback, so the jump home waits until the screen
    // calls it.
    m_resultUi->Open(m_prevUser, Bind(this, [this] { GoToNext(); }));
}

// Both ways out of the training result end here: directly, or through the result screen's
// callback.
void NormalGameStateTrainingResult::GoToNext() {
    if (const Ref<GameScene> scene = GameScene::I()) scene->RequestJumpScene(GameSceneType::HomeLeague);
    Finish();
}

void NormalGameStatePvpResult::OnEnter() {
    NormalGameStateBase::OnEnter();
    for (const InGameUI::UIType type : {InGameUI::UIType::ChatBalloon, InGameUI::UIType::GameResult,
                                        InGameUI::UIType::Scoreboard, InGameUI::UIType::Production}) {
        MatchScreens::Hide(type);
    }
    SetUIControlEnable(true);
    // The atlases go; the other assets are released with their last holder.
    KuiTools::UnloadAtlas(nullptr);
    const Ref<NormalGameManager> manager = NormalGameManager::I();
    const Ref<UIManager> ui = UIManager::I();
    if (manager && manager->IsGiveupGame() && ui) {
        // After a given-up match the result screen is built only once the fade-in calls back. In
        // other cases, or without a UI manager, it is built at once.
        ui->FadeIn(Bind(this, [this] { SetUI(); }));
    } else {
        SetUI();
    }
}

void NormalGameStatePvpResult::SetUI() {
    // The screen reads the stored answer and leads the user on from there; this state does not finish by itself.
    const Ref<InGameUI> ui = InGameUI::I();
    if (!ui) return;
    const Ref<NormalGameManager> manager = NormalGameManager::I();
    // The league screen is the default: it is shown for every mode other than Friend, and also
    // when there is no game manager to ask.
    if (manager && manager->PvpMode() == NormalGameScene::PvpMode::Friend) {
        PvpResultScreens::ShowFriend(ui->Root2D());
        return;
    }
    PvpResultScreens::ShowLeague(ui->Root2D());
}

}  // namespace Korvex
