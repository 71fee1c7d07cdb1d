/*
 * Ties the endless blink to the enabled state of the component and finds the eye object whose
 * texture the blink moves.
 */
#include "src/avatar/BlinkEyeAvatar.h"

#include "engine/scene/SceneObject.h"

namespace Korvex {

REGISTER(BlinkEyeAvatar)

void BlinkEyeAvatar::OnEnabled() {
    // The state lives in the fields, so a blink that was cut short goes on where it stopped.
    m_EyewinkRoutine = StartRoutine(EyewinkRoutine());
}

void BlinkEyeAvatar::OnDisabled() {
    m_EyewinkRoutine.Stop();
}

Ref<SceneObject> BlinkEyeAvatar::EyeBone() {
    // Only a hit is kept, so the search runs again on each call until an eye turns up.
    if (m_EyeBoneCache) return m_EyeBoneCache;
    const Ref<SceneObject> attachRoot = Object().Find(AvatarBonePath::HeadAttachRoot);
    if (!attachRoot) return nullptr;
    for (const Ref<SceneObject>& part : attachRoot->Children()) {
        const std::string& name = part->Name();
        if (name.find("itm_met") != std::string::npos || name.find("avt_hair") != std::string::npos ||
            name.find("avt_backhair") != std::string::npos) {
            continue;
        }
        for (const Ref<SceneObject>& child : part->Children()) {
            if (child->Name().find("eye_") == std::string::npos) continue;
            // The break leaves just the inner loop, so a later part with an eye overwrites this
            // one.
            m_EyeBoneCache = child;
            break;
        }
    }
    return m_EyeBoneCache;
}

}  // namespace Korvex
