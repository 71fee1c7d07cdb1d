#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/modes/CareerDigest.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"
#include "src/data/records/BattleRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/net/api/quest/CareerMessages.h"

namespace Korvex::Server {

/// Where a user's running digest game stands: the clubs and seed it is replayed from, the user's own at-bats so
/// far, and how many records of each side the client has been sent.
struct CareerDigestState {
    int day = 0;
    uint64_t seed = 0;
    bool isHome = false;
    double ownAbility = 1.0;
    std::vector<uint64_t> ownLineup;
    uint64_t ownPitcherId = 0;
    double otherAbility = 1.0;
    std::vector<uint64_t> otherLineup;
    uint64_t otherPitcherId = 0;
    uint64_t playerId = 0;
    bool asPitcher = false;
    int visitorSent = 0;
    int homeSent = 0;
    /// The instruction given for the coming step-in, as an index of the instruction table.
    int instruction = 0;
    std::vector<BattingData> played;
    /// What the day counted when it was drawn, the server's own game: replaced by the game played at its end.
    std::vector<int> drawnTally;
    int drawnResult = 0;

    REFLECT_RECORD(CareerDigestState, void, day, seed, isHome, ownAbility, ownLineup, ownPitcherId, otherAbility,
                   otherLineup, otherPitcherId, playerId, asPitcher, visitorSent, homeSent, instruction, played,
                   drawnTally, drawnResult)
};

REGISTER(CareerDigestState)

namespace {

using Network::ErrorCode;

/// The running digest game of each user, one at a time; a new digest game replaces it.
const Migrations::Step kCareerDigestTable{990, "career digest games", R"(
    CREATE TABLE career_digests (
        user_id INTEGER PRIMARY KEY,
        state TEXT NOT NULL
    );
)"};

/// What the manager asks of the career player at a step-in, and how he grades it.
enum class Aim { OnBase, DriveIn, BigSwing, RetireBatter };

struct Instruction {
    const char* description;
    const char* shortDescription;
    InstructionEffect effect;
    Aim aim;
};

/// The manager's instructions. Which one a step-in gets follows the situation: a runner in scoring position asks
/// for a run, an empty second and third for getting on or a big swing by turns, and a pitcher is asked for an out.
constexpr std::array kInstructions{
    Instruction{"まずは塁に出ろ！ヒットでもフォアボールでもいいぞ。", "出塁せよ", InstructionEffect::C, Aim::OnBase},
    Instruction{"チャンスだ！ランナーを還してこい！", "ランナーを還せ", InstructionEffect::B, Aim::DriveIn},
    Instruction{"思い切って一発を狙っていけ！", "長打を狙え", InstructionEffect::A, Aim::BigSwing},
    Instruction{"このバッターをしっかり打ち取れ！", "打者を打ち取れ", InstructionEffect::C, Aim::RetireBatter},
};

int Code(BattingResultType result) {
    return static_cast<int>(result);
}
bool IsSingle(BattingResultType r) {
    return Code(r) >= 0 && Code(r) <= 8;
}
bool IsExtraBase(BattingResultType r) {
    return Code(r) >= 9 && Code(r) <= 30;
}
bool IsHomeRun(BattingResultType r) {
    return Code(r) >= 27 && Code(r) <= 30;
}
bool IsWalk(BattingResultType r) {
    return r == BattingResultType::FourBall || r == BattingResultType::DeadBall;
}
bool IsStrikeOut(BattingResultType r) {
    return Code(r) == 38 || Code(r) == 39;
}

/// The grade of the user's at-bat against the instruction he was given.
Career::InstructionResult Grade(Aim aim, const BattingData& record) {
    using Result = Career::InstructionResult;
    const BattingResultType r = record.BattingResultType;
    const size_t runs = record.HomeinRunnerIds.size();
    switch (aim) {
        case Aim::OnBase:
            if (IsExtraBase(r)) return Result::Great;
            if (IsSingle(r)) return Result::Good;
            return IsWalk(r) ? Result::Normal : Result::Bad;
        case Aim::DriveIn:
            if (runs >= 2) return Result::Great;
            if (runs == 1) return Result::Good;
            return IsSingle(r) || IsExtraBase(r) || IsWalk(r) ? Result::Normal : Result::Bad;
        case Aim::BigSwing:
            if (IsHomeRun(r)) return Result::Great;
            if (IsExtraBase(r)) return Result::Good;
            return IsSingle(r) ? Result::Normal : Result::Bad;
        case Aim::RetireBatter:
            if (IsStrikeOut(r)) return Result::Great;
            if (record.AddedOut + record.AddedOutWithoutBatting >= 2) return Result::Great;
            if (record.AddedOut >= 1 && runs == 0) return Result::Good;
            if (runs == 0 && !IsExtraBase(r)) return Result::Normal;
            return Result::Bad;
    }
    return Result::None;
}

int ChooseInstruction(const StepInConditionModel& point, bool asPitcher, size_t stepIns) {
    if (asPitcher) return 3;
    const bool scoring = point.runnerIds.size() == 3 && (point.runnerIds[1] != 0 || point.runnerIds[2] != 0);
    if (scoring) return 1;
    return stepIns % 2 == 0 ? 0 : 2;
}

std::shared_ptr<CareerInstructionModel> InstructionModel(int index) {
    const Instruction& row = kInstructions[static_cast<size_t>(std::clamp(index, 0, int(kInstructions.size()) - 1))];
    auto model = std::make_shared<CareerInstructionModel>();
    model->description = row.description;
    model->shortDescription = row.shortDescription;
    model->effect = row.effect;
    return model;
}

CareerRules::Club ClubOf(double ability, const std::vector<uint64_t>& lineup, uint64_t pitcherId) {
    return {.ability = ability, .lineup = lineup, .pitcherId = pitcherId};
}

void Store(CallContext& call, const CareerDigestState& state) {
    Sql::Execute(call.db,
                 "INSERT INTO career_digests (user_id, state) VALUES (?, ?) "
                 "ON CONFLICT (user_id) DO UPDATE SET state = excluded.state",
                 static_cast<int64_t>(call.account->id), Engine::EncodeJson(Engine::ToValue(state)));
}

std::optional<CareerDigestState> Load(const CallContext& call) {
    SQLite::Statement query = Sql::Query(call.db, "SELECT state FROM career_digests WHERE user_id = ?",
                                         static_cast<int64_t>(call.account->id));
    if (!query.executeStep()) return std::nullopt;
    CareerDigestState state;
    if (!Engine::FromValue(Engine::DecodeJson(query.getColumn(0).getString()), state)) return std::nullopt;
    return state;
}

/// The career player's record in a game and his club's result.
CareerDigest::Counted CountOf(const CareerRules::SimulatedGame& game, bool isHome, uint64_t playerId) {
    CareerDigest::Counted counted;
    CareerRules::Count(isHome ? game.homeAtBats : game.visitorAtBats, playerId, counted.tally);
    const HomeAway winner = game.overview.WinSide();
    counted.result = winner == HomeAway::Neither            ? BattleResult::Draw
                     : (winner == HomeAway::HOME) == isHome ? BattleResult::Win
                                                            : BattleResult::Lose;
    return counted;
}

std::vector<int> TallyRow(const CareerRules::Tally& tally) {
    return {tally.atBats, tally.hits, tally.homeRuns, tally.rbi, tally.walks, tally.totalBases};
}

CareerDigest::Counted DrawnOf(const CareerDigestState& state) {
    CareerDigest::Counted drawn;
    const std::vector<int>& row = state.drawnTally;
    if (row.size() == 6) {
        drawn.tally = {
            .atBats = row[0], .hits = row[1], .homeRuns = row[2], .rbi = row[3], .walks = row[4], .totalBases = row[5]};
    }
    drawn.result = static_cast<BattleResult>(state.drawnResult);
    return drawn;
}

/// Plays the stored game as far as the user's at-bats take it, and fills `battle` with the records the client has
/// not been sent yet.
CareerRules::SimulatedGame PlaySegment(CareerDigestState& state, BattleResultModel& battle) {
    const CareerRules::Club own = ClubOf(state.ownAbility, state.ownLineup, state.ownPitcherId);
    const CareerRules::Club other = ClubOf(state.otherAbility, state.otherLineup, state.otherPitcherId);
    CareerRules::StepIns stepIns{.asPitcher = state.asPitcher, .played = state.played};
    const CareerRules::SimulatedGame game =
        CareerRules::Simulate(state.seed, state.day, state.isHome, own, other, state.playerId, &stepIns);
    const auto from = [](const std::vector<BattingData>& list, int sent) {
        return std::vector<BattingData>(list.begin() + std::min<ptrdiff_t>(sent, ptrdiff_t(list.size())), list.end());
    };
    battle.visitorBattingDataList = from(game.visitorAtBats, state.visitorSent);
    battle.homeBattingDataList = from(game.homeAtBats, state.homeSent);
    state.visitorSent = static_cast<int>(game.visitorAtBats.size());
    state.homeSent = static_cast<int>(game.homeAtBats.size());
    battle.stepInCondition = stepIns.next;
    if (stepIns.next) {
        battle.status = BattleResultModel::BattleStatus::RUNNING;
        return game;
    }
    const HomeAway winner = game.overview.WinSide();
    battle.status = winner == HomeAway::HOME   ? BattleResultModel::BattleStatus::WIN_HOME
                    : winner == HomeAway::AWAY ? BattleResultModel::BattleStatus::WIN_VISITOR
                                               : BattleResultModel::BattleStatus::DRAW;
    return game;
}

CareerContinueDigestResponse ContinueDigest(CallContext& call, const CareerContinueDigestRequest& request) {
    std::optional<CareerDigestState> state = Load(call);
    if (!state) throw Refusal{ErrorCode::CAREER_NO_PLAYING};
    if (!request.stepInBattingData) throw Refusal{ErrorCode::CAREER_STEP_IN_BATTING_DATA_IS_INVALID};
    const BattingData& played = *request.stepInBattingData;
    const int outs = played.AddedOut + played.AddedOutWithoutBatting;
    if (outs < 0 || outs > 3 || played.HomeinRunnerIds.size() > 4 || played.AfterRunnerIds.size() > 3) {
        throw Refusal{ErrorCode::CAREER_STEP_IN_BATTING_DATA_IS_INVALID};
    }
    // The step-in that the user played must be the one the server is waiting for.
    BattleResultModel before;
    CareerDigestState probe = *state;
    probe.visitorSent = probe.homeSent = 0;
    PlaySegment(probe, before);
    if (!before.stepInCondition || before.stepInCondition->inning != played.Inning) {
        throw Refusal{ErrorCode::CAREER_STEP_IN_BATTING_DATA_IS_INVALID};
    }

    CareerContinueDigestResponse reply;
    reply.managerResult = static_cast<int>(Grade(kInstructions[static_cast<size_t>(state->instruction)].aim, played));
    state->played.push_back(played);
    auto battle = std::make_shared<BattleResultModel>();
    const CareerRules::SimulatedGame game = PlaySegment(*state, *battle);
    if (battle->stepInCondition) {
        state->instruction = ChooseInstruction(*battle->stepInCondition, state->asPitcher, state->played.size());
        reply.managerInstruction = InstructionModel(state->instruction);
    } else {
        // The game is over: the career counts it as the user played it.
        reply.result =
            CareerDigest::Recount(call, state->day, DrawnOf(*state), CountOf(game, state->isHome, state->playerId));
    }
    Store(call, *state);
    reply.battleResult = battle;
    return reply;
}

/// A step-in is known by its record and the at-bats of the game that it ended with it.
std::optional<std::string> ContinueCopyKey(const CallContext& call, const CareerContinueDigestRequest& request) {
    const std::optional<CareerDigestState> state = Load(call);
    if (!state) return std::nullopt;
    return Engine::Format("{0}@{1}:{2}:{3}", CopyKeys::Body(request), state->seed, state->day, state->played.size());
}

}  // namespace

std::shared_ptr<CareerInstructionModel> CareerDigest::Begin(CallContext& call, uint64_t seed, int day, bool isHome,
                                                            CareerRules::Club own, const CareerRules::Club& other,
                                                            uint64_t playerId, bool asPitcher,
                                                            BattleResultModel& battle) {
    // The day was counted from the server's own game when it was drawn; the game played replaces it at its end.
    const CareerDigest::Counted drawn =
        CountOf(CareerRules::Simulate(seed, day, isHome, own, other, playerId), isHome, playerId);
    // A career pitcher takes the mound for his club.
    if (asPitcher) own.pitcherId = playerId;
    CareerDigestState state{.day = day,
                            .seed = seed,
                            .isHome = isHome,
                            .ownAbility = own.ability,
                            .ownLineup = own.lineup,
                            .ownPitcherId = own.pitcherId,
                            .otherAbility = other.ability,
                            .otherLineup = other.lineup,
                            .otherPitcherId = other.pitcherId,
                            .playerId = playerId,
                            .asPitcher = asPitcher,
                            .drawnTally = TallyRow(drawn.tally),
                            .drawnResult = static_cast<int>(drawn.result)};
    PlaySegment(state, battle);
    std::shared_ptr<CareerInstructionModel> instruction;
    if (battle.stepInCondition) {
        state.instruction = ChooseInstruction(*battle.stepInCondition, asPitcher, 0);
        instruction = InstructionModel(state.instruction);
    }
    Store(call, state);
    return instruction;
}

void AddCareerDigestHandlers(Router& router) {
    router.Add(ContinueDigest, ContinueCopyKey);
}

}  // namespace Korvex::Server
