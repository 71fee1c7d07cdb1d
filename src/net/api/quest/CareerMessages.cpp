/*
 * Registers the career records; status, end-career and retire appear as responses alone, since
 * they have no request struct.
 */
#include "src/net/api/quest/CareerMessages.h"

namespace Korvex {

REGISTER(CareerStartResponse, CareerStartRequest, CareerStatusResponse, CareerPlayResponse, CareerPlayRequest,
         CareerEndCareerResponse, CareerRetireResponse, CareerEndTrainingResponse, CareerEndTrainingRequest,
         CareerContinueDigestResponse, CareerContinueDigestRequest)

}  // namespace Korvex
