#include <memory>

#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/data/storage/FileManager.h"
#include "src/match/hud/quest/UIQuestBattingConditionMeter.h"
#include "src/match/hud/quest/UIQuestBattingRestBalls.h"
#include "src/modes/quest/QuestMissionInfo.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "tests/match/rules/RulesFixture.h"

namespace Korvex::Testing {
namespace {

/// The quest's score panels from their templates, for a stage whose rows the test gives.
class QuestScorePanelsTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        if (!ResourceManager::IsValid()) SceneObject::Create("Resources")->AddComponent<ResourceManager>();
        m_Stage = std::make_shared<QuestStageModel>();
        m_Stage->mission = std::make_shared<QuestMissionModel>();
        m_Stage->mission->modeType = QuestModeType::Struck;
        m_Stage->mission->tryMax = 23;
        m_Stage->mission->achievement = 9;
        GlobalDataManager::I()->SetSelectedQuestStage(m_Stage);
    }
    void TearDown() override {
        FileManager::SetMainMode(MainGameMode::Match);
        RulesFixture::TearDown();
    }

    template <class T>
    Ref<T> Make(const char* path) {
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(path);
        const Ref<T> panel = source ? Instantiate(source)->GetComponent<T>() : nullptr;
        if (panel) panel->Setup();
        return panel;
    }
    QuestMissionInfo Mission() const { return QuestMissionInfo(m_Stage, nullptr); }

    std::shared_ptr<QuestStageModel> m_Stage;
};

TEST_F(QuestScorePanelsTest, TheMeterPlacesItsBordersByTheTopScoreAndRunsTheGaugeUpInASecond) {
    FileManager::SetMainMode(MainGameMode::Career);
    m_Stage->scoreThreshold = {{.scoreRank = QuestScoreRank::C, .score = 0},
                               {.scoreRank = QuestScoreRank::B, .score = 500},
                               {.scoreRank = QuestScoreRank::A, .score = 1000}};
    const Ref<UIQuestBattingConditionMeter> meter =
        Make<UIQuestBattingConditionMeter>("Prefabs/UI/UIQuestBattingConditionMeter");
    ASSERT_TRUE(meter);
    meter->Show();
    meter->SetupMission(Mission());
    ASSERT_EQ(meter->Borders().size(), 5u);
    EXPECT_EQ(meter->MaxScore(), 1000);
    EXPECT_FLOAT_EQ(meter->Borders()[1]->Object().LocalPosition().x, 260.0f);
    EXPECT_FLOAT_EQ(meter->Borders()[1]->Object().LocalPosition().y, -12.0f);
    EXPECT_EQ(meter->Borders()[1]->Object().Find("Score")->GetComponent<Engine::Label>()->Text(), "500");
    EXPECT_FALSE(meter->Borders()[3]->Object().ActiveSelf());
    // The border at 0 is reached at once.
    EXPECT_TRUE(meter->Borders()[0]->IsAchieveWaiting());
    EXPECT_FALSE(meter->Borders()[1]->IsAchieveWaiting());
    EXPECT_TRUE(meter->Object().Find("Root/Meter")->ActiveSelf());
    const Ref<SceneObject> gauge = meter->Object().Find("Root/Meter/Gauge");
    EXPECT_FALSE(gauge->ActiveSelf());

    meter->AddScore(250);
    RunSeconds(0.5f);
    EXPECT_EQ(meter->CurrentState(), UIQuestBattingConditionMeter::State::Score);
    EXPECT_GT(meter->ShowScore(), 100);
    EXPECT_LT(meter->ShowScore(), 250);
    RunSeconds(0.6f);
    EXPECT_EQ(meter->ShowScore(), 250);
    EXPECT_EQ(meter->CurrentState(), UIQuestBattingConditionMeter::State::Idle);
    EXPECT_TRUE(gauge->ActiveSelf());
    EXPECT_EQ(gauge->GetComponent<Engine::Sprite>()->Width(), 140);
    // One jump past two borders lights both.
    meter->AddScore(900);
    RunSeconds(1.1f);
    EXPECT_TRUE(meter->Borders()[1]->IsAchieveWaiting());
    EXPECT_TRUE(meter->Borders()[2]->IsAchieveWaiting());
    EXPECT_EQ(gauge->GetComponent<Engine::Sprite>()->Width(), 560);
}

TEST_F(QuestScorePanelsTest, AStageWithoutThresholdsFillsTheGaugeAtTheFirstPointAndShowsNoBorder) {
    const Ref<UIQuestBattingConditionMeter> meter =
        Make<UIQuestBattingConditionMeter>("Prefabs/UI/UIQuestBattingConditionMeter");
    ASSERT_TRUE(meter);
    meter->Show();
    meter->SetupMission(Mission());
    EXPECT_EQ(meter->MaxScore(), 1);
    for (const auto& border : meter->Borders()) EXPECT_FALSE(border->Object().ActiveSelf());
    // Outside the career mode the meter's view stays off.
    EXPECT_FALSE(meter->Object().Find("Root/Meter")->ActiveSelf());
    EXPECT_EQ(UIQuestBattingConditionMeter::GaugeWidth(1, 1), 560);
    EXPECT_EQ(UIQuestBattingConditionMeter::GaugeWidth(0, 1), std::nullopt);
    EXPECT_EQ(UIQuestBattingConditionMeter::GaugeWidth(2500, 1000), 560);
}

TEST_F(QuestScorePanelsTest, TheBallsLeftStandInRowsOfTenAndEachTryPlaysAwayTheLast) {
    const Ref<UIQuestBattingRestBalls> balls = Make<UIQuestBattingRestBalls>("Prefabs/UI/UIQuestBattingRestBalls");
    ASSERT_TRUE(balls);
    balls->Show();
    balls->SetupMission(Mission());
    ASSERT_EQ(balls->Balls().size(), 23u);
    EXPECT_EQ(balls->Count(), 23);
    const auto at = [&](int k) {
        return balls->Balls()[static_cast<size_t>(k)]->Object().Find("Ball")->LocalPosition();
    };
    EXPECT_TRUE(at(9).Equals(Vector3(333, 0, 0)));
    EXPECT_TRUE(at(10).Equals(Vector3(0, -37, 0)));
    EXPECT_TRUE(at(22).Equals(Vector3(74, -74, 0)));
    EXPECT_TRUE(balls->Object().Find("Root/Balls")->LocalPosition().Equals(Vector3::Zero));

    balls->ConsumeTryCount();
    EXPECT_EQ(balls->Count(), 22);
    EXPECT_TRUE(balls->Balls()[22]->IsPlaying("Consume"));
    EXPECT_FALSE(balls->Balls()[21]->IsPlaying("Consume"));
    for (int i = 0; i < 24; ++i) balls->ConsumeTryCount();
    EXPECT_EQ(balls->Count(), -2);  // with no ball left only the count goes on down

    // A second show lays the balls out again; in the career mode they stand lower.
    FileManager::SetMainMode(MainGameMode::Career);
    balls->Show();
    balls->SetupMission(Mission());
    RunFrames(1);
    EXPECT_EQ(balls->Object().Find("Root/Balls")->ChildCount(), 23);
    EXPECT_TRUE(balls->Object().Find("Root/Balls")->LocalPosition().Equals(Vector3(0, -60, 0)));
}

}  // namespace
}  // namespace Korvex::Testing
