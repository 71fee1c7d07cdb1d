#include "engine/render/DrawList.h"

#include <algorithm>
#include <compare>
#include <map>
#include <optional>

#include "engine/base/Reset.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

namespace Engine {
namespace {

std::vector<DrawSource::Submit>& Sources() {
    static std::vector<DrawSource::Submit> sources;
    return sources;
}

/// Where an item goes in the drawing order: by queue, then by order, then opaque queues near to far and the others
/// far to near. Worked out once for each item, so that the sort moves these and not the items.
struct SortKey {
    int queue;
    int order;
    float distance;  ///< Negated outside the opaque queues.
    uint32_t index;  ///< Of the item, as it was added.

    explicit SortKey(const DrawItem& item, size_t at)
        : queue(item.queue),
          order(item.order),
          distance(item.queue <= RenderQueue::kLastOpaque ? item.distance : -item.distance),
          index(static_cast<uint32_t>(at)) {}

    bool operator<(const SortKey& other) const {
        if (queue != other.queue) {
            return queue < other.queue;
        }
        if (order != other.order) {
            return order < other.order;
        }
        return distance < other.distance;
    }
};

/// The order to draw the items in, as their indices; equal ones keep the order they were added in.
void SortForDrawing(const std::vector<DrawItem>& items, std::vector<uint32_t>& order) {
    static std::vector<SortKey> keys;
    keys.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        keys.emplace_back(items[i], i);
    }
    std::stable_sort(keys.begin(), keys.end());
    order.clear();
    for (const SortKey& key : keys) {
        order.push_back(key.index);
    }
}

bool SameSkin(std::span<const Matrix4> a, std::span<const Matrix4> b) {
    return a.data() == b.data() ? a.size() == b.size() : std::ranges::equal(a, b);
}

/// Whether two items differ only in their geometry: one call could draw both.
bool DrawsAlike(const DrawItem& a, const DrawItem& b) {
    // The cheap tests first: the materials' values and the skins are long to compare.
    return a.texture == b.texture && a.mask == b.mask && a.layer == b.layer && a.queue == b.queue &&
           a.order == b.order && !a.clip && !b.clip && a.tint == b.tint && a.skin.size() == b.skin.size() &&
           (!a.skin.empty() || a.toWorld == b.toWorld) &&
           (a.material == b.material || (a.material && b.material && a.material->DrawsLike(*b.material))) &&
           SameSkin(a.skin, b.skin);
}

/// Whether `next` draws the sub-mesh right after those of `item` alike, so that both are one range of the mesh's
/// triangles.
bool Continues(const DrawItem& item, const DrawItem& next) {
    return next.mesh == item.mesh && next.subMesh == item.subMesh + item.subMeshCount && DrawsAlike(item, next);
}

/// Whether an item's picture does not depend on what was drawn before it: it is opaque and hides what lies behind
/// it by depth alone, so it may be drawn before or after its neighbours in the queue.
bool OrderFree(const DrawItem& item) {
    if (!item.material || item.clip || item.queue > RenderQueue::kLastOpaque) {
        return false;
    }
    const Shader& shader = *item.material->GetShader();
    return (shader.blend == Shader::Blend::Opaque || shader.blend == Shader::Blend::Cutout) && shader.depthTest &&
           !shader.background && shader.passes == 1 && !item.material->onTop && item.material->decal == 0;
}

/// Within each run of items of one queue and order that may be drawn in any order, puts those that draw alike next
/// to the first of their kind, so that they can be joined. Nothing moves across an item whose order matters. Works
/// on the order of the items, as their indices, and moves no item.
void GatherAlike(const std::vector<DrawItem>& items, std::vector<uint32_t>& order) {
    static std::vector<size_t> firsts;  // of each kind, in the run
    static std::vector<std::pair<size_t, uint32_t>> kinds;
    const auto at = [&](size_t i) -> const DrawItem& { return items[order[i]]; };
    for (size_t begin = 0, end = 0; begin < order.size(); begin = end) {
        end = begin + 1;
        if (!OrderFree(at(begin))) {
            continue;
        }
        while (end < order.size() && at(end).queue == at(begin).queue && at(end).order == at(begin).order &&
               OrderFree(at(end))) {
            ++end;
        }
        if (end - begin < 3) {
            continue;
        }
        firsts.clear();
        kinds.clear();
        for (size_t i = begin; i < end; ++i) {
            const auto first = std::ranges::find_if(firsts, [&](size_t j) { return DrawsAlike(at(j), at(i)); });
            const size_t kind = first == firsts.end() ? i : *first;
            if (kind == i) {
                firsts.push_back(i);
            }
            kinds.emplace_back(kind, order[i]);
        }
        if (firsts.size() == end - begin) {
            continue;
        }
        std::ranges::stable_sort(kinds, {}, &std::pair<size_t, uint32_t>::first);
        for (size_t i = begin; i < end; ++i) {
            order[i] = kinds[i - begin].second;
        }
    }
}

/// Meshes made of the drawn sub-meshes of several, for parts that draw alike. Each is kept while lists go on asking
/// for it, and a source that changes makes a new one.
class JoinedMeshes {
public:
    const Mesh* Get(std::span<const DrawItem> parts) {
        m_Key.clear();
        for (const DrawItem& part : parts) {
            m_Key.push_back({part.mesh, part.mesh->Revision(), part.subMesh, part.subMeshCount});
        }
        auto found = m_Joined.find(m_Key);
        if (found == m_Joined.end()) {
            found = m_Joined.emplace(m_Key, Entry{Join(parts)}).first;
        }
        found->second.used = m_Clock;
        return found->second.mesh.get();
    }

    /// Counts one list; now and then forgets the meshes that no recent list used.
    void Tick() {
        if (++m_Clock % kSweepEvery == 0) {
            std::erase_if(m_Joined, [&](const auto& joined) { return m_Clock - joined.second.used > kKeptFor; });
        }
    }

private:
    static constexpr uint64_t kSweepEvery = 256;
    static constexpr uint64_t kKeptFor = 2048;

    struct Part {
        const Mesh* mesh;
        uint64_t revision;
        int subMesh;
        int count;
        auto operator<=>(const Part&) const = default;
    };
    struct Entry {
        std::shared_ptr<Mesh> mesh;
        uint64_t used = 0;
    };

    static std::shared_ptr<Mesh> Join(std::span<const DrawItem> parts) {
        auto joined = std::make_shared<Mesh>();
        std::vector<Vertex> vertices;
        Mesh::Indices indices;
        for (const DrawItem& part : parts) {
            const auto base = static_cast<uint32_t>(vertices.size());
            vertices.insert(vertices.end(), part.mesh->Vertices().begin(), part.mesh->Vertices().end());
            for (int subMesh = part.subMesh; subMesh < part.subMesh + part.subMeshCount; ++subMesh) {
                for (const uint32_t index : part.mesh->Triangles(subMesh)) {
                    indices.push_back(base + index);
                }
            }
        }
        joined->SetName(parts.front().mesh->Name() + " (joined)");
        joined->SetVertices(std::move(vertices));
        joined->SetTriangles(std::move(indices));
        return joined;
    }

    std::map<std::vector<Part>, Entry> m_Joined;
    std::vector<Part> m_Key;
    uint64_t m_Clock = 0;
};

std::optional<JoinedMeshes> s_Joined;
OnReset s_ResetJoined{[] { s_Joined.reset(); }};

/// Room for the items of a list, kept from the list before: lists of one camera are alike from frame to frame.
std::vector<DrawItem>& SpareItems() {
    static std::vector<DrawItem> spare;
    return spare;
}

}  // namespace

DrawList::DrawList(const Camera& camera)
    : m_Camera(camera),
      m_Layers(static_cast<uint32_t>(camera.CullingMask())),
      m_View(camera.WorldToCameraMatrix()),
      m_HalfHeight(camera.HalfHeightAt(1)),
      m_HalfWidth(m_HalfHeight * camera.Aspect()) {
    m_Items.swap(SpareItems());
}

DrawList::~DrawList() {
    m_Items.clear();
    if (m_Items.capacity() > SpareItems().capacity()) {
        m_Items.swap(SpareItems());
    }
}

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

float DrawList::ViewShareOf(const Vector3& point, float length) const {
    if (m_Camera.Orthographic()) {
        return length / (2 * m_HalfHeight);
    }
    const float distance = DistanceTo(point);
    return distance > 0 ? length / (2 * m_HalfHeight * distance) : 0;
}

std::span<const DrawItem> DrawList::Sorted() {
    // The order is worked out on indices, and the items are moved once.
    static std::vector<uint32_t> order;
    static std::vector<DrawItem> sorted;
    SortForDrawing(m_Items, order);
    GatherAlike(m_Items, order);
    sorted.clear();
    for (const uint32_t index : order) {
        sorted.push_back(m_Items[index]);
    }
    m_Items.swap(sorted);
    size_t kept = 0;
    for (size_t i = 0; i < m_Items.size(); ++i) {
        if (kept > 0 && Continues(m_Items[kept - 1], m_Items[i])) {
            m_Items[kept - 1].subMeshCount += m_Items[i].subMeshCount;
        } else {
            m_Items[kept++] = m_Items[i];
        }
    }
    m_Items.resize(kept);
    // Neighbours that draw alike become one mesh: the parts of a skinned figure, and opaque pieces in one place.
    JoinedMeshes& joined = s_Joined ? *s_Joined : s_Joined.emplace();
    joined.Tick();
    kept = 0;
    for (size_t begin = 0, end = 0; begin < m_Items.size(); begin = end) {
        end = begin + 1;
        const bool joinable = m_Items[begin].mesh && (!m_Items[begin].skin.empty() || OrderFree(m_Items[begin]));
        while (end < m_Items.size() && joinable && m_Items[end].mesh && DrawsAlike(m_Items[begin], m_Items[end])) {
            ++end;
        }
        DrawItem item = m_Items[begin];
        if (end - begin > 1) {
            item.mesh = joined.Get(std::span(m_Items).subspan(begin, end - begin));
            item.subMesh = 0;
            item.subMeshCount = 1;
        }
        m_Items[kept++] = item;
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
