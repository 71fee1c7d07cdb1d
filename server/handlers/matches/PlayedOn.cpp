#include <algorithm>
#include <optional>
#include <vector>

#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/handlers/matches/RoomBooks.h"
#include "server/handlers/matches/ScoreBook.h"
#include "server/handlers/modes/CareerRules.h"
#include "server/state/progress/PvpRooms.h"
#include "src/data/baseball/InGameExtension.h"

// The end of a match that a member has left to the computer: the server plays the rest on from where the score book
// that judges it stands.
namespace Korvex::Server {

using namespace Battle;

namespace {

/// A side of a room's match for the server's simulation: its cards' mean level, its batting order and its pitcher.
CareerRules::Club ClubOf(const CardList& deck, uint64_t pitcher) {
    CareerRules::Club club{.lineup = std::vector<uint64_t>(9, 0), .pitcherId = pitcher};
    double levels = 0;
    int counted = 0;
    for (const CardPtr& card : deck) {
        if (!card) continue;
        levels += card->level;
        ++counted;
        const UserCharaDeckModel* place = card->CurrentDeck();
        if (place && place->lineup && *place->lineup >= 1 && *place->lineup <= 9) {
            club.lineup[static_cast<size_t>(*place->lineup - 1)] = card->id;
        }
        if (club.pitcherId == 0 && place && place->position == Baseball::Position::STARTER_1) club.pitcherId = card->id;
    }
    if (counted > 0) club.ability = levels / counted;
    return club;
}

}  // namespace

int LeastPitchesOf(BattingResultType result) {
    if (InGameExtension::IsStrikeOut(result)) return 3;
    if (InGameExtension::IsFourBall(result)) return 4;
    return 1;
}

FinishedMatch FinishedMatchOf(CallContext& call, const PvpRoom& room, uint32_t user) {
    const PlayedMatch played = PlayedMatchOf(call, room, user);
    const bool userAway = SideOf(room, user) == HomeAway::AWAY;
    if (played.finished) {
        return {.score = userAway ? std::array{played.runs, played.opponentRuns}
                                  : std::array{played.opponentRuns, played.runs}};
    }
    const uint32_t visitorUser = MemberOf(room, HomeAway::AWAY);
    const uint32_t homeUser = room.OtherOf(visitorUser);
    const auto starterOf = [&room](uint32_t member) {
        return member == room.hostUser ? room.hostStarter : room.guestStarter;
    };
    CareerRules::Club visitors = ClubOf(RoomDeck(call, room, visitorUser, 0), starterOf(visitorUser));
    CareerRules::Club home = ClubOf(RoomDeck(call, room, homeUser, 0), starterOf(homeUser));
    // The rest is played on from where the book of the reports that judge the match leaves it: the side at bat goes
    // on from the batter it waits for, the other from the one after its last, and the pitcher who faced each side
    // last stays on the mound.
    const ScoreBook book = BookOf(call, room, played.reporter);
    const ScoreBook::State& now = book.Now();
    CareerRules::Situation from{
        .inning = now.inning, .topBottom = now.half, .outs = now.outs, .runners = now.runners, .runs = now.score};
    for (size_t side = 0; side < 2; ++side) from.nextSlot[side] = now.nextSlot[side] - 1;
    for (const int side : {ScoreBook::kAway, ScoreBook::kHome}) {
        const uint64_t facing = now.pitcherFacing[static_cast<size_t>(side)];
        if (facing != 0) (side == ScoreBook::kAway ? home : visitors).pitcherId = facing;
    }
    if (book.SideOf(now.lastPitcherId) == ScoreBook::kHome) home.pitcherId = now.lastPitcherId;
    if (book.SideOf(now.lastPitcherId) == ScoreBook::kAway) visitors.pitcherId = now.lastPitcherId;
    const int innings = static_cast<int>(std::max(1U, room.inning));
    const std::optional<float> margin = CalledGameMargin(call.master);
    const CareerRules::PlayedOn on = CareerRules::PlayOn(
        call.random, visitors, home, from, innings, [&](int inning, bool top, bool threeOuts, int homeRuns, int away) {
            return ScoreBook::IsGameOver(inning, top, threeOuts, homeRuns, away, innings, margin);
        });
    FinishedMatch finished{.score = on.runs, .visitorAtBats = on.visitorAtBats, .homeAtBats = on.homeAtBats};
    // Every at-bat takes a pitch and a plate appearance at the least, one cut off by the half's end too.
    for (const std::vector<BattingData>* side : {&on.visitorAtBats, &on.homeAtBats}) {
        for (const BattingData& atBat : *side) {
            finished.playedOnPitches += LeastPitchesOf(atBat.BattingResultType);
            ++finished.playedOnAppearances;
        }
    }
    return finished;
}

}  // namespace Korvex::Server
