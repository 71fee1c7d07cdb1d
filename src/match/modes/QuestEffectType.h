#pragma once

#include "engine/reflect/Enum.h"

namespace Korvex {

/// The effects that a quest shows: mission marks, panel and board hits, result marks, titles and targets. The values
/// are those of the scene's effect list.
// clang-format off
NAMED_ENUM(QuestEffectType, int, MissionComplete = 0, MissionFailed = 1, LandingPoint = 4, PanelHit = 5,
           PanelHitLarge = 6, BossAppear = 7, BossAppearBack = 8, MatchSituation = 9, ResultSuccess = 10,
           ResultMiss = 11, StruckTwoSuccess = 12, StruckThreeSuccess = 13, StruckFourSuccess = 14,
           CollisionYellow = 15, CollisionOrange = 16, CollisionBlue = 17, CollisionRed = 18,
           CollisionWhite = 19, BoardSingleH = 20, BoardDoubleH = 21, BoardTripleH = 22, BoardOut = 23,
           BoardDoublePlay = 24, EdgeHit = 25, BattingResultBall = 26, BattingResultStrike = 27,
           AnswerCorrect = 28, AnswerIncorrect = 29, InstructionResultFailed = 30, InstructionResultGood = 31,
           InstructionResultSuccess = 32, InstructionResultGreat = 33, InstructionBack00 = 34,
           InstructionBack01 = 35, InstructionFrame00 = 36, InstructionFrame01 = 37, FieldSituationChance = 38,
           TitleStruck = 39, TitlePowerful = 40, TitlePinball = 41, TitleSniper = 42, SniperTarget = 43,
           SniperRed = 44, SniperGreen = 45, SniperBlue = 46, TitleMeet = 47, TitlePerfectPitch = 48,
           TitleWeakPoint = 49, TitleBunt = 50)
// clang-format on

}  // namespace Korvex
