/*
 * Builds a home screen by loading an interface template, copying it and hanging the copy under the
 * given parent, whose layer it takes. Without a resource manager or a template the result is null,
 * and the typed `Instantiate` in the header passes that null on.
 */
#include "src/outgame/home/panels/UIHomePanel.h"

#include "engine/scene/SceneObject.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(UIHomePanel)

Ref<SceneObject> UIHomePanel::InstantiateObject(Ref<SceneObject> parent, const std::string& templateName) {
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<SceneObject> source = Engine::AssetCast<SceneObject>(
        ResourceManager::I()->Load(IO::Category::UI, templateName, Engine::AssetType::Of<SceneObject>()));
    if (!source) {
        Engine::Log::Error("no home screen template " + templateName);
        return nullptr;
    }
    const Ref<SceneObject> created = Engine::Instantiate(source);
    created->SetParent(parent, Keep::LocalValues);
    // A screen draws with the camera of the root it is placed under.
    if (parent) created->SetLayerRecursively(parent->Layer());
    return created;
}

}  // namespace Korvex
