#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/ClipDefinition.h"
#include "engine/animation/StateInfo.h"
#include "src/Prelude.h"

namespace Engine {
class Animator;
}

namespace Korvex {

/// One clip event of a state, and whether it has fired in the current pass.
struct AnimationEventData {
    bool isCalled = false;
    Engine::AnimationEvent ae;
    /// Event time over clip length, 0 to 1.
    float normalizedTime = 0.0f;
    int stateHash = 0;
};

/// Makes every clip event of a character reach the game logic once each time the playing state crosses its time,
/// whoever steps the animator: after each step it calls `<event>_Wrapper` on the character's object.
class AnimatorEventWrapper final : public Component {
public:
    using MotionStartCallBack = std::function<void(const std::vector<AnimationEventData>&)>;

    AnimatorEventWrapper();

    /// The check, right after the animator was stepped by hand; it runs whether or not the relay is enabled.
    void ManualUpdate() { Check(); }
    /// Whether the current state ends, or an event is due, within `deltaTime`. Fires nothing.
    bool HasExecFunc(float deltaTime) const;
    void SetMotionStartCallBack(MotionStartCallBack callback) { m_motionStartCallBack = std::move(callback); }

    const std::vector<AnimationEventData>& NowDataList() const { return m_nowDataList; }
    const std::vector<AnimationEventData>& NextDataList() const { return m_nextDataList; }
    const std::string& NowClipName() const { return m_nowClipName; }
    const std::string& NextClipName() const { return m_nextClipName; }

protected:
    void OnStarted() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    void Check();
    void TakeCurrentClips();
    void ResetEventData(const std::vector<Engine::ClipInfo>& clips, int stateHash, float oldTime, float oldLength,
                        std::vector<AnimationEventData>& list);
    void ResetLoopExecFunc(bool reverse, float t, float oldTime, const std::vector<Engine::ClipInfo>& clips,
                           std::vector<AnimationEventData>& list, std::string& clipName);
    void CheckExecFunc(bool reverse, float t, std::vector<AnimationEventData>& list);
    void ExecFunc(AnimationEventData& data);
    static bool HasExecFuncInternal(const std::vector<AnimationEventData>& list, float t, bool reverse);

    Ref<Engine::Animator> m_animator;
    Engine::StateInfo m_nowAnimatorStateInfo;
    Engine::StateInfo m_nextAnimatorStateInfo;
    Engine::StateInfo m_dummyAnimatorStateInfo;
    float m_oldNowNormalizedTime = 0.0f;
    float m_oldNextNormalizedTime = 0.0f;
    float m_oldNowClipLength = 0.0f;
    float m_oldNextClipLength = 0.0f;
    std::vector<AnimationEventData> m_nowDataList;
    std::vector<AnimationEventData> m_nextDataList;
    std::string m_nowClipName;
    std::string m_nextClipName;
    MotionStartCallBack m_motionStartCallBack;
    std::vector<Engine::ClipInfo> m_currentAnimationClipInfos;
    std::vector<Engine::ClipInfo> m_nextAnimationClipInfos;
    std::vector<AnimationEventData> temporaryAnimationEventData;
    /// Rises with every call out of a check, to events or to the start callback, either of which may change the state.
    uint64_t m_callsOut = 0;

    REFLECT(AnimatorEventWrapper, Component)
};

/// Gives every clip event name an empty receiver.
class AnimatorDummyEvent final : public Component {
public:
    void OnEndBatting() {}
    void OnSwingFromEvent() {}
    void OnSwingEndFromEvent() {}
    void OnBallTouchFromEvent() {}
    void OnSwingComplete() {}
    void OnBatDetach() {}
    void OnBatterIdleFromEvent() {}
    void OnEndStepEnd() {}
    void OnResetSwingFlag() {}
    void OnFootTouch() {}
    void OnEndImpactMotion() {}
    void OnForwardDirectionFromAnimation() {}
    void EndNoBuntMotion() {}
    void OnBallReleaseFromAnimation() {}
    void OnChargeStartFromAnimation() {}
    void OnEndPitching() {}
    void OnEndTakeBackSpeed() {}
    void PitcherEventBallAttach() {}
    void OnStartPitcherBackMotion() {}
    void OnEndThrowBack() {}
    void OnAttachCatcherBall() {}
    void OnDetachCatcherBall() {}
    void OnThrowReleaseFromAnimation() {}
    void OnTouchRunnerFromAnimation() {}
    void OnRootMotionEnd() {}
    void OnMotionMoveEnd() {
        if (OnFollowEnd) OnFollowEnd();
    }

    Action OnFollowEnd;

    REFLECT(AnimatorDummyEvent, Component, OnEndBatting, OnSwingFromEvent, OnSwingEndFromEvent, OnBallTouchFromEvent,
            OnSwingComplete, OnBatDetach, OnBatterIdleFromEvent, OnEndStepEnd, OnResetSwingFlag, OnFootTouch,
            OnEndImpactMotion, OnForwardDirectionFromAnimation, EndNoBuntMotion, OnBallReleaseFromAnimation,
            OnChargeStartFromAnimation, OnEndPitching, OnEndTakeBackSpeed, PitcherEventBallAttach,
            OnStartPitcherBackMotion, OnEndThrowBack, OnAttachCatcherBall, OnDetachCatcherBall,
            OnThrowReleaseFromAnimation, OnTouchRunnerFromAnimation, OnRootMotionEnd, OnMotionMoveEnd)
};

/// Keeps an object's world rotation while its parent animates.
class AnimationLatch final : public Component {
protected:
    void OnEnabled() override { m_latchRotation = Object().Rotation(); }
    void OnLateFrame() override { Object().SetRotation(m_latchRotation); }

private:
    Quaternion m_latchRotation;

    REFLECT(AnimationLatch, Component)
};

/// Hands the text of a screen animation's event to a callback.
class AnimEventReceiver final : public Component {
public:
    void Trigger(const std::string& name) {
        if (m_onTrigger) m_onTrigger(name);
    }
    void SetTrigger(std::function<void(const std::string&)> callback) { m_onTrigger = std::move(callback); }

private:
    std::function<void(const std::string&)> m_onTrigger;

    REFLECT(AnimEventReceiver, Component, Trigger)
};

}  // namespace Korvex
