#pragma once

#include <vector>

#include "src/Prelude.h"

namespace Korvex {

/// Base of the meshes built at run time from a few parameters. Every parameter is held twice: the requested value
/// (leading underscore) and the value the current mesh was built from.
class ParametricPrimitive : public Component {
public:
    NESTED_ENUM(eAlign, int, alignX = 0, alignY = 1, alignZ = 2)

    int _subdivisionsHeight = 1;
    int _subdivisionsWidth = 1;
    eAlign _align = eAlign::alignY;
    bool _invert = false;
    bool _invertNormal = false;

    virtual const char* getName() const { return "ParametricPrimitive"; }
    virtual void Reset();
    virtual void ShowMesh() {}

protected:
    int subdivisionsHeight = 1;
    int subdivisionsWidth = 1;
    eAlign align = eAlign::alignY;
    bool invert = false;
    bool invertNormal = false;
    Vector3 normal;
    std::vector<Vector3> newVertices;
    std::vector<Vector3> newNormals;
    std::vector<Vector2> newUV;
    std::vector<uint32_t> newTriangles;

    REFLECT(ParametricPrimitive, Component, _subdivisionsHeight, _subdivisionsWidth, _align, _invert, _invertNormal,
            subdivisionsHeight, subdivisionsWidth, align, invert, invertNormal)
};

/// A subdivided rectangle of a given size in one of three orientations, on its object's mesh renderer.
class ParametricPlane final : public ParametricPrimitive {
public:
    float _height = 1;
    float _width = 1;

    const char* getName() const override { return "ParametricPlane"; }
    void Reset() override;
    /// Applies the requested values and rebuilds when any of them changed.
    void CreateMesh();
    void ShowMesh() override;

    float Width() const { return width; }
    float Height() const { return height; }

protected:
    void OnCreated() override { ShowMesh(); }
    void OnFrame() override { CreateMesh(); }
    void OnDestroyed() override;

private:
    float height = 1;
    float width = 1;
    float demiHeight = 0.5f;
    float demiWidth = 0.5f;
    Vector3 topLeft;
    Vector3 topRight;
    Vector3 bottomLeft;
    Vector3 bottomRight;

    REFLECT(ParametricPlane, ParametricPrimitive, _height, _width, height, width)
};

}  // namespace Korvex
