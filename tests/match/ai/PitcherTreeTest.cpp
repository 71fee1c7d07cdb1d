/*
 * Checks the pitcher's decisions from the smallest rule up to the whole tree. The reading of the
 * count, the verdict on a change and the catch of a ball hit back at him are tested by handing
 * values straight in, with no scene. The draw of aggressiveness needs the control manager, because
 * it takes its random numbers from there and the test counts them. The last engine test enters the
 * full tree without a match and follows it to the pitch.
 */
#include <set>

#include "src/match/ai/Blackboard.h"
#include "src/match/ai/pitcher/StatePitcher.h"
#include "src/match/ai/pitcher/StatePitcherComeBacker.h"
#include "src/match/ai/pitcher/StatePitcherPitching.h"
#include "src/match/ai/pitcher/StatePitcherThinkChange.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Korvex;
using namespace Korvex::AI;
using Mind = StatePitcherPitching::MindInTheBallCount;
using Relief = StatePitcherThinkChange::ReliefType;

// All twelve counts are listed. Apart from four special ones, the lead decides: one strike ahead
// is AheadABit (0-1, 1-2), level is Par, one ball ahead is BehindABit and two are Behind (2-0,
// 3-1). 0-0 and 3-2 would fit Par and BehindABit but have rows of their own.
TEST(PitcherMindTest, TheCountPicksTheRowOfAggressiveness) {
    const struct {
        int balls, strikes;
        Mind mind;
    } cases[] = {
        {0, 0, Mind::Neutral},    {3, 2, Mind::FullCount},  {3, 0, Mind::BehindPretty}, {0, 2, Mind::Ahead},
        {0, 1, Mind::AheadABit},  {1, 2, Mind::AheadABit},  {1, 1, Mind::Par},          {2, 2, Mind::Par},
        {1, 0, Mind::BehindABit}, {2, 1, Mind::BehindABit}, {2, 0, Mind::Behind},       {3, 1, Mind::Behind},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatePitcherPitching::MindOfCount(c.balls, c.strikes), c.mind) << c.balls << "-" << c.strikes;
    }
}

class PitcherChangeTest : public ::testing::Test {
protected:
    // A starter in the fourth of nine innings, the inning being 0-based, with plenty left and no
    // run allowed. Each test changes only the fields its rule looks at.
    static StatePitcherThinkChange::Situation Starter() {
        StatePitcherThinkChange::Situation s;
        s.isStarter = true;
        s.inning = 3;
        s.inningMax = 9;
        s.remaining = 80;
        s.currentStamina = 80;
        return s;
    }
    bool Decide(const StatePitcherThinkChange::Situation& s, Relief& named) const {
        return StatePitcherThinkChange::Decide(s, m_Present, named);
    }

    // Indexed by relief type, this tells the decision which roles the bullpen can fill. All start
    // as present, and a test switches one off to see what is chosen instead.
    std::array<bool, StatePitcherThinkChange::ReliefTypeNum> m_Present{true, true, true, true, true, true};
};

TEST_F(PitcherChangeTest, AFreshStarterStaysAfterAnEarlyRunAndATiredOneGoes) {
    Relief named = Relief::None;
    auto s = Starter();
    EXPECT_FALSE(Decide(s, named));  // no run allowed: never, even out of stamina
    s.currentStamina = 0;
    EXPECT_FALSE(Decide(s, named));

    // One run in the fourth, with most of his stamina left: the rest is compared in percent.
    s = Starter();
    s.runsAllowed = 1;
    s.innings = 3;
    s.remaining = 90;
    EXPECT_FALSE(Decide(s, named));
    // Only the remaining stamina changes, from 90 to 14, so it alone turns the answer. None as the
    // named role means that a change is wanted but no particular reliever.
    s.remaining = 14;
    EXPECT_TRUE(Decide(s, named));
    EXPECT_EQ(named, Relief::None);

    // More runs than the innings left allow.
    s = Starter();
    // Inning index 3 of nine leaves five innings after this one, and six runs are more than that.
    // His stamina is still 80, so tiredness plays no part.
    s.runsAllowed = 6;
    s.innings = 3;
    EXPECT_TRUE(Decide(s, named));

    // At the start of the last inning, tired, in a save situation: the closer.
    s = Starter();
    s.runsAllowed = 1;
    s.inning = 8;
    s.innings = 8;
    s.finished = true;
    s.remaining = 20;
    s.save = true;
    EXPECT_TRUE(Decide(s, named));
    EXPECT_EQ(named, Relief::Close);
    // Inning index 8 is the last of nine, so none are left and his single run already exceeds
    // them. The role still holds Close from the call before; that it reads None afterwards shows
    // that the decision writes it afresh.
    m_Present[static_cast<size_t>(Relief::Close)] = false;
    EXPECT_TRUE(Decide(s, named));  // without a closer, his run is more than the no innings left allow
    EXPECT_EQ(named, Relief::None);
}

// For a reliever two innings are enough, but in an early inning he stays until three. A pitcher
// who is neither starter nor reliever goes after one. No runs or tiredness are set, so innings
// pitched alone decide.
TEST_F(PitcherChangeTest, RelieversGoAfterTwoInningsOrThreeEarlyAndOthersAfterOne) {
    Relief named = Relief::None;
    StatePitcherThinkChange::Situation s;
    s.isReliever = true;
    s.inning = 6;
    s.innings = 2;
    EXPECT_TRUE(Decide(s, named));
    s.earlyInning = true;
    EXPECT_FALSE(Decide(s, named));
    s.innings = 3;
    EXPECT_TRUE(Decide(s, named));

    StatePitcherThinkChange::Situation other;
    other.innings = 0;
    EXPECT_FALSE(Decide(other, named));
    other.innings = 1;
    EXPECT_TRUE(Decide(other, named));
}

using PitcherTreeTest = EngineTest;

TEST_F(PitcherTreeTest, AggressivenessTakesOneDrawEvenWithoutWeights) {
    const Ref<InGameControlManager> control = SceneObject::Create("Control")->AddComponent<InGameControlManager>();
    // A fixed seed makes the sequence repeatable, which the check for all four outcomes below
    // relies on.
    control->SetRandomSeed(3);
    const auto draws = [&control] {
        return control->randomCount()[static_cast<size_t>(InGameControlManager::RandomType::Default)];
    };
    EXPECT_EQ(StatePitcherPitching::DecideAggressivity({0, 0, 0, 0}), CourseAggressivity::None);
    // The draw is taken even though the weights leave nothing to choose, so the position in the
    // random sequence does not depend on the weights.
    EXPECT_EQ(draws(), 1u);
    for (int i = 0; i < 20; ++i) {
        // Only the third weight is above zero, so every draw must land on Strong.
        EXPECT_EQ(StatePitcherPitching::DecideAggressivity({0, 0, 5, 0}), CourseAggressivity::Strong);
    }
    std::set<CourseAggressivity> seen;
    for (int i = 0; i < 200; ++i) seen.insert(StatePitcherPitching::DecideAggressivity({1, 1, 1, 1}));
    EXPECT_EQ(seen.size(), 4u);
    // 1 draw without weights, 20 with a single weight and 200 with equal ones: exactly one per
    // call.
    EXPECT_EQ(draws(), 221u);
}

TEST_F(PitcherTreeTest, WithNoBallOnTheFieldThePitcherGoesFromHisThoughtToThePitch) {
    // No match around it: no change is considered, and the top layer moves on to the pitch in the same step.
    StatePitcher tree;
    tree.OnEnter();
    EXPECT_EQ(tree.RootLayer().ActiveIndex(), static_cast<int>(StatePitcher::LayerPitcher::Pitching));
    auto* pitching = dynamic_cast<StatePitcherPitching*>(tree.RootLayer().ActiveChild());
    // The pointer is used right below, so the test has to stop here if another state is active.
    ASSERT_NE(pitching, nullptr);
    tree.OnUpdate();  // without the AI master's leave to pitch, he waits for the batter
    EXPECT_EQ(pitching->CurrentStep(), StatePitcherPitching::Step::WaitBatter);
    EXPECT_EQ(tree.RootLayer().ChildrenNum(), 4);
    tree.Initialize();
    // Initialize leaves the tree with no active child, so it has to be entered again before it can
    // run.
    EXPECT_FALSE(tree.RootLayer().IsChildActive());
}

TEST(PitcherComeBackerTest, HeightAndSideOfTheBallPickTheCatchMotion) {
    // A right-handed pitcher on level ground: his glove side is toward first base (+x).
    const struct {
        Vector3 point;
        CatchMotionKind motion;
        CatchSide side;
    } cases[] = {
        {{0.2f, 1.0f, 5.0f}, CatchMotionKind::ComeBackerCenter, CatchSide::Center},
        {{0.0f, 0.3f, 5.0f}, CatchMotionKind::ComeBackerUnder, CatchSide::Center},
        {{0.3f, 1.0f, 5.0f}, CatchMotionKind::ComeBackerNonDominantHand, CatchSide::NonDominantHand},
        {{-0.3f, 1.0f, 5.0f}, CatchMotionKind::ComeBackerDominantHand, CatchSide::DominantHand},
        {{0.0f, 2.5f, 5.0f}, CatchMotionKind::ComeBackerNonDominantHand, CatchSide::NonDominantHand},
    };
    // Height and side are tried in turn: at x 0.2 the ball is still central, at 0.3 it goes to one
    // hand. At height 0.3 it is taken from below, and at 2.5 with the glove hand although x is 0.
    for (const auto& c : cases) {
        StatePitcherComeBacker state;
        CatchData data;
        data.SetCatchPoint(c.point);
        EXPECT_EQ(state.DecideCatchMotion(data), c.motion) << c.point.x << ", " << c.point.y;
        // The side is kept in the state by the call above, so it can only be read after the motion
        // has been decided.
        EXPECT_EQ(state.Side(), c.side);
    }
}

}  // namespace
}  // namespace Testing
