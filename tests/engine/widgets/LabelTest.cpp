#include "engine/widgets/Label.h"
#include "tests/engine/widgets/UiFixture.h"

namespace Engine {
namespace {

using LabelTest = UiFixture;

TEST_F(LabelTest, SizeIsRightAsSoonAsTheTextIsSetWithNoDisplay) {
    const Ref<Label> label = AddChild<Label>(m_Panel->Object(), "Label");
    label->SetFontSize(40);
    label->SetText("日");
    const int one = label->Width();
    EXPECT_GT(one, 30);
    EXPECT_EQ(label->Height(), 40);

    label->SetText("日日日");
    EXPECT_NEAR(label->Width(), 3 * one, 1);
    // A second line adds the font size and the gap between lines.
    label->SetText("日日日\n日");
    EXPECT_EQ(label->Height(), 40 + 54);
    EXPECT_EQ(label->LineCount(), 2);
}

TEST_F(LabelTest, WrapsJapaneseToItsWidthAndTakesTheHeight) {
    const Ref<Label> label = AddChild<Label>(m_Panel->Object(), "Label");
    label->SetFontSize(30);
    label->SetSize(200, 30);
    label->SetOverflow(Overflow::ResizeHeight);
    label->SetText("ボールを打ち返して、一塁へ走りましょう。");
    EXPECT_EQ(label->Width(), 200);
    EXPECT_GE(label->LineCount(), 3);
    EXPECT_EQ(label->Height(), 30 + (label->LineCount() - 1) * 41);
}

TEST_F(LabelTest, ShrinksLongTextToFitItsBox) {
    const Ref<Label> label = AddChild<Label>(m_Panel->Object(), "Label");
    label->SetSize(120, 28);
    label->SetText("とても長いお知らせの文章です");
    EXPECT_LT(label->PrintedFontSize(), 28);
    EXPECT_LE(label->PrintedSize().x, 120);
    EXPECT_EQ(label->Width(), 120);
    EXPECT_EQ(label->Height(), 28);
}

TEST_F(LabelTest, ResizingMovesWhatIsAnchoredToIt) {
    const Ref<Label> label = AddChild<Label>(m_Panel->Object(), "Label");
    label->SetPivot(Pivot::Left);
    label->SetText("1");
    const Ref<Widget> badge = AddChild<Widget>(label->Object(), "Badge");
    badge->SetSize(20, 20);
    badge->SetPivot(Pivot::Left);
    badge->SetAnchor({.right = -30});  // its right edge 30 beyond the end of the text

    label->SetText("12345");
    const float labelEnd = label->RectIn(m_Panel->Object()).XMax();
    EXPECT_NEAR(badge->RectIn(m_Panel->Object()).XMax(), labelEnd + 30, 0.01f);
}

}  // namespace
}  // namespace Engine
