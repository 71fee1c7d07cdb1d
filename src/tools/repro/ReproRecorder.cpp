/*
 * Copies the state of the running match into a reproduction record, turns records into JSON and
 * back, and keeps one replay ready for the next solo match. Capture reads from the match managers
 * and changes nothing in them. ArmReplay and TakeReplay share a single global slot, which is
 * emptied when it is read.
 */
#include "src/tools/repro/ReproRecorder.h"

#include "engine/reflect/Encoding.h"
#include "engine/scene/Time.h"
#include "src/data/storage/FileManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/net/api/Message.h"

namespace KorvexDebug::Ingame::ReproRecorder {
namespace {

using namespace Korvex;

/// The fielders in the order of their positions, pitcher first.
constexpr std::array<RoleType, ReproData::kDefenses> kFielders = {
    RoleType::Pitcher, RoleType::Catcher, RoleType::First,  RoleType::Second, RoleType::Third,
    RoleType::Short,   RoleType::Left,    RoleType::Center, RoleType::Right,
};

// Holds one replay at most; arming again replaces the one before.
std::optional<Replay> g_Replay;

}  // namespace

bool Capture(ReproData& record) {
    const Ref<InGameControlManager> control = InGameControlManager::I();
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    // Both managers are checked before the first write, so a false result leaves the record
    // untouched.
    if (!control || !score) return false;
    record.randomSeed = control->RandomSeedOrigin();
    // The record's array sets the length, so the control manager must hold at least that many
    // counters.
    std::copy_n(control->randomCount().begin(), record.randomCount.size(), record.randomCount.begin());
    record.homeScore = score->HomeScore();
    record.awayScore = score->AwayScore();
    record.strike = score->Strike();
    record.ball = score->Ball();
    record.out = score->Out();
    record.isTop = score->IsCurrentTop();
    record.inning = score->CurrentInning();
    // Without settings the record keeps the shift it already had.
    if (const auto settings = InGameManager::GameSettings()) record.shift = settings->defenseShift;
    record.field = FileManager::GetStageNo();
    record.timeScale = Engine::Time::Scale();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // Without characters this still counts as a capture: the match values are new, while the
    // player entries and playerId keep what the record held before.
    if (!characters) return true;
    for (size_t i = 0; i < kFielders.size(); ++i)
        record.reproDataDefenses[i].GetDataFrom(characters->GetDefense(kFielders[i]));
    const Ref<GameCharacterController> batter = characters->CurrentBatterController();
    if (batter && batter->MyData()) record.playerId = batter->MyData()->Id();
    // The batter first, then the runners on first, second and third.
    record.reproDataOffenses[0].GetDataFrom(batter ? batter->Object().GetComponent<RunnerControllerSkelton>()
                                                   : nullptr);
    const std::array<BaseType, 3> bases = {BaseType::First, BaseType::Second, BaseType::Third};
    for (size_t i = 0; i < bases.size(); ++i) {
        // Entry 0 belongs to the batter, so the runner on first goes to entry 1 and the one on
        // third to entry 3.
        record.reproDataOffenses[i + 1].GetDataFrom(characters->GetRunnerOccupyBase(bases[i]));
    }
    return true;
}

std::string ToJson(const ReproData& record) {
    return Engine::EncodeJson(Network::Message::Pack(record));
}

std::optional<ReproData> FromJson(const std::string& text) {
    // Text that cannot be decoded may throw, while decoded text of the wrong shape makes Unpack
    // return false; the caller sees an empty optional for both.
    try {
        ReproData record;
        if (!Network::Message::Unpack(Engine::DecodeJson(text), record)) return std::nullopt;
        return record;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void ArmReplay(const ReproData& record) {
    // Only the seed and the stadium are carried over; the score, count and players of the record
    // are not.
    g_Replay = Replay{.seed = record.randomSeed, .field = record.field};
}

std::optional<Replay> TakeReplay() {
    // Reading and clearing are one step, so a second call returns nothing until a replay is armed
    // again.
    return std::exchange(g_Replay, std::nullopt);
}

}  // namespace KorvexDebug::Ingame::ReproRecorder
