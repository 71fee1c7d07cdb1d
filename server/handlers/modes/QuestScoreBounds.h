#pragma once

#include <cstdint>
#include <optional>

#include "src/data/master/MasterCatalog.h"

// What a play of a quest stage can end with, and how soon: the server pays a quest's end only when some play of its
// stage by the game's rules could have ended so, from what one ball can give in the stage's game and the time that
// its balls take. The figures of the games are here, in one place, for the quest handlers and for the tests that play
// against them.
namespace Korvex::Server {

/// The lowest and the highest score with which some play of a quest stage can end.
struct QuestScoreRange {
    int64_t lowest = 0;
    int64_t highest = 0;

    bool Holds(int64_t score) const { return lowest <= score && score <= highest; }
};

/// The least game time that one ball of a quest game takes, from the moment that the game is ready for it to the
/// moment that it is ready for the next: the pitch (the computer's delivery, or the player's pitch from his choice of
/// button, through the pitcher's motion), the ball's flight and the game's own waits, with every skip taken. Measured
/// with the game's own driver on its clock, batting every pitch or none, and pitching a third of a second after the
/// buttons and again after the pad come up (4.7 s a struck-out pitch; 5.3 s after two thirds of a second each, so
/// some 4.0 s with no pause at all), and taken short of it, so that no honest play is ever quicker.
struct QuestBallSeconds {
    /// A ball that scores nothing: a pitch taken or missed, a pitch that meets nothing.
    double any = 0;
    /// A ball that scores: in the batting games a ball put in play, which flies until it lands.
    double scoring = 0;
};

/// The seconds of a ball of each game: 3 s a pitch of the batting games and 4 s a ball put in play, 3.5 s a pitch of
/// the struck-out and sniper games, 3.2 s of perfect pitch and weak point. Taking a pitch took 3.5 s a ball in the
/// batting games, a ball in play 5.1 s (a bunt) to 11 s (a home run); a pitch 3.8 s (perfect pitch, weak point) to
/// 4.1 s (sniper), with its result shown.
QuestBallSeconds QuestSecondsOfABall(QuestModeType mode);

/// The scores of the plays of a stage that use at most `tries` of its tries (all of them when `tries` is larger) and
/// end cleared or not, by the rules of its game as the game scores them: the points of each play, its combos, and
/// the end of the mission as soon as its norma is reached in every game that ends so. One ball gives one panel of
/// pinball, one hit of meet or bunt, one target of the sniper, one success of the pitching games, at most the longest
/// counted home run of the derby, and at most the panels of the struck-out board that meet at one corner. None when
/// no such play exists.
std::optional<QuestScoreRange> QuestScores(const MasterCatalog::QuestStageRow& row, int tries, bool cleared);

/// The fewest tries, at least one, in which a play of the stage can end so, with the score; none when none can. The
/// sniper's mission always lasts all of its tries.
std::optional<int> QuestLeastTries(const MasterCatalog::QuestStageRow& row, bool cleared, int64_t score);

/// The home runs that a sub-mission asks for (those of the home-run derby: 5, 7 or 10), each a ball put in play; 0
/// for any other.
int QuestHomeRunsOf(int subMissionCategory);

/// The least seconds from the start of a play of the stage to its end so, with the score: its fewest tries at the
/// seconds of a ball, of which the successes that it needs at least at the seconds of a scoring ball. None when no
/// play can end so.
std::optional<double> QuestLeastSeconds(const MasterCatalog::QuestStageRow& row, bool cleared, int64_t score);

}  // namespace Korvex::Server
