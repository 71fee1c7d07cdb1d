/*
 * Collects the cameras below a UI root and builds screens from templates, placing each under the
 * root that matches its layer.
 */
#include "src/ui/registry/GameUI.h"

#include "engine/render/Camera.h"
#include "engine/widgets/UICamera.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/LayerType.h"

namespace Korvex {

std::vector<Ref<Engine::Camera>> GameUIBase::CamerasUnder(Ref<SceneObject> root) {
    std::vector<Ref<Engine::Camera>> cameras;
    if (!root) return cameras;
    for (const Ref<Engine::UICamera>& camera : root->GetComponentsInChildren<Engine::UICamera>()) {
        // A UI camera without an engine camera is left out, so the result holds no null entries.
        if (const Ref<Engine::Camera> engineCamera = camera->GetCamera()) cameras.push_back(engineCamera);
    }
    return cameras;
}

Ref<SceneObject> GameUIBase::CreateScreen(const std::string& name, int layer, Ref<SceneObject> root2D,
                                          Ref<SceneObject> root3D, Ref<SceneObject> rootBG) {
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<SceneObject> copy = ResourceManager::I()->Instantiate(IO::Category::UI, name);
    if (!copy) return nullptr;
    copy->SetName(name);
    // Every layer other than background and 3D goes to the 2D root, the system layer included.
    const Ref<SceneObject> parent = layer == UI::kLayerBackground ? rootBG : layer == UI::kLayer3D ? root3D : root2D;
    if (parent) copy->SetParent(parent, Keep::LocalValues);
    copy->ResetLocalTransform();
    // Covers the children too, so the template's own layers do not survive.
    copy->SetLayerRecursively(layer);
    return copy;
}

}  // namespace Korvex
