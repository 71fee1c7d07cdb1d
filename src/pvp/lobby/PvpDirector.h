#pragma once

#include <cstdint>
#include <limits>

#include "src/game/director/StateBase.h"
#include "src/game/director/TypedDirector.h"

namespace Korvex {

class UIPvpParticipant;
struct BattleDeckResponse;

NAMED_ENUM(PvpState, int, Entrance = 0, Matching = 1, Connect = 2, Receive = 3, Ready = 4, Finish = 5,
           RunningRoom = 30, EndingRoom = 50, MatchingTimeOut = 90, ConnectionTimeOut = 91)

/// The lobby's director: numbered states that resume a running or ended match, ask the server for an opponent or
/// poll a friend room, connect to the relay, exchange the entrance with the peer, fetch both decks, count down and
/// open the match. Every change is forced by the states themselves or by the lobby's request manager.
class PvpDirector final : public TypedDirector<PvpState> {
public:
    using State = PvpState;

    void Initialize() override;
    /// The director of the lobby scene, if it runs.
    static Ref<PvpDirector> Current();
    static void Force(State state);

protected:
    void OnFrame() override;

    REFLECT(PvpDirector, DirectorBase)
};

class PvpStateEntrance final : public StateBase {
public:
    void OnEnter() override;
};

class PvpStateMatching final : public StateBase {
public:
    NESTED_ENUM(InnerState, int, Waiting = 0, MatchingRequest = 1, CancelRequest = 2)
    NESTED_ENUM(RequestState, int, None = 0, Matching = 1, Cancel = 2)

    void OnEnter() override;
    void OnStay() override;

    void OnCompleteBattleMatching(bool isMatching, bool isRetryable);
    void OnCancel();
    bool SetNextRequest(RequestState state);
    void Next();
    bool IsBusy() const { return m_InnerState != InnerState::Waiting; }

private:
    float m_LastRequestTime = 0;
    InnerState m_InnerState = InnerState::Waiting;
    RequestState m_RequestState = RequestState::None;
};

class PvpStateConnect final : public StateBase {
public:
    static constexpr float NODE_CONNECTION_TIME_OUT = 10.0f;

    void OnEnter() override;
    void OnStay() override;

private:
    float m_ElapsedTime = 0;
};

class PvpStateReceive final : public StateBase {
public:
    static constexpr float SHOW_CONNECTING_TIME = 3.0f;
    static constexpr float WAIT_RECEIVE_TIME_OUT = 15.0f;
    static constexpr float SEND_ENTRANCE_INTERVAL = 1.0f;

    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;
    /// The relay delivered the guest's entrance to `count` clients.
    void OnOnlineRoomMatchAck(uint32_t count);

private:
    float m_ElapsedTime = 0;
    bool m_IsGuestSendComplete = false;
    float m_LastEntranceSendTime = std::numeric_limits<float>::lowest();
};

class PvpStateMatchingReady final : public StateBase {
public:
    void OnEnter() override;
    void Setup(const BattleDeckResponse& response, bool isFriend);
};

class PvpStateMatchingFinish final : public StateBase {
public:
    NESTED_ENUM(State, uint8_t, Waiting = 0, CountDown = 1, CountDownFinish = 2, Complete = 3)

    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

private:
    bool ShouldChangeStadium() const;

    State m_State = State::Waiting;
};

class PvpStateRunningRoom final : public StateBase {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    Ref<UIPvpParticipant> m_UIPvpParticipant;
};

class PvpStateEndingRoom final : public StateBase {
public:
    void OnEnter() override;
};

class PvpStateMatchingTimeOut final : public StateBase {
public:
    void OnEnter() override;
};

class PvpStateConnectionTimeOut final : public StateBase {
public:
    void OnEnter() override;
};

}  // namespace Korvex
