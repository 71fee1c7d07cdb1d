#pragma once

#include <cstdint>

#include "engine/reflect/Enum.h"

namespace Korvex::Baseball {

/// The twelve clubs (numbered like their home stadiums), the all-star teams and the teams outside the leagues.
NAMED_ENUM(Team, int, NONE = 0, FOXES = 1, OWLS = 2, STAGS = 3, ORCAS = 4, COMETS = 5, HERONS = 6, ANCHORS = 7, HORNETS = 8, WOLVES = 9, BOLTS = 10, PHOENIXES = 11, DOLPHINS = 12, TEAM_TOP = 1, TEAM_END = 12, FIRST_LEAGUE = 21, SECOND_LEAGUE = 22, MUNICIPAL = 30, FIRM = 31, DUMMY2 = 98, DUMMY = 99, BOTH_LEAGUES = 100)

NAMED_ENUM(League, uint8_t, NONE = 0, FIRST = 1, SECOND = 2)

/// A slot of a deck. STARTER, RELIEVER and PITCHER_CLOSER stand for their groups and are no slots themselves.
NAMED_ENUM(Position, uint8_t, NONE = 0, PITCHER, CATCHER, FIRST, SECOND, THIRD, SHORT, LEFT, CENTER, RIGHT, DH, BENCH_FIELDER_1 = 21, BENCH_FIELDER_2, BENCH_FIELDER_3, BENCH_FIELDER_4, BENCH_FIELDER_5, BENCH_FIELDER_6, STARTER = 100, STARTER_1, STARTER_2, STARTER_3, STARTER_4, STARTER_5, RELIEVER = 110, RELIEVER_1, RELIEVER_2, RELIEVER_3, RELIEVER_4, RELIEVER_5, PITCHER_CLOSER = 120, CLOSER = 121)

NAMED_ENUM(Fielder, uint8_t, CATCHER = 10, INFIELDER = 20, OUTFIELDER = 30)
NAMED_ENUM(Pitcher, uint8_t, STARTER = 100, RELIEVER = 110, CLOSER = 120)
NAMED_ENUM(Rank, uint8_t, DISABLE, G, F, E, D, C, B, A, S, SS)
NAMED_ENUM(Hand, uint8_t, RIGHT, LEFT, BOTH)
NAMED_ENUM(Deck, uint8_t, Default1 = 1, Default2, Default3, Default4, Default5, Career1 = 101, Career2, Career3)
NAMED_ENUM(LeagueRank, int, NONE, G, F, E, D, C, B, A, STAR)
NAMED_ENUM(LeagueClass, int, NONE, V, IV, III, II, I)
NAMED_ENUM(LeagueClassG, int, NONE, III, II, I)
NAMED_ENUM(LeagueStarClass, int, NONE = 0, FIRST = 1, SECOND = 2, THIRD = 3, TOP_TWELVE = 4, TOP_13_30 = 5, TOP_31_50 = 6, TOP_51_75 = 7, TOP_76_100 = 8, TOP_PERCENT_20 = 9, TOP_PERCENT_30 = 10, TOP_PERCENT_40 = 11, TOP_PERCENT_50 = 12, TOP_PERCENT_60 = 13, TOP_PERCENT_70 = 14, TOP_PERCENT_80 = 15, TOP_PERCENT_90 = 16, TOP_PERCENT_100 = 17)

}  // namespace Korvex::Baseball
