#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// One deep copy, made in three steps so that every object exists before a field is set and every field is set before
/// a hook runs. For the engine's own use; see `Instantiate`.
class Cloner final : private CloneMap {
public:
    /// Copies the objects of a tree and constructs their components. May be called for several trees.
    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent);
    void CopyFields();
    /// Activates the copies, which runs their created and enabled hooks.
    void Activate();

private:
    struct Pair {
        LifeToken original;
        Referable* copy;
    };

    SceneObject& CopyObject(const SceneObject& original, SceneObject* parent);
    Referable* CopyOf(LifeToken original) const override;

    std::vector<Pair> m_Pairs;
    std::vector<std::pair<Component*, Component*>> m_Components;
    std::vector<Ref<SceneObject>> m_Roots;
};

}  // namespace Engine
