#include "engine/render/renderers/SkinnedMeshRenderer.h"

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
    Matrix4 WorldOf(const SceneObject& object) {
        const LifeToken life = object.Life();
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

}  // namespace

REGISTER(SkinnedMeshRenderer)

const SkinnedMeshRenderer::BoneList& SkinnedMeshRenderer::Bones() {
    if (m_Bones.empty() && m_RootBone) {
        BindByName(*m_RootBone);
    }
    return m_Bones;
}

void SkinnedMeshRenderer::BindByName(SceneObject& root) {
    m_Bones.clear();
    if (SharedMesh()) {
        for (const Mesh::Bone& bone : SharedMesh()->Bones()) {
            m_Bones.push_back(root.Name() == bone.name ? Ref<SceneObject>(root) : root.FindDescendant(bone.name));
        }
    }
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    return m_LocalBounds.value_or(SharedMesh() ? SharedMesh()->GetBounds() : Bounds());
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!SharedMesh() || SharedMesh()->Bones().empty()) {
        MeshRenderer::Submit(list);
        return;
    }
    const Mesh& mesh = *SharedMesh();
    KnownPoses& known = *s_Known;
    const Matrix4 root = known.WorldOf(m_RootBone ? *m_RootBone : Object());
    // A part such as a hand is small but far from the root, so the mesh's offset counts too.
    const float reach =
        mesh.GetBounds().center.Length() + Math::Max(mesh.GetBounds().extents.Length(), LocalBounds().extents.Length());
    if (!MayShow(list, root.Translation(), reach * kPoseMargin * root.Column(1).Length())) {
        return;
    }
    const BoneList& bones = Bones();
    m_Skin.resize(mesh.Bones().size());
    for (size_t i = 0; i < m_Skin.size(); ++i) {
        m_Skin[i] = (i < bones.size() && bones[i] ? known.WorldOf(*bones[i]) : root) * mesh.Bones()[i].bindPose;
    }
    AddSubMeshes(list, {.skin = m_Skin}, root.Translation());
}

}  // namespace Engine
