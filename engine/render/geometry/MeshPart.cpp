/*
 * Edits the stretch of a mesh that one builder call has added. The constructor notes where the
 * vertices and one sub-mesh's indices end, the builder appends its shape, and Close turns the
 * growth into counts; until then the part is empty and an edit touches nothing. Changes are made
 * in place in the order of the calls, so a blend or UV taken from positions sees the vertices
 * where earlier moves left them.
 */
#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/render/geometry/MeshBuilder.h"

namespace Engine {
namespace {

/// 0 level with `from`, 1 level with `to`.
float Progress(const Vector3& point, const Vector3& from, const Vector3& to) {
    // Projects the point onto the line, so sideways distance does not count: from (0,0,0) to
    // (0,2,0), the point (5,0.5,0) gives 1 out of 4, or 0.25.
    return Math::InverseLerp(0, (to - from).SqrLength(), Vector3::Dot(point - from, to - from));
}

}  // namespace

MeshPart::MeshPart(Mesh& mesh, int subMesh)
    : m_Mesh(&mesh),
      m_SubMesh(subMesh),
      m_FirstVertex(mesh.Vertices().size()),
      m_FirstIndex(mesh.Triangles(subMesh).size()) {}

MeshPart& MeshPart::Close() {
    m_VertexCount = m_Mesh->Vertices().size() - m_FirstVertex;
    m_IndexCount = m_Mesh->Triangles(m_SubMesh).size() - m_FirstIndex;
    return *this;
}

std::span<Vertex> MeshPart::Vertices() {
    // The span is made anew from offsets on each call, because the mesh may have grown and moved
    // its storage since the last one.
    return std::span(m_Mesh->EditVertices()).subspan(m_FirstVertex, m_VertexCount);
}

std::span<uint32_t> MeshPart::Indices() {
    return std::span(m_Mesh->EditTriangles(m_SubMesh)).subspan(m_FirstIndex, m_IndexCount);
}

void MeshPart::FlipTriangles() {
    const std::span<uint32_t> indices = Indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Swapping two corners reverses the winding, so 0,1,2 becomes 0,2,1.
        std::swap(indices[i + 1], indices[i + 2]);
    }
}

MeshPart& MeshPart::Rotate(const Vector3& euler) {
    return Transform(Matrix4::Rotate(Quaternion::Euler(euler)));
}

MeshPart& MeshPart::Transform(const Matrix4& matrix) {
    // Normals go through the cofactor matrix, which unlike the inverse exists even for a flattened part.
    const Vector3 x = matrix.Column(0).XYZ();
    const Vector3 y = matrix.Column(1).XYZ();
    const Vector3 z = matrix.Column(2).XYZ();
    // Scale (2,1,1) gives the columns (1,0,0), (0,2,0) and (0,0,2), so a normal along (1,1,0)
    // turns toward (1,2,0), still square to the stretched surface.
    const Vector3 forX = Vector3::Cross(y, z);
    const Vector3 forY = Vector3::Cross(z, x);
    const Vector3 forZ = Vector3::Cross(x, y);
    // The dot product is the determinant, which is negative for a mirroring matrix. The cofactors
    // then point normals inward, and the sign turns them back out.
    const float sign = Math::Sign(Vector3::Dot(forX, x));
    // Cofactors shrink with the square of the scale, so dividing by their size keeps a tiny part's
    // normals from vanishing before they are normalised. The floor avoids dividing by zero when
    // all three are zero.
    const float size = Math::Max(forX.Length() + forY.Length() + forZ.Length(), Math::Epsilon);
    for (Vertex& vertex : Vertices()) {
        const Vector3 normal = forX * vertex.normal.x + forY * vertex.normal.y + forZ * vertex.normal.z;
        vertex.position = matrix.MultiplyPoint(vertex.position);
        vertex.normal = (normal / size).Normalized() * sign;
    }
    if (sign < 0) {
        FlipTriangles();
    }
    return *this;
}

MeshPart& MeshPart::Invert() {
    FlipTriangles();
    return Edit([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

MeshPart& MeshPart::Paint(const Color& color) {
    return Edit([packed = Color32(color)](Vertex& vertex) { vertex.color = packed; });
}

MeshPart& MeshPart::Paint(const Color& first, const Vector3& from, const Color& second, const Vector3& to) {
    return Edit(
        [&](Vertex& vertex) { vertex.color = Color::Lerp(first, second, Progress(vertex.position, from, to)); });
}

MeshPart& MeshPart::MapUv(const Rect& area) {
    return Edit(
        [&](Vertex& vertex) { vertex.uv = {area.x + vertex.uv.x * area.width, area.y + vertex.uv.y * area.height}; });
}

MeshPart& MeshPart::MapUvFromAbove(float tileSize) {
    // Replaces the old UV and reads the current position, so parts tile together only if they are
    // moved into place first.
    return Edit([&](Vertex& vertex) { vertex.uv = vertex.position.XZ() / tileSize; });
}

MeshPart& MeshPart::Bind(int bone) {
    return Bind(bone, {}, bone, {});
}

MeshPart& MeshPart::Bind(int first, const Vector3& from, int second, const Vector3& to) {
    return Edit([&](Vertex& vertex) {
        // Indices must fit 16 bits without a sign: the -1 that BoneIndex gives for an unknown name
        // would become 65535.
        vertex.bones = {static_cast<uint16_t>(first), static_cast<uint16_t>(second),
                        Math::SmoothStep(0, 1, Progress(vertex.position, from, to))};
    });
}

MeshPart& MeshPart::Edit(const std::function<void(Vertex&)>& change) {
    for (Vertex& vertex : Vertices()) {
        change(vertex);
    }
    return *this;
}

MeshPart& MeshPart::RecalculateNormals() {
    m_Mesh->RecalculateNormals(Vertices(), Indices());
    return *this;
}

}  // namespace Engine
