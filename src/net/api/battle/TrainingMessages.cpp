/*
 * Registers the three reflected answer and request pairs of practice matches.
 */
#include "src/net/api/battle/TrainingMessages.h"

namespace Korvex {

REGISTER(TrainingListResponse, TrainingListRequest, TrainingStartResponse, TrainingStartRequest, TrainingEndResponse,
         TrainingEndRequest)

}  // namespace Korvex
