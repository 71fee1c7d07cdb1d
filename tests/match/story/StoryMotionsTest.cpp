#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/TextureWidget.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/platform/PackedBundles.h"
#include "tests/support/EngineTest.h"
#include "tests/support/WidgetBoxes.h"

// The story characters' body motions, as the manager's and the reporter's packed bodies play them (the tutorial's
// guide wears the reporter's body).
namespace Korvex::Testing {
namespace {

class StoryMotionsTest : public ::Testing::EngineTest {
protected:
    StoryMotionsTest() {
        const bool loaded = m_Content.Load(
            {"AvatarNpc/Manager/Prefabs/body/avt_body_mng", "AvatarNpc/AnimatorController/AdvCoach",
             "AvatarNpc/Reporter/Prefabs/body/avt_body_rep_01", "AvatarNpc/AnimatorController/AdvGirl01"});
        EXPECT_TRUE(loaded);
    }

    /// Puts the body on the stage with the controller; false when either is missing.
    bool Dress(const char* body, const char* controller) {
        m_Body = m_Content.Resources()->Instantiate(IO::Category::Npc, body);
        if (!m_Body) return false;
        m_Animator = m_Body->GetComponent<Engine::Animator>();
        if (!m_Animator) return false;
        m_Animator->SetController(
            m_Content.Resources()->Load<Engine::AnimatorController>(IO::Category::NpcAnimatorController, controller));
        return m_Animator->Controller() != nullptr;
    }

    /// The bone's place relative to the hips, after the state has played for the time.
    Vector3 Bone(std::string_view name) const {
        const Ref<SceneObject> bone = m_Body->FindDescendant(name);
        const Ref<SceneObject> hips = m_Body->FindDescendant("Hips");
        EXPECT_TRUE(bone && hips) << name;
        return bone && hips ? bone->Position() - hips->Position() : Vector3{};
    }

    /// Plays each motion that a talk holds for as long as it stands, at a few moments of it, and looks at the pose
    /// each time; the one-shots pass by in a moment.
    void ForEachHeldPose(const std::function<void(const char* motion, float at)>& look) {
        for (const char* motion : {"Idle", "Speak", "Happy", "Sad", "Angry", "Bummed", "Surprise", "Touch",
                                   "Introduction", "Interview", "Think", "Encourage"}) {
            for (const float at : {0.0f, 0.3f, 0.6f}) {
                m_Animator->Play(Engine::AnimationId(std::string("Base.") + motion), 0);
                m_Animator->Step(at);
                look(motion, at);
            }
        }
    }

    ::Testing::PackedBundles m_Content;
    Ref<SceneObject> m_Body;
    Ref<Engine::Animator> m_Animator;
};

// Angry stands with the fists on the hips: an arm held out from the shoulder, the fists above the chest's sides, read
// as a body left in its rest pose on the digest's instruction panel.
TEST_F(StoryMotionsTest, AngryPutsTheFistsOnTheHips) {
    ASSERT_TRUE(Dress("Manager/Prefabs/body/avt_body_mng.prefab", "AdvCoach.controller"));
    m_Animator->Play(Engine::AnimationId("Base.Angry"), 0);
    m_Animator->Step(0.5f);
    for (const char* side : {"Right", "Left"}) {
        const std::string s = side;
        const Vector3 shoulder = Bone(s + "Arm");
        const Vector3 elbow = Bone(s + "ForeArm");
        const Vector3 hand = Bone(s + "Hand");
        const Vector3 hip = Bone(s + "UpLeg");
        EXPECT_LT(std::abs(hand.y - hip.y), 0.12f) << side << " fist at the height of the hips";
        EXPECT_LT(std::abs(hand.x), std::abs(elbow.x)) << side << " forearm bent in toward the body";
        EXPECT_LT(std::abs(hand.x), std::abs(shoulder.x) + 0.08f) << side << " fist at the body's side";
    }
}

// No motion of the guide holds an arm out level to the side: with the hand about as high as the shoulder and far out
// from it, the small figure of the talk window reads as a body standing in its rest pose.
TEST_F(StoryMotionsTest, NoMotionHoldsAnArmOutLevel) {
    ASSERT_TRUE(Dress("Reporter/Prefabs/body/avt_body_rep_01.prefab", "AdvGirl01.controller"));
    // The length of the arm, from the shoulder to the hand as it hangs nearly straight at rest.
    m_Animator->Play(Engine::AnimationId("Base.Idle"), 0);
    m_Animator->Step(0);
    const float arm = std::sqrt((Bone("RightHand") - Bone("RightArm")).SqrLength());
    ForEachHeldPose([&](const char* motion, float at) {
        for (const char* side : {"Right", "Left"}) {
            const std::string s = side;
            const Vector3 shoulder = Bone(s + "Arm");
            const Vector3 hand = Bone(s + "Hand");
            const float out = std::abs(hand.x) - std::abs(shoulder.x);
            const float rise = hand.y - shoulder.y;
            EXPECT_FALSE(out > 0.55f * arm && std::abs(rise) < 0.45f * arm)
                << motion << " at " << at << " s holds the " << side << " arm out level";
        }
    });
}

// The talk window shows the guide through her camera in a picture cut to the sides of the text: every gesture keeps
// her hands whole inside that picture, and the picture keeps inside the window's light plate. Her raised hands in the
// cheer were cut by the picture's sides and reached over the window's top edge.
TEST_F(StoryMotionsTest, TheGuidesHandsStayInsideHerPictureInTheTalkWindow) {
    const Ref<SceneObject> manager = Engine::Resources::Load<SceneObject>("Manager/TutorialEventManager");
    ASSERT_TRUE(manager);
    const Ref<SceneObject> window = Engine::Instantiate(manager->Find("UIRoot/2DRoot/TalkWindow"));
    const Ref<SceneObject> stage = Engine::Instantiate(manager->Find("Chara3D"));
    ASSERT_TRUE(window && stage);
    // The rim around the plate.
    constexpr float kRim = 18;
    const Engine::Rect frame = ::Testing::WidgetBox(window, "Frame");
    const Engine::Rect picture = ::Testing::WidgetBox(window, "Chara");
    EXPECT_GE(picture.XMin(), frame.XMin() + kRim) << ::Testing::Describe(picture);
    EXPECT_LE(picture.YMax(), frame.YMax() - kRim)
        << ::Testing::Describe(picture) << " in " << ::Testing::Describe(frame);
    EXPECT_GE(picture.YMin(), frame.YMin() + kRim) << ::Testing::Describe(picture);
    const Ref<Engine::TextureWidget> shown = window->Find("Chara")->GetComponent<Engine::TextureWidget>();
    ASSERT_TRUE(shown);
    const float left = shown->UvRect().XMin();
    const float right = shown->UvRect().XMax();  // the part of the camera's square picture shown across

    ASSERT_TRUE(Dress("Reporter/Prefabs/body/avt_body_rep_01.prefab", "AdvGirl01.controller"));
    m_Body->SetParent(stage->Find("CharaRoot"), Engine::Keep::LocalValues);
    const Ref<Engine::Camera> camera = stage->Find("Camera")->GetComponent<Engine::Camera>();
    ASSERT_TRUE(camera);
    camera->SetAspect(1);  // its picture is square
    // About half the hand's width on either side of the wrist, and its length above it, as shares of the picture.
    constexpr float kHandSide = 0.03f;
    constexpr float kHandLength = 0.065f;
    ForEachHeldPose([&](const char* motion, float at) {
        for (const char* side : {"RightHand", "LeftHand"}) {
            const Vector3 hand = camera->WorldToViewportPoint(m_Body->FindDescendant(side)->Position());
            EXPECT_TRUE(hand.x >= left + kHandSide && hand.x <= right - kHandSide && hand.y <= 1 - kHandLength)
                << motion << " at " << at << " s: the " << side << " at " << hand.x << ", " << hand.y;
        }
    });
}

}  // namespace
}  // namespace Korvex::Testing
