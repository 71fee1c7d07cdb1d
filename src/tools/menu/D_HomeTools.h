#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// Developers' buttons of the top menu for home: home opened straight on its world map, home with a stage of the
/// figures that nothing in the game sets out yet, and a league match through the real-time lobby.
class D_HomeTools final : public Component {
public:
    void OnClickWorldMap();
    void OnClickCharacters();
    void OnClickLeagueMatch();

private:
    REFLECT(D_HomeTools, Component, OnClickWorldMap, OnClickCharacters, OnClickLeagueMatch)
};

/// Rides the jump to home and, once home rests in its main state, offers the choice of the starter and opens the
/// real-time lobby over home for a league match with him, as the league's entry does; then it goes.
class D_LeagueMatchEntry final : public Component {
public:
    void OnStarted() override;

private:
    Routine Enter();

    REFLECT(D_LeagueMatchEntry, Component)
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
