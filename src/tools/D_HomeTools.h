#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// Developers' buttons of the top menu for home: home opened straight on its world map, and home with a stage of the
/// figures that nothing in the game sets out yet.
class D_HomeTools final : public Component {
public:
    void OnClickWorldMap();
    void OnClickCharacters();

private:
    REFLECT(D_HomeTools, Component, OnClickWorldMap, OnClickCharacters)
};

/// Rides the jump to home and, once home rests in its main state, sets out before the home camera the help desk's
/// figure with its balloon, a walking figure, a walking mascot and a bus; then it goes.
class D_HomeCharacterStage final : public Component {
public:
    void OnStarted() override;

private:
    Routine Stage();
    void SetOut();

    REFLECT(D_HomeCharacterStage, Component)
};

}  // namespace Korvex
