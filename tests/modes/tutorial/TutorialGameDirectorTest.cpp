/*
 * Checks the tutorial mode from its small rules up to a running match scene. The first tests call
 * state classes directly: how a CallFunc parameter is split, which batter stands on which base,
 * and which script label a strike gets. The fixture then puts the tutorial and game managers on
 * one system object, and StartMatch adds a scene with the director and root under it. InitDataList
 * has to come before StartMatch or PickStep, since the steps it hands over decide which state is
 * chosen. The movie test needs no match and drives its state by hand, one OnUpdate a frame.
 */
#include <memory>
#include <string>
#include <vector>

#include "src/data/records/MasterRecords.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/flow/scene/InGameScene.h"
#include "src/modes/tutorial/TutorialEventEnums.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/TutorialGameDirector.h"
#include "src/modes/tutorial/match/TutorialGameRoot.h"
#include "src/modes/tutorial/match/TutorialGameStateBase.h"
#include "src/modes/tutorial/match/TutorialGameStateBattingStep2Play.h"
#include "src/modes/tutorial/match/TutorialGameStateMovies.h"
#include "src/modes/tutorial/match/TutorialGameStatePlayingCommon.h"
#include "tests/core/CoreScenes.h"
#include "tests/support/EngineTest.h"

namespace Korvex {

/// A match scene in miniature, whose one mode root is the tutorial's.
class TutorialMatchTestScene final : public InGameScene {
public:
    // Replaces the whole list, so index 0, which StartMatch passes to ChangeRoot, is this root.
    void SetRoot(Ref<RootBase> root) { m_RootList = {std::move(root)}; }

protected:
    bool ReloadInitTutorial() const override { return false; }

    REFLECT(TutorialMatchTestScene, InGameScene)
};

REGISTER(TutorialMatchTestScene)

namespace {

using State = TutorialGameDirector::State;

/// Notes the calls that the CallFunc parameters turn into.
class CallFuncRecorder final : public TutorialGameStateBase {
public:
    // Null is enough here, as the recorder is driven through OnTutorialCallFunc alone and belongs
    // to no match.
    CallFuncRecorder() : TutorialGameStateBase(State::Load, nullptr) {}

    void OnChangeState(int state, const std::vector<std::string>& data) override {
        // The data still holds the keyword and the state number: "State,2,300" is noted with a
        // size of 3.
        calls.push_back(Format("State {0} of {1}", state, static_cast<int>(data.size())));
    }
    void OnTips(int id, const std::string& text, float x, float y, int width, int height) override {
        calls.push_back(Format("Tips {0} '{1}' {2} {3} {4} {5}", id, text, x, y, width, height));
    }

    std::vector<std::string> calls;
};

TEST(TutorialGameStateBaseTest, CallFuncParametersBecomeSubStepsAndTips) {
    // An empty parameter, an unknown keyword, or a first argument that is absent or not a number
    // gives no call. Tips fills in what is left out: empty text, position 0 0 and size 640 by 400,
    // so a single size argument of 300 sets the width and leaves the height at 400.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"", {}},
        {"State", {}},
        {"State,x", {}},
        {"Other,1", {}},
        {"State,20", {"State 20 of 2"}},
        {"State,2,300", {"State 2 of 3"}},
        {"Tips,4", {"Tips 4 '' 0 0 640 400"}},
        {"Tips,4,打つ,12.5,-30", {"Tips 4 '打つ' 12.5 -30 640 400"}},
        {"Tips,4,打つ,1,2,300", {"Tips 4 '打つ' 1 2 300 400"}},
        {"Tips,4,打つ,1,2,300,200", {"Tips 4 '打つ' 1 2 300 200"}},
        {"Tips,x,打つ", {}},
    };
    for (const auto& [param, expected] : cases) {
        // A new recorder for each case, so that calls noted for one parameter do not count for the
        // next.
        CallFuncRecorder state;
        state.OnTutorialCallFunc(param);
        EXPECT_EQ(state.calls, expected) << param;
    }
}

TEST(TutorialGameStatePlayingCommonTest, RunnersAreTheBattersBeforeTheCurrentOneWrappingRoundTheOrder) {
    // The current batter is the second of nine: first, second and third hold the first, ninth and eighth.
    EXPECT_EQ(TutorialGameStatePlayingCommon::RunnerIndex(1, 0, 9), 0);
    // The expected values follow current - 1 - base, wrapped into the order: 1 - 1 - 1 is -1,
    // which becomes 8 of nine.
    EXPECT_EQ(TutorialGameStatePlayingCommon::RunnerIndex(1, 1, 9), 8);
    EXPECT_EQ(TutorialGameStatePlayingCommon::RunnerIndex(1, 2, 9), 7);
    // No wrap here: 5 - 1 - 2 is 2.
    EXPECT_EQ(TutorialGameStatePlayingCommon::RunnerIndex(5, 2, 9), 2);
}

// A good swing outranks the sign of raw: it gives Case4 even at -1. For other swings zero goes
// with the positive side, so 0 and 0.2 give Case0 while -0.1 gives Case1, and no swing gives
// Case2. With two done the same digit follows a 1, as Case1 becomes Case11.
TEST(TutorialGameStateBattingStep2PlayTest, AStrikeWithoutContactTellsTheScriptHowTheBatterMissed) {
    struct Case {
        bool swung;
        bool good;
        float raw;
        const char* fewer;
        const char* twoDone;
    };
    for (const Case& c : {Case{true, true, -1, "Case4", "Case14"}, Case{true, false, 0, "Case0", "Case10"},
                          Case{true, false, 0.2F, "Case0", "Case10"}, Case{true, false, -0.1F, "Case1", "Case11"},
                          Case{false, false, 0, "Case2", "Case12"}}) {
        EXPECT_STREQ(TutorialGameStateBattingStep2Play::StrikeLabel(c.swung, c.good, c.raw, false), c.fewer);
        EXPECT_STREQ(TutorialGameStateBattingStep2Play::StrikeLabel(c.swung, c.good, c.raw, true), c.twoDone);
    }
}

// Each test starts with the two managers alone. Director and root stay null until StartMatch,
// which a test of PickStep can do without.
class TutorialGameDirectorTest : public ::Testing::EngineTest {
protected:
    TutorialGameDirectorTest() {
        const Ref<SceneObject> system = MakeTestSystemObject();
        m_Tutorials = system->AddComponent<TutorialEventManager>();
        m_Manager = system->AddComponent<NormalGameManager>();
    }

    /// A step whose script is the given rows after its trigger; its end is recorded on this device only.
    TutorialModel Step(uint32_t id, const std::string& flow,
                       const std::vector<std::pair<TutorialEventCommandId, std::string>>& rows) const {
        TutorialModel model{.id = id, .tutorialType = 1, .sceneName = "Unknown"};
        // The step is open from a minute ago until an hour from now, so it stays open while a test
        // runs.
        model.startDate = TimeManager::I()->now().AddSeconds(-60);
        model.endDate = TimeManager::I()->now().AddSeconds(3600);
        // For the flow B_Step2_Play this reads "SceneStart,B_Step2_Play,98"; the middle part leads
        // the director to the state of that name.
        model.tutorialEvent.push_back(
            {static_cast<uint32_t>(TutorialEventCommandId::Trigger), "SceneStart," + flow + ",98"});
        for (const auto& [command, param] : rows)
            model.tutorialEvent.push_back({static_cast<uint32_t>(command), param});
        return model;
    }

    // Call InitDataList first, as the director takes its first state from the steps. The root must
    // be in the list and the scene current before ChangeRoot asks for index 0.
    void StartMatch() {
        const Ref<SceneObject> scene = SceneObject::Create("TutorialScene");
        const Ref<SceneObject> mode = SceneObject::Create("Tutorial", scene);
        m_Director = mode->AddComponent<TutorialGameDirector>();
        m_Root = mode->AddComponent<TutorialGameRoot>();
        const Ref<TutorialMatchTestScene> match = scene->AddComponent<TutorialMatchTestScene>();
        match->SetRoot(m_Root);
        m_Manager->SetCurrentScene(match);
        RunFrames(1);
        // As the match scene starts the tutorial mode: its director becomes the scene's.
        match->ChangeRoot(0);
        RunFrames(4);
    }

    Ref<TutorialEventManager> m_Tutorials;
    Ref<NormalGameManager> m_Manager;
    Ref<TutorialGameDirector> m_Director;
    Ref<TutorialGameRoot> m_Root;
};

// Steps 110 and 111 are open and come first, yet their flows lead to no state, so 160 decides.
// With 110 alone nothing is left to play and the answer is Next.
TEST_F(TutorialGameDirectorTest, SwitchPassesOverTheStepsThatHaveNoState) {
    using enum TutorialEventCommandId;
    m_Tutorials->InitDataList({Step(110, "B_Step1_Play", {{Halt, "0"}}), Step(111, "P_Step2_Play", {{Halt, "0"}}),
                               Step(160, "CardPackGet", {{Halt, "0"}})});
    EXPECT_EQ(TutorialGameStateSwitch::PickStep(), State::CardPackGet);
    m_Tutorials->InitDataList({Step(110, "B_Step1_Play", {{Halt, "0"}})});
    EXPECT_EQ(TutorialGameStateSwitch::PickStep(), State::Next);
}

TEST_F(TutorialGameDirectorTest, SkipDuringTheFrozenPitchRestoresTimeAndEndsTheLesson) {
    using enum TutorialEventCommandId;
    // Halt holds the first script open, so the lesson cannot end before the skip does it. The
    // second step shows where the director goes afterwards.
    m_Tutorials->InitDataList(
        {Step(120, "B_Step2_Play", {{CallFunc, "State,20"}, {Halt, "0"}}), Step(140, "P_Step1_Play", {{Halt, "0"}})});
    StartMatch();
    ASSERT_EQ(m_Director->CurrentState(), State::B_Step2_Play);
    ASSERT_TRUE(m_Tutorials->IsHalt());

    // The pitch freezes as the lesson does once the ball is in flight; then the skip button closes the script.
    TimeManager::I()->TemporaryChangeTimeScale(0);
    // While time is frozen no transition is allowed, so the director could not leave the lesson
    // unless closing also brought the time scale back.
    ASSERT_FALSE(m_Director->IsAllowTransition());
    m_Tutorials->Close();
    RunFrames(4);

    EXPECT_EQ(Time::Scale(), 1);
    // The engine's scale and the manager's own value are checked apart, since both must return to
    // 1.
    EXPECT_EQ(TimeManager::I()->CurrentTimeScale(), 1);
    EXPECT_TRUE(m_Director->IsAllowTransition());
    // The lesson has ended and the next open step has begun.
    EXPECT_EQ(m_Director->CurrentState(), State::P_Step1_Play);
    EXPECT_TRUE(m_Tutorials->IsTutorialClear(TutorialId::Batting));
}

/// A movie of the cuts given, which counts its completions.
class CountingMovie final : public TutorialGameStateMovieBase {
public:
    explicit CountingMovie(std::shared_ptr<OpeningMovieData> movie)
        : TutorialGameStateMovieBase(State::OpeningMovie, nullptr), m_Movie(std::move(movie)) {}

    int completions = 0;

protected:
    // Hands back the given cuts instead of loading any, so the test decides their lengths.
    std::shared_ptr<OpeningMovieData> LoadMovieData() override { return m_Movie; }
    void OnComplete() override { ++completions; }

private:
    std::shared_ptr<OpeningMovieData> m_Movie;
};

TEST_F(TutorialGameDirectorTest, EachCutLastsItsTimeOrItsLongestClipAndTheLastCompletesOnce) {
    auto movie = std::make_shared<OpeningMovieData>();
    OpeningMovieData::CutSceneData timed;
    timed.Option.Time = 2.5F;
    // A controller that is not loaded has no clips: a cut of its own length then ends at once.
    timed.Objects.push_back({.Type = OpeningMovieData::OpeningObjectType::Camera,
                             .m_AssetBundleName = "Opening/MovieAnimator",
                             .m_AssetName = "no_such_controller"});
    // Neither a time nor an object gives this cut a length, so it ends within the few updates run
    // below.
    OpeningMovieData::CutSceneData untimed;
    movie->m_CutSceneDataList = {timed, untimed};
    CountingMovie state(movie);
    state.OnBegin();
    EXPECT_EQ(state.CurrentIndex(), 0);
    EXPECT_FLOAT_EQ(state.RemainCutSceneTime(), 2.5F);
    // The bundle is listed even though no controller of that name is found in it.
    EXPECT_EQ(state.UsedAssetBundleNames(), std::vector<std::string>{"Opening/MovieAnimator"});

    float played = 0;
    // The bound of 1000 frames stops the loop if the cut never ends; the index check after it then
    // fails.
    for (int frame = 0; frame < 1000 && state.CurrentIndex() == 0; ++frame) {
        RunFrames(1);
        // Added before the update, so the frame that ends the cut is counted too. The sum may pass
        // 2.5 by up to one frame, and the factor 1.01 below leaves room for rounding.
        played += Time::Delta();
        state.OnUpdate();
    }
    EXPECT_EQ(state.CurrentIndex(), 1);
    EXPECT_NEAR(played, 2.5F, Time::Delta() * 1.01F);
    EXPECT_EQ(state.completions, 0);
    // Updates go on past the end of the movie, to show that its completion is not repeated.
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        state.OnUpdate();
    }
    EXPECT_EQ(state.completions, 1) << "the last cut completes the movie once";
    EXPECT_FALSE(state.IsPlaying());
    state.OnEnd();
}

}  // namespace
}  // namespace Korvex
