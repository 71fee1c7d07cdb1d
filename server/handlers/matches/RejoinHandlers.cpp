#include <algorithm>
#include <memory>

#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/matches/BattleParts.h"
#include "server/handlers/matches/MemberRecords.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/handlers/matches/RefereeRulings.h"
#include "server/handlers/matches/RoomBooks.h"
#include "server/handlers/matches/ScoreBook.h"
#include "server/referee/Referees.h"
#include "server/state/progress/PvpRooms.h"
#include "src/net/api/battle/DigestMessages.h"

// A running match as the member who rejoins it finds it: the score book that he goes on from, what the load-digest
// call gives him of it, and where he steps in.
namespace Korvex::Server {

using namespace Battle;

namespace {

/// Where the match stands by the member's score book, to step in: the start of the next at-bat, in the next half after
/// a third out, or, when the last pitch ended no at-bat, the at-bat under way with its count; with `players`, its
/// batter and the pitcher who faces him too.
std::shared_ptr<StepInConditionModel> StandingOf(const CallContext& call, const PvpRoom& room, uint32_t member,
                                                 bool players) {
    const ScoreBook book = BookOf(call, room, member);
    const ScoreBook::State& now = book.Now();
    auto condition = std::make_shared<StepInConditionModel>();
    condition->inning = now.inning;
    condition->topBottom = now.half;
    condition->out = now.outs;
    condition->lineup = now.nextSlot[static_cast<size_t>(now.half)];
    condition->runnerIds = {now.runners.begin(), now.runners.end()};
    condition->totalScore = {now.score[0], now.score[1]};
    if (!now.atBatEnded) {
        condition->strike = now.strike;
        condition->ball = now.ball;
    }
    if (!players) return condition;
    const HomeAway batting = now.half == 0 ? HomeAway::AWAY : HomeAway::HOME;
    const uint32_t batters = MemberOf(room, batting);
    const uint32_t fielders = room.OtherOf(batters);
    const CardList batterDeck = RoomDeck(call, room, batters, 0);
    const CardList fielderDeck = RoomDeck(call, room, fielders, 0);
    // The pitcher: the one who threw the last pitch to this side, or who faced it last, or else the fielding side's
    // starter, the one its player chose or, for a computer-run user, the first of his rotation.
    uint64_t pitcher = book.SideOf(now.lastPitcherId) == book.FieldingSide()
                           ? now.lastPitcherId
                           : now.pitcherFacing[static_cast<size_t>(now.half)];
    if (pitcher == 0) pitcher = fielders == room.hostUser ? room.hostStarter : room.guestStarter;
    if (pitcher == 0) {
        const auto first = std::ranges::find_if(fielderDeck, [](const CardPtr& card) {
            return card && !card->d.empty() && card->d.front().position == Baseball::Position::STARTER_1;
        });
        if (first != fielderDeck.end()) pitcher = (*first)->id;
    }
    const auto card = [](const CardList& deck, uint64_t id) {
        const auto found = std::ranges::find_if(deck, [id](const CardPtr& c) { return c && c->id == id; });
        return found != deck.end() ? *found : CardPtr();
    };
    condition->batter = card(batterDeck, book.SlotPlayer(now.half, condition->lineup));
    condition->pitcher = card(fielderDeck, pitcher);
    return condition;
}

}  // namespace

namespace Battle {

/// The caller's running match as far as it has been reported, for the caller who rejoins it: every at-bat, steal and
/// substitution of the score book that he goes on from, and the point at which he steps in. That is his own book, or
/// the other member's where the relay lost him while the other played on alone: his book then becomes a copy of it,
/// and his next report is its next step. A match that the other member has finished is shown as the book that has
/// gone furthest ended it.
BattleLoadDigestResponse LoadDigest(CallContext& call, const Network::Api&) {
    // A match that the other member has finished while the caller was away is shown ended.
    const std::optional<PvpRoom> ended = EndedMatchOf(call);
    const std::optional<PvpRoom> room = ended ? ended : FormedRoom(call);
    if (!room || room->kind == PvpRoom::Kind::Friend) throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    PvpRooms rooms(call.db);
    const uint32_t user = call.account->id;
    const uint32_t source = ended ? LeaderOf(call, *room) : RejoinSourceOf(call, *room, user);
    if (source != user && !ended) {
        rooms.KeepBook(room->id, user, {ScoreBook::Encode(BookStateOf(call, *room, source)), {}});
        rooms.CopySteps(room->id, source, user);
    }
    const MatchRecords records = RecordsOf(call, *room, source);
    auto result = std::make_shared<BattleResultModel>();
    result->status = BattleResultModel::BattleStatus::RUNNING;
    for (const MatchRecords::AtBat& atBat : records.atBats) {
        (atBat.side == HomeAway::AWAY ? result->visitorBattingDataList : result->homeBattingDataList)
            .push_back(atBat.data);
    }
    for (const auto& [steal, side] : records.steals) {
        (side == HomeAway::AWAY ? result->visitorStealDataList : result->homeStealDataList).push_back(steal);
        ++(side == HomeAway::AWAY ? result->visitorTotalStealCount : result->homeTotalStealCount);
    }
    for (const auto& [change, side] : records.changes) {
        (side == HomeAway::AWAY ? result->visitorChangeDataList : result->homeChangeDataList).push_back(change);
    }

    if (ended) {
        // Played to its end by the other member: its result stands by the reported score, with no point to step in.
        const std::vector<int> score = ReportedScore(call, *room);
        using Status = BattleResultModel::BattleStatus;
        result->status = score[0] > score[1]   ? Status::WIN_VISITOR
                         : score[0] < score[1] ? Status::WIN_HOME
                                               : Status::DRAW;
    } else {
        result->stepInCondition = StandingOf(call, *room, source, false);
    }

    BattleLoadDigestResponse reply;
    reply.battleResult = result;
    reply.isHome = SideOf(*room, user) == HomeAway::HOME;
    reply.judgeCount = rooms.JudgeCountOf(room->id);
    if (!ended && HasReferee(call, *room)) {
        // A member whom the relay lost takes the match up again here, where the other's book stands: so does the
        // room's referee, which has waited for him. The pitches of the match are then those of the book that he goes
        // on from; each member's own count of his reports is shifted onto them.
        const int pitches = rooms.DigestOf(room->id, source).pitches;
        std::array<int, 3> shift{};
        for (const uint32_t member : {room->hostUser, room->guestUser}) {
            shift[member == room->hostUser ? 1 : 2] = pitches - rooms.DigestOf(room->id, member).pitches;
        }
        call.referees->Back(room->sessionKey, user == room->hostUser ? 1 : 2, pitches,
                            Engine::EncodeJson(Engine::ToValue(reply)), shift);
    }
    return reply;
}

}  // namespace Battle

std::shared_ptr<StepInConditionModel> RunningStepIn(const CallContext& call, const PvpRoom& room) {
    const uint32_t leader = LeaderOf(call, room);
    if (BookStateOf(call, room, leader).atBats == 0) return nullptr;
    return StandingOf(call, room, leader, true);
}

std::shared_ptr<StepInConditionModel> StandingStepIn(const CallContext& call, const PvpRoom& room, uint32_t user) {
    return StandingOf(call, room, RejoinSourceOf(call, room, user), true);
}

uint32_t RejoinSourceOf(const CallContext& call, const PvpRoom& room, uint32_t user) {
    const uint32_t other = room.OtherOf(user);
    // Against a computer-run user, or alone in the room, there is no other book.
    if (room.kind == PvpRoom::Kind::Computer || other == 0) return user;
    const PvpRooms rooms(call.db);
    if (!rooms.LeftAlone(room.id, other) || !Further(BookStateOf(call, room, other), BookStateOf(call, room, user))) {
        return user;
    }
    // The other's pitches and records while both were on the relay are the caller's own: only the plays after them,
    // which the other played alone against the computer, are taken from him.
    const int together = rooms.PitchesTogether(room.id, other);
    if (together > rooms.DigestOf(room.id, user).pitches) return user;
    const MatchRecords own = RecordsOf(call, room, user);
    std::map<std::string, const MatchRecords::Play*> ownPlays;
    for (const MatchRecords::Play& play : own.plays) ownPlays.emplace(play.key, &play);
    const MatchRecords theirs = RecordsOf(call, room, other);
    const bool shared = std::ranges::all_of(theirs.plays, [&ownPlays, together](const MatchRecords::Play& play) {
        const auto found = ownPlays.find(play.key);
        return play.pitch >= together || (found != ownPlays.end() && SameStatus(*found->second, play));
    });
    return shared ? other : user;
}

}  // namespace Korvex::Server
