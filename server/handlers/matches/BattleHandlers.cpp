#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/Format.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/cards/Combos.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/handlers/modes/CareerRules.h"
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

/// The side of the room's match that a member plays: the visitors bat first, and the host's side is theirs when
/// battingFirst is 1.
HomeAway SideOf(const PvpRoom& room, uint32_t member) {
    return (member == room.hostUser) == (room.battingFirst == 1) ? HomeAway::AWAY : HomeAway::HOME;
}

HomeAway Other(HomeAway side) {
    return side == HomeAway::AWAY ? HomeAway::HOME : HomeAway::AWAY;
}

/// A member's records of a running match, decoded, each with the side it belongs to: the side whose batter, or whose
/// player comes in or goes out, is in the member's deck, or else the other side.
struct MatchRecords {
    struct AtBat {
        BattingData data;
        HomeAway side = HomeAway::AWAY;
    };
    std::vector<AtBat> atBats;
    std::vector<std::pair<StealData, HomeAway>> steals;
    std::vector<std::pair<OrderChangeRecord, HomeAway>> changes;
    /// What each at-bat and steal did to the score, in the order reported: the outs and the runs of its half, whether
    /// each man who scored was on base before the play or was its batter, and for an at-bat its id, result, pitches and
    /// the runners that it left on base.
    struct Play {
        int inning = 0;
        HomeAway side = HomeAway::AWAY;
        int outs = 0;
        int runs = 0;
        bool scorersWereOn = true;
        bool atBat = false;
        int battingId = 0;
        BattingResultType result{};
        int pitches = 0;
        int runnersAfter = 0;
        /// Which play of the match it is, and what it did, as the two members' records are compared: at-bats by
        /// their side and id, steals also by their order within the at-bat.
        std::string key;
        std::string told;
        /// It left the score as the member's view of the match that the relay carried after it, or it was played
        /// alone, where the relay carried none.
        bool vouched = true;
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

/// Whether every man who scored on a play was one of the runners on base before it or its batter (0 for a play
/// without one), and none scored twice.
bool ScorersWereOn(const std::vector<uint64_t>& scored, const std::vector<uint64_t>& before, uint64_t batter) {
    std::vector<uint64_t> seen;
    for (const uint64_t man : scored) {
        const bool wasOn = man != 0 && (man == batter || std::ranges::count(before, man) > 0);
        if (!wasOn || std::ranges::count(seen, man) > 0) return false;
        seen.push_back(man);
    }
    return true;
}

/// A member's records of the room's match. In a match between two players that went through the relay, it takes
/// only the reports that the relay stands behind: those that came once it had carried from him the frames of the
/// pitches he had reported before them, and those that came after the other member had left him alone, to play on
/// against the computer.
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
        if (carried && !step.backed && step.pitch < together) continue;
        const bool vouched = !carried || step.vouched || step.pitch >= together;
        switch (step.kind) {
            case PvpRooms::StepKind::AtBat:
                if (auto data = Decoded<BattingData>(step.record)) {
                    const HomeAway side = sideOf(data->BatterId, true);
                    records.atBats.push_back({*data, side});
                    // Each client fills in how the other was playing as far as it knows, so that is not compared.
                    const std::string key =
                        "at-bat " + std::to_string(static_cast<int>(side)) + " " + std::to_string(data->BattingId);
                    const std::string told =
                        Engine::Format("{0} {1} {2} {3} {4} {5} {6} {7} {8} {9}", data->BatterId, data->PitcherId,
                                       data->Inning, data->Lineup, static_cast<int>(data->BattingResultType),
                                       data->AddedOut, data->AddedOutWithoutBatting, IdsText(data->AfterRunnerIds),
                                       IdsText(data->HomeinRunnerIds), data->ErrorPlayerId);
                    records.plays.push_back(
                        {.inning = data->Inning,
                         .side = side,
                         .outs = data->AddedOut + data->AddedOutWithoutBatting,
                         .runs = data->AddedScore(),
                         .scorersWereOn = ScorersWereOn(data->HomeinRunnerIds, data->BeforeRunnerIds, data->BatterId),
                         .atBat = true,
                         .battingId = data->BattingId,
                         .result = data->BattingResultType,
                         .pitches = data->PitchingCount,
                         .runnersAfter = static_cast<int>(
                             std::ranges::count_if(data->AfterRunnerIds, [](uint64_t id) { return id != 0; })),
                         .key = key,
                         .told = told,
                         .vouched = vouched});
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
                    const std::string key = "steal " + atBat + " " + std::to_string(++stealsOfAtBat[atBat]);
                    const std::string told = Engine::Format(
                        "{0} {1} {2} {3} {4}", data->AddedOut, IdsText(data->AfterRunnerIds),
                        IdsText(data->HomeinRunnerIds), data->IsBattingEnd ? 1 : 0, data->IsSqueeze ? 1 : 0);
                    // On the pitch that ends an at-bat its runs are the at-bat's, which tells them.
                    records.plays.push_back(
                        {.inning = data->Inning,
                         .side = side,
                         .outs = data->AddedOut,
                         .runs = data->AddedScore(),
                         .scorersWereOn =
                             data->AddedScore() == 0 || ScorersWereOn(data->HomeinRunnerIds, data->BeforeRunnerIds, 0),
                         .key = key,
                         .told = told,
                         .vouched = vouched});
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

/// The member whose records tell the room's match furthest: the one who has reported the more at-bats, so that a
/// member who left and the other who played on against the computer are both followed; on a tie the one who has
/// reported the more pitches, whose count is that of the at-bat under way (the other may have left in it), and the
/// first reporter when those are even too.
uint32_t LeaderOf(const CallContext& call, const PvpRoom& room) {
    PvpRooms rooms(call.db);
    const std::optional<PvpRooms::Situation> situation = rooms.SituationOf(room.id);
    const uint32_t first = situation ? situation->reporter : room.hostUser;
    const uint32_t second = room.OtherOf(first);
    if (second == 0) return first;
    const PvpRooms::Digest firsts = rooms.DigestOf(room.id, first);
    const PvpRooms::Digest seconds = rooms.DigestOf(room.id, second);
    return std::pair{seconds.atBats, seconds.pitches} > std::pair{firsts.atBats, firsts.pitches} ? second : first;
}

/// Where the match stands after the member's at-bats, one after the other: the outs start again in each half, the
/// runs go to the side at bat, and the runners and the batter are the last at-bat's.
PvpRooms::Situation Fold(const MatchRecords& records, uint32_t member) {
    PvpRooms::Situation situation{.reporter = member};
    for (const MatchRecords::AtBat& atBat : records.atBats) {
        const BattingData& batting = atBat.data;
        const int half = atBat.side == HomeAway::AWAY ? 0 : 1;
        if (batting.Inning != situation.inning || half != situation.topBottom) situation.outs = 0;
        situation.inning = batting.Inning;
        situation.topBottom = half;
        situation.outs = std::min(3, situation.outs + batting.AddedOut + batting.AddedOutWithoutBatting);
        (half == 0 ? situation.awayScore : situation.homeScore) += batting.AddedScore();
        for (size_t base = 0; base < situation.runners.size(); ++base) {
            situation.runners[base] = base < batting.AfterRunnerIds.size() ? batting.AfterRunnerIds[base] : 0;
        }
        situation.batter = batting.BatterId;
        situation.lineup = batting.Lineup;
    }
    return situation;
}

/// The lead in runs that calls a real-time match before its last inning, from the master data's configuration; none
/// when it has no value, and the rule then never calls a game.
std::optional<float> CalledGameMargin(const MasterData& master) {
    const auto& config = master.Tables().config;
    const auto row = std::ranges::find(config, ConfigParameter::PVP_CalledGameSettings, &MasterCatalog::ConfigRow::id);
    if (row == config.end() || row->values.empty()) return std::nullopt;
    return row->values.front();
}

/// Whether a real-time match of `innings` innings (as many at most, a tie at the end of the last being a draw) is
/// over after a play of the half `inning` (from 0), top or bottom, that left three outs or fewer and the score,
/// as its score book judges it after each play: the home side ahead once the last inning's top half is over or at
/// once in its bottom half, the visitors ahead or a tie at the last inning's end, or before the last inning a game
/// called by the lead that counts at that moment, the home side's after a top half or during a bottom half, the
/// visitors' after a bottom half.
bool IsGameOver(int inning, bool top, bool threeOuts, int home, int away, int innings, std::optional<float> margin) {
    const bool lastInning = inning + 1 >= innings;
    if (lastInning) {
        if (top) return threeOuts && home > away;
        return home > away || (threeOuts && away >= home);
    }
    if (!margin) return false;
    const int lead = top ? (threeOuts ? home - away : 0) : (threeOuts ? away - home : home - away);
    return static_cast<float>(lead) >= *margin;
}

/// Keeps the member's records of one pitch, and returns whether it ended an at-bat that he had not reported before.
/// Each is marked with the pitches that he had reported before it, and with whether the relay had carried his frames
/// of them by then: the frames of this pitch may still be on their way to the server.
bool KeepSteps(CallContext& call, const PvpRoom& room, const BattleSaveDigestRequest& request) {
    PvpRooms rooms(call.db);
    const uint32_t user = call.account->id;
    const int pitch = rooms.DigestOf(room.id, user).pitches;
    const bool backed = rooms.CarriedFrames(room.id, user) >= kLeastFramesPerPitch * static_cast<uint64_t>(pitch);
    // Between two players, the client has told the other its view of the match after this play through the relay
    // before it reports the play: the score that the member's records give after it is vouched for by that view.
    bool vouched = false;
    if (room.kind != PvpRoom::Kind::Computer && rooms.CarriedBoth(room)) {
        const MatchRecords records = RecordsOf(call, room, user);
        std::array<int, 2> score{};  // the visitors' first
        for (const MatchRecords::Play& play : records.plays) score[play.side == HomeAway::AWAY ? 0 : 1] += play.runs;
        const CardList deck = RoomDeck(call, room, user, 0);
        const HomeAway own = SideOf(room, user);
        const auto add = [&](uint64_t player, bool ownWhenFound, int runs) {
            score[(HasCard(deck, player) == ownWhenFound ? own : Other(own)) == HomeAway::AWAY ? 0 : 1] += runs;
        };
        if (const auto& steal = request.stepInStealData) {
            add(steal->BatterId != 0 ? steal->BatterId : steal->PitcherId, steal->BatterId != 0, steal->AddedScore());
        }
        if (const auto& batting = request.stepInBattingData) add(batting->BatterId, true, batting->AddedScore());
        vouched = rooms.ToldScore(room.id, user) == std::optional(score);
    }
    const auto keep = [&](PvpRooms::StepKind kind, const auto& record) {
        return rooms.AddStep(room.id, user, kind, Engine::EncodeJson(Engine::ToValue(record)), pitch, backed, vouched);
    };
    if (request.stepInStealData) keep(PvpRooms::StepKind::Steal, *request.stepInStealData);
    if (request.stepInChangeData) keep(PvpRooms::StepKind::Change, *request.stepInChangeData);
    return request.stepInBattingData && keep(PvpRooms::StepKind::AtBat, *request.stepInBattingData);
}

/// One pitch of the caller's running match, with the records it ends, which are kept for a member who rejoins. In a
/// match between two players its records must name players of the two decks: an at-bat, a substitution or a steal
/// that does not is refused with its own error, which the client traces. A match against a computer-run user is the
/// caller's alone, and the tutorial's opponent plays a deck of the master data, so its records are kept unchecked.
BattleSaveDigestResponse SaveDigest(CallContext& call, const BattleSaveDigestRequest& request) {
    const std::optional<PvpRoom> room = FormedRoom(call);
    if (!room) {
        // The other member's result may have ended the room while this member's last pitch was on its way: a report
        // after the game set changes nothing.
        const std::optional<PvpRoom> latest = PvpRooms(call.db).LatestRoomOf(call.account->id);
        if (latest && latest->status == PvpRoom::Status::Ended) return {};
        throw Refusal{Network::ErrorCode::NOT_EXIST_ROOM};
    }
    const uint32_t user = call.account->id;
    if (room->kind != PvpRoom::Kind::Computer) {
        const CardList mine = RoomDeck(call, *room, user, 0);
        const CardList theirs = RoomDeck(call, *room, room->OtherOf(user), 0);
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
    const bool endsAtBat = KeepSteps(call, *room, request);
    PvpRooms rooms(call.db);
    rooms.SaveDigest(room->id, user, request.strike, request.ball, request.pitcherId, endsAtBat);
    // Both members report every at-bat: the match stands as the one who has reported the more of them tells it.
    if (endsAtBat && LeaderOf(call, *room) == user) {
        rooms.SetSituation(room->id, Fold(RecordsOf(call, *room, user), user));
    }
    return {};
}

/// Where a member who rejoins the running match steps in, by the records of the member who has reported the most: the
/// start of the next at-bat, after the third out the next half's, or, when the last pitch ended no at-bat, the at-bat
/// under way with its count. Before the first at-bat the stored situation stands, or else the first batter's at-bat.
std::shared_ptr<StepInConditionModel> StepInOf(const CallContext& call, const PvpRoom& room, uint32_t leader,
                                               const MatchRecords& records) {
    PvpRooms rooms(call.db);
    auto condition = std::make_shared<StepInConditionModel>();
    PvpRooms::Situation situation = records.atBats.empty()
                                        ? rooms.SituationOf(room.id).value_or(PvpRooms::Situation{.lineup = 1})
                                        : Fold(records, leader);
    const PvpRooms::Digest digest = rooms.DigestOf(room.id, leader);
    if (!records.atBats.empty()) {
        // The batter after the last one; after the third out, the other side's next batter in the next half.
        const auto nextSlot = [&records](HomeAway side) {
            for (auto atBat = records.atBats.rbegin(); atBat != records.atBats.rend(); ++atBat) {
                if (atBat->side == side) return atBat->data.Lineup % 9 + 1;
            }
            return 1;
        };
        if (situation.outs >= 3) {
            situation.inning += situation.topBottom;
            situation.topBottom = 1 - situation.topBottom;
            situation.outs = 0;
            situation.runners = {};
        }
        situation.lineup = nextSlot(situation.topBottom == 0 ? HomeAway::AWAY : HomeAway::HOME);
        if (!digest.atBatEnded) {
            condition->strike = digest.strike;
            condition->ball = digest.ball;
        }
    }
    for (const auto& [steal, side] : records.steals) {
        (side == HomeAway::AWAY ? situation.awayScore : situation.homeScore) += steal.AddedScore();
    }
    condition->inning = situation.inning;
    condition->topBottom = situation.topBottom;
    condition->out = situation.outs;
    condition->lineup = situation.lineup;
    condition->runnerIds = {situation.runners.begin(), situation.runners.end()};
    condition->totalScore = {situation.awayScore, situation.homeScore};
    return condition;
}

/// The caller's running match as far as it has been reported, for the caller who rejoins it: every at-bat, steal and
/// substitution, and the point at which he steps in, the start of the next at-bat or, when the last pitch ended none,
/// the at-bat under way with its count.
BattleLoadDigestResponse LoadDigest(CallContext& call, const Network::Api&) {
    std::optional<PvpRoom> room = FormedRoom(call);
    if (!room) room = EndedMatchOf(call);
    if (!room || room->kind == PvpRoom::Kind::Friend) throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    PvpRooms rooms(call.db);
    const uint32_t user = call.account->id;
    const uint32_t leader = LeaderOf(call, *room);
    const MatchRecords records = RecordsOf(call, *room, leader);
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

    if (room->status == PvpRoom::Status::Ended) {
        // Played to its end by the other member: its result stands by the reported score, with no point to step in.
        const std::vector<int> score = ReportedScore(call, *room);
        using Status = BattleResultModel::BattleStatus;
        result->status = score[0] > score[1]   ? Status::WIN_VISITOR
                         : score[0] < score[1] ? Status::WIN_HOME
                                               : Status::DRAW;
    } else {
        result->stepInCondition = StepInOf(call, *room, leader, records);
    }

    BattleLoadDigestResponse reply;
    reply.battleResult = result;
    reply.isHome = SideOf(*room, user) == HomeAway::HOME;
    reply.judgeCount = rooms.JudgeCountOf(room->id);
    return reply;
}

/// The decks and the room of the caller's running match, to rejoin it; after its end only the decks.
BattleMatchingDigestResponse MatchingDigest(CallContext& call, const Network::Api&) {
    const uint32_t user = call.account->id;
    const std::optional<PvpRoom> room = PvpRooms(call.db).LatestRoomOf(user);
    if (!room || !(room->IsFormed() || room->status == PvpRoom::Status::Ended)) {
        throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    }
    const BattleDeckResponse decks = RoomDecks(call, *room, std::nullopt);
    BattleMatchingDigestResponse reply;
    reply.myDeck = decks.myDeck;
    reply.targetDeck = decks.targetDeck;
    reply.myCharaComboList = decks.myCharaComboList;
    reply.targetCharaComboList = decks.targetCharaComboList;
    reply.targetUser = decks.targetUser;
    reply.targetUserPvpStatus = decks.targetUserPvpStatus;
    reply.isHome = SideOf(*room, user) == HomeAway::HOME;
    reply.seed = room->seed;
    if (room->IsFormed()) reply.quickRoom = RoomFor(call, *room, user);
    return reply;
}

BattleInfoResponse Info(CallContext& call, const BattleInfoRequest&) {
    return {.myDeck = DeckOf(call)};
}

}  // namespace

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

void SavePitch(CallContext& call, const BattleSaveDigestRequest& request) {
    SaveDigest(call, request);
}

std::vector<int> ReportedScore(const CallContext& call, const PvpRoom& room) {
    const uint32_t leader = LeaderOf(call, room);
    const MatchRecords records = RecordsOf(call, room, leader);
    const PvpRooms::Situation situation = Fold(records, leader);
    std::vector<int> score{situation.awayScore, situation.homeScore};
    for (const auto& [steal, side] : records.steals) score[side == HomeAway::AWAY ? 0 : 1] += steal.AddedScore();
    return score;
}

std::shared_ptr<StepInConditionModel> RunningStepIn(const CallContext& call, const PvpRoom& room) {
    const uint32_t leader = LeaderOf(call, room);
    const MatchRecords records = RecordsOf(call, room, leader);
    if (records.atBats.empty()) return nullptr;
    std::shared_ptr<StepInConditionModel> condition = StepInOf(call, room, leader, records);
    const HomeAway batting = condition->topBottom == 0 ? HomeAway::AWAY : HomeAway::HOME;
    const uint32_t batters = SideOf(room, room.hostUser) == batting ? room.hostUser : room.guestUser;
    const uint32_t fielders = room.OtherOf(batters);
    const CardList batterDeck = RoomDeck(call, room, batters, 0);
    const CardList fielderDeck = RoomDeck(call, room, fielders, 0);
    // The batter: the last one sent in to his slot, or the deck's own.
    uint64_t batter = 0;
    for (const auto& [change, side] : records.changes) {
        if (side == batting && change.Lineup == condition->lineup && change.InPlayerId != 0) batter = change.InPlayerId;
    }
    if (batter == 0) {
        const auto slot = std::ranges::find_if(batterDeck, [&condition](const CardPtr& card) {
            return card && !card->d.empty() && card->d.front().lineup == condition->lineup;
        });
        if (slot != batterDeck.end()) batter = (*slot)->id;
    }
    // The pitcher: the one who faced the batting side last, or else the fielding side's starter, the one its player
    // chose or, for a computer-run user, the first of his rotation.
    uint64_t pitcher = fielders == room.hostUser ? room.hostStarter : room.guestStarter;
    if (pitcher == 0) {
        const auto first = std::ranges::find_if(fielderDeck, [](const CardPtr& card) {
            return card && !card->d.empty() && card->d.front().position == Baseball::Position::STARTER_1;
        });
        if (first != fielderDeck.end()) pitcher = (*first)->id;
    }
    for (const MatchRecords::AtBat& atBat : records.atBats) {
        if (atBat.side == batting) pitcher = atBat.data.PitcherId;
    }
    const auto card = [](const CardList& deck, uint64_t id) {
        const auto found = std::ranges::find_if(deck, [id](const CardPtr& c) { return c && c->id == id; });
        return found != deck.end() ? *found : CardPtr();
    };
    condition->batter = card(batterDeck, batter);
    condition->pitcher = card(fielderDeck, pitcher);
    return condition;
}

namespace {

/// Whether two members' records tell a play that both reported differently. Two honest clients settle every difference
/// of their views after each play, so that they report every play alike.
bool Disputed(const MatchRecords& first, const MatchRecords& second) {
    std::map<std::string, const std::string*> told;
    for (const MatchRecords::Play& play : first.plays) told.emplace(play.key, &play.told);
    return std::ranges::any_of(second.plays, [&told](const MatchRecords::Play& play) {
        const auto found = told.find(play.key);
        return found != told.end() && *found->second != play.told;
    });
}

}  // namespace

PlayedMatch PlayedMatchOf(const CallContext& call, const PvpRoom& room, uint32_t user) {
    PvpRooms rooms(call.db);
    // A match that the relay did not carry both ways was the user's alone, whatever the other member reported.
    const bool alone = room.kind == PvpRoom::Kind::Computer || !rooms.CarriedBoth(room);
    uint32_t reporter = user;
    MatchRecords records = RecordsOf(call, room, user);
    bool disputed = false;
    if (!alone) {
        // Between two players, by the records of both where they tell the plays alike: of the one who reported the
        // more at-bats, for the other may have left and stopped reporting. Where they tell a play differently, a
        // report that disagrees with what the relay carried from its member never refuses one that agrees, and
        // where both agree, or neither, each member's result is judged by his own records.
        MatchRecords other = RecordsOf(call, room, room.OtherOf(user));
        disputed = Disputed(records, other);
        const bool otherFurther = other.atBats.size() > records.atBats.size() ||
                                  (other.atBats.size() == records.atBats.size() && user != room.hostUser);
        // Where they differ, the records that agree with every view of the match that their member told the other
        // through the relay judge the match, if the other's do not.
        const auto vouched = [](const MatchRecords& of) {
            return std::ranges::all_of(of.plays, &MatchRecords::Play::vouched);
        };
        if (disputed ? vouched(other) && !vouched(records) : otherFurther) {
            reporter = room.OtherOf(user);
            records = std::move(other);
        }
    }
    PlayedMatch played{.reporter = reporter,
                       .atBats = static_cast<int>(records.atBats.size()),
                       .pitches = rooms.DigestOf(room.id, reporter).pitches,
                       .disputed = disputed};
    const int innings = static_cast<int>(std::max(1U, room.inning));
    const std::optional<float> margin = CalledGameMargin(call.master);
    std::array<int, 2> score{};  // the visitors' first
    // The half under way, twice its inning and one more for the bottom, with its outs and at-bats so far.
    int half = 0;
    int halfOuts = 0;
    int halfBatters = 0;
    // The runners on base of the half under way, as many as its plays can have put there; the runners that its steals
    // have put out or brought home since the last at-bat's end; the last at-bat's id of each side.
    int runners = 0;
    int stealsTook = 0;
    std::array<int, 2> lastBattingId{};
    const auto impossible = [&played](const MatchRecords::Play& play, const std::string& why) {
        if (played.impossible.empty()) {
            played.impossible = "has an at-bat " + std::to_string(play.battingId) + " of inning " +
                                std::to_string(play.inning + 1) + " that " + why;
        }
    };
    // The match ends with the play that ends it: nothing after it counts.
    for (const MatchRecords::Play& play : records.plays) {
        if (played.finished) break;
        const int playHalf = 2 * play.inning + (play.side == HomeAway::HOME ? 1 : 0);
        if (playHalf == half + 1 && halfOuts >= 3) {
            half = playHalf;
            halfOuts = halfBatters = 0;
            runners = stealsTook = 0;
        }
        // The halves are played one after the other, each after the third out of the one before: the match was not
        // played as records that leave that order tell it.
        if (playHalf != half) break;
        const size_t side = play.side == HomeAway::AWAY ? 0 : 1;
        const int playOuts = std::max(0, play.outs);
        const int playRuns = std::max(0, play.runs);
        // Only a man on base before the play, or its batter, comes home on it.
        if (!play.scorersWereOn) impossible(play, "brought home a runner who was not on base");
        if (!play.atBat) {
            // A steal puts out or brings home no more runners than are on base.
            stealsTook += playOuts + playRuns;
            if (stealsTook > runners) {
                impossible(play, "follows a steal that put out or brought home more runners than were on");
            }
        } else {
            // At-bats that the reporter missed (he was away) came to bat in the half too, and each took a pitch and
            // put a runner on at the most.
            const int64_t skipped = std::max<int64_t>(0, int64_t{play.battingId} - lastBattingId[side] - 1);
            lastBattingId[side] = std::max(lastBattingId[side], play.battingId);
            halfBatters = static_cast<int>(std::min<int64_t>(3, halfBatters + 1 + skipped));
            runners = static_cast<int>(std::min<int64_t>(3, runners + skipped));
            played.leastPitches += skipped;
            played.plateAppearances += skipped;
            // The batter and the runners on base before the play are the men it moves: each is put out, comes home or
            // stays on base, once. An at-bat cut off by the half's end leaves its batter to bat again, and moves only
            // runners.
            const bool cut = play.result == BattingResultType::MidstreamEnd;
            const int men = runners + (cut ? 0 : 1);
            if (play.outs < 0 || playOuts > men) {
                impossible(play,
                           "made " + std::to_string(play.outs) + " outs with " + std::to_string(runners) + " on base");
            } else if (play.runs < 0 || playOuts + playRuns > men) {
                impossible(play, "scored " + std::to_string(play.runs) + " runs and made " + std::to_string(playOuts) +
                                     " outs with " + std::to_string(runners) + " on base");
            }
            const int least = LeastPitchesOf(play.result);
            if (play.pitches < least) {
                impossible(play, "took " + std::to_string(play.pitches) + " pitches, fewer than its result needs");
            }
            played.leastPitches += least;
            if (!cut) ++played.plateAppearances;
            // Those left on base, no more than were on with the batter less those put out and those who scored.
            runners = std::clamp(std::min(play.runnersAfter, men - playOuts - playRuns), 0, 3);
            stealsTook = 0;
        }
        // Every man put out in a half has come to bat in it, the runner caught as the batter: a half never has more
        // outs than at-bats, and those past them were not made.
        halfOuts = std::min({3, halfOuts + playOuts, halfBatters});
        score[side] += play.runs;
        played.finished =
            IsGameOver(play.inning, play.side == HomeAway::AWAY, halfOuts >= 3, score[1], score[0], innings, margin);
    }
    const bool away = SideOf(room, user) == HomeAway::AWAY;
    played.runs = score[away ? 0 : 1];
    played.opponentRuns = score[away ? 1 : 0];
    return played;
}

int LeastPitchesOf(BattingResultType result) {
    if (result == BattingResultType::MidstreamEnd) return 0;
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

TeamLines::Sum ReportedTeamLine(const CallContext& call, const PvpRoom& room, uint32_t user) {
    const HomeAway own = SideOf(room, user);
    const MatchRecords records = RecordsOf(call, room, user);
    TeamLines::Sum line;
    for (const MatchRecords::AtBat& atBat : records.atBats) {
        const BattingData& data = atBat.data;
        if (atBat.side == own) {
            if (!InGameExtension::IsAnOfficialAtBat(data.BattingResultType)) continue;
            ++line.atBats;
            if (InGameExtension::IsHit(data.BattingResultType)) ++line.hits;
        } else {
            line.outs += std::max(data.AddedOut + data.AddedOutWithoutBatting, 0);
            line.earnedRuns += static_cast<int64_t>(data.ErPitcherIds.size());
        }
    }
    // A runner of the other side caught stealing is an out of the caller's pitchers, and one who steals home may
    // bring an earned run against them.
    for (const auto& [steal, side] : records.steals) {
        if (side == own) continue;
        line.outs += std::max(steal.AddedOut, 0);
        if (!steal.IsBattingEnd) line.earnedRuns += static_cast<int64_t>(steal.ErPitcherIds.size());
    }
    return line;
}

FinishedMatch FinishedMatchOf(CallContext& call, const PvpRoom& room, uint32_t user) {
    const PlayedMatch played = PlayedMatchOf(call, room, user);
    const bool userAway = SideOf(room, user) == HomeAway::AWAY;
    if (played.finished) {
        return {.score = userAway ? std::array{played.runs, played.opponentRuns}
                                  : std::array{played.opponentRuns, played.runs}};
    }
    const uint32_t visitorUser = SideOf(room, room.hostUser) == HomeAway::AWAY ? room.hostUser : room.guestUser;
    const uint32_t homeUser = room.OtherOf(visitorUser);
    const auto starterOf = [&room](uint32_t member) {
        return member == room.hostUser ? room.hostStarter : room.guestStarter;
    };
    CareerRules::Club visitors = ClubOf(RoomDeck(call, room, visitorUser, 0), starterOf(visitorUser));
    CareerRules::Club home = ClubOf(RoomDeck(call, room, homeUser, 0), starterOf(homeUser));
    CareerRules::Situation from;
    if (const std::shared_ptr<StepInConditionModel> at = RunningStepIn(call, room)) {
        from.inning = at->inning;
        from.topBottom = at->topBottom;
        from.outs = at->out;
        for (size_t base = 0; base < from.runners.size() && base < at->runnerIds.size(); ++base) {
            from.runners[base] = at->runnerIds[base];
        }
        for (size_t side = 0; side < from.runs.size() && side < at->totalScore.size(); ++side) {
            from.runs[side] = at->totalScore[side];
        }
        // The side at bat goes on from the batter it waits for, the other from the one after its last.
        const uint32_t leader = LeaderOf(call, room);
        const MatchRecords records = RecordsOf(call, room, leader);
        for (const MatchRecords::AtBat& atBat : records.atBats) {
            from.nextSlot[atBat.side == HomeAway::AWAY ? 0 : 1] = atBat.data.Lineup % 9;
        }
        from.nextSlot[at->topBottom == 0 ? 0 : 1] = at->lineup - 1;
        // The pitcher who faced each side last stays on the mound.
        if (at->pitcher) (at->topBottom == 0 ? home : visitors).pitcherId = at->pitcher->id;
        for (const MatchRecords::AtBat& atBat : records.atBats) {
            (atBat.side == HomeAway::AWAY ? home : visitors).pitcherId = atBat.data.PitcherId;
        }
    }
    const int innings = static_cast<int>(std::max(1U, room.inning));
    const std::optional<float> margin = CalledGameMargin(call.master);
    const CareerRules::PlayedOn on = CareerRules::PlayOn(
        call.random, visitors, home, from, innings, [&](int inning, bool top, bool threeOuts, int homeRuns, int away) {
            return IsGameOver(inning, top, threeOuts, homeRuns, away, innings, margin);
        });
    FinishedMatch finished{.score = on.runs};
    for (const std::vector<BattingData>* side : {&on.visitorAtBats, &on.homeAtBats}) {
        for (const BattingData& atBat : *side) {
            finished.playedOnPitches += LeastPitchesOf(atBat.BattingResultType);
            if (atBat.BattingResultType != BattingResultType::MidstreamEnd) ++finished.playedOnAppearances;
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
    router.Add(MatchingDigest);
    router.Add(LoadDigest);
    router.Add(TutorialDeck);
    router.Add(Info);
}

}  // namespace Korvex::Server
