// Statistics lines and the team summary, picked up from the records on every call.

#include <algorithm>

#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"

namespace Korvex {

using namespace InGameExtension;
using enum BattingResultType;

namespace {

// PickUpTargetHomerunStatsAll stops after this many lines, keeping the earliest home runs.
constexpr size_t kHomerunLineMax = 15;

// Commentary lines for a pitcher one batter or one inning away from an achievement.
constexpr uint32_t D_CompleteGame_1Inning = 41419;
constexpr uint32_t D_ShutOutGame_1Inning = 41420;
constexpr uint32_t D_CompleteGame_1Batter = 41421;
constexpr uint32_t D_ShutOutGame_1Batter = 41422;
constexpr uint32_t D_NoHitNoRun_1Inning = 41423;
constexpr uint32_t D_NoHitNoRun_1Batter = 41424;
constexpr uint32_t D_PerfectGame_1Inning = 41425;
constexpr uint32_t D_PerfectGame_1Batter = 41426;

/// Counts one result into the pitcher's line.
void CountAgainst(PitcherStats& line, BattingResultType result) {
    if (InGameExtension::IsStrikeOut(result)) ++line.StrikeOut;
    if (IsHit(result)) ++line.HitsAllowed;
    if (IsHomeRun(result)) ++line.HomerunAllowed;
    if (InGameExtension::IsFourBall(result)) ++line.FourballAllowed;
}

// Works on two inclusive stretches of the enum, so the position of a new result decides whether it
// counts as an at-bat. MidstreamEnd closes the second stretch, which keeps a cut at-bat out of the
// batting figures.
bool IsNoAtBat(BattingResultType result) {
    return (result >= FourBall && result <= SacrificeFlyAndError) ||
           (result >= PitcherSacrificeBunt && result <= MidstreamEnd);
}

}  // namespace

// Reads the opponents' at-bats, where this team's pitchers are named. The lines come out in the
// order in which the pitchers first faced a batter.
std::vector<PitcherStats> InGameScoreManager::PickUpPitcherStatsAll(HomeAway homeAway) const {
    const std::vector<BattingRecord>& records = Records(OtherSide(homeAway));
    std::vector<PitcherStats> lines;
    const auto lineOf = [&lines](uint64_t pitcherId) -> PitcherStats* {
        for (PitcherStats& line : lines) {
            if (line.UserCharaId == pitcherId) return &line;
        }
        return nullptr;
    };
    for (const BattingRecord& record : records) {
        PitcherStats* line = lineOf(record.PitcherId);
        if (!line) {
            // Growing the list can move the existing lines, so pointers from lineOf are looked up
            // afresh and not kept across records.
            line = &lines.emplace_back();
            line->UserCharaId = record.PitcherId;
        }
        CountAgainst(*line, record.Result);
        if (m_SaveablePitcherId == record.PitcherId) line->Save = true;
        if (std::ranges::find(m_HoldPitcherIdList, std::optional(record.PitcherId)) != m_HoldPitcherIdList.end()) {
            line->Hold = true;
        }
        line->OutCount += record.AddedOut + record.AddedOutWithoutBatting;
        // Overwritten by each record, so it ends up telling whether the pitcher's latest batter
        // made an out. Outs made apart from the batting do not count for it.
        line->IsLastAddOut = record.AddedOut > 0;
        // A cut at-bat still brings its outs and runs, but no batter faced.
        if (record.Result != MidstreamEnd) ++line->CompetitionBatter;
        // Runs follow the charged pitcher, not the one on the mound. If A leaves a runner on and B
        // gives up the hit that scores him, the entry names A and A's line grows.
        for (const uint64_t charged : record.RunsAllowedPitcherIds) {
            if (PitcherStats* other = lineOf(charged)) ++other->RunsAllowed;
        }
        for (const uint64_t charged : record.ErPitcherIds) {
            if (PitcherStats* other = lineOf(charged)) ++other->Er;
        }
    }
    // Failed steals are tied to the pitcher through the at-bat during which they happened.
    for (const StealDataModel& steal : Steals(OtherSide(homeAway))) {
        if (steal.isSuccess) continue;
        const auto record = std::ranges::find_if(
            records, [&steal](const BattingRecord& candidate) { return candidate.Id == steal.battingRecordId; });
        // The out of a caught stealing is in the at-bat's own outs once the at-bat kept it.
        if (record == records.end() || record->AddedOutWithoutBatting != 0) continue;
        // Reached only if the at-bat has no separate outs of its own, so the steal's outs are not
        // added twice.
        if (PitcherStats* line = lineOf(record->PitcherId)) line->OutCount += steal.addedOut;
    }
    return lines;
}

// An inning of -1 takes in the whole game; otherwise the value is compared with the Inning stored
// in the record.
std::optional<PitcherStats> InGameScoreManager::PickUpTargetPitcherStats(uint64_t pitcherId, HomeAway pitcherSide,
                                                                         int inning) const {
    PitcherStats line;
    line.UserCharaId = pitcherId;
    bool hasFaced = false;
    for (const BattingRecord& record : Records(OtherSide(pitcherSide))) {
        if (inning != -1 && record.Inning != inning) continue;
        if (record.PitcherId == pitcherId) {
            CountAgainst(line, record.Result);
            line.OutCount += record.AddedOut + record.AddedOutWithoutBatting;
            line.IsLastAddOut = record.AddedOut > 0;
            hasFaced = true;
        }
        // Outside the pitcher check, because a run can be charged to him in an at-bat thrown by
        // his successor. Two entries in one record add two runs.
        line.RunsAllowed += static_cast<int>(std::ranges::count(record.RunsAllowedPitcherIds, pitcherId));
        line.Er += static_cast<int>(std::ranges::count(record.ErPitcherIds, pitcherId));
    }
    // Without a batter faced in the chosen range there is no line, even if runs were charged to
    // him there.
    if (!hasFaced) return std::nullopt;
    return line;
}

std::vector<FielderStats> InGameScoreManager::PickUpFielderStatsAll(HomeAway homeAway) const {
    std::vector<FielderStats> lines;
    const std::shared_ptr<TeamInfo> team = GlobalDataManager::I()->GetTeamInfo(homeAway);
    if (!team) return lines;
    // The batting-order slot comes from the deck entry: the match statistics hold 0 for a player who does not bat,
    // such as the pitcher under the designated-hitter rule.
    const auto deckOf = [](const std::shared_ptr<PlayerInfo>& player) -> const UserCharaDeckModel* {
        return player && player->Data() ? player->Data()->CurrentDeck() : nullptr;
    };
    const auto slotOf = [&](const std::shared_ptr<PlayerInfo>& player) -> std::optional<int> {
        const UserCharaDeckModel* deck = deckOf(player);
        return deck ? deck->lineup : std::nullopt;
    };
    std::vector<std::shared_ptr<PlayerInfo>> starters;
    for (const std::shared_ptr<PlayerInfo>& player : team->StartingMember()) {
        // Players without a slot are left out here, which is what allows the sort below to
        // dereference slotOf without a check.
        if (slotOf(player)) starters.push_back(player);
    }
    std::ranges::stable_sort(starters, {}, [&](const std::shared_ptr<PlayerInfo>& player) { return *slotOf(player); });
    for (const std::shared_ptr<PlayerInfo>& starter : starters) {
        // A starter is listed at his place in the deck, not at the bench slot he is moved to once replaced.
        lines.push_back(PickUpTargetFielderStats(starter->Id(), homeAway, deckOf(starter)->position, nullptr));
        uint64_t current = starter->Id();
        // Follows one batting slot through its changes in a single pass. If A is replaced by B and
        // later B by C, current goes from A to B to C and each gets a line below the starter. This
        // needs the change records in the order in which they happened.
        for (const OrderChangeRecord& record : OrderChangeRecords(homeAway)) {
            if (record.OutPlayerId != current) continue;
            lines.push_back(PickUpTargetFielderStats(record.InPlayerId, homeAway, record.Position, &record));
            current = record.InPlayerId;
        }
    }
    return lines;
}

// Gathers one player's figures from three places: his side's at-bats, the opponents' at-bats for
// his errors, and the steals. A given order change decides the position, and the position argument
// is then ignored.
FielderStats InGameScoreManager::PickUpTargetFielderStats(uint64_t playerId, HomeAway side, Baseball::Position position,
                                                          const OrderChangeRecord* orderChange) const {
    FielderStats line;
    line.UserCharaId = playerId;
    if (orderChange) {
        line.Position = orderChange->Position;
        line.OrderChangeType = orderChange->Type;
    } else {
        line.Position = position;
    }
    for (const BattingRecord& record : Records(side)) {
        if (record.PlayerId == playerId) {
            const BattingResultType result = record.Result;
            // Only sacrifices and walks are noted here; the at-bat count stays as it is, so these
            // results do not lower an average.
            if (IsNoAtBat(result)) {
                if (IsSacrificeFly(result)) ++line.SacrificeFly;
                if (IsSacrificeBunt(result)) ++line.SacrificeBunt;
                if (InGameExtension::IsFourBall(result)) ++line.FourBall;
            } else {
                ++line.AtBats;
                if (IsHit(result)) ++line.Hits;
                if (IsDoubleHit(result)) ++line.DoubleHits;
                if (IsTripleHit(result)) ++line.TripleHits;
                if (IsHomeRun(result)) ++line.HomeRuns;
                if (InGameExtension::IsStrikeOut(result)) ++line.StrikeOut;
                if (IsDoublePlay(result)) ++line.DoublePlay;
            }
            // Added for both kinds of result, so a sacrifice fly still brings its run batted in.
            line.Rbi += record.Rbi;
        }
        // Checked in every record of the side, since a player mostly scores during another
        // batter's at-bat.
        if (std::ranges::find(record.HomeinPlayerIds, playerId) != record.HomeinPlayerIds.end()) ++line.Runs;
    }
    // Errors sit in the records of the batters who profited from them, so they are found in the
    // other side's list.
    for (const BattingRecord& record : Records(OtherSide(side))) {
        if (record.ErrorPlayerId == playerId) ++line.Error;
    }
    for (const StealDataModel& steal : Steals(side)) {
        if (steal.isSuccess && steal.stealPlayerIds == playerId) ++line.Steal;
    }
    return line;
}

std::vector<BattingRecord> InGameScoreManager::PickUpTargetBatterRecords(uint64_t playerId, HomeAway side) const {
    return PickupResultsWithPred([playerId](const BattingRecord& record) { return record.PlayerId == playerId; }, side);
}

// Works the inning out from the outs made before each home run: after 7 outs, 7 / 3 + 1 gives the
// third inning.
std::vector<HomerunStats> InGameScoreManager::PickUpTargetHomerunStatsAll(HomeAway homeAway) const {
    std::vector<HomerunStats> lines;
    int outs = 0;
    for (const BattingRecord& record : Records(homeAway)) {
        if (IsHomeRun(record.Result)) {
            lines.push_back(
                {.Id = record.Id, .UserCharaId = record.PlayerId, .Inning = outs / 3 + 1, .Rbi = record.Rbi});
            if (lines.size() >= kHomerunLineMax) break;
        }
        // Added after the check, so the outs of the home run's own record do not shift its inning.
        outs += record.AddedOut + record.AddedOutWithoutBatting;
    }
    return lines;
}

int InGameScoreManager::PickUpTargetRbiAll(HomeAway homeAway) const {
    int rbi = 0;
    for (const BattingRecord& record : Records(homeAway)) rbi += record.Rbi;
    return rbi;
}

// The team summary and the pitching achievements.

CareerStats InGameScoreManager::PickUpCareerStats(HomeAway homeAway) const {
    CareerStats stats;
    const int mine = ScoreOf(homeAway);
    const int theirs = ScoreOf(OtherSide(homeAway));
    // 0 is a draw, 1 a win and 2 a loss, seen from the side asked for.
    stats.result = mine == theirs ? 0 : mine > theirs ? 1 : 2;
    stats.runs = mine;
    stats.runsAllowed = theirs;
    for (const BattingRecord& record : Records(homeAway)) {
        const BattingResultType result = record.Result;
        if (IsNoAtBat(result)) {
            if (IsSacrificeFly(result)) ++stats.sacrificeFly;
            if (IsSacrificeBunt(result)) ++stats.sacrificeBunt;
            if (InGameExtension::IsFourBall(result)) ++stats.fourBall;
        } else {
            ++stats.atBats;
            if (IsHit(result)) ++stats.hits;
            if (IsHomeRun(result)) ++stats.homeRuns;
            if (IsDoubleHit(result)) ++stats.doubleHits;
            if (IsTripleHit(result)) ++stats.tripleHits;
        }
        stats.er += static_cast<int>(record.ErPitcherIds.size());
    }
    // One more than CurrentInning(), to compare with InningMax: a value of 8 becomes 9 and reaches
    // a nine-inning limit while that inning is still being played.
    stats.inning = CurrentInning() + 1;
    // Before the end of the game, a lead of the fielding side stands in for the win. The
    // achievement flags then say that the pitcher is on course, which is what PitcherLive reads.
    const bool isWin = m_IsGameSet ? stats.result == 1 : NowDefenseScore() > NowAttackScore();
    stats.isNoHitter = CheckNoHitter(isWin, homeAway, stats.inning);
    stats.isPerfectGame = CheckPerfectGame(isWin, homeAway, stats.inning);
    stats.isShutout = CheckShutout(isWin, homeAway, stats.inning);
    stats.isComplete = CheckComplete(isWin, homeAway, stats.inning);
    stats.isShutoutRelay = CheckShutoutRelay(isWin, homeAway, stats.inning);
    for (const ScoreCountData& entry : m_ListScoreCount) {
        const bool isHome = homeAway == HomeAway::HOME;
        stats.myScoreBoard.push_back(isHome ? entry.home_Score : entry.away_Score);
        stats.opponentScoreboard.push_back(isHome ? entry.away_Score : entry.home_Score);
    }
    return stats;
}

// True as soon as one of the opponents' at-bats spoils the achievement. A second pitcher always
// does; a hit or anything but an easy out does so if the flags ask for it.
bool InGameScoreManager::IsAtBatOfAnotherPitcher(HomeAway side, bool orHit, bool orNotEasyOut) const {
    const HomeAway opponent = OtherSide(side);
    // The pitcher of the latest at-bat is the measure: if one man threw the whole game, every
    // record names him. With no records the loop does not run and the answer is false.
    const uint64_t closer = GetLastBattingRecord(opponent).PitcherId;
    for (const BattingRecord& record : Records(opponent)) {
        if (record.PitcherId != closer) return true;
        if (orHit && IsHit(record.Result)) return true;
        if (orNotEasyOut && !IsEasyOut(record.Result)) return true;
    }
    return false;
}

bool InGameScoreManager::CheckNoHitter(bool isWin, HomeAway side, int inning) const {
    if (!isWin || inning < m_GameSettings->InningMax()) return false;
    return ScoreOf(OtherSide(side)) == 0 && !IsAtBatOfAnotherPitcher(side, true, false);
}

// Builds on the no-hitter, so win, innings, score, single pitcher and hits are already settled,
// and only batters who were not an easy out remain to be ruled out.
bool InGameScoreManager::CheckPerfectGame(bool isWin, HomeAway side, int inning) const {
    if (!CheckNoHitter(isWin, side, inning)) return false;
    return !IsAtBatOfAnotherPitcher(side, false, true);
}

bool InGameScoreManager::CheckShutout(bool isWin, HomeAway side, int inning) const {
    if (!isWin || inning < m_GameSettings->InningMax()) return false;
    return !IsAtBatOfAnotherPitcher(side, false, false) && ScoreOf(OtherSide(side)) == 0;
}

bool InGameScoreManager::CheckComplete(bool isWin, HomeAway side, int inning) const {
    if (!isWin || inning < m_GameSettings->InningMax()) return false;
    return !IsAtBatOfAnotherPitcher(side, false, false);
}

// Does not look at who pitched, so it also holds when one pitcher threw the whole shutout.
bool InGameScoreManager::CheckShutoutRelay(bool isWin, HomeAway side, int inning) const {
    if (!isWin || inning < m_GameSettings->InningMax()) return false;
    return ScoreOf(OtherSide(side)) == 0;
}

// Returns the line to speak, or 0 for none. A tied score passes the first test, but before the
// game is set it counts as no win, so no flag is set and the result is still 0.
uint32_t InGameScoreManager::PitcherLive() {
    if (NowAttackScore() > NowDefenseScore()) return 0;
    if (!IsLastInning()) return 0;
    const CareerStats stats = PickUpCareerStats(FieldingSide());
    const int innings = m_GameSettings->InningMax();
    if (innings >= 2 && m_BallCountData.outCount == 2 && !m_IsLastBatterLive) {
        uint32_t id = 0;
        // From the rarest achievement down, because a perfect game also meets the conditions of
        // those below it.
        if (stats.isPerfectGame) {
            id = D_PerfectGame_1Batter;
        } else if (stats.isNoHitter) {
            id = D_NoHitNoRun_1Batter;
        } else if (stats.isShutout) {
            id = D_ShutOutGame_1Batter;
        } else if (stats.isComplete) {
            id = D_CompleteGame_1Batter;
        }
        // The flag is set only when a line is given, so a call that found nothing does not use up
        // the chance.
        if (id != 0) {
            m_IsLastBatterLive = true;
            return id;
        }
    }
    // Nothing is remembered for this branch: it gives the same line for as long as the inning's
    // first batter is up.
    if (innings >= 3 && m_IsInningFirstBatter) {
        if (stats.isPerfectGame) return D_PerfectGame_1Inning;
        if (stats.isNoHitter) return D_NoHitNoRun_1Inning;
        if (stats.isShutout) return D_ShutOutGame_1Inning;
        if (stats.isComplete) return D_CompleteGame_1Inning;
    }
    return 0;
}

}  // namespace Korvex
