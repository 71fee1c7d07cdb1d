/*
 * Runs the footer bar, the status header and the level display against a hand-made user and checks
 * what their labels, sprites and buttons show. The fixture puts a user with 1,000 money and 20
 * gold into GlobalDataManager before a test makes its bar. Later users go in through SetUser, or
 * straight into the widget, and the widgets then count or animate towards them over simulated
 * time. The numbers passed to RunSeconds are therefore part of the checks: they place a check
 * during or after a slide or a count.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/net/api/cards/PackMessages.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/common/UIUserStatusHeader.h"
#include "src/outgame/common/profile/UIUserLevel.h"
#include "src/outgame/common/profile/UIUserPackGauge.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

// The experience of 50 out of 100 puts this user half way through level 5, which the level test
// relies on. The badge and pvp records are created empty, so tests can write their counts without
// making them first.
std::shared_ptr<UserModel> MakeUser(int64_t money, int gold) {
    auto user = std::make_shared<UserModel>();
    user->name = "ルーキー";
    user->teamId = Baseball::Team::FOXES;
    user->level = 5;
    user->levelExperience = 50;
    user->levelRequiredExperience = 100;
    user->money = money;
    user->gold = gold;
    user->badge = std::make_shared<UserBadgeModel>();
    user->pvp = std::make_shared<UserPvpStatusModel>();
    return user;
}

/// The footer and the header from their templates, in a scene of no particular kind.
class OutgameBarsTest : public UiTest {
protected:
    OutgameBarsTest() {
        const Ref<SceneObject> system = SceneObject::Create("System");
        system->AddComponent<ResourceManager>();
        system->AddComponent<LocalDataManager>();
        m_Data = system->AddComponent<GlobalDataManager>();
        m_Data->SetUser(MakeUser(1000, 20));
    }

    static std::string LabelText(const Ref<SceneObject>& root, const std::string& path) {
        return root->Find(path)->GetComponent<Engine::Label>()->Text();
    }

    Ref<GlobalDataManager> m_Data;
};

TEST_F(OutgameBarsTest, TheFooterIsMadeOnceAndStaysUpWhenOpenedDuringItsClosingSlide) {
    // Counts calls of the function given to the first Instantiate. It stays at 0 to the end of the
    // test, so neither opening, closing nor the second Instantiate calls it.
    int firstCalls = 0;
    const Ref<UIGlobalFooter> footer = UIGlobalFooter::Instantiate(m_Root, [&firstCalls] { ++firstCalls; });
    ASSERT_TRUE(footer);
    const Ref<SceneObject> root = footer->Object().Find("Root");
    // Moves the bar away from its hidden place by hand, so that the check of HidePos below can
    // tell that the second Instantiate puts it back there. The parent stays m_Root although
    // another one was passed.
    root->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(UIGlobalFooter::Instantiate(SceneObject::Create("Elsewhere"), {}), footer);
    EXPECT_EQ(footer->Object().Parent(), m_Root) << "a second call moves nothing";
    EXPECT_EQ(root->LocalPosition(), UIGlobalFooter::HidePos);

    // The main buttons take touches only once the bar is open.
    const Ref<Engine::Button> league = root->Find("TitleKey/League")->GetComponent<Engine::Button>();
    EXPECT_FALSE(league->Interactable());
    UIGlobalFooter::Open();
    // The button reacts as soon as Open returns, before the slide has run, and Close takes the
    // touches away just as early.
    EXPECT_TRUE(league->Interactable());
    RunSeconds(0.5F);
    EXPECT_TRUE(footer->IsOpen());
    EXPECT_EQ(root->LocalPosition(), Vector3::Zero);

    UIGlobalFooter::Close();
    EXPECT_FALSE(league->Interactable());
    // 0.2 s leaves the closing slide unfinished when Open is called. A close that runs to its end
    // switches the footer's object off, as the last block shows, so the new opening must keep that
    // end from taking effect.
    RunSeconds(0.2F);
    UIGlobalFooter::Open();
    RunSeconds(0.5F);
    EXPECT_TRUE(footer->Object().ActiveSelf());
    EXPECT_TRUE(footer->IsActive());
    EXPECT_EQ(root->LocalPosition(), Vector3::Zero);

    UIGlobalFooter::Close();
    RunSeconds(0.5F);
    EXPECT_FALSE(footer->Object().ActiveSelf());
    EXPECT_EQ(firstCalls, 0);
}

TEST_F(OutgameBarsTest, TheFootersHighlightStaysHiddenOutsideItsScenesAndTheTutorialLocksButtons) {
    const Ref<UIGlobalFooter> footer = UIGlobalFooter::Instantiate(m_Root, {});
    ASSERT_TRUE(footer);
    UIGlobalFooter::Open();
    RunSeconds(0.5F);
    // Max is the value for "no button is current", and the highlight is hidden with it.
    EXPECT_EQ(footer->CurrentButtonType(), UIGlobalFooter::ButtonType::Max);
    EXPECT_FALSE(footer->Object().Find("Root/Light")->ActiveSelf());
    EXPECT_EQ(footer->Object().Find("Root/Order/Face")->GetComponent<Engine::Sprite>()->SpriteName(),
              "UI/GlobalFooter/01");

    // Exchanging is opened by its own button; another current button lights that one.
    footer->ChangeCurrentButton(UIGlobalFooter::ButtonType::Scout);
    EXPECT_TRUE(footer->Object().Find("Root/Light")->ActiveSelf());
    EXPECT_EQ(footer->Object().Find("Root/Scout/Face")->GetComponent<Engine::Sprite>()->SpriteName(),
              "footer_button_scout_on");
    EXPECT_FLOAT_EQ(footer->Object().Find("Root/Light")->LocalPosition().x, 144);

    // Just the third flag is set, and of the four buttons checked below Order alone still takes
    // touches.
    footer->OnTutorialCallFunc(false, false, true, false, false);
    const auto interactable = [&](const char* path) {
        return footer->Object().Find(path)->GetComponent<Engine::Button>()->Interactable();
    };
    EXPECT_TRUE(interactable("Root/Order"));
    EXPECT_FALSE(interactable("Root/TitleKey/League"));
    EXPECT_FALSE(interactable("Root/Scout"));
    EXPECT_FALSE(interactable("Root/Exchange"));
}

TEST_F(OutgameBarsTest, TheChallengeBadgeCountsUntilATutorialHookHasRun) {
    const Ref<UIGlobalFooter> footer = UIGlobalFooter::Instantiate(m_Root, {});
    ASSERT_TRUE(footer);
    const Ref<SceneObject> badge = footer->Object().Find("Root/Challenge/Button/Badge");
    auto user = MakeUser(0, 0);
    user->badge->challenge = 3;
    footer->OnUpdateUser(user, false);
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_EQ(badge->GetComponent<Engine::Label>()->Text(), "3");
    // The same user object is changed and handed over again: a count of 3 shows the badge with its
    // number, a count of 0 hides it.
    user->badge->challenge = 0;
    footer->OnUpdateUser(user, false);
    EXPECT_FALSE(badge->ActiveSelf());

    footer->OnTutorialCallFunc(true, false, false, false, false);
    user->badge->challenge = 5;
    // The badge is hidden already, so a count of 5 would bring it back if the footer still
    // followed the user. This time the user arrives through the data manager and not by a direct
    // call.
    m_Data->SetUser(user);
    EXPECT_FALSE(badge->ActiveSelf());
}

TEST_F(OutgameBarsTest, TheHeaderShowsTheFirstUserAtOnceAndCountsTowardsLaterOnes) {
    const Ref<UIUserStatusHeader> header = UIUserStatusHeader::Instantiate(m_Root, {});
    ASSERT_TRUE(header);
    // One frame is enough for the first user's values to stand in the labels, without any
    // counting.
    RunFrames(1);
    const Ref<SceneObject> root = header->Object().Find("Root");
    EXPECT_EQ(LabelText(root, "Money/Count"), "1,000");
    EXPECT_EQ(LabelText(root, "Diamond/Count"), "20");
    EXPECT_EQ(LabelText(root, "Status/Name"), "ルーキー");
    EXPECT_FALSE(root->Find("Menu/Badge")->ActiveSelf());

    auto richer = MakeUser(1001000, 20020);
    richer->presentNum = 2;
    richer->badge->message = 1;
    m_Data->SetUser(richer);
    // The badge adds two presents and one message to 3.
    EXPECT_EQ(LabelText(root, "Menu/Badge"), "3");
    EXPECT_TRUE(root->Find("Menu/Badge")->ActiveSelf());
    RunFrames(1);
    // A gap of 1,000,000 shrinks by ceil(frame time x gap x 3) in the first frame.
    const int64_t firstStep = static_cast<int64_t>(std::ceil(static_cast<double>(Time::Delta()) * 1000000.0 * 3.0));
    EXPECT_EQ(header->MoneyShow(), 1000 + firstStep);
    EXPECT_GT(header->GoldShow(), 20);
    RunSeconds(1.0F);
    // About e^-3 of the money's gap is left after a second, and e^-1 of the paid currency's.
    const double moneyLeft = static_cast<double>(1001000 - header->MoneyShow()) / 1000000.0;
    const double goldLeft = static_cast<double>(20020 - header->GoldShow()) / 20000.0;
    EXPECT_NEAR(moneyLeft, 0.05, 0.02);
    EXPECT_NEAR(goldLeft, 0.37, 0.05);
    // A step proportional to the gap alone would never arrive. Rounding up moves the money by at
    // least 1 in a frame, so the exact amount is reached.
    RunSeconds(10.0F);
    EXPECT_EQ(header->MoneyShow(), 1001000);
    EXPECT_EQ(header->GoldShow(), 20020);
    EXPECT_EQ(LabelText(root, "Diamond/Count"), "20,020");
    EXPECT_EQ(LabelText(root, "Money/Count"), "1,001,000");

    m_Data->SetUserForDebug(MakeUser(5, 7));
    EXPECT_EQ(header->MoneyShow(), 5) << "a developer's change jumps";
    EXPECT_EQ(header->GoldShow(), 7);
}

TEST_F(OutgameBarsTest, TheHeaderGivesEverySlotAGaugeAndFramesTheRegionByItsBestStreak) {
    auto user = MakeUser(0, 0);
    user->packMaxNum = 3;
    m_Data->SetUser(user);
    UserCardPackInfo packs;
    // One pack for three slots: the number of gauges follows packMaxNum and not the packs held, so
    // the second and third slots get an item without a pack.
    packs.userCardPacks.push_back({.id = 7, .packId = 1, .displayOrder = 0, .restPoint = 0});
    m_Data->SetUserCardPackData(packs);
    m_Data->SetCurrentSelectedRegionId(RegionId::Fukushima);
    m_Data->SetupUserRegion({.regionId = RegionId::Fukushima, .bestWinStreak = 9});
    const Ref<UIUserStatusHeader> header = UIUserStatusHeader::Instantiate(m_Root, {});
    ASSERT_TRUE(header);
    RunFrames(2);
    ASSERT_EQ(header->GaugeItems().size(), 3U);
    EXPECT_TRUE(header->GaugeItems()[0]->Object().Find("Pack")->ActiveSelf());
    EXPECT_FALSE(header->GaugeItems()[1]->Object().Find("Pack")->ActiveSelf());
    EXPECT_FALSE(header->GaugeItems()[2]->Object().Find("Gauge")->ActiveSelf());

    const Ref<SceneObject> logo = header->Object().Find("Root/RegionLogo");
    // Reads the texture's asset name through reflection by its field name, so renaming that field
    // breaks this helper.
    const auto assetOf = [](const Ref<SceneObject>& object) {
        return *object->GetComponent<AppUITexture>()->Reflect().FindField("mAssetName").As<std::string>();
    };
    // The frame's number comes from the best streak, here 5 for a streak of 9, while the icon's
    // number follows the region.
    EXPECT_EQ(assetOf(logo), "logo_region_frame_5");
    EXPECT_EQ(assetOf(logo->Find("Icon")), "logo_region_07");
}

TEST_F(OutgameBarsTest, TheLevelShowsTheFirstUserAtOnceAndKeepsItsNumberUntilTheDisplayArrives) {
    const Ref<SceneObject> object = SceneObject::Create("Level", m_Root);
    const Ref<Engine::Label> levelText = Engine::AddChild<Engine::Label>(object, "Level");
    const Ref<Engine::Label> experienceText = Engine::AddChild<Engine::Label>(object, "Experience");
    const Ref<Engine::ProgressBar> gauge = SceneObject::Create("Gauge", object)->AddComponent<Engine::ProgressBar>();
    const Ref<UIUserLevel> level = object->AddComponent<UIUserLevel>();
    // The widget is built by hand here, so the references that a template would hold are set by
    // field name.
    SetField(*level, "m_objLevelText", levelText);
    SetField(*level, "m_objExperienceText", experienceText);
    SetField(*level, "m_spriteExpGauge", gauge);

    level->SetUser(*m_Data->User());  // level 5, half way
    EXPECT_EQ(levelText->Text(), "5");
    EXPECT_FLOAT_EQ(gauge->GetValue(), 0.5F);
    EXPECT_EQ(experienceText->Text(), "50");
    EXPECT_FALSE(level->IsAnimation());

    // From 5.5 to 7.2 levels: half of level 5, the whole of level 6 and a fifth of level 7 make
    // the 1.7 levels.
    auto later = MakeUser(0, 0);
    later->level = 7;
    later->levelExperience = 20;
    later->levelRequiredExperience = 100;
    m_Data->SetUser(later);
    level->SetUser(*later);
    EXPECT_TRUE(level->IsAnimation());
    // The bar has passed level 6 by now, but the number stays at 5 until the run ends. The further
    // 0.6 s bring the total to 6.0 s, just past the 5.7 s needed.
    RunSeconds(5.4F);
    EXPECT_EQ(levelText->Text(), "5") << "1.7 levels take about 5.7 s";
    EXPECT_TRUE(level->IsAnimation());
    RunSeconds(0.6F);
    EXPECT_FALSE(level->IsAnimation());
    EXPECT_EQ(levelText->Text(), "7");
    EXPECT_NEAR(gauge->GetValue(), 0.2F, 1e-4F);
    EXPECT_EQ(experienceText->Text(), "20");
}

}  // namespace
}  // namespace Korvex::Testing
