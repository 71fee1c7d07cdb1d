/*
 * Pins the values that the motion lookups return and the rules that sort a direction into a side.
 * The first test samples rows of the catch, throw, throw-catch, turn-round and defense tables,
 * with frames as whole numbers of fixed steps. The second turns a facing and a direction into a
 * run or throw side, with flags for the throwing hand and for allowing a throw to the back.
 */
#include "src/match/characters/MotionDefine.h"

namespace Korvex {
namespace {

TEST(MotionDefineTest, LookupsGiveFixedStepFramesOfTheStoredRows) {
    EXPECT_EQ(MotionDefine::CatchFrame(CatchMotionKind::CatchStopHigh), 24);
    EXPECT_EQ(MotionDefine::CatchEndFrame(CatchMotionKind::CatchStopHigh), 30);
    EXPECT_EQ(MotionDefine::CatchFrame(CatchMotionKind::BackCatch), 54);
    EXPECT_EQ(MotionDefine::CatchEndFrame(CatchMotionKind::RunCatchDominantHandBack), 144);
    EXPECT_FLOAT_EQ(MotionDefine::CatchDistance(CatchMotionKind::JumpDominantHand), 2.4f);
    EXPECT_EQ(MotionDefine::ThrowFrame(ThrowMotionKind::QuickNonDominantHand), 24);
    EXPECT_EQ(MotionDefine::ThrowFrame(ThrowMotionKind::Assist), 58);
    EXPECT_FLOAT_EQ(MotionDefine::ThrowThrowingScaling(ThrowMotionKind::TossDominantHand), 0.5f);
    EXPECT_FLOAT_EQ(MotionDefine::ThrowRotAngle(ThrowMotionKind::Back), 180.0f);
    EXPECT_EQ(MotionDefine::ThrowCatchFrame(ThrowCatchMotionKind::Normal), 0);
    EXPECT_EQ(MotionDefine::ThrowCatchFrame(ThrowCatchMotionKind::Relay), 20);
    EXPECT_EQ(MotionDefine::ThrowCatchInFrame(ThrowCatchMotionKind::Relay), 18);
    EXPECT_EQ(MotionDefine::GetTurnRoundStartFrame(CatchSide::DominantHand, CatchHeight::Middle), 16);
    EXPECT_EQ(MotionDefine::GetTurnRoundFrame(CatchSide::DominantHand, CatchHeight::Middle), 140);
    EXPECT_EQ(MotionDefine::GetTurnRoundDataIndex(CatchSide::NonDominantHand, CatchHeight::PickUp), 9);
    // A side and height without a turn-round row throws; it does not fall back to another row or
    // to zero.
    EXPECT_THROW(MotionDefine::GetTurnRoundFrame(CatchSide::Center, CatchHeight::PickUp), std::out_of_range);
    EXPECT_EQ(MotionDefine::GetFrameToDefense(RoleType::Pitcher), 20);
    EXPECT_EQ(MotionDefine::GetFrameToDefense(RoleType::Catcher), 44);
    // A role without a delay gives 0, which callers can use like any other frame count.
    EXPECT_EQ(MotionDefine::GetFrameToDefense(RoleType::First), 0);
}

TEST(MotionDefineTest, SidesFollowTheThrowingHandAndBackOnlyWhenAsked) {
    const Engine::Vector3 ahead(0, 0, 1);
    EXPECT_EQ(MotionDefine::GetRunSide(ahead, {1, 0, 0}, false), RunSide::DominantHand);
    EXPECT_EQ(MotionDefine::GetRunSide(ahead, {-1, 0, 0}, false), RunSide::NonDominantHand);
    // The third argument mirrors the sides: the same +x direction that was the dominant hand's
    // becomes the other hand's.
    EXPECT_EQ(MotionDefine::GetRunSide(ahead, {1, 0, 0}, true), RunSide::NonDominantHand);
    // This direction is about 37 degrees off straight ahead and still counts as the center.
    EXPECT_EQ(MotionDefine::GetRunSide(ahead, {0.6f, 0, 0.8f}, false), RunSide::Center);
    EXPECT_EQ(MotionDefine::GetThrowSide(ahead, {0, 0, -1}, false, true), ThrowSide::Back);
    // With the back not allowed, a throw straight behind still needs a side and gets the dominant
    // hand's.
    EXPECT_EQ(MotionDefine::GetThrowSide(ahead, {0, 0, -1}, false, false), ThrowSide::DominantHand);
    // For a throw, even 60 degrees off straight ahead is still the center.
    EXPECT_EQ(MotionDefine::GetThrowSide(ahead, {0.8660254f, 0, 0.5f}, false, true), ThrowSide::Center);
}

}  // namespace
}  // namespace Korvex
