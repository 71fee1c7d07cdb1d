/*
 * Builds a five-sided chart as a coloured mesh and drives a pair of such charts together. Setters
 * for rate, parameters and colour store their value and go straight to UpdateMesh, which
 * recomputes the tips and refills the one mesh the component keeps. KuiRaderChart holds no
 * geometry: it passes the same parameters to both of its charts and animates only their overall
 * rates, so parameters and animation can change independently.
 */
#include "src/ui/widgets/UIRaderChart.h"

#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace Korvex {

REGISTER(UIRaderChart, KuiRaderChart)

void UIRaderChart::SetScaleRate(float rate) {
    m_scaleRate = rate;
    UpdateMesh();
}

void UIRaderChart::SetScale(float scaleP0, float scaleP1, float scaleP2, float scaleP3, float scaleP4) {
    m_scaleP = {scaleP0, scaleP1, scaleP2, scaleP3, scaleP4};
    UpdateMesh();
}

void UIRaderChart::SetColor(const Color& color) {
    m_color = color;
    UpdateMesh();
}

void UIRaderChart::OnFrame() {
    // Catches a rate that differs from the one last seen here, so the mesh follows it without a
    // rebuild on every frame.
    if (m_scaleRate == m_preScaleRate) return;
    m_preScaleRate = m_scaleRate;
    UpdateMesh();
}

// Stores the full-scale points only; the mesh shows them after the next UpdateMesh.
void UIRaderChart::SetLocalTips(const std::array<Vector2, kAxes>& tips) {
    m_localP0 = tips[0];
    m_localP1 = tips[1];
    m_localP2 = tips[2];
    m_localP3 = tips[3];
    m_localP4 = tips[4];
}

void UIRaderChart::UpdateMesh() {
    const std::array<Vector2, kAxes> local = {m_localP0, m_localP1, m_localP2, m_localP3, m_localP4};
    for (size_t axis = 0; axis < static_cast<size_t>(kAxes); ++axis) {
        // A full-scale point (0, 100) with parameter 0.5 and rate 0.88 gives the tip (0, 44).
        m_p[axis] = local[axis] * (m_scaleP[axis] * m_scaleRate);
    }
    const Ref<Engine::MeshRenderer> renderer = GetComponent<Engine::MeshRenderer>();
    if (!m_mesh) {
        // A mesh already on the renderer is adopted and overwritten; a new one is made only where
        // there is none. Without a renderer the mesh still exists, so ChartMesh has something to
        // return.
        if (renderer && !renderer->SharedMesh()) renderer->SetMesh(std::make_shared<Engine::Mesh>());
        m_mesh = renderer ? renderer->SharedMesh() : std::make_shared<Engine::Mesh>();
    }
    m_mesh->Clear();
    m_mesh->SetName("RaderChartPlane");
    std::vector<Engine::Vertex> vertices(kAxes + 1);
    vertices[0].position = Vector3::Zero;
    vertices[0].uv = {0, 0};
    for (size_t i = 0; i < static_cast<size_t>(kAxes); ++i) {
        vertices[i + 1].position = {m_p[i].x, m_p[i].y, 0};
        vertices[i + 1].uv = {1, 0};
    }
    for (Engine::Vertex& vertex : vertices) vertex.color = Color32(m_color);
    m_mesh->SetVertices(std::move(vertices));
    // A fan around vertex 0, the centre: tips are vertices 1 to 5, and the last triangle goes from
    // 5 back to 1 to close the shape.
    m_mesh->SetTriangles({0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 1});
    m_mesh->RecalculateNormals();
    if (renderer) renderer->SetMesh(m_mesh);
}

void KuiRaderChart::SetTeamParameter(float scaleP0, float scaleP1, float scaleP2, float scaleP3, float scaleP4) {
    SetScale(scaleP0, scaleP1, scaleP2, scaleP3, scaleP4);
}

void KuiRaderChart::SetScale(float scaleP0, float scaleP1, float scaleP2, float scaleP3, float scaleP4) {
    if (m_uiRaderChart) m_uiRaderChart->SetScale(scaleP0, scaleP1, scaleP2, scaleP3, scaleP4);
    if (m_uiRaderChartBg) m_uiRaderChartBg->SetScale(scaleP0, scaleP1, scaleP2, scaleP3, scaleP4);
}

void KuiRaderChart::RunAnimation() {
    // The tweens capture the chart references themselves and test them at each step, since a chart
    // may be unset or gone by then.
    const Ref<UIRaderChart> value = m_uiRaderChart;
    const Ref<UIRaderChart> background = m_uiRaderChartBg;
    Engine::Tweens::FromTo<float>(
        [value](float rate) {
            if (value) value->SetScaleRate(rate);
        },
        0.2f, 0.88f, AnimationTime)
        .SetTarget(this);
    Engine::Tweens::FromTo<float>(
        [background](float rate) {
            if (background) background->SetScaleRate(rate);
        },
        0.2f, 1.0f, AnimationTime)
        .SetTarget(this);
}

}  // namespace Korvex
