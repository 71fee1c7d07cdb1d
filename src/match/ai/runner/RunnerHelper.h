#pragma once

#include <optional>

#include "src/Prelude.h"
#include "src/core/base/Singleton.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/state/GameParameterConfigData.h"

namespace Korvex {
class RunnerControllerSkelton;
}

namespace Korvex::AI {

/// The runners' race to a base, counted in fixed steps: the defense's frames to get the ball there against the
/// runner's frames to reach it plus a safety margin. A tie favours the runner.
class RunnerHelper : public Singleton<RunnerHelper> {
public:
    NESTED_ENUM(MarginMoveToNextBaseFrameType, int, Normal, PositiveBunt, PositiveHome)

    static constexpr int MARGIN_TURN_BASE_FRAME = 12;

    /// Takes the margins from the configuration; at the start of a match.
    void Setup();

    /// Frames from now until the defense can deliver the ball to `nextBase`. The runner does not enter the result.
    int GetFrameToThrowingTargetBase(Ref<RunnerControllerSkelton> runner, BaseType nextBase);
    /// The same, with its two parts: frames until the ball is in a fielder's hand, and the throwing frames.
    int GetFrameToThrowingTargetBase(Ref<RunnerControllerSkelton> runner, BaseType nextBase, int& outCatchFrame,
                                     int& outThrowFrame);
    /// Whole frames, truncated toward zero; 0 while the configuration is missing.
    int GetMarginMoveToNextBaseFrame(MarginMoveToNextBaseFrameType type) const;
    /// The runner wins the race to `nextBase`.
    bool CanMoveToNextBase(Ref<RunnerControllerSkelton> runner, BaseType nextBase);
    /// With two out and the ball not yet caught, the runner must run at once.
    bool IsForcedMoveToNextBaseIn2Out(Ref<RunnerControllerSkelton> runner) const;

private:
    std::optional<GameParameterConfigData> m_marginMoveToNextBaseFrameRateData;
};

/// The base-path geometry and the situation tests that runner states and actions share.
class StateRunnerUtil {
public:
    /// The runner ahead leaves room to advance to `targetBase`.
    static bool CanMoveUp(Ref<RunnerControllerSkelton> me, BaseType targetBase);
    /// With two out, the pitch has ended the at-bat by strikeout or walk.
    static bool IsFullCountJudge();
    /// The ground direction faced at a base while rounding it.
    static Vector3 GetForwardOnRoundAt(BaseType baseType);
    /// The point beside first base, on the foul side and beyond it, that a runner running through aims at.
    static Vector3 FirstRunThroughPoint();
};

}  // namespace Korvex::AI
