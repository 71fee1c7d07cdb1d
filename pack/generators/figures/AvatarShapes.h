#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "pack/generators/Numbers.h"

// Writing the players' figures: numbers, points, palette cells and the shapes of a mesh, as content YAML.
namespace Pack::Avatar {

struct P {
    float x = 0, y = 0, z = 0;
    P operator+(const P& o) const { return {x + o.x, y + o.y, z + o.z}; }
    P operator-(const P& o) const { return {x - o.x, y - o.y, z - o.z}; }
    P operator*(float k) const { return {x * k, y * k, z * k}; }
    /// The same point on the other side of the body.
    P Mirrored() const { return {-x, y, z}; }
};

inline std::string Num(float value) {
    return TrimmedNumber(value, 4);
}

inline std::string V(const P& p) {
    return "[" + Num(p.x) + ", " + Num(p.y) + ", " + Num(p.z) + "]";
}

/// A palette texture of 4 x 2 cells; a shape mapped into a cell takes that cell's colour from the texture.
struct Cell {
    int index;
};

/// The uniform's cells.
inline constexpr Cell kShirt{0}, kPants{1}, kTrim{2}, kSocks{3}, kSleeve{4}, kCapCell{5}, kShoe{6}, kBelt{7};
/// The face's cells.
inline constexpr Cell kSkin{0}, kCheek{1}, kEyeWhite{2}, kPupil{3}, kBrow{4}, kMouth{5}, kNose{6}, kEar{7};

inline std::string CellUv(Cell cell) {
    const float x = static_cast<float>(cell.index % 4) / 4 + 0.125f;
    const float y = static_cast<float>(cell.index / 4) / 2 + 0.25f;
    return "[" + Num(x - 0.02f) + ", " + Num(y - 0.02f) + ", 0.04, 0.04]";
}

/// A palette of eight colours, left to right and bottom to top, as the textures' origin is at the bottom.
inline std::string PaletteSvg(const std::vector<std::string>& colours) {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32">)";
    for (size_t i = 0; i < colours.size() && i < 8; ++i) {
        const int column = static_cast<int>(i % 4);
        const int row = static_cast<int>(i / 4);
        svg += Engine::Format(R"(<rect x="{0}" y="{1}" width="16" height="16" fill="{2}"/>)", column * 16,
                              16 - row * 16, colours[i]);
    }
    return svg + "</svg>";
}

/// One shape of a mesh, written as an inline map.
class Shape {
public:
    static Shape Sphere(const P& at, float radius, int segments = 10) {
        Shape s("Sphere");
        s.m_Fields += ", radius: " + Num(radius) + ", segments: " + std::to_string(segments) + ", pos: " + V(at);
        return s;
    }
    /// From one point to another, each end with its own radius.
    static Shape Capsule(const P& from, const P& to, float fromRadius, float toRadius, int segments = 10) {
        Shape s("Capsule");
        s.m_Fields += ", points: [" + V(from) + ", " + V(to) + "], radius: " + Num(fromRadius) +
                      ", endRadius: " + Num(toRadius) + ", segments: " + std::to_string(segments);
        return s;
    }
    static Shape Cylinder(const P& from, const P& to, float fromRadius, float toRadius, int segments = 10) {
        Shape s("Cylinder");
        s.m_Fields += ", points: [" + V(from) + ", " + V(to) + "], radius: " + Num(fromRadius) +
                      ", endRadius: " + Num(toRadius) + ", segments: " + std::to_string(segments);
        return s;
    }
    static Shape Box(const P& at, const P& size) {
        Shape s("Box");
        s.m_Fields += ", size: " + V(size) + ", pos: " + V(at);
        return s;
    }
    static Shape Quad(const P& at, float width, float height) {
        Shape s("Quad");
        s.m_Fields += ", size: [" + Num(width) + ", " + Num(height) + ", 1], pos: " + V(at);
        return s;
    }
    static Shape Torus(const P& at, float radius, float thickness, int segments = 12) {
        Shape s("Torus");
        s.m_Fields += ", radius: " + Num(radius) + ", width: " + Num(thickness) +
                      ", segments: " + std::to_string(segments) + ", pos: " + V(at);
        return s;
    }
    /// A profile of (radius, y) points turned about the y axis.
    static Shape Lathe(const std::vector<std::pair<float, float>>& profile, const P& at, int segments = 10) {
        Shape s("Lathe");
        s.m_Fields += ", points: [";
        for (size_t i = 0; i < profile.size(); ++i) {
            s.m_Fields += (i ? ", [" : "[") + Num(profile[i].first) + ", " + Num(profile[i].second) + ", 0]";
        }
        s.m_Fields += "], segments: " + std::to_string(segments) + ", pos: " + V(at);
        return s;
    }

    Shape& Scale(const P& k) { return Add("scale: " + V(k)); }
    Shape& Rotate(const P& euler) { return Add("rot: " + V(euler)); }
    Shape& In(Cell cell) { return Add("uv: " + CellUv(cell)); }
    /// Turns the faces inward, as the inside of a shell is seen.
    Shape& Inverted() { return Add("inverted: true"); }
    Shape& Color(const std::string& hex) { return Add("color: \"" + hex + "\""); }
    Shape& SubMesh(int index) { return Add("subMesh: " + std::to_string(index)); }
    Shape& Bone(const std::string& bone) { return Add("bone: " + bone); }
    /// Hands the shape over from one bone at its first end to another at its second.
    Shape& Bones(const std::string& first, const std::string& second) {
        return Add("bone: " + first + ", bone2: " + second);
    }

    std::string Yaml() const { return "{" + m_Fields + "}"; }

private:
    explicit Shape(const char* kind) : m_Fields(std::string("shape: ") + kind) {}
    Shape& Add(const std::string& field) {
        m_Fields += ", " + field;
        return *this;
    }

    std::string m_Fields;
};

/// A mesh asset of shapes, with the bones it is skinned to at their rest positions, or none.
struct Bone {
    std::string name;
    P rest;
};

inline std::string MeshYaml(const std::string& name, const std::vector<Shape>& shapes,
                            const std::vector<Bone>& bones = {}) {
    std::string yaml = name + ":\n  $type: Mesh\n";
    if (!bones.empty()) {
        yaml += "  bones:\n";
        for (const Bone& bone : bones) {
            // The bind pose takes the mesh's space to the bone's: the inverse of the bone's rest position.
            yaml += "    - [" + bone.name + ", [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, " + Num(-bone.rest.x) + ", " +
                    Num(-bone.rest.y) + ", " + Num(-bone.rest.z) + ", 1]]\n";
        }
    }
    yaml += "  shapes:\n";
    for (const Shape& shape : shapes) yaml += "    - " + shape.Yaml() + "\n";
    return yaml;
}

/// A stable number from a name, to vary faces and builds from one player to the next.
inline uint32_t Hash(const std::string& text) {
    uint32_t h = 2166136261u;
    for (const char c : text) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

/// A value in [0, 1) taken from bits of a hash.
inline float Unit(uint32_t hash, int salt) {
    uint32_t h = hash ^ (0x9e3779b9u * static_cast<uint32_t>(salt + 1));
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xffff) / 65536.0f;
}

}  // namespace Pack::Avatar
