/*
 * Plays short scenes in a test window and looks at the text, the arrow and the speaker's plate
 * after taps and small amounts of time. The manager is given the lines and then started, and the
 * window shows them and takes the taps. A tap during typing completes the line, a tap on a
 * finished line goes on to the next, and a tap on the finished last line ends the scenario.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "src/match/story/ScenarioManager.h"
#include "src/match/story/ScenarioUIManager.h"
#include "tests/ui/UiKit.h"

// The story player's lines: typing, skipping by a tap, the balloons that show their text whole, and the end.
namespace Korvex::Testing {
namespace {

using Adventure::FUKIDASHI_TYPE;

class ScenarioPlayerTest : public UiTest {
protected:
    ScenarioPlayerTest() {
        const Ref<SceneObject> copy =
            Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/Test/StoryWindow"), m_Root);
        m_Manager = copy->GetComponent<ScenarioManager>();
        m_Window = copy->GetComponentInChildren<ScenarioUIManager>();
        m_Text = copy->Find("Story/Window/Text")->GetComponent<Engine::Label>();
        m_Arrow = copy->Find("Story/Window/ArrowHolder/Arrow");
    }

    // The animation numbers are all -1, so the rows ask for no motion, and the tests vary just the
    // text and the balloon.
    static ScenarioDataModel Row(const std::string& message, FUKIDASHI_TYPE type = FUKIDASHI_TYPE::NORMAL) {
        return {.aAnm = -1,
                .bAnm = -1,
                .cAnm = -1,
                .dAnm = -1,
                .eAnm = -1,
                .fAnm = -1,
                .wType = static_cast<int>(type),
                .talkChr = "a",
                .name = "ミナ",
                .msg = message};
    }

    /// Runs one typing step of 0.025 s.
    static void Step() { RunSeconds(0.025F); }

    Ref<ScenarioManager> m_Manager;
    Ref<ScenarioUIManager> m_Window;
    Ref<Engine::Label> m_Text;
    Ref<SceneObject> m_Arrow;
};

TEST_F(ScenarioPlayerTest, ALineTypesItselfOutAndATapCompletesItOrGoesOn) {
    m_Manager->SetScenario(std::make_shared<ScenarioSettingModel>(),
                           {Row("あい[ff0000]う[-]え"), Row("おかき"), Row("最後", FUKIDASHI_TYPE::NARRATION)});
    m_Manager->StartScenario();
    EXPECT_EQ(m_Text->Text(), "");
    Step();
    // The leading colour code is not in the row but is put before the line, so the expected text
    // has to include it.
    EXPECT_EQ(m_Text->Text(), "[001f79]あい") << "the first step shows two characters";
    Step();
    EXPECT_EQ(m_Text->Text(), "[001f79]あい[ff0000]") << "a colour code shows whole in one step";
    // Half a second is 20 typing steps, far more than the rest of this line needs.
    RunSeconds(0.5F);
    EXPECT_TRUE(m_Window->IsTalkEnd());
    EXPECT_TRUE(m_Arrow->ActiveSelf());
    EXPECT_EQ(m_Text->Text(), "[001f79]あい[ff0000]う[-]え");

    m_Window->OnClickWindow();
    // The first step shows two of the three characters of おかき, so the next tap falls in the middle
    // of the typing.
    Step();
    EXPECT_FALSE(m_Window->IsTalkEnd());
    m_Window->OnClickWindow();
    EXPECT_EQ(m_Text->Text(), "[003399]おかき") << "a tap while typing shows the whole line";
    EXPECT_TRUE(m_Window->IsTalkEnd());
    Step();
    EXPECT_TRUE(m_Arrow->ActiveSelf());

    m_Window->OnClickWindow();
    EXPECT_EQ(m_Text->Text(), "[003399]最後") << "a narration shows whole at once";
    // Although the text is whole at once, the arrow appears only after the next step.
    EXPECT_FALSE(m_Arrow->ActiveSelf());
    Step();
    EXPECT_TRUE(m_Arrow->ActiveSelf());
    EXPECT_FALSE(m_Manager->IsScenarioEnd());
    m_Window->OnClickWindow();
    EXPECT_TRUE(m_Manager->IsScenarioEnd());
    EXPECT_EQ(m_Text->Text(), "[003399]最後") << "the last line stays on screen";
}

TEST_F(ScenarioPlayerTest, TheSpeakersPlateStandsAboveHisLineInTheBalloonWhateverTheLinesBefore) {
    // A strong line moves the plate to its own place, which every later line keeps.
    m_Manager->SetScenario(std::make_shared<ScenarioSettingModel>(), {Row("一"), Row("二", FUKIDASHI_TYPE::STRONG),
                                                                      Row("三"), Row("四", FUKIDASHI_TYPE::REPORTER)});
    m_Manager->StartScenario();
    const Ref<SceneObject> window = m_Window->Object().Find("Window");
    const Ref<Engine::Widget> plate = window->Find("NameBack")->GetComponent<Engine::Widget>();
    const Ref<Engine::Widget> balloon = window->Find("Balloon")->GetComponent<Engine::Widget>();
    const float balloonTop = balloon->Object().LocalPosition().y + static_cast<float>(balloon->Height()) / 2;
    // The taps come in pairs: for a line that types itself out, the first completes it and the
    // second goes on to the next. The plate is measured between the two, while its own line is on
    // screen.
    for (const char* line : {"一", "二", "三", "四"}) {
        SCOPED_TRACE(line);
        m_Window->OnClickWindow();
        // A hidden plate could pass the comparisons below without proving anything, so it must be
        // visible first.
        ASSERT_TRUE(plate->Object().ActiveInHierarchy());
        // The position is taken as the middle of the widget, so its top lies half a height above:
        // a plate 40 high at y 100 would reach from 80 to 120. Plate and balloon are both found
        // directly under the window, which lets their local positions be compared.
        const float plateTop = plate->Object().LocalPosition().y + static_cast<float>(plate->Height()) / 2;
        const float plateBottom = plateTop - static_cast<float>(plate->Height());
        EXPECT_LE(plateTop, balloonTop) << "the plate stands inside the balloon";
        EXPECT_GE(plateBottom, m_Text->Object().LocalPosition().y) << "the line starts below the plate";
        m_Window->OnClickWindow();
    }
}

}  // namespace
}  // namespace Korvex::Testing
