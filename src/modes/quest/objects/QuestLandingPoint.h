#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// Keeps the landing marker of the driving contest facing the match camera, upright.
class QuestLandingPoint final : public Component {
private:
    void OnFrame() override;

    REFLECT(QuestLandingPoint, Component)
};

}  // namespace Korvex
