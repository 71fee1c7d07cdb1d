#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// A pose can reach further than the mesh does at rest.
constexpr float kPoseMargin = 1.3f;

/// The object's local-to-world matrix, as SceneObject::LocalToWorld gives it, taking those of its parents from and
/// into `known`, so that the bones of one skeleton cost one product each rather than one for every parent.
Matrix4 WorldOf(const SceneObject& object, std::vector<std::pair<const SceneObject*, Matrix4>>& known) {
    for (const auto& [found, matrix] : known) {
        if (found == &object) return matrix;
    }
    const Matrix4 local = Matrix4::TRS(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    const Ref<SceneObject> parent = object.Parent();
    const Matrix4 world = parent ? WorldOf(*parent, known) * local : local;
    known.emplace_back(&object, world);
    return world;
}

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
    std::vector<std::pair<const SceneObject*, Matrix4>> known;
    const Matrix4 root = WorldOf(m_RootBone ? *m_RootBone : Object(), known);
    // A part such as a hand is small but far from the root, so the mesh's offset counts too.
    const float reach =
        mesh.GetBounds().center.Length() + Math::Max(mesh.GetBounds().extents.Length(), LocalBounds().extents.Length());
    if (!MayShow(list, root.Translation(), reach * kPoseMargin * root.Column(1).Length())) {
        return;
    }
    const BoneList& bones = Bones();
    m_Skin.resize(mesh.Bones().size());
    for (size_t i = 0; i < m_Skin.size(); ++i) {
        m_Skin[i] = (i < bones.size() && bones[i] ? WorldOf(*bones[i], known) : root) * mesh.Bones()[i].bindPose;
    }
    AddSubMeshes(list, {.skin = m_Skin}, root.Translation());
}

}  // namespace Engine
