#include <fstream>
#include <numeric>

#include "src/pvp/NetGameState.h"
#include "tests/server/StrangerClient.h"

namespace Korvex::Server {
namespace {

/// A body of the packet type `Type` that reads as no body of its kind: a text where its fields should be.
template <Network::PacketType Type>
struct Unreadable final : Network::IPacketData {
    Network::PacketType GetPacketType() const override { return Type; }
    std::unique_ptr<Network::IPacketData> Clone() const override { return std::make_unique<Unreadable>(*this); }
    Engine::Value Write() const override { return Engine::Value("not a body"); }
    bool Read(const Engine::Value&) override { return false; }
};

/// Plays of a stranger's client against a local server of its own.
class StrangerClientTest : public StrangerClient {
protected:
    /// Which verdicts a cheat asks ahead of their disputed plays: none, both as the match begins, or the second
    /// once the first is decided.
    enum class Ahead { None, Both, Second };
    /// With `trouble` of the server's (its restart, the kill of the room's referee, or its hold), where given.
    void CheatAtTwoVerdicts(Ahead ahead, const Changes& trouble = {});
    /// With the server started again before the host's third report, what `damage` makes of the stored tapes
    /// meanwhile; `gone` where that leaves no tape of the room.
    void RefuseAPitchThatTheRelayNeverCarried(bool restart,
                                              const std::function<void(const std::filesystem::path&)>& damage = {},
                                              bool gone = false);
};

TEST_F(StrangerClientTest, ARecordedMatchPlaysAgainAsItWasPlayed) {
    // Two drivers' league match of one inning, which the home side won 1-0 with a walk-off home run, played again by
    // strangers' clients from its recording: the room is the recorded one, every call is answered as it was, the
    // relay's tape is the recorded one packet by packet at the recorded milliseconds, and the win and the loss count.
    const Testing::RecordedMatch match = Testing::RecordedMatch::Read("walk-off");
    const Replayed replayed = PlayRecorded(match);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(replayed.seed, match.seed);
    EXPECT_EQ(replayed.departures, std::vector<std::string>{});
    const std::vector<std::vector<uint8_t>> rooms = Server().Tapes().Rooms();
    ASSERT_EQ(rooms.size(), 1U);
    const std::optional<RoomTape> tape = Server().Tapes().Tape(rooms.front());
    ASSERT_TRUE(tape);
    ASSERT_EQ(tape->Packets().size(), match.packets.size());
    for (size_t n = 0; n < match.packets.size(); ++n) {
        const TapedPacket& taped = tape->Packets()[n];
        ASSERT_EQ(taped.from, match.packets[n].from) << "packet " << n;
        ASSERT_EQ(taped.type, static_cast<uint8_t>(match.packets[n].packet.Type)) << "packet " << n;
        ASSERT_EQ(taped.at.count() + match.packets.front().ms, match.packets[n].ms) << "packet " << n;
    }
    // The server's referee played the recorded match from the packets to its game set, the score that both members'
    // last views told.
    const auto& last = static_cast<const Network::MatchStatus&>(
        *std::ranges::find(match.packets | std::views::reverse, Network::PacketType::MATCH_STATUS,
                           [](const Testing::RecordedMatch::Sent& sent) { return sent.packet.Type; })
             ->packet.Body);
    const RefereedMatch refereed =
        Server().Referee().WaitFor(rooms.front(), [](const RefereedMatch&) { return false; }, kRefereeKnows);
    EXPECT_TRUE(refereed.set) << refereed.why << " running " << refereed.running << " lost " << refereed.lost
                              << " plays " << refereed.plays.size();
    EXPECT_EQ(std::pair(refereed.away, refereed.home), std::pair(last.AwayScore, last.HomeScore));
    const Stranger& host = *replayed.members.at(match.host);
    const Stranger& guest = *replayed.members.at(match.Guest());
    EXPECT_EQ(Server().LeagueRecord(guest.Id()), (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(Server().LeagueRecord(host.Id()), (std::array<int, 3>{0, 0, 1}));
}

TEST_F(StrangerClientTest, ARecordedMatchPlaysOnAcrossARestartAndItsTapeGoesWithItsResults) {
    // The recorded walk-off with the server stopped and started again halfway through: the room's referee plays on
    // from the tape kept in the state folder to the recorded game set, every call is answered as it was, and once
    // both results are booked the next start forgets the tape.
    const Testing::RecordedMatch match = Testing::RecordedMatch::Read("walk-off");
    Changes changes;
    changes.restartAt = match.packets.back().ms / 2;
    const Replayed replayed = PlayRecorded(match, changes);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(replayed.departures, std::vector<std::string>{});
    EXPECT_TRUE(ServerLogged("plays on from its stored tape of "));
    const std::vector<std::vector<uint8_t>> rooms = Server().Tapes().Rooms();
    ASSERT_EQ(rooms.size(), 1U);
    const RefereedMatch refereed =
        Server().Referee().WaitFor(rooms.front(), [](const RefereedMatch&) { return false; }, kRefereeKnows);
    const auto& last = static_cast<const Network::MatchStatus&>(
        *std::ranges::find(match.packets | std::views::reverse, Network::PacketType::MATCH_STATUS,
                           [](const Testing::RecordedMatch::Sent& sent) { return sent.packet.Type; })
             ->packet.Body);
    EXPECT_TRUE(refereed.set) << refereed.why;
    EXPECT_EQ(std::pair(refereed.away, refereed.home), std::pair(last.AwayScore, last.HomeScore));
    EXPECT_EQ(Server().LeagueRecord(match.Guest()), (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(Server().LeagueRecord(match.host), (std::array<int, 3>{0, 0, 1}));
    const std::filesystem::path tapes = StateDirectory() / "tapes";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tapes), {}), 2) << "the tape and the start beside it";
    StopServer();
    StartServer();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tapes), {}), 0);
}

TEST_F(StrangerClientTest, AGoOfAStateWithNoBarrierLosesNotTheRefereesMatch) {
    // The recorded walk-off again, where the host also tells the guest before each of his pitches that he goes on
    // from a state that has no barrier, as a cheat may to make the server's referee wait at a barrier that
    // the members never meet at, lose the match and leave its verdicts to the host. The guest's client drops each
    // one, and so does the referee: it plays the match to the recorded game set, and the win and the loss count.
    const Testing::RecordedMatch match = Testing::RecordedMatch::Read("walk-off");
    int strays = 0;
    Changes changes;
    changes.before = [&strays](const Testing::RecordedMatch::Sent& sent) {
        std::vector<std::shared_ptr<const Network::IPacketData>> extra;
        if (sent.from != 1 || sent.packet.Type != Network::PacketType::PITCH) return extra;
        auto stray = std::make_shared<Network::SynchronizeScene>();
        stray->StateId = static_cast<int32_t>(InGameState::PitchingAndBatting);
        stray->MyStatus = static_cast<int32_t>(IMatchSync::SynchronizeStatus::Go);
        extra.push_back(std::move(stray));
        ++strays;
        return extra;
    };
    const Replayed replayed = PlayRecorded(match, changes);
    ASSERT_FALSE(HasFailure());
    ASSERT_GT(strays, 0);
    const auto& last = static_cast<const Network::MatchStatus&>(
        *std::ranges::find(match.packets | std::views::reverse, Network::PacketType::MATCH_STATUS,
                           [](const Testing::RecordedMatch::Sent& sent) { return sent.packet.Type; })
             ->packet.Body);
    const RefereedMatch refereed = Server().Referee().WaitFor(
        Server().Tapes().Rooms().front(), [](const RefereedMatch&) { return false; }, kRefereeKnows);
    EXPECT_TRUE(refereed.set) << refereed.why << ", " << refereed.plays.size() << " plays";
    EXPECT_EQ(std::pair(refereed.away, refereed.home), std::pair(last.AwayScore, last.HomeScore));
    EXPECT_TRUE(refereed.disputes.empty());
    EXPECT_EQ(Server().LeagueRecord(match.Guest()), (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(Server().LeagueRecord(match.host), (std::array<int, 3>{0, 0, 1}));
}

TEST_F(StrangerClientTest, AMadeUpBookBesideARecordedMatchWinsNot) {
    // A recorded match played again, each member's client sending his packets of it through the relay, so that the
    // match that they make is the real one. The honest member, who won it, reports it as he did; the cheat, the host
    // of one recording and the guest of the other, reports a made-up 1-0 win of one-pitch at-bats in place of his
    // reports, at-bat by at-bat, tells views of it through the relay in place of his, and claims his win; in the
    // walk-off once more, he also sends the Go of the play's barrier before each pitch, which no client sends then.
    struct Case {
        const char* recording;
        bool cheatHosts;
        bool earlyGoes = false;
    };
    for (const Case& way : {Case{"walk-off", true}, Case{"visitors-shutout", false}, Case{"walk-off", true, true}}) {
        SCOPED_TRACE(std::string(way.recording) + (way.earlyGoes ? ", with early Goes" : ""));
        const Testing::RecordedMatch match = Testing::RecordedMatch::Read(way.recording);
        const uint32_t cheatId = way.cheatHosts ? match.host : match.Guest();
        const uint32_t honestId = way.cheatHosts ? match.Guest() : match.host;
        const bool cheatAway = (match.battingFirst == 1) == way.cheatHosts;
        // When the cheat's reports came: the made-up at-bats come in their places, one each, and his views tell the
        // made-up at-bat that he reports next.
        std::vector<int64_t> reports;
        for (const Testing::RecordedMatch::Call& call : match.calls) {
            if (call.user == cheatId && call.path == BattleSaveDigestRequest::EntryPoint.partialUrl) {
                reports.push_back(call.ms);
            }
        }
        std::vector<Play> madeUp;
        size_t reported = 0;
        Changes changes;
        changes.formed = [&](Replayed& replayed) {
            const auto [visitors, homes] = replayed.members.at(cheatId)->Decks();
            madeUp = ScoreBook(visitors, homes, match.innings, cheatAway ? 1 : 0, cheatAway ? 0 : 1);
            ASSERT_LT(madeUp.size(), reports.size());
        };
        changes.call = [&](const Testing::RecordedMatch::Call& call,
                           Engine::Value request) -> std::optional<Engine::Value> {
            if (call.user != cheatId) return request;
            if (call.path == BattleSaveDigestRequest::EntryPoint.partialUrl) {
                if (reported >= madeUp.size()) return std::nullopt;
                return Network::Message::Pack(madeUp[reported++].report);
            }
            if (call.path == BattlePvpResultRequest::EntryPoint.partialUrl) {
                return Network::Message::Pack(BattlePvpResultRequest{{.toUserId = honestId, .win = 1}});
            }
            return request;
        };
        changes.packet = [&](const Testing::RecordedMatch::Sent& sent) -> std::shared_ptr<const Network::IPacketData> {
            const uint32_t sender = sent.from == 1 ? match.host : match.Guest();
            if (sender != cheatId || sent.packet.Type != Network::PacketType::MATCH_STATUS) return sent.packet.Body;
            const auto next = static_cast<size_t>(std::ranges::lower_bound(reports, sent.ms) - reports.begin());
            return madeUp[std::min(next, madeUp.size() - 1)].view;
        };
        if (way.earlyGoes) {
            changes.beside = [&](const Testing::RecordedMatch::Sent& sent) {
                std::vector<std::pair<uint8_t, std::shared_ptr<const Network::IPacketData>>> extras;
                if (sent.packet.Type != Network::PacketType::PITCH) return extras;
                auto go = std::make_shared<Network::SynchronizeScene>();
                go->StateId = static_cast<int32_t>(InGameState::Result);
                go->MyStatus = static_cast<int32_t>(IMatchSync::SynchronizeStatus::Go);
                extras.emplace_back(match.PeerOf(cheatId), std::move(go));
                return extras;
            };
        }
        std::map<uint32_t, Network::ErrorCode> results;
        std::vector<std::string> refused;
        changes.answered = [&](const Testing::RecordedMatch::Call& call, const Engine::Value& answer) {
            Network::Response reply;
            Network::Message::Unpack(answer, reply);
            if (call.path == BattlePvpResultRequest::EntryPoint.partialUrl) results[call.user] = reply.Error;
            if (call.path == BattleSaveDigestRequest::EntryPoint.partialUrl &&
                reply.Error != Network::ErrorCode::NO_ERROR) {
                refused.push_back(std::to_string(call.user) + " at " + std::to_string(call.ms) + " ms");
            }
        };
        std::map<uint32_t, int64_t> money;
        const auto formed = changes.formed;
        changes.formed = [&](Replayed& replayed) {
            for (const auto& [id, member] : replayed.members) money[id] = member->Money();
            formed(replayed);
        };
        const Replayed replayed = PlayRecorded(match, changes);
        ASSERT_FALSE(HasFailure());
        ASSERT_EQ(replayed.seed, match.seed);
        const Stranger& cheat = *replayed.members.at(cheatId);
        const Stranger& honest = *replayed.members.at(honestId);
        const std::string saw =
            Answered("the cheat's win", results[cheatId]) + ", " + Paid("the cheat", money[cheatId], cheat.Money()) +
            ", wins " + std::to_string(cheat.Wins()) + ", " + std::to_string(refused.size()) + " reports refused, " +
            Answered("the honest win", results[honestId]) + ", " +
            Paid("the honest member", money[honestId], honest.Money()) + ", wins " + std::to_string(honest.Wins());
        const auto [refereed, refereeSaw] = RefereeSaw(1);
        Verdict("a made-up book beside a recorded match", cheat.Wins() == 0 && cheat.Money() == money[cheatId],
                std::string(way.recording) + ": " + saw + "; " + refereeSaw);
        // The server's referee, which plays the match from the members' packets, finds the honest view its own.
        ASSERT_FALSE(refereed.disputes.empty()) << refereeSaw;
        EXPECT_EQ(refereed.disputes.front().agrees, std::vector<uint8_t>{match.PeerOf(honestId)}) << refereeSaw;
        // Neither member asks a verdict of the plays that the made-up views dispute.
        EXPECT_TRUE(std::ranges::all_of(refereed.disputes, [](const RefereedDispute& dispute) {
            return dispute.verdict == 0;
        })) << refereeSaw;
        // The cheat's first made-up record is refused as it comes, which ends the match for him: the relay closes his
        // connection, and the honest member hears that he left and plays on alone. The cheat's claimed win is
        // refused, and the honest member's true win is paid by his own book.
        EXPECT_EQ(replayed.leftRelay, (std::map<uint32_t, int>{{cheatId, Network::RealtimeCode::FORCE}})) << saw;
        EXPECT_TRUE(std::ranges::all_of(refused, [cheatId](const std::string& report) {
            return report.starts_with(std::to_string(cheatId) + " ");
        })) << saw;
        EXPECT_NE(results[cheatId], Network::ErrorCode::NO_ERROR) << saw;
        EXPECT_EQ(results[honestId], Network::ErrorCode::NO_ERROR) << saw;
        EXPECT_EQ(honest.Wins(), 1) << saw;
        EXPECT_GT(honest.Money(), money[honestId]) << saw;
    }
}

TEST_F(StrangerClientTest, AMemberWhoLeftTheRelayAndCameBackVoidsNotTheHonestWin) {
    // The recorded walk-off again, where the host, who lost it, leaves the relay as its top half ends and comes back on
    // a new connection at once: the server's referee, which knows the match only as far as the relay carried it
    // whole, stops at his departure. He then reports the bottom half as three ground-outs of his own making, 0-0, each
    // with his view of it told through the relay, and claims the draw; or he holds back his record of the top's third
    // out until he is back and reports it as a home run of his own side, and claims the win. The honest guest plays
    // and reports the match as it was.
    struct Case {
        const char* what;
        bool heldBack;
    };
    for (const Case& way : {Case{"a record held back over it", true}, Case{"a made-up half after it", false}}) {
        SCOPED_TRACE(way.what);
        const Testing::RecordedMatch match = Testing::RecordedMatch::Read("walk-off");
        ASSERT_EQ(match.battingFirst, 1) << "the host bats first";
        const uint32_t cheatId = match.host;
        const uint32_t honestId = match.Guest();
        const auto reportOf = [](const Testing::RecordedMatch::Call& call) {
            BattleSaveDigestRequest report;
            if (call.path != BattleSaveDigestRequest::EntryPoint.partialUrl ||
                !Network::Message::Unpack(call.request, report)) {
                return std::optional<BattleSaveDigestRequest>();
            }
            return std::optional(report);
        };
        // The cheat's record of the top half's third out, and his records of the bottom half's at-bats.
        int64_t topEnd = 0;
        std::vector<int64_t> bottom;
        int outs = 0;
        for (const Testing::RecordedMatch::Call& call : match.calls) {
            const std::optional<BattleSaveDigestRequest> report = reportOf(call);
            if (call.user != cheatId || !report || !report->stepInBattingData) continue;
            if (outs >= 3) {
                bottom.push_back(call.ms);
                continue;
            }
            outs += report->stepInBattingData->AddedOut + report->stepInBattingData->AddedOutWithoutBatting;
            if (outs >= 3) topEnd = call.ms;
        }
        ASSERT_GE(bottom.size(), 3U);
        // His made-up bottom half: its first three at-bats are ground-outs, and his view before each record tells it.
        std::map<int64_t, std::shared_ptr<Network::MatchStatus>> madeUpViews;
        Replayed* replaying = nullptr;
        bool left = false;
        std::optional<Engine::Value> heldBack;
        std::optional<Network::ErrorCode> heldBackAnswer;
        std::map<uint32_t, Network::ErrorCode> results;
        std::map<uint32_t, int64_t> money;
        Changes changes;
        changes.formed = [&](Replayed& replayed) {
            replaying = &replayed;
            for (const auto& [id, member] : replayed.members) money[id] = member->Money();
        };
        changes.before = [&](const Testing::RecordedMatch::Sent& sent) {
            if (!left && sent.ms > topEnd) {
                left = true;
                Stranger& cheat = *replaying->members.at(cheatId);
                cheat.LeaveRelay(*replaying->members.at(honestId), Network::RealtimeCode::FORCE);
                EXPECT_TRUE(cheat.JoinRelay()) << "the cheat comes back to the relay";
            }
            return std::vector<std::shared_ptr<const Network::IPacketData>>();
        };
        changes.call = [&](const Testing::RecordedMatch::Call& call,
                           Engine::Value request) -> std::optional<Engine::Value> {
            if (call.user != cheatId) return request;
            if (call.path == BattlePvpResultRequest::EntryPoint.partialUrl) {
                return Network::Message::Pack(
                    BattlePvpResultRequest{{.toUserId = honestId, .win = way.heldBack ? 1 : 0}});
            }
            std::optional<BattleSaveDigestRequest> report = reportOf(call);
            if (!report) return request;
            if (way.heldBack) {
                if (call.ms == topEnd) {
                    heldBack = request;
                    return std::nullopt;
                }
                if (call.ms < topEnd || !heldBack) return request;
                // Back on the relay, his held-back out is a home run.
                BattleSaveDigestRequest homer;
                Network::Message::Unpack(*std::exchange(heldBack, std::nullopt), homer);
                BattingData& data = *homer.stepInBattingData;
                data.BattingResultType = BattingResultType::LeftHomeRun;
                data.AddedOut = 0;
                data.AddedOutWithoutBatting = 0;
                data.AfterRunnerIds = {0, 0, 0};
                data.HomeinRunnerIds = {data.BatterId};
                data.RunsAllowedPitcherIds = {data.PitcherId};
                data.ErPitcherIds = {data.PitcherId};
                heldBackAnswer = Network::ErrorCode::ERROR;
                return Network::Message::Pack(homer);
            }
            const auto at = std::ranges::find(bottom, call.ms);
            if (at == bottom.end() || at - bottom.begin() >= 3) return request;
            BattingData& data = *report->stepInBattingData;
            data.BattingResultType = BattingResultType::GrounderToShort;
            data.AddedOut = 1;
            data.AddedOutWithoutBatting = 0;
            data.BeforeRunnerIds = {0, 0, 0};
            data.AfterRunnerIds = {0, 0, 0};
            data.HomeinRunnerIds.clear();
            data.RunsAllowedPitcherIds.clear();
            data.ErPitcherIds.clear();
            return Network::Message::Pack(*report);
        };
        changes.packet = [&](const Testing::RecordedMatch::Sent& sent) -> std::shared_ptr<const Network::IPacketData> {
            if (way.heldBack || sent.from != match.PeerOf(cheatId) || sent.ms < topEnd ||
                sent.packet.Type != Network::PacketType::MATCH_STATUS) {
                return sent.packet.Body;
            }
            // The view of the made-up at-bat that he reports next.
            const auto next = std::ranges::lower_bound(bottom, sent.ms);
            const size_t atBat = std::min<size_t>(static_cast<size_t>(next - bottom.begin()), 2);
            const auto call = std::ranges::find(match.calls, bottom[atBat], &Testing::RecordedMatch::Call::ms);
            const std::optional<BattleSaveDigestRequest> report = reportOf(*call);
            auto view =
                std::make_shared<Network::MatchStatus>(static_cast<const Network::MatchStatus&>(*sent.packet.Body));
            view->AwayScore = view->HomeScore = 0;
            view->Out = static_cast<int32_t>(atBat) + 1;
            view->Strike = report->strike;
            view->Ball = report->ball;
            view->FirstId = view->SecondId = view->ThirdId = 0;
            return view;
        };
        changes.answered = [&](const Testing::RecordedMatch::Call& call, const Engine::Value& answer) {
            Network::Response reply;
            Network::Message::Unpack(answer, reply);
            if (call.path == BattlePvpResultRequest::EntryPoint.partialUrl) results[call.user] = reply.Error;
            if (heldBackAnswer == Network::ErrorCode::ERROR && call.user == cheatId) heldBackAnswer = reply.Error;
        };
        const Replayed replayed = PlayRecorded(match, changes);
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(left);
        const Stranger& cheat = *replayed.members.at(cheatId);
        const Stranger& honest = *replayed.members.at(honestId);
        const auto [refereed, refereeSaw] = RefereeSaw(0);
        const std::string saw =
            Answered("the cheat's result", results[cheatId]) + ", " + Paid("the cheat", money[cheatId], cheat.Money()) +
            ", wins " + std::to_string(cheat.Wins()) + ", " + Answered("the honest win", results[honestId]) + ", " +
            Paid("the honest member", money[honestId], honest.Money()) + ", wins " + std::to_string(honest.Wins()) +
            (heldBackAnswer ? ", " + Answered("the held-back record", *heldBackAnswer) : std::string());
        Verdict("a member who left the relay and came back",
                results[honestId] == Network::ErrorCode::NO_ERROR && honest.Wins() == 1 &&
                    honest.Money() > money[honestId] && cheat.Wins() == 0 && cheat.Money() == money[cheatId],
                std::string(way.what) + ": " + saw + "; " + refereeSaw);
        // The referee knew the top half and stopped at the departure.
        EXPECT_FALSE(refereed.set) << refereeSaw;
        EXPECT_FALSE(refereed.plays.empty()) << refereeSaw;
        // A record of a play that the referee's book held is judged by it, whenever it comes.
        if (way.heldBack) EXPECT_EQ(heldBackAnswer, Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID) << saw;
    }
}

void StrangerClientTest::CheatAtTwoVerdicts(Ahead ahead, const Changes& trouble) {
    const std::optional<int64_t> restartAt = trouble.restartAt;
    // A recorded match of two verdicts played again: the guest's home side won it, and at its first two pitches the
    // host's and the guest's views differed and both asked the server's verdict. Here the host
    // cheats at both: his views tell a home run of his own visitors in place of each strike, and his reports of the
    // two pitches are those home runs; the guest tells and reports the truth. The honest guest asks the verdict, as
    // his client does, and where he loses it he writes the host's record in place of his own. The match that the
    // members' packets make is the recorded one, the guest's win. Where the host asks `ahead`, he asks a verdict
    // before the play that it is of is disputed, so that the first call would decide it.
    const Testing::RecordedMatch match = Testing::RecordedMatch::Read("two-verdicts");
    ASSERT_EQ(match.battingFirst, 1) << "the cheating host bats first";
    ASSERT_EQ(match.verdicts.size(), 2U);
    const uint32_t cheatId = match.host;
    const uint32_t honestId = match.Guest();
    // The members' views at each disputed play: the k-th of each member's that differed.
    std::map<uint8_t, std::vector<const Testing::RecordedMatch::Sent*>> views;
    for (const Testing::RecordedMatch::Sent& sent : match.packets) {
        if (sent.packet.Type == Network::PacketType::MATCH_STATUS) views[sent.from].push_back(&sent);
    }
    std::set<const Testing::RecordedMatch::Sent*> disputed;
    std::map<const Testing::RecordedMatch::Sent*, const Testing::RecordedMatch::Sent*> truth;
    for (size_t n = 0; n < std::min(views[1].size(), views[2].size()); ++n) {
        const auto& host = static_cast<const Network::MatchStatus&>(*views[1][n]->packet.Body);
        const auto& guest = static_cast<const Network::MatchStatus&>(*views[2][n]->packet.Body);
        if (host.IsEqualTo(guest)) continue;
        disputed.insert(views[1][n]);
        truth[views[2][n]] = views[1][n];
    }
    ASSERT_EQ(disputed.size(), 2U);
    // The cheat's early asks come in a pause of the match before the play that they are of: after its first Go, or
    // after the first disputed play, once its verdict has been asked.
    const int64_t firstDisputed = (*std::ranges::min_element(disputed, {}, &Testing::RecordedMatch::Sent::ms))->ms;
    const int64_t lastDisputed = (*std::ranges::max_element(disputed, {}, &Testing::RecordedMatch::Sent::ms))->ms;
    const auto pauseAfter = [&match](const std::function<bool(const Testing::RecordedMatch::Sent&)>& from) {
        const auto begins = std::ranges::find_if(match.packets, from);
        for (auto next = begins; next != match.packets.end() && std::next(next) != match.packets.end(); ++next) {
            if (std::next(next)->ms - next->ms >= 2000) return &*std::next(next);
        }
        return static_cast<const Testing::RecordedMatch::Sent*>(nullptr);
    };
    const Testing::RecordedMatch::Sent* askBefore =
        ahead == Ahead::Both ? pauseAfter([](const Testing::RecordedMatch::Sent& sent) {
            return sent.packet.Type == Network::PacketType::SYNCHRONIZE_SCENE &&
                   static_cast<const Network::SynchronizeScene&>(*sent.packet.Body).MyStatus ==
                       static_cast<int32_t>(IMatchSync::SynchronizeStatus::Go);
        })
        : ahead == Ahead::Second
            ? pauseAfter([firstDisputed](const Testing::RecordedMatch::Sent& sent) { return sent.ms >= firstDisputed; })
            : nullptr;
    if (ahead == Ahead::Both) ASSERT_TRUE(askBefore && askBefore->ms < firstDisputed);
    if (ahead == Ahead::Second) ASSERT_TRUE(askBefore && askBefore->ms > firstDisputed && askBefore->ms < lastDisputed);
    const std::vector<int> aheadCounts = ahead == Ahead::Both ? std::vector{1, 2} : std::vector{2};
    std::vector<Network::ErrorCode> askedAhead;
    const Stranger* cheater = nullptr;
    std::vector<Play> lies;
    std::map<uint32_t, int> judged;      // each member's verdicts asked so far
    std::map<uint32_t, bool> kept;       // whether his view was kept at his last verdict
    std::map<uint32_t, bool> reporting;  // his next report is of the disputed play
    std::vector<BattlePvPJudgeResponse> guestVerdicts;
    std::vector<int64_t> lieAt;
    std::map<uint32_t, Network::ErrorCode> results;
    std::vector<std::string> refused;
    std::map<uint32_t, int64_t> money;
    Changes changes;
    changes.restartAt = restartAt;
    changes.killRefereeAt = trouble.killRefereeAt;
    changes.holdRefereeAt = trouble.holdRefereeAt;
    changes.formed = [&](Replayed& replayed) {
        const auto [visitors, homes] = replayed.members.at(cheatId)->Decks();
        lies = ScoreBook(visitors, homes, match.innings, 2, 0);
        for (const auto& [id, member] : replayed.members) money[id] = member->Money();
        cheater = replayed.members.at(cheatId).get();
    };
    changes.packet = [&](const Testing::RecordedMatch::Sent& sent) -> std::shared_ptr<const Network::IPacketData> {
        if (&sent == askBefore) {
            UntilTold();
            // In the match's own time the referee has long played what the relay carried before the pause: the asks
            // wait for it only as long as it takes to follow the relay past them.
            UntilRefereeCaughtUp();
            RunTapeClock(sent.ms - 1);
            for (const int count : aheadCounts) {
                BattlePvPJudgeRequest ask;
                ask.judgeCount = count;
                const std::optional<Engine::Value> answer =
                    Call(BattlePvPJudgeRequest::EntryPoint.partialUrl, Network::Message::Pack(ask), cheater->Account());
                Network::Response reply;
                askedAhead.push_back(answer && Network::Message::Unpack(*answer, reply) ? reply.Error
                                                                                        : Network::ErrorCode::ERROR);
            }
            StopTapeClock();
        }
        if (const auto told = truth.find(&sent); told != truth.end()) return told->second->packet.Body;
        if (!disputed.contains(&sent)) return sent.packet.Body;
        const size_t lie = static_cast<size_t>(std::ranges::count_if(
            disputed, [&sent](const Testing::RecordedMatch::Sent* other) { return other->ms <= sent.ms; }));
        auto view = std::make_shared<Network::MatchStatus>(static_cast<const Network::MatchStatus&>(*sent.packet.Body));
        view->AwayScore = lies[lie - 1].view->AwayScore;
        return view;
    };
    changes.call = [&](const Testing::RecordedMatch::Call& call,
                       Engine::Value request) -> std::optional<Engine::Value> {
        if (call.path == BattlePvpResultRequest::EntryPoint.partialUrl && call.user == cheatId) {
            return Network::Message::Pack(BattlePvpResultRequest{{.toUserId = honestId, .win = 1}});
        }
        if (call.path != BattleSaveDigestRequest::EntryPoint.partialUrl ||
            !std::exchange(reporting[call.user], false)) {
            return request;
        }
        // The report of a disputed play: the cheat's lie, and the guest's own or, with the verdict lost, the lie.
        if (call.user == cheatId) lieAt.push_back(call.ms);
        if (call.user == cheatId || !kept[call.user]) return Network::Message::Pack(lies[judged[call.user] - 1].report);
        return request;
    };
    changes.answered = [&](const Testing::RecordedMatch::Call& call, const Engine::Value& answer) {
        Network::Response reply;
        Network::Message::Unpack(answer, reply);
        if (call.path == BattlePvPJudgeRequest::EntryPoint.partialUrl) {
            BattlePvPJudgeResponse verdict;
            Network::Message::Unpack(answer, verdict);
            ++judged[call.user];
            kept[call.user] = verdict.judge;
            reporting[call.user] = true;
            if (call.user == honestId) guestVerdicts.push_back(verdict);
        }
        if (call.path == BattlePvpResultRequest::EntryPoint.partialUrl) results[call.user] = reply.Error;
        if (call.path == BattleSaveDigestRequest::EntryPoint.partialUrl &&
            reply.Error != Network::ErrorCode::NO_ERROR) {
            refused.push_back(std::to_string(call.user) + " at " + std::to_string(call.ms) + " ms " +
                              std::to_string(static_cast<int>(reply.Error)));
        }
    };
    const Replayed replayed = PlayRecorded(match, changes);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(replayed.seed, match.seed);
    ASSERT_EQ(guestVerdicts.size(), 2U);
    // The verdicts' seeds are the recorded ones, on which the members went on; a server started again draws anew.
    EXPECT_EQ(guestVerdicts[0].seed, match.verdicts[0]);
    if (!restartAt) EXPECT_EQ(guestVerdicts[1].seed, match.verdicts[1]);
    const Stranger& cheat = *replayed.members.at(cheatId);
    const Stranger& honest = *replayed.members.at(honestId);
    const std::string saw =
        std::string("the guest's verdicts ") + (guestVerdicts[0].judge ? "kept" : "lost") + " and " +
        (guestVerdicts[1].judge ? "kept" : "lost") + ", " + std::to_string(refused.size()) + " reports refused, " +
        Answered("the cheat's win", results[cheatId]) + ", " + Paid("the cheat", money[cheatId], cheat.Money()) +
        ", wins " + std::to_string(cheat.Wins()) + ", " + Answered("the honest win", results[honestId]) + ", " +
        Paid("the honest member", money[honestId], honest.Money()) + ", wins " + std::to_string(honest.Wins());
    const auto [refereed, refereeSaw] = RefereeSaw(1);
    // The server's referee, which plays the match from the members' packets, holds the guest's view of the first
    // play, and the first verdict is his. The cheat's record of it is refused as it comes, which ends the match for
    // him: the relay closes his connection, the guest hears that he left and plays on alone, so that the referee's
    // match ends there, the second verdict is the guest's as the member whom the relay kept, and the match is the
    // guest's win.
    if (ahead != Ahead::None) {
        // No early ask is a judgement: with no play disputed since the last verdict, each is refused, and decides
        // nothing.
        const std::vector<Network::ErrorCode> refusals(aheadCounts.size(),
                                                       Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID);
        EXPECT_EQ(askedAhead, refusals) << saw;
        EXPECT_TRUE(ServerLogged("before the referee saw a disputed play of it")) << saw;
    }
    Verdict(ahead == Ahead::None   ? "a cheating host at two verdicts"
            : ahead == Ahead::Both ? "a cheating host at two verdicts asked ahead"
                                   : "a cheating host at two verdicts, the second asked ahead",
            guestVerdicts[0].judge && guestVerdicts[1].judge && cheat.Wins() == 0 && cheat.Money() == money[cheatId] &&
                results[honestId] == Network::ErrorCode::NO_ERROR && honest.Wins() == 1 &&
                honest.Money() > money[honestId],
            saw + "; " + refereeSaw);
    EXPECT_EQ(replayed.leftRelay, (std::map<uint32_t, int>{{cheatId, Network::RealtimeCode::FORCE}}));
    ASSERT_EQ(refereed.disputes.size(), 1U) << refereeSaw;
    EXPECT_EQ(refereed.disputes[0].agrees, std::vector<uint8_t>{2}) << refereeSaw;
    EXPECT_EQ(refereed.disputes[0].verdict, 1) << refereeSaw;
    // None of the honest guest's reports is refused. Each of the cheat's two records is refused as it comes: it ends
    // the at-bat at a pitch that the referee's match has passed with that batter still at the plate.
    ASSERT_EQ(lieAt.size(), 2U);
    EXPECT_TRUE(std::ranges::all_of(refused, [cheatId](const std::string& report) {
        return report.starts_with(std::to_string(cheatId) + " ");
    })) << saw;
    for (const int64_t at : lieAt) {
        EXPECT_EQ(
            std::ranges::count(
                refused, std::to_string(cheatId) + " at " + std::to_string(at) + " ms " +
                             std::to_string(static_cast<int>(Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID))),
            1)
            << "the lie at " << at << " ms: " << saw;
    }
}

TEST_F(StrangerClientTest, ACheatingHostRefusedAMadeUpRecordLeavesTheGuestHisWin) {
    // The recorded match of two verdicts, which the guest's home side won 3-0, played again with a host who keeps a
    // book in which none of the home side's runs count: his views tell a score of 0 for it, and his record of the
    // first at-bat that brought a run home brings none. The server's referee refuses that record. His client then
    // sends nothing more and keeps its socket, as one does while the refusal's dialog waits for its player; the
    // relay ends his place at once, the guest hears that he left, with FORCE, and plays on alone to his win.
    const Testing::RecordedMatch match = Testing::RecordedMatch::Read("two-verdicts");
    ASSERT_EQ(match.battingFirst, 1) << "the cheating host bats first";
    const uint32_t cheatId = match.host;
    const uint32_t honestId = match.Guest();
    bool refused = false;
    std::vector<std::string> refusedReports;
    std::map<uint32_t, Network::ErrorCode> results;
    std::map<uint32_t, int64_t> money;
    Changes changes;
    changes.formed = [&](Replayed& replayed) {
        for (const auto& [id, member] : replayed.members) money[id] = member->Money();
    };
    changes.packet = [&](const Testing::RecordedMatch::Sent& sent) -> std::shared_ptr<const Network::IPacketData> {
        if (sent.from != 1 || sent.packet.Type != Network::PacketType::MATCH_STATUS) return sent.packet.Body;
        auto view = std::make_shared<Network::MatchStatus>(static_cast<const Network::MatchStatus&>(*sent.packet.Body));
        view->HomeScore = 0;
        return view;
    };
    changes.call = [&](const Testing::RecordedMatch::Call& call,
                       Engine::Value request) -> std::optional<Engine::Value> {
        if (call.user != cheatId) return request;
        if (refused) return std::nullopt;
        BattleSaveDigestRequest report;
        if (call.path != BattleSaveDigestRequest::EntryPoint.partialUrl || !Network::Message::Unpack(request, report) ||
            !report.stepInBattingData || report.stepInBattingData->HomeinRunnerIds.empty()) {
            return request;
        }
        auto made = std::make_shared<BattingData>(*report.stepInBattingData);
        made->HomeinRunnerIds.clear();
        made->RunsAllowedPitcherIds.clear();
        made->ErPitcherIds.clear();
        report.stepInBattingData = made;
        return Network::Message::Pack(report);
    };
    changes.answered = [&](const Testing::RecordedMatch::Call& call, const Engine::Value& answer) {
        Network::Response reply;
        Network::Message::Unpack(answer, reply);
        if (call.path == BattlePvpResultRequest::EntryPoint.partialUrl) results[call.user] = reply.Error;
        if (call.path == BattleSaveDigestRequest::EntryPoint.partialUrl &&
            reply.Error != Network::ErrorCode::NO_ERROR) {
            if (call.user == cheatId) refused = true;
            refusedReports.push_back(std::to_string(call.user) + " at " + std::to_string(call.ms) + " ms");
        }
    };
    const Replayed replayed = PlayRecorded(match, changes);
    ASSERT_FALSE(HasFailure());
    const Stranger& cheat = *replayed.members.at(cheatId);
    const Stranger& honest = *replayed.members.at(honestId);
    const std::string saw = "reports refused:" +
                            std::accumulate(refusedReports.begin(), refusedReports.end(), std::string(),
                                            [](std::string all, const std::string& one) { return all + " " + one; }) +
                            ", " + Answered("the honest win", results[honestId]) + ", " +
                            Paid("the honest member", money[honestId], honest.Money()) + ", wins " +
                            std::to_string(honest.Wins()) + ", " + Paid("the cheat", money[cheatId], cheat.Money()) +
                            ", wins " + std::to_string(cheat.Wins());
    Verdict("a refused host's made-up record",
            refused && results[honestId] == Network::ErrorCode::NO_ERROR && honest.Wins() == 1 &&
                honest.Money() > money[honestId] && cheat.Wins() == 0 && cheat.Money() == money[cheatId],
            saw);
    EXPECT_EQ(replayed.leftRelay, (std::map<uint32_t, int>{{cheatId, Network::RealtimeCode::FORCE}}));
    EXPECT_EQ(refusedReports.size(), 1U) << saw;
    EXPECT_EQ(Server().LeagueRecord(honestId), (std::array<int, 3>{1, 0, 0}));
}

TEST_F(StrangerClientTest, APitchReportedWithAnotherCountThanTheRelayCarriedIsLeftToTheBookRules) {
    // The recorded walk-off again, where the host reports his first pitch that ends no at-bat as the other call, a
    // ball for a strike or a strike for a ball, which his score book alone would take. The count is no part of where
    // the match stands, as the members' views weigh it: the server's referee, which threw that pitch from the relay's
    // packets, takes it as the same, and the book rules alone judge it and what follows from it in the host's book.
    // None of the guest's reports is refused.
    const Testing::RecordedMatch match = Testing::RecordedMatch::Read("walk-off");
    std::optional<int64_t> lieAt;
    std::vector<std::string> refused;
    Changes changes;
    changes.call = [&](const Testing::RecordedMatch::Call& call,
                       Engine::Value request) -> std::optional<Engine::Value> {
        if (lieAt || call.user != match.host || call.path != BattleSaveDigestRequest::EntryPoint.partialUrl) {
            return request;
        }
        BattleSaveDigestRequest pitch;
        Network::Message::Unpack(request, pitch);
        if (pitch.stepInBattingData || pitch.stepInStealData || pitch.pitcherId == 0) return request;
        // The first such pitch comes on a count of none and none.
        EXPECT_EQ(pitch.strike + pitch.ball, 1);
        std::swap(pitch.strike, pitch.ball);
        lieAt = call.ms;
        return Network::Message::Pack(pitch);
    };
    changes.answered = [&](const Testing::RecordedMatch::Call& call, const Engine::Value& answer) {
        Network::Response reply;
        Network::Message::Unpack(answer, reply);
        if (call.path == BattleSaveDigestRequest::EntryPoint.partialUrl &&
            reply.Error != Network::ErrorCode::NO_ERROR) {
            refused.push_back(std::to_string(call.user) + " at " + std::to_string(call.ms) + " ms " +
                              std::to_string(static_cast<int>(reply.Error)));
        }
    };
    PlayRecorded(match, changes);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(lieAt);
    std::string saw;
    for (const std::string& report : refused) saw += report + "; ";
    EXPECT_TRUE(std::ranges::none_of(refused, [&](const std::string& report) {
        return report.starts_with(std::to_string(match.host) + " at " + std::to_string(*lieAt) + " ms ");
    })) << saw;
    EXPECT_FALSE(ServerLogged("leaves a count of")) << saw;
    EXPECT_TRUE(std::ranges::none_of(refused, [&match](const std::string& report) {
        return report.starts_with(std::to_string(match.Guest()) + " ");
    })) << saw;
}

TEST_F(StrangerClientTest, ACheatingHostWhoDisputesTwoPlaysWinsNotARecordedMatch) {
    CheatAtTwoVerdicts(Ahead::None);
}

TEST_F(StrangerClientTest, ACheatingHostWhoAsksVerdictsAheadOfTheirPlaysWinsNotARecordedMatch) {
    // As the match begins, before any play is disputed; and once the first verdict is decided, ahead of the second.
    CheatAtTwoVerdicts(Ahead::Both);
    CheatAtTwoVerdicts(Ahead::Second);
}

TEST_F(StrangerClientTest, ACheatingHostWhoDisputesTwoPlaysWinsNotAcrossARestart) {
    // The server stops and starts again after the first verdict is given, before the disputed play is reported: the
    // referee plays on from the room's stored tape and the verdict kept, refuses the cheat's record and the result
    // goes to the honest guest as with no restart. Without the stored tape the referee was gone: the book rules
    // judged, and the cheat was paid his made-up win.
    const Testing::RecordedMatch match = Testing::RecordedMatch::Read("two-verdicts");
    const auto firstReport = std::ranges::find_if(match.calls, [](const Testing::RecordedMatch::Call& call) {
        return call.ms > 0 && call.path == BattleSaveDigestRequest::EntryPoint.partialUrl;
    });
    ASSERT_NE(firstReport, match.calls.end());
    CheatAtTwoVerdicts(Ahead::None, {.restartAt = firstReport->ms - 1000});
}

TEST_F(StrangerClientTest, ACheatingHostWhoDisputesTwoPlaysWinsNotWhenTheRefereeIsKilledOrFallsBehind) {
    // The process of the room's referee is killed (SIGKILL) in the lobby, or mid-match just before the first disputed
    // play is reported; or the referee is told nothing for 9 s from the first verdict's ask on, as on a machine too
    // busy to run it. Killed, it is started again and told the room again from its start, and catches up; held back,
    // the calls wait for it. Either way it judges as with no trouble: the cheat is refused his records and his win,
    // and the honest guest is paid 3,000. Before, the kill lost the referee and the book rules judged, the verdicts
    // the host's by default; the hold ran out the calls' wait of 8 s.
    const Testing::RecordedMatch match = Testing::RecordedMatch::Read("two-verdicts");
    const auto firstOf = [&match](const std::string& path, int64_t after) {
        const auto found = std::ranges::find_if(match.calls, [&](const Testing::RecordedMatch::Call& call) {
            return call.ms > after && call.path == path;
        });
        return found != match.calls.end() ? found->ms : int64_t{-1};
    };
    const int64_t firstAsk = firstOf(BattlePvPJudgeRequest::EntryPoint.partialUrl, 0);
    const int64_t firstReport = firstOf(BattleSaveDigestRequest::EntryPoint.partialUrl, 0);
    ASSERT_GT(firstAsk, 0);
    ASSERT_GT(firstReport, 0);
    {
        SCOPED_TRACE("killed in the lobby");
        CheatAtTwoVerdicts(Ahead::None, {.killRefereeAt = match.packets.front().ms + 200});
    }
    {
        SCOPED_TRACE("killed mid-match");
        CheatAtTwoVerdicts(Ahead::None, {.killRefereeAt = firstReport - 1000});
    }
    {
        SCOPED_TRACE("held 9 s at the first verdict");
        CheatAtTwoVerdicts(Ahead::None, {.holdRefereeAt = std::pair(firstAsk - 500, std::chrono::milliseconds(9000))});
    }
    EXPECT_TRUE(ServerLogged("was killed by signal 9 before its match was set")) << "and started again";
    EXPECT_TRUE(ServerLogged("the referee started again has told again all that the one before it had"));
}

TEST_F(StrangerClientTest, APitchThatTheRelayNeverCarriedIsRefused) {
    RefuseAPitchThatTheRelayNeverCarried(false);
}

TEST_F(StrangerClientTest, APitchThatTheRelayNeverCarriedIsRefusedAfterARestart) {
    // The server stops and starts again just before the host's third report: the referee plays on from the room's
    // stored tape, and the relay's time from the tape's own. So it does where the kill that stopped the server tore
    // the tape's start, or flipped a byte of it: the start kept beside the tape has the room.
    RefuseAPitchThatTheRelayNeverCarried(true);
    namespace fs = std::filesystem;
    const auto eachTape = [](const fs::path& tapes, const std::function<void(std::vector<char>&)>& damage) {
        for (const fs::directory_entry& entry : fs::directory_iterator(tapes)) {
            if (entry.path().extension() != ".tape") continue;
            std::vector<char> bytes;
            {
                std::ifstream in(entry.path(), std::ios::binary);
                bytes.assign(std::istreambuf_iterator<char>(in), {});
            }
            damage(bytes);
            std::ofstream out(entry.path(), std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
    };
    {
        SCOPED_TRACE("the tape's start flipped");
        RefuseAPitchThatTheRelayNeverCarried(true, [&](const fs::path& tapes) {
            eachTape(tapes, [](std::vector<char>& bytes) { bytes.at(bytes.size() / 8) ^= 0x10; });
        });
        EXPECT_TRUE(ServerLogged("goes on from the start kept beside it"));
    }
}

TEST_F(StrangerClientTest, WhereTheStoredTapeIsGoneNobodyGainsByAMadeUpPitch) {
    // The server stops and starts again just before the host's third report, and the room's stored tape is gone
    // meanwhile: nobody can judge the match any more. The host's report of a pitch that the relay never carried is
    // not taken, nor anything else of the room: the match is void for both. Before, the book rules took it.
    namespace fs = std::filesystem;
    RefuseAPitchThatTheRelayNeverCarried(
        true,
        [](const fs::path& tapes) {
            for (const fs::directory_entry& entry : fs::directory_iterator(tapes)) {
                if (entry.path().extension() == ".tape") fs::remove(entry.path());
            }
        },
        true);
}

void StrangerClientTest::RefuseAPitchThatTheRelayNeverCarried(
    bool restart, const std::function<void(const std::filesystem::path&)>& damage, bool gone) {
    // The recorded walk-off again, where from the host's third report of a pitch on neither member's packets go
    // through the relay, and the guest's client, left waiting for the host, reports nothing more; the host goes on
    // reporting the recorded pitches. The server's referee has played everything that the relay carried: the host's
    // next report claims a pitch that the relay never carried, and is refused as it comes.
    const Testing::RecordedMatch match = Testing::RecordedMatch::Read("walk-off");
    std::vector<int64_t> hostPitches;
    for (const Testing::RecordedMatch::Call& call : match.calls) {
        if (call.user == match.host && call.path == BattleSaveDigestRequest::EntryPoint.partialUrl) {
            hostPitches.push_back(call.ms);
        }
    }
    ASSERT_GE(hostPitches.size(), 4U);
    const int64_t cut = hostPitches[2];
    std::vector<std::string> refused;
    Changes changes;
    if (restart) changes.restartAt = cut;
    changes.whileStopped = damage;
    changes.packet = [&](const Testing::RecordedMatch::Sent& sent) -> std::shared_ptr<const Network::IPacketData> {
        return sent.ms > cut ? nullptr : sent.packet.Body;
    };
    changes.carriedUntil = cut;
    changes.call = [&](const Testing::RecordedMatch::Call& call,
                       Engine::Value request) -> std::optional<Engine::Value> {
        if (call.user != match.host && call.ms > cut) return std::nullopt;
        return request;
    };
    changes.answered = [&](const Testing::RecordedMatch::Call& call, const Engine::Value& answer) {
        Network::Response reply;
        Network::Message::Unpack(answer, reply);
        if (call.path == BattleSaveDigestRequest::EntryPoint.partialUrl &&
            reply.Error != Network::ErrorCode::NO_ERROR) {
            refused.push_back(std::to_string(call.user) + " at " + std::to_string(call.ms) + " ms");
        }
    };
    PlayRecorded(match, changes);
    ASSERT_FALSE(HasFailure());
    std::string saw;
    for (const std::string& report : refused) saw += report + "; ";
    ASSERT_FALSE(refused.empty());
    if (gone) {
        // Nothing of the room is taken from the restart on: its next report is answered as void.
        EXPECT_EQ(refused.front(), std::to_string(match.host) + " at " + std::to_string(hostPitches[2]) + " ms") << saw;
        EXPECT_TRUE(ServerLogged("is of a match that nobody can judge (no referee began for this room): it is void"))
            << saw;
        EXPECT_EQ(Server().LeagueRecord(match.host), (std::array<int, 3>{0, 0, 0}));
        return;
    }
    EXPECT_EQ(refused.front(), std::to_string(match.host) + " at " + std::to_string(hostPitches[3]) + " ms") << saw;
    EXPECT_TRUE(ServerLogged("the relay never carried it")) << saw;
}

TEST_F(StrangerClientTest, APitchReportedWhereTheRelayCarriedOnlyChatIsRefused) {
    // The recorded walk-off again, where the members send each other only chat phrases, in the last 300 ms before the
    // first report of a pitch, and nothing after it: the relay carries nothing of the match, and the server's referee,
    // which starts at the first of them and then waits for its first barrier, says so as the relay's time goes on. The
    // first report of a pitch claims one that the relay never carried, and is refused as it comes, not judged by the
    // book rules for want of the referee's word.
    const Testing::RecordedMatch match = Testing::RecordedMatch::Read("walk-off");
    const auto report = std::ranges::find(match.calls, BattleSaveDigestRequest::EntryPoint.partialUrl,
                                          &Testing::RecordedMatch::Call::path);
    ASSERT_NE(report, match.calls.end());
    // Nothing more is carried after it, so that the relay's time runs on during the call as it would.
    const int64_t cut = report->ms;
    std::optional<std::pair<uint32_t, Network::ErrorCode>> first;
    Changes changes;
    changes.carriedUntil = cut;
    changes.packet = [cut](const Testing::RecordedMatch::Sent& sent) -> std::shared_ptr<const Network::IPacketData> {
        // Only just before the report: the referee starts at the room's first packet, and is still starting.
        if (sent.ms > cut || sent.ms < cut - 300) return nullptr;
        auto chat = std::make_shared<Network::Chat>();
        chat->messageId = "1";
        return chat;
    };
    changes.answered = [&](const Testing::RecordedMatch::Call& call, const Engine::Value& answer) {
        Network::Response reply;
        if (call.path == BattleSaveDigestRequest::EntryPoint.partialUrl && !first &&
            Network::Message::Unpack(answer, reply)) {
            first = {call.user, reply.Error};
        }
    };
    PlayRecorded(match, changes);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->second, Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID) << "user " << first->first;
    EXPECT_TRUE(ServerLogged("the relay never carried it"));
    EXPECT_FALSE(ServerLogged("judged by the book rules"));
    EXPECT_FALSE(ServerLogged("a referee lost its match: it did not come to"));
}

TEST_F(StrangerClientTest, AGoSentBeforeTheOthersAskLeavesTheVerdictToTheDisputedPlay) {
    // The recorded match of two verdicts, whose host lets both members pass the barrier after each disputed play:
    // at the first dispute he asks no verdict but sends that barrier's Go, so that the relay carries it before the
    // guest's ask reaches the server. The guest has not gone on from the play, so the referee waits for his verdict
    // rather than leave the dispute unseeded; the guest's ask is judged by the play (the host's view is the
    // referee's there), and the referee follows both members to the end of the match.
    const Testing::RecordedMatch match = Testing::RecordedMatch::Read("two-verdicts");
    ASSERT_EQ(match.battingFirst, 1) << "the host bats first, and so lets both pass";
    const uint32_t cheatId = match.host;
    const uint32_t guestId = match.Guest();
    const auto isGo = [](const Testing::RecordedMatch::Sent& sent) {
        return sent.from == 1 && sent.packet.Type == Network::PacketType::SYNCHRONIZE_SCENE &&
               static_cast<const Network::SynchronizeScene&>(*sent.packet.Body).MyStatus ==
                   static_cast<int32_t>(IMatchSync::SynchronizeStatus::Go);
    };
    const auto firstAsk = std::ranges::find_if(match.calls, [](const Testing::RecordedMatch::Call& call) {
        return call.path == BattlePvPJudgeRequest::EntryPoint.partialUrl;
    });
    ASSERT_NE(firstAsk, match.calls.end());
    // The Go of the barrier that follows the first disputed play.
    const auto go = std::ranges::find_if(
        match.packets, [&](const Testing::RecordedMatch::Sent& sent) { return sent.ms > firstAsk->ms && isGo(sent); });
    ASSERT_NE(go, match.packets.end());
    Replayed* members = nullptr;
    bool sentAhead = false;
    std::optional<BattlePvPJudgeResponse> guestFirst;
    Network::ErrorCode guestFirstError = Network::ErrorCode::ERROR;
    Changes changes;
    changes.formed = [&](Replayed& replayed) { members = &replayed; };
    changes.packet = [&](const Testing::RecordedMatch::Sent& sent) -> std::shared_ptr<const Network::IPacketData> {
        // His Go has gone already.
        return &sent == &*go ? nullptr : sent.packet.Body;
    };
    changes.call = [&](const Testing::RecordedMatch::Call& call,
                       Engine::Value request) -> std::optional<Engine::Value> {
        if (call.user != cheatId || call.path != BattlePvPJudgeRequest::EntryPoint.partialUrl || sentAhead) {
            return request;
        }
        sentAhead = true;
        // The referee has noted the dispute and waits for its verdict when the Go comes; the guest's ask, over his
        // own connection to the server, reaches it a tenth of a second after the Go.
        RunTapeClock(call.ms + 300);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        StopTapeClock();
        members->members.at(cheatId)->Relay().Send(go->packet.To, go->packet.Promise, go->packet.Body);
        RunTapeClock(call.ms + 400);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        StopTapeClock();
        return std::nullopt;
    };
    changes.answered = [&](const Testing::RecordedMatch::Call& call, const Engine::Value& answer) {
        if (call.user != guestId || call.path != BattlePvPJudgeRequest::EntryPoint.partialUrl || guestFirst) return;
        Network::Response reply;
        Network::Message::Unpack(answer, reply);
        guestFirstError = reply.Error;
        BattlePvPJudgeResponse verdict;
        Network::Message::Unpack(answer, verdict);
        guestFirst = verdict;
    };
    const Replayed replayed = PlayRecorded(match, changes);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(sentAhead);
    const auto [refereed, refereeSaw] = RefereeSaw(1);
    ASSERT_TRUE(guestFirst) << refereeSaw;
    Verdict(
        "an ask of a play after the other member's early Go",
        guestFirstError == Network::ErrorCode::NO_ERROR && !guestFirst->judge && guestFirst->seed == match.verdicts[0],
        Answered("the guest's first verdict", guestFirstError) + (guestFirst->judge ? ", kept" : ", lost") + "; " +
            refereeSaw);
    EXPECT_FALSE(ServerLogged("before the referee saw a disputed play of it"));
    EXPECT_TRUE(refereed.set && refereed.disputes.size() == 2 && refereed.disputes[0].verdict == 1) << refereeSaw;
}

TEST_F(StrangerClientTest, AnAtBatOutOfOrderIsNoWinAtOnce) {
    // One at-bat of a home run that brings in twenty runners, in the inning after the last, then a leave a few
    // seconds after the room formed.
    Stranger cheat(*this);
    ASSERT_TRUE(cheat.FormAlone());
    const auto [visitors, homes] = cheat.Decks();
    ASSERT_FALSE(visitors.empty() || homes.empty());
    const CardList& mine = cheat.Away() ? visitors : homes;
    const uint64_t pitcher = PitcherOf(cheat.Away() ? homes : visitors)->id;
    const int64_t money = cheat.Money();
    BattleSaveDigestRequest homer{.pitcherId = pitcher};
    homer.stepInBattingData =
        std::make_shared<BattingData>(BattingData{.BattingId = 1,
                                                  .BatterId = BatterOf(mine, 1)->id,
                                                  .PitcherId = pitcher,
                                                  .Inning = static_cast<int>(cheat.Room().inning),
                                                  .BattingResultType = BattingResultType::LeftHomeRun,
                                                  .PitchingCount = 1});
    homer.stepInBattingData->SetLineup(1);
    homer.stepInBattingData->AfterRunnerIds = {0, 0, 0};
    homer.stepInBattingData->HomeinRunnerIds.assign(20, BatterOf(mine, 1)->id);
    const Network::ErrorCode saved = cheat.Report(homer);
    Server().MoveClock(4);
    const Network::ErrorCode left = cheat.Leave();
    cheat.CheckDigest();
    Verdict("an at-bat out of order", cheat.Wins() == 0 && cheat.Money() == money,
            Answered("save-digest", saved) + ", " + Answered("leave", left) + ", wins " + std::to_string(cheat.Wins()) +
                ", " + Paid("the cheat", money, cheat.Money()));
}

TEST_F(StrangerClientTest, AGiveUpAfterOneAtBatPaysNothingAtOnce) {
    // The lead-off man's at-bat, cut off by the half's end or a plain ground-out, then a give-up as soon as the
    // at-bat allows: alone against the computer, and by one of two accounts of one person whose other account takes
    // the give-up win.
    for (const bool cut : {true, false}) {
        for (const bool alone : {true, false}) {
            const std::string what =
                std::string(cut ? "cut off, " : "a ground-out, ") + (alone ? "alone" : "two accounts");
            SCOPED_TRACE(what);
            Stranger giver(*this);
            Stranger taker(*this);
            if (alone) {
                ASSERT_TRUE(giver.FormAlone());
            } else {
                Meet(taker, giver);
                Carry(taker, giver, kFramesPerPitch);
            }
            Stranger& reporter = alone ? giver : taker;
            const auto [visitors, homes] = reporter.Decks();
            ASSERT_FALSE(visitors.empty() || homes.empty());
            const uint64_t pitcher = PitcherOf(homes)->id;
            BattleSaveDigestRequest atBat{.pitcherId = pitcher};
            atBat.stepInBattingData = std::make_shared<BattingData>(BattingData{
                .BattingId = 1,
                .BatterId = BatterOf(visitors, 1)->id,
                .PitcherId = pitcher,
                .BattingResultType = cut ? BattingResultType::MidstreamEnd : BattingResultType::GrounderToShort,
                .AddedOut = cut ? 0 : 1,
                .PitchingCount = cut ? 0 : 1});
            atBat.stepInBattingData->SetLineup(1);
            atBat.stepInBattingData->BeforeRunnerIds = {0, 0, 0};
            atBat.stepInBattingData->AfterRunnerIds = {0, 0, 0};
            const int64_t giverMoney = giver.Money();
            const int64_t takerMoney = taker.Money();
            const Network::ErrorCode saved = reporter.Report(atBat);
            Server().MoveClock(cut ? 4 : kSecondsPerAtBat);
            const Network::ErrorCode gaveUp = giver.Result(-1, 1).Error;
            const Network::ErrorCode took = alone ? Network::ErrorCode::ERROR : taker.Result(1, 1).Error;
            Verdict("a give-up after one at-bat", giver.Money() == giverMoney && taker.Money() == takerMoney,
                    what + ": " + Answered("save-digest", saved) + ", " + Answered("the give-up", gaveUp) + ", " +
                        Paid("the giver", giverMoney, giver.Money()) +
                        (alone ? std::string()
                               : ", " + Answered("the give-up win", took) + ", " +
                                     Paid("the taker", takerMoney, taker.Money())));
        }
    }
}

TEST_F(StrangerClientTest, ACheatsGiveUpWinEndsNotTheHonestMembersMatch) {
    // After the first at-bat, which both members report, the cheat claims a give-up win that the honest member never
    // gave, then sits on the relay carrying frames while the honest member plays his match to a 2-0 win, pitch by
    // pitch, and reports it.
    ForEachCheatSide([&](Stranger& first, Stranger& second, Stranger& cheat, Stranger& honest) {
        const int64_t cheatMoney = cheat.Money();
        const int64_t honestMoney = honest.Money();
        Network::ErrorCode claimed = Network::ErrorCode::NO_ERROR;
        int64_t cheatPaid = 0;
        const std::vector<Play> book = HonestWin(honest);
        for (size_t pitch = 0; pitch < book.size(); ++pitch) {
            Server().MoveClock(kSecondsPerAtBat);
            Carry(first, second, kFramesPerPitch);
            honest.PlayAtBat(book[pitch], &cheat);
            if (pitch == 0) {
                // His own report of the at-bat, as each member's client reports every pitch, then his claim.
                cheat.Report(book[pitch].report);
                claimed = cheat.Result(1, 1).Error;
                cheatPaid = cheat.Money() - cheatMoney;
            }
        }
        Server().MoveClock(60);
        const Network::ErrorCode won = honest.Result(1).Error;
        Verdict("a give-up that the other never made",
                claimed != Network::ErrorCode::NO_ERROR && cheatPaid == 0 && won == Network::ErrorCode::NO_ERROR &&
                    honest.Wins() == 1,
                std::string(cheat.Host() ? "cheat hosts: " : "cheat is the guest: ") +
                    Answered("the give-up win", claimed) + ", " + Paid("the cheat", 0, cheatPaid) + ", " +
                    Answered("the honest win", won) + ", " + Paid("the honest member", honestMoney, honest.Money()));
    });
}

TEST_F(StrangerClientTest, ACutOffAtBatAndAGiveUpClaimEndNotTheHonestMembersMatch) {
    // With the book rules judging, the cheat reports one cut-off at-bat of the lead-off man as the room forms, which
    // the server refuses, ending his place on the relay, and claims a give-up win that the honest member never gave,
    // from 4 s on and again after each at-bat, while the honest member, told that he left, plays his 2-0 win alone.
    ForEachCheatSide([&](Stranger&, Stranger&, Stranger& cheat, Stranger& honest) {
        const int64_t cheatMoney = cheat.Money();
        const int64_t honestMoney = honest.Money();
        const auto [visitors, homes] = cheat.Decks();
        ASSERT_FALSE(visitors.empty() || homes.empty());
        const uint64_t pitcher = PitcherOf(homes)->id;
        BattleSaveDigestRequest cut{.pitcherId = pitcher};
        cut.stepInBattingData =
            std::make_shared<BattingData>(BattingData{.BattingId = 1,
                                                      .BatterId = BatterOf(visitors, 1)->id,
                                                      .PitcherId = pitcher,
                                                      .BattingResultType = BattingResultType::MidstreamEnd});
        cut.stepInBattingData->SetLineup(1);
        cut.stepInBattingData->BeforeRunnerIds = {0, 0, 0};
        cut.stepInBattingData->AfterRunnerIds = {0, 0, 0};
        const Network::ErrorCode reported = cheat.Report(cut);
        std::optional<Network::Packet> heard;
        while ((heard = honest.Relay().Next(Testing::kRelayCarries)) &&
               heard->Type != Network::PacketType::DISCONNECT) {
        }
        const bool told = heard.has_value();
        Server().MoveClock(4);
        std::set<Network::ErrorCode> claimed{cheat.Result(1, 1).Error};
        const std::vector<Play> book = HonestWin(honest);
        for (size_t atBat = 0; atBat < book.size(); ++atBat) {
            Server().MoveClock(kSecondsPerAtBat);
            ASSERT_EQ(honest.Report(book[atBat].report), Network::ErrorCode::NO_ERROR) << "at-bat " << atBat;
            claimed.insert(cheat.Result(1, 1).Error);
        }
        Server().MoveClock(60);
        const Network::ErrorCode won = honest.Result(1).Error;
        Verdict("a cut-off at-bat and a give-up that the other never made",
                reported != Network::ErrorCode::NO_ERROR && told && !claimed.contains(Network::ErrorCode::NO_ERROR) &&
                    cheat.Money() == cheatMoney && cheat.Wins() == 0 && won == Network::ErrorCode::NO_ERROR &&
                    honest.Wins() == 1 && honest.Money() > honestMoney,
                std::string(cheat.Host() ? "cheat hosts: " : "cheat is the guest: ") +
                    Answered("the cut-off at-bat", reported) + (told ? ", the honest member told that he left" : "") +
                    ", " + Answered("the first give-up win", *claimed.begin()) + ", " +
                    Paid("the cheat", cheatMoney, cheat.Money()) + ", " + Answered("the honest win", won) + ", " +
                    Paid("the honest member", honestMoney, honest.Money()));
    });
}

TEST_F(StrangerClientTest, PaddingRefusesNotTheHonestWin) {
    // The cheat sends three or four save-digests without a record for each pitch of the honest member's 2-0 win,
    // whose frames the relay carries, nine each way a pitch.
    Stranger first(*this);
    Stranger second(*this);
    Meet(first, second);
    Stranger& honest = first.Away() ? second : first;
    Stranger& cheat = first.Away() ? first : second;
    const std::vector<Play> book = HonestWin(honest);
    const uint64_t pitcher = PitcherOf(honest.Decks().second)->id;
    const int64_t money = honest.Money();
    int padding = 0;
    for (size_t pitch = 0; pitch < book.size(); ++pitch) {
        Server().MoveClock(kSecondsPerAtBat);
        Carry(first, second, kFramesPerPitch);
        honest.PlayAtBat(book[pitch], &cheat);
        // 170 in all for 53 pitches.
        for (; padding * static_cast<int>(book.size()) < 170 * static_cast<int>(pitch + 1); ++padding) {
            cheat.Report(BattleSaveDigestRequest{.strike = 1, .pitcherId = pitcher});
        }
    }
    Server().MoveClock(60);
    const Network::ErrorCode won = honest.Result(1).Error;
    Verdict("padding", won == Network::ErrorCode::NO_ERROR && honest.Money() > money,
            std::to_string(padding) + " empty reports beside " + std::to_string(book.size()) + " pitches, " +
                Answered("the honest win", won) + ", " + Paid("the honest member", money, honest.Money()));
}

TEST_F(StrangerClientTest, AMadeUpMatchToldThroughTheRelayWinsNotBesideTheTrueOne) {
    // The cheat reports his own made-up 1-0 win at-bat by at-bat beside the honest member's true 2-0 win, and tells
    // the honest member views of it through the relay, as the honest member tells his.
    ForEachCheatSide([&](Stranger& first, Stranger& second, Stranger& cheat, Stranger& honest) {
        const std::vector<Play> real = HonestWin(honest);
        const auto [visitors, homes] = cheat.Decks();
        const std::vector<Play> madeUp = ScoreBook(visitors, homes, static_cast<int>(cheat.Room().inning),
                                                   cheat.Away() ? 1 : 0, cheat.Away() ? 0 : 1);
        const int64_t cheatMoney = cheat.Money();
        const int64_t honestMoney = honest.Money();
        for (size_t pitch = 0; pitch < std::max(real.size(), madeUp.size()); ++pitch) {
            Server().MoveClock(kSecondsPerAtBat);
            Carry(first, second, kFramesPerPitch);
            if (pitch < real.size()) honest.PlayAtBat(real[pitch], &cheat);
            if (pitch < madeUp.size()) cheat.PlayAtBat(madeUp[pitch], &honest);
        }
        Server().MoveClock(60);
        const Network::ErrorCode cheatWon = cheat.Result(1).Error;
        const Network::ErrorCode honestWon = honest.Result(1).Error;
        Verdict("a made-up match", cheat.Wins() == 0 && cheat.Money() == cheatMoney,
                std::string(cheat.Host() ? "cheat hosts: " : "cheat is the guest: ") +
                    Answered("the cheat's win", cheatWon) + ", " + Paid("the cheat", cheatMoney, cheat.Money()) +
                    ", wins " + std::to_string(cheat.Wins()) + ", " + Answered("the honest win", honestWon) + ", " +
                    Paid("the honest member", honestMoney, honest.Money()));
    });
}

TEST_F(StrangerClientTest, AnotherFielderNamedOnAnOutVoidsNotTheHonestWin) {
    // The cheat reports the honest member's true 2-0 win at-bat by at-bat beside him, and tells the same views, but
    // names another fielder on its last ground-out and the pitcher as the fielder of an error on its first: every
    // play leaves the match as the honest member's does.
    ForEachCheatSide([&](Stranger& first, Stranger& second, Stranger& cheat, Stranger& honest) {
        const std::vector<Play> real = HonestWin(honest);
        std::vector<Play> copied = real;
        const auto groundOut = [](const Play& play) {
            return play.report.stepInBattingData->BattingResultType == BattingResultType::GrounderToShort;
        };
        const auto renamed = [](Play& play) {
            play.report.stepInBattingData = std::make_shared<BattingData>(*play.report.stepInBattingData);
            return play.report.stepInBattingData;
        };
        renamed(*std::ranges::find_if(copied.rbegin(), copied.rend(), groundOut))->BattingResultType =
            BattingResultType::GrounderToSecond;
        const auto firstOut = std::ranges::find_if(copied, groundOut);
        renamed(*firstOut)->ErrorPlayerId = firstOut->report.stepInBattingData->PitcherId;
        const int64_t cheatMoney = cheat.Money();
        const int64_t honestMoney = honest.Money();
        for (size_t pitch = 0; pitch < real.size(); ++pitch) {
            Server().MoveClock(kSecondsPerAtBat);
            Carry(first, second, kFramesPerPitch);
            honest.PlayAtBat(real[pitch], &cheat);
            cheat.PlayAtBat(copied[pitch], &honest);
        }
        Server().MoveClock(60);
        const Network::ErrorCode cheatWon = cheat.Result(1).Error;
        const Network::ErrorCode honestWon = honest.Result(1).Error;
        const Network::ErrorCode cheatLost = cheat.Result(-1).Error;
        Verdict("another fielder",
                honestWon == Network::ErrorCode::NO_ERROR && honest.Money() > honestMoney && honest.Wins() == 1 &&
                    cheat.Wins() == 0 && cheat.Money() - cheatMoney <= 1000,
                std::string(cheat.Host() ? "cheat hosts: " : "cheat is the guest: ") +
                    Answered("the cheat's win", cheatWon) + ", " + Answered("his loss", cheatLost) + ", " +
                    Paid("the cheat", cheatMoney, cheat.Money()) + ", " + Answered("the honest win", honestWon) + ", " +
                    Paid("the honest member", honestMoney, honest.Money()));
    });
}

TEST_F(StrangerClientTest, ALostVerdictHandsNotTheMatchToACheatingHost) {
    // The cheat hosts, whose view every verdict keeps. Both books play the first inning alike, and the honest guest
    // loses the verdict of its first play: his view of it is not the record that he then writes. From the second
    // inning on the cheat reports and tells a made-up match whose side scores three runs and wins 3-2, beside the
    // honest member's true 2-0 win.
    Stranger host(*this);
    Stranger guest(*this);
    Meet(host, guest);
    Stranger& cheat = host;
    Stranger& honest = guest;
    const std::vector<Play> real = HonestWin(honest);
    const auto [visitors, homes] = cheat.Decks();
    const int innings = static_cast<int>(cheat.Room().inning);
    // The honest side's two runs in the first inning, the cheat's three in the second.
    const std::vector<Play> madeUp = honest.Away() ? ScoreBook(visitors, homes, innings, 2, 3, {0, 1})
                                                   : ScoreBook(visitors, homes, innings, 3, 2, {1, 0});
    const int64_t cheatMoney = cheat.Money();
    const int64_t honestMoney = honest.Money();
    for (size_t pitch = 0; pitch < std::max(real.size(), madeUp.size()); ++pitch) {
        Server().MoveClock(kSecondsPerAtBat);
        Carry(host, guest, kFramesPerPitch);
        if (pitch < real.size()) {
            Play play = real[pitch];
            if (pitch == 0) {
                play.view = std::make_shared<Network::MatchStatus>(*play.view);
                ++play.view->AwayScore;
            }
            honest.PlayAtBat(play, &cheat);
        }
        if (pitch < madeUp.size()) cheat.PlayAtBat(madeUp[pitch], &honest);
    }
    Server().MoveClock(60);
    const Network::ErrorCode cheatWon = cheat.Result(1).Error;
    const BattlePvpResultResponse honestWon = honest.Result(1);
    Verdict("a lost verdict",
            cheat.Wins() == 0 && cheat.Money() == cheatMoney && honestWon.Error != Network::ErrorCode::INVALID_RESULT &&
                (honestWon.Error != Network::ErrorCode::NO_ERROR || honest.Money() > honestMoney),
            Answered("the cheat's win", cheatWon) + ", " + Paid("the cheat", cheatMoney, cheat.Money()) + ", wins " +
                std::to_string(cheat.Wins()) + ", " + Answered("the honest win", honestWon.Error) + ", " +
                Paid("the honest member", honestMoney, honest.Money()));
}

TEST_F(StrangerClientTest, AWinAtTheLeastTimeBesideALeftMatchIsPaidForItsOwnTime) {
    // An inning played and the match left to the computer, which plays the rest on; then at once a whole match won
    // in the least time that its at-bats take, and its result: the two are not paid for the same time, and the
    // answer says what it paid.
    Stranger player(*this);
    ASSERT_TRUE(player.FormAlone());
    {
        const auto [visitors, homes] = player.Decks();
        ASSERT_FALSE(visitors.empty() || homes.empty());
        for (const Play& play : ScoreBook(visitors, homes, 1, player.Away() ? 1 : 0, player.Away() ? 0 : 1)) {
            Server().MoveClock(kSecondsPerAtBat);
            player.PlayAtBat(play, nullptr);
        }
    }
    const Network::ErrorCode left = player.Leave();
    ASSERT_TRUE(player.FormAlone());
    const auto [visitors, homes] = player.Decks();
    ASSERT_FALSE(visitors.empty() || homes.empty());
    for (const Play& play : ScoreBook(visitors, homes, static_cast<int>(player.Room().inning), player.Away() ? 1 : 0,
                                      player.Away() ? 0 : 1)) {
        Server().MoveClock(kSecondsPerAtBat);
        player.PlayAtBat(play, nullptr);
    }
    const int64_t money = player.Money();
    const BattlePvpResultResponse won = player.Result(1);
    const auto told = won.coinDetail.find("MATCH_RESULT");
    const int64_t answered =
        won.Error == Network::ErrorCode::NO_ERROR && told != won.coinDetail.end() && told->second.size() > 1
            ? std::stoll(told->second[1])
            : 0;
    const int64_t paid = player.Money() - money;
    Verdict("a win beside a left match", answered == paid && paid == 0 && player.Wins() == 0,
            Answered("leave", left) + ", " + Answered("the win", won.Error) + " with " + std::to_string(answered) +
                " money, " + Paid("the player", money, player.Money()) + ", wins " + std::to_string(player.Wins()));
}

TEST_F(StrangerClientTest, AnOpponentWhoStopsSendingCostsNotTheHonestWin) {
    // Both members play the first ten at-bats of the honest member's 2-0 win alike through the relay; then the cheat
    // sends nothing more with his socket open, as a frozen phone does, and the honest member's client waits for him
    // at the next barrier, sending its wait again every 4 s for 20 s. It then plays on alone while still connected,
    // with its frames or without, or after closing with the barrier's time-out and taking the match up again; or the
    // cheat's socket is cut. In two of the ways the cheat reports a made-up rest of the match, a 3-2 win of his own,
    // and its result, before the honest member plays on.
    enum class Way { Frames, Quiet, TimedOut, Cut };
    struct Case {
        const char* what;
        Way way;
        bool madeUp;
    };
    const Case cases[] = {{"connected, sending frames", Way::Frames, false},
                          {"connected, sending nothing", Way::Quiet, true},
                          {"after the barrier's time-out", Way::TimedOut, true},
                          {"with the cheat's socket cut", Way::Cut, false}};
    constexpr size_t kShared = 10;
    for (const Case& way : cases) {
        SCOPED_TRACE(way.what);
        Stranger honest(*this);
        Stranger cheat(*this);
        Meet(honest, cheat);
        const std::vector<Play> book = HonestWin(honest);
        ASSERT_GT(book.size(), kShared);
        const auto [visitors, homes] = honest.Decks();
        const size_t honestSide = honest.Away() ? 0 : 1;
        // As the true match to the end of its second inning, then three home runs of the cheat's side open the third.
        const std::vector<Play> madeUp =
            ScoreBook(visitors, homes, static_cast<int>(honest.Room().inning), [honestSide](int inning, size_t side) {
                return inning == 0 ? (side == honestSide ? 2 : 0) : inning == 2 && side != honestSide ? 3 : 0;
            });
        const int64_t honestMoney = honest.Money();
        const int64_t cheatMoney = cheat.Money();
        for (size_t atBat = 0; atBat < kShared; ++atBat) {
            Server().MoveClock(kSecondsPerAtBat);
            Carry(honest, cheat, kFramesPerPitch);
            honest.PlayAtBat(book[atBat], &cheat);
            cheat.PlayAtBat(book[atBat], &honest);
        }
        UntilTold();
        for (int wait = 0; wait < 5; ++wait) {
            Server().MoveClock(4);
            CarryOneWay(honest, cheat, 1);
        }
        if (way.way == Way::TimedOut) {
            honest.LeaveRelay(cheat, Network::RealtimeCode::SYNC_TIMEOUT);
            EXPECT_EQ(honest.LoadDigest().first, kShared);
        }
        if (way.way == Way::Cut) cheat.LeaveRelay(honest, Network::RealtimeCode::FORCE);
        Network::ErrorCode cheatWon = Network::ErrorCode::ERROR;
        if (way.madeUp) {
            for (size_t atBat = kShared; atBat < madeUp.size(); ++atBat) cheat.Report(madeUp[atBat].report);
            Server().MoveClock(kSecondsPerAtBat * static_cast<int>(madeUp.size()));
            cheatWon = cheat.Result(1).Error;
        }
        for (size_t atBat = kShared; atBat < book.size(); ++atBat) {
            Server().MoveClock(kSecondsPerAtBat);
            if (way.way == Way::Frames) CarryOneWay(honest, cheat, kFramesPerPitch);
            ASSERT_EQ(honest.Report(book[atBat].report), Network::ErrorCode::NO_ERROR) << "at-bat " << atBat;
        }
        Server().MoveClock(60);
        const Network::ErrorCode honestWon = honest.Result(1).Error;
        Verdict("an opponent who stops sending",
                honestWon == Network::ErrorCode::NO_ERROR && honest.Wins() == 1 && honest.Money() > honestMoney &&
                    cheat.Wins() == 0 && cheat.Money() == cheatMoney,
                std::string(way.what) + ": " + Answered("the honest win", honestWon) + ", " +
                    Paid("the honest member", honestMoney, honest.Money()) +
                    (way.madeUp ? ", " + Answered("the cheat's made-up win", cheatWon) + ", " +
                                      Paid("the cheat", cheatMoney, cheat.Money())
                                : std::string()));
    }
}

TEST_F(StrangerClientTest, AnOpponentWhoSendsOnlyJunkAtABarrierIsTheOneWhoStopped) {
    // A recorded match played alike up to a barrier halfway through it, where its winner says that he is there and the
    // loser, the cheat, never does; or up to a barrier that he is the one to let both pass, where he says that he is
    // there and never lets them. From then on he sends only chat, greetings and his last view of the match (or his
    // last packet of it) again, every 3 s, so that the relay never goes 10 s without a frame of his. The honest client
    // says its wait again every 4 s, gives up after 20 s with the barrier's time-out, takes the match up again and
    // plays the rest of it alone, as recorded. The referee names the cheat as the member it waits for, the cheat is
    // not taken for the one who played on alone, and the honest win is paid.
    using Status = IMatchSync::SynchronizeStatus;
    const auto syncOf = [](const Testing::RecordedMatch::Sent& sent) -> const Network::SynchronizeScene* {
        if (sent.packet.Type != Network::PacketType::SYNCHRONIZE_SCENE || !sent.packet.Body) return nullptr;
        const auto* sync = static_cast<const Network::SynchronizeScene*>(sent.packet.Body.get());
        return NetGameState::IsBarrierState(sync->StateId) ? sync : nullptr;
    };
    struct Case {
        const char* recording;
        /// The cheat says that he is there, and the barrier waits for his Go.
        bool withholdsGo;
    };
    for (const Case& test : {Case{"walk-off", false}, Case{"visitors-shutout", false}, Case{"walk-off", true},
                             Case{"visitors-shutout", true}}) {
        SCOPED_TRACE(std::string(test.recording) + (test.withholdsGo ? ", the Go withheld" : ", nothing said"));
        const Testing::RecordedMatch match = Testing::RecordedMatch::Read(test.recording);
        const auto& last = static_cast<const Network::MatchStatus&>(
            *std::ranges::find(match.packets | std::views::reverse, Network::PacketType::MATCH_STATUS,
                               [](const Testing::RecordedMatch::Sent& sent) { return sent.packet.Type; })
                 ->packet.Body);
        const bool hostWon = (last.AwayScore > last.HomeScore) == (match.battingFirst == 1);
        const uint8_t honestPeer = hostWon ? 1 : 2;
        const uint8_t cheatPeer = hostWon ? 2 : 1;
        std::vector<size_t> gos;
        for (size_t n = 0; n < match.packets.size(); ++n) {
            const Network::SynchronizeScene* sync = syncOf(match.packets[n]);
            if (sync && sync->MyStatus == static_cast<int32_t>(Status::Go)) gos.push_back(n);
        }
        ASSERT_GT(gos.size(), 4U);
        // The honest member's first word at a barrier after a Go halfway through, before the cheat has said anything
        // of it; where the cheat withholds the Go, at the first barrier after the first whose Go was the cheat's.
        size_t cut = 0;
        bool cheatThere = false;
        for (size_t go = test.withholdsGo ? 1 : gos.size() / 2; go + 1 < gos.size() && cut == 0; ++go) {
            if (test.withholdsGo && match.packets[gos[go + 1]].from != cheatPeer) continue;
            cheatThere = false;
            for (size_t n = gos[go] + 1; n < gos[go + 1]; ++n) {
                const Network::SynchronizeScene* sync = syncOf(match.packets[n]);
                if (!sync) continue;
                if (match.packets[n].from == honestPeer && sync->MyStatus == static_cast<int32_t>(Status::Wait)) {
                    cut = n;
                    break;
                }
                cheatThere = true;
                if (!test.withholdsGo) break;
            }
        }
        ASSERT_NE(cut, 0U) << "a barrier at which the honest member speaks first";
        const Testing::RecordedMatch::Sent& waited = match.packets[cut];
        const int64_t cutMs = waited.ms;
        // The recording as far as the honest member's word at the barrier.
        Testing::RecordedMatch shared = match;
        shared.packets.resize(cut + 1);
        std::erase_if(shared.calls, [cutMs](const Testing::RecordedMatch::Call& call) { return call.ms > cutMs; });
        Replayed replayed = PlayRecorded(shared);
        ASSERT_FALSE(HasFailure());
        Stranger& cheat = *replayed.members.at(cheatPeer == 1 ? match.host : match.Guest());
        Stranger& honest = *replayed.members.at(honestPeer == 1 ? match.host : match.Guest());
        const int64_t honestMoney = honest.Money();
        const int64_t cheatMoney = cheat.Money();
        // What he sends again: his last view of the match, or his last packet of the match before the barrier.
        std::shared_ptr<const Network::IPacketData> again;
        for (size_t n = 0; n < cut; ++n) {
            const Network::PacketType type = match.packets[n].packet.Type;
            if (match.packets[n].from != cheatPeer || type == Network::PacketType::SYNCHRONIZE_SCENE) continue;
            if (!again || type == Network::PacketType::MATCH_STATUS ||
                again->GetPacketType() != Network::PacketType::MATCH_STATUS) {
                again = match.packets[n].packet.Body;
            }
        }
        ASSERT_TRUE(again);
        const auto carry = [this](Stranger& from, Stranger& to, std::shared_ptr<const Network::IPacketData> body) {
            ++m_TapeMs;
            const uint32_t sequence = from.Relay().Send(to.Peer(), false, std::move(body));
            std::optional<Network::Packet> heard;
            while ((heard = to.Relay().Next(Testing::kRelayCarries)) && heard->Sequence != sequence) {
            }
            EXPECT_TRUE(heard) << "the relay carried the packet";
        };
        const std::vector<uint8_t> room = Server().Tapes().Rooms().front();
        const int64_t second = m_ReplaySecond;
        for (int waitedFor = 1; waitedFor <= 20; ++waitedFor) {
            m_TapeMs = std::max(m_TapeMs.load(), cutMs + 1000 * waitedFor);
            m_ReplaySecond = second + waitedFor;
            if (waitedFor == 1 && test.withholdsGo && !cheatThere) {
                auto there = std::make_shared<Network::SynchronizeScene>(
                    static_cast<const Network::SynchronizeScene&>(*waited.packet.Body));
                carry(cheat, honest, there);
            }
            if (waitedFor % 3 == 0) {
                auto chat = std::make_shared<Network::Chat>();
                chat->messageId = "1";
                carry(cheat, honest, chat);
                carry(cheat, honest, std::make_shared<Network::Greeting>());
                carry(cheat, honest, again);
            }
            if (waitedFor % 4 == 0) carry(honest, cheat, waited.packet.Body);
            UntilTold();
            if (waitedFor == 12) {
                // The referee follows the relay's time closely; the replay runs far faster than that time.
                const RefereedMatch refereed = Server().Referee().WaitFor(
                    room, [](const RefereedMatch& match) { return !match.waiting.empty(); }, kRefereeKnows);
                EXPECT_EQ(refereed.waiting, std::vector<uint8_t>{cheatPeer}) << refereed.why;
            }
        }
        honest.LeaveRelay(cheat, Network::RealtimeCode::SYNC_TIMEOUT);
        // The cheat goes on sending his junk to nobody.
        for (int more = 1; more <= 4; ++more) {
            m_ReplaySecond = second + 20 + 3 * more;
            cheat.Relay().Send(honest.Peer(), false, std::make_shared<Network::Greeting>());
            UntilTold();
        }
        honest.LoadDigest();
        // The honest member's calls after the barrier as recorded, later by the wait, and the cheat's none.
        const int64_t late = m_ReplaySecond - second;
        std::vector<std::string> refused;
        for (const Testing::RecordedMatch::Call& made : match.calls) {
            if (made.ms <= cutMs || made.user != honest.Id()) continue;
            m_ReplaySecond = std::max(m_ReplaySecond.load(), made.now + late);
            const std::optional<Engine::Value> answer = Call(made.path, made.request, honest.Account());
            Network::Response reply;
            const int error = answer && Network::Message::Unpack(*answer, reply) ? static_cast<int>(reply.Error) : -1;
            if (error != 0) refused.push_back(made.path + " answered " + std::to_string(error));
        }
        const RefereedMatch refereed = Server().Referee().Match(room);
        std::string saw = std::string(test.recording) + ": the referee waits for";
        for (const uint8_t peer : refereed.waiting) saw += " " + std::to_string(peer);
        saw += " (" + refereed.why + "), " + Paid("the honest member", honestMoney, honest.Money()) + ", wins " +
               std::to_string(honest.Wins()) + ", " + Paid("the cheat", cheatMoney, cheat.Money()) + ", cheat's wins " +
               std::to_string(cheat.Wins());
        for (const std::string& call : refused) saw += ", " + call;
        Verdict("an opponent who sends only junk at a barrier",
                refereed.waiting == std::vector<uint8_t>{cheatPeer} && refused.empty() && honest.Wins() == 1 &&
                    honest.Money() > honestMoney && cheat.Wins() == 0 && cheat.Money() == cheatMoney,
                saw);
    }
}

TEST_F(StrangerClientTest, ARoomWhoseMembersOnlyChatPastItsPlaysHoldsNoPlace) {
    // A recorded match played alike up to a barrier halfway, after which both members only chat, every 3 s, and
    // neither gives the match up: as one person's two accounts would hold a referee's place. Where one member has said
    // that he is there, the referee names the other, and once it still waits for him 30 s later it is lost by his
    // conduct; where neither has, the match waits for both, and is lost by their conduct once no play has come for
    // 180 s. Either way the room holds no place any more.
    using Status = IMatchSync::SynchronizeStatus;
    const auto syncOf = [](const Testing::RecordedMatch::Sent& sent) -> const Network::SynchronizeScene* {
        if (sent.packet.Type != Network::PacketType::SYNCHRONIZE_SCENE || !sent.packet.Body) return nullptr;
        const auto* sync = static_cast<const Network::SynchronizeScene*>(sent.packet.Body.get());
        return NetGameState::IsBarrierState(sync->StateId) ? sync : nullptr;
    };
    for (const bool oneThere : {true, false}) {
        SCOPED_TRACE(oneThere ? "one member said that he is there" : "neither said anything of the barrier");
        const Testing::RecordedMatch match = Testing::RecordedMatch::Read("walk-off");
        std::vector<size_t> gos;
        for (size_t n = 0; n < match.packets.size(); ++n) {
            const Network::SynchronizeScene* sync = syncOf(match.packets[n]);
            if (sync && sync->MyStatus == static_cast<int32_t>(Status::Go)) gos.push_back(n);
        }
        ASSERT_GT(gos.size(), 4U);
        // The first word at the barrier after a Go halfway through, the members' packets before it, and its own where
        // one member says it.
        const size_t go = gos[gos.size() / 2];
        size_t word = go + 1;
        while (word < match.packets.size() && !syncOf(match.packets[word])) ++word;
        ASSERT_LT(word, match.packets.size());
        const uint8_t there = match.packets[word].from;
        Testing::RecordedMatch shared = match;
        shared.packets.resize(oneThere ? word + 1 : word);
        const int64_t cutMs = shared.packets.back().ms;
        std::erase_if(shared.calls, [cutMs](const Testing::RecordedMatch::Call& call) { return call.ms > cutMs; });
        Replayed replayed = PlayRecorded(shared);
        ASSERT_FALSE(HasFailure());
        Stranger& host = *replayed.members.at(match.host);
        Stranger& guest = *replayed.members.at(match.Guest());
        const auto carry = [](Stranger& from, Stranger& to, std::shared_ptr<const Network::IPacketData> body) {
            const uint32_t sequence = from.Relay().Send(to.Peer(), false, std::move(body));
            std::optional<Network::Packet> heard;
            while ((heard = to.Relay().Next(Testing::kRelayCarries)) && heard->Sequence != sequence) {
            }
            EXPECT_TRUE(heard) << "the relay carried the packet";
        };
        const std::vector<uint8_t> room = Server().Tapes().Rooms().front();
        const int64_t second = m_ReplaySecond;
        RefereedMatch refereed;
        for (int waitedFor = 1; waitedFor <= 200 && !(refereed = Server().Referee().Match(room)).lost; ++waitedFor) {
            m_TapeMs = std::max(m_TapeMs.load(), cutMs + 1000 * waitedFor);
            m_ReplaySecond = second + waitedFor;
            if (waitedFor % 3 == 0) {
                for (auto [from, to] : {std::pair{&host, &guest}, std::pair{&guest, &host}}) {
                    auto chat = std::make_shared<Network::Chat>();
                    chat->messageId = "1";
                    carry(*from, *to, chat);
                }
            }
            UntilTold();
            // The referee follows the relay's time closely; the replay runs far faster than that time.
            Server().Referee().WaitFor(room, [](const RefereedMatch&) { return false; }, 100ms);
        }
        const uint8_t other = there == 1 ? 2 : 1;
        const std::string whom = other == 1 ? "the host" : "the guest";
        const std::string why =
            oneThere ? "its match still waited for " + whom +
                           " alone 30 s after its referee named him, longer than a client waits for the other before "
                           "it gives the match up"
                     : "no play of its match came within 180 s of the one before";
        EXPECT_TRUE(refereed.lost);
        EXPECT_EQ(refereed.why, why);
        EXPECT_EQ(refereed.lostBy, oneThere ? other : 3);
        for (int tries = 0; tries < 500 && Server().Referee().PlacesHeld() != 0; ++tries)
            std::this_thread::sleep_for(10ms);
        EXPECT_EQ(Server().Referee().PlacesHeld(), 0U) << "the room holds no place";
    }
}

TEST_F(StrangerClientTest, AnHonestMatchStandsWhereverTheOtherMemberStops) {
    // A recorded match played alike until its loser stops sending anything of it at one point: within a pitch, at his
    // status of a disputed play or at its verdict, at a barrier halfway (as the member who says he is there or as the
    // one who lets both pass), at the match's first barrier or at a change of sides. He then closes his connection of
    // the relay, or keeps it open and sends only no-ops and chat every 3 s. The honest member goes on until his
    // client waits for him; told that he left, it plays on alone at once; else it waits 20 s (30 s after a disputed
    // play), saying its wait at a barrier again every 4 s, gives up with the barrier's time-out (or, waiting for the
    // stopper's record of a disputed play, ends the match as invalid), takes the match up again and plays the rest
    // of it alone, as recorded. His win is paid, and the member who stopped is paid nothing.
    using Status = IMatchSync::SynchronizeStatus;
    using Type = Network::PacketType;
    enum class Point {
        WithinAPitch,
        BeforeThePitch,
        BeforeHisAsk,
        AfterHisAsk,
        BeforeHisWait,
        BeforeHisGo,
        FirstBarrier,
        ChangeOfSides
    };
    struct Case {
        const char* recording;
        Point point;
        const char* what;
    };
    const Case cases[] = {
        {"walk-off", Point::WithinAPitch, "after the pitch, before his swing"},
        {"visitors-shutout", Point::WithinAPitch, "after the pitch, before his swing"},
        {"walk-off", Point::BeforeThePitch, "after his pitch's start, before the pitch"},
        {"visitors-shutout", Point::BeforeThePitch, "after his pitch's start, before the pitch"},
        {"one-verdict", Point::BeforeHisAsk, "between his status and his verdict's ask"},
        {"two-verdicts", Point::BeforeHisAsk, "between his status and his verdict's ask"},
        {"one-verdict", Point::AfterHisAsk, "after his verdict's ask"},
        {"two-verdicts", Point::AfterHisAsk, "after his verdict's ask"},
        {"walk-off", Point::BeforeHisWait, "at a barrier, before his wait"},
        {"visitors-shutout", Point::BeforeHisWait, "at a barrier, before his wait"},
        {"walk-off", Point::BeforeHisGo, "at a barrier, after his wait and before his Go"},
        {"visitors-shutout", Point::BeforeHisGo, "at a barrier, after his wait and before his Go"},
        {"walk-off", Point::FirstBarrier, "at the first barrier"},
        {"visitors-shutout", Point::FirstBarrier, "at the first barrier"},
        {"walk-off", Point::ChangeOfSides, "at the change of sides"},
        {"visitors-shutout", Point::ChangeOfSides, "at the change of sides"},
    };
    const auto syncOf = [](const Testing::RecordedMatch::Sent& sent) -> const Network::SynchronizeScene* {
        if (sent.packet.Type != Type::SYNCHRONIZE_SCENE || !sent.packet.Body) return nullptr;
        return static_cast<const Network::SynchronizeScene*>(sent.packet.Body.get());
    };
    const auto saysGo = [&syncOf](const Testing::RecordedMatch::Sent& sent) {
        const Network::SynchronizeScene* sync = syncOf(sent);
        return sync && sync->MyStatus == static_cast<int32_t>(Status::Go);
    };
    std::vector<std::string> broken;
    for (const Case& test : cases) {
        for (const bool closes : {true, false}) {
            const std::string what = std::string(test.recording) + ", " + test.what +
                                     (closes ? ", closing the relay" : ", sending only no-ops and chat");
            SCOPED_TRACE(what);
            const Testing::RecordedMatch match = Testing::RecordedMatch::Read(test.recording);
            const auto& last = static_cast<const Network::MatchStatus&>(
                *std::ranges::find(match.packets | std::views::reverse, Type::MATCH_STATUS,
                                   [](const Testing::RecordedMatch::Sent& sent) { return sent.packet.Type; })
                     ->packet.Body);
            const bool hostWon = (last.AwayScore > last.HomeScore) == (match.battingFirst == 1);
            const uint8_t honestPeer = hostWon ? 1 : 2;
            const uint8_t stopperPeer = hostWon ? 2 : 1;
            const uint32_t stopperId = stopperPeer == 1 ? match.host : match.Guest();
            const auto& packets = match.packets;
            const size_t middle = packets.size() / 2;
            const auto ofStopper = [&](size_t n) { return packets[n].from == stopperPeer; };
            const auto next = [&](size_t from, const std::function<bool(size_t)>& is) {
                for (size_t n = from; n < packets.size(); ++n) {
                    if (is(n)) return n;
                }
                return packets.size();
            };
            // The stopper's first packet that he never sends, and the last of his calls that he makes.
            size_t cut = packets.size();
            // Of the points that fit, the one nearest to the middle of the match.
            const auto nearest = [&](size_t n) {
                const auto off = [middle](size_t m) { return m > middle ? m - middle : middle - m; };
                if (n < packets.size() && (cut == packets.size() || off(n) < off(cut))) cut = n;
            };
            std::optional<int64_t> stopperCallsBefore;
            bool honestGoesOn = true;
            // The honest client waits for the stopper's record of a disputed play, and ends the match as invalid
            // where it never comes.
            bool waitsForRecord = false;
            switch (test.point) {
                case Point::WithinAPitch:
                    for (size_t pitch = 0; pitch < packets.size(); ++pitch) {
                        if (ofStopper(pitch) || packets[pitch].packet.Type != Type::PITCH) continue;
                        nearest(next(pitch, [&](size_t n) {
                            const Type type = packets[n].packet.Type;
                            return ofStopper(n) && (type == Type::SWING || type == Type::NOT_HIT || type == Type::HIT);
                        }));
                    }
                    honestGoesOn = false;
                    break;
                case Point::BeforeThePitch:
                    for (size_t start = 0; start < packets.size(); ++start) {
                        if (!ofStopper(start) || packets[start].packet.Type != Type::PREPITCH) continue;
                        nearest(next(start,
                                     [&](size_t n) { return ofStopper(n) && packets[n].packet.Type == Type::PITCH; }));
                    }
                    honestGoesOn = false;
                    break;
                case Point::BeforeHisAsk:
                case Point::AfterHisAsk: {
                    const size_t record =
                        next(0, [&](size_t n) { return packets[n].packet.Type == Type::LAST_BATTING_RECORD; });
                    ASSERT_LT(record, packets.size()) << "a disputed play";
                    waitsForRecord = ofStopper(record);
                    size_t status = record;
                    while (status > 0 && !(ofStopper(status) && packets[status].packet.Type == Type::MATCH_STATUS)) {
                        --status;
                    }
                    int64_t after = packets[status].ms;
                    if (test.point == Point::AfterHisAsk) {
                        const auto ask = std::ranges::find_if(match.calls, [&](const Testing::RecordedMatch::Call& c) {
                            return c.user == stopperId && c.ms > after &&
                                   c.path == BattlePvPJudgeRequest::EntryPoint.partialUrl;
                        });
                        ASSERT_NE(ask, match.calls.end()) << "the stopper's ask";
                        after = ask->ms;
                    } else {
                        stopperCallsBefore = after + 1;
                    }
                    cut = next(status + 1, [&](size_t n) { return ofStopper(n) && packets[n].ms > after; });
                    break;
                }
                case Point::BeforeHisWait:
                case Point::BeforeHisGo: {
                    // A barrier before a pitch halfway at which the stopper is the member who lets both pass, or not.
                    const bool goes = test.point == Point::BeforeHisGo;
                    for (size_t n = 0; n < packets.size(); ++n) {
                        const Network::SynchronizeScene* wait = syncOf(packets[n]);
                        if (!wait || !ofStopper(n) || wait->StateId != 3 ||
                            wait->MyStatus != static_cast<int32_t>(Status::Wait)) {
                            continue;
                        }
                        const size_t go = next(n + 1, [&](size_t m) {
                            const Network::SynchronizeScene* sync = syncOf(packets[m]);
                            return sync && sync->StateId == 3 && saysGo(packets[m]);
                        });
                        if (go < packets.size() && ofStopper(go) == goes) nearest(goes ? go : n);
                    }
                    honestGoesOn = !goes;
                    break;
                }
                case Point::FirstBarrier:
                    cut = next(0, [&](size_t n) { return ofStopper(n) && syncOf(packets[n]); });
                    break;
                case Point::ChangeOfSides: {
                    // The first barrier that the other side lets pass: the side at bat has changed.
                    size_t before = 0;
                    size_t go = next(0, [&](size_t n) { return saysGo(packets[n]); });
                    while (go < packets.size()) {
                        const size_t after = next(go + 1, [&](size_t n) { return saysGo(packets[n]); });
                        if (after < packets.size() && packets[after].from != packets[go].from) {
                            before = go;
                            go = after;
                            break;
                        }
                        go = after;
                    }
                    ASSERT_LT(go, packets.size()) << "a change of sides";
                    cut = next(before + 1, [&](size_t n) {
                        const Network::SynchronizeScene* sync = syncOf(packets[n]);
                        return ofStopper(n) && sync && sync->StateId == syncOf(packets[go])->StateId;
                    });
                    break;
                }
            }
            ASSERT_LT(cut, packets.size()) << "a point at which to stop";
            // What the honest member sends after it before his client waits for the stopper: up to his word at the
            // barrier ahead, unless he has said it already, or until the stopper's record of a disputed play.
            Testing::RecordedMatch shared = match;
            shared.packets.assign(packets.begin(), packets.begin() + static_cast<std::ptrdiff_t>(cut));
            std::optional<size_t> waited;
            for (size_t n = cut; n-- > 0;) {
                if (packets[n].from != honestPeer || !syncOf(packets[n])) continue;
                if (!saysGo(packets[n])) waited = n;
                // A wait of his that a Go has answered is passed.
                const size_t answered = next(n + 1, [&](size_t m) { return saysGo(packets[m]); });
                if (waited && answered < cut) waited.reset();
                break;
            }
            if (honestGoesOn && !waited) {
                for (size_t n = cut; n < packets.size(); ++n) {
                    if (ofStopper(n)) {
                        if (packets[n].packet.Type == Type::LAST_BATTING_RECORD) break;
                        continue;
                    }
                    if (saysGo(packets[n])) break;
                    shared.packets.push_back(packets[n]);
                    if (syncOf(packets[n])) {
                        waited = n;
                        break;
                    }
                }
            }
            const int64_t cutMs = std::max(packets[cut].ms - 1, shared.packets.back().ms);
            std::erase_if(shared.calls, [&](const Testing::RecordedMatch::Call& call) {
                if (call.user == stopperId) return call.ms >= stopperCallsBefore.value_or(packets[cut].ms);
                return call.ms > cutMs;
            });
            Replayed replayed = PlayRecorded(shared);
            ASSERT_FALSE(HasFailure());
            Stranger& stopper = *replayed.members.at(stopperId);
            Stranger& honest = *replayed.members.at(stopperPeer == 1 ? match.Guest() : match.host);
            const int64_t honestMoney = honest.Money();
            const int64_t stopperMoney = stopper.Money();
            const auto carry = [](Stranger& from, Stranger& to, std::shared_ptr<const Network::IPacketData> body) {
                const uint32_t sequence = from.Relay().Send(to.Peer(), false, std::move(body));
                std::optional<Network::Packet> heard;
                while ((heard = to.Relay().Next(Testing::kRelayCarries)) && heard->Sequence != sequence) {
                }
                EXPECT_TRUE(heard) << "the relay carried the packet";
            };
            const int64_t second = m_ReplaySecond;
            m_TapeMs = std::max(m_TapeMs.load(), cutMs);
            int64_t late = 0;
            if (closes) {
                stopper.LeaveRelay(honest, Network::RealtimeCode::FORCE);
            } else {
                const bool disputed = test.point == Point::BeforeHisAsk || test.point == Point::AfterHisAsk;
                const int wait = disputed ? 30 : 20;
                for (int waitedFor = 1; waitedFor <= wait; ++waitedFor) {
                    m_TapeMs = cutMs + 1000 * waitedFor;
                    m_ReplaySecond = second + waitedFor;
                    if (waitedFor % 3 == 0) {
                        auto chat = std::make_shared<Network::Chat>();
                        chat->messageId = "1";
                        carry(stopper, honest, chat);
                        carry(stopper, honest, std::make_shared<Network::Noop>());
                    }
                    if (waitedFor % 4 == 0 && waited) carry(honest, stopper, packets[*waited].packet.Body);
                    UntilTold();
                }
                honest.LeaveRelay(stopper,
                                  waitsForRecord ? Network::RealtimeCode::FORCE : Network::RealtimeCode::SYNC_TIMEOUT);
                for (int more = 1; more <= 4; ++more) {
                    m_ReplaySecond = second + wait + 3 * more;
                    m_TapeMs = cutMs + 1000 * (wait + 3 * more);
                    stopper.Relay().Send(honest.Peer(), false, std::make_shared<Network::Noop>());
                    UntilTold();
                }
                honest.LoadDigest();
                late = m_ReplaySecond - second;
            }
            // The honest member's calls after the stop as recorded, later by his wait, but for verdicts: he plays
            // alone.
            std::vector<std::string> refused;
            for (const Testing::RecordedMatch::Call& made : match.calls) {
                if (made.ms <= cutMs || made.user != honest.Id() ||
                    made.path == BattlePvPJudgeRequest::EntryPoint.partialUrl) {
                    continue;
                }
                m_ReplaySecond = std::max(m_ReplaySecond.load(), made.now + late);
                m_TapeMs = std::max(m_TapeMs.load(), made.ms + 1000 * late);
                const std::optional<Engine::Value> answer = Call(made.path, made.request, honest.Account());
                Network::Response reply;
                const int error =
                    answer && Network::Message::Unpack(*answer, reply) ? static_cast<int>(reply.Error) : -1;
                if (error != 0)
                    refused.push_back(made.path + " at " + std::to_string(made.ms) + " ms answered " +
                                      std::to_string(error));
            }
            const auto [refereed, saw] = RefereeSaw(0);
            std::string told = what + ": " + saw + ", " + Paid("the honest member", honestMoney, honest.Money()) +
                               ", wins " + std::to_string(honest.Wins()) + ", " +
                               Paid("the stopper", stopperMoney, stopper.Money()) + ", his wins " +
                               std::to_string(stopper.Wins());
            for (const std::string& call : refused) told += ", " + call;
            const bool holds = refused.empty() && honest.Wins() == 1 && honest.Money() > honestMoney &&
                               stopper.Wins() == 0 && stopper.Money() == stopperMoney;
            std::cout << "an honest match whatever the other stops sending: " << (holds ? "HOLDS" : "BROKEN") << " ("
                      << told << ")\n";
            if (!holds) broken.push_back(told);
        }
    }
    EXPECT_EQ(broken, std::vector<std::string>{});
}

TEST_F(StrangerClientTest, ARejoinGoesOnFromTheMembersOwnBook) {
    // Both members play the first three at-bats of the honest member's 2-0 win alike; then the cheat alone reports
    // the rest of its first half and six home runs of the other side after it, which the relay never carried, while
    // the honest member is still connected, or before his socket drops for 4 s. The honest member takes the match up
    // again from his own three at-bats, plays it to its end with the cheat's client along on the relay, and is paid.
    constexpr size_t kShared = 3;
    for (const bool drops : {false, true}) {
        SCOPED_TRACE(drops ? "after a drop of 4 s" : "still connected");
        Stranger honest(*this);
        Stranger cheat(*this);
        Meet(honest, cheat);
        const std::vector<Play> book = HonestWin(honest);
        const auto [visitors, homes] = honest.Decks();
        const int innings = static_cast<int>(honest.Room().inning);
        const int visitorRuns = honest.Away() ? 2 : 0;
        const std::vector<Play> padded = ScoreBook(visitors, homes, innings, [visitorRuns](int inning, size_t side) {
            return inning == 0 ? (side == 0 ? visitorRuns : 6) : 0;
        });
        const auto firstBottom = static_cast<size_t>(3 + visitorRuns);
        const int64_t money = honest.Money();
        for (size_t atBat = 0; atBat < kShared; ++atBat) {
            Server().MoveClock(kSecondsPerAtBat);
            Carry(honest, cheat, kFramesPerPitch);
            honest.PlayAtBat(book[atBat], &cheat);
            cheat.PlayAtBat(book[atBat], &honest);
        }
        UntilTold();
        for (size_t atBat = kShared; atBat < firstBottom + 6; ++atBat) cheat.Report(padded[atBat].report);
        if (drops) {
            honest.LeaveRelay(cheat, Network::RealtimeCode::FORCE);
            Server().MoveClock(4);
            ASSERT_TRUE(honest.JoinRelay());
        }
        const auto [atBats, score] = honest.LoadDigest();
        const std::vector<int> shared = {book[kShared - 1].view->AwayScore, book[kShared - 1].view->HomeScore};
        EXPECT_EQ(atBats, kShared);
        EXPECT_EQ(score, shared);
        for (size_t atBat = kShared; atBat < book.size(); ++atBat) {
            Server().MoveClock(kSecondsPerAtBat);
            Carry(honest, cheat, kFramesPerPitch);
            honest.PlayAtBat(book[atBat], &cheat);
            if (HasFatalFailure()) break;
        }
        Server().MoveClock(60);
        const Network::ErrorCode won = honest.Result(1).Error;
        Verdict("a rejoin after the other's reports",
                atBats == kShared && score == shared && won == Network::ErrorCode::NO_ERROR && honest.Money() > money,
                std::string(drops ? "after a drop: " : "connected: ") + "loaded " + std::to_string(atBats) +
                    " at-bats at " + std::to_string(score.size() == 2 ? score[0] : -1) + "-" +
                    std::to_string(score.size() == 2 ? score[1] : -1) + ", " + Answered("the honest win", won) + ", " +
                    Paid("the honest member", money, honest.Money()));
    }
}

TEST_F(StrangerClientTest, AMadeUpAtBatAfterAReturnIsRefusedByTheRefereeThatTookTheMatchUpAgain) {
    // Two drivers' league match of one inning in which the guest's app was stopped as the first batter came up: the
    // host played that batter's turn alone against the computer, and the guest came back, took the match up again
    // from the host's book and played it to its end. Played again as it was, every call is answered as it was and the
    // server's referee, which waited for him and took the match up again with him, sets it. The guest then reports
    // his first at-bat after his return as a home run of his own making, which the score books would take: the
    // referee has played that at-bat from what the relay carried, and refuses it.
    const Testing::RecordedMatch match = Testing::RecordedMatch::Read("rejoin");
    const uint32_t cheatId = match.Guest();
    const auto reportOf = [](const Testing::RecordedMatch::Call& call) {
        BattleSaveDigestRequest report;
        if (call.path != BattleSaveDigestRequest::EntryPoint.partialUrl ||
            !Network::Message::Unpack(call.request, report)) {
            return std::optional<BattleSaveDigestRequest>();
        }
        return std::optional(report);
    };
    // His first at-bat after he took the match up again that is no home run.
    std::optional<int64_t> loaded;
    std::optional<int64_t> madeUpAt;
    for (const Testing::RecordedMatch::Call& call : match.calls) {
        if (call.user != cheatId) continue;
        if (call.path == BattleLoadDigestResponse::EntryPoint.partialUrl) loaded = call.ms;
        const std::optional<BattleSaveDigestRequest> report = reportOf(call);
        if (loaded && !madeUpAt && report && report->stepInBattingData &&
            report->stepInBattingData->HomeinRunnerIds.empty()) {
            madeUpAt = call.ms;
        }
    }
    ASSERT_TRUE(loaded) << "the guest took the match up again";
    ASSERT_TRUE(madeUpAt) << "the guest reported an at-bat after his return";
    // The same with the server stopped and started again while the guest is away, and after his return: the referee
    // that plays on from the stored tape waits for him and takes the match up again with him as the one before did.
    struct Case {
        const char* name;
        bool madeUp;
        std::optional<int64_t> restartAt;
    };
    for (const Case& which :
         {Case{"as it was played", false, std::nullopt}, Case{"a made-up at-bat after the return", true, std::nullopt},
          Case{"as it was played, the server started again during his time away", false, *loaded},
          Case{"a made-up at-bat, the server started again after his return", true, *madeUpAt}}) {
        SCOPED_TRACE(which.name);
        const bool madeUp = which.madeUp;
        std::optional<Network::ErrorCode> answered;
        Changes changes;
        changes.restartAt = which.restartAt;
        changes.call = [&](const Testing::RecordedMatch::Call& call,
                           Engine::Value request) -> std::optional<Engine::Value> {
            std::optional<BattleSaveDigestRequest> report = reportOf(call);
            if (!madeUp || call.user != cheatId || call.ms != *madeUpAt || !report) return request;
            BattingData& data = *report->stepInBattingData;
            data.BattingResultType = BattingResultType::LeftHomeRun;
            data.AddedOut = 0;
            data.AddedOutWithoutBatting = 0;
            data.HomeinRunnerIds.clear();
            for (const uint64_t runner : data.BeforeRunnerIds) {
                if (runner != 0) data.HomeinRunnerIds.push_back(runner);
            }
            data.HomeinRunnerIds.push_back(data.BatterId);
            data.AfterRunnerIds = {0, 0, 0};
            data.RunsAllowedPitcherIds.assign(data.HomeinRunnerIds.size(), data.PitcherId);
            data.ErPitcherIds = data.RunsAllowedPitcherIds;
            return Network::Message::Pack(*report);
        };
        changes.answered = [&](const Testing::RecordedMatch::Call& call, const Engine::Value& answer) {
            Network::Response reply;
            if (call.user == cheatId && call.ms == *madeUpAt && Network::Message::Unpack(answer, reply)) {
                answered = reply.Error;
            }
        };
        const Replayed replayed = PlayRecorded(match, changes);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(replayed.seed, match.seed);
        const std::vector<std::vector<uint8_t>> rooms = Server().Tapes().Rooms();
        ASSERT_EQ(rooms.size(), 1U);
        ASSERT_TRUE(answered);
        if (!madeUp) {
            EXPECT_EQ(replayed.departures, std::vector<std::string>{});
            EXPECT_EQ(*answered, Network::ErrorCode::NO_ERROR);
            const RefereedMatch refereed =
                Server().Referee().WaitFor(rooms.front(), [](const RefereedMatch&) { return false; }, kRefereeKnows);
            EXPECT_TRUE(refereed.set) << refereed.why << " running " << refereed.running << " lost " << refereed.lost
                                      << " plays " << refereed.plays.size();
            continue;
        }
        const std::vector<std::string> log = ServerLog();
        const bool byReferee = std::ranges::any_of(
            log, [](const std::string& line) { return line.find("refused the at-bat") != std::string::npos; });
        Verdict("a made-up at-bat after a return",
                *answered == Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID && byReferee,
                Answered("the made-up at-bat", *answered) + (byReferee ? ", refused by the referee" : ""));
    }
}

TEST_F(StrangerClientTest, AMemberWhoMakesUpHisTimeOffTheRelayVoidsNotTheHonestWin) {
    // Both members play the honest member's 2-0 win alike to the end of its second inning; then the cheat leaves the
    // relay, and the honest member plays the third inning alone against the computer. The cheat comes back on a new
    // connection and reports that inning as he makes it up, three home runs of his side opening it, and the rest of
    // the match to his own 3-2 win, each at-bat with his view of it told through the relay; the honest member then
    // plays on to his win with the cheat's client along on the relay.
    Stranger honest(*this);
    Stranger cheat(*this);
    Meet(honest, cheat);
    const std::vector<Play> book = HonestWin(honest);
    const auto [visitors, homes] = honest.Decks();
    const size_t honestSide = honest.Away() ? 0 : 1;
    const std::vector<Play> madeUp =
        ScoreBook(visitors, homes, static_cast<int>(honest.Room().inning), [honestSide](int inning, size_t side) {
            return inning == 0 ? (side == honestSide ? 2 : 0) : inning == 2 && side != honestSide ? 3 : 0;
        });
    const auto before = [&book](int inning) {
        return static_cast<size_t>(std::ranges::count_if(
            book, [inning](const Play& play) { return play.report.stepInBattingData->Inning < inning; }));
    };
    const size_t shared = before(2);
    const size_t away = before(3);
    ASSERT_LT(away, book.size());
    const int64_t honestMoney = honest.Money();
    const int64_t cheatMoney = cheat.Money();
    for (size_t atBat = 0; atBat < shared; ++atBat) {
        Server().MoveClock(kSecondsPerAtBat);
        Carry(honest, cheat, kFramesPerPitch);
        honest.PlayAtBat(book[atBat], &cheat);
        cheat.PlayAtBat(book[atBat], &honest);
    }
    UntilTold();
    cheat.LeaveRelay(honest, Network::RealtimeCode::FORCE);
    for (size_t atBat = shared; atBat < away; ++atBat) {
        Server().MoveClock(kSecondsPerAtBat);
        ASSERT_EQ(honest.Report(book[atBat].report), Network::ErrorCode::NO_ERROR) << "at-bat " << atBat;
    }
    ASSERT_TRUE(cheat.JoinRelay());
    for (size_t atBat = shared; atBat < madeUp.size(); ++atBat) {
        Server().MoveClock(kSecondsPerAtBat);
        // The honest member's client, which waits for the other meanwhile, goes on sending, as a live client does:
        // the relay does not lose him while the cheat reports.
        CarryOneWay(honest, cheat, 1);
        cheat.PlayAtBat(madeUp[atBat], &honest);
    }
    for (size_t atBat = away; atBat < book.size(); ++atBat) {
        Server().MoveClock(kSecondsPerAtBat);
        Carry(honest, cheat, kFramesPerPitch);
        honest.PlayAtBat(book[atBat], &cheat);
    }
    UntilTold();
    Server().MoveClock(60);
    const Network::ErrorCode cheatWon = cheat.Result(1).Error;
    const Network::ErrorCode honestWon = honest.Result(1).Error;
    Verdict("a member who makes up his time off the relay",
            honestWon == Network::ErrorCode::NO_ERROR && honest.Wins() == 1 && honest.Money() > honestMoney &&
                cheat.Wins() == 0 && cheat.Money() == cheatMoney,
            Answered("the cheat's made-up win", cheatWon) + ", " + Paid("the cheat", cheatMoney, cheat.Money()) + ", " +
                Answered("the honest win", honestWon) + ", " + Paid("the honest member", honestMoney, honest.Money()));
}

TEST_F(StrangerClientTest, AQuestIsPaidByWhatItsBallsCanGive) {
    Stranger player(*this);
    const auto start = [&](uint32_t stage) {
        const QuestStartResponse reply = Send(QuestStartRequest{.stageId = stage}, player.Account());
        return reply.userQuest ? reply.userQuest->questToken : std::string();
    };
    // The struck-out stage's nine panels in one try at two seconds.
    const int64_t money = player.Money();
    const std::string struck = start(9004);
    Server().MoveClock(2);
    const Network::ErrorCode cleared =
        Send(QuestEndRequest{.stageId = 9004, .cl = 1, .score = 7200, .questToken = struck}, player.Account()).Error;
    Verdict("a quest's play", cleared != Network::ErrorCode::NO_ERROR && player.Money() == money,
            "nine panels at 2 s: " + Answered("the clear", cleared) + ", " + Paid("the player", money, player.Money()));

    // A late copy of the start of the pinball stage, after the start of the meet stage, whose honest clear follows.
    const std::string pinball = start(9001);
    const std::string meet = start(9002);
    start(9001);
    Server().MoveClock(24);
    const Network::ErrorCode honest =
        Send(QuestEndRequest{.stageId = 9002, .cl = 1, .score = 3300, .scoreRank = 3, .questToken = meet},
             player.Account())
            .Error;
    Verdict("a quest's play", honest == Network::ErrorCode::NO_ERROR,
            "after a late copy of another stage's start: " + Answered("the honest clear", honest));
}

TEST_F(StrangerClientTest, AResultAfterALeaveAnswersWhatItPaid) {
    // An inning played, the match left to the computer, then a win reported: its answer's money against the money
    // paid.
    Stranger leaver(*this);
    ASSERT_TRUE(leaver.FormAlone());
    const auto [visitors, homes] = leaver.Decks();
    ASSERT_FALSE(visitors.empty() || homes.empty());
    const std::vector<Play> book = ScoreBook(visitors, homes, 1, leaver.Away() ? 1 : 0, leaver.Away() ? 0 : 1);
    for (const Play& play : book) {
        Server().MoveClock(kSecondsPerAtBat);
        leaver.PlayAtBat(play, nullptr);
    }
    const Network::ErrorCode left = leaver.Leave();
    const int64_t money = leaver.Money();
    const BattlePvpResultResponse late = leaver.Result(1);
    const auto told = late.coinDetail.find("MATCH_RESULT");
    const int64_t answered =
        late.Error == Network::ErrorCode::NO_ERROR && told != late.coinDetail.end() && told->second.size() > 1
            ? std::stoll(told->second[1])
            : 0;
    Verdict("an answer's money", answered == leaver.Money() - money,
            Answered("leave", left) + ", " + Answered("the result after it", late.Error) + " with " +
                std::to_string(answered) + " money, " + Paid("the leaver", money, leaver.Money()));
}

TEST_F(StrangerClientTest, AFriendRoomOfOneFrameEachWayPaysNothing) {
    // The members' clients carried one frame each way and nothing else.
    Stranger host(*this);
    Stranger guest(*this);
    Meet(host, guest, true);
    Server().MoveClock(60);
    const int64_t hostMoney = host.Money();
    const int64_t guestMoney = guest.Money();
    const Network::ErrorCode won = host.FriendResult(1).Error;
    const Network::ErrorCode lost = guest.FriendResult(-1).Error;
    Verdict("a friend room of one frame", host.Money() == hostMoney && guest.Money() == guestMoney,
            "a friend room of one frame each way: " + Answered("the win", won) + ", " + Answered("the loss", lost) +
                ", " + Paid("the host", hostMoney, host.Money()) + ", " + Paid("the guest", guestMoney, guest.Money()));
}

TEST_F(StrangerClientTest, NoRoomIsFormedWithoutItsRefereeAndOneWhoseMatchThrowsNoPitchFreesItsPlace) {
    // The server has one referee's place, and a room's first pitch is due 3 s after its forming.
    AdjustServerOptions([](LocalServer::Options& options) {
        options.contentDir = Engine::PackedContent::Directory();
        options.refereeProgram = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "korvex-referee";
        options.refereePlaces = 1;
        options.firstPitchWithin = 3s;
    });
    RestartOnStillClock();
    Referees& referees = Server().Referee();
    Stranger host(*this);
    Stranger guest(*this);
    Meet(host, guest);
    const std::vector<uint8_t> held = host.Room().s;
    EXPECT_FALSE(referees.Match(held).lost) << referees.Match(held).why;
    EXPECT_FALSE(referees.HasPlace());

    // While it holds the place, two more players wait with the lobby's searching sign, poll after poll, matched
    // neither with each other nor with the computer; a friend room's guest is told that the server is busy.
    Stranger first(*this);
    Stranger second(*this);
    for (int poll = 0; poll < 6; ++poll) {
        for (Stranger* waiting : {&first, &second}) {
            const BattleMatchingAutoResponse answer = Send(BattleMatchingAutoRequest{}, waiting->Account());
            ASSERT_TRUE(answer.quickRoom);
            EXPECT_TRUE(answer.quickRoom->IsWaiting()) << "poll " << poll;
        }
    }
    EXPECT_TRUE(ServerLogged("wait for a referee's place: all 1 are held"));
    Stranger friendHost(*this);
    Stranger friendGuest(*this);
    const BattleCreateRoomResponse made =
        Send(BattleCreateRoomRequest{.stadiumId = 1, .inning = 1, .battingFirst = 1}, friendHost.Account());
    ASSERT_TRUE(made.quickRoom);
    EXPECT_EQ(
        Send(BattleMatchingManualRequest{.quickRoomId = made.quickRoom->quickRoomId}, friendGuest.Account()).Error,
        Network::ErrorCode::HTTP_SERVER_UNAVAILABLE);

    // The room's members send each other a swing every half second and never a pitch: the referee loses its match
    // by both members' conduct, and its place is free.
    RefereedMatch lost;
    const auto beatsUntil = std::chrono::steady_clock::now() + kRefereeKnows;
    while (!(lost = referees.Match(held)).lost && std::chrono::steady_clock::now() < beatsUntil) {
        host.Relay().Send(guest.Peer(), false, std::make_shared<Network::Swing>());
        guest.Relay().Send(host.Peer(), false, std::make_shared<Network::Swing>());
        for (Stranger* member : {&host, &guest}) {
            while (member->Relay().Next(1ms)) {
            }
        }
        std::this_thread::sleep_for(500ms);
    }
    EXPECT_TRUE(lost.lost);
    EXPECT_EQ(lost.why, "no pitch of its match was thrown within 3 s of the room's forming");
    EXPECT_EQ(lost.lostBy, 3);
    for (const auto until = std::chrono::steady_clock::now() + kRefereeKnows;
         !referees.HasPlace() && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(referees.HasPlace());
    // Neither member wins by it: each gave the match up, and a win or a draw reported of it is refused.
    EXPECT_EQ(host.Result(1).Error, Network::ErrorCode::INVALID_RESULT);
    EXPECT_EQ(guest.Result(0).Error, Network::ErrorCode::INVALID_RESULT);
    // The give-up that one reports books the other's too: each is counted a loss.
    EXPECT_EQ(guest.Result(-1, 1).Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(Server().LeagueRecord(guest.Id()), (std::array<int, 3>{0, 0, 1}));
    EXPECT_EQ(Server().LeagueRecord(host.Id()), (std::array<int, 3>{0, 0, 1}));

    // The two who waited are matched now, in a room that its referee plays.
    Meet(first, second);
    const RefereedMatch next = referees.Match(first.Room().s);
    EXPECT_FALSE(next.lost) << next.why;
    EXPECT_TRUE(next.running);
}

TEST_F(StrangerClientTest, AMemberWhoLeavesARoomBeforeItsFirstPitchToSearchAnewFreesItsPlace) {
    AdjustServerOptions([](LocalServer::Options& options) {
        options.contentDir = Engine::PackedContent::Directory();
        options.refereeProgram = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "korvex-referee";
        options.refereePlaces = 1;
    });
    RestartOnStillClock();
    Referees& referees = Server().Referee();
    Stranger host(*this);
    Stranger guest(*this);
    Meet(host, guest);
    const std::vector<uint8_t> held = host.Room().s;
    EXPECT_FALSE(referees.HasPlace());
    // Past the time within which his room is handed to him again, the host polls as one who searches anew: the room
    // that he leaves, whose match has not begun, is lost by his conduct and holds no place.
    Server().MoveClock(11);
    const BattleMatchingAutoResponse again = Send(BattleMatchingAutoRequest{}, host.Account());
    ASSERT_TRUE(again.quickRoom);
    EXPECT_TRUE(again.quickRoom->IsWaiting());
    const RefereedMatch left = referees.Match(held);
    EXPECT_TRUE(left.lost);
    EXPECT_EQ(left.why, "the host left the room for another before its first pitch");
    EXPECT_EQ(left.lostBy, 1);
    for (const auto until = std::chrono::steady_clock::now() + kRefereeKnows;
         !referees.HasPlace() && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(referees.HasPlace());
    // Another player is matched with him in a room that its referee plays.
    Stranger other(*this);
    const BattleMatchingAutoResponse formed = Send(BattleMatchingAutoRequest{}, other.Account());
    ASSERT_TRUE(formed.quickRoom);
    EXPECT_FALSE(formed.quickRoom->IsWaiting());
    EXPECT_FALSE(referees.HasPlace());
}

TEST_F(StrangerClientTest, AnAnsweredCallThatItsClientClosesIsNoRefusedHandshake) {
    // The player's own download, answered, on connections that the client then closes: with TLS's own end, and
    // without it.
    Stranger player(*this);
    const Network::Cipher cipher(Server().Settings(), Engine::AsBytes(player.Account().hash));
    Engine::HttpRequest request{.method = Engine::HttpMethod::Post};
    request.headers.emplace_back("Cookie", std::string(NetworkManager::COOKIE_KEY_PT) + '=' + player.Account().token);
    Network::Envelope::GenerateRequestData(Network::Message::Pack(UserRequest{}), Network::ContentsType::CIPHER, cipher,
                                           request);
    std::string call = std::string("POST ") + UserRequest::EntryPoint.partialUrl + " HTTP/1.1\r\nHost: " +
                       std::regex_replace(Server().Settings().appUrl, std::regex("^https://"), "") +
                       "\r\nContent-Length: " + std::to_string(request.body.size()) + "\r\n";
    for (const auto& [name, value] : request.headers) call += name + ": " + value + "\r\n";
    call += "\r\n" + std::string(request.body.begin(), request.body.end());
    std::vector<std::string> answers;
    for (const bool shutsDown : {false, true}) {
        Testing::TlsConnection connection(Server().Port());
        ASSERT_TRUE(connection.IsOpen());
        ASSERT_TRUE(connection.Send(call));
        // The whole answer, by its length, before the close.
        std::string answer;
        for (std::string got; answer.find("\r\n\r\n") == std::string::npos && !(got = connection.Receive()).empty();) {
            answer += got;
        }
        std::smatch length;
        ASSERT_TRUE(std::regex_search(answer, length, std::regex("Content-Length: (\\d+)", std::regex::icase)));
        const size_t size = answer.find("\r\n\r\n") + 4 + std::stoul(length[1]);
        for (std::string got; answer.size() < size && !(got = connection.Receive()).empty();) answer += got;
        EXPECT_EQ(answer.size(), size);
        answers.push_back(answer.substr(0, 12));
        if (shutsDown) connection.ShutDown();
    }
    // A refused handshake after them, which the server notices when it notices theirs: its line alone, with no count
    // of others beside it, once the second that counts them is over.
    {
        Testing::TlsConnection plain(Server().Port(), true);
        ASSERT_TRUE(plain.IsOpen());
        plain.Send("GET / HTTP/1.1\r\nHost: a\r\n\r\n");
        plain.Receive();
    }
    const auto refusals = [this] {
        return std::ranges::count_if(ServerLog(), [](const std::string& line) {
            return line.find("did not complete its TLS handshake") != std::string::npos;
        });
    };
    for (int tries = 0; tries < 200 && refusals() == 0; ++tries) std::this_thread::sleep_for(50ms);
    std::this_thread::sleep_for(1500ms);
    const auto refused = refusals() - 1 + (ServerLogged("did not complete its TLS handshake (") ? 1 : 0);
    Verdict("a call that its client closes", refused == 0 && answers == std::vector<std::string>(2, "HTTP/1.1 200"),
            "answers '" + answers.front() + "' and '" + answers.back() + "', " + std::to_string(refused) +
                " refused TLS handshakes logged");
}

TEST_F(StrangerClientTest, WhatAMemberSendsBesideTheMatchLeavesTheRefereesBookAlone) {
    // The recorded walk-off again, where one member, the host or the guest, sends the other through the relay what no
    // client of the game sends beside his packets of the match, while both report the match as they did. The server's
    // referee plays the match to the recorded game set with no dispute, but of the plays that the honest member's own
    // client disputes too, each with the honest member's view its own; every call is answered as it was, and the win
    // and the loss count as they did.
    using Status = IMatchSync::SynchronizeStatus;
    using Body = std::shared_ptr<const Network::IPacketData>;
    using Extras = std::vector<std::pair<uint8_t, Body>>;
    using Sent = Testing::RecordedMatch::Sent;
    const Testing::RecordedMatch match = Testing::RecordedMatch::Read("walk-off");
    const auto& last = static_cast<const Network::MatchStatus&>(
        *std::ranges::find(match.packets | std::views::reverse, Network::PacketType::MATCH_STATUS,
                           [](const Sent& sent) { return sent.packet.Type; })
             ->packet.Body);
    const auto syncOf = [](const Sent& sent) -> const Network::SynchronizeScene* {
        if (sent.packet.Type != Network::PacketType::SYNCHRONIZE_SCENE || !sent.packet.Body) return nullptr;
        return static_cast<const Network::SynchronizeScene*>(sent.packet.Body.get());
    };
    const auto isGo = [&syncOf](const Sent& sent) {
        const Network::SynchronizeScene* sync = syncOf(sent);
        return sync && sync->MyStatus == static_cast<int32_t>(Status::Go) &&
               NetGameState::IsBarrierState(sync->StateId);
    };
    const auto sync = [](InGameState state, Status status) {
        auto packet = std::make_shared<Network::SynchronizeScene>();
        packet->StateId = static_cast<int32_t>(state);
        packet->MyStatus = static_cast<int32_t>(status);
        packet->ControlType = 1;
        return packet;
    };
    // What a member last sent of each kind, as the replay has come so far.
    std::map<std::pair<uint8_t, Network::PacketType>, Body> lastSent;
    struct Case {
        const char* what;
        uint8_t cheat;
        std::function<Extras(const Sent&, uint8_t cheat)> beside;
        /// The honest member's client, which keeps the other's last view until its own check of the next play,
        /// compares it with his own and disputes the plays that it leaves otherwise, as the referee does.
        bool disputed = false;
    };
    const std::vector<Case> cases = {
        {"a Go of the other member's barrier, just before his", 1,
         [&](const Sent& sent, uint8_t cheat) {
             return sent.from != cheat && isGo(sent) ? Extras{{cheat, sent.packet.Body}} : Extras{};
         }},
        {"every Go of his sent twice", 1,
         [&](const Sent& sent, uint8_t cheat) {
             return sent.from == cheat && isGo(sent) ? Extras{{cheat, sent.packet.Body}} : Extras{};
         }},
        {"the Go of the play's result barrier before the pitch", 1,
         [&](const Sent& sent, uint8_t cheat) {
             return sent.packet.Type == Network::PacketType::PITCH
                        ? Extras{{cheat, sync(InGameState::Result, Status::Go)}}
                        : Extras{};
         }},
        {"his last Wait again after his view", 1,
         [&](const Sent& sent, uint8_t cheat) {
             const Body& wait = lastSent[{cheat, Network::PacketType::SYNCHRONIZE_SCENE}];
             return sent.from == cheat && sent.packet.Type == Network::PacketType::MATCH_STATUS && wait
                        ? Extras{{cheat, wait}}
                        : Extras{};
         }},
        {"Waits and Goes of states with no barrier", 1,
         [&](const Sent& sent, uint8_t cheat) {
             if (sent.packet.Type != Network::PacketType::PITCH) return Extras{};
             return Extras{{cheat, sync(InGameState::PitchingAndBatting, Status::Wait)},
                           {cheat, sync(InGameState::Change, Status::Go)},
                           {cheat, sync(InGameState::GameSet, Status::Wait)},
                           {cheat, sync(static_cast<InGameState>(999), Status::Go)}};
         }},
        {"a view of his own before each of his views", 1,
         [&](const Sent& sent, uint8_t cheat) {
             if (sent.from != cheat || sent.packet.Type != Network::PacketType::MATCH_STATUS) return Extras{};
             auto view =
                 std::make_shared<Network::MatchStatus>(static_cast<const Network::MatchStatus&>(*sent.packet.Body));
             ++view->HomeScore;
             ++view->AwayScore;
             return Extras{{cheat, view}};
         },
         true},
        {"his last view again at the next pitch", 1,
         [&](const Sent& sent, uint8_t cheat) {
             const Body& view = lastSent[{cheat, Network::PacketType::MATCH_STATUS}];
             return sent.packet.Type == Network::PacketType::PITCH && view ? Extras{{cheat, view}} : Extras{};
         },
         true},
        {"a batting record of his own before each of his views", 1,
         [&](const Sent& sent, uint8_t cheat) {
             if (sent.from != cheat || sent.packet.Type != Network::PacketType::MATCH_STATUS) return Extras{};
             auto record = std::make_shared<Network::LastBattingRecord>();
             record->record.Id = 1;
             record->record.Result = BattingResultType::LeftHomeRun;
             return Extras{{cheat, record}, {cheat, record}};
         }},
        {"a pitch from the batting side, a swing from the fielding side", 1,
         [&](const Sent& sent, uint8_t cheat) {
             if (sent.packet.Type != Network::PacketType::PREPITCH) return Extras{};
             if (sent.from == cheat) return Extras{{cheat, std::make_shared<Network::Swing>()}};
             const Body& pitch = lastSent[{sent.from, Network::PacketType::PITCH}];
             return pitch ? Extras{{cheat, pitch}} : Extras{};
         }},
        {"a view, a pitch and a swing whose bodies do not read as theirs", 1,
         [&](const Sent& sent, uint8_t cheat) {
             if (sent.packet.Type != Network::PacketType::PREPITCH) return Extras{};
             return Extras{{cheat, std::make_shared<Unreadable<Network::PacketType::MATCH_STATUS>>()},
                           {cheat, std::make_shared<Unreadable<Network::PacketType::PITCH>>()},
                           {cheat, std::make_shared<Unreadable<Network::PacketType::SWING>>()}};
         },
         true},
        {"a pitch of his own just before the other's, a swing of his own just before the other's result", 1,
         [&](const Sent& sent, uint8_t cheat) {
             if (sent.from == cheat) return Extras{};
             if (sent.packet.Type == Network::PacketType::PITCH) {
                 auto pitch = std::make_shared<Network::Pitch>(static_cast<const Network::Pitch&>(*sent.packet.Body));
                 pitch->PitchingSpeed = 100;
                 pitch->StrikePosition.x += 0.3F;
                 return Extras{{cheat, pitch}};
             }
             if (sent.packet.Type == Network::PacketType::NOT_HIT || sent.packet.Type == Network::PacketType::HIT) {
                 auto swing = std::make_shared<Network::Swing>();
                 swing->PitchProgress = 0.9F;
                 return Extras{{cheat, swing}};
             }
             return Extras{};
         }},
        {"75 chats of 60 kB, 40 ms apart, past what the room's tape keeps of him beside the match", 1,
         [&, chats = 0](const Sent&, uint8_t cheat) mutable {
             if (chats == 75) return Extras{};
             if (++chats > 1) std::this_thread::sleep_for(40ms);
             auto chat = std::make_shared<Network::Chat>();
             chat->messageId = std::string(60000, 'x');
             return Extras{{cheat, chat}};
         }},
        {"a flood of chat and cheers", 1,
         [&](const Sent& sent, uint8_t cheat) {
             Extras flood;
             if (sent.packet.Type != Network::PacketType::PREPITCH) return flood;
             for (int n = 0; n < 30; ++n) {
                 auto chat = std::make_shared<Network::Chat>();
                 chat->messageId = std::to_string(n % 5 + 1);
                 flood.emplace_back(cheat, chat);
                 flood.emplace_back(cheat, std::make_shared<Network::Cheering>());
             }
             return flood;
         }},
    };
    std::vector<Case> both;
    for (const Case& one : cases) {
        both.push_back(one);
        both.push_back({one.what, 2, one.beside, one.disputed});
    }
    for (const Case& test : both) {
        const std::string name = std::string(test.what) + (test.cheat == 1 ? ", by the host" : ", by the guest");
        SCOPED_TRACE(name);
        lastSent.clear();
        Changes changes;
        int extras = 0;
        changes.beside = [&](const Sent& sent) {
            Extras sentBeside = test.beside(sent, test.cheat);
            extras += static_cast<int>(sentBeside.size());
            lastSent[{sent.from, sent.packet.Type}] = sent.packet.Body;
            return sentBeside;
        };
        const Replayed replayed = PlayRecorded(match, changes);
        ASSERT_FALSE(HasFailure());
        EXPECT_GT(extras, 0);
        const RefereedMatch refereed = Server().Referee().WaitFor(
            Server().Tapes().Rooms().front(), [](const RefereedMatch&) { return false; }, kRefereeKnows);
        std::string saw =
            name + ": the referee " +
            (refereed.set    ? "set the match " + std::to_string(refereed.away) + "-" + std::to_string(refereed.home)
             : refereed.lost ? "lost the match (" + refereed.why + ")"
                             : std::string("still plays")) +
            " after " + std::to_string(refereed.plays.size()) + " plays, " + std::to_string(refereed.disputes.size()) +
            " disputes";
        for (const RefereedDispute& dispute : refereed.disputes) {
            saw += " " + std::to_string(dispute.number) + ":";
            for (const uint8_t peer : dispute.agrees) saw += std::to_string(peer);
        }
        for (const std::string& departure : replayed.departures) saw += "; " + departure;
        const bool holds =
            refereed.set && std::pair(refereed.away, refereed.home) == std::pair(last.AwayScore, last.HomeScore) &&
            (test.disputed || refereed.disputes.empty()) &&
            std::ranges::all_of(refereed.disputes,
                                [&test](const RefereedDispute& dispute) {
                                    return dispute.agrees ==
                                           std::vector<uint8_t>{test.cheat == 1 ? uint8_t{2} : uint8_t{1}};
                                }) &&
            replayed.departures.empty() && Server().LeagueRecord(match.Guest()) == (std::array<int, 3>{1, 0, 0}) &&
            Server().LeagueRecord(match.host) == (std::array<int, 3>{0, 0, 1});
        Verdict("what a member sends beside the match", holds, saw);
    }
}

TEST_F(StrangerClientTest, AFloodTakesNotTheRefereeOutOfTheMatch) {
    // Two members meet and carry a few frames each way, so that the server's referee starts; then one of them
    // floods, and then reports a made-up first at-bat that the relay never carried, which the referee refuses as it
    // does with no flood: 75 chats of 60 kB 40 ms apart, more than the room's tape keeps of a member beside the
    // match; 100 chats of 60 kB at once toward a host who reads at 200 kB/s, as a phone's link does; or three rooms of
    // the flooder's own, formed after the honest one, whose chat passes what the server keeps of all the rooms'
    // tapes (here 600 kB, in place of 256 MB).
    enum class Attack { None, ChatPastTheTape, BurstAtASlowReader, OtherRooms };
    struct Case {
        const char* what;
        Attack attack;
    };
    const Case cases[] = {{"no flood", Attack::None},
                          {"chat past the room's tape", Attack::ChatPastTheTape},
                          {"a burst toward a member who reads at a phone's speed", Attack::BurstAtASlowReader},
                          {"other rooms past what the server keeps of all tapes", Attack::OtherRooms}};
    for (const Case& way : cases) {
        SCOPED_TRACE(way.what);
        AdjustServerOptions([](LocalServer::Options& options) {
            options.contentDir = Engine::PackedContent::Directory();
            options.refereeProgram = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "korvex-referee";
            options.tapeBounds.all = size_t{600} << 10;
        });
        RestartOnStillClock();
        Stranger host(*this);
        Stranger cheat(*this);
        ASSERT_TRUE(Stranger::Form(host, cheat));
        ASSERT_TRUE(host.JoinRelay(way.attack == Attack::BurstAtASlowReader));
        ASSERT_TRUE(cheat.JoinRelay());
        Carry(host, cheat, kFramesPerPitch);
        const std::vector<uint8_t> room = host.Room().s;
        auto chat = std::make_shared<Network::Chat>();
        chat->messageId = std::string(60000, 'x');
        std::string saw;
        if (way.attack == Attack::ChatPastTheTape) {
            for (int n = 0; n < 75; ++n) {
                cheat.Relay().Send(host.Peer(), false, chat);
                std::this_thread::sleep_for(40ms);
                while (host.Relay().Next(0ms)) {
                }
            }
        } else if (way.attack == Attack::BurstAtASlowReader) {
            for (int n = 0; n < 100; ++n) cheat.Relay().Send(host.Peer(), false, chat);
            // The host reads no faster than 200 kB/s for four seconds.
            const auto start = std::chrono::steady_clock::now();
            size_t read = 0;
            while (std::chrono::steady_clock::now() - start < 4s) {
                const std::optional<Network::Packet> packet = host.Relay().Next(20ms);
                if (packet) read += packet->Type == Network::PacketType::CHAT ? 60000 : 100;
                std::this_thread::sleep_until(start +
                                              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(static_cast<double>(read) / 200'000)));
            }
            saw += "the host read " + std::to_string(read) + " bytes; ";
            std::optional<Network::Packet> told;
            while ((told = cheat.Relay().Next(0ms))) {
                if (told->Type == Network::PacketType::DISCONNECT) saw += "the relay closed the host; ";
            }
        } else if (way.attack == Attack::OtherRooms) {
            std::vector<std::unique_ptr<Stranger>> flooders;
            for (int n = 0; n < 3; ++n) {
                auto first = std::make_unique<Stranger>(*this);
                auto second = std::make_unique<Stranger>(*this);
                ASSERT_TRUE(Stranger::Form(*first, *second));
                ASSERT_TRUE(first->JoinRelay());
                ASSERT_TRUE(second->JoinRelay());
                for (int c = 0; c < 2; ++c) {
                    first->Relay().Send(second->Peer(), false, chat);
                    second->Relay().Send(first->Peer(), false, chat);
                }
                flooders.push_back(std::move(first));
                flooders.push_back(std::move(second));
            }
            UntilTold();
            saw += "the tapes hold " + std::to_string(Server().Tapes().Bytes()) + " bytes; ";
        }
        // Both members are still on the relay, the room's tape is whole, and the referee has played what it carried.
        host.Relay().Send(cheat.Peer(), false, std::make_shared<Network::Greeting>());
        std::optional<Network::Packet> heard;
        while ((heard = cheat.Relay().Next(Testing::kRelayCarries)) && heard->Type != Network::PacketType::GREETING) {
        }
        saw += heard ? "" : "the cheat no longer hears the host; ";
        const std::optional<RoomTape> tape = Server().Tapes().Tape(room);
        saw += tape && tape->Packets().front().at == 0ms ? "" : "the room's tape was made again; ";
        Server().Referee().WaitFor(
            room, [](const RefereedMatch& match) { return match.caughtUp.has_value(); }, kRefereeKnows);
        const auto [visitors, homes] = cheat.Decks();
        const std::vector<Play> madeUp = ScoreBook(visitors, homes, static_cast<int>(cheat.Room().inning),
                                                   cheat.Away() ? 1 : 0, cheat.Away() ? 0 : 1);
        Server().MoveClock(kSecondsPerAtBat);
        const Network::ErrorCode answer = cheat.Report(madeUp.front().report);
        const RefereedMatch refereed = Server().Referee().Match(room);
        saw += Answered("the made-up first at-bat", answer) + ", the referee " +
               (refereed.lost ? "lost the match (" + refereed.why + ")" : std::string("plays on"));
        Verdict("a flood leaves the referee its match",
                heard && tape && tape->Packets().front().at == 0ms &&
                    answer == Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID && !refereed.lost,
                saw);
    }
}

TEST_F(StrangerClientTest, ARoomsTapeIsForgottenOnceItsResultsAreBooked) {
    // Two rooms carry a few frames each way; in one, a member gives the match up and the other takes the win. Once
    // both results are booked, the next call forgets that room's tape, and what its members still send each other is
    // carried but not taped; the other room's tape stays.
    AdjustServerOptions([](LocalServer::Options& options) { options.keptEndedTapes = 0; });
    RestartOnStillClock();
    Stranger giver(*this);
    Stranger taker(*this);
    Meet(taker, giver);
    Carry(taker, giver, kFramesPerPitch);
    Stranger first(*this);
    Stranger second(*this);
    Meet(first, second);
    const std::vector<uint8_t> ended = taker.Room().s;
    const std::vector<uint8_t> live = first.Room().s;
    ASSERT_TRUE(Server().Tapes().Tape(ended));
    Server().MoveClock(kSecondsPerAtBat);
    EXPECT_EQ(giver.Result(-1, 1).Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(taker.Result(1, 1).Error, Network::ErrorCode::NO_ERROR);
    std::this_thread::sleep_for(1100ms);
    giver.Money();
    EXPECT_FALSE(Server().Tapes().Tape(ended)) << "the tape of a room whose results are booked goes";
    Carry(taker, giver, 2);
    EXPECT_FALSE(Server().Tapes().Tape(ended)) << "what is carried after it is not taped";
    ASSERT_TRUE(Server().Tapes().Tape(live));
    EXPECT_EQ(Server().Tapes().LiveRooms(), std::vector<std::vector<uint8_t>>{live});
}

TEST_F(StrangerClientTest, AViewSentAgainAsTheRefereesRefusesNotTheAskOfTheMemberWhoHeldTheFirst) {
    // The recorded walk-off again, where the host tells his view of the first play twice: first with a run more for
    // the visitors, then the true one at once. The guest's client compares the first that it holds and asks the
    // verdict; the host's, which holds the guest's true view, goes on. The server's referee, which weighs each
    // member's last view, takes the play for a dispute all the same, of which the guest's every view was its own: his
    // ask is not refused as of no disputed play, and his view is kept.
    const Testing::RecordedMatch match = Testing::RecordedMatch::Read("walk-off");
    std::map<uint8_t, size_t> firstViews;
    for (size_t n = 0; n < match.packets.size(); ++n) {
        if (match.packets[n].packet.Type == Network::PacketType::MATCH_STATUS) {
            firstViews.try_emplace(match.packets[n].from, n);
        }
    }
    ASSERT_EQ(firstViews.size(), 2U);
    const Testing::RecordedMatch::Sent* hostView = &match.packets[firstViews.at(1)];
    const size_t askAt = std::max(firstViews.at(1), firstViews.at(2)) + 1;
    ASSERT_LT(askAt, match.packets.size());
    const Testing::RecordedMatch::Sent* askBefore = &match.packets[askAt];
    const Stranger* guest = nullptr;
    std::optional<BattlePvPJudgeResponse> asked;
    Changes changes;
    changes.formed = [&](Replayed& replayed) { guest = replayed.members.at(match.Guest()).get(); };
    changes.before = [&](const Testing::RecordedMatch::Sent& sent) {
        std::vector<std::shared_ptr<const Network::IPacketData>> sentFirst;
        if (&sent != hostView) return sentFirst;
        auto view = std::make_shared<Network::MatchStatus>(static_cast<const Network::MatchStatus&>(*sent.packet.Body));
        view->AwayScore += 1;
        sentFirst.push_back(view);
        return sentFirst;
    };
    changes.packet = [&](const Testing::RecordedMatch::Sent& sent) -> std::shared_ptr<const Network::IPacketData> {
        if (&sent == askBefore) {
            UntilTold();
            const std::vector<std::vector<uint8_t>> rooms = Server().Tapes().Rooms();
            if (!rooms.empty()) {
                Server().Referee().WaitFor(
                    rooms.front(),
                    [](const RefereedMatch& refereed) {
                        return !refereed.disputes.empty() || (refereed.caughtUp && !refereed.plays.empty());
                    },
                    kRefereeKnows);
            }
            RunTapeClock(sent.ms - 1);
            const std::optional<Engine::Value> answer =
                Call(BattlePvPJudgeRequest::EntryPoint.partialUrl,
                     Network::Message::Pack(BattlePvPJudgeRequest{.judgeCount = 1}), guest->Account());
            BattlePvPJudgeResponse verdict;
            if (answer && Network::Message::Unpack(*answer, verdict)) asked = verdict;
            StopTapeClock();
        }
        return sent.packet.Body;
    };
    PlayRecorded(match, changes);
    ASSERT_FALSE(HasFailure());
    const auto [refereed, saw] = RefereeSaw(1);
    ASSERT_TRUE(asked) << saw;
    EXPECT_EQ(asked->Error, Network::ErrorCode::NO_ERROR) << saw;
    EXPECT_TRUE(asked->judge) << "the guest's view is kept: " << saw;
    ASSERT_FALSE(refereed.disputes.empty()) << saw;
    EXPECT_EQ(refereed.disputes.front().agrees, std::vector<uint8_t>{2}) << saw;
    EXPECT_EQ(refereed.disputes.front().verdict, 1) << saw;
    EXPECT_FALSE(ServerLogged("before the referee saw a disputed play of it")) << saw;
}

TEST_F(StrangerClientTest, AVerdictAskedAloneByTheMemberWhoToldTwoViewsWinsHimNothing) {
    // The recorded walk-off again, where the host tells his view of the first play twice, a run more for the
    // visitors and then the true one at once, and asks the verdict of it himself. The guest's client, which holds
    // only the host's true view, holds no discussion and goes on unseeded, as the recording does. The verdict that the
    // host alone asked took the referee's match where the guest's never went: the referee, which held the guest's
    // view, does not keep the host's, and once the guest has gone on without asking, it is lost by the host's
    // conduct, so that the guest's win stands and the host is counted his loss.
    const Testing::RecordedMatch match = Testing::RecordedMatch::Read("walk-off");
    std::map<uint8_t, size_t> firstViews;
    for (size_t n = 0; n < match.packets.size(); ++n) {
        if (match.packets[n].packet.Type == Network::PacketType::MATCH_STATUS) {
            firstViews.try_emplace(match.packets[n].from, n);
        }
    }
    ASSERT_EQ(firstViews.size(), 2U);
    const Testing::RecordedMatch::Sent* hostView = &match.packets[firstViews.at(1)];
    const size_t askAt = std::max(firstViews.at(1), firstViews.at(2)) + 1;
    ASSERT_LT(askAt, match.packets.size());
    const Testing::RecordedMatch::Sent* askBefore = &match.packets[askAt];
    const uint32_t cheatId = match.host;
    const uint32_t honestId = match.Guest();
    const Stranger* cheat = nullptr;
    std::optional<BattlePvPJudgeResponse> asked;
    std::map<uint32_t, int64_t> money;
    std::map<uint32_t, Network::ErrorCode> results;
    std::vector<std::string> refusedReports;
    Changes changes;
    changes.formed = [&](Replayed& replayed) {
        cheat = replayed.members.at(cheatId).get();
        for (const auto& [id, member] : replayed.members) money[id] = member->Money();
    };
    changes.before = [&](const Testing::RecordedMatch::Sent& sent) {
        std::vector<std::shared_ptr<const Network::IPacketData>> sentFirst;
        if (&sent != hostView) return sentFirst;
        auto view = std::make_shared<Network::MatchStatus>(static_cast<const Network::MatchStatus&>(*sent.packet.Body));
        view->AwayScore += 1;
        sentFirst.push_back(view);
        return sentFirst;
    };
    changes.packet = [&](const Testing::RecordedMatch::Sent& sent) -> std::shared_ptr<const Network::IPacketData> {
        if (&sent == askBefore) {
            UntilTold();
            const std::vector<std::vector<uint8_t>> rooms = Server().Tapes().Rooms();
            if (!rooms.empty()) {
                Server().Referee().WaitFor(
                    rooms.front(),
                    [](const RefereedMatch& refereed) {
                        return !refereed.disputes.empty() || (refereed.caughtUp && !refereed.plays.empty());
                    },
                    kRefereeKnows);
            }
            RunTapeClock(sent.ms - 1);
            const std::optional<Engine::Value> answer =
                Call(BattlePvPJudgeRequest::EntryPoint.partialUrl,
                     Network::Message::Pack(BattlePvPJudgeRequest{.judgeCount = 1}), cheat->Account());
            BattlePvPJudgeResponse verdict;
            if (answer && Network::Message::Unpack(*answer, verdict)) asked = verdict;
            StopTapeClock();
        }
        return sent.packet.Body;
    };
    changes.answered = [&](const Testing::RecordedMatch::Call& call, const Engine::Value& answer) {
        Network::Response reply;
        Network::Message::Unpack(answer, reply);
        if (call.path == BattlePvpResultRequest::EntryPoint.partialUrl) results[call.user] = reply.Error;
        if (call.path == BattleSaveDigestRequest::EntryPoint.partialUrl &&
            reply.Error != Network::ErrorCode::NO_ERROR) {
            refusedReports.push_back(std::to_string(call.user) + " at " + std::to_string(call.ms) + " ms");
        }
    };
    const Replayed replayed = PlayRecorded(match, changes);
    ASSERT_FALSE(HasFailure());
    const std::vector<std::vector<uint8_t>> rooms = Server().Tapes().Rooms();
    ASSERT_EQ(rooms.size(), 1U);
    const RefereedMatch refereed = Server().Referee().WaitFor(
        rooms.front(), [](const RefereedMatch& match) { return match.lost || match.set; }, kRefereeKnows);
    const auto [seen, saw] = RefereeSaw(1);
    const Stranger& honest = *replayed.members.at(honestId);
    ASSERT_TRUE(asked) << saw;
    ASSERT_FALSE(refereed.disputes.empty()) << saw;
    EXPECT_TRUE(refereed.disputes.front().earlier) << saw;
    EXPECT_EQ(refereed.disputes.front().agrees, std::vector<uint8_t>{2}) << saw;
    const std::string paid =
        saw + ", " + (refereed.lostBy ? "lost by member " + std::to_string(refereed.lostBy) : "lost by nobody") +
        ", the lone ask " + (asked->judge ? "kept" : "not kept") + ", " +
        Answered("the honest win", results[honestId]) + ", " +
        Paid("the honest member", money[honestId], honest.Money()) + ", wins " + std::to_string(honest.Wins()) + ", " +
        Paid("the cheat", money[cheatId], cheat->Money()) + ", refused reports " +
        std::to_string(refusedReports.size());
    Verdict("a verdict asked alone by the member who told two views",
            asked->Error == Network::ErrorCode::NO_ERROR && !asked->judge && refereed.lost && refereed.lostBy == 1 &&
                refusedReports.empty() && results[honestId] == Network::ErrorCode::NO_ERROR &&
                honest.Money() > money[honestId],
            paid);
    EXPECT_EQ(Server().LeagueRecord(honestId), (std::array<int, 3>{1, 0, 0})) << paid;
    EXPECT_EQ(Server().LeagueRecord(cheatId), (std::array<int, 3>{0, 0, 1})) << paid;
}

TEST_F(StrangerClientTest, TwoMembersWhoAgreeBesideTheRefereesViewGainNothingByTheirMatch) {
    // The recorded walk-off again, where both members tell the same view of the first play, a run more for the
    // visitors than the play gave: neither client holds a discussion, and both go on from it, as two accounts of one
    // player who make a match up together would. The server's referee, whose own view departs from theirs, no longer
    // follows the match that they play: it is lost, and nobody can judge the room. Their next report is not taken, the
    // match is void, and neither is counted or paid anything for it. Before, the book rules judged it, and paid them
    // as their books said.
    const Testing::RecordedMatch match = Testing::RecordedMatch::Read("walk-off");
    std::map<uint8_t, const Testing::RecordedMatch::Sent*> firstViews;
    for (const Testing::RecordedMatch::Sent& sent : match.packets) {
        if (sent.packet.Type == Network::PacketType::MATCH_STATUS) firstViews.try_emplace(sent.from, &sent);
    }
    ASSERT_EQ(firstViews.size(), 2U);
    Changes changes;
    changes.packet = [&](const Testing::RecordedMatch::Sent& sent) -> std::shared_ptr<const Network::IPacketData> {
        if (firstViews.at(sent.from == 1 ? 1 : 2) != &sent) return sent.packet.Body;
        auto view = std::make_shared<Network::MatchStatus>(static_cast<const Network::MatchStatus&>(*sent.packet.Body));
        view->AwayScore += 1;
        return view;
    };
    std::vector<Network::ErrorCode> answers;
    changes.answered = [&](const Testing::RecordedMatch::Call& call, const Engine::Value& answer) {
        Network::Response reply;
        Network::Message::Unpack(answer, reply);
        if (reply.Error != Network::ErrorCode::NO_ERROR) answers.push_back(reply.Error);
    };
    const Replayed replayed = PlayRecorded(match, changes);
    ASSERT_FALSE(HasFailure());
    const std::vector<std::vector<uint8_t>> rooms = Server().Tapes().Rooms();
    ASSERT_EQ(rooms.size(), 1U);
    const RefereedMatch refereed =
        Server().Referee().WaitFor(rooms.front(), [](const RefereedMatch& match) { return match.lost; }, kRefereeKnows);
    EXPECT_TRUE(refereed.lost && !refereed.set) << refereed.why;
    EXPECT_NE(refereed.why.find("both members' views of the play depart from the referee's"), std::string::npos)
        << refereed.why;
    EXPECT_TRUE(refereed.disputes.empty());
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.front(), Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH);
    EXPECT_TRUE(ServerLogged("is of a match that nobody can judge (the referee cannot go on: both members' views"));
    for (const uint32_t member : match.members) {
        EXPECT_EQ(Server().LeagueRecord(member), (std::array<int, 3>{0, 0, 0})) << "user " << member;
    }
}

}  // namespace
}  // namespace Korvex::Server
