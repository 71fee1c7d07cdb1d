#pragma once

#include <cstdint>

#include "engine/reflect/Enum.h"

// The numbers of these enumerations are stored in the resume record and sent to the server: never renumber them.
namespace Korvex {

NAMED_ENUM(HomeAway, int, AWAY = 0, HOME = 1, Max = 2, Neither = 10)

NAMED_ENUM(BaseType, int, Home, First, Second, Third)

/// What a character does on the field. Pitcher to Right are the nine fielders, in the order that many tables follow.
/// The nine fielders by their place in the defence.
NAMED_ENUM(DefenseIndex, int, Pitcher, Catcher, First, Second, Third, Short, Left, Center, Right)

NAMED_ENUM(RoleType, int, Unassigned, Batter, Pitcher, Catcher, First, Second, Third, Short, Left, Center, Right, Runner, Umpire, Master, Audiense, PH, PR, DH, Runner_OnFirst, Runner_OnSecond, Runner_OnThird, OffencePitcher)

NAMED_ENUM(InGamePhaseType, int, Batting, Pitching, Watch, TrainingBatting, TrainingPitching, TrainingDeffense, TrainingRunning, QuestFreeRuning, QuestMinigameBatting, QuestMinigamePitching, TutorialBatting, TutorialPitching, OpeningMovie)

NAMED_ENUM(OrderChangeType, int, PinchHitter, PinchRunner, Pitcher, Defense)

NAMED_ENUM(PitchingTimingResult, int, Perfect, Great, Nice, Bad, Miss, Num)

/// The nine areas of the strike zone, as the batter sees them.
NAMED_ENUM(PitchCourseDirection, int, TopInner, TopCenter, TopOuter, MiddleInner, MiddleCenter, MiddleOuter, BottomInner, BottomCenter, BottomOuter, Out)

/// Where a batted ball went, and which line of the outfield it passed, as the commentary asks of them.
NAMED_ENUM(TrajectoryDirection, int, Center)
NAMED_ENUM(OutInfieldLineType, int, First)

/// The twelve clock directions of a pitcher's repertoire, from the top clockwise.
NAMED_ENUM(PitchDirection, int, Up, UpRight, UpRight2, Right, DownRight2, DownRight, Down, DownLeft, DownLeft2, Left, UpLeft, UpLeft2)

/// The grade of a swing's timing against the ball's depth.
/// The band of the infield through which a batted ball passed, from the first-base line to the third-base line.
NAMED_ENUM(InnerDefenseBattingLineType, int, First, FirstSecondFirst, FirstSecond, FirstSecondSecond, SecondShort,
           ThirdShortShort, ThirdShort, ThirdShortThird, Third)
/// The part of the outfield over which a batted ball left the park.
NAMED_ENUM(BattedBallDirection, int, None, Left, Center, Right)

NAMED_ENUM(TimingType, int, None, Bad, Normal, Good, Perfect, Miss, Num)

/// How well a batter hits one area of the strike zone.
NAMED_ENUM(StrikezoneAreaAttribute, int, None, Week, Normal, Well)

/// The kind of play that the resume record holds.
NAMED_ENUM(ContinueDataType, int, NoData, InGameMatch, QuestMeet, QuestMatch, QuestBoard, QuestPinball, QuestPowerful, QuestStruck)

NAMED_ENUM(BattleResult, uint8_t, Draw, Win, Lose)

NAMED_ENUM(FieldLargeness, int, Professional, SemiProfessional, Amateur, Num)

/// The stadiums. 1 to 12 are the home grounds of the clubs with the same numbers.
NAMED_ENUM(FieldType, int, Unknown = 0, SapporoDoom = 1, MiyagiStudium = 2, SeibuDoom = 3, ChibaStudium = 4, TokyoDoom = 5, ZinguStudium = 6, YokohamaStudium = 7, NagoyaDoom = 8, OsakaDoom = 9, KousienStudium = 10, HirosimaStudium = 11, FukuokaDoom = 12, PrefecturalStadium = 101, RiverbedStadium = 102, MunicipalStudium = 103, LocalStudium = 104, HighSchoolStadium = 105, MunicipalStadium2 = 106, Ballpark = 107, ClimaxStadium = 108, RegionalStadium = 109, LocalStudium2 = 110, LOGO_AVAILABLE = 12)

/// A verdict on a pitch. `Num` is no verdict.
NAMED_ENUM(UmpireJudgeType, int, Strike, Ball, Out, Deadball, Num)

}  // namespace Korvex
