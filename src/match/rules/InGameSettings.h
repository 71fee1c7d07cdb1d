#pragma once

#include <string>

#include "engine/reflect/Reflect.h"
#include "src/data/GameModes.h"

namespace Korvex {

struct QuickRoomInnings;

NAMED_ENUM(ShiftType, int, Normal, WatchOutForBunt, Bunt, Middle, DrawnIn, DoublePlay, DrawnInOutfield, Num,
           NormalRunnersExist = 7)
NAMED_ENUM(BattingCpuLevel, int, VeryEasy = 1, Easy = 2, Normal = 3, Hard = 4, VeryHard = 5, Min = 1, Max = 5)
NAMED_ENUM(PitchingCourseCpuLevel, int, VeryEasy = 1, Easy = 2, Normal = 3, SemiHard = 4, Hard = 5, VeryHard = 6,
           Strongest = 7, Min = 1, Max = 7)
NAMED_ENUM(PitchingTypeCpuLevel, int, VeryEasy = 1, Normal = 2, BreakingBallOnly = 3, Easy = 4, Easy2 = 5,
           SlowballOnly = 6, MissOnly = 7, Min = 1, Max = 7)
NAMED_ENUM(PitchingTimingCpuLevel, int, Normal = 1, NoMissAndBad = 2)
NAMED_ENUM(BattingCpuThinkingType, int, Auto, Positive, Passive, Meet, Powerful)
NAMED_ENUM(PitchingCpuThinkingType, int, Auto, Straight, BreakingBall, CourseAggressivityStrike,
           CourseAggressivityStrong)
NAMED_ENUM(DefenseCpuThinkingType, int, Normal, ForwardDefense, RetractionDefense)

/// The rules and switches of one match. The match manager owns the one instance of a scene, and a resumed match loads
/// its stored values into that same instance, so that everybody who holds it sees them. Every field is stored,
/// the innings included.
class InGameSettings {
public:
    static constexpr int MAX_STEAL_NUM = 3;
    /// A lead of this many runs stops the user's steals.
    static constexpr int ENABLE_STEAL_SCORE_DIFFERENCE = 5;

    /// Regular innings; the ones after them are extra innings.
    int InningMax() const { return m_inningMax; }
    /// The agreed number of innings that the result shows.
    int FixInning() const { return m_fixInning; }
    /// The inning, counted from 1, from which extra innings are tie-break innings; 0 for none.
    int TieBreakInningStart() const { return m_tieBreakInningStart; }
    /// The last inning that may be played; a tie after it ends the match.
    int ExtraInningMax() const { return m_extraInningMax; }

    void SetInning(int innings, int tieBreakStart, int extraMax);
    void SetInning(const QuickRoomInnings& room);
    void SetFixInning(int innings) { m_fixInning = innings; }

    /// Once, when the match scene sets up its settings.
    void ResetSystemSettings();
    /// Before every pitch and whenever control changes sides.
    void ResetBattingSettings(bool keepBunt);
    void ResetBuntDirection() { BuntDirection = 0; }

    void SelectBattingCpuThinking(BattingCpuThinkingType type);
    void SelectPitchingCpuThinking(PitchingCpuThinkingType type);
    void ResetCpuThinkingType();

    BattingCpuLevel GetBattingCpuLevel(bool isHome) const;
    PitchingCourseCpuLevel GetPitchingCourseCpuLevel(bool isHome) const;
    PitchingTypeCpuLevel GetPitchingTypeCpuLevel(bool isHome) const;
    PitchingTimingCpuLevel GetPitchingTimingCpuLevel(bool isHome) const;
    /// The level of the side at bat.
    BattingCpuLevel GetCurrentBattingCpuLevel() const;
    /// The levels of the fielding side.
    PitchingCourseCpuLevel GetCurrentPithingCourseCpuLevel() const;
    PitchingTypeCpuLevel GetCurrentPitchingTypeCpuLevel() const;
    PitchingTimingCpuLevel GetCurrentPithingTimingCpuLevel() const;

    std::string DefenseShiftName() const { return GetShiftName(defenseShift); }
    static std::string GetShiftName(ShiftType shift);

    // Steals of the user's side.

    /// The decision of each pitch while the user's side bats.
    void SetStealStatus();
    void SetStealStatusForReplay(bool attempt, int delayFrame);
    bool IsEnableSteal() const;
    /// Also hides the steal button.
    bool IsDisableStealMode() const;
    void ResetStealMode();
    void ResetAttemptSteal();
    void IncStealNum() { ++StealNum; }
    int StealRemainNum() const;
    /// The steals already used when a real-time match is joined in progress.
    void SetStepInStealNum(int count);

    ShiftType defenseShift = ShiftType::Normal;
    bool BuntMode = false;
    bool PreBuntMode = false;
    float BuntDirection = 0;
    bool PowerfulMode = false;
    bool ChangePowerful = false;
    bool StealMode = false;
    bool AttemptSteal = false;
    int StealDelayFrame = 0;
    int StealAtemptCount = 0;
    int StealNum = 0;
    Korvex::StartMode StartMode = StartMode::Away;
    Korvex::PvpMode PVPMode = PvpMode::None;
    Korvex::MainGameMode MainGameMode = MainGameMode::Match;
    Korvex::InGameMode InGameMode = InGameMode::Normal;
    bool StartTop = true;
    BattingCpuLevel HomeBattingCpuLevel = BattingCpuLevel::Normal;
    PitchingCourseCpuLevel HomePitchingCourseCpuLevel = PitchingCourseCpuLevel::Normal;
    PitchingTypeCpuLevel HomePitchingTypeCpuLevel = PitchingTypeCpuLevel::Normal;
    PitchingTimingCpuLevel HomePitchingTimingCpuLevel = PitchingTimingCpuLevel::Normal;
    BattingCpuLevel AwayBattingCpuLevel = BattingCpuLevel::Normal;
    PitchingCourseCpuLevel AwayPitchingCourseCpuLevel = PitchingCourseCpuLevel::Normal;
    PitchingTypeCpuLevel AwayPitchingTypeCpuLevel = PitchingTypeCpuLevel::Normal;
    PitchingTimingCpuLevel AwayPitchingTimingCpuLevel = PitchingTimingCpuLevel::Normal;
    Korvex::BattingCpuThinkingType BattingCpuThinkingType = BattingCpuThinkingType::Auto;
    Korvex::BattingCpuThinkingType SelectBattingCpuThinkingType = BattingCpuThinkingType::Auto;
    Korvex::PitchingCpuThinkingType PitchingCpuThinkingType = PitchingCpuThinkingType::Auto;
    Korvex::PitchingCpuThinkingType SelectPitchingCpuThinkingType = PitchingCpuThinkingType::Auto;
    Korvex::DefenseCpuThinkingType DefenseCpuThinkingType = DefenseCpuThinkingType::Normal;
    bool TapBattingMode = false;
    bool IsEnabledCalledGame = false;
    bool IsDisabledShotPerfect = false;
    bool IsDisabledShotResult = false;
    bool IsDisabledCatchSe = false;
    bool IsDisabledScouterMy = false;
    bool IsDisabledSwingControl = false;
    bool IsEnabledGameLimitTimer = false;
    bool IsEnabledStrikezoneAttribute = false;
    bool IsEnabledStaminaSystem = false;
    bool IsForceQuickMotion = false;

private:
    int m_inningMax = 2;
    int m_fixInning = 2;
    int m_tieBreakInningStart = 0;
    int m_extraInningMax = 2;

    REFLECT_RECORD(InGameSettings, void, m_inningMax, m_fixInning, m_tieBreakInningStart, m_extraInningMax,
                   defenseShift, BuntMode, PreBuntMode, BuntDirection, PowerfulMode, ChangePowerful, StealMode,
                   AttemptSteal, StealDelayFrame, StealAtemptCount, StealNum, StartMode, PVPMode, MainGameMode,
                   InGameMode, StartTop, HomeBattingCpuLevel, HomePitchingCourseCpuLevel, HomePitchingTypeCpuLevel,
                   HomePitchingTimingCpuLevel, AwayBattingCpuLevel, AwayPitchingCourseCpuLevel,
                   AwayPitchingTypeCpuLevel, AwayPitchingTimingCpuLevel, BattingCpuThinkingType,
                   SelectBattingCpuThinkingType, PitchingCpuThinkingType, SelectPitchingCpuThinkingType,
                   DefenseCpuThinkingType, TapBattingMode, IsEnabledCalledGame, IsDisabledShotPerfect,
                   IsDisabledShotResult, IsDisabledCatchSe, IsDisabledScouterMy, IsDisabledSwingControl,
                   IsEnabledGameLimitTimer, IsEnabledStrikezoneAttribute, IsEnabledStaminaSystem, IsForceQuickMotion)
};

}  // namespace Korvex
