#pragma once

#include <memory>

#include "engine/base/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Korvex {
class PlayerInfo;
class UIOPlayerIconBase;
}  // namespace Korvex

namespace Korvex::CareerMenuLinks {

/// What the menu screens ask of the career menu scene and its screen registry.
/// The registry's 2D root, under which the menu's pop-ups open.
Engine::Ref<Engine::SceneObject> Root2D();
/// The depth above every career screen.
int FinalDepth();
/// A small portrait of the player from the career registry.
Engine::Ref<UIOPlayerIconBase> InstantiatePlayerSimpleIcon(const std::shared_ptr<PlayerInfo>& info);
/// Opens the career's help page.
void OpenHelp();
/// The career director's current state number; -1 without a director.
int DirectorState();
/// Marks that the exchanger opens on the way back and sends the director to the position select.
void GoToExchanger();

}  // namespace Korvex::CareerMenuLinks
