/*
 * Runs the common life of a tutorial step played on the field and gives such steps their tools for
 * staging the match. A step moves through numbered sub-steps: ChangeState calls the exit and enter
 * hooks, and OnStay calls the update hook until OnTutorialEnd raises the end flag. From then on
 * OnStay only waits for the script to stop before it hands the director on. The staging half works
 * on the shared match managers: Clear and ResetBatting bring the scene back to a fresh pitch,
 * Throw delivers one, and ChangeSide and MakeRunnerAt set up who bats and who stands on base.
 */
#include "src/modes/tutorial/match/TutorialGameStatePlayingCommon.h"

#include "engine/math/Random.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/helpers/InGameChangeStateHelper.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/input/batting/UINormalBatting.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/UIInGameTutorialButtonSkip.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

constexpr const char* kLiveEffectBundle = "Effects/ef-Opening";
constexpr const char* kLiveEffectName = "ef-30201";
// The course of a straight practice pitch, as a rate of the strike zone.
const Vector2 kCentreCourse{0, 0.08F};

// Skips a null controller, so OnEnter can name all three players without checking which of them
// exist.
void Rename(const Ref<GameCharacterController>& controller, const char* name) {
    if (controller) controller->Object().SetName(name);
}

}  // namespace

// Sub-step -1 means that none has been entered yet. The update hook can receive it, and so does
// the exit hook on the first ChangeState, so both must tolerate it. The fields are reset before
// the base OnEnter runs, so that nothing set from there is overwritten.
void TutorialGameStatePlayingCommon::OnEnter() {
    m_State = -1;
    m_RequestEndStep = false;
    m_IsFinishState = false;
    Rename(m_Pitcher, "P");
    Rename(m_Catcher, "C");
    Rename(m_Batter, "B");
    const Ref<InGameUI> ui = InGameUI::I();
    if (m_UseLiveEffect && ui) {
        const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
        const Engine::AssetPtr effect = bundles ? bundles->Get(kLiveEffectBundle, kLiveEffectName) : nullptr;
        if (effect && ResourceManager::IsValid()) {
            // The effect is decoration: if the bundle, the asset or the manager is absent, the
            // step goes on without it. The instance belongs to this state, and OnExit destroys it.
            m_LiveEffect = ResourceManager::I()->Instantiate(effect);
            if (m_LiveEffect) {
                m_LiveEffect->SetParent(ui->Root2D(), Keep::LocalValues);
                m_LiveEffect->ResetLocalTransform();
            }
        }
    }
    TutorialGameStateBase::OnEnter();
}

// Once the end is requested the sub-step gets no more updates, and each stay only checks whether
// the script has stopped.
void TutorialGameStatePlayingCommon::OnStay() {
    if (!m_RequestEndStep) {
        OnUpdateState(m_State);
    } else {
        const bool running = TutorialEventManager::IsValid() && TutorialEventManager::I()->IsTutorial();
        // The comparison with the director's current state ties Finish to this step: if the
        // director has already moved on, a further stay does not push it past the next step as
        // well.
        if (!running && m_Director && m_Director->CurrentState() == m_TutorialGameStateId) {
            Finish(TutorialGameDirector::State::Next);
        }
    }
    TutorialGameStateBase::OnStay();
}

void TutorialGameStatePlayingCommon::OnExit() {
    if (m_LiveEffect) Destroy(*m_LiveEffect);
    m_LiveEffect = nullptr;
    TutorialGameStateBase::OnExit();
}

void TutorialGameStatePlayingCommon::OnTutorialEnd() {
    // A script closed while the game stood frozen (the skip button during the frozen pitch) leaves the time scale at 0
    // and the director halted, so this state would never be stepped to its end. The revert does nothing when no
    // freeze is in force.
    if (TimeManager::IsValid()) TimeManager::I()->RevertTimeScale();
    // Only a request. Finish is called from OnStay, once the event manager no longer reports a
    // running tutorial.
    m_RequestEndStep = true;
}

void TutorialGameStatePlayingCommon::OnChangeState(int state, const std::vector<std::string>& data) {
    ChangeState(state, data);
}

// Both hooks run while m_State still holds the old number, so OnEnterState must use its argument
// to learn the new one. A ChangeState called inside OnEnterState would be overwritten on return:
// going from 2 to 3 with a nested change to 4 ends with m_State at 3. Changing to the current
// number still runs exit and enter.
void TutorialGameStatePlayingCommon::ChangeState(int state, const std::vector<std::string>& data) {
    OnExitState(m_State);
    OnEnterState(state, data);
    m_State = state;
}

void TutorialGameStatePlayingCommon::FinishState() {
    // Set before the change, so the exit and enter hooks already see the step as finished.
    m_IsFinishState = true;
    ChangeState(kFinishSubStep, {});
}

void TutorialGameStatePlayingCommon::OnPlayFinalTutorial() {
    if (TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
}

// Ends the played part of the step, then lets the script's final part go on, either at once or
// after the completion effect.
void TutorialGameStatePlayingCommon::ExecStateFin() {
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<UIInGameTutorialButtonSkip> skip =
        ui ? ui->GetUI(InGameUI::UIType::TutorialSkipButton).As<UIInGameTutorialButtonSkip>() : nullptr;
    if (skip) {
        // The closing flag also serves as a latch: once it is set, by an earlier call here or
        // elsewhere, a further call does nothing, so the effect and sounds are not started twice.
        if (skip->IsClosing()) return;
        skip->SetIsClosing(true);
    }
    FinishState();
    if (!m_UseCompleteEffect || !ui) {
        OnPlayFinalTutorial();
        return;
    }
    const Ref<TutorialGameStatePlayingCommon> self(this);
    // The final part waits for the effect to end. The callback removes the effect first and looks
    // the HUD up again, since it runs later than this call.
    ui->PlayMissionCompleteEffect(true, Action([self] {
                                      if (const Ref<InGameUI> hud = InGameUI::I()) hud->DestroyMissionCompleteEffect();
                                      if (self) self->OnPlayFinalTutorial();
                                  }),
                                  false);
    if (SoundManager::IsValid()) {
        SoundManager::I()->PlaySe(SoundId::Jingle::QuestResult_Complete);
        SoundManager::I()->PlaySe(SoundId::Stadium::Audience_Positive_Middle);
    }
}

// The match manipulations.

void TutorialGameStatePlayingCommon::Clear() {
    // Comes first, so that a pitch still waiting in DelayedPitch is not thrown into the scene
    // being rebuilt.
    if (m_Director) m_Director->StopAllRoutines();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters) characters->Setup();
    const Ref<InGameControlManager> control = InGameControlManager::I();
    if (control) {
        control->ResetControl();
        control->EndSupervising();
    }
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (book) book->ResetBallCount();
    if (m_Batter) m_Batter->ChangeControlState(GameCharacterController::ControlState::User);
    if (control) control->SetupForBatting();
    if (characters) {
        characters->ChangeShift(ShiftType::Normal, book ? book->Out() : 0,
                                book ? std::optional(book->DiamondCount()) : std::nullopt);
    }
    InGameControlManager::SetAnimatorUpdateMode(false);
    ResetBatting();
}

// Returns the scene to the moment before a pitch without touching the ball count or the control
// state, which Clear handles. Every manager is optional, and a missing one just skips its part.
void TutorialGameStatePlayingCommon::ResetBatting() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters && m_Batter) characters->EndEventAnimatorController(m_Batter);
    if (m_Pitcher) m_Pitcher->SetAnimatorController();
    if (m_Catcher) m_Catcher->SetAnimatorController();
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->DestroyBall();
    if (characters) {
        characters->ResetDefenseOnePlay();
        characters->ResetRunnerOnePlay();
    }
    if (m_Batter) m_Batter->ResetBatting();
    if (m_Pitcher) {
        m_Pitcher->ResetPitching();
        m_Pitcher->ToIdle();
    }
    if (characters) characters->SetupBattingAndPitchingSceneEnter();
    if (const Ref<MitManager> mit = MitManager::I()) {
        mit->SetupStrikezone();
        mit->OnResetMitUI();
    }
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->ResetOnePlay();
    if (const Ref<InGameTeamMaster> master = InGameTeamMaster::I()) master->Reset();
    // Placed after the character, mitt and umpire resets, so that events raised by them are
    // covered by the clear too.
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->Clear();
    if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) field->RefreshBaseZone();
}

void TutorialGameStatePlayingCommon::InitializeTutorialState(InGameCameraController::CameraViewType cameraType) {
    Clear();
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
        camera->ChangeCameraViewType(cameraType, 0);
        camera->ResetCamera();
    }
    // Brings back fielders that an earlier HiddenDefense may have hidden.
    VisibleDefense();
    if (m_Umpire) m_Umpire->ResetUmpire();
}

// Sets up and delivers a straight pitch. With random, each axis is drawn on its own: an
// m_RandomRange of 0.5 gives x and y between -0.5 and 0.5. Otherwise the fixed centre course is
// used and the impact position is put back to zero.
void TutorialGameStatePlayingCommon::Throw(bool random, float delay) {
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->ResetBallCount();
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->HideUI(InGameUI::UIType::BattingTimingGauge);
    if (const Ref<MitManager> mit = MitManager::I()) {
        if (random) {
            const float x = Engine::Random::Range(-m_RandomRange, m_RandomRange);
            const float y = Engine::Random::Range(-m_RandomRange, m_RandomRange);
            mit->SetPitchingMitPositionRate({x, y});
        } else {
            mit->SetPitchingMitPositionRate(kCentreCourse);
            mit->SetImpactPosition(0, 0);
        }
    }
    // The selection is written before the pitching action starts, whether that happens at once or
    // after the delay.
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) {
        shots->SetCurrentSelectPitchDirection(PitchDirection::Up);
        shots->SetCurrentSelectPitchType(PitchType::Straight);
        shots->SetCurrentSelectPitchLevel(0);
        shots->SetCurrentSelectPitchTiming(PitchingTimingResult::Nice);
    }
    // A delay of zero or less throws at once, and so does a positive delay when there is no
    // director to run the routine.
    if (delay > 0 && m_Director) {
        m_Director->StartRoutine(DelayedPitch(m_Pitcher, delay));
    } else if (m_Pitcher) {
        m_Pitcher->ExecPitchingAction(false);
    }
    if (m_Batter) m_Batter->ChangePose2Idle();
}

// The pitcher is taken by value because the coroutine outlives the call that starts it; a
// reference parameter could dangle after the wait.
Routine TutorialGameStatePlayingCommon::DelayedPitch(Ref<PitcherControllerSkelton> pitcher, float delay) {
    co_await Seconds(delay);
    if (pitcher) pitcher->ExecPitchingAction(false);
}

bool TutorialGameStatePlayingCommon::IsUserBatting() {
    return InGameScoreManager::IsValid() && InGameScoreManager::I()->IsMyTeamAttack();
}

// Switches only when the wanted side differs from the current one: asking for Defense while the
// user bats changes sides, asking for it while the user fields does nothing.
void TutorialGameStatePlayingCommon::ChangeSide(SideType side) {
    const bool batting = IsUserBatting();
    if ((side == SideType::Defense && batting) || (side == SideType::Offense && !batting)) ChangeSide();
}

void TutorialGameStatePlayingCommon::ChangeSide() {
    // Must precede SpawnBatter, which picks the away or home batting index from the half now in
    // play.
    if (InGameScoreManager::IsValid()) InGameScoreManager::I()->NextTurn();
    InGameChangeStateHelper(Ref<StateBase>(this)).ExecChange();
    SpawnBatter();
    Refresh();
}

void TutorialGameStatePlayingCommon::SpawnBatter() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // Without a score manager the half counts as the top, and without an umpire the first batter
    // of the order is used.
    const bool top = !InGameScoreManager::IsValid() || InGameScoreManager::I()->IsCurrentTop();
    const int index = !umpire ? 0 : top ? umpire->AwayBattingCurrentIndex() : umpire->HomeBattingCurrentIndex();
    m_Batter = characters->SpawnBatter(index, BatterControllerType::Basic, true);
    if (!m_Batter) return;
    // The box-in animation depends on the batting hand. ResetBatting ends this event animator
    // again.
    characters->BeginEventAnimatorController(m_Batter, m_Batter->IsCurrentLeftHandBatting()
                                                           ? InGameCharacterManager::EventState::BoxIn_L
                                                           : InGameCharacterManager::EventState::BoxIn_R);
    characters->SetBatterBoxInHands();
    m_Batter->Reset();
}

// Fills the bases with the batters who come just before the current one. The list order matters:
// its first entry gets the latest of them, the next entry the one before that.
void TutorialGameStatePlayingCommon::MakeRunnerAt(const std::vector<BaseType>& baseTypes) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!characters || !umpire) return;
    const bool top = !InGameScoreManager::IsValid() || InGameScoreManager::I()->IsCurrentTop();
    const int current = top ? umpire->AwayBattingCurrentIndex() : umpire->HomeBattingCurrentIndex();
    const int length = TeamInfo::OrderNum;
    for (size_t i = 0; i < baseTypes.size(); ++i) {
        const int index = RunnerIndex(current, static_cast<int>(i), length);
        if (const Ref<BatterControllerSkelton> runner = characters->MakeRunnerAt(baseTypes[i], index, false)) {
            runner->DetachBatterProtector();
        }
    }
}

// Steps back i + 1 places in the order and wraps once. With a length of 9 and current 1, i = 0
// gives 0, while i = 1 gives -1, which becomes 8.
int TutorialGameStatePlayingCommon::RunnerIndex(int current, int i, int length) {
    const int k = current - 1 - i;
    return k < 0 ? k + length : k;
}

void TutorialGameStatePlayingCommon::VisibleDefense() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        for (const Ref<DefenseControllerSkelton>& fielder : characters->CurrentDefenseControllers()) {
            if (fielder) fielder->Visible();
        }
    }
}

void TutorialGameStatePlayingCommon::HiddenDefense() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        for (const Ref<DefenseControllerSkelton>& fielder : characters->CurrentDefenseControllers()) {
            if (fielder) fielder->Hidden();
        }
    }
}

// Clears the runners instead of hiding them one by one, so there is no matching show call;
// MakeRunnerAt sets new ones.
void TutorialGameStatePlayingCommon::HiddenRunner() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->ClearRunner();
}

// Returns null when there is no HUD, so callers must check; the mitt area is switched on even
// then.
Ref<UINormalBatting> TutorialGameStatePlayingCommon::ShowBattingUI() {
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<UINormalBatting> batting = ui ? ui->ShowUI(InGameUI::UIType::Batting).As<UINormalBatting>() : nullptr;
    if (const Ref<MitManager> mit = MitManager::I()) mit->SetVisibleMittArea(true);
    return batting;
}

// Two managers each take their own touchpad switch, so both are set together to keep them in
// agreement.
void TutorialGameStatePlayingCommon::SetTouchpad(bool v) {
    if (UIManager::IsValid()) UIManager::I()->SetTouchpadEnable(v);
    if (InGameManager::IsValid()) InGameManager::I()->SetTouchpadEnable(v);
}

}  // namespace Korvex
