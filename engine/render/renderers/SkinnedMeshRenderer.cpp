#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// A pose can reach further than the mesh does at rest.
constexpr float kPoseMargin = 1.3f;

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
    const Matrix4 root = (m_RootBone ? *m_RootBone : Object()).LocalToWorld();
    // A part such as a hand is small but far from the root, so the mesh's offset counts too.
    const float reach =
        mesh.GetBounds().center.Length() + Math::Max(mesh.GetBounds().extents.Length(), LocalBounds().extents.Length());
    if (!MayShow(list, root.Translation(), reach * kPoseMargin * root.Column(1).Length())) {
        return;
    }
    const BoneList& bones = Bones();
    m_Skin.resize(mesh.Bones().size());
    for (size_t i = 0; i < m_Skin.size(); ++i) {
        m_Skin[i] = (i < bones.size() && bones[i] ? bones[i]->LocalToWorld() : root) * mesh.Bones()[i].bindPose;
    }
    AddSubMeshes(list, {.skin = m_Skin}, root.Translation());
}

}  // namespace Engine
