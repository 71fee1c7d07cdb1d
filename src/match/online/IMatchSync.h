#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Enum.h"
#include "src/Prelude.h"
#include "src/data/records/ScoreRecords.h"
#include "src/match/flow/states/InGameState.h"

namespace Korvex {

/// What the match's flow asks of the two clients of a real-time match to stay in step: the barrier of each
/// synchronised state, the give-up, and the check after each play, in which each client sends its view of the match
/// and on a mismatch both go on from the view that the server's verdict keeps. The real-time layer implements it; the
/// match reaches it through `MatchNet::Sync`, which gives none outside a real-time match.
class IMatchSync {
public:
    NESTED_ENUM(SynchronizeStatus, int, None, Wait, Go)

    virtual ~IMatchSync() = default;

    /// Announces that this client has arrived at the barrier of `requestedId`.
    virtual void SendWait(InGameState requestedId) = 0;
    /// Lets both clients pass the barrier of `requestedId`; once acknowledged, this client counts the Go as seen.
    virtual void SendGo(InGameState requestedId) = 0;
    /// The status known for `stateId`; None when nothing was received for it.
    virtual SynchronizeStatus GetStatus(InGameState stateId) const = 0;
    /// Forgets what was received for `stateId`.
    virtual void ClearWaiting(InGameState stateId) = 0;
    /// Tells the peer that this client waits for it to come back; `onComplete` follows the acknowledgement.
    virtual void SendParticipantWaiting(Action onComplete) = 0;

    /// Asks the peer to let this side concede.
    virtual void SendGiveUp() = 0;

    /// Sends this client's scores, count and runners.
    virtual void SendMatchStatus() = 0;
    virtual bool IsReceivedMatchStatus() const = 0;
    /// The peer's status agrees with the one sent; false while none has arrived.
    virtual bool IsMatchMatchStatus() const = 0;
    /// The differences for the log; "None" while no status has arrived.
    virtual std::string DiffMatchStatusString() const = 0;
    virtual void ClearMatchStatus() = 0;
    /// A referee has checked the members' views of the play: where they differ from each other, the members held the
    /// umpires' discussion and went on from the verdict's seed, and so does the referee.
    virtual void RefereeChecked() {}
    /// The verdict kept this client's view: only the runners are stood again where it had them.
    virtual void AdjustToSendMatchStatus() = 0;
    /// The verdict kept the peer's view: runners, bases, both scores and the count are taken from it.
    virtual void AdjustToReceivedMatchStatus() = 0;

    /// Sends the score book's last at-bat and the pitch's steal record.
    virtual void SendLastBattingRecord() = 0;
    virtual bool IsReceivedLastBattingRecord() const = 0;
    virtual std::optional<BattingRecord> GetReceivedLastBattingRecord() const = 0;
    virtual std::optional<StealData> GetReceivedStealData() const = 0;
    virtual void ClearLastBattingRecord() = 0;

    /// The situation from which play resumes after a verdict, in the label's colour markup: this client's view when
    /// `isResultMy`, else the peer's.
    virtual std::string GetResultDiscussionText(bool isResultMy) const = 0;
};

}  // namespace Korvex
