/*
 * Reaches the home screens for the map through `HomeUIManager`, with a fallback in each function
 * for when there is none.
 */
#include "src/outgame/home/map/HomeMapDialogs.h"

#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/map/UIMapSyncParts.h"

namespace Korvex::HomeMapDialogs {

Ref<UIMapSyncParts> NameTags() {
    if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
        return screens->Screen<UIMapSyncParts>(HomeScreen::UIMapSyncParts);
    }
    // Used only when there is no screen manager.
    return SceneObject::FindComponentInScenes<UIMapSyncParts>();
}

Ref<SceneObject> EffectRoot() {
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    return screens ? screens->Root2DBG() : nullptr;
}

void OpenOk(const std::string& title, const std::string& message, Action onClose) {
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    if (!screens) {
        // With no box to close, `onClose` runs at once, so the map's chain of title rewards still
        // goes on.
        if (onClose) onClose();
        return;
    }
    screens->OpenDialog(title, message, UIDialog::Type::Ok, [onClose](UIDialog::Result) {
        if (onClose) onClose();
    });
}

}  // namespace Korvex::HomeMapDialogs
