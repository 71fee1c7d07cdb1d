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
    void SetRootBone(Ref<SceneObject> bone) {
        m_RootBone = bone;
        m_SkinOf.reset();
    }
    /// Content may leave the list out: the bones are then found under the root bone, by the names in the mesh.
    const BoneList& Bones();
    void SetBones(BoneList bones) {
        m_Bones = std::move(bones);
        m_SkinOf.reset();
    }
    /// Takes for each of the mesh's bones the first object of that name at or under `root`.
    void BindByName(SceneObject& root);

    /// The room that the figure needs around its root bone; that of the mesh unless set.
    Bounds LocalBounds() const;
    void SetLocalBounds(const Bounds& bounds) { m_LocalBounds = bounds; }

protected:
    void Submit(DrawList& list) override;
    void Prefetch(int step) const override;

private:
    /// What `m_Skin` was worked out from: while it all holds, the skin is the same bit for bit, and another camera of
    /// the frame draws it as it stands.
    struct SkinSource {
        uint64_t transforms = 0;  ///< `SceneObject::LastTransformVersion()`, unchanged while it was worked out.
        const Mesh* mesh = nullptr;
        const void* bindPoses = nullptr;
        const SceneObject* root = nullptr;
        size_t livingBones = 0;

        bool operator==(const SkinSource&) const = default;
    };

    /// How many of the bones are alive: a bone that has gone is carried by the root.
    size_t LivingBones() const;

    Ref<SceneObject> m_RootBone;
    BoneList m_Bones;
    std::optional<Bounds> m_LocalBounds;
    std::vector<Matrix4> m_Skin;
    std::optional<SkinSource> m_SkinOf;

    REFLECT(SkinnedMeshRenderer, MeshRenderer, m_RootBone, m_Bones)
};

}  // namespace Engine
