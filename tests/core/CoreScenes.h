#pragma once

#include "src/core/time/TimeManager.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/game/scene/SystemManager.h"

namespace Korvex {

/// Stands in for the system object that the boot makes from its template: it survives scene loads and carries the
/// clock and the scene manager, so that scenes skip the boot.
inline Ref<SceneObject> MakeTestSystemObject() {
    const Ref<SceneObject> system = SceneObject::Create("System");
    system->KeepAcrossScenes();
    system->AddComponent<TimeManager>();
    system->AddComponent<AppSceneManager>();
    system->AddComponent<SystemManager>();
    return system;
}

}  // namespace Korvex
