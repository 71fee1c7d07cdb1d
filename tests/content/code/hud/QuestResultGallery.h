#pragma once

#include "src/Prelude.h"

namespace Testing {

/// The closing screens of a quest over the match's HUD, fed a fixed answer to the quest end: the result screen of a
/// cleared stage (its record, a level-up with its reward, the money and two first-clear rewards), then the result panel
/// of a career training that ended on rank S, with its label effect and the condition it gives. Scripts take pictures
/// of each.
class QuestResultGallery final : public Korvex::Component {
public:
    void OnStarted() override;

private:
    Korvex::Routine Pages();

    REFLECT(QuestResultGallery, Korvex::Component)
};

}  // namespace Testing
