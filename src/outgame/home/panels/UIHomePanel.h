#pragma once

#include <string>

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The base of the home screens: a panel made from the interface template named after its class.
class UIHomePanel : public KuiPanel {
public:
    /// A copy of the interface template `className` + `ext` under `parent`, keeping the template's local pose; its
    /// first `T`, or none when the template is missing or has none.
    template <class T>
    static Ref<T> Instantiate(Ref<SceneObject> parent, const std::string& className, const std::string& ext = "") {
        const Ref<SceneObject> created = InstantiateObject(parent, className + ext);
        return created ? created->GetComponent<T>() : nullptr;
    }
    static Ref<SceneObject> InstantiateObject(Ref<SceneObject> parent, const std::string& templateName);

protected:
    void Initialize() override {}

    REFLECT(UIHomePanel, KuiPanel)
};

}  // namespace Korvex
