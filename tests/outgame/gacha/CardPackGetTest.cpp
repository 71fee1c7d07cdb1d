/*
 * Covers what happens after a card pack is won: the choice of effect overlays, the queue of packs
 * a result screen plays through, and the text layout of the get screen. The queue tests fill a
 * small subclass with pack kinds, owned packs, an end action and a root, then build the queue and
 * start it as separate steps. The layout tests load the real prefab under an interface root and
 * measure its labels.
 */
#include <string>

#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "src/outgame/gacha/UICardPackGet.h"
#include "src/outgame/gacha/UICardPackGetBase.h"
#include "src/outgame/gacha/packs/CardPackGetEffectHelper.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/UiKit.h"

namespace Korvex {
namespace {

TEST(CardPackGetEffect, OverlaysFollowThePacksRarityAndHowItWasGot) {
    using Type = CardPackModel::GetPackType;
    struct Case {
        int id;
        int rarity;
        Type type;
        const char* rarityOverlay;
        const char* kindOverlay;
    };
    // For ids 101 to 104 the first overlay follows the rarity: 104 with rarity 3 gives 10060 + 3.
    // The last two rows show that the id matters too: 205 has rarity 1 but gets ef-10065, and its
    // Boost type gives ef-10066 where 104 gets ef-10068.
    const Case cases[] = {
        {104, 3, Type::Boost, "ef-10063", "ef-10068"}, {101, 1, Type::Default, "ef-10061", "ef-10066"},
        {102, 2, Type::V4, "ef-10062", "ef-10075"},    {103, 4, Type::V5, "ef-10064", "ef-10072"},
        {205, 1, Type::Boost, "ef-10065", "ef-10066"}, {300, 4, Type::Highlight, "ef-10061", "ef-10066"},
    };
    for (const Case& c : cases) {
        const auto [rarity, kind] =
            CardPackGetEffectHelper::OverlayNames({.getType = c.type, .id = c.id, .rarity = c.rarity});
        EXPECT_EQ(rarity, c.rarityOverlay) << c.id;
        EXPECT_EQ(kind, c.kindOverlay) << c.id;
    }
}

/// The queue of a result screen, filled as its subclass would.
class TestResultScreen final : public UICardPackGetBase {
public:
    // Either list may be absent as a whole, and a single owned pack may be absent within its list;
    // the two cases are treated differently. The queue is not touched, so entries from an earlier
    // filling remain.
    void Fill(std::optional<std::vector<CardPackModel>> kinds,
              std::optional<std::vector<std::optional<UserCardPackModel>>> packs, Action onEnd, bool withRoot) {
        m_CardPackModels = std::move(kinds);
        m_UserCardPackModels = std::move(packs);
        m_OnEndAction = std::move(onEnd);
        // The screen's own object serves as the root, since the queue tests need one to be present
        // and nothing more.
        m_SceneRootTransform = withRoot ? Ref<SceneObject>(&Object()) : nullptr;
    }

    REFLECT(TestResultScreen, UICardPackGetBase)
};

using CardPackGetQueueTest = ::Testing::EngineTest;

TEST_F(CardPackGetQueueTest, MismatchedPackArraysQueueNothingAndTheQueueEndsAtOnce) {
    const Ref<TestResultScreen> screen = SceneObject::Create("Result")->AddComponent<TestResultScreen>();
    int ended = 0;
    // Two kinds stand against one owned pack. The lists are paired by index, so unequal lengths
    // queue nothing, not even the first pair.
    ExpectError("cardPackModels.Length != userCardPackModels.Length");
    screen->Fill(
        std::vector<CardPackModel>{{.id = 101}, {.id = 102}},
        std::vector<std::optional<UserCardPackModel>>{UserCardPackModel{.id = 1}}, [&ended] { ++ended; }, true);
    screen->InitCardPackGetAnim();
    EXPECT_TRUE(screen->Queue().empty());
    ExpectError("cardPackModels == null || UserCardPackModel == null");
    screen->Fill(std::nullopt, std::vector<std::optional<UserCardPackModel>>{}, [&ended] { ++ended; }, true);
    screen->InitCardPackGetAnim();
    EXPECT_TRUE(screen->Queue().empty());
    // Neither attempt to build the queue has run the end action, so the count of 1 comes from this
    // call.
    screen->CardPackGet();
    EXPECT_EQ(ended, 1) << "no board and nothing queued: the end action at once";
}

TEST_F(CardPackGetQueueTest, PacksAreQueuedInTheOrderWonAndAMissingRootOrEndActionStopsTheQueue) {
    const Ref<TestResultScreen> screen = SceneObject::Create("Result")->AddComponent<TestResultScreen>();
    // The second kind has no owned pack. It is still queued, with that half left empty, and the
    // order of the kinds is kept.
    screen->Fill(std::vector<CardPackModel>{{.id = 101}, {.id = 103}},
                 std::vector<std::optional<UserCardPackModel>>{UserCardPackModel{.id = 5}, std::nullopt}, {}, true);
    screen->InitCardPackGetAnim();
    // Two packs queued twice make four entries, so index 1 is still the second pack of the first
    // round.
    screen->InitCardPackGetAnim();  // the queue is not emptied first
    ASSERT_EQ(screen->Queue().size(), 4U);
    EXPECT_EQ(screen->Queue()[1].cardPackModel.id, 103);
    EXPECT_FALSE(screen->Queue()[1].userCardPackModel);
    ExpectError("null == m_OnEndAction");
    screen->CardPackGet();
    // Now the end action is present and the root is missing. The queue is not built again, so the
    // four earlier entries are still waiting.
    screen->Fill(std::vector<CardPackModel>{}, std::vector<std::optional<UserCardPackModel>>{}, [] {}, false);
    ExpectError("null == m_SceneRootTransform");
    screen->CardPackGet();
    // Neither refused start has taken an entry from the queue.
    EXPECT_EQ(screen->Queue().size(), 4U);
}

/// The get screen as a result screen makes it, under an interface root.
class CardPackGetScreenTest : public Testing::UiTest {
protected:
    CardPackGetScreenTest() {
        Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
        m_Screen = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UICardPackGet"), m_Root)
                       ->GetComponent<UICardPackGet>();
    }

    Ref<UICardPackGet> m_Screen;
};

// The longest of the clubs' pack names stands on one line in the stored layout's heading, at a readable size: it
// wrapped and left 「た！」 alone under it.
TEST_F(CardPackGetScreenTest, TheHeadingNamesTheLongestPackOnOneLine) {
    ASSERT_TRUE(m_Screen);
    m_Screen->Setup({.id = 211, .name = "瀬戸フェニックスパック", .rarity = 2}, false, m_Root, {}, {});
    // Time for the screen to come to its heading before the label is measured.
    RunSeconds(2.5f);
    const Ref<Engine::Label> heading = m_Screen->Object().Find("Root/Window/Get/Text")->GetComponent<Engine::Label>();
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->Text(), "瀬戸フェニックスパックを獲得しました！");
    EXPECT_EQ(heading->LineCount(), 1);
    // One line alone would not prove the heading readable, since it could also be reached by
    // shrinking the text; the printed size is checked as well.
    EXPECT_GE(heading->PrintedFontSize(), 22);
}

// With the slots full, the note breaks after its first sentence and the second stands whole on its own line: wrapped
// at the window's width it left 「ください。」 alone on the last line.
TEST_F(CardPackGetScreenTest, TheFullSlotsNoteKeepsItsSecondSentenceOnOneLine) {
    ASSERT_TRUE(m_Screen);
    // The note is read as the prefab holds it; this test does not set the screen up with a pack.
    const Ref<Engine::Label> note = m_Screen->Object().Find("Root/Window/Max/Full")->GetComponent<Engine::Label>();
    ASSERT_TRUE(note);
    // The positions found below are used as character indexes of the label. In UTF-8 each of these
    // characters takes three bytes, and the indexes would not fit.
    const std::u16string text = Engine::Text::ToUtf16(note->Text());
    const size_t second = text.find(u"今すぐ");
    const size_t last = text.find(u"ください。");
    ASSERT_NE(second, std::u16string::npos);
    ASSERT_NE(last, std::u16string::npos);
    EXPECT_EQ(note->LineCount(), 2);
    // The y axis points upwards, so the smaller value is the lower line: the second sentence
    // starts below the first.
    EXPECT_LT(note->CharacterRect(second).y, note->CharacterRect(0).y);
    // The closing mark is the fifth character of the searched ending, hence the offset of 4.
    // Sharing its y with the start of the sentence shows that the sentence did not wrap.
    EXPECT_EQ(note->CharacterRect(last + 4).y, note->CharacterRect(second).y);
}

}  // namespace

REGISTER(TestResultScreen)

}  // namespace Korvex
