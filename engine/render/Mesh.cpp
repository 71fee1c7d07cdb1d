/*
 * Holds a mesh's vertices, triangle lists and bones, and turns the shapes it was declared with
 * into vertices and triangles. Methods that work on the vertices call Build first, so that they
 * see the finished geometry and not a mesh still waiting as shapes. Edits mark the GPU copy as
 * outdated and take a new revision, and changes made through EditVertices also drop the kept
 * bounds.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <stdexcept>

#include "engine/render/display/Display.h"
#include "engine/render/geometry/MeshBuilder.h"

namespace Engine {

/// Vertices are stored as one block of bytes.
template <>
struct Codec<std::vector<Vertex>> {
    // The stored block is the memory layout itself, so changing Vertex changes what saved meshes
    // mean.
    static_assert(std::is_trivially_copyable_v<Vertex> && sizeof(Vertex) == 52, "stored without padding");

    static Value Write(const std::vector<Vertex>& vertices, WriteContext&) {
        const auto* bytes = reinterpret_cast<const char*>(vertices.data());
        return Value::Bytes(std::string(bytes, bytes + vertices.size() * sizeof(Vertex)));
    }

    static void Read(const Value& value, std::vector<Vertex>& vertices, ReadContext& context) {
        // The length must be a multiple of 52: 104 bytes give two vertices, 100 are refused, and
        // an empty block gives none.
        if (!value.IsBytes() || value.Text().size() % sizeof(Vertex) != 0) {
            context.Fail(value, "expected a block of vertices");
            return;
        }
        vertices.resize(value.Text().size() / sizeof(Vertex));
        std::ranges::copy(value.Text(), reinterpret_cast<char*>(vertices.data()));
    }
};

/// A bone is stored as [name, matrix].
template <>
struct Codec<Mesh::Bone> {
    using Numbers = std::array<float, 16>;

    // The 16 numbers are written in the order in which Matrix4 holds them in memory.
    static Value Write(const Mesh::Bone& bone, WriteContext& context) {
        return Value::Array({bone.name, WriteValue(std::bit_cast<Numbers>(bone.bindPose), context)});
    }

    static void Read(const Value& value, Mesh::Bone& bone, ReadContext& context) {
        Numbers numbers{};
        ReadValue(value.At(0), bone.name, context);
        ReadValue(value.At(1), numbers, context);
        bone.bindPose = std::bit_cast<Matrix4>(numbers);
    }
};

REGISTER(Mesh)

namespace {

void CheckBoneCount(size_t count) {
    if (count > Mesh::kMaxBones) {
        throw std::length_error("a mesh has at most " + std::to_string(Mesh::kMaxBones) + " bones");
    }
}

}  // namespace

void Mesh::OnLoaded() {
    if (Display::Kind() != DisplayKind::None) {
        Build();
    } else if (!m_Shapes.empty()) {
        // Without a display a mesh may never be drawn, and many are not otherwise read: those are kept as their shapes
        // until something reads them. Shapes that cannot be built still fail the load, as they would have.
        Mesh trial;
        // The trial works on copies because BuildShapes empties the list of shapes it builds; this
        // mesh keeps its own for later.
        trial.m_Bones = m_Bones;
        trial.m_Shapes = m_Shapes;
        trial.BuildShapes();
    }
    for (const Indices& indices : m_SubMeshes) {
        // With 4 vertices the highest index allowed is 3. Empty lists are let through before the
        // maximum is taken, which needs at least one element.
        if (indices.size() % 3 != 0 || (!indices.empty() && std::ranges::max(indices) >= m_Vertices.size())) {
            throw std::runtime_error("a mesh's triangles do not fit its vertices");
        }
    }
    CheckBoneCount(m_Bones.size());
    m_Revision = NextRevision();
}

void Mesh::BuildShapes() const {
    MeshBuilder builder;
    // Shapes bind to the bones by name, so the builder knows them first, at the poses they were declared in.
    for (const Bone& bone : m_Bones) {
        // The builder takes a bone's pose, while the mesh stores the inverse of it.
        builder.AddBone(bone.name, bone.bindPose.Inverse());
    }
    // Taking the shapes out leaves the list empty, so they are not built a second time.
    for (const MeshShape& shape : std::exchange(m_Shapes, {})) {
        shape.AddTo(builder);
    }
    const std::shared_ptr<Mesh> built = builder.Build();
    // Only vertices and triangles are taken over; m_Bones stays as declared.
    m_Vertices = std::move(built->m_Vertices);
    m_SubMeshes = std::move(built->m_SubMeshes);
    m_Bounds.reset();
    m_Gpu.outdated = true;
}

uint64_t Mesh::NextRevision() {
    static std::atomic<uint64_t> s_Last{0};
    return ++s_Last;
}

// Everything is marked as changed before the caller writes. Bounds computed between this call and
// a later write through the same reference would go stale, so ask again for each round of edits.
std::vector<Vertex>& Mesh::EditVertices() {
    Build();
    m_Bounds.reset();
    m_Gpu.outdated = true;
    m_Revision = NextRevision();
    return m_Vertices;
}

const Mesh::Indices& Mesh::Triangles(int subMesh) const {
    static const Indices kNone;
    return subMesh >= 0 && subMesh < SubMeshCount() ? m_SubMeshes[subMesh] : kNone;
}

// Missing lists are added empty: index 2 on a mesh with one list makes three. Growing can
// invalidate references to other lists, and a negative index throws from at().
Mesh::Indices& Mesh::EditTriangles(int subMesh) {
    Build();
    if (subMesh >= SubMeshCount()) {
        m_SubMeshes.resize(subMesh + 1);
    }
    m_Gpu.outdated = true;
    m_Revision = NextRevision();
    return m_SubMeshes.at(subMesh);
}

void Mesh::AddQuad(const std::array<Vertex, 4>& corners) {
    Build();
    // Read after Build and before the insertion, so it is the index of the first new corner. With
    // 4 vertices present, the triangles are 4, 5, 6 and 4, 6, 7; the corners must therefore run
    // around the quad.
    const auto first = static_cast<uint32_t>(m_Vertices.size());
    EditVertices().insert(m_Vertices.end(), corners.begin(), corners.end());
    Indices& indices = EditTriangles();
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// The sub-meshes stay, each with an empty list.
void Mesh::Clear() {
    EditVertices().clear();
    for (Indices& indices : m_SubMeshes) {
        indices.clear();
    }
}

void Mesh::RecalculateNormals() {
    // Needed before m_Vertices is passed on as a span, because building replaces its storage.
    Build();
    Indices all;
    for (const Indices& indices : m_SubMeshes) {
        all.insert(all.end(), indices.begin(), indices.end());
    }
    RecalculateNormals(m_Vertices, all);
}

// Indices count from the mesh's first vertex, not from the start of `range`. Only normals in
// `range` are reset and scaled to length 1, so the triangles should touch no vertices outside it.
void Mesh::RecalculateNormals(std::span<Vertex> range, std::span<const uint32_t> triangles) {
    Build();
    m_Gpu.outdated = true;
    m_Revision = NextRevision();
    for (Vertex& vertex : range) {
        vertex.normal = {};
    }
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vertex& a = m_Vertices.at(triangles[i]);
        Vertex& b = m_Vertices.at(triangles[i + 1]);
        Vertex& c = m_Vertices.at(triangles[i + 2]);
        // The cross product is twice as long as the triangle's area, so larger triangles weigh
        // more in the sum.
        const Vector3 normal = Vector3::Cross(b.position - a.position, c.position - a.position);
        a.normal += normal;
        b.normal += normal;
        c.normal += normal;
    }
    for (Vertex& vertex : range) {
        // Not Normalized(), for which the normals of very small triangles count as zero.
        const float length = vertex.normal.Length();
        // A vertex without triangles, or whose normals cancel out, points up instead of dividing
        // by zero.
        vertex.normal = length > 0 ? vertex.normal / length : Vector3::Up;
    }
}

void Mesh::SetBones(std::vector<Bone> bones) {
    // Checked first, so that too many bones leave the mesh untouched.
    CheckBoneCount(bones.size());
    Build();  // the shapes stand on the bones that they were declared with
    m_Bones = std::move(bones);
}

// Computed on first use and kept until the vertices are edited or built anew. An empty mesh gets a
// box of no size at Vector3().
const Bounds& Mesh::GetBounds() const {
    Build();
    if (!m_Bounds) {
        Vector3 min = m_Vertices.empty() ? Vector3() : m_Vertices.front().position;
        Vector3 max = min;
        for (const Vertex& vertex : m_Vertices) {
            min = Vector3::Min(min, vertex.position);
            max = Vector3::Max(max, vertex.position);
        }
        m_Bounds = Bounds::MinMax(min, max);
    }
    return *m_Bounds;
}

}  // namespace Engine
