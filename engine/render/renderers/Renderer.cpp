#include "engine/render/renderers/Renderer.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/base/Reset.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/InlineAsset.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// In the order they were first switched on, however often they were switched off and on since. Items at one
/// distance are drawn in the order they were submitted, so a plate made before the words on it stays under them.
Resettable<std::vector<Renderer*>> s_Enabled;
/// Beside each enabled renderer, the bit that its object's layer has in a camera's mask: a camera finds what it
/// shows in this short list and reads no renderer that it does not show. They hold as of `s_BitsAsOf`, a value of
/// `SceneObject::LastLayerChange()`.
Resettable<std::vector<uint32_t>> s_LayerBits;
Resettable<uint64_t> s_BitsAsOf;
Resettable<uint64_t> s_LastSubmitOrder;
/// While `SubmitAll` runs, the index of the renderer being submitted, so that renderers switched on or off by a
/// submission neither shift one into a second turn nor skip one.
std::optional<ptrdiff_t> s_Submitting;

uint32_t LayerBit(const Renderer& renderer) {
    const int layer = renderer.Object().Layer();
    return layer >= 0 && layer < 32 ? 1u << layer : 0;
}

/// From `from` on, the index of the next renderer whose bits the mask shows, or the end.
size_t NextShown(const std::vector<uint32_t>& bits, uint32_t shown, size_t from) {
    while (from < bits.size() && (bits[from] & shown) == 0) {
        ++from;
    }
    return from;
}

/// Brings the bits up to date after a layer changed anywhere.
void RefreshLayerBits() {
    if (*s_BitsAsOf != SceneObject::LastLayerChange()) {
        *s_BitsAsOf = SceneObject::LastLayerChange();
        const std::vector<Renderer*>& enabled = *s_Enabled;
        for (size_t i = 0; i < enabled.size(); ++i) {
            (*s_LayerBits)[i] = LayerBit(*enabled[i]);
        }
    }
}

}  // namespace

template <>
struct Codec<MaterialSlots> {
    static Value Write(const MaterialSlots& slots, WriteContext& context) {
        Value list = Value::Array();
        for (const std::shared_ptr<Material>& material : slots) {
            list.Push(WriteNamedOrInline(material, context));
        }
        return list;
    }

    static void Read(const Value& value, MaterialSlots& slots, ReadContext& context) {
        slots.clear();
        for (const Value& item : value.IsArray() ? std::span(value.Items()) : std::span(&value, 1)) {
            ReadNamedOrInline(item, slots.emplace_back(), context);
        }
    }
};

REGISTER(Renderer)

void Renderer::OnEnabled() {
    if (m_SubmitOrder == 0) {
        m_SubmitOrder = ++*s_LastSubmitOrder;
    }
    std::vector<Renderer*>& enabled = *s_Enabled;
    const auto at = std::ranges::lower_bound(enabled, m_SubmitOrder, std::less{}, &Renderer::m_SubmitOrder);
    const ptrdiff_t index = at - enabled.begin();
    enabled.insert(at, this);
    s_LayerBits->insert(s_LayerBits->begin() + index, LayerBit(*this));
    if (s_Submitting && index <= *s_Submitting) {
        ++*s_Submitting;
    }
}

void Renderer::OnDisabled() {
    std::vector<Renderer*>& enabled = *s_Enabled;
    const auto at = std::ranges::lower_bound(enabled, m_SubmitOrder, std::less{}, &Renderer::m_SubmitOrder);
    if (at == enabled.end() || *at != this) {
        return;
    }
    const ptrdiff_t index = at - enabled.begin();
    enabled.erase(at);
    s_LayerBits->erase(s_LayerBits->begin() + index);
    if (s_Submitting && index <= *s_Submitting) {
        // The one at the cursor, or one before it, has gone: the next one now stands a place earlier.
        --*s_Submitting;
    }
}

const Matrix4& Renderer::ToWorld() const {
    const SceneObject& object = Object();
    // Reading the versions applies any pose that was put off, so the matrix is worked out from the values that hold.
    const uint64_t version = object.TransformVersion();
    if (m_WorldOf != &object || m_WorldVersion != version) {
        m_World = object.LocalToWorld();
        m_WorldOf = &object;
        m_WorldVersion = version;
    }
    return m_World;
}

void Renderer::SubmitAll(DrawList& list) {
    const uint32_t shown = list.Layers();
    if (shown == 0) {
        return;
    }
    // By index: reading a bone can apply a pose, which may switch renderers on and off, or move them to another
    // layer.
    const std::vector<Renderer*>& enabled = *s_Enabled;
    const std::vector<uint32_t>& bits = *s_LayerBits;
    struct Finished {
        ~Finished() { s_Submitting.reset(); }
    } finished;
    RefreshLayerBits();
    for (s_Submitting = 0; *s_Submitting < std::ssize(enabled); ++*s_Submitting) {
        if (const auto at = static_cast<size_t>(*s_Submitting); (bits[at] & shown) != 0) {
            // What a submission reads lies all over memory, and little of it is still in the caches. The next few
            // renderers to be submitted are readied a step at a time meanwhile: the nearest takes the last step.
            size_t next = at;
            for (int step = kPrefetchSteps; step >= 0; --step) {
                next = NextShown(bits, shown, next + 1);
                if (next == enabled.size()) {
                    break;
                }
                if (step == 0) {
                    PrefetchLines(enabled[next], kRendererBytes);
                } else {
                    enabled[next]->Prefetch(step);
                }
            }
            enabled[at]->Submit(list);
            RefreshLayerBits();
        }
    }
}

void Renderer::Prefetch(int step) const {
    const Material* const material = step > 1 && !m_Materials.empty() ? m_Materials.front().get() : nullptr;
    if (step == 1) {
        Object().PrefetchTransform();
        __builtin_prefetch(m_Materials.data());
    } else if (step == 2) {
        // The world matrix is checked against the versions of the objects above.
        if (const SceneObject* parent = Object().ParentObject()) {
            parent->PrefetchTransform();
        }
        if (material) {
            PrefetchLines(material, sizeof(Material));
        }
    } else if (step == 3) {
        const SceneObject* parent = Object().ParentObject();
        if (const SceneObject* grandparent = parent ? parent->ParentObject() : nullptr) {
            grandparent->PrefetchTransform();
        }
        if (material) {
            __builtin_prefetch(material->GetShader());
        }
    }
}

void Renderer::Add(DrawList& list, DrawItem item, size_t slot, const Vector3& centre) const {
    item.material = slot < m_Materials.size() && m_Materials[slot] ? m_Materials[slot].get() : FallbackMaterial();
    if (item.material) {
        item.layer = Object().Layer();
        item.queue = item.material->GetRenderQueue();
        item.order = m_SortingOrder;
        item.distance = list.DistanceTo(centre);
        list.Add(item);
    }
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    m_Materials.resize(std::max<size_t>(m_Materials.size(), 1));
    m_Materials.front() = std::move(material);
}

void Renderer::MakeOwn(size_t slot) {
    std::shared_ptr<Material>& material = m_Materials[slot];
    const Material* original = material ? material.get() : FallbackMaterial();
    const auto isThisOne = [&](const std::weak_ptr<Material>& copy) { return material && copy.lock() == material; };
    if (original && std::ranges::none_of(m_Copies, isThisOne)) {
        material = original->Clone();
        std::erase_if(m_Copies, [](const std::weak_ptr<Material>& copy) { return copy.expired(); });
        m_Copies.push_back(material);
    }
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
    if (m_Materials.empty() && FallbackMaterial()) {
        m_Materials.emplace_back();
    }
    if (!m_Materials.empty()) {
        MakeOwn(0);
    }
    return SharedMaterial();
}

const MaterialList& Renderer::OwnMaterials() {
    OwnMaterial();
    for (size_t slot = 1; slot < m_Materials.size(); ++slot) {
        MakeOwn(slot);
    }
    return m_Materials;
}

}  // namespace Engine
