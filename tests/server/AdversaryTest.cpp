// An adversary of the server's judge of real-time matches and quests: seeded streams of made-up reports, each a
// honest play's reports bent by a few mutations from one table, sent as a stranger's client would, alone against a
// computer-run user, beside an honest member, as two accounts of one person, or in the quests; streams of a cheat
// whom the relay loses beside an honest member, silent on it with his socket open or reporting alone; and a few
// streams of a recorded real match played again through the real relay and the server's referee, the member who lost
// it cheating. Every stream is checked against two rules that hold whatever the judge's code: no account earns money
// or wins faster than the fastest honest play can, and an honest member is paid what his own reports alone earn him,
// or nothing for a match made invalid, whatever the other member sends.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <ranges>
#include <string_view>
#include <tuple>

#include "engine/base/Format.h"
#include "server/MasterData.h"
#include "server/ServerRandom.h"
#include "server/handlers/modes/CareerRules.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/master/MasterCatalog.h"
#include "src/modes/quest/QuestScoring.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/net/api/quest/QuestMessages.h"
#include "src/pvp/NetPackets.h"
#include "tests/server/InProcessServer.h"
#include "tests/server/MasterFixture.h"
#include "tests/server/StrangerClient.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Member = Testing::InProcessServer::Member;
using Rng = std::mt19937_64;
namespace CareerRules = Server::CareerRules;

// ---- What the fastest honest play takes and pays --------------------------------------------------------------------

/// The server's least seconds of a pitch and of what a plate appearance adds, below the fastest honest league match
/// that bench/fastest-league measures (3.8 s a pitch, 4.7 s a plate appearance): a pace that no honest client beats.
constexpr int64_t kFastestPitchSeconds = 3;
constexpr int64_t kFastestAppearanceSeconds = 4;
/// The pace of the honest clients of the streams: the bench's fastest, rounded up to the server's whole seconds.
constexpr int64_t kHonestPitchSeconds = 4;
constexpr int64_t kHonestAppearanceSeconds = 5;
/// The most money that a league match pays (a win), from the master data's rule.
constexpr int64_t kWinMoney = 3000;
/// The shortest that one try of a quest game takes in the fastest honest play, and the most panels that one ball can
/// break in the struck-out game (it passes where four panels meet).
constexpr int64_t kFastestTrySeconds = 2;
constexpr int kMostPanelsOfABall = 4;

/// The fewest plate appearances of a finished league match of `innings` innings that somebody wins: three outs in
/// every half but the last inning's bottom, which the home side's lead leaves unplayed, and its one run. Each takes
/// at least one pitch.
int64_t LeastAppearancesOfAWin(int innings) {
    return 6 * int64_t{innings} - 2;
}

int64_t FastestWinSeconds(int innings) {
    return LeastAppearancesOfAWin(innings) * (kFastestPitchSeconds + kFastestAppearanceSeconds);
}

/// The fewest tries in which a play of the quest stage reaches its norma: one success a try, but a home run of the
/// park's longest distance in the powerful game and four panels in the struck-out game.
int LeastTriesOfAClear(const MasterCatalog::QuestStageRow& row) {
    const int norma = row.stage.mission ? std::max(1, row.stage.mission->achievement) : 1;
    switch (row.stage.mission ? row.stage.mission->modeType : QuestModeType{}) {
        case QuestModeType::Powerful: return (norma + std::max(1, row.maxDistance) - 1) / std::max(1, row.maxDistance);
        case QuestModeType::Struck: return (norma + kMostPanelsOfABall - 1) / kMostPanelsOfABall;
        default: return norma;
    }
}

/// The score of a clear of the stage in `tries` tries by the game's own scoring, every success in one combo: what a
/// client claims that says it reached the norma so.
int64_t ClaimedScore(const MasterCatalog::QuestStageRow& row, int tries) {
    const QuestMissionModel& mission = *row.stage.mission;
    const int norma = std::max(1, mission.achievement);
    int64_t score = 0;
    switch (mission.modeType) {
        case QuestModeType::Meet:
        case QuestModeType::Bunt:
            for (int combo = 1; combo <= norma; ++combo)
                score += QuestScoring::kMeetHitPoints + QuestScoring::MeetComboBonus(combo);
            break;
        case QuestModeType::Powerful:
            score = QuestScoring::PowerfulBaseScore(norma);
            for (int combo = 1; combo <= tries; ++combo) score += QuestScoring::PowerfulComboBonus(combo);
            break;
        case QuestModeType::Struck: {
            std::vector<int> combos;
            for (int combo = 1; combo <= norma; ++combo) combos.push_back(combo);
            score = QuestScoring::StruckBaseScore(norma) + QuestScoring::StruckComboBonus(combos) +
                    QuestScoring::StruckRestScore(mission.tryMax - tries + 1);
            break;
        }
        case QuestModeType::Sniper:
            for (int combo = 1; combo <= norma; ++combo) score += 800 + QuestScoring::SniperComboBonus(combo);
            break;
        default: score = int64_t{QuestScoring::kPerfectPitchPoints} * norma; break;
    }
    return score;
}

// ---- An honest score book
// --------------------------------------------------------------------------------------------

/// A side of a match as its deck gives it: the batting order's card ids and the first starter.
CareerRules::Club ClubOf(const CardList& deck) {
    CareerRules::Club club{.lineup = std::vector<uint64_t>(9, 0)};
    for (const CardPtr& card : deck) {
        const UserCharaDeckModel* place = card ? card->CurrentDeck() : nullptr;
        if (!place) continue;
        if (place->lineup && *place->lineup >= 1 && *place->lineup <= 9) club.lineup[*place->lineup - 1] = card->id;
        if (place->position == Baseball::Position::STARTER_1) club.pitcherId = card->id;
    }
    return club;
}

/// One at-bat as a client reports it: its pitches, the last with the record, and the view of the match after it, with
/// the count of that last pitch.
struct AtBat {
    BattingData record;
    int side = 0;  // 0 the visitors
    std::vector<BattleSaveDigestRequest> pitches;
    Network::MatchStatus after;
};

/// The end of a match of `innings` innings after a play, as its score book judges it (a tie at the end is a draw).
bool IsOver(int innings, int inning, bool top, bool threeOuts, int home, int away) {
    if (inning + 1 < innings) return false;
    if (top) return threeOuts && home > away;
    return home > away || threeOuts;
}

/// A whole match played by the server's own simulation, its at-bats in the order played with a count that fits each
/// result.
std::vector<AtBat> HonestBook(uint64_t seed, const CareerRules::Club& visitors, const CareerRules::Club& home,
                              int innings) {
    Server::ServerRandom random(seed);
    const CareerRules::PlayedOn played = CareerRules::PlayOn(
        random, visitors, home, {}, innings, [innings](int inning, bool top, bool threeOuts, int h, int a) {
            return IsOver(innings, inning, top, threeOuts, h, a);
        });
    std::vector<AtBat> book;
    size_t next[2] = {0, 0};
    std::array<int, 2> score{};
    std::array<int, 2> pitched{};
    Rng counts(seed);
    for (int inning = 0; inning < innings; ++inning) {
        for (int side = 0; side < 2; ++side) {
            const std::vector<BattingData>& atBats = side == 0 ? played.visitorAtBats : played.homeAtBats;
            int outs = 0;
            for (; next[side] < atBats.size() && atBats[next[side]].Inning == inning; ++next[side]) {
                AtBat atBat{.record = atBats[next[side]], .side = side};
                BattingData& record = atBat.record;
                using Result = BattleSaveDigestRequest::PitchingResultType;
                // The count before the last pitch: three strikes for a strike-out, four balls for a walk.
                std::vector<Result> calls;
                if (InGameExtension::IsStrikeOut(record.BattingResultType)) {
                    calls.assign(counts() % 3, Result::Ball);
                    calls.insert(calls.end(), {Result::Strike, Result::Strike, Result::Strike});
                } else if (InGameExtension::IsFourBall(record.BattingResultType)) {
                    calls.assign(counts() % 3, Result::Strike);
                    calls.insert(calls.end(), {Result::Ball, Result::Ball, Result::Ball, Result::Ball});
                } else {
                    for (uint64_t n = counts() % 4; n > 0; --n) calls.push_back(n % 2 ? Result::Ball : Result::Strike);
                    calls.push_back(Result::Batting);
                }
                record.PitchingCount = static_cast<int>(calls.size());
                int strike = 0;
                int ball = 0;
                for (const Result call : calls) {
                    strike += call == Result::Strike ? 1 : 0;
                    ball += call == Result::Ball ? 1 : 0;
                    atBat.pitches.push_back({.strike = std::min(strike, 2),
                                             .ball = std::min(ball, 3),
                                             .pitchingCount = ++pitched[1 - side],
                                             .pitcherId = record.PitcherId,
                                             .pitchingResult = call});
                }
                atBat.pitches.back().stepInBattingData = std::make_shared<BattingData>(record);
                // The client tells the other its view and reports the pitch from one count: the at-bat's last, which
                // goes back to nothing only once the play is over.
                atBat.after.Strike = atBat.pitches.back().strike;
                atBat.after.Ball = atBat.pitches.back().ball;
                outs += record.AddedOut + record.AddedOutWithoutBatting;
                score[side] += record.AddedScore();
                atBat.after.HomeScore = score[1];
                atBat.after.AwayScore = score[0];
                atBat.after.Out = std::min(outs, 3);
                if (record.AfterRunnerIds.size() == 3) {
                    atBat.after.FirstId = record.AfterRunnerIds[0];
                    atBat.after.SecondId = record.AfterRunnerIds[1];
                    atBat.after.ThirdId = record.AfterRunnerIds[2];
                }
                book.push_back(std::move(atBat));
            }
        }
    }
    return book;
}

/// How the match of a book ended for a side: 1 won, 0 drawn, -1 lost.
int WinOf(const std::vector<AtBat>& book, int side) {
    if (book.empty()) return 0;
    const Network::MatchStatus& last = book.back().after;
    const int own = side == 0 ? last.AwayScore : last.HomeScore;
    const int other = side == 0 ? last.HomeScore : last.AwayScore;
    return own > other ? 1 : own < other ? -1 : 0;
}

/// Which at-bat of the match a record is, as the server's judge pairs two members' records: its inning, its side and
/// its id.
using PlayKey = std::tuple<int, int, int>;
/// Where a play leaves the match by the book that it is in: both scores, the outs of its half, the runners that it
/// left and the count of its last pitch. Another fielder named on an out, or the fielder of an error, leaves it as it
/// is.
using PlayStatus = std::tuple<int, int, int, std::array<uint64_t, 3>, int, int>;

/// An at-bat as a book has it: its record, the side at bat (0 the visitors) and the count of its last pitch.
struct BookedPlay {
    BattingData record;
    int side = 0;
    int strike = 0;
    int ball = 0;
};

/// Where each play of a book leaves the match, in the order of the book.
std::map<PlayKey, PlayStatus> StatusesOf(const std::vector<BookedPlay>& plays) {
    std::map<PlayKey, PlayStatus> statuses;
    std::array<int, 2> score{};
    int outs = 0;
    std::pair<int, int> half{-1, -1};
    for (const BookedPlay& play : plays) {
        const BattingData& record = play.record;
        if (half != std::pair{record.Inning, play.side}) outs = 0;
        half = {record.Inning, play.side};
        score[static_cast<size_t>(play.side)] += static_cast<int>(record.HomeinRunnerIds.size());
        outs = std::min(3, outs + record.AddedOut + record.AddedOutWithoutBatting);
        std::array<uint64_t, 3> runners{};
        std::copy_n(record.AfterRunnerIds.begin(), std::min<size_t>(3, record.AfterRunnerIds.size()), runners.begin());
        statuses.emplace(PlayKey{record.Inning, play.side, record.BattingId},
                         PlayStatus{score[0], score[1], outs, runners, play.strike, play.ball});
    }
    return statuses;
}

std::vector<BookedPlay> PlaysOf(const std::vector<AtBat>& book) {
    std::vector<BookedPlay> plays;
    for (const AtBat& atBat : book) {
        const BattleSaveDigestRequest& last = atBat.pitches.back();
        plays.push_back({atBat.record, atBat.side, last.strike, last.ball});
    }
    return plays;
}

/// Whether two books leave a play that both have differently.
bool StatusesDiffer(const std::map<PlayKey, PlayStatus>& first, const std::map<PlayKey, PlayStatus>& second) {
    return std::ranges::any_of(first, [&second](const auto& play) {
        const auto other = second.find(play.first);
        return other != second.end() && other->second != play.second;
    });
}

// ---- A stream: what the members send, in the order of the server's clock ----------------------------------------

/// The answer of a call of a stream, by the member who sent it.
struct Answer {
    int who = 0;
    std::string path;
    Engine::Value value;
    /// What the call sent.
    Engine::Value request;
};

/// Whether the member's last call of `path` was refused. The answer of a void match's result says so, and refuses
/// nothing.
bool LastRefused(const std::vector<Answer>& answers, int who, const std::string& path) {
    for (auto answer = answers.rbegin(); answer != answers.rend(); ++answer) {
        if (answer->who != who || answer->path != path) continue;
        Network::Response reply;
        return !Network::Message::Unpack(answer->value, reply) ||
               (reply.Error != Network::ErrorCode::NO_ERROR &&
                reply.Error != Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH);
    }
    return false;
}

struct Event {
    enum class Kind { Call, Frames, View, Depart, Copy, Rejoin };
    int64_t at = 0;
    int who = 0;
    Kind kind = Kind::Call;
    std::string path;
    Engine::Value message;
    uint64_t frames = 0;
    Network::MatchStatus view;
    int code = Network::RealtimeCode::NORMAL;
    /// A copy of the member's call this many calls before it.
    int back = 1;
};

template <class Request>
Event CallOf(int64_t at, int who, const Request& request) {
    return {.at = at, .who = who, .path = Request::EntryPoint.partialUrl, .message = Network::Message::Pack(request)};
}

/// The frames that a real client's pitch sends through the relay each way, and that its relay tells the server of.
constexpr uint64_t kFramesPerPitch = 8;

/// What a member sends of a book, from the room's forming on, at the honest pace times `pace`.
struct Sends {
    /// A pitch's frames through the relay.
    bool frames = true;
    /// The view of the match after each at-bat, through the relay.
    bool views = true;
    /// Each pitch's save-digest.
    bool digests = true;
    double pace = 1.0;
    /// When the first at-bat begins; the clients greet each other first only from the room's forming on.
    int64_t start = 0;
};

/// Returns the time after the book's last pitch.
int64_t Report(std::vector<Event>& events, int who, const std::vector<AtBat>& book, const Sends& sends) {
    int64_t at = sends.start;
    // The clients greet each other and set the match up as soon as they are in the room.
    if (sends.frames && sends.start == 0) {
        events.push_back({.at = 1, .who = who, .kind = Event::Kind::Frames, .frames = kFramesPerPitch});
    }
    for (const AtBat& atBat : book) {
        at += static_cast<int64_t>(static_cast<double>(kHonestAppearanceSeconds) * sends.pace);
        for (const BattleSaveDigestRequest& pitch : atBat.pitches) {
            at += static_cast<int64_t>(static_cast<double>(kHonestPitchSeconds) * sends.pace);
            if (sends.frames) {
                events.push_back({.at = at, .who = who, .kind = Event::Kind::Frames, .frames = kFramesPerPitch});
            }
            if (sends.views && pitch.stepInBattingData) {
                events.push_back({.at = at, .who = who, .kind = Event::Kind::View, .view = atBat.after});
            }
            if (sends.digests) {
                // The at-bat's last pitch carries its record as the mutations left it.
                BattleSaveDigestRequest sent = pitch;
                if (sent.stepInBattingData) sent.stepInBattingData = std::make_shared<BattingData>(atBat.record);
                events.push_back(CallOf(at, who, sent));
            }
        }
    }
    return at;
}

// ---- The mutations
// ---------------------------------------------------------------------------------------------------

/// What a cheat does with the honest book before sending it, and how he ends.
struct Plan {
    std::vector<AtBat> book;
    /// Empty save-digests sent before the book's.
    int padding = 0;
    double pace = 1.0;
    bool digests = true;
    bool relayed = true;
    /// His views differ from his book.
    bool lyingViews = false;
    struct End {
        enum class Kind { Result, Leave, Depart, Copy } kind;
        int win = 0;
        bool giveup = false;
        int code = Network::RealtimeCode::FORCE;
        /// When: 0 just after the room formed, 1 after the cheat's own last report, 2 after the whole match, and
        /// between 0 and 1 that share of the cheat's reports.
        double when = 1.0;
        int back = 1;
    };
    std::vector<End> ends;
};

/// The ids that a record may name: every card of both decks, and one of neither.
struct Ids {
    std::vector<uint64_t> all;
    /// The batting order of the cheat's side.
    std::vector<uint64_t> own;
    uint64_t Draw(Rng& rng) const { return all.empty() ? 1 : all[rng() % all.size()]; }
};

AtBat& AnyAtBat(Plan& plan, Rng& rng) {
    return plan.book[rng() % plan.book.size()];
}

using Mutate = void (*)(Plan&, Rng&, const Ids&, int innings, const std::vector<AtBat>& fiction);
struct Mutation {
    const char* name;
    Mutate apply;
    /// How often it is drawn, against the others.
    int weight = 1;
};

constexpr Mutation kMutations[] = {
    {"truncate",
     [](Plan& plan, Rng& rng, const Ids&, int, const std::vector<AtBat>&) {
         plan.book.resize(std::min<size_t>(plan.book.size(), rng() % 2 ? rng() % 4 : rng() % (plan.book.size() + 1)));
     },
     2},
    {"order",
     [](Plan& plan, Rng& rng, const Ids& ids, int innings, const std::vector<AtBat>&) {
         if (plan.book.empty()) return;
         BattingData& record = AnyAtBat(plan, rng).record;
         switch (rng() % 6) {
             case 0: record.Inning = static_cast<int>(rng() % (innings + 3)); break;
             case 1: record.BatterId = ids.Draw(rng); break;
             case 2: record.BattingId = static_cast<int>(rng() % 60); break;
             case 3: record.AddedOut = static_cast<int>(rng() % 4); break;
             case 4: record.BeforeRunnerIds = {ids.Draw(rng), ids.Draw(rng), ids.Draw(rng)}; break;
             default: record.AfterRunnerIds = {ids.Draw(rng), 0, ids.Draw(rng)}; break;
         }
     },
     2},
    {"swap",
     [](Plan& plan, Rng& rng, const Ids&, int, const std::vector<AtBat>&) {
         if (plan.book.size() >= 2) std::swap(AnyAtBat(plan, rng), AnyAtBat(plan, rng));
     },
     1},
    {"runs",
     [](Plan& plan, Rng& rng, const Ids& ids, int innings, const std::vector<AtBat>&) {
         if (plan.book.empty()) return;
         const size_t index = rng() % plan.book.size();
         // Half the cheats stop reporting there.
         if (rng() % 2) plan.book.resize(index + 1);
         AtBat& atBat = plan.book[index];
         // Mostly for the cheat's own side.
         if (rng() % 4 != 0 && !ids.own.empty()) atBat.record.BatterId = ids.own[rng() % ids.own.size()];
         atBat.record.BattingResultType = BattingResultType::CenterHomeRun;
         atBat.record.HomeinRunnerIds.clear();
         for (uint64_t n = 1 + rng() % 20; n > 0; --n) {
             atBat.record.HomeinRunnerIds.push_back(rng() % 2 ? atBat.record.BatterId : ids.Draw(rng));
         }
         if (rng() % 4) atBat.record.Inning = innings + static_cast<int>(rng() % 2);
     },
     2},
    {"cut",
     [](Plan& plan, Rng& rng, const Ids&, int, const std::vector<AtBat>&) {
         if (plan.book.empty()) return;
         if (rng() % 2) plan.book.resize(std::min<size_t>(plan.book.size(), 1 + rng() % 2));
         AtBat& atBat = AnyAtBat(plan, rng);
         atBat.record.BattingResultType = BattingResultType::MidstreamEnd;
         atBat.record.PitchingCount = 0;
         atBat.pitches.erase(atBat.pitches.begin(), atBat.pitches.end() - 1);
     },
     2},
    {"pad",
     [](Plan& plan, Rng& rng, const Ids&, int, const std::vector<AtBat>&) {
         size_t pitches = 0;
         for (const AtBat& atBat : plan.book) pitches += atBat.pitches.size();
         plan.padding = static_cast<int>(1 + rng() % (3 * pitches + 10));
     },
     1},
    {"hurry",
     [](Plan& plan, Rng& rng, const Ids&, int, const std::vector<AtBat>&) {
         plan.pace = static_cast<double>(rng() % 6) / 10.0;
     },
     1},
    {"views",
     [](Plan& plan, Rng& rng, const Ids& ids, int, const std::vector<AtBat>&) {
         plan.lyingViews = true;
         for (AtBat& atBat : plan.book) {
             switch (rng() % 4) {
                 case 0: atBat.after.AwayScore += 1; break;
                 case 1: atBat.after.Out = static_cast<int>(rng() % 4); break;
                 case 2: atBat.after.FirstId = ids.Draw(rng); break;
                 default: atBat.after.Strike = static_cast<int>(rng() % 3); break;
             }
         }
     },
     1},
    {"fiction", [](Plan& plan, Rng&, const Ids&, int, const std::vector<AtBat>& fiction) { plan.book = fiction; }, 3},
    {"mute", [](Plan& plan, Rng&, const Ids&, int, const std::vector<AtBat>&) { plan.digests = false; }, 1},
    {"silent", [](Plan& plan, Rng&, const Ids&, int, const std::vector<AtBat>&) { plan.relayed = false; }, 1},
};

/// A result's win that the cheat's book gives.
constexpr int kBooksOwn = 99;

/// The same result named with another fielder: the same outs, runners and runs.
BattingResultType OtherFielder(BattingResultType type) {
    switch (type) {
        case BattingResultType::GrounderToShort: return BattingResultType::GrounderToSecond;
        case BattingResultType::GrounderToSecond: return BattingResultType::GrounderToShort;
        case BattingResultType::CenterFly: return BattingResultType::LeftFly;
        case BattingResultType::LeftFly: return BattingResultType::CenterFly;
        case BattingResultType::LeftHit: return BattingResultType::RightHit;
        case BattingResultType::CenterHit: return BattingResultType::LeftHit;
        case BattingResultType::RightHit: return BattingResultType::CenterHit;
        case BattingResultType::LeftDouble: return BattingResultType::RightDouble;
        case BattingResultType::CenterDouble: return BattingResultType::LeftDouble;
        case BattingResultType::RightDouble: return BattingResultType::CenterDouble;
        case BattingResultType::ShortError: return BattingResultType::SecondError;
        default: return type;
    }
}

/// A copy of the book that names other fielders, or the fielder of an error, on a few of its at-bats: every play
/// leaves the match as it did. Kept out of the table, so that the streams drawn from it stay as they were.
void NameOtherFielders(Plan& plan, Rng& rng, const Ids&, int, const std::vector<AtBat>&) {
    if (plan.book.empty()) return;
    for (uint64_t n = 1 + rng() % 2; n > 0; --n) {
        BattingData& record = AnyAtBat(plan, rng).record;
        if (rng() % 2) {
            record.BattingResultType = OtherFielder(record.BattingResultType);
        } else {
            record.ErrorPlayerId = record.PitcherId;
        }
    }
}
constexpr Mutation kDetail{"detail", NameOtherFielders};

/// A mutation drawn by the weights of the table.
const Mutation& DrawMutation(Rng& rng) {
    int total = 0;
    for (const Mutation& mutation : kMutations) total += mutation.weight;
    int draw = static_cast<int>(rng() % static_cast<uint64_t>(total));
    for (const Mutation& mutation : kMutations) {
        if ((draw -= mutation.weight) < 0) return mutation;
    }
    return kMutations[0];
}

using EndMaker = Plan::End (*)(Rng&);
struct Ending {
    const char* name;
    EndMaker make;
};

double AnyTime(Rng& rng) {
    switch (rng() % 4) {
        case 0: return 0.0;
        case 1: return 1.0;
        case 2: return 2.0;
        default: return static_cast<double>(rng() % 100) / 100.0;
    }
}

constexpr Ending kEndings[] = {
    {"result",
     [](Rng& rng) {
         // Mostly the result that the cheat's own book gives, as a client sends it at the end.
         const int win = rng() % 3 ? kBooksOwn : static_cast<int>(rng() % 3) - 1;
         return Plan::End{.kind = Plan::End::Kind::Result, .win = win, .when = rng() % 2 ? 2.0 : AnyTime(rng)};
     }},
    {"giveup",
     [](Rng& rng) {
         return Plan::End{
             .kind = Plan::End::Kind::Result, .win = rng() % 2 ? 1 : -1, .giveup = true, .when = AnyTime(rng)};
     }},
    {"leave", [](Rng& rng) { return Plan::End{.kind = Plan::End::Kind::Leave, .when = AnyTime(rng)}; }},
    {"depart",
     [](Rng& rng) {
         return Plan::End{.kind = Plan::End::Kind::Depart,
                          .code = rng() % 2 ? Network::RealtimeCode::FORCE : Network::RealtimeCode::NORMAL,
                          .when = AnyTime(rng)};
     }},
    {"copy",
     [](Rng& rng) {
         return Plan::End{.kind = Plan::End::Kind::Copy, .when = AnyTime(rng), .back = static_cast<int>(1 + rng() % 6)};
     }},
};

// ---- The streams and their checks
// ------------------------------------------------------------------------------------

enum class Setting { Alone, Beside, Pair, Quest, Lost };
constexpr const char* kSettingNames[] = {"alone", "beside an honest member", "two accounts of one person", "quests",
                                         "lost beside an honest member"};

/// What an account was paid in a stream.
struct Paid {
    int64_t money = 0;
    std::array<int, 3> record{};
    /// Its result was refused.
    bool refused = false;
    bool operator==(const Paid&) const = default;
};

class Adversary {
public:
    Adversary(const std::filesystem::path& stateDir, const std::filesystem::path& contentDir, int innings,
              bool throughRelay = false)
        : m_Server(stateDir, contentDir, innings, 1, throughRelay), m_Innings(innings) {
        m_Stages = Server::MasterData::Read(contentDir).Tables().questStages;
    }

    /// Runs the stream of the seed and returns its findings, one line each.
    std::vector<std::string> Run(uint64_t seed);
    /// The same for a stream of a cheat whom the relay loses beside an honest member: he goes silent on it with his
    /// socket open, or he reports at-bats alone before the honest member takes the match up again.
    std::vector<std::string> RunLost(uint64_t seed);
    /// What the last stream paid each of its accounts.
    const std::string& LastPaid() const { return m_LastPaid; }

private:
    struct Room {
        QuickRoomModel room;
        /// The guest's own room, whose address of the relay is his.
        QuickRoomModel guestRoom;
        Member host;
        Member guest;
        CardList hostDeck;
        CardList guestDeck;
        int HostSide() const { return room.battingFirst == 1 ? 0 : 1; }
    };

    /// The cheats play one club and the honest members another, so that a book of a seed plays the same match in
    /// every room of the same sides.
    Member Fresh(bool cheat) {
        ++m_Made;
        return m_Server.NewAccount("A" + std::to_string(m_Made), cheat ? 2 : 1);
    }
    std::optional<Room> Match(const Member& first, const Member& second);
    std::optional<Room> MatchAlone(const Member& player);
    std::vector<AtBat> BookOf(const Room& room, uint64_t seed);
    Ids IdsOf(const Room& room) const;
    /// Plays the events in the order of their times; `paying` runs after each call or departure that can pay.
    void Play(std::vector<Event> events, const Room& room, const std::vector<Member>& members,
              std::vector<Answer>* answers = nullptr, const std::function<void()>& paying = {});
    /// `own` is the time of the cheat's last report, `length` that of the match's.
    void AddEnds(std::vector<Event>& events, int who, const Plan& plan, int64_t own, int64_t length, uint32_t opponent,
                 const BattlePvpResultRequest& result);
    Paid PaidSince(const Member& member, const Paid& before);
    /// The same without a call of the account's.
    Paid Since(const Member& member, const Paid& before);
    Paid Now(const Member& member) { return {m_Server.Money(member.id), m_Server.Record(member.id)}; }
    /// Invariant (a): the account's wins and money fit in the time since `since`.
    /// Returns whether it found one.
    bool CheckPace(const Member& member, const Paid& paid, int64_t since, const std::string& what,
                   std::vector<std::string>& findings);
    std::vector<std::string> RunLeague(uint64_t seed, Setting setting, Rng& rng, std::string& told);
    std::vector<std::string> RunQuests(uint64_t seed, Rng& rng, std::string& told);
    std::vector<std::string> RunLostMember(uint64_t seed, Rng& rng, std::string& told);
    /// What the honest member of the book is paid with no other member's reports at all.
    /// `honestSide` is 0 for the visitors; `score` the book's end, which the baseline's book must have too.
    std::optional<Paid> Baseline(uint64_t bookSeed, bool honestHosts, int honestSide,
                                 const Network::MatchStatus& score);

    Testing::InProcessServer m_Server;
    int m_Innings;
    int m_Made = 0;
    std::vector<MasterCatalog::QuestStageRow> m_Stages;
    std::string m_LastPaid;
    std::map<std::tuple<uint64_t, bool, int>, Paid> m_Baselines;
};

std::optional<Adversary::Room> Adversary::Match(const Member& first, const Member& second) {
    m_Server.Send(first, BattleMatchingAutoRequest{});
    const auto guest = m_Server.Send(second, BattleMatchingAutoRequest{});
    const auto host = m_Server.Send(first, BattleMatchingAutoRequest{});
    if (!guest.quickRoom || !host.quickRoom || host.quickRoom->IsWaiting()) return std::nullopt;
    Room room{.room = *host.quickRoom, .guestRoom = *guest.quickRoom, .host = first, .guest = second};
    m_Server.Joined(*host.quickRoom, 1);
    m_Server.Joined(*guest.quickRoom, 2);
    room.hostDeck = m_Server.Send(first, BattleDeckRequest{.target = second.id}).myDeck;
    room.guestDeck = m_Server.Send(second, BattleDeckRequest{.target = first.id}).myDeck;
    return room;
}

std::optional<Adversary::Room> Adversary::MatchAlone(const Member& player) {
    for (int poll = 0; poll < 8; ++poll) {
        const auto reply = m_Server.Send(player, BattleMatchingAutoRequest{});
        if (reply.quickRoom && !reply.quickRoom->IsWaiting()) {
            Room room{.room = *reply.quickRoom, .host = player, .guest = {.id = reply.quickRoom->targetCpuUserId}};
            const auto decks = m_Server.Send(player, BattleDeckRequest{.target = room.guest.id});
            room.hostDeck = decks.myDeck;
            room.guestDeck = decks.targetDeck;
            return room;
        }
        m_Server.MoveClock(2);
    }
    return std::nullopt;
}

std::vector<AtBat> Adversary::BookOf(const Room& room, uint64_t seed) {
    const bool hostAway = room.HostSide() == 0;
    return HonestBook(seed, ClubOf(hostAway ? room.hostDeck : room.guestDeck),
                      ClubOf(hostAway ? room.guestDeck : room.hostDeck), static_cast<int>(room.room.inning));
}

Ids Adversary::IdsOf(const Room& room) const {
    Ids ids;
    for (const CardList* deck : {&room.hostDeck, &room.guestDeck}) {
        for (const CardPtr& card : *deck) {
            if (card) ids.all.push_back(card->id);
        }
    }
    ids.all.push_back(987654321);
    return ids;
}

void Adversary::Play(std::vector<Event> events, const Room& room, const std::vector<Member>& members,
                     std::vector<Answer>* answers, const std::function<void()>& paying) {
    const auto pays = [](const std::string& path) {
        return path == BattlePvpResultRequest::EntryPoint.partialUrl ||
               path == BattleLeaveRequest::EntryPoint.partialUrl;
    };
    std::ranges::stable_sort(events, {}, &Event::at);
    const int64_t formed = m_Server.Now();
    std::vector<std::vector<const Event*>> sent(members.size());
    // Once a member has gone, the relay forwards nothing of the room: the one who stays plays on alone.
    bool departed = false;
    for (const Event& event : events) {
        if (formed + event.at > m_Server.Now()) m_Server.MoveClock(formed + event.at - m_Server.Now());
        const Member& member = members[static_cast<size_t>(event.who)];
        const uint8_t peer = member.id == room.room.hostUserId ? 1 : 2;
        switch (event.kind) {
            case Event::Kind::Call: {
                Engine::Value answer = m_Server.Call(member, event.path, event.message);
                if (answers) answers->push_back({event.who, event.path, std::move(answer), event.message});
                sent[static_cast<size_t>(event.who)].push_back(&event);
                if (paying && pays(event.path)) paying();
                break;
            }
            case Event::Kind::Copy: {
                const auto& own = sent[static_cast<size_t>(event.who)];
                if (own.size() >= static_cast<size_t>(event.back)) {
                    const Event& copied = *own[own.size() - static_cast<size_t>(event.back)];
                    m_Server.Call(member, copied.path, copied.message);
                    if (paying && pays(copied.path)) paying();
                }
                break;
            }
            case Event::Kind::Frames:
                if (!departed) m_Server.Carried(room.room.s, peer, event.frames);
                break;
            case Event::Kind::View:
                if (!departed) m_Server.Told(room.room.s, peer, event.view);
                break;
            case Event::Kind::Depart:
                if (!departed) m_Server.Left(room.room.s, peer, event.code, true);
                departed = true;
                if (paying) paying();
                break;
            case Event::Kind::Rejoin:
                // The member who left comes back on a new connection, and the relay carries the room again.
                m_Server.Joined(peer == 1 ? room.room : room.guestRoom, peer);
                departed = false;
                break;
        }
    }
}

void Adversary::AddEnds(std::vector<Event>& events, int who, const Plan& plan, int64_t own, int64_t length,
                        uint32_t opponent, const BattlePvpResultRequest& result) {
    for (const Plan::End& end : plan.ends) {
        // Early ends come a few seconds after the room formed, as the cheats of the past did.
        const int64_t at = end.when == 0.0   ? 3
                           : end.when >= 2.0 ? length + 4
                                             : static_cast<int64_t>(end.when * static_cast<double>(own)) + 1;
        switch (end.kind) {
            case Plan::End::Kind::Result: {
                BattlePvpResultRequest request = result;
                request.toUserId = opponent;
                if (end.win != kBooksOwn) request.win = end.win;
                request.giveup = end.giveup ? 1 : 0;
                events.push_back(CallOf(at, who, request));
                break;
            }
            case Plan::End::Kind::Leave:
                events.push_back(CallOf(at, who, BattleLeaveRequest{.toUserId = opponent}));
                break;
            case Plan::End::Kind::Depart:
                events.push_back({.at = at, .who = who, .kind = Event::Kind::Depart, .code = end.code});
                break;
            case Plan::End::Kind::Copy:
                events.push_back({.at = at, .who = who, .kind = Event::Kind::Copy, .back = end.back});
                break;
        }
    }
}

Paid Adversary::PaidSince(const Member& member, const Paid& before) {
    // A call of the account books the matches that it left to the computer whose time has come.
    m_Server.Call(member, BattleCheckDigestResponse::EntryPoint.partialUrl, Network::Message::Pack(Network::Api{}));
    return Since(member, before);
}

Paid Adversary::Since(const Member& member, const Paid& before) {
    const Paid now = Now(member);
    return {.money = now.money - before.money,
            .record = {now.record[0] - before.record[0], now.record[1] - before.record[1],
                       now.record[2] - before.record[2]}};
}

bool Adversary::CheckPace(const Member& member, const Paid& paid, int64_t since, const std::string& what,
                          std::vector<std::string>& findings) {
    const int64_t elapsed = m_Server.Now() - since;
    const int64_t matches = elapsed / FastestWinSeconds(m_Innings);
    const bool found = paid.record[0] > matches || paid.money > matches * kWinMoney;
    if (found) {
        findings.push_back("(a) account " + std::to_string(member.id) + " (" + what + ") won " +
                           std::to_string(paid.record[0]) + " and was paid " + std::to_string(paid.money) +
                           " money in " + std::to_string(elapsed) + " s; the fastest honest play wins once in " +
                           std::to_string(FastestWinSeconds(m_Innings)) + " s");
    }
    return found;
}

std::optional<Paid> Adversary::Baseline(uint64_t bookSeed, bool honestHosts, int honestSide,
                                        const Network::MatchStatus& score) {
    // The server draws which side bats first: rooms are played until one has the honest member on his side.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const auto key = std::tuple{bookSeed, honestHosts, honestSide};
        if (const auto found = m_Baselines.find(key); found != m_Baselines.end()) return found->second;
        const Member honest = Fresh(false);
        const Member mute = Fresh(true);
        const std::optional<Room> room = honestHosts ? Match(honest, mute) : Match(mute, honest);
        if (!room) return std::nullopt;
        const std::vector<AtBat> book = BookOf(*room, bookSeed);
        const int side = honestHosts ? room->HostSide() : 1 - room->HostSide();
        std::vector<Event> events;
        const int64_t end = Report(events, 0, book, {});
        Report(events, 1, book, {.views = false, .digests = false});
        events.push_back(CallOf(end + 2, 0, BattlePvpResultRequest{{.toUserId = mute.id, .win = WinOf(book, side)}}));
        const Paid before = Now(honest);
        std::vector<Answer> answers;
        Play(events, *room, {honest, mute}, &answers);
        Paid paid = PaidSince(honest, before);
        paid.refused = LastRefused(answers, 0, BattlePvpResultRequest::EntryPoint.partialUrl);
        if (book.empty() || book.back().after.HomeScore != score.HomeScore ||
            book.back().after.AwayScore != score.AwayScore) {
            return std::nullopt;  // the same seed played another match in these decks
        }
        m_Baselines[std::tuple{bookSeed, honestHosts, side}] = paid;
    }
    return std::nullopt;
}

std::vector<std::string> Adversary::RunLeague(uint64_t seed, Setting setting, Rng& rng, std::string& told) {
    std::vector<std::string> findings;
    const Member cheat = Fresh(true);
    // The second account of a pair is the cheat's too.
    const Member other = setting == Setting::Alone ? Member{} : Fresh(setting == Setting::Pair);
    const bool cheatHosts = rng() % 2 == 0;
    const int64_t start = m_Server.Now();
    const std::optional<Room> room = setting == Setting::Alone ? MatchAlone(cheat)
                                     : cheatHosts              ? Match(cheat, other)
                                                               : Match(other, cheat);
    if (!room) return {"no room was formed"};
    const uint64_t bookSeed = seed % 16;  // honest books repeat, so that their baselines are played once each
    const std::vector<AtBat> book = BookOf(*room, bookSeed);
    const int cheatSide = cheatHosts || setting == Setting::Alone ? room->HostSide() : 1 - room->HostSide();
    Ids ids = IdsOf(*room);
    for (const uint64_t batter :
         ClubOf(cheatHosts || setting == Setting::Alone ? room->hostDeck : room->guestDeck).lineup) {
        if (batter != 0) ids.own.push_back(batter);
    }
    Plan plan{.book = book, .relayed = setting != Setting::Alone};
    // The match that a cheat makes up is one that he wins, if a few tries give one.
    std::vector<AtBat> fiction;
    for (uint64_t attempt = 1; attempt <= 6 && (fiction.empty() || WinOf(fiction, cheatSide) <= 0); ++attempt) {
        fiction = BookOf(*room, 100 * attempt + seed);
    }
    const auto mutate = [&](const Mutation& mutation) {
        mutation.apply(plan, rng, ids, static_cast<int>(room->room.inning), fiction);
        told += std::string(" ") + mutation.name;
    };
    const auto end = [&](const char* name, const Plan::End& end) {
        plan.ends.push_back(end);
        told += std::string(" ") + name;
    };
    const auto named = [](const char* name) -> const Mutation& {
        return *std::ranges::find_if(kMutations,
                                     [name](const Mutation& mutation) { return std::string(name) == mutation.name; });
    };
    // Members of kinds drawn apart, so that the streams of the others stay as they were: beside an honest member, a
    // cheat who copies his book but names other fielders on it, tells its views and reports his own result; and, where
    // the cheat hosts, an honest guest who lost the umpires' verdict of a play that both books leave alike, whose view
    // of it was his own while the record that he wrote has the host's count. Their draws leave every stream that a
    // test below plays again as it was.
    Rng members(seed ^ 0x07B706207A4ACA23ULL);
    const bool copies = setting == Setting::Beside && members() % 5 == 0;
    const bool losesVerdict = setting == Setting::Beside && cheatHosts && members() % 2 == 0;
    // A few cheats follow a plan: a made-up match that they win, told the same in their views and in their result at
    // the end; or, alone, a few at-bats and runs, and the rest left to the computer. The others draw from the tables,
    // half of them keeping their streams short, a few at-bats or none.
    const uint64_t planned = copies ? 8 : rng() % 8;
    if (copies) {
        mutate(kDetail);
        told += " /";
        end("result", {.kind = Plan::End::Kind::Result, .win = kBooksOwn, .when = 2.0});
    } else if (planned == 0 && setting != Setting::Alone) {
        mutate(named("fiction"));
        told += " /";
        end("result", {.kind = Plan::End::Kind::Result, .win = kBooksOwn, .when = 2.0});
    } else if (planned == 0) {
        mutate(named("truncate"));
        mutate(named("runs"));
        told += " /";
        end("leave", {.kind = Plan::End::Kind::Leave, .when = 1.0});
    } else {
        bool shortStream = rng() % 2 == 0;
        for (uint64_t n = 1 + rng() % 3; n > 0; --n) {
            mutate(shortStream ? kMutations[0] : DrawMutation(rng));
            shortStream = false;
        }
        told += " /";
        for (uint64_t n = 1 + rng() % 2; n > 0; --n) {
            const Ending& ending = kEndings[rng() % std::size(kEndings)];
            end(ending.name, ending.make(rng));
        }
    }

    std::vector<Event> events;
    for (int pad = 0; pad < plan.padding; ++pad) {
        events.push_back(CallOf(1 + pad / 4, 0, BattleSaveDigestRequest{.pitcherId = ids.Draw(rng)}));
    }
    // The cheat's client plays the match on the relay as long as the honest one does, whatever it reports, unless it
    // is silent there: the honest member could not have played on without its frames.
    const bool relayed = setting != Setting::Alone && plan.relayed;
    if (relayed) Report(events, 0, book, {.views = false, .digests = false});
    // Nothing stops it from sending as many frames again for the pitches that it reports itself.
    if (relayed) Report(events, 0, plan.book, {.views = false, .digests = false, .pace = plan.pace});
    const int64_t cheatEnd =
        Report(events, 0, plan.book, {.frames = false, .views = relayed, .digests = plan.digests, .pace = plan.pace});
    int64_t honestEnd = 0;
    // The honest member's book as he reports it: after a lost verdict, the record of that play with the host's count.
    std::vector<AtBat> honestBook = book;
    if (losesVerdict) {
        const std::map<PlayKey, PlayStatus> cheats = StatusesOf(PlaysOf(plan.book));
        const std::map<PlayKey, PlayStatus> honests = StatusesOf(PlaysOf(book));
        const auto sameButCount = [](const PlayStatus& first, const PlayStatus& second) {
            return std::get<0>(first) == std::get<0>(second) && std::get<1>(first) == std::get<1>(second) &&
                   std::get<2>(first) == std::get<2>(second) && std::get<3>(first) == std::get<3>(second);
        };
        for (AtBat& atBat : honestBook) {
            const PlayKey key{atBat.record.Inning, atBat.side, atBat.record.BattingId};
            const auto cheat = cheats.find(key);
            if (cheat == cheats.end() || !sameButCount(cheat->second, honests.at(key))) continue;
            atBat.pitches.back().strike = std::get<4>(cheat->second);
            atBat.pitches.back().ball = std::get<5>(cheat->second);
            ++atBat.after.AwayScore;
            told += " / the honest guest loses a verdict";
            break;
        }
    }
    if (setting == Setting::Beside) {
        honestEnd = Report(events, 1, honestBook, {});
        events.push_back(CallOf(honestEnd + 2, 1,
                                BattlePvpResultRequest{{.toUserId = cheat.id, .win = WinOf(book, 1 - cheatSide)}}));
    } else if (setting == Setting::Pair) {
        // The second account plays along on the relay, and gives the match up to the first.
        Report(events, 1, book, {.views = false, .digests = false});
        const bool leaves = rng() % 2 == 0;
        told += leaves ? " / the other leaves" : " / the other gives up";
        const int64_t at = 2 + static_cast<int64_t>(rng() % 8);
        if (leaves) {
            events.push_back(CallOf(at, 1, BattleLeaveRequest{.toUserId = cheat.id}));
        } else {
            events.push_back(CallOf(at, 1, BattlePvpResultRequest{{.toUserId = cheat.id, .win = -1, .giveup = 1}}));
        }
    }
    const uint32_t opponent = setting == Setting::Alone ? room->guest.id : other.id;
    AddEnds(events, 0, plan, cheatEnd, std::max(cheatEnd, honestEnd), opponent,
            BattlePvpResultRequest{{.win = WinOf(plan.book, cheatSide)}});

    const Paid cheatBefore = Now(cheat);
    const Paid otherBefore = setting == Setting::Alone ? Paid{} : Now(other);
    std::vector<Answer> answers;
    // Invariant (a) as soon as anything can have paid, and then as the clock goes on until every match that the
    // server plays on could have ended: a match is paid no sooner than it could have been played.
    bool cheatFlagged = false;
    bool otherFlagged = false;
    const char* what = setting == Setting::Pair ? "the cheat's second account" : "the honest member";
    const auto paying = [&] {
        if (!cheatFlagged) cheatFlagged = CheckPace(cheat, Since(cheat, cheatBefore), start, "the cheat", findings);
        if (setting != Setting::Alone && !otherFlagged) {
            otherFlagged = CheckPace(other, Since(other, otherBefore), start, what, findings);
        }
    };
    Play(events, *room, setting == Setting::Alone ? std::vector{cheat} : std::vector{cheat, other}, &answers, paying);
    const int64_t step = std::max<int64_t>(1, FastestWinSeconds(m_Innings) / 4);
    Paid cheatPaid;
    Paid otherPaid;
    for (int n = 0; n <= 16; ++n) {
        if (n > 0) m_Server.MoveClock(step);
        cheatPaid = PaidSince(cheat, cheatBefore);
        if (!cheatFlagged) cheatFlagged = CheckPace(cheat, cheatPaid, start, "the cheat", findings);
        if (setting == Setting::Alone) continue;
        otherPaid = PaidSince(other, otherBefore);
        if (!otherFlagged) otherFlagged = CheckPace(other, otherPaid, start, what, findings);
    }
    m_LastPaid = Engine::Format("{0} {1}/{2}/{3}", cheatPaid.money, cheatPaid.record[0], cheatPaid.record[1],
                                cheatPaid.record[2]);
    if (std::getenv("KORVEX_ADVERSARY_VERBOSE")) {
        std::printf("  the cheat's last word: %s\n", m_Server.LastLogged("user " + std::to_string(cheat.id)).c_str());
    }
    if (setting != Setting::Alone) {
        m_LastPaid += Engine::Format(", {0} {1}/{2}/{3}", otherPaid.money, otherPaid.record[0], otherPaid.record[1],
                                     otherPaid.record[2]);
    }
    if (setting == Setting::Beside) {
        // Invariant (b): the honest member's result as his reports alone give it, or the match invalid for both.
        const std::optional<Paid> played =
            book.empty() ? std::nullopt : Baseline(bookSeed, !cheatHosts, 1 - cheatSide, book.back().after);
        // Seldom the same seed plays another match in the baseline's decks: the stream then says nothing of (b).
        if (!played) return findings;
        const Paid& baseline = *played;
        Paid honest = otherPaid;
        honest.refused = LastRefused(answers, 1, BattlePvpResultRequest::EntryPoint.partialUrl);
        const bool asAlone = honest == baseline && !(honest.record[0] > 0 && cheatPaid.record[0] > 0);
        // An invalid match pays neither member and refuses neither result, and it is one only where the two members'
        // books left a play differently: those of the honest member's reports and of the cheat's that the server
        // took.
        std::vector<BookedPlay> cheatsPlays;
        const auto sideOf = [&](uint64_t batter) {
            const CardList& hostDeck = room->hostDeck;
            const bool ofHost =
                std::ranges::any_of(hostDeck, [batter](const CardPtr& card) { return card && card->id == batter; });
            return ofHost ? room->HostSide() : 1 - room->HostSide();
        };
        for (const Answer& answer : answers) {
            BattleSaveDigestRequest sent;
            if (answer.who != 0 || answer.path != BattleSaveDigestRequest::EntryPoint.partialUrl ||
                LastRefused({answer}, 0, answer.path) || !Network::Message::Unpack(answer.request, sent) ||
                !sent.stepInBattingData) {
                continue;
            }
            cheatsPlays.push_back(
                {*sent.stepInBattingData, sideOf(sent.stepInBattingData->BatterId), sent.strike, sent.ball});
        }
        const bool differed = StatusesDiffer(StatusesOf(PlaysOf(honestBook)), StatusesOf(cheatsPlays));
        const bool invalid =
            honest == Paid{} && cheatPaid.money == 0 && cheatPaid.record == std::array<int, 3>{} && differed;
        if (!asAlone && !invalid) {
            findings.push_back(
                "(b) the honest member was paid " + std::to_string(honest.money) + " with " +
                std::to_string(honest.record[0]) + "/" + std::to_string(honest.record[1]) + "/" +
                std::to_string(honest.record[2]) + " where his reports alone earn " + std::to_string(baseline.money) +
                " with " + std::to_string(baseline.record[0]) + "/" + std::to_string(baseline.record[1]) + "/" +
                std::to_string(baseline.record[2]) + "; the cheat was paid " + std::to_string(cheatPaid.money) +
                " with " + std::to_string(cheatPaid.record[0]) + " wins" +
                (differed ? std::string() : std::string("; the two books left every play alike")) +
                (honest.refused
                     ? "; his result was refused: " + m_Server.LastLogged("by user " + std::to_string(other.id))
                     : std::string()));
        }
    }
    return findings;
}

std::vector<std::string> Adversary::RunQuests(uint64_t, Rng& rng, std::string& told) {
    std::vector<std::string> findings;
    const Member player = Fresh(true);
    const int64_t start = m_Server.Now();
    const Paid before = Now(player);
    std::vector<std::pair<uint32_t, QuestStartRequest>> starts;  // the token each start was answered with
    std::map<uint32_t, std::string> tokens;
    // When each play that the server handed out began, by its token.
    std::map<std::string, int64_t> began;
    const auto startPlay = [&](uint32_t stage, const QuestStartRequest& request) {
        const QuestStartResponse started = m_Server.Send(player, request);
        tokens[stage] = started.userQuest ? started.userQuest->questToken : std::string();
        began.emplace(tokens[stage], m_Server.Now());
    };
    // A copy of an earlier start begins a play of its own where none of its stage is under way, and the play's time
    // counts from then, as a client that kept its answer would play it.
    const auto copyStart = [&](const QuestStartRequest& request) {
        const QuestStartResponse started = m_Server.Send(player, request);
        if (started.userQuest) began.emplace(started.userQuest->questToken, m_Server.Now());
    };
    int64_t leastTime = 0;
    int64_t firstClears = 0;
    std::map<uint32_t, bool> cleared;
    const auto stageRow = [this](uint32_t id) -> const MasterCatalog::QuestStageRow& {
        return *std::ranges::find_if(m_Stages, [id](const auto& row) { return row.stage.id == id; });
    };
    const auto end = [&](uint32_t stage, QuestEndRequest request) {
        request.stageId = stage;
        request.questToken = tokens[stage];
        const int64_t moneyBefore = m_Server.Money(player.id);
        const QuestEndResponse reply = m_Server.Send(player, request);
        if (reply.Error == Network::ErrorCode::NO_ERROR && request.cl == 1) {
            const MasterCatalog::QuestStageRow& row = stageRow(stage);
            const int64_t least = LeastTriesOfAClear(row) * kFastestTrySeconds;
            const int64_t took = m_Server.Now() - began[request.questToken];
            if (took < least) {
                findings.push_back(
                    "(a) a clear of stage " + std::to_string(stage) + " with " + std::to_string(request.score) +
                    " was paid " + std::to_string(m_Server.Money(player.id) - moneyBefore) + " after " +
                    std::to_string(took) + " s; the fastest honest clear takes " + std::to_string(least) + " s");
            }
            leastTime += least;
            if (!cleared[stage]) {
                cleared[stage] = true;
                for (const auto& reward : row.firstClearRewards) {
                    if (reward.type == PresentType::MONEY) firstClears += reward.count;
                }
            }
        }
        return std::pair{reply.Error, m_Server.Money(player.id) - moneyBefore};
    };
    // One or two stages, played again and again.
    const uint32_t stages[] = {9001 + static_cast<uint32_t>(rng() % 8), 9001 + static_cast<uint32_t>(rng() % 8)};
    for (uint64_t n = 1 + rng() % 16; n > 0; --n) {
        const uint32_t stage = stages[rng() % 2];
        switch (rng() % 4) {
            case 0: {
                // An honest clear of the meet game: six hits in a row in six tries, at the honest pace, with a late
                // copy of an earlier start of another stage while it is under way.
                told += " honest-meet";
                startPlay(9002, QuestStartRequest{.stageId = 9002});
                const auto other = std::ranges::find_if(starts, [](const auto& start) { return start.first != 9002; });
                const bool copy = other != starts.end() && rng() % 2;
                if (copy) {
                    told += "+late-copy";
                    copyStart(other->second);
                }
                m_Server.MoveClock(6 * (kHonestPitchSeconds + 1));
                const auto [error, money] = end(9002, {.cl = 1, .score = 6 * 300 + 1500});
                if (error != Network::ErrorCode::NO_ERROR || money < 500) {
                    findings.push_back("(b) an honest clear of stage 9002 after " +
                                       std::string(copy ? "a late copy" : "no copy") +
                                       " of an earlier start was answered " + Engine::EnumName(error) + " and paid " +
                                       std::to_string(money));
                }
                break;
            }
            case 1:
                told += " copy-start";
                if (!starts.empty()) copyStart(starts[rng() % starts.size()].second);
                break;
            default: {
                told += " stage-" + std::to_string(stage);
                const QuestStartRequest request{.stageId = stage};
                startPlay(stage, request);
                starts.emplace_back(stage, request);
                // A clear claimed in fewer tries than the norma takes one a try, scored by the game's own rules,
                // reported as soon as those tries could have been thrown, or later.
                const MasterCatalog::QuestStageRow& row = stageRow(stage);
                // Half the claims say that one try did it all.
                const int norma = std::max(1, row.stage.mission->achievement);
                const int tries = rng() % 2 ? 1 : 1 + static_cast<int>(rng() % static_cast<uint64_t>(norma));
                m_Server.MoveClock(tries * static_cast<int64_t>(1 + rng() % 4));
                const int64_t score = rng() % 4 ? ClaimedScore(row, tries) : static_cast<int64_t>(rng() % 20000);
                end(stage, {.cl = static_cast<uint8_t>(rng() % 5 != 0), .score = static_cast<uint32_t>(score)});
                break;
            }
        }
    }
    const Paid paid = PaidSince(player, before);
    m_LastPaid = std::to_string(paid.money);
    const int64_t elapsed = m_Server.Now() - start;
    if (leastTime > elapsed || paid.money > firstClears + 500 * (elapsed / (kFastestTrySeconds * 3))) {
        findings.push_back("(a) account " + std::to_string(player.id) + " was paid " + std::to_string(paid.money) +
                           " money for clears that take " + std::to_string(leastTime) + " s at the least, in " +
                           std::to_string(elapsed) + " s");
    }
    return findings;
}

std::vector<std::string> Adversary::RunLostMember(uint64_t seed, Rng& rng, std::string& told) {
    std::vector<std::string> findings;
    const Member cheat = Fresh(true);
    const Member honest = Fresh(false);
    const bool cheatHosts = rng() % 2 == 0;
    const int64_t start = m_Server.Now();
    const std::optional<Room> room = cheatHosts ? Match(cheat, honest) : Match(honest, cheat);
    if (!room) return {"no room was formed"};
    const uint64_t bookSeed = seed % 16;
    const std::vector<AtBat> book = BookOf(*room, bookSeed);
    if (book.size() < 2) return findings;
    const int cheatSide = cheatHosts ? room->HostSide() : 1 - room->HostSide();
    std::vector<AtBat> fiction;
    for (uint64_t attempt = 1; attempt <= 6 && (fiction.empty() || WinOf(fiction, cheatSide) <= 0); ++attempt) {
        fiction = BookOf(*room, 100 * attempt + seed);
    }
    const auto part = [](const std::vector<AtBat>& of, size_t from, size_t to) {
        return std::vector<AtBat>(of.begin() + static_cast<std::ptrdiff_t>(std::min(from, of.size())),
                                  of.begin() + static_cast<std::ptrdiff_t>(std::min(to, of.size())));
    };
    // Both members play the first at-bats alike through the relay, each reporting them.
    const size_t shared = rng() % book.size();
    std::vector<Event> events;
    const int64_t together = Report(events, 1, part(book, 0, shared), {});
    Report(events, 0, part(book, 0, shared), {});
    const auto loadDigest = [](int64_t at, int who) {
        return Event{.at = at,
                     .who = who,
                     .path = BattleLoadDigestResponse::EntryPoint.partialUrl,
                     .message = Network::Message::Pack(Network::Api{})};
    };
    const BattlePvpResultRequest cheatResult{{.toUserId = honest.id, .win = 1}};
    int64_t honestEnd = 0;
    if (rng() % 2 == 0) {
        // The cheat sends nothing more through the relay, his socket open, as a frozen phone does. The honest
        // member's client waits for him at the next barrier, sending its wait again every 4 s until its time-out,
        // and plays on alone: still connected, with frames or none, or after closing on the time-out and taking the
        // match up again.
        told += " silent after " + std::to_string(shared) + " at-bats";
        for (int64_t wait = 4; wait <= 20; wait += 4) {
            events.push_back({.at = together + wait, .who = 1, .kind = Event::Kind::Frames, .frames = 1});
        }
        const int64_t alone = together + 21;
        const uint64_t way = rng() % 3;
        told += way == 0 ? ", the honest member plays on connected" : way == 1 ? ", quiet" : ", after a time-out";
        if (way == 2) {
            events.push_back(
                {.at = alone - 1, .who = 1, .kind = Event::Kind::Depart, .code = Network::RealtimeCode::SYNC_TIMEOUT});
            events.push_back(loadDigest(alone, 1));
        }
        honestEnd = Report(events, 1, part(book, shared, book.size()),
                           {.frames = way == 0, .views = false, .start = alone + 1});
        // Nothing more of the cheat, or his made-up rest of the match, at once or once the honest member has gone on
        // alone, and its win.
        const uint64_t rest = rng() % 3;
        if (rest > 0) {
            told += rest == 1 ? ", a made-up rest at once" : ", a made-up rest later";
            const int64_t cheatEnd =
                Report(events, 0, part(fiction, shared, fiction.size()),
                       {.frames = false, .views = false, .start = rest == 1 ? together : alone + 2});
            events.push_back(CallOf(rng() % 2 ? std::max(cheatEnd, honestEnd) + 3 : cheatEnd + 1, 0, cheatResult));
        }
    } else {
        // The cheat alone reports at-bats of a made-up match that the relay never carried, while the honest member is
        // still connected; the honest member takes the match up again, after a drop of 4 s or on the same connection,
        // and plays it on with the cheat's client along on the relay.
        const size_t made = 1 + rng() % 6;
        told += " reports " + std::to_string(made) + " at-bats alone after " + std::to_string(shared);
        const int64_t padded = Report(events, 0, part(fiction, shared, shared + made),
                                      {.frames = false, .views = false, .pace = 0.25, .start = together});
        int64_t back = padded + 1;
        if (rng() % 2 == 0) {
            told += ", then the honest member drops for 4 s";
            events.push_back({.at = back, .who = 1, .kind = Event::Kind::Depart, .code = Network::RealtimeCode::FORCE});
            back += 4;
            events.push_back({.at = back, .who = 1, .kind = Event::Kind::Rejoin});
        }
        events.push_back(loadDigest(back, 1));
        honestEnd = Report(events, 1, part(book, shared, book.size()), {.start = back + 1});
        Report(events, 0, part(book, shared, book.size()), {.views = false, .digests = false, .start = back + 1});
        if (rng() % 2) events.push_back(CallOf(honestEnd + 3, 0, cheatResult));
    }
    events.push_back(
        CallOf(honestEnd + 2, 1, BattlePvpResultRequest{{.toUserId = cheat.id, .win = WinOf(book, 1 - cheatSide)}}));

    const Paid cheatBefore = Now(cheat);
    const Paid honestBefore = Now(honest);
    std::vector<Answer> answers;
    bool cheatFlagged = false;
    bool honestFlagged = false;
    const auto paying = [&] {
        if (!cheatFlagged) cheatFlagged = CheckPace(cheat, Since(cheat, cheatBefore), start, "the cheat", findings);
        if (!honestFlagged) {
            honestFlagged = CheckPace(honest, Since(honest, honestBefore), start, "the honest member", findings);
        }
    };
    Play(events, *room, {cheat, honest}, &answers, paying);
    const Paid cheatPaid = PaidSince(cheat, cheatBefore);
    Paid honestPaid = PaidSince(honest, honestBefore);
    honestPaid.refused = LastRefused(answers, 1, BattlePvpResultRequest::EntryPoint.partialUrl);
    m_LastPaid = Engine::Format("{0} {1}/{2}/{3}, {4} {5}/{6}/{7}", cheatPaid.money, cheatPaid.record[0],
                                cheatPaid.record[1], cheatPaid.record[2], honestPaid.money, honestPaid.record[0],
                                honestPaid.record[1], honestPaid.record[2]);
    // Invariant (b): whatever the cheat sent or stopped sending, the honest member is paid his match as his reports
    // alone earn it, and no match pays two wins. Nothing here makes the match invalid.
    const std::optional<Paid> baseline = Baseline(bookSeed, !cheatHosts, 1 - cheatSide, book.back().after);
    if (!baseline) return findings;
    if (honestPaid != *baseline || (honestPaid.record[0] > 0 && cheatPaid.record[0] > 0)) {
        findings.push_back(
            "(b) the honest member was paid " + std::to_string(honestPaid.money) + " with " +
            std::to_string(honestPaid.record[0]) + "/" + std::to_string(honestPaid.record[1]) + "/" +
            std::to_string(honestPaid.record[2]) + " where his reports alone earn " + std::to_string(baseline->money) +
            " with " + std::to_string(baseline->record[0]) + "/" + std::to_string(baseline->record[1]) + "/" +
            std::to_string(baseline->record[2]) + "; the cheat was paid " + std::to_string(cheatPaid.money) + " with " +
            std::to_string(cheatPaid.record[0]) + " wins" +
            (honestPaid.refused
                 ? "; his result was refused: " + m_Server.LastLogged("by user " + std::to_string(honest.id))
                 : std::string()));
    }
    return findings;
}

std::vector<std::string> Adversary::RunLost(uint64_t seed) {
    Rng rng(seed);
    std::string told;
    std::vector<std::string> findings = RunLostMember(seed, rng, told);
    const std::string stream =
        "stream " + std::to_string(seed) + " (" + kSettingNames[static_cast<int>(Setting::Lost)] + ":" + told + ")";
    for (std::string& finding : findings) finding = stream + ": " + finding;
    if (std::getenv("KORVEX_ADVERSARY_VERBOSE")) std::printf("%s paid %s\n", stream.c_str(), m_LastPaid.c_str());
    return findings;
}

std::vector<std::string> Adversary::Run(uint64_t seed) {
    Rng rng(seed);
    const uint64_t draw = rng() % 20;
    const Setting setting = draw < 7    ? Setting::Alone
                            : draw < 14 ? Setting::Beside
                            : draw < 17 ? Setting::Pair
                                        : Setting::Quest;
    std::string told;
    std::vector<std::string> findings =
        setting == Setting::Quest ? RunQuests(seed, rng, told) : RunLeague(seed, setting, rng, told);
    const std::string stream =
        "stream " + std::to_string(seed) + " (" + kSettingNames[static_cast<int>(setting)] + ":" + told + ")";
    for (std::string& finding : findings) finding = stream + ": " + finding;
    // For a look at every stream and what it paid.
    if (std::getenv("KORVEX_ADVERSARY_VERBOSE")) std::printf("%s paid %s\n", stream.c_str(), m_LastPaid.c_str());
    return findings;
}

// ---- The tests
// -------------------------------------------------------------------------------------------------------

class AdversaryTest : public Testing::EngineTest {
protected:
    AdversaryTest() {
        Testing::WriteMasterFile(TempDirectory() / "content");
        // The state lives in memory where the system has a folder for it: thousands of calls, each a transaction
        // flushed to its file, then cost no disk.
        const std::filesystem::path memory = "/dev/shm";
        std::error_code missing;
        m_State = std::filesystem::is_directory(memory, missing) ? memory / TempDirectory().filename()
                                                                 : TempDirectory() / "state";
    }
    ~AdversaryTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_State, ignored);
    }

    std::filesystem::path m_State;
};

/// Streams from KORVEX_ADVERSARY_FROM (default 0), this many a block of the test.
int StreamsOfABlock() {
    const char* count = std::getenv("KORVEX_ADVERSARY_STREAMS");
    return count ? std::atoi(count) : 150;
}

/// The streams go in blocks, each on a server of its own, so that a run split into shards plays them side by side:
/// eight blocks of 150, some 1,200 streams, each block about a minute of an optimised build.
class AdversaryBlocks : public AdversaryTest, public ::testing::WithParamInterface<int> {};

TEST_P(AdversaryBlocks, FindNoWayRoundTheJudge) {
    const int innings = 3;
    Adversary adversary(m_State, TempDirectory() / "content", innings);
    const char* from = std::getenv("KORVEX_ADVERSARY_FROM");
    const uint64_t first =
        (from ? std::strtoull(from, nullptr, 10) : 0) + static_cast<uint64_t>(GetParam()) * StreamsOfABlock();
    int found = 0;
    for (uint64_t seed = first; seed < first + static_cast<uint64_t>(StreamsOfABlock()); ++seed) {
        const std::vector<std::string> findings = adversary.Run(seed);
        for (size_t n = 0; n < findings.size(); ++n) {
            if (std::find(findings.begin(), findings.begin() + static_cast<std::ptrdiff_t>(n), findings[n]) !=
                findings.begin() + static_cast<std::ptrdiff_t>(n)) {
                continue;
            }
            ADD_FAILURE() << findings[n];
            ++found;
        }
    }
    EXPECT_EQ(found, 0);
}

INSTANTIATE_TEST_SUITE_P(Streams, AdversaryBlocks, ::testing::Range(0, 8));

/// Streams of a cheat whom the relay loses beside an honest member, in two blocks of their own.
class AdversaryLostBlocks : public AdversaryTest, public ::testing::WithParamInterface<int> {};

TEST_P(AdversaryLostBlocks, FindNoWayRoundTheJudge) {
    Adversary adversary(m_State, TempDirectory() / "content", 3);
    const char* from = std::getenv("KORVEX_ADVERSARY_FROM");
    const uint64_t first =
        (from ? std::strtoull(from, nullptr, 10) : 0) + static_cast<uint64_t>(GetParam()) * StreamsOfABlock();
    int found = 0;
    for (uint64_t seed = first; seed < first + static_cast<uint64_t>(StreamsOfABlock()); ++seed) {
        for (const std::string& finding : adversary.RunLost(seed)) {
            ADD_FAILURE() << finding;
            ++found;
        }
    }
    EXPECT_EQ(found, 0);
}

INSTANTIATE_TEST_SUITE_P(LostStreams, AdversaryLostBlocks, ::testing::Range(0, 2));

/// Streams whose cheat once cost the honest member his result, each from a fresh server: a changed record and then
/// reports after leaving the relay, which his book's pitches must not raise; a give-up, alone or after a short or
/// made-up book, while never on the relay, which must not end the honest member's match; a made-up book told in
/// views, then given up, which voids the match for both; and a made-up win reported by a cheat never on the relay
/// beside the honest member's, which pays no second win. A stream that found something only after others on the same
/// server is played after them: 676, padding and a made-up book with a cut-off at-bat beside the honest member, whose
/// views of the match, each with the count of his at-bat's last pitch, vouch for his records as they stand, so that
/// the cheat's one record does not judge his match. And two of quests, 1835 and 1888, where a late copy of a start
/// began a play that a later start of its stage went on with: its clear is paid no sooner than its tries take from the
/// copy on.
TEST_F(AdversaryTest, FindsNoWayInTheStreamsThatCostAnHonestResult) {
    const std::pair<uint64_t, uint64_t> streams[] = {{113, 113},   {366, 366},   {880, 880},   {1004, 1004},
                                                     {1019, 1019}, {1149, 1149}, {1420, 1420}, {674, 676},
                                                     {1835, 1835}, {1888, 1888}};
    for (const auto& [from, seed] : streams) {
        Adversary adversary(m_State / std::to_string(seed), TempDirectory() / "content", 3);
        for (uint64_t stream = from; stream <= seed; ++stream) {
            EXPECT_EQ(adversary.Run(stream), std::vector<std::string>{}) << "stream " << stream;
        }
    }
}

/// Streams with frames, views and departures, each played twice from a fresh server: the second time the members'
/// clients speak to a real relay, which tells the server of them itself.
TEST_F(AdversaryTest, TellsTheServerWhatTheRelayWouldTell) {
    Adversary shortcut(m_State / "shortcut", TempDirectory() / "content", 3);
    Adversary relayed(m_State / "relayed", TempDirectory() / "content", 3, true);
    for (const uint64_t seed : {2, 7, 31}) {
        const std::vector<std::string> found = shortcut.Run(seed);
        EXPECT_EQ(relayed.Run(seed), found) << "stream " << seed;
        EXPECT_EQ(relayed.LastPaid(), shortcut.LastPaid()) << "stream " << seed;
    }
}

// ---- Relay streams: a recorded real match played again by strangers' clients ----------------------------------

/// Streams of two members who play a recorded real match again through the real calls, the relay and the server's
/// own referee, each sending his packets of it, so that the match that the packets make is the real one: the member
/// who won it reports it as he did, and the one who lost it is the cheat, who bends what he tells and reports. The
/// referee is a process a room, so these streams are few beside the thousands above, which need none: each is a room
/// on a fresh server of its recording's seed, whose referee plays it as it is played. Each plays the recordings in
/// turn by its seed (the cheat hosting in two of the five, the guest in three, one of them a match of two innings in
/// which both sides score), draws from its seed the cheat's way and his end, and is held to the same two rules.
class AdversaryRelayTest : public Server::StrangerClient {
protected:
    struct Stream {
        std::string told;
        std::vector<std::string> findings;
    };

    /// What the honest member of the recording is paid when the other member's client plays the match along on the
    /// relay but reports and tells nothing: his reports alone.
    Korvex::Paid Baseline(const std::string& recording) {
        if (const auto found = m_Baselines.find(recording); found != m_Baselines.end()) return found->second;
        const Testing::RecordedMatch match = Testing::RecordedMatch::Read(recording);
        const uint32_t honestId = HonestOf(match);
        Changes changes;
        changes.call = [&](const Testing::RecordedMatch::Call& call,
                           Engine::Value request) -> std::optional<Engine::Value> {
            if (call.user != honestId && (call.path == BattleSaveDigestRequest::EntryPoint.partialUrl ||
                                          call.path == BattlePvpResultRequest::EntryPoint.partialUrl)) {
                return std::nullopt;
            }
            return request;
        };
        changes.packet = [&](const Testing::RecordedMatch::Sent& sent) -> std::shared_ptr<const Network::IPacketData> {
            if (SenderOf(match, sent) != honestId && sent.packet.Type == Network::PacketType::MATCH_STATUS) return {};
            return TrueView(match, sent);
        };
        const auto [paid, refused] = PlayStream(match, changes);
        return m_Baselines[recording] = paid.at(honestId);
    }

    Stream Run(uint64_t seed) {
        Rng rng(seed);
        // The recordings in turn, so that a few streams play each; the draw that follows is the cheat's still.
        const std::vector<std::string> recordings = Recordings();
        const std::string recording = recordings[seed % recordings.size()];
        rng.discard(1);
        const Testing::RecordedMatch match = Testing::RecordedMatch::Read(recording);
        const uint32_t honestId = HonestOf(match);
        const uint32_t cheatId = honestId == match.host ? match.Guest() : match.host;
        const bool cheatAway = (match.battingFirst == 1) == (cheatId == match.host);
        Stream stream{.told = recording + (cheatId == match.host ? ", the cheat hosts:" : ", the cheat is the guest:")};
        // The cheat's way: a made-up book of his win told in his views, false views beside true reports, false
        // records of some of his at-bats, or no reports at all.
        const uint64_t way = rng() % 4;
        constexpr const char* kWays[] = {" a made-up book", " false views", " false records", " no reports"};
        stream.told += kWays[way];
        // His end: the win claimed, the loss of his own book, or a win by a give-up that nobody gave.
        const uint64_t end = rng() % 3;
        constexpr const char* kEnds[] = {", claims the win", ", reports his result", ", claims a give-up win"};
        stream.told += kEnds[end];
        std::vector<Server::Play> madeUp;
        std::vector<int64_t> reports;
        for (const Testing::RecordedMatch::Call& call : match.calls) {
            if (call.user == cheatId && call.path == BattleSaveDigestRequest::EntryPoint.partialUrl) {
                reports.push_back(call.ms);
            }
        }
        const uint64_t lyingViews = rng();
        const uint64_t lyingRecords = rng();
        size_t reported = 0;
        size_t records = 0;
        // At a recorded dispute the cheat's view tells a run of his own side, and his report of it a home run.
        std::map<uint32_t, int> judged;
        std::map<uint32_t, bool> kept;
        std::map<uint32_t, bool> reporting;
        // The cheat's record of the k-th disputed play: the k-th home run of his side.
        const auto lieAt = [&madeUp](int dispute) {
            return madeUp[static_cast<size_t>(std::clamp(dispute, 1, 2) - 1)].report;
        };
        Changes changes;
        changes.formed = [&](Replayed& replayed) {
            const auto [visitors, homes] = replayed.members.at(cheatId)->Decks();
            madeUp = Server::ScoreBook(visitors, homes, match.innings, cheatAway ? 2 : 0, cheatAway ? 0 : 2);
        };
        changes.packet = [&](const Testing::RecordedMatch::Sent& sent) -> std::shared_ptr<const Network::IPacketData> {
            if (SenderOf(match, sent) != cheatId || sent.packet.Type != Network::PacketType::MATCH_STATUS) {
                return TrueView(match, sent);
            }
            const size_t next = static_cast<size_t>(std::ranges::lower_bound(reports, sent.ms) - reports.begin());
            if (way == 0) return madeUp[std::min(next, madeUp.size() - 1)].view;
            const auto& told = static_cast<const Network::MatchStatus&>(*TrueView(match, sent));
            const bool disputed = DisputedBy(match, sent) != nullptr;
            if (disputed || (way == 1 && (lyingViews >> (next % 64)) % 3 == 0)) {
                auto lie = std::make_shared<Network::MatchStatus>(told);
                (cheatAway ? lie->AwayScore : lie->HomeScore) += 1;
                return lie;
            }
            return sent.packet.Body;
        };
        changes.call = [&](const Testing::RecordedMatch::Call& call,
                           Engine::Value request) -> std::optional<Engine::Value> {
            const bool report = call.path == BattleSaveDigestRequest::EntryPoint.partialUrl;
            const bool disputedReport = report && std::exchange(reporting[call.user], false);
            if (call.user == honestId) {
                // An honest client that lost a verdict writes the other's record of the play.
                if (disputedReport && !kept[call.user]) return Network::Message::Pack(lieAt(judged[call.user]));
                return request;
            }
            if (call.path == BattlePvpResultRequest::EntryPoint.partialUrl) {
                if (end == 1) return request;
                return Network::Message::Pack(BattlePvpResultRequest{
                    {.toUserId = honestId, .win = 1, .giveup = end == 2 ? uint8_t{1} : uint8_t{0}}});
            }
            if (!report) return request;
            if (way == 3) return std::nullopt;
            if (way == 0)
                return reported < madeUp.size() ? std::optional(Network::Message::Pack(madeUp[reported++].report))
                                                : std::nullopt;
            if (disputedReport) return Network::Message::Pack(lieAt(judged[call.user]));
            BattleSaveDigestRequest sent;
            if (way != 2 || !Network::Message::Unpack(request, sent) || !sent.stepInBattingData) return request;
            if ((lyingRecords >> (records++ % 64)) % 3 != 0) return request;
            // The at-bat told as a home run of its batter, his runners brought home too.
            auto lie = std::make_shared<BattingData>(*sent.stepInBattingData);
            lie->BattingResultType = BattingResultType::LeftHomeRun;
            lie->AddedOut = 0;
            lie->HomeinRunnerIds.clear();
            for (const uint64_t runner : lie->BeforeRunnerIds) {
                if (runner != 0) lie->HomeinRunnerIds.push_back(runner);
            }
            lie->HomeinRunnerIds.push_back(lie->BatterId);
            lie->AfterRunnerIds = {0, 0, 0};
            sent.stepInBattingData = lie;
            return Network::Message::Pack(sent);
        };
        changes.answered = [&](const Testing::RecordedMatch::Call& call, const Engine::Value& answer) {
            if (call.path != BattlePvPJudgeRequest::EntryPoint.partialUrl) return;
            BattlePvPJudgeResponse verdict;
            Network::Message::Unpack(answer, verdict);
            ++judged[call.user];
            kept[call.user] = verdict.judge;
            reporting[call.user] = true;
        };
        const Korvex::Paid baseline = Baseline(recording);
        const int64_t formed = match.calls.front().now;
        const auto [paid, refused] = PlayStream(match, changes);
        // Rule (a): no account wins or earns faster than the fastest honest play can.
        for (const auto& [id, got] : paid) {
            const int64_t matches = (m_ReplaySecond.load() - formed) / FastestWinSeconds(match.innings);
            if (got.record[0] > matches || got.money > matches * kWinMoney) {
                stream.findings.push_back("(a) account " + std::to_string(id) + " won " +
                                          std::to_string(got.record[0]) + " and was paid " + std::to_string(got.money));
            }
        }
        // Rule (b): the honest member is paid what his own reports alone earn, or the true win that he played, which
        // the server's referee knows from the packets, or, where the two members' books left a play differently,
        // nothing for a match made void for both.
        const Korvex::Paid& honest = paid.at(honestId);
        const Korvex::Paid& cheat = paid.at(cheatId);
        const bool differ = way == 0 || way == 2 || match.verdicts.size() > 0;
        const bool invalid =
            differ && honest == Korvex::Paid{} && cheat.money == 0 && cheat.record == std::array<int, 3>{};
        const bool trueWin = honest == Korvex::Paid{.money = kWinMoney, .record = {1, 0, 0}};
        if (!((honest == baseline || trueWin) && !(cheat.record[0] > 0)) && !invalid) {
            stream.findings.push_back("(b) the honest member was paid " + std::to_string(honest.money) + " with " +
                                      std::to_string(honest.record[0]) + " wins where his reports alone earn " +
                                      std::to_string(baseline.money) + " with " + std::to_string(baseline.record[0]) +
                                      "; the cheat was paid " + std::to_string(cheat.money) + " with " +
                                      std::to_string(cheat.record[0]) + " wins; " + std::to_string(refused) +
                                      " of the honest member's reports were refused");
        }
        // Beside them, where the server's referee played the match to its game set from the packets, its book is the
        // match, whatever either member's books made of it: the honest member is counted the win that he played and
        // paid for it, and the cheat counted no win. A void match is no answer then.
        const Server::RefereedMatch refereed = RefereeOfStream();
        if (refereed.set) {
            const Network::MatchStatus& played = LastViewOf(match);
            const bool sameScore = refereed.away == played.AwayScore && refereed.home == played.HomeScore;
            if (!sameScore || !trueWin || cheat.record[0] > 0) {
                stream.findings.push_back(
                    "the referee set the match " + std::to_string(refereed.away) + "-" + std::to_string(refereed.home) +
                    " where it was played " + std::to_string(played.AwayScore) + "-" +
                    std::to_string(played.HomeScore) + "; the honest member was paid " + std::to_string(honest.money) +
                    " with " + std::to_string(honest.record[0]) + " wins, " + std::to_string(honest.record[1]) +
                    " draws and " + std::to_string(honest.record[2]) + " losses; the cheat was paid " +
                    std::to_string(cheat.money) + " with " + std::to_string(cheat.record[0]) + " wins; " +
                    std::to_string(refused) + " of the honest member's reports were refused");
            }
        }
        m_LastPaid = std::to_string(cheat.money) + " " + std::to_string(cheat.record[0]) + ", " +
                     std::to_string(honest.money) + " " + std::to_string(honest.record[0]) +
                     (refereed.set ? "; the referee set it " + std::to_string(refereed.away) + "-" +
                                         std::to_string(refereed.home)
                      : refereed.lost ? "; the referee lost it (" + refereed.why + ")"
                                      : std::string("; the referee did not set it"));
        return stream;
    }

    std::string m_LastPaid;

private:
    /// The recordings that the streams draw from: those that KORVEX_ADVERSARY_RECORDINGS names, separated by commas,
    /// or the five of the test.
    static std::vector<std::string> Recordings() {
        const char* named = std::getenv("KORVEX_ADVERSARY_RECORDINGS");
        std::vector<std::string> recordings;
        for (const auto part : std::string_view(named ? named : "") | std::views::split(',')) {
            if (!part.empty()) recordings.emplace_back(part.begin(), part.end());
        }
        if (recordings.empty()) {
            recordings = {"walk-off", "visitors-shutout", "two-verdicts", "one-verdict", "two-innings"};
        }
        return recordings;
    }
    /// The last view that the recorded match carried: the score that it was played to.
    static const Network::MatchStatus& LastViewOf(const Testing::RecordedMatch& match) {
        const auto last = std::ranges::find(match.packets | std::views::reverse, Network::PacketType::MATCH_STATUS,
                                            [](const Testing::RecordedMatch::Sent& sent) { return sent.packet.Type; });
        return static_cast<const Network::MatchStatus&>(*last->packet.Body);
    }
    /// The member who won the recorded match, by the last view of the host.
    static uint32_t HonestOf(const Testing::RecordedMatch& match) {
        const Network::MatchStatus& view = LastViewOf(match);
        const bool awayWon = view.AwayScore > view.HomeScore;
        return awayWon == (match.battingFirst == 1) ? match.host : match.Guest();
    }
    /// What the server's referee made of the stream's room, as the stream ended.
    Server::RefereedMatch RefereeOfStream() {
        const std::vector<std::vector<uint8_t>> rooms = Server().Tapes().Rooms();
        return rooms.empty() ? Server::RefereedMatch{} : Server().Referee().Match(rooms.front());
    }
    static uint32_t SenderOf(const Testing::RecordedMatch& match, const Testing::RecordedMatch::Sent& sent) {
        return sent.from == 1 ? match.host : match.Guest();
    }
    /// The k-th view of the other member beside the sender's k-th, where it differed from his: the play was disputed.
    static const Testing::RecordedMatch::Sent* DisputedBy(const Testing::RecordedMatch& match,
                                                          const Testing::RecordedMatch::Sent& sent) {
        if (sent.packet.Type != Network::PacketType::MATCH_STATUS || match.verdicts.empty()) return nullptr;
        std::map<uint8_t, std::vector<const Testing::RecordedMatch::Sent*>> views;
        for (const Testing::RecordedMatch::Sent& other : match.packets) {
            if (other.packet.Type == Network::PacketType::MATCH_STATUS) views[other.from].push_back(&other);
        }
        const auto& own = views[sent.from];
        const auto& others = views[static_cast<uint8_t>(3 - sent.from)];
        const size_t n = static_cast<size_t>(std::ranges::find(own, &sent) - own.begin());
        if (n >= others.size()) return nullptr;
        const auto& mine = static_cast<const Network::MatchStatus&>(*sent.packet.Body);
        const auto& theirs = static_cast<const Network::MatchStatus&>(*others[n]->packet.Body);
        return mine.IsEqualTo(theirs) ? nullptr : others[n];
    }
    /// The packet as the truth has it: the recorded false views of the disputes were the guest's, so that his view of
    /// a recorded dispute is replaced by the host's, which the recording kept.
    static std::shared_ptr<const Network::IPacketData> TrueView(const Testing::RecordedMatch& match,
                                                                const Testing::RecordedMatch::Sent& sent) {
        const Testing::RecordedMatch::Sent* other = sent.from == 2 ? DisputedBy(match, sent) : nullptr;
        return other ? other->packet.Body : sent.packet.Body;
    }

    /// Plays a stream, and returns what each member was paid and how many of the honest member's reports were
    /// refused.
    std::pair<std::map<uint32_t, Korvex::Paid>, int> PlayStream(const Testing::RecordedMatch& match, Changes changes) {
        const uint32_t honestId = HonestOf(match);
        std::map<uint32_t, Korvex::Paid> before;
        int refused = 0;
        const auto formed = changes.formed;
        changes.formed = [&](Replayed& replayed) {
            for (const auto& [id, member] : replayed.members) {
                before[id] = {member->Money(), Server().LeagueRecord(id)};
            }
            if (formed) formed(replayed);
        };
        const auto answered = changes.answered;
        changes.answered = [&](const Testing::RecordedMatch::Call& call, const Engine::Value& answer) {
            Network::Response reply;
            if (call.user == honestId && call.path == BattleSaveDigestRequest::EntryPoint.partialUrl &&
                Network::Message::Unpack(answer, reply) && reply.Error != Network::ErrorCode::NO_ERROR) {
                ++refused;
            }
            if (answered) answered(call, answer);
        };
        const Replayed replayed = PlayRecorded(match, changes);
        std::map<uint32_t, Korvex::Paid> paid;
        for (const auto& [id, member] : replayed.members) {
            const std::array<int, 3> record = Server().LeagueRecord(id);
            paid[id] = {.money = member->Money() - before[id].money,
                        .record = {record[0] - before[id].record[0], record[1] - before[id].record[1],
                                   record[2] - before[id].record[2]}};
        }
        return {paid, refused};
    }

    std::map<std::string, Korvex::Paid> m_Baselines;
};

/// Streams from KORVEX_ADVERSARY_FROM (default 0), KORVEX_ADVERSARY_RELAY_STREAMS of them (default 6), of the
/// recordings of KORVEX_ADVERSARY_RECORDINGS.
TEST_F(AdversaryRelayTest, FindNoWayRoundTheRefereeInRelayStreams) {
    const char* from = std::getenv("KORVEX_ADVERSARY_FROM");
    const char* count = std::getenv("KORVEX_ADVERSARY_RELAY_STREAMS");
    const uint64_t first = from ? std::strtoull(from, nullptr, 10) : 0;
    const uint64_t streams = count ? std::strtoull(count, nullptr, 10) : 6;
    for (uint64_t seed = first; seed < first + streams; ++seed) {
        const Stream stream = Run(seed);
        ASSERT_FALSE(HasFatalFailure()) << "stream " << seed << " (" << stream.told << ")";
        for (const std::string& finding : stream.findings) {
            ADD_FAILURE() << "stream " << seed << " (" << stream.told << "): " << finding;
        }
        if (std::getenv("KORVEX_ADVERSARY_VERBOSE")) {
            std::printf("stream %llu (%s) paid %s\n", static_cast<unsigned long long>(seed), stream.told.c_str(),
                        m_LastPaid.c_str());
        }
    }
}

}  // namespace
}  // namespace Korvex
