/*
 * Holds the constant tables of the catch, receive, throw and turn-round motions and answers
 * lookups into them. A kind is cast to its row index, Row or TurnRoundRow refuses an index outside
 * the table with std::out_of_range, and the wanted field is returned. Frame counts pass through
 * ToFixed on the way out, while distances, heights, angles and scalings go out as stored. Two
 * further methods sort a direction into a side by a dot and a cross product.
 */
#include "src/match/characters/MotionDefine.h"

#include <array>
#include <stdexcept>

#include "engine/base/Format.h"
#include "src/match/characters/CharacterDefine.h"

namespace Korvex {

namespace {

using CatchRow = MotionDefine::CatchMotionData;
using ThrowRow = MotionDefine::ThrowMotionData;

constexpr CatchRow Catch(int frame, float distance, int frameAtCatch) {
    return {{frame, distance, 0.0f}, frameAtCatch};
}

// Rows stand in the order of CatchMotionKind, whose value is the index, so a kind added or moved
// there needs the same change here. Too many rows fail to compile, but too few leave default rows
// with zero frames, which the range check in Row cannot notice.
constexpr std::array<CatchRow, MotionDefine::CatchMotionCount> m_CatchMotionData = {
    Catch(15, 0, 12),     // CatchStopHigh
    Catch(15, 0, 9),      // CatchStopMiddle
    Catch(15, 0, 6),      // CatchStopLow
    Catch(15, 0, 12),     // RunCatchNonDominantHandHigh
    Catch(15, 0, 12),     // RunCatchNonDominantHandMiddle
    Catch(15, 0, 12),     // RunCatchNonDominantHandLow
    Catch(15, 0, 12),     // RunCatchCenterHigh
    Catch(15, 0, 12),     // RunCatchCenterMiddle
    Catch(15, 0, 12),     // RunCatchCenterLow
    Catch(15, 0, 12),     // RunCatchDominantHandHigh
    Catch(15, 0, 12),     // RunCatchDominantHandMiddle
    Catch(15, 0, 12),     // RunCatchDominantHandLow
    Catch(15, 0, 9),      // PickUp
    Catch(30, 2.4f, 9),   // JumpNonDominantHand
    Catch(30, 2.4f, 9),   // JumpDominantHand
    Catch(38, 2.2f, 9),   // DivingNonDominantHand
    Catch(38, 2.2f, 9),   // DivingDominantHand
    Catch(38, 2.1f, 12),  // SlidingCenter
    Catch(30, 0, 9),      // ComeBackerNonDominantHand
    Catch(27, 0, 9),      // ComeBackerDominantHand
    Catch(60, 0, 8),      // ComeBackerCenter
    Catch(30, 0, 13),     // ComeBackerUnder
    Catch(50, 0, 27),     // BackCatch
    Catch(45, 0, 15),     // VerticalJump
    Catch(28, 0, 28),     // Assist
    Catch(72, 0, 12),     // RunCatchNonDominantHandBack
    Catch(72, 0, 12),     // RunCatchDominantHandBack
};

constexpr std::array<CatchRow, 4> m_TryCatchMotionData = {
    Catch(30, 3.0f, 0),   // Stop
    Catch(38, 2.2f, 9),   // Diving
    Catch(30, 3.0f, 10),  // Try
    Catch(30, 3.0f, 6),   // CatcherTry
};

// This and the next two arrays are parallel, indexed by ThrowCatchMotionKind: ForceLow reads 6, 12
// and 0.0f, Relay 10, 9 and 0.0f. A new kind needs an entry in all three.
constexpr std::array<int, 7> m_ThrowCatchFrameFromLoop = {0, 0, 0, 0, 6, 0, 10};
constexpr std::array<int, 7> m_ThrowCatchInFrame = {12, 12, 12, 12, 12, 12, 9};
constexpr std::array<float, 7> m_ThrowCatchHeight = {1.35f, 1.0f, 0.6f, 0.3f, 0.0f, 0.0f, 0.0f};

/// Turn-round catches by height × 3 + side; rows without a motion have frame 0.
constexpr std::array<CatchRow, 10> m_ComeBackerMotionData = {
    Catch(34, 0, 6), Catch(34, 0, 6), Catch(60, 0, 6),  // High
    Catch(60, 0, 8), Catch(60, 0, 8), Catch(70, 0, 8),  // Middle
    Catch(34, 0, 6), Catch(34, 0, 6), Catch(60, 0, 6),  // Low
    Catch(70, 0, 9),                                    // PickUp, glove side only
};

// MotionData.Distance stays 0 for throws; their travel is in MoveDistance, which is what
// ThrowMoveDistance returns.
constexpr ThrowRow Throw(int frame, float rotation, int frameAtThrow, float moveDistance, float scaling) {
    return {{frame, 0.0f, 0.0f}, rotation, frameAtThrow, moveDistance, scaling};
}

constexpr std::array<ThrowRow, MotionDefine::ThrowMotionCount> m_ThrowMotionData = {
    Throw(0, -90, 12, 0, 1.0f),      // QuickNonDominantHand
    Throw(90, 0, 19, 0.5f, 1.0f),    // QuickCenter
    Throw(0, 90, 19, 0, 1.0f),       // QuickDominantHand
    Throw(0, -90, 26, 0, 0.8f),      // ReverseHold
    Throw(0, -90, 19, 2.5f, 0.8f),   // Reverse
    Throw(0, 0, 29, 2.0f, 1.0f),     // StepCenter
    Throw(98, -90, 26, 1.0f, 1.0f),  // StepNonDominantHand
    Throw(0, 0, 19, 1.8f, 1.0f),     // Normal
    Throw(0, -180, 24, 0, 1.0f),     // Relay
    Throw(0, -180, 27, 0, 1.0f),     // RelayShort
    Throw(75, 180, 17, 1.0f, 1.0f),  // Back
    Throw(60, 0, 12, 1.0f, 0.5f),    // TossNonDominantHand
    Throw(60, 0, 12, 1.0f, 0.5f),    // TossDominantHand
    Throw(134, 0, 29, 1.0f, 1.0f),   // Assist
};

template <class Table>
const auto& Row(const Table& table, int index, const char* what) {
    // The test is made on the signed index, so that a negative enum value is refused before the
    // cast to size_t could turn it into a huge one.
    if (index < 0 || index >= static_cast<int>(table.size()))
        throw std::out_of_range(Engine::Format("{0}: no motion {1}", what, index));
    return table[static_cast<size_t>(index)];
}

const CatchRow& TurnRoundRow(CatchSide side, CatchHeight height) {
    const int index = MotionDefine::GetTurnRoundDataIndex(side, height);
    // The side is checked apart from the index because Back, 3, would otherwise spill into the
    // next height: at High it gives 3 + 0 × 3 = 3, the NonDominantHand row of Middle. The index
    // check then refuses PickUp for Center and DominantHand, 10 and 11, past the last row, 9.
    if (static_cast<int>(side) < 0 || static_cast<int>(side) > 2 || index < 0 ||
        index >= static_cast<int>(m_ComeBackerMotionData.size()))
        throw std::out_of_range(Engine::Format("turn-round catch: no motion for side {0} at height {1}",
                                               static_cast<int>(side), static_cast<int>(height)));
    return m_ComeBackerMotionData[static_cast<size_t>(index)];
}

// Goes from 30 to 60 frames a second: a catch at frame 12 becomes step 24.
constexpr int ToFixed(int motionFrames) {
    return motionFrames * MotionDefine::MOTION_TARGET_FRAME_RATE;
}

}  // namespace

const MotionDefine::CatchMotionData& MotionDefine::CatchRow(CatchMotionKind motKind) {
    return Row(m_CatchMotionData, static_cast<int>(motKind), "catch");
}

const MotionDefine::CatchMotionData& MotionDefine::TryCatchRow(TryCatchMotionKind motKind) {
    return Row(m_TryCatchMotionData, static_cast<int>(motKind), "try catch");
}

const MotionDefine::ThrowMotionData& MotionDefine::ThrowRow(ThrowMotionKind motKind) {
    return Row(m_ThrowMotionData, static_cast<int>(motKind), "throw");
}

int MotionDefine::CatchFrame(CatchMotionKind motKind) {
    return ToFixed(CatchRow(motKind).FrameAtCatch);
}

int MotionDefine::CatchEndFrame(CatchMotionKind motKind) {
    return ToFixed(CatchRow(motKind).MotionData.Frame);
}

float MotionDefine::CatchDistance(CatchMotionKind motKind) {
    return CatchRow(motKind).MotionData.Distance;
}

int MotionDefine::TryCatchFrame(TryCatchMotionKind motKind) {
    return ToFixed(TryCatchRow(motKind).FrameAtCatch);
}

int MotionDefine::TryCatchEndFrame(TryCatchMotionKind motKind) {
    return ToFixed(TryCatchRow(motKind).MotionData.Frame);
}

float MotionDefine::TryCatchDistance(TryCatchMotionKind motKind) {
    return TryCatchRow(motKind).MotionData.Distance;
}

int MotionDefine::ThrowCatchFrame(ThrowCatchMotionKind motKind) {
    return ToFixed(Row(m_ThrowCatchFrameFromLoop, static_cast<int>(motKind), "receive"));
}

int MotionDefine::ThrowCatchInFrame(ThrowCatchMotionKind motKind) {
    return ToFixed(Row(m_ThrowCatchInFrame, static_cast<int>(motKind), "receive"));
}

float MotionDefine::ThrowCatchHeight(ThrowCatchMotionKind motKind) {
    return Row(m_ThrowCatchHeight, static_cast<int>(motKind), "receive");
}

// The start is the row's FrameAtCatch: Center at Middle is row 1 + 1 × 3 = 4, which gives 8 × 2 =
// 16 here and 60 × 2 = 120 from GetTurnRoundFrame.
int MotionDefine::GetTurnRoundStartFrame(CatchSide side, CatchHeight height) {
    return ToFixed(TurnRoundRow(side, height).FrameAtCatch);
}

int MotionDefine::GetTurnRoundFrame(CatchSide side, CatchHeight height) {
    return ToFixed(TurnRoundRow(side, height).MotionData.Frame);
}

int MotionDefine::ThrowFrame(ThrowMotionKind motKind) {
    return ToFixed(ThrowRow(motKind).FrameAtThrow);
}

float MotionDefine::ThrowRotAngle(ThrowMotionKind motKind) {
    return ThrowRow(motKind).Rotation;
}

float MotionDefine::ThrowMoveDistance(ThrowMotionKind motKind) {
    return ThrowRow(motKind).MoveDistance;
}

float MotionDefine::ThrowThrowingScaling(ThrowMotionKind motKind) {
    return ThrowRow(motKind).ThrowingScaling;
}

int MotionDefine::GetFrameToDefense(RoleType role) {
    if (role == RoleType::Pitcher) return ToFixed(TRANS_FRAME_PITCHER);
    if (role == RoleType::Catcher) return ToFixed(TRANS_FRAME_CATCHER);
    return 0;
}

float MotionDefine::CatchHeightLow() {
    return 0.3f * CharacterDefine::CatchableHeight();
}

float MotionDefine::CatchHeightMid() {
    return 0.7f * CharacterDefine::CatchableHeight();
}

RunSide MotionDefine::GetRunSide(Engine::Vector3 from, Engine::Vector3 to, bool isLeftHand) {
    // For unit vectors the dot product is the cosine of the angle between them, so Center reaches
    // to about 60 degrees on either side. Other lengths scale the product and shift that limit.
    if (Engine::Vector3::Dot(from, to) >= 0.49999997f) return RunSide::Center;
    // With from along +z and to along +x the y is positive, which means DominantHand for a
    // right-hander. Exactly opposite vectors give 0 and fall to that same side.
    RunSide side = Engine::Vector3::Cross(from, to).y < 0.0f ? RunSide::NonDominantHand : RunSide::DominantHand;
    if (isLeftHand) side = side == RunSide::NonDominantHand ? RunSide::DominantHand : RunSide::NonDominantHand;
    return side;
}

ThrowSide MotionDefine::GetThrowSide(Engine::Vector3 from, Engine::Vector3 to, bool isLeftHand, bool thinkBack) {
    // The cast by number holds because RunSide and ThrowSide list the same names in the same
    // order.
    const ThrowSide side = static_cast<ThrowSide>(static_cast<int>(GetRunSide(from, to, isLeftHand)));
    // Beyond about 135 degrees, for unit vectors, Back replaces the side; without thinkBack such a
    // throw keeps the side that GetRunSide found.
    if (thinkBack && Engine::Vector3::Dot(from, to) < -0.70710677f) return ThrowSide::Back;
    return side;
}

}  // namespace Korvex
