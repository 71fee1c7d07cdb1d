#pragma once

#include "src/match/flow/helpers/DirectorStateHelper.h"

namespace Korvex {

class BallBehaviour;
class BatterControllerSkelton;
class CatcherControllerSkelton;
class PitcherControllerSkelton;
class UmpireControllerSkelton;

/// The pitch itself, from the start of the pitch motion until the ball is caught or batted. Entry closes the bench
/// and time-out menus, keeps the count before the pitch and records the situation from which the play can be
/// replayed. The state finishes once, when the pitch is over; the next state comes from the play requests.
class InGamePitchingAndBattingStateHelper final : public DirectorStateHelper {
public:
    explicit InGamePitchingAndBattingStateHelper(Ref<StateBase> owner) : DirectorStateHelper(owner, nullptr) {}

    /// The chat button is hidden while a pitch is in progress.
    bool IsChatEnabled() const override { return false; }
    bool IsCheeringChanceThemeEnabled() const override;
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    /// Writes the replay snapshot of the coming play; replays record nothing.
    void ReplayDataSetting();

    bool IsEnd() const { return end; }

private:
    Ref<PitcherControllerSkelton> m_Pitcher;
    Ref<CatcherControllerSkelton> m_Catcher;
    Ref<BatterControllerSkelton> m_Batter;
    Ref<UmpireControllerSkelton> m_Umpire;
    Ref<BallBehaviour> m_PitchingBall;
    bool end = false;
};

}  // namespace Korvex
