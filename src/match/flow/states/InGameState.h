#pragma once

#include "engine/reflect/Enum.h"

namespace Korvex {

// The numbers are sent to the peer of a real-time match and stored in the resume record: never renumber them.
NAMED_ENUM(InGameState, int, Start = 0, NormalBattingInit = 1, NormalPitchingInit = 2, Syncronize = 3,
           BattingIdle = 4, PitchingIdle = 5, PitchingAndBatting = 6, BattingFly = 7, PitchingFly = 8, Result = 9,
           BatterNext = 10, Change = 11, Play = 12, Skip = 13, VS = 14, InningPitcher = 15, InningBatter = 16,
           TopBatterIntroduction = 17, PitcherChange = 18, Homerun = 19, LoadSynchronize = 20, Pause = 21, Load = 23,
           GameSet = 24, ChangeSituation = 25, GotoQuest3D = 26, BattingView = 30, PitchingView = 31,
           ResumeSetup = 32, InitializeSetup = 33, TrainingResult = 34, PvpResult = 35, InstructionResult = 36,
           SetupBeforeLoading = 100, Digest = 200, PrepareForDigest = 201, StartForDigest = 202,
           WaitForParticipant = 300, ReplayInit = 400, ReplayStart = 401, ReplayEnd = 402, Next = 100000,
           Back = 100001, Num = 100002)

}  // namespace Korvex
