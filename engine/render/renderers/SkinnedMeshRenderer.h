#pragma once

#include <optional>

#include "engine/math/Matrix4.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace Engine {

/// Draws a mesh that follows bones; its own object's pose plays no part. Bone i carries the mesh's bone i, and what
/// a missing bone would carry follows the root bone.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    using BoneList = std::vector<Ref<SceneObject>>;

    Ref<SceneObject> RootBone() const { return m_RootBone; }
    void SetRootBone(Ref<SceneObject> bone) { m_RootBone = bone; }
    /// Content may leave the list out: the bones are then found under the root bone, by the names in the mesh.
    const BoneList& Bones();
    void SetBones(BoneList bones) { m_Bones = std::move(bones); }
    /// Takes for each of the mesh's bones the first object of that name at or under `root`.
    void BindByName(SceneObject& root);

    /// The room that the figure needs around its root bone; that of the mesh unless set.
    Bounds LocalBounds() const;
    void SetLocalBounds(const Bounds& bounds) { m_LocalBounds = bounds; }

protected:
    void Submit(DrawList& list) override;
    void Prefetch(int step) const override;

private:
    Ref<SceneObject> m_RootBone;
    BoneList m_Bones;
    std::optional<Bounds> m_LocalBounds;
    std::vector<Matrix4> m_Skin;

    REFLECT(SkinnedMeshRenderer, MeshRenderer, m_RootBone, m_Bones)
};

}  // namespace Engine
