#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/GpuResource.h"
#include "engine/render/geometry/MeshShape.h"

namespace Engine {

/// Up to two bones that carry a vertex.
struct BoneWeights {
    uint16_t first = 0;
    uint16_t second = 0;
    float secondWeight = 0;  ///< The first bone has the rest.
};

struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color32 color{255, 255, 255, 255};
    Vector3 normal{0, 0, -1};
    Vector2 uv2;  ///< Where a widget's mask is read.
    BoneWeights bones;
};

/// Triangles over shared vertices, in one sub-mesh per material. Front faces are clockwise.
class Mesh final : public Asset {
public:
    static constexpr size_t kMaxBones = 64;

    using Indices = std::vector<uint32_t>;

    struct Bone {
        std::string name;
        Matrix4 bindPose;  ///< From the mesh's space to the bone's, in the pose that the mesh was built in.
    };

    std::shared_ptr<Mesh> Clone() const { return std::make_shared<Mesh>(*this); }

    const std::vector<Vertex>& Vertices() const {
        Build();
        return m_Vertices;
    }
    /// For changes in place; the mesh is uploaded again before it is next drawn.
    std::vector<Vertex>& EditVertices();
    void SetVertices(std::vector<Vertex> vertices) { EditVertices() = std::move(vertices); }

    int SubMeshCount() const {
        Build();
        return static_cast<int>(m_SubMeshes.size());
    }
    /// Three indices a triangle; empty for a sub-mesh that does not exist.
    const Indices& Triangles(int subMesh = 0) const;
    /// Adds the sub-mesh if need be.
    Indices& EditTriangles(int subMesh = 0);
    void SetTriangles(Indices indices, int subMesh = 0) { EditTriangles(subMesh) = std::move(indices); }

    /// Adds two triangles to the first sub-mesh. Seen from the front the corners run clockwise.
    void AddQuad(const std::array<Vertex, 4>& corners);
    /// Removes vertices and triangles but keeps their memory.
    void Clear();
    /// Each vertex gets the area-weighted mean of the normals of the triangles that use it.
    void RecalculateNormals();
    /// The same for some of the triangles, whose vertices must all lie in `range`.
    void RecalculateNormals(std::span<Vertex> range, std::span<const uint32_t> triangles);

    const std::vector<Bone>& Bones() const { return m_Bones; }
    /// Throws for more than kMaxBones.
    void SetBones(std::vector<Bone> bones);

    const Bounds& GetBounds() const;
    GpuSlot& Gpu() const { return m_Gpu; }
    /// Changes whenever the vertices or triangles may have changed. Two meshes share a value only while one is an
    /// unchanged copy of the other.
    uint64_t Revision() const { return m_Revision; }

    void OnLoaded() override;

private:
    static uint64_t NextRevision();

    /// Makes the vertices and triangles of the shapes written in content, if that is still to be done. A mesh that
    /// is drawn has them made as it is loaded; with no display, as something first reads them.
    void Build() const {
        if (!m_Shapes.empty()) [[unlikely]] {
            BuildShapes();
        }
    }
    void BuildShapes() const;

    mutable std::vector<Vertex> m_Vertices;
    mutable std::vector<Indices> m_SubMeshes;
    std::vector<Bone> m_Bones;
    mutable std::optional<Bounds> m_Bounds;
    mutable GpuSlot m_Gpu;
    uint64_t m_Revision = NextRevision();
    /// Written in content in place of vertices, and built on loading or, with no display, when first read.
    mutable std::vector<MeshShape> m_Shapes;

    REFLECT(Mesh, Asset, m_Vertices, m_SubMeshes, m_Bones, m_Shapes)
};

}  // namespace Engine
