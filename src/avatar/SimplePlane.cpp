/*
 * Builds a four-vertex quad centred on the object's origin. The setters rebuild it at once, while
 * a new width or height is noticed on the next frame by comparison with the size last built.
 */
#include "src/avatar/SimplePlane.h"

#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace Korvex {

REGISTER(SimplePlane)

void SimplePlane::SetUV(float u0, float v0, float u1, float v1) {
    m_uv0 = {u0, v0};
    m_uv1 = {u1, v1};
    UpdateMesh();
}

void SimplePlane::SetColor(const Color& color) {
    m_color = color;
    UpdateMesh();
}

void SimplePlane::UpdateMesh() {
    // Recording the built size keeps OnFrame from rebuilding again until the size changes.
    m_width = width;
    m_height = height;
    const float right = width / 2;
    const float top = height / 2;

    Engine::Mesh& mesh = GetComponent<Engine::MeshRenderer>()->OwnMesh();
    mesh.Clear();
    mesh.SetName("SimplePlane");
    mesh.SetVertices({{{-right, top}, {m_uv0.x, m_uv1.y}, m_color},
                      {{right, top}, m_uv1, m_color},
                      {{-right, -top}, m_uv0, m_color},
                      {{right, -top}, {m_uv1.x, m_uv0.y}, m_color}});
    // Corners are numbered top left, top right, bottom left, bottom right; both triangles wind the
    // same way.
    mesh.SetTriangles({0, 1, 2, 3, 2, 1});
    mesh.RecalculateNormals();
}

void SimplePlane::OnFrame() {
    if (width != m_width || height != m_height) UpdateMesh();
}

}  // namespace Korvex
