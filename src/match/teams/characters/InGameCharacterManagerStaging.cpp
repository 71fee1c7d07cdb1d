/*
 * Stages the characters of a match: who is shown and where they stand, which animator controllers
 * drive body and face during an event, and what the umpires and the catcher look at. The view
 * methods and resets act on shared batter, pitcher, catcher, umpire and defender references, and
 * SetupBattingView also sets the shift through ChangeShift. Event animation is a pair of calls,
 * where Begin keeps the character's own controller and End gives it back. The home run look is a
 * routine spread over frames and held in one handle.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/NameHash.h"
#include "src/core/text/MessageManager.h"
#include "src/core/util/TimeSlice.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/field/FieldLayouter.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/CharacterAttachmentController.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/batter/BatterProtectorControllerSkelton.h"
#include "src/match/characters/builders/UmpireLoader.h"
#include "src/match/characters/officials/CoacherControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

namespace {

// Weight at which the home run ramp ends; halfway through, it stands at 0.54 * 0.5 = 0.27.
constexpr float kHeadLookWeight = 0.54f;

/// The face state of an event state: its name up to the first underscore.
std::string FaceStateName(std::string_view stateName) {
    // With no underscore find gives npos and substr keeps the whole name: "Smile_Big" becomes
    // "Smile", and "Smile" stays as it is.
    return std::string(stateName.substr(0, stateName.find('_')));
}

}  // namespace

// Views and shifts

void InGameCharacterManager::SetupBattingView(bool isInit) {
    // Shift and batter layout are set only while the flag is false, so a later call that shows
    // what an isInit call hid does not redo them.
    if (!m_isSetupedBattingView) {
        const Ref<InGameScoreManager> score = InGameScoreManager::I();
        ChangeShift(ShiftType::Normal, score ? score->Out() : 0,
                    score ? std::optional<DiamondCountData>(score->DiamondCount()) : std::nullopt);
        if (m_CurrentBatterController) m_CurrentBatterController->Layout();
        m_isSetupedBattingView = true;
    }
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const Ref<SceneObject> eventBall = shots ? shots->EventBall() : nullptr;
    for (const Ref<GameCharacterController>& chara :
         {Ref<GameCharacterController>(m_CurrentBatterController), Ref<GameCharacterController>(m_PitcherController)}) {
        if (!chara) continue;
        if (isInit) {
            chara->Hidden();
        } else {
            chara->Show();
        }
    }
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        if (!def) continue;
        if (isInit) {
            def->Hidden();
        } else {
            def->Show();
        }
    }
    if (eventBall) eventBall->SetActive(!isInit);
    // Catcher and umpire stay out of this view whatever isInit says. The catcher is hidden after
    // the defenders are shown, so that the hide counts if he is among them too.
    if (m_CatcherController) m_CatcherController->Hidden();
    if (m_UmpireController) {
        m_UmpireController->Hidden();
        m_UmpireController->ResetPosition();
        m_UmpireController->Layout();
    }
}

// Runners are hidden whether isInit is true or not. Unlike SetupBattingView this leaves the shift
// alone, so the field layout stays as it was last set.
void InGameCharacterManager::SetupPitchingView(bool isInit) {
    if (m_UmpireController) m_UmpireController->ResetPosition();
    SetVisibleAllRunner(false);
    m_isSetupedPitchingView = true;
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const Ref<SceneObject> eventBall = shots ? shots->EventBall() : nullptr;
    if (isInit) {
        if (m_CurrentBatterController) m_CurrentBatterController->Hidden();
        if (m_PitcherController) m_PitcherController->Hidden();
        for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
            if (def) def->Hidden();
        }
        if (m_CatcherController) m_CatcherController->Hidden();
        if (m_UmpireController) m_UmpireController->Hidden();
        if (eventBall) eventBall->SetActive(false);
        // The hiding pass ends here; defenders and umpire are laid out only by the call that shows
        // them.
        return;
    }
    if (m_CurrentBatterController) m_CurrentBatterController->Show();
    if (m_PitcherController) m_PitcherController->Show();
    if (eventBall) eventBall->SetActive(true);
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        if (!def) continue;
        def->Show();
        def->Layout();
    }
    if (m_CatcherController) m_CatcherController->Show();
    if (m_UmpireController) {
        m_UmpireController->Show();
        m_UmpireController->Layout();
    }
}

// Passes the shift and the state of the game to the field layouter first, so that the defenders'
// own Layout runs with the new shift in place. Without a score manager the defence counts as not
// leading and the sub score is 0.
void InGameCharacterManager::ChangeShift(ShiftType type, int outCount, std::optional<DiamondCountData> diamondCount) {
    bool isDefenseLead = false;
    int subScore = 0;
    if (const Ref<InGameScoreManager> score = InGameScoreManager::I()) {
        const bool lead = score->IsLeadMyTeam();
        const bool attack = score->IsMyTeamAttack();
        // True when the side in the field is ahead. My team at bat and not leading could also mean
        // a tie, hence the same-score test: batting at 2-3 gives true, batting at 3-3 gives false.
        isDefenseLead = (lead && !attack) || (!score->IsSameScore() && !lead && attack);
        subScore = score->SubScore();
    }
    if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) {
        if (const Ref<FieldLayouter> layouter = field->Layouter()) {
            layouter->ChangeFieldLayout(type, outCount, diamondCount, isDefenseLead, subScore);
        }
    }
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        if (def) def->Layout();
    }
}

void InGameCharacterManager::SetupBattingAndPitchingSceneEnter() {
    if (!m_PitcherController) return;
    m_PitcherController->PlayIdleAnimation();
    if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) {
        m_PitcherController->LookAtTarget(field->GetBasePoint(BaseType::Home));
    }
}

void InGameCharacterManager::SetupAllDefenseAnimation() {
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        if (def && def->MyAvatar())
            def->MyAvatar()->ForcePlayAnimationEntrypoint(GameCharacterAvatar::AnimationGroup::DefenseCommon);
    }
}

// Covers batters and defenders only; runners, umpires and coaches keep their visibility.
void InGameCharacterManager::SetVisibleAllCharacter(bool v) {
    for (const Ref<BatterControllerSkelton>& batter : CurrentBatterControllers()) {
        if (!batter) continue;
        if (v) {
            batter->Visible();
        } else {
            batter->Hidden();
        }
    }
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        if (!def) continue;
        if (v) {
            def->Visible();
        } else {
            def->Hidden();
        }
    }
}

// Resets between plays

void InGameCharacterManager::ResetDefenseOnePlay() {
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        if (def) def->ResetOnePlay();
    }
}

void InGameCharacterManager::ResetCoacherOnePlay() {
    m_FirstCoacherController->Reset();
    m_ThirdCoacherController->Reset();
}

// A cached runner who is no longer alive is passed over and keeps his state.
void InGameCharacterManager::ResetCharactersControlState() {
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        if (def) def->ChangeControlState(GameCharacterController::ControlState::None);
    }
    for (const Ref<RunnerControllerSkelton>& runner : m_CurrentRunnersCache) {
        if (runner && runner->IsAlive()) runner->ChangeControlState(GameCharacterController::ControlState::None);
    }
}

// Event animations

void InGameCharacterManager::BeginEventAnimatorController(Ref<GameCharacterController> chara,
                                                          EventState eventStateName) {
    if (!chara || !chara->MyAvatar() || !chara->MyAnimator()) return;
    const Ref<GameCharacterAvatar> avatar = chara->MyAvatar();
    const Ref<Engine::Animator> animator = chara->MyAnimator();
    // A character already in an event animation keeps the controller he had
    // before the first one.
    if (animator->Controller() != m_EventAC) chara->SetOldAC(animator->Controller());
    // Must come after the save above. Saving during a second event would store m_EventAC as the
    // old controller, and EndEventAnimatorController would then leave the character in it.
    animator->SetController(m_EventAC);
    const std::string stateName = EnumName(eventStateName);
    // The enumerator's name is used as the state name, so m_EventAC needs a state of the same
    // name, and m_EventFaceAC one named by the part before the first underscore.
    avatar->SetAnimPlay(Engine::NameHash(stateName), Math::NegativeInfinity, 1.0f);
    // The event plays at local height 0 with x and z kept: (1.5, 0.2, -3) becomes (1.5, 0, -3).
    // EndEventAnimatorController does not put the height back.
    const Vector3 local = chara->Object().LocalPosition();
    chara->Object().SetLocalPosition({local.x, 0.0f, local.z});
    avatar->SetFaceAnim(m_EventFaceAC);
    avatar->SetFaceAnimPlay(FaceStateName(stateName), Math::NegativeInfinity);
}

void InGameCharacterManager::EndEventAnimatorController(Ref<GameCharacterController> chara) {
    if (!chara || !chara->MyAvatar() || !chara->MyAnimator()) return;
    const Ref<Engine::Animator> animator = chara->MyAnimator();
    // A character who is not on the event controller is left alone, so EndEventAllAnimator can
    // pass everyone through here, and a repeated call does not apply the saved controller again.
    if (animator->Controller() != m_EventAC) return;
    animator->SetController(chara->OldAC());
    // Moves the restored controller on by 0.1 at once, before the face is reset.
    animator->Step(0.1f);
    ResetFaceAnim(chara->MyAvatar());
}

void InGameCharacterManager::ResetFaceAnim(Ref<GameCharacterAvatar> avatar) {
    if (avatar) avatar->ResetFaceAnim();
}

void InGameCharacterManager::EndEventAllAnimator(Ref<BatterControllerSkelton> batter) {
    EndEventAnimatorController(batter);
    // Pitcher and catcher get their controller from their own method, whether or not they are on
    // the event controller, and not from the saved one.
    if (m_PitcherController) m_PitcherController->SetAnimatorController();
    if (m_CatcherController) m_CatcherController->SetAnimatorController();
    for (const Ref<RunnerControllerSkelton>& runner : m_CurrentRunnersCache) EndEventAnimatorController(runner);
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        // The defender list can hold the pitcher and the catcher too; skipping their roles keeps
        // them from being handled a second time.
        if (def && def->MyRole() != RoleType::Pitcher && def->MyRole() != RoleType::Catcher) {
            EndEventAnimatorController(def);
        }
    }
}

// Heads and looks

void InGameCharacterManager::SetAllBaseUmpireReadyAnimation() {
    for (const Ref<BaseUmpireControllerSkelton>& umpire : m_BaseUmpireControllers) {
        if (umpire) umpire->PlayBaseReadyAnimation();
    }
}

void InGameCharacterManager::SetAllBaseUmpireIdleAnimation() {
    for (const Ref<BaseUmpireControllerSkelton>& umpire : m_BaseUmpireControllers) {
        if (umpire) umpire->PlayBaseReadyReturnAnimation();
    }
}

// Turns only the base umpires. With no field or no ball the target passed is null, so an earlier
// target is replaced rather than kept.
void InGameCharacterManager::SetCurrentLookAtTargetBall() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<SceneObject> ball = field && field->Ball() ? Ref<SceneObject>(field->Ball()->Object()) : nullptr;
    for (const Ref<BaseUmpireControllerSkelton>& umpire : m_BaseUmpireControllers) {
        if (umpire) umpire->SetCurrentLookAtTarget(ball);
    }
}

void InGameCharacterManager::ResetCurrentLookAtTarget() {
    for (const Ref<BaseUmpireControllerSkelton>& umpire : m_BaseUmpireControllers) {
        if (umpire) umpire->SetCurrentLookAtTarget(nullptr);
    }
}

void InGameCharacterManager::UmpireLookBall() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    // Without a ball the targets stay as they were, unlike in SetCurrentLookAtTargetBall.
    if (!field || !field->IsExistBall()) return;
    const Ref<SceneObject> ball(field->Ball()->Object());
    if (m_UmpireController) m_UmpireController->SetCurrentLookAtTarget(ball);
    for (const Ref<BaseUmpireControllerSkelton>& umpire : m_BaseUmpireControllers) {
        if (umpire) umpire->SetCurrentLookAtTarget(ball);
    }
}

void InGameCharacterManager::SetHomerunLookAtTargetBall(float waitTime) {
    // The earlier routine is stopped first; two at once would write different ramps to the same
    // head weights.
    m_waitHomerunLookAtTargetBall.Stop();
    m_waitHomerunLookAtTargetBall = StartRoutine(WaitHomerunLookAtTargetBall(waitTime));
}

Routine InGameCharacterManager::WaitHomerunLookAtTargetBall(float waitTime) {
    if (waitTime > 0) co_await Seconds(waitTime);
    // Looked up after the wait, so the target is the ball on the field by then. With none, the
    // target is null and the weight ramp still runs.
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<SceneObject> ball = field && field->Ball() ? Ref<SceneObject>(field->Ball()->Object()) : nullptr;
    if (m_UmpireController) m_UmpireController->SetCurrentLookAtTarget(ball);
    if (m_CatcherController) m_CatcherController->SetCurrentLookAtTarget(ball);
    const float t0 = static_cast<float>(Time::Scaled());
    // Tests controllers and avatars on each call, since the ramp spans frames and either may be
    // gone by a later one.
    const auto setWeight = [this](float weight) {
        if (m_UmpireController && m_UmpireController->MyAvatar()) {
            m_UmpireController->MyAvatar()->SetHeadLookAtWeight(weight);
        }
        if (m_CatcherController && m_CatcherController->MyAvatar()) {
            m_CatcherController->MyAvatar()->SetHeadLookAtWeight(weight);
        }
    };
    while (static_cast<float>(Time::Scaled()) < t0 + WaitHomerunLookAtTargetBallTime) {
        // Grows in a straight line from 0: a quarter of the way through, rate is 0.25 and the
        // weight 0.135. A ramp time of 0 skips the loop, so the division is never reached with it.
        const float rate =
            std::clamp((static_cast<float>(Time::Scaled()) - t0) / WaitHomerunLookAtTargetBallTime, 0.0f, 1.0f);
        setWeight(kHeadLookWeight * rate);
        co_await NextFrame();
    }
    // The loop's last pass falls short of a rate of 1, so the full weight is set here.
    setWeight(kHeadLookWeight);
    m_waitHomerunLookAtTargetBall = {};
}

void InGameCharacterManager::ResetHomerunLookAtTargetBall() {
    if (m_UmpireController) m_UmpireController->SetCurrentLookAtTarget(nullptr);
    if (m_CatcherController) m_CatcherController->SetCurrentLookAtTarget(nullptr);
    m_waitHomerunLookAtTargetBall = {};
}

}  // namespace Korvex
