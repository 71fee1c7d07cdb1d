// The dugout's calls: deck edits, auto order, combos, power-up, sale, further decks and the player book, each group in
// a file of its own under dugout/.
#include "server/handlers/Handlers.h"
#include "server/handlers/cards/dugout/DugoutParts.h"

namespace Korvex::Server {

void AddDugoutHandlers(Router& router) {
    Dugout::AddOrderHandlers(router);
    Dugout::AddAutoOrderHandlers(router);
    Dugout::AddComboHandlers(router);
    Dugout::AddPowerUpHandlers(router);
    Dugout::AddSaleHandlers(router);
    Dugout::AddDeckHandlers(router);
    Dugout::AddPlayerBookHandlers(router);
}

}  // namespace Korvex::Server
