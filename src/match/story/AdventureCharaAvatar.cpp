/*
 * Drives a story character through two animators, one for the body and one for the head.
 * PlayAnimation chooses the body clip and the matching face, using short routines that spread the
 * controller's changes over two frames. A separate endless routine blinks the eyes between
 * OnEnabled and OnDisabled. Setup has to supply the animators before any request can show.
 */
#include "src/match/story/AdventureCharaAvatar.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "src/match/story/ScenarioHelper.h"

namespace Korvex {

REGISTER(AdventureCharaAvatar)

namespace {

using Adventure::CHARA_ANIM;

const Engine::AnimationId ParamInt_AnimNum("AnimNum");
const Engine::AnimationId ParamInt_FaceNum("facialNum");
const Engine::AnimationId ParamBoo_Mouth("Mouth");
const Engine::AnimationId ParamTrg_Idle("Idle");
const Engine::AnimationId ParamTrg_Eye("Eye");
const Engine::AnimationId ParamTrg_Anim("Anim");

constexpr float kBlinkShortest = 3;
constexpr float kBlinkLongest = 5;

}  // namespace

void AdventureCharaAvatar::Setup(Ref<Engine::Animator> bodyAnim, Ref<Engine::Animator> headAnim) {
    m_bodyAnimator = std::move(bodyAnim);
    m_headAnimator = std::move(headAnim);
}

void AdventureCharaAvatar::ResetAnimation() {
    if (!m_bodyAnimator) return;
    m_bodyAnimator->SetInt(ParamInt_AnimNum, static_cast<int>(CHARA_ANIM::IDOL));
    m_bodyAnimator->SetTrigger(ParamTrg_Idle);
}

void AdventureCharaAvatar::ChangeAnimation(int num) {
    if (!m_bodyAnimator) return;
    m_bodyAnimator->SetTrigger(ParamTrg_Anim);
    m_bodyAnimator->SetInt(ParamInt_AnimNum, num);
}

void AdventureCharaAvatar::ChangeFace(int num) {
    if (!m_headAnimator) return;
    m_headAnimator->SetInt(ParamInt_FaceNum, num);
    // BlinkEye pulls the same trigger, so a new face also sets off the eyes.
    m_headAnimator->SetTrigger(ParamTrg_Eye);
}

void AdventureCharaAvatar::ChangeMouth(bool isOpen) {
    if (m_headAnimator) m_headAnimator->SetBool(ParamBoo_Mouth, isOpen);
}

Adventure::FACIAL_NUM AdventureCharaAvatar::FaceOf(CHARA_ANIM anim) {
    using enum CHARA_ANIM;
    using Face = Adventure::FACIAL_NUM;
    switch (anim) {
        case HAPPY:
        case GREEING:
        case INTRODUCTION:
        case INTERVIEW: return Face::HAPPY;
        case SAD:
        case BUMMED: return Face::SAD;
        case SURPRISE: return Face::SURPRISE;
        // Any animation not listed above, including one added later, gets the normal face.
        default: return Face::NORMAL;
    }
}

void AdventureCharaAvatar::PlayAnimation(CHARA_ANIM anim) {
    const int number = static_cast<int>(anim);
    if (ScenarioUtil::IsOneShotAnim(anim)) {
        // The one-shot clip plays once, and the controller is asked back to idle a frame later.
        ChangeAnimation(number);
        // An inactive object gets the one-shot but no return to idle.
        if (Object().ActiveInHierarchy()) StartRoutine(OneShotThenIdle(number));
    } else if (m_bodyAnimator && number != m_bodyAnimator->GetInt(ParamInt_AnimNum) && Object().ActiveInHierarchy()) {
        // Reached only when the number differs from the current one, so repeating a looping
        // animation does not restart it.
        StartRoutine(IdleThen(number));
    }
    ChangeFace(static_cast<int>(FaceOf(anim)));
}

Routine AdventureCharaAvatar::OneShotThenIdle(int /*anim*/) {
    // Without this frame between them, idle would overwrite AnimNum before the controller had seen
    // the one-shot.
    co_await NextFrame();
    ChangeAnimation(static_cast<int>(CHARA_ANIM::IDOL));
}

Routine AdventureCharaAvatar::IdleThen(int anim) {
    // Passes through idle for a frame before the new number is set.
    ChangeAnimation(static_cast<int>(CHARA_ANIM::IDOL));
    co_await NextFrame();
    ChangeAnimation(anim);
}

void AdventureCharaAvatar::OnEnabled() {
    // The handle is kept because the loop never ends by itself; OnDisabled stops it.
    m_BlinkEyeEnumerator = StartRoutine(BlinkEye());
}

void AdventureCharaAvatar::OnDisabled() {
    m_BlinkEyeEnumerator.Stop();
}

Routine AdventureCharaAvatar::BlinkEye() {
    while (true) {
        // The animators run in real time, and so does the blinking.
        co_await RealSeconds(Engine::Random::Range(kBlinkShortest, kBlinkLongest));
        // Tested on every round, since Setup may come after the blinking has started.
        if (m_headAnimator) m_headAnimator->SetTrigger(ParamTrg_Eye);
    }
}

}  // namespace Korvex
