/*
 * Checks the login bonus from the stored answer through its screen to the home director's states.
 * UIHomeLoginBonus keeps the answer in static storage, so it outlives any screen and has to be
 * reset around each test. Opening the screen uses the answer up, and OK reports back once before
 * the screen fades out. The state tests build a small scene with a HomeDirector, start HomeRoot
 * and let frames pass until the hub is reached. They show that a trial league user keeps the bonus
 * and the notices, while for others the notices are taken on the way.
 */
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/game/scene/GameScene.h"
#include "src/net/api/account/PresentMessages.h"
#include "src/outgame/home/HomeDirector.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/characters/HomeRoot.h"
#include "src/outgame/social/HomeStateLoginBonus.h"
#include "src/outgame/social/UIHomeLoginBonus.h"
#include "tests/core/CoreScenes.h"
#include "tests/support/EngineTest.h"

namespace Korvex {

/// A scene whose director is the home director under it.
class LoginBonusProbeScene final : public GameScene {
protected:
    // The director is looked up among the scene's children, so it has to be attached below the
    // scene object before this runs.
    void Initialize() override {
        GameScene::Initialize();
        m_SceneDirector = Object().GetComponentInChildren<DirectorBase>();
    }

    REFLECT(LoginBonusProbeScene, GameScene)
};

REGISTER(LoginBonusProbeScene)

namespace {

using State = HomeDirector::State;

/// A reward answer with a login bonus whose day holds the rewards given.
RewardResponse BonusAnswer(std::vector<LoginBonusItemDetailModel> items, const std::string& message = "1日目") {
    RewardResponse reply;
    reply.loginBonus = std::make_shared<LoginBonusModel>(LoginBonusModel{.id = 1});
    reply.userLoginBonus = std::make_shared<UserLoginBonusModel>(UserLoginBonusModel{.lastNumber = 1});
    reply.loginBonusItem = std::make_shared<LoginBonusItemModel>(
        LoginBonusItemModel{.loginBonusId = 1, .presentOrder = 1, .message = message, .items = std::move(items)});
    return reply;
}

const LoginBonusItemDetailModel kMoney{.type = PresentType::MONEY, .params = "0,5000"};

class LoginBonusTest : public ::Testing::EngineTest {
protected:
    LoginBonusTest() {
        MakeTestSystemObject();
        // The stored answer is static and would otherwise leak in from an earlier test; the
        // destructor clears it again for the next one.
        UIHomeLoginBonus::ResetLoginBonusResponse();
    }
    ~LoginBonusTest() override { UIHomeLoginBonus::ResetLoginBonusResponse(); }

    // Returns null when the prefab or its component cannot be had, which callers assert on. The
    // screen is set up and then hidden, so Open begins from a hidden state.
    Ref<UIHomeLoginBonus> MakeScreen() {
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>("Prefabs/UI/UIHomeLoginBonus");
        const Ref<SceneObject> created = source ? Instantiate(source, SceneObject::Create("Screens")) : nullptr;
        const Ref<UIHomeLoginBonus> screen = created ? created->GetComponent<UIHomeLoginBonus>() : nullptr;
        if (screen) {
            screen->Setup();
            screen->Hide();
        }
        return screen;
    }
    static Ref<Engine::Label> MessageOf(const Ref<UIHomeLoginBonus>& screen) {
        return screen->Object().Find("Root/Board/Message/Text")->GetComponent<Engine::Label>();
    }
    static Ref<Engine::Widget> FadedOf(const Ref<UIHomeLoginBonus>& screen) {
        return screen->Object().Find("Root/Board/Message")->GetComponent<Engine::Widget>();
    }
};

TEST_F(LoginBonusTest, TheRecordIsReplacedByEachAnswerAndKeptThroughANullOne) {
    EXPECT_FALSE(UIHomeLoginBonus::HasLoginBonus());
    UIHomeLoginBonus::SetLoginBonusResponse(BonusAnswer({kMoney}, "最初"));
    // A null answer leaves the stored one alone, so a reply without a bonus cannot wipe out a
    // bonus still waiting to be shown.
    UIHomeLoginBonus::SetLoginBonusResponse(nullptr);
    ASSERT_TRUE(UIHomeLoginBonus::HasLoginBonus());
    EXPECT_EQ(UIHomeLoginBonus::StoredResponse()->LoginBonusItem->message, "最初");
    UIHomeLoginBonus::SetLoginBonusResponse(BonusAnswer({kMoney}, "次"));
    EXPECT_EQ(UIHomeLoginBonus::StoredResponse()->LoginBonusItem->message, "次");
    UIHomeLoginBonus::ResetLoginBonusResponse();
    EXPECT_FALSE(UIHomeLoginBonus::HasLoginBonus());

    // Only a day with at least one reward has something to show.
    UIHomeLoginBonus::LoginBonusReceiveResponse record;
    // Three steps lead to a bonus: no day record at all, a day with an empty reward list, and a
    // day with one reward. The first shows that the check copes with a null pointer.
    EXPECT_FALSE(UIHomeLoginBonus::IsExistBonus(record));
    record.LoginBonusItem = std::make_shared<LoginBonusItemModel>();
    EXPECT_FALSE(UIHomeLoginBonus::IsExistBonus(record));
    record.LoginBonusItem->items.push_back(kMoney);
    EXPECT_TRUE(UIHomeLoginBonus::IsExistBonus(record));
}

TEST_F(LoginBonusTest, TheScreenShowsTheBonusOnceAndOkAnswersOnceBeforeItFadesOut) {
    const Ref<UIHomeLoginBonus> screen = MakeScreen();
    ASSERT_TRUE(screen);
    UIHomeLoginBonus::SetLoginBonusResponse(BonusAnswer({kMoney}, "ログインボーナス1日目！"));
    int finished = 0;
    // Open takes the answer out of the static storage, so opening the screen again would need a
    // new answer.
    screen->Open([&finished] { ++finished; });
    EXPECT_TRUE(screen->IsShow());
    EXPECT_FALSE(UIHomeLoginBonus::HasLoginBonus()) << "one answer opens the screen once";
    EXPECT_EQ(MessageOf(screen)->Text(), "ログインボーナス1日目！");
    // The message text is set at once but starts fully transparent; the wait below lets it fade
    // in.
    EXPECT_FLOAT_EQ(FadedOf(screen)->Alpha(), 0);
    ASSERT_TRUE(RunUntil([&] { return FadedOf(screen)->Alpha() >= 1; }));

    // The second push arrives while the screen is still visible and fading, which is when a double
    // tap could run the callback twice.
    screen->OnPushOK();
    screen->OnPushOK();
    EXPECT_EQ(finished, 1) << "the sequence goes on at once, and once";
    EXPECT_TRUE(screen->IsShow()) << "while the screen fades out";
    ASSERT_TRUE(RunUntil([&] { return !screen->IsShow(); }));
    EXPECT_EQ(finished, 1);
    // The effect is gone by the time the screen has closed, so it does not linger over the next
    // one.
    EXPECT_FALSE(screen->Effect());
}

TEST_F(LoginBonusTest, ADayWithoutRewardsShowsNoMessageAndOkStillGoesOn) {
    const Ref<UIHomeLoginBonus> screen = MakeScreen();
    ASSERT_TRUE(screen);
    // The message is filled in although there are no rewards, so the empty text below comes from
    // the empty list and not from an empty message.
    UIHomeLoginBonus::SetLoginBonusResponse(BonusAnswer({}, "見えない"));
    int finished = 0;
    screen->Open([&finished] { ++finished; });
    // Leaves time for a fade-in to begin, so the alpha of 0 shows that none was started.
    RunFrames(40);
    EXPECT_EQ(MessageOf(screen)->Text(), "");
    EXPECT_FALSE(screen->Item());
    EXPECT_FLOAT_EQ(FadedOf(screen)->Alpha(), 0);
    // OK has to work here too, or a player whose day holds no rewards would be stuck on this
    // screen.
    screen->OnPushOK();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(RunUntil([&] { return !screen->IsShow(); }));
}

/// The home director on its own, with the login-bonus state and the hub at rest, and no home screens.
class LoginBonusStateTest : public ::Testing::EngineTest {
protected:
    LoginBonusStateTest() {
        MakeTestSystemObject();
        UIHomeLoginBonus::ResetLoginBonusResponse();
        const Ref<SceneObject> scene = SceneObject::Create("LoginBonusProbeScene");
        const Ref<SceneObject> mode = SceneObject::Create("Home", scene);
        // Director and root go onto the child object before the scene component is added, because
        // the scene finds its director among its children when it initializes.
        m_Director = mode->AddComponent<HomeDirector>();
        m_Root = mode->AddComponent<HomeRoot>();
        scene->AddComponent<LoginBonusProbeScene>();
        const Ref<SceneObject> data = SceneObject::Create("Data");
        data->AddComponent<LocalDataManager>();
        m_Data = data->AddComponent<GlobalDataManager>();
        m_Manager = SceneObject::Create("HomeManagers")->AddComponent<HomeManager>();
        RunFrames(1);
    }
    ~LoginBonusStateTest() override { UIHomeLoginBonus::ResetLoginBonusResponse(); }

    // Returns void because a fatal assertion needs that. It ends only this helper, not the calling
    // test. The assertion confirms that mode and region together make the kind of user asked for.
    void SetUser(bool trial) {
        auto user = std::make_shared<UserModel>();
        user->pvp = std::make_shared<UserPvpStatusModel>();
        user->pvp->leagueMode = trial ? LeagueMode::TRIAL : LeagueMode::GROUP;
        user->pvp->regionId = trial ? RegionId::Tutorial : RegionId::Hokkaido;
        m_Data->SetUser(user);
        ASSERT_EQ(user->IsTrialLeague(), trial);
    }

    Ref<HomeDirector> m_Director;
    Ref<HomeRoot> m_Root;
    Ref<GlobalDataManager> m_Data;
    Ref<HomeManager> m_Manager;
};

TEST_F(LoginBonusStateTest, ATrialLeagueUserGoesOnToTheHubAndKeepsTheBonusForLater) {
    SetUser(true);
    UIHomeLoginBonus::SetLoginBonusResponse(BonusAnswer({kMoney}));
    m_Manager->SetAchieveWeeklyRankingIncentiveCount(2);
    m_Root->Run();
    RunFrames(3);
    // The director reaches the hub with the bonus still stored: the bonus state is passed through
    // without opening the screen, so the answer waits for a later visit.
    EXPECT_EQ(m_Director->CurrentState(), State::Main);
    EXPECT_TRUE(UIHomeLoginBonus::HasLoginBonus());
    EXPECT_EQ(m_Manager->AchieveWeeklyRankingIncentiveCount(), 2) << "no notices in the trial league";
    const auto state = m_Director->FindState<HomeStateLoginBonus>(State::LoginBonus);
    // The state is checked for null before its news flag is read.
    ASSERT_TRUE(state);
    EXPECT_FALSE(state->IsForceShowNews());
}

TEST_F(LoginBonusStateTest, TheWeeklyRewardsAndClearedChallengesAreTakenOnceOnTheWayToTheHub) {
    SetUser(false);
    // No bonus is stored here, so the way to the hub has just the notices to deal with. Both the
    // count and the challenge list are emptied in passing, and a second visit would find nothing
    // to announce.
    m_Manager->SetAchieveWeeklyRankingIncentiveCount(3);
    m_Manager->SetAutoDistributedUserChallenges({UserChallengeDataModel{}, UserChallengeDataModel{}});
    m_Root->Run();
    RunFrames(3);
    EXPECT_EQ(m_Director->CurrentState(), State::Main);
    EXPECT_EQ(m_Manager->AchieveWeeklyRankingIncentiveCount(), 0);
    EXPECT_FALSE(m_Manager->HasAutoDistributedUserChallenges());
}

}  // namespace
}  // namespace Korvex
