#pragma once

#include <string_view>

#include "engine/animation/ControllerDefinition.h"
#include "src/match/characters/MotionDefine.h"

namespace Korvex {

/// The fielders' animation controller, built from the motion timing tables so that every catch and release of the
/// clips falls on the frame that the fielding logic assumes.
struct FielderMotionTable {
    /// Seconds of the 30 frames-a-second motion data.
    static constexpr float kSecondsPerFrame = 1.0f / MotionDefine::MOTION_DATA_FPS;
    /// Motion frames after the release for the throws whose length the tables leave open.
    static constexpr int kFramesAfterRelease = 12;
    /// Motion frames that a catch still plays after its catch action has ended: the way out of a standing catch, the
    /// held pose of a running one.
    static constexpr int kFramesAfterCatch = 12;

    static std::string_view CatchState(CatchMotionKind kind);
    static std::string_view ThrowState(ThrowMotionKind kind);
    static std::string_view TryCatchState(TryCatchMotionKind kind);
    static std::string_view ReceiveState(ThrowCatchMotionKind kind);
    /// The pitcher's turn toward a ball that passed him, by the side and height it passed at.
    static std::string_view TurnRoundState(CatchSide side, CatchHeight height);
    /// Motion frames from the start of the throw clip to the ball's release.
    static int ReleaseFrame(ThrowMotionKind kind);
    /// Motion frames of the whole throw clip.
    static int ThrowLength(ThrowMotionKind kind);

    static Engine::ControllerDefinition Build();

private:
    /// The triggers and parameters by which the fielder's body asks for each motion.
    static void Connect(Engine::ControllerDefinition& definition);
};

}  // namespace Korvex
