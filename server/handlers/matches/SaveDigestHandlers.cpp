#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/matches/BattleParts.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/handlers/matches/RefereeRulings.h"
#include "server/handlers/matches/RoomBooks.h"
#include "server/handlers/matches/ScoreBook.h"
#include "server/referee/Referees.h"
#include "server/state/AppliedIds.h"
#include "server/state/progress/PvpRooms.h"
#include "src/net/api/battle/DigestMessages.h"

// Each pitch of a running match that a member reports: judged by his score book and, where the room has one, by its
// referee, and kept with the view of the match that it leaves.
namespace Korvex::Server {

using namespace Battle;

namespace {

/// Whether every id is a card of either deck, or 0 where a place may be empty.
bool InDecks(const std::vector<uint64_t>& ids, const CardList& first, const CardList& second) {
    const auto known = [&](uint64_t id) {
        const auto has = [id](const CardList& deck) {
            return std::ranges::any_of(deck, [id](const CardPtr& card) { return card && card->id == id; });
        };
        return id == 0 || has(first) || has(second);
    };
    return std::ranges::all_of(ids, known);
}

/// The view of the match that a client tells the other after a pitch that its score book has taken, from the book as
/// it stood before the pitch and after it: the score, the count as the pitch's report gives it, and the outs and the
/// runners as its play left them, the third out and the men left on base by it too, before the book goes on to the
/// next half.
PvpRooms::View ViewAfter(const BattleSaveDigestRequest& request, const ScoreBook::State& before,
                         const ScoreBook::State& after) {
    PvpRooms::View view{.awayScore = after.score[ScoreBook::kAway],
                        .homeScore = after.score[ScoreBook::kHome],
                        .strike = request.strike,
                        .ball = request.ball,
                        .outs = after.outs,
                        .runners = after.runners};
    const bool halfOver = after.half != before.half || after.inning != before.inning || after.finished;
    if (!halfOver) return view;
    view.outs = before.outs;
    const std::vector<uint64_t>* left = nullptr;
    if (const auto& steal = request.stepInStealData; steal && !steal->IsBattingEnd) {
        view.outs += steal->AddedOut;
        left = &steal->AfterRunnerIds;
    }
    if (const auto& batting = request.stepInBattingData) {
        view.outs += batting->AddedOut + batting->AddedOutWithoutBatting;
        left = &batting->AfterRunnerIds;
    }
    view.runners = {};
    if (left) std::copy_n(left->begin(), std::min(left->size(), view.runners.size()), view.runners.begin());
    return view;
}

/// Where a play left the match by a member's score book, as the two members' records of it are compared: the half in
/// which it came, from the book before it, and the score, the count, the outs and the runners of the view after it.
std::string StatusText(const ScoreBook::State& before, const PvpRooms::View& view) {
    return Engine::Format("{0} {1} {2} {3} {4} {5} {6} {7} {8} {9}", before.inning, before.half, view.awayScore,
                          view.homeScore, view.strike, view.ball, view.outs, view.runners[0], view.runners[1],
                          view.runners[2]);
}

/// Keeps the member's records of one pitch that his score book has taken, with the view of the match that the book
/// gives after it and where the book stood before it. Each is marked with the pitches that he had reported before
/// it, and with whether the relay had carried his frames of them by then: the frames of this pitch may still be on
/// their way to the server.
void KeepSteps(CallContext& call, const PvpRoom& room, const BattleSaveDigestRequest& request,
               const ScoreBook::State& before, const PvpRooms::View& view) {
    PvpRooms rooms(call.db);
    const uint32_t user = call.account->id;
    const int pitch = rooms.DigestOf(room.id, user).pitches;
    const bool backed = rooms.CarriedFrames(room.id, user) >= kLeastFramesPerPitch * static_cast<uint64_t>(pitch);
    // Between two players, the client has told the other its view of the match after this play through the relay
    // before it reports the play: the records are vouched for by that view where it gives the same score, count, outs
    // and runners as the book after them.
    const bool vouched = room.kind != PvpRoom::Kind::Computer && rooms.CarriedBoth(room) &&
                         rooms.ToldView(room.id, user) == std::optional(view);
    const auto keep = [&](PvpRooms::StepKind kind, const auto& record) {
        rooms.AddStep(room.id, user, kind, Engine::EncodeJson(Engine::ToValue(record)), pitch, backed, vouched,
                      StatusText(before, view));
    };
    if (request.stepInStealData) keep(PvpRooms::StepKind::Steal, *request.stepInStealData);
    if (request.stepInChangeData) keep(PvpRooms::StepKind::Change, *request.stepInChangeData);
    if (request.stepInBattingData) keep(PvpRooms::StepKind::AtBat, *request.stepInBattingData);
}

/// Refuses a member's at-bat that departs from the room's referee, which has played the match from what the relay
/// carried: from the play of its book that ended the same at-bat, from its game set where it ended the match before,
/// or from its match where it went past the pitch that the record ends the at-bat on with that batter still at the
/// plate. Where the referee has not reached the play, or cannot say, the member's score book alone has judged it.
void CheckWithReferee(CallContext& call, const PvpRoom& room, const BattleSaveDigestRequest& request,
                      const ScoreBook::State& before, const PvpRooms::View& after) {
    const BattingData* batting = request.stepInBattingData.get();
    if (!batting || !HasReferee(call, room)) return;
    const RefereedMatch match = RefereedMatchOf(call, room);
    if (!FollowsMembers(call, room, match)) return;
    const bool top = before.half == ScoreBook::kAway;
    const RefereedPlay* play = PlayOfAtBat(match, top, batting->BattingId);
    const std::string atBat = "the at-bat " + std::to_string(batting->BattingId) + " of the " +
                              (top ? "visitors" : "home side") + " reported by user " +
                              std::to_string(call.account->id) + " in room " + std::to_string(room.id);
    // The pitch of the match that the member reports it on: his reports of the pitches before it have been kept.
    const int pitch = RefereedPitchNumber(match, room, call.account->id,
                                          PvpRooms(call.db).DigestOf(room.id, call.account->id).pitches + 1);
    std::string why;
    if (play) {
        why = DepartureOf(*play, *batting, before, after);
    } else if (match.set) {
        why = Engine::Format("comes after the game set of the referee's book at {0}-{1}", match.away, match.home);
    } else {
        why = PassedWithoutEnding(match, top, batting->BattingId, pitch, batting->PitchingCount);
        if (why.empty()) why = NeverCarried(call, room, match);
        // The wait ahead of the call has lost a referee that did not come to the play in time; one that still plays
        // the room and cannot place the record has fallen out of it all the same.
        if (why.empty() && match.running) {
            call.referees->Lose(room.sessionKey, "it could not place " + atBat + " after its wait");
        }
    }
    if (why.empty()) return;
    const std::string rule = atBat + " " + why;
    call.log("refused " + rule);
    throw Refusal{.code = Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID, .rule = rule};
}

/// Refuses a member's report of a pitch that ends no at-bat, a steal in it or none, that departs from the referee's
/// word on the same pitch of the match, or that comes after the referee's game set. Where the referee has not thrown
/// that pitch, or cannot say, the member's score book alone has judged it. A substitution told on its own comes with
/// no pitch: the referee's word on the next one holds the runner that came in.
void CheckPitchWithReferee(CallContext& call, const PvpRoom& room, const BattleSaveDigestRequest& request,
                           const ScoreBook::State& before, const PvpRooms::View& after) {
    if (request.stepInBattingData || !HasReferee(call, room)) return;
    const RefereedMatch match = RefereedMatchOf(call, room);
    if (!FollowsMembers(call, room, match)) return;
    // His reports of the pitches before it have been kept.
    const int pitch = RefereedPitchNumber(match, room, call.account->id,
                                          PvpRooms(call.db).DigestOf(room.id, call.account->id).pitches + 1);
    const std::string report = "the report of pitch " + std::to_string(pitch) + " of the match by user " +
                               std::to_string(call.account->id) + " in room " + std::to_string(room.id);
    std::string why;
    if (const RefereedPitch* line = RefereedPitchOf(match, pitch)) {
        // The referee tells a pitch as its client reports it, while the play may still be moving: after a foul the
        // batter can stand on first in it and a runner who went be off his base, where the members report the
        // runners as the play left them. After a verdict the members also place their runners again from the view
        // that it kept, and the referee, which holds no discussion, keeps its own. So the runners after a pitch that
        // ends no at-bat are not weighed: the at-bats' records hold them.
        why = DepartureOfPitch(*line, before, after);
    } else if (match.set && match.pitch && match.pitch->pitch < pitch) {
        why = Engine::Format("comes after the game set of the referee's book at {0}-{1} on pitch {2}", match.away,
                             match.home, match.pitch->pitch);
    } else if (why = NeverCarried(call, room, match); why.empty() && match.running) {
        call.referees->Lose(room.sessionKey, "it could not place " + report + " after its wait");
    }
    if (why.empty()) return;
    const std::string rule = report + " " + why;
    call.log("refused " + rule);
    throw Refusal{.code = request.stepInStealData ? Network::ErrorCode::STEP_IN_STEAL_DATA_IS_INVALID
                                                  : Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID,
                  .rule = rule};
}

/// Whether the referee has played everything that the relay carried until well after a report's arrival, `arrived`
/// in the relay's time: what it has not come to by then the relay never carried.
bool CaughtPast(const RefereedMatch& match, std::optional<std::chrono::milliseconds> arrived) {
    return arrived && CaughtUpTo(match, (*arrived + kReportCarriedMargin).count());
}

}  // namespace

namespace Battle {

/// Before a member's report of a pitch is judged: a wait, a while at most, for the room's referee to throw that pitch
/// of the match, and for an at-bat's record to reach the play that ended it, or to go past the pitch that the member
/// reports it on, or past as many pitches of that at-bat.
std::function<void()> AheadOfSaveDigest(CallContext& call, const BattleSaveDigestRequest& request) {
    const std::optional<PvpRoom> room = FormedRoom(call);
    const bool pitched = request.pitcherId != 0 || request.stepInBattingData || request.stepInStealData;
    if (!room || !pitched || !HasReferee(call, *room)) return {};
    const PvpRooms rooms(call.db);
    // The relay's time as the report came, which the call's judgement is held to after the wait.
    const std::optional<std::chrono::milliseconds> arrived = call.referees->RelayTime(room->sessionKey);
    if (arrived) call.relayArrival = arrived->count();
    const RefereedMatch known = call.referees->Match(room->sessionKey);
    const int pitch =
        RefereedPitchNumber(known, *room, call.account->id, rooms.DigestOf(room->id, call.account->id).pitches + 1);
    if (!request.stepInBattingData) {
        return [wait = RefereeWait(call, *room), pitch, arrived] {
            wait(
                [&](const RefereedMatch& match) {
                    return (match.pitch && match.pitch->pitch >= pitch) || PastPitch(match, pitch) ||
                           CaughtPast(match, arrived);
                },
                "pitch " + std::to_string(pitch) + " of the match");
        };
    }
    const bool top = BookStateOf(call, *room, call.account->id).half == ScoreBook::kAway;
    const int battingId = request.stepInBattingData->BattingId;
    const int atBatPitches = request.stepInBattingData->PitchingCount;
    return [wait = RefereeWait(call, *room), top, battingId, atBatPitches, pitch, arrived] {
        wait(
            [&](const RefereedMatch& match) {
                return PlayOfAtBat(match, top, battingId) != nullptr || PastPitch(match, pitch) ||
                       !PassedWithoutEnding(match, top, battingId, pitch, atBatPitches).empty() ||
                       CaughtPast(match, arrived);
            },
            "the play of at-bat " + std::to_string(battingId) + " of the " + (top ? "visitors" : "home side"));
    };
}

namespace {

/// One pitch of the caller's running match, with the records it ends, or a substitution. It is the next step of the
/// caller's score book or it is refused, keeping nothing, with the error of the record that does not follow, which
/// the client traces: a copy of the step last kept, sent again after a lost answer, is answered as kept, and a report
/// after the match's end changes nothing. In a match between two players its records must also name players of the
/// two decks. The tutorial's opponent plays a deck of the master data, so its records are kept unchecked.
BattleSaveDigestResponse TakeDigest(CallContext& call, const BattleSaveDigestRequest& request) {
    const std::optional<PvpRoom> room = FormedRoom(call);
    if (!room) {
        // The member's own result may have ended the match for him while his last pitch was on its way: a report
        // after the game set changes nothing.
        const std::optional<PvpRoom> latest = PvpRooms(call.db).LatestRoomOf(call.account->id);
        if (latest && (latest->status == PvpRoom::Status::Ended || latest->DoneOf(call.account->id))) return {};
        throw Refusal{Network::ErrorCode::NOT_EXIST_ROOM};
    }
    const uint32_t user = call.account->id;
    // Where nobody can judge the match any more, no report of it is taken: it is void for both, as the clients end one
    // that cannot go on.
    if (room->kind != PvpRoom::Kind::Computer) {
        if (const std::optional<std::string> unjudged = UnjudgedByNobody(call, *room)) {
            call.log("the report of user " + std::to_string(user) + " in room " + std::to_string(room->id) +
                     " is of a match that nobody can judge (" + *unjudged + "): it is void");
            VoidMatch(call, *room);
            // His client ends the match on the answer, as on a refusal: the relay ends his place at once.
            EndRelayPlaceOf(call, *room, user, "the match is void");
            BattleSaveDigestResponse reply;
            reply.Error = Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH;
            reply.ErrorRedirect = Network::ErrorRedirect::HOME;
            return reply;
        }
    }
    const CardList mine = RoomDeck(call, *room, user, 0);
    const CardList theirs = RoomDeck(call, *room, room->OtherOf(user), 0);
    if (room->kind != PvpRoom::Kind::Computer) {
        if (const auto& batting = request.stepInBattingData) {
            std::vector<uint64_t> ids = {batting->BatterId, batting->PitcherId, batting->ErrorPlayerId};
            ids.insert(ids.end(), batting->BeforeRunnerIds.begin(), batting->BeforeRunnerIds.end());
            ids.insert(ids.end(), batting->AfterRunnerIds.begin(), batting->AfterRunnerIds.end());
            ids.insert(ids.end(), batting->HomeinRunnerIds.begin(), batting->HomeinRunnerIds.end());
            if (batting->BatterId == 0 || !InDecks(ids, mine, theirs)) {
                throw Refusal{Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID};
            }
        }
        if (const auto& change = request.stepInChangeData) {
            if (!InDecks({change->InPlayerId, change->OutPlayerId}, mine, theirs)) {
                throw Refusal{Network::ErrorCode::STEP_IN_CHANGE_DATA_IS_INVALID};
            }
        }
        if (const auto& steal = request.stepInStealData) {
            std::vector<uint64_t> ids = {steal->BatterId, steal->PitcherId};
            ids.insert(ids.end(), steal->BeforeRunnerIds.begin(), steal->BeforeRunnerIds.end());
            ids.insert(ids.end(), steal->AfterRunnerIds.begin(), steal->AfterRunnerIds.end());
            ids.insert(ids.end(), steal->HomeinRunnerIds.begin(), steal->HomeinRunnerIds.end());
            if (!InDecks(ids, mine, theirs)) throw Refusal{Network::ErrorCode::STEP_IN_STEAL_DATA_IS_INVALID};
        }
    }
    PvpRooms rooms(call.db);
    const std::string body = CopyKeys::Body(request);
    if (rooms.BookOf(room->id, user).lastReport == body) return {};
    // A report whose records have all been kept before came again late: it was taken then.
    const auto kept = [&](PvpRooms::StepKind kind, const auto& record) {
        return !record || rooms.HasStep(room->id, user, kind, Engine::EncodeJson(Engine::ToValue(*record)));
    };
    if ((request.stepInBattingData || request.stepInStealData) &&
        kept(PvpRooms::StepKind::AtBat, request.stepInBattingData) &&
        kept(PvpRooms::StepKind::Steal, request.stepInStealData)) {
        return {};
    }
    const ScoreBook::Report report{.strike = request.strike,
                                   .ball = request.ball,
                                   .pitcherId = request.pitcherId,
                                   .batting = request.stepInBattingData.get(),
                                   .steal = request.stepInStealData.get(),
                                   .change = request.stepInChangeData.get()};
    const bool pitch = report.pitcherId != 0 || report.batting || report.steal;
    const bool away = SideOf(*room, user) == HomeAway::AWAY;
    ScoreBook book({BookClubOf(away ? mine : theirs), BookClubOf(away ? theirs : mine)}, BookRulesOf(call, *room),
                   BookStateOf(call, *room, user));
    const ScoreBook::State before = book.Now();
    if (!Applied(call.db, user, kTutorialRoomKind, room->id)) {
        const ScoreBook::Verdict verdict = book.Judge(report);
        if (verdict.kind == ScoreBook::Verdict::Kind::AfterEnd) return {};
        if (verdict.kind == ScoreBook::Verdict::Kind::Refused) {
            throw Refusal{.code = verdict.error,
                          .rule = "the report of user " + std::to_string(user) + " in room " +
                                  std::to_string(room->id) + " after " + std::to_string(book.Now().pitches) +
                                  " pitches " + verdict.why};
        }
        book.Apply(report);
    }
    // A member who plays on while the relay has lost the other plays on alone from here, as his client does once the
    // other stops answering: the pitches that he reported before were played with the other, and those after alone.
    if (pitch && room->kind != PvpRoom::Kind::Computer && rooms.CarriedBoth(*room) &&
        RelayLost(call, *room, room->OtherOf(user))) {
        rooms.MarkOtherLeft(*room, user);
    }
    const PvpRooms::View view = ViewAfter(request, before, book.Now());
    CheckWithReferee(call, *room, request, before, view);
    if (pitch) CheckPitchWithReferee(call, *room, request, before, view);
    KeepSteps(call, *room, request, before, view);
    if (pitch) rooms.SaveDigest(room->id, user, request.strike, request.ball, request.pitcherId, report.batting);
    rooms.KeepBook(room->id, user, {ScoreBook::Encode(book.Now()), body});
    return {};
}

}  // namespace

/// A pitch's report, taken as its member's next step. One refused ends the member's match between two players, as his
/// client ends it on the refusal, and his opponent, told so through the relay, plays on alone.
BattleSaveDigestResponse SaveDigest(CallContext& call, const BattleSaveDigestRequest& request) {
    try {
        return TakeDigest(call, request);
    } catch (const Refusal& refusal) {
        if (const std::optional<PvpRoom> room = FormedRoom(call)) {
            EndRelayPlaceOf(call, *room, call.account->id,
                            "a record was refused with " + Engine::EnumName(refusal.code));
        }
        throw;
    }
}

}  // namespace Battle

void SavePitch(CallContext& call, const BattleSaveDigestRequest& request) {
    SaveDigest(call, request);
}

}  // namespace Korvex::Server
