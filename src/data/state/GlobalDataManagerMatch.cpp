// The decks of the next match and the teams that are built from them.
#include <algorithm>

#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/BattleRecords.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataHooks.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/data/teams/PlayerDataList.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/data/teams/TeamInfo.h"

namespace Korvex {

namespace {

// A hook that nobody has set counts as a closed career.
bool IsCareerOpen() {
    const GlobalDataHooks& hooks = GlobalDataHooks::Get();
    return hooks.isCareerOpen && hooks.isCareerOpen();
}

using PositionTest = bool (*)(std::optional<Baseball::Position>);

// Keeps the deck's order. The deck must hold no null cards, since each one is dereferenced. A card
// without a position is passed on as an empty optional, and the test decides about it.
CardList CardsAt(const CardList& deck, PositionTest test) {
    CardList cards;
    std::ranges::copy_if(deck, std::back_inserter(cards),
                         [test](const CardPtr& card) { return test(card->CurrentPosition()); });
    return cards;
}

// Works on its own copy, so the caller's list keeps its order. Cards with an equal Order stay in
// the sequence they came in.
CardList SortedByOrder(CardList cards) {
    std::ranges::stable_sort(cards, {}, [](const CardPtr& card) { return OrderInfo(card).Order; });
    return cards;
}

void MarkUsed(const std::shared_ptr<OrderInfo>& order) {
    if (order && order->Player() && order->Player()->Stats()) {
        order->Player()->Stats()->SetIsUsed(true);
    }
}

void ReplayChanges(TeamInfo& team, const std::vector<OrderChangeRecord>& changes) {
    // A player sent in and taken out again later (a pinch hitter batted for in his turn) keeps his bench place in
    // the team's entries, where no starting member's role is his: such a chain is swapped at its ends, as the
    // digest's replay on the field does, and the players between them count as used.
    std::vector<bool> folded(changes.size(), false);
    // Example: A goes out for B, then B goes out for C. The first change follows the chain from B
    // to C, marks B as used and folds the second change, then swaps A with C. The second change is
    // skipped when its turn comes.
    for (size_t i = 0; i < changes.size(); ++i) {
        if (folded[i]) continue;
        const OrderChangeRecord& change = changes[i];
        uint64_t in = change.InPlayerId;
        // An id of 0 stands for no player, so a change that lacks either side starts no chain.
        for (size_t j = i + 1; j < changes.size() && in != 0 && change.OutPlayerId != 0; ++j) {
            // Only a later change that takes out the current last player extends the chain, and
            // only if it also names someone who comes in.
            if (folded[j] || changes[j].OutPlayerId != in || changes[j].InPlayerId == 0) continue;
            MarkUsed(team.GetOrderFromPlayerId(in));
            in = changes[j].InPlayerId;
            folded[j] = true;
        }
        // By now this is the last player of the chain, not necessarily the one named in the
        // change.
        const auto bench = team.GetOrderFromPlayerId(in);
        const auto main = team.GetOrderFromPlayerId(change.OutPlayerId);
        // If either player is not found in the team there is no swap, but a player who went out
        // and was found is still marked as used.
        if (main && bench) {
            team.SwapMainAndBench(main, bench);
        }
        MarkUsed(main);
    }
}

}  // namespace

void GlobalDataManager::SetMyApplyCharaComboList(const std::vector<ApplyCharaComboModel>& combos) {
    m_MyCombos = combos;
}

void GlobalDataManager::SetTargetApplyCharaComboList(const std::vector<ApplyCharaComboModel>& combos) {
    m_TargetCombos = combos;
}

void GlobalDataManager::SetSelectStadium(const StadiumModel* stadium) {
    // Keeps a copy, so the selection does not depend on a master row that the next download
    // replaces. Null clears the selection.
    m_SelectStadium = stadium ? std::make_unique<StadiumModel>(*stadium) : nullptr;
}

// With the deck empty, SetupInGameData does nothing, and without the user GetDisplayName falls
// back on the names of the teams.
void GlobalDataManager::ClearTarget() {
    m_TargetDeck.clear();
    m_TargetUser = nullptr;
}

int GlobalDataManager::CalcMyDeckSoul() const {
    int soul = 0;
    // The career's list of candidates is every card the user owns: a card in no deck place is not of the team.
    for (const CardPtr& card : m_MyDeck) {
        const std::optional<Baseball::Position> position = card->CurrentPosition();
        if (card->p && position && *position != Baseball::Position::NONE) soul += card->p->SoulByPosition(*position);
    }
    return soul;
}

// Keeps the list of starters as it is now, so that GetSavedStarter can still find them after the
// deck has been rearranged.
void GlobalDataManager::PreserveStarters() {
    m_SavedStarters = CardsAt(m_MyDeck, InGameExtension::IsStarter);
}

// Matches by id and returns the card itself when it was no saved starter, so a null card comes
// back as null.
CardPtr GlobalDataManager::GetSavedStarter(const CardPtr& card) const {
    const auto saved =
        std::ranges::find_if(m_SavedStarters, [&](const CardPtr& starter) { return card && starter->id == card->id; });
    return saved == m_SavedStarters.end() ? card : *saved;
}

// Builds both teams for a match. With either deck empty it returns before changing anything, so
// teams from an earlier setup stay in place.
void GlobalDataManager::SetupInGameData(StartMode mode, std::shared_ptr<UserAbstract> myUser) {
    if (m_MyDeck.empty() || m_TargetDeck.empty()) {
        return;
    }
    // The teams look their players up here while they are built.
    m_PlayerData = std::make_shared<PlayerDataList>(m_MyDeck, m_TargetDeck);
    // Home puts my team at index 1 and the opponent at 0; every other mode puts mine at 0 and the
    // opponent at 1.
    const int mySide = mode == StartMode::Home ? 1 : 0;
    const int otherSide = 1 - mySide;
    auto myTeam = std::make_shared<TeamInfo>(MatchUser(myUser ? myUser : m_User), m_MyDeck, mySide, m_MyCombos);
    auto otherTeam = std::make_shared<TeamInfo>(m_TargetUser, m_TargetDeck, otherSide, m_TargetCombos);
    SplitMyDeck();
    // Both teams are complete before either is stored, so no slot changes while the other team is
    // still being built.
    m_Teams[mySide] = std::move(myTeam);
    m_Teams[otherSide] = std::move(otherTeam);
    m_MyTeamIndex = mySide;
}

// Sets up my own deck without an opponent, for uses that need team data but no match.
void GlobalDataManager::SetupMyDeckData() {
    if (m_MyDeck.empty()) {
        return;
    }
    constexpr int home = static_cast<int>(HomeAway::HOME);
    m_PlayerData = std::make_shared<PlayerDataList>(m_MyDeck, CardList{});
    // Every slot shares one TeamInfo, so each valid index leads to my team, and a change made
    // through one index shows through the others.
    m_Teams.fill(std::make_shared<TeamInfo>(MatchUser(m_User), m_MyDeck, home, m_MyCombos));
    SplitMyDeck();
    m_MyTeamIndex = home;
}

// In career mode the team plays under the career's teamId. The result is then a new user with only
// the id, team name, level and team filled in, so the account's own user is not altered.
std::shared_ptr<UserAbstract> GlobalDataManager::MatchUser(std::shared_ptr<UserAbstract> user) const {
    const std::shared_ptr<UserCareerModel> career = UserCareer();
    if (!user || !career || FileManager::GetMainMode() != MainGameMode::Career) {
        return user;
    }
    auto careerUser = std::make_shared<UserModel>();
    careerUser->id = user->id;
    careerUser->teamName = user->teamName;
    careerUser->level = user->level;
    careerUser->teamId = career->teamId;
    return careerUser;
}

// Has to be repeated when m_MyDeck changes, because the two lists are copies and not views of the
// deck.
void GlobalDataManager::SplitMyDeck() {
    m_MyPitcherDeck = SortedByOrder(CardsAt(m_MyDeck, InGameExtension::IsPitcher));
    m_MyFielderDeck = SortedByOrder(CardsAt(m_MyDeck, InGameExtension::IsFielder));
}

// Applies the substitutions of a finished match to the teams, so these must have been set up
// first.
void GlobalDataManager::SetupChangeData(const BattleResultModel& battleResult) {
    if (GetHomeTeamInfo()) {
        ReplayChanges(*GetHomeTeamInfo(), battleResult.homeChangeDataList);
        ReplayChanges(*GetAwayTeamInfo(), battleResult.visitorChangeDataList);
    }
}

std::shared_ptr<TeamInfo> GlobalDataManager::GetTeamInfo(int index) const {
    // The signed comparison turns down negative indexes as well as those past the end.
    return index >= 0 && index < std::ssize(m_Teams) ? m_Teams[index] : nullptr;
}

// The career's team replaces the real one only on my side, and only while career mode is on or the
// career is open. The opponent keeps the type of his TeamInfo; a side without a team gives NONE.
Baseball::Team GlobalDataManager::GetTeamType(HomeAway side) const {
    const std::shared_ptr<UserCareerModel> career = UserCareer();
    if (career && static_cast<int>(side) == m_MyTeamIndex &&
        (FileManager::GetMainMode() == MainGameMode::Career || IsCareerOpen())) {
        return career->teamId;
    }
    const std::shared_ptr<TeamInfo> team = side == HomeAway::HOME ? GetHomeTeamInfo() : GetAwayTeamInfo();
    return team ? team->RealTeamType() : Baseball::Team::NONE;
}

std::string GlobalDataManager::GetDisplayName(int index) const {
    if (m_TargetUser && m_User) {
        // With both users known, any index other than mine yields the opponent's name.
        return index == m_MyTeamIndex ? m_User->name : m_TargetUser->name;
    }
    const std::shared_ptr<TeamInfo> team = GetTeamInfo(index);
    return team ? team->TeamName() : std::string();
}

std::shared_ptr<PlayerInfo> GlobalDataManager::GetPlayerData(uint64_t playerId) const {
    return m_PlayerData ? m_PlayerData->GetPlayerData(playerId) : nullptr;
}

// Finds the player through the team's batting order entry, so a null result may mean no team, no
// such entry or no data for that player.
std::shared_ptr<PlayerInfo> GlobalDataManager::GetPlayerData(int teamIndex, int orderIndex) const {
    const std::shared_ptr<TeamInfo> team = GetTeamInfo(teamIndex);
    const auto order = team ? team->GetOrder(orderIndex) : nullptr;
    return order ? GetPlayerData(order->PlayerId) : nullptr;
}

}  // namespace Korvex
