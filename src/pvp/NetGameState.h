#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/Enum.h"
#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/states/InGameState.h"
#include "src/match/online/IMatchSync.h"
#include "src/pvp/NetPackets.h"

namespace Korvex {

class RealtimeNet;

/// Keeps the two clients' match flow in step: the barrier of each synchronised match state, the handshake of a player
/// who rejoins a running room, and the give-up requests. Owned by the match hub `InGameNet`; the match reaches it as
/// its `IMatchSync`.
class NetGameState final : public IMatchSync {
public:
    /// The latest status known for one barrier.
    struct SynchronizeData {
        InGameState StateId = InGameState::Start;
        SynchronizeStatus Status = SynchronizeStatus::None;
    };

    explicit NetGameState(Ref<RealtimeNet> net) : m_Net(std::move(net)) { m_SynchronizeCache.reserve(4); }

    /// Announces that this client has arrived at the barrier of `requestedId`.
    void SendWait(InGameState requestedId) override;
    /// Lets both clients pass the barrier of `requestedId`; once acknowledged, this client counts the Go as seen.
    void SendGo(InGameState requestedId) override;
    /// Records the peer's status, which replaces a stored one only when it has priority over it.
    void ReceiveSynchronize(const Network::SynchronizeScene& packet);
    /// The status known for `stateId`; None when nothing was received for it.
    SynchronizeStatus GetStatus(InGameState stateId) const override;
    /// Forgets what was received for `stateId`.
    void ClearWaiting(InGameState stateId) override;
    void ClearWaitingAll() { m_SynchronizeCache.clear(); }

    using ParticipantStatus = Network::RealtimeBattleParticipant::StatusKind;
    /// Sends the participant status; `onComplete` follows the acknowledgement.
    void SendParticipant(ParticipantStatus status, Action onComplete);
    void SendParticipantWaiting(Action onComplete) override {
        SendParticipant(ParticipantStatus::NotifyWaiting, std::move(onComplete));
    }
    void ReceiveParticipant(const Network::RealtimeBattleParticipant& participant);

    /// Asks the peer to let this side concede.
    void SendGiveUp() override;
    void ReceiveGiveUp(const Network::GiveUp& giveUp);

    // The check after each play: each client sends its view of the match, and on a mismatch both continue from the
    // view that the server's verdict keeps.

    /// Sends this client's scores, count and runners.
    void SendMatchStatus() override;
    void ReceiveMatchStatus(const Network::MatchStatus& matchStatus);
    /// Tests: hears each view of a play just after this client has sent its own (`mine`) and as the other member's
    /// comes, as a member's client that is made to act at those moments would; empty for none. Forgotten at the
    /// engine's reset.
    static void WatchViewsForTest(std::function<void(bool mine)> watcher);
    /// The peer's status has arrived; for a referee, both members' statuses of the play, or all that the tape has.
    bool IsReceivedMatchStatus() const override;
    /// The peer's status agrees with the one sent; false while none has arrived. For a referee, every member's status
    /// of the play agrees with its own.
    bool IsMatchMatchStatus() const override;
    /// The differences for the log; "None" while no status has arrived.
    std::string DiffMatchStatusString() const override;
    void RefereeChecked() override;
    void ClearMatchStatus() override {
        m_ReceivedMatchStatus.reset();
        m_RefereeStatuses.clear();
        m_RefereeEarlierStatuses.clear();
    }
    /// The verdict kept this client's view: only the runners are stood again where it had them.
    void AdjustToSendMatchStatus() override;
    /// The verdict kept the peer's view: runners, bases, both scores and the count are taken from it.
    void AdjustToReceivedMatchStatus() override;
    /// Takes every runner off the field and puts the status's runners on their bases.
    void ResetRunners(const Network::MatchStatus& matchStatus);
    /// The player id of the runner holding the base, 0 when it is empty.
    static uint64_t GetRunnerPlayerId(BaseType baseType);

    /// Sends the score book's last at-bat and the pitch's steal record.
    void SendLastBattingRecord() override;
    void ReceiveLastBattingRecord(const Network::LastBattingRecord& lastBattingRecord);
    bool IsReceivedLastBattingRecord() const override { return m_ReceivedLastBattingRecord.has_value(); }
    std::optional<BattingRecord> GetReceivedLastBattingRecord() const override;
    std::optional<StealData> GetReceivedStealData() const override;
    void ClearLastBattingRecord() override { m_ReceivedLastBattingRecord.reset(); }

    /// The situation from which play resumes after a verdict, in the label's colour markup: this client's view when
    /// `isResultMy`, else the peer's.
    std::string GetResultDiscussionText(bool isResultMy) const override;
    /// The verdict text for a status; `isGameOver` stands for the score book's end of the game.
    static std::string ResultDiscussionText(const Network::MatchStatus& status, bool isGameOver);

    /// The states whose barrier the two clients meet at.
    static constexpr std::array<InGameState, 8> kBarrierStates{
        InGameState::Start,         InGameState::Syncronize,   InGameState::Result, InGameState::BatterNext,
        InGameState::InningPitcher, InGameState::InningBatter, InGameState::Pause,  InGameState::WaitForParticipant};
    static bool IsBarrierState(int32_t stateId);
    /// Tells the opponent-status panel and the chat button whether the opponent plays in person.
    static void ShowOpponentControl(UserControlType control);

    /// Whether `status` replaces `stored` in the cache: Go replaces anything, Wait replaces None and Wait, None
    /// only None.
    static bool HasHighPriorityThan(SynchronizeStatus status, SynchronizeStatus stored);

private:
    void SetStatus(InGameState stateId, SynchronizeStatus status);

    Ref<RealtimeNet> m_Net;
    Network::MatchStatus m_MyMatchStatus;
    std::optional<Network::MatchStatus> m_ReceivedMatchStatus;
    /// What a referee has received of the play's statuses, the last of each member, with the member's peer id.
    std::vector<std::pair<uint8_t, Network::MatchStatus>> m_RefereeStatuses;
    /// The statuses of the play that a member sent before his last, which the other member's client may hold: it
    /// compares the first that it has.
    std::vector<std::pair<uint8_t, Network::MatchStatus>> m_RefereeEarlierStatuses;
    Network::LastBattingRecord m_MyLastBattingRecord;
    std::optional<Network::LastBattingRecord> m_ReceivedLastBattingRecord;
    std::vector<SynchronizeData> m_SynchronizeCache;
    bool m_SendingGiveup = false;
    bool m_ReceivedGiveup = false;
};

}  // namespace Korvex
