#pragma once

#include "src/match/ai/defense/thinking/ThinkingCatchBase.h"

namespace Korvex {
class BattingBallBehaviour;
}

namespace Korvex::AI {

/// The pitcher's reflex for a ball hit back through his plane within his reach.
class ThinkingCatchComeBacker final : public ThinkingCatchBase {
public:
    bool Think(Ref<DefenseControllerSkelton> target) override;
};

/// A ball passing close beside the fielder: caught standing, running, diving, or tried for by an infielder.
class ThinkingCatchRightBeside final : public ThinkingCatchBase {
public:
    bool Think(Ref<DefenseControllerSkelton> target) override;
    /// The frame ahead before which the ball comes within `radius` of the point `n`, from `delayFrame` on; -1 when
    /// it never does, passes too high, or is already past.
    static int FindNearestTargetFrame(const Ref<BattingBallBehaviour>& ball, const Vector3& n, int delayFrame,
                                      float radius);
    /// The point of the ball's ground track nearest to the fielder.
    static Vector3 NearestPointOfGroundTrack(const Ref<BattingBallBehaviour>& ball, const Vector3& position);

private:
    static bool CheckCanDivingCatchAt(const Ref<DefenseControllerSkelton>& target, const Vector3& t, int targetFrame,
                                      float mySpeed, float maxSpeed, int cantMoveFrame);
};

/// The earliest point of the flight that an infielder, the pitcher or the catcher reaches, or else a blocking try.
class ThinkingCatchFastestInfielder final : public ThinkingCatchBase {
public:
    bool Think(Ref<DefenseControllerSkelton> target) override;
    /// The squared distance from home beyond which the fielder gives the ball up.
    static float GetInfielderThreshouldDistSqr(const Ref<DefenseControllerSkelton>& target);

private:
    static void ThinkInCantCatch(const Ref<DefenseControllerSkelton>& target);
};

/// The earliest point an outfielder reaches after the ball's first bounce.
class ThinkingCatchFastestOutfielder final : public ThinkingCatchBase {
public:
    bool Think(Ref<DefenseControllerSkelton> target) override;
};

/// The last resort: pick the ball up where it comes to rest. Always plans.
class ThinkingCatchPickUp final : public ThinkingCatchBase {
public:
    bool Think(Ref<DefenseControllerSkelton> target) override;
};

}  // namespace Korvex::AI
