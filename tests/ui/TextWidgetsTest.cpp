/*
 * Plays messages on the talk label and checks the texts it passes through, frame by frame, up to a
 * natural end or a skip.
 */
#include "src/ui/widgets/AppUILabel.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using testing::ElementsAre;

class TalkLabelTest : public Testing::EngineTest {
protected:
    /// Every text the label shows, each change once, until it reports the end.
    std::vector<std::string> Type(const std::string& message) {
        label->Play(message);
        std::vector<std::string> shown;
        // The cap of 200 frames keeps a label that never finishes from hanging the test. The text
        // is read after the frame, so the final one is recorded too.
        for (int frame = 0; frame < 200 && !label->IsFinished(); ++frame) {
            RunFrames(1);
            if (shown.empty() || shown.back() != label->Text()) shown.push_back(label->Text());
        }
        return shown;
    }

    // Runs while the fixture is built. Without that first frame, the start hook would come after
    // Play and wipe the message.
    Ref<AppUITalkLabel> label = [] {
        const Ref<AppUITalkLabel> made = SceneObject::Create("talk")->AddComponent<AppUITalkLabel>();
        RunFrames(1);  // its start hook empties it
        return made;
    }();
};

TEST_F(TalkLabelTest, TypesOneCharacterAStepAndATagAtOnce) {
    // The first step shows two characters at once. After that, every character and every whole tag
    // is a step, so a half-typed tag is never seen.
    EXPECT_THAT(Type("ab[ff0000]cd[-]e"), ElementsAre("", "ab", "ab[ff0000]", "ab[ff0000]c", "ab[ff0000]cd",
                                                      "ab[ff0000]cd[-]", "ab[ff0000]cd[-]e"));
    EXPECT_TRUE(label->IsFinished());
    EXPECT_FALSE(label->IsSkiped());
}

TEST_F(TalkLabelTest, ShowsAOneCharacterMessage) {
    // Shorter than the two characters of a first step.
    Type("了");
    EXPECT_TRUE(label->IsFinished());
    EXPECT_EQ(label->Text(), "了");
}

TEST_F(TalkLabelTest, SkipShowsAllAndTheWaitingStepChangesNothing) {
    label->Play("ボールを見極めよう");
    RunFrames(3);
    label->Skip();
    EXPECT_EQ(label->Text(), "ボールを見極めよう");
    EXPECT_TRUE(label->IsFinished() && label->IsSkiped());
    // Long enough for a step that was pending at the skip to run.
    RunFrames(10);
    EXPECT_EQ(label->Text(), "ボールを見極めよう");
}

}  // namespace
}  // namespace Korvex
