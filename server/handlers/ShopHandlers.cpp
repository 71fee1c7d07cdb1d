/*
 * Adds no route: the shop's registration function leaves the router unchanged.
 */
#include "server/handlers/Handlers.h"

namespace Korvex::Server {

void AddShopHandlers(Router&) {}

}  // namespace Korvex::Server
