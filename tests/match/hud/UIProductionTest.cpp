/*
 * Plays the production panel and its add-score board over a real score book, then reads the
 * figures, glow, captions and positions that come out. The fixture loads the effect bundle, sets
 * the panel up and lets a few frames pass before it takes the board from the panel. Requests go
 * into a queue that the board works through as frames run, so tests step frames before looking.
 * Some tests ask the board directly with chosen scores; others go through the panel, which reads
 * the inning and the scores from the book.
 */
#include "engine/assets/Resources.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/match/hud/production/UIAddScoreEffect.h"
#include "src/match/hud/production/UIProduction.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"
#include "tests/match/rules/RulesFixture.h"
#include "tests/platform/PackedBundles.h"

namespace Korvex::Testing {
namespace {

/// The production panel from its template, with the add-score board from the game's own effect bundle, over a real
/// score book.
class UIProductionTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        // Loaded before the panel is made, because the board comes from this bundle. A failed
        // assertion in SetUp keeps the test body from running, so tests may use m_Board without
        // checking it.
        ASSERT_TRUE(m_Bundles.Load({UIProduction::EffectBundle}));
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>("Prefabs/UI/UIProduction");
        m_Panel = Instantiate(source)->GetComponent<UIProduction>();
        m_Panel->Setup();
        RunFrames(3);
        m_Board = m_Panel->ScoreEffect();
        ASSERT_TRUE(m_Board);
    }

    /// The figures shown under an anchor of the board, as the names of their models.
    std::vector<std::string> Figures(const char* anchor) const {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& digit : m_Board->Object().Find(anchor)->Children()) names.push_back(digit->Name());
        return names;
    }
    // Looks at the first figure only, so the anchor must hold at least one; front() on an empty
    // list is undefined.
    std::shared_ptr<Engine::Texture> Tile(const char* anchor) const {
        return m_Board->Object().Find(anchor)->Children().front()->GetComponent<Engine::SpriteRenderer>()->GetTexture();
    }
    bool Active(const char* path) const { return m_Board->Object().Find(path)->ActiveSelf(); }
    // Team ids, names and caption are fixed, so two calls with the same side and scores differ in
    // nothing but their callback.
    void Request(bool home, int homePoint, int awayPoint, Action done = {}) {
        m_Board->RequestPlay(home, homePoint, Baseball::Team::NONE, "H", awayPoint, Baseball::Team::NONE, "A", "1表",
                             std::move(done));
    }

    ::Testing::PackedBundles m_Bundles;
    Ref<UIProduction> m_Panel;
    Ref<UIAddScoreEffect> m_Board;
};

// 12 is split over two anchors, 1 under XX and 2 under X. The single figure 3 goes under X and
// leaves XX empty.
TEST_F(UIProductionTest, TheBoardOpensWithBothScoresAndGlowsBehindTheSideThatScored) {
    Request(true, 12, 3);
    RunFrames(1);
    EXPECT_EQ(Figures("3Dparts/locator_pointL/XX"), std::vector<std::string>{"point1(Clone)"});
    EXPECT_EQ(Figures("3Dparts/locator_pointL/X"), std::vector<std::string>{"point2(Clone)"});
    EXPECT_EQ(Figures("3Dparts/locator_pointR/X"), std::vector<std::string>{"point3(Clone)"});
    EXPECT_TRUE(Figures("3Dparts/locator_pointR/XX").empty());
    EXPECT_TRUE(Active("effects/gokouL/handle/gokouL"));
    EXPECT_FALSE(Active("effects/gokouR/handle/gokouR"));
    // The scoring side's figures wear the texture of Point2; the other side's must not.
    const auto scored = m_Board->Object().Find("3Dparts/Materials/Point2")->GetComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(Tile("3Dparts/locator_pointL/X"), scored->GetTexture());
    EXPECT_NE(Tile("3Dparts/locator_pointR/X"), scored->GetTexture());
    // A single figure sits in the middle of its side, as the panel's table says.
    EXPECT_FLOAT_EQ(m_Board->Object().Find("3Dparts/locator_pointR/X")->Children().front()->LocalPosition().x, -46);
    EXPECT_EQ(
        m_Board->Object().Find("2DParts/baseSet/nameBaseC/NameC")->GetComponentInChildren<Engine::Label>()->Text(),
        "1表");
}

TEST_F(UIProductionTest, ALaterRunQueuesAScoreChangeAndOnlyStopCallsBack) {
    int done = 0;
    // 150 does not fit two figures and is shown as 99, hence the point9 models under both left
    // anchors.
    Request(false, 150, 2, [&done] { ++done; });
    Request(false, 150, 2, [&done] { done += 100; });  // the same as the one still waiting: dropped
    EXPECT_EQ(m_Board->QueuedActions(), 1U);
    RunFrames(1);
    EXPECT_EQ(Figures("3Dparts/locator_pointL/XX"), std::vector<std::string>{"point9(Clone)"});
    EXPECT_EQ(Figures("3Dparts/locator_pointL/X"), std::vector<std::string>{"point9(Clone)"});
    // The away score differs, so this one is kept. The home side already shows 99, which is why
    // only the right figure has to turn, from 2 to 4.
    Request(false, 99, 4, [&done] { ++done; });
    EXPECT_EQ(m_Board->QueuedActions(), 1U);
    // The open ends at its animation's end or after two seconds; the change then turns over the right side only.
    RunSeconds(2.5F);
    EXPECT_EQ(Figures("3Dparts/locator_pointR/X"), std::vector<std::string>{"point4(Clone)"});
    EXPECT_EQ(Figures("3Dparts/locator_pointL/X"), std::vector<std::string>{"point9(Clone)"});
    // Playing to the end does not call back; the count moves only when the effect is stopped.
    EXPECT_EQ(done, 0);
    m_Panel->StopScoreAdd();
    // Two accepted requests carried a callback that adds one, yet a stop runs just one. The
    // dropped request would have added 100.
    EXPECT_EQ(done, 1);
    // A second stop must find nothing left to call.
    m_Panel->StopScoreAdd();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(m_Board->Object().ActiveSelf());
    RunFrames(1);  // the figures go at the end of the frame
    EXPECT_TRUE(Figures("3Dparts/locator_pointL/X").empty());
}

TEST_F(UIProductionTest, TheScoreAddTakesTheInningAndTheBooksScores) {
    // Set before the score, since AddScore names no side and the runs go to whoever bats. Innings
    // count from zero: 6 in the top half is captioned "7表", and 0 in the bottom half "1裏".
    m_Book->SetInningParamters(6, true);
    m_Book->AddScore(2);
    RunFrames(1);
    int started = 0;
    m_Panel->SetOnStartAddScoreEffect([&started] { ++started; });
    m_Panel->PlayScoreAdd();
    RunFrames(1);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(m_Panel->IsShow());
    EXPECT_TRUE(Active("effects/gokouR/handle/gokouR"));  // the visitors bat, and score, in a top half
    EXPECT_EQ(
        m_Board->Object().Find("2DParts/baseSet/nameBaseC/NameC")->GetComponentInChildren<Engine::Label>()->Text(),
        "7表");
    EXPECT_EQ(UIProduction::InningCaption(0, false), "1裏");

    // The detail layout lifts the parts by 347. The score keeps its own offset of -3 in both
    // layouts: 347 - 3 = 344, and 0 - 3 = -3.
    m_Panel->SetDetailLayout(true);
    EXPECT_FLOAT_EQ(m_Panel->Object().Find("Root/Bar")->LocalPosition().y, 347);
    EXPECT_FLOAT_EQ(m_Panel->Object().Find("Root/Score")->LocalPosition().y, 344);
    m_Panel->SetDetailLayout(false);
    EXPECT_FLOAT_EQ(m_Panel->Object().Find("Root/Logos")->LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(m_Panel->Object().Find("Root/Score")->LocalPosition().y, -3);
}

TEST_F(UIProductionTest, TheResultShowsEachSidesRunsInDigitsBesideItsLogo) {
    // The top half gives 11 to the away side and the bottom half 2 to the home side, which makes
    // the home result a loss.
    m_Book->SetInningParamters(0, true);
    m_Book->AddScore(11);
    m_Book->SetInningParamters(0, false);
    m_Book->AddScore(2);
    m_Panel->PlayResult(BattleResult::Lose);
    RunFrames(2);
    // Joins only letters whose sprite is visible, parents included, so digits that are switched
    // off do not count as part of the score.
    const auto shown = [this](const char* path) {
        std::string text;
        for (const PsdLayerSpriteFont::Letter& letter :
             m_Panel->Object().Find(path)->GetComponent<PsdLayerSpriteFont>()->Letters()) {
            if (letter.sprite->Object().ActiveInHierarchy()) text += static_cast<char>(letter.letter);
        }
        return text;
    };
    EXPECT_EQ(shown("Root/Score/Home"), "2");
    EXPECT_EQ(shown("Root/Score/Away"), "11");
}

}  // namespace
}  // namespace Korvex::Testing
