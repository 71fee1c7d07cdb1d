#include "src/net/api/account/UserDownloadMessages.h"

namespace Korvex {

REGISTER(UserResponse, UserRequest)

}  // namespace Korvex
