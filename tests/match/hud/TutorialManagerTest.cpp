/*
 * Checks that a hint is due until it is marked as done, and that each mark touches its own hint
 * only.
 */
#include "src/match/hud/TutorialManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Tutorial::TutorialID;

class TutorialManagerTest : public ::Testing::EngineTest {};

TEST_F(TutorialManagerTest, AHintIsShownUntilDoneAndCanBeAskedForAgain) {
    const Ref<TutorialManager> hints = SceneObject::Create("Hints")->AddComponent<TutorialManager>();
    EXPECT_TRUE(hints->IsTutorial(TutorialID::InGame_BattingSwing));
    EXPECT_TRUE(hints->IsTutorial(TutorialID::InGame_PitchingSwing));

    hints->Done(TutorialID::InGame_PitchingSwing);
    EXPECT_FALSE(hints->IsTutorial(TutorialID::InGame_PitchingSwing));
    EXPECT_TRUE(hints->IsTutorial(TutorialID::InGame_BattingSwing));

    // The flag means done, so IsTutorial answers the opposite of the value set here.
    hints->SetTutorialFlag(TutorialID::InGame_PitchingSwing, false);
    EXPECT_TRUE(hints->IsTutorial(TutorialID::InGame_PitchingSwing));

    // Past the last hint nothing is kept.
    hints->SetTutorialFlag(TutorialID::Num, true);
    // Num is no hint, so it is not due either; the batting hint must come through the write
    // unchanged.
    EXPECT_FALSE(hints->IsTutorial(TutorialID::Num));
    EXPECT_TRUE(hints->IsTutorial(TutorialID::InGame_BattingSwing));
}

}  // namespace
}  // namespace Korvex
