/*
 * Turns requests for a state into animator triggers for two kinds of figure, the career player's
 * and the menu's. Setup must come first, as nearly every call goes through the stored controller
 * and sends nothing to the figure without it. For the career figure SetupAnimator then records two
 * animator controllers, between which Play and Pose swap the body. The remembered state decides
 * whether a body request is sent at all, while the end-of-animation queries read the animator
 * itself.
 */
#include "src/outgame/career/stage/CareerHighAvatar.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/NameHash.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/platform/assets/AssetBundleManager.h"

namespace Korvex {

REGISTER(CareerHighAvatar)
REGISTER(CareerMenuAvatar)

using Engine::NameHash;

// The strings must match the parameter names in the animator controllers exactly, since only their
// hashes are used from here on.
const int CareerHighAvatar::ParamTrigger_Idle = NameHash("Idle");
const int CareerHighAvatar::ParamTrigger_Walk = NameHash("Walk");
const int CareerHighAvatar::ParamTrigger_Jog = NameHash("Jog");
const int CareerHighAvatar::ParamTrigger_Win2 = NameHash("Win2");
const int CareerHighAvatar::ParamTrigger_Win1 = NameHash("Win1");
const int CareerHighAvatar::ParamTrigger_Normal = NameHash("Normal");
const int CareerHighAvatar::ParamTrigger_Lose1 = NameHash("Lose1");
const int CareerHighAvatar::ParamTrigger_Lose2 = NameHash("Lose2");
const int CareerHighAvatar::ParamTrigger_BoxIn = NameHash("BoxIn");
const int CareerHighAvatar::ParamTrigger_Hit = NameHash("Hit");
const int CareerHighAvatar::ParamTrigger_Homerun = NameHash("Homerun");
const int CareerHighAvatar::ParamTrigger_Out = NameHash("Out");
const int CareerHighAvatar::ParamTrigger_StrikeOut = NameHash("StrikeOut");
const int CareerHighAvatar::ParamTrigger_FourBall = NameHash("FourBall");
const int CareerHighAvatar::ParamTrigger_Bunt = NameHash("Bunt");
const int CareerHighAvatar::ParamTrigger_Good01 = NameHash("Good01");
const int CareerHighAvatar::ParamTrigger_Good02 = NameHash("Good02");
const int CareerHighAvatar::ParamTrigger_Bad01 = NameHash("Bad01");
const int CareerHighAvatar::ParamTrigger_Bad02 = NameHash("Bad02");
const int CareerHighAvatar::ParamTrigger_ResultGood1 = NameHash("ResultGood1");
const int CareerHighAvatar::ParamTrigger_ResultGood2 = NameHash("ResultGood2");
const int CareerHighAvatar::ParamTrigger_ResultBad1 = NameHash("ResultBad1");
const int CareerHighAvatar::ParamTrigger_ResultBad2 = NameHash("ResultBad2");
const int CareerHighAvatar::ParamTrigger_ResultNormal = NameHash("ResultNormal");
const int CareerHighAvatar::ParamInt_BoxInType = NameHash("BoxInType");
const int CareerHighAvatar::ParamBool_IsBatter = NameHash("IsBatter");
// These are bare state names, because IsInEndedState compares them with the short name hash; the
// pose constants below carry the full path with the layer.
const int CareerHighAvatar::StateHash_HitAfter = NameHash("HitAfter");
const int CareerHighAvatar::StateHash_HomerunAfter = NameHash("HomerunAfter");
const int CareerHighAvatar::StateHash_OutAfter = NameHash("OutAfter");
const int CareerHighAvatar::StateHash_StrikeOutAfter = NameHash("StrikeOutAfter");
const int CareerHighAvatar::StateHash_FourBallAfter = NameHash("FourBallAfter");
const int CareerHighAvatar::StateHash_BoxIn0 = NameHash("BoxIn0");
const int CareerHighAvatar::StateHash_BoxIn1 = NameHash("BoxIn1");
const int CareerHighAvatar::StateHash_BoxIn2 = NameHash("BoxIn2");
const int CareerHighAvatar::StateHash_BoxIn3 = NameHash("BoxIn3");
const int CareerHighAvatar::StateHash_BoxIn4 = NameHash("BoxIn4");

const int CareerMenuAvatar::ParamTrigger_Idle = NameHash("Idle");
const int CareerMenuAvatar::ParamTrigger_Jog = NameHash("Jog");
const int CareerMenuAvatar::ParamTrigger_Action = NameHash("Action");
const int CareerMenuAvatar::ParamInt_Slot = NameHash("Slot");

namespace {

constexpr const char* kAnimatorBundle = "Avatar/AnimatorController/";
constexpr const char* kPitcherPose = "BaseLayer.Pitcher.Idle";
constexpr const char* kBatterPose = "BaseLayer.Batter.Batting.Pose";

}  // namespace

void CareerHighAvatar::Setup(Ref<GameCharacterController> ctrl) {
    m_ctrl = ctrl;
    // A missing controller or missing player data counts as a batter.
    m_IsBatter = !(ctrl && ctrl->MyData() && ctrl->MyData()->IsPitcher());
}

void CareerHighAvatar::SetupAnimator() {
    if (!m_ctrl) return;
    // Has to run while the body still carries the career set: after Pose it would record the match
    // set instead, and Play would have nothing to switch back to.
    if (const Ref<Engine::Animator> body = m_ctrl->MyAnimator()) m_carrerHighAnimator = body->Controller();
    if (!m_ctrl->MyData() || !AssetBundleManager::IsValid()) return;
    const std::string name = m_ctrl->MyData()->AnimationName(false);
    m_characterAnimator = AssetBundleManager::I()->Get<Engine::AnimatorController>(kAnimatorBundle + name, name);
}

void CareerHighAvatar::Play(State state, int hash) {
    // Asking for the current state again does nothing, so an animation is not restarted by a
    // repeated call. ChangeState alters the remembered state without a trigger.
    if (state == m_CurrentState || !m_ctrl) return;
    const Ref<Engine::Animator> body = m_ctrl->MyAnimator();
    // Only needed after Pose has put the match set on the body. The swap and the step come before
    // the trigger, which would otherwise go to the outgoing controller.
    if (m_carrerHighAnimator && body && body->Controller() != m_carrerHighAnimator) {
        body->SetController(m_carrerHighAnimator);
        body->Step(kSwapStepSeconds);
    }
    if (const Ref<GameCharacterAvatar> avatar = m_ctrl->MyAvatar()) avatar->SetAnimParamTrigger(hash);
    m_CurrentState = state;
}

void CareerHighAvatar::BoxIn(int type) {
    if (m_ctrl) {
        // The type is set ahead of the trigger so that it is in place when the state machine
        // reacts. While BoxIn is already the current state the number still changes, but no new
        // trigger is sent.
        if (const Ref<GameCharacterAvatar> avatar = m_ctrl->MyAvatar())
            avatar->SetAnimParamInt(ParamInt_BoxInType, type);
    }
    Play(State::BoxIn, ParamTrigger_BoxIn);
}

void CareerHighAvatar::PlayFacial(FacialState state, int hash) {
    if (m_ctrl) {
        if (const Ref<Engine::Animator> face = m_ctrl->MyFaceAnimator()) {
            // The role is set before the trigger so that the face machine has it when it reacts.
            face->SetBool(ParamBool_IsBatter, m_IsBatter);
            face->SetTrigger(hash);
        }
    }
    // Recorded even when there is no face animator, and not compared beforehand, so the same
    // expression can be triggered twice running.
    m_CurrentFacialState = state;
}

void CareerHighAvatar::Pose() {
    if (m_CurrentState == State::Pose || !m_ctrl) return;
    if (const Ref<Engine::Animator> body = m_ctrl->MyAnimator()) {
        // The match set must be on the body before the pose is played, as the pose is looked up by
        // its path in the current controller.
        if (body->Controller() != m_characterAnimator) {
            body->SetController(m_characterAnimator);
            body->Step(kSwapStepSeconds);
        }
        const Ref<CareerDataManager> data = CareerDataManager::I();
        // The role comes from the career data here, not from m_IsBatter; without that data the
        // batter's pose is used. The pose starts at its beginning, time 0.
        body->Play(data && data->IsPitcher() ? kPitcherPose : kBatterPose, 0.0F);
    }
    // Any other state now differs from the remembered one, so the next Play, even of Idle, goes
    // through and restores the career set.
    m_CurrentState = State::Pose;
}

bool CareerHighAvatar::IsInEndedState(std::initializer_list<int> hashes) const {
    if (!m_ctrl) return false;
    const Ref<Engine::Animator> body = m_ctrl->MyAnimator();
    if (!body) return false;
    const Engine::StateInfo current = body->CurrentState();
    // Normalized time counts passes through the clip: 0.9 is still playing, while 1.0 or more
    // means one full pass is done. The hash is checked too, since another state may also have
    // finished.
    if (current.normalizedTime < 1.0F) return false;
    for (const int hash : hashes) {
        if (current.shortNameHash == hash) return true;
    }
    return false;
}

bool CareerHighAvatar::IsActionAfterAnim() const {
    return IsInEndedState({StateHash_HitAfter, StateHash_HomerunAfter, StateHash_OutAfter, StateHash_StrikeOutAfter,
                           StateHash_FourBallAfter});
}

bool CareerHighAvatar::IsBoxInEnd() const {
    return IsInEndedState({StateHash_BoxIn0, StateHash_BoxIn1, StateHash_BoxIn2, StateHash_BoxIn3, StateHash_BoxIn4});
}

void CareerHighAvatar::SetFootOnSoil() {
    if (m_ctrl) m_ctrl->SetFootOnSoil();
}

void CareerHighAvatar::ChangeHand(AvatarHandType left, AvatarHandType right) {
    if (!m_ctrl) return;
    if (const Ref<GameCharacterAvatar> avatar = m_ctrl->MyAvatar()) avatar->ChangeHand(left, right);
}

void CareerHighAvatar::ChangeHand(AvatarHandType type) {
    if (!m_ctrl) return;
    if (const Ref<GameCharacterAvatar> avatar = m_ctrl->MyAvatar()) avatar->ChangeHand(type);
}

void CareerHighAvatar::Visible() {
    if (m_ctrl) m_ctrl->Visible();
}

void CareerHighAvatar::Hidden() {
    if (m_ctrl) m_ctrl->Hidden();
}

void CareerMenuAvatar::Play(State state, int hash) {
    // As with the career figure, a repeated state sends no trigger; here the state is remembered
    // even without a controller.
    if (state == m_CurrentState) return;
    if (m_ctrl) {
        if (const Ref<GameCharacterAvatar> avatar = m_ctrl->MyAvatar()) avatar->SetAnimParamTrigger(hash);
    }
    m_CurrentState = state;
}

void CareerMenuAvatar::SetSlotSelected() {
    if (!m_ctrl) return;
    if (const Ref<GameCharacterAvatar> avatar = m_ctrl->MyAvatar()) avatar->SetAnimParamInt(ParamInt_Slot, 0);
}

void CareerMenuAvatar::SetSelectUnSelected(int idx) {
    if (!m_ctrl) return;
    // Slot 0 is kept for the selected figure, so menu indices are shifted by one: index 0 becomes
    // slot 1 and index 2 becomes slot 3.
    if (const Ref<GameCharacterAvatar> avatar = m_ctrl->MyAvatar()) avatar->SetAnimParamInt(ParamInt_Slot, idx + 1);
}

void CareerMenuAvatar::Reaction() {
    // The slot is written before either trigger goes out. Jogging also moves the remembered state
    // off Action, so a second Reaction sends both triggers again; if the figure is already
    // jogging, only the action's trigger is sent.
    SetSlotSelected();
    Jogging();
    Action();
}

void CareerMenuAvatar::Visible() {
    if (m_ctrl) m_ctrl->Visible();
}

void CareerMenuAvatar::Hidden() {
    if (m_ctrl) m_ctrl->Hidden();
}

}  // namespace Korvex
