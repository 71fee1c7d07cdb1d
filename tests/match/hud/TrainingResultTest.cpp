/*
 * Runs the training result screen from its template through engine frames and reads back its
 * labels, bar and OK button. The fixture fills the rank table and then creates the screen. Open
 * stores the user after the match in the global data and hands the screen the user from before it,
 * so the gains shown are differences between the two. The rank fill runs in the Experience state,
 * the coins count up in Money, and OK stays disabled until that count has ended.
 */
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/MasterTables.h"
#include "src/match/hud/results/UIInGameTrainingResult.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/match/rules/RulesFixture.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

// The caller gives the in-rank figures by hand, so they have to agree with the rank table: 500
// experience at rank 5, which starts at 400 and ends at 600, means 100 within a span of 200.
std::shared_ptr<UserModel> MakeUser(uint16_t level, int experience, int inRank, int rankSpan, int64_t money) {
    auto user = std::make_shared<UserModel>();
    user->level = level;
    user->experience = experience;
    user->levelExperience = inRank;
    user->levelRequiredExperience = rankSpan;
    user->money = money;
    return user;
}

/// The training result from its template, over a rank table whose spans grow by 100 from rank 4 (100) to 8 (500).
class TrainingResultTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        if (!ResourceManager::IsValid()) SceneObject::Create("Resources")->AddComponent<ResourceManager>();
        // Each row holds the total experience at which its rank starts, so a rank's span is the
        // next row's total minus its own: 600 - 400 = 200 for rank 5. Rank 9 has no row after it,
        // which makes it the top rank.
        GlobalDataManager::I()->Masters().levelUpExperience = {
            {.level = 3, .experience = 200}, {.level = 4, .experience = 300}, {.level = 5, .experience = 400},
            {.level = 6, .experience = 600}, {.level = 7, .experience = 900}, {.level = 8, .experience = 1300},
            {.level = 9, .experience = 1800}};
        MakeScreen();
    }
    // Returns void because ASSERT_TRUE can only be used in such a function; a failure leaves this
    // function alone, not its caller.
    void MakeScreen() {
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>("Prefabs/UI/UIInGameTrainingResult");
        m_Screen = source ? Instantiate(source)->GetComponent<UIInGameTrainingResult>() : nullptr;
        ASSERT_TRUE(m_Screen);
        m_Screen->Setup();
    }

    /// Opens the screen for a match that took the user from `before` to `after`.
    void Open(std::shared_ptr<UserModel> before, std::shared_ptr<UserModel> after) {
        GlobalDataManager::I()->SetUser(std::move(after));
        m_Screen->Open(std::move(before), [this] { ++m_Closed; });
    }
    std::string Text(const char* path) const {
        return m_Screen->Object().Find(path)->GetComponent<Engine::Label>()->Text();
    }
    bool OkEnabled() const {
        return m_Screen->Object().Find("Root/Ok")->GetComponent<Engine::Button>()->Interactable();
    }
    float Bar() const { return m_Screen->Object().Find("Root/Bar")->GetComponent<Engine::ProgressBar>()->GetValue(); }
    bool CoinShown() const { return m_Screen->Object().Find("Root/Money/Value/Coin")->ActiveSelf(); }

    Ref<UIInGameTrainingResult> m_Screen;
    int m_Closed = 0;
};

TEST_F(TrainingResultTest, TheSpansRunFromOneRankBelowTheOldToTheNewRank) {
    const QuestResultUserInfo before(*MakeUser(5, 500, 100, 200, 0));
    const QuestResultUserInfo after(*MakeUser(7, 1000, 100, 400, 0));
    const std::map<uint32_t, uint32_t> spans = UIInGameTrainingResult::CreateLevelExpDictionary(before, after);
    // The two users carry only the spans of ranks 5 and 7, which are 200 and 400. Those of ranks 4
    // and 6 have to come from the table: 400 - 300 = 100 and 900 - 600 = 300.
    EXPECT_EQ(spans, (std::map<uint32_t, uint32_t>{{4, 100}, {5, 200}, {6, 300}, {7, 400}}));
}

TEST_F(TrainingResultTest, TheBarFillsOneSecondARankTouchedAndARankGainedLeadsToTheMoney) {
    struct Case {
        const char* name;
        std::shared_ptr<UserModel> before, after;
        float seconds;  ///< the length of the fill
        const char* rankHalfway;
        const char* rank;
        const char* gained;
        const char* next;
        float bar;
    };
    // Two ranks up: 1000 - 500 = 500 gained, 400 - 100 = 300 left to the next rank and a bar at
    // 100 / 400 = 0.25. The midpoint of the gain, 750, lies between 600 and 900, hence rank 6
    // halfway.
    const Case cases[] = {
        {"two ranks up", MakeUser(5, 500, 100, 200, 0), MakeUser(7, 1000, 100, 400, 0), 2, "6", "7", "500", "300",
         0.25f},
        {"within one rank", MakeUser(5, 450, 50, 200, 0), MakeUser(5, 550, 150, 200, 0), 1, "5", "5", "100", "50",
         0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeScreen();
        const Ref<UIInGameTrainingResult> screen = m_Screen;
        Open(c.before, c.after);
        EXPECT_EQ(screen->CurrentState(), UIInGameTrainingResult::State::Experience);
        EXPECT_FALSE(OkEnabled());
        EXPECT_FALSE(CoinShown());
        EXPECT_EQ(Text("Root/Money/Value/Count"), "");
        RunSeconds(c.seconds * 0.5f);
        EXPECT_EQ(Text("Root/Rank/Count"), c.rankHalfway);
        EXPECT_EQ(screen->CurrentState(), UIInGameTrainingResult::State::Experience);
        // The extra tenth carries the fill past its end even when the frame steps do not add up
        // exactly to its length.
        RunSeconds(c.seconds * 0.5f + 0.1f);
        EXPECT_EQ(Text("Root/Rank/Count"), c.rank);
        EXPECT_EQ(Text("Root/Exp/Count"), c.gained);
        EXPECT_EQ(Text("Root/Next/Count"), c.next);
        EXPECT_NEAR(Bar(), c.bar, 1e-4f);
        // No money was gained: the coin shows, the label stays empty and OK comes at once.
        RunSeconds(0.1f);
        EXPECT_EQ(screen->CurrentState(), UIInGameTrainingResult::State::Idle);
        EXPECT_TRUE(CoinShown());
        EXPECT_EQ(Text("Root/Money/Value/Count"), "");
        EXPECT_TRUE(OkEnabled());
    }
}

TEST_F(TrainingResultTest, ASkipEndsTheRunningCountUpAtTheNextUpdate) {
    Open(MakeUser(5, 500, 100, 200, 100), MakeUser(7, 1000, 100, 400, 1100));
    m_Screen->Skip();
    RunFrames(1);
    EXPECT_EQ(Text("Root/Rank/Count"), "7");
    EXPECT_EQ(Text("Root/Exp/Count"), "500");
    EXPECT_EQ(Text("Root/Next/Count"), "300");
    // Were the flag still up, it would cut the money count short as well as the fill it was meant
    // for.
    EXPECT_FALSE(m_Screen->IsSkip()) << "the skip lasts one frame";
    EXPECT_EQ(m_Screen->CurrentState(), UIInGameTrainingResult::State::Money);
    RunSeconds(0.5f);
    const std::string halfway = Text("Root/Money/Value/Count");
    EXPECT_NE(halfway, "1000");
    EXPECT_FALSE(OkEnabled());
    m_Screen->Skip();
    RunFrames(1);
    EXPECT_EQ(Text("Root/Money/Value/Count"), "1000");
    EXPECT_TRUE(OkEnabled());
}

TEST_F(TrainingResultTest, AtTheTopRankTheMoneyCountsUpAtOnceAndOkCloses) {
    // The top rank has no span to fill, so Open goes straight to Money before a frame has run,
    // although 100 experience was gained.
    Open(MakeUser(9, 1800, 0, 0, 0), MakeUser(9, 1900, 0, 0, 1000));
    EXPECT_EQ(Text("Root/Rank/Count"), "Max");
    EXPECT_EQ(m_Screen->CurrentState(), UIInGameTrainingResult::State::Money);
    RunSeconds(0.5f);
    const int halfway = std::stoi(Text("Root/Money/Value/Count"));
    EXPECT_GT(halfway, 500) << "the count eases out";
    EXPECT_LT(halfway, 1000);
    EXPECT_FALSE(OkEnabled());
    RunSeconds(0.6f);
    EXPECT_EQ(Text("Root/Money/Value/Count"), "1000");
    EXPECT_EQ(Text("Root/Rank/Count"), "Max");
    EXPECT_TRUE(OkEnabled());
    EXPECT_EQ(m_Closed, 0);
    m_Screen->OnPushOk();
    EXPECT_EQ(m_Closed, 1);
}

}  // namespace
}  // namespace Korvex::Testing
