#pragma once

#include <string>

namespace Testing::Drive {

/// Where the running match stands, in one line that two moments of a match can be compared by: its innings rule, the
/// runs of each inning, the count, who stands on each base and who bats next on each side. Says so when there is no
/// match.
std::string DescribeStanding();

/// The pitcher on the mound and the one whose side bats, each with his player id, pitches and stamina.
std::string DescribePitchers();

/// The name of the player at a batting slot (1 to 9) of the user's side in the running match, or why there is none.
std::string MyBatterName(int slot);

/// The batting order of the user's side, or of his opponent's, in one line: each slot's player id and name.
std::string BattingOrder(bool mine);

}  // namespace Testing::Drive
