/*
 * Instantiates the tutorial's panel prefabs under the test's UI root and checks what a player
 * would see: which objects are active, where they stand and how large they are. Each test makes
 * its own copy through Make, runs the panel's Initialize or Setup first, and then looks up
 * children by their path in the prefab. Renaming an object in a prefab therefore breaks these
 * tests as much as a change in the code does.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"
#include "src/modes/tutorial/UIInGameTutorialControlGuid.h"
#include "src/modes/tutorial/UIInGameTutorialOrder.h"
#include "src/modes/tutorial/UITutorialFocus.h"
#include "tests/ui/UiKit.h"

// The tutorial's focus frame, order banner and control guide, from their templates.
namespace Korvex::Testing {
namespace {

// Make returns null both when the prefab gives no copy and when the copy lacks the component, so
// each test asserts its panel before using it.
class TutorialPanelsTest : public UiTest {
protected:
    template <class T>
    Ref<T> Make(const std::string& path) {
        const Ref<SceneObject> copy = Instantiate(Engine::Resources::Load<SceneObject>(path), m_Root);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
};

TEST_F(TutorialPanelsTest, AFocusFrameIsItsAuthoredSizeTimesTheFactorsTruncated) {
    const Ref<UITutorialFocus> focus = Make<UITutorialFocus>("Prefabs/UI/ExternalTextures/UITutorialFocus");
    ASSERT_TRUE(focus);
    focus->Initialize();
    EXPECT_FALSE(focus->Object().ActiveSelf()) << "a new frame is closed";
    const Ref<Engine::Sprite> frame = focus->Object().Find("Frame")->GetComponent<Engine::Sprite>();
    // The sizes expected below are worked out from these two, so the test stops here if the prefab
    // was resized.
    ASSERT_EQ(focus->BaseSizeX(), 200);
    ASSERT_EQ(focus->BaseSizeY(), 120);

    focus->StartFocus({10, 20, 0}, {1.5F, 0.5F, 1}, false);
    EXPECT_TRUE(focus->Object().ActiveSelf());
    EXPECT_EQ(focus->Object().LocalPosition(), Vector3(10, 20, 0));
    // 200 times 1.5 is 300, and 120 times 0.5 is 60.
    EXPECT_EQ(frame->Width(), 300);
    EXPECT_EQ(frame->Height(), 60);
    focus->StartFocus({0, 0, 0}, {0.333F, 1, 1}, false);
    // 200 times 0.333 is 66.6, which is cut to 66 where rounding would give 67. It also shows that
    // a factor applies to the authored size and not to the 300 set before.
    EXPECT_EQ(frame->Width(), 66);
    focus->EndFocus();
    EXPECT_FALSE(focus->Object().ActiveSelf());
}

TEST_F(TutorialPanelsTest, TheOrderBannerShowsItsLessonAndCountsItsBalls) {
    using Order = UIInGameTutorialOrder;
    const Ref<Order> order = Make<Order>("Prefabs/UI/ExternalTextures/UITutorialOrder");
    ASSERT_TRUE(order);
    order->Setup();
    order->Show();
    // Balls are numbered from 0, so two successes light Ball1 and leave Ball2 dark. The count is
    // left at 2 to show that PlayOrder clears it.
    order->SetSuccess(2);
    const auto ball = [&order](int i) {
        return order->Object().Find("Root/Header/Balls/Ball" + std::to_string(i))->ActiveSelf();
    };
    EXPECT_TRUE(ball(1));
    EXPECT_FALSE(ball(2));

    int completed = 0;
    order->PlayOrder(Order::TutorialType::Pitching, Order::StepType::Step2, [&completed] { ++completed; }, true);
    EXPECT_EQ(order->SuccessCount(), 0) << "a new order starts from no success";
    EXPECT_FALSE(ball(0));
    const auto shown = [&order](const std::string& path) { return order->Object().Find(path)->ActiveSelf(); };
    EXPECT_TRUE(shown("Root/Large/Title/P_Step1")) << "the pitching lesson has one title for its steps";
    EXPECT_FALSE(shown("Root/Large/Title/P_Step2"));
    EXPECT_TRUE(shown("Root/Header/Step/Step2"));
    EXPECT_FALSE(shown("Root/Header/Step/Step1"));
    EXPECT_FLOAT_EQ(order->Object().Find("Root/Header")->LocalPosition().x, Order::HEADER_RIGHT_X);
    RunSeconds(0.5F);
    EXPECT_EQ(completed, 0) << "the entrance of the third ball ends the order's entrance";
    EXPECT_TRUE(RunUntil([&completed] { return completed > 0; }));
    // A further second shows that the callback, already run once, does not run again.
    RunSeconds(1);
    EXPECT_EQ(completed, 1);

    // The order is full at three successes: two are not enough, and the third lights Ball2.
    order->AddSuccess();
    order->AddSuccess();
    EXPECT_FALSE(order->IsSuccessMax());
    order->AddSuccess();
    EXPECT_TRUE(order->IsSuccessMax());
    EXPECT_TRUE(ball(2));
}

TEST_F(TutorialPanelsTest, TheControlGuideShowsOneGuideAndMovesTheHandOnlyByHand) {
    const Ref<UIInGameTutorialControlGuid> guide =
        Make<UIInGameTutorialControlGuid>("Prefabs/UI/ExternalTextures/UITutorialControlGuid");
    ASSERT_TRUE(guide);
    guide->Setup();
    guide->Show();
    const Ref<SceneObject> hand = guide->Object().Find("Root/Hand");
    const Ref<SceneObject> swish = guide->Object().Find("Root/BattingSwish");
    guide->SetupBattingSwipeActionMode();
    EXPECT_TRUE(swish->ActiveSelf());
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_EQ(guide->CurrentMode(), UIInGameTutorialControlGuid::Mode::SwipeAction);
    // Sent while the swipe form is shown. The position is neither applied nor kept for later, as
    // the check after SetupManualMode shows; only the second call, made in the manual form, moves
    // the hand.
    guide->SetCursorPosition({40, 50, 0});
    guide->SetupManualMode();
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_FALSE(swish->ActiveSelf());
    EXPECT_NE(hand->LocalPosition(), Vector3(40, 50, 0)) << "outside the manual form the hand stays";
    guide->SetCursorPosition({40, 50, 0});
    EXPECT_EQ(hand->LocalPosition(), Vector3(40, 50, 0));
}

}  // namespace
}  // namespace Korvex::Testing
