#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Shader.h"

namespace Engine {
namespace {

std::vector<DrawSource::Submit>& Sources() {
    static std::vector<DrawSource::Submit> sources;
    return sources;
}

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) {
        return a.queue < b.queue;
    }
    if (a.order != b.order) {
        return a.order < b.order;
    }
    return a.queue <= RenderQueue::kLastOpaque ? a.distance < b.distance : a.distance > b.distance;
}

}  // namespace

DrawList::DrawList(const Camera& camera)
    : m_Camera(camera),
      m_Layers(static_cast<uint32_t>(camera.CullingMask())),
      m_View(camera.WorldToCameraMatrix()),
      m_HalfHeight(camera.HalfHeightAt(1)),
      m_HalfWidth(m_HalfHeight * camera.Aspect()) {}

bool DrawList::Sees(const Vector3& centre, float radius) const {
    const Vector3 point = m_View.MultiplyPoint(centre);
    const auto withinSides = [&](float offset, float half) {
        return m_Camera.Orthographic() ? Math::Abs(offset) <= half + radius
                                       : Math::Abs(offset) <= half * point.z + radius * Math::Sqrt(1 + half * half);
    };
    return point.z + radius >= m_Camera.NearClipPlane() && point.z - radius <= m_Camera.FarClipPlane() &&
           withinSides(point.x, m_HalfWidth) && withinSides(point.y, m_HalfHeight);
}

float DrawList::DistanceTo(const Vector3& point) const {
    const float distance = m_View.MultiplyPoint(point).z;
    return Math::IsNaN(distance) ? 0 : distance;
}

std::span<const DrawItem> DrawList::Sorted() {
    std::ranges::stable_sort(m_Items, DrawsBefore);
    return m_Items;
}

DrawSource::DrawSource(Submit submit) {
    Sources().push_back(submit);
}

void DrawSource::SubmitAll(DrawList& list) {
    for (const Submit submit : Sources()) {
        submit(list);
    }
}

}  // namespace Engine
