#pragma once

#include "src/match/ai/defense/thinking/ThinkingCatchBase.h"

namespace Korvex::AI {

/// A fly or a liner caught standing or on the run: at the ball's best catch point, or else at the first point of its
/// descent that the fielder reaches.
class ThinkingCatchFly final : public ThinkingCatchBase {
public:
    bool Think(Ref<DefenseControllerSkelton> target) override;
};

/// A foul ball that leaves the playing field: the fielder follows it to where it comes down.
class ThinkingCatchFoul final : public ThinkingCatchBase {
public:
    bool Think(Ref<DefenseControllerSkelton> target) override;
};

/// A running jump for a ball going over the fielder's head, but not straight behind him.
class ThinkingCatchFlyJump final : public ThinkingCatchBase {
public:
    bool Think(Ref<DefenseControllerSkelton> target) override;
    /// The frame ahead of the jump, or the smallest int for none.
    static int FindFrameCatchFlyWithJump(const Ref<DefenseControllerSkelton>& target);
};

/// A jump straight up for a ball passing just over an infielder; an attempt when it passes too high or too soon.
class ThinkingCatchVerticalJump final : public ThinkingCatchBase {
public:
    bool Think(Ref<DefenseControllerSkelton> target) override;
};

/// A sliding catch of a ball dropping in front of an outfielder who runs in for it too late for an ordinary catch.
class ThinkingCatchSliding final : public ThinkingCatchBase {
public:
    bool Think(Ref<DefenseControllerSkelton> target) override;
    /// The frames a fielder's sliding reach makes up for, from his defense aptitude.
    static int CalculateCatchableAdditionalFrame(int defenseParameter);
};

}  // namespace Korvex::AI
