/*
 * Draws a mesh at its object once per material, enlarged about its centre if it would look too
 * small. `Submit` settles the matrix and radius first, then lets `MayShow` test the sphere and
 * `AddSubMeshes` queue the items. The mesh is shared until `OwnMesh` swaps in a private copy, and
 * `SetMesh` goes back to sharing.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/InlineAsset.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// How far from its caster a planar shadow is expected, as a multiple of the caster's height above the ground.
constexpr float kShadowReach = 2;

}  // namespace

template <>
struct Codec<MeshSlot> {
    static Value Write(const MeshSlot& slot, WriteContext& context) { return WriteNamedOrInline<Mesh>(slot, context); }

    static void Read(const Value& value, MeshSlot& slot, ReadContext& context) {
        Value written = value.IsArray() ? Value::Map({{"shapes", value}}) : value;
        // The wrapping map is a new value, so it is given the origin of the list it wraps.
        written.SetOrigin(value.Origin());
        ReadNamedOrInline<Mesh>(written, slot, context);
    }
};

REGISTER(MeshRenderer)

Mesh& MeshRenderer::OwnMesh() {
    if (!m_OwnsMesh) {
        m_Mesh = {m_Mesh ? m_Mesh->Clone() : std::make_shared<Mesh>()};
        m_OwnsMesh = true;
    }
    return *m_Mesh;
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = {std::move(mesh)};
    m_OwnsMesh = false;
}

Bounds MeshRenderer::WorldBounds() const {
    return (m_Mesh ? m_Mesh->GetBounds() : Bounds()).Transformed(ToWorld());
}

bool MeshRenderer::MayShow(const DrawList& list, const Vector3& centre, float radius) const {
    // Only the first material decides, so a planar shadow or background material must come first
    // to widen the test.
    const Material* material = SharedMaterials().empty() ? nullptr : SharedMaterials().front().get();
    if (material && material->GetShader()->program == Shader::Program::PlanarShadow) {
        // Takes the ground to be at y = 0: a caster of radius 1 centred at height 3 is tested with
        // 1 + 2 * 3 = 7.
        radius += kShadowReach * Math::Abs(centre.y);
    }
    return (material && material->GetShader()->background) || list.Sees(centre, radius);
}

void MeshRenderer::AddSubMeshes(DrawList& list, DrawItem item, const Vector3& centre) const {
    item.mesh = m_Mesh.get();
    for (size_t slot = 0; slot < SharedMaterials().size(); ++slot) {
        // With two sub-meshes and three materials, the slots draw sub-meshes 0, 1 and 1.
        item.subMesh = std::min(static_cast<int>(slot), m_Mesh->SubMeshCount() - 1);
        Add(list, item, slot, centre);
    }
}

void MeshRenderer::Prefetch(int step) const {
    Renderer::Prefetch(step);
    if (step == 1 && m_Mesh) {
        PrefetchLines(m_Mesh.get(), sizeof(Mesh));
    }
}

void MeshRenderer::Submit(DrawList& list) {
    if (!m_Mesh) {
        return;
    }
    const Bounds bounds = WorldBounds();
    Matrix4 toWorld = ToWorld();
    float radius = bounds.extents.Length();
    if (m_MinViewShare > 0) {
        const float across = 2 * std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
        if (const float share = list.ViewShareOf(bounds.center, across); share > 0 && share < m_MinViewShare) {
            // A mesh seen at 0.005 of the view with a least share of 0.02 grows 4 times; the test
            // above keeps a share of 0 from being divided by.
            const float grow = m_MinViewShare / share;
            toWorld = Matrix4::Translate(bounds.center) * Matrix4::Scale(Vector3::One * grow) *
                      Matrix4::Translate(-bounds.center) * toWorld;
            radius *= grow;
        }
    }
    if (MayShow(list, bounds.center, radius)) {
        AddSubMeshes(list, {.toWorld = toWorld}, bounds.center);
    }
}

}  // namespace Engine
