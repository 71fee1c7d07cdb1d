/*
 * Sets up the newspaper page once for each kind of highlight and checks that its headline is the
 * right message, on one line, no smaller than size 22 and inside the banner. The same page is
 * reused, so each Setup must replace the previous headline.
 */
#include "engine/assets/Resources.h"
#include "engine/reflect/Enum.h"
#include "engine/widgets/Label.h"
#include "src/core/text/MessageManager.h"
#include "src/match/hud/results/UIPvpResultHighright.h"
#include "tests/match/rules/RulesFixture.h"

namespace Korvex::Testing {
namespace {

class UIPvpResultHighrightTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
    }
};

TEST_F(UIPvpResultHighrightTest, TheHeadlineLettersItsKindOfHighlightInWordsOnOneLineOfTheBanner) {
    const Ref<SceneObject> page = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIPvpResultHighright"));
    ASSERT_TRUE(page);
    const Ref<UIPvpResultHighright> newspaper = page->GetComponent<UIPvpResultHighright>();
    const Ref<Engine::Label> words = page->Find("Page/Top/Headline/Words")->GetComponent<Engine::Label>();
    const Ref<Engine::Widget> banner = page->Find("Page/Top/Headline")->GetComponent<Engine::Widget>();
    for (const HighlightType type : Engine::EnumValues<HighlightType>()) {
        // None is the one value that stands for no highlight, so no headline is expected for it.
        if (type == HighlightType::None) continue;
        PvpHighlight highlight;
        highlight.Type = type;
        newspaper->Setup(highlight);
        SCOPED_TRACE(static_cast<int>(type));
        // The key takes the type's number padded to two digits: type 3 looks up
        // NEWSPAPER_HEADLINE_03.
        EXPECT_EQ(words->Text(),
                  MessageManager::I()->GetMessage(Engine::Format("NEWSPAPER_HEADLINE_{0:D2}", static_cast<int>(type))));
        // Two empty strings would also compare equal, so the text must have content too.
        EXPECT_FALSE(words->Text().empty());
        EXPECT_EQ(words->LineCount(), 1);
        EXPECT_GE(words->PrintedFontSize(), 22);
        EXPECT_LE(std::abs(words->Object().LocalPosition().x) + words->PrintedSize().x / 2, banner->Width() / 2.0F);
    }
    // The comparison in the loop would hold as well if both sides were the bare key; this makes
    // sure the last headline is real wording.
    EXPECT_EQ(words->Text().find("NEWSPAPER"), std::string::npos);
}

}  // namespace
}  // namespace Korvex::Testing
