/*
 * Registers the reply and the request record for reflection.
 */
#include "src/match/flow/manager/ReproMessages.h"

namespace Korvex {

REGISTER(SendReproResponse, SendReproRequest)

}  // namespace Korvex
