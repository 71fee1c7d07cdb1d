#pragma once

#include <cstdint>

#include "server/handlers/CareerRules.h"

namespace Korvex {
struct BattleResultModel;
struct CareerInstructionModel;
}  // namespace Korvex

namespace Korvex::Server {

struct CallContext;

// The digest games of a career: the server plays the game up to each at-bat of the career player, the user plays
// that at-bat, and the server goes on from what he did.
namespace CareerDigest {

/// Plays a digest game up to the career player's first step-in into `battle`, keeps where it stands for the
/// continuation, and gives the manager's instruction for that step-in.
std::shared_ptr<CareerInstructionModel> Begin(CallContext& call, uint64_t seed, int day, bool isHome,
                                              CareerRules::Club own, const CareerRules::Club& other, uint64_t playerId,
                                              bool asPitcher, BattleResultModel& battle);

}  // namespace CareerDigest

}  // namespace Korvex::Server
