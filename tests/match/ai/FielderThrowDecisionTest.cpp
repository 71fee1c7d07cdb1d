/*
 * Tests the decisions a fielder makes around a throw or a catch: the height a throw really arrives
 * at, the throwing motion, the safety margins, the reaction allowance and the error rolls. A
 * single center fielder is asked through static helpers, which read the configuration, the
 * umpire's record, the score and the frame counter. Tests change one of those inputs and ask
 * again. Where chance is involved they also compare the count of the defense random stream before
 * and after, since the number of draws is part of the expected behaviour.
 */
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ai/defense/thinking/ThinkingCatchBase.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "tests/match/characters/FielderBody.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using namespace Korvex::AI;
using Defense = InGameControlManager::RandomType;

/// One fielder facing up the field, with the configuration, the umpire and the match's random streams.
class FielderThrowDecisionTest : public ::Testing::EngineTest {
protected:
    // The controls and the AI master come from member initialisers and so exist before this runs.
    // The configuration, the umpire and the score objects are added ahead of master->Setup(), and
    // the fielder after it.
    void SetUp() override {
        data = SceneObject::Create("Global")->AddComponent<GlobalDataManager>();
        umpire = SceneObject::Create("Umpire")->AddComponent<InGameUmpire>();
        // The trailing-side test reaches this object through InGameScoreManager::I().
        const Ref<SceneObject> book = SceneObject::Create("Score");
        book->AddComponent<InGameManager>();
        book->AddComponent<InGameScoreManager>();
        master->Setup();
        fielder = ::Testing::MakeFielderBody(RoleType::Center, "Fielder");
        RunFrames(1);
    }

    // Defense is an alias for the RandomType enum here, so Defense::Defense names that enum's
    // defense stream. Callers take the count before a call and compare it afterwards.
    uint32_t DefenseDraws() const { return controls->randomCount()[static_cast<size_t>(Defense::Defense)]; }

    Ref<InGameControlManager> controls = SceneObject::Create("Controls")->AddComponent<InGameControlManager>();
    Ref<InGameAIMaster> master = SceneObject::Create("AIMaster")->AddComponent<InGameAIMaster>();
    Ref<GlobalDataManager> data;
    Ref<InGameUmpire> umpire;
    Ref<DefenseControllerSkelton> fielder;
};

TEST_F(FielderThrowDecisionTest, TheThrowHeightDrawPlacesTheRealPointAndOnlyTheTooHighOutcomeSailsTheThrow) {
    const float mid = MotionDefine::CatchHeightMid();
    const float low = MotionDefine::CatchHeightLow();
    struct Case {
        std::vector<float> weights;  // best, low, high, too high
        ThrowMotionKind motion;
        float height;
        ThrowErrorType error;
    };
    // One outcome at a time, whatever the draw; the backhand motions aim below the ground when low or high.
    const Case cases[] = {
        {{1, 0, 0, 0}, ThrowMotionKind::Normal, mid, ThrowErrorType::None},
        {{0, 1, 0, 0}, ThrowMotionKind::Normal, low, ThrowErrorType::None},
        {{0, 1, 0, 0}, ThrowMotionKind::Reverse, -mid, ThrowErrorType::None},
        {{0, 0, 1, 0}, ThrowMotionKind::Normal, CharacterDefine::CatchableHeight(), ThrowErrorType::None},
        {{0, 0, 1, 0}, ThrowMotionKind::ReverseHold, -low, ThrowErrorType::None},
        {{0, 0, 0, 1}, ThrowMotionKind::Normal, mid + 1.75f, ThrowErrorType::Up},
    };
    // Both ability factors at 1.
    data->SetConfig(ConfigParameter::Defense_ThrowBestHeightRateCoeff, {0, 100, 1, 1});
    data->SetConfig(ConfigParameter::Defense_ThrowBadHeightRateCoeff, {0, 100, 1, 1});
    for (const Case& c : cases) {
        // Only one weight is non-zero, so the result is known for each possible draw: {0, 1, 0, 0}
        // can only give the low throw.
        data->SetConfig(ConfigParameter::Defense_ThrowHeightRateBase, c.weights);
        // The height of 9 matches none of the expected heights, so a call that left y alone would
        // fail. The x and z values must come back unchanged.
        Vector3 point(3, 9, 40);
        const uint32_t before = DefenseDraws();
        EXPECT_EQ(StateDefenseUtil::SelectThrowErrorTypeAndReflectPosition(fielder, point, c.motion), c.error)
            << EnumName(c.motion);
        EXPECT_FLOAT_EQ(point.y, c.height) << EnumName(c.motion);
        EXPECT_EQ(point.x, 3.0f);
        EXPECT_EQ(point.z, 40.0f);
        // One draw is used even when the weights leave no choice, so the stream advances equally
        // for each outcome.
        EXPECT_EQ(DefenseDraws(), before + 1);
    }
    // Once an error is on the record, the throw arrives at the middle height and the stream is left alone.
    umpire->ThrowErrorRole = RoleType::Short;
    // The last case's weights {0, 0, 0, 1} are still configured, so a roll here would give Up at
    // mid + 1.75. None at mid shows that the roll is skipped, although the recorded error belongs
    // to the shortstop and not to this fielder.
    Vector3 point(3, 9, 40);
    const uint32_t before = DefenseDraws();
    EXPECT_EQ(StateDefenseUtil::SelectThrowErrorTypeAndReflectPosition(fielder, point, ThrowMotionKind::Normal),
              ThrowErrorType::None);
    EXPECT_FLOAT_EQ(point.y, mid);
    EXPECT_EQ(DefenseDraws(), before);
}

TEST_F(FielderThrowDecisionTest, ThrowMotionsFollowTheSideOfTheTargetAndTheLengthOfTheThrow) {
    // Facing +z from the origin. For a right-handed thrower the glove side is to his left (-x).
    fielder->SetPosition(Vector3::Zero);
    // The velocity gives him his facing. Because he stands at the origin, each target's
    // coordinates are also its offset from him.
    fielder->UnitMove()->SetVelocity(Vector3(0, 0, 1));
    EXPECT_EQ(StateDefenseUtil::SelectThrowMotionOutfielder(fielder, Vector3(1, 0, 30)), ThrowMotionKind::Normal);
    EXPECT_EQ(StateDefenseUtil::SelectThrowMotionOutfielder(fielder, Vector3(1, 0, -30)), ThrowMotionKind::Back);
    // The limit of 12.5 is inclusive: a throw of exactly that length is a full relay, and one of
    // 12.49 is the short motion. A float holds 12.5 exactly, so the edge case does not hang on
    // rounding.
    EXPECT_EQ(StateDefenseUtil::SelectThrowMotionRelay(fielder, Vector3(0, 0, 12.5f)), ThrowMotionKind::Relay);
    EXPECT_EQ(StateDefenseUtil::SelectThrowMotionRelay(fielder, Vector3(0, 0, 12.49f)), ThrowMotionKind::RelayShort);
    // Base covers pass a side that is already classified, so no target point is needed.
    EXPECT_EQ(StateDefenseUtil::SelectThrowMotionBaseCover(fielder, ThrowSide::DominantHand),
              ThrowMotionKind::QuickCenter);
    EXPECT_EQ(StateDefenseUtil::SelectThrowMotionBaseCover(fielder, ThrowSide::Back),
              ThrowMotionKind::QuickNonDominantHand);
    // Straight ahead and toward the glove side he steps into the throw; toward his throwing hand
    // at +x he uses the quick motion.
    EXPECT_EQ(StateDefenseUtil::SelectThrowMotionKillRunner(fielder, Vector3(0, 0, 20), BaseType::Third),
              ThrowMotionKind::StepCenter);
    EXPECT_EQ(StateDefenseUtil::SelectThrowMotionKillRunner(fielder, Vector3(20, 0, 0), BaseType::Third),
              ThrowMotionKind::QuickDominantHand);
    EXPECT_EQ(StateDefenseUtil::SelectThrowMotionKillRunner(fielder, Vector3(-20, 0, 0), BaseType::Third),
              ThrowMotionKind::StepNonDominantHand);
}

TEST_F(FielderThrowDecisionTest, TheMarginsComeFromTheConfigurationTruncatedOrFallBackToTheBuiltInFrames) {
    using Type = StateDefenseUtil::MarginThrowFrameType;
    // Nothing is configured yet, so these three are the built-in frames.
    EXPECT_EQ(StateDefenseUtil::GetMarginThrowFrame(Type::NOT_FLY_CAREFUL), 30);
    EXPECT_EQ(StateDefenseUtil::GetMarginThrowFrame(Type::NOT_FLY), 4);
    EXPECT_EQ(StateDefenseUtil::GetMarginThrowFrame(Type::FLY), 30);
    // The values are listed as careful, not fly, fly. The fractions are cut off and not rounded:
    // 20.9 gives 20, where rounding would give 21.
    data->SetConfig(ConfigParameter::AI_MarginDefenseFrame, {20.9f, 6.5f, 40.1f});
    EXPECT_EQ(StateDefenseUtil::GetMarginThrowFrame(Type::NOT_FLY_CAREFUL), 20);
    EXPECT_EQ(StateDefenseUtil::GetMarginThrowFrame(Type::NOT_FLY), 6);
    EXPECT_EQ(StateDefenseUtil::GetMarginThrowFrame(Type::FLY), 40);
}

TEST_F(FielderThrowDecisionTest, TheReactionAllowanceRunsDownOverTheFirstSixFramesOfThePlay) {
    // The center fielder has no frames of his own to start defending, and no reaction rows here.
    EXPECT_EQ(ThinkingCatchBase::GetReactionRate(fielder), 6);
    controls->StartFrameCount();
    RunFrames(4);
    EXPECT_EQ(controls->FrameCounter(), 4);
    // Four frames into the play, 6 - 4 = 2 remain.
    EXPECT_EQ(ThinkingCatchBase::GetReactionRate(fielder), 2);
    RunFrames(4);
    // After eight frames the difference would be 6 - 8 = -2; the allowance stops at 0 and does not
    // go negative.
    EXPECT_EQ(ThinkingCatchBase::GetReactionRate(fielder), 0);
}

TEST_F(FielderThrowDecisionTest, ErrorRollsDrawNothingWhileTheFieldingSideTrails) {
    // Home fields in the top of the inning: trailing 0-1 turns planned errors off.
    InGameScoreManager::I()->AddScore(1, HomeAway::AWAY);
    // An ASSERT, because the checks below only mean something while errors are disabled.
    ASSERT_FALSE(master->IsErrorEnabled());
    const uint32_t before = DefenseDraws();
    // Each of these answers no before reaching the random stream, which the unchanged count below
    // confirms for all four together.
    EXPECT_FALSE(ThinkingCatchBase::SelectWhetherToStopError(fielder));
    EXPECT_FALSE(ThinkingCatchBase::SelectWhetherToRunningError(fielder));
    EXPECT_FALSE(ThinkingCatchBase::SelectWhetherToDivingError(fielder, 1.6f));
    EXPECT_FALSE(ThinkingCatchBase::SelectWhetherToJumpingError(fielder, 2.2f));
    EXPECT_EQ(DefenseDraws(), before);
    // Outfielders fumble, never let the ball through, and draw nothing to decide it.
    EXPECT_TRUE(ThinkingCatchBase::SelectWhetherFumbleOrTunnel(fielder));
    EXPECT_EQ(DefenseDraws(), before);
}

}  // namespace
}  // namespace Korvex
