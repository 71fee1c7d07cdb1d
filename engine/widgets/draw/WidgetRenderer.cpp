#include "engine/widgets/draw/WidgetRenderer.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>

#include "engine/base/Reset.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/draw/PanelContent.h"
#include "engine/widgets/draw/SharedSheet.h"

namespace Engine {

namespace {

/// Room left in the queues after a widget whose queue was asked for.
constexpr int kRoomForMeshes = 1;
/// How far on in the list of a panel's widgets as it was a widget is looked for when those before it have changed:
/// a few rows of a list coming or going.
constexpr size_t kRealignWindow = 128;
constexpr float kUnitTolerance = 1e-5f;
/// How many widgets ahead of the one being checked are asked of memory: each check reads a few lines of a widget
/// that lies anywhere on the heap, and a long list's widgets are rarely still in the caches.
constexpr size_t kFetchAhead = 4;
constexpr size_t kLine = 64;
/// How much of a widget is asked for: the base's lines and those of its kind after them, which the check of a sprite
/// or a label reads too (a label, the largest kind that draws, holds about 760 bytes).
constexpr size_t kWidgetSpan = 768;

/// A widget as its panel was last built with it.
struct DrawnWidget {
    Ref<Widget> widget;
    float alpha = 0;
    uint64_t version = 0;
    Matrix4 toPanel;
    bool endsBatch = false;
    /// Where the last build put its vertices: the batch and the range in its mesh.
    uint32_t batch = 0;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
};

struct Batch {
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
    int queue = 0;
};

/// A batch as a build puts it together, before it is given a mesh.
struct BuiltBatch {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
    int queue = 0;
    std::vector<Vertex> vertices;
    Mesh::Indices indices;
};

struct PanelCache {
    Ref<Panel> panel;
    std::vector<DrawnWidget> widgets;
    /// The widgets as they were, from the first that is no longer at its place, while the list is brought up to date.
    std::vector<DrawnWidget> before;
    std::vector<Batch> batches;
    size_t batchCount = 0;
    /// The widgets whose inherited alpha alone changed since the last build, whose vertices take it in place.
    std::vector<size_t> faded;
    /// The widgets whose placement on the panel alone changed since the last build, as a turning or sliding widget
    /// does: their vertices take their new place where they are, as nothing else of the batches changes with it.
    std::vector<size_t> moved;
    /// The newest version of the trees below the panel's object when the widgets were last placed, if they were.
    std::optional<uint64_t> placedBelow;
    int firstQueue = -1;
    int nextQueue = 0;
    /// The panel's local-to-world matrix, while the transform version is the one noted.
    std::optional<uint64_t> worldVersion;
    Matrix4 toWorld = Matrix4::Identity();
};

/// The versions of the transforms between objects and a panel (`SceneObject::TransformVersionBelow`), each object's
/// worked out once a pass: the widgets of a list's rows share most of the objects above them. The objects looked up
/// are kept in a table of open addressing that a pass leaves standing and the next one forgets by its number, so that
/// a pass over hundreds of widgets allocates and frees nothing.
class VersionsBelow {
public:
    void Clear() {
        m_Count = 0;
        if (++m_Pass == 0) {
            for (Slot& slot : m_Slots) slot.pass = 0;
            m_Pass = 1;
        }
    }

    uint64_t Below(const SceneObject& object, const SceneObject& panel) {
        if (&object == &panel) return 0;
        const SceneObject* parent = object.Parent().Get();
        const uint64_t own = parent ? object.TransformVersionBelow(*parent) : object.TransformVersion();
        if (!parent || parent == &panel) return own;
        if (const uint64_t* known = Find(parent)) return Math::Max(own, *known);
        const uint64_t above = Below(*parent, panel);
        Insert(parent, above);
        return Math::Max(own, above);
    }

private:
    struct Slot {
        const SceneObject* object = nullptr;
        uint64_t version = 0;
        uint32_t pass = 0;
    };

    static constexpr size_t kFirstSize = 256;

    size_t Home(const SceneObject* object) const {
        // Fibonacci hashing of the address, whose low bits are alike for all objects.
        const uint64_t hash = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(object)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(hash >> m_Shift);
    }

    const uint64_t* Find(const SceneObject* object) const {
        if (m_Slots.empty()) return nullptr;
        const size_t mask = m_Slots.size() - 1;
        for (size_t at = Home(object);; at = (at + 1) & mask) {
            const Slot& slot = m_Slots[at];
            if (slot.pass != m_Pass) return nullptr;
            if (slot.object == object) return &slot.version;
        }
    }

    void Insert(const SceneObject* object, uint64_t version) {
        if (2 * (m_Count + 1) > m_Slots.size()) Grow();
        const size_t mask = m_Slots.size() - 1;
        size_t at = Home(object);
        while (m_Slots[at].pass == m_Pass) at = (at + 1) & mask;
        m_Slots[at] = {.object = object, .version = version, .pass = m_Pass};
        ++m_Count;
    }

    void Grow() {
        std::vector<Slot> old;
        old.swap(m_Slots);
        const size_t size = old.empty() ? kFirstSize : 2 * old.size();
        m_Slots.assign(size, Slot{});
        m_Shift = 64 - static_cast<unsigned>(std::countr_zero(size));
        const uint32_t pass = m_Pass;
        m_Count = 0;
        for (const Slot& slot : old) {
            if (slot.pass == pass) Insert(slot.object, slot.version);
        }
    }

    std::vector<Slot> m_Slots;
    size_t m_Count = 0;
    unsigned m_Shift = 64;
    uint32_t m_Pass = 1;
};

struct State {
    std::map<const Panel*, PanelCache> panels;
    VersionsBelow versions;
    /// What a build puts together, kept for the next one.
    std::vector<BuiltBatch> built;
    std::vector<Batch> before;
    /// The cache of each panel of the kept contents, in their order, as of the contents' collection noted.
    std::vector<PanelCache*> caches;
    uint64_t collection = 0;
    int rebuilds = 0;
};
Resettable<State> s_State;

/// From the widget's space to the panel's, by the local transforms between them.
Matrix4 ToPanel(const SceneObject& object, const SceneObject& panel) {
    Matrix4 matrix = Matrix4::Identity();
    for (const SceneObject* at = &object; at && at != &panel; at = at->Parent().Get()) {
        matrix = Matrix4::TRS(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * matrix;
    }
    return matrix;
}

/// The newest of the versions of the trees below an object: it rises whenever anything below changes.
uint64_t NewestBelow(const SceneObject& object) {
    uint64_t newest = 0;
    for (int i = 0; i < object.ChildCount(); ++i) newest = Math::Max(newest, object.ChildObject(i).SubtreeVersion());
    return newest;
}

/// Starts fetching the lines of a widget that a check of it reads: all that a widget holds and what its kind adds,
/// which lies past the base and was left to be missed one line at a time.
void Prefetch(const Widget& widget) {
    const char* const begin = reinterpret_cast<const char*>(&widget);
    for (size_t offset = 0; offset < kWidgetSpan; offset += kLine) __builtin_prefetch(begin + offset);
}

bool IsPlainShift(const Matrix4& matrix) {
    const auto near = [](float value, float expected) { return Math::Abs(value - expected) < kUnitTolerance; };
    return near(matrix(0, 0), 1) && near(matrix(1, 1), 1) && near(matrix(0, 1), 0) && near(matrix(1, 0), 0);
}

}  // namespace

/// Reaches the widgets' and panels' drawing state, which nothing else may touch.
struct WidgetRenderer::Access {
    static bool Refresh(Widget& widget, unsigned generation) {
        if (widget.NoteKeyedChanges()) widget.MarkChanged();
        if (widget.m_GeometryStamp == generation) return false;
        widget.m_Geometry.positions.clear();
        widget.m_Geometry.uvs.clear();
        widget.m_Geometry.colors.clear();
        widget.OnFill(widget.m_Geometry);
        widget.m_GeometryStamp = generation;
        return true;
    }

    static bool EndsBatch(const Widget& widget) { return widget.m_EndsBatch; }
    static const WidgetGeometry& Geometry(const Widget& widget) { return widget.m_Geometry; }

    static std::shared_ptr<Material> MaterialOf(Widget& widget) {
        if (widget.m_Material) return widget.m_Material;
        const Shader* shader = widget.GetShader();
        if (!shader || shader == &Shader::Widget()) return nullptr;
        if (!widget.m_ShaderMaterial || widget.m_ShaderMaterial->GetShader() != shader) {
            widget.m_ShaderMaterial = std::make_shared<Material>(shader);
        }
        return widget.m_ShaderMaterial;
    }

    /// What puts the widget's vertices on its panel.
    static Matrix4 Placement(const Widget& widget, const Matrix4& toPanel) {
        Matrix4 matrix = toPanel;
        if (widget.SnapsToPixels() && IsPlainShift(matrix)) {
            // Puts the corner of the rectangle on a whole unit, which is a whole pixel at the reference size.
            const Vector2 corner = widget.LocalRect().Min();
            const Vector3 shift = matrix.Translation();
            matrix(0, 3) = Math::Round(shift.x + corner.x) - corner.x;
            matrix(1, 3) = Math::Round(shift.y + corner.y) - corner.y;
        }
        return matrix;
    }

    static void Append(Widget& widget, const DrawnWidget& drawn, BuiltBatch& batch) {
        const WidgetGeometry& geometry = widget.m_Geometry;
        const Matrix4 matrix = Placement(widget, drawn.toPanel);
        std::vector<Vertex>& vertices = batch.vertices;
        Mesh::Indices& indices = batch.indices;
        const Vector2 maskOffset = widget.m_MaskOffset;
        for (size_t quad = 0; quad + 3 < geometry.positions.size(); quad += 4) {
            const auto first = static_cast<uint32_t>(vertices.size());
            for (size_t i = quad; i < quad + 4; ++i) {
                Vertex& vertex = vertices.emplace_back();
                vertex.position = matrix.MultiplyPoint(geometry.positions[i]);
                vertex.uv = geometry.uvs[i];
                vertex.uv2 = geometry.uvs[i] + maskOffset;
                const Color& color = geometry.colors[i];
                vertex.color = Color32(color.WithAlpha(color.a * drawn.alpha));
            }
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }

    static void SetQueue(Widget& widget, int queue) { widget.m_RenderQueue = queue; }
    static bool IsStatic(const Panel& panel) { return panel.m_Static; }
    static std::optional<int> FixedQueue(const Panel& panel) { return panel.m_Queue; }
    static void SetDrawnQueue(Panel& panel, int queue) { panel.m_DrawnQueue = queue; }

    static bool NoteChanges(PanelCache& cache, const PanelContent& content, unsigned generation);
    static void Build(PanelCache& cache, int firstQueue);
    static void Fade(PanelCache& cache);
    static void Move(PanelCache& cache);
};

/// Whether the panel must be built again; brings the record of its widgets up to date. Widgets whose alpha alone has
/// changed are noted in `faded` instead, as a fading widget only changes the colours of its own vertices, and those
/// whose placement alone has changed in `moved`, as a moving one only changes their positions.
bool WidgetRenderer::Access::NoteChanges(PanelCache& cache, const PanelContent& content, unsigned generation) {
    bool changed = false;
    cache.faded.clear();
    cache.moved.clear();
    // Once one widget is not where it was, as when a row of a list comes or goes, each one after it takes what was
    // noted of it at its old place, if it was there, so that only the new ones are placed afresh.
    std::vector<DrawnWidget>& before = cache.before;
    bool realigning = false;
    size_t next = 0;
    const bool isStatic = Access::IsStatic(*content.panel);
    // While nothing below the panel's object has changed, no widget has moved within it.
    const uint64_t below = NewestBelow(content.panel->Object());
    VersionsBelow& versions = s_State->versions;
    versions.Clear();
    const bool placed = cache.placedBelow == below;
    cache.placedBelow = below;
    for (size_t i = 0; i < content.widgets.size(); ++i) {
        if (i + kFetchAhead < content.widgets.size()) Prefetch(*content.widgets[i + kFetchAhead].widget);
        Widget& widget = *content.widgets[i].widget;
        if (!realigning && (i >= cache.widgets.size() || cache.widgets[i].widget.Get() != &widget)) {
            realigning = true;
            changed = true;
            before.assign(cache.widgets.begin() + static_cast<std::ptrdiff_t>(std::min(i, cache.widgets.size())),
                          cache.widgets.end());
            cache.widgets.resize(content.widgets.size());
        }
        if (realigning) {
            const size_t end = std::min(before.size(), next + kRealignWindow);
            size_t at = next;
            while (at < end && before[at].widget.Get() != &widget) ++at;
            if (at < end) {
                cache.widgets[i] = before[at];
                next = at + 1;
            } else {
                cache.widgets[i] = {};
            }
        }
        DrawnWidget& drawn = cache.widgets[i];
        const bool replaced = drawn.widget.Get() != &widget;
        bool own = replaced || drawn.endsBatch != Access::EndsBatch(widget);
        if (drawn.alpha != content.widgets[i].alpha) cache.faded.push_back(i);
        if (replaced) drawn.widget = &widget;
        drawn.alpha = content.widgets[i].alpha;
        drawn.endsBatch = Access::EndsBatch(widget);
        own |= Access::Refresh(widget, generation);
        changed |= own;
        // One that was elsewhere in the list may have been moved to another parent: its version tells.
        if ((isStatic || placed) && !replaced && !realigning) continue;
        // Only what lies between the widget and its panel places it there. A changed version may still leave it where
        // it was, so the placement decides.
        const uint64_t version = versions.Below(widget.Object(), content.panel->Object());
        if (!replaced && version == drawn.version) continue;
        drawn.version = version;
        const Matrix4 toPanel = ToPanel(widget.Object(), content.panel->Object());
        if (!replaced && !own && !(toPanel == drawn.toPanel)) cache.moved.push_back(i);
        drawn.toPanel = toPanel;
    }
    if (cache.widgets.size() != content.widgets.size()) {
        cache.widgets.resize(content.widgets.size());  // the last ones went
        changed = true;
    }
    before.clear();
    return changed;
}

void WidgetRenderer::Access::Fade(PanelCache& cache) {
    for (const size_t i : cache.faded) {
        const DrawnWidget& drawn = cache.widgets[i];
        if (drawn.vertexCount == 0 || drawn.batch >= cache.batchCount) continue;
        const WidgetGeometry& geometry = drawn.widget->m_Geometry;
        std::vector<Vertex>& vertices = cache.batches[drawn.batch].mesh->EditVertices();
        for (uint32_t k = 0; k < drawn.vertexCount; ++k) {
            const Color& color = geometry.colors[k];
            vertices[drawn.firstVertex + k].color = Color32(color.WithAlpha(color.a * drawn.alpha));
        }
    }
    cache.faded.clear();
}

void WidgetRenderer::Access::Move(PanelCache& cache) {
    for (const size_t i : cache.moved) {
        const DrawnWidget& drawn = cache.widgets[i];
        if (drawn.vertexCount == 0 || drawn.batch >= cache.batchCount) continue;
        const Widget& widget = *drawn.widget;
        const Matrix4 matrix = Placement(widget, drawn.toPanel);
        const std::vector<Vector3>& positions = widget.m_Geometry.positions;
        std::vector<Vertex>& vertices = cache.batches[drawn.batch].mesh->EditVertices();
        for (uint32_t k = 0; k < drawn.vertexCount; ++k) {
            vertices[drawn.firstVertex + k].position = matrix.MultiplyPoint(positions[k]);
        }
    }
    cache.moved.clear();
}

namespace {

bool SameVertices(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0);
}

/// Gives the built batches the meshes of the last build: each the one that drew with the same texture and material if
/// there is one, so that a row coming or going in a long list sends only the meshes that it changed to the display
/// again. A mesh is edited, and so uploaded, only when what it holds differs.
void GiveMeshes(PanelCache& cache, std::vector<BuiltBatch>& built, size_t count, std::vector<Batch>& before) {
    before.clear();
    for (Batch& batch : cache.batches) before.push_back(std::move(batch));
    cache.batches.clear();
    cache.batches.resize(count, Batch{.mesh = nullptr});
    std::vector<bool> given(count, false);
    for (size_t i = 0; i < count; ++i) {
        for (Batch& old : before) {
            if (old.mesh && old.texture == built[i].texture && old.material == built[i].material) {
                cache.batches[i] = std::move(old);
                old.mesh = nullptr;
                given[i] = true;
                break;
            }
        }
    }
    size_t spare = 0;
    for (size_t i = 0; i < count; ++i) {
        if (given[i]) continue;
        while (spare < before.size() && !before[spare].mesh) ++spare;
        if (spare < before.size()) {
            cache.batches[i] = std::move(before[spare]);
            before[spare].mesh = nullptr;
        } else {
            cache.batches[i].mesh = std::make_shared<Mesh>();
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Batch& batch = cache.batches[i];
        BuiltBatch& made = built[i];
        batch.texture = std::move(made.texture);
        batch.material = std::move(made.material);
        batch.queue = made.queue;
        Mesh& mesh = *batch.mesh;
        if (!SameVertices(mesh.Vertices(), made.vertices) || mesh.Triangles() != made.indices ||
            mesh.SubMeshCount() > 1) {
            mesh.Clear();
            std::swap(mesh.EditVertices(), made.vertices);
            std::swap(mesh.EditTriangles(), made.indices);
        }
    }
    // Meshes that no batch took are kept for later builds.
    for (Batch& old : before) {
        if (old.mesh) cache.batches.push_back(std::move(old));
    }
    before.clear();
}

}  // namespace

void WidgetRenderer::Access::Build(PanelCache& cache, int firstQueue) {
    State& state = *s_State;
    ++state.rebuilds;
    std::vector<BuiltBatch>& built = state.built;
    size_t count = 0;
    int queue = firstQueue;
    BuiltBatch* open = nullptr;
    for (DrawnWidget& drawn : cache.widgets) {
        Widget& widget = *drawn.widget;
        drawn.vertexCount = 0;
        const bool draws = !Access::Geometry(widget).positions.empty();
        if (draws) {
            std::shared_ptr<Texture> texture = widget.MainTexture();
            std::shared_ptr<Material> material = Access::MaterialOf(widget);
            if (!open || open->texture != texture || open->material != material || material) {
                if (open) ++queue;
                if (count == built.size()) built.emplace_back();
                open = &built[count++];
                open->vertices.clear();
                open->indices.clear();
                open->texture = std::move(texture);
                open->material = std::move(material);
                open->queue = queue;
            }
            drawn.batch = static_cast<uint32_t>(count - 1);
            drawn.firstVertex = static_cast<uint32_t>(open->vertices.size());
            Access::Append(widget, drawn, *open);
            drawn.vertexCount = static_cast<uint32_t>(open->vertices.size()) - drawn.firstVertex;
        }
        Access::SetQueue(widget, open ? open->queue : queue);
        if (drawn.endsBatch) {
            open = nullptr;
            queue += 1 + kRoomForMeshes;
        }
    }
    GiveMeshes(cache, built, count, state.before);
    for (size_t i = 0; i < count; ++i) {
        built[i].texture = nullptr;
        built[i].material = nullptr;
    }
    cache.batchCount = count;
    cache.firstQueue = firstQueue;
    cache.nextQueue = open ? queue + 1 : queue;
}

void WidgetRenderer::Submit(DrawList& list) {
    SharedSheet& sheet = SharedSheet::Get();
    sheet.ClearIfFull();
    const unsigned generation = sheet.Generation();
    const std::vector<PanelContent>& contents = PanelContent::Collect();
    const int mask = list.GetCamera().CullingMask();
    if ((mask & PanelContent::Layers()) == 0) return;

    State& state = *s_State;
    if (state.collection != PanelContent::Collections()) {
        state.collection = PanelContent::Collections();
        std::erase_if(state.panels, [](const auto& entry) { return !entry.second.panel; });
        state.caches.clear();
        for (const PanelContent& content : contents) {
            PanelCache& cache = state.panels[content.panel];
            if (cache.panel != Ref<Panel>(content.panel)) cache = {.panel = content.panel};
            state.caches.push_back(&cache);
        }
    }

    int queue = Panel::kFirstQueue;
    for (size_t index = 0; index < contents.size(); ++index) {
        const PanelContent& content = contents[index];
        if (!content.IsOn(mask)) continue;
        Panel& panel = *content.panel;
        PanelCache& cache = *state.caches[index];
        const int firstQueue = Access::FixedQueue(panel).value_or(queue);
        if (Access::NoteChanges(cache, content, generation) || cache.firstQueue != firstQueue) {
            Access::Build(cache, firstQueue);
        } else {
            Access::Fade(cache);
            Access::Move(cache);
        }
        Access::SetDrawnQueue(panel, firstQueue);
        queue = Math::Max(queue, cache.nextQueue);

        if (const uint64_t version = panel.Object().TransformVersion(); cache.worldVersion != version) {
            cache.toWorld = panel.Object().LocalToWorld();
            cache.worldVersion = version;
        }
        const Matrix4& toWorld = cache.toWorld;
        std::optional<SoftClip> clip;
        if (content.clip) clip = SoftClip{*content.clip, panel.ClipSoftness()};
        for (size_t i = 0; i < cache.batchCount; ++i) {
            const Batch& batch = cache.batches[i];
            list.Add({.mesh = batch.mesh.get(),
                      .material = batch.material.get(),
                      .texture = batch.texture.get(),
                      .toWorld = toWorld,
                      .clip = clip,
                      .layer = content.layer,
                      .queue = batch.queue});
        }
    }
}

int WidgetRenderer::Rebuilds() {
    return s_State->rebuilds;
}

namespace {

DrawSource s_Widgets{&WidgetRenderer::Submit};

}  // namespace

}  // namespace Engine
