#pragma once

#include <string>

#include "src/Prelude.h"

namespace Korvex {

class UIMapSyncParts;

/// What the world map needs of the home screens: the name tags, the root of the map's full-screen effects and the
/// scene's message box.
namespace HomeMapDialogs {

Ref<UIMapSyncParts> NameTags();
Ref<SceneObject> EffectRoot();
/// A message box with an OK button; `onClose` runs once it has closed.
void OpenOk(const std::string& title, const std::string& message, Action onClose);

}  // namespace HomeMapDialogs
}  // namespace Korvex
