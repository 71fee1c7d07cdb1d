/*
 * Loads the match camera prefab and drives it through InGameCameraController the way a match does:
 * switching views, playing animations, resetting between batters and taking pictures. Most tests
 * build their own Rig, call Setup, give an order and then run frames, because delayed views,
 * animations and body moves only take effect as time passes. Two of them need more around the rig:
 * the reset test a config and a batter, the collision test a built stadium.
 */
#include "engine/assets/Resources.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/presentation/camera/CameraAnimationController.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/camera/tracers/TargetTracerLikeMLB.h"
#include "src/match/presentation/replay/PictureCameraController.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/presentation/stage/StageBuilder.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/support/ContentStage.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using MatchCamerasTest = ::Testing::EngineTest;
using View = InGameCameraController::CameraViewType;

// One fresh copy of the prefab for a test. The members initialise in the order they are declared,
// so root must stay first: the two lookups below it search its children.
struct Rig {
    Ref<SceneObject> root = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/InGame/MatchCameras"));
    Ref<InGameCameraController> cameras = root->GetComponentInChildren<InGameCameraController>();
    Ref<CameraAnimationController> animations = root->GetComponentInChildren<CameraAnimationController>();

    // Counts over the whole prefab and not only the controller's current camera, so a camera that
    // a view change forgot to switch off is noticed.
    int EnabledCameras() const {
        int enabled = 0;
        for (const Ref<Engine::Camera>& camera : root->GetComponentsInChildren<Engine::Camera>()) {
            enabled += camera->IsEnabled() ? 1 : 0;
        }
        return enabled;
    }
};

TEST_F(MatchCamerasTest, EachViewDrawsWithOneCamera) {
    Rig rig;
    ASSERT_TRUE(rig.cameras);
    rig.cameras->Setup();
    const std::pair<View, const char*> views[] = {
        {View::BatterMain, "BattingMain"},
        {View::PitcherMain, "PitchingMain"},
        {View::HitView, "Running"},
        {View::MoviePart, "Sub"},
        {View::FollowSwingMoved, "FollowSwing"},
        {View::DecidedHomerun, "FollowSwingAfter"},
    };
    // With a delay of 0 the change must be complete when the call returns; no frame runs between
    // the call and the checks.
    for (const auto& [view, camera] : views) {
        rig.cameras->ChangeCameraViewType(view, 0);
        EXPECT_EQ(rig.cameras->Current(), view);
        EXPECT_EQ(rig.cameras->CurrentCamera()->Object().Name(), camera);
        EXPECT_EQ(rig.EnabledCameras(), 1) << camera;
    }
    // The table ended on DecidedHomerun, so that view has to last through the first 0.3 s. The
    // second 0.3 s brings the total to 0.6 s, past the 0.5 s delay.
    rig.cameras->ChangeCameraViewType(View::BatterMain, 0.5F);
    RunSeconds(0.3F);
    EXPECT_EQ(rig.cameras->Current(), View::DecidedHomerun) << "a delayed view keeps the old one meanwhile";
    RunSeconds(0.3F);
    EXPECT_EQ(rig.cameras->Current(), View::BatterMain);
    EXPECT_EQ(rig.cameras->MainCam(), rig.cameras->BattingMainCamera());
}

TEST_F(MatchCamerasTest, EveryCameraAnimationOfTheMatchEndsAndRunsItsCompletion) {
    Rig rig;
    rig.cameras->Setup();
    const std::vector<std::string> names = rig.animations->GetAnimationList();
    // A guard on the list itself: were it empty, the loop below would pass without playing
    // anything.
    EXPECT_EQ(names.size(), 42U);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A counter and not a flag, so that a completion that runs twice fails just like one that
        // never runs.
        int completions = 0;
        rig.cameras->ChangeCameraViewType(View::MoviePart, 0);
        rig.cameras->PlayCameraAnimation(name, 0, [&] { ++completions; });
        // Each animation gets 4.5 s, so one that is longer fails here with its name in the trace.
        RunSeconds(4.5F);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(rig.cameras->IsPlayingCameraAnimaton());
    }
    // The names run from Homerun_01 to Homerun_05. They go through the other play call, which
    // takes no delay, and need their completion just as much.
    for (int n = 1; n <= 5; ++n) {
        const std::string name = Format("Homerun_0{0}", n);
        SCOPED_TRACE(name);
        int completions = 0;
        rig.cameras->PlayCameraAnimatonNoStateMachine(name, [&] { ++completions; });
        RunSeconds(4.5F);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(MatchCamerasTest, TheInningCloseUpEndsInsideItsPan) {
    Rig rig;
    rig.cameras->Setup();
    rig.cameras->PlayPlayerCloseup();
    EXPECT_TRUE(rig.cameras->IsPlayingCameraAnimaton());
    // The yaw is read one frame into the close-up, while it is still playing, and must lie
    // strictly between the two limits.
    RunFrames(1);
    const float yaw = rig.cameras->EffectCamera()->Object().LocalEulerAngles().y;
    EXPECT_GT(yaw, InGameCameraController::CLOSEUP_CAMERA_ANGLE_MIN);
    EXPECT_LT(yaw, InGameCameraController::CLOSEUP_CAMERA_ANGLE_MAX);
    RunSeconds(3);
    EXPECT_FALSE(rig.cameras->IsPlayingCameraAnimaton()) << "the inning states wait on it";
}

TEST_F(MatchCamerasTest, AResetStopsTheTracersAndPutsTheAtBatCamerasAtTheirConfiguredPosesForTheBattersHand) {
    using Id = ConfigInfo::ConfigParameter;
    // The poses are stored before the rig is built and reset. Only the pitcher's right-hand pose
    // is given, which is the one expected below.
    const Ref<GlobalDataManager> data = SceneObject::Create("Global")->AddComponent<GlobalDataManager>();
    data->SetConfig(Id::Camera_BatterRight_Pos, {0.2F, 1.1F, -2.5F});
    data->SetConfig(Id::Camera_BatterRight_Angle, {-1, -9, 0});
    data->SetConfig(Id::Camera_BatterLeft_Pos, {-0.2F, 1.1F, -2.5F});
    data->SetConfig(Id::Camera_BatterLeft_Angle, {-1, 9, 0});
    // One vector carries several lens settings: after the reset x is read back as the field of
    // view, 48, and y as the near clip plane, 0.25.
    data->SetConfig(Id::Camera_Batter_FOV, {48, 0.25F, 900});
    data->SetConfig(Id::Camera_PitcherRight_Pos, {-1.5F, 1.3F, 25});
    data->SetConfig(Id::Camera_PitcherRight_Angle, {0, 175, 0});
    data->SetConfig(Id::Camera_Pitcher_FOV, {12, 0.3F, 1000});
    Rig rig;
    rig.cameras->Setup();
    const Ref<TargetTracerLikeMLB> tracer = rig.root->Find("Running")->GetComponent<TargetTracerLikeMLB>();
    // The trace is begun, and checked to be running, so that the reset has something to stop.
    // Without this the Idle state after it would prove nothing.
    tracer->BeginTraceLikeMLB(rig.root->Find("HitView"), rig.root->Find("HitView"), false);
    ASSERT_TRUE(tracer->IsEnabled());
    rig.cameras->Reset();
    EXPECT_FALSE(tracer->IsEnabled());
    EXPECT_EQ(tracer->CurrentState(), TargetTracerLikeMLB::State::Idle);
    EXPECT_EQ(rig.cameras->Current(), View::PitcherMain);
    const Ref<Engine::Camera> batting = rig.cameras->BattingMainCamera();
    EXPECT_EQ(batting->Object().LocalPosition(), Vector3(0.2F, 1.1F, -2.5F)) << "no batter bats left-handed";
    EXPECT_EQ(batting->FieldOfView(), 48);
    EXPECT_EQ(batting->NearClipPlane(), 0.25F);
    EXPECT_EQ(rig.cameras->PitchingMainCamera()->Object().LocalPosition(), Vector3(-1.5F, 1.3F, 25));
    EXPECT_EQ(rig.cameras->PitchingMainCamera()->FieldOfView(), 12);

    // A left-handed batter at the plate: the batting view stands at his pose, the other hand's mirrored.
    const Ref<InGameCharacterManager> characters =
        SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
    const Ref<BatterControllerSkelton> batter = SceneObject::Create("Batter")->AddComponent<BatterControllerSkelton>();
    const auto player = std::make_shared<PlayerInfo>(Testing::MakeCard(1, Baseball::Position::FIRST));
    player->SetBattingHands(Baseball::Hand::LEFT);
    // A change of hand reaches the camera in steps: the player's hand is set, Setup hands the
    // player to the batter, ResetHand settles the side he stands on, and only then does the camera
    // reset read it. The right-handed turn further down repeats the same order.
    batter->Setup(player, RoleType::Batter, HomeAway::AWAY);
    batter->ResetHand();
    characters->ReplaceBatterForReplay(batter);
    ASSERT_TRUE(batter->IsCurrentLeftHandBatting());
    rig.cameras->Reset();
    EXPECT_EQ(batting->Object().LocalPosition(), Vector3(-0.2F, 1.1F, -2.5F));
    EXPECT_NEAR(batting->Object().LocalEulerAngles().y, 9, 1e-4F);
    player->SetBattingHands(Baseball::Hand::RIGHT);
    batter->Setup(player, RoleType::Batter, HomeAway::AWAY);
    batter->ResetHand();
    rig.cameras->Reset();
    EXPECT_EQ(batting->Object().LocalPosition(), Vector3(0.2F, 1.1F, -2.5F));
    // The configured yaw of -9 reads back as 360 - 9 = 351.
    EXPECT_NEAR(batting->Object().LocalEulerAngles().y, 351, 1e-4F);

    rig.cameras->PlayBattingCameraZoomAnimation();
    RunFrames(2);
    // Two frames in, the camera must be under way: it has left the position BattingCamPos gives
    // and is still more than a millimetre from the batter's pose.
    EXPECT_GT(Vector3::Distance(batting->Object().LocalPosition(), rig.cameras->BattingCamPos()), 0.0F);
    EXPECT_GT(Vector3::Distance(batting->Object().LocalPosition(), Vector3(0.2F, 1.1F, -2.5F)), 0.001F);
    RunSeconds(0.2F);
    EXPECT_EQ(batting->Object().LocalPosition(), Vector3(0.2F, 1.1F, -2.5F)) << "the zoom ends at the batter's pose";
    // Moving the camera to zero makes a second zoom visible. Had it played, it would have ended at
    // the batter's pose again, as the first one did.
    batting->Object().SetLocalPosition(Vector3::Zero);
    rig.cameras->PlayBattingCameraZoomAnimation();
    RunSeconds(0.2F);
    EXPECT_EQ(batting->Object().LocalPosition(), Vector3::Zero) << "once until the next reset";
}

// The foul lines and the home-run line above the fence are planes that only judge the ball. A camera that touches
// one must not end its trace: the one that follows a home run from the batter's box stands a few centimetres from
// the third-base line, and froze there while the ball dropped out of the picture.
TEST_F(MatchCamerasTest, TheCamerasPassThroughTheJudgingPlanesAndStopAtTheStands) {
    const Ref<InGameStageManager> stage = ::Testing::AddStageManagers();
    AllowError("no stadium record");
    ASSERT_TRUE(::Testing::BuildContentStage(stage, "stg_05", FieldType::TokyoDoom));
    Rig rig;
    // The ray goes straight out at a height of 10 on the home-run layer alone, so its distance is
    // where that plane stands over the fence.
    const auto fence = Engine::Physics::Raycast({0, 10, 0}, Vector3::Forward, Engine::Physics::Unlimited,
                                                1 << StageBuilder::HOMERUN_LAYER);
    ASSERT_TRUE(fence);
    const float beyond = fence->distance + 1;
    // This ray runs back over the same two metres that the third move crosses. With the plane at
    // 100 it would go from 101 to 99. If it met the stands, a contact in that move would say
    // nothing about the home-run plane.
    const auto stands = Engine::Physics::Raycast({0, 10, beyond}, Vector3::Back, 2, 1 << StageBuilder::STAGE_LAYER);
    ASSERT_FALSE(stands) << "the stands would stop the camera anyway";
    const std::pair<Vector3, Vector3> moves[] = {
        {{-0.33F, 1.37F, -0.37F}, {-0.38F, 1.48F, 0.02F}},  // onto the third-base line, in the box
        {{5, 3, 4}, {3, 3, 6}},                             // across the first-base line
        {{0, 10, fence->distance - 1}, {0, 10, beyond}},    // over the fence, under the home-run line's top
    };
    for (const char* name : {"Running", "FollowSwingAfter", "Bench"}) {
        const Ref<SceneObject> camera = rig.root->Find(name);
        ASSERT_TRUE(camera) << name;
        const Ref<Engine::Body> body = camera->GetComponent<Engine::Body>();
        int contacts = 0;
        // The handler holds a reference to this pass's counter, which is why the handlers are
        // cleared before the pass ends.
        body->OnCollision.Add([&](const Engine::CastHit&) { ++contacts; });
        for (const auto& [from, to] : moves) {
            // SetPosition only places the camera at the start. MovePosition asks the body for the
            // move, which is carried out in the frame that follows, so each move needs its own
            // RunFrames.
            camera->SetPosition(from);
            body->MovePosition(to);
            RunFrames(1);
        }
        EXPECT_EQ(contacts, 0) << name;
        // Into the ground, which is the stadium's.
        camera->SetPosition({0, 1, 10});
        // From a height of 1 to -1 the body has to meet the ground. This is the counterpart to the
        // zero above: it shows that the body does report contacts and that the handler counts
        // them.
        body->MovePosition({0, -1, 10});
        RunFrames(1);
        EXPECT_EQ(contacts, 1) << name;
        body->OnCollision.Clear();
    }
}

TEST_F(MatchCamerasTest, APictureCameraStandsTwoFramesAndTakesItsPictureOnceInTheSecond) {
    Rig rig;
    const Ref<PictureCameraController> pictures = rig.cameras->PictureCameraController();
    ASSERT_TRUE(pictures);
    const Ref<SceneObject> batter = SceneObject::Create("Batter");
    // The texture the batter pictures are drawn into. Comparing against it tells the picture's
    // render apart from those of the other cameras in the rig.
    const std::shared_ptr<Engine::RenderTexture> picture =
        PictureCameraController::RenderedTexture(PictureCameraController::CameraPositionGroup::BATTER);
    // Declared outside the loop because the render handler reads it by reference: a render is
    // noted under the number of the frame being run.
    int frame = 0;
    std::vector<int> turns;
    Engine::Camera::OnAnyRendered().Add(rig.root, [&](Engine::Camera& camera) {
        if (camera.TargetTexture() == picture) turns.push_back(frame);
    });
    pictures->TakeBatterPicture(batter, Baseball::Hand::RIGHT, false, 0.12F);
    std::vector<int> standing;  // the frames after which the chosen camera stands turned toward the batter
    for (frame = 1; frame <= 20; ++frame) {
        RunFrames(1);
        const Ref<Engine::Camera> camera = pictures->CurrentCamera();
        if (camera && camera->Object().ActiveInHierarchy()) standing.push_back(frame);
    }
    ASSERT_EQ(standing.size(), 2U);
    EXPECT_EQ(standing[1], standing[0] + 1);
    // If the camera stood after frames 8 and 9, the one render would have to carry the number 9. A
    // render in the first standing frame, or one in both, fails here.
    EXPECT_EQ(turns, std::vector<int>{standing[1]});
}

}  // namespace
}  // namespace Korvex
