#include "server/handlers/matches/RefereeRulings.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "server/Router.h"
#include "server/referee/Referees.h"
#include "server/state/AppliedIds.h"
#include "server/state/progress/PvpRooms.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/ScoreRecords.h"

namespace Korvex::Server {
namespace {

/// The referee's last batting record of the side at bat after a play; none where it has none or it cannot be read.
std::optional<BattingRecord> LastRecordOf(const RefereedPlay& play) {
    BattingRecord record;
    try {
        if (Engine::FromValue(Engine::DecodeJson(play.last), record)) return record;
    } catch (const Engine::DecodeError&) {
    }
    return std::nullopt;
}

/// The kind of an at-bat's play, as the players' records count it: a hit of so many bases, a walk or a hit batsman,
/// a sacrifice, a strike-out, an error, a fielder's choice, any other out, or an at-bat cut off. The fielder that it
/// names is no part of it.
enum class PlayKind {
    Single,
    Double,
    Triple,
    HomeRun,
    Walk,
    SacrificeBunt,
    SacrificeFly,
    StrikeOut,
    Error,
    Choice,
    Out,
    CutOff
};

PlayKind KindOf(BattingResultType result) {
    using namespace InGameExtension;
    if (IsSingleHit(result)) return PlayKind::Single;
    if (IsDoubleHit(result)) return PlayKind::Double;
    if (IsTripleHit(result)) return PlayKind::Triple;
    if (IsHomeRun(result)) return PlayKind::HomeRun;
    if (result == BattingResultType::FourBall || result == BattingResultType::DeadBall) return PlayKind::Walk;
    if (IsSacrificeBunt(result)) return PlayKind::SacrificeBunt;
    if (IsSacrificeFly(result)) return PlayKind::SacrificeFly;
    if (IsStrikeOut(result)) return PlayKind::StrikeOut;
    if (IsError(result)) return PlayKind::Error;
    if (result == BattingResultType::FieldersChoice) return PlayKind::Choice;
    if (result == BattingResultType::MidstreamEnd) return PlayKind::CutOff;
    return PlayKind::Out;
}

std::string KindName(PlayKind kind) {
    static constexpr std::array<const char*, 12> kNames{
        "single",        "double",     "triple", "home run",         "walk", "sacrifice bunt",
        "sacrifice fly", "strike-out", "error",  "fielder's choice", "out",  "at-bat cut off"};
    return kNames[static_cast<size_t>(kind)];
}

/// The ids of `FirstTime` for the verdicts that a member asked, by room and judge count.
constexpr const char* kVerdictAskedKind = "pvp-verdict-asked";
constexpr int kMostVerdicts = 1 << 20;

int64_t VerdictAskedId(const PvpRoom& room, int judgeCount) {
    return room.id * kMostVerdicts + judgeCount;
}

std::string BasesText(const std::array<uint64_t, 3>& bases) {
    return Engine::Format("{0} {1} {2}", bases[0], bases[1], bases[2]);
}

}  // namespace

bool HasReferee(const CallContext& call, const PvpRoom& room) {
    return call.referees != nullptr && (room.kind == PvpRoom::Kind::League || room.kind == PvpRoom::Kind::Friend);
}

RefereeWait::RefereeWait(const CallContext& call, const PvpRoom& room)
    : m_Referees(call.referees), m_SessionKey(room.sessionKey), m_Room(room.id), m_Log(call.log) {}

RefereedMatch RefereeWait::operator()(const std::function<bool(const RefereedMatch&)>& ready,
                                      const std::string& what) const {
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    auto until = began + kRefereeWait;
    RefereedMatch match;
    for (;;) {
        match = m_Referees->WaitFor(m_SessionKey, ready,
                                    std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()));
        if (!match.running || match.set || match.lost || ready(match)) break;
        // One started again plays the room again from its start: it is waited for while it does, and a while after.
        const auto now = Clock::now();
        if (match.retelling && now < began + kRestartedRefereeWait) {
            until = std::min(began + kRestartedRefereeWait, now + kRefereeWait);
            continue;
        }
        if (now >= until) break;
    }
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count();
    if (match.running && !match.set && !match.lost && !ready(match)) {
        m_Referees->Lose(m_SessionKey, Engine::Format("it did not come to {0} within {1} ms", what, waited));
        return m_Referees->Match(m_SessionKey);
    }
    if (waited >= 1000 && m_Log) {
        m_Log(Engine::Format("the referee of room {0} came to {1} in {2} ms", m_Room, what, waited));
    }
    return match;
}

namespace {

/// Of a dispute whose members' last views were alike and the referee's own, one of them having first told another,
/// and which took a verdict's seed: whether the member whose every view was the referee's (`agrees`) asked that
/// verdict, has not yet and may still, or went on from the play without it; or whether the dispute names no one member.
enum class HeldAsk { Asked, NotYet, WentOn, NoMember };

HeldAsk HeldAskOf(const CallContext& call, const PvpRoom& room, const RefereedMatch& match,
                  const RefereedDispute& dispute) {
    const uint8_t held = dispute.agrees.size() == 1 ? dispute.agrees.front() : 0;
    const uint32_t member = held == 1 ? room.hostUser : held == 2 ? room.guestUser : 0;
    if (member == 0 || dispute.verdict >= kMostVerdicts) return HeldAsk::NoMember;
    if (Applied(call.db, member, kVerdictAskedKind, VerdictAskedId(room, dispute.verdict))) return HeldAsk::Asked;
    // A member who holds the discussion asks its verdict before he says that he waits at the barrier after the play,
    // and the referee throws no pitch past that barrier without his word: until it has, his ask may yet come, and
    // the referee, whose view of the play was his, judges it.
    return match.pitch && match.pitch->pitch > dispute.pitches ? HeldAsk::WentOn : HeldAsk::NotYet;
}

/// The first such dispute whose held member went on without its verdict, which the other alone asked.
const RefereedDispute* FirstWentOnUnasked(const CallContext& call, const PvpRoom& room, const RefereedMatch& match) {
    for (const RefereedDispute& dispute : match.disputes) {
        if (dispute.earlier && dispute.verdict > 0 && HeldAskOf(call, room, match, dispute) == HeldAsk::WentOn) {
            return &dispute;
        }
    }
    return nullptr;
}

}  // namespace

RefereedMatch RefereedMatchOf(const CallContext& call, const PvpRoom& room) {
    if (!HasReferee(call, room)) return {.lost = true, .why = "the room's match has no referee"};
    RefereedMatch match = call.referees->Match(room.sessionKey);
    // A verdict that only the member who told two views of a play asked took the referee's match where the other's
    // never went: it cannot follow him from there, and it is that member's doing.
    if (match.running && !match.lost && !match.set) {
        if (const std::optional<std::string> why = WentOnUnasked(call, room, match)) {
            const uint8_t held = FirstWentOnUnasked(call, room, match)->agrees.front();
            call.referees->Lose(room.sessionKey, *why, held == 1 ? 2 : 1);
            match = call.referees->Match(room.sessionKey);
        }
    }
    return match;
}

const RefereedDispute* DisputeOfVerdict(const RefereedMatch& match, int judgeCount) {
    if (judgeCount < 1) return nullptr;
    const auto dispute = std::ranges::find(match.disputes, judgeCount, &RefereedDispute::verdict);
    return dispute != match.disputes.end() ? &*dispute : nullptr;
}

std::optional<uint8_t> RightPeerOf(const RefereedMatch& match, int judgeCount) {
    const RefereedDispute* dispute = DisputeOfVerdict(match, judgeCount);
    if (!dispute || dispute->agrees.size() != 1) return std::nullopt;
    const uint8_t peer = dispute->agrees.front();
    return peer == 1 || peer == 2 ? std::optional(peer) : std::nullopt;
}

bool CaughtUpTo(const RefereedMatch& match, int64_t at) {
    return match.caughtUp && *match.caughtUp >= at;
}

bool AskedAheadOfDispute(const CallContext& call, const PvpRoom& room, const RefereedMatch& match, int judgeCount) {
    if (!HasReferee(call, room) || !match.running || match.lost || match.set || DisputeOfVerdict(match, judgeCount)) {
        return false;
    }
    // The relay's time at which the verdict was first asked, kept with its seed; none where it is not known.
    const std::vector<PvpRooms::GivenSeed> given = PvpRooms(call.db).JudgeSeedsFrom(room.id, judgeCount);
    if (given.empty() || !given.front().givenAt || !call.relayArrival) return false;
    // Past the first ask by the margin, and past this ask by as much: a later ask of the verdict may be of a play
    // that the members came to after the first.
    return CaughtUpTo(match, *given.front().givenAt + kAskedAheadMargin.count()) &&
           CaughtUpTo(match, *call.relayArrival + kAskedAheadMargin.count());
}

std::string NeverCarried(const CallContext& call, const PvpRoom& room, const RefereedMatch& match) {
    if (!HasReferee(call, room) || !match.running || match.lost || match.set) return {};
    // Played past the report's arrival by the margin, whatever the relay's time did during the wait: the packets of
    // what the member reports were carried before he reported it.
    if (!call.relayArrival || !CaughtUpTo(match, *call.relayArrival + kReportCarriedMargin.count())) return {};
    return Engine::Format(
        "is ahead of the referee's match, which has played everything that the relay carried up to {0} ms of the "
        "room's tape: the relay never carried it",
        *match.caughtUp);
}

void NoteVerdictAsked(CallContext& call, const PvpRoom& room, uint32_t user, int judgeCount) {
    if (judgeCount < 1 || judgeCount >= kMostVerdicts) return;
    FirstTime(call.db, user, kVerdictAskedKind, VerdictAskedId(room, judgeCount));
}

std::optional<std::string> WentOnUnasked(const CallContext& call, const PvpRoom& room, const RefereedMatch& match) {
    const RefereedDispute* dispute = FirstWentOnUnasked(call, room, match);
    if (!dispute) return std::nullopt;
    const bool hostHeld = dispute->agrees.front() == 1;
    return Engine::Format(
        "the {0}, who told two views of disputed play {1}, alone asked its verdict {2}, whose seed the referee took, "
        "and the {3} went on from the play without it",
        hostHeld ? "guest" : "host", dispute->number, dispute->verdict, hostHeld ? "host" : "guest");
}

bool FollowsMembers(const CallContext& call, const PvpRoom& room, const RefereedMatch& match) {
    const PvpRooms rooms(call.db);
    // A play that nobody asked a verdict of took no seed: the members went on from it as the referee did.
    return std::ranges::all_of(match.disputes, [&](const RefereedDispute& dispute) {
        if (dispute.earlier && dispute.verdict > 0) {
            const HeldAsk ask = HeldAskOf(call, room, match, dispute);
            if (ask == HeldAsk::WentOn || ask == HeldAsk::NoMember) return false;
        }
        const std::optional<uint8_t> given =
            dispute.verdict > 0 ? rooms.RightPeer(room.id, dispute.verdict) : std::nullopt;
        return !given || RightPeerOf(match, dispute.verdict) == given;
    });
}

const RefereedPlay* PlayOfAtBat(const RefereedMatch& match, bool top, int battingId) {
    for (const RefereedPlay& play : match.plays) {
        if (play.top != top) continue;
        const std::optional<BattingRecord> last = LastRecordOf(play);
        if (last && last->Id == battingId) return &play;
    }
    return nullptr;
}

int RefereedPitchNumber(const RefereedMatch& match, const PvpRoom& room, uint32_t user, int pitch) {
    if (!room.IsMember(user)) return pitch;
    return pitch + match.pitchShift[user == room.hostUser ? 1 : 2];
}

bool PastPitch(const RefereedMatch& match, int pitch) {
    return std::ranges::any_of(match.plays, [pitch](const RefereedPlay& play) { return play.pitches >= pitch; });
}

std::string PassedWithoutEnding(const RefereedMatch& match, bool top, int battingId, int pitch, int atBatPitches) {
    if (!match.pitch || PlayOfAtBat(match, top, battingId)) return {};
    const RefereedPitch& now = *match.pitch;
    const bool thisAtBat = now.top == top && now.batting == battingId;
    if (thisAtBat && now.ended) return {};
    const std::string standing =
        Engine::Format("with {0} balls, {1} strikes and {2} outs", now.balls, now.strikes, now.outs);
    if (thisAtBat && now.atBatPitches >= atBatPitches) {
        return Engine::Format("ends after {0} pitches of it where the referee's went on after {1}, ", atBatPitches,
                              now.atBatPitches) +
               standing;
    }
    if (now.pitch >= pitch) {
        return Engine::Format(
                   "ends on pitch {0} of the match where the referee's match went on to pitch {1} without ending "
                   "it, and stands at the at-bat {2} of the {3} ",
                   pitch, now.pitch, now.batting, now.top ? "visitors" : "home side") +
               standing;
    }
    return {};
}

const RefereedPitch* RefereedPitchOf(const RefereedMatch& match, int pitch) {
    if (match.pitch && match.pitch->pitch == pitch) return &*match.pitch;
    const auto line = std::ranges::find(match.pitches, pitch, &RefereedPitch::pitch);
    return line != match.pitches.end() ? &*line : nullptr;
}

std::string DepartureOfPitch(const RefereedPitch& line, const ScoreBook::State& before, const MatchView& after) {
    // The referee's client tells where the match stands once the pitch has landed in its book, before the match goes
    // on to the next half: in the half in which the pitch came, with the outs that it left, as the
    // member's view does. A pitch that ends no at-bat leaves the batter of the at-bat after the side's last at the
    // plate.
    const bool top = before.half == ScoreBook::kAway;
    const auto half = [](int inning, bool top) { return Engine::Format("{0} {1}", inning, top ? "top" : "bottom"); };
    if (line.inning != before.inning + 1 || line.top != top) {
        return "comes in the " + half(before.inning + 1, top) + " half where the referee's came in the " +
               half(line.inning, line.top);
    }
    const int batting = before.lastBattingId[static_cast<size_t>(before.half)] + 1;
    if (line.batting != batting) {
        return Engine::Format("comes in the at-bat {0} of the {1} where the referee's came in the at-bat {2}", batting,
                              top ? "visitors" : "home side", line.batting);
    }
    // The count is no part of where the match stands: two views that differ in it alone are one match, as the members'
    // clients hold them, and the book rules judge it.
    if (line.away != after.awayScore || line.home != after.homeScore) {
        return Engine::Format("leaves the score {0}-{1} where the referee's left it {2}-{3}", after.awayScore,
                              after.homeScore, line.away, line.home);
    }
    if (line.outs != after.outs)
        return Engine::Format("leaves {0} outs where the referee's left {1}", after.outs, line.outs);
    return {};
}

std::string DepartureOf(const RefereedPlay& play, const BattingData& batting, const ScoreBook::State& before,
                        const MatchView& after) {
    // The referee's book tells the play in the half in which it came, counting innings from 1, with the outs, the
    // count and the runners that it left, the third out and the men left on by it too, as the member's view does.
    const auto half = [](int inning, bool top) { return Engine::Format("{0} {1}", inning, top ? "top" : "bottom"); };
    if (play.inning != before.inning + 1 || play.top != (before.half == ScoreBook::kAway)) {
        return "comes in the " + half(before.inning + 1, before.half == ScoreBook::kAway) +
               " half where the referee's " + "came in the " + half(play.inning, play.top);
    }
    if (play.away != after.awayScore || play.home != after.homeScore) {
        return Engine::Format("leaves the score {0}-{1} where the referee's left it {2}-{3}", after.awayScore,
                              after.homeScore, play.away, play.home);
    }
    if (play.outs != after.outs) {
        return Engine::Format("leaves {0} outs where the referee's left {1}", after.outs, play.outs);
    }
    if (play.bases != after.runners) {
        return "leaves the runners " + BasesText(after.runners) + " where the referee's left " + BasesText(play.bases);
    }
    const std::optional<BattingRecord> last = LastRecordOf(play);
    if (!last) return {};
    if (last->PlayerId != batting.BatterId) {
        return Engine::Format("has {0} at bat where the referee had {1}", batting.BatterId, last->PlayerId);
    }
    // The fielder that a play names is not compared, but its kind is: what the players' records count of it.
    if (KindOf(last->Result) != KindOf(batting.BattingResultType)) {
        return "is a play of the kind " + KindName(KindOf(batting.BattingResultType)) + " (" +
               Engine::EnumName(batting.BattingResultType) + ") where the referee's was of the kind " +
               KindName(KindOf(last->Result)) + " (" + Engine::EnumName(last->Result) + ")";
    }
    return {};
}

std::optional<std::array<int, 2>> RefereedScore(const CallContext& call, const PvpRoom& room) {
    const RefereedMatch match = RefereedMatchOf(call, room);
    if (!match.set || !FollowsMembers(call, room, match)) return std::nullopt;
    return std::array{match.away, match.home};
}

}  // namespace Korvex::Server
