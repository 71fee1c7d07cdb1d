#pragma once

#include <vector>

#include "src/data/records/AccountRecords.h"
#include "src/data/records/CardPackRecords.h"

namespace Korvex {
struct AcceptPresentResponse;
}

namespace Korvex::Server {

struct CallContext;

/// What a match against another player gave the user's card packs.
struct MatchPacks {
    /// The kinds of the packs won.
    std::vector<CardPackModel> newCardPacks;
    /// The won packs that found a free slot, as the user now owns them.
    std::vector<UserCardPackModel> newUserCardPacks;
};

/// Applies a match's result to the user's card packs, by the master data's rule for `win` (1, 0 or -1): the scout
/// points reach only the packs that a scout man works on; a pack won takes the first free slot, or with the slots
/// full waits to be opened at once or let go; free scout men are then attached. For use once per result, inside its
/// transaction.
MatchPacks GiveMatchPacks(CallContext& call, int win);
/// The user's packs and scout men as they stand, for the result's answer.
std::vector<UserCardPackModel> UserPackRecords(const CallContext& call);
std::vector<UserPackOpenerModel> UserOpenerRecords(const CallContext& call);

/// Whether a present of card packs (`CARD_PACK`), of packs opened at once (`PRESENT_CARD_PACK`), of scout points
/// (only while a scout man works on a pack) or of scout men (while opener slots are empty) can be given now.
bool CanGivePackPresent(const CallContext& call, PresentType type, uint64_t objectId, int64_t count);
/// Gives such a present, and adds to the answer what the present box plays: the packs added, the packs opened with
/// their players, the points gained, and afterwards the user's packs and scout men.
void GivePackPresent(CallContext& call, PresentType type, uint64_t objectId, int64_t count,
                     AcceptPresentResponse& reply);

}  // namespace Korvex::Server
