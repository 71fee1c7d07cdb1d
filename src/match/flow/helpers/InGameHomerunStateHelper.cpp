/*
 * Stages the moments after a home run, a dead ball or a two-base award, from the panel and
 * commentary to the call of Finish. OnEnter picks one of the three by the umpire's flags. A home
 * run waits in BeforeHomeIn until the batter-runner is home, plays the home-in camera, and moves
 * to AfterHomeIn once he is no longer alive as a runner. The other two place the runners at once
 * and wait in EndWait. The timer, the camera animation's callback and the skip button meet in
 * Complete, while a called game also has a timed routine of its own.
 */
#include "src/match/flow/helpers/InGameHomerunStateHelper.h"

#include <algorithm>
#include <limits>

#include "src/audio/AudienceSurprise.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/MatchScreens.h"
#include "src/match/hud/UIHomerun.h"
#include "src/match/hud/production/UIProduction.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/camera/tracers/TargetTracerLikeMLB.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

// Commentary lines of a home run.
enum LiveEvent : int {
    // The values go to the commentary unchanged, so they must match its tables. 70201 to 70208 are
    // chosen by DecideLiveEvent on entry; the first four and the NoStand lines describe the hit
    // and follow when the batter-runner is in.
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

// Caps both the camera animation and the home-in runner type. A home run brings in at most the
// batter and three runners, and number 5 is taken by the walk-off animation.
constexpr int kMaxCountedRuns = 4;

/// A line by its number in the commentary tables.
void FireLive(int event) {
    // The qualified name reaches the function declared in Korvex itself; an unqualified call would
    // find this int version first.
    Korvex::FireLive(static_cast<LiveEventId>(event));
}

}  // namespace

// True only if the batting side was behind before the hit and leads after it. With home 3, away 4
// and the home side batting, a two-run homer gives 5 to 4 and counts; from 4 to 4 the same hit
// does not, because the side was level and not behind.
bool InGameHomerunStateHelper::Situation::IsReverse() const {
    if (isTop) return home > away && HomeAfter() < AwayAfter();
    return home < away && HomeAfter() > AwayAfter();
}

// The order of the tests decides the result, since one hit can meet several: walk-off comes first,
// then reverse, then tie, then called game. DecideLiveEvent climbs the same ladder, so a change
// here needs its match there or panel and commentary disagree.
InGameHomerunStateHelper::PlayType InGameHomerunStateHelper::DecidePlayType(const Situation& situation) {
    // Quest mode gets the plain panel whatever the score. DecideLiveEvent has no such test, so the
    // commentary still follows the situation.
    if (situation.isQuest) return PlayType::Normal;
    const bool reverse = situation.IsReverse();
    const bool called = situation.IsCalled();
    if (situation.IsWalkOff()) return reverse ? PlayType::SayonaraReverse : PlayType::Sayonara;
    if (reverse) return called ? PlayType::SayonaraReverse : PlayType::Reverse;
    // Any run on the board before this hit rules out the first-score types below.
    if (situation.home != 0 || situation.away != 0) {
        if (situation.HomeAfter() == situation.AwayAfter()) return PlayType::Tie;
        return called ? PlayType::Sayonara : PlayType::Normal;
    }
    if (called) return PlayType::Sayonara;
    // Reached only from 0 to 0, so in inning 0 it fits the lead-off batter of either side: the
    // home side's first batter qualifies too if the visitors did not score.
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
        // Additional points need a side that has already scored in this inning and was ahead
        // before the hit. Visitors leading 3 to 1 with two runs this inning get that line; with
        // none this inning they get the plain home run line.
        return situation.battingInningScore >= 1 && batting > fielding ? G_AdditionalPointsHomerun : G_Homerun;
    }
    if (called) return G_WalkOffHomerun;
    return situation.inning == 0 && situation.battingOrder == 1 ? G_FirstBatterHomerun : G_FirstScoreHomerun;
}

// The most specific description wins: back screen, then a home run property, then liner, and fly
// for whatever is left. Except for the back screen, each has a second line for stadiums without
// box seats.
int InGameHomerunStateHelper::DecideHomeInLiveEvent(bool isBackScreen, bool isHomerunProperty, bool isLiner,
                                                    bool hasBoxSeats) {
    if (isBackScreen) return G_Const_Backscreen;
    if (isHomerunProperty) return hasBoxSeats ? G_Const_Homerun : G_Const_Homerun_NoStand;
    if (isLiner) return hasBoxSeats ? G_Const_Liner : G_Const_Liner_NoStand;
    return hasBoxSeats ? G_Const_Fly : G_Const_Fly_NoStand;
}

// Gives Homerun_01 to Homerun_04 for one to four runs and Homerun_05 for a walk-off, whatever the
// runs. An added score of 6 would still give Homerun_04.
std::string InGameHomerunStateHelper::CameraAnimationName(bool isWalkOffGame, int addedScore) {
    if (isWalkOffGame) return "Homerun_05";
    return "Homerun_0" + std::to_string(std::min(addedScore, kMaxCountedRuns));
}

// The deciding functions treat home and away as the score before the hit, so the snapshot has to
// be taken before the new runs are booked. A manager that does not exist leaves its fields at
// their defaults.
InGameHomerunStateHelper::Situation InGameHomerunStateHelper::CurrentSituation() {
    Situation situation;
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) {
        situation.home = book->HomeScore();
        situation.away = book->AwayScore();
        situation.isTop = book->IsCurrentTop();
        situation.isLastInning = book->IsLastInning();
        // As in the score book, a match whose content configures no margin is never called.
        situation.isCalledGameEnabled = book->IsEnabledCalledGame() && book->HasCalledGameScore();
        situation.calledGameScore = book->CalledGameScore();
        situation.inning = book->CurrentInning();
        situation.battingInningScore =
            situation.isTop ? book->CurrentInningAwayScore() : book->CurrentInningHomeScore();
    }
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        situation.runners = characters->CurrentRunnerNum();
        if (const Ref<GameCharacterController> batter = characters->CurrentBatterController()) {
            if (const Ref<OrderInfo> order = batter->MyOrder()) situation.battingOrder = order->Order;
        }
    }
    if (const Ref<InGameManager> manager = InGameManager::I()) {
        situation.isQuest = InGameManager::GameSettings()->InGameMode == InGameMode::Quest;
    }
    return situation;
}

// Judged afresh from the live score at each call and not kept from entry, so after the runs are
// booked the answer can differ from the panel's.
InGameHomerunStateHelper::PlayType InGameHomerunStateHelper::GetPlayType() {
    return DecidePlayType(CurrentSituation());
}

void InGameHomerunStateHelper::OnEnter() {
    using enum InGameUI::UIType;
    for (const InGameUI::UIType type : {HitResult, BattingTimingGauge, Defense, ButtonConfig, SwitchStepIn}) {
        MatchScreens::SetShown(type, false);
    }
    // The awarded-base plays use this same panel with another logo, so it is shown for all three
    // cases.
    MatchScreens::SetShown(Homerun, true);
    if (const Ref<InGameStageManager> stage = InGameStageManager::I()) {
        stage->PlayMovieOnBackScreen(Stage::BackScreenMovieType::Homerun);
    }
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
        if (const Ref<TargetTracerLikeMLB> tracer = camera->CurrentFieldCameraTargetTracer()) {
            // The zoom mode set here lasts until OnExit stops the tracer.
            tracer->SetupHomerunZoomMode();
        }
    }
    // Left over from an earlier home run, a true value would make OnStayBeforeHomeIn skip the wait
    // for the batter-runner and the home-in camera.
    m_IsPlayedCamera = false;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // A dead ball takes precedence if both flags are set, and without an umpire the play counts as
    // a home run.
    if (umpire && umpire->JudgeBallDead) {
        ExecuteBallDead();
    } else if (umpire && umpire->JudgeEntitled2B) {
        ExecuteEntitled2B();
    } else {
        ExecuteHomerun();
    }
    DirectorStateHelper::OnEnter();
    MatchScreens::SetShown(ButtonChat, false);
}

void InGameHomerunStateHelper::ExecuteHomerun() {
    // Taken once, so that the panel and the commentary line are judged on the same score.
    const Situation situation = CurrentSituation();
    if (const Ref<UIHomerun> panel = InGameUI::I() ? InGameUI::I()->GetUIHomerun() : nullptr) {
        // The cast carries the number over, so both PlayType enums must keep the same values.
        panel->Play(UIHomerun::LogoType::Homerun, static_cast<UIHomerun::PlayType>(DecidePlayType(situation)), true);
    }
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        stadium->ChangeSituation(StadiumSituation::HomeRun);
        stadium->FireAudienceSurprise(AudienceSurpriseSituation::OnStandin, AudienceSurpriseType::PositiveBig,
                                      AudienceSurpriseTime::Nomal);
        if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) {
            stadium->PlayAudienceCheeringPositive(book->BattingSide());
        }
    }
    FireLive(DecideLiveEvent(situation));
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (const Ref<BatterControllerSkelton> batter =
            characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr) {
        batter->DetachBat();
    }
    // Lasts until PlayHomeInCamera turns it off again.
    SetRunnersTrot(true);
    m_state = State::BeforeHomeIn;
}

void InGameHomerunStateHelper::SetRunnersTrot(bool trot) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners()) {
        if (runner) runner->SetIsHomerunSpeed(trot);
    }
}

void InGameHomerunStateHelper::ExecuteEntitled2B() {
    ExecuteAwardedBases(LogoType::Entitle2Base);
}

void InGameHomerunStateHelper::ExecuteBallDead() {
    ExecuteAwardedBases(LogoType::BallDead);
}

// Moves the runners without letting them run: each living runner gets two bases from the one on
// which he began the play. With runners on first and second, the first is put on third, the second
// scores, the batter is given second, and scored is 1.
void InGameHomerunStateHelper::ExecuteAwardedBases(LogoType logo) {
    if (const Ref<UIHomerun> panel = InGameUI::I() ? InGameUI::I()->GetUIHomerun() : nullptr) {
        panel->Play(static_cast<UIHomerun::LogoType>(logo), UIHomerun::PlayType::Normal, true);
    }
    int scored = 0;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // Ends the runner's own control and action first, so that neither carries on from the base on
    // which he is then placed.
    const auto stop = [](RunnerControllerSkelton& runner) {
        runner.ChangeControlState(GameCharacterController::ControlState::None);
        runner.ResetAction();
    };
    if (characters) {
        const Ref<RunnerControllerSkelton> batterRunner = characters->LastRunner();
        if (batterRunner) batterRunner->SetIsGettingBase(true);
        if (const Ref<RunnerControllerSkelton> first = characters->GetRunnerBeginningOccupyBase(BaseType::First);
            first && first->IsAlive()) {
            stop(*first);
            first->SetPositionOnBase(BaseType::Third);
        }
        // The runners from second and third score, in that order.
        for (const BaseType base : {BaseType::Second, BaseType::Third}) {
            const Ref<RunnerControllerSkelton> runner = characters->GetRunnerBeginningOccupyBase(base);
            // A runner already out neither scores nor enters the home-in list.
            if (!runner || !runner->IsAlive()) continue;
            if (book) {
                book->OnePlayHomeinRunnerList().push_back(
                    {runner->PlayerId(), runner->StartBase(), runner->ResponsibilityPitcherId()});
            }
            stop(*runner);
            runner->EndRunning();
            ++scored;
        }
        if (batterRunner) {
            if (logo == LogoType::Entitle2Base) {
                stop(*batterRunner);
                batterRunner->SetPositionOnBase(BaseType::Second);
            } else {
                // A dead ball leaves him running; he is only credited with second.
                batterRunner->SetCurrentLinkBase(BaseType::Second);
            }
        }
    }
    // Runs add the score production, which needs the longer wait; otherwise the short one will do.
    if (scored >= 1) {
        if (InGameEventManager::I()) InGameEventManager::I()->OnAddScore(scored, true);
        PlayScoreAdd();
        m_endWaitTime = END_WAIT_TIME_FOR_ADD_SCORE;
    } else {
        m_endWaitTime = END_WAIT_TIME;
    }
    // Outside the camera scenes this field serves as the clock of EndWait, so it must start from
    // zero.
    m_cameraTime = 0;
    m_state = State::EndWait;
    ShowSkipButton();
}

void InGameHomerunStateHelper::PlayScoreAdd() {
    const Ref<InGameUI> ui = InGameUI::I();
    if (const Ref<UIProduction> production = ui ? ui->GetUIProduction() : nullptr) production->PlayScoreAdd();
}

// Several callers can arrive for one play, such as a press of the skip button just before the
// animation's callback. The state is set before Finish, so a later or nested call returns at once.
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
        // Nothing is polled in these two states; the finish comes from a callback or from the
        // called game's routine.
        case State::WaitAnimation: break;
    }
    DirectorStateHelper::OnStay();
}

// Works in two phases told apart by m_IsPlayedCamera. The first waits for the batter-runner to
// reach home and starts the camera; the second, from the next frame on, waits until he is no
// longer alive.
void InGameHomerunStateHelper::OnStayBeforeHomeIn() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<RunnerControllerSkelton> batterRunner = characters ? characters->LastRunner() : nullptr;
    if (!m_IsPlayedCamera) {
        if (!batterRunner || !IsHomeIn(*batterRunner)) return;
        PlayHomeInCamera();
        return;
    }
    // A missing batter-runner counts as finished here, whereas before the camera it means to keep
    // waiting.
    if (batterRunner && batterRunner->IsAlive()) return;
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        stadium->ChangeSituation(StadiumSituation::HomeRunEnd);
    }
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // A called game gets the game-set line and a timed finish in place of the two home-in lines.
    if (book && book->IsCalledGame()) {
        FireLive(static_cast<int>(LiveEventId::I_GameSet_WinOrLose));
        StartRoutine(FinishCalledGame());
    } else {
        FireLive(G_Homein);
        const Ref<InGameUmpire> umpire = InGameUmpire::I();
        const BattedBallProperty property = umpire ? umpire->BattedBallProperty() : BattedBallProperty::None;
        const bool isHomerunProperty = property == BattedBallProperty::LeftHomerun ||
                                       property == BattedBallProperty::CenterHomerun ||
                                       property == BattedBallProperty::RightHomerun;
        const Ref<InGameStageManager> stage = InGameStageManager::I();
        FireLive(DecideHomeInLiveEvent(umpire && umpire->IsBackScreen, isHomerunProperty, umpire && umpire->IsLiner,
                                       stage && stage->IsExistsBoxSeats()));
    }
    // Leaving BeforeHomeIn keeps the lines and the routine above from starting again on the next
    // frame.
    m_state = State::AfterHomeIn;
    m_cameraTime = 0;
    ShowSkipButton();
}

bool InGameHomerunStateHelper::IsHomeIn(const RunnerControllerSkelton& runner) {
    return runner.IsHomeIn();
}

void InGameHomerunStateHelper::PlayHomeInCamera() {
    using enum InGameUI::UIType;
    MatchScreens::SetShown(ButtonConfig, true);
    MatchScreens::SetShown(SwitchStepIn, true);
    const Ref<InGameUI> ui = InGameUI::I();
    MatchScreens::SetShown(ButtonChat, ui && ui->IsChatEnabled() && IsChatEnabled());
    SetRunnersTrot(false);
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const bool walkOff = book && book->IsWalkOffGame();
    m_cameraAnimName = CameraAnimationName(walkOff, book ? book->OnePlayAddedScore() : 0);
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
        camera->ChangeCameraViewType(InGameCameraController::CameraViewType::MoviePart, 0.0F);
        // Complete is handed over as the callback, so the length of the wait follows the animation
        // and not a timer.
        camera->PlayCameraAnimatonNoStateMachine(m_cameraAnimName, Bind(this, [this] { Complete(); }));
    }
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        using Type = InGameCharacterManager::HomeInRunnerType;
        // The number is cast to a runner type, so it must stay within 1 to 4. Without a score book
        // the 0 becomes 1.
        const int runs = std::clamp(book ? book->OnePlayAddedScore() : 0, 1, kMaxCountedRuns);
        characters->SetHomeInRunner(walkOff ? Type::SayonaraHomerun : static_cast<Type>(runs));
        PlayPitcherReaction(*characters);
    }
    PlayScoreAdd();
    m_IsPlayedCamera = true;
    if (InGameEventManager::I()) InGameEventManager::I()->SetIsAddScore(false);
}

void InGameHomerunStateHelper::PlayPitcherReaction(InGameCharacterManager& characters) {
    const Ref<GameCharacterController> pitcher = characters.CurrentPitcherController();
    if (!pitcher) return;
    pitcher->ResetAction();
    pitcher->PlayIdleAnimation();
    // A pitcher without player data is treated as right-handed.
    const bool isLeft = pitcher->MyData() && pitcher->MyData()->PitchingHands() == Baseball::Hand::LEFT;
    // The event controller is begun before the avatar is told to play the matching left or right
    // animation, so both must use the same hand.
    characters.BeginEventAnimatorController(pitcher, isLeft ? InGameCharacterManager::EventState::AddPointPitcher_L
                                                            : InGameCharacterManager::EventState::AddPointPitcher_R);
    if (const Ref<GameCharacterAvatar> avatar = pitcher->MyAvatar()) {
        avatar->SetAnimPlay(isLeft ? avatar->Hash_AddPointPitcherL : avatar->Hash_AddPointPitcherR,
                            -std::numeric_limits<float>::infinity(), 1.0F);
    }
    pitcher->SetFootOnSoil();
}

// Runs beside OnStay, so frames go on while it waits.
Routine InGameHomerunStateHelper::FinishCalledGame() {
    co_await Engine::Seconds(CALLED_GAME_FINISH_TIME);
    Finish();
}

// Replays get no button, so there the finish is left to the timer, the animation or the
// called-game routine.
void InGameHomerunStateHelper::ShowSkipButton() {
    if (!InGameReplayManager::IsReplayMode() && UIManager::I()) {
        UIManager::I()->ShowSkipButton(Bind(this, [this] { Complete(); }));
    }
}

void InGameHomerunStateHelper::OnExit() {
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
        if (const Ref<TargetTracerLikeMLB> tracer = camera->CurrentFieldCameraTargetTracer()) tracer->Stop();
    }
    if (InGameScoreManager::I()) InGameScoreManager::I()->ResetDiamond();
    // Needed even if the button was not pressed, since the play may have ended by its timer or
    // animation.
    if (UIManager::I()) UIManager::I()->HideSkipButton();
    // OnEnter hid this panel and only PlayHomeInCamera shows it again, which the awarded-base
    // plays do not reach.
    MatchScreens::SetShown(InGameUI::UIType::SwitchStepIn, true);
    DirectorStateHelper::OnExit();
}

}  // namespace Korvex
