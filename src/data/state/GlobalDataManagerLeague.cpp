// The user's progress through the regions, and the story events that it sets off.
#include "src/data/FindRow.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/TutorialId.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

namespace {

/// The streak of a group without regions.
constexpr int kNoRegionStreak = 99;
/// The event before a level's completion plays when this many regions are left.
constexpr int kPreCompletionRegions = 10;

// `key` is a pointer to the member that identifies a row. A known row is overwritten where it
// stands, so the list keeps the order received. Appending may reallocate the vector, so pointers
// from earlier record look-ups must not be kept across this call.
template <class Record, class Key>
void ReplaceOrAppend(std::vector<Record>& records, Key key, const Record& record) {
    if (Record* known = FindRow(records, key, record.*key)) {
        *known = record;
    } else {
        records.push_back(record);
    }
}

// The order of the tests decides small groups, where several hold at once. With 3 regions, the
// second win is both one short of all and the rounded-up half, and gives the pre-complete event.
// With 4, the second win counts as the half. With 8, wins 2, 4, 7 and 8 set off an event and the
// others give None.
TutorialId LeagueEventFor(int won, int total) {
    if (won == total) {
        return TutorialId::SecondLeagueComplete;
    }
    if (won + 1 == total) {
        return TutorialId::SecondLeaguePreComplete;
    }
    if (won == (total + 1) / 2) {
        return TutorialId::SecondLeagueHalfComplete;
    }
    return won == 2 ? TutorialId::SecondLeagueWin2Regions : TutorialId::None;
}

}  // namespace

RegionId GlobalDataManager::CurrentSelectedRegionId() const {
    return m_User && m_User->pvp ? m_User->pvp->regionId : RegionId::None;
}

// Without a user or his `pvp` record the id is dropped and no event is raised. The id is stored
// first, so listeners already read the new region; choosing the same region again raises the event
// too.
void GlobalDataManager::SetCurrentSelectedRegionId(RegionId id) {
    if (m_User && m_User->pvp) {
        m_User->pvp->regionId = id;
        onChangeRegion.Raise(id);
    }
}

LeagueMode GlobalDataManager::CurrentLeagueMode() const {
    return m_User && m_User->pvp ? m_User->pvp->leagueMode : LeagueMode::REGION;
}

const UserLeagueRecordModel* GlobalDataManager::GetUserLeagueRecordModel(RegionId id) const {
    return FindRow(m_LeagueRecords, &UserLeagueRecordModel::regionId, id);
}

const UserLeagueRecordModel* GlobalDataManager::GetUserLeagueRecordModel() const {
    return GetUserLeagueRecordModel(CurrentSelectedRegionId());
}

void GlobalDataManager::SetupUserRegion(const UserLeagueRecordModel& record) {
    ReplaceOrAppend(m_LeagueRecords, &UserLeagueRecordModel::regionId, record);
}

// Replaces the whole list: a region absent from `records` counts as not won afterwards.
void GlobalDataManager::SetupUserRegions(const std::vector<UserLeagueRecordModel>& records) {
    m_LeagueRecords = records;
}

const UserLeagueGroupRecordModel* GlobalDataManager::GetUserLeagueGroupRecordModel(GroupId id) const {
    return FindRow(m_LeagueGroupRecords, &UserLeagueGroupRecordModel::groupId, id);
}

void GlobalDataManager::SetupUserGroup(const UserLeagueGroupRecordModel& record) {
    ReplaceOrAppend(m_LeagueGroupRecords, &UserLeagueGroupRecordModel::groupId, record);
}

void GlobalDataManager::SetupUserGroups(const std::vector<UserLeagueGroupRecordModel>& records) {
    m_LeagueGroupRecords = records;
}

// A missing record and a streak of 0 look the same to callers, which take any other value as a won
// region.
int GlobalDataManager::GetBestWinStreak(RegionId id) const {
    const UserLeagueRecordModel* record = GetUserLeagueRecordModel(id);
    return record ? static_cast<int>(record->bestWinStreak) : 0;
}

// Walks the ids from 0 up to, but not including, `Max` and skips those without a master row. An id
// that has no master row itself gives an empty list.
std::vector<const RegionMasterModel*> GlobalDataManager::GetGroupRegionList(RegionId id) const {
    std::vector<const RegionMasterModel*> regions;
    if (const RegionMasterModel* member = GetRegionMasterModel(id)) {
        for (int i = 0; i < static_cast<int>(RegionId::Max); ++i) {
            const RegionMasterModel* region = GetRegionMasterModel(static_cast<RegionId>(i));
            if (region && region->groupId == member->groupId) {
                regions.push_back(region);
            }
        }
    }
    return regions;
}

int GlobalDataManager::GetGroupRegionCount(RegionId id) const {
    return static_cast<int>(GetGroupRegionList(id).size());
}

int GlobalDataManager::GetGroupWinRegionCount(RegionId id) const {
    return static_cast<int>(std::ranges::count_if(
        GetGroupRegionList(id), [this](const RegionMasterModel* region) { return GetBestWinStreak(region->id) != 0; }));
}

// The minimum over the group, so one region without a record pulls it down to 0. Streaks of 3, 5
// and 2 give 2.
int GlobalDataManager::GetCurrentGroupBestWinStreak() const {
    std::optional<int> least;
    for (const RegionMasterModel* region : GetGroupRegionList(CurrentSelectedRegionId())) {
        const int streak = GetBestWinStreak(region->id);
        least = std::min(least.value_or(streak), streak);
    }
    return least.value_or(kNoRegionStreak);
}

// No streak is below the minimum, so `<=` picks the regions equal to it: streaks of 3, 2 and 2
// give 2. An empty group gives 0.
int GlobalDataManager::GetCurrentGroupRemainingCount() const {
    const int least = GetCurrentGroupBestWinStreak();
    return static_cast<int>(
        std::ranges::count_if(GetGroupRegionList(CurrentSelectedRegionId()),
                              [&](const RegionMasterModel* region) { return GetBestWinStreak(region->id) <= least; }));
}

// Counts records, not wins: a region with a record but a streak of 0 is included. Both `Start` and
// `End` belong to the range.
int GlobalDataManager::GetNormalRegionRecordeCount() const {
    int count = 0;
    for (int i = static_cast<int>(RegionId::Start); i <= static_cast<int>(RegionId::End); ++i) {
        count += GetUserLeagueRecordModel(static_cast<RegionId>(i)) ? 1 : 0;
    }
    return count;
}

void GlobalDataManager::SetLeagueGroupFlowModels(const std::vector<LeagueGroupFlowModel>& flow) {
    m_LeagueGroupFlow = flow;
}

// Searches for a streak of 0, so the result is null once each step is won, or when the route is
// empty.
const LeagueGroupFlowModel* GlobalDataManager::GetCurrentLeagueGroupFlow() const {
    return FindRow(
        m_LeagueGroupFlow, [this](const LeagueGroupFlowModel& step) { return GetBestWinStreak(step.regionId); }, 0);
}

bool GlobalDataManager::IsNextRegionFlagInGroupMode() const {
    const LeagueGroupFlowModel* step = GetCurrentLeagueGroupFlow();
    return CurrentLeagueMode() == LeagueMode::GROUP && step && step->regionId != CurrentSelectedRegionId();
}

// The current step itself is counted: at index 3 of 5 steps, 2 remain. If the selected region is
// not on the route, `current` stays 0 and the full length is returned.
int GlobalDataManager::GetLeagueGroupFlowRemaining() const {
    size_t current = 0;
    for (size_t i = 0; i < m_LeagueGroupFlow.size(); ++i) {
        if (m_LeagueGroupFlow[i].regionId == CurrentSelectedRegionId()) {
            current = i;
        }
    }
    return static_cast<int>(m_LeagueGroupFlow.size() - current);
}

bool GlobalDataManager::IsInRegionLeague() const {
    const RegionId region = CurrentSelectedRegionId();
    return CurrentLeagueMode() == LeagueMode::REGION && region != RegionId::None && region != RegionId::Tutorial;
}

// Call this after the match's record has been stored, with the win count taken before it for the
// same group; otherwise no new win shows. A call without a new win also clears the previous event.
void GlobalDataManager::SetupPlayLeagueEvent(int /*oldBestWinStreak*/, int oldGroupWinRegionCount) {
    const int won = GetGroupWinRegionCount();
    const bool wonNewRegion = IsInRegionLeague() && won > oldGroupWinRegionCount;
    m_PlayLeagueEventId = wonNewRegion ? LeagueEventFor(won, GetGroupRegionCount()) : TutorialId::None;
}

void GlobalDataManager::SetupPlayLeagueEventPreComp(int regionCount, int total0, int total1, int total2, int total3,
                                                    int total4, int total5) {
    const std::array totals{total0, total1, total2, total3, total4, total5};
    ClearPlayLeaguePreCompEventId();
    // Highest level first, so it wins if several match. With 30 regions, level 2 matches when its
    // total goes from 19 to 20 between two calls; a jump from 18 to 20 does not. `total0` is
    // stored but never tested.
    for (int level = 5; level >= 1 && IsInRegionLeague(); --level) {
        if (regionCount == totals[level] + kPreCompletionRegions &&
            totals[level] == m_OldTotalBestWinStreaks[level] + 1) {
            // Level 1 maps to V1 and level 5 to V5, which relies on these enumerators being
            // consecutive.
            m_PlayLeaguePreCompEventId =
                static_cast<TutorialId>(static_cast<int>(TutorialId::SecondLeaguePreCompV1) + level - 1);
            break;
        }
    }
    // Updated even when no event was chosen or another mode is active, so the next call compares
    // with the latest totals.
    m_OldTotalBestWinStreaks = totals;
}

bool GlobalDataManager::IsPlayLeaguePreCompEvent() const {
    return m_PlayLeaguePreCompEventId >= TutorialId::SecondLeaguePreCompV1 &&
           m_PlayLeaguePreCompEventId <= TutorialId::SecondLeaguePreCompV5;
}

void GlobalDataManager::ClearPlayLeagueEventIdAll() {
    ClearPlayLeagueEventId();
    ClearPlayLeaguePreCompEventId();
}

}  // namespace Korvex
