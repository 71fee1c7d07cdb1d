#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// The vertices and triangles that one call added to a MeshBuilder, for placing and dressing them.
class MeshPart {
public:
    MeshPart& Move(const Vector3& offset) { return Transform(Matrix4::Translate(offset)); }
    /// About the origin, in degrees.
    MeshPart& Rotate(const Vector3& euler);
    MeshPart& Scale(const Vector3& factors) { return Transform(Matrix4::Scale(factors)); }
    /// Normals follow, and a mirrored part keeps its outside out.
    MeshPart& Transform(const Matrix4& matrix);
    /// Turns the inside out, as for a sky dome.
    MeshPart& Invert();

    MeshPart& Paint(const Color& color);
    /// Blends from one colour to the other between two points.
    MeshPart& Paint(const Color& first, const Vector3& from, const Color& second, const Vector3& to);
    /// Maps the UV square into `area`: an atlas cell, or a larger rectangle to repeat the texture.
    MeshPart& MapUv(const Rect& area);
    /// UV = (x, z) / tileSize, for ground that tiles across parts.
    MeshPart& MapUvFromAbove(float tileSize);

    MeshPart& Bind(int bone);
    /// Hands over smoothly from one bone to the other between two points, as across an elbow.
    MeshPart& Bind(int first, const Vector3& from, int second, const Vector3& to);

    MeshPart& Edit(const std::function<void(Vertex&)>& change);
    /// Needed after an Edit that bends the part.
    MeshPart& RecalculateNormals();

private:
    friend class MeshBuilder;

    MeshPart(Mesh& mesh, int subMesh);
    /// Takes in what the mesh has gained since the part began.
    MeshPart& Close();
    std::span<Vertex> Vertices();
    std::span<uint32_t> Indices();
    void FlipTriangles();

    Mesh* m_Mesh;
    int m_SubMesh;
    size_t m_FirstVertex;
    size_t m_FirstIndex;
    size_t m_VertexCount = 0;
    size_t m_IndexCount = 0;
};

/// Assembles a mesh from simple shapes, which are white, centred on the origin and mapped over the UV square:
///     builder.Sphere(0.2f).Scale({1, 1.1f, 1}).Move({0, 1.6f, 0}).Paint(skin).Bind(head);
class MeshBuilder {
public:
    static constexpr int kSegments = 16;

    /// What follows goes to that sub-mesh, and so gets that material.
    void UseSubMesh(int subMesh) { m_SubMesh = subMesh; }
    /// Declares a bone at its rest pose in the mesh's space, and gives its index.
    int AddBone(std::string name, const Matrix4& restPose);
    int AddBone(std::string name, const Vector3& restPosition) {
        return AddBone(std::move(name), Matrix4::Translate(restPosition));
    }
    /// The index of a declared bone, or -1.
    int BoneIndex(std::string_view name) const;

    /// Upright, facing -z: toward a camera that looks along +z.
    MeshPart Quad(const Vector2& size);
    /// Corners as seen from the front.
    MeshPart Face(const Vector3& bottomLeft, const Vector3& topLeft, const Vector3& topRight,
                  const Vector3& bottomRight);
    MeshPart Box(const Vector3& size);
    /// Like every round shape, it has the middle of the texture toward +z.
    MeshPart Sphere(float radius, int segments = kSegments);
    /// Two spheres, centred on the two points, and the cone that joins them. `rings` divides the cone for bending.
    MeshPart Capsule(const Vector3& from, const Vector3& to, float fromRadius, float toRadius, int segments = kSegments,
                     int rings = 1);
    /// With closed ends. A radius of 0 makes a cone.
    MeshPart Cylinder(const Vector3& from, const Vector3& to, float fromRadius, float toRadius,
                      int segments = kSegments);
    /// Around the y axis.
    MeshPart Torus(float radius, float thickness, int segments = kSegments);
    /// Turns a profile of (radius, y) points, bottom first, about the y axis. A point given twice is a sharp edge.
    /// Less than a full turn is centred on +z.
    MeshPart Lathe(const std::vector<Vector2>& profile, int segments = kSegments, float degrees = 360);

    /// On the ground, facing up. An inner radius of 0 makes a disc.
    MeshPart Ring(float innerRadius, float outerRadius, int segments = 2 * kSegments);
    /// On the ground, facing up, from an outline of (x, z) points that runs either way round and may be concave.
    MeshPart Polygon(const std::vector<Vector2>& outline);
    /// A band facing up along a path, with mitred corners. U is the distance along it and V runs across.
    MeshPart Ribbon(const std::vector<Vector3>& path, float width, bool closed = false);
    /// Stands on a path, facing whoever sees the path run from left to right. U is the distance along it.
    MeshPart Wall(const std::vector<Vector3>& path, float height);
    /// Joins two paths of as many points, as Wall does its foot and its top.
    MeshPart Loft(const std::vector<Vector3>& bottom, const std::vector<Vector3>& top);
    /// Any smooth sheet. Seen from the front, u runs to the right and v up, both from 0 to 1.
    MeshPart Surface(int columns, int rows, const std::function<Vector3(float u, float v)>& point);
    /// A copy of one sub-mesh of another mesh.
    MeshPart Append(const Mesh& mesh, int subMesh = 0);

    /// Hands the mesh over and starts afresh. Earlier parts must not be used any more.
    std::shared_ptr<Mesh> Build();

private:
    MeshPart Begin() { return {*m_Mesh, m_SubMesh}; }
    /// Adds a sheet of (columns + 1) x (rows + 1) vertices, leaving out triangles without area.
    MeshPart Grid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertex);

    std::shared_ptr<Mesh> m_Mesh = std::make_shared<Mesh>();
    int m_SubMesh = 0;
};

}  // namespace Engine
