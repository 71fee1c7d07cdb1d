// The runners of the batting side and the computer's steals.

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ball/path/Path.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MotionDefine.h"
#include "src/match/characters/RunnerAvatarSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

namespace {

/// Extra fixed steps a runner may take to leave his lead animation; it ends by itself well before.
constexpr int kMaxLeadEndSteps = 600;
/// The factor of a pitch faster than every row of the steal table.
constexpr float kFastestPitchStealRate = 0.7f;
// Turns seconds into fixed steps, the unit of kMaxLeadEndSteps, whose 600 steps are thus 10
// seconds.
constexpr float kFixedStepsPerSecond = 60.0f;
/// A failed steal whose margin is below this many frames is delayed a little more.
constexpr int kFailureShortMargin = 10;

// Leaves the height out, so points are measured as on flat ground: (3, 5, 4) gives 5.
float HorizontalLength(const Vector3& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

int32_t DrawSteal() {
    const Ref<InGameControlManager> control = InGameControlManager::I();
    if (!control) {
        Engine::Log::Error("steal draw without the control manager");
        // Both steal rates end at 100 and the draw must be below the rate, so without the control
        // manager there is neither an attempt nor a success.
        return 100;
    }
    return control->GetRandomNumber(100, InGameControlManager::RandomType::Steal);
}

}  // namespace

// Copies the live list for lookups such as GetRunner and AliveRunners, which read the copy. A
// change of m_ListCurrentRunner has to be followed by this call, or they go on answering with the
// old runners.
void InGameCharacterManager::RebuildRunnersCache() {
    m_CurrentRunnersCache = m_ListCurrentRunner;
}

// Queries

Ref<RunnerControllerSkelton> InGameCharacterManager::GetRunner(int index) const {
    if (index < 0 || index >= static_cast<int>(m_CurrentRunnersCache.size())) return nullptr;
    return m_CurrentRunnersCache[static_cast<size_t>(index)];
}

// Gives the place in the cached list, 0 being the front. An unknown runner is logged and also
// answered with 0, so the number alone does not show that he was found.
int InGameCharacterManager::GetRunnerIndex(const RunnerControllerSkelton* runner) const {
    for (size_t i = 0; i < m_CurrentRunnersCache.size(); ++i) {
        if (m_CurrentRunnersCache[i] == runner) return static_cast<int>(i);
    }
    Engine::Log::Error("FATAL ERROR!!! Can't find runner:" + (runner ? runner->Object().Name() : std::string()) +
                       "!!!");
    return 0;
}

Ref<RunnerControllerSkelton> InGameCharacterManager::LastRunner() const {
    // RemoveRunner and ClearRunner leave m_LastSpawnRunner as it is, so he counts only while the
    // live list still holds him.
    if (!m_LastSpawnRunner || std::ranges::find(m_ListCurrentRunner, m_LastSpawnRunner) == m_ListCurrentRunner.end()) {
        return nullptr;
    }
    return m_LastSpawnRunner;
}

// Wants a living runner, while CheckRunnerOccupyBase below also accepts one who is no longer
// alive. The two can therefore differ for the same base.
Ref<RunnerControllerSkelton> InGameCharacterManager::GetRunnerOccupyBase(BaseType base) const {
    for (const Ref<RunnerControllerSkelton>& runner : m_CurrentRunnersCache) {
        if (runner && runner->IsAlive() && runner->CurrentOccupation() == base) return runner;
    }
    return nullptr;
}

bool InGameCharacterManager::CheckRunnerOccupyBase(BaseType base) const {
    return std::ranges::any_of(m_CurrentRunnersCache, [base](const Ref<RunnerControllerSkelton>& runner) {
        return runner && runner->CurrentOccupation() == base;
    });
}

Ref<RunnerControllerSkelton> InGameCharacterManager::GetRunnerNextOccupyBase(BaseType base) const {
    for (const Ref<RunnerControllerSkelton>& runner : m_CurrentRunnersCache) {
        if (runner && runner->TargetOccupation() == base) return runner;
    }
    return nullptr;
}

Ref<RunnerControllerSkelton> InGameCharacterManager::GetRunnerBeginningOccupyBase(BaseType base) const {
    for (const Ref<RunnerControllerSkelton>& runner : m_CurrentRunnersCache) {
        if (runner && runner->BeginningOccupation() == base) return runner;
    }
    return nullptr;
}

// Counts beginning bases, home included, and not list entries: two runners with the same beginning
// base count once, and a dead one still counts while he is cached.
int InGameCharacterManager::GetNumberOfRunners() const {
    int count = 0;
    for (const BaseType base : {BaseType::First, BaseType::Second, BaseType::Third, BaseType::Home}) {
        if (GetRunnerBeginningOccupyBase(base)) ++count;
    }
    return count;
}

int InGameCharacterManager::CountAliveRunnersNum() const {
    return static_cast<int>(std::ranges::count_if(
        m_CurrentRunnersCache, [](const Ref<RunnerControllerSkelton>& r) { return r && r->IsAlive(); }));
}

int InGameCharacterManager::CountAliveStealRunnersNum() const {
    return static_cast<int>(std::ranges::count_if(m_CurrentRunnersCache, [](const Ref<RunnerControllerSkelton>& r) {
        return r && r->IsAlive() && r->BeginningOccupation() != BaseType::Home;
    }));
}

// Tries third, second, first and then home, so the living runner on the most advanced base wins
// and one still at home comes last. The result is also kept in m_TopRunner, which becomes null
// when nobody fits.
Ref<RunnerControllerSkelton> InGameCharacterManager::GetTopRunner() {
    m_TopRunner = nullptr;
    for (const BaseType base : {BaseType::Third, BaseType::Second, BaseType::First, BaseType::Home}) {
        if (Ref<RunnerControllerSkelton> runner = GetRunnerOccupyBase(base)) {
            m_TopRunner = runner;
            break;
        }
    }
    return m_TopRunner;
}

bool InGameCharacterManager::IsHomeinRunnerIsCurrentBatter() {
    const Ref<RunnerControllerSkelton> top = GetTopRunner();
    return top && top == m_CurrentBatterController;
}

// Accepts only a runner of the live list, so a man already removed cannot become the scorer whom
// SetHomeInRunner stages.
void InGameCharacterManager::OnRunnerHomein(Ref<RunnerControllerSkelton> runner) {
    if (runner && std::ranges::find(m_ListCurrentRunner, runner) != m_ListCurrentRunner.end()) {
        m_LastHomeinRunner = std::move(runner);
    }
}

float InGameCharacterManager::GetProgress(int index) const {
    const Ref<RunnerControllerSkelton> runner = GetRunner(index);
    return runner ? runner->GetProgress() : 0.0f;
}

std::vector<Ref<RunnerControllerSkelton>> InGameCharacterManager::AliveRunners() const {
    std::vector<Ref<RunnerControllerSkelton>> alive;
    for (const Ref<RunnerControllerSkelton>& runner : m_CurrentRunnersCache) {
        if (runner && runner->IsAlive()) alive.push_back(runner);
    }
    return alive;
}

std::vector<Ref<RunnerControllerSkelton>> InGameCharacterManager::AliveRunnersReverse() const {
    std::vector<Ref<RunnerControllerSkelton>> alive = AliveRunners();
    std::ranges::reverse(alive);
    return alive;
}

// The list runs from the front runner back, so the man ahead has a smaller index. From index 2 it
// tries 1 and then 0, passing over runners who are not alive. The front runner gets null.
Ref<RunnerControllerSkelton> InGameCharacterManager::GetAliveNextRunner(
    const Ref<RunnerControllerSkelton>& runner) const {
    for (int i = GetRunnerIndex(runner.Get()) - 1; i >= 0; --i) {
        const Ref<RunnerControllerSkelton>& ahead = m_CurrentRunnersCache[static_cast<size_t>(i)];
        if (ahead && ahead->IsAlive()) return ahead;
    }
    return nullptr;
}

Ref<RunnerControllerSkelton> InGameCharacterManager::GetAlivePrevRunner(
    const Ref<RunnerControllerSkelton>& runner) const {
    for (size_t i = static_cast<size_t>(GetRunnerIndex(runner.Get())) + 1; i < m_CurrentRunnersCache.size(); ++i) {
        const Ref<RunnerControllerSkelton>& behind = m_CurrentRunnersCache[i];
        if (behind && behind->IsAlive()) return behind;
    }
    return nullptr;
}

// Changes of the list

void InGameCharacterManager::SpawnRunner(Ref<RunnerControllerSkelton> player, bool doDetachBat) {
    if (!player) return;
    // A second entry would make him count twice and outlast a removal, because RemoveRunner erases
    // a single entry.
    if (std::ranges::find(m_ListCurrentRunner, player) != m_ListCurrentRunner.end()) {
        Engine::Log::Error("[Runner:b]player=" + player->Object().Name() + " already exists in the list");
        return;
    }
    if (doDetachBat) {
        if (const Ref<BatterControllerSkelton> batter = player.As<BatterControllerSkelton>()) batter->DetachBat();
    }
    // OnSpawn runs before he is listed, so a lookup made from it does not find him yet. He then
    // joins at the end, behind the runners already there.
    player->OnSpawn();
    m_LastSpawnRunner = player;
    m_ListCurrentRunner.push_back(player);
    RebuildRunnersCache();
}

// Puts the batter of a batting slot straight on a base and lists him in base order, where
// SpawnRunner appends. When the slot yields no batter, it logs, returns null and leaves the runner
// list unchanged.
Ref<BatterControllerSkelton> InGameCharacterManager::MakeRunnerAt(BaseType baseType, int index, bool destroyBatter) {
    const Ref<BatterControllerSkelton> runner = SpawnBatter(index, BatterControllerType::Basic, destroyBatter);
    if (!runner) {
        Engine::Log::Error("no batter in batting slot " + std::to_string(index) + " to put on base");
        return nullptr;
    }
    runner->DetachBat();
    runner->OnSpawn();
    // Finds the first runner who began behind the new base and inserts before him. With men on
    // third and first, one for second goes between them; with nobody behind, he goes to the end.
    // GetAliveNextRunner and GetAlivePrevRunner rely on this order.
    const auto place = std::ranges::find_if(m_ListCurrentRunner, [baseType](const Ref<RunnerControllerSkelton>& r) {
        return r && InGameExtension::IsInFrontOf(baseType, r->BeginningOccupation());
    });
    m_ListCurrentRunner.insert(place, runner);
    m_LastSpawnRunner = runner;
    RebuildRunnersCache();
    runner->SetupOnBase(baseType);
    runner->ChangeControlState(GameCharacterController::ControlState::AI);
    if (const Ref<GameCharacterAvatar> avatar = runner->MyAvatar()) avatar->SetApplyRootMotion(true);
    if (const Ref<Engine::Animator> animator = runner->MyAnimator()) {
        animator->SetUpdateMode(Engine::AnimatorUpdateMode::FixedStep);
    }
    return runner;
}

// Taken by value because RemoveRunnerAt passes the list's own entry: the copy keeps the runner
// usable after the erase. Hide comes last, so whatever it sets off already finds list and cache
// without him. An unlisted runner is ignored and not hidden.
void InGameCharacterManager::RemoveRunner(Ref<RunnerControllerSkelton> runner) {
    const auto found = std::ranges::find(m_ListCurrentRunner, runner);
    if (!runner || found == m_ListCurrentRunner.end()) return;
    m_ListCurrentRunner.erase(found);
    RebuildRunnersCache();
    // The last to reach home is a runner of the list: once his run is behind him and he has left it, a later home-in
    // of a player whom the list does not hold must not book him home a second time.
    if (m_LastHomeinRunner == runner) m_LastHomeinRunner = nullptr;
    runner->Hide();
}

void InGameCharacterManager::RemoveRunnerAt(BaseType baseType) {
    for (const Ref<RunnerControllerSkelton>& runner : m_ListCurrentRunner) {
        if (runner && runner->CurrentOccupation() == baseType) {
            RemoveRunner(runner);
            // The erase has made the loop's iterator invalid, so the search must stop here. One
            // call removes one runner at most.
            return;
        }
    }
}

void InGameCharacterManager::ClearRunner() {
    // Hiding a runner may take him out of the list, so the front is read anew on each pass instead
    // of iterating. Comparing it again after the hide keeps the next man from being erased in his
    // place.
    while (!m_ListCurrentRunner.empty()) {
        const Ref<RunnerControllerSkelton> front = m_ListCurrentRunner.front();
        if (front) {
            front->Hide();
        }
        // A destroyed runner, or one whose hide left him listed, is dropped here so that the loop ends.
        if (!m_ListCurrentRunner.empty() && m_ListCurrentRunner.front() == front) {
            m_ListCurrentRunner.erase(m_ListCurrentRunner.begin());
        }
    }
    RebuildRunnersCache();
    m_LastHomeinRunner = nullptr;
}

// Takes the play's running back. If the current batter spawned last, he leaves the end of the
// list, where SpawnRunner put him, and the new last entry becomes the last spawned. The dead list
// is dropped without removing its runners, and all who remain cached return to the base they began
// on.
void InGameCharacterManager::RevertRunner() {
    if (m_LastSpawnRunner && m_LastSpawnRunner == m_CurrentBatterController && !m_ListCurrentRunner.empty()) {
        const Ref<RunnerControllerSkelton> last = m_ListCurrentRunner.back();
        if (last) last->RevertRunning();
        m_ListCurrentRunner.pop_back();
        if (m_LastHomeinRunner == last) m_LastHomeinRunner = nullptr;
        m_LastSpawnRunner = m_ListCurrentRunner.empty() ? nullptr : m_ListCurrentRunner.back();
        RebuildRunnersCache();
    }
    m_HashSetDeadRunner.clear();
    for (const Ref<RunnerControllerSkelton>& runner : m_CurrentRunnersCache) {
        if (runner) runner->SetupOnBase(runner->BeginningOccupation());
    }
}

void InGameCharacterManager::RegisterRunnerToDeadList(Ref<RunnerControllerSkelton> leaver) {
    // The vector is used as a set: a runner entered twice would be removed and reset twice.
    if (leaver && std::ranges::find(m_HashSetDeadRunner, leaver) == m_HashSetDeadRunner.end()) {
        m_HashSetDeadRunner.push_back(leaver);
    }
}

void InGameCharacterManager::ExecuteRemoveRunnerInDeadList() {
    // The list is moved aside, so a runner registered during the removals goes into the emptied
    // member and does not disturb the loop. The clear is needed because a moved-from vector has no
    // guaranteed content.
    const std::vector<Ref<RunnerControllerSkelton>> dead = std::move(m_HashSetDeadRunner);
    m_HashSetDeadRunner.clear();
    for (const Ref<RunnerControllerSkelton>& runner : dead) {
        if (!runner) continue;
        RemoveRunner(runner);
        runner->ResetAction();
    }
}

// Dead runners go first, which also rebuilds the cache, so the loop below sees only those who
// carry on.
void InGameCharacterManager::ResetRunnerOnePlay() {
    m_ListOutRunner.clear();
    ExecuteRemoveRunnerInDeadList();
    for (const Ref<RunnerControllerSkelton>& runner : m_CurrentRunnersCache) {
        if (runner && runner->IsAlive()) runner->ResetOnePlay();
    }
}

void InGameCharacterManager::SetVisibleAllRunner(bool v) {
    for (const Ref<RunnerControllerSkelton>& runner : m_CurrentRunnersCache) {
        if (!runner) continue;
        if (v) {
            runner->Visible();
        } else {
            runner->Hidden();
        }
    }
}

// Brings the living runners out of their leads at once by running their updates in a loop. Those
// who began at home are left out. Should a lead not end within the step limit, the loop gives up
// and the final play and step still follow.
void InGameCharacterManager::ForceEndSecondLead() {
    for (const Ref<RunnerControllerSkelton>& runner : m_CurrentRunnersCache) {
        if (!runner || !runner->IsAlive() || runner->BeginningOccupation() == BaseType::Home) continue;
        const Ref<RunnerAvatarSkelton> avatar = runner->MyAvatar().As<RunnerAvatarSkelton>();
        if (!avatar) continue;
        for (int step = 0;
             step < kMaxLeadEndSteps && (avatar->IsPlayingLeadIdleBefore() || avatar->IsPlayingSecondLead()); ++step) {
            runner->UpdateMe();
        }
        avatar->SetAnimPlay(avatar->FullPathHash(), 0.0f, 1.0f);
        // A step of no length applies the state just set without letting time pass.
        if (const Ref<Engine::Animator> animator = runner->MyAnimator()) animator->Step(0.0f);
    }
}

void InGameCharacterManager::AlignSecondLead(float seconds) {
    // An infinite or NaN time is refused: a NaN can slip through a clamp, and converting it to int
    // is undefined.
    if (!std::isfinite(seconds)) return;
    const float bounded = Math::Clamp(seconds, 0.0f, static_cast<float>(kMaxLeadEndSteps) / kFixedStepsPerSecond);
    // Adding a half rounds to the nearest step: 0.52 seconds is 31.2 steps, and 31.7 is cut to 31.
    // Times above 10 seconds count as 600 steps.
    const int steps = static_cast<int>(bounded * kFixedStepsPerSecond + 0.5f);
    for (const Ref<RunnerControllerSkelton>& runner : m_CurrentRunnersCache) {
        if (!runner || !runner->IsAlive() || !runner->IsLeading() || runner->BeginningOccupation() == BaseType::Home)
            continue;
        runner->AlignSecondLead(steps);
    }
}

void InGameCharacterManager::AlignRunWithPitch(float seconds, int stealDelaySteps) {
    if (!std::isfinite(seconds)) return;
    const float bounded = Math::Clamp(seconds, 0.0f, static_cast<float>(kMaxLeadEndSteps) / kFixedStepsPerSecond);
    const int sincePitch = static_cast<int>(bounded * kFixedStepsPerSecond + 0.5f);
    // As the runners' minds wait: every runner who takes part in a steal waits its delay, a squeeze or a forced
    // start goes at once. Runners on second and third do not steal.
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const bool squeeze = InGameManager::IsValid() && InGameManager::GameSettings() && InGameManager::SqueezeMode();
    const bool stealing =
        stealDelaySteps > 0 && !squeeze && book && !(book->DiamondCount().second && book->DiamondCount().third);
    for (const Ref<RunnerControllerSkelton>& runner : m_CurrentRunnersCache) {
        if (!runner || !runner->IsAlive() || runner->BeginningOccupation() == BaseType::Home) continue;
        const int delay = stealing && runner->BeginningOccupation() != BaseType::Third ? stealDelaySteps : 0;
        // With 90 steps since the pitch and a delay of 20, a stealing runner from first is moved
        // on by 70 steps and one from third by the full 90. A delay longer than the time since the
        // pitch gives 0.
        runner->AlignRunFromLead(std::max(sincePitch - delay, 0));
    }
}

// Steals

Ref<GameCharacterController> InGameCharacterManager::GetStealRunner() const {
    Ref<RunnerControllerSkelton> chosen;
    for (const Ref<RunnerControllerSkelton>& runner : m_CurrentRunnersCache) {
        if (!runner || !runner->IsAlive() || runner->BeginningOccupation() == BaseType::Third) continue;
        // Keeps the runner whose beginning base has the greatest enum value. Men from third were
        // passed over above, so with runners on third and first the one from first is chosen.
        if (!chosen ||
            static_cast<int>(runner->BeginningOccupation()) > static_cast<int>(chosen->BeginningOccupation())) {
            chosen = runner;
        }
    }
    return chosen;
}

// Counts of 0, 1 and 2 give 50, 75 and 100 percent; a count of 3 would make 125 and is held at
// 100.
int InGameCharacterManager::GetAttemptStealRate(int stealAttemptCount) {
    return std::clamp(50 + 25 * stealAttemptCount, 0, 100);
}

// Each call with a runner draws a new steal number, so a caller must keep the answer and not ask
// twice for the same decision. Without a runner nothing is drawn.
bool InGameCharacterManager::IsRunnerAttemptSteal(Ref<GameCharacterController> stealRunner, int stealAttemptCount) {
    if (!stealRunner) return false;
    return DrawSteal() < GetAttemptStealRate(stealAttemptCount);
}

// The flag is set before the rows are read, so a missing row is logged once and not asked for
// again. Rows are reached by adding i to StealCheckParam1, so their enumerators must follow one
// another.
void InGameCharacterManager::CreateStealCheckParam() {
    if (m_isCreatedStealCheckParam) return;
    m_isCreatedStealCheckParam = true;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    for (size_t i = 0; i < m_stealCheckParam.size(); ++i) {
        const auto id =
            static_cast<ConfigParameter>(static_cast<int>(ConfigParameter::StealCheckParam1) + static_cast<int>(i));
        const GameParameterConfigData* row = data ? data->GetGameParameterConfigData(id) : nullptr;
        if (row) {
            m_stealCheckParam[i] = *row;
        } else {
            Engine::Log::Error("no steal table row " + EnumName(id));
        }
    }
}

// Starts from a value for the runner's base, adds the rank difference times param3 and scales by
// the pitch speed. A value of 80, ranks 5 and 3 and a param3 of 4 make 88; a factor of 0.5 then
// gives 44 percent. Missing data gives 0, so the steal fails.
int InGameCharacterManager::GetSuccessStealRate(Ref<GameCharacterController> stealRunner) {
    const Ref<RunnerControllerSkelton> runner = stealRunner.As<RunnerControllerSkelton>();
    if (!runner || !m_CatcherController || !runner->MyData() || !m_CatcherController->MyData()) return 0;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const GameParameterConfigData* param =
        data ? data->GetGameParameterConfigData(ConfigParameter::StealParam) : nullptr;
    if (!param) {
        Engine::Log::Error("no steal parameters");
        return 0;
    }
    int value = static_cast<int>(runner->BeginningOccupation() == BaseType::First ? param->param1 : param->param2);
    const int rankDiff = static_cast<int>(runner->MyData()->RunningRank()) -
                         static_cast<int>(m_CatcherController->MyData()->ThrowingRank());
    value += static_cast<int>(static_cast<float>(rankDiff) * param->param3);
    // The limit here is 150, so a strong runner keeps a reserve against the factor: 120 at 0.7
    // still makes 84, while 150 at 0.7 makes 105 and is cut to 100 at the end.
    const float base = static_cast<float>(std::clamp(value, 0, 150));
    CreateStealCheckParam();
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const float speed = shots ? shots->PitchingSpeed() : 0.0f;
    float rate = kFastestPitchStealRate;
    for (const GameParameterConfigData& row : m_stealCheckParam) {
        // The first row whose limit lies above the speed wins, so the rows must rise in param1.
        // With limits of 120 and 140 a pitch of 130 takes the second row; one of exactly 140
        // passes both and keeps kFastestPitchStealRate.
        if (row.param1 > speed) {
            rate = row.param2;
            break;
        }
    }
    return std::clamp(static_cast<int>(base * rate), 0, 100);
}

bool InGameCharacterManager::IsRunnerStealSuccess(Ref<GameCharacterController> stealRunner) {
    if (!stealRunner) return false;
    return DrawSteal() < GetSuccessStealRate(stealRunner);
}

// Works from a result already drawn and passed in as isSuccess. It weighs the defence's frames for
// pitch, reaction, throwing motion and throw against three quarters of the running time, and turns
// the margin into frames to wait. A missing runner, catcher, field or ball shot manager gives 0.
int InGameCharacterManager::GetRunnerStealDelayFrame(Ref<GameCharacterController> stealRunner, bool isSuccess) {
    const Ref<RunnerControllerSkelton> runner = stealRunner.As<RunnerControllerSkelton>();
    if (!runner || !m_CatcherController) return 0;
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (!field || !shots) {
        Engine::Log::Error("steal delay without the field or the ball shots");
        return 0;
    }
    const BaseType targetBase = InGameExtension::Next(runner->BeginningOccupation());
    const Vector3 home = field->GetBasePoint(BaseType::Home);
    const Vector3 target = field->GetBasePoint(targetBase);

    // Measured from where he stands now, so a lead shortens the run, and the speed he already has
    // counts as well.
    const float distance = HorizontalLength(target - runner->Object().Position());
    const float speed = runner->UnitMove() ? HorizontalLength(runner->UnitMove()->Velocity()) : 0.0f;
    const int runFrames =
        AI::PathPlanner::SimulateFrameRunToTarget(distance, speed, runner->RunningSpeed(), runner->Acceleration());
    const Ref<DefenseControllerSkelton> catcher(m_CatcherController);
    const int throwFrames =
        shots->CalculateFrameOfThrowingFor(catcher->Throwing(), home, target, catcher->isLaserBeam(), true);
    const int motionFrames =
        MotionDefine::ThrowFrame(AI::StateDefenseUtil::SelectThrowMotionKillRunner(catcher, target, targetBase));
    const int reactionFrames = catcher->GetReactionRate(false);
    int pitchFrames = 0;
    // Converts kilometres per hour: 144 becomes 40 metres per second, and a pitch over 20 metres
    // then takes half a second, or 30 frames.
    const float metresPerSecond = shots->PitchingSpeed() * 1000.0f / 3600.0f;
    // A pitch of no speed has not been thrown: it adds nothing rather than an endless flight.
    if (m_PitcherController && metresPerSecond > 0.0f) {
        const float pitchDistance = HorizontalLength(home - m_PitcherController->Object().Position());
        pitchFrames = static_cast<int>(pitchDistance / metresPerSecond * kFixedStepsPerSecond);
    }
    // A positive total is time the runner has to spare. With 60 frames of throw, 20 of motion, 10
    // of reaction, 30 of pitch and a run of 80, it is 120 - 60 = 60.
    const int total = throwFrames + motionFrames + reactionFrames + pitchFrames -
                      static_cast<int>(static_cast<float>(runFrames) * 0.75f);
    if (isSuccess) {
        // A successful runner starts without delay, except toward second with a margin above
        // STEAL_SUCCESS_CHECK_FRAME, where he waits a fixed number of frames.
        return targetBase == BaseType::Second && total > STEAL_SUCCESS_CHECK_FRAME ? STEAL_SUCCESS_ADD_FRAME : 0;
    }
    // A runner who is to fail waits his spare time away, up to STEAL_FAILAR_MAX_DELAY_FRAME. A
    // total of 5 gives 5 plus STEAL_FAILAR_ADD_FRAME; one of -12 counts as 0 and gets the same
    // addition.
    const int delay = std::max(total, 0);
    if (delay < kFailureShortMargin) return delay + STEAL_FAILAR_ADD_FRAME;
    return std::min(delay, STEAL_FAILAR_MAX_DELAY_FRAME);
}

}  // namespace Korvex
