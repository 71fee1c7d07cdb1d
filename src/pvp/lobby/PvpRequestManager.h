#pragma once

#include <functional>
#include <memory>

#include "src/core/base/ErrorCode.h"
#include "src/core/base/SingletonComponent.h"

namespace Korvex {

class QuickRoomInfo;
struct BattleCreateRoomRequest;
struct BattleMatchingDigestResponse;
struct QuickRoomModel;

/// The server calls of the real-time lobby: the league matching and its tutorial form, the polls of a friend room,
/// the cancel, and the digest of a running or ended room, with the relay ids of this client and the rejoin of a
/// running room. The calls go without request options, so the API client's common error handling runs first.
class PvpRequestManager final : public SingletonComponent<PvpRequestManager> {
public:
    /// `isMatching`: the server has formed a room, now in the state holder. `isRetryable`: the lobby may poll again.
    using OnCompleteMatching = Callback<void(bool isMatching, bool isRetryable)>;

    static constexpr int MAX_ERROR_COUNT = 0;
    /// Seconds between two matching requests.
    static constexpr float MATCHING_REQUEST_INTERVAL = 2.0f;

    void BattleMatchingAutoRequest(OnCompleteMatching onComplete);
    void BattleMatchingTutorialRequest(OnCompleteMatching onComplete);
    /// Polls the friend room of `request`, or of the lobby's create request when it is null.
    void RequestCreateRoom(const BattleCreateRoomRequest* request, OnCompleteMatching onComplete);
    void RequestBattleCancel(OnCompleteMatching onComplete);
    /// The friend-room cancel in a friend room, else the league one.
    static void BattleMatchingCancelRequest(Callback<void(bool hasError, std::shared_ptr<QuickRoomModel>)> onComplete);
    /// Shows the matching time-out.
    static void CancelBattleMatching();
    /// Whether a failed matching may be sent again; it never may: the matching ends or the app is reset.
    bool RetryBattleMatchingRequest(Network::ErrorCode errorCode);

    static void RequestBattleMatchingDigest(Callback<void(std::shared_ptr<BattleMatchingDigestResponse>)> onComplete);
    void LoadExistGame(Callback<void(std::shared_ptr<BattleMatchingDigestResponse>)> onComplete);
    /// Goes to the result of the user's match that has ended in their absence.
    static void LoadEndingRoom();
    static void GotoEndingRoom(const BattleMatchingDigestResponse& response);
    /// Sets this client's and the peer's relay ids from the room's type.
    static void SetupServerConnect(const QuickRoomInfo& quickRoomInfo);
    void Reset() { m_ErrorCount = 0; }

private:
    template <class Request, class Response>
    void SendMatching(OnCompleteMatching onComplete);
    /// Rejoins a running room: connects, waits for the relay at most the connection limit, and opens the match.
    Routine ConnectExistRoom(std::shared_ptr<QuickRoomInfo> quickRoomInfo);
    /// Takes a formed room and its seed from a matching, poll or digest answer.
    static void TakeRoom(const QuickRoomModel& quickRoom, int seed);

    int m_ErrorCount = 0;

    REFLECT(PvpRequestManager, Component)
};

}  // namespace Korvex
