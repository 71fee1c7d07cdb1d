#pragma once

#include <optional>
#include <span>

#include "engine/assets/Asset.h"
#include "engine/base/OrderedMap.h"

namespace Engine {

class AudioMixer;

/// One group of a mixer, where a voice is routed to. The empty group leaves a voice as loud as it is.
struct AudioGroup {
    std::shared_ptr<AudioMixer> mixer;
    int index = 0;

    explicit operator bool() const { return mixer != nullptr; }
    /// The factor that this group and all above it apply right now.
    float Gain() const;
    bool operator==(const AudioGroup&) const = default;
};

/// A tree of groups, each with a level in decibels. The level comes from the group's parameter once that has been set,
/// and otherwise from the blend of snapshots, which moves in unscaled time. The first snapshot is the starting one.
class AudioMixer final : public Asset {
public:
    /// At this level and below, a group is silent.
    static constexpr float kSilence = -80;

    struct WeightedSnapshot {
        std::string_view name;
        float weight = 1;
    };

    /// For example "Master/Music"; the empty group when there is none.
    AudioGroup FindGroup(std::string_view path);
    float GainOf(int group) const;

    bool SetParameter(const std::string& name, float decibels);
    std::optional<float> Parameter(const std::string& name) const;

    bool HasSnapshot(std::string_view name) const { return m_Snapshots.contains(std::string(name)); }
    /// False, changing nothing, when a snapshot is unknown.
    bool TransitionTo(std::string_view snapshot, float seconds);
    bool TransitionTo(std::span<const WeightedSnapshot> blend, float seconds);

    void OnLoaded() override;

private:
    struct GroupState {
        int parent = -1;
        float from = 0;
        float to = 0;
        std::optional<float> fixedLevel;
    };

    int IndexOf(std::string_view path) const;
    float SnapshotLevel(const GroupState& group) const;
    float Level(const GroupState& group) const { return group.fixedLevel.value_or(SnapshotLevel(group)); }

    /// Paths, each after its parent.
    std::vector<std::string> m_Groups;
    /// The group that each parameter controls.
    OrderedMap<std::string, std::string> m_Parameters;
    /// Levels by group; 0 dB for a group that a snapshot leaves out.
    OrderedMap<std::string, OrderedMap<std::string, float>> m_Snapshots;
    /// Optionally, the group of another mixer into which this one plays.
    std::shared_ptr<AudioMixer> m_OutputMixer;
    std::string m_OutputGroup;

    std::vector<GroupState> m_States;
    AudioGroup m_Output;
    double m_TransitionStart = 0;
    float m_TransitionSeconds = 0;

    REFLECT(AudioMixer, Asset, m_Groups, m_Parameters, m_Snapshots, m_OutputMixer, m_OutputGroup)
};

}  // namespace Engine
