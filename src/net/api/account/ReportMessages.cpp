#include "src/net/api/account/ReportMessages.h"

namespace Korvex {

REGISTER(OpinionResponse, OpinionRequest, ReportResponse, ReportRequest)

}  // namespace Korvex
