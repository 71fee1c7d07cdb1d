#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/AnimationTrack.h"
#include "engine/assets/Asset.h"

namespace Engine {

/// A move and a turn of the animated object, as seen from where it stood before.
struct RootMotion {
    Vector3 move;
    float yaw = 0.0f;

    bool IsZero() const { return yaw == 0.0f && move.Equals(Vector3::Zero); }
    RootMotion Then(const RootMotion& next) const;
    /// For blending.
    RootMotion operator+(const RootMotion& other) const { return {move + other.move, yaw + other.yaw}; }
    RootMotion operator*(float weight) const { return {move * weight, yaw * weight}; }
};

/// Keyed transforms, active flags and fields of an object tree, with events and root motion. Stored with the fields
/// of a ClipDefinition.
class AnimationClip final : public Asset {
public:
    AnimationClip() = default;
    /// Throws std::invalid_argument for a faulty definition.
    explicit AnimationClip(ClipDefinition definition);
    /// A controller's clip, made from the definition that the controller keeps: the clip holds what it plays, and no
    /// second copy of the definition's tracks. Throws as the constructor.
    static std::unique_ptr<AnimationClip> Built(const ClipDefinition& definition);

    void OnLoaded() override;

    /// In seconds; above zero.
    float Length() const { return m_Length; }
    bool IsLooping() const { return m_Loop; }
    float FrameRate() const { return m_FrameRate; }
    /// In order of time.
    const std::vector<AnimationEvent>& Events() const { return m_Events; }
    /// Without those of root motion.
    const std::vector<AnimationTrack>& Tracks() const { return m_PoseTracks; }
    bool HasRootMotion() const { return m_RootPosition || m_RootYaw; }

    // The times below are normalised, and not wrapped.

    /// Where in the clip that time falls.
    float SecondsAt(double time) const;
    RootMotion RootMotionBetween(double from, double to) const;

    /// Visits the events after `from` up to and including `to`, in the order they are passed in either direction.
    template <class F>
    void ForEachEvent(double from, double to, F visit) const {
        const int step = to < from ? -1 : 1;
        const int count = static_cast<int>(m_Events.size());
        const Cycles cycles = CyclesBetween(from, to);
        for (int passed = 0; passed < cycles.count; ++passed) {
            for (int i = 0; i < count; ++i) {
                const AnimationEvent& event = m_Events[step > 0 ? i : count - 1 - i];
                const double time = cycles.first + passed * step + static_cast<double>(event.time) / m_Length;
                if ((time - from) * step > 0.0 && (to - time) * step >= 0.0) {
                    visit(event);
                }
            }
        }
    }

private:
    struct Cycles {
        double first;
        int count;
    };

    /// Makes the tracks that it plays of their definitions, and checks the length and the events.
    void Build(const std::vector<TrackDefinition>& tracks);
    Cycles CyclesBetween(double from, double to) const;
    RootMotion RootMotionWithinCycle(double from, double to) const;

    float m_Length = 0.0f;
    bool m_Loop = false;
    float m_FrameRate = 60.0f;
    std::vector<TrackDefinition> m_Tracks;
    std::vector<AnimationEvent> m_Events;

    std::vector<AnimationTrack> m_PoseTracks;
    std::optional<AnimationTrack> m_RootPosition;
    std::optional<AnimationTrack> m_RootYaw;

    REFLECT(AnimationClip, Asset, m_Length, m_Loop, m_FrameRate, m_Tracks, m_Events)
};

}  // namespace Engine
