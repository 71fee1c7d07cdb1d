#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/relay/MatchView.h"

namespace SQLite {
class Database;
}

namespace Korvex::Server {

struct DeckPlace;

/// A room of a real-time match, from the moment a user waits in it (a friend room) or two users are matched, to its
/// end. Its keys and seed are drawn once, when it is made, and both members are given the same ones; the relay finds a
/// room by its session key, which is unique among the rooms that have not ended.
struct PvpRoom {
    enum class Kind { League = 1, Friend = 2, Computer = 3 };
    /// The room's lobby status as the client reads it, and the server's own states after play.
    enum class Status { Waiting = 10, Playing = 30, PlayingComputer = 35, Ended = 40, Cancelled = 50 };

    int64_t id = 0;
    Kind kind = Kind::League;
    /// The five-digit number of a friend room (1 to 99999); 0 for the others.
    uint32_t number = 0;
    uint32_t hostUser = 0;
    /// The second player, or the computer-run user of a computer room; 0 while a friend room waits.
    uint32_t guestUser = 0;
    Status status = Status::Waiting;
    uint32_t stadiumId = 0;
    uint32_t inning = 0;
    uint32_t tieBreakInning = 0;
    /// 1 when the host's side bats first.
    uint32_t battingFirst = 0;
    uint32_t gameMode = 0;
    uint32_t skyType = 0;
    /// The match's shared random seed, never 0.
    int seed = 0;
    std::vector<uint8_t> sessionKey;
    std::vector<uint8_t> cipherKey;
    std::vector<uint8_t> hmacKey;
    int64_t createdAt = 0;
    /// When the second member came; 0 before.
    int64_t formedAt = 0;
    /// Whether each member has been handed the formed room by a matching answer.
    bool hostTaken = false;
    bool guestTaken = false;
    /// The starting pitcher that each member chose, a card id.
    uint64_t hostStarter = 0;
    uint64_t guestStarter = 0;
    /// Whether each member is done with the room's match: his result has been taken, or the match is void for him.
    /// One member's end is his alone: the match goes on for the other, and the room ends when both are done.
    bool hostDone = false;
    bool guestDone = false;
    /// The region whose league each member played the match in, as his account stood when the room was formed: the
    /// match counts there, whenever its result is booked. 0 for a friend room, and for the rooms formed before it was
    /// kept.
    int hostRegion = 0;
    int guestRegion = 0;

    bool IsOpen() const {
        return status == Status::Waiting || status == Status::Playing || status == Status::PlayingComputer;
    }
    bool IsFormed() const { return status == Status::Playing || status == Status::PlayingComputer; }
    bool IsMember(uint32_t user) const { return user != 0 && (user == hostUser || user == guestUser); }
    /// The other member of `user`'s room.
    uint32_t OtherOf(uint32_t user) const { return user == hostUser ? guestUser : hostUser; }
    bool DoneOf(uint32_t user) const { return user == hostUser ? hostDone : user == guestUser && guestDone; }
    /// The region that the member played the match in; 0 where none was kept.
    int RegionOf(uint32_t user) const { return user == hostUser ? hostRegion : user == guestUser ? guestRegion : 0; }
};

/// The rooms of real-time matches and the users waiting to be matched, in the player state. For use inside a call's
/// transaction; the relay reads the rooms through the same class.
class PvpRooms {
public:
    /// A user who polls the league matching and has no opponent yet.
    struct Waiting {
        uint32_t user = 0;
        /// Polls answered while waiting.
        int polls = 0;
        int64_t since = 0;
        int64_t lastPoll = 0;
        uint64_t starter = 0;
    };

    explicit PvpRooms(SQLite::Database& database);

    /// The user's latest room that has not ended and that he is not done with, if any.
    std::optional<PvpRoom> OpenRoomOf(uint32_t user) const;
    /// The user's latest room, ended or not.
    std::optional<PvpRoom> LatestRoomOf(uint32_t user) const;
    std::optional<PvpRoom> Find(int64_t id) const;
    /// The waiting friend room of that number.
    std::optional<PvpRoom> FindFriendRoom(uint32_t number) const;
    /// The room that has not ended and holds this session key.
    std::optional<PvpRoom> FindBySession(const std::vector<uint8_t>& sessionKey) const;
    /// Whether a room that has not ended uses this friend-room number or session key.
    bool NumberInUse(uint32_t number) const;
    bool SessionInUse(const std::vector<uint8_t>& sessionKey) const;

    /// Stores a new room and gives it its id.
    void Insert(PvpRoom& room);
    void Update(const PvpRoom& room);
    /// The member is done with the room's match: the match goes on for the other member, and the room ends once both
    /// are done, or at once when the other is the computer or was never in the match (the relay did not carry it
    /// both ways).
    void Finish(PvpRoom& room, uint32_t user);

    std::optional<Waiting> WaitingOf(uint32_t user) const;
    /// The user who has waited longest, other than `except`, whose last poll is at or after `since`.
    std::optional<Waiting> LongestWaiting(uint32_t except, int64_t since) const;
    /// Adds the user to the waiting list, or counts one more poll of his. A wait whose last poll came before
    /// `givenUpBefore` was left without a cancel: this poll begins a new one, counted from now.
    Waiting Poll(uint32_t user, uint64_t starter, int64_t now, int64_t givenUpBefore);
    void StopWaiting(uint32_t user);

    /// The seed of the room's judgement number `judgeCount`: `drawn` the first time it is asked for, given then at
    /// `givenAt` of the relay's time (the milliseconds of the room's tape), the stored one after.
    int JudgeSeed(int64_t roomId, int judgeCount, int drawn, std::optional<int64_t> givenAt = std::nullopt);
    /// The seed of the room's judgement number `judgeCount`, if one has been drawn.
    std::optional<int> StoredJudgeSeed(int64_t roomId, int judgeCount) const;
    /// A judgement's seed, and when it was given.
    struct GivenSeed {
        int judgeCount = 0;
        int seed = 0;
        /// The relay's milliseconds on the room's tape; none where the relay had carried nothing of the room then.
        std::optional<int64_t> givenAt;
    };
    /// The seeds of the room's judgements from number `judgeCount` on, as far as they run without a gap.
    std::vector<GivenSeed> JudgeSeedsFrom(int64_t roomId, int judgeCount) const;
    /// The member whom the room's judgement number `judgeCount` found right (1 the host, 2 the guest), once it has been
    /// made; it is made once, and every later call answers by it.
    std::optional<uint8_t> RightPeer(int64_t roomId, int judgeCount) const;
    /// Keeps the member whom the judgement found right, unless it was made before. The seed must have been drawn.
    void KeepRightPeer(int64_t roomId, int judgeCount, uint8_t peer);

    /// Folds one saved pitch of the room's match into its running state: the count, the pitcher, how many at-bats
    /// the member has reported and whether this pitch ended one.
    void SaveDigest(int64_t roomId, uint32_t user, int strike, int ball, uint64_t pitcherId, bool endsAtBat);
    struct Digest {
        int strike = 0;
        int ball = 0;
        uint64_t pitcherId = 0;
        int atBats = 0;
        int pitches = 0;
        /// The last pitch reported ended an at-bat.
        bool atBatEnded = false;
    };
    /// The running state of the member's reports; zero before his first.
    Digest DigestOf(int64_t roomId, uint32_t user) const;

    /// A record of a running match that a member reported with a pitch, in the JSON form of its message record.
    enum class StepKind { AtBat = 1, Steal = 2, Change = 3 };
    struct Step {
        StepKind kind = StepKind::AtBat;
        std::string record;
        /// The pitches that the member had reported before it.
        int pitch = 0;
        /// When it was reported, the relay had carried from the member the frames of those pitches.
        bool backed = true;
        /// An at-bat or steal that left the score as the last view of the match that the relay had carried from the
        /// member by then gave it.
        bool vouched = false;
        /// Where the member's score book stood after the play: the half, the score, the count, the outs and the
        /// runners. Empty for records kept before the books told it.
        std::string status;
    };
    /// Keeps a member's record in the order reported; returns false, keeping nothing, for a record that he has
    /// reported before (the retry of a lost answer).
    bool AddStep(int64_t roomId, uint32_t user, StepKind kind, const std::string& record, int pitch, bool backed,
                 bool vouched, const std::string& status);
    /// The member's records, oldest first.
    std::vector<Step> StepsOf(int64_t roomId, uint32_t user) const;
    /// Whether the member has reported the record before.
    bool HasStep(int64_t roomId, uint32_t user, StepKind kind, const std::string& record) const;
    /// Gives the member `to` the records of `from` in place of his own, as the score book that he goes on from: they
    /// stand on what the relay carried from `from`, not from him.
    void CopySteps(int64_t roomId, uint32_t from, uint32_t to);

    /// The member's score book of the room's match as his kept reports have written it (the encoded state of
    /// `ScoreBook`), with the body of the last report kept; both empty before his first.
    struct Book {
        std::string state;
        std::string lastReport;
    };
    Book BookOf(int64_t roomId, uint32_t user) const;
    void KeepBook(int64_t roomId, uint32_t user, const Book& book);
    /// The highest judgement number that the room's members have been answered; 0 before the first. A seed drawn for
    /// an ask that was refused counts no disagreement: the members' next is still that number.
    int JudgeCountOf(int64_t roomId) const;

    /// The places of the member's deck as the room's match began with them, kept at the first look so that a match
    /// taken up again, or its result, keeps that line-up though the deck has been changed since; empty before it is
    /// kept. Keeping a member's deck for a room forgets the ones kept for his earlier rooms.
    std::vector<DeckPlace> KeptDeck(int64_t roomId, uint32_t user) const;
    void KeepDeck(int64_t roomId, uint32_t user, const std::vector<DeckPlace>& places);

    /// The relay has carried `frames` more frames of the member to the other member of the room, and told the server
    /// of them at `at` (Unix seconds). Where it had lost him while the other stayed, the other is alone no longer.
    void MarkCarried(int64_t roomId, uint32_t user, uint64_t frames, int64_t at);
    /// When the relay last told the server of frames of the member that it carried; 0 before the first.
    int64_t LastCarriedAt(int64_t roomId, uint32_t user) const;
    /// The second before that in which the relay last told of frames of the member; 0 before.
    int64_t PreviousCarriedAt(int64_t roomId, uint32_t user) const;
    /// The pitches that the member had reported when the relay last told of his frames.
    int PitchesWhenLastCarried(int64_t roomId, uint32_t user) const;
    /// How many frames of the member the relay has carried to the other member of the room.
    uint64_t CarriedFrames(int64_t roomId, uint32_t user) const;
    using View = MatchView;
    /// The relay has forwarded this view of the match from the member to the other member.
    void MarkTold(int64_t roomId, uint32_t user, const View& view);
    /// The last view of the match that the relay has forwarded from the member.
    std::optional<View> ToldView(int64_t roomId, uint32_t user) const;
    /// The relay has forwarded the member's give-up of the match to the other member.
    void MarkGaveUp(int64_t roomId, uint32_t user);
    /// Whether the member has given the match up through the relay.
    bool GaveUp(int64_t roomId, uint32_t user) const;
    /// The relay lost the other member of the room while `user` stayed: he left it, or went silent on it. The pitches
    /// that `user` has reported so far were played with him, and those after them alone; of the other's own, those
    /// that he had reported when the relay last carried his frames are kept too. Only the first loss counts.
    void MarkOtherLeft(const PvpRoom& room, uint32_t user);
    /// The pitches that the member had reported when the relay last carried his frames before it lost him while the
    /// other member stayed; none while it has not, or where a loss was kept before these were.
    std::optional<int> PitchesWhenLost(const PvpRoom& room, uint32_t user) const;
    /// The pitches that the member reported while the other member was on the relay: all of them, unless the other
    /// left him alone.
    int PitchesTogether(int64_t roomId, uint32_t user) const;
    /// Whether the relay has carried packets of the member to the other member of the room.
    bool CarriedFrom(int64_t roomId, uint32_t user) const;
    /// The pitches that `user` had reported when the relay first carried the other member's frames again after it lost
    /// him while `user` stayed: those from `PitchesTogether` up to these he played alone. None while it has not.
    std::optional<int> PitchesWhenBack(int64_t roomId, uint32_t user) const;
    /// Whether the relay lost the other member of the room while `user` stayed on it.
    bool LeftAlone(int64_t roomId, uint32_t user) const;
    /// Whether the relay has carried packets of both members of the room, each to the other: a match between two
    /// players went through it.
    bool CarriedBoth(const PvpRoom& room) const;

    /// The user's league matches won, drawn and lost.
    struct Record {
        int wins = 0;
        int draws = 0;
        int losses = 0;
    };
    void CountResult(uint32_t user, int win);
    Record RecordOf(uint32_t user) const;

    /// Until when each of the user's cards rests after starting a match (Unix seconds), for the rests not yet over.
    std::map<uint64_t, int64_t> Rests(uint32_t user, int64_t now) const;
    void Rest(uint32_t user, uint64_t card, int64_t until);
    /// Ends every rest of the user's cards; returns how many were still running.
    int EndRests(uint32_t user, int64_t now);

private:
    SQLite::Database& m_Database;
};

}  // namespace Korvex::Server
