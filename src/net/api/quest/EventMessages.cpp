/*
 * Registers the four event quest pairs, each response ahead of its request.
 */
#include "src/net/api/quest/EventMessages.h"

namespace Korvex {

REGISTER(EventListResponse, EventListRequest, EventStageListResponse, EventStageListRequest, EventStartResponse,
         EventStartRequest, EventEndResponse, EventEndRequest)

}  // namespace Korvex
