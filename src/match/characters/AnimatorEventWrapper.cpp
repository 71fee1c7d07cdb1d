/*
 * Watches the animator's current and next states and turns their clip events into calls on the
 * character's object. Each state has its own event list, built when the state is entered and
 * compared with the state's cycle time at every check. A change of state or a wrapped cycle first
 * fires events still pending, then rebuilds or rearms the list. The times and clip lengths of the
 * previous check drive this, so they are updated only after they have been used.
 */
#include "src/match/characters/AnimatorEventWrapper.h"

#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"

namespace Korvex {

REGISTER(AnimatorEventWrapper, AnimatorDummyEvent, AnimationLatch, AnimEventReceiver)

namespace {

constexpr size_t kTemporaryCapacity = 32;

/// The part after the whole cycles; a negative time counts down from the cycle's end.
float Fraction(float normalizedTime) {
    // A time of 2.25 gives 0.25. Exactly 1 gives 0, which after any positive time reads as a wrap.
    const float fraction = std::fmod(normalizedTime, 1.0f);
    return fraction;
}

// The event's own time counts as reached: one at 0.5 is due from 0.5 upward, or from 0.5 downward
// when the state plays in reverse.
bool IsDue(const AnimationEventData& data, float t, bool reverse) {
    return reverse ? t <= data.normalizedTime : t >= data.normalizedTime;
}

/// Whether the state's time has passed a cycle's end since the last check.
bool IsWrapped(bool reverse, float t, float oldTime) {
    return reverse ? t > oldTime : t < oldTime;
}

const Engine::AnimationClip* FirstClip(const std::vector<Engine::ClipInfo>& clips) {
    return clips.empty() ? nullptr : clips.front().clip;
}

}  // namespace

AnimatorEventWrapper::AnimatorEventWrapper() {
    temporaryAnimationEventData.reserve(kTemporaryCapacity);
}

void AnimatorEventWrapper::OnStarted() {
    m_animator = GetComponent<Engine::Animator>();
    m_oldNowNormalizedTime = 0.0f;
    m_oldNextNormalizedTime = 0.0f;
}

void AnimatorEventWrapper::OnLateFrame() {
    Check();
}

void AnimatorEventWrapper::OnDestroyed() {
    m_nowDataList.clear();
    m_nextDataList.clear();
}

// Handles the current state first, then the next one. The second half must allow for calls made in
// the first having changed the animator.
void AnimatorEventWrapper::Check() {
    if (!m_animator) m_animator = GetComponent<Engine::Animator>();
    if (!m_animator || !m_animator->IsEnabled()) return;

    const Engine::StateInfo now = m_animator->CurrentState();
    const uint64_t callsBefore = m_callsOut;
    if (now.fullPathHash == 0) {
        m_nowDataList.clear();
        m_oldNowNormalizedTime = 0.0f;
        m_oldNowClipLength = 0.0f;
        m_nowClipName = "NO STATE";
        m_nowAnimatorStateInfo = m_dummyAnimatorStateInfo;
    } else {
        const bool reverse = now.speed < 0.0f;
        const float t = Fraction(now.normalizedTime);
        if (now.fullPathHash != m_nowAnimatorStateInfo.fullPathHash) {
            TakeCurrentClips();
            // Must run before the stored clip length is replaced below: the events left over
            // belong to the old state and are measured with its length.
            ResetEventData(m_currentAnimationClipInfos, now.fullPathHash, m_oldNowNormalizedTime, m_oldNowClipLength,
                           m_nowDataList);
            m_nowAnimatorStateInfo = now;
            if (const Engine::AnimationClip* clip = FirstClip(m_currentAnimationClipInfos)) {
                m_nowClipName = clip->Name();
                m_oldNowClipLength = clip->Length();
            } else {
                m_nowClipName = "NO CLIP";
                m_oldNowClipLength = 0.0f;
            }
            // The callback comes before the due check, so it sees the new list with no event fired
            // yet.
            if (m_motionStartCallBack) {
                ++m_callsOut;
                m_motionStartCallBack(m_nowDataList);
            }
        } else if (IsWrapped(reverse, t, m_oldNowNormalizedTime)) {
            // The clips are taken afresh: a character given another controller in the same state no longer plays the
            // clips of the old one, which may be gone.
            TakeCurrentClips();
            // This fires the rest of the old cycle; the check below then serves the new one. Going
            // from 0.9 to 0.1, a pending event at 0.95 fires here and one at 0.05 fires below,
            // after rearming.
            ResetLoopExecFunc(reverse, t, m_oldNowNormalizedTime, m_currentAnimationClipInfos, m_nowDataList,
                              m_nowClipName);
        }
        CheckExecFunc(reverse, t, m_nowDataList);
        m_oldNowNormalizedTime = t;
    }

    const Engine::StateInfo next = m_animator->NextState();
    const auto clearNext = [this](const char* name) {
        m_nextDataList.clear();
        m_oldNextNormalizedTime = 0.0f;
        // With a length of zero, ResetEventData skips the leftover step when another next state
        // appears.
        m_oldNextClipLength = 0.0f;
        m_nextAnimatorStateInfo = m_dummyAnimatorStateInfo;
        if (m_nextClipName != name) m_nextClipName = name;
    };
    if (next.fullPathHash == 0) {
        clearNext("NO STATE");
        return;
    }
    // The current state is asked again only if something called since may have changed it.
    const int currentHash = m_callsOut == callsBefore ? now.fullPathHash : m_animator->CurrentState().fullPathHash;
    // The current list already covers this state, so a second list would fire its events twice.
    if (next.fullPathHash == currentHash) {
        clearNext("NOW = NEXT");
        return;
    }
    const bool reverse = next.speed < 0.0f;
    const float t = Fraction(next.normalizedTime);
    if (next.fullPathHash != m_nextAnimatorStateInfo.fullPathHash) {
        m_animator->GetNextClips(m_nextAnimationClipInfos);
        ResetEventData(m_nextAnimationClipInfos, next.fullPathHash, m_oldNextNormalizedTime, m_oldNextClipLength,
                       m_nextDataList);
        m_nextAnimatorStateInfo = next;
        if (const Engine::AnimationClip* clip = FirstClip(m_nextAnimationClipInfos)) {
            m_nextClipName = clip->Name();
            m_oldNextClipLength = clip->Length();
        } else {
            m_nextClipName = "NO CLIP";
            m_oldNextClipLength = 0.0f;
        }
    } else if (IsWrapped(reverse, t, m_oldNextNormalizedTime)) {
        m_animator->GetNextClips(m_nextAnimationClipInfos);
        ResetLoopExecFunc(reverse, t, m_oldNextNormalizedTime, m_nextAnimationClipInfos, m_nextDataList,
                          m_nextClipName);
    }
    CheckExecFunc(reverse, t, m_nextDataList);
    m_oldNextNormalizedTime = t;
}

void AnimatorEventWrapper::TakeCurrentClips() {
    // Into the same storage each time: this runs after every step of every character.
    m_animator->GetCurrentClips(m_currentAnimationClipInfos);
    // If the current state reports no clips, those of the next state stand in.
    if (m_currentAnimationClipInfos.empty()) m_animator->GetNextClips(m_currentAnimationClipInfos);
}

// With an old time of 0.9, a clip of 0.5 s and a frame of 0.02 s, the reach is 0.94: a pending
// event at 0.93 still fires, one at 0.97 is dropped.
void AnimatorEventWrapper::ResetEventData(const std::vector<Engine::ClipInfo>& clips, int stateHash, float oldTime,
                                          float oldLength, std::vector<AnimationEventData>& list) {
    if (oldLength > 0.0f) {
        // What the state being left would have reached within one more frame still fires.
        const float reach = oldTime + Time::Delta() / oldLength;
        for (AnimationEventData& data : list) {
            if (!data.isCalled && data.normalizedTime <= reach) ExecFunc(data);
        }
    }
    list.clear();
    for (const Engine::ClipInfo& info : clips) {
        if (!info.clip) continue;
        for (const Engine::AnimationEvent& event : info.clip->Events()) {
            // Events of all the state's clips share one list, each scaled by its own clip: 0.5 s
            // into a 2 s clip is 0.25.
            list.push_back({false, event, event.time / info.clip->Length(), stateHash});
        }
    }
}

void AnimatorEventWrapper::ResetLoopExecFunc(bool reverse, float t, float oldTime,
                                             const std::vector<Engine::ClipInfo>& clips,
                                             std::vector<AnimationEventData>& list, std::string& clipName) {
    if (!IsWrapped(reverse, t, oldTime)) return;
    for (AnimationEventData& data : list) {
        if (!data.isCalled) ExecFunc(data);
    }
    // Rearms the list built on entry; the clips passed in supply only the name.
    for (AnimationEventData& data : list) data.isCalled = false;
    const Engine::AnimationClip* clip = FirstClip(clips);
    clipName = clip ? clip->Name() + " LOOP" : "NO CLIP LOOP";
}

// Within one check, a function fires once per state, even if several clips carry it or one clip
// has it at both 0.2 and 0.4 and the step passes both. The first in the list wins with its
// parameter; the others are only marked as called.
void AnimatorEventWrapper::CheckExecFunc(bool reverse, float t, std::vector<AnimationEventData>& list) {
    temporaryAnimationEventData.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        AnimationEventData& data = list[i];
        if (data.isCalled || !IsDue(data, t, reverse)) continue;
        bool fired = false;
        for (const AnimationEventData& done : temporaryAnimationEventData) {
            if (done.ae.function == data.ae.function && done.stateHash == data.stateHash) {
                fired = true;
                break;
            }
        }
        if (fired) {
            data.isCalled = true;
            continue;
        }
        ExecFunc(data);
        temporaryAnimationEventData.push_back(data);
    }
}

// Passes a single parameter: a nonzero integer first, then a nonzero float, then a non-empty
// string. An event with none of them passes the integer 0.
void AnimatorEventWrapper::ExecFunc(AnimationEventData& data) {
    const Engine::AnimationEvent& event = data.ae;
    Engine::Value parameter;
    if (event.intParameter != 0) {
        parameter = event.intParameter;
    } else if (event.floatParameter != 0.0f) {
        parameter = event.floatParameter;
    } else if (event.stringParameter.empty()) {
        parameter = event.intParameter;
    } else {
        parameter = event.stringParameter;
    }
    // Marked before the call, so the event already counts as fired while its receivers run.
    data.isCalled = true;
    // Tells Check that the state it read earlier may be out of date.
    ++m_callsOut;
    // Every component of the character's object with a receiver of that name gets the call; none is no error.
    Object().CallByName(event.function + "_Wrapper", Engine::Argument{parameter});
}

bool AnimatorEventWrapper::HasExecFuncInternal(const std::vector<AnimationEventData>& list, float t, bool reverse) {
    for (const AnimationEventData& data : list) {
        if (!data.isCalled && IsDue(data, t, reverse)) return true;
    }
    return false;
}

bool AnimatorEventWrapper::HasExecFunc(float deltaTime) const {
    // The animator is fetched by OnStarted or the first check; until then the answer is no.
    if (!m_animator) return false;
    const Engine::StateInfo now = m_animator->CurrentState();
    // At length 2, time 0.9, speed 1 and a step of 0.25, 1.8 + 0.25 passes 2, so the state ends.
    // The time keeps its whole cycles here, so a state playing forward past its first cycle
    // answers true.
    if (now.length * now.normalizedTime + now.speed * deltaTime >= now.length) return true;
    if (!m_nowDataList.empty()) return HasExecFuncInternal(m_nowDataList, Fraction(now.normalizedTime), now.speed < 0);
    // The next state is consulted only when the current one has no events at all, not merely none
    // pending.
    if (!m_nextDataList.empty()) {
        const Engine::StateInfo next = m_animator->NextState();
        return HasExecFuncInternal(m_nextDataList, Fraction(next.normalizedTime), next.speed < 0);
    }
    return false;
}

}  // namespace Korvex
