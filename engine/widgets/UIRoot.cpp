/*
 * Lists the enabled roots, gives the screen's size in UI units and decides whether a root's
 * widgets may take presses. That decision is kept with the UI camera count and the scene tree
 * version it was made under, and is worked out again when either differs.
 */
#include "engine/widgets/UIRoot.h"

#include "engine/base/Reset.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/UICamera.h"

namespace Engine {
namespace {

Resettable<std::vector<Ref<UIRoot>>> s_Enabled;

}  // namespace

REGISTER(UIRoot)

const std::vector<Ref<UIRoot>>& UIRoot::All() {
    std::erase_if(*s_Enabled, [](const Ref<UIRoot>& root) { return !root; });
    return *s_Enabled;
}

Vector2 UIRoot::ScreenSize() {
    // The height is fixed and the width follows the aspect: at 0.5 the screen is 640 by 1280.
    return {kHeight * Screen::Aspect(), static_cast<float>(kHeight)};
}

bool UIRoot::TakesTouches() const {
    const std::pair versions(UICamera::Changes(), SceneObject::LastTreeVersion());
    // The stored pair starts with all bits set, which no real count reaches, so the first call
    // does the search.
    if (m_TouchVersions == versions) return m_TakesTouches;
    m_TouchVersions = versions;
    bool hasCamera = false;
    bool anyOn = false;
    const auto look = [&](const SceneObject& object) {
        if (const Ref<UICamera> camera = object.GetComponent<UICamera>()) {
            hasCamera = true;
            anyOn = anyOn || camera->IsActiveAndEnabled();
        }
    };
    // Only the root's object and its direct children are searched; a UI camera deeper in the tree
    // has no say.
    look(Object());
    for (const Ref<SceneObject>& child : Object().Children()) look(*child);
    m_TakesTouches = !hasCamera || anyOn;
    return m_TakesTouches;
}

void UIRoot::OnEnabled() {
    s_Enabled->push_back(this);
    Object().SetLocalScale({kWorldScale, kWorldScale, kWorldScale});
}

void UIRoot::OnDisabled() {
    std::erase_if(*s_Enabled, [this](const Ref<UIRoot>& root) { return !root || root.Get() == this; });
}

}  // namespace Engine
