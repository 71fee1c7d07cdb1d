/*
 * Runs tutorial scripts through the event manager against the local server and checks which
 * tutorial opens, where its events wait, and what its end clears and reports. A test builds models
 * with Script, loads them with InitDataList, starts one through a scene trigger and Open or
 * through a custom trigger, and then lets frames pass. Answers for step reports have to be queued
 * with AnswerSteps before the run that sends them, and Reports counts every report since the test
 * began. The last test needs none of this: it parses single event rows.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/Enum.h"
#include "src/core/scene/GameSceneType.h"
#include "src/data/records/MasterRecords.h"
#include "src/modes/tutorial/TutorialData.h"
#include "src/modes/tutorial/TutorialEventData.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/net/api/account/TutorialEventNetworkManager.h"
#include "src/net/api/account/TutorialEventRequestManager.h"
#include "tests/net/ApiClientFixture.h"

namespace Testing {
namespace {

using Korvex::TutorialEventCommandId;
using Korvex::TutorialEventManager;
using Korvex::TutorialEventTutorialType;
using Korvex::TutorialId;
using Korvex::TutorialModel;
using Command = TutorialEventCommandId;
using Row = std::pair<Command, std::string>;

constexpr const char* kStepPath = "/ajax/user/tutorial-step";

/// Runs the tutorials against the local server, which records the reported steps. No presentation is on the system
/// object, so a talk line is over by the next frame.
class TutorialEventManagerTest : public ApiClientTest {
protected:
    TutorialEventManagerTest() {
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("TutorialEventManager");
        m_Tutorials = object->AddComponent<TutorialEventManager>();
        object->AddComponent<Korvex::TutorialEventRequestManager>();
        object->AddComponent<Korvex::TutorialEventNetworkManager>();
    }

    /// A tutorial of the current scene whose period holds the present.
    TutorialModel Script(uint32_t id, std::vector<Row> rows,
                         TutorialEventTutorialType type = TutorialEventTutorialType::TUTORIAL_TYPE_NORMAL) const {
        // "Unknown" is the scene that the tests run in; a model with another scene name is passed
        // over. The period reaches an hour to each side of now, so the time a test takes can't
        // close it.
        TutorialModel model{.id = id, .tutorialType = static_cast<uint8_t>(type), .sceneName = "Unknown"};
        model.startDate = m_Time->now().AddSeconds(-3600);
        model.endDate = m_Time->now().AddSeconds(3600);
        // The rows keep their order, which is the order in which the script runs. Where a script
        // has rows, the Trigger row comes first.
        for (const auto& [command, param] : rows)
            model.tutorialEvent.push_back({static_cast<uint32_t>(command), param});
        return model;
    }

    /// Lets the next `count` step reports succeed.
    void AnswerSteps(int count) {
        // The fault hook serves here to hand out good answers: each entry replaces one response
        // with an empty map. A count of 0 queues nothing, which suits runs that must not report.
        for (int i = 0; i < count; ++i) m_Server->InjectFault(kStepPath, {.corrupt = Answer(Engine::Value::Map())});
    }

    /// The number of step reports once the calls in flight have arrived.
    int Reports() {
        // The frames come first so that a report about to be sent is under way; otherwise an API
        // that is still idle would end the wait at once. The result is a running total, not the
        // number since the last call.
        RunFrames(5);
        EXPECT_TRUE(RunUntil([this] { return !m_Api->IsBusy(); }));
        return m_Server->CallCount(kStepPath);
    }

    Engine::Ref<TutorialEventManager> m_Tutorials;
};

TEST_F(TutorialEventManagerTest, ProgressIsReadFromTheTutorialsStillAhead) {
    // Before the first list, every tutorial counts as passed.
    EXPECT_TRUE(m_Tutorials->IsTutorialEnd(static_cast<TutorialId>(2147483647)));
    EXPECT_TRUE(m_Tutorials->IsTutorialClear(TutorialId::ScoutDescEnd));
    EXPECT_FALSE(m_Tutorials->FindTutorialData(1400));

    // An empty list is not the same as no list: once one is loaded, the highest id no longer
    // counts as passed, although nothing is left to hold the player.
    m_Tutorials->InitDataList({});
    EXPECT_FALSE(m_Tutorials->IsForceTutorial());
    EXPECT_FALSE(m_Tutorials->IsTutorialEnd(static_cast<TutorialId>(2147483647)));

    m_Tutorials->InitDataList({Script(1400, {}), Script(1410, {}), Script(1440, {})});
    // With 1400 cleared, 1410 is the lowest one still ahead. Ids below it count as ended, even
    // 1409, which no tutorial in the list has.
    m_Tutorials->ClearData(1400);
    EXPECT_TRUE(m_Tutorials->IsTutorialEnd(TutorialId::FirstLeagueStart));
    EXPECT_TRUE(m_Tutorials->IsTutorialEnd(static_cast<TutorialId>(1409)));
    EXPECT_FALSE(m_Tutorials->IsTutorialEnd(TutorialId::FirstLeague));
    EXPECT_FALSE(m_Tutorials->FindTutorialData(-1));
    EXPECT_TRUE(m_Tutorials->FindTutorialData(1410));

    // Clearing a step clears the earlier ones of its own chain only.
    using enum TutorialEventTutorialType;
    m_Tutorials->InitDataList({Script(1100, {}, TUTORIAL_TYPE_NORMAL), Script(1200, {}, TUTORIAL_TYPE_CAREER_HIGH),
                               Script(1202, {}, TUTORIAL_TYPE_CAREER_HIGH),
                               Script(1209, {}, TUTORIAL_TYPE_CAREER_HIGH)});
    EXPECT_FALSE(m_Tutorials->IsForceTutorial()) << "the career chain holds nobody before it is enabled";
    // This takes 1200 along, as an earlier step of the same type. 1100 is lower too but of the
    // normal type, so it stays open, and 1209 stays because it comes later.
    m_Tutorials->ClearData(1202);
    EXPECT_FALSE(m_Tutorials->IsTutorialClear(TutorialId::ScoutDescTrigger));
    EXPECT_TRUE(m_Tutorials->IsTutorialClear(TutorialId::CareerHighTrigger));
    EXPECT_TRUE(m_Tutorials->IsTutorialClear(TutorialId::CareerHighEnable));
    EXPECT_FALSE(m_Tutorials->IsTutorialClear(TutorialId::CareerHighStart));
    // 1202 is cleared and 1209 is not: the onboarding still holds the player.
    m_Tutorials->ClearData(1100);
    EXPECT_TRUE(m_Tutorials->IsForceTutorial());
    m_Tutorials->ClearData(1209);
    EXPECT_FALSE(m_Tutorials->IsForceTutorial());
}

TEST_F(TutorialEventManagerTest, AScriptRunsItsEventsAndWaitsWhereItMust) {
    // One answer is enough: the jump below repeats the halt, but the tutorial still ends, and
    // reports, only once.
    AnswerSteps(1);
    // Events run on in one go until one waits. A talk waits for a later frame; a function call and
    // a label pass straight on; a halt hands its second field to the same callback as a function
    // call and then stops.
    m_Tutorials->InitDataList({Script(500, {{Command::Trigger, "SceneStart,Idle"},
                                            {Command::Talk, "Hello"},
                                            {Command::CallFunc, "X"},
                                            {Command::Label, "L"},
                                            {Command::Halt, "1,Y"},
                                            {Command::Talk, "Bye"}})});
    std::vector<std::string> calls;
    int finished = 0;
    // The call does more than answer: it also picks the tutorial that Open then runs, so it goes
    // before Open.
    ASSERT_TRUE(m_Tutorials->IsTriggerSceneStart("Idle"));
    m_Tutorials->Open([&finished] { ++finished; }, [&calls](const std::string& param) { calls.push_back(param); });
    EXPECT_TRUE(m_Tutorials->IsTutorial());
    EXPECT_TRUE(calls.empty()) << "the first talk waits";

    // This one frame ends "Hello" and carries the script through "X" and the label to the halt,
    // which passes on "Y".
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"X", "Y"}));
    EXPECT_TRUE(m_Tutorials->IsHalt());
    RunFrames(3);
    EXPECT_TRUE(m_Tutorials->IsHalt()) << "a halt waits for the game";

    // The jump runs at once, with no frame in between. "X" isn't called again because it stands
    // before the label.
    m_Tutorials->Goto("L");
    EXPECT_EQ(calls, (std::vector<std::string>{"X", "Y", "Y"})) << "after the label comes the halt again";
    EXPECT_TRUE(m_Tutorials->IsHalt());
    m_Tutorials->Goto("Missing");
    EXPECT_FALSE(m_Tutorials->IsHalt()) << "an unknown label goes on like Resume, to the last talk";
    EXPECT_EQ(finished, 0);

    // "Bye" is the last event and waits like any talk, so the finish callback needs one more
    // frame.
    RunFrames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(m_Tutorials->IsTutorial());
    EXPECT_EQ(m_Tutorials->NextTutorialId(), 0U);
    EXPECT_EQ(Reports(), 1);
    EXPECT_TRUE(m_Tutorials->IsTutorialClear(static_cast<TutorialId>(500)));
    EXPECT_FALSE(m_Tutorials->IsTriggerSceneStart("Idle"));
}

TEST_F(TutorialEventManagerTest, EachClearTypeRecordsTheEndAsItSays) {
    using enum TutorialEventTutorialType;
    // `reports` is what the first run sends, `opensAgain` tells whether a second start without a
    // reload opens the script, and `opensAfterReload` whether the id is found once the same list
    // is loaded anew.
    struct Case {
        const char* what;
        TutorialEventTutorialType type;
        const char* trigger;
        int reports;
        bool opensAgain;
        bool opensAfterReload;
    };
    // The third trigger field chooses how the end is recorded. With 98 the tutorial is cleared
    // without a report, so it stays shut until a reload brings it back; with 99 nothing is cleared
    // and it opens again at once. The non-user clear sends no report either but outlasts the
    // reload. All cases share id 600, so that one stands last, where no later case needs the id.
    const Case cases[] = {
        {"normal", TUTORIAL_TYPE_NORMAL, "CustomStart,Go", 1, false, true},
        {"quest clear", TUTORIAL_TYPE_EVENT, "CustomStart,Go,2", 1, false, true},
        {"local clear", TUTORIAL_TYPE_NORMAL, "CustomStart,Go,98", 0, false, true},
        {"not end clear", TUTORIAL_TYPE_NORMAL, "CustomStart,Go,99", 0, true, true},
        {"non-user", TUTORIAL_TYPE_NON_USER, "CustomStart,Go", 0, false, false},
    };
    // Reports gives a running total, so the expected number is summed up as well: 1 after the
    // first case, 2 after the second, and 2 for the rest.
    int reported = 0;
    for (const Case& test : cases) {
        AnswerSteps(test.reports);
        const TutorialModel script =
            Script(600, {{Command::Trigger, test.trigger}, {Command::CallFunc, "opened"}}, test.type);
        m_Tutorials->InitDataList({script});
        int opened = 0;
        int finished = 0;
        // The script has no event that waits, so it opens and finishes inside this call and both
        // counters can be read right after it.
        const auto start = [&] {
            m_Tutorials->StartTriggerCustom(
                "Go", [&finished] { ++finished; }, [&opened](const std::string&) { ++opened; });
        };
        start();
        EXPECT_EQ(std::pair(opened, finished), std::pair(1, 1)) << test.what;
        reported += test.reports;
        EXPECT_EQ(Reports(), reported) << test.what;

        // The finish callback runs even when nothing opens: `finished` reaches 2 in every case,
        // `opened` only where the tutorial was not cleared.
        start();
        EXPECT_EQ(std::pair(opened, finished), std::pair(test.opensAgain ? 2 : 1, 2)) << test.what;
        EXPECT_EQ(Reports(), reported) << test.what << ": a second run reports nothing";

        m_Tutorials->InitDataList({script});
        EXPECT_EQ(m_Tutorials->FindTutorialData(600), test.opensAfterReload) << test.what;
    }
}

TEST_F(TutorialEventManagerTest, TheFirstFittingTutorialOfTheSceneAndFlowOpens) {
    // Clear type 98 lets a finished tutorial make way for the next one without a report, which is
    // why the test queues no answers and expects a count of 0 at its end.
    const std::vector<Row> rows{{Command::Trigger, "SceneStart,Idle,98"}, {Command::Talk, "a"}};
    TutorialModel elsewhere = Script(10, rows);
    elsewhere.sceneName = "Title";
    TutorialModel over = Script(20, rows);
    over.endDate = m_Time->now().AddSeconds(-1);
    // 10 belongs to another scene, 20 is over and 30 waits for another flow state, so 40 opens. 5
    // would fit as well and has the lowest id, but it stands last: the order of the list decides.
    m_Tutorials->InitDataList({elsewhere, over,
                               Script(30, {{Command::Trigger, "SceneStart,Other"}, {Command::Talk, "b"}}),
                               Script(40, rows), Script(50, rows), Script(5, {{Command::Trigger, "SceneStart,Idle"}})});
    ASSERT_TRUE(m_Tutorials->IsTriggerSceneStart("Idle"));
    EXPECT_EQ(m_Tutorials->NextTutorialId(), 40U);
    EXPECT_FALSE(m_Tutorials->IsTutorialEnd(static_cast<TutorialId>(20))) << "a closed period still holds progress";

    int finished = 0;
    m_Tutorials->Open([&finished] { ++finished; }, {});
    RunFrames(1);
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(m_Tutorials->IsTriggerSceneStart("Idle"));
    EXPECT_EQ(m_Tutorials->NextTutorialId(), 50U) << "the next one once the first is cleared";

    // Entering a flow state with nothing to open drops the running tutorial, unless that is switched off.
    m_Tutorials->Open([&finished] { ++finished; }, {});
    m_Tutorials->SetIsTriggerSceneClear(false);
    EXPECT_FALSE(m_Tutorials->IsTriggerSceneStart("Nothing"));
    EXPECT_EQ(m_Tutorials->NextTutorialId(), 50U);
    m_Tutorials->SetIsTriggerSceneClear(true);
    EXPECT_FALSE(m_Tutorials->IsTriggerSceneStart("Nothing"));
    // The id is gone at once, but the run counts as open until its finish callback has been called
    // a frame later. During that frame the two answers differ.
    EXPECT_EQ(m_Tutorials->NextTutorialId(), 0U);
    EXPECT_TRUE(m_Tutorials->IsTutorial());
    RunFrames(1);
    EXPECT_EQ(finished, 2) << "the dropped tutorial's finish runs on the next frame";
    EXPECT_FALSE(m_Tutorials->IsTutorial());
    EXPECT_FALSE(m_Tutorials->IsTutorialClear(static_cast<TutorialId>(50))) << "a dropped tutorial is not cleared";
    EXPECT_EQ(Reports(), 0);
}

TEST_F(TutorialEventManagerTest, StepsWaitsAndCustomTriggers) {
    int finished = 0;
    m_Tutorials->StartTriggerCustom("Nothing", [&finished] { ++finished; });
    EXPECT_EQ(finished, 1) << "nothing to open finishes at once";
    // Both callbacks may be left out, even when there is nothing to open.
    m_Tutorials->StartTriggerCustom("Nothing");

    // A last step clear closes the tutorial inside the clear, which reports both.
    AnswerSteps(2);
    m_Tutorials->InitDataList({Script(160, {{Command::Trigger, "CustomStart,Gacha"}, {Command::TutorialClear, "150"}}),
                               Script(150, {}),
                               Script(700, {{Command::Trigger, "CustomStart,Pause"}, {Command::Wait, "0.5"}})});
    // The only event of 160 clears step 150, so one report is for 150 and one for 160 itself.
    // Nothing waits, and the finish callback runs within this call.
    m_Tutorials->StartTriggerCustom("Gacha", [&finished] { ++finished; });
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Reports(), 2);
    EXPECT_TRUE(m_Tutorials->IsTutorialEnd(TutorialId::CardPackGet));

    AnswerSteps(1);
    m_Tutorials->StartTriggerCustom("Pause", [&finished] { ++finished; });
    // The wait is 0.5 seconds: after 0.4 it still holds, after 0.6 in all it is over. The margin
    // on both sides keeps the length of a single frame from deciding the result.
    RunSeconds(0.4F);
    EXPECT_TRUE(m_Tutorials->IsTutorial());
    RunSeconds(0.2F);
    EXPECT_FALSE(m_Tutorials->IsTutorial());
    EXPECT_EQ(finished, 3);

    // With nothing open, a step clear still reports and ends the run.
    AnswerSteps(1);
    m_Tutorials->ClearTutorial(TutorialId::Practice);
    // The total is made up of two reports from "Gacha", one from "Pause" and this one.
    EXPECT_EQ(Reports(), 4);
}

TEST_F(TutorialEventManagerTest, ATutorialOpenedAsTheLastOneEndsRunsOn) {
    // 800 holds nothing that waits, so it ends inside its own start call, and its finish callback
    // opens 810 from there. Tidying up after 800 once that callback has returned must not close
    // the new run.
    m_Tutorials->InitDataList({Script(800, {{Command::Trigger, "CustomStart,First,99"}, {Command::Label, "A"}}),
                               Script(810, {{Command::Trigger, "CustomStart,Second,99"}, {Command::Talk, "b"}})});
    bool secondFinished = false;
    m_Tutorials->StartTriggerCustom("First", [this, &secondFinished] {
        m_Tutorials->StartTriggerCustom("Second", [&secondFinished] { secondFinished = true; });
    });
    EXPECT_TRUE(m_Tutorials->IsTutorial());
    EXPECT_EQ(m_Tutorials->NextTutorialId(), 810U);
    RunFrames(1);
    EXPECT_TRUE(secondFinished);
    EXPECT_FALSE(m_Tutorials->IsTutorial());
}

TEST_F(TutorialEventManagerTest, ACallbackThatMovesTheScriptOnRunsEachEventOnce) {
    // The game answers some calls at once: a resume, a jump, a new tutorial or a reload of the list from inside the
    // call-function callback. The events after the call then run once, in the run that the callback began.
    m_Tutorials->InitDataList({Script(900, {{Command::Trigger, "CustomStart,Quick,99"},
                                            {Command::CallFunc, "Resume"},
                                            {Command::Halt, "0,H1"},
                                            {Command::CallFunc, "Jump"},
                                            {Command::Halt, "0,H2"},
                                            {Command::Label, "There"},
                                            {Command::CallFunc, "Other"},
                                            {Command::CallFunc, "Never"}}),
                               Script(910, {{Command::Trigger, "CustomStart,Other,99"}, {Command::Halt, "0,H3"}})});
    std::vector<std::string> calls;
    bool firstFinished = false;
    m_Tutorials->StartTriggerCustom(
        "Quick", [&firstFinished] { firstFinished = true; },
        [this, &calls](const std::string& param) {
            calls.push_back(param);
            if (param == "Resume") m_Tutorials->Resume();
            // The jump passes over the second halt, so "H2" must never show up in the calls.
            if (param == "Jump") m_Tutorials->Goto("There");
            if (param == "Other") {
                // The list is rebuilt while the script runs; the running one stays.
                m_Tutorials->LoadData(
                    {Script(910, {{Command::Trigger, "CustomStart,Other,99"}, {Command::Halt, "0,H3"}})});
                // Starting 910 replaces 900 in the middle of its script, so "Never" isn't called.
                // "H3" arrives through the callback given here, which writes to the same list of
                // calls.
                m_Tutorials->StartTriggerCustom("Other", {}, [&calls](const std::string& p) { calls.push_back(p); });
            }
        });
    EXPECT_EQ(calls, (std::vector<std::string>{"Resume", "H1"})) << "the resume goes on to the halt, and no further";
    EXPECT_TRUE(m_Tutorials->IsHalt());
    // From the first halt this one call goes through "Jump" to the label, then through "Other"
    // into 910, and stops at its halt.
    m_Tutorials->Resume();
    EXPECT_EQ(calls, (std::vector<std::string>{"Resume", "H1", "Jump", "Other", "H3"}));
    EXPECT_FALSE(firstFinished) << "a tutorial that another replaces ends without its callbacks";
    EXPECT_TRUE(m_Tutorials->IsTutorial());
    EXPECT_TRUE(m_Tutorials->IsHalt());
    EXPECT_EQ(m_Tutorials->NextTutorialId(), 910U);
}

TEST(TutorialEventRowTest, RowsReadTheirFields) {
    using namespace Korvex;
    const auto make = [](Command command, const std::string& param) {
        return TutorialEventBaseData::Create({static_cast<uint32_t>(command), param});
    };
    // The fields are the text, x, y, background, animation, `m_colOff` and the name of the voice.
    // The text gets a colour code in front, and z stays 0.
    const auto talk = make(Command::Talk, "Welcome!,120,-80,1,5,1,Opening_01");
    const auto& full = dynamic_cast<const TutorialEventTalkData&>(*talk);
    EXPECT_EQ(full.m_text, "[003399]Welcome!");
    EXPECT_EQ(full.m_pos, Engine::Vector3(120, -80, 0));
    EXPECT_EQ(std::tuple(full.m_bg, full.m_anim, full.m_colOff), std::tuple(1, 5, 1));
    EXPECT_EQ(full.m_SoundKey, SoundId::Announcer::Opening_01);
    // With the text alone, the numbers fall back to 0 and the voice to kNoVoice.
    const auto bare = make(Command::Talk, "Hi");
    const auto& plain = dynamic_cast<const TutorialEventTalkData&>(*bare);
    EXPECT_EQ(plain.m_pos, Engine::Vector3(0, 0, 0));
    EXPECT_EQ(std::tuple(plain.m_bg, plain.m_anim, plain.m_colOff), std::tuple(0, 0, 0));
    EXPECT_EQ(plain.m_SoundKey, TutorialEventTalkData::kNoVoice);
    EXPECT_EQ(dynamic_cast<const TutorialEventTalkData&>(*make(Command::Talk, "Hi,0,0,0,0,0,-1994001359")).m_SoundKey,
              TutorialEventTalkData::kNoVoice)
        << "a voice is named, never numbered";

    // The first field shows the arrow, the third names its object, the next three are the
    // position, the seventh is the angle and the eighth the tracking, where 2 means Parent.
    const auto arrow = make(Command::Arrow, "1,0,ButtonA,0,40,0,180,2");
    const auto& shown = dynamic_cast<const TutorialEventArrowData&>(*arrow);
    EXPECT_TRUE(shown.m_isShow);
    EXPECT_EQ(shown.m_objName, "ButtonA");
    EXPECT_EQ(shown.m_pos, Engine::Vector3(0, 40, 0));
    EXPECT_EQ(shown.m_angle, 180);
    EXPECT_EQ(shown.m_objTracking, TutorialEventArrowData::ObjTracking::Parent);
    // Without the eighth field only the show flag is taken; the object name and the angle that are
    // present keep their defaults.
    const auto shortArrow = make(Command::Arrow, "1,0,ButtonA,0,40,0,180");
    const auto& origin = dynamic_cast<const TutorialEventArrowData&>(*shortArrow);
    EXPECT_TRUE(origin.m_isShow);
    EXPECT_EQ(origin.m_objName, "");
    EXPECT_EQ(origin.m_angle, 0);

    // A first field of 2 shows the second focus instead of the first. The last two fields are a
    // scale in percent: 150 and 50 become 1.5 and 0.5.
    const auto focus = make(Command::Focus, "2,,10,20,150,50");
    const auto& second = dynamic_cast<const TutorialEventFocusData&>(*focus);
    EXPECT_FALSE(second.m_isShow);
    EXPECT_TRUE(second.m_isShow2);
    EXPECT_EQ(second.m_pos, Engine::Vector3(10, 20, 0));
    EXPECT_EQ(second.m_scale, Engine::Vector3(1.5F, 0.5F, 0));

    const auto jump = make(Command::JumpScene, "Dugout,order");
    EXPECT_EQ(dynamic_cast<const TutorialEventJumpSceneData&>(*jump).m_gameSceneType, GameSceneType::Dugout);
    const auto audience = make(Command::Audience, "1");
    EXPECT_EQ(dynamic_cast<const TutorialEventAudienceData&>(*audience).looptime, -1);
    // Create gives null for these two commands, so its result has to be checked before use. A
    // trigger row is built directly from its text, as below.
    EXPECT_EQ(make(Command::CallCustom, "x"), nullptr);
    EXPECT_EQ(make(Command::Trigger, "x"), nullptr);

    const TutorialEventTriggerData trigger("CustomStart,Gacha,98,p");
    EXPECT_EQ(trigger.m_triggerId, TutorialEventTriggerId::CustomStart);
    EXPECT_EQ(trigger.m_flowName, "Gacha");
    EXPECT_EQ(trigger.m_clearType, TutorialEventTriggerData::CLEAR_TYPE::LOCAL_CLEAR);
    // The kind of trigger may be given by number as well as by name: 2 is CustomStart.
    EXPECT_EQ(TutorialEventTriggerData("2,x").m_triggerId, TutorialEventTriggerId::CustomStart);
}

}  // namespace
}  // namespace Testing
