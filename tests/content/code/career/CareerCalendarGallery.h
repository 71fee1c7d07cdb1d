#pragma once

#include "src/Prelude.h"

namespace Testing {

/// The career calendar's day screens over a plain backdrop, fed a made-up career: the board on a game day, then a
/// pennant day of the daily result with its staged at-bats on the slot reel, the line score and the season
/// statistics. Scripts tap through them and take pictures.
class CareerCalendarGallery final : public Korvex::Component {
public:
    void OnStarted() override;

private:
    Korvex::Routine Pages();

    REFLECT(CareerCalendarGallery, Korvex::Component)
};

}  // namespace Testing
