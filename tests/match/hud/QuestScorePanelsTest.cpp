/*
 * Drives the quest's score panels: the condition meter, the balls left, the goal panel, the
 * breakdown of a play and the flying distance. The first two come from their prefabs, while the
 * others are put together in code, with SetField wiring the fields a template would fill. Panels
 * that show a mission get it from Mission(), which wraps the stage held by the fixture, so a test
 * changes the stage first. Much of the behaviour depends on FileManager's main mode, which several
 * tests switch to the career and TearDown sets back.
 */
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/data/storage/FileManager.h"
#include "src/match/hud/quest/UIQuestBattingComboResult.h"
#include "src/match/hud/quest/UIQuestBattingConditionMeter.h"
#include "src/match/hud/quest/UIQuestBattingNormaAndScore.h"
#include "src/match/hud/quest/UIQuestBattingPowerfulDistance.h"
#include "src/match/hud/quest/UIQuestBattingRestBalls.h"
#include "src/match/modes/QuestMissionInfo.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"
#include "tests/match/rules/RulesFixture.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

/// The quest's score panels from their templates, for a stage whose rows the test gives.
class QuestScorePanelsTest : public RulesFixture {
protected:
    // Prepares a Struck mission with 23 tries and a goal of 9. No score thresholds are set, so a
    // test that needs borders has to add them.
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
    // Sets the static main mode back, as several tests leave it on the career.
    void TearDown() override {
        FileManager::SetMainMode(MainGameMode::Match);
        RulesFixture::TearDown();
    }

    // Returns the panel with Setup already done, or null when the prefab or the component is not
    // there.
    template <class T>
    Ref<T> Make(const char* path) {
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(path);
        const Ref<T> panel = source ? Instantiate(source)->GetComponent<T>() : nullptr;
        if (panel) panel->Setup();
        return panel;
    }
    // Builds a new info around the same stage on each call, so rows set on m_Stage beforehand are
    // taken in.
    QuestMissionInfo Mission() const { return QuestMissionInfo(m_Stage, nullptr); }

    std::shared_ptr<QuestStageModel> m_Stage;
};

TEST_F(QuestScorePanelsTest, TheMeterPlacesItsBordersByTheTopScoreAndRunsTheGaugeUpInASecond) {
    FileManager::SetMainMode(MainGameMode::Career);
    // The highest threshold, 1,000, becomes the meter's full score, and the other borders are
    // placed in proportion to it.
    m_Stage->scoreThreshold = {{.scoreRank = QuestScoreRank::C, .score = 0},
                               {.scoreRank = QuestScoreRank::B, .score = 500},
                               {.scoreRank = QuestScoreRank::A, .score = 1000}};
    const Ref<UIQuestBattingConditionMeter> meter =
        Make<UIQuestBattingConditionMeter>("Prefabs/UI/UIQuestBattingConditionMeter");
    ASSERT_TRUE(meter);
    meter->Show();
    meter->SetupMission(Mission());
    // There are five borders whatever the stage says. Three thresholds use the first three, and
    // the rest stay hidden.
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
    // At a score of 0 there is no gauge to draw, so its object is off instead of being given a
    // width of 0.
    EXPECT_FALSE(gauge->ActiveSelf());

    // The shown score climbs to the new one over a second. Half way it must lie strictly between
    // the ends, and the bounds leave room for the size of a frame.
    meter->AddScore(250);
    RunSeconds(0.5f);
    EXPECT_EQ(meter->CurrentState(), UIQuestBattingConditionMeter::State::Score);
    EXPECT_GT(meter->ShowScore(), 100);
    EXPECT_LT(meter->ShowScore(), 250);
    RunSeconds(0.6f);
    EXPECT_EQ(meter->ShowScore(), 250);
    EXPECT_EQ(meter->CurrentState(), UIQuestBattingConditionMeter::State::Idle);
    EXPECT_TRUE(gauge->ActiveSelf());
    // 250 of 1,000 is a quarter, and a quarter of the full width of 560 is 140.
    EXPECT_EQ(gauge->GetComponent<Engine::Sprite>()->Width(), 140);
    // One jump past two borders lights both.
    meter->AddScore(900);
    // 250 + 900 = 1,150 goes past the top score. The borders at 500 and 1,000 are both reached,
    // and the gauge stops at its full 560.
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
    // Without thresholds the full score is 1 and not 0, so the share of the gauge can still be
    // worked out and one point fills it.
    EXPECT_EQ(meter->MaxScore(), 1);
    for (const auto& border : meter->Borders()) EXPECT_FALSE(border->Object().ActiveSelf());
    // Outside the career mode the meter's view stays off.
    EXPECT_FALSE(meter->Object().Find("Root/Meter")->ActiveSelf());
    EXPECT_EQ(UIQuestBattingConditionMeter::GaugeWidth(1, 1), 560);
    // No width at all stands for a hidden gauge.
    EXPECT_EQ(UIQuestBattingConditionMeter::GaugeWidth(0, 1), std::nullopt);
    // 2,500 of 1,000 would come to 1,400 without the limit.
    EXPECT_EQ(UIQuestBattingConditionMeter::GaugeWidth(2500, 1000), 560);
}

TEST_F(QuestScorePanelsTest, TheBallsLeftStandInRowsOfTenAndEachTryPlaysAwayTheLast) {
    const Ref<UIQuestBattingRestBalls> balls = Make<UIQuestBattingRestBalls>("Prefabs/UI/UIQuestBattingRestBalls");
    ASSERT_TRUE(balls);
    balls->Show();
    balls->SetupMission(Mission());
    ASSERT_EQ(balls->Balls().size(), 23u);
    EXPECT_EQ(balls->Count(), 23);
    // Takes an index from 0 and reads the place of the picture inside the ball's object.
    const auto at = [&](int k) {
        return balls->Balls()[static_cast<size_t>(k)]->Object().Find("Ball")->LocalPosition();
    };
    // Balls stand 37 apart in both directions. Index 9 ends the first row at 9 * 37 = 333, index
    // 10 starts the second, and index 22 is the third ball of the third row, at 2 * 37 = 74 across
    // and 74 down.
    EXPECT_TRUE(at(9).Equals(Vector3(333, 0, 0)));
    EXPECT_TRUE(at(10).Equals(Vector3(0, -37, 0)));
    EXPECT_TRUE(at(22).Equals(Vector3(74, -74, 0)));
    EXPECT_TRUE(balls->Object().Find("Root/Balls")->LocalPosition().Equals(Vector3::Zero));

    balls->ConsumeTryCount();
    EXPECT_EQ(balls->Count(), 22);
    // The balls are used up from the end: the 23rd, at index 22, plays its animation and the one
    // before it is left alone.
    EXPECT_TRUE(balls->Balls()[22]->IsPlaying("Consume"));
    EXPECT_FALSE(balls->Balls()[21]->IsPlaying("Consume"));
    // 24 further tries on a count of 22 pass the end by two, so the call must cope with having no
    // ball to play.
    for (int i = 0; i < 24; ++i) balls->ConsumeTryCount();
    EXPECT_EQ(balls->Count(), -2);  // with no ball left only the count goes on down

    // A second show lays the balls out again; in the career mode they stand lower.
    FileManager::SetMainMode(MainGameMode::Career);
    balls->Show();
    balls->SetupMission(Mission());
    RunFrames(1);
    // 23 and not 46: the balls of the first layout are gone once a frame has run.
    EXPECT_EQ(balls->Object().Find("Root/Balls")->ChildCount(), 23);
    EXPECT_TRUE(balls->Object().Find("Root/Balls")->LocalPosition().Equals(Vector3(0, -60, 0)));
}

/// A sprite font's object: its letters are the sprites under it, each named after its character.
Ref<SceneObject> Font(const Ref<SceneObject>& parent, const char* name) {
    const Ref<SceneObject> at = SceneObject::Create(name, parent);
    // The digits and the signs that the panels below write: the units n, m, s, t and p and the
    // plus of the bonus.
    for (const char letter : std::string("0123456789nmstp+")) {
        const Ref<SceneObject> source = SceneObject::Create(Format("letter_{0}", std::string(1, letter)), at);
        source->AddComponent<Engine::Sprite>()->SetSize(20, 30);
        // The letters start hidden, so only what the font itself turns on is shown.
        source->SetActive(false);
    }
    return at;
}

/// The goal panel as its template wires it: the progress and goal fonts, the score and short-name labels, the slash.
Ref<UIQuestBattingNormaAndScore> MakeNormaPanel() {
    const Ref<SceneObject> object = SceneObject::Create("UIQuestBattingNormaAndScore");
    // Stays inactive until the fields are wired, so that nothing run on activation finds them
    // empty.
    object->SetActive(false);
    object->AddComponent<Engine::Panel>();
    const Ref<SceneObject> root = SceneObject::Create("Root", object);
    const auto child = [&](const char* name) { return SceneObject::Create(name, root); };
    const auto font = [&](const char* name) { return Font(root, name); };
    const Ref<UIQuestBattingNormaAndScore> panel = object->AddComponent<UIQuestBattingNormaAndScore>();
    // Fields are addressed by name, so renaming one in the panel means changing the string here.
    SetField(*panel, "m_ManualRoot", root);
    SetField(*panel, "m_SpriteFontNormaCurrent", font("Current")->AddComponent<PsdLayerSpriteFont>());
    // The goal uses the proportional font and the progress the plain one. Tests have to ask for
    // the matching type when they read the text.
    SetField(*panel, "m_SpriteFontNorma", font("Norma")->AddComponent<PsdLayerSpriteFontProportional>());
    SetField(*panel, "m_LabelScore", child("Score")->AddComponent<Engine::Label>());
    SetField(*panel, "m_LabelNormaOverview", child("Overview")->AddComponent<Engine::Label>());
    SetField(*panel, "m_SpriteSlash", child("Slash")->AddComponent<Engine::Sprite>());
    SetField(*panel, "m_NormaOverview", child("OverviewView"));
    SetField(*panel, "m_ScoreView", child("ScoreView"));
    SetField(*panel, "m_NormaView", child("NormaView"));
    object->SetActive(true);
    // Comes last, when the object is active and every reference is in place.
    panel->Setup();
    return panel;
}

TEST_F(QuestScorePanelsTest, TheGoalPanelShowsTheModesGoalAndCountsTheScoreUpToExactlyTheNewTotal) {
    m_Stage->mission->shortName = "パネルを9枚割れ";
    const Ref<UIQuestBattingNormaAndScore> panel = MakeNormaPanel();
    panel->Show();
    panel->SetupMission(Mission());
    const auto text = [&](const char* path) {
        return panel->Object().Find(path)->GetComponent<Engine::Label>()->Text();
    };
    // The goal of 9 is followed by the letter for the Struck mode.
    EXPECT_EQ(panel->Object().Find("Root/Norma")->GetComponent<PsdLayerSpriteFontProportional>()->text, "9s");
    EXPECT_EQ(panel->Object().Find("Root/Current")->GetComponent<PsdLayerSpriteFont>()->text, "0");
    EXPECT_EQ(text("Root/Score"), "0pt");
    EXPECT_EQ(text("Root/Overview"), "パネルを9枚割れ");
    EXPECT_TRUE(panel->Object().Find("Root/NormaView")->ActiveSelf());
    EXPECT_FALSE(panel->Object().Find("Root/ScoreView")->ActiveSelf());

    // The score and the progress count up side by side.
    panel->UpdateScore(100, 300, 1.0f);
    // The score runs from 100 to 300 and the progress from 2 to 4, both for one second, so neither
    // may stop the other.
    panel->UpdateNormaPoint(2, 4, 1.0f);
    RunSeconds(0.5f);
    EXPECT_TRUE(panel->IsPlaying());
    // std::stoi stops at the first character that is no digit, so the "pt" behind the number does
    // no harm.
    const int halfway = std::stoi(text("Root/Score"));
    EXPECT_GT(halfway, 150);
    EXPECT_LT(halfway, 300);
    // At 1.1 seconds both counts are over. The labels must hold exactly 300 and 4, and the panel
    // must no longer report that it plays.
    RunSeconds(0.6f);
    EXPECT_EQ(text("Root/Score"), "300pt");
    EXPECT_EQ(panel->Object().Find("Root/Current")->GetComponent<PsdLayerSpriteFont>()->text, "4");
    EXPECT_FALSE(panel->IsPlaying());

    // The bounce ends where it started, and ends the playing.
    panel->UpdateNormaPoint(5);
    // Without a start value and a duration the number does not count up. It starts at five times
    // its size and shrinks back to 1 within half a second.
    EXPECT_TRUE(panel->IsPlaying());
    EXPECT_TRUE(panel->Object().Find("Root/Current")->LocalScale().Equals(Vector3(5, 5, 1)));
    RunSeconds(0.5f);
    EXPECT_FALSE(panel->IsPlaying());
    EXPECT_TRUE(panel->Object().Find("Root/Current")->LocalScale().Equals(Vector3(1, 1, 1)));
}

TEST_F(QuestScorePanelsTest, InTheCareerTheGoalPanelShowsOnlyTheProgress) {
    FileManager::SetMainMode(MainGameMode::Career);
    m_Stage->mission->modeType = QuestModeType::Pinball;
    const Ref<UIQuestBattingNormaAndScore> panel = MakeNormaPanel();
    panel->Show();
    panel->SetupMission(Mission());
    // In the career the goal's number is left out and only the letter for the pinball mode
    // remains, although the mission still has a goal of 9.
    EXPECT_EQ(panel->Object().Find("Root/Norma")->GetComponent<PsdLayerSpriteFontProportional>()->text, "n");
    EXPECT_FALSE(panel->Object().Find("Root/NormaView")->ActiveSelf());
    EXPECT_FALSE(panel->Object().Find("Root/OverviewView")->ActiveSelf());
}

/// The breakdown panel as its template wires it, with a "Play" animation of 1.5 s.
Ref<UIQuestBattingComboResult> MakeComboPanel() {
    const Ref<SceneObject> object = SceneObject::Create("UIQuestBattingComboResult");
    // Wired while inactive, like the goal panel above.
    object->SetActive(false);
    object->AddComponent<Engine::Panel>();
    // The animation is added before the player component that is to play it.
    AddAnimation(object, "Play", 1.5f);
    const Ref<KuiAnimationPlayer> player = object->AddComponent<KuiAnimationPlayer>();
    const Ref<SceneObject> root = SceneObject::Create("Root", object);
    // The root starts hidden, so the test can tell a Play that was refused from one that showed
    // the panel.
    root->SetActive(false);
    const auto widget = [&](const char* name) {
        return SceneObject::Create(name, root)->AddComponent<Engine::Widget>();
    };
    const Ref<UIQuestBattingComboResult> panel = object->AddComponent<UIQuestBattingComboResult>();
    SetField(*panel, "m_ManualRoot", root);
    SetField(*panel, "m_animationPlayer", player);
    SetField(*panel, "m_WidgetPoint", widget("Point"));
    SetField(*panel, "m_WidgetCombo", widget("Combo"));
    SetField(*panel, "m_WidgetOneBallResult", widget("OneBall"));
    SetField(*panel, "m_OneBallResult", SceneObject::Create("Label", root)->AddComponent<Engine::Label>());
    SetField(*panel, "m_TotalPoint", Font(root, "Total")->AddComponent<PsdLayerSpriteFontProportional>());
    SetField(*panel, "m_BonusPoint", Font(root, "Bonus")->AddComponent<PsdLayerSpriteFontProportional>());
    object->SetActive(true);
    panel->Setup();
    return panel;
}

TEST_F(QuestScorePanelsTest, ThePlayBreakdownSpringsInStepByStepOnlyInTheCareer) {
    const Ref<UIQuestBattingComboResult> panel = MakeComboPanel();
    // SetUp leaves the main mode outside the career, so this call must show nothing.
    panel->Play(2, 400, 50, "ヒット", true);
    EXPECT_FALSE(panel->IsShow());

    FileManager::SetMainMode(MainGameMode::Career);
    panel->Play(2, 400, 50, "ヒット", true);
    ASSERT_TRUE(panel->IsShow());
    const auto at = [&](const char* path) { return panel->Object().Find(path); };
    // The total is the play's points with the bonus added: 400 + 50 = 450. The bonus also stands
    // on its own with a plus sign.
    EXPECT_EQ(at("Root/Total")->GetComponent<PsdLayerSpriteFontProportional>()->text, "450p");
    EXPECT_EQ(at("Root/Bonus")->GetComponent<PsdLayerSpriteFontProportional>()->text, "+50p");
    EXPECT_FLOAT_EQ(at("Root/Point")->LocalPosition().y, -135.0f);
    // The last argument of Play selects the label's colour: true gives this warm tone, and false
    // the blue one checked at the end.
    EXPECT_EQ(at("Root/Label")->GetComponent<Engine::Label>()->GradientBottom(), Color(Color32(255, 210, 144, 255)));
    // The play's result waits 0.2 s before it springs in; the total is still flat until 0.89 s.
    EXPECT_FALSE(at("Root/OneBall")->ActiveSelf());
    // 0.3 seconds is past the wait of the result but well before the total springs in, so its
    // height is still 0.
    RunSeconds(0.3f);
    EXPECT_TRUE(at("Root/OneBall")->ActiveSelf());
    EXPECT_NEAR(at("Root/Point")->LocalScale().y, 0.0f, 1e-5f);
    // At 1.3 seconds both springs have settled at full size, while the animation of 1.5 seconds is
    // still running.
    RunSeconds(1.0f);
    EXPECT_TRUE(at("Root/Point")->LocalScale().Equals(Vector3(1, 1, 1)));
    EXPECT_TRUE(at("Root/Combo")->LocalScale().Equals(Vector3(1, 1, 1)));
    // The panel hides itself when its animation is over.
    RunSeconds(0.4f);
    // 1.7 seconds have passed since Play, more than the length of the animation.
    EXPECT_FALSE(panel->IsShow());

    // Without a bonus the total stands higher and the bonus line is hidden.
    panel->Play(0, 200, 0, "", false);
    // -70 instead of -135 puts the total 65 higher, in the room that the bonus line leaves free.
    EXPECT_FLOAT_EQ(at("Root/Point")->LocalPosition().y, -70.0f);
    EXPECT_FALSE(at("Root/Combo")->ActiveSelf());
    EXPECT_EQ(at("Root/Label")->GetComponent<Engine::Label>()->GradientBottom(), Color(Color32(99, 133, 180, 255)));
}

TEST_F(QuestScorePanelsTest, TheDistanceFliesInStandsAndFliesOutBeforeThePanelHides) {
    const Ref<SceneObject> object = SceneObject::Create("UIQuestBattingPowerfulDistance");
    // Inactive until the root and the font are wired, as in the helpers above.
    object->SetActive(false);
    object->AddComponent<Engine::Panel>();
    const Ref<SceneObject> root = SceneObject::Create("Root", object);
    const Ref<UIQuestBattingPowerfulDistance> panel = object->AddComponent<UIQuestBattingPowerfulDistance>();
    SetField(*panel, "m_ManualRoot", root);
    const Ref<PsdLayerSpriteFont> font = Font(root, "Meter")->AddComponent<PsdLayerSpriteFont>();
    SetField(*panel, "m_SpriteFontMeter", font);
    object->SetActive(true);
    panel->Setup();
    // Setup parks the number far to the left, where the flight begins.
    EXPECT_FLOAT_EQ(font->Object().LocalPosition().x, -960.0f);

    // The text is the distance with the letter m behind it, and it is set before the flight
    // starts.
    panel->SetScore(123);
    EXPECT_EQ(font->text, "123m");
    panel->Show();
    panel->PlayIn();
    EXPECT_TRUE(panel->IsPlaying());
    RunSeconds(0.5f);
    // A flight started anew here would shift the times that follow. 1.5 seconds after the first
    // PlayIn the number still stands, and by 3.5 it has flown out.
    panel->PlayIn();  // ignored while it plays
    RunSeconds(1.0f);
    EXPECT_TRUE(panel->IsShow());
    RunSeconds(2.0f);
    EXPECT_FALSE(panel->IsPlaying());
    EXPECT_FALSE(panel->IsShow());
    // The end of the flight clears the number and leaves the unit alone, ready for the next
    // SetScore.
    EXPECT_EQ(font->text, "m");

    // Hidden during the fly-in, it flies out unseen and ends as usual.
    panel->SetScore(98);
    // Shown again after its first run, so the same panel can be used for one flight after another.
    panel->Show();
    panel->PlayIn();
    RunSeconds(0.2f);
    // Hiding turns off the view but not the motion: the panel still runs to its end, clears the
    // number and stops reporting that it plays.
    panel->Hide();
    EXPECT_FALSE(panel->IsShow());
    RunSeconds(1.0f);
    EXPECT_FALSE(panel->IsPlaying());
    EXPECT_EQ(font->text, "m");
}

}  // namespace
}  // namespace Korvex::Testing
