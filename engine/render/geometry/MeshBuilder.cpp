/*
 * Builds meshes part by part: each shape ends in Grid, which lays out rows of vertices and joins
 * them, or in Append, which copies a finished mesh in. Flat and extruded shapes reach Grid through
 * Surface or Loft, and round ones through Lathe, which turns a profile about the y axis. Polygon
 * instead cuts its outline with Triangulate and appends the result. Parts gather in one mesh, in
 * the current submesh, until Build hands that mesh over and starts an empty one.
 */
#include "engine/render/geometry/MeshBuilder.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/math/Quaternion.h"

namespace Engine {
namespace {

constexpr int kFewestSegments = 3;
/// A mitre grows without limit as a corner sharpens; it stops at four times the width.
constexpr float kSharpestMitre = 0.25f;

float Fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// Appends the points of an arc in a lathe's profile. An angle of 0 is its widest point.
void AddArc(std::vector<Vector2>& profile, const Vector2& centre, float radius, float from, float to, int steps) {
    // Both ends are included, so `steps` spans give steps + 1 points: from -90 to 0 degrees in 2
    // steps adds -90, -45 and 0.
    for (int i = 0; i <= steps; ++i) {
        const float angle = Math::Lerp(from, to, Fraction(i, steps));
        profile.push_back(centre + Vector2(Math::Cos(angle), Math::Sin(angle)) * radius);
    }
}

/// Lays the y axis from one point toward another.
Matrix4 Along(const Vector3& from, const Vector3& to) {
    const Vector3 direction = (to - from).Normalized();
    // Straight down has many shortest turns; this one keeps the front in front.
    const Quaternion turn =
        direction == Vector3::Down ? Quaternion::Euler(0, 0, 180) : Quaternion::FromToRotation(Vector3::Up, direction);
    return Matrix4::TRS(from, turn, Vector3::One);
}

// Gives the running length at each point, one entry per point: (0, 0), (3, 4), (3, 6) give 0, 5,
// 7. Lathe and Loft read texture coordinates from it, and its check is what rejects paths that are
// too short for them.
template <class Point>
std::vector<float> DistancesAlong(const std::vector<Point>& path) {
    if (path.size() < 2) {
        throw std::invalid_argument("a path needs two points");
    }
    std::vector<float> distances{0};
    for (size_t i = 1; i < path.size(); ++i) {
        distances.push_back(distances.back() + Point::Distance(path[i - 1], path[i]));
    }
    return distances;
}

/// Positive when a, b and c run clockwise, seen from above.
float Turn(const Vector2& a, const Vector2& b, const Vector2& c) {
    // The size is twice the triangle's area: (0, 0), (0, 1), (1, 0) gives 1, and the reverse order
    // gives -1.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

/// Cuts an outline into clockwise triangles by clipping one ear after another.
Mesh::Indices Triangulate(const std::vector<Vector2>& outline) {
    Mesh::Indices left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    // The signed areas of a fan from the first point add up to twice the outline's area, even
    // where it is concave. A negative sum means an anticlockwise outline, which is reversed
    // because the ear test below takes clockwise order for granted.
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) {
        area += Turn(outline[0], outline[i - 1], outline[i]);
    }
    if (area < 0) {
        std::ranges::reverse(left);
    }

    Mesh::Indices triangles;
    // `left` holds the points not yet cut off, `at` walks round them, and `tried` counts the
    // failures since the last cut. More failures than there are points means that a whole lap
    // found no ear.
    for (size_t at = 0, tried = 0; left.size() >= 3; at %= left.size()) {
        const uint32_t ear[] = {left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vector2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        // Compares positions, not indices, so a point repeated at one of the ear's corners does
        // not block it. A point lying on the ear's edge does.
        const auto inTheWay = [&](uint32_t index) {
            const Vector2 p = outline[index];
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        const float turn = Turn(a, b, c);
        // `turn` is the product of the two lengths and the sine of the angle between them, so
        // scaling the tolerance by the lengths makes it independent of the outline's size. A
        // straight corner or a doubled point is removed without leaving a triangle.
        const bool straight = Math::Abs(turn) <= Math::VectorEpsilon * (b - a).Length() * (c - a).Length();
        if (straight || (turn > 0 && std::ranges::none_of(left, inTheWay))) {
            if (!straight) {
                triangles.insert(triangles.end(), std::begin(ear), std::end(ear));
            }
            left.erase(left.begin() + static_cast<ptrdiff_t>(at));
            tried = 0;
        } else if (++tried > left.size()) {
            throw std::invalid_argument("a polygon's outline crosses itself");
        }
        ++at;  // moving on after a cut too avoids a fan of slivers
    }
    return triangles;
}

}  // namespace

int MeshBuilder::AddBone(std::string name, const Matrix4& restPose) {
    std::vector<Mesh::Bone> bones = m_Mesh->Bones();
    // Stores the inverse of the rest pose. Names are not checked for duplicates; BoneIndex finds
    // the first.
    bones.push_back({std::move(name), restPose.Inverse()});
    m_Mesh->SetBones(std::move(bones));
    return static_cast<int>(m_Mesh->Bones().size()) - 1;
}

int MeshBuilder::BoneIndex(std::string_view name) const {
    const std::vector<Mesh::Bone>& bones = m_Mesh->Bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// `columns` and `rows` count cells, so `vertex` is called for one more of each, row by row from
// (0, 0).
MeshPart MeshBuilder::Grid(int columns, int rows, const std::function<Vertex(int, int)>& vertex) {
    MeshPart part = Begin();
    std::vector<Vertex>& vertices = m_Mesh->EditVertices();
    Mesh::Indices& indices = m_Mesh->EditTriangles(m_SubMesh);
    // Vertices of earlier parts come first, so this part's indices start from here.
    const auto first = static_cast<uint32_t>(vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            vertices.push_back(vertex(column, row));
        }
    }
    const auto addTriangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        const Vector3 p = vertices[a].position, q = vertices[b].position, r = vertices[c].position;
        // Where corners coincide, as at a sphere's poles or a cylinder's doubled rims, the
        // triangle has no area and is left out. Its vertices stay, which keeps the index
        // arithmetic regular.
        if (p != q && q != r && r != p) {
            indices.insert(indices.end(), {a, b, c});
        }
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 2 columns and `first` at 10, the cell at row 1, column 0 has 13 below and 16
            // above, giving the triangles 13, 16, 17 and 13, 17, 14.
            const uint32_t below = first + row * (columns + 1) + column;
            const uint32_t above = below + columns + 1;
            addTriangle(below, above, above + 1);
            addTriangle(below, above + 1, below + 1);
        }
    }
    return part.Close();
}

MeshPart MeshBuilder::Surface(int columns, int rows, const std::function<Vector3(float, float)>& point) {
    // At least one cell each way, or Fraction would divide by zero.
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    return Grid(columns, rows,
                [&](int column, int row) {
                    const Vector2 uv(Fraction(column, columns), Fraction(row, rows));
                    return Vertex{.position = point(uv.x, uv.y), .uv = uv};
                })
        .RecalculateNormals();
}

MeshPart MeshBuilder::Face(const Vector3& bottomLeft, const Vector3& topLeft, const Vector3& topRight,
                           const Vector3& bottomRight) {
    return Surface(1, 1, [&](float u, float v) {
        // With a single cell u and v are exactly 0 or 1, so comparing them with 0 is enough to
        // pick a corner.
        return v == 0 ? (u == 0 ? bottomLeft : bottomRight) : (u == 0 ? topLeft : topRight);
    });
}

MeshPart MeshBuilder::Quad(const Vector2& size) {
    const Vector2 half = size / 2;
    return Face({-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y});
}

MeshPart MeshBuilder::Box(const Vector3& size) {
    MeshPart part = Begin();
    // Each unit quad is pushed half a unit from the centre and then turned to its side, making a
    // unit cube. The size is applied to the enclosing part last, so that the turns need not know
    // which dimension each side gets.
    for (const Vector3& turn : {Vector3(0, 0), {0, 90}, {0, 180}, {0, 270}, {90, 0}, {270, 0}}) {
        Quad({1, 1}).Move({0, 0, -0.5f}).Rotate(turn);
    }
    return part.Close().Scale(size);
}

// A profile point's x is its distance from the axis and its y the height. The profile's direction
// decides which way the surface faces: running upward it faces outward, running inward it faces
// up.
MeshPart MeshBuilder::Lathe(const std::vector<Vector2>& profile, int segments, float degrees) {
    segments = std::max(segments, kFewestSegments);
    const std::vector<float> distances = DistancesAlong(profile);
    const int last = static_cast<int>(profile.size()) - 1;
    return Grid(segments, last, [&](int column, int row) {
        const Vector2 point = profile[row];
        // The average direction of the spans before and after the point, which smooths the shading
        // across it. At either end of the profile one span has no length and the other decides.
        const Vector2 tangent = ((profile[std::min(row + 1, last)] - point).Normalized() +
                                 (point - profile[std::max(row - 1, 0)]).Normalized())
                                    .Normalized();
        const float u = Fraction(column, segments);
        // The sweep is centred on the z axis: 180 degrees runs from -90 to 90. In a full turn the
        // first and last columns coincide but stay separate vertices, so that u can run from 0 to
        // 1 without a jump.
        const float angle = (u - 0.5f) * degrees * Math::Deg2Rad;
        const Vector3 outward(-Math::Sin(angle), 0, Math::Cos(angle));
        return Vertex{.position = outward * point.x + Vector3::Up * point.y,
                      .uv = {u, Math::InverseLerp(0, distances.back(), distances[row])},
                      .normal = outward * tangent.y - Vector3::Up * tangent.x};
    });
}

MeshPart MeshBuilder::Sphere(float radius, int segments) {
    std::vector<Vector2> profile;
    // Two thirds as many steps from pole to pole as segments around: 24 segments give 16.
    AddArc(profile, {}, 1, -Math::Pi / 2, Math::Pi / 2, std::max(segments * 2 / 3, 2));
    return Lathe(profile, segments).Edit([&](Vertex& vertex) {
        // On a unit sphere the position is the exact normal, so it is copied before the radius is
        // applied.
        vertex.normal = vertex.position;
        vertex.position *= radius;
    });
}

MeshPart MeshBuilder::Capsule(const Vector3& from, const Vector3& to, float fromRadius, float toRadius, int segments,
                              int rings) {
    // Kept above zero because the slant divides by it; coinciding ends would otherwise break the
    // division.
    const float length = Math::Max(Vector3::Distance(from, to), Math::VectorEpsilon);
    // The angle at which a straight side touches both round ends without a crease. Radii of 2 and
    // 1 at a distance of 2 give asin(0.5), 30 degrees: the first arc then runs from -90 to 30 and
    // the second from 30 to 90. The clamp covers one end lying wholly inside the other.
    const float slant = Math::Asin(Math::Clamp((fromRadius - toRadius) / length, -1.0f, 1.0f));
    const int steps = std::max(segments / 4, 2);
    std::vector<Vector2> profile;
    std::vector<Vector2> cap;
    AddArc(profile, {}, fromRadius, -Math::Pi / 2, slant, steps);
    AddArc(cap, {0, length}, toRadius, slant, Math::Pi / 2, steps);
    const Vector2 foot = profile.back();
    // Adds the rows strictly between the two caps, so 3 rings add two rows and 1 adds none.
    for (int ring = 1; ring < rings; ++ring) {
        profile.push_back(Vector2::Lerp(foot, cap.front(), Fraction(ring, rings)));
    }
    profile.insert(profile.end(), cap.begin(), cap.end());
    return Lathe(profile, segments).Transform(Along(from, to));
}

MeshPart MeshBuilder::Cylinder(const Vector3& from, const Vector3& to, float fromRadius, float toRadius, int segments) {
    const float length = Vector3::Distance(from, to);
    const Vector2 foot(fromRadius, 0);
    const Vector2 top(toRadius, length);
    // Foot and top appear twice so that each rim has two rows, one with the cap's normal and one
    // with the side's; the edge stays sharp instead of being smoothed over.
    return Lathe({{0, 0}, foot, foot, top, top, {0, length}}, segments).Transform(Along(from, to));
}

MeshPart MeshBuilder::Torus(float radius, float thickness, int segments) {
    std::vector<Vector2> profile;
    // A whole circle around the tube's centre, starting and ending at the inner side, so the last
    // row closes onto the first. `radius` reaches to the middle of the tube, and `thickness` is
    // its full width.
    AddArc(profile, {radius, 0}, thickness / 2, -Math::Pi, Math::Pi, std::max(segments / 2, kFewestSegments));
    return Lathe(profile, segments);
}

MeshPart MeshBuilder::Ring(float innerRadius, float outerRadius, int segments) {
    // Running from the outer edge to the inner one makes Lathe's normals point up.
    return Lathe({{outerRadius, 0}, {innerRadius, 0}}, segments)
        .MapUvFromAbove(2 * outerRadius)
        .MapUv({0.5f, 0.5f, 1, 1});
}

MeshPart MeshBuilder::Polygon(const std::vector<Vector2>& outline) {
    Mesh flat;
    // An outline that crosses itself throws here, before anything has been added to the builder's
    // mesh.
    flat.SetTriangles(Triangulate(outline));
    for (const Vector2& point : outline) {
        flat.EditVertices().push_back({.position = {point.x, 0, point.y}, .normal = Vector3::Up});
    }
    const Bounds bounds = flat.GetBounds();
    return Append(flat).Edit([&](Vertex& vertex) {
        vertex.uv = {Math::InverseLerp(bounds.Min().x, bounds.Max().x, vertex.position.x),
                     Math::InverseLerp(bounds.Min().z, bounds.Max().z, vertex.position.z)};
    });
}

MeshPart MeshBuilder::Ribbon(const std::vector<Vector3>& path, float width, bool closed) {
    const int count = static_cast<int>(path.size());
    // A closed path wraps round. An open one repeats its end points, so the missing span beyond
    // each end has no length and the end is cut square to its only neighbour.
    const auto at = [&](int i) { return path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const auto leftOf = [&](int i) { return Vector3::Cross(at(i + 1) - at(i), Vector3::Up).Normalized(); };
    std::vector<Vector3> right;
    std::vector<Vector3> left;
    // A closed ribbon gets one more cross-section, which repeats the first and joins the ends. A
    // path of fewer than two points skips the loop, and Loft then throws.
    for (int i = 0; count >= 2 && i < count + (closed ? 1 : 0); ++i) {
        const Vector3 before = leftOf(i - 1);
        const Vector3 after = leftOf(i);
        const Vector3 mitre = (before + after).Normalized();
        // The cosine between the mitre and its edges. Dividing by it keeps the full width through
        // a corner: at a right angle it is about 0.707, so each side moves out by 1.414 times half
        // the width. Taking the larger of the two matters at an open end, where one edge is zero.
        const float squareness = std::max({Vector3::Dot(mitre, before), Vector3::Dot(mitre, after), kSharpestMitre});
        right.push_back(at(i) - mitre * (width / 2 / squareness));
        left.push_back(at(i) + mitre * (width / 2 / squareness));
    }
    // With the right side as the bottom path and the left as the top, the ribbon faces up.
    return Loft(right, left);
}

MeshPart MeshBuilder::Wall(const std::vector<Vector3>& path, float height) {
    std::vector<Vector3> top = path;
    for (Vector3& point : top) {
        point.y += height;
    }
    return Loft(path, top);
}

MeshPart MeshBuilder::Loft(const std::vector<Vector3>& bottom, const std::vector<Vector3>& top) {
    if (bottom.size() != top.size()) {
        throw std::invalid_argument("the two paths of a loft differ in their number of points");
    }
    const std::vector<float> distances = DistancesAlong(bottom);
    return Grid(static_cast<int>(bottom.size()) - 1, 1,
                [&](int column, int row) {
                    // Points are paired by their index. u is the distance along the bottom path in
                    // the mesh's own units, not a fraction, so a long strip repeats its texture
                    // instead of stretching it; v goes from 0 to 1.
                    return Vertex{.position = (row == 0 ? bottom : top)[column],
                                  .uv = {distances[column], static_cast<float>(row)}};
                })
        .RecalculateNormals();
}

MeshPart MeshBuilder::Append(const Mesh& mesh, int subMesh) {
    MeshPart part = Begin();
    std::vector<Vertex>& vertices = m_Mesh->EditVertices();
    Mesh::Indices& indices = m_Mesh->EditTriangles(m_SubMesh);
    // Indices go in before the vertices, while the vertex count is still the offset: with 4
    // vertices present, index 2 becomes 6. All of the source's vertices are copied, though only
    // one submesh's triangles are.
    for (const uint32_t index : mesh.Triangles(subMesh)) {
        indices.push_back(static_cast<uint32_t>(vertices.size()) + index);
    }
    vertices.insert(vertices.end(), mesh.Vertices().begin(), mesh.Vertices().end());
    return part.Close();
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
    // The next mesh starts again at the first submesh.
    m_SubMesh = 0;
    return std::exchange(m_Mesh, std::make_shared<Mesh>());
}

}  // namespace Engine
