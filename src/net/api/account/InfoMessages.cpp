#include "src/net/api/account/InfoMessages.h"

namespace Korvex {

REGISTER(InfoResponse, InfoRequest, InfoServerTimeResponse, InfoServerTimeRequest)

}  // namespace Korvex
