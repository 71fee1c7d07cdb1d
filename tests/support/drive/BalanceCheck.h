#pragma once

#include <string>

namespace Testing::Drive {

class Session;

/// Compares what the game shows of the signed-in player's holdings with what the driver's own server keeps: the
/// money, gold (given and paid together) and coins of the user record, the items (the tickets among them) and the
/// unopened card packs that the game holds, and the money and gold in every header on the screen. The header counts
/// towards a new value over a few frames, so frames run until every figure agrees or `settleSeconds` of game time
/// have passed. Returns an empty text when all agree, else one line for each difference.
std::string CompareBalances(Session& session, double settleSeconds);

}  // namespace Testing::Drive
