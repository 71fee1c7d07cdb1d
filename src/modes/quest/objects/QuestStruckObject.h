#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// Marks one panel of the struck-out board; its place among the board's panels names it.
class QuestStruckObject final : public Component {
    REFLECT(QuestStruckObject, Component)
};

}  // namespace Korvex
