/*
 * Drives the home screen's figures, camera, runner and naming tables, and checks the state,
 * position or weight each one reaches. Most cases build bare scene objects, add the component
 * under test and feed it input directly. They then advance the engine by frames or seconds
 * wherever the result needs time to appear. Walking and standing figures come from MakeNpc, which
 * gives both the same anchor layout. The last case calls static functions alone and runs no
 * frames.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "src/outgame/home/characters/HomeCameraManager.h"
#include "src/outgame/home/characters/HomeCharaManager.h"
#include "src/outgame/home/characters/HomeNpcKinds.h"
#include "src/outgame/home/characters/HomeRunner.h"
#include "src/outgame/home/characters/HomeScenery.h"
#include "src/outgame/home/characters/HomeTargetWatch.h"
#include "src/outgame/home/map/HomeStateMap.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/UiKit.h"

namespace Korvex {
namespace {

using HomeCharactersTest = ::Testing::EngineTest;

/// A figure set up under its own anchor, with a look target and a point to turn to.
template <class Npc>
Ref<Npc> MakeNpc(Vector3 at) {
    // The point to turn to hangs from the anchor, 3 along x, so it follows the anchor wherever
    // `at` puts it. The body is created apart from the anchor and learns of it only through Setup.
    const Ref<SceneObject> anchor = SceneObject::Create("Anchor");
    anchor->SetPosition(at);
    const Ref<SceneObject> rotate = SceneObject::Create("Look", anchor);
    rotate->SetLocalPosition({3, 0, 0});
    const Ref<Npc> npc = SceneObject::Create("Body")->AddComponent<Npc>();
    npc->Setup(anchor, nullptr, rotate, false);
    return npc;
}

TEST_F(HomeCharactersTest, AWalkingFigureWaitsWandersAndStopsWhenChosen) {
    // A fixed seed makes the random draws repeat from run to run, so the length of the wait and
    // the direction walked do not vary.
    Engine::Random::Seed(7);
    const Ref<HomeMoveNpc> npc = MakeNpc<HomeMoveNpc>({10, 0, 10});
    RunFrames(2);
    EXPECT_EQ(npc->CurrentStateIndex(), HomeMoveNpc::StateIndex::Wait);
    // The walk has to begin within 5.1 seconds. Polling ends once Move is seen, so the half second
    // that follows is spent walking.
    ASSERT_TRUE(RunUntil([&] { return npc->CurrentStateIndex() == HomeMoveNpc::StateIndex::Move; }, 5.1f));
    RunSeconds(0.5f);
    const Vector3 walked = npc->RootNode()->Position();
    EXPECT_NE(walked, Vector3(10, 0, 10));
    // Each axis is bounded on its own: with the anchor at 10, x and z may each lie between 7 and
    // 13.
    EXPECT_LE(std::abs(walked.x - 10), 3.0f);
    EXPECT_LE(std::abs(walked.z - 10), 3.0f);

    npc->Choice(true);
    RunFrames(1);
    EXPECT_EQ(npc->CurrentStateIndex(), HomeMoveNpc::StateIndex::Idle);
    // Sampled one frame after the choice, when Idle has been reached, so a last step taken during
    // that frame is not mistaken for walking on.
    const Vector3 stopped = npc->RootNode()->Position();
    RunSeconds(1);
    EXPECT_EQ(npc->RootNode()->Position(), stopped);

    // Letting go leads back to Wait, not straight to Move, so a released figure pauses again
    // before it wanders.
    npc->Choice(false);
    RunFrames(1);
    EXPECT_EQ(npc->CurrentStateIndex(), HomeMoveNpc::StateIndex::Wait);
}

TEST_F(HomeCharactersTest, AFigureHemmedInByATapAreaDoesNotMove) {
    Engine::Random::Seed(3);
    const Ref<SceneObject> area = SceneObject::Create("Area");
    area->SetLayer(HomeMoveNpc::kTapAreaLayer);
    area->SetPosition({0, 0, 0});
    // A ring of boxes all round the figure, within its 3 m reach.
    for (int side = 0; side < 4; ++side) {
        // The colliders sit on the walls, so each wall carries the tap area layer itself as well
        // as its parent.
        const Ref<SceneObject> wall = SceneObject::Create("Wall", area);
        wall->SetLayer(HomeMoveNpc::kTapAreaLayer);
        // Sides 0 and 2 lie at z = 1.2 and -1.2 and run along x; sides 1 and 3 lie at x = 1.2 and
        // -1.2 and run along z. Each is 4 long, reaching from -2 to 2, so the walls cross at the
        // corners and leave no gap.
        const bool alongX = side % 2 == 0;
        wall->SetLocalPosition(alongX ? Vector3(0, 0, side == 0 ? 1.2f : -1.2f)
                                      : Vector3(side == 1 ? 1.2f : -1.2f, 0, 0));
        wall->AddComponent<Engine::BoxCollider>()->SetSize(alongX ? Vector3(4, 2, 0.2f) : Vector3(0.2f, 2, 4));
    }
    const Ref<HomeMoveNpc> npc = MakeNpc<HomeMoveNpc>({0, 0, 0});
    RunSeconds(12);  // two or three waits
    // The comparison is with the exact start point, so even one short step in any of the waits
    // would fail here.
    EXPECT_EQ(npc->RootNode()->Position(), Vector3(0, 0, 0));
}

TEST_F(HomeCharactersTest, AStandingFigureTurnsToItsPointWhenChosenAndBackWhenLeft) {
    const Ref<HomeStandNpc> npc = MakeNpc<HomeStandNpc>({0, 0, 0});
    RunFrames(1);
    EXPECT_EQ(npc->CurrentStateIndex(), HomeStandNpc::StateIndex::Idle);
    npc->Choice(true);
    RunSeconds(0.6f);
    // The point to turn to is at (3, 0, 0) from a figure at the origin, so facing it gives a
    // forward of (1, 0, 0). Once let go, the figure returns to its first facing, (0, 0, 1). Either
    // turn must be done within 0.6 seconds.
    EXPECT_NEAR(npc->Object().Forward().x, 1, 1e-3);
    npc->Choice(false);
    RunSeconds(0.6f);
    EXPECT_NEAR(npc->Object().Forward().z, 1, 1e-3);
    EXPECT_FALSE(npc->IsSelect());
}

TEST_F(HomeCharactersTest, TheHeadLooksWithAWeightThatFallsToNoneAtThreeMetres) {
    const Ref<SceneObject> target = SceneObject::Create("Target");
    const Ref<HomeTargetWatch> watch = SceneObject::Create("Npc")->AddComponent<HomeTargetWatch>();
    watch->Setup(nullptr, target);
    // The expected rates fit 1 - (d / 3)^4: a distance of 1.5 gives 1 - 0.0625 = 0.9375, 3 gives 0
    // and 0 gives 1. The target is raised by 2 in every row, yet the last one still gets the full
    // rate, so only the horizontal distance counts.
    for (const auto& [distance, rate] : {std::pair{1.5f, 0.9375f}, std::pair{3.0f, 0.0f}, std::pair{0.0f, 1.0f}}) {
        target->SetPosition({distance, 2, 0});
        RunFrames(1);
        EXPECT_NEAR(watch->LookRate(), rate, 1e-4) << distance;
    }
    target->SetPosition({1.5f, 0, 0});
    RunFrames(1);
    // The applied weight is the distance rate scaled by the maximum, so the head never gets the
    // bare rate.
    EXPECT_NEAR(watch->AppliedWeight(), 0.9375f * HomeTargetWatch::LookWeightMax, 1e-4);
    // The look fades out over the half second passed in; the extra 0.1 seconds lets it land on
    // exactly 0.
    watch->EndWatch(0.5f);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(watch->LookWeight(), 0);
}

TEST_F(HomeCharactersTest, ACircleFadesFromTheAlphaItHasReached) {
    const Ref<HomeAreaCircle> circle = SceneObject::Create("Circle")->AddComponent<HomeAreaCircle>();
    circle->FadeIn();
    RunSeconds(0.25f);
    // Taken partway through the fade, so a second FadeIn that began again from nothing would show
    // a lower alpha one frame later.
    const float halfway = circle->Alpha();
    circle->FadeIn();  // the same way: no restart
    RunFrames(1);
    EXPECT_GT(circle->Alpha(), halfway);
    circle->FadeOut();
    // Read before another frame runs, so this is the alpha the fade out starts from. After 0.25
    // seconds the circle is between that value and 0, and after 0.55 in all it has gone and the
    // state is Idle again.
    const float reached = circle->Alpha();
    RunSeconds(0.25f);
    EXPECT_LT(circle->Alpha(), reached);
    EXPECT_GT(circle->Alpha(), 0);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(circle->Alpha(), 0);
    EXPECT_EQ(circle->CurrentState(), HomeAreaCircle::State::Idle);
}

TEST_F(HomeCharactersTest, TheRunnersSpeedAndFootstepsFollowTheStick) {
    const Ref<HomeRunner> runner = SceneObject::Create("Runner")->AddComponent<HomeRunner>();
    runner->SetMagnitudes(10, 40);
    EXPECT_FLOAT_EQ(runner->CalcMoveSpeed({5, 0}), HomeRunner::MinSpeed);
    // A stick length of 30 gives exactly the middle speed, which fits (30 - 10) / 40 = 0.5. The
    // second magnitude thus acts as the span above the first, not as the upper end, which would
    // give two thirds. Length 5 is held at the minimum and 90 at the maximum.
    EXPECT_FLOAT_EQ(runner->CalcMoveSpeed({0, 30}), (HomeRunner::MinSpeed + HomeRunner::MaxSpeed) / 2);
    EXPECT_FLOAT_EQ(runner->CalcMoveSpeed({0, 90}), HomeRunner::MaxSpeed);

    // From rest with the stick straight back: the move starts at no speed and reaches full speed in half a second.
    runner->OnTouch({0, -20});
    EXPECT_EQ(runner->CurrentState(), HomeRunner::State::Move);
    EXPECT_FLOAT_EQ(runner->SpeedRate(), 0);
    // The stick is sent again after each frame, as a held touch would be, for half a second's
    // worth of frames. The rate reaches 1 with a stick of only 20, so it measures the run-up in
    // time and not how far the stick is pushed.
    for (int i = 0; i < Time::TargetFrameRate() / 2; ++i) {
        RunFrames(1);
        runner->OnTouch({0, -20});
    }
    EXPECT_FLOAT_EQ(runner->SpeedRate(), 1);
    runner->OnTouchUp({});
    EXPECT_EQ(runner->CurrentState(), HomeRunner::State::Idle);

    const Ref<HomeRunnerStepEvent> steps = runner->Object().AddComponent<HomeRunnerStepEvent>();
    RunSeconds(1);
    steps->OnMove(HomeRunnerStepEvent::FastBorder);  // long rested: at once
    EXPECT_EQ(steps->Steps(), 1);
    // At this speed a step is refused 0.3 seconds after the last one and granted at about 0.4. The
    // refused call does not restart the interval, or the further 0.1 seconds would not be enough.
    RunSeconds(0.3f);
    steps->OnMove(HomeRunnerStepEvent::FastBorder);
    EXPECT_EQ(steps->Steps(), 1);
    RunSeconds(0.1f);
    steps->OnMove(HomeRunnerStepEvent::FastBorder);
    EXPECT_EQ(steps->Steps(), 2);
}

TEST_F(HomeCharactersTest, TheTracingCameraKeepsItsDistanceAndDropsBackWhenTheTargetRunsAhead) {
    const Ref<SceneObject> rig = SceneObject::Create("Rig");
    const Ref<SceneObject> pivot = SceneObject::Create("Pivot", rig);
    pivot->SetPosition({0, 2, 0});
    const Ref<HomeCamera> camera = rig->AddComponent<HomeCamera>();
    // The pivot and both tuning values go in before SetLookTarget, since the distance between
    // pivot and target at that call, 4 here, is the one the camera keeps.
    Testing::SetField(*camera, "m_pivot", Ref<SceneObject>(pivot));
    Testing::SetField(*camera, "m_projection", 10.0f);
    Testing::SetField(*camera, "m_compliancePower", 0.5f);
    const Ref<SceneObject> target = SceneObject::Create("Target");
    target->SetPosition({0, 0, 4});
    camera->SetLookTarget(target);
    // Height is dropped before measuring: the pivot is 2 up, so the full distance at the start
    // would be about 4.47 instead of 4.
    const auto ground = [](Vector3 v) { return Vector3(v.x, 0, v.z); };
    EXPECT_NEAR(Vector3::Distance(ground(pivot->Position()), ground(target->Position())), 4, 1e-3);
    for (const Vector3 at : {Vector3(2, 0, 4), Vector3(0, 0, 3)}) {  // across the axis, or back: the same distance
        target->SetPosition(at);
        camera->UpdateCamera(target->Position());
        EXPECT_NEAR(Vector3::Distance(ground(pivot->Position()), ground(target->Position())), 4, 1e-3);
    }
    target->SetPosition({0, 0, 6});  // 2 m beyond the start distance along the axis
    camera->UpdateCamera(target->Position());
    // With a compliance of 0.5, half of the 2 m surplus stays as extra distance: 4 + 1 = 5. The
    // camera makes up the rest, and its height stays at 2.
    EXPECT_NEAR(Vector3::Distance(ground(pivot->Position()), ground(target->Position())), 4 + 2 * 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(pivot->Position().y, 2);
}

TEST_F(HomeCharactersTest, TheManagersCommentsAndTheOneShotEndOfTalk) {
    const Ref<HomeCharaManager> characters = SceneObject::Create("Chara")->AddComponent<HomeCharaManager>();
    // Numbers are padded to three digits, so "7" becomes 007, while "1234" keeps all four. Text
    // that is not a number falls back to 000.
    for (const auto& [given, key] :
         {std::pair{"7", "LEAGUE_MANAGER_COMMENT_007_0"}, std::pair{"x1", "LEAGUE_MANAGER_COMMENT_000_0"},
          std::pair{"1234", "LEAGUE_MANAGER_COMMENT_1234_0"}}) {
        EXPECT_EQ(characters->GetManagerMessage(given), std::string("[562400]") + key);
    }
    // Without the manager's figure the talk still ends, and only the last one-shot callback runs, once.
    int first = 0;
    int second = 0;
    characters->StartManagerTalk("[562400]x", true, true);
    // There is room for one callback: the second call replaces the first instead of queueing
    // behind it. Starting another talk afterwards must not drop it, and two talks still run it
    // only once.
    characters->SetOnEndTalkOnce([&] { ++first; });
    characters->SetOnEndTalkOnce([&] { ++second; });
    characters->StartManagerTalk("[562400]y", true, true);
    RunFrames(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(HomeCharactersTest, DisabledCharactersIgnoreShowing) {
    const Ref<HomeCharaManager> characters = SceneObject::Create("Chara")->AddComponent<HomeCharaManager>();
    const Ref<SceneObject> anchor = SceneObject::Create("Anchor");
    // The anchor alone is enough to register a character. Its index is its place in the list, and
    // content that was never added gives -1.
    characters->AddChara(HomeContent::Help, nullptr, nullptr, nullptr, anchor, nullptr, nullptr);
    EXPECT_EQ(characters->GetCharaIndex(HomeContent::Help), 0);
    EXPECT_EQ(characters->GetCharaIndex(HomeContent::Owner), -1);
    characters->SetCharaEnable(0, false);
    EXPECT_FALSE(anchor->ActiveSelf());
    // Showing all passes over a disabled entry, so the anchor stays off until the character is
    // enabled again.
    characters->ShowCharaAll(true);
    EXPECT_FALSE(anchor->ActiveSelf());
    characters->SetCharaEnable(0, true);
    EXPECT_TRUE(anchor->ActiveSelf());
}

TEST(HomeTablesTest, NamesOfFlowsControllersAndCarriedItems) {
    // The names fit (id - 1440) / 5 + 1 in whole numbers, written with two digits: 1444 gives 0 +
    // 1 = 01, 1494 gives 10 + 1 = 11 and 1495 gives 11 + 1 = 12.
    EXPECT_EQ(HomeStateMap::FirstLeagueFlowName(1440), "StartFirstLeagueMapEvent01");
    EXPECT_EQ(HomeStateMap::FirstLeagueFlowName(1444), "StartFirstLeagueMapEvent01");
    EXPECT_EQ(HomeStateMap::FirstLeagueFlowName(1494), "StartFirstLeagueMapEvent11");
    EXPECT_EQ(HomeStateMap::FirstLeagueFlowName(1495), "StartFirstLeagueMapEvent12");
    EXPECT_EQ(HomeStateMap::SplitParam("StartMgrTalk,12,open,region"),
              (std::vector<std::string>{"StartMgrTalk", "12", "open", "region"}));
    // Without a comma the whole text comes back as a single element, so the command name can be
    // read from the first place either way.
    EXPECT_EQ(HomeStateMap::SplitParam("FinishEvent"), std::vector<std::string>{"FinishEvent"});
    // Two digits are a minimum width, not a limit: 3 is padded to 03 and 123 is kept whole.
    EXPECT_EQ(HomeBus::ControllerName(3), "HomeBus03");
    EXPECT_EQ(HomeBus::ControllerName(12), "HomeBus12");
    EXPECT_EQ(HomeBus::ControllerName(123), "HomeBus123");
    // `glovesHold` and `glove` are separate flags: this animation sets the first and leaves the
    // second clear.
    const auto knock = HomeDummyChara::CarriedBy(HomeDummyChara::AnimationType::Knock_01_a);
    EXPECT_TRUE(knock.glovesHold && knock.batRight && knock.ballRight && !knock.glove);
    const auto gym = HomeDummyChara::CarriedBy(HomeDummyChara::AnimationType::Gym_03);
    EXPECT_FALSE(gym.glovesHold || gym.batRight || gym.ballLeft || gym.ballRight || gym.glove);
}

}  // namespace
}  // namespace Korvex
