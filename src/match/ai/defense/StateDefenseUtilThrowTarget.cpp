/*
 * Picks the runner to throw at and reports the base and point to aim for. For infielders, the race
 * checks first reduce the runners to a map with one beatable runner per target base, and a rule
 * set chosen by the number of outs then picks from it. Outfielders get no map: runners are tried
 * one by one from Third backwards and the first acceptable one is taken. A null runner means no
 * throw, and the base and position handed back carry no meaning then. IsDefenseThrowFeint stands
 * apart, giving a point to fake at without any race.
 */
#include <cstdint>

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ai/runner/RunnerHelper.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

// Whom a fielder with the ball throws at. The rules favour forced runners, then the most advanced base, with
// exceptions for the double-play pivot, the play at the plate and a game that this play can end.

namespace Korvex::AI {

using DefenseState::BasePoint;

namespace {

using Info = StateDefenseUtil::TargetRunnerInfo;
using InfoMap = StateDefenseUtil::TargetRunnerInfoMap;

// An entry without a runner counts as free, so the ranking code can call this without a null test.
bool IsForced(const Info& info) {
    return info.targetRunner && info.targetRunner->IsForceRunning();
}

/// Forced runners before free ones, and among either the one aimed at the most advanced base.
const Info* BestCandidate(const InfoMap& map) {
    const Info* best = nullptr;
    // Force outranks base: a forced runner bound for Second is preferred to a free one bound for
    // Home. Between two forced runners the one bound for the base further on wins. The result
    // points into the map and is valid just as long as the map is.
    for (const auto& [base, info] : map) {
        if (!best) {
            best = &info;
        } else if (IsForced(info) && !IsForced(*best)) {
            best = &info;
        } else if (IsForced(info) == IsForced(*best) && InGameExtension::IsInFrontOf(base, best->targetBase)) {
            best = &info;
        }
    }
    return best;
}

const Info* ForcedEntry(const InfoMap& map, BaseType base) {
    const Info* info = map.Find(base);
    return info && IsForced(*info) ? info : nullptr;
}

StateDefenseUtil::Runner Answer(const Info* info, BaseType& targetBase, Vector3& targetPos) {
    // With no entry the two out values keep what the caller put there. Otherwise they are copied
    // out, so the answer outlives the map.
    if (!info) return nullptr;
    targetBase = info->targetBase;
    targetPos = info->targetPos;
    return info->targetRunner;
}

bool IsPivotMan(RoleType role) {
    return role == RoleType::Second || role == RoleType::Short;
}

/// The spare frames a runner keeps when he races a throw to the next base.
int NormalRunnerMargin() {
    return RunnerHelper::I()->GetMarginMoveToNextBaseFrame(RunnerHelper::MarginMoveToNextBaseFrameType::Normal);
}

/// The first baseman takes the out at first himself and still beats the runner to second with his throw there.
bool CanTakeFirstThenSecond(const StateDefenseUtil::Fielder& defense, const Info& second) {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (!shots || !second.targetRunner) return false;
    const Vector3 firstPos = BasePoint(BaseType::First);
    const Vector3 secondPos = BasePoint(BaseType::Second);
    // The counts are held in 64 bits so that a very large frame count from a helper cannot
    // overflow the sum below.
    const int64_t run = StateDefenseUtil::GetFielderRunFrame(defense, firstPos);
    const int64_t motion = MotionDefine::ThrowFrame(
        StateDefenseUtil::SelectThrowMotionInfielder(defense, BaseType::Second, secondPos, CatchSide::Center, false,
                                                     CatchData::CatchKind::RunCatchDirect, false, false));
    // Measured from First rather than from where he stands now, because he throws after touching
    // the bag.
    const int64_t flight =
        shots->CalculateFrameOfThrowingFor(defense->Throwing(), firstPos, secondPos, defense->isLaserBeam(), true);
    const int64_t reaction = defense->GetThrowReactionRate();
    const Ref<RunnerControllerSkelton>& runner = second.targetRunner;
    const int64_t runnerFrames = StateDefenseUtil::GetRunnerRunFrame(runner, BasePoint(runner->TargetOccupation()));
    // Run 20, motion 20, flight 40, reaction 5 and the fixed 30 make 115. Against a runner needing
    // 100 with a margin of 10 that fails, as 115 is not below 110; at 106 frames the limit is 116
    // and it passes.
    return run + motion + flight + reaction + 30 < runnerFrames + NormalRunnerMargin();
}

}  // namespace

// Collects the beatable runners, lets a possible game-ending run override them, and otherwise
// hands the map to the rules for the current outs. On null the out values are still Home and the
// zero vector, so callers must test the runner and not the base.
StateDefenseUtil::Runner StateDefenseUtil::PickupTargetForInfielder(const Fielder& defense, BaseType& targetBase,
                                                                    Vector3& targetPos) {
    targetBase = BaseType::Home;
    targetPos = Vector3::Zero;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!defense || !characters) return nullptr;
    const std::vector<Ref<RunnerControllerSkelton>> runners = characters->CurrentRunners();

    TargetRunnerInfoMap map;
    for (const Ref<RunnerControllerSkelton>& runner : runners) {
        if (!runner || !runner->IsAlive()) continue;
        BaseType base = BaseType::Home;
        Vector3 pos;
        int frame = kNoFrame;
        // A second runner racing to the same base is no candidate of his own.
        if (CheckToExecThrowingForInfielder(defense, runner, base, pos, frame) && !map.contains(base)) {
            map.emplace(base, TargetRunnerInfo(runner, base, pos, frame));
        }
    }

    // A run that ends the game has to be stopped at the plate, whether a throw can beat the runner or not.
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    // Sits before the empty-map test because it must work when no runner can be beaten. With two
    // outs it is skipped and the ordinary rules decide.
    if (score && score->IsPossibleGoodBye() && score->Out() <= 1) {
        for (const Ref<RunnerControllerSkelton>& runner : runners) {
            if (runner && runner->IsAlive() && runner->TargetOccupation() == BaseType::Home) {
                targetBase = BaseType::Home;
                targetPos = BasePoint(BaseType::Home);
                return runner;
            }
        }
    }

    if (map.empty()) return nullptr;
    // Without a score manager the outs are unknown, and the rules for fewer than two outs apply.
    if (score && score->Out() >= 2) return PickupTargetForInfielderIn2Out(defense, map, targetBase, targetPos);
    return PickupTargetForInfielderInNo2Out(defense, map, targetBase, targetPos);
}

StateDefenseUtil::Runner StateDefenseUtil::PickupTargetForInfielderIn2Out(
    const Fielder& defense, const TargetRunnerInfoMap& targetRunnerInfoMap, BaseType& targetBase, Vector3& targetPos) {
    const TargetRunnerInfoMap& map = targetRunnerInfoMap;
    const RoleType role = defense->MyRole();
    // The third baseman takes the forced out at his own base before the one at Home, which the
    // general ranking would prefer. With First and Third occupied and Second empty, a forced
    // runner to First comes ahead of both other bases.
    if (role == RoleType::Third) {
        const Ref<InGameScoreManager> score = InGameScoreManager::I();
        const bool cornersOnly = score && score->First() && score->Third() && !score->Second();
        const Info* first = ForcedEntry(map, BaseType::First);
        if (cornersOnly && first) return Answer(first, targetBase, targetPos);
        if (const Info* third = ForcedEntry(map, BaseType::Third)) return Answer(third, targetBase, targetPos);
        if (const Info* second = ForcedEntry(map, BaseType::Second)) return Answer(second, targetBase, targetPos);
    } else if (IsPivotMan(role)) {
        // Middle infielders take the force at Second even when a forced runner heads for a base
        // further on.
        if (const Info* second = ForcedEntry(map, BaseType::Second)) return Answer(second, targetBase, targetPos);
    }
    return Answer(BestCandidate(map), targetBase, targetPos);
}

StateDefenseUtil::Runner StateDefenseUtil::PickupTargetForInfielderInNo2Out(
    const Fielder& defense, const TargetRunnerInfoMap& targetRunnerInfoMap, BaseType& targetBase, Vector3& targetPos) {
    const TargetRunnerInfoMap& map = targetRunnerInfoMap;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire && umpire->IsFlyOut) {
        // Back to the bases after a catch: the runner the defense beats by most, the lead runner on a tie.
        const Info* best = nullptr;
        for (const auto& [base, info] : map) {
            // Ranks by defFrame alone, the frames the defense needs, so 50 is chosen over 60
            // whatever the runners' own times are. On equal counts the entry visited first stays.
            if (!best || info.defFrame < best->defFrame) best = &info;
        }
        return Answer(best, targetBase, targetPos);
    }

    const RoleType role = defense->MyRole();
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const Info* second = map.Find(BaseType::Second);
    // Has to stand ahead of the Home rule: with one out and none added in this play, the pivot man
    // goes to Second even if a forced runner is bound for the plate.
    if (IsPivotMan(role) && second && score && score->Out() == 1 && score->OnePlayAddedOut() == 0) {
        return Answer(second, targetBase, targetPos);
    }
    if (const Info* home = map.Find(BaseType::Home)) {
        // A free runner bound for Home in a game that is not close falls through. He can still be
        // picked at the end, if there is no entry for Second and no forced runner elsewhere.
        if (IsForced(*home) || (score && score->IsCloseContest())) return Answer(home, targetBase, targetPos);
    }
    if (role == RoleType::First && second && InGameFieldManager::IsValid()) {
        const Info* first = map.Find(BaseType::First);
        // First is answered just when it has an entry of its own; otherwise the throw goes to
        // Second by the next rule.
        if (CanTakeFirstThenSecond(defense, *second) && first) return Answer(first, targetBase, targetPos);
    }
    if (second) return Answer(second, targetBase, targetPos);
    return Answer(BestCandidate(map), targetBase, targetPos);
}

StateDefenseUtil::Runner StateDefenseUtil::PickupTargetForOutfielder(const Fielder& defense, BaseType& targetBase,
                                                                     Vector3& targetPos) {
    targetBase = BaseType::Home;
    targetPos = Vector3::Zero;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!defense || !characters) return nullptr;
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const bool isPossibleGoodBye = score && score->IsPossibleGoodBye();
    // Goes from the lead runner back to the one who began at Home, and the first hit ends the
    // search. Say the runner from Second cannot be beaten to Third and the one from First is
    // late-thrown at Second: the second check moves on to Third, so the answer is the trailing
    // runner with Third as the base.
    for (const BaseType start : {BaseType::Third, BaseType::Second, BaseType::First, BaseType::Home}) {
        const Ref<RunnerControllerSkelton> runner = characters->GetRunnerBeginningOccupyBase(start);
        if (!runner || !runner->IsAlive()) continue;
        // The out count is not looked at here, unlike in the infield version, and the throw goes
        // home without a race.
        if (runner->TargetOccupation() == BaseType::Home && isPossibleGoodBye) {
            targetBase = BaseType::Home;
            targetPos = BasePoint(BaseType::Home);
            return runner;
        }
        int frame = kNoFrame;
        // A failed check still overwrites targetBase and targetPos, so after a null result they
        // may describe a runner who was passed over.
        if (CheckToExecThrowingForOutfielder(defense, runner, targetBase, targetPos, frame)) return runner;
    }
    return nullptr;
}

bool StateDefenseUtil::IsDefenseThrowFeint(Vector3& targetPoint) {
    targetPoint = Vector3::Zero;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<RunnerControllerSkelton> top = characters ? characters->GetTopRunner() : nullptr;
    if (!top) return false;
    const Ref<InGameAIMaster> master = InGameAIMaster::I();
    // Any status but Stop counts as running, so a runner on his way back is also faked at his
    // target base. Without the AI master he is taken as standing, and the point is the base he
    // occupies.
    const bool isRunning =
        master && master->GetBlackboard()->OffenseWork().GetRunnerThinking(top->BeginningOccupation()).Status() !=
                      RunnerThinking::RunningStatus::Stop;
    targetPoint = BasePoint(isRunning ? top->TargetOccupation() : top->CurrentOccupation());
    return true;
}

}  // namespace Korvex::AI
