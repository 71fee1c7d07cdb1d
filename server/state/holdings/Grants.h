#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "src/data/records/AccountRecords.h"

namespace SQLite {
class Database;
}

namespace Korvex::Server {

class MasterData;

/// One thing to give a user: a present's, a reward's or a bonus's kind, what and how many.
struct Grant {
    PresentType type{};
    /// An item's or a card's master id; 0 for a currency.
    uint64_t objectId = 0;
    int64_t count = 0;
};

/// What the grants of a call gave, for its answer.
struct Granted {
    /// The cards made, in order.
    std::vector<uint64_t> cardIds;
};

/// Gives users things of every kind of `PresentType`. Money, gold, items and cards (players and materials) are given
/// here; an area whose tables hold another kind (card packs, scout points, experience...) registers how it is given.
/// Inside the call's transaction, and after `FirstTime` or `Presents::Take`, so that each is given once.
class Grants {
public:
    using Handler =
        std::function<void(SQLite::Database&, const MasterData&, uint32_t userId, const Grant&, int64_t now, Granted&)>;

    /// Registers the handler of a kind from a static initialiser, at namespace scope in the area's .cpp file:
    ///     const Grants::Kind kPackGrants{PresentType::CARD_PACK, GivePack};
    class Kind {
    public:
        Kind(PresentType type, Handler give);
    };

    /// Gives the thing. Throws std::invalid_argument for a negative count or a card or item that the master data
    /// lacks, and std::runtime_error for a kind that nothing gives yet, so that the call gives nothing at all.
    static void Give(SQLite::Database& database, const MasterData& master, uint32_t userId, const Grant& grant,
                     int64_t now, Granted& granted);
};

}  // namespace Korvex::Server
