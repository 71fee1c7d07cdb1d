/*
 * Checks the camera moves of the quest and mini-game modes on a controller built by the fixture,
 * with no ball in play. The tests separate what happens inside a call from what waits for a later
 * frame: callbacks of a mode without a start animation run at once, while side views change the
 * camera only when a frame has run. Preset sequences begin with a pan and hold their later views
 * in a queue whose length is watched as time passes.
 */
#include <string>
#include <vector>

#include "src/match/presentation/camera/tracers/TargetTracerSide.h"
#include "tests/match/presentation/camera/CameraFixture.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using QuestCameraWorksTest = ::Testing::EngineTest;
using Access = InGameCameraControllerTestAccess;
using View = InGameCameraController::CameraViewType;

TEST_F(QuestCameraWorksTest, AModeWithoutAStartAnimationGoesOnAtOnceAndLeavesTheCamera) {
    const Ref<InGameCameraController> cameras = Access::Make();
    // A known view and camera are set first, so the checks at the end can show that neither was
    // touched.
    Access::SetCurrent(*cameras, View::BatterMain, cameras->BattingMainCamera());
    std::vector<std::string> heard;
    // No frame runs in or after this loop, so all eight entries must have been written inside the
    // calls, with "end" before "done" for each mode.
    for (const int mode : {50, 120, 130, 140}) {
        cameras->PlayQuestStartAnimation(
            mode, false, [&heard] { heard.emplace_back("end"); }, [&heard] { heard.emplace_back("done"); });
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"end", "done", "end", "done", "end", "done", "end", "done"}));
    EXPECT_EQ(cameras->Current(), View::BatterMain);
    EXPECT_EQ(cameras->CurrentCamera(), cameras->BattingMainCamera());
}

TEST_F(QuestCameraWorksTest, AStartAnimationThatEndsGoesOnAndOneThatIsSkippedLeavesItToTheCaller) {
    const Ref<InGameCameraController> cameras = Access::Make();
    std::vector<std::string> heard;
    const auto play = [&] {
        cameras->PlayQuestStartAnimation(
            30, false, [&heard] { heard.emplace_back("end"); }, [&heard] { heard.emplace_back("done"); });
    };
    // Without its animation the move ends on the next frame, as a played one ends on its last.
    ExpectError("unknown camera animation:QuestPinball");
    play();
    EXPECT_TRUE(heard.empty());
    // Nothing was heard when the call returned, so both callbacks come from these frames.
    RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"end", "done"}));

    heard.clear();
    ExpectError("unknown camera animation:QuestPinball");
    play();
    // Skipping before the next frame drops both callbacks for good. Whoever skips has to carry on
    // himself, since neither "end" nor "done" will arrive later.
    cameras->SkipQuestStartAnimation();
    RunFrames(2);
    EXPECT_TRUE(heard.empty());
}

TEST_F(QuestCameraWorksTest, WithoutABallTheBoardResultOnlyStopsTheCurrentTracers) {
    const Ref<InGameCameraController> cameras = Access::Make();
    Access::AddQuestCameras(*cameras);
    const Ref<Engine::Camera> bench = Access::Bench(*cameras);
    const Ref<TargetTracerSide> side = bench->Object().AddComponent<TargetTracerSide>();
    side->SetEnabled(true);
    // The tracer sits on the bench camera, so that camera is made the current one; the view change
    // below is expected to stop the tracers of the current camera.
    Access::SetCurrent(*cameras, View::FlySideFollow, bench);
    cameras->ChangeCameraViewType(View::QuestBoardResult, 0);
    EXPECT_EQ(cameras->Current(), View::QuestBoardResult);
    // The view takes its new name, yet the picture stays with the bench camera.
    EXPECT_EQ(cameras->CurrentCamera(), bench);
    EXPECT_FALSE(side->IsEnabled());  // a stopped tracer ends its trace
}

TEST_F(QuestCameraWorksTest, SideViewsTakeTheBenchCameraAcrossTheFieldAtTheEndOfTheFrame) {
    const Ref<InGameCameraController> cameras = Access::Make();
    Access::AddQuestCameras(*cameras);
    const Ref<Engine::Camera> bench = Access::Bench(*cameras);
    // No ball: its fall point is taken as on the line to second, which puts the camera on the third-base side.
    cameras->ChangeCameraViewType(View::FlySideFollow, 0);
    // The view is already set here but the camera is not: it changes over in the next frame. Code
    // that reads CurrentCamera right after such a call still gets the old one.
    EXPECT_NE(cameras->CurrentCamera(), bench);
    RunFrames(1);
    EXPECT_EQ(cameras->CurrentCamera(), bench);
    EXPECT_TRUE(bench->Object().LocalPosition().Equals(Vector3(-30, 30, 20)));

    // The flag picks the side: true puts the camera at x = 30 and false at x = -30, with the same
    // height and depth.
    cameras->FollowBallFromSideForMiniGame(true);
    EXPECT_EQ(cameras->Current(), View::FollowWeakBallFromSide);
    RunFrames(1);
    EXPECT_TRUE(bench->Object().LocalPosition().Equals(Vector3(30, 30, 20)));
    cameras->FollowBallFromSideForMiniGame(false);
    RunFrames(1);
    EXPECT_TRUE(bench->Object().LocalPosition().Equals(Vector3(-30, 30, 20)));
}

TEST_F(QuestCameraWorksTest, TheMatchStartViewTurnsTheMainCameraOntoTheMoundFromTheLongShot) {
    const Ref<InGameCameraController> cameras = Access::Make();
    Access::AddQuestCameras(*cameras);
    // The view draws with the back long shot, but the main camera is the one being turned, so it
    // is kept here and checked apart from the current camera.
    const Ref<Engine::Camera> main = cameras->MainCam();
    main->Object().SetPosition(Vector3(0, 1.5f, -8));
    cameras->ChangeCameraViewType(View::QuestMatchStart, 0);
    RunFrames(1);
    EXPECT_EQ(cameras->CurrentCamera(), Access::BackLongShot(*cameras));
    const Vector3 forward = main->Object().Rotation() * Vector3::Forward;
    EXPECT_NEAR(Vector3::Distance(forward, (Vector3(0, 18.44f, 0) - Vector3(0, 1.5f, -8)).Normalized()), 0.0f, 1e-4f);
    EXPECT_EQ(main->FieldOfView(), 30.0f);
}

TEST_F(QuestCameraWorksTest, ThePresetSequencesPanFirstAndChainTheirLaterViews) {
    const Ref<InGameCameraController> cameras = Access::Make();
    Access::AddQuestCameras(*cameras);
    cameras->SetupSequenceSide();
    EXPECT_EQ(cameras->Current(), View::FlyBallPan);
    // The pan is current at once and is not counted; the count covers the views still waiting.
    // Here one waits, and after 1.1 s it has been taken.
    EXPECT_EQ(cameras->SequenceCount(), 1);
    RunSeconds(1.1f);
    EXPECT_EQ(cameras->SequenceCount(), 0);
    EXPECT_EQ(cameras->CurrentCamera(), Access::Bench(*cameras));

    cameras->SetupSequencePanAndZoom();
    RunSeconds(1.1f);
    EXPECT_EQ(cameras->Current(), View::BackLongShot);
    EXPECT_EQ(cameras->CurrentCamera(), Access::BackLongShot(*cameras));

    // Without a ball the rail step never comes: it waits for a ball that has slowed far out in the field.
    cameras->SetupSequencePanAndRail();
    // Two steps wait behind the pan. After 0.6 s the first has become the current view, and the
    // last one must still be waiting two seconds later.
    EXPECT_EQ(cameras->SequenceCount(), 2);
    RunSeconds(0.6f);
    EXPECT_EQ(cameras->SequenceCount(), 1);
    EXPECT_EQ(cameras->Current(), View::FollowWeakBallFromSide);
    RunSeconds(2);
    EXPECT_EQ(cameras->SequenceCount(), 1);
}

}  // namespace
}  // namespace Korvex
