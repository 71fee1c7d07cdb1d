#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "src/data/storage/FileManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/input/TouchpadListener.h"
#include "src/match/input/VirtualStick.h"
#include "src/match/input/ZereController.h"
#include "src/ui/overlays/UIManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> g_Heard;

std::string Point(Vector2 v) {
    return std::to_string(static_cast<int>(std::lround(v.x))) + "," +
           std::to_string(static_cast<int>(std::lround(v.y)));
}

/// Writes down what the pad tells it, as "<event> <x>,<y>".
class PadRecorder final : public TouchpadListener {
public:
    void OnTouchDown(Vector2 pos) override { g_Heard.push_back("down " + Point(pos)); }
    void OnTouch(Vector2 pos) override {
        // Only the changes: the pad raises a touch every frame, moving or not.
        const std::string line = "touch " + Point(pos);
        if (g_Heard.empty() || g_Heard.back() != line) g_Heard.push_back(line);
    }
    void OnTouchUp(Vector2 pos) override { g_Heard.push_back("up " + Point(pos)); }
    void OnTap(Vector2 /*pos*/) override { g_Heard.push_back("tap"); }

    REFLECT(PadRecorder, TouchpadListener)
};

REGISTER(PadRecorder)

/// A pad and its stick on a 720 x 1280 screen, where a pixel is one virtual unit, with the UI manager's block lifted.
class ZereControllerTest : public Testing::EngineTest {
protected:
    ZereControllerTest() {
        g_Heard.clear();
        Engine::Screen::SetSize(720, 1280);
        m_UI = SceneObject::Create("UIManager")->AddComponent<UIManager>();
        m_UI->SetTouchpadEnable(true);
        const Ref<SceneObject> pad = SceneObject::Create("Touchpad");
        m_Stick = pad->AddComponent<VirtualStick>();
        m_Pad = pad->AddComponent<ZereController>();
        m_Pad->virtualStick = m_Stick;
        m_Recorder = SceneObject::Create("Listener")->AddComponent<PadRecorder>();
        m_Recorder->SetUseTouchpad(true);
        RunFrames(1);
    }

    static Vector2 Pixel(Vector2 units) { return units + Vector2(360, 640); }

    static void Drag(Vector2 from, Vector2 to, int finger = 0) {
        Engine::Input::Press(Pixel(from), finger);
        RunFrames(2);
        Engine::Input::Move(Pixel(to), finger);
        RunFrames(2);
        Engine::Input::Release(Pixel(to), finger);
        RunFrames(2);
    }

    Ref<UIManager> m_UI;
    Ref<VirtualStick> m_Stick;
    Ref<ZereController> m_Pad;
    Ref<PadRecorder> m_Recorder;
};

TEST_F(ZereControllerTest, PressDragAndReleaseReachTheListenerInOrderWithTheClampedStick) {
    Drag({0, 0}, {800, 0});
    // The stick is clamped to 500 units; every uncharged release is also a tap.
    EXPECT_THAT(g_Heard, ElementsAre("down 0,0", "touch 0,0", "touch 500,0", "up 500,0", "tap"));
    EXPECT_FALSE(m_Pad->IsTouching());
    EXPECT_EQ(m_Pad->FingerId(), -1);
}

TEST_F(ZereControllerTest, APressAndReleaseBetweenTheSameTwoFramesComeAsADownAndThenAnUpAndATap) {
    // A quick mouse click: both events arrive before the next frame. The press is seen in that frame, the release in
    // the one after, so a listener that swings on the down still swings.
    Engine::Input::Press(Pixel({40, -20}));
    Engine::Input::Release(Pixel({40, -20}));
    RunFrames(1);
    EXPECT_THAT(g_Heard, ElementsAre("down 0,0"));
    EXPECT_TRUE(m_Pad->IsTouching());
    RunFrames(1);
    EXPECT_THAT(g_Heard, ElementsAre("down 0,0", "up 0,0", "tap"));
    EXPECT_FALSE(m_Pad->IsTouching());
}

TEST_F(ZereControllerTest, ASecondFingerIsIgnoredWhileTheFirstIsFollowed) {
    Engine::Input::Press(Pixel({0, 0}), 0);
    RunFrames(1);
    Engine::Input::Press(Pixel({100, 100}), 1);
    RunFrames(1);
    Engine::Input::Release(Pixel({100, 100}), 1);
    RunFrames(1);
    EXPECT_EQ(m_Pad->FingerId(), 0);
    Engine::Input::Release(Pixel({0, 0}), 0);
    RunFrames(2);
    EXPECT_THAT(g_Heard, testing::Contains("down 0,0"));
    EXPECT_EQ(std::count(g_Heard.begin(), g_Heard.end(), "up 0,0"), 1);
}

TEST_F(ZereControllerTest, TheUiManagersBlockHoldsUntilLiftedAndABlockedReleaseKeepsTheStick) {
    m_UI->OnEnterScene();  // every scene entry blocks the pad
    Drag({0, 0}, {50, 0});
    EXPECT_THAT(g_Heard, IsEmpty());

    // A touch whose release the block cancels raises nothing and leaves its stick for the next touch-down.
    m_UI->SetTouchpadEnable(true);
    Engine::Input::Press(Pixel({0, 0}));
    RunFrames(2);
    Engine::Input::Move(Pixel({0, 30}));
    RunFrames(2);
    m_UI->SetTouchpadEnable(false);
    Engine::Input::Release(Pixel({0, 30}));
    RunFrames(2);
    EXPECT_THAT(g_Heard, ElementsAre("down 0,0", "touch 0,0", "touch 0,30"));
    g_Heard.clear();
    m_UI->SetTouchpadEnable(true);
    Drag({0, 0}, {0, 0});
    EXPECT_THAT(g_Heard, ElementsAre("down 0,30", "touch 0,0", "up 0,0", "tap"));
}

TEST_F(ZereControllerTest, TheMatchManagersFlagSilencesTheTouchButNotTheTap) {
    const Ref<InGameManager> match = SceneObject::Create("InGameManagers")->AddComponent<InGameManager>();
    match->SetTouchpadEnable(false);
    Drag({0, 0}, {50, 0});
    EXPECT_THAT(g_Heard, ElementsAre("tap"));

    g_Heard.clear();
    match->SetTouchpadEnable(true);
    Drag({0, 0}, {50, 0});
    EXPECT_THAT(g_Heard, ElementsAre("down 0,0", "touch 0,0", "touch 50,0", "up 50,0", "tap"));

    // A UI button's take-over cancels the match pad's touch: its release is no longer heard.
    match->SetTouchpad(m_Pad);
    g_Heard.clear();
    Engine::Input::Press(Pixel({0, 0}));
    RunFrames(2);
    m_UI->TakeTouchControl();
    RunFrames(3);
    Engine::Input::Release(Pixel({0, 0}));
    RunFrames(2);
    EXPECT_THAT(g_Heard, ElementsAre("down 0,0", "touch 0,0"));
}

TEST_F(ZereControllerTest, TheVetoTakesTheLastHandlersAnswer) {
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    ZereController::onZereTouchExecutable().Add(owner, [](Vector2) { return false; });
    ZereController::onZereTouchExecutable().Add(owner, [](Vector2) { return true; });
    Drag({0, 0}, {0, 0});
    EXPECT_THAT(g_Heard, testing::Contains("down 0,0"));

    g_Heard.clear();
    ZereController::onZereTouchExecutable().Add(owner, [](Vector2 pos) { return pos.x < 360; });
    Drag({10, 0}, {10, 0});
    // Refused: no touch-down or touch, but the release still comes through.
    EXPECT_THAT(g_Heard, ElementsAre("up 0,0", "tap"));
}

TEST_F(ZereControllerTest, ADisabledListenerStopsHearingAndResumesWhenEnabled) {
    m_Recorder->Object().SetActive(false);
    Drag({0, 0}, {0, 0});
    EXPECT_THAT(g_Heard, IsEmpty());
    m_Recorder->Object().SetActive(true);
    m_Recorder->SetUseTouchpad(true);  // already in use: subscribes nothing twice
    Drag({0, 0}, {0, 0});
    EXPECT_EQ(std::count(g_Heard.begin(), g_Heard.end(), "down 0,0"), 1);
    m_Recorder->SetUseTouchpad(false);
    g_Heard.clear();
    Drag({0, 0}, {0, 0});
    EXPECT_THAT(g_Heard, IsEmpty());
}

TEST_F(ZereControllerTest, AShortSwipeOfOneTouchHoldsBackNoMoveOfTheNext) {
    const Ref<InGameManager> match = SceneObject::Create("InGameManagers")->AddComponent<InGameManager>();
    match->SetTouchpadEnable(true);
    InGameManager::SetPhase(InGamePhaseType::Pitching);
    FileManager::SetPitcherInputMode(FileManager::PitcherInputMode::PitchingTwoStep);
    const Vector2 centre = Pixel({0, 0});
    m_Pad->OnTouchFingerDown(0, centre);
    m_Pad->OnSwipeStart(Engine::SwipeInfo{});
    m_Pad->OnTouchFinger(0, Pixel({20, 0}));
    m_Pad->OnTouchFingerUp(0, Pixel({20, 0}));
    EXPECT_THAT(g_Heard, ElementsAre("down 0,0", "up 0,0", "tap"));

    g_Heard.clear();
    m_Pad->OnTouchFingerDown(0, centre);
    m_Pad->OnTouchFinger(0, Pixel({0, 40}));
    EXPECT_THAT(g_Heard, ElementsAre("down 0,0", "touch 0,40"));
}

}  // namespace
}  // namespace Korvex
