#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/renderers/Renderer.h"

namespace Engine {

class Mesh;

/// In content: an asset's name, or a list of shapes.
struct MeshSlot : std::shared_ptr<Mesh> {};

/// Draws a mesh at its object, sub-mesh i with material i. Further materials draw the last sub-mesh again.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    /// A mesh that only this renderer has: a copy of the shared one, or a new one if there is none.
    Mesh& OwnMesh();
    void SetMesh(std::shared_ptr<Mesh> mesh);

    /// The least share of the view's height that the mesh is drawn across: one that would look smaller is drawn
    /// larger about its centre, so that a small thing far away stays in sight. 0, as made, draws it at its size.
    float MinViewShare() const { return m_MinViewShare; }
    void SetMinViewShare(float share) { m_MinViewShare = share; }

    /// Around the mesh at rest, in the world.
    Bounds WorldBounds() const;

protected:
    void Submit(DrawList& list) override;
    void Prefetch(int step) const override;
    void AddSubMeshes(DrawList& list, DrawItem item, const Vector3& centre) const;
    /// Whether anything drawn within that sphere, or its planar shadow, can be in view.
    bool MayShow(const DrawList& list, const Vector3& centre, float radius) const;

private:
    MeshSlot m_Mesh;
    bool m_OwnsMesh = false;
    float m_MinViewShare = 0;

    REFLECT(MeshRenderer, Renderer, m_Mesh, m_MinViewShare)
};

}  // namespace Engine
