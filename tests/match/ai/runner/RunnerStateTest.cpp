/*
 * Steps the runner's state tree by hand and checks three results together: the status, target and
 * category in his thinking record, the active layers of the tree, and the action he is carrying
 * out. Most cases set the outs, bases and umpire's call, enter a cleared tree through StartPlay,
 * send a message and then call OnUpdate, because a message may only note a decision that the next
 * update turns into a state and an action. One fixture serves all the cases of a table, so each
 * case first ends or overwrites what the one before it left. Later tests work a single state or
 * action without the tree, and the last one checks plain geometry.
 */
#include "engine/animation/Animator.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/actions/runner/ActionRunnerAroundBase.h"
#include "src/match/ai/actions/runner/ActionRunnerComposition.h"
#include "src/match/ai/actions/runner/ActionRunnerLeaveField.h"
#include "src/match/ai/runner/RunnerHelper.h"
#include "src/match/ai/runner/StateRunner.h"
#include "src/match/ai/runner/StateRunnerReturn.h"
#include "src/match/characters/RunnerAvatarSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "tests/pack/GeneratedControllers.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Korvex;
using namespace Korvex::AI;
using Status = RunnerThinking::RunningStatus;
using Category = RunnerThinking::ThinkCategory;

/// One runner with his body, the match's score book, umpire and settings, and the AI master with its pool. No field
/// is laid out, so every base point is the origin; he runs at 8 m/s and reaches it in 1 s.
class RunnerStateTest : public EngineTest {
protected:
    RunnerStateTest() {
        const Ref<SceneObject> managers = SceneObject::Create("Managers");
        const Ref<GlobalDataManager> data = managers->AddComponent<GlobalDataManager>();
        data->SetConfig(ConfigParameter::Runner_RunningSpeed, {1, 100, 8, 8});
        data->SetConfig(ConfigParameter::Runner_Acceleration, {1, 100, 1, 1});
        data->SetConfig(ConfigParameter::AI_BaseRunningCoeff, {6, 3, 0, 0, 9});
        managers->AddComponent<InGameManager>();
        m_Book = managers->AddComponent<InGameScoreManager>();
        m_Umpire = managers->AddComponent<InGameUmpire>();
        managers->AddComponent<InGameFieldManager>();
        m_Master = SceneObject::Create("AIMaster")->AddComponent<InGameAIMaster>();
        m_Master->Setup();

        const Ref<SceneObject> body = SceneObject::Create("Runner");
        // The body stays inactive while its animator, bones and controllers are added, so that
        // activating it finds the whole set in place.
        body->SetActive(false);
        m_Animator = body->AddComponent<Engine::Animator>();
        m_Animator->SetController(::Testing::GeneratedController("player"));
        // The chain reads from the inside out: the second argument is the parent, so Hips hangs
        // from the body and RightToeBase comes at the far end.
        SceneObject::Create(
            "RightToeBase",
            SceneObject::Create(
                "RightFoot",
                SceneObject::Create("RightLeg", SceneObject::Create("RightUpLeg", SceneObject::Create("Hips", body)))));
        const Ref<RunnerAvatarSkelton> avatar = body->AddComponent<RunnerAvatarSkelton>();
        m_Runner = body->AddComponent<RunnerControllerSkelton>();
        body->SetActive(true);
        m_Runner->ConnectAvatar(avatar);
        avatar->PauseAnimator();
        RunFrames(1);
    }

    // The record is filed under the base he began the play on, not the one he is making for. A
    // runner from first who is sent to second is still found under first, so the tests can read it
    // before and after he is sent.
    RunnerThinking& Thinking() {
        return m_Master->GetBlackboard()->OffenseWork().GetRunnerThinking(m_Runner->BeginningOccupation());
    }

    /// A fresh play: the runner stands on `base`, the records are cleared and his tree is entered.
    void StartPlay(BaseType base, bool forced = false) {
        // The action of the previous case is ended and the runner linked to his new base before
        // anything is entered. The lead flag needs clearing by hand because entering the tree sets
        // it.
        m_Master->Clear();
        m_Runner->EndAction();
        m_Runner->SetupOnBase(base);
        m_Runner->SetIsLeading(false);
        if (forced) {
            // The duty is raised in two steps, through Maybe to Advance. Callers that need the
            // Advance duty check it or depend on it when the ball lands.
            m_Runner->UpdateDutyTo(RunnerDuty::Maybe);
            m_Runner->UpdateDutyTo(RunnerDuty::Advance);
        }
        // The records have to be cleared before OnEnter, which already writes the Lead status;
        // clearing them afterwards would wipe it out.
        m_Master->GetBlackboard()->OffenseWork().Clear();
        m_Tree.Initialize();
        m_Tree.Setup(m_Runner);
        m_Tree.OnEnter();
    }

    void Situation(int outs, DiamondCountData bases) {
        // The arguments are strikes, balls and outs, so a full count with two out is (2, 3, 2).
        m_Book->SetBallCountParameters(0, 0, outs);
        m_Book->UpdateDiamondData(bases);
    }

    int RootIndex() const { return m_Tree.RootLayer().ActiveIndex(); }
    // The inner index means something only while the root's active child is itself a layer, as in
    // Default. For a root state without inner states the cast gives null and the result is
    // INVALID_INDEX, so a LayerRunner check cannot pass by reading some other state's number.
    int RunnerLayerIndex() const {
        const auto* layer = dynamic_cast<const StateLayer*>(m_Tree.RootLayer().ActiveChild());
        return layer ? layer->ActiveIndex() : StateLayer::INVALID_INDEX;
    }

    Ref<InGameScoreManager> m_Book;
    Ref<InGameUmpire> m_Umpire;
    Ref<InGameAIMaster> m_Master;
    Ref<Engine::Animator> m_Animator;
    Ref<RunnerControllerSkelton> m_Runner;
    StateRunner m_Tree;
};

// No OnUpdate is called here: entering alone goes through the root and the runner layer down to
// Lead, and starts the action. Leading does not count as running, yet his target is already the
// next base.
TEST_F(RunnerStateTest, EnteringTheTreeLeadsOffAtOnce) {
    StartPlay(BaseType::First);
    EXPECT_EQ(RootIndex(), static_cast<int>(StateRunner::LayerRoot::Default));
    EXPECT_EQ(RunnerLayerIndex(), static_cast<int>(StateRunner::LayerRunner::Lead));
    EXPECT_EQ(Thinking().Status(), Status::Lead);
    EXPECT_EQ(m_Runner->CurrentActionID(), ActionID::RunnerLead);
    EXPECT_TRUE(m_Runner->IsLeading());
    EXPECT_FALSE(m_Runner->IsRunning());
    EXPECT_EQ(m_Runner->TargetOccupation(), BaseType::Second);
}

// Only the message is sent, with no update after it, so the table shows what the root writes by
// itself. The return value tells whether the root used the message up or left it to the state
// below.
TEST_F(RunnerStateTest, TheRootTurnsThePlaysMessagesIntoHowTheRunnersPlayEnds) {
    struct Case {
        const char* name;
        MessageID message;
        RunnerDuty duty;
        Status before;
        bool consumed;
        Category category;
        Status status;
        BaseType target;
    };
    using M = MessageID;
    using D = RunnerDuty;
    // The messages that end a play write a category and leave status and target alone. The ones
    // that send a runner somewhere write status and target and leave the category at None. Whether
    // the root steps in at all depends on duty and status: a landing ball moves a runner with the
    // Advance duty only if he is not advancing yet, and a caught fly is taken here only for the
    // duty Back.
    const std::vector<Case> table = {
        {"a foul for a runner who is not advancing changes nothing", M::Foul, D::None, Status::Lead, true,
         Category::None, Status::Lead, BaseType::Home},
        {"a foul ends an advance", M::Foul, D::None, Status::MoveUp, true, Category::Foul, Status::MoveUp,
         BaseType::Home},
        {"a forced runner runs when the ball lands", M::BallTouchGround, D::Advance, Status::Lead, true, Category::None,
         Status::MoveUp, BaseType::Second},
        {"a free runner is left to his state", M::BallTouchGround, D::None, Status::Lead, false, Category::None,
         Status::Lead, BaseType::Home},
        {"a runner already advancing is left to his state", M::BallTouchGround, D::Advance, Status::MoveUp, false,
         Category::None, Status::MoveUp, BaseType::Home},
        {"a caught fly sends a runner bound to return back", M::FlyCatched, D::Back, Status::Lead, true, Category::None,
         Status::Return, BaseType::First},
        {"a caught fly is the on-base state's business for a free runner", M::FlyCatched, D::None, Status::Lead, false,
         Category::None, Status::Lead, BaseType::Home},
        {"the third out", M::ChangeFor3Out, D::None, Status::Lead, true, Category::Change, Status::Lead,
         BaseType::Home},
        {"a walk-off", M::WalkOff, D::None, Status::Lead, true, Category::Change, Status::Lead, BaseType::Home},
        {"a home run", M::Homerun, D::None, Status::Lead, true, Category::Homerun, Status::Lead, BaseType::Home},
        {"put out", M::Out, D::None, Status::Lead, true, Category::Out, Status::Lead, BaseType::Home},
        {"scored", M::HomeIn, D::None, Status::Lead, true, Category::HomeIn, Status::Lead, BaseType::Home},
    };
    for (const Case& c : table) {
        StartPlay(BaseType::First, c.duty == D::Advance);
        if (c.duty == D::Back) m_Runner->UpdateDutyTo(D::Back);
        ASSERT_EQ(m_Runner->Duty(), c.duty) << c.name;
        // This replaces the Lead that entering the tree has just written.
        Thinking().SetStatus(c.before);
        // Home is the cleared value, so a case that ends with first or second proves that the
        // message itself chose the target.
        Thinking().SetTargetBase(BaseType::Home);
        EXPECT_EQ(m_Tree.OnMessage(Message(c.message)), c.consumed) << c.name;
        EXPECT_EQ(Thinking().Category(), c.category) << c.name;
        EXPECT_EQ(Thinking().Status(), c.status) << c.name;
        EXPECT_EQ(Thinking().TargetBase(), c.target) << c.name;
    }
}

TEST_F(RunnerStateTest, AHomeRunTrotEndsInTheHomeInStateAndOtherPlayEndsStay) {
    StartPlay(BaseType::Third);
    // About 28 m from the base point, so that the trot is still under way when the root is
    // checked.
    m_Runner->Object().SetPosition(Vector3(-20, 0, 20));
    m_Tree.OnMessage(Message(MessageID::Homerun));
    m_Tree.OnUpdate();
    EXPECT_EQ(RootIndex(), static_cast<int>(StateRunner::LayerRoot::Homerun));
    EXPECT_EQ(m_Runner->CurrentActionID(), ActionID::RunnerOnHomerun);
    // HomeIn is the one message shown here to move him on from the home run state; the change of
    // sides below stays where it is.
    m_Tree.OnMessage(Message(MessageID::HomeIn));
    m_Tree.OnUpdate();
    EXPECT_EQ(RootIndex(), static_cast<int>(StateRunner::LayerRoot::HomeIn));

    // The change of sides enters the second out state, which writes Out and moves no further.
    StartPlay(BaseType::Second);
    m_Tree.OnMessage(Message(MessageID::ChangeFor3Out));
    m_Tree.OnUpdate();
    EXPECT_EQ(RootIndex(), static_cast<int>(StateRunner::LayerRoot::Change));
    EXPECT_EQ(Thinking().Category(), Category::Out);
    // The category now reads Out, the same value that a put-out leaves. A second update is needed
    // to see that the root does not leave Change because of it.
    m_Tree.OnUpdate();
    EXPECT_EQ(RootIndex(), static_cast<int>(StateRunner::LayerRoot::Change));
}

TEST_F(RunnerStateTest, AtTheHitALeadingRunnerAdvancesOnlyWhenTheSituationSendsHim) {
    struct Case {
        const char* name;
        BaseType base;
        int outs;
        DiamondCountData bases;
        // This is the duty of this one runner. Whether everybody is forced is judged from the
        // occupied bases, which is why the cases with two out leave it false and two of them still
        // advance.
        bool forced;
        bool grounder;
        BattedBallProperty property;
        bool infieldFly;
        bool advances;
    };
    using P = BattedBallProperty;
    const DiamondCountData first{true, false, false};
    const DiamondCountData corners{true, false, true};
    const DiamondCountData loaded{true, true, true};
    const DiamondCountData second{false, true, false};
    // With two out the bases decide: {true, false, false} and {true, true, true} have no gap
    // behind any runner, so all must run, while {true, false, true} leaves the man on third free
    // and holds the runner on first too. An infield fly call outweighs this. With fewer outs, a
    // home run sends him whatever his duty, and a grounder sends him only if he is forced.
    const std::vector<Case> table = {
        {"two out, everybody forced: run on contact", BaseType::First, 2, first, false, false, P::FlyCenter, false,
         true},
        {"two out, bases loaded: run on contact", BaseType::Third, 2, loaded, false, false, P::FlyLeft, false, true},
        {"two out, corners: the runner on third is not forced", BaseType::First, 2, corners, false, false, P::FlyLeft,
         false, false},
        {"two out, an infield fly holds everybody", BaseType::First, 2, first, false, false, P::FlyInfield, true,
         false},
        {"a home run sends everybody round", BaseType::Second, 0, second, false, false, P::CenterHomerun, false, true},
        {"a forced runner runs on a grounder", BaseType::First, 1, first, true, true, P::GrounderShort, false, true},
        {"a free runner waits on a grounder", BaseType::Second, 1, second, false, true, P::GrounderShort, false, false},
        {"a forced runner waits on a fly", BaseType::First, 0, first, true, false, P::FlyRight, false, false},
    };
    for (const Case& c : table) {
        Situation(c.outs, c.bases);
        // The call has to stand before Impact is sent, because the single update after it settles
        // whether he goes or waits.
        m_Umpire->SetIsGrounder(c.grounder);
        m_Umpire->SetBattedBallProperty(c.property);
        m_Umpire->JudgeInfieldFly = c.infieldFly;
        StartPlay(c.base, c.forced);
        m_Tree.OnMessage(Message(MessageID::Impact));
        m_Tree.OnUpdate();
        if (c.advances) {
            EXPECT_EQ(Thinking().Status(), Status::MoveUp) << c.name;
            EXPECT_EQ(Thinking().TargetBase(), InGameExtension::Next(c.base)) << c.name;
            EXPECT_EQ(RunnerLayerIndex(), static_cast<int>(StateRunner::LayerRunner::LayerRunning)) << c.name;
            EXPECT_EQ(m_Runner->CurrentActionID(), ActionID::RunnerNext) << c.name;
            // Out of the lead, the start motion runs first and may not be cut short.
            RunFrames(1);
            EXPECT_TRUE(m_Runner->IsRunning()) << c.name;
            EXPECT_FALSE(m_Runner->CanTransAction()) << c.name;
        } else {
            EXPECT_EQ(Thinking().Status(), Status::WaitAndSee) << c.name;
            EXPECT_EQ(RunnerLayerIndex(), static_cast<int>(StateRunner::LayerRunner::WaitAndSee)) << c.name;
        }
    }
}

// Each case has two stages. A neutral hit first brings the runner into WaitAndSee; then the real
// call and the fielders' plans are put in place, and one more update must settle what he does.
TEST_F(RunnerStateTest, AWaitingRunnerAdvancesOrGoesBackByTheCatchPlansAndTheCall) {
    // The two Fly values fill in exactly the same plans, a fly taken by the shortstop. What
    // differs is the runner: it sends back the one on second and leaves the one on first waiting.
    enum class Plans { Open, AllGiveUp, FlyAtOwnBase, FlyAtOtherBase };
    enum class Then { Waits, Advances, GoesBack };
    struct Case {
        const char* name;
        BaseType base;
        int outs;
        bool forced;
        Plans plans;
        bool grounder;
        BattedBallProperty property;
        bool infieldFly;
        Then then;
    };
    using P = BattedBallProperty;
    // The order of the decisions shows in neighbouring cases. With two out, a forced runner goes
    // while the plans are open, but the infield fly call turns the same runner back. Once all have
    // given up, a forced runner goes on a fly and a free one goes on a grounder that is a hit, but
    // a free runner still waits on an infield ball in the air.
    const std::vector<Case> table = {
        {"an infield fly sends him back before anything else", BaseType::First, 2, true, Plans::Open, false,
         P::FlyInfield, true, Then::GoesBack},
        {"two out and forced, the ball still loose: he runs", BaseType::First, 2, true, Plans::Open, false, P::FlyLeft,
         false, Then::Advances},
        {"the shortstop will catch the fly: the runner on second goes back", BaseType::Second, 0, false,
         Plans::FlyAtOwnBase, false, P::FlyInfield, false, Then::GoesBack},
        {"the shortstop's fly does not concern the runner on first", BaseType::First, 0, true, Plans::FlyAtOtherBase,
         false, P::FlyInfield, false, Then::Waits},
        {"while some plan is open he waits", BaseType::Second, 1, false, Plans::Open, false, P::FlyCenter, false,
         Then::Waits},
        {"a grounder through the infield for a hit", BaseType::Second, 1, false, Plans::AllGiveUp, true,
         P::HitInFrontOfTheLeft, false, Then::Advances},
        {"forced, and nobody will catch the fly", BaseType::First, 1, true, Plans::AllGiveUp, false, P::FlyLeft, false,
         Then::Advances},
        {"free, nobody will catch the infield ball, it has not landed", BaseType::Second, 1, false, Plans::AllGiveUp,
         false, P::FlyInfield, false, Then::Waits},
    };
    for (const Case& c : table) {
        // First and third taken: nobody is forced to start at the contact, so each runner waits and sees.
        Situation(c.outs, {true, false, true});
        // A plain fly to center without an infield fly call clears the previous case's call, which
        // could otherwise send this runner off at the contact and spoil the first stage.
        m_Umpire->SetIsGrounder(false);
        m_Umpire->SetBattedBallProperty(P::FlyCenter);
        m_Umpire->JudgeInfieldFly = false;
        StartPlay(c.base, c.forced);
        m_Tree.OnMessage(Message(MessageID::Impact));
        m_Tree.OnUpdate();
        ASSERT_EQ(RunnerLayerIndex(), static_cast<int>(StateRunner::LayerRunner::WaitAndSee)) << c.name;

        m_Umpire->SetIsGrounder(c.grounder);
        m_Umpire->SetBattedBallProperty(c.property);
        m_Umpire->JudgeInfieldFly = c.infieldFly;
        DefenseWork& work = m_Master->GetBlackboard()->DefenseWork();
        if (c.plans != Plans::Open) {
            // Finishing every plan stands for a defense in which nobody will make the catch. An
            // open plan is one left as the cleared play has it.
            for (int i = 0; i < DefenseWork::CatchDataNum; ++i)
                work.GetCatchData(static_cast<DefenseIndex>(i)).Finish();
        }
        if (c.plans == Plans::FlyAtOwnBase || c.plans == Plans::FlyAtOtherBase) {
            // The shortstop's plan is written over its finished state, while left field is opened
            // again. The runner on second must therefore go back on the shortstop's fly alone,
            // although an open plan would otherwise keep him waiting.
            CatchData& shortstop = work.GetCatchData(DefenseIndex::Short);
            shortstop.SetKind(CatchData::CatchKind::CatchWithStop);
            shortstop.SetCatchFrame(80);
            shortstop.SetIsFlyOut(true);
            // The others have not decided yet.
            work.GetCatchData(DefenseIndex::Left).Clear();
        }
        m_Tree.OnUpdate();
        switch (c.then) {
            case Then::Waits:
                EXPECT_EQ(Thinking().Status(), Status::WaitAndSee) << c.name;
                EXPECT_EQ(RunnerLayerIndex(), static_cast<int>(StateRunner::LayerRunner::WaitAndSee)) << c.name;
                break;
            case Then::Advances:
                EXPECT_EQ(Thinking().Status(), Status::MoveUp) << c.name;
                EXPECT_EQ(Thinking().TargetBase(), InGameExtension::Next(c.base)) << c.name;
                EXPECT_EQ(RunnerLayerIndex(), static_cast<int>(StateRunner::LayerRunner::LayerRunning)) << c.name;
                break;
            case Then::GoesBack:
                EXPECT_EQ(Thinking().Status(), Status::Return) << c.name;
                EXPECT_EQ(Thinking().TargetBase(), c.base) << c.name;
                // LayerRunning holds the way back as well as the way forward, so only the status
                // and target checked above tell the two apart.
                EXPECT_EQ(RunnerLayerIndex(), static_cast<int>(StateRunner::LayerRunner::LayerRunning)) << c.name;
                break;
        }
    }
}

TEST_F(RunnerStateTest, NearHisTargetAnAdvancingRunnerRunsThroughRunsOverOrHalts) {
    struct Case {
        const char* name;
        BaseType base;
        Vector3 position;  // every base point is the origin
        bool walked;       // two out, and the pitch ended the at-bat with a walk
        ActionID action;   // ActionID::None: he keeps the run he has
    };
    // The distances lie on both sides of the limits. At home 4.4 m is near enough and 4.6 m is
    // not. At second 1.41 m, from (1, 0, 1), is near enough and 3.9 m is not, though 3.9 m would
    // do at home. After the walk distance plays no part: he halts from about 14 m away.
    const std::vector<Case> table = {
        {"the batter-runner at first runs through", BaseType::Home, Vector3(1.5f, 0, 1.5f), false,
         ActionID::RunnerRunThrough},
        {"near second with the ball never caught, he runs over the base", BaseType::First, Vector3(1, 0, 1), false,
         ActionID::RunnerNext},
        {"3.9 m from second he keeps running", BaseType::First, Vector3(0, 0, 3.9f), false, ActionID::None},
        {"after a walk with two out he halts at third, however far", BaseType::Second, Vector3(10, 0, 10), true,
         ActionID::RunnerHalt},
        {"4.4 m from home he runs over the plate", BaseType::Third, Vector3(0, 0, 4.4f), false, ActionID::RunnerNext},
        {"4.6 m from home he keeps running", BaseType::Third, Vector3(0, 0, 4.6f), false, ActionID::None},
    };
    for (const Case& c : table) {
        m_Umpire->ResetOnePlay();
        m_Book->SetBallCountParameters(0, c.walked ? 3 : 0, c.walked ? 2 : 0);
        // Resetting the count comes before the walk is built, so a walk from an earlier case
        // cannot carry over.
        m_Book->ResetBallCount();
        if (c.walked) {
            // Three balls must be on the count again after the reset, so that AddBall makes the
            // fourth and ends the at-bat with a walk.
            m_Book->SetBallCountParameters(0, 3, 2);
            m_Book->AddBall();
            m_Umpire->FinishJudge();
        }
        // The Advance duty is needed in every case, since a free runner would not be sent on when
        // the ball lands.
        StartPlay(c.base, true);
        // The ball lands: a forced runner is sent on by the root, into the advance state.
        m_Tree.OnMessage(Message(MessageID::BallTouchGround));
        m_Tree.OnUpdate();
        ASSERT_EQ(RunnerLayerIndex(), static_cast<int>(StateRunner::LayerRunner::LayerRunning)) << c.name;
        ASSERT_EQ(m_Runner->CurrentActionID(), ActionID::RunnerNext) << c.name;
        // Running over the base is a RunnerNext action just like the run before it, so the ID
        // cannot show that a new one began. The pointer can.
        const IActionEntity* run = m_Runner->CurrentPlayAction();
        m_Runner->Object().SetPosition(c.position);
        m_Tree.OnUpdate();
        if (c.action == ActionID::None) {
            EXPECT_EQ(m_Runner->CurrentPlayAction(), run) << c.name;
        } else {
            EXPECT_NE(m_Runner->CurrentPlayAction(), run) << c.name;
            EXPECT_EQ(m_Runner->CurrentActionID(), c.action) << c.name;
        }
        // Changing the run near the base does not end the advance: status and target stay as they
        // were until he is done.
        EXPECT_EQ(Thinking().Status(), Status::MoveUp) << c.name;
        EXPECT_EQ(Thinking().TargetBase(), InGameExtension::Next(c.base)) << c.name;
    }
}

TEST_F(RunnerStateTest, AStealStartsOnThePitchOnlyWhenOrderedAndAllowed) {
    struct Case {
        const char* name;
        BaseType base;
        DiamondCountData bases;
        bool ordered;
        int delay;
        int outs;
        bool fullCount;
        int stealsOnUpdate;  // 0: never within five updates
    };
    // An order works only for a runner whose next base is free or is being left empty by nobody:
    // the runner on first goes with third taken, but the one on second does not, and the one on
    // third never goes for home. Without an order, two out and a full count start the steal only
    // if everybody is forced.
    const std::vector<Case> table = {
        {"ordered, runner on first", BaseType::First, {true, false, false}, true, 0, 0, false, 1},
        {"ordered, first and third: the runner on first goes",
         BaseType::First,
         {true, false, true},
         true,
         0,
         0,
         false,
         1},
        {"ordered with second and third taken", BaseType::Second, {false, true, true}, true, 0, 0, false, 0},
        {"ordered for the runner on third", BaseType::Third, {false, false, true}, true, 0, 0, false, 0},
        {"an ordered delay of three", BaseType::First, {true, false, false}, true, 3, 0, false, 3},
        {"two out and a full count: forced runners go", BaseType::First, {true, true, false}, false, 0, 2, true, 1},
        {"two out and a full count with first and third: nobody goes",
         BaseType::First,
         {true, false, true},
         false,
         0,
         2,
         true,
         0},
    };
    for (const Case& c : table) {
        Situation(c.outs, c.bases);
        if (c.fullCount) m_Book->SetBallCountParameters(2, 3, c.outs);
        // The order is given twice, in the game settings and at the umpire, and both are written
        // in every case so that nothing stays set from the one before.
        InGameManager::GameSettings()->StealMode = c.ordered;
        InGameManager::GameSettings()->StealDelayFrame = c.delay;
        m_Umpire->SetIsStealOccured(c.ordered);
        StartPlay(c.base);
        // This update comes before the pitch and must not count toward the delay, which starts
        // with StartPitching.
        m_Tree.OnUpdate();
        m_Tree.OnMessage(Message(MessageID::StartPitching));
        int stole = 0;
        // The loop ends at the first update that shows Steal, so the number itself is checked: a
        // delay of 0 gives 1 and a delay of 3 gives 3. Five updates leave room beyond the longest
        // delay in the table.
        for (int update = 1; update <= 5 && stole == 0; ++update) {
            m_Tree.OnUpdate();
            if (Thinking().Status() == Status::Steal) stole = update;
        }
        EXPECT_EQ(stole, c.stealsOnUpdate) << c.name;
        if (stole != 0) {
            EXPECT_EQ(Thinking().TargetBase(), InGameExtension::Next(c.base)) << c.name;
            EXPECT_EQ(RunnerLayerIndex(), static_cast<int>(StateRunner::LayerRunner::Steal)) << c.name;
            // A steal uses the same action as an advance on a hit; the status and the layer are
            // what mark it as a steal.
            EXPECT_EQ(m_Runner->CurrentActionID(), ActionID::RunnerNext) << c.name;
        }
    }
    // A pitch caught before any steal starts sends the runner back to his base.
    InGameManager::GameSettings()->StealMode = false;
    m_Umpire->SetIsStealOccured(false);
    Situation(0, {true, false, false});
    StartPlay(BaseType::First);
    m_Tree.OnMessage(Message(MessageID::StartPitching));
    // Both messages arrive before any update, so the catch is known before a steal could have
    // begun.
    m_Tree.OnMessage(Message(MessageID::CatcherCatch));
    m_Tree.OnUpdate();
    EXPECT_EQ(Thinking().Status(), Status::Return);
    EXPECT_EQ(Thinking().TargetBase(), BaseType::First);
}

// The on-base state is tested without the tree, so the record it expects to find, stopped with his
// own base as the target, is written by hand before it is entered.
TEST_F(RunnerStateTest, ACaughtFlySendsOnlyARunnerWhoDecidedToTagUp) {
    struct Case {
        const char* name;
        BaseType base;
        bool decided;
        bool tagsUp;
        Status status;
        BaseType target;
    };
    const std::vector<Case> table = {
        {"tags up from third", BaseType::Third, true, true, Status::MoveUp, BaseType::Home},
        {"tags up from second", BaseType::Second, true, true, Status::MoveUp, BaseType::Third},
        {"decided to stay", BaseType::Second, true, false, Status::Stop, BaseType::Second},
        {"no decision yet", BaseType::Second, false, true, Status::Stop, BaseType::Second},
    };
    for (const Case& c : table) {
        m_Master->Clear();
        m_Runner->EndAction();
        m_Runner->SetupOnBase(c.base);
        m_Master->GetBlackboard()->OffenseWork().Clear();
        StateRunnerOnBase onBase;
        onBase.SetOwner(m_Runner);
        Thinking().SetStatus(Status::Stop);
        Thinking().SetTargetBase(c.base);
        onBase.OnEnter();
        EXPECT_EQ(m_Runner->CurrentActionID(), ActionID::RunnerStop) << c.name;
        // Two flags work together: one says that the decision has been made, the other what it is.
        // In the last case he is marked as tagging up but the decision is still open, and he must
        // stay.
        Thinking().SetThinkTagUpFix(c.decided);
        Thinking().SetTaggingUp(c.tagsUp);
        // The state uses the message up even when the runner stays, so the return value says
        // nothing about whether he goes.
        EXPECT_TRUE(onBase.OnMessage(Message(MessageID::FlyCatched))) << c.name;
        EXPECT_EQ(Thinking().Status(), c.status) << c.name;
        EXPECT_EQ(Thinking().TargetBase(), c.target) << c.name;
        // Other catch messages are not taken by this state; only the caught fly concerns a man
        // waiting to tag up.
        EXPECT_FALSE(onBase.OnMessage(Message(MessageID::BallCatched))) << c.name;
    }
}

TEST_F(RunnerStateTest, ARunnerSentBackToTheBaseHeStandsOnStopsTheRunHeHadBegun) {
    // He stands on his base (linked to home, whose point is the origin, like every base here) and has just set off
    // for the next one when he is sent back to it: the runner ahead holds the next base.
    m_Master->Clear();
    m_Runner->EndAction();
    m_Runner->SetupOnBase(BaseType::Home);
    m_Runner->Object().SetPosition(Vector3::Zero);
    m_Master->GetBlackboard()->OffenseWork().Clear();
    auto* run = m_Master->GetAction<ActionRunnerNext>();
    run->Setup(m_Runner, BaseType::First, false);
    m_Runner->ChangeAction(run);
    // Giving him the action does not yet make him run; the first step does. After one step he has
    // hardly moved, so he is running and still on his base, which is the case wanted here.
    run->Process(GameCharacterController::kFixedStep);
    ASSERT_TRUE(m_Runner->IsRunning());
    ASSERT_TRUE(m_Runner->IsOnBase());
    // The run must be one that can be replaced. The start motion out of a lead, for example, may
    // not be cut short and would make a different case.
    ASSERT_TRUE(m_Runner->CanTransAction());
    Thinking().SetStatus(Status::Return);
    Thinking().SetTargetBase(BaseType::Home);

    StateRunnerReturn back;
    back.SetOwner(m_Runner);
    back.OnEnter();
    // He already stands on the base he is sent to, so the state skips the run back, ends the
    // action under way and goes straight to Stop.
    EXPECT_EQ(back.CurrentStep(), StateRunnerReturn::Step::Stop);
    EXPECT_FALSE(m_Runner->IsRunning());
    EXPECT_EQ(m_Runner->CurrentActionID(), ActionID::None);
    // Entering only ends the run; the record changes to Stop with the update after it.
    back.OnUpdate();
    EXPECT_EQ(Thinking().Status(), Status::Stop);

    // On his base he then stands still, where the run would have carried him on.
    StateRunnerOnBase onBase;
    onBase.SetOwner(m_Runner);
    onBase.OnEnter();
    EXPECT_EQ(m_Runner->CurrentActionID(), ActionID::RunnerStop);
}

TEST_F(RunnerStateTest, ARunnerLeftJustOffTheBaseHeWasSentBackToRunsBackToIt) {
    // Sent back to the base he stands on, his run is ended; whatever left him a step off it, with nothing carrying him
    // on, he runs back to it rather than waiting off the base for ever.
    m_Master->Clear();
    m_Runner->EndAction();
    m_Runner->SetupOnBase(BaseType::Home);
    m_Runner->Object().SetPosition(Vector3::Zero);
    m_Master->GetBlackboard()->OffenseWork().Clear();
    Thinking().SetStatus(Status::Return);
    Thinking().SetTargetBase(BaseType::Home);
    StateRunnerReturn back;
    back.SetOwner(m_Runner);
    back.OnEnter();
    ASSERT_EQ(back.CurrentStep(), StateRunnerReturn::Step::Stop);

    // He is moved only after the state has reached Stop. At 1.6 m he no longer counts as being on
    // the base, and with no action under way nothing would bring him back by itself.
    m_Runner->Object().SetPosition(Vector3(0, 0, 1.6F));
    ASSERT_FALSE(m_Runner->IsOnBase());
    ASSERT_FALSE(m_Runner->IsDoingAction());
    // The way back takes two updates: the first sees that he is off the base and returns to
    // WaitReturn, the second starts the run and moves on to Running.
    back.OnUpdate();
    EXPECT_EQ(back.CurrentStep(), StateRunnerReturn::Step::WaitReturn);
    back.OnUpdate();
    EXPECT_EQ(back.CurrentStep(), StateRunnerReturn::Step::Running);
    EXPECT_EQ(m_Runner->CurrentActionID(), ActionID::RunnerBack);
}

TEST_F(RunnerStateTest, AReturnTurnsRoundOnlyWhenRunningFastAwayFromTheBase) {
    struct Case {
        const char* name;
        Vector3 velocity;
        bool leading;
        bool turns;
    };
    // The base is the origin and he stands 10 m up the +z axis.
    const std::vector<Case> table = {
        {"running away at full speed", Vector3(0, 0, 8), false, true},
        {"running away at a quarter of his speed", Vector3(0, 0, 2), false, false},
        {"running away a little faster than that", Vector3(0, 0, 2.1f), false, true},
        {"running toward the base", Vector3(0, 0, -8), false, false},
        {"running across, 90 degrees off", Vector3(8, 0, 0), false, false},
        {"from a lead", Vector3(0, 0, 8), true, false},
    };
    // The turn needs a speed above a quarter of his 8 m/s: at exactly 2 m/s he does not turn, at
    // 2.1 m/s he does. Direction counts as well, since 8 m/s across or toward the base gives no
    // turn, and a runner coming from a lead does not turn even at full speed away from it.
    for (const Case& c : table) {
        m_Runner->EndAction();
        m_Runner->Object().SetPosition(Vector3(0, 0, 10));
        // Position and velocity are set before the action is prepared, because the choice between
        // turning and running straight back is already made by the time ChangeAction returns.
        m_Runner->UnitMove()->SetVelocity(c.velocity);
        m_Runner->SetIsLeading(c.leading);
        auto* back = m_Master->GetAction<ActionRunnerBack>();
        back->Setup(m_Runner, BaseType::First, c.leading);
        m_Runner->ChangeAction(back);
        // A turn adds a subgoal ahead of the run back, so two subgoals mean that he turns first
        // and one that he runs at once.
        EXPECT_EQ(back->Subgoals().size(), c.turns ? 2u : 1u) << c.name;
        EXPECT_FALSE(m_Runner->IsLeading()) << c.name;
        EXPECT_EQ(m_Runner->CurrentActionID(), ActionID::RunnerBack) << c.name;
        // Before the first step nothing runs: no target of his own, no running, free to be replaced.
        EXPECT_FALSE(m_Runner->IsRunning()) << c.name;
        EXPECT_TRUE(m_Runner->CanTransAction()) << c.name;
        back->Process(GameCharacterController::kFixedStep);
        EXPECT_TRUE(m_Runner->IsRunning()) << c.name;
        EXPECT_EQ(back->TargetOccupation(), BaseType::First) << c.name;
        // The turn may not be cut short once it has begun, while a plain run back can be replaced
        // at any step checked here.
        EXPECT_EQ(m_Runner->CanTransAction(), !c.turns) << c.name;
        m_Runner->SetIsLeading(false);
    }
}

TEST_F(RunnerStateTest, BasePathGeometry) {
    // Each direction lies midway between the leg into the base and the leg out of it. At first he
    // arrives along (1, 0, 1) and leaves along (-1, 0, 1), which add up to +z. The four answers
    // differ although every base point here is the origin, so they do not come from the field's
    // layout.
    EXPECT_TRUE(StateRunnerUtil::GetForwardOnRoundAt(BaseType::First) == Vector3(0, 0, 1));
    EXPECT_TRUE(StateRunnerUtil::GetForwardOnRoundAt(BaseType::Second) == Vector3(-1, 0, 0));
    EXPECT_TRUE(StateRunnerUtil::GetForwardOnRoundAt(BaseType::Third) == Vector3(0, 0, -1));
    EXPECT_TRUE(StateRunnerUtil::GetForwardOnRoundAt(BaseType::Home) == Vector3(1, 0, 0));

    // The sign of x picks the side of the bench: 0 and below give -15, and even 0.01 gives 15. How
    // far up the field he is makes no difference.
    EXPECT_TRUE(ActionRunnerGoAway::BenchPoint(Vector3(0, 0, 27)) == Vector3(-15, 0, -5));
    EXPECT_TRUE(ActionRunnerGoAway::BenchPoint(Vector3(0.01f, 0, 27)) == Vector3(15, 0, -5));
    EXPECT_TRUE(ActionRunnerGoAway::BenchPoint(Vector3(-19, 0, 19)) == Vector3(-15, 0, -5));

    // Slides start 2.8 m short of their aim point, 3.5 m at home; second's aim is 0.141 m to the +x side.
    const Vector3 second(0, 0, 38.8f);
    const Vector3 fromFirst(19.4f, 0, 19.4f);
    const Vector3 aim = second + Vector3(0.14142136f, 0, 0);
    const Vector3 start = ActionRunnerSliding::SlideStartPoint(BaseType::Second, second, fromFirst);
    // The distance is taken from the shifted aim point. Measured from second itself it would be
    // about 2.9 m, so the narrow tolerance also proves the shift.
    EXPECT_NEAR(InGameExtension::HorizontalLength(start, aim), 2.8f, 1e-4f);
    // Home has no sideways shift, so the distance here is taken from the plate's own point, with
    // the runner coming from third.
    EXPECT_NEAR(InGameExtension::HorizontalLength(
                    ActionRunnerSliding::SlideStartPoint(BaseType::Home, Vector3::Zero, Vector3(-19.4f, 0, 19.4f)),
                    Vector3::Zero),
                3.5f, 1e-4f);
}

}  // namespace
}  // namespace Testing
