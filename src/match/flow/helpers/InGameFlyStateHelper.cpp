#include "src/match/flow/helpers/InGameFlyStateHelper.h"

#include "src/core/time/TimeManager.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/officials/CoacherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/MatchScreens.h"
#include "src/match/hud/bench/UIInGameChangeButton.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/events/NormalGameEventHelper.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/match/teams/skills/BatterSkillHelper.h"
#include "src/match/teams/skills/PitcherSkillHelper.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

float DeltaTime3D() {
    const Ref<TimeManager> clock = TimeManager::I();
    return clock ? clock->DeltaTime3D() : 0.0F;
}

constexpr int kBatterRunnerLookFrames = 60;
constexpr float kBatterRunnerLookDistance = 5.0F;

bool IsExistBall() {
    return static_cast<bool>(MatchBall::InPlay());
}

// Whether the umpire holds the end of the play back.
bool ThinkStopNextWaiting() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    return umpire && umpire->ThinkStopNextWaiting();
}

bool IsBatterRunnerAlive() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<RunnerControllerSkelton> runner = characters ? characters->LastRunner() : nullptr;
    return runner && runner->IsAlive();
}

// A runner still on his way to a base: the play is not over for the score book until he stands on it.
bool IsAnyRunnerStillRunning() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return false;
    for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners()) {
        if (runner && runner->IsAlive() && runner->IsRunning()) return true;
    }
    return false;
}

// How long the end of a play waits at most for a runner who never stands, in seconds of match time.
constexpr float kRunnersStandWaitLimit = 10.0F;

bool IsRealtimeMatch() {
    return InGameManager::I() && InGameManager::GameSettings()->PVPMode != PvpMode::None;
}

}  // namespace

void InGameFlyStateHelper::OnEnter() {
    m_CameraWork.reset();
    m_Step = Step::Stay;
    m_WaitingTime = 0;
    m_addScorePhase = 0;
    m_RunnersStandWait = 0;
    m_timeOutTimer = 0;
    m_cachedBallPos = CACHED_BALL_POS_INIT;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
        ball && characters && ball->IsScheduledToHomerun()) {
        characters->SetHomerunLookAtTargetBall(0.0F);
    }
    if (InGameEventManager::I()) InGameEventManager::I()->SetIsAddScore(false);
    m_ConfigTimeout.reset();
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        if (const GameParameterConfigData* timeout =
                global->GetGameParameterConfigData(ConfigParameter::InGame_Timeout))
            m_ConfigTimeout = *timeout;
    }
    if (characters) characters->SetCloseupTargetCharacter(nullptr);
    PitcherSkillHelper::I()->StopEffects();
    BatterSkillHelper::StopSkillEffects();
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        if (const GameParameterConfigData* speed =
                global->GetGameParameterConfigData(ConfigParameter::InGame_GameSpeed)) {
            m_flyGameSpeed = speed->param1;
            m_normalGameSpeed = speed->param2;
            m_homerunGameSpeed = speed->param3;
        }
    }
    SetupUI();
    SetupPlayer();
    // In a real-time match the end of the play is decided by the play's own fixed steps: decided once a frame, it
    // would come some steps later on a client that runs fewer frames, and what the fielders and runners did in those
    // steps, a throw and its draws, a runner's last steps onto a base, would be one client's alone.
    m_SteppedByPlay = IsRealtimeMatch() && InGameControlManager::I();
    if (m_SteppedByPlay) InGameControlManager::I()->SetPlayStepListener(Bind(this, [this] { OnPlayStep(); }));
    DirectorStateHelper::OnEnter();
}

void InGameFlyStateHelper::SetupUI() {
    using enum InGameUI::UIType;
    MatchScreens::SetShown(Scouter, false);
    MatchScreens::SetShown(ButtonBunt, false);
    MatchScreens::SetShown(ButtonFullSwing, false);
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<UIInGameChangeButton> change = ui->ChangeButton().As<UIInGameChangeButton>()) {
            change->SetEnable(false);
        }
    }
    for (const InGameUI::UIType type : {PitchViewer, Pitching, Batting, BattingTimingGauge, ButtonSteal}) {
        MatchScreens::SetShown(type, false);
    }
    SetupCamera();
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    MatchScreens::SetShown(Defense, !(replay && replay->IsReplayMode()));
    MatchScreens::SetShown(CommonInformation, false);
}

void InGameFlyStateHelper::SetupPlayer() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters) {
        for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners()) {
            if (runner) runner->Show();
        }
    }
    if (InGameControlManager::I()) InGameControlManager::I()->ResetControl();
    if (!characters) return;
    // The runners watch the ball; the batter-runner only when it is not about to come at him.
    if (const Ref<BattingBallBehaviour> ball = MatchBall::InPlay()) {
        const Ref<SceneObject> target(ball->Object());
        for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners()) {
            if (!runner) continue;
            if (runner->BeginningOccupation() != BaseType::Home ||
                (ball->GetFuturePosition(kBatterRunnerLookFrames) - runner->CurrentPosition()).Length() >=
                    kBatterRunnerLookDistance) {
                runner->SetCurrentLookAtTarget(target);
            }
        }
    }
    for (const Ref<GameCharacterController>& coach :
         {characters->FirstCoacherController(), characters->ThirdCoacherController()}) {
        if (const Ref<CoacherControllerSkelton> coacher = coach.As<CoacherControllerSkelton>())
            coacher->StartCoachAnim();
    }
    characters->UmpireLookBall();
}

void InGameFlyStateHelper::SetupCamera() {
    if (!m_UseFlyCamera) return;
    // While the batter still follows through, the home-run staging runs slower.
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<BatterControllerSkelton> batter =
        characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr;
    const bool isFollow = batter && batter->IsFollow();
    ChangeCameraWork(
        std::make_unique<CameraWorkHit>(m_DelayCameraChange, isFollow ? m_homerunGameSpeed : m_flyGameSpeed));
}

void InGameFlyStateHelper::ChangeCameraWork(std::unique_ptr<CameraWorkBase> next) {
    m_CameraWork = std::move(next);
    if (m_CameraWork) m_CameraWork->Activate();
}

void InGameFlyStateHelper::UpdateCamera() {
    if (!m_CameraWork) return;
    if (std::unique_ptr<CameraWorkBase> next = m_CameraWork->Update()) ChangeCameraWork(std::move(next));
}

void InGameFlyStateHelper::OnStay() {
    if (IsSteppedByPlay()) {
        // The play's fixed steps advance the rest; the camera moves with the frames.
        if (m_Step == Step::Stay) UpdateCamera();
        return;
    }
    Advance(DeltaTime3D(), true);
}

bool InGameFlyStateHelper::IsSteppedByPlay() const {
    const Ref<InGameControlManager> control = InGameControlManager::I();
    return m_SteppedByPlay && control && control->IsSupervising();
}

void InGameFlyStateHelper::OnPlayStep() {
    if (m_SteppedByPlay) Advance(GameCharacterController::kFixedStep, false);
}

void InGameFlyStateHelper::Advance(float deltaTime, bool moveCamera) {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    switch (m_Step) {
        case Step::Stay:
            if (moveCamera) UpdateCamera();
            if (CanGoToNext()) {
                m_Step = Step::WaitTime;
                return;
            }
            CheckTimeOut(deltaTime);
            return;
        case Step::WaitTime: {
            m_WaitingTime += deltaTime;
            const Ref<InGameEventManager> events = InGameEventManager::I();
            const bool scoredAndHome = events && events->IsAddScore() && !IsBatterRunnerAlive();
            if (m_WaitingTime >= m_WaitTime || (umpire && umpire->IsWalkOff()) || scoredAndHome) {
                m_Step = Step::AddScore;
                m_WaitingTime = 0;
            }
            [[fallthrough]];
        }
        case Step::Wait:
            if (ThinkStopNextWaiting()) {
                m_Step = Step::Stay;
                m_WaitingTime = 0;
                return;
            }
            CheckTimeOut(deltaTime);
            return;
        case Step::AddScore:
            if (UpdateAddScorePhase(deltaTime)) {
                m_Step = Step::Wait;
            } else {
                CheckTimeOut(deltaTime);
            }
            return;
        case Step::TimeOut:
            if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) digest->ExecInvalidMatch(true);
            m_Step = Step::EndTimeOut;
            return;
        case Step::EndTimeOut: return;
    }
}

bool InGameFlyStateHelper::CanGoToNext() const {
    if (!IsExistBall()) return true;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    return umpire && umpire->ThinkFlyEnd();
}

bool InGameFlyStateHelper::CheckTimeOut(float deltaTime) {
    const Ref<InGameManager> manager = InGameManager::I();
    if (!manager || InGameManager::GameSettings()->PVPMode == PvpMode::None) return false;
    if (!IsExistBall() || !m_ConfigTimeout || m_ConfigTimeout->param1 <= 0.0F) return false;
    const Engine::Vector3 position = MatchBall::InPlay()->Object().LocalPosition();
    const float distance = (m_cachedBallPos - position).Length();
    if (distance < m_ConfigTimeout->param2) {
        m_timeOutTimer += deltaTime;
        if (m_timeOutTimer > m_ConfigTimeout->param1) {
            m_Step = Step::TimeOut;
            return true;
        }
    } else {
        m_timeOutTimer = 0;
    }
    m_cachedBallPos = position;
    return false;
}

bool InGameFlyStateHelper::UpdateAddScorePhase(float deltaTime) {
    switch (m_addScorePhase) {
        case 0: {
            const Ref<InGameEventManager> events = InGameEventManager::I();
            if (events && events->IsAddScore()) {
                // A real-time match's play goes on being stepped, by fixed steps on both clients, until its
                // production begins: its runners still on their way reach their bases alike on both.
                if (InGameControlManager::I() && !m_SteppedByPlay) InGameControlManager::I()->EndSupervising();
                m_addScorePhase = 1;
                m_AddScoreTimer = 0;
            } else {
                if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->EndOnePlay();
                m_addScorePhase = 3;
            }
            return false;
        }
        case 1:
            m_AddScoreTimer += deltaTime;
            if (m_AddScoreTimer <= WAIT_ADD_SCORE_AFTER_TIME && IsBatterRunnerAlive()) return false;
            // In a real-time match only the batting client plays the add-score camera, and its scene ends the
            // runners' runs where they are (a walk-off's stands the batter-runner on first), while the other
            // client's runners run on: there the production starts only once the runners stand, so that both
            // clients end the play with the same runners.
            if (IsRealtimeMatch() && IsAnyRunnerStillRunning() && m_RunnersStandWait < kRunnersStandWaitLimit) {
                m_RunnersStandWait += deltaTime;
                return false;
            }
            setAddScoreCamera();
            return false;
        case 2: return false;
        default:
            // The production's length differs with the camera that each client of a real-time match shows and with
            // its frame rate: ended in the middle of a runner's run, it would leave him on the base he left on one
            // client and on the next one on the other. The play ends once its runners stand.
            if (IsAnyRunnerStillRunning() && m_RunnersStandWait < kRunnersStandWaitLimit) {
                m_RunnersStandWait += deltaTime;
                return false;
            }
            return true;
    }
}

void InGameFlyStateHelper::setAddScoreCamera() {
    // The production moves the characters itself, frame by frame.
    if (m_SteppedByPlay && InGameControlManager::I()) InGameControlManager::I()->EndSupervising();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (const Ref<BatterControllerSkelton> batter =
            characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr) {
        batter->SetAddScoreCamera(WAIT_ADD_SCORE_UI_TIME, Bind(this, [this] {
                                      m_addScorePhase = 3;
                                      if (UIManager::I()) UIManager::I()->HideSkipButton();
                                  }));
    } else {
        // Without a batter there is no add-score camera to wait for.
        m_addScorePhase = 3;
    }
    if (m_addScorePhase != 3) m_addScorePhase = 2;
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I(); book && book->IsCalledGame()) {
        if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) {
            live->FireLiveEvent(LiveEventId::I_GameSet_WinOrLose, 0);
        }
        if (const Ref<InGameManager> manager = InGameManager::I()) {
            manager->ChangeNext(InGameManager::InGameCommonState::Result, false);
        }
    } else {
        NormalGameEventHelper::OnAddScore_LiveProc();
    }
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->EndOnePlay();
    if (InGameEventManager::I()) InGameEventManager::I()->SetIsAddScore(false);
}

void InGameFlyStateHelper::ClearUI_Common() {
    if (UIManager::I()) UIManager::I()->HideSkipButton();
    MatchScreens::SetShown(InGameUI::UIType::CharacterBallon, false);
}

void InGameFlyStateHelper::ClearUI_Quest() {
    MatchScreens::SetShown(InGameUI::UIType::Scouter, false);
    MatchScreens::SetShown(InGameUI::UIType::Defense, false);
    MatchScreens::SetShown(InGameUI::UIType::CommonInformation, false);
}

void InGameFlyStateHelper::OnExit() {
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->EndOnePlay();
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
        if (m_SteppedByPlay) control->SetPlayStepListener(nullptr);
        control->ResetControl();
        control->EndSupervising();
    }
    m_SteppedByPlay = false;
    if (InGameCharacterManager::I()) InGameCharacterManager::I()->ResetHomerunLookAtTargetBall();
    ClearUI_Common();
    if (InGameEventManager::I()) InGameEventManager::I()->SetIsAddScore(false);
    if (m_Situation == SituationType::Quest) ClearUI_Quest();
    if (TimeManager::I()) TimeManager::I()->SetTimeScale(m_normalGameSpeed);
}

}  // namespace Korvex
