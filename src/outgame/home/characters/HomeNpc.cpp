/*
 * Runs the shared part of a home figure: its state machine, its timed routines for waiting,
 * turning and walking, and its animator switches. Setup must come first, since it finds the
 * animators, lets the derived kind fill the state pool and then sets up each state with its
 * transitions. From then on OnFrame updates the running state and follows the first transition
 * whose condition holds, and ChangeState ends one state before it starts the next. The routines
 * report completion through callbacks, which states use to raise the flags their transitions read.
 */
#include "src/outgame/home/characters/HomeNpc.h"

#include "engine/animation/Animator.h"
#include "src/avatar/AvatarConstants.h"
#include "src/core/time/PowerSave.h"
#include "src/core/time/TimeManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/match/presentation/shadow/PlaneProjectionShadow.h"
#include "src/match/story/AdventureCharaAvatar.h"
#include "src/outgame/home/characters/HomeTargetWatch.h"

namespace Korvex {

REGISTER(HomeNpc)

namespace {

constexpr float kChoiceTurnSeconds = 0.5f;

}  // namespace

void HomeNpc::StateBase::Setup(HomeNpc* owner) {
    m_owner = owner;
    // Clearing first keeps a second Setup from doubling the transitions that OnSetup adds.
    m_transition.clear();
    OnSetup();
}

void HomeNpc::StateBase::AddTransition(int index, std::function<bool()> condition) {
    m_transition.emplace_back(index, std::move(condition));
}

void HomeNpc::Setup(Ref<SceneObject> root, Ref<SceneObject> lookTarget, Ref<SceneObject> rotateTarget, bool isFacial) {
    ExtensionMethod::Initialize(Object(), root);
    m_root = root;
    m_startPos = Object().Position();
    m_startDir = Object().Forward();
    m_rotateTarget = rotateTarget;
    m_animator = GetComponent<Engine::Animator>();
    if (isFacial) {
        const Ref<SceneObject> head = Object().Find(AvatarBonePath::HeadAttachRoot);
        // The head animator stays null for a figure without a face or an attached head, so its
        // users test it or pass it on as null.
        if (head && head->ChildCount() > 0) m_headAnimator = head->Child(0)->GetComponent<Engine::Animator>();
    }
    m_targetWatch = Object().AddComponent<HomeTargetWatch>();
    m_targetWatch->Setup(m_animator, lookTarget);
    m_statePool.clear();
    // m_curState points into the pool, so it must not outlive the states just cleared.
    m_curState = nullptr;
    OnSetupState(m_statePool);
    for (auto& [index, state] : m_statePool) state->Setup(this);
    m_isSetupFinished = true;
    m_projectionShadows = Object().GetComponentsInChildren<PlaneProjectionShadow>(Inactive::Include);
    // This has to follow the collection of the shadows, because the function walks that list.
    if (PowerSave::IsValid()) ApplyGameCharacterNpc(Ref<HomeNpc>(this), PowerSave::I()->IsEnablePowerSave());
}

void ApplyGameCharacterNpc(const Ref<HomeNpc>& npc, bool powerSave) {
    if (!npc) return;
    for (const Ref<PlaneProjectionShadow>& shadow : npc->ProjectionShadows())
        ApplyPlaneProjectionShadow(shadow, powerSave);
}

void HomeNpc::Choice(bool isChoice) {
    // The hook runs before the flag changes, so inside OnChoice IsSelect() still gives the
    // previous value.
    OnChoice(isChoice);
    m_isChoice = isChoice;
}

void HomeNpc::ChangeState(int index) {
    const auto found = m_statePool.find(index);
    if (found == m_statePool.end()) return;
    // Asking for the running state does nothing: a second tap during the touch reaction does not
    // restart it.
    if (m_curState == found->second.get()) return;
    if (m_curState) m_curState->End();
    m_curState = found->second.get();
    m_curState->Start();
}

int HomeNpc::CurrentStateIndex() const {
    for (const auto& [index, state] : m_statePool) {
        if (state.get() == m_curState) return index;
    }
    return -1;
}

void HomeNpc::TriggerTouchAnimation() {
    if (m_animator) m_animator->SetTrigger(ParamTrg_Touch);
    if (m_headAnimator) m_headAnimator->SetTrigger(ParamTrg_Touch);
}

bool HomeNpc::IsPlayingAnimation(AnimationType type) const {
    if (type != AnimationType::Touch || !m_animator) return false;
    return m_animator->CurrentState().shortNameHash == State_Touch.hash;
}

void HomeNpc::StartWalkAnimation() {
    if (m_animator) m_animator->SetBool(ParamBoo_Walk, true);
}

void HomeNpc::StopWalkAnimation() {
    if (m_animator) m_animator->SetBool(ParamBoo_Walk, false);
}

void HomeNpc::WatchSwitch(bool isWatch, float sec) {
    if (!m_targetWatch) return;
    if (isWatch) {
        m_targetWatch->StartWatch(sec);
    } else {
        m_targetWatch->EndWatch(sec);
    }
}

Routine HomeNpc::Wait(float sec, Action onComplete) {
    co_await Seconds(sec);
    if (onComplete) onComplete();
}

Routine HomeNpc::Rotate(Quaternion start, Quaternion end, float sec, Action onComplete) {
    float rate = 0;
    while (true) {
        // sec must be above zero, as it divides. With 0.5 s and frames of 0.1 s the rate grows by
        // 0.2 and the turn ends on the fifth step or so; the cap at 1 keeps it from overshooting.
        rate += TimeManager::DeltaTime3D() / sec;
        Object().SetRotation(Quaternion::Lerp(start, end, std::min(rate, 1.0f)));
        if (rate >= 1) {
            if (onComplete) onComplete();
            co_return;
        }
        co_await NextFrame();
    }
}

Routine HomeNpc::Move(Vector3 start, Vector3 end, float speed, Action onComplete) {
    // Start and end must differ and speed must be positive, since the duration is a divisor below:
    // 2.5 units at 1.25 per second take 2 s.
    const float duration = Vector3::Distance(start, end) / speed;
    float rate = 0;
    while (true) {
        rate += Time::Delta() / duration;
        // The walk shifts the root node, whereas Rotate turns the figure's own object.
        if (m_root) m_root->SetPosition(Vector3::Lerp(start, end, std::min(rate, 1.0f)));
        if (rate >= 1) {
            if (onComplete) onComplete();
            co_return;
        }
        co_await NextFrame();
    }
}

void HomeNpc::TurnToRotateTarget() {
    if (!m_rotateTarget) return;  // nothing approaches the figures set up without one
    Vector3 target = m_rotateTarget->Position();
    // The target's height is dropped, so a figure standing at height 0 turns without tilting.
    target.y = 0;
    const Vector3 direction = target - Object().Position();
    StartRoutine(Rotate(Object().Rotation(), Quaternion::LookRotation(direction), kChoiceTurnSeconds, {}));
}

Ref<AdventureCharaAvatar> HomeNpc::CreateAdventureCharaAvatar() {
    const Ref<AdventureCharaAvatar> avatar = Object().AddComponent<AdventureCharaAvatar>();
    avatar->Setup(m_animator, m_headAnimator);
    return avatar;
}

void HomeNpc::OnStarted() {
    OnStart();
}

void HomeNpc::OnEnabled() {
    // Enabling can come before Setup, when the pool has no states to resume.
    if (m_isSetupFinished) OnResume();
}

void HomeNpc::OnFrame() {
    if (!m_curState) return;
    StateBase* running = m_curState;
    running->Update();
    for (const Transition& transition : running->Transition()) {
        if (transition.Condition() && transition.Condition()()) {
            // One change a frame at most: the new state gets its first Update on the next frame,
            // and the order in which transitions were added sets their priority.
            ChangeState(transition.Index());
            return;
        }
    }
}

}  // namespace Korvex
