/*
 * Takes the batting mini-games, pinball, meet and powerful, through set-up, start, batting, fly
 * and judge. The base states do the common work and call small hooks for what differs by mode. The
 * start state opens a record, the fly states score the batted ball into it, and the judge state
 * counts the try, closes the record and chooses between the next pitch and the end of the game.
 * Each fly state runs its own inner states and finishes only when the result effect has set
 * m_isFinishedResult.
 */
#include "src/modes/quest/states/QuestBattingMinigameStates.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/helpers/InGameFlyStateHelper.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/MatchScreens.h"
#include "src/match/hud/UIHomerun.h"
#include "src/match/hud/quest/UIQuestBattingComboResult.h"
#include "src/match/hud/quest/UIQuestBattingConditionMeter.h"
#include "src/match/hud/quest/UIQuestBattingNormaAndScore.h"
#include "src/match/hud/quest/UIQuestBattingPowerfulDistance.h"
#include "src/match/hud/quest/UIQuestBattingRestBalls.h"
#include "src/match/input/UIBattingButtons.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/NormalGameEventHelper.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/modes/quest/InGameQuestManager.h"
#include "src/modes/quest/objects/QuestPinballBall.h"
#include "src/modes/quest/objects/QuestPinballObject.h"

namespace Korvex {

using State = QuestBattingDirectorState;
using UIType = InGameUI::UIType;
using ControlState = GameCharacterController::ControlState;
using EventType = InGameEventManager::EventType;

namespace {

Ref<InGameQuestManager> Quest() {
    return InGameQuestManager::I();
}

// The pointer is borrowed from the quest manager and is null without one, so callers test it
// before use.
QuestMissionRecorder* CurrentRecorder() {
    const Ref<InGameQuestManager> quest = Quest();
    return quest ? quest->Recorder() : nullptr;
}

// Takes a plain function pointer, so a handler passed here can't capture a state object and
// doesn't depend on one staying alive.
void SetHandler(EventType type, void (*handler)(const std::shared_ptr<InGameEventManager::EventArgs>&)) {
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->SetEventCallback(type, handler);
}

// The answer is empty both without a mission and for a mission without a mode, so a comparison
// with a given mode is simply false in either case.
std::optional<QuestModeType> MissionMode() {
    const Ref<InGameQuestManager> quest = Quest();
    const std::shared_ptr<QuestMissionInfo> mission = quest ? quest->CurrentMissionInfo() : nullptr;
    return mission ? mission->ModeType() : std::nullopt;
}

// Falls back to the origin when the field or its home base is not there, so the distance check in
// the pinball flight still has a point to measure from.
Vector3 HomeBasePosition() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<SceneObject> home = field ? field->GetBase(BaseType::Home) : nullptr;
    return home ? home->Position() : Vector3::Zero;
}

/// The pitcher and catcher stand still while the ball is in play.
void StopBattery(const Ref<PitcherControllerSkelton>& pitcher, const Ref<CatcherControllerSkelton>& catcher) {
    if (pitcher) pitcher->ChangeControlState(ControlState::None);
    if (catcher) catcher->ChangeControlState(ControlState::None);
    MatchScreens::SetShown(UIType::Defense, false);
}

}  // namespace

// Set-up

void QuestMiniGameBattingStateSetupBase::OnEnter() {
    QuestBattingStateBase::OnEnter();
    if (m_Pitcher) {
        m_Pitcher->SetAnimatorController();
        m_Pitcher->Show();
    }
    if (m_Catcher) m_Catcher->SetAnimatorController();
    if (m_Catcher) m_Catcher->Invisible();
    if (m_Umpire) m_Umpire->Invisible();
    SetHandler(EventType::JudgeStrike, &NormalGameEventHelper::OnJudgeStrike);
    SetHandler(EventType::JudgeBall, &NormalGameEventHelper::OnJudgeBall);
    SetHandler(EventType::NextPlay, &QuestMiniGameBattingStateSetupBase::OnNextPlay);
    // The mode's hook runs before the start animation is requested, so its event handlers are in
    // place by the time the state can finish.
    SetupMode();
    const Ref<InGameQuestManager> quest = Quest();
    // With no manager there is no animation to report its end, and the state would wait for ever
    // if it didn't finish here.
    if (!quest) {
        Finish(State::Next);
        return;
    }
    quest->PlayStartAnimation(quest->CurrentMissionInfo(), false, Bind(this, [this] { Finish(State::Next); }));
}

// The quest screens are turned on when leaving rather than when entering, which keeps this state
// from showing them during the start animation.
void QuestMiniGameBattingStateSetupBase::OnExit() {
    for (const UIType type : {UIType::QuestBattingConditionMeter, UIType::QuestBattingRestBalls,
                              UIType::QuestBattingNormaAndScore, UIType::QuestBattingRuleConfirm}) {
        MatchScreens::SetShown(type, true);
    }
    QuestBattingStateBase::OnExit();
}

// Static because it is registered as a plain function pointer; it looks up the game manager itself
// when the event arrives.
void QuestMiniGameBattingStateSetupBase::OnNextPlay(const std::shared_ptr<InGameEventManager::EventArgs>& /*args*/) {
    if (const Ref<InGameManager> manager = InGameManager::I())
        manager->RequestNextState(InGameManager::InGameCommonState::Result);
}

void QuestBattingStateSetupPinball::SetupMode() {
    // A home run or a ground-rule double is a ball in play like any other here.
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) {
        bus->SetEventCallback(EventType::Homerun, [](const std::shared_ptr<InGameEventManager::EventArgs>& args) {
            // The helper takes the arguments by reference, so a null pointer has to be stopped
            // before it is dereferenced.
            if (args) QuestBattingEventHelper::OnHomerun(*args);
        });
        bus->SetEventCallback(EventType::Entitle2B, [](const std::shared_ptr<InGameEventManager::EventArgs>& args) {
            if (args) QuestBattingEventHelper::OnEntitle2B(*args);
        });
    }
    if (const Ref<InGameQuestManager> quest = Quest()) {
        quest->SetupPinball();
        quest->LoadPinballObject();
    }
}

void QuestBattingStateSetupMeet::SetupMode() {
    SetHandler(EventType::Homerun, &QuestBattingStateSetupMeet::OnHomerun);
}

// The flag is what QuestBattingStateFlyMeet::OnStay polls: a home run ends the play even though
// the ball has not touched the ground.
void QuestBattingStateSetupMeet::OnHomerun(const std::shared_ptr<InGameEventManager::EventArgs>& /*args*/) {
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->JudgeHomerun = true;
}

void QuestBattingStateSetupPowerful::SetupMode() {
    SetHandler(EventType::Homerun, &QuestBattingStateSetupPowerful::OnHomerun);
    if (const Ref<InGameQuestManager> quest = Quest()) quest->LoadScaleMarksObject();
}

// The flag ends the wait in QuestBattingStateFlyPowerful::PlayStep and later goes into the
// recorder's judgement. The home run screen shown here is hidden again when that fly state exits.
void QuestBattingStateSetupPowerful::OnHomerun(const std::shared_ptr<InGameEventManager::EventArgs>& /*args*/) {
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->JudgeHomerun = true;
    MatchScreens::SetShown(UIType::Homerun, true);
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<UIHomerun> homerun = ui->GetUIHomerun()) {
            homerun->Play(UIHomerun::LogoType::Homerun, UIHomerun::PlayType::Normal, true);
        }
    }
}

// Start

void QuestMiniGameBattingStateStartBase::OnEnter() {
    QuestBattingStateBase::OnEnter();
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
        camera->SetCrossfade();
        camera->ResetBattingCamera();
        camera->ChangeCameraViewType(InGameCameraController::CameraViewType::BatterMain, 0);
    }
    if (m_Pitcher) m_Pitcher->ResetOnePlay();
    if (m_Catcher) {
        m_Catcher->ResetOnePlay();
        m_Catcher->Hidden();
    }
    if (m_Umpire) m_Umpire->Hidden();
    // The judge state closes this record with EndRecord, so one pass from start to judge makes one
    // record.
    if (QuestMissionRecorder* recorder = CurrentRecorder()) recorder->BeginRecord();
    if (const Ref<InGameManager> manager = InGameManager::I()) manager->FinishSetup();
    MatchScreens::SetShown(UIType::PitchViewer, true);
    StartMode();
    // Nothing here waits for an animation or input; the state asks to go on as soon as its entry
    // work is done.
    Finish(State::Next);
}

// The marks are shown again when the fly state is entered, so they stay hidden while the batter
// waits for the pitch.
void QuestBattingStateStartPowerful::StartMode() {
    if (const Ref<InGameQuestManager> quest = Quest()) quest->SetVisibleScaleMarksObject(false);
}

// Batting

Ref<UIInGameBuntButton> QuestMiniGameBattingStateBattingBase::BuntButton() {
    // The result may be null when the screen is missing, and the callers test it.
    return InGameUI::ScreenAs<UIInGameBuntButton>(UIType::ButtonBunt);
}

// Each batting state clears the count on entry. The judge state can therefore read a strike or
// ball count above 0 as the outcome of the pitch just thrown, not as a running total.
void QuestMiniGameBattingStateBattingBase::ResetBallCount() {
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->SetBallCountParameters(0, 0, 0);
}

// Prepares the characters, AI, counters, umpire and screens for one pitch. The mode's own OnEnter
// calls this first and then adjusts the result, for example by disabling the bunt button that is
// shown here.
void QuestMiniGameBattingStateBattingBase::OnEnter() {
    QuestBattingStateBase::OnEnter();
    InGameManager::SetPhase(InGamePhaseType::QuestMinigameBatting);
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters && m_Batter) characters->EndEventAnimatorController(m_Batter);
    if (m_Batter) m_Batter->ChangeControlState(m_BatterControlState);
    // Input is set up just for a batter under user control; the swing, bunt and steal buttons
    // further down depend on the same test.
    if (m_BatterControlState == ControlState::User) {
        if (const Ref<InGameControlManager> control = InGameControlManager::I()) control->SetupForBatting();
    }
    if (m_Pitcher) m_Pitcher->ChangeControlState(ControlState::AI);
    if (m_Catcher) m_Catcher->ChangeControlState(ControlState::AI);
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->SetupBasicAI();
    if (m_Batter) m_Batter->ResetBatting();
    if (m_Pitcher) m_Pitcher->ResetPitching();
    if (characters) characters->SetupBattingAndPitchingSceneEnter();
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
        control->ResetFrameCount();
        control->StartFrameCount();
    }
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->ResetOnePlay();
    if (const Ref<InGameTeamMaster> team = InGameTeamMaster::I()) team->Reset();
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->Clear();
    // Comes after ResetBatting, so a bunt mode kept in the game settings is taken up again for the
    // new pitch rather than being reset with the rest.
    if (m_Batter && InGameManager::IsValid() && InGameManager::GameSettings()->BuntMode) m_Batter->BeginBunt();
    MatchScreens::SetShown(UIType::Batting, true);
    MatchScreens::SetShown(UIType::ButtonConfig, true);
    if (m_BatterControlState == ControlState::User) {
        for (const UIType type : {UIType::ButtonFullSwing, UIType::ButtonBunt, UIType::ButtonSteal}) {
            MatchScreens::SetShown(type, true);
        }
    }
    if (const Ref<MitManager> mit = MitManager::I()) {
        mit->SetupStrikezone();
        mit->OnResetMitUI();
        mit->SetVisibleMittArea(true);
    }
    // Permission to pitch is given after the resets above, so the AI isn't allowed to throw while
    // they are still under way. OnExit takes it back.
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->CanPitch = true;
}

void QuestMiniGameBattingStateBattingBase::OnExit() {
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->CanPitch = false;
    QuestBattingStateBase::OnExit();
}

void QuestBattingStateBattingPinball::OnEnter() {
    QuestMiniGameBattingStateBattingBase::OnEnter();
    // Has to follow the base entry, which shows the button to a user batter.
    if (const Ref<UIInGameBuntButton> bunt = BuntButton()) bunt->SetEnable(false);
    ResetBallCount();
    if (const Ref<InGameQuestManager> quest = Quest()) quest->SetupFoulCallback();
}

void QuestBattingStateBattingMeet::OnEnter() {
    QuestMiniGameBattingStateBattingBase::OnEnter();
    if (const Ref<UIInGameBuntButton> bunt = BuntButton()) {
        const bool buntOn = InGameManager::IsValid() && InGameManager::GameSettings()->BuntMode;
        // In a bunt mission the button is pressed for the player, but only while bunt mode is off.
        // It is disabled straight after, so the player can't use it to change the choice.
        if (MissionMode() == QuestModeType::Bunt && !buntOn) bunt->OnPushBunt();
        bunt->SetEnable(false);
    }
    ResetBallCount();
}

void QuestBattingStateBattingPowerful::OnEnter() {
    QuestMiniGameBattingStateBattingBase::OnEnter();
    if (const Ref<UIInGameBuntButton> bunt = BuntButton()) bunt->SetEnable(false);
    ResetBallCount();
}

// Fly

QuestMiniGameBattingStateFlyBase::QuestMiniGameBattingStateFlyBase(QuestBattingDirectorState id,
                                                                   Ref<QuestBattingDirector> director)
    : QuestMiniGameScoreStateBase(id, std::move(director)),
      m_helper(std::make_unique<InGameFlyStateHelper>(Ref<StateBase>(this))) {
    // The helper is given a reference to this state, and its situation is set before any OnEnter
    // can use it.
    m_helper->SetSituation(InGameFlyStateHelper::SituationType::Quest);
}

// Defaulted here, where the helper's header is included, because deleting through the unique_ptr
// needs the complete type.
QuestMiniGameBattingStateFlyBase::~QuestMiniGameBattingStateFlyBase() = default;

void QuestMiniGameBattingStateFlyBase::OnFinish() {
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->CallNext();
}

// Has to run before a fly state uses m_battingBall. The ball stays null without a field, and the
// play then ends as a miss or a foul.
void QuestMiniGameBattingStateFlyBase::FetchPanels() {
    FetchScorePanels();
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    m_battingBall = field ? field->Ball() : nullptr;
}

// Height decides first: at 10 or below the answer is Orthodox whatever the rest. At height 12 and
// z 5, a ball due to hit a panel gets PanCamera and any other gets SideCamera; with z above 10
// both get PanCamera.
QuestBattingStateFlyPinball::CameraWorkType QuestBattingStateFlyPinball::ChooseCameraWork(bool hit,
                                                                                          const Vector3& future) {
    if (future.y > 10.0f) {
        if (hit || future.z > 10.0f) return CameraWorkType::PanCamera;
        return CameraWorkType::SideCamera;
    }
    return CameraWorkType::Orthodox;
}

// Any one of the four conditions ends the play. Both distances are squared, so no root is needed.
// The height counts only from the peak frame on: with the peak at frame 40 and a low height of 2,
// a ball at height 1 is over at frame 45 but not at frame 10, while it is still rising.
bool QuestBattingStateFlyPinball::IsMissOver(int totalFrame, int aliveFrame, float distanceSqr, float reachSqr,
                                             int maxHeightFrame, float height, float lowHeight, bool foul) {
    return totalFrame < aliveFrame || distanceSqr > reachSqr || (aliveFrame >= maxHeightFrame && height <= lowHeight) ||
           foul;
}

void QuestBattingStateFlyPinball::OnEnter() {
    QuestBattingStateBase::OnEnter();
    m_helper->OnEnter();
    m_isFinishedResult = false;
    StopBattery(m_Pitcher, m_Catcher);
    FetchPanels();
    // A new component is added for each play and destroyed in OnExit, so a handler or a scheduled
    // hit does not carry over to the next ball.
    m_pinballBall = m_battingBall ? m_battingBall->Object().AddComponent<QuestPinballBall>() : nullptr;
    if (m_pinballBall) {
        m_pinballBall->SetOnHitPanel(
            Callback<void(const Ref<QuestPinballObject>&)>(Bind(this, &QuestBattingStateFlyPinball::OnHitPanel)));
    }
    const Ref<Korvex::Ball> flight = m_battingBall ? m_battingBall->GetBall() : nullptr;
    // Without flight data the peak frame is 0, and a low ball then counts as over from the start.
    m_maxHeightFrame = flight ? flight->FindMaxHeightFrame() : 0;
    m_homeBasePos = HomeBasePosition();
    m_onePlayScore = 0;
    // The outcome is taken from the ball's schedule on entry. Hit then waits for the panel
    // callback, while Miss checks every frame whether the ball is done.
    m_state = m_pinballBall && m_pinballBall->IsScheduledToHitPanel() ? State::Hit : State::Miss;
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    if (!camera || !m_battingBall) return;
    const Vector3 future = m_battingBall->GetFuturePosition(60);
    switch (ChooseCameraWork(m_state == State::Hit, future)) {
        case CameraWorkType::PanCamera: camera->PanFromBatterBox(); break;
        case CameraWorkType::SideCamera: camera->FollowBallFromSideForMiniGame(future.x < 0); break;
        case CameraWorkType::Orthodox:
            camera->ChangeCameraViewType(InGameCameraController::CameraViewType::FlyRunningBallTrace, 0);
            break;
    }
}

void QuestBattingStateFlyPinball::OnStay() {
    QuestBattingStateBase::OnStay();
    switch (m_state) {
        case State::Hit: break;  // the panel's hit ends the play
        case State::Miss: {
            const Ref<InGameQuestManager> quest = Quest();
            // Without the ball or the manager the miss can't be measured, so the play is ended
            // rather than left waiting.
            if (!m_battingBall || !quest) {
                FinishPlay();
                break;
            }
            const Vector3 position = m_battingBall->Object().Position();
            if (IsMissOver(m_battingBall->TotalFrame(), m_battingBall->AliveFrame(),
                           InGameExtension::HorizontalLengthSqr(m_homeBasePos, position), quest->PinballDistanceSqr(),
                           m_maxHeightFrame, position.y, quest->PinballLowHeight(), quest->IsFoul())) {
                FinishPlay();
            }
            break;
        }
        case State::Finish:
            // FinishPlay has already scored the play; what is still awaited is the end of the
            // result effect.
            if (m_isFinishedResult) Finish();
            break;
    }
}

void QuestBattingStateFlyPinball::OnHitPanel(const Ref<QuestPinballObject>& panel) {
    const Ref<InGameQuestManager> quest = Quest();
    // A panel met after the play has ended neither scores nor starts a second result effect.
    if (!quest || !m_pinballBall || m_state == State::Finish) return;
    const Vector3 ballPos = m_pinballBall->Object().Position();
    const Vector3 velocity = m_battingBall ? m_battingBall->Velocity() : Vector3::Zero;
    // The panel's look is read before the hit replaces it.
    const Vector3 forward = panel ? panel->Object().Forward() : Vector3::Forward;
    const float scale = panel ? panel->Object().LocalScale().x : 1.0f;
    const PinballPanelInfo* info = quest->HitPinballPanel(panel, ballPos, velocity);
    // When the manager gives no panel data, nothing is scored and the play goes on.
    if (!info) return;
    m_onePlayScore += info->data.point;
    quest->PlayPanelHitLargeEffect(ballPos, -forward, scale);
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
        camera->ChangeCameraViewType(InGameCameraController::CameraViewType::QuestPinballResult, 0);
    }
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Quest::PinBall);
    FinishPlay();
}

// Success follows the schedule, not the callback. It starts the result effect, reports the score
// of a hit and moves to Finish, where OnStay waits for the effect.
void QuestBattingStateFlyPinball::FinishPlay() {
    const bool success = m_pinballBall && m_pinballBall->IsScheduledToHitPanel();
    // The callback only raises a flag, so it may run at once, as it does without a UI, before
    // m_state is set to Finish below.
    const Action done = Bind(this, [this] { m_isFinishedResult = true; });
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        ui->PlayTrainingResultEffect(success, done);
    } else {
        done();
    }
    if (success && m_recorder) {
        // Judged before the break count is read, so the report carries the count as it stands
        // after this hit.
        m_recorder->JudgePinballPanelBreakCount();
        ReportScore(0, m_onePlayScore, 0, m_recorder->Record().PinballBreakCount());
    }
    m_state = State::Finish;
}

void QuestBattingStateFlyPinball::OnExit() {
    // The component goes together with its handler, which is bound to this state.
    if (m_pinballBall) Korvex::Destroy(m_pinballBall);
    m_pinballBall = nullptr;
    if (m_Catcher) m_Catcher->SetActiveCatcherMask(true);
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
        control->ResetControl();
        control->EndSupervising();
    }
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
        camera->SwitchCurrentTargetTracer(InGameCameraController::CameraIndex::FlyRunning);
    }
    m_helper->OnExit();
    QuestBattingStateBase::OnExit();
}

void QuestBattingStateFlyMeet::OnEnter() {
    QuestBattingStateBase::OnEnter();
    m_helper->OnEnter();
    m_isFinishedResult = false;
    FetchPanels();
    StopBattery(m_Pitcher, m_Catcher);
    // The pitcher follows the ball with his eyes during the play; OnExit clears the target so that
    // it doesn't outlast the state.
    if (m_Pitcher && m_battingBall) m_Pitcher->SetCurrentLookAtTarget(Ref<SceneObject>(&m_battingBall->Object()));
    if (const Ref<DefenseAvatarSkelton> body = m_Pitcher ? m_Pitcher->MyAvatarDefense() : nullptr) {
        body->NoPlayCatchComeBacker();
    }
    m_state = State::Fly;
}

void QuestBattingStateFlyMeet::OnStay() {
    QuestBattingStateBase::OnStay();
    m_helper->OnStay();
    switch (m_state) {
        case State::Fly: {
            const Ref<InGameUmpire> umpire = InGameUmpire::I();
            // The play ends at the first ground contact or at a home run call. A missing ball ends
            // it too, and FinishPlay then treats it as a foul.
            if (!m_battingBall || m_battingBall->TouchedGround() || (umpire && umpire->JudgeHomerun)) FinishPlay();
            break;
        }
        case State::Finish:
            if (m_isFinishedResult) Finish();
            break;
    }
}

void QuestBattingStateFlyMeet::FinishPlay() {
    const bool foul = !m_battingBall || m_battingBall->IsScheduledToFoul();
    const Action done = Bind(this, [this] { m_isFinishedResult = true; });
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        ui->PlayTrainingResultEffect(!foul, ResultEffectOffset, done);
    } else {
        done();
    }
    if (!foul && m_recorder) {
        // The success is judged first, so the combo, its bonus and the success count below are
        // read after this hit has been taken into account.
        m_recorder->JudgeMeetSuccessCount();
        const int combo = m_recorder->Record().Combo();
        const int bonus = CalcComboScore(combo);
        ReportScore(combo, QuestScoring::kMeetHitPoints, bonus, m_recorder->Record().MeetSuccessCount());
    }
    m_state = State::Finish;
}

void QuestBattingStateFlyMeet::OnExit() {
    if (m_Pitcher) m_Pitcher->SetCurrentLookAtTarget(nullptr);
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
        control->ResetControl();
        control->EndSupervising();
    }
    m_helper->OnExit();
    QuestBattingStateBase::OnExit();
}

void QuestBattingStateFlyPowerful::OnEnter() {
    QuestBattingStateBase::OnEnter();
    m_helper->OnEnter();
    m_isFinishedResult = false;
    StopBattery(m_Pitcher, m_Catcher);
    FetchPanels();
    m_distanceUi = InGameUI::ScreenAs<UIQuestBattingPowerfulDistance>(UIType::QuestBattingPowerfulDistance);
    // Pairs with the start state, which hides the marks for the next pitch.
    if (const Ref<InGameQuestManager> quest = Quest()) quest->SetVisibleScaleMarksObject(true);
    m_onePlayDistance = 0;
    m_timer = 0;
    m_state = State::Fly;
}

// A fair ball goes from Fly to Idle, where the landing effect's callback calls ShowDistance; a
// home run goes from Fly to Homerun, where the timer does so. Both then reach Finish. A foul goes
// straight from Fly to Finish without a distance.
void QuestBattingStateFlyPowerful::OnStay() {
    QuestBattingStateBase::OnStay();
    m_helper->OnStay();
    switch (m_state) {
        case State::Fly: PlayStep(); break;
        case State::Homerun:
            m_timer += TimeManager::DeltaTime3D();
            // ShowDistance moves the state to Finish, so this fires once.
            if (m_timer >= HomerunShowSeconds) ShowDistance();
            break;
        case State::Finish:
            if (m_isFinishedResult) Finish();
            break;
        case State::Idle: break;
    }
}

void QuestBattingStateFlyPowerful::PlayStep() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const bool homerunCalled = umpire && umpire->JudgeHomerun;
    if (m_battingBall && !m_battingBall->TouchedGround() && !homerunCalled) return;
    const Ref<Korvex::Ball> flight = m_battingBall ? m_battingBall->GetBall() : nullptr;
    // A foul fails only if it is settled no later than the first hit. With the first hit at frame
    // 90, a foul at frame 80 scores nothing, while one at frame 95 is still measured like a fair
    // ball.
    if (!m_battingBall || (m_battingBall->IsScheduledToFoul() && flight &&
                           flight->foulFrame() <= static_cast<float>(flight->hitFirstFrame()))) {
        m_onePlayDistance = 0;
        FinishPlay(false);
        return;
    }
    // The cast drops the fraction: a predicted 123.9 counts as 123.
    m_onePlayDistance = static_cast<int>(m_battingBall->PredictionFallLength());
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
        camera->ChangeCameraViewType(InGameCameraController::CameraViewType::QuestPowerfulResult, 0);
    }
    // A home run skips the landing effect and lets the camera view stand for HomerunShowSeconds
    // before the distance appears.
    if (m_battingBall->IsScheduledToHomerun()) {
        m_state = State::Homerun;
        return;
    }
    // Set before the effect starts, because without a quest manager the callback runs at once and
    // moves the state to Finish. Setting Idle afterwards would overwrite that, and the play would
    // never end.
    m_state = State::Idle;
    PlayHitEffect(m_battingBall->PredictionFallPoint(), Bind(this, [this] { ShowDistance(); }));
}

void QuestBattingStateFlyPowerful::PlayHitEffect(const Vector3& pos, Action onComplete) {
    constexpr int kGroundMask = 1 << 13;
    // The ray goes from the fixed start point through the landing point and is tested against the
    // ground layer alone. It serves to find the slope, not the position.
    const std::optional<Engine::CastHit> hit =
        Engine::Physics::Raycast(RaycastStartPoint, pos - RaycastStartPoint, Engine::Physics::Unlimited, kGroundMask);
    // Level ground gives no rotation, and a ray that meets nothing is treated the same way.
    const Vector3 rotation = hit ? Quaternion::FromToRotation(Vector3::Up, hit->normal).EulerAngles() : Vector3::Zero;
    // The effect keeps the landing point's x and z but is placed at a fixed height of 0.05.
    const Vector3 point(pos.x, 0.05f, pos.z);
    const Ref<InGameQuestManager> quest = Quest();
    if (!quest) {
        // The caller is waiting in Idle for this callback, so it has to run even when no effect
        // can be played.
        if (onComplete) onComplete();
        return;
    }
    quest->PlayLandingPointEffect(point);
    quest->PlayCollisionEffect(InGameQuestManager::CollisionColor::Yellow, point, rotation, std::move(onComplete));
}

void QuestBattingStateFlyPowerful::ShowDistance() {
    MatchScreens::SetShown(UIType::QuestBattingPowerfulDistance, true);
    if (m_distanceUi) {
        m_distanceUi->SetScore(m_onePlayDistance);
        m_distanceUi->PlayIn();
    }
    // Reached for fair balls and home runs alike, so both count as a success.
    FinishPlay(true);
}

void QuestBattingStateFlyPowerful::FinishPlay(bool isSuccess) {
    const Action done = Bind(this, [this] { m_isFinishedResult = true; });
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        ui->PlayTrainingResultEffect(isSuccess, ResultEffectOffset, done);
    } else {
        done();
    }
    if (isSuccess && m_recorder) {
        const Ref<InGameUmpire> umpire = InGameUmpire::I();
        // Read before the judgement so that the norma display can run from the old distance to the
        // new one.
        const int before = m_recorder->Record().PowerfulDistance();
        m_recorder->JudgePowerfulResult(m_onePlayDistance, umpire && umpire->JudgeHomerun);
        const int combo = m_recorder->Record().Combo();
        const int base = GetBaseScore(m_onePlayDistance);
        const int bonus = CalcComboScore(combo);
        QuestMissionRecord& record = m_recorder->Record();
        const int old = record.Score();
        // The displays are fed before the record is changed. With an old score of 500, a base of
        // 300 and a bonus of 50, the score runs from 500 to 850, and AddScore then puts the same
        // 350 into the record.
        if (m_comboResultUi) m_comboResultUi->Play(combo, base, bonus, "", false);
        if (m_scoreMeterUi) m_scoreMeterUi->AddScore(base + bonus);
        if (m_normaAndScoreUi) {
            m_normaAndScoreUi->UpdateScore(old, old + base + bonus, 1.0f);
            m_normaAndScoreUi->UpdateNormaPoint(before, record.PowerfulDistance(), 1.0f);
        }
        record.AddScore(base + bonus);
    }
    m_state = State::Finish;
}

void QuestBattingStateFlyPowerful::OnExit() {
    // The home run screen was opened by the event handler, not by this state, but it belongs to
    // this play and has to be gone before the next pitch.
    MatchScreens::SetShown(UIType::Homerun, false);
    if (m_Catcher) m_Catcher->SetActiveCatcherMask(true);
    if (const Ref<InGameQuestManager> quest = Quest()) quest->DestroyLandingPointEffect();
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
        control->ResetControl();
        control->EndSupervising();
    }
    m_helper->OnExit();
    QuestBattingStateBase::OnExit();
}

// Judge

void QuestMiniGameBattingStateJudgeBase::OnEnter() {
    m_isGameSet = false;
    // Fetched before the hooks run: JudgeCombo and JudgeTry use m_recorder without testing it and
    // rely on the null test here.
    m_recorder = CurrentRecorder();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // A pitch called a ball counts nothing.
    if (m_recorder && (!book || book->Ball() == 0)) {
        JudgeCombo();
        if (const Ref<UIQuestBattingRestBalls> rest =
                InGameUI::ScreenAs<UIQuestBattingRestBalls>(UIType::QuestBattingRestBalls)) {
            rest->ConsumeTryCount();
        }
        JudgeTry();
    }
    if (m_recorder) {
        // The norma is judged after the try has been counted, so the last try can end the game,
        // and IsFinished is read after that judgement.
        m_recorder->JudgeNormaFinish();
        m_isGameSet = m_recorder->IsFinished();
        m_recorder->EndRecord();
    }
    // Comes last, when m_isGameSet is settled, since the skip timer and the choice of the next
    // state both depend on it.
    QuestBattingStatePlayResultCommon::OnEnter();
}

// A strike, a called ball or the end of the game keeps the common waiting time. A batted ball has
// already had its result effect in the fly state.
void QuestMiniGameBattingStateJudgeBase::OnSetupSkipTimer() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (m_isGameSet || (book && (book->Strike() > 0 || book->Ball() > 0))) {
        QuestBattingStatePlayResultCommon::OnSetupSkipTimer();
    } else {
        m_AutoSkipTime = 0;  // a batted ball goes on at once
    }
}

void QuestMiniGameBattingStateJudgeBase::OnGotoNextState() {
    if (m_isGameSet) {
        // The mode clears up its own objects before the end of the game is requested.
        BeforeGameSet();
        Finish(QuestBattingDirectorState::GameSet);
    } else {
        Finish(QuestBattingDirectorState::Next);
    }
    QuestBattingStatePlayResultCommon::OnGotoNextState();
}

void QuestBattingStateJudgePinball::JudgeTry() {
    m_recorder->JudgePinballTryCount();
}

void QuestBattingStateJudgePinball::BeforeGameSet() {
    // Set-up loads the pinball objects once for the whole game, so they are not destroyed after an
    // ordinary pitch.
    if (const Ref<InGameQuestManager> quest = Quest()) quest->DestroyPinballObject();
}

namespace {

// Asks the field's ball one yes-or-no question given as a member function. Without a ball the
// answer is false, which keeps the combo in the meet game but resets it in the powerful game.
bool BattedBallWas(bool (BattingBallBehaviour::*test)() const) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    // The member pointer operator needs a raw pointer, hence Get().
    return ball && (ball.Get()->*test)();
}

}  // namespace

// A strike or a foul breaks the combo; a fair ball keeps it. The strike count stands for this
// pitch alone because the batting state has cleared it.
void QuestBattingStateJudgeMeet::JudgeCombo() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if ((book && book->Strike() > 0) || BattedBallWas(&BattingBallBehaviour::IsScheduledToFoul)) {
        m_recorder->Record().ResetCombo();
    }
}

void QuestBattingStateJudgeMeet::JudgeTry() {
    m_recorder->JudgeMeetTryCount();
}

// Anything but a home run breaks the combo, even a long fair ball. The fly state has already
// worked out that ball's bonus, so the reset affects the next one.
void QuestBattingStateJudgePowerful::JudgeCombo() {
    if (!BattedBallWas(&BattingBallBehaviour::IsScheduledToHomerun)) m_recorder->Record().ResetCombo();
}

void QuestBattingStateJudgePowerful::JudgeTry() {
    m_recorder->JudgePowerfulTryCount();
}

}  // namespace Korvex
