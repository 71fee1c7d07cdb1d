/*
 * Opens the league's after-match overlays (rating, follow offer, medal list) and the lobby's
 * running-match screen from their prefabs and reads back the labels, marks and positions under
 * them. The panels take part of their input from shared state, namely the user and region in
 * GlobalDataManager and the result cached in InGamePvpResultManager, so a test sets that state
 * before it opens or sets up a panel. Animated panels are then driven by running seconds or
 * frames, and button handlers are called directly, with a callback recording what the panel
 * reports. The last test needs no panel and checks a static rule about which side bats first.
 */
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/hud/results/InGamePvpResultManager.h"
#include "src/match/hud/results/UIInGamePvpFollow.h"
#include "src/match/hud/results/UIInGamePvpResultMedalDialog.h"
#include "src/match/hud/results/UIPvpResultRating.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/pvp/lobby/UIPvpParticipant.h"
#include "src/pvp/lobby/UIPvpWait.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"
#include "tests/match/rules/RulesFixture.h"

namespace Korvex::Testing {
namespace {

// Fills in the points alone; the other fields keep their defaults. The overlays take one such
// record for before the match and one for after.
std::shared_ptr<UserPvpStatusModel> Rating(uint32_t points) {
    auto status = std::make_shared<UserPvpStatusModel>();
    status->ratingPoint = points;
    return status;
}

/// The league result's overlays and the lobby's running-match screen from their templates, for a user of the Tokyo
/// North league.
class PvpResultOverlaysTest : public RulesFixture {
protected:
    // The base set-up has to come first: GlobalDataManager is used below but not created here. The
    // user is new for each test, so a test may change its league mode without touching the next
    // one.
    void SetUp() override {
        RulesFixture::SetUp();
        // Adds a ResourceManager only when none is valid yet, so there are never two added by this
        // fixture.
        if (!ResourceManager::IsValid()) SceneObject::Create("Resources")->AddComponent<ResourceManager>();
        auto user = std::make_shared<UserModel>();
        user->pvp = std::make_shared<UserPvpStatusModel>();
        user->pvp->regionId = RegionId::TokyoNorth;
        user->pvp->leagueMode = LeagueMode::REGION;
        GlobalDataManager::I()->SetUser(user);
    }

    // Gives null when the prefab does not load or lacks the component. The caller must check the
    // result before using it, since Open and the path helpers need a live panel.
    template <class T>
    Ref<T> Make(const char* name) {
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(std::string("Prefabs/UI/") + name);
        return source ? Instantiate(source)->GetComponent<T>() : nullptr;
    }
    // Throws on a wrong path instead of handing back null, so GoogleTest reports the failed test
    // together with the path that was missing.
    static const SceneObject& Child(const Component& owner, const char* path) {
        const Ref<SceneObject> found = owner.Object().Find(path);
        if (!found) throw std::runtime_error(std::string("no object at ") + path);
        return *found;
    }
    // The object at the path must carry a Label, because the component is dereferenced without a
    // check.
    static const Engine::Label& LabelAt(const Component& owner, const char* path) {
        return *Child(owner, path).GetComponent<Engine::Label>();
    }
    // Stores the streak under the same region that SetUp gave the user. It has to run before Open,
    // which is where the streak line is decided.
    void SetStreak(uint32_t streak) {
        GlobalDataManager::I()->SetupUserRegion({.regionId = RegionId::TokyoNorth, .winStreak = streak});
    }
};

TEST_F(PvpResultOverlaysTest, TheRatingCountsToItsNewValueAndWritesTheChangeInItsColour) {
    struct Case {
        uint32_t before, after;
        const char* change;
        bool up;
    };
    // The middle case fixes the border between the two colours: no change at all is written "(+0)"
    // and counts as a rise. 965 after 1000 gives "(-35)" in the other colour.
    for (const Case& c :
         {Case{1000, 1024, "(+24)", true}, Case{1000, 1000, "(+0)", true}, Case{1000, 965, "(-35)", false}}) {
        const Ref<UIPvpResultRating> rating = Make<UIPvpResultRating>("UIPvpResultRating");
        ASSERT_TRUE(rating);
        rating->Open(true, Rating(c.before), Rating(c.after), {});
        RunSeconds(0.3F);  // the opening, then the count begins
        const Engine::Label& diff = LabelAt(*rating, "Root/Rating/Diff");
        EXPECT_EQ(diff.Text(), c.change) << c.before << " to " << c.after;
        // Green (6e e7 a8) marks a rise and red (ff 7a 7a) a fall. The channels are divided by 255
        // because Color holds fractions from 0 to 1.
        const Color expected =
            c.up ? Color(0x6e / 255.0F, 0xe7 / 255.0F, 0xa8 / 255.0F) : Color(1, 0x7a / 255.0F, 0x7a / 255.0F);
        EXPECT_EQ(diff.GetColor(), expected) << c.change;
        // Brings the panel to 1.5 seconds after Open, by which time the count is over and the
        // button is up.
        RunSeconds(1.2F);
        EXPECT_TRUE(Child(*rating, "Root/Next").ActiveSelf()) << "the region league offers the next match";
        // Each round builds a panel of its own, so the old one is destroyed and a frame is run
        // before the next is made.
        Destroy(rating->Object());
        RunFrames(1);
    }
}

TEST_F(PvpResultOverlaysTest, TheStreakLineStandsFromSixWinsAndTheGroupLeagueOffersOnlyTheTop) {
    // Five wins is the last streak without the line. Visibility is checked right after Open with
    // no time run, so it is settled in Open itself.
    SetStreak(5);
    const Ref<UIPvpResultRating> five = Make<UIPvpResultRating>("UIPvpResultRating");
    ASSERT_TRUE(five);
    five->Open(true, Rating(1000), Rating(1024), {});
    EXPECT_FALSE(Child(*five, "Root/Streak").ActiveSelf());

    SetStreak(6);
    // Changes the user that the panels share, before the second panel opens: the group league has
    // no next match to offer.
    GlobalDataManager::I()->User()->pvp->leagueMode = LeagueMode::GROUP;
    const Ref<UIPvpResultRating> six = Make<UIPvpResultRating>("UIPvpResultRating");
    // Empty until the callback runs, which keeps "not answered" apart from an answer of false.
    std::optional<bool> answer;
    six->Open(true, Rating(1000), Rating(1024), [&answer](bool isToNext) { answer = isToNext; });
    EXPECT_TRUE(Child(*six, "Root/Streak").ActiveSelf());
    EXPECT_EQ(LabelAt(*six, "Root/Streak/Label").Text(), "現在6連勝中");
    RunSeconds(1.5F);
    EXPECT_TRUE(Child(*six, "Root/Top").ActiveSelf());
    EXPECT_EQ(Child(*six, "Root/Top").LocalPosition().x, 0) << "the one button stands in the middle";
    EXPECT_FALSE(Child(*six, "Root/Next").ActiveSelf());
    // OK answers false. The press on Next that follows must be dropped; had it come through as
    // true, it would have overwritten the answer.
    six->OnClickOk();
    six->OnClickNext();
    EXPECT_EQ(answer, false) << "the first button pressed answers, once";
}

TEST_F(PvpResultOverlaysTest, TheFollowOfferLaysItselfOutWithoutItsSwitchAndReportsTheSwitch) {
    const Ref<UIInGamePvpFollow> follow = Make<UIInGamePvpFollow>("UIInGamePvpFollow");
    ASSERT_TRUE(follow);
    auto opponent = std::make_shared<TargetUserModel>();
    opponent->name = "対戦相手";
    opponent->level = 17;
    opponent->follow = true;
    // Collects every call instead of the last value, so that a second report would show up as a
    // second entry.
    std::vector<bool> heard;
    follow->Open(opponent, Rating(1200), [&heard](bool isIgnore) { heard.push_back(isIgnore); });
    EXPECT_EQ(LabelAt(*follow, "Root/Content/Name").Text(), "対戦相手");
    EXPECT_EQ(LabelAt(*follow, "Root/Content/Rating/Value").Text(), "1200");
    EXPECT_FALSE(Child(*follow, "Root/Content/Follow").ActiveSelf()) << "an opponent already followed";
    EXPECT_TRUE(Child(*follow, "Root/Content/Unfollow").ActiveSelf());
    // The opponent's rank is lettered as the labels beside it are, each digit as itself.
    const Ref<PsdLayerSpriteFont> rank = Child(*follow, "Root/Content/Level/Value").GetComponent<PsdLayerSpriteFont>();
    ASSERT_TRUE(rank);
    // The letters are read only after a frame has run. Level 17 gives two of them, "1" and "7".
    RunFrames(1);
    ASSERT_EQ(rank->Letters().size(), 2U);
    for (const PsdLayerSpriteFont::Letter& letter : rank->Letters()) {
        ASSERT_TRUE(letter.sprite && letter.sprite->Atlas());
        // Looks up the picture each letter really shows and compares the character recorded for it
        // in the atlas, so a digit drawn with the wrong sprite fails.
        const Engine::SpriteArt* art = letter.sprite->Atlas()->Find(letter.sprite->SpriteName());
        ASSERT_TRUE(art);
        EXPECT_EQ(art->text, std::string(1, static_cast<char>(letter.letter)));
    }

    // The starting heights are read before the switch is hidden, since the checks below are
    // relative to them.
    const float content = Child(*follow, "Root/Content").LocalPosition().y;
    const float ok = Child(*follow, "Root/Ok").LocalPosition().y;
    follow->ShowIgnoreToggle(false);
    EXPECT_FALSE(Child(*follow, "Root/Ignore").ActiveSelf());
    // Without the switch the window is 100 shorter, 540 instead of 640. The content's y falls by
    // 50 and the button's rises by 50, half of the loss each.
    EXPECT_EQ(Child(*follow, "Root/Window").GetComponent<Engine::Sprite>()->Height(), 540);
    EXPECT_EQ(Child(*follow, "Root/Content").LocalPosition().y, content - 50);
    EXPECT_EQ(Child(*follow, "Root/Ok").LocalPosition().y, ok + 50);
    // Showing the switch again restores the full height, so the shortening is not applied for
    // good.
    follow->ShowIgnoreToggle(true);
    EXPECT_EQ(Child(*follow, "Root/Window").GetComponent<Engine::Sprite>()->Height(), 640);

    // The switch is set before OK because its state is what the callback reports. Two presses
    // leave a single true in the list.
    Child(*follow, "Root/Ignore/Switch").GetComponent<Engine::Toggle>()->SetOn(true);
    follow->OnPushOk();
    follow->OnPushOk();
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(PvpResultOverlaysTest, TheRunningMatchShowsItsInningAndTheBattingSidesMark) {
    const Ref<UIPvpParticipant> screen = Make<UIPvpParticipant>("UIPvpParticipant");
    ASSERT_TRUE(screen);
    // The inning counts from 0 and the flag says whether it is the top half, so 4 with false reads
    // as the bottom of the 5th. The away score comes before the home score.
    screen->SetSituation(4, false, 3, 12);
    EXPECT_EQ(LabelAt(*screen, "Root/Score/Inning").Text(), "5回裏");
    EXPECT_EQ(LabelAt(*screen, "Root/Score/Home").Text(), "12");
    // In the bottom half the home side bats, so the mark stands on its side.
    EXPECT_TRUE(Child(*screen, "Root/Score/HomeSign").ActiveSelf());
    EXPECT_EQ(Child(*screen, "Root/Score/HomeSign").LocalPosition().x, 0) << "beside a two-digit score";
    EXPECT_FALSE(Child(*screen, "Root/Score/AwaySign").ActiveSelf());

    screen->SetSituation(0, true, 0, 0);
    EXPECT_EQ(LabelAt(*screen, "Root/Score/Inning").Text(), "1回表");
    EXPECT_TRUE(Child(*screen, "Root/Score/AwaySign").ActiveSelf());
    // With the one-digit score 0 the mark stands at -18; beside the two-digit 12 above it stood at
    // 0.
    EXPECT_EQ(Child(*screen, "Root/Score/AwaySign").LocalPosition().x, -18);

    // A result replaces the inning with the text for the end of the game and takes both marks
    // away, as nobody bats any more.
    screen->SetResult(2, 5);
    EXPECT_EQ(LabelAt(*screen, "Root/Score/Inning").Text(), "試合終了");
    EXPECT_FALSE(Child(*screen, "Root/Score/AwaySign").ActiveSelf());
    EXPECT_FALSE(Child(*screen, "Root/Score/HomeSign").ActiveSelf());

    // The entries stand for first, second and third base in that order, and 0 means an empty base.
    // {0, 7, 9} therefore lights second and third.
    screen->SetRunners({0, 7, 9});
    EXPECT_FALSE(Child(*screen, "Root/Situation/Bases/First/On").ActiveSelf());
    EXPECT_TRUE(Child(*screen, "Root/Situation/Bases/Second/On").ActiveSelf());
    EXPECT_TRUE(Child(*screen, "Root/Situation/Bases/Third/On").ActiveSelf());
}

TEST_F(PvpResultOverlaysTest, TheMedalDialogListsTheThreeValueEntriesWithCoinsAndScrollsFromTheEighth) {
    auto result = std::make_shared<BattlePvpResultResponse>();
    // The values are a count, the coins and a name. Of the four entries "none" falls out for its 0
    // coins and "four" for its extra value, which leaves 300 + 20 = 320 in total.
    result->coinDetail["win"] = {"1", "300", "勝利"};
    result->coinDetail["none"] = {"2", "0", "無得点"};
    result->coinDetail["four"] = {"1", "50", "本塁打", "5"};
    result->coinDetail["odd"] = {"x", "20", "好守備"};
    // The dialog is not handed the result; Setup finds it through this static cache, so it must be
    // filled first.
    InGamePvpResultManager::SetResult(result);
    const Ref<UIInGamePvpResultMedalDialog> dialog = Make<UIInGamePvpResultMedalDialog>("UIInGamePvpResultMedalDialog");
    ASSERT_TRUE(dialog);
    dialog->Setup({});
    ASSERT_EQ(dialog->items().size(), 2U) << "entries of four values and without coins are left out";
    // Index 1 is the "odd" entry, added after "win" although its key sorts first, so the rows do
    // not follow the order of the keys. Its count "x" is shown as 0 while its coins still count.
    EXPECT_EQ(LabelAt(*dialog->items()[1], "Count").Text(), "0") << "a count that is no number";
    EXPECT_EQ(LabelAt(*dialog->items()[1], "Coin").Text(), "+20");
    // The second row lies one step of 50 below the first.
    EXPECT_EQ(dialog->items()[1]->Object().LocalPosition().y, -50);
    EXPECT_EQ(LabelAt(*dialog, "Root/Total/Value").Text(), "+320");
    const auto scroll = [&dialog] {
        return Child(*dialog, "Root/View").GetComponent<Engine::ScrollView>()->IsEnabled();
    };
    EXPECT_FALSE(scroll());

    // Adds to the result object the cache was already given, so no second SetResult is needed. Two
    // rows and six new ones make eight.
    for (int i = 0; i < 6; ++i) result->coinDetail["more" + std::to_string(i)] = {"1", "10", "追加"};
    dialog->Setup({});
    // Eight and not ten: a repeated Setup replaces the rows of the first one.
    EXPECT_EQ(dialog->items().size(), 8U);
    EXPECT_TRUE(scroll()) << "the eighth row scrolls";
    // The cache is static and outlives the fixture, so the result is dropped before other tests
    // run.
    InGamePvpResultManager::ClearCacheData();
}

TEST_F(PvpResultOverlaysTest, TheClientBatsFirstByTheRoomsOrderAndItsRole) {
    // The away side bats first. The flag says whether this client is the host, so with the host at
    // home it is the guest who starts, and with the host away it is the host.
    EXPECT_TRUE(UIPvpWait::BatsFirst(UIPvpWait::kHostHome, false));
    EXPECT_FALSE(UIPvpWait::BatsFirst(UIPvpWait::kHostHome, true));
    EXPECT_TRUE(UIPvpWait::BatsFirst(UIPvpWait::kHostAway, true));
    EXPECT_FALSE(UIPvpWait::BatsFirst(UIPvpWait::kHostAway, false));
}

}  // namespace
}  // namespace Korvex::Testing
