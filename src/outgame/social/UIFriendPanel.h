#pragma once

#include <string>

#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The base of the friend screens.
class UIFriendPanel : public KuiPanel {
public:
    /// The interface template named after the screen's class, under `parent` with its own local pose, or at the top
    /// with a reset one.
    template <class T>
    static Ref<T> Instantiate(Ref<SceneObject> parent) {
        const Ref<SceneObject> created = InstantiateObject(std::string(T::StaticClass().name), parent);
        return created ? created->GetComponent<T>() : nullptr;
    }
    static Ref<SceneObject> InstantiateObject(const std::string& className, Ref<SceneObject> parent);

protected:
    void Initialize() override {}

    REFLECT(UIFriendPanel, KuiPanel)
};

}  // namespace Korvex
