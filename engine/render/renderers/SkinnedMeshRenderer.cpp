#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/Reset.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// A pose can reach further than the mesh does at rest.
constexpr float kPoseMargin = 1.3f;

/// The world poses worked out since a transform was last set anywhere. The parts of a figure follow the same bones,
/// and all the cameras of a frame see the same figures, so each bone, and each object above the figure, costs one
/// product however many parts and cameras there are. A pose worked out while any transform was set, as when reading
/// a bone applies a pose that was put off, is not kept, and one set or put off later drops them all.
class KnownPoses {
public:
    Matrix4 WorldOf(const SceneObject& object) { return WorldOf(object, object.Life()); }

    /// The same for a living object whose token is at hand: a pose that is known is found without reading the object.
    Matrix4 WorldOf(const SceneObject& object, LifeToken life) {
        if (life.slot < m_Known.size()) {
            if (const Known& known = m_Known[life.slot];
                known.generation == life.generation && known.version == SceneObject::LastTransformVersion()) {
                return known.world;
            }
        }
        // As SceneObject::LocalToWorld does it, in the same order: the object's own values first.
        const uint64_t before = SceneObject::LastTransformVersion();
        const Matrix4 local = Matrix4::TRS(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
        const Ref<SceneObject> parent = object.Parent();
        const Matrix4 world = parent ? WorldOf(*parent) * local : local;
        if (SceneObject::LastTransformVersion() == before) {
            if (life.slot >= m_Known.size()) {
                m_Known.resize(life.slot + 1);
            }
            m_Known[life.slot] = {.generation = life.generation, .version = before, .world = world};
        }
        return world;
    }

    /// Starts fetching from memory what `WorldOf` will read for that object.
    void Prefetch(LifeToken life) const {
        if (life.slot < m_Known.size()) {
            __builtin_prefetch(&m_Known[life.slot]);
        }
    }

private:
    /// By the object's place among the living, never by its address, which a new object may take.
    struct Known {
        uint32_t generation = 0;
        uint64_t version = UINT64_MAX;  ///< Of all transforms, when this was worked out.
        Matrix4 world;
    };

    std::vector<Known> m_Known;
};

Resettable<KnownPoses> s_Known;

/// What a bone reads lies all over memory: it is asked for a few bones ahead, while the products go on.
constexpr size_t kAhead = 4;

}  // namespace

REGISTER(SkinnedMeshRenderer)

const SkinnedMeshRenderer::BoneList& SkinnedMeshRenderer::Bones() {
    if (m_Bones.empty() && m_RootBone) {
        BindByName(*m_RootBone);
    }
    return m_Bones;
}

void SkinnedMeshRenderer::BindByName(SceneObject& root) {
    m_SkinOf.reset();
    m_Bones.clear();
    if (SharedMesh()) {
        for (const Mesh::Bone& bone : SharedMesh()->Bones()) {
            m_Bones.push_back(root.Name() == bone.name ? Ref<SceneObject>(root) : root.FindDescendant(bone.name));
        }
    }
}

size_t SkinnedMeshRenderer::LivingBones() const {
    return static_cast<size_t>(std::ranges::count_if(m_Bones, [](const Ref<SceneObject>& bone) { return bool(bone); }));
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    return m_LocalBounds.value_or(SharedMesh() ? SharedMesh()->GetBounds() : Bounds());
}

void SkinnedMeshRenderer::Prefetch(int step) const {
    MeshRenderer::Prefetch(step);
    if (step == 1) {
        __builtin_prefetch(m_RootBone.Get());
        PrefetchLines(m_Bones.data(), kAhead * sizeof(BoneList::value_type));
        PrefetchLines(m_Skin.data(), std::min(kAhead, m_Skin.size()) * sizeof(Matrix4), Access::Write);
    } else if (step == 2) {
        if (SharedMesh()) {
            PrefetchLines(SharedMesh()->Bones().data(), kAhead * sizeof(Mesh::Bone));
        }
        for (size_t i = 0; i < kAhead && i < m_Bones.size(); ++i) {
            s_Known->Prefetch(m_Bones[i].Life());
        }
    }
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!SharedMesh() || SharedMesh()->Bones().empty()) {
        MeshRenderer::Submit(list);
        return;
    }
    const Mesh& mesh = *SharedMesh();
    KnownPoses& known = *s_Known;
    const SceneObject& rootObject = m_RootBone ? *m_RootBone : Object();
    const Matrix4 root = known.WorldOf(rootObject);
    // A part such as a hand is small but far from the root, so the mesh's offset counts too.
    const float reach =
        mesh.GetBounds().center.Length() + Math::Max(mesh.GetBounds().extents.Length(), LocalBounds().extents.Length());
    if (!MayShow(list, root.Translation(), reach * kPoseMargin * root.Column(1).Length())) {
        return;
    }
    const BoneList& bones = Bones();
    const std::vector<Mesh::Bone>& bindPoses = mesh.Bones();
    // Each camera of a frame sees the figure in the same pose: the skin that one worked out serves the others, as
    // long as no transform has been set or put off anywhere since.
    const SkinSource source{.transforms = SceneObject::LastTransformVersion(),
                            .mesh = &mesh,
                            .bindPoses = bindPoses.data(),
                            .root = &rootObject,
                            .livingBones = LivingBones()};
    if (m_SkinOf == source && m_Skin.size() == bindPoses.size()) {
        AddSubMeshes(list, {.skin = m_Skin}, root.Translation());
        return;
    }
    m_SkinOf.reset();
    m_Skin.resize(bindPoses.size());
    const auto prefetch = [&](size_t i) {
        if (i < bones.size()) {
            known.Prefetch(bones[i].Life());
        }
        if (i < bindPoses.size()) {
            __builtin_prefetch(&bindPoses[i].bindPose);
            PrefetchLines(&m_Skin[i], sizeof(Matrix4), Access::Write);
        }
    };
    for (size_t i = 0; i < kAhead; ++i) {
        prefetch(i);
    }
    for (size_t i = 0; i < m_Skin.size(); ++i) {
        prefetch(i + kAhead);
        const Ref<SceneObject>* bone = i < bones.size() ? &bones[i] : nullptr;
        m_Skin[i] = (bone && *bone ? known.WorldOf(**bone, bone->Life()) : root) * bindPoses[i].bindPose;
    }
    // A pose applied while the bones were read moved them after the version was noted: that skin is not kept.
    if (SceneObject::LastTransformVersion() == source.transforms) {
        m_SkinOf = source;
    }
    AddSubMeshes(list, {.skin = m_Skin}, root.Translation());
}

}  // namespace Engine
