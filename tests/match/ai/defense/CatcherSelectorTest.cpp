#include "engine/physics/Body.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/defense/CatcherSelector.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ai/defense/tree/StateCatcher.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/path/Path.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/TeamBuilder.h"
#include "tests/match/ball/BallFixtures.h"
#include "tests/match/characters/FielderBody.h"
#include "tests/support/ContentStage.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using namespace Korvex::AI;
using Kind = CatchData::CatchKind;

struct Spot {
    RoleType role;
    Vector3 position;
};

/// The nine fielders at their usual depth, on a flat field, with the batted ball and the match services the
/// selection asks. The play's frame counter is not started, so plans count frames from the ball's first entry.
class CatcherSelectorTest : public ::Testing::EngineTest {
protected:
    static constexpr Spot kSpots[] = {
        {RoleType::Pitcher, {0, 0, 18.4f}}, {RoleType::Catcher, {0, 0, -1.0f}}, {RoleType::First, {13, 0, 27}},
        {RoleType::Second, {6, 0, 36}},     {RoleType::Third, {-13, 0, 27}},    {RoleType::Short, {-7, 0, 34}},
        {RoleType::Left, {-30, 0, 75}},     {RoleType::Center, {0, 0, 85}},     {RoleType::Right, {30, 0, 75}},
    };

    void SetUp() override {
        SceneObject::Create("Global")->AddComponent<GlobalDataManager>()->SetConfig(
            ConfigInfo::ConfigParameter::Runner_RunningSpeed, {0, 100, 5, 9});
        SceneObject::Create("Umpire")->AddComponent<InGameUmpire>();
        const Ref<SceneObject> book = SceneObject::Create("Score");
        book->AddComponent<InGameManager>();
        book->AddComponent<InGameScoreManager>();
        master->Setup();
        selector = master->Object().GetComponent<CatcherSelector>();
        characters->CreateBuilder(true);
        BallFixtures::PlaceGround(0.4f);
        const Ref<SceneObject> ballObject = SceneObject::Create("BattingBall");
        ballObject->SetLocalScale(
            Vector3(BallFixtures::kBallDiameter, BallFixtures::kBallDiameter, BallFixtures::kBallDiameter));
        ballObject->AddComponent<Engine::Body>();
        ball = ballObject->AddComponent<BattingBallBehaviour>();
        ball->SetBalls(BallFixtures::MakeSimulator("ball"), BallFixtures::MakeSimulator("dryRunBall"));
        field->SetBall(ball);
        for (const Spot& spot : kSpots) fielders.push_back(MakeFielder(spot));
        RunFrames(1);
        ball->OnSpawn();
        ball->OnStartSupervised();  // stepped only by hand: the flight waits while the selection thinks
    }

    Ref<DefenseControllerSkelton> MakeFielder(const Spot& spot) {
        const Ref<DefenseControllerSkelton> fielder = ::Testing::MakeFielderBody(spot.role);
        fielder->SetPosition(spot.position);
        characters->Builder()->CurrentDefenses().push_back(fielder);
        return fielder;
    }

    Ref<DefenseControllerSkelton> Fielder(RoleType role) const { return characters->GetDefense(role); }
    DefenseWork& Work() { return master->GetBlackboard()->DefenseWork(); }
    CatchData& Plan(RoleType role) {
        return master->GetBlackboard()->DefenseWork().GetCatchData(Fielder(role)->DefenseIndex());
    }

    /// Hits the ball and runs the selection to its end; the number of fixed steps it took.
    int HitAndSelect(const Vector3& launch) {
        ball->Hit(Vector3(0, 1, 0.5f), launch, false, false);
        selector->Select(true);
        int steps = 0;
        while (!selector->IsEndSelection() && steps < 20) {
            RunFrames(1);
            ++steps;
        }
        return steps;
    }

    /// The one fielder who fields the ball.
    RoleType BallCatcher() const {
        RoleType found = RoleType::Unassigned;
        for (const Spot& spot : kSpots) {
            if (master->IsBallCatchRole(Fielder(spot.role)->DefenseIndex())) {
                EXPECT_EQ(found, RoleType::Unassigned) << "two fielders field the ball";
                found = spot.role;
            }
        }
        return found;
    }

    Ref<InGameControlManager> controls = SceneObject::Create("Controls")->AddComponent<InGameControlManager>();
    Ref<InGameAIMaster> master = SceneObject::Create("AIMaster")->AddComponent<InGameAIMaster>();
    Ref<InGameFieldManager> field = SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
    Ref<InGameCharacterManager> characters = SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
    Ref<CatcherSelector> selector;
    Ref<BattingBallBehaviour> ball;
    std::vector<Ref<DefenseControllerSkelton>> fielders;
};

TEST_F(CatcherSelectorTest, AShortHopToTheLeftSideIsPickedUpByTheShortstopWhereItComesToRest) {
    // A low liner toward short that dies where it lands, some 6 m in front of him.
    const int steps = HitAndSelect(Vector3(-4.0f, 4.0f, 32.0f));
    ASSERT_TRUE(selector->IsEndSelection());
    // The pitcher always thinks, here of a come-backer only: the ball is past him before he can move. Of the others
    // only those the ball's direction concerns. Five candidates think one a step; the end comes at the sixth.
    std::vector<RoleType> candidates;
    for (const auto* container : selector->Candidates()) candidates.push_back(container->TargetRole());
    EXPECT_EQ(candidates, (std::vector<RoleType>{RoleType::Pitcher, RoleType::Catcher, RoleType::Short, RoleType::Left,
                                                 RoleType::Center}));
    EXPECT_EQ(selector->Candidates().front()->ThinkingCount(), 1);
    EXPECT_EQ(steps, 6);
    for (const Spot& spot : kSpots) EXPECT_TRUE(Plan(spot.role).IsReady()) << EnumName(spot.role);
    EXPECT_EQ(Plan(RoleType::Pitcher).Kind(), Kind::None);
    EXPECT_EQ(Plan(RoleType::Third).Kind(), Kind::None);

    ASSERT_EQ(BallCatcher(), RoleType::Short);
    const CatchData& plan = Plan(RoleType::Short);
    EXPECT_EQ(plan.Kind(), Kind::RunCatchDirect);
    EXPECT_FALSE(plan.IsFlyOut());
    const Vector3 rest = ball->GetLastPosition();
    EXPECT_EQ(plan.CatchPoint(), rest);
    EXPECT_NEAR(InGameExtension::HorizontalLength(plan.PositionOnCatch(), rest),
                CharacterDefine::CatchableHorizontalDistance(), 1e-4f);
    // He runs to within reach from a standstill after the 6 frames of the start-up allowance, and picks it up.
    const Ref<DefenseControllerSkelton> shortstop = Fielder(RoleType::Short);
    const float run = InGameExtension::HorizontalLength(shortstop->CurrentPosition(), rest) -
                      CharacterDefine::CatchableHorizontalDistance();
    const int runFrames = PathPlanner::SimulateFrameRunToTarget(run, 0.0f, shortstop->RunningSpeed(), 10.0f);
    EXPECT_EQ(plan.CatchFrame(), 6 + std::max(runFrames, 18));
    EXPECT_EQ(plan.MoveFrame(), plan.CatchFrame());
    EXPECT_LT(plan.CatchFrame(), Plan(RoleType::Catcher).CatchFrame());
}

TEST_F(CatcherSelectorTest, AHighFlyIsCaughtByTheFielderUnderItAtItsBestCatchPoint) {
    ball->Hit(Vector3(0, 1, 0.5f), Vector3(0, 24, 28), false, false);
    ASSERT_TRUE(ball->IsExistBestFlyCatchPoint());
    const Vector3 best = ball->BestFlyCatchPoint();
    // The center fielder waits two metres behind where the fly comes down.
    Fielder(RoleType::Center)->SetPosition(InGameExtension::SetY(best, 0) + Vector3(0, 0, 2));
    selector->Select(true);
    ASSERT_TRUE(RunUntil([&] { return selector->IsEndSelection(); }));

    ASSERT_EQ(BallCatcher(), RoleType::Center);
    const CatchData& plan = Plan(RoleType::Center);
    EXPECT_EQ(plan.Kind(), Kind::CatchWithStop);
    EXPECT_TRUE(plan.IsFlyOut());
    EXPECT_EQ(plan.CatchFrame(), ball->BestFlyCatchFrame());
    EXPECT_EQ(plan.CatchPoint(), best);
    // Just beyond the point, seen from home, on the ground.
    EXPECT_NEAR(InGameExtension::HorizontalLength(plan.PositionOnCatch(), best),
                CharacterDefine::CatchPointSearchOffsetHorizontalDistance(), 1e-4f);
    EXPECT_FLOAT_EQ(plan.PositionOnCatch().y, 0.0f);
    EXPECT_GT(plan.PositionOnCatch().z, best.z);
}

TEST_F(CatcherSelectorTest, WithoutABattedBallEveryPlanIsDecidedAtOnceAndClearStopsASelectionUnderWay) {
    selector->Select(false);
    EXPECT_TRUE(selector->IsEndSelection());
    for (const Spot& spot : kSpots) EXPECT_TRUE(Plan(spot.role).IsReady()) << EnumName(spot.role);

    master->Clear();
    EXPECT_FALSE(selector->IsEndSelection());
    ball->Hit(Vector3(0, 1, 0.5f), Vector3(-3.6f, -2.0f, 26.0f), false, false);
    selector->Select(true);
    RunFrames(1);
    master->Clear();
    // The stopped selection must neither go on with the emptied list nor end the next play's selection.
    RunFrames(10);
    EXPECT_FALSE(selector->IsEndSelection());
    EXPECT_TRUE(selector->Candidates().empty());
}

TEST_F(CatcherSelectorTest, ACatchIsAcceptedOnlyWithFramesToSpareAndAStopOnlyWhenItsMotionFits) {
    ball->Hit(Vector3(0, 1, 0.5f), Vector3(0, 10, 25), false, false);
    const Ref<DefenseControllerSkelton> second = Fielder(RoleType::Second);
    const Vector3 at = second->CurrentPosition();
    const float speed = second->RunningSpeed();
    CatchData& plan = Plan(RoleType::Second);
    struct Case {
        const char* what;
        float height;
        int frame;
        int acceptance;
        bool accepted;
        Kind kind;
    };
    // Standing on the spot and free to move: the slack is the whole frame count.
    const Case cases[] = {
        {"at the catchable height", CharacterDefine::CatchableHeight(), 40, 0, true, Kind::CatchWithStop},
        {"just above it", CharacterDefine::CatchableHeight() + 0.01f, 40, 0, false, Kind::None},
        {"slack equal to the acceptance", 1.0f, 30, 30, false, Kind::None},
        {"a middle stop needs slack above 18", 1.0f, 18, 0, false, Kind::None},
        {"and takes it at 19", 1.0f, 19, 0, true, Kind::CatchWithStop},
        {"a high ball caught running needs 24 frames", 1.8f, 23, 0, false, Kind::None},
        {"and is no stop at 24", 1.8f, 24, 0, true, Kind::RunCatchDirect},
        {"a low stop needs only 13", 0.2f, 13, 0, true, Kind::CatchWithStop},
    };
    for (const Case& c : cases) {
        plan.Clear();
        const Vector3 point = at + Vector3(0, c.height, 0);
        EXPECT_EQ(StateDefenseUtil::CheckCanCatchAt(second, point, c.frame, at, 0.0f, speed, true, 0, c.acceptance),
                  c.accepted)
            << c.what;
        EXPECT_EQ(plan.Kind(), c.kind) << c.what;
        if (c.accepted) EXPECT_EQ(plan.CatchFrame(), c.frame) << c.what;
    }
}

/// The active child at each level of a fielder's tree, below its root layer: "0.2.1.2" is the defense layer's role
/// layer, its catch layer, and there the hit catch state.
std::string ActivePath(INode* node) {
    if (auto* infielder = dynamic_cast<StateInfielder*>(node)) node = &infielder->RootLayer();
    if (auto* outfielder = dynamic_cast<StateOutfielder*>(node)) node = &outfielder->RootLayer();
    if (auto* catcher = dynamic_cast<StateCatcher*>(node)) node = &catcher->Infielder().RootLayer();
    std::string path;
    while (auto* layer = dynamic_cast<StateLayer*>(node)) {
        path += (path.empty() ? "" : ".") + std::to_string(layer->ActiveIndex());
        node = layer->ActiveChild();
    }
    return path;
}

TEST_F(CatcherSelectorTest, AtTheHitTheChosenFielderRunsToFieldTheBallAndTheOthersTakeTheirBases) {
    // Every fielder but the pitcher, whose tree is the battery's, plays under his own tree.
    const auto typeOf = [](RoleType role) { return static_cast<Pool::AIType>(static_cast<int>(role) - 2); };
    for (const Ref<DefenseControllerSkelton>& fielder : fielders) {
        if (fielder->Role() == RoleType::Pitcher) continue;
        IStateCharacter* tree = master->GetPool().SpawnAI(typeOf(fielder->Role()));
        ASSERT_TRUE(tree) << EnumName(fielder->Role());
        fielder->ChangeControlState(GameCharacterController::ControlState::AI);
        tree->Setup(fielder);
        fielder->ChangeAIState(master->GetPool().TreeNode(typeOf(fielder->Role())));
    }
    RunFrames(1);
    controls->StartFrameCount();
    ball->Hit(Vector3(0, 1, 0.5f), Vector3(-4.0f, 4.0f, 32.0f), false, false);
    InGameUmpire::I()->IsBatted = true;
    master->OnImpact();
    const Ref<DefenseControllerSkelton> shortstop = Fielder(RoleType::Short);
    bool fielding = false;
    for (int frame = 0; frame < 150; ++frame) {
        ball->UpdateMe();  // the ball keeps step with the play's frames
        RunFrames(1);
        fielding = fielding || ActivePath(master->GetPool().TreeNode(typeOf(RoleType::Short))) == "0.2.1.2";
    }
    // The shortstop went from his search to fielding the ball, and stands within reach of where it rests.
    EXPECT_TRUE(fielding);
    const CatchData& plan = Plan(RoleType::Short);
    EXPECT_LE(InGameExtension::HorizontalLength(shortstop->CurrentPosition(), plan.CatchPoint()),
              CharacterDefine::CatchableHorizontalDistance() + 0.05f);
    // The catcher, who could only have tried, and the basemen without a plan cover their bases.
    EXPECT_EQ(Work().GetBaseCoverRole(BaseType::Home), RoleType::Catcher);
    EXPECT_EQ(Work().GetBaseCoverRole(BaseType::First), RoleType::First);
    EXPECT_EQ(Work().GetBaseCoverRole(BaseType::Second), RoleType::Second);
    EXPECT_EQ(Work().GetBaseCoverRole(BaseType::Third), RoleType::Third);
    EXPECT_EQ(ActivePath(master->GetPool().TreeNode(typeOf(RoleType::Catcher))).substr(0, 5), "0.2.2");
}

/// The same, on a stage of the game's content, where the infield ends 40 m from home.
class CatcherSelectorOnStageTest : public CatcherSelectorTest {
protected:
    void SetUp() override {
        const Ref<InGameStageManager> stage = Testing::AddStageManagers();
        AllowError("no stadium record");
        ASSERT_TRUE(Testing::BuildContentStage(stage, "stg_05", FieldType::TokyoDoom));
        CatcherSelectorTest::SetUp();
        field->Load();
    }
};

TEST_F(CatcherSelectorOnStageTest, ABallPastTheInfieldersThatStopsInsideTheInfieldsEdgeIsFieldedByAnOutfielder) {
    // The pitcher stands out of these plays.
    Fielder(RoleType::Pitcher)->SetPosition(Vector3(0, 0, -50));
    struct Case {
        Vector3 launch;
        RoleType fielder;
    };
    const Case cases[] = {
        // Bloopers over short that die inside 40 m of home: he can only try for them on the way past.
        {{-9.6f, 8, 24}, RoleType::Left},
        {{-12, 6, 30}, RoleType::Left},
        // One that he can run down himself stays his: the outfielders in reserve do not think.
        {{-11.2f, 6, 28}, RoleType::Short},
    };
    for (const Case& c : cases) {
        master->Clear();
        HitAndSelect(c.launch);
        ASSERT_TRUE(field->IsInfield(ball->GetLastPosition()));
        EXPECT_EQ(BallCatcher(), c.fielder) << c.launch.x << " " << c.launch.y << " " << c.launch.z;
        if (c.fielder == RoleType::Short) {
            EXPECT_EQ(Plan(RoleType::Left).Kind(), Kind::None);
            EXPECT_EQ(Plan(RoleType::Center).Kind(), Kind::None);
        } else {
            EXPECT_EQ(Plan(RoleType::Short).Kind(), Kind::TryCatchDirect);
            EXPECT_EQ(Plan(RoleType::Right).Kind(), Kind::None);
        }
        for (const Spot& spot : kSpots) EXPECT_TRUE(Plan(spot.role).IsReady()) << EnumName(spot.role);
    }
}

}  // namespace
}  // namespace Korvex
