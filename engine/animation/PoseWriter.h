#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationTrack.h"
#include "engine/animation/StateInfo.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Puts a mix of clips on an object tree. Active flags and fields are written at once, and keep their last value when
/// no clip keys them. Transforms are written only when one of them is next used; where no playing clip keys one that
/// an earlier clip did, it returns to how it was found. A track whose object is missing is skipped.
class PoseWriter final : public PoseSource {
public:
    /// `afterPose` runs each time the transforms have been written, to adjust them.
    explicit PoseWriter(SceneObject& root, Action afterPose = nullptr)
        : m_Root(root), m_AfterPose(std::move(afterPose)) {}
    PoseWriter(const PoseWriter&) = delete;
    PoseWriter& operator=(const PoseWriter&) = delete;
    ~PoseWriter();

    /// The clips must live until the next call of Show or Unbind.
    void Show(const std::vector<ClipSample>& samples);
    /// Writes the pending pose, and forgets the clips and which objects their tracks led to.
    void Unbind();
    /// Has every pose set the object's rotation, so that `afterPose` can change it without the changes adding up.
    void ClaimRotation(SceneObject& object) { Claim(object, AnimationTrack::Property::Rotation); }

private:
    /// The position, rotation or scale of one object.
    struct Channel {
        Ref<SceneObject> object;
        AnimationTrack::Property property;
        Vector4 rest;
        Vector4 sum;
        float weight = 0.0f;
    };

    /// An active flag, or a field or setter of a component.
    struct ValueTarget {
        const AnimationTrack* track;
        Ref<SceneObject> object;
        /// The numbers in a value; 0 for the active flag.
        int width = 0;
        Ref<Component> component;
        std::string setter;
        FieldRef field;
    };

    struct Binding {
        std::vector<std::pair<const AnimationTrack*, size_t>> channels;
        std::vector<ValueTarget> values;
    };

    struct Layer {
        ClipSample sample;
        const Binding* binding = nullptr;
    };

    void ApplyPose() override;
    void ApplyValues();
    const Binding& BindingOf(const AnimationClip& clip);
    size_t Claim(SceneObject& object, AnimationTrack::Property property);
    static std::optional<ValueTarget> FindValueTarget(SceneObject& object, const AnimationTrack& track);
    static void WriteValue(const ValueTarget& target, const Vector4& value);

    SceneObject& m_Root;
    Action m_AfterPose;
    std::vector<Channel> m_Channels;
    std::unordered_map<const AnimationClip*, Binding> m_Bindings;
    std::vector<Layer> m_Layers;
    /// Some transform cannot wait to be read: it is the root's, or another writer's too.
    bool m_IsEager = false;
    /// The channels' objects have counted a change since the versions were last read at this moment, when so many
    /// channels there were.
    std::optional<uint64_t> m_NotedAtLook;
    size_t m_NotedChannels = 0;
};

}  // namespace Engine
