/*
 * Works out the gain of groups in a tree whose levels, in decibels, add up from a group to its
 * root. `OnLoaded` has to run first: it builds the states, which share their indices with the
 * group paths, and checks the paths that the asset refers to. `TransitionTo` then only stores
 * start and target levels, and a level is interpolated from the clock whenever it is asked for, so
 * no step per frame is needed.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathFunctions.h"
#include "engine/scene/Time.h"

namespace Engine {

REGISTER(AudioMixer)

float AudioGroup::Gain() const {
    return mixer ? mixer->GainOf(index) : 1;
}

void AudioMixer::OnLoaded() {
    const auto require = [this](std::string_view path) {
        const int index = IndexOf(path);
        if (index < 0) {
            throw std::runtime_error("the mixer has no group '" + std::string(path) + "'");
        }
        return index;
    };
    m_States.clear();
    for (const std::string& path : m_Groups) {
        const size_t slash = path.rfind('/');
        // "Master/Music" looks up "Master"; a path without a slash is a root and gets -1, which
        // ends the walk in `GainOf`.
        m_States.push_back({.parent = slash == std::string::npos ? -1 : require(path.substr(0, slash))});
    }
    for (const auto& [name, path] : m_Parameters) {
        require(path);
    }
    for (const auto& [name, levels] : m_Snapshots) {
        for (const auto& [path, level] : levels) {
            require(path);
        }
    }
    // `FindGroup` finds nothing until the other mixer has built its own states, so that one must
    // be loaded before this one.
    if (m_OutputMixer && !(m_Output = m_OutputMixer->FindGroup(m_OutputGroup))) {
        throw std::runtime_error("the output mixer has no group '" + m_OutputGroup + "'");
    }
    if (!m_Snapshots.empty()) {
        TransitionTo(m_Snapshots.begin()->first, 0);
    }
}

int AudioMixer::IndexOf(std::string_view path) const {
    const auto found = std::ranges::find(m_Groups, path);
    return found == m_Groups.end() ? -1 : static_cast<int>(found - m_Groups.begin());
}

AudioGroup AudioMixer::FindGroup(std::string_view path) {
    const int index = IndexOf(path);
    return index >= 0 && index < std::ssize(m_States) ? AudioGroup{SharedFrom(this), index} : AudioGroup{};
}

float AudioMixer::SnapshotLevel(const GroupState& group) const {
    const auto elapsed = static_cast<float>(Time::Unscaled() - m_TransitionStart);
    // A transition of 0 seconds takes the target at once, which also avoids dividing by zero.
    return m_TransitionSeconds > 0 ? Math::Lerp(group.from, group.to, elapsed / m_TransitionSeconds) : group.to;
}

float AudioMixer::GainOf(int group) const {
    float decibels = 0;
    for (; group >= 0; group = m_States[group].parent) {
        const float level = Level(m_States[group]);
        // Tested for each group and not for the sum: one group at -80 silences everything below
        // it, while two at -50 still give 0.00001. Levels of -6 and -14 add up to -20, a factor of
        // 0.1.
        if (level <= kSilence) {
            return 0;
        }
        decibels += level;
    }
    return std::pow(10.0F, decibels / 20) * m_Output.Gain();
}

bool AudioMixer::SetParameter(const std::string& name, float decibels) {
    const std::string* path = m_Parameters.Find(name);
    if (path) {
        // The index is valid because `OnLoaded` has checked the path. The level set here hides the
        // snapshots until the states are built again.
        m_States[IndexOf(*path)].fixedLevel = decibels;
    }
    return path != nullptr;
}

std::optional<float> AudioMixer::Parameter(const std::string& name) const {
    const std::string* path = m_Parameters.Find(name);
    return path ? std::optional(Level(m_States[IndexOf(*path)])) : std::nullopt;
}

bool AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    const WeightedSnapshot alone[] = {{snapshot}};
    return TransitionTo(alone, seconds);
}

bool AudioMixer::TransitionTo(std::span<const WeightedSnapshot> blend, float seconds) {
    float totalWeight = 0;
    // All names are checked before any state changes, so a refused blend leaves the running
    // transition alone.
    for (const WeightedSnapshot& snapshot : blend) {
        if (!HasSnapshot(snapshot.name)) {
            return false;
        }
        totalWeight += snapshot.weight;
    }
    if (totalWeight <= 0) {
        return false;
    }
    for (size_t i = 0; i < m_States.size(); ++i) {
        GroupState& group = m_States[i];
        // Read before `to` and the transition's times are overwritten, so that a transition cut
        // short goes on from the level it had reached.
        group.from = SnapshotLevel(group);
        group.to = 0;
        for (const WeightedSnapshot& snapshot : blend) {
            // A weighted mean of decibels: -20 with weight 1 and 0 with weight 3 give -5.
            group.to += m_Snapshots.at(std::string(snapshot.name)).Get(m_Groups[i]) * snapshot.weight / totalWeight;
        }
    }
    m_TransitionStart = Time::Unscaled();
    m_TransitionSeconds = seconds;
    return true;
}

}  // namespace Engine
