#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// The screen of a league match of this user that still runs on the server: the match's situation, and the choice
/// to rejoin it or give it up.
class UIPvpParticipant final : public Component {
public:
    void Setup();

    REFLECT(UIPvpParticipant, Component)
};

}  // namespace Korvex
