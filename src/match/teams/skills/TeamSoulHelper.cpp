/*
 * Adds up the soul of both sides, turns the two totals into one ratio and lowers the fielding
 * abilities of the side with less. EachTeamPlayerInfo is the shared walk over a side's players,
 * and the totals, the resets and the lowering go through it. InitTeamSoul has to run before the
 * results are asked for or the players are lowered, because those steps read the stored totals and
 * ratio.
 */
#include "src/match/teams/skills/TeamSoulHelper.h"

#include <algorithm>

#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/teams/skills/SoulHelper.h"

namespace Korvex {

namespace {

constexpr float kCoeff = 0.5f;

HomeAway Other(HomeAway homeAway) {
    return homeAway == HomeAway::AWAY ? HomeAway::HOME : HomeAway::AWAY;
}

/// The card's soul at the player's position, without the combos.
int BaseSoul(const PlayerInfo& player) {
    if (!player.Data()) return 0;
    const auto position = player.Position();
    // A player without a position counts with the card's general soul.
    return position ? player.Data()->p->SoulByPosition(*position) : player.Data()->p->soul;
}

int ComboBonus(const PlayerInfo& player) {
    int bonus = 0;
    if (!player.Team()) return bonus;
    for (const ApplyCharaComboModel& combo : player.Team()->ApplyCharaComboList()) {
        // Bonuses stack across combos, but an id listed twice within one combo still counts once.
        if (combo.charaCombo &&
            std::ranges::find(combo.applyUserCharaIdList, player.Id()) != combo.applyUserCharaIdList.end()) {
            bonus += combo.charaCombo->addSoul;
        }
    }
    return bonus;
}

}  // namespace

void TeamSoulHelper::EachTeamPlayerInfo(HomeAway homeAway, const std::function<void(PlayerInfo&)>& action) const {
    // Holding the shared pointer keeps the team alive while the action runs on its players.
    const std::shared_ptr<TeamInfo> team =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetTeamInfo(homeAway) : nullptr;
    if (!team) return;
    for (const auto* players : {&team->StartingMember(), &team->BenchMember(), &team->BenchPitcher()}) {
        for (const std::shared_ptr<PlayerInfo>& player : *players) {
            if (player) action(*player);
        }
    }
}

int TeamSoulHelper::UpdateSoulWithBonus(HomeAway homeAway, bool dryRun) {
    int total = 0;
    EachTeamPlayerInfo(homeAway, [&](PlayerInfo& player) {
        const int soul = ComboBonus(player) + BaseSoul(player);
        // A dry run returns the same total but leaves the players' stored soul alone.
        if (!dryRun) player.SetSoul(soul);
        total += soul;
    });
    return total;
}

int TeamSoulHelper::GetRawSoulByPosition(HomeAway homeAway) {
    int total = 0;
    // GetTeamComboBonus subtracts this fresh sum from the stored total, so the difference is the
    // combo share only while the line-up is the one InitTeamSoul saw.
    EachTeamPlayerInfo(homeAway, [&](PlayerInfo& player) { total += BaseSoul(player); });
    return total;
}

void TeamSoulHelper::InitTeamSoul(bool dryRun) {
    // GetTeamSoul uses the HomeAway value as index, so the away side must stay in slot 0 and the
    // home side in slot 1.
    m_teamSouls[0] = UpdateSoulWithBonus(HomeAway::AWAY, dryRun);
    m_teamSouls[1] = UpdateSoulWithBonus(HomeAway::HOME, dryRun);
    // Totals of 800 and 1000 give 0.8, whichever side has which; a single empty side gives 0.
    const auto [smaller, larger] = std::minmax(m_teamSouls[0], m_teamSouls[1]);
    // Two empty sides give not a number, which counts as a draw.
    m_correctionValue = static_cast<float>(smaller) / static_cast<float>(larger);
}

TeamSoulHelper::ResultType TeamSoulHelper::GetResultType(HomeAway homeAway) const {
    // Not a number fails this test, and the equal totals below then give the draw.
    if (m_correctionValue == 1.0f) return ResultType::Draw;
    const int mine = GetTeamSoul(homeAway);
    const int theirs = GetTeamSoul(Other(homeAway));
    if (mine < theirs) return ResultType::Lose;
    return mine > theirs ? ResultType::Win : ResultType::Draw;
}

float TeamSoulHelper::GetCorrectionValue(HomeAway homeAway) const {
    // The loser's factor stops at one half: 300 against 1000 gives 0.3 and returns 0.5.
    // InitInGamePlayerInfoWithSoul passes on the ratio without this floor.
    return IsLose(homeAway) ? std::max(m_correctionValue, 0.5f) : 1.0f;
}

void TeamSoulHelper::InitInGamePlayerInfoWithSoul(HomeAway homeAway) {
    // Resetting first makes the lowering start from the card's values, so repeated calls do not
    // add up. The winner is reset too, which removes a loss from an earlier duel.
    EachTeamPlayerInfo(homeAway, [](PlayerInfo& player) { player.Reset(); });
    if (!IsLose(homeAway)) return;
    EachTeamPlayerInfo(homeAway, [this](PlayerInfo& player) {
        player.SetRunning(SoulHelper::GetValueWithSoul(player.Running(), m_correctionValue, kCoeff));
        player.SetDefense(SoulHelper::GetValueWithSoul(player.Defense(), m_correctionValue, kCoeff));
        player.SetThrowing(SoulHelper::GetValueWithSoul(player.Throwing(), m_correctionValue, kCoeff));
    });
}

void TeamSoulHelper::UpdateTeamSoul() {
    // The totals must be renewed before either side is adjusted, since both adjustments compare
    // the two.
    InitTeamSoul(true);
    InitInGamePlayerInfoWithSoul(HomeAway::AWAY);
    InitInGamePlayerInfoWithSoul(HomeAway::HOME);
}

bool TeamSoulHelper::IsSameTeam(const PlayerInfo& a, const PlayerInfo& b) {
    // Two players without a team do not count as team mates.
    return a.Team() && b.Team() && a.Team()->TeamId() == b.Team()->TeamId();
}

}  // namespace Korvex
