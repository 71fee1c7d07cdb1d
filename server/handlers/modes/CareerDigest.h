#pragma once

#include <cstdint>
#include <memory>

#include "server/handlers/modes/CareerRules.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {
struct BattleResultModel;
struct CharaResultModel;
struct CareerInstructionModel;
}  // namespace Korvex

namespace Korvex::Server {

struct CallContext;

// The digest games of a career: the server plays the game up to each at-bat of the career player, the user plays
// that at-bat, and the server goes on from what he did.
namespace CareerDigest {

/// What a day's game counts for the career: the career player's record in it and his club's result.
struct Counted {
    CareerRules::Tally tally;
    BattleResult result = BattleResult::Draw;
};

/// Counts the game the user played to its end in place of the one counted for `day` when the day was drawn, and
/// gives the career's record now.
std::shared_ptr<CharaResultModel> Recount(CallContext& call, int day, const Counted& drawn, const Counted& played);

/// Plays a digest game up to the career player's first step-in into `battle`, keeps where it stands for the
/// continuation, and gives the manager's instruction for that step-in.
std::shared_ptr<CareerInstructionModel> Begin(CallContext& call, uint64_t seed, int day, bool isHome,
                                              CareerRules::Club own, const CareerRules::Club& other, uint64_t playerId,
                                              bool asPitcher, BattleResultModel& battle);

}  // namespace CareerDigest

}  // namespace Korvex::Server
