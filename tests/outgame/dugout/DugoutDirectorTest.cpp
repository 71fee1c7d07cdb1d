/*
 * Steps the dugout's state machine through its screens without any user interface and watches the
 * current state and the history behind Back. The fixture puts the director and its graph under a
 * probe scene, runs the graph and lets it settle on the order screen. From there a test requests a
 * state through Request and reads where the director ended up, which may be another state than the
 * one requested.
 */
#include <memory>

#include "src/game/scene/GameScene.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutDirector.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutScene.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/states/DugoutCommonState.h"
#include "tests/core/CoreScenes.h"
#include "tests/support/EngineTest.h"

namespace Korvex {

/// A scene whose director is the dugout director under it.
class DugoutProbeScene final : public GameScene {
protected:
    // The director sits on a child object, so it is looked up below the scene and stored where the
    // base class expects it.
    void Initialize() override {
        GameScene::Initialize();
        m_SceneDirector = Object().GetComponentInChildren<DirectorBase>();
    }

    REFLECT(DugoutProbeScene, GameScene)
};

REGISTER(DugoutProbeScene)

namespace {

using State = DugoutDirector::State;

/// The dugout director and its graph on its root, with the manager and no screens: the states step through without
/// them.
class DugoutDirectorTest : public ::Testing::EngineTest {
protected:
    DugoutDirectorTest() {
        MakeTestSystemObject();
        const Ref<SceneObject> scene = SceneObject::Create("DugoutProbeScene");
        const Ref<SceneObject> mode = SceneObject::Create("Dugout", scene);
        m_Director = mode->AddComponent<DugoutDirector>();
        m_Root = mode->AddComponent<DugoutRoot>();
        m_Manager = scene->AddComponent<DugoutManager>();
        // The probe is added once the director is in place below it, so that the search in
        // Initialize has something to find.
        scene->AddComponent<DugoutProbeScene>();
        RunFrames(1);
        m_Root->Run();
        RunFrames(3);
    }

    // A request can lead through passage states before it reaches a screen, so a few frames pass
    // before the test looks at the result.
    void Request(State state) {
        DugoutUI::FinishState(state);
        RunFrames(3);
    }

    Ref<DugoutDirector> m_Director;
    Ref<DugoutRoot> m_Root;
    Ref<DugoutManager> m_Manager;
};

TEST_F(DugoutDirectorTest, TheDugoutStartsOnTheOrderScreenThroughItsEnterState) {
    EXPECT_EQ(m_Director->CurrentState(), State::Order);
    EXPECT_EQ(m_Director->RequestedState(), State::Order);
    EXPECT_EQ(m_Director->GetHistoryCount(), 0) << "Ready and OrderEnter are passages";
    EXPECT_TRUE(m_Director->Current()->IsEnableUI());
}

// Going forward pushes the state that is left, and Back pops the state it returns to without
// pushing.
TEST_F(DugoutDirectorTest, BackReturnsThroughTheFeaturesPassagesAndPopsTheHistory) {
    Request(State::Top);
    EXPECT_EQ(m_Director->CurrentState(), State::Top);
    ASSERT_EQ(m_Director->StateHistory(), std::vector<State>{State::Order});

    Request(State::Back);
    EXPECT_EQ(m_Director->CurrentState(), State::Order);
    EXPECT_EQ(m_Director->GetHistoryCount(), 0) << "Top, left by Back, is not pushed";

    // Leaving forward pushes every time, so the history can hold a state twice.
    Request(State::Top);
    Request(State::Order);
    Request(State::Top);
    EXPECT_EQ(m_Director->StateHistory(), (std::vector<State>{State::Order, State::Top, State::Order}));
}

// Change does not stay current: within the frames of the request it hands back to Order and leaves
// no trace in the history.
TEST_F(DugoutDirectorTest, TheChangeStepGoesStraightBackToTheOrderScreen) {
    Request(State::Change);
    EXPECT_EQ(m_Director->CurrentState(), State::Order);
    EXPECT_EQ(m_Director->GetHistoryCount(), 0);
}

TEST_F(DugoutDirectorTest, ATutorialLimitLetsOnlyItsStateFinishTheOrderScreen) {
    const Ref<DugoutCommonState> order = m_Director->Current();
    ExpectError("[Dugout:c]State hange is invalid.");
    // A command without a colon and a state name is reported as an error and sets no limit.
    order->OnTutorialCallFunc("LimitStateChange");
    EXPECT_FALSE(order->LimitState());

    order->OnTutorialCallFunc("LimitState:OrderEnd");
    ASSERT_EQ(order->LimitState(), State::OrderEnd);
    // With the limit on OrderEnd both requests are ignored, and the state does not even count as
    // finished.
    Request(State::Top);
    Request(State::Back);
    EXPECT_EQ(m_Director->CurrentState(), State::Order);
    EXPECT_FALSE(order->IsFinished());
    EXPECT_TRUE(m_Manager->IsTutolial());

    // A later limit replaces the former one, so Top is now let through.
    order->OnTutorialCallFunc("LimitState:Top");
    Request(State::Top);
    EXPECT_EQ(m_Director->CurrentState(), State::Top);
}

TEST_F(DugoutDirectorTest, LeavingWithUnsavedChangesAsksInTheResetState) {
    auto deck = std::make_shared<DugoutDeck>();
    UserCharaDeckModel place;
    place.position = Baseball::Position::CATCHER;
    UserCharaDataModel player;
    player.id = 7;
    deck->RegisterUserChara(player, place, false);  // saved, not yet current: modified
    m_Manager->SetCurrentDeck(deck);
    ASSERT_TRUE(deck->IsModified());

    // The deck differs from its saved side, so the way out is diverted to OrderReset. Back from
    // there returns to the order screen and leaves the deck as edited.
    Request(State::OrderEnd);
    EXPECT_EQ(m_Director->CurrentState(), State::OrderReset);
    Request(State::Back);
    EXPECT_EQ(m_Director->CurrentState(), State::Order) << "No keeps the edit";
    EXPECT_TRUE(deck->IsModified());
}

}  // namespace
}  // namespace Korvex
