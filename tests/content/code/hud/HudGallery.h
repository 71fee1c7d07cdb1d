#pragma once

#include "src/Prelude.h"

namespace Testing {

/// The match's panels over a made-up score book, one page after another every two real seconds: the header with the
/// add-score board of a run, then with the scoreboard at the change of sides, the time-out menu, and the board at game
/// set under a call's banner and the home run's distance. Scripts take pictures of each page.
class HudGallery final : public Korvex::Component {
public:
    void OnStarted() override;

private:
    Korvex::Routine Pages();

    REFLECT(HudGallery, Korvex::Component)
};

}  // namespace Testing
