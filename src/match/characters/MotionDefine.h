/*
 * Names the fielding motions and sides and declares the lookups of their timing, reach and
 * direction. The values of the motion kinds serve as row indexes for the tables behind the
 * lookups, so their order is part of the data. Methods that return a frame count have already
 * doubled it to the fixed step, whereas the Row methods and the frame constants give undoubled
 * values. The class keeps no changing state, so its lookups can be called in any order.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflect/Enum.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {

NAMED_ENUM(CatchMotionKind, int, CatchStopHigh, CatchStopMiddle, CatchStopLow, RunCatchNonDominantHandHigh,
           RunCatchNonDominantHandMiddle, RunCatchNonDominantHandLow, RunCatchCenterHigh, RunCatchCenterMiddle,
           RunCatchCenterLow, RunCatchDominantHandHigh, RunCatchDominantHandMiddle, RunCatchDominantHandLow, PickUp,
           JumpNonDominantHand, JumpDominantHand, DivingNonDominantHand, DivingDominantHand, SlidingCenter,
           ComeBackerNonDominantHand, ComeBackerDominantHand, ComeBackerCenter, ComeBackerUnder, BackCatch,
           VerticalJump, Assist, RunCatchNonDominantHandBack, RunCatchDominantHandBack)
NAMED_ENUM(TryCatchMotionKind, int, Stop, Diving, Try, CatcherTry)
NAMED_ENUM(ThrowCatchMotionKind, int, ForceHigh, ForceSemiHigh, Force, ForceSemiLow, ForceLow, Normal, Relay)
NAMED_ENUM(ThrowMotionKind, int, QuickNonDominantHand, QuickCenter, QuickDominantHand, ReverseHold, Reverse,
           StepCenter, StepNonDominantHand, Normal, Relay, RelayShort, Back, TossNonDominantHand, TossDominantHand,
           Assist)
NAMED_ENUM(CatchSide, int, NonDominantHand, Center, DominantHand, Back)
NAMED_ENUM(CatchHeight, int, High, Middle, Low, PickUp)
NAMED_ENUM(RunSide, int, NonDominantHand, Center, DominantHand, Back)
NAMED_ENUM(ThrowSide, int, NonDominantHand, Center, DominantHand, Back)

/// The length of a motion and how far it carries the body.
struct MotionData {
    /// In frames of the 30 frames-a-second motion data.
    int Frame = 0;
    float Distance = 0.0f;
    float LastSpeed = 0.0f;
};

/// The timing and reach of the fielders' catch, receive and throw motions, as the animations hold them. Stored
/// frames are of the 30 frames-a-second motion data; every frame that a lookup returns is of the 1/60 s fixed step.
class MotionDefine {
public:
    struct CatchMotionData {
        // The type is written with its namespace because the member takes the same name and hides
        // it within the struct.
        Korvex::MotionData MotionData;
        int FrameAtCatch = 0;
    };
    struct ThrowMotionData {
        Korvex::MotionData MotionData;
        float Rotation = 0.0f;
        int FrameAtThrow = 0;
        float MoveDistance = 0.0f;
        float ThrowingScaling = 1.0f;
    };

    static constexpr int MOTION_DATA_FPS = 30;
    // A multiplier, not a rate: 30 × 2 gives the 60 steps a second of the fixed step. A stored
    // frame has to be multiplied by it exactly once.
    static constexpr int MOTION_TARGET_FRAME_RATE = 2;
    // This and the other frame constants down to TRANS_FRAME_CATCHER are in motion-data frames.
    // Step counts belong with the doubled results, such as 20 × 2 = 40 from
    // FrameFromBackCatchToNext or 30 × 2 = 60 from FrameUturn.
    static constexpr int FRAME_FROM_BACK_CATCH_TO_NEXT = 20;
    static constexpr int FRAME_THROW_FEINT = 12;
    static constexpr int FRAME_UTURN = 30;
    static constexpr int FRAME_FROM_RUN_STOP_TO_RUN = 30;
    static constexpr int TRANS_FRAME_PITCHER = 10;
    static constexpr int TRANS_FRAME_CATCHER = 22;
    // A squared distance, to be compared with a squared length without taking a root: 49 stands
    // for 7.
    static constexpr float TossDistanceSqr = 49.0f;
    static constexpr float JOG_SPEED = 3.5f;
    static constexpr float SLIDING_DISTANCE = 2.8f;
    static constexpr float HOME_SLIDING_DISTANCE = 3.5f;
    // These two counts size the tables and have to equal the number of names in their enums; a
    // kind past the count makes Row throw.
    static constexpr int CatchMotionCount = 27;
    static constexpr int ThrowMotionCount = 14;

    static void Init() {}

    static int CatchFrame(CatchMotionKind motKind);
    static int CatchEndFrame(CatchMotionKind motKind);
    static float CatchDistance(CatchMotionKind motKind);
    static int TryCatchFrame(TryCatchMotionKind motKind);
    static int TryCatchEndFrame(TryCatchMotionKind motKind);
    static float TryCatchDistance(TryCatchMotionKind motKind);
    static int ThrowCatchFrame(ThrowCatchMotionKind motKind);
    static int ThrowCatchInFrame(ThrowCatchMotionKind motKind);
    static float ThrowCatchHeight(ThrowCatchMotionKind motKind);
    // Three sides to a height, without a range check: DominantHand at Low gives 2 + 2 × 3 = 8, and
    // NonDominantHand at PickUp gives 9, the last row of the table.
    static int GetTurnRoundDataIndex(CatchSide side, CatchHeight height) {
        return static_cast<int>(side) + static_cast<int>(height) * 3;
    }
    /// Refuses, with an error, the combinations that have no motion: throws std::out_of_range.
    static int GetTurnRoundStartFrame(CatchSide side, CatchHeight height);
    static int GetTurnRoundFrame(CatchSide side, CatchHeight height);
    static int ThrowFrame(ThrowMotionKind motKind);
    static float ThrowRotAngle(ThrowMotionKind motKind);
    static float ThrowMoveDistance(ThrowMotionKind motKind);
    static float ThrowThrowingScaling(ThrowMotionKind motKind);
    // In fixed steps: 10 × 2 = 20 for the pitcher, 22 × 2 = 44 for the catcher and 0 for other
    // roles.
    static int GetFrameToDefense(RoleType role);
    static int FrameFromBackCatchToNext() { return FRAME_FROM_BACK_CATCH_TO_NEXT * MOTION_TARGET_FRAME_RATE; }
    static int ThrowFeintFrame() { return FRAME_THROW_FEINT * MOTION_TARGET_FRAME_RATE; }
    static int FrameUturn() { return FRAME_UTURN * MOTION_TARGET_FRAME_RATE; }
    static int FrameFromRunStopToRun() { return FRAME_FROM_RUN_STOP_TO_RUN * MOTION_TARGET_FRAME_RATE; }
    // Squared like TossDistanceSqr, so it belongs beside a squared speed.
    static constexpr float PickUpSpeedSqr = 1.0f;
    static float CatchHeightLow();
    static float CatchHeightMid();
    static RunSide GetRunSide(Engine::Vector3 from, Engine::Vector3 to, bool isLeftHand);
    static ThrowSide GetThrowSide(Engine::Vector3 from, Engine::Vector3 to, bool isLeftHand, bool thinkBack);

    /// The raw rows, in motion-data frames, for the content that must match them.
    static const CatchMotionData& CatchRow(CatchMotionKind motKind);
    static const CatchMotionData& TryCatchRow(TryCatchMotionKind motKind);
    static const ThrowMotionData& ThrowRow(ThrowMotionKind motKind);
};

}  // namespace Korvex
