#include "src/outgame/social/FriendUIManager.h"

namespace Korvex {

REGISTER(FriendUIManager)

}  // namespace Korvex
