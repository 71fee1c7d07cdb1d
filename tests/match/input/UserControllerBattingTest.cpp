/*
 * Checks the batting controls at two levels: the controller that turns touches into flicks, cursor
 * offsets and a bunt aim, and the listener that passes touches to whichever controller is set. The
 * first tests call UserControllerBatting directly. The later ones send touches through the
 * listener of InGameControlManager and change the controller in mid-touch, to see that the held
 * finger is handed over without being counted twice. RecordingController writes its calls to
 * g_Calls so that their order can be compared.
 */
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/batter/BatterProtectorControllerSkelton.h"
#include "src/match/input/UserControlListener.h"
#include "src/match/input/UserControllerBatting.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/ShareLocker.h"
#include "tests/match/characters/batter/BattingFixture.h"

namespace Korvex {
namespace {

using Config = ConfigInfo::ConfigParameter;
using testing::ElementsAre;

/// The batting judge with the rows the batting controls need: a flick of 0.15 inch, a sector of 120 degrees and a
/// bunt direction of at most 30 degrees at 4 units a degree.
class UserControllerBattingTest : public Testing::BattingTest {
protected:
    UserControllerBattingTest() {
        SetConfig(Config::Batting_Hybrid_LockRange, {0, 0.15F});
        SetConfig(Config::SwingSwipeAngleRange, {120});
        SetConfig(Config::Bunt_Settings, {30, 4});
    }
};

struct FlickCase {
    float sector;
    // Measured anticlockwise from the right, so 90 is straight up and 270 straight down.
    float degrees;
    bool counts;
};

TEST_F(UserControllerBattingTest, AFlickCountsWithinHalfTheSectorOfStraightUp) {
    UserControllerBatting controller;
    // A sector of 60 allows 30 degrees to either side of 90: 119 is 29 away and counts, 121 is 31
    // away and does not. A sector of zero or less still accepts straight up itself.
    for (const FlickCase& flick : {FlickCase{60, 119, true}, FlickCase{60, 121, false}, FlickCase{60, 61, true},
                                   FlickCase{60, 59, false}, FlickCase{0, 90, true}, FlickCase{0, 91, false},
                                   FlickCase{-10, 90, true}, FlickCase{-10, 92, false}, FlickCase{120, 270, false}}) {
        controller.SetSwipeAngleRange(flick.sector);
        const float radians = flick.degrees * static_cast<float>(M_PI) / 180.0F;
        EXPECT_EQ(controller.CheckFlickDirection({100 * std::cos(radians), 100 * std::sin(radians)}), flick.counts)
            << flick.sector << " " << flick.degrees;
    }
}

TEST_F(UserControllerBattingTest, TheCursorOffsetAddsUpOverReleasesAndTouchesWithoutABatterAreIgnored) {
    UserControllerBatting controller;
    // There is no batter here, so the touch must not register. The releases below add up all the
    // same: 40 + 40 = 80 across and 0 + 10 = 10 up.
    controller.OnTouchDown({0, 0});
    EXPECT_FALSE(controller.IsTouch());
    controller.OnTouchUp({40, 0});
    controller.OnTouchUp({40, 10});
    EXPECT_EQ(controller.LastTouchUpPosition(), Vector2(80, 10));
    controller.ClearTouchParam();
    EXPECT_EQ(controller.LastTouchUpPosition(), Vector2(0, 0));
}

TEST_F(UserControllerBattingTest, AFingerHeldIntoANewControllerMovesTheBuntAimByItsDisplacementOnce) {
    const Ref<InGameCharacterManager> characters =
        SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
    const Ref<BatterControllerSkelton> batter = SceneObject::Create("Batter")->AddComponent<BatterControllerSkelton>();
    const Ref<InGameControlManager> control = SceneObject::Create("Control")->AddComponent<InGameControlManager>();
    // Lets the new components start before they are used.
    RunFrames(1);
    characters->ReplaceBatterForReplay(batter);
    // The shared bat and the protectors are put in place before the batter is reset.
    characters->Locker()->AddShareBat(SceneObject::Create("Bat")->AddComponent<Testing::DepthBat>());
    characters->Locker()->AddShareBatterProtector(
        SceneObject::Create("Guards")->AddComponent<BatterProtectorControllerSkelton>());
    batter->ResetBatting();
    Settings().BuntMode = true;
    const Ref<InGameControlManager::UserControlListener> listener = control->Listener();
    ASSERT_TRUE(listener);

    // The finger goes down and drags 40 units right; a new pitch hands the held touch to a new controller.
    control->SetupForBatting();
    listener->OnTouchDown({0, 0});
    listener->OnTouch({40, 0});
    // At 4 units a degree, 40 units make 10 degrees.
    EXPECT_FLOAT_EQ(Settings().BuntDirection, 10);
    control->SetupForBatting();
    // Fetched after the second setup, since that call replaced the controller that saw the touch
    // go down.
    const auto controller = std::dynamic_pointer_cast<UserControllerBatting>(listener->Controller());
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->IsTouch());
    // The drag so far has become the stored offset, as if the finger had been released at 40.
    EXPECT_EQ(controller->LastTouchUpPosition(), Vector2(40, 0));

    // The held finger keeps the aim where it was, and moving on moves it from there.
    listener->OnTouch({40, 0});
    // Adding the same 40 units to the stored offset again would give 80 / 4 = 20.
    EXPECT_FLOAT_EQ(Settings().BuntDirection, 10);
    listener->OnTouch({60, 0});
    // The stored 40 plus 20 more units make 60 / 4 = 15.
    EXPECT_FLOAT_EQ(Settings().BuntDirection, 15);
    listener->OnTouchUp({60, 0});
    // The release adds the 20 units moved since the handover, not the full 60, which would make
    // 100.
    EXPECT_EQ(controller->LastTouchUpPosition(), Vector2(60, 0));

    // The next touch starts from the offset the release left.
    listener->OnTouchDown({0, 0});
    listener->OnTouch({20, 0});
    // The stored 60 plus the new 20 make 80 / 4 = 20, still under the limit of 30.
    EXPECT_FLOAT_EQ(Settings().BuntDirection, 20);
}

std::vector<std::string> g_Calls;

// Writes down the calls it gets, apart from swipes, which it ignores.
class RecordingController final : public UserControlInterface {
public:
    void OnSet(bool isTouch, Vector2 pos) override { Note(isTouch ? "set touching" : "set idle", pos); }
    void OnTap(Vector2 pos) override { Note("tap", pos); }
    void OnTouchDown(Vector2 pos) override { Note("down", pos); }
    void OnTouch(Vector2 pos) override { Note("touch", pos); }
    void OnTouchUp(Vector2 pos) override { Note("up", pos); }
    void OnSwipeStart(const Engine::SwipeInfo&) override {}
    void OnSwipe(const Engine::SwipeInfo&) override {}
    void OnSwipeEnd(const Engine::SwipeInfo&) override {}
    void ClearTouchParam() override { g_Calls.push_back("clear"); }

private:
    // Notes x alone, cut to a whole number; the test gives each event its own x so that none can
    // be mistaken for another.
    static void Note(const std::string& what, Vector2 pos) {
        g_Calls.push_back(what + " " + std::to_string(static_cast<int>(pos.x)));
    }
};

TEST_F(UserControllerBattingTest, TheControlListenerHandsATouchInProgressToANewController) {
    g_Calls.clear();
    const Ref<InGameControlManager> control = SceneObject::Create("Control")->AddComponent<InGameControlManager>();
    const Ref<InGameControlManager::UserControlListener> listener = control->Listener();
    ASSERT_TRUE(listener);
    EXPECT_TRUE(listener->IsSubscribed());
    listener->OnTouchDown({5, 0});
    listener->OnTouch({7, 0});
    // This controller arrives in mid-touch. It must first be told that a finger is down and where
    // it was last seen, at 7 and not at the 5 where it went down.
    listener->SetController(std::make_shared<RecordingController>());
    listener->OnTouch({9, 0});
    listener->OnTouchUp({11, 0});
    listener->OnTap({300, 0});
    // Goes through the manager to show that a clear reaches the current controller.
    control->ClearControlParam();
    EXPECT_THAT(g_Calls, ElementsAre("set touching 7", "touch 9", "up 11", "tap 300", "clear"));

    Destroy(control->Object());
    // Destroy takes effect later, so a frame is run before the listener's reference is expected to
    // read as empty.
    RunFrames(1);
    EXPECT_FALSE(listener);
}

}  // namespace
}  // namespace Korvex
