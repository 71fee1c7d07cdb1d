/*
 * Defines the value sets that the career records, the scene state and the menu selection share,
 * from the player's role to the calendar, the condition and the statistics shown. Many of these
 * fields start out value-initialised, so the enumerator 0 is what a fresh record holds: Idle for
 * CareerMode, Normal for Condition, VeryEasy for Difficulty. TermSection has no enumerator 0, so a
 * fresh CareerTermModel holds a section without a name.
 */
#pragma once

#include <cstdint>

#include "engine/reflect/Enum.h"

namespace Korvex::Career {

// This type and CareerPosition start at 1, so a zeroed value matches no enumerator. The unnumbered
// names in CareerPosition follow on from Batter, PinchHitter being 2 and Closer 5, while Relief
// stands apart at 100.
NAMED_ENUM(CareerPositionType, uint8_t, Batter = 1, Pitcher = 2)
NAMED_ENUM(CareerPosition, uint8_t, Batter = 1, PinchHitter, Starter, Reliever, Closer, Relief = 100)
NAMED_ENUM(Difficulty, int, VeryEasy = 0, Easy = 1, Normal = 2, Hard = 3)
NAMED_ENUM(Condition, int, Worst = -2, Bad = -1, Normal = 0, Good = 1, Great = 2, Best = 3)
NAMED_ENUM(ScheduleType, int, None = 0, Training = 1, PennantGame = 11, DigestGame = 12)
NAMED_ENUM(CareerMode, int, Idle = 0, Playing = 1, CalenderProcessing = 2, ControlMatch = 3, Training = 4, Checkpoint = 5, Finish = 6)
NAMED_ENUM(DayStatus, int, None = 0, Start = 1, End = 2)
NAMED_ENUM(EndDayResult, int, None = 0, BeforeAllStar = 1, AfterAllStar = 2, CheckPointFinal = 3, BeforeClimax1st = 4, AfterClimax1st = 5, BeforeClimaxFinal = 6, AfterClimaxFinal = 7, BeforeJapanSeries = 8, AfterJapanSeries = 9)
NAMED_ENUM(AllStar, int, None = 0, Outside = 1, Selection = 2, Exhibition = 3)
NAMED_ENUM(PostSeason, int, InSeason = 0, EndSeason = 1, Climax1st = 2, ClimaxFinal = 3, JapanSeries = 4, EndGame = 5)
NAMED_ENUM(TermSection, int, Season = 1, Climax1st = 21, ClimaxFinal = 22, JapanSeries = 23)
NAMED_ENUM(InstructionResult, int, None = 0, Bad = 1, Normal = 2, Good = 3, Great = 4)
NAMED_ENUM(ScoreSituationType, int, None = 0, Reverse = 1, Even = 2, Winning = 3, First = 4)
NAMED_ENUM(CalenderSpeedType, int, Default = 0, Speedx3 = 1, Stop = 2)
/// The manager's talks on the calendar.
NAMED_ENUM(CareerEventMessage, int, BeforeMatch_Normal1 = 0, BeforeMatch_Normal2 = 1, BeforeMatch_AllWin = 2, BeforeMatch_PreWin = 3, BeforeMatch_PreLose = 4, Training_First = 5, Training1 = 6, Training2 = 7, Training3 = 8, Training4 = 9, Training5 = 10, Training6 = 11, Training7 = 12, ConditionWorst = 13, ConditionBad = 14, ConditionNormal = 15, ConditionGood = 16, ConditionGreat = 17, ConditionBest = 18)
NAMED_ENUM(BatterStatsType, int, None, Avg, Hr, Rbi, Hit, OPS, Team, Coach, Num = 7)
NAMED_ENUM(PitcherStatsType, int, None, Win, Era, Strike, Inning, WHIP, Team, Coach)

}  // namespace Korvex::Career
