// The pitchers' rights (win, loss, save, hold) and the pitch counters.

#include <algorithm>

#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"

namespace Korvex {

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

bool InGameScoreManager::IsSaveCondition(int runnerCount) {
    const int lead = NowDefenseScore() - NowAttackScore();
    if (lead < 1) return false;
    if (lead <= runnerCount + 2) {
        m_CurrentPitcherSaveType = SaveType::BACK_TO_BACK_HOME_RUNS_SAVE;
        return true;
    }
    const int rest = m_GameSettings->InningMax() - (CurrentInning() + 1);
    const int outs = m_BallCountData.outCount;
    if (lead <= 3) {
        if (rest > 0 || (rest == 0 && outs == 0)) {
            m_CurrentPitcherSaveType = SaveType::ONE_INNING;
            return true;
        }
        return false;
    }
    if (rest > 2 || (rest == 2 && outs == 0)) {
        m_CurrentPitcherSaveType = SaveType::THREE_INNING;
        return true;
    }
    return false;
}

bool InGameScoreManager::IsHoldCondition(int runnerCount) {
    m_CurrentPitcherSaveType = SaveType::NONE;
    if (IsSaveCondition(runnerCount)) return true;
    if (NowDefenseScore() == NowAttackScore()) {
        m_CurrentPitcherSaveType = SaveType::BACK_TO_BACK_HOME_RUNS_SAVE;
        return true;
    }
    return false;
}

void InGameScoreManager::SetPitcherHoldType(uint64_t pitcherId) {
    int required = 0;
    switch (m_CurrentPitcherSaveType) {
        case SaveType::BACK_TO_BACK_HOME_RUNS_SAVE: required = 1; break;
        case SaveType::ONE_INNING: required = 3; break;
        case SaveType::THREE_INNING: required = 9; break;
        default: return;
    }
    // A pitcher who enters again in a hold situation keeps his first requirement.
    m_RequiredHoldOutCountDic.emplace(pitcherId, required);
}

void InGameScoreManager::AddHoldablePitcher(uint64_t pid) {
    HoldableSlot() = pid;
    HoldableOutCount() = m_BallCountData.outCount;
    HoldableInning() = CurrentInning();
}

void InGameScoreManager::AddHoldPitcher(uint64_t pitcherId) {
    const int outs = m_BallCountData.outCount + 3 * (CurrentInning() - HoldableInning()) - HoldableOutCount();
    const int* required = m_RequiredHoldOutCountDic.Find(pitcherId);
    if (!required) return;
    if (outs >= *required) m_HoldPitcherIdList.emplace_back(pitcherId);
}

namespace {

void RemoveHolds(std::vector<std::optional<uint64_t>>& holds, const std::optional<uint64_t>& pitcher) {
    std::erase(holds, pitcher);
}

}  // namespace

void InGameScoreManager::UpdateRightForPitcher(std::optional<uint64_t> offencePitcherId,
                                               std::optional<uint64_t> mountPitcherId, bool isReplay) {
    if (isReplay) return;
    if (!m_OnePlayScoreUpdateFlag) return;
    const int attack = NowAttackScore();
    const int defense = NowDefenseScore();
    if (!m_IsLeadBeforeOnePlay && attack > defense) {
        m_WinPitcherId = offencePitcherId;
        m_LosePitcherId = mountPitcherId;
        HoldableSlot().reset();
        const size_t k = static_cast<size_t>(m_SubScoreBeforeOnePlay);
        if (k < m_OnePlayHomeinRunnerList.size()) {
            const HomeinRunner& goAhead = m_OnePlayHomeinRunnerList[k];
            if (goAhead.ResponsibilityPitcherId) m_LosePitcherId = goAhead.ResponsibilityPitcherId;
            for (size_t i = k == 0 ? 0 : k - 1; i < m_OnePlayHomeinRunnerList.size(); ++i) {
                const std::optional<uint64_t>& pitcher = m_OnePlayHomeinRunnerList[i].ResponsibilityPitcherId;
                // A runner without a charged pitcher takes nobody's hold.
                if (pitcher) RemoveHolds(m_HoldPitcherIdList, pitcher);
            }
        }
    } else if (attack == defense) {
        m_WinPitcherId.reset();
        m_LosePitcherId.reset();
        HoldableSlot().reset();
        if (!m_OnePlayHomeinRunnerList.empty() && m_OnePlayHomeinRunnerList.back().ResponsibilityPitcherId) {
            RemoveHolds(m_HoldPitcherIdList, m_OnePlayHomeinRunnerList.back().ResponsibilityPitcherId);
        }
    }
    if (m_IsBehindBeforeOnePlay && !(defense > attack)) {
        m_SaveablePitcherId.reset();
        HoldableSlot().reset();
    }
}

void InGameScoreManager::FixHoldPithcers() {
    std::vector<std::optional<uint64_t>> collected;
    for (const std::optional<uint64_t>& entry : m_HoldPitcherIdList) {
        if (entry == m_WinPitcherId || entry == m_LosePitcherId || entry == m_SaveablePitcherId) {
            collected.push_back(entry);
        }
    }
    for (const std::optional<uint64_t>& entry : collected) {
        const auto found = std::find(m_HoldPitcherIdList.begin(), m_HoldPitcherIdList.end(), entry);
        if (found != m_HoldPitcherIdList.end()) m_HoldPitcherIdList.erase(found);
    }
}

void InGameScoreManager::AddPitchingCountAtBat() {
    ++PitchingCountAtBat;
    ++PitchingCounter;
}

void InGameScoreManager::ResetPitchingCountAtBat() {
    PitchingCountAtBat = 0;
    m_PrevPitchingCountAtBat = 0;
}

void InGameScoreManager::ResetPitchingCountAtBatOnPlayerChange() {
    m_PrevPitchingCountAtBat += PitchingCountAtBat;
    PitchingCountAtBat = 0;
}

}  // namespace Korvex
