/*
 * Builds camera-facing strips of quads for lines and trails. Both renderers gather their points in
 * `Submit` and pass them to `AddBand`, which rebuilds the mesh on each call because the strip
 * turns with the camera. A trail records its object's path in `OnLateFrame`, adding at the front
 * of `m_Points` and dropping at the back, and `Submit` only reads that record.
 */
#include "engine/render/renderers/LineRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr size_t kMaxTrailPoints = 1024;

}  // namespace

REGISTER(BandRenderer)
REGISTER(LineRenderer)
REGISTER(TrailRenderer)

void BandRenderer::SetWidth(float start, float end) {
    m_StartWidth = start;
    m_EndWidth = end;
}

void BandRenderer::SetColors(const Color& start, const Color& end) {
    m_StartColor = start;
    m_EndColor = end;
}

void BandRenderer::AddBand(DrawList& list, std::span<const Vector3> points) {
    if (points.size() < 2) {
        return;
    }
    std::vector<float> distances{0};
    for (size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + Vector3::Distance(points[i - 1], points[i]));
    }
    const Camera& camera = list.GetCamera();
    const Vector3 eye = camera.Object().Position();
    const Vector3 ahead = camera.Object().Forward();

    m_Band.Clear();
    std::array<Vertex, 2> previous;
    for (size_t i = 0; i < points.size(); ++i) {
        // The direction spans both neighbours, so that the quads meeting at a point share one
        // edge; the first and last points have a single neighbour and use that.
        const Vector3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        const Vector3 view = camera.Orthographic() ? ahead : points[i] - eye;
        // By distance, not by index: points 0, 1 and 4 units along get 0, 0.25 and 1.
        const float t = Math::InverseLerp(0, distances.back(), distances[i]);
        const Vector3 side = Vector3::Cross(view, along).Normalized() * (Math::Lerp(m_StartWidth, m_EndWidth, t) / 2);
        const Color32 color = Color::Lerp(m_StartColor, m_EndColor, t);
        const std::array edge{Vertex{points[i] - side, {t, 0}, color}, Vertex{points[i] + side, {t, 1}, color}};
        if (i > 0) {
            m_Band.AddQuad({previous[0], previous[1], edge[1], edge[0]});
        }
        previous = edge;
    }
    // The item points at `m_Band`, which the next call clears, so a renderer can add one band per
    // submission.
    Add(list, {.mesh = &m_Band}, 0, points[points.size() / 2]);
}

void LineRenderer::Submit(DrawList& list) {
    std::vector<Vector3> points = m_Positions;
    if (!m_UseWorldSpace) {
        for (Vector3& point : points) {
            point = Object().TransformPoint(point);
        }
    }
    AddBand(list, points);
}

float TrailRenderer::Length() const {
    float length = 0;
    for (size_t i = 1; i < m_Points.size(); ++i) {
        length += Vector3::Distance(m_Points[i - 1].position, m_Points[i].position);
    }
    return length;
}

void TrailRenderer::OnLateFrame() {
    m_Clock = m_Points.empty() ? 0 : m_Clock + Time::Delta();
    if (m_Emitting) {
        const Vector3 position = Object().Position();
        if (m_Points.empty() || Vector3::Distance(position, m_Points.front().position) >= m_MinDistance) {
            m_Points.push_front({position, m_Clock});
        }
    }
    // A lifetime of 0 turns off ageing, but the cap on the count still holds.
    while (m_Points.size() > kMaxTrailPoints ||
           (m_Lifetime > 0 && !m_Points.empty() && m_Clock - m_Points.back().time > m_Lifetime)) {
        m_Points.pop_back();
    }
}

void TrailRenderer::OnDisabled() {
    BandRenderer::OnDisabled();
    Clear();
}

void TrailRenderer::Submit(DrawList& list) {
    std::vector<Vector3> points;
    if (m_Emitting) {
        // The newest recorded point can lag behind the object by up to `m_MinDistance`, so the
        // band starts at the object itself.
        points.push_back(Object().Position());
    }
    float left = m_MaxLength;
    for (const Point& point : m_Points) {
        if (points.empty()) {
            points.push_back(point.position);
        } else if (left > 0 && point.position != points.back()) {
            // Measured before the push changes `points.back()`. With 5 left and points at 0, 3 and
            // 7, the band ends at 5 and `left` drops to -2, which stops it.
            const float step = Vector3::Distance(points.back(), point.position);
            points.push_back(Vector3::MoveTowards(points.back(), point.position, left));
            left -= step;
        }
    }
    AddBand(list, points);
}

}  // namespace Engine
