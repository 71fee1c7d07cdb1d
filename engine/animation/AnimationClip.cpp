/*
 * Turns a clip definition into tracks that can be sampled, and answers questions about time and
 * root motion. Both ways of making a clip from a definition end in Build, which sets the root
 * tracks apart from the pose tracks, settles the length and checks the events. Times passed to the
 * query methods count clip lengths, not seconds.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Format.h"

namespace Engine {
namespace {

/// The length of a clip that is a single pose.
constexpr float kStillLength = 1.0f;
/// Bounds the work of one absurdly long step.
constexpr double kMaxCyclesPerStep = 1000;

}  // namespace

REGISTER(AnimationClip)

RootMotion RootMotion::Then(const RootMotion& next) const {
    // The next move is relative to the facing after this turn, so it is rotated first; the order
    // of joining matters.
    return {move + (yaw == 0.0f ? next.move : Quaternion::Euler(0, yaw, 0) * next.move), yaw + next.yaw};
}

AnimationClip::AnimationClip(ClipDefinition definition)
    : m_Length(definition.length),
      m_Loop(definition.loop),
      m_FrameRate(definition.frameRate),
      m_Tracks(std::move(definition.tracks)),
      m_Events(std::move(definition.events)) {
    SetName(std::move(definition.name));
    OnLoaded();
}

std::unique_ptr<AnimationClip> AnimationClip::Built(const ClipDefinition& definition) {
    auto clip = std::make_unique<AnimationClip>();
    clip->m_Length = definition.length;
    clip->m_Loop = definition.loop;
    clip->m_FrameRate = definition.frameRate;
    clip->m_Events = definition.events;
    clip->SetName(definition.name);
    // Builds straight from the definition and leaves m_Tracks empty, so a later OnLoaded would
    // find no tracks. The name is set first because Build's errors quote it.
    clip->Build(definition.tracks);
    return clip;
}

void AnimationClip::OnLoaded() {
    Build(m_Tracks);
}

void AnimationClip::Build(const std::vector<TrackDefinition>& tracks) try {
    float end = 0.0f;
    m_PoseTracks.clear();
    m_PoseTracks.reserve(tracks.size());
    for (const TrackDefinition& definition : tracks) {
        AnimationTrack track(definition, m_Loop);
        end = std::max(end, track.EndTime());
        if (track.GetProperty() == AnimationTrack::Property::RootPosition) {
            m_RootPosition = std::move(track);
        } else if (track.GetProperty() == AnimationTrack::Property::RootYaw) {
            m_RootYaw = std::move(track);
        } else {
            m_PoseTracks.push_back(std::move(track));
        }
    }
    for (const AnimationEvent& event : m_Events) {
        end = std::max(end, event.time);
    }
    if (m_Length == 0.0f) {
        // A length of 0 means the latest track end or event: 0.8 and 1.2 give 1.2.
        m_Length = end > 0.0f ? end : kStillLength;
    }
    if (m_Length < 0.0f || !Math::IsFinite(m_Length)) {
        throw std::invalid_argument("its length is not a positive number");
    }
    for (const AnimationEvent& event : m_Events) {
        // Written as a negation so that a NaN time is rejected too.
        if (!(event.time >= 0.0f && event.time <= m_Length)) {
            throw std::invalid_argument(Format("event '{0}' lies outside it", event.function));
        }
    }
    std::ranges::stable_sort(m_Events, {}, &AnimationEvent::time);
} catch (const std::invalid_argument& fault) {
    throw std::invalid_argument(Format("clip '{0}': {1}", Name(), fault.what()));
}

float AnimationClip::SecondsAt(double time) const {
    // In a looping clip of 2 s, 2.25 gives 0.5 s and -0.25 gives 1.5 s; without looping they give
    // 2 s and 0 s.
    return static_cast<float>(m_Loop ? time - std::floor(time) : Math::Clamp(time, 0.0, 1.0)) * m_Length;
}

AnimationClip::Cycles AnimationClip::CyclesBetween(double from, double to) const {
    if (!m_Loop) {
        return {0.0, 1};
    }
    const double first = std::floor(from);
    // Counts the cycles touched, in either direction: 0.75 to 2.25 touches three.
    return {first, static_cast<int>(Math::Min(std::abs(std::floor(to) - first) + 1.0, kMaxCyclesPerStep))};
}

RootMotion AnimationClip::RootMotionBetween(double from, double to) const {
    RootMotion motion;
    const Cycles cycles = CyclesBetween(from, to);
    for (int passed = 0; passed < cycles.count && HasRootMotion(); ++passed) {
        const double start = cycles.first + (to < from ? -passed : passed);
        // Clamping trims the span to each cycle: 0.75 to 2.25 becomes 0.75 to 1, 0 to 1 and 0 to
        // 0.25.
        motion = motion.Then(RootMotionWithinCycle(from - start, to - start));
    }
    return motion;
}

RootMotion AnimationClip::RootMotionWithinCycle(double from, double to) const {
    const auto sample = [&](const std::optional<AnimationTrack>& track, double time) {
        return track ? track->Sample(static_cast<float>(Math::Clamp(time, 0.0, 1.0)) * m_Length).XYZ() : Vector3::Zero;
    };
    const float yaw = sample(m_RootYaw, from).x;
    const Vector3 move = sample(m_RootPosition, to) - sample(m_RootPosition, from);
    // Undoing the starting yaw expresses the move relative to the facing at the start, as Then
    // expects.
    return {Quaternion::Euler(0, -yaw, 0) * move, sample(m_RootYaw, to).x - yaw};
}

}  // namespace Engine
