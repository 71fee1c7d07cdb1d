#pragma once

#include <memory>
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawList;
class Material;
struct DrawItem;

using MaterialList = std::vector<std::shared_ptr<Material>>;

/// In content: one material or a list, each an asset's name or a material written in place.
struct MaterialSlots : MaterialList {};

/// Base of the components that cameras draw. It does no work in a frame that is not drawn.
class Renderer : public Component {
public:
    /// Adds what the enabled renderers on the list's layers draw.
    static void SubmitAll(DrawList& list);

    /// The materials as they were assigned: a change shows wherever they are used. An entry may be empty.
    const MaterialList& SharedMaterials() const { return m_Materials; }
    std::shared_ptr<Material> SharedMaterial() const { return m_Materials.empty() ? nullptr : m_Materials.front(); }
    /// This renderer's own materials: each is replaced by a copy when it is first asked for.
    const MaterialList& OwnMaterials();
    std::shared_ptr<Material> OwnMaterial();

    void SetMaterials(MaterialList materials) { m_Materials = {std::move(materials)}; }
    /// Replaces the first.
    void SetMaterial(std::shared_ptr<Material> material);

    /// Decides the drawing order within a render queue.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    /// The object's local-to-world matrix. It is kept until the transform of the object or of one above it is set,
    /// so that a renderer that stands still costs no products.
    const Matrix4& ToWorld() const;

    virtual void Submit(DrawList& list) = 0;
    /// Asks memory for what `Submit` will read, one step of pointers at a time: a step reads only what the step
    /// before asked for. It changes nothing, so that a renderer can be readied while the ones before it are submitted.
    static constexpr int kPrefetchSteps = 3;
    virtual void Prefetch(int step) const;
    enum class Access : bool { Read, Write };
    /// Asks memory for the lines of `size` bytes at `at`, all of which it is about to read or to overwrite.
    static void PrefetchLines(const void* at, size_t size, Access access = Access::Read) {
        const auto fetch = [access](const char* byte) {
            if (access == Access::Write) {
                __builtin_prefetch(byte, 1);
            } else {
                __builtin_prefetch(byte);
            }
        };
        const char* const begin = static_cast<const char*>(at);
        for (size_t offset = 0; offset < size; offset += kLine) {
            fetch(begin + offset);
        }
        if (size > 0) {
            fetch(begin + size - 1);  // whose line the steps miss where the bytes do not start a line
        }
    }
    /// What a renderer that was given no material draws with. Meshes have none, and are then not drawn.
    virtual const Material* FallbackMaterial() const { return nullptr; }

    /// Completes `item` with the material of that slot and its place in the order, and adds it.
    void Add(DrawList& list, DrawItem item, size_t slot, const Vector3& centre) const;

private:
    static constexpr size_t kLine = 64;
    /// What a submission reads of the renderer itself, enough for each kind.
    static constexpr size_t kRendererBytes = 5 * kLine;

    void MakeOwn(size_t slot);

    MaterialSlots m_Materials;
    int m_SortingOrder = 0;
    std::vector<std::weak_ptr<Material>> m_Copies;
    /// Its place among the enabled renderers: they are submitted in the order they were first switched on.
    uint64_t m_SubmitOrder = 0;
    mutable const SceneObject* m_WorldOf = nullptr;
    mutable uint64_t m_WorldVersion = 0;
    mutable Matrix4 m_World = Matrix4::Identity();

    REFLECT(Renderer, Component, m_Materials, m_SortingOrder)
};

}  // namespace Engine
