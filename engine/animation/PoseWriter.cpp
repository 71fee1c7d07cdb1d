/*
 * Mixes weighted clip samples into one pose on an object's tree. Show binds each clip's tracks to
 * objects and members, once per clip, and records the samples as layers. Transforms are blended in
 * shared channels and usually wait until somebody reads them or Flush is called; other values,
 * such as active states and component members, are written within Show. Layers refer to bindings,
 * and bindings refer to channels by index, so the three have to be rebuilt or cleared together.
 */
#include "engine/animation/PoseWriter.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace Engine {
namespace {

using Property = AnimationTrack::Property;

Ref<SceneObject> FindTarget(SceneObject& root, const std::string& path) {
    if (path.empty()) {
        return root;
    }
    // The exact path wins over a descendant of that name at any depth.
    const Ref<SceneObject> found = root.Find(path);
    return found ? found : root.FindDescendant(path);
}

Vector4 ReadTransform(const SceneObject& object, Property property) {
    if (property == Property::Rotation) {
        const Quaternion q = object.LocalRotation();
        return {q.x, q.y, q.z, q.w};
    }
    return Vector4(property == Property::Position ? object.LocalPosition() : object.LocalScale());
}

void WriteTransform(SceneObject& object, Property property, const Vector4& value) {
    if (property == Property::Rotation) {
        // A weighted sum of quaternions is in general not of unit length.
        object.SetLocalRotation(Quaternion(value.x, value.y, value.z, value.w).Normalized());
    } else if (property == Property::Position) {
        object.SetLocalPosition(value.XYZ());
    } else {
        object.SetLocalScale(value.XYZ());
    }
}

/// A quaternion and its negative are one rotation: add the one that lies toward the sum.
void Accumulate(Vector4& sum, Property property, const Vector4& value, float weight) {
    // For example, a sum of (0, 0, 0, 0.5) and half of (0, 0, 0, -1) would cancel out; with the
    // sign turned they make (0, 0, 0, 1). The first value meets a zero sum and keeps its sign.
    sum += value * (property == Property::Rotation && Vector4::Dot(sum, value) < 0.0f ? -weight : weight);
}

}  // namespace

PoseWriter::~PoseWriter() {
    for (const Channel& channel : m_Channels) {
        // Another writer may be the object's source, and that link must stay.
        if (channel.object && channel.object->GetPoseSource() == this) {
            channel.object->SetPoseSource(nullptr);
        }
    }
}

void PoseWriter::Show(const std::vector<ClipSample>& samples) {
    // Binding reads transforms, which writes the pending pose: the layers must stay whole until that is done.
    const auto sameClip = [](const ClipSample& sample, const Layer& layer) { return sample.clip == layer.sample.clip; };
    // While the same clips are shown in the same order, only times and weights change and the
    // bindings are reused.
    if (!std::ranges::equal(samples, m_Layers, sameClip)) {
        std::vector<Layer> layers;
        for (const ClipSample& sample : samples) {
            layers.push_back({sample, &BindingOf(*sample.clip)});
        }
        m_Layers = std::move(layers);
    }
    bool hasValues = false;
    for (size_t i = 0; i < samples.size(); ++i) {
        Layer& layer = m_Layers[i];
        layer.sample = samples[i];
        hasValues |= !layer.binding->values.empty();
    }
    MarkPoseStale();
    // The transforms wait to be written, but the trees they lie in count as changed now: once after each reading of the
    // versions is enough.
    if (m_NotedAtLook != SceneObject::LastVersionLook() || m_NotedChannels != m_Channels.size()) {
        for (const Channel& channel : m_Channels) {
            if (channel.object) {
                channel.object->NoteTransformChange();
            }
        }
        m_NotedAtLook = SceneObject::LastVersionLook();
        m_NotedChannels = m_Channels.size();
    }
    // Set by Claim once a channel lies on an object that does not have this writer as its pose
    // source.
    if (m_IsEager) {
        Flush();
    }
    if (hasValues) {
        ApplyValues();
    }
}

void PoseWriter::Unbind() {
    // The pending pose still needs the layers and bindings that are cleared next.
    Flush();
    m_Layers.clear();
    m_Bindings.clear();
    // Erasing shifts the indices, which is harmless only because the bindings that held them are
    // gone. Channels of living objects stay, and with them the rest values read before any
    // animation.
    std::erase_if(m_Channels, [](const Channel& channel) { return !channel.object; });
    m_NotedAtLook.reset();
}

void PoseWriter::ApplyPose() {
    for (const Layer& layer : m_Layers) {
        for (const auto& [track, index] : layer.binding->channels) {
            Channel& channel = m_Channels[index];
            Accumulate(channel.sum, channel.property, track->Sample(layer.sample.seconds), layer.sample.weight);
            channel.weight += layer.sample.weight;
        }
    }
    for (Channel& channel : m_Channels) {
        // The rest value fills up whatever weight the clips leave. A clip at 0.25 with position x
        // = 4 over a rest of 0 gives 1; with clips adding up to 1, the rest counts for nothing.
        Accumulate(channel.sum, channel.property, channel.rest, 1.0f - channel.weight);
        if (channel.object) {
            WriteTransform(*channel.object, channel.property, channel.sum);
        }
        // Cleared even if the object is gone, so that the next pose starts from zero.
        channel.sum = Vector4::Zero;
        channel.weight = 0.0f;
    }
    m_AfterPose();
}

void PoseWriter::ApplyValues() {
    struct Mix {
        ValueTarget target;
        Vector4 value;
        float weight;
    };
    // Copied out first, because a write runs hooks and setters that may step or unbind this writer.
    std::vector<Mix> mixes;
    for (const Layer& layer : m_Layers) {
        for (const ValueTarget& target : layer.binding->values) {
            const Vector4 value = target.track->Sample(layer.sample.seconds);
            // Layers that key the same member share one entry, so each member is written once per
            // Show.
            const auto mix = std::ranges::find_if(mixes, [&](const Mix& other) {
                return other.target.object == target.object && other.target.component == target.component &&
                       other.target.track->MemberName() == target.track->MemberName();
            });
            if (mix == mixes.end()) {
                mixes.push_back({target, value, layer.sample.weight});
            } else {
                mix->weight += layer.sample.weight;
                // A running weighted mean: 0 at weight 0.25, then 8 at 0.75, gives Lerp(0, 8, 0.75
                // / 1) = 6. Unlike a transform, a value has no rest to fill missing weight, so a
                // lone clip at 0.25 applies in full.
                mix->value = Vector4::Lerp(mix->value, value, layer.sample.weight / mix->weight);
            }
        }
    }
    // An earlier write may have destroyed a later target, so WriteValue tests its references. It
    // reads nothing through the track, whose clip may be gone as well.
    for (const Mix& mix : mixes) {
        WriteValue(mix.target, mix.value);
    }
}

void PoseWriter::WriteValue(const ValueTarget& target, const Vector4& value) {
    if (target.width == 0) {
        // Width 0 marks the object's active state. It is set only on a change, with 0.5 counting
        // as active.
        if (target.object && target.object->ActiveSelf() != (value.x >= 0.5f)) {
            target.object->SetActive(value.x >= 0.5f);
        }
        return;
    }
    if (!target.component) {
        return;
    }
    // Goes through SetEnabled and does not write the field directly.
    if (target.field.info && target.field.info->name == "m_Enabled") {
        target.component->SetEnabled(value.x >= 0.5f);
        return;
    }
    Value written = target.width == 1 ? Value(value.x) : Value::Array();
    // A wider value goes out as an array of its first `width` numbers; a single one is passed
    // bare.
    for (int i = 0; target.width > 1 && i < target.width; ++i) {
        written.Push(value[i]);
    }
    if (target.field) {
        ReadContext context(Style::Content);
        target.field.Read(written, context);
        // A direct write bypasses any setter, so the component is told of it here.
        target.component->OnFieldKeyed();
    } else {
        target.component->Reflect().Call(target.setter, {std::move(written)});
    }
}

const PoseWriter::Binding& PoseWriter::BindingOf(const AnimationClip& clip) {
    // The binding is kept even where objects were not found. One that appears later is picked up
    // only after Unbind.
    const auto [entry, isNew] = m_Bindings.try_emplace(&clip);
    Binding& binding = entry->second;
    if (!isNew) {
        return binding;
    }
    for (const AnimationTrack& track : clip.Tracks()) {
        const Ref<SceneObject> object = FindTarget(m_Root, track.Path());
        // A missing object is passed over in silence, while an object without the keyed member is
        // logged below.
        if (!object) {
            continue;
        }
        if (track.IsTransform()) {
            binding.channels.emplace_back(&track, Claim(*object, track.GetProperty()));
        } else if (std::optional<ValueTarget> target = FindValueTarget(*object, track)) {
            binding.values.push_back(std::move(*target));
        } else {
            Log::Error(Format("clip '{0}' keys {1}.{2}, which {3} lacks", clip.Name(), track.ClassName(),
                              track.MemberName(), object->Path()));
        }
    }
    return binding;
}

size_t PoseWriter::Claim(SceneObject& object, Property property) {
    // Clips that key the same property of an object share its channel, which is what lets their
    // samples blend.
    for (size_t i = 0; i < m_Channels.size(); ++i) {
        if (m_Channels[i].property == property && m_Channels[i].object.Get() == &object) {
            return i;
        }
    }
    // Read before the channel is added: the read may write the pending pose, which walks the
    // channels.
    const Vector4 rest = ReadTransform(object, property);
    m_Channels.push_back({object, property, rest});
    // The root, or an object that another writer poses, does not get this writer as its source, so
    // Show has to write the pose at once.
    if (&object == &m_Root || (object.GetPoseSource() && object.GetPoseSource() != this)) {
        m_IsEager = true;
    } else {
        object.SetPoseSource(this);
    }
    return m_Channels.size() - 1;
}

std::optional<PoseWriter::ValueTarget> PoseWriter::FindValueTarget(SceneObject& object, const AnimationTrack& track) {
    if (track.GetProperty() == Property::Active) {
        return ValueTarget{&track, object};
    }
    const ClassInfo* type = FindClass(track.ClassName());
    const std::string& member = track.MemberName();
    // "alpha" becomes "SetAlpha".
    const std::string setter = "Set" + Text::ToUpper(Text::Substring(member, 0, 1)) + Text::Substring(member, 1);
    for (const Ref<Component>& component : object.Components()) {
        // The first component that has the setter or the field wins; one of the right class with
        // neither is passed over. An unknown class matches nothing.
        if (type && component->GetClass().IsA(*type)) {
            const Instance instance = component->Reflect();
            if (instance.HasMethod(setter)) {
                return ValueTarget{&track, object, track.Width(), component, setter};
            }
            if (const FieldRef field = instance.FindField(member)) {
                return ValueTarget{&track, object, track.Width(), component, {}, field};
            }
        }
    }
    return std::nullopt;
}

}  // namespace Engine
