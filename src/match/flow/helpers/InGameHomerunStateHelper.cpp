#include "src/match/flow/helpers/InGameHomerunStateHelper.h"

#include <algorithm>

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/InGameEventManager.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUmpire.h"
#include "src/match/teams/InGameCharacterManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

// Commentary lines of a home run.
enum LiveEvent : int {
    G_Const_Fly = 70100,
    G_Const_Homerun = 70101,
    G_Const_Liner = 70102,
    G_Const_Backscreen = 70103,
    G_Homein = 70200,
    G_WalkOffHomerun = 70201,
    G_ReverseHomerun = 70202,
    G_FirstScoreHomerun = 70203,
    G_SameScoreHomerun = 70204,
    G_Homerun = 70205,
    G_AdditionalPointsHomerun = 70206,
    G_ReverseWalkOffHomerun = 70207,
    G_FirstBatterHomerun = 70208,
    G_Const_Fly_NoStand = 70209,
    G_Const_Homerun_NoStand = 70210,
    G_Const_Liner_NoStand = 70211,
};

constexpr int kMaxCountedRuns = 4;

bool IsReplayingWithData() {
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    return replay && replay->IsReplayMode();
}

void SetPanel(InGameUI::UIType type, bool show) {
    const Ref<InGameUI> ui = InGameUI::I();
    if (!ui) return;
    if (show) {
        ui->ShowUI(type);
    } else {
        ui->HideUI(type);
    }
}

}  // namespace

bool InGameHomerunStateHelper::Situation::IsReverse() const {
    if (isTop) return home > away && HomeAfter() < AwayAfter();
    return home < away && HomeAfter() > AwayAfter();
}

InGameHomerunStateHelper::PlayType InGameHomerunStateHelper::DecidePlayType(const Situation& situation) {
    if (situation.isQuest) return PlayType::Normal;
    const bool reverse = situation.IsReverse();
    const bool called = situation.IsCalled();
    if (situation.IsWalkOff()) return reverse ? PlayType::SayonaraReverse : PlayType::Sayonara;
    if (reverse) return called ? PlayType::SayonaraReverse : PlayType::Reverse;
    if (situation.home != 0 || situation.away != 0) {
        if (situation.HomeAfter() == situation.AwayAfter()) return PlayType::Tie;
        return called ? PlayType::Sayonara : PlayType::Normal;
    }
    if (called) return PlayType::Sayonara;
    return situation.inning == 0 && situation.battingOrder == 1 ? PlayType::FirstBatter : PlayType::PreEmpt;
}

int InGameHomerunStateHelper::DecideLiveEvent(const Situation& situation) {
    const bool reverse = situation.IsReverse();
    const bool called = situation.IsCalled();
    if (situation.IsWalkOff()) return reverse ? G_ReverseWalkOffHomerun : G_WalkOffHomerun;
    if (reverse) return called ? G_ReverseWalkOffHomerun : G_ReverseHomerun;
    if (situation.home != 0 || situation.away != 0) {
        if (situation.HomeAfter() == situation.AwayAfter()) return G_SameScoreHomerun;
        if (called) return G_WalkOffHomerun;
        const int batting = situation.isTop ? situation.away : situation.home;
        const int fielding = situation.isTop ? situation.home : situation.away;
        return situation.battingInningScore >= 1 && batting > fielding ? G_AdditionalPointsHomerun : G_Homerun;
    }
    if (called) return G_WalkOffHomerun;
    return situation.inning == 0 && situation.battingOrder == 1 ? G_FirstBatterHomerun : G_FirstScoreHomerun;
}

int InGameHomerunStateHelper::DecideHomeInLiveEvent(bool isBackScreen, bool isHomerunProperty, bool isLiner,
                                                    bool hasBoxSeats) {
    if (isBackScreen) return G_Const_Backscreen;
    if (isHomerunProperty) return hasBoxSeats ? G_Const_Homerun : G_Const_Homerun_NoStand;
    if (isLiner) return hasBoxSeats ? G_Const_Liner : G_Const_Liner_NoStand;
    return hasBoxSeats ? G_Const_Fly : G_Const_Fly_NoStand;
}

std::string InGameHomerunStateHelper::CameraAnimationName(bool isWalkOffGame, int addedScore) {
    if (isWalkOffGame) return "Homerun_05";
    return "Homerun_0" + std::to_string(std::min(addedScore, kMaxCountedRuns));
}

InGameHomerunStateHelper::Situation InGameHomerunStateHelper::CurrentSituation() {
    Situation situation;
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) {
        situation.home = book->HomeScore();
        situation.away = book->AwayScore();
        situation.isTop = book->IsCurrentTop();
        situation.isLastInning = book->IsLastInning();
        situation.isCalledGameEnabled = book->IsEnabledCalledGame();
        situation.calledGameScore = book->CalledGameScore();
        situation.inning = book->CurrentInning();
        situation.battingInningScore =
            situation.isTop ? book->CurrentInningAwayScore() : book->CurrentInningHomeScore();
    }
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        situation.runners = static_cast<int>(characters->CurrentRunners().size());
    }
    // The batter's place in the order comes with the batter's controller.
    Engine::Unimplemented();
    if (const Ref<InGameManager> manager = InGameManager::I()) {
        situation.isQuest = InGameManager::GameSettings()->InGameMode == InGameMode::Quest;
    }
    return situation;
}

InGameHomerunStateHelper::PlayType InGameHomerunStateHelper::GetPlayType() {
    return DecidePlayType(CurrentSituation());
}

void InGameHomerunStateHelper::OnEnter() {
    using enum InGameUI::UIType;
    for (const InGameUI::UIType type : {HitResult, BattingTimingGauge, Defense, ButtonConfig, SwitchStepIn}) {
        SetPanel(type, false);
    }
    SetPanel(Homerun, true);
    // The back-screen movie and the field tracer's home-run zoom come with the stage and camera folders.
    Engine::Unimplemented();
    m_IsPlayedCamera = false;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire && umpire->JudgeBallDead) {
        ExecuteBallDead();
    } else if (umpire && umpire->JudgeEntitled2B) {
        ExecuteEntitled2B();
    } else {
        ExecuteHomerun();
    }
    DirectorStateHelper::OnEnter();
    SetPanel(ButtonChat, false);
}

void InGameHomerunStateHelper::ExecuteHomerun() {
    // The home-run panel, the crowd, the commentary of `DecideLiveEvent`, the dropped bat and the runners' trot come
    // with the HUD, stadium, sound and character folders.
    Engine::Unimplemented();
    m_state = State::BeforeHomeIn;
}

void InGameHomerunStateHelper::ExecuteEntitled2B() {
    ExecuteAwardedBases(LogoType::Entitle2Base);
}

void InGameHomerunStateHelper::ExecuteBallDead() {
    ExecuteAwardedBases(LogoType::BallDead);
}

void InGameHomerunStateHelper::ExecuteAwardedBases(LogoType logo) {
    static_cast<void>(logo);
    // The panel's logo, and moving the runners to their awarded bases, come with the HUD and runner folders; the
    // runners from second and third score.
    Engine::Unimplemented();
    const int scored = 0;
    if (scored >= 1) {
        if (InGameEventManager::I()) InGameEventManager::I()->OnAddScore(scored, true);
        m_endWaitTime = END_WAIT_TIME_FOR_ADD_SCORE;
    } else {
        m_endWaitTime = END_WAIT_TIME;
    }
    m_cameraTime = 0;
    m_state = State::EndWait;
    if (!IsReplayingWithData() && UIManager::I()) {
        UIManager::I()->ShowSkipButton(Bind(this, [this] { Complete(); }));
    }
}

void InGameHomerunStateHelper::Complete() {
    if (m_state == State::WaitAnimation) return;
    m_state = State::WaitAnimation;
    Finish();
}

void InGameHomerunStateHelper::OnStay() {
    switch (m_state) {
        case State::EndWait:
            m_cameraTime += Time::Delta();
            if (m_cameraTime >= m_endWaitTime) Complete();
            break;
        case State::BeforeHomeIn: OnStayBeforeHomeIn(); break;
        case State::AfterHomeIn:
        case State::WaitAnimation: break;
    }
    DirectorStateHelper::OnStay();
}

void InGameHomerunStateHelper::OnStayBeforeHomeIn() {
    // The batter-runner's touch of home and the end of his trot, the camera animation, the home-in staging and the
    // pitcher's reaction come with the runner, camera and character folders.
    Engine::Unimplemented();
}

void InGameHomerunStateHelper::OnExit() {
    // The field tracer stops with the camera folder.
    if (InGameScoreManager::I()) InGameScoreManager::I()->ResetDiamond();
    if (UIManager::I()) UIManager::I()->HideSkipButton();
    SetPanel(InGameUI::UIType::SwitchStepIn, true);
    DirectorStateHelper::OnExit();
}

}  // namespace Korvex
