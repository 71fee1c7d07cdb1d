/*
 * Changes the rules and switches of one match and answers the questions that depend on the score,
 * the runners or the phase. CPU levels are kept per side, and the "current" getters choose the
 * side by asking the score book who bats. CPU thinking is kept twice, as the active value and as
 * the selected one, so that a reset can return to the selection. Steals run from StealMode through
 * SetStealStatus, which turns it into an attempt and a delay; StealNum counts separately against
 * the match limit.
 */
#include "src/match/rules/InGameSettings.h"

#include <algorithm>

#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(InGameSettings)

void InGameSettings::SetInning(int innings, int tieBreakStart, int extraMax) {
    m_inningMax = innings;
    m_tieBreakInningStart = tieBreakStart;
    m_extraInningMax = extraMax;
}

void InGameSettings::SetInning(const QuickRoomInnings& room) {
    SetInning(static_cast<int>(room.Inning), static_cast<int>(room.TieBreakInning), static_cast<int>(room.MaxInning));
}

// Leaves the shift, bunt, thinking and game mode fields alone, as well as IsDisabledShotPerfect
// and IsForceQuickMotion, so values set there earlier survive this call.
void InGameSettings::ResetSystemSettings() {
    m_inningMax = 2;
    m_fixInning = 2;
    m_tieBreakInningStart = 0;
    // Equal to the regular innings, so by default no extra inning follows the second.
    m_extraInningMax = 2;
    StealMode = false;
    AttemptSteal = false;
    StealDelayFrame = 0;
    StealAtemptCount = 0;
    StealNum = 0;
    StartTop = true;
    HomeBattingCpuLevel = BattingCpuLevel::Normal;
    HomePitchingCourseCpuLevel = PitchingCourseCpuLevel::Normal;
    HomePitchingTypeCpuLevel = PitchingTypeCpuLevel::Normal;
    HomePitchingTimingCpuLevel = PitchingTimingCpuLevel::Normal;
    AwayBattingCpuLevel = BattingCpuLevel::Normal;
    AwayPitchingCourseCpuLevel = PitchingCourseCpuLevel::Normal;
    AwayPitchingTypeCpuLevel = PitchingTypeCpuLevel::Normal;
    AwayPitchingTimingCpuLevel = PitchingTimingCpuLevel::Normal;
    IsEnabledCalledGame = false;
    IsDisabledShotResult = false;
    IsDisabledCatchSe = false;
    IsDisabledScouterMy = false;
    IsDisabledSwingControl = false;
    IsEnabledGameLimitTimer = false;
    IsEnabledStrikezoneAttribute = false;
    IsEnabledStaminaSystem = false;
}

// With keepBunt the two bunt flags survive, but the direction is cleared in either case and has to
// be set again.
void InGameSettings::ResetBattingSettings(bool keepBunt) {
    defenseShift = ShiftType::Normal;
    if (!keepBunt) {
        BuntMode = false;
        PreBuntMode = false;
    }
    BuntDirection = 0;
    PowerfulMode = false;
    TapBattingMode = false;
}

// Writes the active and the selected value together: the first takes effect now, the second is
// what ResetCpuThinkingType restores in the batting phase.
void InGameSettings::SelectBattingCpuThinking(Korvex::BattingCpuThinkingType type) {
    BattingCpuThinkingType = type;
    SelectBattingCpuThinkingType = type;
}

void InGameSettings::SelectPitchingCpuThinking(Korvex::PitchingCpuThinkingType type) {
    PitchingCpuThinkingType = type;
    SelectPitchingCpuThinkingType = type;
}

// The side the user plays in this phase gets its selection back and the other side goes to Auto.
// In any other phase both values stay as they are; the defense thinking is reset in every case,
// live opponent or not.
void InGameSettings::ResetCpuThinkingType() {
    // Against a live opponent each side keeps the thinking that the peer sent.
    if (PVPMode == PvpMode::None) {
        const InGamePhaseType phase = InGameManager::Phase();
        if (phase == InGamePhaseType::Pitching) {
            BattingCpuThinkingType = BattingCpuThinkingType::Auto;
            PitchingCpuThinkingType = SelectPitchingCpuThinkingType;
        } else if (phase == InGamePhaseType::Batting) {
            BattingCpuThinkingType = SelectBattingCpuThinkingType;
            PitchingCpuThinkingType = PitchingCpuThinkingType::Auto;
        }
    }
    DefenseCpuThinkingType = DefenseCpuThinkingType::Normal;
}

BattingCpuLevel InGameSettings::GetBattingCpuLevel(bool isHome) const {
    return isHome ? HomeBattingCpuLevel : AwayBattingCpuLevel;
}

PitchingCourseCpuLevel InGameSettings::GetPitchingCourseCpuLevel(bool isHome) const {
    return isHome ? HomePitchingCourseCpuLevel : AwayPitchingCourseCpuLevel;
}

PitchingTypeCpuLevel InGameSettings::GetPitchingTypeCpuLevel(bool isHome) const {
    return isHome ? HomePitchingTypeCpuLevel : AwayPitchingTypeCpuLevel;
}

PitchingTimingCpuLevel InGameSettings::GetPitchingTimingCpuLevel(bool isHome) const {
    return isHome ? HomePitchingTimingCpuLevel : AwayPitchingTimingCpuLevel;
}

namespace {

/// Whether the home side bats now; true without a score book, so that every level reads the home side's.
bool IsHomeBatting() {
    return !InGameScoreManager::IsValid() || !InGameScoreManager::I()->IsCurrentTop();
}

// Not the plain opposite of IsHomeBatting: without a score book both return true.
bool IsHomeFielding() {
    return !InGameScoreManager::IsValid() || InGameScoreManager::I()->IsCurrentTop();
}

}  // namespace

BattingCpuLevel InGameSettings::GetCurrentBattingCpuLevel() const {
    return GetBattingCpuLevel(IsHomeBatting());
}

// The fielding side pitches, so the home levels apply while the away side bats.
PitchingCourseCpuLevel InGameSettings::GetCurrentPithingCourseCpuLevel() const {
    return GetPitchingCourseCpuLevel(IsHomeFielding());
}

PitchingTypeCpuLevel InGameSettings::GetCurrentPitchingTypeCpuLevel() const {
    return GetPitchingTypeCpuLevel(IsHomeFielding());
}

PitchingTimingCpuLevel InGameSettings::GetCurrentPithingTimingCpuLevel() const {
    return GetPitchingTimingCpuLevel(IsHomeFielding());
}

// Num and NormalRunnersExist share the value 7 and have no name, so they end in the default like
// any unknown value.
std::string InGameSettings::GetShiftName(ShiftType shift) {
    switch (shift) {
        case ShiftType::Normal: return "定位置";
        case ShiftType::WatchOutForBunt: return "バント警戒";
        case ShiftType::Bunt: return "バントシフト";
        case ShiftType::Middle: return "中間守備";
        case ShiftType::DrawnIn: return "前進守備";
        case ShiftType::DoublePlay: return "ゲッツーシフト";
        case ShiftType::DrawnInOutfield: return "外野前進";
        default: return "??";
    }
}

// Needs the score book and the global data manager to exist. The lead is seen from the user's
// side: with the user away and a score of home 3, away 8 it is 5, and steals stop; at 4 they are
// still allowed, and a deficit never blocks them.
bool InGameSettings::IsEnableSteal() const {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const int home = book->HomeScore();
    const int away = book->AwayScore();
    const bool isMyTeamHome = GlobalDataManager::I()->GetMyTeamIndex() == static_cast<int>(HomeAway::HOME);
    const int lead = isMyTeamHome ? home - away : away - home;
    if (lead > ENABLE_STEAL_SCORE_DIFFERENCE - 1) return false;
    return StealNum < MAX_STEAL_NUM;
}

// True means that stealing is off. A runner on first with second empty may go even when third is
// taken; in the other cases an occupied third base blocks the steal, so second and third or full
// bases disable it, while first and second do not.
bool InGameSettings::IsDisableStealMode() const {
    if (!IsEnableSteal()) return true;
    if (InGameCharacterManager::I()->CountAliveStealRunnersNum() == 0) return true;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (book->First() && !book->Second()) return false;
    return book->Third();
}

// Runs in a fixed order: drop the attempt if the mode is off, switch the mode off if the situation
// forbids it, then decide for the runner. StealNum is only read here, through IsEnableSteal;
// IncStealNum raises it.
void InGameSettings::SetStealStatus() {
    const auto stop = [this] {
        AttemptSteal = false;
        StealDelayFrame = 0;
        StealAtemptCount = 0;
    };
    if (!StealMode) {
        stop();
        return;
    }
    if (IsDisableStealMode()) {
        StealMode = false;
        stop();
        return;
    }
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> runner = characters->GetStealRunner();
    // Without a runner the attempt, delay and count of the previous call stay in place.
    if (!runner) return;
    // The count is passed before it is raised, so the first decision after a reset gets 0, the
    // next one 1.
    AttemptSteal = characters->IsRunnerAttemptSteal(runner, StealAtemptCount);
    if (AttemptSteal) {
        // Success is settled before the delay because the delay depends on it; the result itself
        // is not stored.
        const bool isSuccess = characters->IsRunnerStealSuccess(runner);
        StealDelayFrame = characters->GetRunnerStealDelayFrame(runner, isSuccess);
    } else {
        StealDelayFrame = 0;
    }
    ++StealAtemptCount;
}

// Takes over a decision already made, without asking the character manager, and leaves
// StealAtemptCount as it is.
void InGameSettings::SetStealStatusForReplay(bool attempt, int delayFrame) {
    StealMode = attempt;
    AttemptSteal = attempt;
    StealDelayFrame = attempt ? delayFrame : 0;
}

// StealNum is kept, so the steals already used still count against the limit.
void InGameSettings::ResetStealMode() {
    StealMode = false;
    AttemptSteal = false;
    StealDelayFrame = 0;
    StealAtemptCount = 0;
}

// Ends only the current attempt: StealMode and the attempt count stay, so SetStealStatus can
// decide again.
void InGameSettings::ResetAttemptSteal() {
    AttemptSteal = false;
    StealDelayFrame = 0;
}

int InGameSettings::StealRemainNum() const {
    // Clamped because IncStealNum has no upper bound.
    return std::max(0, MAX_STEAL_NUM - StealNum);
}

// Counts only in PvpMode::Pvp: there 2 stays 2, 5 becomes 3 and -1 becomes 0. In any other mode
// the result is 0, whatever was passed.
void InGameSettings::SetStepInStealNum(int count) {
    StealNum = PVPMode == PvpMode::Pvp && count >= 1 ? std::min(count, MAX_STEAL_NUM) : 0;
}

}  // namespace Korvex
