/*
 * Puts the state of the running match into single lines of text: score, count, runners, batters,
 * pitchers and batting orders. The functions look up the game's managers anew at each call and
 * keep nothing between calls. A lookup that finds nothing becomes words such as "no match" or
 * "nobody", so they can be called before a match is up. Batting slots are counted from 0 inside
 * the game and from 1 in the text and in MyBatterName's parameter.
 */
#include "tests/support/drive/Standing.h"

#include <memory>

#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/SaveDataInGameBackup.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Testing::Drive {
namespace {

using namespace Korvex;

/// The player at a batting slot of a side: "slot N (id)".
std::string Slot(HomeAway side, int index) {
    // Each link may be missing, and a missing one leads to "nobody" rather than a null access.
    // Index 0 prints as "slot 1".
    const Engine::Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> team = data ? data->GetTeamInfo(side) : nullptr;
    const std::shared_ptr<PlayerInfo> player = team ? team->GetBatter(index) : nullptr;
    return "slot " + std::to_string(index + 1) + " (" + (player ? std::to_string(player->Id()) : "nobody") + ")";
}

// A pitcher's id, pitch count and stamina after the given role. A missing controller, player or
// stats all end in the role followed by "nobody"; stats being set implies that player is set too.
std::string Work(const char* role, const Engine::Ref<GameCharacterController>& pitcher) {
    const std::shared_ptr<PlayerInfo> player = pitcher ? pitcher->MyData() : nullptr;
    const std::shared_ptr<PlayerStats> stats = player ? player->Stats() : nullptr;
    if (!stats) return std::string(role) + " nobody";
    return std::string(role) + " " + std::to_string(player->Id()) + ", " + std::to_string(stats->PitchingCount()) +
           " pitches, stamina " + std::to_string(stats->CurrentStamina()) + " of " +
           std::to_string(stats->MaxStamina());
}

// The runner is given as an index in the batting order of `side`, with NoData standing for an
// empty base.
std::string Base(const char* name, int slot, HomeAway side) {
    return std::string(name) + " " + (slot == SaveDataRunner::NoData ? std::string("empty") : Slot(side, slot));
}

}  // namespace

std::string DescribeStanding() {
    const Engine::Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Engine::Ref<InGameUmpire> umpire = InGameUmpire::I();
    // This test comes before the settings are dereferenced below, so that they are read only while
    // a match manager exists.
    if (!InGameManager::IsValid() || !book || !umpire) return "no match";
    const InGameSettings& settings = *InGameManager::GameSettings();
    std::string text = "innings " + std::to_string(settings.InningMax()) + ", fixed " +
                       std::to_string(settings.FixInning()) + ", tie-break from " +
                       std::to_string(settings.TieBreakInningStart()) + ", extra up to " +
                       std::to_string(settings.ExtraInningMax()) + "; runs";
    // One pair an inning, away runs first: " 0-1 2-0" is followed by "total 2-1".
    for (const ScoreCountData& inning : book->GetScoreCountAll()) {
        text += " " + std::to_string(inning.away_Score) + "-" + std::to_string(inning.home_Score);
    }
    // CurrentInning counts from 0, so a value of 0 reads "inning 1".
    text += ", total " + std::to_string(book->AwayScore()) + "-" + std::to_string(book->HomeScore()) + "; " +
            (book->IsCurrentTop() ? "top" : "bottom") + " of inning " + std::to_string(book->CurrentInning() + 1) +
            ", count " + std::to_string(book->Ball()) + "-" + std::to_string(book->Strike()) + ", " +
            std::to_string(book->Out()) + " out; ";
    const HomeAway batting = book->BattingSide();
    const HomeAway fielding = book->FieldingSide();
    const Engine::Ref<InGameOrderManager> order = InGameOrderManager::I();
    // Without an order manager a default SaveDataRunner stands in, so the line is still completed.
    const SaveDataRunner runners = order ? order->SaveRunner() : SaveDataRunner{};
    // Runners belong to the side at bat, so their slots are looked up in its order, not the
    // fielding side's.
    text += Base("first", runners.Order_First, batting) + ", " + Base("second", runners.Order_Second, batting) + ", " +
            Base("third", runners.Order_Third, batting) + "; ";
    // The side at bat has its batter up; the side in the field sends up the one after its last.
    const int fieldingLast =
        fielding == HomeAway::HOME ? umpire->HomeBattingCurrentIndex() : umpire->AwayBattingCurrentIndex();
    // The remainder wraps the order around: with nine batters, a last index of 8 gives 0, which
    // prints as slot 1.
    text += "at bat " + Slot(batting, umpire->AtkBattingCurrentIndex()) + ", the other side's next " +
            Slot(fielding, (fieldingLast + 1) % InGameUmpire::BattingOrderMax);
    return text;
}

// Describes two pitchers: the current one from CurrentPlayers and the waiting one from the team
// builder. Without a builder the second part reads "to pitch nobody", while a missing character
// manager ends the whole line as "no match".
std::string DescribePitchers() {
    const Engine::Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!InGameManager::IsValid() || !characters) return "no match";
    const TeamBuilder* builder = characters->Builder();
    return Work("on the mound", CurrentPlayers::PitcherController()) + "; waiting " +
           Work("to pitch", builder ? builder->OffencePitcher() : nullptr);
}

std::string MyBatterName(int slot) {
    const Engine::Ref<GlobalDataManager> data = GlobalDataManager::I();
    // The condition covers both tests: the team is looked up only with a valid match and a data
    // manager, and is null otherwise.
    const std::shared_ptr<TeamInfo> team = InGameManager::IsValid() && data ? data->GetMyTeamInfo() : nullptr;
    if (!team) return "no match";
    // Slots count from 1 here. Checking the range before taking 1 away keeps GetBatter from an
    // index of -1 when the slot is 0, which answers "no slot 0".
    if (slot < 1 || slot > InGameUmpire::BattingOrderMax) return "no slot " + std::to_string(slot);
    const std::shared_ptr<PlayerInfo> player = team->GetBatter(slot - 1);
    return player ? player->Name() : "nobody";
}

// Lists one side's order from the first slot to the last, the player's own team when `mine` is set
// and the opponent's otherwise.
std::string BattingOrder(bool mine) {
    const Engine::Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!InGameManager::IsValid() || !data) return "no match";
    const std::shared_ptr<TeamInfo> team = mine ? data->GetMyTeamInfo() : data->GetOpponentTeamInfo();
    if (!team) return "no team";
    std::string line;
    for (int slot = 1; slot <= InGameUmpire::BattingOrderMax; ++slot) {
        const std::shared_ptr<PlayerInfo> player = team->GetBatter(slot - 1);
        // An entry is slot, id and name, parted by semicolons. An empty slot keeps its number, as
        // in "3 nobody", so the later ones do not move up.
        line += (slot > 1 ? "; " : "") + std::to_string(slot) + " " +
                (player ? std::to_string(player->Id()) + " " + player->Name() : std::string("nobody"));
    }
    return line;
}

}  // namespace Testing::Drive
