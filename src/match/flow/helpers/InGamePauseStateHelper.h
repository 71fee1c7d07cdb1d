#pragma once

#include <cstdint>
#include <string>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/flow/helpers/DirectorStateHelper.h"

namespace Korvex {

class GameCharacterController;
class InGameScoreManager;
class UIMiniBenchMenu;

/// A substitution waiting to be carried out, held by the order manager.
struct OrderChangeInfo {
    OrderChangeType type = OrderChangeType::PinchHitter;
    HomeAway teamSide = HomeAway::AWAY;
    uint64_t inPlayer = 0;
    uint64_t outPlayer = 0;
    /// The runner's base, for a pinch runner.
    BaseType baseType = BaseType::Home;
};

/// Holds the match still for a time-out or a substitution. The batter and the pitcher freeze and the touch pad
/// shuts; the state waits for the local user's bench menu, or shows that the other side is at its bench. A confirmed
/// substitution is carried out, recorded, reported to the server where the mode keeps one, and introduced by a short
/// camera movie before the state ends.
class InGamePauseStateHelper final : public DirectorStateHelper {
public:
    NESTED_ENUM(State, int, Pause, PlayerChangeMovie)

    InGamePauseStateHelper(Ref<StateBase> owner, FinishCallback onFinish)
        : DirectorStateHelper(owner, std::move(onFinish)) {}

    void SetRequestNextState(int nextState) { m_RequestNext = nextState; }
    int RequestNext() const { return m_RequestNext; }
    State CurrentState() const { return m_State; }

    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;
    /// True while the substitution movie plays.
    bool ExecuteOnStay() const { return m_State == State::PlayerChangeMovie; }

    /// The camera animation that introduces a substitution.
    static std::string MovieName(const OrderChangeInfo& info, bool isCatcher);
    /// A pinch hitter walks up on the left side when he bats left, or both ways against a right-handed pitcher.
    static bool IsLeftSideBatter(Baseball::Hand batter, Baseball::Hand pitcher);
    /// The event animation of a new batter or pitcher: the first of its pair on a draw of 0, the second on 1.
    static int BatterChangeEventState(bool isLeftSide, int draw);
    static int PitcherChangeEventState(bool throwsLeft, int draw);

private:
    void OnEnterPause();
    void OnStayPause();
    void OnExitPause();
    void OnEnterPlayerChange();
    void ExecuteChangePlayer(const OrderChangeInfo& info);
    /// Reports a substitution of a match that the server keeps.
    static void SendChangeRecord(const OrderChangeInfo& info, const InGameScoreManager& book, bool isPvp);
    void HideUI();
    void SetupCamera(const OrderChangeInfo& info);
    /// The pinch hitter's walk from his bench to the plate.
    void SetMove(Ref<GameCharacterController> ctrl);
    void OnExitPlayerChange();
    void OpenWaitSideDialog();
    void OnFinish();

    Ref<UIMiniBenchMenu> m_UIBenchMenu;
    State m_State = State::Pause;
    int m_RequestNext = 0;
    Ref<GameCharacterController> m_MovieTarget;
};

}  // namespace Korvex
