// Steal and substitution records.

#include <optional>

#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

// Any side other than HOME, HomeAway::Max included, yields the away list, so a caller holding Max
// must turn it into a real side first.
std::vector<StealDataModel>& InGameScoreManager::MutableSteals(HomeAway side) {
    return side == HomeAway::HOME ? m_HomeStealDatalist : m_AwayStealDatalist;
}

const std::vector<StealDataModel>& InGameScoreManager::Steals(HomeAway side) const {
    return side == HomeAway::HOME ? m_HomeStealDatalist : m_AwayStealDatalist;
}

// Packs the runners before and after the play into one record. The before side comes from
// m_beforeRunnerIds, which must already hold the bases as they stood before the runners moved.
StealData InGameScoreManager::MakeStealData(const std::array<uint64_t, 3>& after, bool isEndBatting,
                                            bool isSqueeze) const {
    // Kept as a member too; since this method is const, the field has to be mutable.
    m_afterRunnerIds = after;
    StealData data;
    // One past the last batter record, so the steal belongs to the at-bat that follows it: after
    // record 12 this gives 13.
    data.BattingId = LastBatterRecord().Id + 1;
    data.AfterRunnerIds.assign(after.begin(), after.end());
    data.BeforeRunnerIds.assign(m_beforeRunnerIds.begin(), m_beforeRunnerIds.end());
    data.Inning = CurrentInning();
    data.AddedOut = m_OnePlayAddedOut;
    data.IsBattingEnd = isEndBatting;
    data.IsSqueeze = isSqueeze;
    return data;
}

// Index 0 is first base, 1 second and 2 third; an id of 0 means the base is empty.
void InGameScoreManager::CollectRunnerIds(std::array<uint64_t, 3>& ids) {
    ids.fill(0);
    CollectRunnerIdsNotInitialize(ids);
}

// Overwrites just the slots for which a live runner is found, so the caller's earlier ids stay in
// the others, and all of them stay when there is no character manager.
void InGameScoreManager::CollectRunnerIdsNotInitialize(std::array<uint64_t, 3>& ids) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    const auto idOn = [&characters](BaseType base) -> std::optional<uint64_t> {
        const Ref<RunnerControllerSkelton> runner = characters->GetRunnerOccupyBase(base);
        if (!runner || !runner->IsAlive()) return std::nullopt;
        return runner->PlayerId();
    };
    // Third is read first, then second, then first, so a runner reported for two bases is kept on
    // the one farther along. If player 7 is returned for both second and third, zeroed ids become
    // {0, 0, 7}.
    if (const std::optional<uint64_t> third = idOn(BaseType::Third)) ids[2] = *third;
    if (const std::optional<uint64_t> second = idOn(BaseType::Second); second && *second != ids[2]) {
        ids[1] = *second;
    }
    if (const std::optional<uint64_t> first = idOn(BaseType::First); first && *first != ids[2] && *first != ids[1]) {
        ids[0] = *first;
    }
}

void InGameScoreManager::RecordSteal(bool isEndBatting) {
    std::array<uint64_t, 3> after{};
    CollectRunnerIds(after);
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // Max stands for "whoever is batting" and is resolved in the overload that takes StealData.
    // Without an umpire the play counts as no squeeze.
    RecordSteal(MakeStealData(after, isEndBatting, umpire && umpire->IsSqueezeOccured()), HomeAway::Max);
}

// Decides success for the whole play, not per runner. It also reads the current strikeout flag and
// out count, so the result depends on when it is called.
bool InGameScoreManager::CheckSteal(const StealData& stealData) const {
    if (stealData.AddedOut < 1) return stealData.IsSqueeze ? false : !stealData.IsBattingEnd;
    // With an out on the play, the steal succeeds only if that was a single out on a strikeout and
    // the inning is not over: AddedOut 1 with outCount 2 passes, AddedOut 2 or outCount 3 does
    // not.
    return m_IsStrikeOut && stealData.AddedOut < 2 && m_BallCountData.outCount < 3;
}

void InGameScoreManager::RecordSteal(const StealData& stealData, HomeAway side) {
    if (side == HomeAway::Max) side = BattingSide();
    // When the at-bat ended on this play, its outs are left off the steal records.
    int outs = stealData.IsBattingEnd ? 0 : stealData.AddedOut;
    const auto slot = [](const std::vector<uint64_t>& ids, size_t index) -> uint64_t {
        // The id lists are vectors and may be shorter than three; a missing entry reads as an
        // empty base.
        return index < ids.size() ? ids[index] : 0;
    };
    for (size_t base = 0; base < 3; ++base) {
        const uint64_t before = slot(stealData.BeforeRunnerIds, base);
        if (slot(stealData.AfterRunnerIds, base) == before) continue;
        AddStealRecord(CheckSteal(stealData), before, side, stealData.BattingId, stealData.Inning, outs);
        // Only the first record carries the outs, so adding up the records counts them once: one
        // out over two changed bases is stored as 1, then 0.
        outs = 0;
    }
}

// Works from the runners who arrived: a base counts when its new occupant is not 0 and differs
// from before. With before {7, 0, 0} and after {0, 7, 0}, first is skipped and second gives one
// record for player 7.
void InGameScoreManager::RecordSteal(const std::array<uint64_t, 3>& before, const std::array<uint64_t, 3>& after,
                                     int battingId, int inning, int addedOut) {
    for (size_t base = 0; base < 3; ++base) {
        if (after[base] == 0 || after[base] == before[base]) continue;
        AddStealRecord(false, after[base], BattingSide(), battingId, inning, addedOut);
        addedOut = 0;
    }
}

void InGameScoreManager::AddStealRecord(bool isSuccess, uint64_t stealCharaId, HomeAway homeAway, int recordId,
                                        int inning, int addedOut) {
    StealDataModel record;
    record.isSuccess = isSuccess;
    record.battingRecordId = recordId;
    record.inning = inning;
    record.stealPlayerIds = stealCharaId;
    record.addedOut = addedOut;
    MutableSteals(homeAway == HomeAway::HOME ? HomeAway::HOME : HomeAway::AWAY).push_back(record);
}

void InGameScoreManager::ApplyStealRecord(const std::optional<std::vector<StealDataModel>>& away,
                                          const std::optional<std::vector<StealDataModel>>& home) {
    // An absent list empties the stored one; nothing is merged with earlier records.
    m_AwayStealDatalist = away.value_or(std::vector<StealDataModel>());
    m_HomeStealDatalist = home.value_or(std::vector<StealDataModel>());
}

void InGameScoreManager::ApplyStealRecordByLoadDigest(const std::vector<StealData>& away,
                                                      const std::vector<StealData>& home) {
    // RecordSteal appends, so both lists are emptied first, or loading twice would double the
    // records.
    m_AwayStealDatalist.clear();
    m_HomeStealDatalist.clear();
    for (const StealData& data : home) RecordSteal(data, HomeAway::HOME);
    for (const StealData& data : away) RecordSteal(data, HomeAway::AWAY);
}

// Substitutions.

const std::vector<OrderChangeRecord>& InGameScoreManager::OrderChangeRecords(HomeAway side) const {
    return side == HomeAway::HOME ? m_ListHomeOrderChangeRecord : m_ListAwayOrderChangeRecord;
}

std::vector<OrderChangeRecord>& InGameScoreManager::MutableOrderChangeRecords(HomeAway side) {
    return side == HomeAway::HOME ? m_ListHomeOrderChangeRecord : m_ListAwayOrderChangeRecord;
}

namespace {

// Decides which side's list a change is filed under; every type but these two counts as the
// fielding side's.
bool IsBattingSideChange(OrderChangeType type) {
    return type == OrderChangeType::PinchHitter || type == OrderChangeType::PinchRunner;
}

}  // namespace

void InGameScoreManager::AggregateOrderChangeRecord(OrderChangeType type, uint64_t inPlayerId, uint64_t outPlayerId,
                                                    std::optional<Baseball::Position> position,
                                                    std::optional<int> lineup, Korvex::BaseType runnerBaseType) {
    OrderChangeRecord record;
    record.BattingRecordId = static_cast<int>(Records(BattingSide()).size()) + 1;
    record.Inning = CurrentInning();
    record.Type = type;
    record.InPlayerId = inPlayerId;
    record.OutPlayerId = outPlayerId;
    record.Position = position.value_or(Baseball::Position::NONE);
    record.Lineup = lineup.value_or(0);
    record.BaseType = runnerBaseType;
    // The side is taken from who bats at this moment, so the change must be recorded before the
    // sides switch.
    MutableOrderChangeRecords(IsBattingSideChange(type) ? BattingSide() : FieldingSide()).push_back(record);
}

// The type only selects whose list is searched; records of other types in it still reach pred,
// which must test the type itself if that matters.
std::vector<OrderChangeRecord> InGameScoreManager::PickupOrderChangeRecordsWithPred(
    const std::function<bool(const OrderChangeRecord&)>& pred, OrderChangeType type) const {
    std::vector<OrderChangeRecord> picked;
    // Calling an empty std::function would throw, so no predicate means no matches.
    if (!pred) return picked;
    for (const OrderChangeRecord& record :
         OrderChangeRecords(IsBattingSideChange(type) ? BattingSide() : FieldingSide())) {
        if (pred(record)) picked.push_back(record);
    }
    return picked;
}

void InGameScoreManager::AddOrderChangeRecord(HomeAway homeAway, const OrderChangeRecord& record) {
    MutableOrderChangeRecords(homeAway).push_back(record);
}

bool InGameScoreManager::ContainsOrderChanged(HomeAway homeAway, uint64_t playerId) const {
    for (const OrderChangeRecord& record : OrderChangeRecords(homeAway)) {
        // Matches a player who came in as well as one who went out.
        if (record.InPlayerId == playerId || record.OutPlayerId == playerId) return true;
    }
    return false;
}

bool InGameScoreManager::IsExistOrderChangeRecord(HomeAway homeAway, OrderChangeType type, int battingRecordId) const {
    for (const OrderChangeRecord& record : OrderChangeRecords(homeAway)) {
        if (record.BattingRecordId == battingRecordId && record.Type == type) return true;
    }
    return false;
}

bool InGameScoreManager::IsPinchiHitterInning(HomeAway homeAway, uint64_t playerId) const {
    for (const OrderChangeRecord& record : OrderChangeRecords(homeAway)) {
        if (record.InPlayerId == playerId && record.Type == OrderChangeType::PinchHitter &&
            record.Inning == CurrentInning()) {
            return true;
        }
    }
    return false;
}

}  // namespace Korvex
