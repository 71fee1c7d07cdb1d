#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class AnimationClip;
class PoseWriter;

/// One clip of a ClipPlayer, with its own time and speed.
class ClipState final : public Referable {
public:
    ClipState(std::string name, std::shared_ptr<AnimationClip> clip)
        : m_Name(std::move(name)), m_Clip(std::move(clip)) {}

    const std::string& Name() const { return m_Name; }
    const std::shared_ptr<AnimationClip>& Clip() const { return m_Clip; }
    float Length() const;

    /// In seconds; not wrapped.
    float Time() const { return static_cast<float>(m_Time); }
    void SetTime(float seconds) { m_Time = seconds; }
    float NormalizedTime() const { return Time() / Length(); }
    void SetNormalizedTime(float time) { m_Time = time * Length(); }
    /// Negative plays backwards.
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

private:
    friend class ClipPlayer;

    std::string m_Name;
    std::shared_ptr<AnimationClip> m_Clip;
    double m_Time = 0.0;
    float m_Speed = 1.0f;
};

/// Plays one clip at a time on its object's tree, each frame, and calls the clip's events by name. A clip that does
/// not loop stops on reaching either end, leaves its last pose and is rewound.
class ClipPlayer final : public Component {
public:
    ClipPlayer();
    ~ClipPlayer() override;

    /// The default clip; the first of the others when none was named.
    std::shared_ptr<AnimationClip> Clip() const;
    void SetClip(std::shared_ptr<AnimationClip> clip);
    /// Replaces a state of that name. With no name it takes the clip's.
    Ref<ClipState> AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
    /// Empty when there is none of that name.
    Ref<ClipState> State(std::string_view name);
    std::vector<Ref<ClipState>> States();

    /// Plays the named clip, or the default one, on from its state's time; another that was playing stops.
    /// An unknown name is an error in the log, and gives false.
    bool Play(std::string_view name = {});
    /// Also rewinds.
    void Stop();
    /// Whether the named clip, or any, is playing.
    bool IsPlaying(std::string_view name = {}) const;
    /// Shows the playing clip at its state's time now, without waiting for the frame's step.
    void Sample();
    /// Steps by hand.
    void Step(float seconds);

    /// Whether the default clip starts whenever the component is enabled.
    bool PlayAutomatically() const { return m_PlayAutomatically; }
    void SetPlayAutomatically(bool play) { m_PlayAutomatically = play; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void CreateStates();
    void Show(const AnimationClip& clip, double normalizedTime);

    std::shared_ptr<AnimationClip> m_Clip;
    std::vector<std::shared_ptr<AnimationClip>> m_Clips;
    bool m_PlayAutomatically = false;

    bool m_HasStates = false;
    std::vector<std::unique_ptr<ClipState>> m_States;
    Ref<ClipState> m_Playing;
    /// Events at the playing state's very time are still to be raised.
    bool m_IsFresh = false;
    std::unique_ptr<PoseWriter> m_Writer;

    REFLECT(ClipPlayer, Component, m_Clip, m_Clips, m_PlayAutomatically)
};

}  // namespace Engine
