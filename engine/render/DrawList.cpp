#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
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

bool SameSkin(std::span<const Matrix4> a, std::span<const Matrix4> b) {
    return a.data() == b.data() ? a.size() == b.size() : std::ranges::equal(a, b);
}

/// Whether `next` draws the sub-mesh right after those of `item`, with everything else the same, so that both are
/// one range of the mesh's triangles drawn once.
bool Continues(const DrawItem& item, const DrawItem& next) {
    return next.mesh == item.mesh && next.subMesh == item.subMesh + item.subMeshCount &&
           (next.material == item.material ||
            (next.material && item.material && next.material->DrawsLike(*item.material))) &&
           next.texture == item.texture && next.mask == item.mask && next.layer == item.layer &&
           next.queue == item.queue && next.order == item.order && !item.clip && !next.clip && next.tint == item.tint &&
           SameSkin(item.skin, next.skin) && (!item.skin.empty() || next.toWorld == item.toWorld);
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
    size_t kept = 0;
    for (size_t i = 0; i < m_Items.size(); ++i) {
        if (kept > 0 && Continues(m_Items[kept - 1], m_Items[i])) {
            m_Items[kept - 1].subMeshCount += m_Items[i].subMeshCount;
        } else {
            m_Items[kept++] = m_Items[i];
        }
    }
    m_Items.resize(kept);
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
