#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/handlers/matches/BoxScore.h"
#include "server/handlers/matches/ScoreBook.h"
#include "server/state/progress/TeamLines.h"
#include "src/data/baseball/BattingResultType.h"
#include "src/data/master/MasterCatalog.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/RecordsFwd.h"
#include "src/data/records/ScoreRecords.h"

namespace Korvex {
struct BattleMatchingDigestResponse;
struct BattleSaveDigestRequest;
struct QuickRoomModel;
struct StepInConditionModel;
}  // namespace Korvex

namespace Korvex::Server {

class MasterData;
struct CallContext;
struct PvpRoom;

/// The ids of `FirstTime` for a member of a friend room whose client has said from the room's match that it is there.
inline constexpr const char* kFriendMatchAliveKind = "friend-alive";
/// The ids of `FirstTime` for a member of a friend room whom the relay has seen go: a friend match is not joined again.
inline constexpr const char* kFriendRelayLeftKind = "friend-relay-left";
/// The ids of `FirstTime` for the rooms that the tutorial's matching formed for a user.
inline constexpr const char* kTutorialRoomKind = "tutorial-room";
/// The id of `FirstTime`, 0, for the account whose tutorial match has been paid: it is paid once.
inline constexpr const char* kTutorialPaidKind = "tutorial-paid";

/// The frames that the relay forwards from each member of a room for a pitch that both play through it, at the least.
/// A pitch costs each client its pitch (the pitching side's pre-pitch, pitch and time-out signal, the batting side's
/// swing or miss, bunt, steal and strike-zone areas), its view of the match after the play and two or three barriers:
/// seven to eight and a half frames each way in real pairs, and never fewer than four beside the barriers.
inline constexpr uint64_t kLeastFramesPerPitch = 3;

/// The relay's address that rooms name until the relay gives its own.
inline constexpr const char* kDefaultRelayNode = "wss://korvex.localhost/relay";

/// The rules of real-time matches in the master data, or their defaults where it has none.
const MasterCatalog::PvpRule& PvpRuleOf(const MasterData& master);
/// A league room of the two users, formed now, with its stadium, innings, batting order, keys and seed drawn, for the
/// caller to take and store.
PvpRoom NewMatchRoom(CallContext& call, bool againstComputer, uint32_t host, uint32_t guest);
/// The full address of the relay node that serves the rooms.
std::string RelayNode(const CallContext& call);
/// What the member `peer` of the room (1 the host, 2 the guest) names after the relay's address to join it: made from
/// the server's secret and the room, it is his alone though both members hold the room's keys, and the same each time
/// he is given the room, so that he can join it again.
std::string RelayMemberToken(const CallContext& call, const PvpRoom& room, uint8_t peer);
/// The room as one of its members is given it: his role, the rules, the keys and his own address of the relay.
std::shared_ptr<QuickRoomModel> RoomFor(const CallContext& call, const PvpRoom& room, uint32_t user);
/// Where a player who rejoins the room's running match steps in, with its batter and pitcher, by the score book that
/// has gone furthest; none before the first at-bat has been reported.
std::shared_ptr<StepInConditionModel> RunningStepIn(const CallContext& call, const PvpRoom& room);
/// Where the member `user` steps in when he rejoins the room's match, from the match's first pitch on: before the first
/// at-bat, its first batter with the count of the pitches thrown to him. He goes on from his own score book, or from
/// the other member's where the relay lost him while the other played on alone (`RejoinSourceOf`).
std::shared_ptr<StepInConditionModel> StandingStepIn(const CallContext& call, const PvpRoom& room, uint32_t user);
/// The member whose score book the member `user` goes on from when he rejoins the room's match: his own, or the other
/// member's where the relay lost him while the other stayed, the other's book has gone further, and what the other
/// reported while he was there he reported too. The plays that the other then played alone stood in for his; steps
/// that only the other reported while both were there are the other's word alone, and nobody goes on from them.
uint32_t RejoinSourceOf(const CallContext& call, const PvpRoom& room, uint32_t user);
/// Whether the relay has lost the member of a room between two players: it has carried nothing of his for
/// `kLostSeconds` while it went on carrying the other member's frames, at two moments at least after that time, as the
/// other waited for him in vain. Ahead of that, where the room's referee has waited at a barrier for one member's
/// packets while it had the other's (`RefereedMatch::waiting`), the member it waited for is lost and the other is not,
/// whatever else either sent.
bool RelayLost(const CallContext& call, const PvpRoom& room, uint32_t member);
/// How many differences of the two clients' statuses make a league match invalid: the configuration's limit, at which
/// the clients end such a match without asking for another verdict.
int InvalidMatchDifferences(const MasterData& master);
/// How long a member sends nothing through the relay, while the other member goes on sending, before the relay has
/// lost him. A client that waits for the other at a barrier sends its wait again every 4 s and gives up after 20 s,
/// while two clients that wait together (for the umpires' discussion, a change of pitchers) both send nothing.
inline constexpr int64_t kLostSeconds = 10;
/// The side of the room's match that a member plays: the visitors bat first, and the host's side is theirs when
/// battingFirst is 1.
HomeAway SideOf(const PvpRoom& room, uint32_t member);
/// A member's deck in play as both members of a room see it, with the starter he chose marked (none for 0): the
/// line-up that the match began with, kept by the room at the first look, and the cards' records as they are now.
CardList RoomDeck(const CallContext& call, const PvpRoom& room, uint32_t userId, uint64_t starter);
/// The matching digest of the caller's room `room`, as the call of that name answers it: both decks, the combos in
/// force, the opponent, the caller's side, the room's seed and, while it is under way, the room itself.
BattleMatchingDigestResponse MatchingDigestOf(CallContext& call, const PvpRoom& room);
/// Keeps one pitch of the caller's running match with the records that it ends, as the save-digest call does for
/// his client. Throws Refusal as that call answers it.
void SavePitch(CallContext& call, const BattleSaveDigestRequest& request);
/// Where the member's score book of the room's match stands after his last kept report, a fresh book's before his
/// first: its score, the count, the outs, the runners and what it has counted.
ScoreBook::State BookStateOf(const CallContext& call, const PvpRoom& room, uint32_t member);
/// The final score of the room's match by the score book that has gone furthest, the visitors' first.
std::vector<int> ReportedScore(const CallContext& call, const PvpRoom& room);
/// The caller's latest league match between two players when the other member's result has ended it and the caller
/// has not reported his own: he is to see it end and take his result.
std::optional<PvpRoom> EndedMatchOf(const CallContext& call);
/// How the room's match went as the score book of the member whose reports count tells it: the player against a
/// computer-run user, and the user himself in a room whose match the relay did not carry both ways (he played it
/// alone, against the computer or to a win by default). Between two players, of the books that the relay stands
/// behind: the member whose book has more at-bats (he played on while the other was away), the host on a tie; but
/// where the two members' books leave plays differently (the half, the score, the count, the outs or the runners after
/// them), the member whose differing plays the views of the match that the relay carried from him all stand behind,
/// where they do not behind all of the other's, or else the user himself, and the match is invalid once the books
/// differ as often as the clients' limit of differences. Where the relay lost one member while the other stayed, the
/// plays that the lost member reported after it lost him differently from the other, who played them alone or with
/// his views behind them, are his word alone: the other's book judges both, and they make the match invalid for
/// neither.
struct PlayedMatch {
    uint32_t reporter = 0;
    int atBats = 0;
    /// The pitches of the book: every at-bat took one at the least.
    int64_t pitches = 0;
    /// The two members' books leave a play that both reported differently.
    bool disputed = false;
    /// They do, in as many plays as the clients' limit of differences, besides those that the relay's loss of a member
    /// settled, and the views of the match that the relay carried from the members stand behind both members'
    /// differing plays, or behind neither's: the two records conflict, and the match is invalid, as one whose
    /// differences reached their limit. No result of it is taken.
    bool invalid = false;
    /// The runs of the user asked about, and of his opponent.
    int runs = 0;
    int opponentRuns = 0;
    /// The book has reached the match's end: the last inning's, at once when the home side leads in the last
    /// inning's bottom half or after its top half, or earlier by the called-game rule of the master data's
    /// configuration.
    bool finished = false;
    /// Its plate appearances: every at-bat, one cut off by the half's end too.
    int64_t plateAppearances = 0;
    /// Between two players, the reporter sent records of the match before the relay had carried from him the frames
    /// of the pitches that came before them, while the other member was there: they were not played through it.
    bool unbacked = false;
};
/// With `ownResult`, of the user's own result: judged by his own book, however far the other member's has gone, for
/// nothing that the other sends refuses it; by the other's only when the relay saw the user leave while the other
/// played on alone.
PlayedMatch PlayedMatchOf(const CallContext& call, const PvpRoom& room, uint32_t user, bool ownResult = false);
/// The fewest pitches that an at-bat of the result takes: three for a strike-out, four for a walk on balls, one for
/// any other, one cut off by the half's end too.
int LeastPitchesOf(BattingResultType result);
/// The end of the user's running match that he has left to the computer: the score, the visitors' first, as the score
/// book that judges it gives it at its end, or else as the server's own simulation plays it on from where it stands,
/// with the plate appearances that the simulation played, the fewest pitches that their results take, and its at-bats
/// of each side in order.
struct FinishedMatch {
    std::array<int, 2> score{};
    int64_t playedOnPitches = 0;
    int64_t playedOnAppearances = 0;
    std::vector<BattingData> visitorAtBats;
    std::vector<BattingData> homeAtBats;
};
FinishedMatch FinishedMatchOf(CallContext& call, const PvpRoom& room, uint32_t user);
/// The user's team line of the room's match as far as his score book goes, and then as the server played it on: his
/// batters' official at-bats and hits, and his pitchers' outs and earned runs.
TeamLines::Sum ReportedTeamLine(const CallContext& call, const PvpRoom& room, uint32_t user,
                                const FinishedMatch& playedOn = {});
/// The line of each card of the user's side that played in the room's match, by card id, as far as his score book
/// goes and then as the server played it on, with the pitchers of record of a match that reached its end: what the
/// match adds to his cards' recent records. With `untilPitch`, only as far as the records of the pitches before it.
std::map<uint64_t, UserCharaRecentRecordModel> ReportedCardLines(const CallContext& call, const PvpRoom& room,
                                                                 uint32_t user, const FinishedMatch& playedOn = {},
                                                                 std::optional<int64_t> untilPitch = std::nullopt);
/// The box score from which those lines come: the user's records as his score book took them, each pitch's together,
/// and then what the server played on; with `untilPitch`, the records of the pitches before it alone.
BoxScore ReportedBoxScore(const CallContext& call, const PvpRoom& room, uint32_t user,
                          const FinishedMatch& playedOn = {}, std::optional<int64_t> untilPitch = std::nullopt);

/// The part of a room's match that both members shared, where its referee was lost by nobody's conduct (its program
/// stopped, it could not set the match up or follow the relay, or both members went on from a view that was not its
/// own): the book rules judge such a match, but a member is paid no better than that part gives him. A play was
/// shared where the referee had played its pitch before it was lost, where its member played it alone after the relay
/// had lost the other (as against a lost opponent), where the other member's record of it leaves the match alike and
/// the views that the relay carried stand behind both records or behind neither (one that stands behind only one of
/// them is the mark of a verdict that the referee did not judge, after which the overruled member wrote the other's
/// record), or where the book rules settled a differing record of the other for this book: its view alone stands
/// behind it, or the other's came after the relay had lost him while this member stayed and played it. Two records
/// that conflict, each with its view behind it or neither, are shared by nobody. A play that the other member has not
/// reported (yet) is shared where the last view that the relay carried from him is the one after it or after a later
/// play of the book (he told the match as far), or where it came after the relay had lost him while this member
/// stayed: as against a lost opponent, the book of the one who stayed judges those. The shared part ends before the
/// first play of the member's book that was not shared.
struct SharedPart {
    /// The pitches of the member's book before the first play that was not shared.
    int64_t pitches = 0;
    /// The score after the shared part, the visitors' first.
    std::array<int, 2> score{};
    /// Why the shared part ends there, for the log.
    std::string why;
};
/// Whether the room's referee, which the server runs, has lost its match by nobody's conduct.
bool RefereeLostByNobody(const CallContext& call, const PvpRoom& room);
/// Why nobody can judge the room's match between two players, which the relay carried both ways: the referee that the
/// server runs for it never began (its stored tape is gone) or was lost by nobody's conduct while both members were
/// on the relay, or the server could not keep what the relay carried of it. None where it can judge, where a member's
/// conduct lost it, where the relay lost one member while the other stayed first (the one who stayed plays on alone),
/// or where the server runs no referee.
std::optional<std::string> UnjudgedByNobody(const CallContext& call, const PvpRoom& room);
/// The ids of `FirstTime` for the members of a room whose league match is void.
inline constexpr const char* kVoidKind = "pvp-void";
/// Ends a league match between two players as void, as the clients end one whose differences reached their limit: no
/// result of it is taken from either member, and neither is offered it again.
void VoidMatch(CallContext& call, PvpRoom room);
/// The shared part of the member's book, where the room's referee was lost by nobody's conduct and his book goes past
/// it; none where the referee still follows the room or was lost by a member's conduct, where the server runs no
/// referee, or where every play of the book was shared.
std::optional<SharedPart> SharedPartOf(const CallContext& call, const PvpRoom& room, uint32_t member);
/// The user's outcome (1 a win, 0 a draw, -1 a loss) of a score, the visitors' first.
int OutcomeOf(const PvpRoom& room, uint32_t user, const std::array<int, 2>& score);
/// The user's team line of the records of his score book before the pitch `untilPitch`: his batters' official at-bats
/// and hits, his pitchers' outs and earned runs, as his cards' lines count them.
TeamLines::Sum SharedTeamLine(const CallContext& call, const PvpRoom& room, uint32_t user, int64_t untilPitch);

/// Books, once each, the matches that the caller left to the computer whose time has come: the server has played
/// them on as long as the same matches played would take.
void BookLeftMatches(CallContext& call);

/// The share of the room's match, 0 to 1, that the user played himself: of all the at-bats reported, those in which
/// he batted or pitched by hand and not as manager; 0 before the first.
float ManualRateOf(const CallContext& call, const PvpRoom& room, uint32_t user);
/// The relay saw the member `user` of the room go with the close code `code`, and the other member stays or not.
/// In a friend match the member who stays after the other has left the match under way wins: a departure without the
/// normal close, once a member's client has said from the match that it is there and before either member's result, is
/// kept, and when the one who stayed goes too the server applies his result as a win, unless he has reported his own
/// (the call's account is set to his for that). A league match between two players that both have left before either
/// result is void.
void RoomMemberLeft(CallContext& call, const PvpRoom& room, uint32_t user, int code, bool otherStays);
/// Books the give-up of the member by whose conduct the room's referee lost its league match between two players (his
/// flood, his silence at a barrier), as the other member's result or either member's leave of the relay does, for a
/// room where neither comes: his loss counts at once and pays nothing, once. Returns whether it booked it now.
bool BookRefereeConductLoss(CallContext& call, const PvpRoom& room);
/// The member `user` of a room between two players was refused a record of the match, on which his client ends the
/// match as invalid and closes its connection of the relay with FORCE: the relay closes it so at once, and the other
/// member hears that he left and plays on alone. His client would close only once its player had answered the
/// refusal's dialog, and until then would hold the other at his next barrier. Why is for the log.
void EndRelayPlaceOf(const CallContext& call, const PvpRoom& room, uint32_t user, const std::string& why);

}  // namespace Korvex::Server
