#include <limits>

#include "engine/physics/Body.h"
#include "src/data/baseball/ConstUtil.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ai/defense/catch/StateDefenseCatch.h"
#include "src/match/ai/defense/catch/StateDefenseCatchFly.h"
#include "src/match/ai/defense/catch/StateDefenseCatchSearchPoint.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MotionDefine.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/TeamBuilder.h"
#include "tests/match/ball/BallFixtures.h"
#include "tests/match/characters/FielderBody.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using namespace Korvex::AI;
using Kind = CatchData::CatchKind;

/// Fielders of every role standing on the field, the ball at a given point, and the AI master's records.
class FielderCatchStateTest : public ::Testing::EngineTest {
protected:
    void SetUp() override {
        SceneObject::Create("Global")->AddComponent<GlobalDataManager>()->SetConfig(
            ConfigInfo::ConfigParameter::Runner_RunningSpeed, {0, 100, 5, 9});
        umpire = SceneObject::Create("Umpire")->AddComponent<InGameUmpire>();
        master->Setup();
        characters->CreateBuilder(true);
        const Ref<SceneObject> ballObject = SceneObject::Create("BattingBall");
        ballObject->SetLocalScale(
            Vector3(BallFixtures::kBallDiameter, BallFixtures::kBallDiameter, BallFixtures::kBallDiameter));
        body = ballObject->AddComponent<Engine::Body>();
        ball = ballObject->AddComponent<BattingBallBehaviour>();
        ball->SetBalls(BallFixtures::MakeSimulator("ball"), BallFixtures::MakeSimulator("dryRunBall"));
        field->SetBall(ball);
        const std::pair<RoleType, Vector3> spots[] = {
            {RoleType::Pitcher, {0, 0, 18}}, {RoleType::Catcher, {0, 0, -1}}, {RoleType::First, {13, 0, 27}},
            {RoleType::Second, {6, 0, 36}},  {RoleType::Third, {-13, 0, 27}}, {RoleType::Short, {-7, 0, 34}},
            {RoleType::Left, {-30, 0, 75}},  {RoleType::Center, {0, 0, 85}},  {RoleType::Right, {30, 0, 75}},
        };
        for (const auto& [role, position] : spots) MakeFielder(role, position);
        RunFrames(1);
    }

    void MakeFielder(RoleType role, const Vector3& position) {
        const Ref<DefenseControllerSkelton> fielder = ::Testing::MakeFielderBody(role);
        fielder->SetPosition(position);
        characters->Builder()->CurrentDefenses().push_back(fielder);
    }

    Ref<DefenseControllerSkelton> Fielder(RoleType role) const { return characters->GetDefense(role); }
    DefenseWork& Work() { return master->GetBlackboard()->DefenseWork(); }
    DefenseThinking& Thinking(RoleType role) { return Work().GetThinking(Fielder(role)->DefenseIndex()); }

    Ref<InGameControlManager> controls = SceneObject::Create("Controls")->AddComponent<InGameControlManager>();
    Ref<InGameAIMaster> master = SceneObject::Create("AIMaster")->AddComponent<InGameAIMaster>();
    Ref<InGameFieldManager> field = SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
    Ref<InGameCharacterManager> characters = SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
    Ref<InGameUmpire> umpire;
    Ref<Engine::Body> body;
    Ref<BattingBallBehaviour> ball;
};

TEST_F(FielderCatchStateTest, WhenHisCatchEndsAFielderCoversHisBaseGoesOutAsRelayManOrGoesNeutral) {
    enum class Next { Cover, Relay, Neutral };
    struct Case {
        RoleType role;
        float ballX;  // the first-base side is x > 0; the line itself is not
        Next next;
        BaseType base;
    };
    const Case cases[] = {
        // Without a batter-runner in play the pitcher has no base to cover.
        {RoleType::Pitcher, 5, Next::Neutral, BaseType::Home}, {RoleType::Catcher, 5, Next::Cover, BaseType::Home},
        {RoleType::First, -5, Next::Cover, BaseType::First},   {RoleType::Second, 5, Next::Relay, BaseType::Home},
        {RoleType::Second, 0, Next::Cover, BaseType::Second},  {RoleType::Third, 5, Next::Cover, BaseType::Third},
        {RoleType::Short, 5, Next::Cover, BaseType::Second},   {RoleType::Short, 0, Next::Relay, BaseType::Home},
        {RoleType::Left, -5, Next::Neutral, BaseType::Home},
    };
    for (const Case& c : cases) {
        Work().Clear();
        body->SetPosition(Vector3(c.ballX, 0, 50));
        StateDefenseCatch own;
        own.SetOwner(Fielder(c.role));
        own.ThinkNextTask();
        const DefenseThinking& thinking = Thinking(c.role);
        const std::string what = EnumName(c.role) + " at x " + std::to_string(c.ballX);
        EXPECT_EQ(thinking.RequestForRelay(), c.next == Next::Relay) << what;
        EXPECT_EQ(thinking.RequestForNeutral(), c.next == Next::Neutral) << what;
        EXPECT_EQ(Work().IsRequestBaseCoverRole(c.role), c.next == Next::Cover) << what;
        if (c.next == Next::Cover) EXPECT_EQ(Work().GetBaseCoverRole(c.base), c.role) << what;
    }

    // The catcher takes home whoever covers it; the first baseman takes first only well ahead of its coverer.
    Work().Clear();
    Work().SetBaseCoverRole(BaseType::Home, RoleType::Pitcher, true);
    Work().SetBaseCoverRole(BaseType::First, RoleType::Second, true);
    StateDefenseCatch catcherOwn;
    catcherOwn.SetOwner(Fielder(RoleType::Catcher));
    catcherOwn.ThinkNextTask();
    EXPECT_EQ(Work().GetBaseCoverRole(BaseType::Home), RoleType::Catcher);
    StateDefenseCatch firstOwn;
    firstOwn.SetOwner(Fielder(RoleType::First));
    // (The field here has its bases at the origin.) A coverer as near the base as he is keeps it.
    Fielder(RoleType::Second)->SetPosition(Vector3(12, 0, 26));
    EXPECT_FALSE(firstOwn.CheckIsOwnerFittingForCover(BaseType::First));
    Fielder(RoleType::Second)->SetPosition(Vector3(-20, 0, 60));
    EXPECT_TRUE(firstOwn.CheckIsOwnerFittingForCover(BaseType::First));

    // After an infield fly everybody goes neutral, the catcher too.
    Work().Clear();
    umpire->JudgeInfieldFly = true;
    catcherOwn.ThinkNextTask();
    EXPECT_TRUE(Thinking(RoleType::Catcher).RequestForNeutral());
    EXPECT_FALSE(Work().IsRequestBaseCoverRole(RoleType::Catcher));
}

TEST_F(FielderCatchStateTest, AnOutfielderInTheZoneOfAFlyBacksUpTheFielderWhoCallsForIt) {
    // A fly toward left center with no fall point computed yet: the fall point is the origin's direction test.
    const Ref<DefenseControllerSkelton> left = Fielder(RoleType::Left);
    CatchData& plan = Work().GetCatchData(left->DefenseIndex());
    plan.SetIsReady(true);
    plan.SetKind(Kind::RunCatchDirect);
    plan.SetIsFlyOut(true);
    plan.SetMoveFrame(500);
    plan.SetCatchFrame(520);
    plan.SetCatchPoint(Vector3(-25, 1, 70));
    for (int i = 0; i < 9; ++i) Work().GetCatchData(static_cast<DefenseIndex>(i)).SetIsReady(true);

    ball->Hit(Vector3(0, 1, 0.5f), Vector3(-9, 22, 22), false, false);
    ASSERT_LT(ball->PredictionFallPoint().x, 0.0f);
    ASSERT_LT(InGameExtension::HorizontalDirection(ball->PredictionFallPoint()).z, ConstUtil::Cos15);

    StateDefenseCatchSearchPoint search;
    search.SetOwner(left);
    search.Initialize();
    search.OnEnter();
    EXPECT_EQ(search.CurrentUpdateType(), StateDefenseCatchSearchPoint::UpdateType::Fly);
    EXPECT_EQ(left->CurrentActionID(), ActionID::DefenseRunToTarget);

    Message call(MessageID::FlyCatchPosture);
    call.TargetDefense = Fielder(RoleType::Center);
    EXPECT_TRUE(search.OnMessage(call));
    EXPECT_TRUE(search.CheckToBackup());

    // The same call in the right fielder's hearing: not his zone, so he gives way and slows down.
    const Ref<DefenseControllerSkelton> right = Fielder(RoleType::Right);
    Work().GetCatchData(right->DefenseIndex()) = plan;
    StateDefenseCatchSearchPoint other;
    other.SetOwner(right);
    other.Initialize();
    other.OnEnter();
    EXPECT_TRUE(other.OnMessage(call));
    EXPECT_FALSE(other.CheckToBackup());
    EXPECT_EQ(right->CurrentActionID(), ActionID::DefenseDecelerate);
}

TEST_F(FielderCatchStateTest, AFielderSentBackForTheBallHeLetThroughPlansItsCatchAnewAndGoesAfterIt) {
    // The re-selection has wiped his error, so his plan holds none; the ball drops loose a step away. The play's
    // frames count, so that his run can end.
    controls->StartFrameCount();
    ball->OnSpawn();
    ball->OnStartSupervised();
    ball->Hit(Vector3(-5.5f, 0.3f, 32.5f), Vector3(0, -1, 0.5f), false, false);
    const Ref<DefenseControllerSkelton> shortstop = Fielder(RoleType::Short);
    CatchData& plan = Work().GetCatchData(shortstop->DefenseIndex());
    plan.Clear();
    plan.SetIsReady(true);

    StateDefenseCatchError error;
    error.SetOwner(shortstop);
    error.OnEnter();
    error.OnUpdate();  // his action allows a change at once
    EXPECT_EQ(error.CurrentStep(), StateDefenseCatchError::Step::WaitError);
    for (int i = 0; i < StateDefenseCatchError::CHECK_FREQUENCY; ++i) error.OnUpdate();
    ASSERT_EQ(error.CurrentStep(), StateDefenseCatchError::Step::ThinkCatch);
    error.OnUpdate();
    // He does not end his catch: he runs to where he can field the ball, then fields it.
    EXPECT_TRUE(plan.Kind() == Kind::CatchWithStop || plan.Kind() == Kind::RunCatchDirect) << EnumName(plan.Kind());
    EXPECT_TRUE(plan.IsReady());
    EXPECT_EQ(error.CurrentStep(), StateDefenseCatchError::Step::MoveToCatch);
    EXPECT_EQ(shortstop->CurrentActionID(), ActionID::DefenseRunToTarget);
    ASSERT_TRUE(RunUntil([&] {
        error.OnUpdate();
        return error.CheckToHit();
    }));
    EXPECT_EQ(error.CurrentStep(), StateDefenseCatchError::Step::Done);
}

TEST_F(FielderCatchStateTest, ABallLetThroughOnAFlyCatchIsGoneAfterByTheFielderBehindHim) {
    // The second baseman dives for a blooper into short center and lets it through; the center fielder behind him,
    // free to run at once, has it long before him. Without a new fielder the ball would lie where it stops.
    controls->StartFrameCount();
    ball->OnSpawn();
    ball->OnStartSupervised();
    ball->Hit(Vector3(4.0f, 1.0f, 38.0f), Vector3(0.5f, 2.0f, 14.0f), false, false);
    const Ref<DefenseControllerSkelton> second = Fielder(RoleType::Second);
    StateDefenseCatchFly fly;
    fly.SetOwner(second);
    Message elsewhere(MessageID::CatchErrorTunnel);
    elsewhere.TargetDefense = Fielder(RoleType::Short);
    EXPECT_FALSE(fly.OnMessage(elsewhere));

    Message tunnel(MessageID::CatchErrorTunnel);
    tunnel.TargetDefense = second;
    EXPECT_TRUE(fly.OnMessage(tunnel));
    EXPECT_FALSE(fly.CheckToError());
    EXPECT_TRUE(Thinking(RoleType::Center).RequestForCatch());
    EXPECT_TRUE(Thinking(RoleType::Center).RequestForNeutral());
    EXPECT_FALSE(Thinking(RoleType::Right).RequestForCatch());

    // Alone on the field behind the ball, he goes after it himself.
    for (const RoleType role : {RoleType::Center, RoleType::Right}) {
        Fielder(role)->SetPosition(Vector3(0, 0, -60));
        Thinking(role).SetRequestForCatch(false);
    }
    StateDefenseCatchFly again;
    again.SetOwner(second);
    EXPECT_TRUE(again.OnMessage(tunnel));
    EXPECT_TRUE(again.CheckToError());
}

TEST_F(FielderCatchStateTest, APickUpAtTheBallsRestPointIsPlannedInPlayFramesAndStaysAtNoFrameOutOfReach) {
    // A slow roller dying in front of the shortstop, picked up some frames into the play.
    controls->StartFrameCount();
    ball->OnSpawn();
    ball->OnStartSupervised();
    ball->Hit(Vector3(0, 0.3f, 1), Vector3(-2, -1, 6), false, false);
    RunFrames(40);
    const int now = controls->FrameCounter();
    ASSERT_GT(now, 0);
    const Ref<DefenseControllerSkelton> shortstop = Fielder(RoleType::Short);
    const CatchData& plan = Work().GetCatchData(shortstop->DefenseIndex());

    StateDefenseUtil::FindFrameOfPickUpBallAtStopPoint(shortstop, 5);
    EXPECT_TRUE(plan.IsReady());
    EXPECT_GE(plan.CatchFrame(), now + 5 + MotionDefine::CatchFrame(CatchMotionKind::PickUp));
    EXPECT_LT(plan.CatchFrame(), now + 5 + 600);
    EXPECT_EQ(plan.MoveFrame(), plan.CatchFrame());

    // A fielder who cannot run never gets there: his frame is "no frame", not a sum wrapped into the past.
    GlobalDataManager::I()->SetConfig(ConfigInfo::ConfigParameter::Runner_RunningSpeed, {0, 100, 0, 0});
    ASSERT_EQ(shortstop->RunningSpeed(), 0.0f);
    StateDefenseUtil::FindFrameOfPickUpBallAtStopPoint(shortstop, 5);
    EXPECT_EQ(plan.CatchFrame(), std::numeric_limits<int>::max());
    EXPECT_EQ(plan.MoveFrame(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Korvex
