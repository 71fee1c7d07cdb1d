#include "src/pvp/lobby/UIPvpParticipant.h"

namespace Korvex {

REGISTER(UIPvpParticipant)

void UIPvpParticipant::Setup() {
    Engine::Unimplemented();  // the running match's situation with its rejoin and give-up buttons
}

}  // namespace Korvex
