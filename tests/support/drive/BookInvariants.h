#pragma once

#include <string>
#include <vector>

namespace Korvex {
class InGameScoreManager;
}

namespace Testing::Drive {

/// What the score book of a finished match must agree with: runs against their scorers and charged pitchers, runs
/// batted in and earned runs against runs, three outs a half-inning, records in order, an end the rules allow, pitchers
/// of record from the right sides and no result that a match never gives. Read at the game set, before any replay.
/// Empty when the book holds.
std::vector<std::string> CheckBookInvariants(const Korvex::InGameScoreManager& book);

}  // namespace Testing::Drive
