#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/hud/UIStartVS.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// The versus screen from its template, with no display and no match around it.
class UIStartVSTest : public ::Testing::EngineTest {
protected:
    UIStartVSTest() {
        const Ref<SceneObject> data = SceneObject::Create("Data");
        m_Global = data->AddComponent<GlobalDataManager>();
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>("Prefabs/UI/UIStartVS");
        m_Panel = Instantiate(source)->GetComponent<UIStartVS>();
        m_Panel->Setup();
        RunFrames(1);
    }

    /// Runs until the screen has finished, up to `limit` seconds; the seconds it took.
    float RunToEnd(float limit) {
        float elapsed = 0;
        while (!m_Panel->IsFinished() && elapsed < limit) {
            RunSeconds(0.1F);
            elapsed += 0.1F;
        }
        return elapsed;
    }

    std::string Text(const char* path) const {
        return m_Panel->Object().Find(path)->GetComponent<Engine::Label>()->Text();
    }

    Ref<GlobalDataManager> m_Global;
    Ref<UIStartVS> m_Panel;
};

TEST_F(UIStartVSTest, RunsEveryActInOrderAndFinishesOnceWhateverIsTapped) {
    ASSERT_TRUE(m_Panel);
    EXPECT_FALSE(m_Panel->IsFinished());
    EXPECT_EQ(m_Panel->CurrentStep(), UIStartVS::Step::Idle);
    // The rows are parked off screen, home to the left and away to the right.
    const Ref<SceneObject> homeRows = m_Panel->Object().Find("Root/Middle/Combo/Home");
    ASSERT_EQ(homeRows->ChildCount(), 1 + UIStartVS::COMBO_ITEM_NUM);
    EXPECT_EQ(homeRows->Children()[2]->LocalPosition(), Vector3(UIStartVS::OFFSET_HOME_X, -75, 0));

    m_Panel->Show();
    std::vector<UIStartVS::Step> steps;
    float elapsed = 0;
    while (!m_Panel->IsFinished() && elapsed < 30) {
        m_Panel->Skip();  // a tap changes nothing
        if (steps.empty() || steps.back() != m_Panel->CurrentStep()) steps.push_back(m_Panel->CurrentStep());
        RunSeconds(0.1F);
        elapsed += 0.1F;
    }
    ASSERT_TRUE(m_Panel->IsFinished());
    using S = UIStartVS::Step;
    EXPECT_EQ(steps, (std::vector<S>{S::Logo, S::ComboList, S::Soul, S::AheadBehind}));
    EXPECT_EQ(m_Panel->CurrentStep(), S::Idle);
    // The template's waits add up to about nine seconds; nothing is cut short.
    EXPECT_GT(elapsed, 8.0F);
    EXPECT_LT(elapsed, 10.5F);
    EXPECT_EQ(Text("Root/Front/Home/TotalSlot/Total/Label"), "+0");
    EXPECT_EQ(Text("Root/Middle/Soul/Home/Label"), "0");
    EXPECT_EQ(m_Panel->Object().Find("Root/Front/Home/Name")->LocalPosition(), Vector3(0, 0, 0));
    // Without combinations every row was masked, and the rows are put away again.
    EXPECT_TRUE(homeRows->Children()[1]->Find("mask")->ActiveSelf());
    EXPECT_FALSE(homeRows->Children()[1]->Find("base")->ActiveSelf());
    EXPECT_FALSE(homeRows->Children()[1]->ActiveSelf());

    RunSeconds(2);
    EXPECT_TRUE(m_Panel->IsFinished()) << "it stays finished";
    EXPECT_EQ(m_Panel->CurrentStep(), S::Idle);
}

TEST_F(UIStartVSTest, AUserBeforeThePracticeStepWithNoTutorialRunningIsNotHeld) {
    const Ref<TutorialEventManager> tutorials = SceneObject::Create("Tutorials")->AddComponent<TutorialEventManager>();
    TutorialModel practice{.id = static_cast<uint32_t>(TutorialId::Practice), .sceneName = "Unknown"};
    tutorials->InitDataList({practice});
    ASSERT_FALSE(tutorials->IsTutorialEnd(TutorialId::Practice));
    ASSERT_FALSE(tutorials->IsTutorial());

    m_Panel->Show();
    // No talk comes, so the combination act goes on at once and the ahead act waits only its word time.
    EXPECT_LT(RunToEnd(30), 9.5F);
    EXPECT_TRUE(m_Panel->IsFinished());
}

TEST_F(UIStartVSTest, WithEvenSoulsNeitherSideIsAhead) {
    int value = -1;
    for (const HomeAway side : {HomeAway::HOME, HomeAway::AWAY}) {
        EXPECT_EQ(m_Panel->GetResultType(side, value), TeamSoulHelper::ResultType::Draw);
        EXPECT_EQ(value, 0);
    }
}

}  // namespace
}  // namespace Korvex
