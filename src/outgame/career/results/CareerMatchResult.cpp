/*
 * Turns the server's overview of a game into what an at-bat by at-bat replay reads: batting
 * records, runs per half inning, the winner and the career club's side. The match has to be set
 * through a constructor or Initialize before SetOverview, which works out the side from it.
 * Records and GetScore then serve the stored data.
 */
#include "src/outgame/career/results/CareerMatchResult.h"

#include <algorithm>

#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

HomeAway CareerMatch::GetTeamSide(Baseball::Team team) const {
    if (team == m_Model.home) return HomeAway::HOME;
    if (team == m_Model.visitor) return HomeAway::AWAY;
    return HomeAway::Neither;
}

void CareerMatchResult::Initialize(const CareerMatch* match) {
    m_InningCount = kInningCount;
    m_InningScores = {};
    if (match) m_Match = *match;
}

void CareerMatchResult::SetOverview(const CareerOverviewModel& overview) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const auto& scene = global ? global->CareerData() : nullptr;
    // Without a running career the team is NONE, which gives the side Neither unless a club of the
    // match is NONE as well.
    SetOverview(overview, scene ? scene->TeamId : Baseball::Team::NONE);
}

void CareerMatchResult::SetOverview(const CareerOverviewModel& overview, Baseball::Team careerTeam) {
    // Read by the same index as battingDataList below, so it must hold a result for each at-bat in
    // the same order.
    const std::vector<BattingResultType> results = overview.BattingResult();
    m_Records.clear();
    m_Records.reserve(overview.battingDataList.size());
    for (size_t i = 0; i < overview.battingDataList.size(); ++i) {
        const BattingData& atBat = overview.battingDataList[i];
        BattingRecord record;
        record.Id = atBat.BattingId;
        record.Result = results[i];
        record.Inning = atBat.Inning;
        // Runs that score on a result without RBI credit are left out: an added score of 1 on such
        // a result is recorded as 0.
        record.Rbi = InGameExtension::IsWithRbi(record.Result) ? atBat.AddedScore() : 0;
        m_Records.push_back(std::move(record));
    }
    m_BattingDataList = overview.battingDataList;
    m_ScoreSituation = overview.ScoreSituation();
    // Cleared first, so a side missing from a short score list ends up empty instead of keeping an
    // earlier game's runs. Entries past the second are ignored.
    m_InningScores = {};
    for (size_t side = 0; side < m_InningScores.size() && side < overview.scoreList.size(); ++side) {
        m_InningScores[side] = overview.scoreList[side];
    }
    m_WinTeam = overview.WinSide();
    m_PlayerSide = m_Match.GetTeamSide(careerTeam);
}

const std::vector<BattingRecord>& CareerMatchResult::Records() {
    // Sorts the stored records in place, which is why the method is not const. At-bats with equal
    // ids keep the server's order, and m_BattingDataList is not reordered.
    std::ranges::stable_sort(m_Records, {}, &BattingRecord::Id);
    return m_Records;
}

int CareerMatchResult::GetScore(int turn) const {
    // Must come before the casts to size_t, which would turn a negative turn into a huge index.
    if (turn < 0) return 0;
    // Turn 5 gives side 1 and inning index 2, the home half of the third inning. An inning that
    // the side has no entry for counts as 0.
    const std::vector<int>& side = m_InningScores[static_cast<size_t>(turn % 2)];
    const size_t inning = static_cast<size_t>(turn / 2);
    return inning < side.size() ? side[inning] : 0;
}

}  // namespace Korvex
