/*
 * Directs the trees that think for the players of a match. It gives each player a tree from a
 * pool, turns match events into blackboard updates and messages, and answers questions about the
 * fielders' catch plans. `Initialize` creates the shared parts, and `Setup` must follow before the
 * plan questions are asked, since it fills the index list they walk. For some decisions an event
 * just raises a flag, and the check behind it is repeated step by step until the ball and the
 * plans allow an answer.
 */
#include "src/match/ai/InGameAIMaster.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/KTool.h"
#include "src/match/ai/runner/RunnerHelper.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

REGISTER(InGameAIMaster)

namespace {

// The distance limits are squared so that they compare directly with `HorizontalLengthSqr`: 35 *
// 35 = 1225.
constexpr float kInfieldDistanceSqr = 1225.0f;   // 35 m
constexpr float kOutfieldDistanceSqr = 2500.0f;  // 50 m
// Cosine of 15 degrees. The z of a unit direction exceeds it just when the direction lies within
// 15 degrees of the z axis.
constexpr float kCos15 = 0.9659258f;
// Metres by which a fielder may miss the landing point and still count as reaching it.
constexpr float kReachMargin = 2.0f;
constexpr float kBreakInfieldDistanceSqr = 2025.0f;  // 45 m
// 180 divided by pi, for the result of `std::acos`.
constexpr float kRadToDeg = 57.29578f;

// Rests on the order of `DefenseIndex`: from Left upwards are outfielders, and everything up to
// Short counts as an infielder. Reordering the enum would break both tests.
bool IsOutfielder(DefenseIndex index) {
    return index >= DefenseIndex::Left;
}
bool IsInfielder(DefenseIndex index) {
    return index <= DefenseIndex::Short;
}

// The outfielders who may chase a very long hit, by its direction. Unassigned fills an unused slot
// and is skipped by `CheckDecideChaseBigShot`; for other hits both slots are unused, so nobody is
// named.
std::array<RoleType, 2> BigShotCandidates(BattedBallProperty property) {
    switch (property) {
        case BattedBallProperty::ToweringDriveLeft: return {RoleType::Left, RoleType::Unassigned};
        case BattedBallProperty::ToweringDriveBetweenLeftAndCenter: return {RoleType::Left, RoleType::Center};
        case BattedBallProperty::ToweringDriveCenter: return {RoleType::Unassigned, RoleType::Center};
        case BattedBallProperty::ToweringDriveBetweenRightAndCenter: return {RoleType::Center, RoleType::Right};
        case BattedBallProperty::ToweringDriveRight: return {RoleType::Right, RoleType::Unassigned};
        default: return {RoleType::Unassigned, RoleType::Unassigned};
    }
}

// Every role binds its tree class at start-up, so a missing one is a build that left a role out: that player stands
// still.
void ReportMissingTree(Pool::AIType type) {
    Engine::Log::Error("No AI tree is bound to " + std::string(EnumName(type)));
}

}  // namespace

// Pitcher and catcher have no row, because `SetupBasicAI` fetches them through accessors of their
// own. It reads the role and the tree type here; the base is a filler.
const std::array<InGameAIMaster::AICorrespondenceData, 7> InGameAIMaster::m_AICoTblDefense = {{
    {RoleType::First, Pool::AIType::First, BaseType::Home},
    {RoleType::Second, Pool::AIType::Second, BaseType::Home},
    {RoleType::Third, Pool::AIType::Third, BaseType::Home},
    {RoleType::Short, Pool::AIType::Short, BaseType::Home},
    {RoleType::Left, Pool::AIType::Left, BaseType::Home},
    {RoleType::Center, Pool::AIType::Center, BaseType::Home},
    {RoleType::Right, Pool::AIType::Right, BaseType::Home},
}};

// The other way round: the base finds the runner and the role is the filler.
const std::array<InGameAIMaster::AICorrespondenceData, 3> InGameAIMaster::m_AICoTblRunner = {{
    {RoleType::Unassigned, Pool::AIType::FirstRunner, BaseType::First},
    {RoleType::Unassigned, Pool::AIType::SecondRunner, BaseType::Second},
    {RoleType::Unassigned, Pool::AIType::ThirdRunner, BaseType::Third},
}};

void InGameAIMaster::Initialize() {
    m_Blackboard = Object().GetOrAddComponent<AI::Blackboard>();
    m_CatcherSelector = Object().GetOrAddComponent<AI::CatcherSelector>();
    // Has to exist before the `Clear` at the end, which sends all trees back to it.
    if (!m_Pool) m_Pool = std::make_unique<Pool>();
    IsSetup = false;
    // The object stays inactive until `Setup` switches it on.
    Object().SetActive(false);
    Clear();
}

void InGameAIMaster::OnDestroyed() {
    StopAllRoutines();
    SingletonComponent::OnDestroyed();
}

void InGameAIMaster::Setup() {
    IsSetup = true;
    Object().SetActive(true);
    // The plan questions below loop over this list and not over the enum, so it must hold all nine
    // indexes before the first of them.
    for (int i = 0; i < 9; ++i) defenseIndexes[static_cast<size_t>(i)] = static_cast<DefenseIndex>(i);
    RunnerHelper::I()->Setup();
}

// Takes back all trees and resets the plans and pending checks. Players need trees again
// afterwards, from `SetupBasicAI` or `SetRunnerAITo`.
void InGameAIMaster::Clear() {
    m_Pool->DespawnAll();
    m_CatcherSelector->Clear();
    m_Blackboard->Clear();
    m_CheckBreakInfield = false;
    m_CheckDecideChaseBigShot = false;
    CanPitch = false;
    m_WaitingEndOnePlay = false;
}

void InGameAIMaster::OnFrame() {
    // Once supervised, the end of the play is checked from `UpdateMe`, together with the other two
    // checks.
    if (!m_IsSupervised) CheckEndOnePlay();
}

void InGameAIMaster::SetupBasicAI() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;  // a match without players has nobody to think for
    // Gives one player his tree. A missing player is passed over in silence, while a missing tree
    // is reported; in both cases the others still get theirs.
    const auto give = [this](Pool::AIType type, const Ref<GameCharacterController>& owner) {
        if (!owner) return;
        IStateCharacter* tree = m_Pool->SpawnAI(type);
        if (!tree) {
            ReportMissingTree(type);
            return;
        }
        // The tree must know its owner before its node becomes his state.
        tree->Setup(owner);
        owner->ChangeAIState(m_Pool->TreeNode(type));
    };
    give(Pool::AIType::Pitcher, characters->CurrentPitcherController());
    give(Pool::AIType::Catcher, characters->CurrentCatcherController());
    for (const AICorrespondenceData& row : m_AICoTblDefense) {
        if (const Ref<DefenseControllerSkelton> fielder = characters->GetDefense(row.Role)) give(row.AIType, fielder);
    }
    give(Pool::AIType::Batter, characters->CurrentBatterController());
    // An empty base has no runner, so its tree stays in the pool.
    for (const AICorrespondenceData& row : m_AICoTblRunner) {
        if (const Ref<RunnerControllerSkelton> runner = characters->GetRunnerOccupyBase(row.BaseType)) {
            give(row.AIType, runner);
        }
    }
}

// Gives a single runner a fresh tree, chosen by the base he started the play on. The third-base
// tree serves any start other than First and Second. `target` must not be null.
void InGameAIMaster::SetRunnerAITo(Ref<RunnerControllerSkelton> target) {
    Pool::AIType type = Pool::AIType::ThirdRunner;
    if (target->BeginningOccupation() == BaseType::First) type = Pool::AIType::FirstRunner;
    if (target->BeginningOccupation() == BaseType::Second) type = Pool::AIType::SecondRunner;
    // The tree already out for this type goes back first, so the new one takes its place.
    m_Pool->DespawnAI(type);
    IStateCharacter* tree = m_Pool->SpawnAI(type);
    if (!tree) {
        ReportMissingTree(type);
        return;
    }
    tree->Setup(target);
    target->ChangeAIState(m_Pool->TreeNode(type));
}

void InGameAIMaster::OnPitcherRelease() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> batter = characters ? characters->CurrentBatterController() : nullptr;
    if (!batter) return;
    // The broadcast in the next line goes to runners and fielders, so the batter is told on his
    // own.
    batter->SendMessageToAI(Message(MessageID::StartPitching));
    SendMessageToAI(MessageID::StartPitching, nullptr, nullptr, BaseType::Home);
}

void InGameAIMaster::OnImpact() {
    // The basics must be on the blackboard before the selection and the message, so that whoever
    // thinks next finds the data of this hit and not of the last.
    AggregateBasicInfo();
    m_CatcherSelector->Select(true);
    SendMessageToAI(MessageID::Impact, nullptr, nullptr, BaseType::Home);
}

void InGameAIMaster::OnStealEtc() {
    AggregateBasicInfo();
    // No ball was hit, so `false` makes the plans ready at once, and no Impact message goes out.
    m_CatcherSelector->Select(false);
}

void InGameAIMaster::OnCatch(Ref<DefenseControllerSkelton> ballCatcher, bool isBattedBall) {
    SendMessageToAI(MessageID::BallCatched, ballCatcher, nullptr, BaseType::Home);
    // A batted ball involves no throw, so the pass data is left as it is.
    if (isBattedBall) return;
    DefenseWork& work = m_Blackboard->DefenseWork();
    // Read before the clear, which sets the target back to Home. On a throw to Third caught by a
    // fielder who does not cover Third, the target becomes Third again; caught by the man covering
    // it, it stays Home.
    const BaseType target = work.PassInfo().TargetBase();
    work.ClearPassInfo();
    // A relay man caught it: where the ball is going stays known.
    if (!ballCatcher || ballCatcher->Role() != work.GetBaseCoverRole(target)) work.PassInfo().SetTargetBase(target);
}

void InGameAIMaster::OnWalkOff() {
    // The play does not end here: `CheckEndOnePlay` ends it once no throw is under way and
    // somebody holds the ball.
    m_WaitingEndOnePlay = true;
    SendMessageToAI(MessageID::WalkOff, nullptr, nullptr, BaseType::Home);
}

void InGameAIMaster::OnGoToBase(Ref<DefenseControllerSkelton> defense, BaseType targetBase) {
    SendMessageToAI(MessageID::GoToBase, defense, nullptr, targetBase);
    SetBaseCover(defense, targetBase);
}

void InGameAIMaster::SetBaseCover(Ref<DefenseControllerSkelton> cover, BaseType baseType) {
    // A null fielder leaves the base uncovered. The `false` keeps the request table out of it, so
    // an open request for this base remains.
    m_Blackboard->DefenseWork().SetBaseCoverRole(baseType, cover ? cover->Role() : RoleType::Unassigned, false);
}

Ref<DefenseControllerSkelton> InGameAIMaster::GetBaseCover(BaseType baseType) {
    return InGameCharacterManager::I()->GetDefense(m_Blackboard->DefenseWork().GetBaseCoverRole(baseType));
}

void InGameAIMaster::OnCatchError(Ref<DefenseControllerSkelton> defense, bool fumble) {
    if (fumble) {
        for (const Ref<DefenseControllerSkelton>& other : InGameCharacterManager::I()->CurrentDefenseControllers()) {
            // After a fumble the others count as decided with no catch, so nobody waits for them.
            // The man who fumbled keeps his own plan.
            if (other && other != defense) m_Blackboard->DefenseWork().GetCatchData(other->DefenseIndex()).Finish();
        }
    }
    SendMessageToAI(fumble ? MessageID::CatchErrorFumble : MessageID::CatchErrorTunnel, defense, nullptr,
                    BaseType::Home);
}

void InGameAIMaster::OnThrowError() {
    DefenseWork& work = m_Blackboard->DefenseWork();
    // The plans made for the earlier flight no longer hold: they become undecided again, and the
    // throw is forgotten.
    work.ClearCatchData();
    work.ClearPassInfo();
    for (const Ref<RunnerControllerSkelton>& runner : InGameCharacterManager::I()->CurrentRunners()) {
        if (runner && runner->IsAlive()) {
            // The thinking is stored under the base where the runner began the play, not where he
            // is now.
            m_Blackboard->OffenseWork().GetRunnerThinking(runner->BeginningOccupation()).SetRethinkMoveUp(true);
        }
    }
}

void InGameAIMaster::OnCatchPosture(Ref<DefenseControllerSkelton> defense, bool isFlyCatchWithNoError) {
    SendMessageToAI(isFlyCatchWithNoError ? MessageID::FlyCatchPosture : MessageID::CatchPosture, defense, nullptr,
                    BaseType::Home);
}

// Sends one message to the living runners and then to the fielders. Without a character manager
// nobody receives it. Which of the arguments carry meaning depends on the id; callers pass null
// and Home for the rest.
void InGameAIMaster::SendMessageToAI(MessageID id, Ref<DefenseControllerSkelton> defense,
                                     Ref<RunnerControllerSkelton> runner, BaseType targetBase) {
    m_SendMsg.Id = id;
    m_SendMsg.TargetBase = targetBase;
    m_SendMsg.TargetDefense = std::move(defense);
    m_SendMsg.TargetRunner = std::move(runner);
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters) {
        for (const Ref<RunnerControllerSkelton>& each : characters->CurrentRunners()) {
            if (each && each->IsAlive()) each->SendMessageToAI(m_SendMsg);
        }
    }
    for (const Ref<DefenseControllerSkelton>& each :
         characters ? characters->CurrentDefenseControllers() : std::vector<Ref<DefenseControllerSkelton>>()) {
        if (each) each->SendMessageToAI(m_SendMsg);
    }
    // The message is a member and outlives the call, so the references are dropped to keep no
    // player attached to it between sends.
    m_SendMsg.TargetDefense = nullptr;
    m_SendMsg.TargetRunner = nullptr;
}

void InGameAIMaster::AggregateBasicInfo() {
    m_Blackboard->DefenseWork().SetIsBunt(InGameUmpire::I()->IsBatterBunt());
    m_Blackboard->OffenseWork().SetDiamondCount(InGameScoreManager::I()->DiamondCount());
    JudgeInfieldOrOutfield();
}

// Errors are allowed unless the fielding side is behind. In the top half the home side fields: at
// 2 to 3 the answer is false, at 3 to 3 it is true. In the bottom half the away side fields, and
// home 3 to away 2 gives false.
bool InGameAIMaster::IsErrorEnabled(int homeScore, int awayScore, bool isTop) {
    return isTop ? !(homeScore < awayScore) : !(homeScore > awayScore);
}

bool InGameAIMaster::IsErrorEnabled() const {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return IsErrorEnabled(book->HomeScore(), book->AwayScore(), book->IsCurrentTop());
}

// Decided does not mean catching: a fielder who has given up is ready too.
bool InGameAIMaster::IsAllFielderDecidesCatchStance() const {
    for (const DefenseIndex index : defenseIndexes) {
        if (!Plan(index).IsReady()) return false;
    }
    return true;
}

bool InGameAIMaster::IsAllOutFielderDecidesCatchStance() const {
    for (const DefenseIndex index : defenseIndexes) {
        if (IsOutfielder(index) && !Plan(index).IsReady()) return false;
    }
    return true;
}

bool InGameAIMaster::IsAnyFielderDecidesCatchFly() const {
    // An open plan may still change, so its fly flag does not count yet.
    for (const DefenseIndex index : defenseIndexes) {
        if (Plan(index).IsReady() && Plan(index).IsFlyOut()) return true;
    }
    return false;
}

bool InGameAIMaster::IsInfielderDecidesCatchFly() const {
    for (const DefenseIndex index : defenseIndexes) {
        if (IsInfielder(index) && Plan(index).IsReady() && Plan(index).IsFlyOut()) return true;
    }
    return false;
}

// Takes the first match in index order; null when no outfielder has settled on a fly catch.
Ref<DefenseControllerSkelton> InGameAIMaster::GetOutFielderDecidesCatchFly() const {
    for (const DefenseIndex index : defenseIndexes) {
        if (IsOutfielder(index) && Plan(index).IsReady() && Plan(index).IsFlyOut()) {
            return InGameCharacterManager::I()->GetDefense(KTool::ConvertDIToRole(index));
        }
    }
    return nullptr;
}

// Not the opposite of `IsAnyFielderDecidesCatchFly`. With eight plans ready without a fly catch
// and the ninth still open, both are false.
bool InGameAIMaster::IsAllFielderGiveUpToCatchFly() const {
    for (const DefenseIndex index : defenseIndexes) {
        if (!Plan(index).IsReady() || Plan(index).IsFlyOut()) return false;
    }
    return true;
}

bool InGameAIMaster::IsAllInfielderGiveUpToCatch() const {
    using Kind = CatchData::CatchKind;
    for (const DefenseIndex index : defenseIndexes) {
        if (!IsInfielder(index)) continue;
        const CatchData& plan = Plan(index);
        if (!plan.IsReady()) return false;
        const Kind kind = plan.Kind();
        // Trying for the ball with TryCatchDirect or TryVerticalJump counts as giving up, since
        // neither ends in a catch. Backup and Foul do not count, so an infielder with such a plan
        // makes the answer false.
        if (kind != Kind::None && kind != Kind::TurnRound && kind != Kind::TryCatchDirect &&
            kind != Kind::TryVerticalJump) {
            return false;
        }
    }
    return true;
}

bool InGameAIMaster::IsExistBackupToCatch() const {
    for (const DefenseIndex index : defenseIndexes) {
        const CatchData& plan = Plan(index);
        if (!plan.IsReady()) return false;
        if (plan.Kind() == CatchData::CatchKind::Backup) return true;
    }
    return false;
}

// Tells whether this fielder goes ahead of all others for the ball: by catch frame, then move
// frame, then index. His own plan is not tested for readiness, so ask once it is decided.
bool InGameAIMaster::IsBallCatchRole(DefenseIndex index) const {
    using Kind = CatchData::CatchKind;
    const CatchData& mine = Plan(index);
    for (const DefenseIndex otherIndex : defenseIndexes) {
        if (otherIndex == index) continue;
        const CatchData& other = Plan(otherIndex);
        // Rivals who are undecided or will not catch do not compete. An answer of true can
        // therefore turn false when another plan becomes ready.
        if (!other.IsReady() || other.Kind() == Kind::None || other.Kind() == Kind::TryCatchDirect ||
            other.Kind() == Kind::TryVerticalJump) {
            continue;
        }
        if (mine.CatchFrame() < other.CatchFrame()) continue;
        if (mine.CatchFrame() > other.CatchFrame()) return false;
        // Reached with equal catch frames. With both at 90, a move frame of 20 goes ahead of one
        // of 25.
        if (mine.MoveFrame() < other.MoveFrame()) continue;
        if (mine.MoveFrame() > other.MoveFrame()) return false;
        // On a full tie the higher index has the ball: between 3 and 6 it is 6. Some strict rule
        // is needed here, or two fielders would both claim it or both leave it.
        if (otherIndex < index) continue;
        return false;
    }
    return true;
}

int InGameAIMaster::GetMinCatchFrame() const {
    // An early minimum could be undercut by a plan still open. `kNoFrame` thus means either "not
    // decided yet" or "nobody catches".
    if (!IsAllFielderDecidesCatchStance()) return kNoFrame;
    int least = kNoFrame;
    for (const DefenseIndex index : defenseIndexes) least = std::min(least, Plan(index).CatchFrame());
    return least;
}

// Over when no living runner is moving or waiting to move; with no runner alive it is true at
// once.
bool InGameAIMaster::IsEndOnePlay() const {
    for (const Ref<RunnerControllerSkelton>& runner : InGameCharacterManager::I()->CurrentRunners()) {
        if (!runner || !runner->IsAlive()) continue;
        if (m_Blackboard->OffenseWork().GetRunnerThinking(runner->BeginningOccupation()).Status() !=
            RunnerThinking::RunningStatus::Stop) {
            return false;
        }
    }
    return true;
}

bool InGameAIMaster::IsNextPlayRunnerStealFor4BB() const {
    int inPlay = 0;
    for (const Ref<RunnerControllerSkelton>& runner : InGameCharacterManager::I()->CurrentRunners()) {
        if (runner && runner->IsAlive()) ++inPlay;
    }
    const bool secondSteals = m_Blackboard->OffenseWork().GetRunnerThinking(BaseType::Second).Status() ==
                              RunnerThinking::RunningStatus::Steal;
    // False in a single case: exactly one runner is alive and the one who began on second is
    // stealing. With two alive it is true whatever second does.
    return !(inPlay == 1 && secondSteals);
}

// Sorts the hit by its predicted landing point: under 35 m from home is infield, over 50 m
// outfield. In between it depends on whether one of the two nearest infielders can be there when
// the ball first touches the ground.
void InGameAIMaster::JudgeInfieldOrOutfield() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field->Ball();
    OffenseWork& offense = m_Blackboard->OffenseWork();
    const Vector3 landing = ball->PredictionFallPoint();
    const Vector3 home = field->GetBasePoint(BaseType::Home);
    const float distanceSqr = InGameExtension::HorizontalLengthSqr(landing, home);
    if (distanceSqr < kInfieldDistanceSqr) {
        offense.SetBallType(OffenseWork::BattedBallType::Infield);
        return;
    }
    if (distanceSqr > kOutfieldDistanceSqr) {
        offense.SetBallType(OffenseWork::BattedBallType::Outfield);
        return;
    }
    Vector3 direction(landing.x - home.x, 0.0f, landing.z - home.z);
    // The landing point is at least 35 m from home here, so the length is never zero.
    direction = direction.Normalized();
    std::array<RoleType, 2> pair{RoleType::First, RoleType::Second};
    // Close to the middle, second and short are asked. Otherwise the sign of x picks the side:
    // negative is the side of third base, and the default pair covers the other.
    if (direction.z > kCos15) {
        pair = {RoleType::Second, RoleType::Short};
    } else if (landing.x < 0.0f) {
        pair = {RoleType::Third, RoleType::Short};
    }
    // Set first as the answer for the case that neither man gets there; the loop overrides it.
    offense.SetBallType(OffenseWork::BattedBallType::Outfield);
    const float frames = static_cast<float>(ball->PredictionFrameToTouchGroundFirst());
    for (const RoleType role : pair) {
        const Ref<DefenseControllerSkelton> fielder = InGameCharacterManager::I()->GetDefense(role);
        if (!fielder) continue;
        const float reach = std::sqrt(InGameExtension::HorizontalLengthSqr(fielder->CurrentPosition(), landing));
        // Frames are sixtieths of a second. With 120 frames and a speed of 7 he covers 14 m: from
        // 15.5 m away he is 1.5 m short, which still makes it infield, but from 17 m he is 3 m
        // short.
        if (reach - frames * fielder->RunningSpeed() / 60.0f <= kReachMargin) {
            offense.SetBallType(OffenseWork::BattedBallType::Infield);
            return;
        }
    }
}

// Finds the sector an angle falls in. The bounds run from high to low, and each neighbouring pair
// encloses one sector, so there is one sector fewer than bounds.
std::optional<int> InGameAIMaster::LineTypeOfAngle(float degrees) {
    const auto& bounds = AngleThreshouldsForInnerDefenseBattingLineType;
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        // Both ends belong to the sector, so a shared bound goes to the earlier one. With bounds
        // of 30, 10 and -10, an angle of 10 gives 0, an angle of 0 gives 1, and 40 gives nothing.
        if (bounds[i + 1] <= degrees && degrees <= bounds[i]) return static_cast<int>(i);
    }
    return std::nullopt;
}

void InGameAIMaster::OnStartSupervised() {
    m_IsSupervised = true;
    InvokeAI();
}

void InGameAIMaster::InvokeAI() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const Ref<BattingBallBehaviour> ball = InGameFieldManager::I()->Ball();
    // Assigned outright, so a foul also drops a check left from before. The flag for the long hit
    // below is just raised, and falls when a chaser is found or in `Clear`.
    m_CheckBreakInfield = !ball->IsScheduledToFoul() && umpire->IsBreakInfield();
    if (umpire->IsLastHitIsBigShotProperty()) m_CheckDecideChaseBigShot = true;
}

void InGameAIMaster::UpdateMe() {
    CheckBreakInfield();
    CheckDecideChaseBigShot();
    CheckEndOnePlay();
}

// Reports, at most once per hit, through which part of the infield the ball got away. A plain
// return means "ask again next step"; dropping the flag first means that the question is settled.
void InGameAIMaster::CheckBreakInfield() {
    if (!m_CheckBreakInfield) return;
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field->Ball();
    if (ball->IsCatchedOnce()) {
        m_CheckBreakInfield = false;
        return;
    }
    const Vector3 position = ball->Object().Position();
    if (InGameExtension::HorizontalLengthSqr(position, field->GetBasePoint(BaseType::Home)) < kBreakInfieldDistanceSqr)
        return;
    const Vector3 velocity = ball->Velocity();
    // Height is left out, so it is the speed along the ground that counts. Below 1 the ball has
    // all but stopped, and nothing is reported.
    if (velocity.x * velocity.x + velocity.z * velocity.z < 1.0f) {
        m_CheckBreakInfield = false;
        return;
    }
    // While an infielder is undecided or still means to catch, the ball is not through, so the
    // flag stays up.
    if (!IsAllInfielderGiveUpToCatch()) return;
    const Vector3 flat = Vector3(position.x, 0.0f, position.z).Normalized();
    // Rounding can push the z of a unit vector just past 1, where `std::acos` gives NaN; hence the
    // clamp.
    float angle = std::acos(std::clamp(flat.z, -1.0f, 1.0f)) * kRadToDeg;
    // `std::acos` knows no side, so the sign comes from x. At x = -30 and z = 40 the unit z is
    // 0.8, which gives 36.87 degrees and here -36.87.
    if (position.x <= 0.0f) angle = -angle;
    if (const std::optional<int> lineType = LineTypeOfAngle(angle)) {
        InGameUmpire::I()->OnDecideBreakInfield(static_cast<InnerDefenseBattingLineType>(*lineType));
    }
    // Dropped even when the angle lies in no sector, so such a ball is not looked at again.
    m_CheckBreakInfield = false;
}

// Tells the umpire which outfielder goes after a very long hit, as soon as one of the candidates
// has a suitable plan. Until then the flag stays up and the plans are looked at again.
void InGameAIMaster::CheckDecideChaseBigShot() {
    using Kind = CatchData::CatchKind;
    if (!m_CheckDecideChaseBigShot) return;
    m_TmpRoleArray = BigShotCandidates(InGameUmpire::I()->BattedBallProperty());
    for (const RoleType role : m_TmpRoleArray) {
        // Must come before the conversion, because an empty slot holds Unassigned, which is no
        // fielder.
        if (!IsDefenseRole(role)) continue;
        const DefenseIndex index = KTool::ConvertRoleToDI(role);
        const CatchData& plan = Plan(index);
        const Kind kind = plan.Kind();
        if (plan.IsReady() && (kind == Kind::CatchWithStop || kind == Kind::CatchSliding ||
                               kind == Kind::TryCatchDirect || kind == Kind::RunCatchDirect)) {
            // The first suitable candidate settles it, so the order within the pair decides when
            // both are ready.
            m_CheckDecideChaseBigShot = false;
            InGameUmpire::I()->OnDecideChaseBigshot(index);
            return;
        }
    }
}

void InGameAIMaster::CheckEndOnePlay() {
    if (!m_WaitingEndOnePlay) return;
    // While thrower and receiver are both set, a throw is still under way and the play cannot end.
    if (Work().PassInfo().IsPassFixed()) return;
    const Ref<BattingBallBehaviour> ball = InGameFieldManager::I()->Ball();
    // A loose ball keeps the play open until somebody holds it.
    if (!ball || !ball->Owner()) return;
    // Dropped so that the end is announced once per walk-off.
    m_WaitingEndOnePlay = false;
    m_Blackboard->DefenseWork().SetIsEndOnePlay(true);
}

}  // namespace Korvex::AI
