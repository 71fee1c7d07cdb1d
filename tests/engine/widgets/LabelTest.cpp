#include <utf8.h>

#include <string>
#include <vector>

#include "engine/widgets/Label.h"
#include "tests/engine/widgets/UiFixture.h"

namespace Engine {
namespace {

using LabelTest = UiFixture;

/// The label's lines as it lays them out, read from where each character stands.
std::vector<std::string> LinesOf(const Label& label, const std::string& text) {
    const std::u32string chars = utf8::utf8to32(text);
    std::vector<std::string> lines;
    float row = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const float y = label.CharacterRect(i).y;
        if (lines.empty() || y != row) lines.emplace_back();
        row = y;
        utf8::append(chars[i], std::back_inserter(lines.back()));
    }
    return lines;
}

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

TEST_F(LabelTest, JapaneseBreaksBetweenPhrasesWhereALineKeepsHalfItsWidth) {
    const struct {
        int width;
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        // Full to the edge, the first line would end in 「スカウトし」 and the second begin with 「ますか？」.
        {360,
         "25ジュエルを使って、選手を1人スカウトしますか？",
         {"25ジュエルを使って、選手を", "1人スカウトしますか？"}},
        {360, "ボールを打ち返して、一塁へ走りましょう。", {"ボールを打ち返して、一塁へ", "走りましょう。"}},
        // The second line's one place between phrases, after 「選手を」, would leave it less than half full.
        {300,
         "25ジュエルを使って、選手を1人スカウトしますか？",
         {"25ジュエルを使って、", "選手を1人スカウトしま", "すか？"}},
        // Between phrases this would take three lines: the text keeps the two of lines full to the edge.
        {420,
         "今度の週末、リーグ戦で腕試ししませんか？よろしくお願いします",
         {"今度の週末、リーグ戦で腕試しし", "ませんか？よろしくお願いします"}},
        // A word with no place between phrases breaks where the line is full, and Latin words at their spaces.
        {360,
         "スーパーウルトラグレートデラックスホームランバッター",
         {"スーパーウルトラグレートデ", "ラックスホームランバッター"}},
        {360, "Play ball and run to first base, then home.", {"Play ball and run to ", "first base, then home."}},
    };
    for (const auto& item : cases) {
        const Ref<Label> label = AddChild<Label>(m_Panel->Object(), "Label");
        label->SetFontSize(28);
        label->SetSize(item.width, 28);
        label->SetOverflow(Overflow::ResizeHeight);
        label->SetText(item.text);
        EXPECT_EQ(LinesOf(*label, item.text), item.lines) << item.text << " in " << item.width;
    }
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
