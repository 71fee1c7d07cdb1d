#pragma once

namespace Korvex::Career {

/// What is selected in the career menu.
struct CareerHighParameter {
    int SelectedIndex = 0;
};

}  // namespace Korvex::Career
