/*
 * Checks how the home screen moves between its states and what its parts show, from the boot of
 * the director's graph to the message keys of the league owner's comments. The director tests
 * share a fixture that builds a small scene but leaves the graph stopped, so a test can pick a
 * boot state before Start runs the root; frames are then run by hand to let requests take effect.
 * The other tests feed fixed inputs to static functions or plain objects, apart from the depth
 * panel test, which sets up a camera and a panel. Expected names, texts and thresholds are written
 * out, so changing them in the home code means changing them here.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "engine/graph/Graph.h"
#include "engine/render/Camera.h"
#include "src/game/scene/GameScene.h"
#include "src/outgame/home/HomeDirector.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/HomeStateBase.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/characters/HomeRoot.h"
#include "src/outgame/home/panels/UIHomeDepthPanel.h"
#include "src/outgame/home/panels/UIHomeSmallPanels.h"
#include "src/outgame/home/states/HomeStateBoot.h"
#include "src/outgame/home/states/HomeStateLeagueOwner.h"
#include "tests/core/CoreScenes.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/UiKit.h"

namespace Korvex {

/// A scene whose director is the home director under it.
class HomeProbeScene final : public GameScene {
protected:
    // The search covers the scene object's children, so the director must already hang below it
    // when this runs.
    void Initialize() override {
        GameScene::Initialize();
        m_SceneDirector = Object().GetComponentInChildren<DirectorBase>();
    }

    REFLECT(HomeProbeScene, GameScene)
};

REGISTER(HomeProbeScene)

namespace {

using State = HomeDirector::State;
using testing::HasSubstr;
using testing::Not;

/// The home director and its graph on a mode root, in a scene with nothing else of home.
class HomeDirectorTest : public ::Testing::EngineTest {
protected:
    // The order matters: the director and the root go onto the child first and the scene component
    // comes last, so its Initialize finds a director. The one frame lets the new components start
    // up, while the flow itself waits for Start.
    HomeDirectorTest() {
        MakeTestSystemObject();
        const Ref<SceneObject> scene = SceneObject::Create("HomeProbeScene");
        const Ref<SceneObject> mode = SceneObject::Create("Home", scene);
        m_Director = mode->AddComponent<HomeDirector>();
        m_Root = mode->AddComponent<HomeRoot>();
        scene->AddComponent<HomeProbeScene>();
        RunFrames(1);
    }

    // Runs the root and then enough frames for the boot to pass through its states and come to
    // rest. Call SetBootState before this, as the boot is over when it returns.
    void Start() {
        m_Root->Run();
        RunFrames(3);
    }

    // Counts over the whole log of the test, not since the last call, so a later count that is
    // unchanged proves that nothing was added in between. Lines of other levels are ignored even
    // if they hold the text.
    int WarningsWith(const std::string& text) const {
        int count = 0;
        for (const Engine::LogLine& line : LogLines()) {
            if (line.level == Engine::LogLevel::Warning && line.text.find(text) != std::string::npos) ++count;
        }
        return count;
    }

    Ref<HomeDirector> m_Director;
    Ref<HomeRoot> m_Root;
};

TEST_F(HomeDirectorTest, TheBootGoesThroughTheLoginBonusToTheHubAtRest) {
    EXPECT_EQ(m_Director->BootState(), State::LoginBonus);
    Start();
    EXPECT_TRUE(m_Director->HasState(State::LoginBonus));
    EXPECT_EQ(m_Director->CurrentState(), State::Main);
    // Main is also where the boot ends when its target is left out, so reaching it proves little
    // alone. The present state and the absent warning show that the login bonus really was on the
    // way.
    EXPECT_EQ(WarningsWith("the home state LoginBonus is not built yet"), 0);
}

TEST_F(HomeDirectorTest, AStateOfAFeatureStillToComeIsLeftOutAndTheBootGoesOnToTheHubAtRest) {
    // A state whose feature is still to come: the first of the table that no class has signed up for.
    const auto unbuilt = std::ranges::find_if(HomeDirector::kStates, [](State state) {
        // Boot and Main are passed over because the test itself relies on both: the one runs the
        // flow and the other is where it must end.
        return state != State::Boot && state != State::Main && !HomeStateFactory::Find(state);
    });
    // With every state signed up there is nothing to leave out, and the iterator must not be
    // dereferenced below.
    if (unbuilt == std::end(HomeDirector::kStates)) GTEST_SKIP() << "every home state is built";
    const State missing = *unbuilt;
    const std::string warning =
        std::string("the home state ") + std::string(Engine::EnumName(missing)) + " is not built yet";
    m_Director->SetBootState(missing);
    Start();
    // The boot warns once and rests in Main.
    EXPECT_FALSE(m_Director->HasState(missing));
    EXPECT_TRUE(m_Director->HasState(State::Main));
    EXPECT_EQ(m_Director->CurrentState(), State::Main);
    EXPECT_EQ(WarningsWith(warning), 1);

    // A request for a state that is not built is refused where it is made, and leaves nothing pending.
    for (int i = 0; i < 2; ++i) m_Director->RequestNext(missing);
    RunFrames(2);
    EXPECT_EQ(m_Director->CurrentState(), State::Main);
    // Still the single warning from the boot: the two requests added no further line with this
    // text.
    EXPECT_EQ(WarningsWith(warning), 1);
    EXPECT_THAT(m_Director->DescribeProgress(), Not(HasSubstr("unanswered")));
}

TEST_F(HomeDirectorTest, AForcedStateGoesThroughTheBootAndARestartStaysWhereItIs) {
    // Booting straight to Main keeps the login bonus out of the way, so the forced change below
    // starts from a known state.
    m_Director->SetBootState(State::Main);
    Start();
    ASSERT_EQ(m_Director->CurrentState(), State::Main);

    m_Director->ForceFsmState(State::Country);
    // Forcing a state also makes it the boot state, at once and before any frame has run. That is
    // how the flow reaches it: it boots again with Country as its target.
    EXPECT_EQ(m_Director->BootState(), State::Country);
    RunFrames(2);
    EXPECT_EQ(m_Director->CurrentState(), State::Country);
    EXPECT_EQ(m_Root->Flow()->ActiveStateName(), "Country");

    // No frame runs between the request and the restart, so the request is still open when the
    // restart comes. The restart must drop it: otherwise the flow would move on to Main or report
    // it as unanswered.
    m_Director->RequestNext(State::Main);
    m_Director->RestartFsmState();
    RunFrames(2);
    EXPECT_EQ(m_Director->CurrentState(), State::Country);
    EXPECT_THAT(m_Director->DescribeProgress(), Not(HasSubstr("unanswered")));
}

TEST(HomeStateBootTest, OnlyTheLeagueAndFriendTargetsStandForACharacter) {
    EXPECT_EQ(HomeStateBoot::GetContent(State::League), HomeContent::League);
    EXPECT_EQ(HomeStateBoot::GetContent(State::Friend), HomeContent::Friend);
    EXPECT_EQ(HomeStateBoot::GetContent(State::Main), HomeContent::None);
    EXPECT_EQ(HomeStateBoot::GetContent(State::Map), HomeContent::None);
}

TEST(HomeManagerTest, CharacterEventsFollowTheTutorial) {
    struct Case {
        HomeContent content;
        bool practiceStarted, tutorialEnded, forceTutorial, accepted;
    };
    const Case cases[] = {
        {HomeContent::League, false, false, false, false},  // before the practice, nothing
        {HomeContent::League, true, false, false, true},    // during the tutorial, the league only
        {HomeContent::Friend, true, false, false, false},
        {HomeContent::Help, true, true, false, true},  // after it, everything that stands for something
        {HomeContent::Help, true, true, true, false},  // but nothing under a forced tutorial
        {HomeContent::None, true, true, false, false},
    };
    // The flags are printed after the content's name because several rows share a content and
    // differ only in them.
    for (const Case& c : cases) {
        EXPECT_EQ(HomeManager::AcceptsEvent(c.content, c.practiceStarted, c.tutorialEnded, c.forceTutorial), c.accepted)
            << EnumName(c.content) << c.practiceStarted << c.tutorialEnded << c.forceTutorial;
    }
}

TEST(HomeManagerTest, TheChallengesThatTheServerHandedOutAreTakenOnce) {
    HomeManager manager;
    EXPECT_FALSE(manager.HasAutoDistributedUserChallenges());
    // An empty list counts as nothing handed out, so a caller need not check the size after asking
    // whether there are any.
    manager.SetAutoDistributedUserChallenges({});
    EXPECT_FALSE(manager.HasAutoDistributedUserChallenges());
    manager.SetAutoDistributedUserChallenges({UserChallengeDataModel{}});
    EXPECT_TRUE(manager.HasAutoDistributedUserChallenges());
    // Getting the list also takes it out of the manager, so this one call yields the single entry
    // and the next finds no value. Another call added between the two would break the test.
    EXPECT_EQ(manager.GetAutoDistributedUserChallenges()->size(), 1U);
    EXPECT_FALSE(manager.GetAutoDistributedUserChallenges().has_value());
    EXPECT_FALSE(manager.IsFriendInvitationNewFlag());  // no campaign, whatever is stored
}

TEST(HomeUIManagerTest, BalloonTemplatesAndTheSwitchEffectFollowTheTutorial) {
    // Without a tutorial list every step counts as past.
    EXPECT_EQ(HomeUIManager::BalloonTemplateName(HomeContent::League), "UIHomeBalloonLeague");
    EXPECT_EQ(HomeUIManager::BalloonTemplateName(HomeContent::User), "UIHomeBalloonUser");
    EXPECT_EQ(HomeUIManager::LeagueSwitchEffectName(), "ef-51001.prefab");
}

TEST(UIHomeUserTest, RecordsReadAsWinsLossesAndDraws) {
    UserPvpStatusModel pvp;
    EXPECT_EQ(UIHomeUser::GenerateSeasonRecordStr(pvp), "0勝 0敗 0分");
    // Season and total figures all differ, so a mix-up between the two sets, or a swapped order of
    // wins, losses and draws, shows in the text.
    pvp.seasonWinCount = 12;
    pvp.seasonLoseCount = 3;
    pvp.seasonDrawCount = 1;
    pvp.winCount = 40;
    pvp.loseCount = 22;
    pvp.drawCount = 5;
    EXPECT_EQ(UIHomeUser::GenerateSeasonRecordStr(pvp), "12勝 3敗 1分");
    EXPECT_EQ(UIHomeUser::GenerateTotalRecordStr(pvp), "40勝 22敗 5分");
}

TEST(UIHomeMainTest, OnlyACardOfRarityTwoOrMoreHasItsClubsBackground) {
    CharaModel chara;
    chara.teamId = Baseball::Team::HORNETS;
    chara.rarity = 1;
    // The team is set here as well, yet the name leaves it out: rarity 1 shares one background
    // among the clubs.
    EXPECT_EQ(UIHomeMain::BackgroundName(chara), "card_bg_1");
    chara.rarity = 3;
    EXPECT_EQ(UIHomeMain::BackgroundName(chara), Format("card_bg_{0:D2}_3", static_cast<int>(chara.teamId)));
}

class UIHomeDepthPanelTest : public ::Testing::EngineTest {};

TEST_F(UIHomeDepthPanelTest, ItShrinksNearTheCameraAndFacesItOnlyWhenTheCameraMoves) {
    const Ref<SceneObject> camera = SceneObject::Create("Camera");
    camera->AddComponent<Engine::Camera>();
    const Ref<SceneObject> panelObject = SceneObject::Create("Balloon");
    const Ref<SceneObject> root = SceneObject::Create("Root", panelObject);
    const Ref<UIHomeDepthPanel> panel = panelObject->AddComponent<UIHomeDepthPanel>();
    (void)root;

    // The expected scales lie on a line from 0.4 at distance 0 to 1.0 at distance 12, and stay at
    // 1.0 beyond it. At 6 that gives 0.4 + 0.6 * 6 / 12 = 0.7.
    EXPECT_FLOAT_EQ(panel->ScaleAt(0), 0.4f);
    EXPECT_FLOAT_EQ(panel->ScaleAt(6), 0.7f);
    EXPECT_FLOAT_EQ(panel->ScaleAt(12), 1.0f);
    EXPECT_FLOAT_EQ(panel->ScaleAt(30), 1.0f);

    ::Korvex::Testing::SetField(*panel, "m_ManualRoot", root);
    panelObject->SetPosition({0, 0, 6});
    panel->ApplyPosition(*camera);
    EXPECT_FLOAT_EQ(root->LocalScale().x, 0.7f);
    // It faces the camera across the camera's horizontal line.
    EXPECT_NEAR(Vector3::Dot(panelObject->Forward(), Vector3::Forward), 1.0f, 1e-4f);

    // Moved, with the camera where it was: nothing is worked out again.
    panelObject->SetPosition({0, 0, 12});
    // At distance 12 the scale would be 1.0, so the old 0.7 shows that the call returned without
    // working it out.
    panel->ApplyPosition(*camera);
    EXPECT_FLOAT_EQ(root->LocalScale().x, 0.7f);
    // Now the camera has moved, and the panel is 12 + 6 = 18 away, past the end of the line, so
    // the scale is 1.0.
    camera->SetPosition({0, 0, -6});
    panel->ApplyPosition(*camera);
    EXPECT_FLOAT_EQ(root->LocalScale().x, 1.0f);
}

using Owner = HomeStateLeagueOwner;

TEST(HomeStateLeagueOwnerTest, TheCommentFollowsTheGroupsAndTheCountrysProgress) {
    struct Case {
        const char* name;
        Owner::Progress progress;
        std::optional<Owner::Comment> group;
        std::optional<Owner::Comment> country;
    };
    // In these rows the level is 1 when the next win is the first and 2 when it is the second or
    // third; 99 goes with a round just completed. The country speaks from half downwards, with an
    // odd total rounded up: 24 of 47 is enough, 30 of 48 is not.
    const Case cases[] = {
        {"seven in the group, two left at level three",
         {.countryNext = 3,
          .countryLeft = 30,
          .countryTotal = 48,
          .groupNext = 3,
          .groupLeft = 2,
          .groupTotal = 7,
          .groupName = "関東"},
         Owner::Comment{.level = 2, .type = 3, .name = "関東", .left = 2, .next = 3},
         std::nullopt},
        {"the group has just been won once",
         {.countryNext = 1,
          .countryLeft = 40,
          .countryTotal = 48,
          .groupNext = 2,
          .groupLeft = 7,
          .groupTotal = 7,
          .groupName = "関東"},
         Owner::Comment{.level = 99, .type = 1, .name = "関東"},
         std::nullopt},
        {"47 regions with 24 left is half",
         {.countryNext = 2, .countryLeft = 24, .countryTotal = 47, .groupNext = 2, .groupLeft = 3, .groupTotal = 6},
         Owner::Comment{.level = 2, .type = 3, .left = 3, .next = 2},
         Owner::Comment{.level = 2, .type = 11, .countryLeft = 24, .next = 2}},
        {"the country is past level five",
         {.countryNext = 6, .countryLeft = 0, .countryTotal = 48, .groupNext = 6, .groupLeft = 0, .groupTotal = 7},
         std::nullopt,
         Owner::Comment{.level = 99, .type = 2}},
        {"29 of 48 left is no country comment beside a group one",
         {.countryNext = 1, .countryLeft = 29, .countryTotal = 48, .groupNext = 1, .groupLeft = 6, .groupTotal = 7},
         Owner::Comment{.level = 1, .type = 1, .left = 6, .next = 1},
         std::nullopt},
        {"a group won five times leaves the country",
         {.countryNext = 3, .countryLeft = 29, .countryTotal = 48, .groupNext = 6, .groupLeft = 0, .groupTotal = 7},
         std::nullopt,
         Owner::Comment{.level = 2, .type = 12, .countryLeft = 29, .next = 3}},
        {"the last region",
         {.countryNext = 1, .countryLeft = 1, .countryTotal = 48, .groupNext = 1, .groupLeft = 1, .groupTotal = 4},
         Owner::Comment{.level = 1, .type = 5, .left = 1, .next = 1},
         Owner::Comment{.level = 1, .type = 15, .countryLeft = 1, .next = 1}},
    };
    for (const Case& c : cases) {
        // The country's comment depends on whether the group has one. With 29 of 48 left it stays
        // silent beside a group comment, but gives type 12 when the group has nothing to say.
        const std::optional<Owner::Comment> group = Owner::GroupComment(c.progress);
        EXPECT_EQ(group, c.group) << c.name;
        EXPECT_EQ(Owner::CountryComment(c.progress, group.has_value()), c.country) << c.name;
    }
}

TEST(HomeStateLeagueOwnerTest, TheGroupCommentIsSpokenSevenTimesInTen) {
    const Owner::Progress progress{
        .countryNext = 2, .countryLeft = 24, .countryTotal = 47, .groupNext = 2, .groupLeft = 3, .groupTotal = 6};
    // Both comments exist for this progress, so the roll decides: up to 69 the group's type 3 is
    // spoken, from 70 the country's type 11.
    EXPECT_EQ(Owner::Choose(progress, 69)->type, 3);
    EXPECT_EQ(Owner::Choose(progress, 70)->type, 11);
    const Owner::Progress noCountry{
        .countryNext = 1, .countryLeft = 29, .countryTotal = 48, .groupNext = 1, .groupLeft = 6, .groupTotal = 7};
    // A roll of 99 falls on the country's side, but 29 of 48 left gives no country comment beside
    // a group one, so the choice falls back to the group's type 1.
    EXPECT_EQ(Owner::Choose(noCountry, 99)->type, 1);
    // Level and type are padded to two digits in the key. The extra parentheses keep the macro
    // from splitting its arguments at the comma inside the braces.
    EXPECT_EQ((Owner::Comment{.level = 2, .type = 3}.Key()), "LEAGUE_OWNER_COMMENT_02_03_00");
}

}  // namespace
}  // namespace Korvex
