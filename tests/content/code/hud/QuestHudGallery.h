#pragma once

#include "src/Prelude.h"

namespace Testing {

/// The quest's counting panels over a plain backdrop: a pinball mission's goal with its progress and the balls left,
/// the distance of a powerful mini-game's ball flying in, then, as a career training, the breakdown of a play with its
/// combo bonus. Scripts take pictures of each page.
class QuestHudGallery final : public Korvex::Component {
public:
    void OnStarted() override;

private:
    Korvex::Routine Pages();

    REFLECT(QuestHudGallery, Korvex::Component)
};

}  // namespace Testing
