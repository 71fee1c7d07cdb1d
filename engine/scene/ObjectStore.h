#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Owns every scene object and carries out destruction. For the engine's own use.
class ObjectStore {
public:
    /// A new object that is linked into the tree but not yet active.
    static SceneObject& Make(std::string name, SceneObject* parent, bool isInert);
    /// The roots of the loaded scenes, or of the inert trees, in creation order.
    static std::vector<SceneObject*>& Roots(bool inert = false);
    static int LiveCount();

    /// The scene that new roots join.
    static int ActiveSceneId();
    static void SetActiveSceneId(int id);
    /// The roots of one scene, or of all for an id of 0, without those that are kept across scenes.
    static std::vector<Ref<SceneObject>> RootsOfScene(int id);

    static void DestroyLater(Ref<Referable> target, float afterSeconds);
    /// All get their disabled hooks, then all their destroyed hooks, and only then do references to them die.
    static void DestroyNow(const std::vector<Ref<SceneObject>>& objects);
    static void DestroyNow(Component& component);
    static void DestroyWhatIsDue();
    static void DestroyEverything();
    /// Frees the memory of what was destroyed. No hook or routine may be running.
    static void FreeDestroyed();

    /// Whether every object at or below this one is known to be on its layer. Where it is known of an object, it is
    /// of all below it too; a layer changed or a child come in anywhere in the tree forgets it up to the root.
    static bool IsTreeOnOneLayer(const SceneObject& object);
    static void MarkTreeOnOneLayer(const SceneObject& object);
    static void ForgetTreeLayer(SceneObject& object);

private:
    static void RunDestroyedHooks(const std::vector<Component*>& components);
    static void Bury(SceneObject& object);
};

}  // namespace Engine
