#include "src/platform/host/ShopReceiver.h"

namespace Korvex {

REGISTER(ShopReceiver)

}  // namespace Korvex
