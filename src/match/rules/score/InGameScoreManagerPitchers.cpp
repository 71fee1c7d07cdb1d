// The pitchers' rights (win, loss, save, hold) and the pitch counters.

#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"

namespace Korvex {

// In the top half the home side is fielding, so its slot is chosen. The reference lets callers
// change the member itself, and once the half flips the same call reaches the other team's slot.
std::optional<uint64_t>& InGameScoreManager::HoldableSlot() {
    return IsCurrentTop() ? m_HomeHoldablePitcherId : m_AwayHoldablePitcherId;
}

const std::optional<uint64_t>& InGameScoreManager::HoldablePitcherId() const {
    return IsCurrentTop() ? m_HomeHoldablePitcherId : m_AwayHoldablePitcherId;
}

void InGameScoreManager::SetHoldablePitcherId(std::optional<uint64_t> id) {
    HoldableSlot() = id;
}

int& InGameScoreManager::HoldableOutCount() {
    return IsCurrentTop() ? m_HomeHoldableOutCount : m_AwayHoldableOutCount;
}

int& InGameScoreManager::HoldableInning() {
    return IsCurrentTop() ? m_HomeHoldableInning : m_AwayHoldableInning;
}

// The lead is seen from the mound: fielding 5 against batting 3 gives 2, and the reverse gives -2.
PitcherRightsRule::Situation InGameScoreManager::RightsSituation(int runnerCount) const {
    return {.lead = NowDefenseScore() - NowAttackScore(),
            .runnersOnBase = runnerCount,
            .inning = CurrentInning(),
            .inningMax = m_GameSettings->InningMax(),
            .outs = m_BallCountData.outCount};
}

PitcherRightsRule::Rights InGameScoreManager::Rights() {
    return {.win = m_WinPitcherId,
            .lose = m_LosePitcherId,
            .saveable = m_SaveablePitcherId,
            .holdable = HoldableSlot(),
            .holds = m_HoldPitcherIdList};
}

// On NONE the stored type stays as it was, whereas IsHoldCondition() overwrites it even with NONE.
// The order of the two checks therefore decides which type remains.
bool InGameScoreManager::IsSaveCondition(int runnerCount) {
    const SaveType type = PitcherRightsRule::SaveSituation(RightsSituation(runnerCount));
    if (type == SaveType::NONE) return false;
    m_CurrentPitcherSaveType = type;
    return true;
}

bool InGameScoreManager::IsHoldCondition(int runnerCount) {
    m_CurrentPitcherSaveType = PitcherRightsRule::HoldSituation(RightsSituation(runnerCount));
    return m_CurrentPitcherSaveType != SaveType::NONE;
}

// Works from the type stored by the last condition check, so that check must come first. When no
// outs are required nothing is entered, and AddHoldPitcher() later finds no requirement and grants
// no hold.
void InGameScoreManager::SetPitcherHoldType(uint64_t pitcherId) {
    const int required = PitcherRightsRule::RequiredHoldOuts(m_CurrentPitcherSaveType);
    if (required == 0) return;
    // A pitcher who enters again in a hold situation keeps his first requirement.
    m_RequiredHoldOutCountDic.emplace(pitcherId, required);
}

// Records the outs and inning at entry, the starting point from which AddHoldPitcher() measures.
// All three values go to the side now fielding, so call this before the half changes.
void InGameScoreManager::AddHoldablePitcher(uint64_t pid) {
    HoldableSlot() = pid;
    HoldableOutCount() = m_BallCountData.outCount;
    HoldableInning() = CurrentInning();
}

void InGameScoreManager::AddHoldPitcher(uint64_t pitcherId) {
    const int outs = PitcherRightsRule::HoldOutsRecorded(m_BallCountData.outCount, CurrentInning(), HoldableInning(),
                                                         HoldableOutCount());
    const int* required = m_RequiredHoldOutCountDic.Find(pitcherId);
    if (!required) return;
    // Meeting the requirement exactly is enough: with 2 required, 1 out earns nothing and 2 earn
    // the hold.
    if (outs >= *required) m_HoldPitcherIdList.emplace_back(pitcherId);
}

// The scores are current while the lead flags and difference date from before the play, so the
// play's runs must already be counted and the half not yet flipped. A replay leaves every right
// untouched.
void InGameScoreManager::UpdateRightForPitcher(std::optional<uint64_t> offencePitcherId,
                                               std::optional<uint64_t> mountPitcherId, bool isReplay) {
    if (isReplay) return;
    std::vector<std::optional<uint64_t>> scorers;
    for (const HomeinRunner& runner : m_OnePlayHomeinRunnerList) scorers.push_back(runner.ResponsibilityPitcherId);
    PitcherRightsRule::MoveRights({.scored = m_OnePlayScoreUpdateFlag,
                                   .battingAheadBefore = m_IsLeadBeforeOnePlay,
                                   .battingBehindBefore = m_IsBehindBeforeOnePlay,
                                   .differenceBefore = m_SubScoreBeforeOnePlay,
                                   .battingScore = NowAttackScore(),
                                   .fieldingScore = NowDefenseScore(),
                                   .scorers = scorers,
                                   .battingPitcher = offencePitcherId,
                                   .mountPitcher = mountPitcherId},
                                  Rights());
}

void InGameScoreManager::FixHoldPithcers() {
    PitcherRightsRule::FixHolds(Rights());
}

void InGameScoreManager::AddPitchingCountAtBat() {
    ++PitchingCountAtBat;
    ++PitchingCounter;
}

// Clears the carried count too, or pitches from an earlier at-bat would be added to the next one.
void InGameScoreManager::ResetPitchingCountAtBat() {
    PitchingCountAtBat = 0;
    m_PrevPitchingCountAtBat = 0;
}

// Carries the pitches over instead of dropping them: after 3 pitches and a change, the carried
// count is 3 and the current one 0. A second change after 2 more makes it 5.
void InGameScoreManager::ResetPitchingCountAtBatOnPlayerChange() {
    m_PrevPitchingCountAtBat += PitchingCountAtBat;
    PitchingCountAtBat = 0;
}

}  // namespace Korvex
