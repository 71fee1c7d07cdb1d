#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "engine/base/Format.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/cards/Combos.h"
#include "server/handlers/matches/BoxScore.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/handlers/matches/RefereeRulings.h"
#include "server/handlers/matches/ScoreBook.h"
#include "server/handlers/modes/CareerRules.h"
#include "server/referee/Referees.h"
#include "server/state/AppliedIds.h"
#include "server/state/holdings/Cards.h"
#include "server/state/progress/PvpRooms.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/net/api/battle/MatchingMessages.h"

namespace Korvex::Server {
namespace {

constexpr int kStartersInRotation = 5;

/// The best value of an ability.
constexpr int kTopAbility = 100;

/// The opponent asked for, or else each of the other clubs in turn.
std::shared_ptr<TargetUserModel> ChooseOpponent(const CallContext& call, std::optional<uint32_t> wanted) {
    auto candidates = OpponentsOf(call);
    std::erase_if(candidates, [wanted](const auto& candidate) { return wanted && candidate->id != wanted; });
    if (candidates.empty()) {
        throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    }
    return candidates[static_cast<size_t>(call.account->matchCount) % candidates.size()];
}

/// Raises the abilities of a deck of the player's own club by the server's bonus for it, if any.
void AddOwnClubBonus(const CallContext& call, CardList& deck) {
    if (call.ownClubBonus == 0) return;
    const auto raise = [&call](int& value) { value = std::clamp(value + call.ownClubBonus, 1, kTopAbility); };
    for (CardPtr& card : deck) {
        if (!card || !card->p) continue;
        auto params = std::make_shared<UserCharaParamModel>(*card->p);
        for (int* value : {&params->meet, &params->power, &params->running, &params->defense, &params->throwing,
                           &params->control, &params->stamina}) {
            raise(*value);
        }
        params->speed += call.ownClubBonus / 3;
        card->p = std::move(params);
    }
}

/// The combos in force on both sides of a match: the caller's for his club, the opponent's for the opponent's club.
template <class Reply>
void AddCombos(const CallContext& call, Reply& reply) {
    reply.myCharaComboList =
        CombosInForce(call.master, reply.myDeck, static_cast<Baseball::Team>(call.account->teamId));
    reply.targetCharaComboList = reply.targetUser
                                     ? CombosInForce(call.master, reply.targetDeck, reply.targetUser->teamId)
                                     : std::vector<ApplyCharaComboModel>{};
}

/// Both decks of the caller's room, the target being its other member. Identical on both sides.
BattleDeckResponse RoomDecks(CallContext& call, const PvpRoom& room, std::optional<uint32_t> target) {
    const uint32_t user = call.account->id;
    const uint32_t other = room.OtherOf(user);
    if (target && *target != other) throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    const std::optional<Account> account = call.accounts.Find(other);
    if (!account) throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    const bool host = user == room.hostUser;
    const auto opponent = TargetUserOf(call, *account);
    BattleDeckResponse reply{.myDeck = RoomDeck(call, room, user, host ? room.hostStarter : room.guestStarter),
                             .targetDeck = RoomDeck(call, room, other, host ? room.guestStarter : room.hostStarter),
                             .targetUser = opponent,
                             .targetUserPvpStatus = opponent->pvp};
    AddCombos(call, reply);
    return reply;
}

/// The caller's formed room, if he has one.
std::optional<PvpRoom> FormedRoom(const CallContext& call) {
    std::optional<PvpRoom> room = PvpRooms(call.db).OpenRoomOf(call.account->id);
    return room && room->IsFormed() ? room : std::nullopt;
}

BattleDeckFriendResponse FriendDecks(CallContext& call, const BattleDeckFriendRequest& request) {
    const std::optional<PvpRoom> room = FormedRoom(call);
    if (!room || room->kind != PvpRoom::Kind::Friend) throw Refusal{Network::ErrorCode::NOT_EXIST_ROOM};
    BattleDeckFriendResponse reply;
    static_cast<BattleDeckResponse&>(reply) = RoomDecks(call, *room, request.target);
    return reply;
}

BattleDeckResponse BothDecks(CallContext& call, const BattleDeckRequest& request) {
    if (const std::optional<PvpRoom> room = FormedRoom(call); room && request.target) {
        return RoomDecks(call, *room, request.target);
    }
    const auto opponent = ChooseOpponent(call, request.target);
    const int rotation = call.account->matchCount++ % kStartersInRotation;
    call.accounts.Update(*call.account);
    BattleDeckResponse reply{.myDeck = DeckOf(call),
                             .targetDeck = call.master.BuildDeck(opponent->teamId, opponent->id, rotation),
                             .targetUser = opponent,
                             .targetUserPvpStatus = opponent->pvp};
    AddCombos(call, reply);
    return reply;
}

/// The tutorial match is always against the first of the other clubs, and counts as no match played.
TutorialDeckResponse TutorialDeck(CallContext& call, const TutorialDeckRequest&) {
    const auto opponent = ChooseOpponent(call, std::nullopt);
    TutorialDeckResponse reply{.myDeck = DeckOf(call),
                               .targetDeck = call.master.BuildDeck(opponent->teamId, opponent->id, 0),
                               .targetUser = opponent,
                               .coachers = call.master.StaffCards(CharaModel::CharaCategory::COACHER)};
    AddCombos(call, reply);
    return reply;
}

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

bool HasCard(const CardList& deck, uint64_t id) {
    return std::ranges::any_of(deck, [id](const CardPtr& card) { return card && card->id == id; });
}

HomeAway Other(HomeAway side) {
    return side == HomeAway::AWAY ? HomeAway::HOME : HomeAway::AWAY;
}

/// A member's records of a running match, decoded, each with the side it belongs to: the side whose batter, or whose
/// player comes in or goes out, is in the member's deck, or else the other side. They are what his score book has
/// taken, in its order: the lists of the match that a rejoining client loads, and the plays as the two members'
/// records are compared.
struct MatchRecords {
    struct AtBat {
        BattingData data;
        HomeAway side = HomeAway::AWAY;
    };
    std::vector<AtBat> atBats;
    std::vector<std::pair<StealData, HomeAway>> steals;
    std::vector<std::pair<OrderChangeRecord, HomeAway>> changes;
    /// Which play of the match each at-bat and steal is, and what it did, as the two members' records are compared:
    /// at-bats by their side and id, steals also by their order within the at-bat.
    struct Play {
        std::string key;
        std::string told;
        /// It left the score as the member's view of the match that the relay carried after it, or it was played
        /// alone, where the relay carried none.
        bool vouched = true;
        /// Where it left the match by the member's score book: the half, the score, the count, the outs and the
        /// runners; empty for a record kept before the book told it, which its record alone then tells.
        std::string status;
        /// The pitches that the member had reported before it.
        int pitch = 0;
    };
    std::vector<Play> plays;
};

/// The ids as text, for comparing two records of a play.
std::string IdsText(const std::vector<uint64_t>& ids) {
    std::string text;
    for (const uint64_t id : ids) text += std::to_string(id) + ",";
    return text;
}

template <class Record>
std::optional<Record> Decoded(const std::string& json) {
    Record record;
    try {
        if (Engine::FromValue(Engine::DecodeJson(json), record)) return record;
    } catch (const Engine::DecodeError&) {
    }
    return std::nullopt;
}

/// A member's records of the room's match, as his score book took them.
MatchRecords RecordsOf(const CallContext& call, const PvpRoom& room, uint32_t member) {
    const PvpRooms rooms(call.db);
    const bool carried = room.kind != PvpRoom::Kind::Computer && rooms.CarriedBoth(room);
    const int together = carried ? rooms.PitchesTogether(room.id, member) : 0;
    const CardList deck = RoomDeck(call, room, member, 0);
    const HomeAway own = SideOf(room, member);
    const auto sideOf = [&](uint64_t id, bool ownWhenFound) {
        return HasCard(deck, id) == ownWhenFound ? own : Other(own);
    };
    MatchRecords records;
    std::map<std::string, int> stealsOfAtBat;
    for (const PvpRooms::Step& step : rooms.StepsOf(room.id, member)) {
        const bool vouched = !carried || step.vouched || step.pitch >= together;
        switch (step.kind) {
            case PvpRooms::StepKind::AtBat:
                if (auto data = Decoded<BattingData>(step.record)) {
                    const HomeAway side = sideOf(data->BatterId, true);
                    records.atBats.push_back({*data, side});
                    // Each client fills in how the other was playing as far as it knows, so that is not compared.
                    records.plays.push_back(
                        {.key =
                             "at-bat " + std::to_string(static_cast<int>(side)) + " " + std::to_string(data->BattingId),
                         .told =
                             Engine::Format("{0} {1} {2} {3} {4} {5} {6} {7} {8} {9}", data->BatterId, data->PitcherId,
                                            data->Inning, data->Lineup, static_cast<int>(data->BattingResultType),
                                            data->AddedOut, data->AddedOutWithoutBatting, IdsText(data->AfterRunnerIds),
                                            IdsText(data->HomeinRunnerIds), data->ErrorPlayerId),
                         .vouched = vouched,
                         .status = step.status,
                         .pitch = step.pitch});
                }
                break;
            case PvpRooms::StepKind::Steal:
                if (auto data = Decoded<StealData>(step.record)) {
                    // The batter's side runs; without a batter, the side that the pitcher does not play for.
                    const HomeAway side =
                        data->BatterId != 0 ? sideOf(data->BatterId, true) : sideOf(data->PitcherId, false);
                    records.steals.emplace_back(*data, side);
                    const std::string atBat = std::to_string(static_cast<int>(side)) + " " +
                                              std::to_string(data->Inning) + " " + std::to_string(data->BattingId);
                    records.plays.push_back(
                        {.key = "steal " + atBat + " " + std::to_string(++stealsOfAtBat[atBat]),
                         .told = Engine::Format("{0} {1} {2} {3} {4}", data->AddedOut, IdsText(data->AfterRunnerIds),
                                                IdsText(data->HomeinRunnerIds), data->IsBattingEnd ? 1 : 0,
                                                data->IsSqueeze ? 1 : 0),
                         .vouched = vouched,
                         .status = step.status,
                         .pitch = step.pitch});
                }
                break;
            case PvpRooms::StepKind::Change:
                if (auto data = Decoded<OrderChangeRecord>(step.record)) {
                    const uint64_t player = data->InPlayerId != 0 ? data->InPlayerId : data->OutPlayerId;
                    records.changes.emplace_back(*data, sideOf(player, true));
                }
                break;
        }
    }
    return records;
}

/// Whether two members' records of one play leave the match alike: the same half, score, count, outs and runners,
/// whatever else they name (another fielder on a ground-out, the fielder of an error). Records kept before the books
/// told where they left the match are compared whole.
bool SameStatus(const MatchRecords::Play& first, const MatchRecords::Play& second) {
    if (first.status.empty() || second.status.empty()) return first.told == second.told;
    return first.status == second.status;
}

/// The member of the room who plays the side.
uint32_t MemberOf(const PvpRoom& room, HomeAway side) {
    return SideOf(room, room.hostUser) == side ? room.hostUser : room.guestUser;
}

/// A side of the match for its score book: the cards of the deck that it began with and its batting order.
ScoreBook::Club BookClubOf(const CardList& deck) {
    ScoreBook::Club club;
    for (const CardPtr& card : deck) {
        if (!card) continue;
        club.players.push_back(card->id);
        const UserCharaDeckModel* place = card->CurrentDeck();
        if (place && place->lineup && *place->lineup >= 1 && *place->lineup <= ScoreBook::kSlots) {
            club.order[static_cast<size_t>(*place->lineup - 1)] = card->id;
        }
    }
    return club;
}

/// The lead in runs that calls a real-time match before its last inning, from the master data's configuration; none
/// when it has no value, and the rule then never calls a game.
std::optional<float> CalledGameMargin(const MasterData& master) {
    const auto& config = master.Tables().config;
    const auto row = std::ranges::find(config, ConfigParameter::PVP_CalledGameSettings, &MasterCatalog::ConfigRow::id);
    if (row == config.end() || row->values.empty()) return std::nullopt;
    return row->values.front();
}

ScoreBook::Rules BookRulesOf(const CallContext& call, const PvpRoom& room) {
    return {.innings = static_cast<int>(std::max(1U, room.inning)), .calledMargin = CalledGameMargin(call.master)};
}

/// The member's score book of the room's match, to judge and fold his next report.
ScoreBook BookOf(const CallContext& call, const PvpRoom& room, uint32_t member) {
    return ScoreBook({BookClubOf(RoomDeck(call, room, MemberOf(room, HomeAway::AWAY), 0)),
                      BookClubOf(RoomDeck(call, room, MemberOf(room, HomeAway::HOME), 0))},
                     BookRulesOf(call, room), BookStateOf(call, room, member));
}

/// Whether the first book has gone further in the match than the second: more at-bats, or as many and more pitches.
bool Further(const ScoreBook::State& first, const ScoreBook::State& second) {
    return std::pair{first.atBats, first.pitches} > std::pair{second.atBats, second.pitches};
}

/// The member whose score book tells the room's match furthest, so that a member who left and the other who played on
/// against the computer are both followed; the host when neither has gone further.
uint32_t LeaderOf(const CallContext& call, const PvpRoom& room) {
    if (room.guestUser == 0) return room.hostUser;
    return Further(BookStateOf(call, room, room.guestUser), BookStateOf(call, room, room.hostUser)) ? room.guestUser
                                                                                                    : room.hostUser;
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

/// Before a member's at-bat is judged: a wait, a while at most, for the room's referee to reach the play that ended
/// it, or to go past the pitch that the member reports it on.
std::function<void()> AheadOfSaveDigest(CallContext& call, const BattleSaveDigestRequest& request) {
    const std::optional<PvpRoom> room = FormedRoom(call);
    if (!room || !request.stepInBattingData || !HasReferee(call, *room)) return {};
    const PvpRooms rooms(call.db);
    const bool top = BookStateOf(call, *room, call.account->id).half == ScoreBook::kAway;
    const int battingId = request.stepInBattingData->BattingId;
    const int pitch = rooms.DigestOf(room->id, call.account->id).pitches + 1;
    Referees* referees = call.referees;
    return [referees, key = room->sessionKey, top, battingId, pitch] {
        referees->WaitFor(
            key,
            [&](const RefereedMatch& match) {
                return PlayOfAtBat(match, top, battingId) != nullptr || PastPitch(match, pitch);
            },
            kRecordWait);
    };
}

/// Refuses a member's at-bat that departs from the room's referee, which has played the match from what the relay
/// carried: from the play of its book that ended the same at-bat, or from its game set where it ended the match
/// before. Where the referee has not reached the play, or cannot say, the member's score book alone has judged it.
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
    std::string why;
    if (play) {
        why = DepartureOf(*play, *batting, before, after);
    } else if (match.set) {
        why = Engine::Format("comes after the game set of the referee's book at {0}-{1}", match.away, match.home);
    } else if (match.running) {
        call.log(atBat + " is judged by the book rules: the referee had not reached its play in time");
    }
    if (why.empty()) return;
    const std::string rule = atBat + " " + why;
    call.log("refused " + rule);
    throw Refusal{.code = Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID, .rule = rule};
}

/// One pitch of the caller's running match, with the records it ends, or a substitution. It is the next step of the
/// caller's score book or it is refused, keeping nothing, with the error of the record that does not follow, which
/// the client traces: a copy of the step last kept, sent again after a lost answer, is answered as kept, and a report
/// after the match's end changes nothing. In a match between two players its records must also name players of the
/// two decks. The tutorial's opponent plays a deck of the master data, so its records are kept unchecked.
BattleSaveDigestResponse SaveDigest(CallContext& call, const BattleSaveDigestRequest& request) {
    const std::optional<PvpRoom> room = FormedRoom(call);
    if (!room) {
        // The member's own result may have ended the match for him while his last pitch was on its way: a report
        // after the game set changes nothing.
        const std::optional<PvpRoom> latest = PvpRooms(call.db).LatestRoomOf(call.account->id);
        if (latest && (latest->status == PvpRoom::Status::Ended || latest->DoneOf(call.account->id))) return {};
        throw Refusal{Network::ErrorCode::NOT_EXIST_ROOM};
    }
    const uint32_t user = call.account->id;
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
    KeepSteps(call, *room, request, before, view);
    if (pitch) rooms.SaveDigest(room->id, user, request.strike, request.ball, request.pitcherId, report.batting);
    rooms.KeepBook(room->id, user, {ScoreBook::Encode(book.Now()), body});
    return {};
}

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
    return reply;
}

/// The decks and the room of the caller's running match, to rejoin it; after its end only the decks.
BattleMatchingDigestResponse MatchingDigest(CallContext& call, const Network::Api&) {
    const std::optional<PvpRoom> room = PvpRooms(call.db).LatestRoomOf(call.account->id);
    if (!room || !(room->IsFormed() || room->status == PvpRoom::Status::Ended)) {
        throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    }
    return MatchingDigestOf(call, *room);
}

BattleInfoResponse Info(CallContext& call, const BattleInfoRequest&) {
    return {.myDeck = DeckOf(call)};
}

}  // namespace

BattleMatchingDigestResponse MatchingDigestOf(CallContext& call, const PvpRoom& room) {
    const uint32_t user = call.account->id;
    const BattleDeckResponse decks = RoomDecks(call, room, std::nullopt);
    BattleMatchingDigestResponse reply;
    reply.myDeck = decks.myDeck;
    reply.targetDeck = decks.targetDeck;
    reply.myCharaComboList = decks.myCharaComboList;
    reply.targetCharaComboList = decks.targetCharaComboList;
    reply.targetUser = decks.targetUser;
    reply.targetUserPvpStatus = decks.targetUserPvpStatus;
    reply.isHome = SideOf(room, user) == HomeAway::HOME;
    reply.seed = room.seed;
    if (room.IsFormed() && !room.DoneOf(user) && !EndedMatchOf(call)) reply.quickRoom = RoomFor(call, room, user);
    return reply;
}

HomeAway SideOf(const PvpRoom& room, uint32_t member) {
    return (member == room.hostUser) == (room.battingFirst == 1) ? HomeAway::AWAY : HomeAway::HOME;
}

CardList RoomDeck(const CallContext& call, const PvpRoom& room, uint32_t userId, uint64_t starter) {
    PvpRooms rooms(call.db);
    std::vector<DeckPlace> places = rooms.KeptDeck(room.id, userId);
    if (places.empty()) {
        const Decks decks(call.db, userId);
        places = decks.Places(decks.InPlay());
        rooms.KeepDeck(room.id, userId, places);
    }
    CardList deck = Cards(call.db, userId).DeckRecords(call.master, places);
    ApplyRests(call, userId, deck);
    // Against a computer-run user the player is the room's host, and his club is the one the bonus strengthens.
    if (room.kind == PvpRoom::Kind::Computer && userId == room.hostUser) AddOwnClubBonus(call, deck);
    if (starter == 0) return deck;
    for (CardPtr& card : deck) {
        if (!card || card->starter == (card->id == starter)) continue;
        card = std::make_shared<UserCharaDataModel>(*card);
        card->starter = card->id == starter;
    }
    return deck;
}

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

void SavePitch(CallContext& call, const BattleSaveDigestRequest& request) {
    SaveDigest(call, request);
}

ScoreBook::State BookStateOf(const CallContext& call, const PvpRoom& room, uint32_t member) {
    return ScoreBook::Decode(PvpRooms(call.db).BookOf(room.id, member).state);
}

std::vector<int> ReportedScore(const CallContext& call, const PvpRoom& room) {
    const ScoreBook::State now = BookStateOf(call, room, LeaderOf(call, room));
    return {now.score[0], now.score[1]};
}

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

bool RelayLost(const CallContext& call, const PvpRoom& room, uint32_t member) {
    const PvpRooms rooms(call.db);
    const int64_t last = rooms.LastCarriedAt(room.id, member);
    // Frames told before the relay kept their time say nothing of when they came.
    if (last == 0 || !rooms.CarriedFrom(room.id, member)) return false;
    // The other went on sending at two moments at the least since then, as a client that waits for him sends its wait
    // again: one frame after a long pause, such as the record that follows the umpires' discussion, is no wait.
    return last + kLostSeconds <= call.now &&
           last + kLostSeconds <= rooms.PreviousCarriedAt(room.id, room.OtherOf(member));
}

namespace {

/// The plays that both members reported and whose records leave the match differently, and of them those that the
/// view of the match that the relay carried from each member after the play does not stand behind. Two honest
/// clients settle every difference of their views after each play, so that their books leave every play alike; a view
/// that the verdict overruled vouches for nothing of that play alone, where the member then wrote the other's record.
struct Differences {
    int count = 0;
    int ownUnvouched = 0;
    int otherUnvouched = 0;
};
Differences DifferencesOf(const MatchRecords& own, const MatchRecords& other) {
    std::map<std::string, const MatchRecords::Play*> told;
    for (const MatchRecords::Play& play : own.plays) told.emplace(play.key, &play);
    Differences found;
    for (const MatchRecords::Play& play : other.plays) {
        const auto mine = told.find(play.key);
        if (mine == told.end() || SameStatus(*mine->second, play)) continue;
        ++found.count;
        if (!mine->second->vouched) ++found.ownUnvouched;
        if (!play.vouched) ++found.otherUnvouched;
    }
    return found;
}

/// How many differences of the two clients' statuses make a league match invalid: the configuration's limit, at which
/// the clients end such a match without asking for another verdict.
int InvalidMatchDifferences(const MasterData& master) {
    constexpr int kDefaultLimit = 3;
    const auto& config = master.Tables().config;
    const auto row = std::ranges::find(config, ConfigParameter::SyncError_InvalidMatch, &MasterCatalog::ConfigRow::id);
    if (row == config.end() || row->values.empty() || row->values.front() < 1) return kDefaultLimit;
    return static_cast<int>(row->values.front());
}

}  // namespace

PlayedMatch PlayedMatchOf(const CallContext& call, const PvpRoom& room, uint32_t user, bool ownResult) {
    PvpRooms rooms(call.db);
    // A match that the relay did not carry both ways was the user's alone, whatever the other member reported.
    const bool alone = room.kind == PvpRoom::Kind::Computer || !rooms.CarriedBoth(room);
    uint32_t reporter = user;
    ScoreBook::State book = BookStateOf(call, room, user);
    bool disputed = false;
    bool invalid = false;
    if (!alone) {
        // Between two players, by the book of the one who has gone further, for the other may have left and stopped
        // reporting. Where the two members' books leave plays differently, a book whose differing plays the views
        // that the relay carried from its member all stand behind, where they do not stand behind all of the other's,
        // judges the match; where both books' or neither's are, the two records conflict, and the match is invalid
        // once they differ as often as the clients' limit: before it, each member's own book judges his result.
        const uint32_t otherUser = room.OtherOf(user);
        const MatchRecords own = RecordsOf(call, room, user);
        const MatchRecords other = RecordsOf(call, room, otherUser);
        const Differences differences = DifferencesOf(own, other);
        disputed = differences.count > 0;
        const bool ownStands = disputed && differences.ownUnvouched == 0 && differences.otherUnvouched > 0;
        const bool otherStands = disputed && differences.otherUnvouched == 0 && differences.ownUnvouched > 0;
        const ScoreBook::State otherBook = BookStateOf(call, room, otherUser);
        const bool otherFurther =
            otherBook.atBats > book.atBats || (otherBook.atBats == book.atBats && user != room.hostUser);
        invalid = disputed && !ownStands && !otherStands && differences.count >= InvalidMatchDifferences(call.master);
        // A member's own result is judged by his own book, unless the relay saw him leave while the other played on.
        const bool userLeft = rooms.LeftAlone(room.id, otherUser);
        // A member whom the relay lost was not there for the plays after: what he reported of them, unless the other
        // reported it too or the relay carried his view of it, is his word alone, and the other's book judges him.
        std::optional<int> lostAt = rooms.PitchesWhenLost(room, user);
        // He may be lost still unseen, where nothing of the other's has been reported since.
        if (!lostAt && RelayLost(call, room, user)) lostAt = rooms.PitchesWhenLastCarried(room.id, user);
        const auto spokeAlone = [&](const MatchRecords::Play& play) {
            if (play.pitch < *lostAt || play.vouched) return false;
            const auto found = std::ranges::find(other.plays, play.key, &MatchRecords::Play::key);
            return found == other.plays.end() || !SameStatus(*found, play);
        };
        const bool lostWord = lostAt && std::ranges::any_of(own.plays, spokeAlone);
        if (lostWord || otherStands || (!disputed && otherFurther && (!ownResult || userLeft))) {
            reporter = otherUser;
            book = otherBook;
        }
    }
    const size_t away = SideOf(room, user) == HomeAway::AWAY ? 0 : 1;
    const int together = rooms.PitchesTogether(room.id, reporter);
    const bool unbacked = !alone && std::ranges::any_of(rooms.StepsOf(room.id, reporter), [together](const auto& step) {
        return !step.backed && step.pitch < together;
    });
    return {.reporter = reporter,
            .atBats = static_cast<int>(book.atBats),
            .pitches = book.pitches,
            .disputed = disputed,
            .invalid = invalid,
            .runs = book.score[away],
            .opponentRuns = book.score[1 - away],
            .finished = book.finished,
            .plateAppearances = book.plateAppearances,
            .unbacked = unbacked};
}

int LeastPitchesOf(BattingResultType result) {
    if (InGameExtension::IsStrikeOut(result)) return 3;
    if (InGameExtension::IsFourBall(result)) return 4;
    return 1;
}

float ManualRateOf(const CallContext& call, const PvpRoom& room, uint32_t user) {
    const MatchRecords own = RecordsOf(call, room, user);
    const uint32_t other = room.OtherOf(user);
    const size_t total = std::max(own.atBats.size(), other != 0 ? RecordsOf(call, room, other).atBats.size() : 0);
    if (total == 0) return 0.0f;
    const HomeAway side = SideOf(room, user);
    const auto byHand = std::ranges::count_if(own.atBats, [side](const MatchRecords::AtBat& atBat) {
        const BattingData::OperationStatus status =
            atBat.side == side ? atBat.data.BatterStatus : atBat.data.PitcherStatus;
        return status == BattingData::OperationStatus::Player;
    });
    return static_cast<float>(byHand) / static_cast<float>(total);
}

TeamLines::Sum ReportedTeamLine(const CallContext& call, const PvpRoom& room, uint32_t user,
                                const FinishedMatch& playedOn) {
    const ScoreBook::State state = BookStateOf(call, room, user);
    const int own = SideOf(room, user) == HomeAway::AWAY ? ScoreBook::kAway : ScoreBook::kHome;
    // What the server played on after the book counts by the book's own rule, from where it stands.
    const ScoreBook::Line line = ScoreBook::LineAfter(state, own, {playedOn.visitorAtBats, playedOn.homeAtBats});
    return {.atBats = line.atBats, .hits = line.hits, .outs = line.outs, .earnedRuns = line.earnedRuns};
}

std::map<uint64_t, UserCharaRecentRecordModel> ReportedCardLines(const CallContext& call, const PvpRoom& room,
                                                                 uint32_t user, const FinishedMatch& playedOn) {
    BoxScore box({BookClubOf(RoomDeck(call, room, MemberOf(room, HomeAway::AWAY), 0)),
                  BookClubOf(RoomDeck(call, room, MemberOf(room, HomeAway::HOME), 0))},
                 BookRulesOf(call, room));
    // The member's records as his book took them, each pitch's together: they were kept in the order reported, each
    // with the pitches reported before it.
    struct Pitch {
        int number = 0;
        std::optional<BattingData> batting;
        std::optional<StealData> steal;
        std::optional<OrderChangeRecord> change;
    };
    const auto fold = [&box](const BattingData* batting, const StealData* steal, const OrderChangeRecord* change) {
        const uint64_t pitcher = batting ? batting->PitcherId : steal ? steal->PitcherId : 0;
        box.Apply({.pitcherId = pitcher, .batting = batting, .steal = steal, .change = change});
    };
    std::vector<Pitch> pitches;
    for (const PvpRooms::Step& step : PvpRooms(call.db).StepsOf(room.id, user)) {
        if (pitches.empty() || pitches.back().number != step.pitch) pitches.push_back({.number = step.pitch});
        Pitch& pitch = pitches.back();
        switch (step.kind) {
            case PvpRooms::StepKind::AtBat: pitch.batting = Decoded<BattingData>(step.record); break;
            case PvpRooms::StepKind::Steal: pitch.steal = Decoded<StealData>(step.record); break;
            case PvpRooms::StepKind::Change: pitch.change = Decoded<OrderChangeRecord>(step.record); break;
        }
    }
    for (const Pitch& pitch : pitches) {
        fold(pitch.batting ? &*pitch.batting : nullptr, pitch.steal ? &*pitch.steal : nullptr,
             pitch.change ? &*pitch.change : nullptr);
    }
    // What the server played on after the book, inning by inning, the visitors' half first.
    int lastInning = -1;
    for (const std::vector<BattingData>* side : {&playedOn.visitorAtBats, &playedOn.homeAtBats}) {
        for (const BattingData& data : *side) lastInning = std::max(lastInning, data.Inning);
    }
    for (int inning = 0; inning <= lastInning; ++inning) {
        for (const std::vector<BattingData>* side : {&playedOn.visitorAtBats, &playedOn.homeAtBats}) {
            for (const BattingData& data : *side) {
                if (data.Inning == inning) fold(&data, nullptr, nullptr);
            }
        }
    }
    return box.LinesOf(SideOf(room, user) == HomeAway::AWAY ? ScoreBook::kAway : ScoreBook::kHome);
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

CardList DeckOf(const CallContext& call, std::optional<uint16_t> wanted) {
    const uint32_t user = call.account->id;
    const auto chosen = wanted ? static_cast<Baseball::Deck>(*wanted) : Decks(call.db, user).InPlay();
    CardList deck = Cards(call.db, user).DeckRecords(call.master, chosen);
    ApplyRests(call, user, deck);
    AddOwnClubBonus(call, deck);
    return deck;
}

void AddBattleHandlers(Router& router) {
    router.Add(BothDecks);
    router.Add(FriendDecks);
    router.Add(SaveDigest);
    router.AddAhead(AheadOfSaveDigest);
    router.Add(MatchingDigest);
    router.Add(LoadDigest);
    router.Add(TutorialDeck);
    router.Add(Info);
}

}  // namespace Korvex::Server
