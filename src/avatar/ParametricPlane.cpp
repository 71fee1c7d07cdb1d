/*
 * Turns a requested size, subdivision, orientation and two flip flags into a flat grid mesh on the
 * object's mesh renderer. Callers write the underscored fields; CreateMesh, run on each frame,
 * copies them to the applied fields when any differ and calls ShowMesh, which builds from the
 * applied fields alone. Creation calls ShowMesh directly, so a mesh exists before the first
 * comparison.
 */
#include "src/avatar/ParametricPlane.h"

#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace Korvex {

REGISTER(ParametricPrimitive)
REGISTER(ParametricPlane)

void ParametricPrimitive::Reset() {
    _subdivisionsHeight = 1;
    _subdivisionsWidth = 1;
    _align = eAlign::alignY;
    _invert = false;
    _invertNormal = false;
}

// Only the requested values go back to their defaults; the mesh follows at the next CreateMesh.
void ParametricPlane::Reset() {
    ParametricPrimitive::Reset();
    _height = 1;
    _width = 1;
}

void ParametricPlane::CreateMesh() {
    if (_subdivisionsHeight == subdivisionsHeight && _subdivisionsWidth == subdivisionsWidth && _align == align &&
        _invert == invert && _invertNormal == invertNormal && _width == width && _height == height)
        return;
    subdivisionsHeight = _subdivisionsHeight;
    subdivisionsWidth = _subdivisionsWidth;
    align = _align;
    invert = _invert;
    invertNormal = _invertNormal;
    width = _width;
    height = _height;
    ShowMesh();
}

void ParametricPlane::ShowMesh() {
    // The clamps act on the applied values. At least one cell each way keeps the divisions below
    // from dividing by zero, and a negative size collapses to zero.
    if (subdivisionsHeight < 1) subdivisionsHeight = 1;
    if (subdivisionsWidth < 1) subdivisionsWidth = 1;
    if (height < 0) height = 0;
    if (width < 0) width = 0;
    const float dh = demiHeight = height / 2;
    const float dw = demiWidth = width / 2;
    // The width axis changes sign when mirrored.
    const float w = invert ? -dw : dw;
    switch (align) {
        case eAlign::alignX:
            topLeft = {0, dh, -w}, topRight = {0, dh, w}, bottomLeft = {0, -dh, -w}, bottomRight = {0, -dh, w};
            break;
        case eAlign::alignZ:
            topLeft = {w, dh, 0}, topRight = {-w, dh, 0}, bottomLeft = {w, -dh, 0}, bottomRight = {-w, -dh, 0};
            break;
        default:
            topLeft = {-w, 0, dh}, topRight = {w, 0, dh}, bottomLeft = {-w, 0, -dh}, bottomRight = {w, 0, -dh};
            break;
    }
    // Up cross right: for alignY without mirroring, (0, 0, 1) x (1, 0, 0) = (0, 1, 0). Mirroring
    // reverses the width axis and so turns this normal over as well.
    normal = Vector3::Cross((topLeft - bottomLeft).Normalized(), (bottomRight - bottomLeft).Normalized());
    if (invertNormal) normal = -normal;

    newVertices.clear();
    newNormals.clear();
    newUV.clear();
    newTriangles.clear();
    Engine::Mesh& mesh = GetComponent<Engine::MeshRenderer>()->OwnMesh();
    mesh.Clear();

    const Vector3 right = (topRight - topLeft).Normalized();
    const Vector3 down = (bottomLeft - topLeft).Normalized();
    // Vertices run row by row from the top left and neighbouring cells share them, so two cells
    // across and one down need 6. V falls from 1 in the top row to 0 in the bottom one.
    for (int r = 0; r <= subdivisionsHeight; ++r) {
        for (int c = 0; c <= subdivisionsWidth; ++c) {
            newVertices.push_back(topLeft + right * (width / static_cast<float>(subdivisionsWidth) * c) +
                                  down * (height / static_cast<float>(subdivisionsHeight) * r));
            newUV.push_back(
                {static_cast<float>(c) / subdivisionsWidth, 1 - static_cast<float>(r) / subdivisionsHeight});
            newNormals.push_back(normal);
        }
    }
    // With two cells across, a row holds three vertices, so row 1, column 0 is vertex 3.
    const auto index = [&](int r, int c) { return static_cast<uint32_t>(r * (subdivisionsWidth + 1) + c); };
    for (int r = 0; r < subdivisionsHeight; ++r) {
        for (int c = 1; c <= subdivisionsWidth; ++c) {
            const uint32_t bl = index(r + 1, c - 1), tl = index(r, c - 1), tr = index(r, c), br = index(r + 1, c);
            // The winding is reversed together with the normal, so the facing side and the
            // lighting agree. A single cell gives 2,0,1 and 2,1,3, or 2,1,0 and 2,3,1 when
            // inverted.
            if (invertNormal)
                newTriangles.insert(newTriangles.end(), {bl, tr, tl, bl, br, tr});
            else
                newTriangles.insert(newTriangles.end(), {bl, tl, tr, bl, tr, br});
        }
    }
    std::vector<Engine::Vertex> vertices(newVertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = newVertices[i];
        vertices[i].uv = newUV[i];
        vertices[i].normal = newNormals[i];
    }
    mesh.SetName("ParametricPlane");
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(newTriangles);
}

void ParametricPlane::OnDestroyed() {
    if (const Ref<Engine::MeshRenderer> renderer = GetComponent<Engine::MeshRenderer>()) renderer->SetMesh(nullptr);
}

}  // namespace Korvex
