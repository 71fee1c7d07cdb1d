#include "engine/render/renderers/Renderer.h"

#include <algorithm>

#include "engine/base/Reset.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/InlineAsset.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

Resettable<std::vector<Renderer*>> s_Enabled;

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
    m_IndexInEnabled = s_Enabled->size();
    s_Enabled->push_back(this);
}

void Renderer::OnDisabled() {
    std::vector<Renderer*>& enabled = *s_Enabled;
    if (m_IndexInEnabled < enabled.size() && enabled[m_IndexInEnabled] == this) {
        enabled.back()->m_IndexInEnabled = m_IndexInEnabled;
        enabled[m_IndexInEnabled] = enabled.back();
        enabled.pop_back();
    }
}

void Renderer::SubmitAll(DrawList& list) {
    // By index: reading a bone can apply a pose, which may switch renderers on and off.
    for (size_t i = 0; i < s_Enabled->size(); ++i) {
        if (Renderer& renderer = *(*s_Enabled)[i]; list.Shows(renderer.Object().Layer())) {
            renderer.Submit(list);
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
