/*
 * Tests the match panels one at a time. Most tests instantiate a panel through Make, put state
 * into the score book and umpire that the fixture shares, ask the panel to show or redraw, and
 * read the outcome back from its scene tree by path. Timed panels advance with RunSeconds, so a
 * check depends on all the time the earlier steps of its test have used. The other tests call
 * static functions directly with tables of inputs and expected results.
 */
#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/UICommonInformation.h"
#include "src/match/hud/UICounter.h"
#include "src/match/hud/UIFade.h"
#include "src/match/hud/UIHitResult.h"
#include "src/match/hud/UIHomerun.h"
#include "src/match/hud/UIScoreboard.h"
#include "src/match/rules/InGameSettings.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/match/rules/RulesFixture.h"

namespace Korvex::Testing {
namespace {

/// The match's panels from their templates, over a real score book and umpire and no characters.
class HudPanelsTest : public RulesFixture {
protected:
    // Gives null when the template does not load or its instance has no T, so callers assert the
    // result first. Setup has already run on a panel that is returned.
    template <class T>
    Ref<T> Make(const char* path) {
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(path);
        const Ref<T> panel = source ? Instantiate(source)->GetComponent<T>() : nullptr;
        if (panel) panel->Setup();
        return panel;
    }

    // A path with no object counts as inactive, so a false answer does not prove that the object
    // exists. ActiveSelf is the object's own switch; a hidden parent does not alter it.
    static bool Active(const Ref<KuiPanel>& panel, const char* path) {
        const Ref<SceneObject> found = panel->Object().Find(path);
        return found && found->ActiveSelf();
    }
    // Needs an existing path whose object carries a Label, because neither lookup is checked for
    // null.
    static std::string Text(const Ref<KuiPanel>& panel, const char* path) {
        return panel->Object().Find(path)->GetComponent<Engine::Label>()->Text();
    }
};

TEST_F(HudPanelsTest, TheHeaderShowsTheCountAndEmptiesItAfterBallFour) {
    const Ref<UICommonInformation> header = Make<UICommonInformation>("Prefabs/UI/UICommonInformation");
    ASSERT_TRUE(header);
    // The arguments are strikes, balls and outs. Lamps are numbered from 0, so three balls light
    // up to On2, two strikes up to On1, and one out lights On0 but not On1.
    m_Book->SetBallCountParameters(2, 3, 1);
    header->Show();
    EXPECT_TRUE(Active(header, "Root/Count/Ball/On2"));
    EXPECT_TRUE(Active(header, "Root/Count/Strike/On1"));
    EXPECT_TRUE(Active(header, "Root/Count/Out/On0"));
    EXPECT_FALSE(Active(header, "Root/Count/Out/On1"));
    // 表 marks the top half of an inning, when the away side bats, hence the bar beside Away and
    // none beside Home. The inning itself comes from the fixture, as this test sets only the
    // count.
    EXPECT_EQ(Text(header, "Root/Inning"), "2表");
    EXPECT_TRUE(Active(header, "Root/Away/Bar"));
    EXPECT_FALSE(Active(header, "Root/Home/Bar"));

    // The book now holds four balls and still two strikes. The header must clear both rows, yet
    // keep the out lamp, since a walk ends the batter's count but not the inning.
    m_Book->SetBallCountParameters(2, 4, 1);
    header->Redraw();
    EXPECT_FALSE(Active(header, "Root/Count/Ball/On0"));
    EXPECT_FALSE(Active(header, "Root/Count/Strike/On0"));
    EXPECT_TRUE(Active(header, "Root/Count/Out/On0"));
    EXPECT_FALSE(Active(header, "Root/Diamond/First/On"));  // nobody runs without characters
}

TEST_F(HudPanelsTest, TheBoardsSizeFollowsItsLastInningColumn) {
    struct Case {
        int last;
        UIScoreboard::ColumnSizes sizes;
    };
    // The index counts from 0, so 8 is the ninth inning. Where the cell size stays the same, each
    // further column adds one cell: 310 + 95 = 405 from 0 to 1, and 455 + 3 * 80 = 695 from 2 to
    // 5. The cells shrink to 50 for nine columns, which makes that frame narrower than the one for
    // six.
    for (const Case& c : {Case{0, {310, 90, 95}}, Case{1, {405, 90, 95}}, Case{2, {455, 105, 80}},
                          Case{5, {695, 105, 80}}, Case{8, {683, 130, 50}}}) {
        const UIScoreboard::ColumnSizes sizes = UIScoreboard::SizesFor(c.last);
        EXPECT_EQ(sizes.frameWidth, c.sizes.frameWidth) << c.last;
        EXPECT_EQ(sizes.partitionRight, c.sizes.partitionRight) << c.last;
        EXPECT_EQ(sizes.gridCell, c.sizes.gridCell) << c.last;
    }
    // A zero divisor gives .000 instead of a division. The text is always four characters here:
    // below one it drops the leading zero and keeps three decimals, while a full rate keeps two.
    EXPECT_EQ(UIScoreboard::RateText(0, 0), ".000");
    EXPECT_EQ(UIScoreboard::RateText(2, 2), "1.00");
    EXPECT_EQ(UIScoreboard::RateText(1, 3), ".333");
    EXPECT_EQ(UIScoreboard::RateText(3, 10), ".300");
    EXPECT_EQ(UIScoreboard::GetLayoutHeight(UIScoreboard::Layout::Change), UIScoreboard::CHANGE_Y);
}

TEST_F(HudPanelsTest, TheBoardShowsFinishedInningsAndTheAwayHalfOfTheCurrentOne) {
    InGameManager::GameSettings()->SetInning(9, 0, 9);
    const Ref<UIScoreboard> board = Make<UIScoreboard>("Prefabs/UI/UIScoreboard");
    ASSERT_TRUE(board);
    // The bottom of the 5th: two away runs in the 2nd, one home run in the 4th, one away run in the 5th.
    m_Book->SetInningParamters(4, false);
    // Innings count from 0 and ScoreCountData takes away runs, then home runs, so index 1 with (2,
    // 0) is the 2nd inning's two away runs.
    m_Book->SetScoreCount(1, ScoreCountData(2, 0));
    m_Book->SetScoreCount(3, ScoreCountData(0, 1));
    m_Book->SetScoreCount(4, ScoreCountData(1, 0));
    // Runs after the last inning is written and before the board reads the book. The R column
    // checked below is 2 + 1 = 3 for away and 1 for home.
    m_Book->RecalcScore();
    board->UpdateScoreboard();
    EXPECT_EQ(Text(board, "Root/Board/Away/Cells/C1"), "2");
    EXPECT_EQ(Text(board, "Root/Board/Home/Cells/C3"), "1");
    // A finished inning shows its cell even without a run. In the 5th only the away half is over,
    // so Away has C4 while Home's C4 stays hidden, as does the 6th.
    EXPECT_TRUE(Active(board, "Root/Board/Home/Cells/C0"));
    EXPECT_TRUE(Active(board, "Root/Board/Away/Cells/C4"));
    EXPECT_EQ(Text(board, "Root/Board/Away/Cells/C4"), "1");
    EXPECT_FALSE(Active(board, "Root/Board/Home/Cells/C4"));
    EXPECT_FALSE(Active(board, "Root/Board/Away/Cells/C5"));
    EXPECT_EQ(Text(board, "Root/Board/Away/R"), "3");
    EXPECT_EQ(Text(board, "Root/Board/Home/R"), "1");
    // The headings reach the ninth column although play is in the 5th, and the frame has the 683
    // that SizesFor gives for index 8.
    EXPECT_TRUE(Active(board, "Root/Board/Heads/Cells/N8"));
    EXPECT_EQ(board->Object().Find("Root/Board/Frame")->GetComponent<Engine::Sprite>()->Size().x, 683);

    // The change of sides with the away side's eighth batter the last: the ninth, first and second come up.
    m_Book->SetInningParamters(5, true);
    // Batting indexes count from 0 and wrap after 8: from 7 the next are 8, 0 and 1, shown as 9, 1
    // and 2. The home side's 8 would give 1, 2 and 3, so the rows also prove which side was read.
    m_Umpire->SetupBattingIndex(7, 8);
    board->PlayChangeScoreboard();
    EXPECT_EQ(Text(board, "Root/NextBatter/Row0/Num"), "9");
    EXPECT_EQ(Text(board, "Root/NextBatter/Row1/Num"), "1");
    EXPECT_EQ(Text(board, "Root/NextBatter/Row2/Num"), "2");
    EXPECT_FLOAT_EQ(board->Object().LocalPosition().y, UIScoreboard::CHANGE_Y);
    EXPECT_FLOAT_EQ(board->Object().LocalPosition().x, 0);  // at the left edge, where the frame begins
    EXPECT_TRUE(Active(board, "Root/UserNames"));
    board->ChangeLayout(UIScoreboard::Layout::GameSet);
    // The x checked below is 3.5, which puts the frame's edges at -341.5 and 341.5.
    EXPECT_FLOAT_EQ(board->Object().LocalPosition().y, -150);
    // Under the result the frame, 683 wide from its left edge at -345, is centred on the screen.
    EXPECT_FLOAT_EQ(board->Object().LocalPosition().x, 345 - 683 / 2.0F);
    EXPECT_FALSE(Active(board, "Root/UserNames"));
}

TEST_F(HudPanelsTest, BannersQueueUpToThreeAndShortenWhileOthersWait) {
    const Ref<UIHitResult> banner = Make<UIHitResult>("Prefabs/UI/ExternalTextures/UIHitResult");
    ASSERT_TRUE(banner);
    banner->PlayRequest(HitResultType::Strike, false, true, 0);
    EXPECT_TRUE(banner->IsShow());
    RunSeconds(0.5F);
    // The strike is still playing, so this request waits in the queue, and its waiting is what
    // shortens the strike.
    banner->PlayRequest(HitResultType::Ball, false, true, 0);
    EXPECT_EQ(banner->QueuedCount(), 1U);
    RunSeconds(0.55F);  // the strike ends at 1.0 s, since a request waits
    EXPECT_EQ(banner->QueuedCount(), 0U);
    EXPECT_TRUE(banner->IsPlaying());
    RunSeconds(1.3F);  // the ball is shown 1.35 s
    EXPECT_TRUE(banner->IsPlaying());
    // At 2.45 s in total the ball, which took over just after 1.0 s, has used up its 1.35 s.
    RunSeconds(0.1F);
    EXPECT_FALSE(banner->IsPlaying());
    EXPECT_TRUE(banner->IsShow()) << "the end step waits a second";
    RunSeconds(1.05F);
    EXPECT_FALSE(banner->IsShow());

    // Nothing is playing, so the double play starts at once; Out, Safe and Fair take the three
    // waiting places and Foul finds none.
    for (const HitResultType type : {HitResultType::DoublePlay, HitResultType::Out, HitResultType::Safe,
                                     HitResultType::Fair, HitResultType::Foul}) {
        banner->PlayRequest(type, true, false, 0);
    }
    EXPECT_EQ(banner->QueuedCount(), static_cast<size_t>(UIHitResult::QueMax)) << "the fourth waiting is dropped";
    RunSeconds(1.02F);  // a double play stays 1.0 s
    EXPECT_EQ(banner->QueuedCount(), 2U);
    // Hide must drop the waiting requests along with the current banner, or the next one would
    // bring the panel back.
    banner->Hide();
    EXPECT_EQ(banner->QueuedCount(), 0U);
    EXPECT_FALSE(banner->IsPlaying());
}

TEST_F(HudPanelsTest, ADelayedFoulWaitsForItsBallToLandInThePark) {
    const Ref<UIHitResult> banner = Make<UIHitResult>("Prefabs/UI/ExternalTextures/UIHitResult");
    ASSERT_TRUE(banner);
    banner->PlayRequest(HitResultType::Foul, false, true, 0.5F);  // no batted ball: it never lands
    banner->PlayRequest(HitResultType::Safe, false, true, 0.5F);
    RunSeconds(0.4F);
    EXPECT_FALSE(banner->IsShow());
    // At 0.6 s the safe call's delay is over. It plays although the foul was requested first, so a
    // waiting foul does not block later requests.
    RunSeconds(0.2F);
    EXPECT_TRUE(banner->IsPlaying());
    // Long enough for the safe banner and its end step to finish, so a banner still shown would
    // have to be the foul.
    RunSeconds(3);
    EXPECT_FALSE(banner->IsShow()) << "the foul never came";
}

TEST_F(HudPanelsTest, AHomeRunsEffectIsChosenByItsKindAndRuns) {
    using P = UIHomerun::PlayType;
    struct Case {
        P type;
        int count;
        int slot;
    };
    // In these cases a kind's slots follow each other by runs: Normal starts at 0, so four runs
    // give 3, and Reverse starts at 9, so three runs give 11.
    for (const Case& c :
         {Case{P::Normal, 1, 0}, Case{P::Normal, 4, 3}, Case{P::PreEmpt, 2, 5}, Case{P::FirstBatter, 1, 8},
          Case{P::Reverse, 3, 11}, Case{P::Tie, 1, 13}, Case{P::Sayonara, 4, 20}, Case{P::SayonaraReverse, 1, 21}}) {
        // Tries all slots for each case, because a second match would play two effects for one
        // home run.
        for (int slot = 0; slot < UIHomerun::Slots; ++slot) {
            EXPECT_EQ(UIHomerun::IsCheckEffect(c.type, c.count, slot), slot == c.slot)
                << static_cast<int>(c.type) << " " << c.count << " " << slot;
        }
    }
}

TEST_F(HudPanelsTest, TheCrossfadeFillsTheScreensHeightAndFadesOutInHalfASecond) {
    // Both results fit a height of 1280 units with the width scaled by the screen's aspect: 1280 *
    // 1920 / 1080 = 2275.6, rounded to 2276, and 1280 * 720 / 1280 = 720.
    EXPECT_EQ(UIFade::WidthFor(1920, 1080), 2276);
    EXPECT_EQ(UIFade::WidthFor(720, 1280), 720);
    const Ref<UIFade> fade = Make<UIFade>("Prefabs/UI/UIFade");
    ASSERT_TRUE(fade);
    const Ref<Engine::TextureWidget> picture =
        fade->Object().Find("Root/Picture")->GetComponent<Engine::TextureWidget>();
    picture->SetAlpha(1);
    fade->Show();  // no picture was captured: the widget keeps what it has
    RunSeconds(0.25F);
    // Half of the fade has run, so alpha is about 1 - 0.25 / 0.5; the tolerance absorbs the frame
    // step.
    EXPECT_NEAR(picture->Alpha(), 0.5F, 0.05F);
    EXPECT_TRUE(fade->IsShow());
    RunSeconds(0.3F);
    EXPECT_LE(picture->Alpha(), 0);
    EXPECT_FALSE(fade->IsShow()) << "it hides itself at the end";
}

TEST_F(HudPanelsTest, NamesOfTheLogoVariablesCrossTheTwoLargerSizes) {
    // HOME selects the Own folder and AWAY the Opponent one. The two Primary sizes swap names
    // while Symbol_128 keeps its own, so a caller must pass the enum value and not build the path
    // from its name.
    EXPECT_EQ(InGameUI::GetCommonTextureLogo2DPath(HomeAway::HOME, Logo2DSizeType::Primary_256),
              "UI/Texture/TeamLogoOwn/Primary_128");
    EXPECT_EQ(InGameUI::GetCommonTextureLogo2DPath(HomeAway::AWAY, Logo2DSizeType::Primary_128),
              "UI/Texture/TeamLogoOpponent/Primary_256");
    EXPECT_EQ(InGameUI::GetCommonTextureLogo2DPath(HomeAway::AWAY, Logo2DSizeType::Symbol_128),
              "UI/Texture/TeamLogoOpponent/Symbol_128");
    // A size without a name yields the bare folder, with no trailing slash.
    EXPECT_EQ(InGameUI::GetCommonTextureLogo2DPath(HomeAway::HOME, static_cast<Logo2DSizeType>(7)),
              "UI/Texture/TeamLogoOwn");
}

TEST_F(HudPanelsTest, OnlyChatPhraseKeysOfTheTableComeFromThePeer) {
    // The keys fail in turn on the prefix, the middle part or the number. Only the last has the
    // full shape, and it is refused too, so shape alone does not admit a key.
    for (const char* key : {"", "HELLO", "INGAME_CHAT_", "INGAME_CHAT_A", "INGAME_CHAT_A_", "INGAME_CHAT__1",
                            "INGAME_CHAT_A_x", "INGAME_CHAT_A_1"}) {
        EXPECT_FALSE(InGameUI::IsChatPhraseKey(key)) << key << ": no text table holds it";
    }
}

TEST_F(HudPanelsTest, ScoreSpritesWriteUnitsFirstAndClampAt99) {
    AllowError("no atlas has the sprite");  // no screen of this game draws these pictures
    const Ref<SceneObject> object = SceneObject::Create("Digits");
    // The order of the vector is the place value: index 0 takes the units.
    std::vector<Ref<Engine::Sprite>> digits{SceneObject::Create("Units", object)->AddComponent<Engine::Sprite>(),
                                            SceneObject::Create("Tens", object)->AddComponent<Engine::Sprite>()};
    UICounter::SetScoreSprite(digits, 7);
    EXPECT_EQ(digits[0]->SpriteName(), "ingame_scoreboard_num_07@sprite");
    // A one-digit score leaves the tens without a sprite instead of writing a leading zero.
    EXPECT_EQ(digits[1]->SpriteName(), "");
    UICounter::SetScoreSprite(digits, 10);
    // Zero is named num_0, while the other digits checked here are padded, as in num_01.
    EXPECT_EQ(digits[0]->SpriteName(), "ingame_scoreboard_num_0@sprite");
    EXPECT_EQ(digits[1]->SpriteName(), "ingame_scoreboard_num_01@sprite");
    UICounter::SetScoreSprite(digits, 120);
    EXPECT_EQ(digits[0]->SpriteName(), "ingame_scoreboard_num_09@sprite");
    EXPECT_EQ(digits[1]->SpriteName(), "ingame_scoreboard_num_09@sprite");
}

}  // namespace
}  // namespace Korvex::Testing
