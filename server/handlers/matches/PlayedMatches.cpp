#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "engine/base/Format.h"
#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/matches/MemberRecords.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/handlers/matches/RefereeRulings.h"
#include "server/referee/Referees.h"
#include "server/state/progress/PvpRooms.h"

// How a room's match was played, as its results are judged: whose score book tells it, whether the two members'
// books conflict, whether the relay has lost a member, and how much of it a member played by hand.
namespace Korvex::Server {

using namespace Battle;

bool RelayLost(const CallContext& call, const PvpRoom& room, uint32_t member) {
    // Where the room's referee has waited at a barrier for one member's packets while it had the other's, the one it
    // waited for stopped playing, whatever else he sent, and the other did not.
    if (HasReferee(call, room)) {
        const RefereedMatch refereed = RefereedMatchOf(call, room);
        // A referee whose match no longer follows the members' cannot say whom they wait for.
        if (!refereed.waiting.empty() && FollowsMembers(call, room, refereed)) {
            const uint8_t peer = member == room.hostUser ? 1 : 2;
            return std::ranges::find(refereed.waiting, peer) != refereed.waiting.end();
        }
    }
    const PvpRooms rooms(call.db);
    const int64_t last = rooms.LastCarriedAt(room.id, member);
    // Frames told before the relay kept their time say nothing of when they came.
    if (last == 0 || !rooms.CarriedFrom(room.id, member)) return false;
    // The other went on sending at two moments at the least since then, as a client that waits for him sends its wait
    // again: one frame after a long pause, such as the record that follows the umpires' discussion, is no wait.
    return last + kLostSeconds <= call.now &&
           last + kLostSeconds <= rooms.PreviousCarriedAt(room.id, room.OtherOf(member));
}

namespace {

/// The plays that both members reported and whose records leave the match differently, and of them those that the
/// view of the match that the relay carried from each member after the play does not stand behind. Two honest
/// clients settle every difference of their views after each play, so that their books leave every play alike; a view
/// that the verdict overruled vouches for nothing of that play alone, where the member then wrote the other's record.
///
/// Where the relay lost one member while the other stayed, a differing play that the lost member reported after it
/// lost him, and that the other played alone or with his view carried by the relay behind it, is settled for the one
/// who stayed, as the verdicts after the loss are: the room's referee, which knows the match only as far as the relay
/// carried it whole, stopped at the loss, and the lost member's word of the plays after it cannot make the match
/// invalid.
struct Differences {
    int count = 0;
    int ownUnvouched = 0;
    int otherUnvouched = 0;
    /// The plays settled for the member who stayed, counted apart from the others.
    int settled = 0;
};

/// The member whom the relay lost while the other stayed, and the pitches that he had reported when it last carried
/// his frames; none where it lost neither, or each of them in turn, for which of the losses came first is not kept.
struct Loss {
    uint32_t member = 0;
    int pitches = 0;
};
std::optional<Loss> LossOf(const PvpRooms& rooms, const PvpRoom& room) {
    const std::optional<int> host = rooms.PitchesWhenLost(room, room.hostUser);
    const std::optional<int> guest = rooms.PitchesWhenLost(room, room.guestUser);
    if (host.has_value() == guest.has_value()) return std::nullopt;
    return host ? Loss{room.hostUser, *host} : Loss{room.guestUser, *guest};
}

/// The differences of two members' books, `own` being those of `ownUser`. Plays are settled for the member who stayed
/// only where his view stands behind each of his other differing plays too: one whose word does not stand behind his
/// own records is not taken at it.
Differences DifferencesOf(const MatchRecords& own, const MatchRecords& other, uint32_t ownUser,
                          const std::optional<Loss>& loss) {
    std::map<std::string, const MatchRecords::Play*> told;
    for (const MatchRecords::Play& play : own.plays) told.emplace(play.key, &play);
    const auto count = [&](bool settling) {
        Differences found;
        for (const MatchRecords::Play& play : other.plays) {
            const auto mine = told.find(play.key);
            if (mine == told.end() || SameStatus(*mine->second, play)) continue;
            if (settling) {
                const bool ownLost = loss->member == ownUser;
                const MatchRecords::Play& lost = ownLost ? *mine->second : play;
                const MatchRecords::Play& stayed = ownLost ? play : *mine->second;
                if (lost.pitch >= loss->pitches && (stayed.viewed || stayed.alone)) {
                    ++found.settled;
                    continue;
                }
            }
            ++found.count;
            if (!mine->second->vouched) ++found.ownUnvouched;
            if (!play.vouched) ++found.otherUnvouched;
        }
        return found;
    };
    if (!loss) return count(false);
    const Differences settling = count(true);
    const int stayerUnvouched = loss->member == ownUser ? settling.otherUnvouched : settling.ownUnvouched;
    return settling.settled > 0 && stayerUnvouched > 0 ? count(false) : settling;
}

}  // namespace

int InvalidMatchDifferences(const MasterData& master) {
    constexpr int kDefaultLimit = 3;
    const auto& config = master.Tables().config;
    const auto row = std::ranges::find(config, ConfigParameter::SyncError_InvalidMatch, &MasterCatalog::ConfigRow::id);
    if (row == config.end() || row->values.empty() || row->values.front() < 1) return kDefaultLimit;
    return static_cast<int>(row->values.front());
}

PlayedMatch PlayedMatchOf(const CallContext& call, const PvpRoom& room, uint32_t user, bool ownResult) {
    PvpRooms rooms(call.db);
    // A match that the relay did not carry both ways was the user's alone, whatever the other member reported.
    const bool alone = room.kind == PvpRoom::Kind::Computer || !rooms.CarriedBoth(room);
    uint32_t reporter = user;
    ScoreBook::State book = BookStateOf(call, room, user);
    bool disputed = false;
    bool invalid = false;
    if (!alone) {
        // Between two players, by the book of the one who has gone further, for the other may have left and stopped
        // reporting. Where the two members' books leave plays differently, a book whose differing plays the views
        // that the relay carried from its member all stand behind, where they do not stand behind all of the other's,
        // judges the match; where both books' or neither's are, the two records conflict, and the match is invalid
        // once they differ as often as the clients' limit: before it, each member's own book judges his result. What
        // the relay's loss of a member settled for the other is no such conflict.
        const uint32_t otherUser = room.OtherOf(user);
        const MatchRecords own = RecordsOf(call, room, user);
        const MatchRecords other = RecordsOf(call, room, otherUser);
        const std::optional<Loss> loss = LossOf(rooms, room);
        const Differences differences = DifferencesOf(own, other, user, loss);
        disputed = differences.count > 0 || differences.settled > 0;
        // The plays that the relay's loss settled for the member who stayed: the lost member's word of them is his
        // alone, and the other's book judges his result; they make the match invalid for neither.
        const bool overruled = differences.settled > 0 && loss->member == user;
        const bool conflict = differences.count > 0;
        const bool ownStands = conflict && differences.ownUnvouched == 0 && differences.otherUnvouched > 0;
        const bool otherStands = conflict && differences.otherUnvouched == 0 && differences.ownUnvouched > 0;
        const ScoreBook::State otherBook = BookStateOf(call, room, otherUser);
        const bool otherFurther =
            otherBook.atBats > book.atBats || (otherBook.atBats == book.atBats && user != room.hostUser);
        invalid = conflict && !ownStands && !otherStands && differences.count >= InvalidMatchDifferences(call.master);
        // A member's own result is judged by his own book, unless the relay saw him leave while the other played on.
        const bool userLeft = rooms.LeftAlone(room.id, otherUser);
        // A member whom the relay lost was not there for the plays after: what he reported of them, unless the other
        // reported it too or the relay carried his view of it, is his word alone, and the other's book judges him.
        std::optional<int> lostAt = rooms.PitchesWhenLost(room, user);
        // He may be lost still unseen, where nothing of the other's has been reported since.
        if (!lostAt && RelayLost(call, room, user)) lostAt = rooms.PitchesWhenLastCarried(room.id, user);
        const auto spokeAlone = [&](const MatchRecords::Play& play) {
            if (play.pitch < *lostAt || play.vouched) return false;
            const auto found = std::ranges::find(other.plays, play.key, &MatchRecords::Play::key);
            return found == other.plays.end() || !SameStatus(*found, play);
        };
        const bool lostWord = lostAt && std::ranges::any_of(own.plays, spokeAlone);
        if (lostWord || overruled || otherStands || (!disputed && otherFurther && (!ownResult || userLeft))) {
            reporter = otherUser;
            book = otherBook;
        }
    }
    const size_t away = SideOf(room, user) == HomeAway::AWAY ? 0 : 1;
    const int together = rooms.PitchesTogether(room.id, reporter);
    const bool unbacked = !alone && std::ranges::any_of(rooms.StepsOf(room.id, reporter), [together](const auto& step) {
        return !step.backed && step.pitch < together;
    });
    return {.reporter = reporter,
            .atBats = static_cast<int>(book.atBats),
            .pitches = book.pitches,
            .disputed = disputed,
            .invalid = invalid,
            .runs = book.score[away],
            .opponentRuns = book.score[1 - away],
            .finished = book.finished,
            .plateAppearances = book.plateAppearances,
            .unbacked = unbacked};
}

namespace {

/// The view of the match that a kept status gives after its play: the score, the count, the outs and the runners,
/// after the half and the inning in which it came. None for a record kept before the books told it.
std::optional<MatchView> ViewOfStatus(const std::string& status) {
    std::istringstream in(status);
    int inning = 0;
    int half = 0;
    MatchView view;
    if (!(in >> inning >> half >> view.awayScore >> view.homeScore >> view.strike >> view.ball >> view.outs >>
          view.runners[0] >> view.runners[1] >> view.runners[2])) {
        return std::nullopt;
    }
    return view;
}

}  // namespace

int OutcomeOf(const PvpRoom& room, uint32_t user, const std::array<int, 2>& score) {
    const size_t own = SideOf(room, user) == HomeAway::AWAY ? 0 : 1;
    return score[own] > score[1 - own] ? 1 : score[own] < score[1 - own] ? -1 : 0;
}

bool RefereeLostByNobody(const CallContext& call, const PvpRoom& room) {
    // A server that runs no referee judges by the books alone, as it always has; a referee lost by a member's conduct
    // made that member's give-up.
    if (!HasReferee(call, room) || !call.referees->Runs()) return false;
    const RefereedMatch match = RefereedMatchOf(call, room);
    return match.lost && match.lostBy == 0;
}

std::optional<std::string> UnjudgedByNobody(const CallContext& call, const PvpRoom& room) {
    if (!HasReferee(call, room) || !call.referees->Runs()) return std::nullopt;
    const RefereedMatch match = RefereedMatchOf(call, room);
    if (!PvpRooms(call.db).CarriedBoth(room)) {
        // The relay carried the match both ways, but the server could not keep what it carried (its disk full): the
        // match would be judged as the reporting member's alone.
        if (match.carried[1] && match.carried[2]) return "the server could not keep what the relay carried of it";
        return std::nullopt;
    }
    if (!match.lost || match.lostBy != 0 || match.absent != 0) return std::nullopt;
    return match.why;
}

std::optional<SharedPart> SharedPartOf(const CallContext& call, const PvpRoom& room, uint32_t member) {
    if (!room.IsMember(member) || !RefereeLostByNobody(call, room)) return std::nullopt;
    const PvpRooms rooms(call.db);
    if (!rooms.CarriedBoth(room)) return std::nullopt;
    const RefereedMatch match = RefereedMatchOf(call, room);
    // The last pitch of the match that the referee played before it was lost: it judged every play up to there.
    int reached = match.pitch ? match.pitch->pitch : 0;
    for (const RefereedPlay& play : match.plays) reached = std::max(reached, play.pitches);
    const uint32_t otherUser = room.OtherOf(member);
    const MatchRecords own = RecordsOf(call, room, member);
    const MatchRecords other = RecordsOf(call, room, otherUser);
    const std::optional<MatchView> otherTold = rooms.ToldView(room.id, otherUser);
    const std::optional<int> otherLostAt = rooms.PitchesWhenLost(room, otherUser);
    const bool stayed = rooms.LeftAlone(room.id, member);
    const int together = rooms.PitchesTogether(room.id, member);
    // The last play of the book after which the match stood as the last view that the relay carried from the other
    // member: he told the match so far, though he may not have reported all of it yet.
    std::optional<size_t> toldTo;
    for (size_t at = 0; at < own.plays.size(); ++at) {
        if (otherTold && ViewOfStatus(own.plays[at].status) == otherTold) toldTo = at;
    }
    SharedPart part;
    for (size_t at = 0; at < own.plays.size(); ++at) {
        const MatchRecords::Play& play = own.plays[at];
        const std::optional<MatchView> after = ViewOfStatus(play.status);
        const auto found = std::ranges::find(other.plays, play.key, &MatchRecords::Play::key);
        std::string why;
        if (RefereedPitchNumber(match, room, member, play.pitch + 1) <= reached || play.alone) {
            why.clear();
        } else if (found == other.plays.end()) {
            // Nor is the word of a member whom the relay lost while this one stayed needed of the plays after it: as
            // against a lost opponent, the book of the one who stayed judges them.
            const bool afterLoss = stayed && play.pitch >= together;
            if (!afterLoss && (!toldTo || at > *toldTo)) {
                why = "the other member neither reported " + play.key + " nor told the match as far";
            }
        } else if (!SameStatus(play, *found)) {
            // Unless the book rules settled it for this book: only its view stands behind it, or the other member's
            // record came after the relay had lost him while this member stayed and played it, his view behind it.
            const bool standsByViews = play.vouched && !found->vouched;
            const bool standsByLoss = otherLostAt && found->pitch >= *otherLostAt && (play.viewed || play.alone);
            if (!standsByViews && !standsByLoss) {
                why = "the two members' records of " + play.key + " leave the match differently";
            }
        } else if (play.vouched != found->vouched) {
            why = "the views that the relay carried stand behind only one member's record of " + play.key +
                  ", as after a verdict that the referee did not judge";
        }
        if (!why.empty()) {
            part.pitches = play.pitch;
            part.why = why;
            call.log(
                Engine::Format("the referee of room {0} was lost by nobody's conduct ({1}); the plays that both "
                               "members shared end before pitch {2} of the book of user {3}, at {4}-{5}: {6}",
                               room.id, match.why, play.pitch + 1, member, part.score[0], part.score[1], why));
            return part;
        }
        if (!after) return std::nullopt;
        part.score = {after->awayScore, after->homeScore};
    }
    return std::nullopt;
}

float ManualRateOf(const CallContext& call, const PvpRoom& room, uint32_t user) {
    const MatchRecords own = RecordsOf(call, room, user);
    const uint32_t other = room.OtherOf(user);
    const size_t total = std::max(own.atBats.size(), other != 0 ? RecordsOf(call, room, other).atBats.size() : 0);
    if (total == 0) return 0.0f;
    const HomeAway side = SideOf(room, user);
    const auto byHand = std::ranges::count_if(own.atBats, [side](const MatchRecords::AtBat& atBat) {
        const BattingData::OperationStatus status =
            atBat.side == side ? atBat.data.BatterStatus : atBat.data.PitcherStatus;
        return status == BattingData::OperationStatus::Player;
    });
    return static_cast<float>(byHand) / static_cast<float>(total);
}

}  // namespace Korvex::Server
