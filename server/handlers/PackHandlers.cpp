#include "server/handlers/Handlers.h"
#include "src/net/api/cards/PackMessages.h"

namespace Korvex::Server {
namespace {

// Prices in gold.
constexpr int kOpenerPrice = 10;
constexpr int kOpenAtOncePrice = 30;
constexpr int kLargerBoxPrice = 50;

/// Nothing hands out packs or openers yet, so every account's box is empty.
PackInfoResponse Info(CallContext&, const PackInfoRequest&) {
    return {.openerGold = kOpenerPrice,
            .openGold = kOpenAtOncePrice,
            .addPackMaxGold = kLargerBoxPrice,
            .model = std::make_shared<CharaGachaCabinetListModel>()};
}

}  // namespace

void AddPackHandlers(Router& router) {
    router.Add(Info);
}

}  // namespace Korvex::Server
