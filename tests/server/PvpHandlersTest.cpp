#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>
#include <tuple>

#include "engine/assets/PackedContent.h"
#include "engine/base/Format.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "engine/storage/TemporaryFolder.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/referee/Referees.h"
#include "server/state/StateDatabase.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/master/MasterCatalog.h"
#include "src/net/api/account/PresentMessages.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/account/UserMessages.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/net/api/battle/LeagueMessages.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/net/api/cards/DeckMessages.h"
#include "src/net/api/cards/PackMessages.h"
#include "src/net/api/cards/ShopMessages.h"
#include "src/pvp/NetPackets.h"
#include "src/pvp/net/WebSocket.h"
#include "tests/server/MasterFixture.h"
#include "tests/server/ReportWriter.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/RelayProbe.h"

namespace Korvex::Server {
namespace {

using Login = LocalServer::Login;

class PvpHandlersTest : public Testing::ServerTest {
protected:
    PvpHandlersTest() {
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
    }

    BattleMatchingAutoResponse Poll(const Login& login) { return Send(BattleMatchingAutoRequest{}, login); }
    std::shared_ptr<UserModel> User(const Login& login) { return Send(GoldShowCurrentRequest{}, login).user; }

    /// Polls alone until the server gives a room, and returns it.
    BattleMatchingAutoResponse PollUntilRoom(const Login& login) {
        for (int poll = 0; poll < 10; ++poll) {
            BattleMatchingAutoResponse reply = Poll(login);
            if (reply.quickRoom && !reply.quickRoom->IsWaiting()) return reply;
        }
        ADD_FAILURE() << "no room after 10 polls";
        return {};
    }

    /// A call whose request has no body, by its answer's path.
    template <class Reply>
    Reply Bare(const Login& login) {
        Reply reply{};
        const auto message = Call(Reply::EntryPoint.partialUrl, Network::Message::Pack(Network::Api{}), login);
        EXPECT_TRUE(message && Network::Message::Unpack(*message, reply)) << Reply::EntryPoint.partialUrl;
        return reply;
    }

    /// A member's connection to the relay of the driver's server, joined to the room of a matching answer.
    std::shared_ptr<Network::WebSocket> JoinRelay(const QuickRoomModel& room, uint8_t peer) {
        const Engine::ClientSettings& settings = Server().Settings();
        Engine::WebSocketClient::Options options;
        options.caFile = settings.caFile;
        options.connectHost = settings.connectTo.substr(0, settings.connectTo.rfind(':'));
        std::string error;
        std::shared_ptr<Network::WebSocket> socket =
            Network::WebSocket::Make(room.nodeHost, room.quickRoomId, peer, room.s, room.c, room.h, {}, options, error);
        EXPECT_TRUE(socket) << error;
        if (!socket) return nullptr;
        const bool joined = PumpUntil([&] {
            socket->OnUpdate(m_RelayClock);
            return socket->CurrentConnectionStatus() == Network::WebSocket::ConnectionStatus::CONNECTING;
        });
        EXPECT_TRUE(joined) << "the relay took the member " << static_cast<int>(peer) << " in";
        return socket;
    }

    /// Runs `step` until it holds, for at most as long as the relay may take on a busy machine: the relay answers on a
    /// thread of its own.
    template <class F>
    bool PumpUntil(F step) {
        const auto until = std::chrono::steady_clock::now() + Testing::kRelayCarries;
        while (std::chrono::steady_clock::now() < until) {
            m_RelayClock += 0.01;
            if (step()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    /// Each member sends the other `greetings` promised greetings through the relay, which acknowledges each once it
    /// has arrived and tells the server of them: a match went through it both ways, as long as the pitches that
    /// `greetings` frames stand for.
    void Exchange(Network::WebSocket& host, Network::WebSocket& guest, int greetings = 1) {
        int acknowledged = 0;
        for (auto [from, to] : {std::pair{&host, uint8_t{2}}, std::pair{&guest, uint8_t{1}}}) {
            for (int i = 0; i < greetings; ++i) {
                from->Send(std::make_shared<Network::Greeting>(), to, true,
                           [&acknowledged](const Network::Ack& ack) { acknowledged += static_cast<int>(ack.Count); });
            }
        }
        EXPECT_TRUE(PumpUntil([&] {
            host.OnUpdate(m_RelayClock);
            guest.OnUpdate(m_RelayClock);
            const Relay::Counts counts = Server().RelayCounts();
            return acknowledged == 2 * greetings && counts.framesTold == counts.framesForwarded;
        })) << "all greetings arrived";
    }

    /// Two players matched by their polls, the first as the room's host, each joined to the relay: the host's answer,
    /// the guest's, and both connections.
    struct Matched {
        BattleMatchingAutoResponse host;
        BattleMatchingAutoResponse guest;
        std::shared_ptr<Network::WebSocket> hostSocket;
        std::shared_ptr<Network::WebSocket> guestSocket;
    };
    Matched MatchOnRelay(const Login& first, const Login& second) {
        Matched matched;
        Poll(first);
        matched.guest = Poll(second);
        matched.host = Poll(first);
        EXPECT_TRUE(matched.guest.quickRoom && matched.host.quickRoom);
        if (!matched.guest.quickRoom || !matched.host.quickRoom) return matched;
        matched.hostSocket = JoinRelay(*matched.host.quickRoom, 1);
        matched.guestSocket = JoinRelay(*matched.guest.quickRoom, 2);
        return matched;
    }

    /// Two players matched by their polls, the first as the room's host, of whom only the host reaches the relay: the
    /// guest's app died in the lobby.
    Matched MatchHostAlone(const Login& first, const Login& second) {
        Matched matched;
        Poll(first);
        matched.guest = Poll(second);
        matched.host = Poll(first);
        EXPECT_TRUE(matched.guest.quickRoom && matched.host.quickRoom);
        if (!matched.guest.quickRoom || !matched.host.quickRoom) return matched;
        matched.hostSocket = JoinRelay(*matched.host.quickRoom, 1);
        return matched;
    }

    /// The pitches of a match of `innings` innings played in order, each at-bat of one pitch: `outs` ground-outs and
    /// then `singles` stranded singles open it, then the visitors win by their next batter's home run and outs after
    /// it, or the home side by its lead-off man's home run in the last inning's bottom half, after outs before it.
    static std::vector<BattleSaveDigestRequest> WonBy(const CardList& visitors, const CardList& homes, int innings,
                                                      bool visitorsWin, int singles = 0, int outs = 0) {
        Testing::ReportWriter writer(visitors, homes);
        std::vector<BattleSaveDigestRequest> pitches;
        const auto add = [&pitches](Testing::ReportWriter::Reports reports) {
            for (BattleSaveDigestRequest& report : reports) pitches.push_back(std::move(report));
        };
        for (int out = 0; out < outs; ++out) add(writer.Out());
        for (int single = 0; single < singles; ++single) add(writer.Single());
        if (visitorsWin) add(writer.HomeRun());
        while (writer.Inning() + 1 < innings || writer.Half() == 0) add(writer.EndHalf());
        add(visitorsWin ? writer.EndHalf() : writer.HomeRun());
        return pitches;
    }

    /// A client's view of the match after the pitches, as it tells it the other member: the score, the count of the
    /// last pitch, the outs of the half under way and the runners that its last at-bat left.
    static Network::MatchStatus ViewAfter(const std::vector<BattleSaveDigestRequest>& pitches,
                                          const CardList& visitors) {
        Network::MatchStatus view;
        int half = -1;
        for (const BattleSaveDigestRequest& pitch : pitches) {
            view.Strike = pitch.strike;
            view.Ball = pitch.ball;
            if (!pitch.stepInBattingData) continue;
            const BattingData& batting = *pitch.stepInBattingData;
            const bool visitorsBat =
                std::ranges::any_of(visitors, [&batting](const CardPtr& card) { return card->id == batting.BatterId; });
            const int playHalf = 2 * batting.Inning + (visitorsBat ? 0 : 1);
            if (playHalf != half) view.Out = 0;
            half = playHalf;
            view.Out += batting.AddedOut + batting.AddedOutWithoutBatting;
            (visitorsBat ? view.AwayScore : view.HomeScore) += batting.AddedScore();
            const std::vector<uint64_t>& after = batting.AfterRunnerIds;
            view.FirstId = after.size() > 0 ? after[0] : 0;
            view.SecondId = after.size() > 1 ? after[1] : 0;
            view.ThirdId = after.size() > 2 ? after[2] : 0;
        }
        return view;
    }

    /// The referee's book of the pitches, played as the members reported them: a play for each at-bat, on the pitch of
    /// the match that ended it, with the half in which it came, the score, the count, the outs and the runners that it
    /// left, and its batting record.
    static std::vector<RefereedPlay> RefereeBookOf(const std::vector<BattleSaveDigestRequest>& pitches,
                                                   const CardList& visitors) {
        std::vector<RefereedPlay> plays;
        for (size_t pitch = 0; pitch < pitches.size(); ++pitch) {
            const std::shared_ptr<BattingData>& batting = pitches[pitch].stepInBattingData;
            if (!batting) continue;
            const Network::MatchStatus view =
                ViewAfter({pitches.begin(), pitches.begin() + static_cast<std::ptrdiff_t>(pitch + 1)}, visitors);
            const bool top = std::ranges::any_of(
                visitors, [&batting](const CardPtr& card) { return card->id == batting->BatterId; });
            BattingRecord last;
            last.Id = batting->BattingId;
            last.PlayerId = batting->BatterId;
            last.Order = batting->Lineup - 1;
            last.Inning = batting->Inning;
            last.Result = batting->BattingResultType;
            last.PitcherId = batting->PitcherId;
            last.AddedOut = batting->AddedOut;
            plays.push_back({.play = static_cast<int>(plays.size()) + 1,
                             .pitches = static_cast<int>(pitch) + 1,
                             .atBats = static_cast<int>(plays.size()) + 1,
                             .top = top,
                             .inning = batting->Inning + 1,
                             .away = view.AwayScore,
                             .home = view.HomeScore,
                             .outs = view.Out,
                             .balls = view.Ball,
                             .strikes = view.Strike,
                             .bases = {view.FirstId, view.SecondId, view.ThirdId},
                             .last = Engine::EncodeJson(Engine::ToValue(last))});
        }
        return plays;
    }

    /// Sends `frames` greetings each way between two members' clients of the relay and waits until each has heard
    /// them and the relay has told the server of them.
    void Carry(Testing::RelayProbe& host, Testing::RelayProbe& guest, int frames) {
        for (int i = 0; i < frames; ++i) {
            host.Send(2, false, std::make_shared<Network::Greeting>());
            guest.Send(1, false, std::make_shared<Network::Greeting>());
        }
        for (Testing::RelayProbe* to : {&guest, &host}) {
            int heard = 0;
            const auto until = std::chrono::steady_clock::now() + Testing::kRelayCarries;
            while (heard < frames && std::chrono::steady_clock::now() < until) {
                const std::optional<Network::Packet> packet = to->Next(std::chrono::milliseconds(5));
                if (packet && packet->Type == Network::PacketType::GREETING) ++heard;
            }
            ASSERT_EQ(heard, frames);
        }
        ASSERT_TRUE(PumpUntil([&] {
            const Relay::Counts counts = Server().RelayCounts();
            return counts.framesTold == counts.framesForwarded;
        }));
    }

    /// A friend room of the host that the guest has joined, with both members' rooms.
    std::pair<std::shared_ptr<QuickRoomModel>, std::shared_ptr<QuickRoomModel>> FriendRoom(const Login& host,
                                                                                           const Login& guest) {
        BattleCreateRoomRequest create{.stadiumId = 1, .inning = 1, .battingFirst = 1};
        const BattleCreateRoomResponse made = Send(create, host);
        if (!made.quickRoom) return {};
        create.roomNumber = made.quickRoom->quickRoomId;
        const BattleMatchingManualResponse joined =
            Send(BattleMatchingManualRequest{.quickRoomId = create.roomNumber}, guest);
        return {Send(create, host).quickRoom, joined.quickRoom};
    }

    /// A client of the relay written from its wire alone, on the member's own address of `room`.
    std::unique_ptr<Testing::RelayProbe> Probe(const QuickRoomModel& room) {
        const Engine::ClientSettings& settings = Server().Settings();
        std::smatch port;
        EXPECT_TRUE(std::regex_search(settings.relayUrl, port, std::regex(R"(:(\d+)/)"))) << settings.relayUrl;
        const std::string hostName = std::regex_replace(settings.appUrl, std::regex("^https://"), "");
        return std::make_unique<Testing::RelayProbe>(
            std::stoi(port[1]), hostName,
            Testing::RelayProbe::Room{room.quickRoomId, room.s, room.c, room.h,
                                      room.nodeHost.substr(settings.relayUrl.size() + 1)});
    }

    /// Two new players in one room, matched by their polls or in a friend room of the first, the first as its host,
    /// each on the relay by a client of its wire alone, with a frame carried each way.
    struct Probed {
        Login first;
        Login second;
        std::shared_ptr<QuickRoomModel> hostRoom;
        std::shared_ptr<QuickRoomModel> guestRoom;
        std::unique_ptr<Testing::RelayProbe> host;
        std::unique_ptr<Testing::RelayProbe> guest;
    };
    Probed ProbedRoom(bool friendly = false, std::optional<Login> host = std::nullopt) {
        Probed probed{.first = host ? *host : Server().PrepareAccount("veteran"),
                      .second = Server().PrepareAccount("veteran")};
        const Login& first = probed.first;
        const Login& second = probed.second;
        if (friendly) {
            std::tie(probed.hostRoom, probed.guestRoom) = FriendRoom(first, second);
        } else {
            Poll(first);
            probed.guestRoom = Poll(second).quickRoom;
            probed.hostRoom = Poll(first).quickRoom;
        }
        EXPECT_TRUE(probed.hostRoom && probed.guestRoom);
        if (!probed.hostRoom || !probed.guestRoom) return {};
        probed.host = Probe(*probed.hostRoom);
        probed.guest = Probe(*probed.guestRoom);
        EXPECT_TRUE(probed.host->Join(1) && probed.guest->Join(2));
        Carry(*probed.host, *probed.guest, 1);
        return probed;
    }

    /// Both members of a probed room report alike the match that the host's side wins by the books, or the guest's,
    /// its frames carried each way; then its referee waits for the host alone at a barrier, and is lost by his silence.
    void LoseByTheHostsSilence(const Probed& probed, bool hostWins) {
        const QuickRoomModel& hostRoom = *probed.hostRoom;
        const bool hostAway = hostRoom.battingFirst == 1;
        const CardList visitors = Send(MyDeckRequest{}, hostAway ? probed.first : probed.second).myDeck;
        const CardList homes = Send(MyDeckRequest{}, hostAway ? probed.second : probed.first).myDeck;
        const std::vector<BattleSaveDigestRequest> real =
            WonBy(visitors, homes, static_cast<int>(hostRoom.inning), hostWins == hostAway);
        Server().Referee().SetForTest(hostRoom.s, {.lost = true, .why = "not yet"});
        Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch * real.size()));
        for (const BattleSaveDigestRequest& pitch : real) {
            ASSERT_EQ(Send(pitch, probed.first).Error, Network::ErrorCode::NO_ERROR);
            ASSERT_EQ(Send(pitch, probed.second).Error, Network::ErrorCode::NO_ERROR);
        }
        Server().MoveClock(60 * 60);
        Server().Referee().SetForTest(hostRoom.s, {.lost = true, .why = "lost barrier {\"waiting\":[1]}", .lostBy = 1});
    }

    /// A probed room with four pitches' frames carried each way, in which the first member reports his match to the
    /// room's referee as the test sets it, pitch by pitch. `told` writes what he tells; `truth` the match that he
    /// plays, where a test has him tell another.
    struct Reporting {
        PvpHandlersTest& test;
        Probed probed;
        CardList visitors;
        Testing::ReportWriter told;
        Testing::ReportWriter truth;

        void Referee(RefereedMatch match) const {
            test.Server().Referee().SetForTest(probed.hostRoom->s, std::move(match));
        }
        /// The server's answer to the first member's report of the first pitch of `reports`.
        Network::ErrorCode Report(const Testing::ReportWriter::Reports& reports) const {
            return test.Send(reports.front(), probed.first).Error;
        }
    };
    std::optional<Reporting> ReportingRoom() {
        Probed probed = ProbedRoom();
        if (!probed.host || !probed.guest) return std::nullopt;
        const bool hostAway = probed.hostRoom->battingFirst == 1;
        CardList visitors = Send(MyDeckRequest{}, hostAway ? probed.first : probed.second).myDeck;
        const CardList homes = Send(MyDeckRequest{}, hostAway ? probed.second : probed.first).myDeck;
        Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch * 4));
        Testing::ReportWriter told(visitors, homes);
        Testing::ReportWriter truth(visitors, homes);
        return Reporting{.test = *this,
                         .probed = std::move(probed),
                         .visitors = std::move(visitors),
                         .told = std::move(told),
                         .truth = std::move(truth)};
    }

    double m_RelayClock = 100;

    void InDatabase(const std::string& sql) {
        StopServer();
        {
            SQLite::Database db((StateDirectory() / StateDatabase::kFileName).string(), SQLite::OPEN_READWRITE);
            db.exec(sql);
        }
        StartServer();
    }

    /// Rests every starter of the player's deck until far in the future.
    void RestEveryStarter(const Login& player, const CardList& deck) {
        std::string rests;
        for (const CardPtr& card : deck) {
            const auto place = static_cast<int>(card->d.front().position);
            if (place < static_cast<int>(Baseball::Position::STARTER_1) ||
                place > static_cast<int>(Baseball::Position::STARTER_5)) {
                continue;
            }
            rests += "INSERT INTO pvp_card_rests VALUES (" + std::to_string(User(player)->id) + ", " +
                     std::to_string(card->id) + ", 4102444800);";
        }
        ASSERT_FALSE(rests.empty());
        InDatabase(rests);
    }
};

TEST_F(PvpHandlersTest, TwoPlayersPollingAreGivenOneRoomWithTheSameKeysSeedAndOrder) {
    const Login first = Server().PrepareAccount("veteran");
    const Login second = Server().PrepareAccount("veteran");

    const BattleMatchingAutoResponse waiting = Poll(first);
    ASSERT_TRUE(waiting.quickRoom);
    EXPECT_TRUE(waiting.quickRoom->IsWaiting());

    const BattleMatchingAutoResponse guest = Poll(second);
    const BattleMatchingAutoResponse host = Poll(first);
    const BattleMatchingAutoResponse hostAgain = Poll(first);
    ASSERT_TRUE(guest.quickRoom && host.quickRoom && hostAgain.quickRoom);
    const QuickRoomModel& g = *guest.quickRoom;
    const QuickRoomModel& h = *host.quickRoom;
    EXPECT_EQ(g.type, 2);
    EXPECT_EQ(h.type, 1);
    EXPECT_EQ(g.quickRoomId, h.quickRoomId);
    EXPECT_EQ(hostAgain.quickRoom->quickRoomId, h.quickRoomId) << "a repeated poll answers with the same room";
    EXPECT_NE(guest.seed, 0);
    EXPECT_EQ(guest.seed, host.seed);
    EXPECT_EQ(hostAgain.seed, host.seed);
    EXPECT_EQ(g.s.size(), 4U);
    EXPECT_EQ(g.c.size(), 16U);
    EXPECT_EQ(g.h.size(), 32U);
    EXPECT_EQ(g.s, h.s);
    EXPECT_EQ(g.c, h.c);
    EXPECT_EQ(g.h, h.h);
    EXPECT_EQ(g.battingFirst, h.battingFirst);
    EXPECT_EQ(g.stadiumId, h.stadiumId);
    EXPECT_GE(g.inning, 1U);
    EXPECT_LE(g.inning, 9U);
    EXPECT_TRUE(g.nodeHost.starts_with("wss://")) << g.nodeHost;
    EXPECT_FALSE(g.IsWaiting());

    // Each is given both decks, the same on both sides, and only against the room's other member.
    const BattleDeckResponse guestDecks = Send(BattleDeckRequest{.target = h.hostUserId}, second);
    const BattleDeckResponse hostDecks = Send(BattleDeckRequest{.target = h.hostUserId}, first);
    EXPECT_NE(hostDecks.Error, Network::ErrorCode::NO_ERROR) << "the host named himself";
    const BattleDeckResponse hostRight = Send(BattleDeckRequest{.target = h.clientUserId}, first);
    ASSERT_EQ(guestDecks.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_EQ(hostRight.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_EQ(guestDecks.myDeck.size(), hostRight.targetDeck.size());
    for (size_t i = 0; i < guestDecks.myDeck.size(); ++i) {
        EXPECT_EQ(guestDecks.myDeck[i]->id, hostRight.targetDeck[i]->id);
        EXPECT_EQ(guestDecks.myDeck[i]->starter, hostRight.targetDeck[i]->starter);
    }
    // So are the combos in force of each side, which the starting rosters earn.
    const auto same = [](const std::vector<ApplyCharaComboModel>& a, const std::vector<ApplyCharaComboModel>& b) {
        return std::ranges::equal(a, b, [](const ApplyCharaComboModel& x, const ApplyCharaComboModel& y) {
            return x.charaCombo && y.charaCombo && x.charaCombo->id == y.charaCombo->id &&
                   x.applyUserCharaIdList == y.applyUserCharaIdList;
        });
    };
    EXPECT_FALSE(guestDecks.myCharaComboList.empty());
    EXPECT_FALSE(hostRight.myCharaComboList.empty());
    EXPECT_TRUE(same(guestDecks.myCharaComboList, hostRight.targetCharaComboList));
    EXPECT_TRUE(same(guestDecks.targetCharaComboList, hostRight.myCharaComboList));

    // The judge: per judgement, the host is right and both get one new seed.
    const BattlePvPJudgeResponse hostJudge = Send(BattlePvPJudgeRequest{.judgeCount = 1}, first);
    const BattlePvPJudgeResponse guestJudge = Send(BattlePvPJudgeRequest{.judgeCount = 1}, second);
    EXPECT_TRUE(hostJudge.judge);
    EXPECT_FALSE(guestJudge.judge);
    EXPECT_NE(hostJudge.seed, 0);
    EXPECT_EQ(hostJudge.seed, guestJudge.seed);
}

TEST_F(PvpHandlersTest, APlayerAloneMeetsAComputerUserAfterAFewPollsAndTheTutorialAtOnce) {
    const Login alone = Server().PrepareAccount("veteran");
    int polls = 0;
    BattleMatchingAutoResponse reply;
    do {
        reply = Poll(alone);
        ++polls;
    } while (reply.quickRoom && reply.quickRoom->IsWaiting() && polls < 10);
    ASSERT_TRUE(reply.quickRoom);
    EXPECT_GT(polls, 1) << "a few polls wait for a player first";
    EXPECT_EQ(reply.quickRoom->type, 3);
    EXPECT_NE(reply.quickRoom->targetCpuUserId, 0U);
    EXPECT_NE(reply.seed, 0);

    const Login learner = Server().PrepareAccount("veteran");
    const BattleMatchingTutorialResponse tutorial = Send(BattleMatchingTutorialRequest{}, learner);
    ASSERT_TRUE(tutorial.quickRoom);
    EXPECT_EQ(tutorial.quickRoom->type, 3);
}

TEST_F(PvpHandlersTest, TheTutorialMatchPaysOncePerAccountAndOnlyAsTheTutorialsResult) {
    const Login learner = Server().PrepareAccount("veteran");
    const int64_t money = User(learner)->money;
    const BattleMatchingTutorialResponse tutorial = Send(BattleMatchingTutorialRequest{}, learner);
    ASSERT_TRUE(tutorial.quickRoom);
    const uint32_t opponent = tutorial.quickRoom->targetCpuUserId;
    EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = opponent, .win = 1}}, learner).Error,
              Network::ErrorCode::INVALID_RESULT)
        << "the tutorial's room is no league match";
    const BattlePvpResultTutorialRequest won{{.toUserId = opponent, .win = 1}};
    const BattlePvpResultTutorialResponse first = Send(won, learner);
    ASSERT_EQ(first.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_TRUE(first.user);
    EXPECT_EQ(first.user->money, money + 3000);
    EXPECT_EQ(Send(won, learner).user->money, money + 3000) << "the same result again is answered, not paid";

    // Matched and won again at once, as often as one likes: neither a new tutorial room nor its pay.
    for (int again = 0; again < 3; ++again) {
        EXPECT_EQ(Send(BattleMatchingTutorialRequest{}, learner).Error,
                  Network::ErrorCode::USER_BATTLE_DATA_EXISTS_ALREADY);
        EXPECT_EQ(Send(BattlePvpResultTutorialRequest{{.toUserId = opponent, .win = 1}}, learner).user->money,
                  money + 3000);
    }
    EXPECT_EQ(Server().Money(User(learner)->id), money + 3000);
    EXPECT_EQ(Server().LeagueRecord(User(learner)->id), (std::array<int, 3>{0, 0, 0}));
    EXPECT_TRUE(ServerLogged("tutorial-matching")) << "each refusal has its line";
}

TEST_F(PvpHandlersTest, ALeagueMatchCountsInTheStandingWhicheverResultReportsIt) {
    // A league match lost against a computer-run user, reported as the tutorial's result: it was paid as a loss and
    // left the standing, the rating and the season's record as if it had never been played.
    const Login player = Server().PrepareAccount("veteran");
    const BattleMatchingAutoResponse room = PollUntilRoom(player);
    ASSERT_TRUE(room.quickRoom);
    const uint32_t user = User(player)->id;
    const int64_t money = User(player)->money;
    PlayAgainstComputer(player, *room.quickRoom, 0, 2);
    const uint32_t opponent = room.quickRoom->targetCpuUserId;
    const BattlePvpResultTutorialResponse lost =
        Send(BattlePvpResultTutorialRequest{{.toUserId = opponent, .win = -1}}, player);
    ASSERT_EQ(lost.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_TRUE(lost.user && lost.user->pvp);
    EXPECT_LT(lost.user->pvp->ratingPoint, 1000U) << "the loss lowers the rating";
    EXPECT_EQ(Server().Money(user), money + 1000);
    EXPECT_EQ(Server().LeagueRecord(user), (std::array<int, 3>{0, 0, 1}));

    const BattlePvpResultResponse again = Send(BattlePvpResultRequest{{.toUserId = opponent, .win = -1}}, player);
    ASSERT_EQ(again.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(Server().Money(user), money + 1000) << "counted once";
    EXPECT_EQ(Server().LeagueRecord(user), (std::array<int, 3>{0, 0, 1}));
}

TEST_F(PvpHandlersTest, AWaitLeftWithoutACancelCountsNeitherItsPollsNorItsTimeInTheNextWait) {
    const auto pollsToARoom = [this](const Login& login) {
        int polls = 0;
        BattleMatchingAutoResponse reply;
        do {
            reply = Poll(login);
            ++polls;
        } while (reply.quickRoom && reply.quickRoom->IsWaiting() && polls < 10);
        EXPECT_TRUE(reply.quickRoom && !reply.quickRoom->IsCancel()) << "the matching was given up";
        EXPECT_EQ(reply.quickRoom ? reply.quickRoom->type : 0, 3) << "a computer-run user";
        return polls;
    };
    const int fresh = pollsToARoom(Server().PrepareAccount("veteran"));

    const Login player = Server().PrepareAccount("veteran");
    ASSERT_TRUE(Poll(player).quickRoom->IsWaiting());
    ASSERT_TRUE(Poll(player).quickRoom->IsWaiting());
    Server().MoveClock(5);
    ASSERT_TRUE(Poll(player).quickRoom->IsWaiting()) << "polls a few seconds apart are one wait";
    // The lobby was left without a cancel (the app was closed); the player comes back to the matching much later.
    Server().MoveClock(10 * 60);
    EXPECT_EQ(pollsToARoom(player), fresh);
}

TEST_F(PvpHandlersTest, ACancelLeavesTheQueueAndACancelAfterMatchingIsAnsweredWithTheRoomAndThenItsSeed) {
    const Login first = Server().PrepareAccount("veteran");
    const Login second = Server().PrepareAccount("veteran");
    ASSERT_TRUE(Poll(first).quickRoom->IsWaiting());
    EXPECT_FALSE(Bare<BattleCancelResponse>(first).quickRoom);
    EXPECT_TRUE(Poll(second).quickRoom->IsWaiting()) << "the first left the queue";

    const BattleMatchingAutoResponse guest = Poll(first);  // the second waits; the first is matched with him
    ASSERT_FALSE(guest.quickRoom->IsWaiting());
    const BattleCancelResponse late = Bare<BattleCancelResponse>(second);
    ASSERT_TRUE(late.quickRoom);
    EXPECT_EQ(late.quickRoom->quickRoomId, guest.quickRoom->quickRoomId);
    const BattleMatchingAutoResponse next = Poll(second);
    ASSERT_TRUE(next.quickRoom);
    EXPECT_EQ(next.quickRoom->quickRoomId, guest.quickRoom->quickRoomId);
    EXPECT_EQ(next.seed, guest.seed);
}

TEST_F(PvpHandlersTest, AFriendRoomIsJoinedByItsNumberWithItsSettingsAndAWrongNumberFails) {
    const Login host = Server().PrepareAccount("veteran");
    const Login guest = Server().PrepareAccount("veteran");
    BattleCreateRoomRequest create{.stadiumId = 3, .inning = 3, .battingFirst = 1};
    const BattleCreateRoomResponse made = Send(create, host);
    ASSERT_TRUE(made.quickRoom);
    const uint32_t number = made.quickRoom->quickRoomId;
    EXPECT_GE(number, 1U);
    EXPECT_LE(number, 99999U);
    EXPECT_TRUE(made.quickRoom->IsWaiting());
    create.roomNumber = number;
    EXPECT_TRUE(Send(create, host).quickRoom->IsWaiting()) << "the repeated call is a poll";

    const uint32_t wrong = number == 99999 ? 1 : number + 1;
    EXPECT_EQ(Send(BattleMatchingManualRequest{.quickRoomId = wrong}, guest).Error, Network::ErrorCode::NOT_EXIST_ROOM);
    const BattleMatchingManualResponse joined = Send(BattleMatchingManualRequest{.quickRoomId = number}, guest);
    ASSERT_TRUE(joined.quickRoom);
    EXPECT_EQ(joined.quickRoom->type, 2);
    EXPECT_EQ(joined.quickRoom->stadiumId, 3U);
    EXPECT_EQ(joined.quickRoom->inning, 3U);
    EXPECT_EQ(joined.quickRoom->battingFirst, 1U);
    const BattleCreateRoomResponse formed = Send(create, host);
    ASSERT_TRUE(formed.quickRoom);
    EXPECT_FALSE(formed.quickRoom->IsWaiting());
    EXPECT_EQ(formed.quickRoom->type, 1);
    EXPECT_EQ(formed.seed, joined.seed);
    EXPECT_EQ(Send(BattleDeckFriendRequest{}, guest).targetUser->id, formed.quickRoom->hostUserId);

    // A room given up before anyone joins frees its number.
    const Login other = Server().PrepareAccount("veteran");
    const BattleCreateRoomResponse second = Send(BattleCreateRoomRequest{.stadiumId = 1, .inning = 9}, other);
    ASSERT_TRUE(second.quickRoom);
    EXPECT_FALSE(Bare<BattleCancelFriendResponse>(other).quickRoom);
    const Login late = Server().PrepareAccount("veteran");
    EXPECT_EQ(Send(BattleMatchingManualRequest{.quickRoomId = second.quickRoom->quickRoomId}, late).Error,
              Network::ErrorCode::NOT_EXIST_ROOM);
}

TEST_F(PvpHandlersTest, AFriendMatchThatOneMemberLeavesIsTheWinOfTheOtherThoughHisClientNeverReportsIt) {
    const Login host = Server().PrepareAccount("veteran");
    const Login guest = Server().PrepareAccount("veteran");
    const auto packs = [&] { return Send(PackInfoRequest{}, host).userCardPacks.size(); };
    const int64_t money = User(host)->money;
    const size_t packsBefore = packs();
    // The guest's app is killed and the host's client goes home from its time-out without reporting anything: what
    // the relay saw decides the match.
    const auto leave = [&](bool started, bool carried) {
        BattleCreateRoomRequest create{.stadiumId = 1, .inning = 1, .battingFirst = 1};
        const BattleCreateRoomResponse made = Send(create, host);
        EXPECT_TRUE(made.quickRoom);
        if (!made.quickRoom) return;
        create.roomNumber = made.quickRoom->quickRoomId;
        const BattleMatchingManualResponse joined =
            Send(BattleMatchingManualRequest{.quickRoomId = create.roomNumber}, guest);
        const BattleCreateRoomResponse formed = Send(create, host);
        EXPECT_TRUE(joined.quickRoom && formed.quickRoom && !formed.quickRoom->IsWaiting());
        if (!joined.quickRoom || !formed.quickRoom) return;
        // The match scene's first word that the client is there.
        if (started) EXPECT_EQ(Send(UserFriendMatchAliveRequest{}, host).Error, Network::ErrorCode::NO_ERROR);
        std::shared_ptr<Network::WebSocket> hostSocket = JoinRelay(*formed.quickRoom, 1);
        std::shared_ptr<Network::WebSocket> guestSocket = JoinRelay(*joined.quickRoom, 2);
        ASSERT_TRUE(hostSocket && guestSocket);
        if (carried) Exchange(*hostSocket, *guestSocket, static_cast<int>(kLeastFramesPerPitch));
        guestSocket.reset();  // gone without a close
        EXPECT_TRUE(PumpUntil([&] {
            hostSocket->OnUpdate(m_RelayClock);
            return hostSocket->ReceiveCount() > 0;
        })) << "the host hears of it";
        hostSocket->Close(Network::RealtimeCode::SYNC_TIMEOUT);
        EXPECT_TRUE(PumpUntil([&] {
            hostSocket->OnUpdate(m_RelayClock);
            return Server().RelayCounts().rooms == 0;
        })) << "the relay lets the room go";
    };

    // Left in the lobby, before the match began: no match was played, and the room is given up as void.
    leave(false, true);
    EXPECT_EQ(User(host)->money, money);
    EXPECT_EQ(packs(), packsBefore);
    Bare<BattleInvalidResultResponse>(host);
    // Said to be under way, with nothing of it through the relay: no match was played either.
    leave(true, false);
    EXPECT_EQ(User(host)->money, money);
    EXPECT_EQ(packs(), packsBefore);
    Bare<BattleInvalidResultResponse>(host);

    leave(true, true);
    const std::shared_ptr<UserModel> after = User(host);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->money, money + 500) << "the friend match's money, once";
    EXPECT_EQ(packs(), packsBefore + 1) << "a win's pack";
    const BattleFriendResultResponse late =
        Send(BattleFriendResultRequest{.toUserId = User(guest)->id, .win = -1}, host);
    EXPECT_EQ(late.Error, Network::ErrorCode::NO_ERROR) << "a report that comes after all is answered";
    EXPECT_EQ(User(host)->money, money + 500) << "and changes nothing";
    EXPECT_EQ(packs(), packsBefore + 1);
}

TEST_F(PvpHandlersTest, AFriendResultPaysForAMatchThroughTheRelayAndAsManyADayAsTheAnswerTells) {
    const Login host = Server().PrepareAccount("veteran");
    const Login guest = Server().PrepareAccount("veteran");
    const uint32_t guestId = User(guest)->id;
    const int64_t money = User(host)->money;

    // A room formed a moment before, and nothing through the relay: no friend match was played.
    const auto unplayed = FriendRoom(host, guest);
    ASSERT_TRUE(unplayed.first && unplayed.second);
    EXPECT_EQ(Send(BattleFriendResultRequest{.toUserId = guestId, .win = 1}, host).Error,
              Network::ErrorCode::INVALID_RESULT);
    EXPECT_EQ(User(host)->money, money);
    EXPECT_TRUE(ServerLogged("friend-result"));
    Bare<BattleInvalidResultResponse>(host);
    Bare<BattleInvalidResultResponse>(guest);

    // Five played matches a day give their rewards, and each answer tells how many more will; the sixth gives none.
    // Before them, a match with fewer frames each way through the relay than an at-bat takes is taken and pays
    // nothing.
    for (int match = 0; match <= 6; ++match) {
        const auto [hostRoom, guestRoom] = FriendRoom(host, guest);
        ASSERT_TRUE(hostRoom && guestRoom);
        std::shared_ptr<Network::WebSocket> hostSocket = JoinRelay(*hostRoom, 1);
        std::shared_ptr<Network::WebSocket> guestSocket = JoinRelay(*guestRoom, 2);
        ASSERT_TRUE(hostSocket && guestSocket);
        Exchange(*hostSocket, *guestSocket, static_cast<int>(kLeastFramesPerPitch) - (match == 0 ? 1 : 0));
        const BattleFriendResultRequest won{.toUserId = guestId, .win = 1};
        const BattleFriendResultResponse reply = Send(won, host);
        ASSERT_EQ(reply.Error, Network::ErrorCode::NO_ERROR) << "match " << match;
        const int64_t paid = std::min(match, 5) * 500;
        const bool rewarded = match >= 1 && match <= 5;
        EXPECT_EQ(reply.user->money, money + paid) << "match " << match;
        EXPECT_EQ(reply.incentiveRest, std::max(0, 5 - match)) << "match " << match;
        EXPECT_EQ(reply.coinDetail.at("MATCH_RESULT")[1], rewarded ? "500" : "0") << "match " << match;
        EXPECT_EQ(reply.addExperience, rewarded ? 10 : 0) << "match " << match;
        const BattleFriendResultResponse again = Send(won, host);
        EXPECT_EQ(again.user->money, money + paid) << "a repeated result is answered as the first";
        EXPECT_EQ(again.coinDetail.at("MATCH_RESULT")[1], reply.coinDetail.at("MATCH_RESULT")[1]);
        EXPECT_EQ(Send(BattleFriendResultRequest{.toUserId = User(host)->id, .win = -1}, guest).Error,
                  Network::ErrorCode::NO_ERROR);
        hostSocket->Close(Network::RealtimeCode::NORMAL);
        guestSocket->Close(Network::RealtimeCode::NORMAL);
        EXPECT_TRUE(PumpUntil([&] {
            hostSocket->OnUpdate(m_RelayClock);
            guestSocket->OnUpdate(m_RelayClock);
            return Server().RelayCounts().rooms == 0;
        }));
    }
    // The next day gives its own five.
    Server().MoveClock(24 * 3600);
    const auto [hostRoom, guestRoom] = FriendRoom(host, guest);
    ASSERT_TRUE(hostRoom && guestRoom);
    std::shared_ptr<Network::WebSocket> hostSocket = JoinRelay(*hostRoom, 1);
    std::shared_ptr<Network::WebSocket> guestSocket = JoinRelay(*guestRoom, 2);
    ASSERT_TRUE(hostSocket && guestSocket);
    Exchange(*hostSocket, *guestSocket, static_cast<int>(kLeastFramesPerPitch));
    const BattleFriendResultResponse nextDay = Send(BattleFriendResultRequest{.toUserId = guestId, .win = 1}, host);
    EXPECT_EQ(nextDay.user->money, money + 6 * 500);
    EXPECT_EQ(nextDay.incentiveRest, 4);
}

TEST_F(PvpHandlersTest, AResultSentAgainAfterALostAnswerIsAnsweredWithTheFirstAnswerWhole) {
    // The answer as it came, without the time of the call.
    const auto answer = [this](const auto& request, const Login& login) {
        std::optional<Engine::Value> message =
            Call(std::decay_t<decltype(request)>::EntryPoint.partialUrl, Network::Message::Pack(request), login);
        EXPECT_TRUE(message);
        if (!message) return Engine::Value();
        message->Erase("now");
        EXPECT_EQ((*message)["error"].ToInt().value_or(0), 0) << Engine::EncodeJson(*message);
        return *message;
    };
    const auto packsOf = [](const Engine::Value& reply) { return reply["newCardPacks"].Size(); };

    const Login player = Server().PrepareAccount("veteran");
    const BattleMatchingAutoResponse room = PollUntilRoom(player);
    ASSERT_TRUE(room.quickRoom);
    PlayAgainstComputer(player, *room.quickRoom, 4, 1);
    const BattlePvpResultRequest league{{.toUserId = room.quickRoom->targetCpuUserId, .win = 1, .score = 4}};
    const Engine::Value first = answer(league, player);
    ASSERT_GT(packsOf(first), 0U) << "the win gives a pack";
    EXPECT_EQ(Engine::EncodeJson(answer(league, player)), Engine::EncodeJson(first));

    const Login host = Server().PrepareAccount("veteran");
    const Login guest = Server().PrepareAccount("veteran");
    const auto [hostRoom, guestRoom] = FriendRoom(host, guest);
    ASSERT_TRUE(hostRoom && guestRoom);
    std::shared_ptr<Network::WebSocket> hostSocket = JoinRelay(*hostRoom, 1);
    std::shared_ptr<Network::WebSocket> guestSocket = JoinRelay(*guestRoom, 2);
    ASSERT_TRUE(hostSocket && guestSocket);
    Exchange(*hostSocket, *guestSocket, static_cast<int>(kLeastFramesPerPitch));
    const BattleFriendResultRequest friendly{.toUserId = User(guest)->id, .win = 1};
    const Engine::Value won = answer(friendly, host);
    ASSERT_GT(packsOf(won), 0U) << "the win gives a pack";
    // Across a restart too: the first answer is kept with the result's work.
    StopServer();
    StartServer();
    EXPECT_EQ(Engine::EncodeJson(answer(friendly, host)), Engine::EncodeJson(won));
}

TEST_F(PvpHandlersTest, ALeagueMatchThatBothPlayersLeaveIsVoidButOneLeftByOneOfThemRunsOn) {
    const Login first = Server().PrepareAccount("veteran");
    const Login second = Server().PrepareAccount("veteran");
    Poll(first);
    const BattleMatchingAutoResponse guest = Poll(second);
    const BattleMatchingAutoResponse host = Poll(first);
    ASSERT_TRUE(guest.quickRoom && host.quickRoom);
    std::shared_ptr<Network::WebSocket> hostSocket = JoinRelay(*host.quickRoom, 1);
    std::shared_ptr<Network::WebSocket> guestSocket = JoinRelay(*guest.quickRoom, 2);
    ASSERT_TRUE(hostSocket && guestSocket);
    Exchange(*hostSocket, *guestSocket);
    guestSocket->Close(Network::RealtimeCode::FORCE);
    EXPECT_TRUE(PumpUntil([&] {
        guestSocket->OnUpdate(m_RelayClock);
        hostSocket->OnUpdate(m_RelayClock);
        return hostSocket->ReceiveCount() > 0;
    }));
    EXPECT_TRUE(Bare<BattleCheckDigestResponse>(second).quickRoom) << "the one who left may come back";

    // Both clients end a match whose differences reached their limit, and go.
    hostSocket->Close(Network::RealtimeCode::FORCE);
    EXPECT_TRUE(PumpUntil([&] {
        hostSocket->OnUpdate(m_RelayClock);
        return Server().RelayCounts().rooms == 0;
    }));
    for (const Login& player : {first, second}) {
        const BattleCheckDigestResponse offered = Bare<BattleCheckDigestResponse>(player);
        EXPECT_FALSE(offered.quickRoom) << "nothing to take up again";
        EXPECT_FALSE(offered.userList) << "nor an ended match to see";
    }
    const BattlePvpResultResponse late =
        Send(BattlePvpResultRequest{{.toUserId = host.quickRoom->clientUserId, .win = 1}}, first);
    EXPECT_EQ(late.Error, Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH) << "it says that the match is void";
    EXPECT_EQ(late.ErrorRedirect, Network::ErrorRedirect::HOME);
    EXPECT_EQ(Server().LeagueRecord(host.quickRoom->hostUserId), (std::array<int, 3>{0, 0, 0}))
        << "a result that comes after all counts for nothing";
}

TEST_F(PvpHandlersTest, AResultChangesTheStandingAndGivesItsRewardsOnce) {
    const Login player = Server().PrepareAccount("veteran");
    const BattleMatchingAutoResponse room = PollUntilRoom(player);
    ASSERT_TRUE(room.quickRoom);
    const int64_t money = User(player)->money;

    EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = 1, .win = 1}}, player).Error,
              Network::ErrorCode::INVALID_RESULT);
    PlayAgainstComputer(player, *room.quickRoom, 4, 1);
    const BattlePvpResultRequest result{{.toUserId = room.quickRoom->targetCpuUserId, .win = 1, .score = 4}};
    const BattlePvpResultResponse first = Send(result, player);
    ASSERT_EQ(first.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_TRUE(first.leagueRecord);
    EXPECT_EQ(first.leagueRecord->totalWin, 1U);
    EXPECT_EQ(first.leagueRecord->winStreak, 1U);
    ASSERT_TRUE(first.user);
    EXPECT_EQ(first.user->money, money + 3000);
    ASSERT_TRUE(first.user->pvp);
    EXPECT_EQ(first.user->pvp->ratingPoint, 1000U + 24U) << "a win moves the rating from the start";
    const std::vector<std::string>& row = first.coinDetail.at("MATCH_RESULT");
    ASSERT_EQ(row.size(), 4U);
    EXPECT_EQ(row[1], "3000");
    EXPECT_EQ(row[3], "30") << "the scout points of a win";
    EXPECT_EQ(first.highlightPoint, -1) << "no highlight was sent";
    EXPECT_FALSE(first.isFollowTargetUser);
    const BattlePvpResultResponse again = Send(result, player);
    EXPECT_EQ(again.leagueRecord->totalWin, 1U) << "a repeated result is applied once";
    EXPECT_EQ(again.user->money, money + 3000);
    EXPECT_EQ(again.user->pvp->ratingPoint, 1000U + 24U);
    // A later result that says otherwise answers as the first did: what the match granted.
    const BattlePvpResultResponse other =
        Send(BattlePvpResultRequest{{.toUserId = room.quickRoom->targetCpuUserId, .win = -1}}, player);
    EXPECT_EQ(other.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(other.coinDetail.at("MATCH_RESULT"), row);
    EXPECT_EQ(other.addExperience, first.addExperience);
    EXPECT_EQ(Server().LeagueRecord(User(player)->id), (std::array<int, 3>{1, 0, 0}));
    EXPECT_FALSE(Bare<BattleCheckDigestResponse>(player).quickRoom) << "no match runs";
    EXPECT_EQ(Send(BattleSaveDigestRequest{.strike = 1}, player).Error, Network::ErrorCode::NO_ERROR)
        << "a pitch reported after the game set is taken and changes nothing";
}

TEST_F(PvpHandlersTest, TheTeamRecordIsTheBattingAndEarnedRunAverageOfTheLatestLeagueMatches) {
    const Login player = Server().PrepareAccount("veteran");
    ASSERT_TRUE(User(player)->teamRecord);
    EXPECT_EQ(User(player)->teamRecord->era, "-.--") << "before any match";
    const auto play = [&](int atBats, int hits, int outs, int earned) {
        const BattleMatchingAutoResponse room = PollUntilRoom(player);
        ASSERT_TRUE(room.quickRoom);
        PlayAgainstComputer(player, *room.quickRoom, 4, 1);
        BattlePvpResultRequest result{{.toUserId = room.quickRoom->targetCpuUserId, .win = 1, .score = 4}};
        result.battingRecords = {{.UserCharaId = 1, .AtBats = atBats - 1, .Hits = hits},
                                 {.UserCharaId = 2, .AtBats = 1, .Hits = 0}};
        result.pitchingRecords = {{.UserCharaId = 3, .OutCount = outs, .Er = earned}};
        ASSERT_EQ(Send(result, player).Error, Network::ErrorCode::NO_ERROR);
        ASSERT_EQ(Send(result, player).Error, Network::ErrorCode::NO_ERROR) << "a repeated result counts once";
    };
    play(30, 9, 27, 2);
    ASSERT_TRUE(User(player)->teamRecord);
    EXPECT_NEAR(User(player)->teamRecord->battingAverage, 0.3F, 1e-6F);
    EXPECT_EQ(User(player)->teamRecord->era, "2.00");
    play(34, 8, 27, 5);
    EXPECT_NEAR(User(player)->teamRecord->battingAverage, 17.0F / 64.0F, 1e-6F);
    EXPECT_EQ(User(player)->teamRecord->era, "3.50");
    // Only the latest five count: four more matches of ten at-bats without a hit push the first out.
    for (int i = 0; i < 4; ++i) play(10, 0, 27, 0);
    EXPECT_NEAR(User(player)->teamRecord->battingAverage, 8.0F / 74.0F, 1e-6F);
    EXPECT_EQ(User(player)->teamRecord->era, "1.00");
}

TEST_F(PvpHandlersTest, EachCardCarriesItsRecentRecordOverItsOwnersLatestLeagueMatchesInWhichItPlayed) {
    const Login player = Server().PrepareAccount("veteran");
    // Each match is won by solo home runs of the player's first batters and then one-pitch ground outs, nine innings
    // of them, or eight when the player's side bats last. Returns its plate appearances.
    const auto win = [&](int runs) {
        const BattleMatchingAutoResponse room = PollUntilRoom(player);
        EXPECT_TRUE(room.quickRoom);
        if (!room.quickRoom) return 0;
        PlayAgainstComputer(player, *room.quickRoom, runs, 0);
        const BattlePvpResultRequest result{
            {.toUserId = room.quickRoom->targetCpuUserId, .win = 1, .score = static_cast<uint32_t>(runs)}};
        EXPECT_EQ(Send(result, player).Error, Network::ErrorCode::NO_ERROR);
        EXPECT_EQ(Send(result, player).Error, Network::ErrorCode::NO_ERROR) << "a repeated result counts once";
        return runs + 3 * (room.quickRoom->battingFirst == 1 ? 9 : 8);
    };
    // The at-bats of the batting slot in a match of so many plate appearances.
    const auto atBats = [](int slot, int appearances) { return (appearances - slot) / 9 + 1; };
    const auto cards = [&] {
        std::map<int, CardPtr> bySlot;  // batting slots 1 to 9, and 0 for the pitcher who got outs
        std::vector<CardPtr> others;
        for (const CardPtr& card : Bare<DeckListResponse>(player).list) {
            const UserCharaDeckModel* place = card->CurrentDeck();
            if (place && place->lineup) {
                bySlot[*place->lineup] = card;
            } else if (card->rr && card->rr->outCount > 0) {
                EXPECT_FALSE(bySlot.contains(0)) << "one pitcher pitched";
                bySlot[0] = card;
            } else {
                others.push_back(card);
            }
        }
        return std::pair(bySlot, others);
    };
    const auto batting = [](const CardPtr& card) {
        return card && card->rr ? std::tuple(card->rr->atBats, card->rr->hits, card->rr->homeRuns, card->rr->rbi)
                                : std::tuple(-1, -1, -1, -1);
    };
    for (const CardPtr& card : Bare<DeckListResponse>(player).list) {
        EXPECT_FALSE(card->rr) << "card " << card->id << " has played no match";
    }
    const int first = win(2);
    {
        const auto [bySlot, others] = cards();
        ASSERT_TRUE(bySlot.contains(1) && bySlot.contains(2) && bySlot.contains(0));
        EXPECT_EQ(batting(bySlot.at(1)), std::tuple(atBats(1, first), 1, 1, 1));
        EXPECT_EQ(batting(bySlot.at(2)), std::tuple(atBats(2, first), 1, 1, 1));
        EXPECT_EQ(batting(bySlot.at(3)), std::tuple(atBats(3, first), 0, 0, 0));
        // The starter got all 27 outs of a shutout.
        const UserCharaRecentRecordModel& pitched = *bySlot.at(0)->rr;
        EXPECT_EQ(std::tuple(pitched.outCount, pitched.earnedRun, pitched.win, pitched.save, pitched.strikeout),
                  std::tuple(27, 0, 1, 0, 0));
        ASSERT_FALSE(others.empty());
        for (const CardPtr& card : others) EXPECT_FALSE(card->rr) << "card " << card->id << " did not play";
    }
    // The records are the server's: they are there after a restart.
    StopServer();
    StartServer();
    EXPECT_EQ(batting(cards().first[1]), std::tuple(atBats(1, first), 1, 1, 1));
    // Five more matches: the first falls out of the latest five.
    std::array<int, 2> later{};
    for (int match = 0; match < 5; ++match) {
        const int appearances = win(1);
        later[0] += atBats(1, appearances);
        later[1] += atBats(2, appearances);
    }
    const std::map<int, CardPtr> bySlot = cards().first;
    EXPECT_EQ(batting(bySlot.at(1)), std::tuple(later[0], 5, 5, 5));
    EXPECT_EQ(batting(bySlot.at(2)), std::tuple(later[1], 0, 0, 0));
    ASSERT_TRUE(bySlot.at(0) && bySlot.at(0)->rr);
    EXPECT_EQ(bySlot.at(0)->rr->outCount % 27, 0);
}

TEST_F(PvpHandlersTest, AWinsExperienceThatReachesARankGivesTheRanksRewardOnce) {
    const Login player = Server().PrepareAccount("rankedge");
    const int64_t money = User(player)->money;
    const BattleMatchingAutoResponse room = PollUntilRoom(player);
    ASSERT_TRUE(room.quickRoom);
    PlayAgainstComputer(player, *room.quickRoom, 4, 1);
    const BattlePvpResultRequest result{{.toUserId = room.quickRoom->targetCpuUserId, .win = 1, .score = 4}};
    const BattlePvpResultResponse first = Send(result, player);
    ASSERT_EQ(first.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_TRUE(first.user);
    EXPECT_EQ(first.user->level, 3U);
    EXPECT_EQ(first.user->money, money + 3000 + 1500) << "the win's money and rank 3's reward";
    EXPECT_EQ(Send(result, player).user->money, money + 3000 + 1500) << "a repeated result gives neither again";
}

TEST_F(PvpHandlersTest, TheWinThatCompletesTheGroupLeaguesRouteOpensTheLeagueOfTheWholeMap) {
    const auto play = [&](const Login& player, int win) {
        const BattleMatchingAutoResponse room = PollUntilRoom(player);
        EXPECT_TRUE(room.quickRoom);
        if (!room.quickRoom) return LeagueMode::TRIAL;
        PlayAgainstComputer(player, *room.quickRoom, win > 0 ? 4 : 1, win > 0 ? 1 : 4);
        const BattlePvpResultResponse reply =
            Send(BattlePvpResultRequest{{.toUserId = room.quickRoom->targetCpuUserId, .win = win, .score = 4}}, player);
        EXPECT_EQ(reply.Error, Network::ErrorCode::NO_ERROR);
        return reply.user && reply.user->pvp ? reply.user->pvp->leagueMode : LeagueMode::TRIAL;
    };
    // The first region of the route won: the group league goes on to the next.
    const Login first = Server().PrepareAccount("groupwon");
    EXPECT_EQ(play(first, 1), LeagueMode::GROUP);
    // The last region of the route: a loss leaves the group league, the win that takes it ends it.
    const Login last = Server().PrepareAccount("routeend");
    ASSERT_EQ(User(last)->pvp->leagueMode, LeagueMode::GROUP);
    EXPECT_EQ(play(last, -1), LeagueMode::GROUP);
    EXPECT_EQ(play(last, 1), LeagueMode::REGION);
    EXPECT_EQ(User(last)->pvp->leagueMode, LeagueMode::REGION);
}

TEST_F(PvpHandlersTest, AResultAgainstTheComputerIsTakenOnlyForAMatchPlayedToItsEndAsItsAtBatsTellIt) {
    struct Case {
        const char* what;
        int innings;  // -1 for the whole match
        int secondsPerPitch;
        int runs;
        int opponentRuns;
        BattlePvpResultRequest result;
        bool taken;
    };
    const Case cases[] = {
        {"nothing reported", 0, 8, 0, 0, {{.win = 1}}, false},
        {"half a match", 4, 8, 2, 0, {{.win = 1}}, false},
        {"the whole match at once", -1, 0, 2, 0, {{.win = 1}}, false},
        {"faster than a pitch can be played", -1, 3, 2, 0, {{.win = 1}}, false},
        // Each at-bat of one pitch: a pitch and a plate appearance.
        {"faster than plate appearances of a pitch can be played", -1, 6, 2, 0, {{.win = 1}}, false},
        {"a loss reported as a win", -1, 8, 0, 2, {{.win = 1}}, false},
        {"a give-up won from the computer", 1, 8, 0, 0, {{.win = 1, .giveup = 1}}, false},
        {"won as played", -1, 8, 2, 0, {{.win = 1}}, true},
        {"won as fast as plate appearances of a pitch can be played", -1, 7, 2, 0, {{.win = 1}}, true},
        {"drawn as played", -1, 8, 1, 1, {{.win = 0}}, true},
        {"given up after an inning", 1, 8, 0, 0, {{.win = -1, .giveup = 1}}, true},
        {"given up before its first at-bat", 0, 8, 0, 0, {{.win = -1, .giveup = 1}}, true},
    };
    for (const Case& c : cases) {
        const Login player = Server().PrepareAccount("veteran");
        const uint32_t id = User(player)->id;
        const int64_t money = Server().Money(id);
        const BattleMatchingAutoResponse room = PollUntilRoom(player);
        ASSERT_TRUE(room.quickRoom) << c.what;
        PlayAgainstComputer(player, *room.quickRoom, c.runs, c.opponentRuns, c.innings, c.secondsPerPitch);
        BattlePvpResultRequest result = c.result;
        result.toUserId = room.quickRoom->targetCpuUserId;
        const BattlePvpResultResponse reply = Send(result, player);
        EXPECT_EQ(reply.Error, c.taken ? Network::ErrorCode::NO_ERROR : Network::ErrorCode::INVALID_RESULT) << c.what;
        if (c.taken) {
            // A loss pays the loss's money, but a match given up before any at-bat was not played: it only counts.
            // One given up later pays once the rest of it could have been played.
            const bool unplayed = c.innings == 0;
            const bool later = !unplayed && c.result.giveup != 0;
            EXPECT_EQ(reply.coinDetail.at("MATCH_RESULT")[1],
                      unplayed || later ? "0" : std::to_string(Server().Money(id) - money))
                << c.what;
            if (later) {
                EXPECT_EQ(Server().Money(id), money) << c.what;
                Server().MoveClock(60 * 60);
                Bare<BattleCheckDigestResponse>(player);
            }
            EXPECT_EQ(Server().Money(id), money + (unplayed           ? 0
                                                   : c.result.win > 0 ? 3000
                                                   : c.result.win < 0 ? 1000
                                                                      : 1500))
                << c.what;
            const std::array<int, 3> record = Server().LeagueRecord(id);
            EXPECT_EQ(record[0] + record[1] + record[2], 1) << c.what << ": it counts";
            continue;
        }
        EXPECT_EQ(Server().Money(id), money) << c.what;
        EXPECT_EQ(Server().LeagueRecord(id), (std::array<int, 3>{0, 0, 0})) << c.what;
        EXPECT_TRUE(Bare<BattleCheckDigestResponse>(player).quickRoom) << c.what << ": the match still runs";
    }
    EXPECT_TRUE(ServerLogged("sooner than its"));
}

TEST_F(PvpHandlersTest, AGiveUpPaysOnlyForAnAtBatPlayedAndOnlyOnceTheRestOfTheMatchCouldHaveBeenPlayed) {
    // Against the computer: the lead-off man's at-bat cut off as if by the half's end, three seconds after the room
    // formed, then a give-up; and in the next room one real out, then a give-up.
    const Login player = Server().PrepareAccount("veteran");
    const uint32_t id = User(player)->id;
    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "after a cut-off at-bat" : "after an out");
        const BattleMatchingAutoResponse room = PollUntilRoom(player);
        ASSERT_TRUE(room.quickRoom);
        const uint32_t target = room.quickRoom->targetCpuUserId;
        const BattleDeckResponse decks = Send(BattleDeckRequest{.target = target}, player);
        const bool playerAway = room.quickRoom->battingFirst == 1;
        Testing::ReportWriter writer(playerAway ? decks.myDeck : decks.targetDeck,
                                     playerAway ? decks.targetDeck : decks.myDeck);
        BattleSaveDigestRequest report = writer.Out().front();
        if (cut) {
            report.stepInBattingData->BattingResultType = BattingResultType::MidstreamEnd;
            report.stepInBattingData->AddedOut = 0;
        }
        EXPECT_EQ(Send(report, player).Error,
                  cut ? Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID : Network::ErrorCode::NO_ERROR);
        Server().MoveClock(cut ? 3 : 8);
        const int64_t money = Server().Money(id);
        const std::array<int, 3> record = Server().LeagueRecord(id);
        const BattlePvpResultResponse reply =
            Send(BattlePvpResultRequest{{.toUserId = target, .win = -1, .giveup = 1}}, player);
        ASSERT_EQ(reply.Error, Network::ErrorCode::NO_ERROR);
        EXPECT_EQ(reply.coinDetail.at("MATCH_RESULT")[1], "0") << "nothing is paid with the answer";
        EXPECT_EQ(Server().LeagueRecord(id), (std::array<int, 3>{record[0], record[1], record[2] + 1}))
            << "the loss counts at once";
        Server().MoveClock(5 * 60);
        Bare<BattleCheckDigestResponse>(player);
        EXPECT_EQ(Server().Money(id), money) << "the rest of the match takes longer";
        Server().MoveClock(60 * 60);
        Bare<BattleCheckDigestResponse>(player);
        EXPECT_EQ(Server().Money(id), money + (cut ? 0 : 1000)) << "a loss of a match played pays as one";
    }
}

TEST_F(PvpHandlersTest, AMatchThatOneOfTwoPlayersGivesUpCountsItsWinAndPaysOnlyOnceTheRestCouldHaveBeenPlayed) {
    // The guest gives up, before any at-bat or after one out that both members reported with its frames carried, and
    // the host takes the win: the loss counts at once, the win and the pay of a match played once the rest of it
    // could have been played.
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "after an out" : "before any at-bat");
        Probed probed = ProbedRoom();
        ASSERT_TRUE(probed.host && probed.guest);
        const bool hostAway = probed.hostRoom->battingFirst == 1;
        const CardList visitors = Send(MyDeckRequest{}, hostAway ? probed.first : probed.second).myDeck;
        const CardList homes = Send(MyDeckRequest{}, hostAway ? probed.second : probed.first).myDeck;
        Testing::ReportWriter writer(visitors, homes);
        for (const BattleSaveDigestRequest& report : played ? writer.Out() : Testing::ReportWriter::Reports{}) {
            Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch));
            for (const Login* member : {&probed.first, &probed.second}) {
                ASSERT_EQ(Send(report, *member).Error, Network::ErrorCode::NO_ERROR);
            }
        }
        Server().MoveClock(8);
        const uint32_t hostId = probed.hostRoom->hostUserId;
        const uint32_t guestId = probed.guestRoom->clientUserId;
        const int64_t hostMoney = User(probed.first)->money;
        const int64_t guestMoney = User(probed.second)->money;
        const BattlePvpResultRequest gaveUp{{.toUserId = hostId, .win = -1, .giveup = 1}};
        ASSERT_EQ(Send(gaveUp, probed.second).Error, Network::ErrorCode::NO_ERROR);
        const BattlePvpResultRequest won{{.toUserId = guestId, .win = 1, .giveup = 1}};
        ASSERT_EQ(Send(won, probed.first).Error, Network::ErrorCode::NO_ERROR);
        EXPECT_EQ(Server().LeagueRecord(guestId), (std::array<int, 3>{0, 0, 1})) << "the loss counts at once";
        EXPECT_EQ(Server().LeagueRecord(hostId), (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(User(probed.first)->money, hostMoney);
        EXPECT_EQ(User(probed.second)->money, guestMoney);
        // The host moves on to another region before his win is booked: it counts where the match was played.
        ASSERT_EQ(Send(UserChangeRegionRequest{.regionId = RegionId::Saitama}, probed.first).Error,
                  Network::ErrorCode::NO_ERROR);
        Server().MoveClock(60 * 60);
        for (const Login* member : {&probed.first, &probed.second}) Bare<BattleCheckDigestResponse>(*member);
        EXPECT_EQ(Server().LeagueRecord(hostId), (std::array<int, 3>{1, 0, 0}));
        const std::vector<UserLeagueRecordModel> regions = Send(UserRegionRequest{}, probed.first).leagueRecords;
        ASSERT_EQ(regions.size(), 1U);
        EXPECT_EQ(regions[0].regionId, RegionId::TokyoNorth);
        EXPECT_EQ(regions[0].totalWin, 1U);
        EXPECT_EQ(regions[0].winStreak, 1U);
        // Each member's history lists the match as given up, with his own result, against the other player.
        for (const auto& [member, other, result] :
             {std::tuple{&probed.first, guestId, 1U}, std::tuple{&probed.second, hostId, 2U}}) {
            const std::vector<LeagueRecodeDataModel> records = Send(BattleHelpRequest{}, *member).LeagueRecords;
            ASSERT_EQ(records.size(), 1U);
            EXPECT_EQ(records[0].resultType, result);
            EXPECT_TRUE(records[0].isGiveUp);
            ASSERT_TRUE(records[0].opponentUser);
            EXPECT_EQ(records[0].opponentUser->id, other);
            EXPECT_FALSE(records[0].opponentUser->isNpc);
        }
        EXPECT_EQ(User(probed.first)->money, hostMoney + (played ? 3000 : 0));
        EXPECT_EQ(User(probed.second)->money, guestMoney + (played ? 1000 : 0));
    }
}

TEST_F(PvpHandlersTest, AComputerMatchLeftToTheComputerIsPlayedOnByTheServerAndBookedOnceItsTimeHasCome) {
    struct Case {
        const char* what;
        int innings;  // reported before the leave; -1 for the whole match
        int runs;
        int opponentRuns;
        bool atOnce;  // booked as the leave comes, or once the rest has been played as long as it takes
    };
    const Case cases[] = {
        // Given up: a loss that pays nothing, as an account that formed rooms and left each at once found.
        {"left before its first at-bat", 0, 0, 0, true},
        {"left after an inning", 1, 2, 0, false},
        {"left after the last at-bat, before the result", -1, 0, 2, true},
    };
    for (const Case& c : cases) {
        const Login player = Server().PrepareAccount("veteran");
        const uint32_t id = User(player)->id;
        const int64_t money = Server().Money(id);
        const BattleMatchingAutoResponse room = PollUntilRoom(player);
        ASSERT_TRUE(room.quickRoom) << c.what;
        const uint32_t target = room.quickRoom->targetCpuUserId;
        PlayAgainstComputer(player, *room.quickRoom, c.runs, c.opponentRuns, c.innings);
        // A player who quits the app says nothing: the match runs on to be taken up again.
        ASSERT_TRUE(Bare<BattleCheckDigestResponse>(player).quickRoom) << c.what;

        EXPECT_EQ(Send(BattleLeaveRequest{.toUserId = target + 1}, player).Error, Network::ErrorCode::INVALID_RESULT)
            << c.what << ": a leave names the opponent";
        EXPECT_EQ(Server().LeagueRecord(id), (std::array<int, 3>{0, 0, 0})) << c.what;
        const BattleLeaveResponse left = Send(BattleLeaveRequest{.toUserId = target}, player);
        ASSERT_EQ(left.Error, Network::ErrorCode::NO_ERROR) << c.what;
        const BattleCheckDigestResponse home = Bare<BattleCheckDigestResponse>(player);
        EXPECT_FALSE(home.quickRoom || home.stepInCondition || home.userList) << c.what << ": it is not offered again";
        if (!c.atOnce) {
            EXPECT_EQ(Server().LeagueRecord(id), (std::array<int, 3>{0, 0, 0})) << c.what << ": not yet played on";
            EXPECT_EQ(Server().Money(id), money) << c.what;
            Server().MoveClock(60 * 60);
            Bare<BattleCheckDigestResponse>(player);
        }
        const std::array<int, 3> record = Server().LeagueRecord(id);
        EXPECT_EQ(record[0] + record[1] + record[2], 1) << c.what << ": the match counts";
        if (c.innings == 0) EXPECT_EQ(record, (std::array<int, 3>{0, 0, 1})) << c.what << ": as a loss";
        if (c.innings < 0) EXPECT_EQ(record, (std::array<int, 3>{0, 0, 1})) << c.what << ": as its at-bats ended it";
        const int64_t paid = c.innings == 0 ? 0 : record[0] == 1 ? 3000 : record[1] == 1 ? 1500 : 1000;
        EXPECT_EQ(Server().Money(id), money + paid) << c.what << ": paid as its result pays";
        ASSERT_TRUE(left.user) << c.what;
        if (c.atOnce) {
            EXPECT_EQ(left.user->money, money + paid) << c.what << ": the answer shows the player as it leaves him";
        }

        // A copy of the leave after a lost answer, and a result that the client might still send, change nothing.
        EXPECT_EQ(Send(BattleLeaveRequest{.toUserId = target}, player).Error, Network::ErrorCode::NO_ERROR) << c.what;
        // Its answer says what it granted: nothing, the match being the server's to play on and pay.
        const char* counted = record[0] == 1 ? "勝利" : record[1] == 1 ? "引き分け" : "敗北";
        for (const int win : {1, -1}) {
            const BattlePvpResultResponse late = Send(BattlePvpResultRequest{{.toUserId = target, .win = win}}, player);
            EXPECT_EQ(late.Error, Network::ErrorCode::NO_ERROR) << c.what;
            EXPECT_EQ(late.addExperience, 0) << c.what;
            ASSERT_EQ(late.coinDetail.size(), 1U) << c.what;
            EXPECT_EQ(late.coinDetail.at("MATCH_RESULT"), (std::vector<std::string>{"1", "0", counted, "0"})) << c.what;
        }
        Server().MoveClock(60 * 60);
        Bare<BattleCheckDigestResponse>(player);
        EXPECT_EQ(Server().LeagueRecord(id), record) << c.what;
        EXPECT_EQ(Server().Money(id), money + paid) << c.what;
    }
    EXPECT_TRUE(ServerLogged("to the computer, which ended it"));
    EXPECT_TRUE(ServerLogged("before its first at-bat ended: given up"));
}

TEST_F(PvpHandlersTest, MatchesLeftToTheComputerOneAfterAnotherArePlayedOnOneAfterAnother) {
    // An inning of each match is played and reported, and the match left at once: the server plays the other eight
    // innings of the first, and only then those of the second.
    const Login player = Server().PrepareAccount("veteran");
    const uint32_t id = User(player)->id;
    for (int match = 0; match < 2; ++match) {
        const BattleMatchingAutoResponse room = PollUntilRoom(player);
        ASSERT_TRUE(room.quickRoom);
        PlayAgainstComputer(player, *room.quickRoom, 1, 0, 1);
        ASSERT_EQ(Send(BattleLeaveRequest{.toUserId = room.quickRoom->targetCpuUserId}, player).Error,
                  Network::ErrorCode::NO_ERROR);
    }
    // The moments at which each is booked, as the player looks in at home every minute.
    std::vector<int> booked;
    for (int minute = 1; minute <= 120 && booked.size() < 2; ++minute) {
        Server().MoveClock(60);
        Bare<BattleCheckDigestResponse>(player);
        const std::array<int, 3> record = Server().LeagueRecord(id);
        while (static_cast<int>(booked.size()) < record[0] + record[1] + record[2]) booked.push_back(minute);
    }
    ASSERT_EQ(booked.size(), 2U);
    // Eight innings take at least 48 plate appearances of a pitch each: more than five minutes.
    EXPECT_GE((booked[1] - booked[0]) * 60, 48 * 7) << booked[0] << " and " << booked[1] << " minutes";
}

TEST_F(PvpHandlersTest, AMatchLeftToTheComputerCountsInTheRegionItWasPlayedInWhenItIsBookedLater) {
    // Two matches of Tokyo North, each left to the computer after an inning: the first is booked while the player is
    // still there, and he then moves on to Saitama, as the map has him do once a region is won; the second, booked
    // after that, counts in Tokyo North's standing and streak, and leaves Saitama, where he has played nothing, without
    // a record.
    const Login player = Server().PrepareAccount("veteran");
    const uint32_t id = User(player)->id;
    ASSERT_EQ(User(player)->pvp->regionId, RegionId::TokyoNorth);
    for (int match = 0; match < 2; ++match) {
        const BattleMatchingAutoResponse room = PollUntilRoom(player);
        ASSERT_TRUE(room.quickRoom);
        PlayAgainstComputer(player, *room.quickRoom, 4, 0, 1);
        ASSERT_EQ(Send(BattleLeaveRequest{.toUserId = room.quickRoom->targetCpuUserId}, player).Error,
                  Network::ErrorCode::NO_ERROR);
    }
    const auto booked = [&] {
        const std::array<int, 3> record = Server().LeagueRecord(id);
        return record[0] + record[1] + record[2];
    };
    for (int minute = 0; minute < 120 && booked() == 0; ++minute) {
        Server().MoveClock(60);
        Bare<BattleCheckDigestResponse>(player);
    }
    ASSERT_EQ(booked(), 1);
    ASSERT_EQ(Send(UserChangeRegionRequest{.regionId = RegionId::Saitama}, player).Error, Network::ErrorCode::NO_ERROR);
    for (int minute = 0; minute < 120 && booked() == 1; ++minute) {
        Server().MoveClock(60);
        Bare<BattleCheckDigestResponse>(player);
    }
    ASSERT_EQ(booked(), 2);
    const std::array<int, 3> record = Server().LeagueRecord(id);
    const std::vector<UserLeagueRecordModel> regions = Send(UserRegionRequest{}, player).leagueRecords;
    ASSERT_EQ(regions.size(), 1U) << "no record but Tokyo North's";
    EXPECT_EQ(regions[0].regionId, RegionId::TokyoNorth);
    EXPECT_EQ(regions[0].totalWin, static_cast<uint32_t>(record[0]));
    EXPECT_EQ(User(player)->pvp->regionId, RegionId::Saitama) << "the booking moves the player nowhere";
}

TEST_F(PvpHandlersTest, TheHelpDesksHistoryListsEachLeagueMatchOnceAsItCountsTheLatestFirst) {
    // A match won 2-0 to its end, reported twice; one left to the computer after an inning; one given up after an
    // out. The left match is listed once the server has played it on, as it counts.
    const Login player = Server().PrepareAccount("veteran");
    const std::shared_ptr<UserModel> me = User(player);
    const auto history = [&] { return Send(BattleHelpRequest{}, player).LeagueRecords; };
    EXPECT_TRUE(history().empty()) << "before any match";
    const auto playRoom = [&]() -> std::pair<BattleMatchingAutoResponse, std::shared_ptr<TargetUserModel>> {
        const BattleMatchingAutoResponse room = PollUntilRoom(player);
        if (!room.quickRoom) return {};
        return {room, Send(BattleDeckRequest{.target = room.quickRoom->targetCpuUserId}, player).targetUser};
    };

    const auto [won, wonAgainst] = playRoom();
    ASSERT_TRUE(won.quickRoom && wonAgainst);
    PlayAgainstComputer(player, *won.quickRoom, 2, 0);
    for (int copy = 0; copy < 2; ++copy) {
        const BattlePvpResultRequest result{{.toUserId = wonAgainst->id, .win = 1}};
        ASSERT_EQ(Send(result, player).Error, Network::ErrorCode::NO_ERROR);
    }

    const auto [left, leftAgainst] = playRoom();
    ASSERT_TRUE(left.quickRoom && leftAgainst);
    PlayAgainstComputer(player, *left.quickRoom, 1, 0, 1);
    ASSERT_EQ(Send(BattleLeaveRequest{.toUserId = leftAgainst->id}, player).Error, Network::ErrorCode::NO_ERROR);

    const auto [gaveUp, gaveUpAgainst] = playRoom();
    ASSERT_TRUE(gaveUp.quickRoom && gaveUpAgainst);
    {
        const BattleDeckResponse decks = Send(BattleDeckRequest{.target = gaveUpAgainst->id}, player);
        const bool playerAway = gaveUp.quickRoom->battingFirst == 1;
        Testing::ReportWriter writer(playerAway ? decks.myDeck : decks.targetDeck,
                                     playerAway ? decks.targetDeck : decks.myDeck);
        for (const BattleSaveDigestRequest& report : writer.Out()) {
            ASSERT_EQ(Send(report, player).Error, Network::ErrorCode::NO_ERROR);
        }
        Server().MoveClock(8);
    }
    ASSERT_EQ(Send(BattlePvpResultRequest{{.toUserId = gaveUpAgainst->id, .win = -1, .giveup = 1}}, player).Error,
              Network::ErrorCode::NO_ERROR);

    std::vector<LeagueRecodeDataModel> records = history();
    ASSERT_EQ(records.size(), 2U) << "the left match is still being played on";
    const LeagueRecodeDataModel& given = records[0];
    EXPECT_EQ(given.resultType, 2U);
    EXPECT_TRUE(given.isGiveUp);
    ASSERT_TRUE(given.opponentUser);
    EXPECT_EQ(given.opponentUser->id, gaveUpAgainst->id);
    const LeagueRecodeDataModel& played = records[1];
    EXPECT_EQ(played.resultType, 1U);
    EXPECT_FALSE(played.isGiveUp);
    EXPECT_EQ(played.myScore, 2U);
    EXPECT_EQ(played.opponentScore, 0U);
    EXPECT_EQ(played.teamId, static_cast<uint32_t>(me->teamId));
    EXPECT_EQ(played.targetTeamId, static_cast<uint32_t>(wonAgainst->teamId));
    ASSERT_TRUE(played.opponentUser);
    EXPECT_EQ(played.opponentUser->id, wonAgainst->id);
    EXPECT_EQ(played.opponentUser->name, wonAgainst->name);
    EXPECT_TRUE(played.opponentUser->isNpc);
    EXPECT_TRUE(played.opponentUser->leader) << "the row shows the opponent's leader card";

    Server().MoveClock(60 * 60);
    Bare<BattleCheckDigestResponse>(player);
    records = history();
    ASSERT_EQ(records.size(), 3U);
    const LeagueRecodeDataModel& booked = records[0];
    EXPECT_FALSE(booked.isGiveUp);
    ASSERT_TRUE(booked.opponentUser);
    EXPECT_EQ(booked.opponentUser->id, leftAgainst->id);
    // As the server played it on from the player's 1-0 lead, and as the standing counts it.
    const std::array<int, 3> season = Server().LeagueRecord(me->id);
    EXPECT_GE(booked.myScore, 1U);
    EXPECT_EQ(booked.resultType, booked.myScore > booked.opponentScore   ? 1U
                                 : booked.myScore < booked.opponentScore ? 2U
                                                                         : 3U);
    EXPECT_EQ(season[0] + season[1] + season[2], 3);
    EXPECT_EQ(records[1].opponentUser->id, gaveUpAgainst->id);
    EXPECT_EQ(records[2].opponentUser->id, wonAgainst->id);
}

TEST_F(PvpHandlersTest, AMembersPaidMatchesNeverOverlapInTime) {
    // An inning of a match against the computer is played and the match left to it, which plays the other eight
    // innings on; then a whole match is played at once in the least time that its at-bats take and won. The win is
    // booked once the server has played the left match on, and the time of its own at-bats after that: the two
    // matches are not paid for the same time.
    const Login player = Server().PrepareAccount("veteran");
    const uint32_t id = User(player)->id;
    const BattleMatchingAutoResponse left = PollUntilRoom(player);
    ASSERT_TRUE(left.quickRoom);
    PlayAgainstComputer(player, *left.quickRoom, 1, 0, 1);
    ASSERT_EQ(Send(BattleLeaveRequest{.toUserId = left.quickRoom->targetCpuUserId}, player).Error,
              Network::ErrorCode::NO_ERROR);
    const BattleMatchingAutoResponse played = PollUntilRoom(player);
    ASSERT_TRUE(played.quickRoom);
    PlayAgainstComputer(player, *played.quickRoom, 1, 0, -1);
    const int64_t money = Server().Money(id);
    const BattlePvpResultResponse won =
        Send(BattlePvpResultRequest{{.toUserId = played.quickRoom->targetCpuUserId, .win = 1}}, player);
    ASSERT_EQ(won.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(won.coinDetail.at("MATCH_RESULT").at(1), "0") << "the answer says that nothing is paid yet";
    EXPECT_EQ(Server().Money(id), money);
    EXPECT_EQ(Server().LeagueRecord(id), (std::array<int, 3>{0, 0, 0}));
    // The minutes at which each is booked, as the player looks in at home every minute.
    std::vector<int> booked;
    int64_t paidForTheWin = 0;
    for (int minute = 1; minute <= 120 && booked.size() < 2; ++minute) {
        Server().MoveClock(60);
        const int64_t before = Server().Money(id);
        Bare<BattleCheckDigestResponse>(player);
        const std::array<int, 3> record = Server().LeagueRecord(id);
        while (static_cast<int>(booked.size()) < record[0] + record[1] + record[2]) {
            booked.push_back(minute);
            if (booked.size() == 2) paidForTheWin = Server().Money(id) - before;
        }
    }
    ASSERT_EQ(booked.size(), 2U);
    // A whole match takes at least 52 plate appearances of a pitch each: more than six minutes.
    EXPECT_GE((booked[1] - booked[0]) * 60, 52 * 7 - 60) << booked[0] << " and " << booked[1] << " minutes";
    EXPECT_EQ(paidForTheWin, 3000) << "then the win pays as a win does";
}

TEST_F(PvpHandlersTest, AMatchLeftToTheComputerCountsInTheSeasonAsTheServerPlayedIt) {
    const Login player = Server().PrepareAccount("veteran");
    const BattleMatchingAutoResponse room = PollUntilRoom(player);
    ASSERT_TRUE(room.quickRoom);
    const uint32_t target = room.quickRoom->targetCpuUserId;
    const BattleDeckResponse decks = Send(BattleDeckRequest{.target = target}, player);
    ASSERT_FALSE(decks.myDeck.empty() || decks.targetDeck.empty());
    const bool playerAway = room.quickRoom->battingFirst == 1;
    // The player's side: a single, a walk, a three-run home run and three outs; five official at-bats and two hits.
    // The other side: a home run off the player's pitcher, an earned run, and three outs. As a client's records do,
    // they name no pitcher charged with the runs.
    Testing::ReportWriter writer(playerAway ? decks.myDeck : decks.targetDeck,
                                 playerAway ? decks.targetDeck : decks.myDeck);
    int pitches = 0;
    const auto send = [&](const Testing::ReportWriter::Reports& reports) {
        for (const BattleSaveDigestRequest& report : reports) {
            ASSERT_EQ(Send(report, player).Error, Network::ErrorCode::NO_ERROR);
            ++pitches;
        }
    };
    for (const bool playerBats : {playerAway, !playerAway}) {
        if (playerBats) {
            send(writer.Single());
            send(writer.Walk());
        }
        send(writer.HomeRun());
        send(writer.EndHalf());
    }
    Server().MoveClock(pitches * 8);
    ASSERT_TRUE(User(player)->teamRecord);
    EXPECT_EQ(User(player)->teamRecord->era, "-.--") << "before any match";
    ASSERT_EQ(Send(BattleLeaveRequest{.toUserId = target}, player).Error, Network::ErrorCode::NO_ERROR);
    const uint32_t id = User(player)->id;
    EXPECT_EQ(Server().TeamLine(id, 5).matches, 0) << "while the server plays the rest";
    // The cards' lines of the match, summed over the player's cards: none before it is booked.
    const auto cardSums = [&] {
        std::array<int, 4> sums{};  // at-bats, hits, outs, earned runs
        bool any = false;
        for (const CardPtr& card : Bare<DeckListResponse>(player).list) {
            if (!card->rr) continue;
            any = true;
            sums = {sums[0] + card->rr->atBats, sums[1] + card->rr->hits, sums[2] + card->rr->outCount,
                    sums[3] + card->rr->earnedRun};
        }
        return std::pair(any, sums);
    };
    EXPECT_FALSE(cardSums().first) << "no card has a record while the server plays the rest";
    // Once the server has played the rest as long as it takes, the user's download has the match booked.
    Server().MoveClock(60 * 60);
    const std::shared_ptr<UserModel> booked = Send(UserRequest{}, player).user;
    // The season has the inning that the player played, with the home run off his pitcher an earned run, and the
    // eight that the server played after it.
    const TeamLines::Sum line = Server().TeamLine(id, 5);
    EXPECT_EQ(line.matches, 1);
    EXPECT_GT(line.atBats, 5);
    EXPECT_GE(line.hits, 2);
    EXPECT_LE(line.hits, line.atBats);
    EXPECT_GE(line.outs, 3 + 3 * 7) << "the player's pitchers pitch at least seven more innings";
    EXPECT_LE(line.outs, 3 * 9);
    EXPECT_GE(line.earnedRuns, 1);
    // The cards' lines add up to the team's.
    const std::array<int64_t, 4> team{line.atBats, line.hits, line.outs, line.earnedRuns};
    const auto [anyCard, sums] = cardSums();
    EXPECT_TRUE(anyCard);
    EXPECT_EQ((std::array<int64_t, 4>{sums[0], sums[1], sums[2], sums[3]}), team);
    ASSERT_TRUE(booked && booked->teamRecord);
    EXPECT_NEAR(booked->teamRecord->battingAverage, static_cast<float>(line.hits) / static_cast<float>(line.atBats),
                1e-6F);
    EXPECT_EQ(booked->teamRecord->era,
              Engine::Format("{0:0.00}", static_cast<double>(line.earnedRuns) * 27.0 / static_cast<double>(line.outs)));
    // Its win, draw or loss is in the battle record that the profile dialogs show beside the averages.
    ASSERT_TRUE(booked->battleRecord);
    const BattleRecordModel& battle = *booked->battleRecord;
    EXPECT_EQ((std::array<int, 3>{battle.winCount, battle.drawCount, battle.loseCount}),
              Server().LeagueRecord(User(player)->id));
    EXPECT_EQ(battle.winCount + battle.drawCount + battle.loseCount, 1);
    ASSERT_EQ(Send(BattleLeaveRequest{.toUserId = target}, player).Error, Network::ErrorCode::NO_ERROR);
    const TeamLines::Sum again = Server().TeamLine(id, 5);
    EXPECT_EQ(std::tie(again.matches, again.atBats, again.hits, again.outs, again.earnedRuns),
              std::tie(line.matches, line.atBats, line.hits, line.outs, line.earnedRuns))
        << "a copy of the leave counts once";
    EXPECT_EQ(cardSums().second, sums) << "and so do the cards' lines";
}

TEST_F(PvpHandlersTest, AMatchLeftToTheComputerAndTheSameMatchPlayedToTheEndReadTheSameEarnedRuns) {
    // In every half that the other side bats, its lead-off man reaches on an error and, after two outs, the fourth
    // batter's home run brings him home: of its two runs only the batter's own is earned, by the score book's rule as
    // the client charges it. The player's side goes down in order. One player reports the whole match and leaves it to
    // the computer, which has nothing left to play; another reports the same and sends the result that his client
    // gives, with the earned runs that its score book charged.
    const auto play = [&](const Login& player, bool leave) -> int64_t {
        const BattleMatchingAutoResponse room = PollUntilRoom(player);
        EXPECT_TRUE(room.quickRoom);
        if (!room.quickRoom) return -1;
        const uint32_t target = room.quickRoom->targetCpuUserId;
        const BattleDeckResponse decks = Send(BattleDeckRequest{.target = target}, player);
        const bool playerAway = room.quickRoom->battingFirst == 1;
        Testing::ReportWriter writer(playerAway ? decks.myDeck : decks.targetDeck,
                                     playerAway ? decks.targetDeck : decks.myDeck);
        int pitches = 0;
        int earned = 0;
        int outs = 0;
        for (int inning = 0; inning < static_cast<int>(room.quickRoom->inning); ++inning) {
            for (const bool playerBats : {playerAway, !playerAway}) {
                // The home side that leads after the last top half bats no more.
                const bool lastBottom =
                    inning + 1 == static_cast<int>(room.quickRoom->inning) && playerBats != playerAway;
                if (lastBottom && writer.Score()[1] > writer.Score()[0]) break;
                Testing::ReportWriter::Reports reports;
                const auto add = [&reports](Testing::ReportWriter::Reports more) {
                    for (BattleSaveDigestRequest& report : more) reports.push_back(std::move(report));
                };
                if (!playerBats) {
                    add(writer.Error());
                    add(writer.Out());
                    add(writer.Out());
                    add(writer.HomeRun());
                    ++earned;
                    outs += 3;
                }
                add(writer.EndHalf());
                for (const BattleSaveDigestRequest& report : reports) {
                    EXPECT_EQ(Send(report, player).Error, Network::ErrorCode::NO_ERROR);
                    ++pitches;
                }
            }
        }
        Server().MoveClock(pitches * 8);
        if (leave) {
            EXPECT_EQ(Send(BattleLeaveRequest{.toUserId = target}, player).Error, Network::ErrorCode::NO_ERROR);
            Server().MoveClock(60 * 60);
            Send(UserRequest{}, player);
        } else {
            const int own = writer.Score()[playerAway ? 0 : 1];
            const int other = writer.Score()[playerAway ? 1 : 0];
            BattlePvpResultRequest result{{.toUserId = target,
                                           .win = own > other   ? 1
                                                  : own < other ? -1
                                                                : 0,
                                           .score = static_cast<uint32_t>(own)}};
            result.pitchingRecords = {{.UserCharaId = decks.myDeck.front()->id, .OutCount = outs, .Er = earned}};
            EXPECT_EQ(Send(result, player).Error, Network::ErrorCode::NO_ERROR);
        }
        const TeamLines::Sum line = Server().TeamLine(User(player)->id, 5);
        EXPECT_EQ(line.matches, 1);
        EXPECT_EQ(line.earnedRuns, earned) << (leave ? "left" : "played to the end");
        return line.earnedRuns;
    };
    const int64_t left = play(Server().PrepareAccount("veteran"), true);
    const int64_t played = play(Server().PrepareAccount("veteran"), false);
    EXPECT_GE(left, 8);
    EXPECT_EQ(left, played);
}

TEST_F(PvpHandlersTest, AMatchLeftToTheComputerIsPlayedOnOnlyFromReportsThatItsTimeCanGive) {
    // A made-up lead of eight innings, reported at once and left to the computer: the server would play on from it.
    const Login player = Server().PrepareAccount("veteran");
    const uint32_t id = User(player)->id;
    const int64_t money = Server().Money(id);
    const BattleMatchingAutoResponse room = PollUntilRoom(player);
    ASSERT_TRUE(room.quickRoom);
    const uint32_t target = room.quickRoom->targetCpuUserId;
    PlayAgainstComputer(player, *room.quickRoom, 9, 0, 8, 0);
    EXPECT_EQ(Send(BattleLeaveRequest{.toUserId = target}, player).Error, Network::ErrorCode::INVALID_RESULT);
    EXPECT_TRUE(ServerLogged("from reports that its time cannot give"));
    EXPECT_EQ(Server().LeagueRecord(id), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(Server().Money(id), money);
    // Once the time that those plate appearances of a pitch take has passed, the same leave is taken, and the match
    // is booked once the server has played its last inning too.
    Server().MoveClock((8 * 6 + 9) * 7);
    ASSERT_EQ(Send(BattleLeaveRequest{.toUserId = target}, player).Error, Network::ErrorCode::NO_ERROR);
    Server().MoveClock(60 * 60);
    Bare<BattleCheckDigestResponse>(player);
    const std::array<int, 3> record = Server().LeagueRecord(id);
    EXPECT_EQ(record[0] + record[1] + record[2], 1);

    // One at-bat of a pitch in the last inning whose batter brings twenty men home, as the first report of the match,
    // and a leave a few seconds after the room formed: the report is no step of the match's score book, so the
    // match left is one given up before its first at-bat, a loss that pays nothing.
    const BattleMatchingAutoResponse next = PollUntilRoom(player);
    ASSERT_TRUE(next.quickRoom);
    const BattleDeckResponse decks = Send(BattleDeckRequest{.target = next.quickRoom->targetCpuUserId}, player);
    ASSERT_FALSE(decks.myDeck.empty() || decks.targetDeck.empty());
    const bool playerAway = next.quickRoom->battingFirst == 1;
    Testing::ReportWriter writer(playerAway ? decks.myDeck : decks.targetDeck,
                                 playerAway ? decks.targetDeck : decks.myDeck);
    BattleSaveDigestRequest pitch = writer.HomeRun().front();
    BattingData& homer = *pitch.stepInBattingData;
    homer.Inning = static_cast<int>(next.quickRoom->inning);
    for (uint64_t man = 1; man <= 20; ++man) homer.HomeinRunnerIds.push_back(man);
    EXPECT_EQ(Send(pitch, player).Error, Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID);
    EXPECT_TRUE(ServerLogged("that came in inning 1"));
    Server().MoveClock(3);
    const int64_t before = Server().Money(id);
    EXPECT_EQ(Send(BattleLeaveRequest{.toUserId = next.quickRoom->targetCpuUserId}, player).Error,
              Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(Server().LeagueRecord(id), (std::array<int, 3>{record[0], record[1], record[2] + 1})) << "a loss";
    Server().MoveClock(60 * 60);
    Bare<BattleCheckDigestResponse>(player);
    EXPECT_EQ(Server().Money(id), before);
    EXPECT_EQ(Server().LeagueRecord(id), (std::array<int, 3>{record[0], record[1], record[2] + 1}));
}

TEST_F(PvpHandlersTest, AMatchCalledByItsLeadEndsBeforeItsLastInningAsTheCalledGameRuleSetsIt) {
    // The content has no called-game rule; this fixture calls a game at a lead of five runs.
    StopServer();
    Engine::Value tables = Testing::ReadMasterTables();
    Engine::Value config = tables["config"];
    config.Push(
        Engine::ToValue(MasterCatalog::ConfigRow{.id = ConfigParameter::PVP_CalledGameSettings, .values = {5.0F}}));
    tables.Set("config", config);
    Testing::WriteMasterFile(ContentDirectory(), tables);
    StartServer();
    struct Case {
        const char* what;
        int runs;
        bool taken;
    };
    // The first inning only: the player's side scores in its first at-bat, the other side not at all.
    for (const Case& c : {Case{"called at a lead of six", 6, true}, Case{"a lead of four plays on", 4, false}}) {
        const Login player = Server().PrepareAccount("veteran");
        const BattleMatchingAutoResponse room = PollUntilRoom(player);
        ASSERT_TRUE(room.quickRoom) << c.what;
        PlayAgainstComputer(player, *room.quickRoom, c.runs, 0, 1);
        const BattlePvpResultResponse reply =
            Send(BattlePvpResultRequest{{.toUserId = room.quickRoom->targetCpuUserId, .win = 1}}, player);
        EXPECT_EQ(reply.Error, c.taken ? Network::ErrorCode::NO_ERROR : Network::ErrorCode::INVALID_RESULT) << c.what;
        EXPECT_EQ(Server().LeagueRecord(User(player)->id), (std::array<int, 3>{c.taken ? 1 : 0, 0, 0})) << c.what;
    }
}

TEST_F(PvpHandlersTest, ALeagueMatchWhoseOpponentNeverReachedTheRelayIsJudgedAsOneAgainstTheComputer) {
    const Login first = Server().PrepareAccount("veteran");
    const Login second = Server().PrepareAccount("veteran");
    Matched alone = MatchHostAlone(first, second);
    const BattleMatchingAutoResponse& host = alone.host;
    ASSERT_TRUE(host.quickRoom && alone.hostSocket);
    const uint32_t hostId = host.quickRoom->hostUserId;
    const uint32_t guestId = host.quickRoom->clientUserId;
    const int64_t money = Server().Money(hostId);
    // The guest's app died in the lobby: the host alone is on the relay, and his lobby gives the wait up. Home
    // offers him the match, which he takes up against the computer, and the computer wins it for him.
    std::shared_ptr<Network::WebSocket> hostSocket = alone.hostSocket;
    hostSocket->Close(Network::RealtimeCode::CLIENT_TIMEOUT);
    EXPECT_TRUE(PumpUntil([&] {
        hostSocket->OnUpdate(m_RelayClock);
        return Server().RelayCounts().rooms == 0;
    }));
    EXPECT_TRUE(Bare<BattleCheckDigestResponse>(first).quickRoom) << "the match runs, to be taken up";
    hostSocket = JoinRelay(*host.quickRoom, 1);
    ASSERT_TRUE(hostSocket);
    PlayAgainstComputer(first, *host.quickRoom, 2, 0);
    EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = guestId, .win = 1, .giveup = 1}}, first).Error,
              Network::ErrorCode::INVALID_RESULT)
        << "the absent member gave nothing up";
    // The game set closes the relay as the result goes: the close may come first.
    hostSocket->Close(Network::RealtimeCode::NORMAL);
    EXPECT_TRUE(PumpUntil([&] {
        hostSocket->OnUpdate(m_RelayClock);
        return Server().RelayCounts().rooms == 0;
    }));
    const BattlePvpResultResponse won = Send(BattlePvpResultRequest{{.toUserId = guestId, .win = 1}}, first);
    ASSERT_EQ(won.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(Server().Money(hostId), money + 3000);
    EXPECT_EQ(Server().LeagueRecord(hostId), (std::array<int, 3>{1, 0, 0}));
    // The guest was never in the match: it is not his to see ended, nor does he lose it.
    const BattleCheckDigestResponse offered = Bare<BattleCheckDigestResponse>(second);
    EXPECT_FALSE(offered.quickRoom);
    EXPECT_FALSE(offered.userList);
    EXPECT_EQ(Server().LeagueRecord(guestId), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(PvpHandlersTest, AMemberWhoLeftALeagueMatchAndSearchesAgainLeavesItRunningForTheOther) {
    const Login first = Server().PrepareAccount("veteran");
    const Login second = Server().PrepareAccount("veteran");
    Matched alone = MatchHostAlone(first, second);
    const BattleMatchingAutoResponse& host = alone.host;
    ASSERT_TRUE(host.quickRoom && alone.hostSocket);
    const uint32_t hostId = host.quickRoom->hostUserId;
    const uint32_t guestId = host.quickRoom->clientUserId;
    const int64_t money = Server().Money(hostId);
    // The guest never reached the relay; the host plays the match alone, and meanwhile the guest, back home, starts
    // a new league search.
    Server().MoveClock(60);
    const BattleMatchingAutoResponse searching = Poll(second);
    ASSERT_TRUE(searching.quickRoom);
    EXPECT_TRUE(searching.quickRoom->IsWaiting()) << "the guest waits for a new opponent";
    PlayAgainstComputer(first, *host.quickRoom, 2, 0);
    EXPECT_TRUE(Poll(second).quickRoom->IsWaiting()) << "and goes on waiting";
    const BattlePvpResultResponse won = Send(BattlePvpResultRequest{{.toUserId = guestId, .win = 1}}, first);
    ASSERT_EQ(won.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(Server().Money(hostId), money + 3000);
    EXPECT_EQ(Server().LeagueRecord(guestId), (std::array<int, 3>{0, 0, 0}));
    // The guest's search goes on to a match of its own.
    const BattleMatchingAutoResponse next = PollUntilRoom(second);
    ASSERT_TRUE(next.quickRoom);
    EXPECT_NE(next.quickRoom->quickRoomId, host.quickRoom->quickRoomId);
}

TEST_F(PvpHandlersTest, AFriendRoomWhoseFriendNeverCameIsGivenUpForTheHostsNextRoom) {
    const Login host = Server().PrepareAccount("veteran");
    const Login guest = Server().PrepareAccount("veteran");
    const Login third = Server().PrepareAccount("veteran");
    const auto [hostRoom, guestRoom] = FriendRoom(host, guest);
    ASSERT_TRUE(hostRoom && guestRoom);
    // The friend joined by the number and never reached the relay; the host gives the wait up without a result and
    // makes a new room, which a third player joins; the friend joins another room too.
    std::shared_ptr<Network::WebSocket> hostSocket = JoinRelay(*hostRoom, 1);
    ASSERT_TRUE(hostSocket);
    hostSocket->Close(Network::RealtimeCode::NORMAL);
    EXPECT_TRUE(PumpUntil([&] {
        hostSocket->OnUpdate(m_RelayClock);
        return Server().RelayCounts().rooms == 0;
    }));
    const auto [again, joined] = FriendRoom(host, third);
    ASSERT_TRUE(again && joined) << "the host's new room";
    EXPECT_NE(again->quickRoomId, hostRoom->quickRoomId);
    const BattleCreateRoomResponse friendsOwn =
        Send(BattleCreateRoomRequest{.stadiumId = 1, .inning = 1, .battingFirst = 1}, guest);
    EXPECT_EQ(friendsOwn.Error, Network::ErrorCode::NO_ERROR) << "the friend's own room";
    // Both met on the relay in the lobby: the room stays while the other member is still there, who may be playing
    // its match, and is given up once the relay has seen him go (his app died in the lobby's count-down).
    const Login fourth = Server().PrepareAccount("veteran");
    const Login fifth = Server().PrepareAccount("veteran");
    const auto [played, playedJoined] = FriendRoom(fourth, fifth);
    ASSERT_TRUE(played && playedJoined);
    std::shared_ptr<Network::WebSocket> a = JoinRelay(*played, 1);
    std::shared_ptr<Network::WebSocket> b = JoinRelay(*playedJoined, 2);
    ASSERT_TRUE(a && b);
    Exchange(*a, *b);
    const BattleCreateRoomRequest create{.stadiumId = 1, .inning = 1, .battingFirst = 1};
    EXPECT_EQ(Send(create, fourth).Error, Network::ErrorCode::USER_BATTLE_DATA_EXISTS_ALREADY);
    b->Close(Network::RealtimeCode::FORCE);
    EXPECT_TRUE(PumpUntil([&] {
        a->OnUpdate(m_RelayClock);
        b->OnUpdate(m_RelayClock);
        return Server().RelayCounts().members == 1;
    }));
    a->Close(Network::RealtimeCode::NORMAL);
    EXPECT_TRUE(PumpUntil([&] {
        a->OnUpdate(m_RelayClock);
        return Server().RelayCounts().rooms == 0;
    }));
    EXPECT_EQ(Send(create, fourth).Error, Network::ErrorCode::NO_ERROR) << "the host's next room";
}

TEST_F(PvpHandlersTest, AFriendMatchWonByDefaultBeforeTheFriendReachedTheRelayIsPaid) {
    const Login host = Server().PrepareAccount("veteran");
    const Login guest = Server().PrepareAccount("veteran");
    const auto packs = [&] { return Send(PackInfoRequest{}, host).userCardPacks.size(); };
    const int64_t money = User(host)->money;
    const size_t packsBefore = packs();
    const auto [hostRoom, guestRoom] = FriendRoom(host, guest);
    ASSERT_TRUE(hostRoom && guestRoom);
    // The friend joined the room by its number and his app died before the match: the host's client, alone on the
    // relay, wins it by default.
    std::shared_ptr<Network::WebSocket> hostSocket = JoinRelay(*hostRoom, 1);
    ASSERT_TRUE(hostSocket);
    hostSocket->Close(Network::RealtimeCode::NORMAL);
    const BattleFriendResultRequest byDefault{.toUserId = User(guest)->id, .win = 1, .giveup = 1};
    const BattleFriendResultResponse reply = Send(byDefault, host);
    ASSERT_EQ(reply.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(reply.user->money, money + 500);
    EXPECT_EQ(packs(), packsBefore + 1) << "a win's pack";
    EXPECT_EQ(Send(byDefault, host).user->money, money + 500) << "once";
}

TEST_F(PvpHandlersTest, AResultIsTakenOnlyWhenTheRelayCarriedFromEachMemberTheFramesOfThePitchesThatHeReported) {
    // A match made up at-bat by at-bat on both accounts: the visitors' lead-off man homers, then three outs in each
    // half. The frames of each pitch go each way after it, or all of them after the last.
    struct Case {
        const char* what;
        bool friendly;
        bool atOnce;
        int shortBy;
        bool paid;
    };
    for (const Case& c : {Case{"a league match reported before its frames", false, true, 0, false},
                          Case{"a league match one frame each way short", false, false, 1, false},
                          Case{"a league match with the frames of its pitches", false, false, 0, true},
                          Case{"a friend match one frame each way short", true, false, 1, false},
                          Case{"a friend match with the frames of its pitches", true, false, 0, true}}) {
        SCOPED_TRACE(c.what);
        Probed probed = ProbedRoom(c.friendly);
        const Login& first = probed.first;
        const Login& second = probed.second;
        ASSERT_TRUE(probed.host && probed.guest);
        const QuickRoomModel& hostRoom = *probed.hostRoom;
        Testing::RelayProbe& host = *probed.host;
        Testing::RelayProbe& guest = *probed.guest;

        const bool firstAway = hostRoom.battingFirst == 1;
        const Login& visitor = firstAway ? first : second;
        const Login& home = firstAway ? second : first;
        const CardList visitors = Send(MyDeckRequest{}, visitor).myDeck;
        const CardList homes = Send(MyDeckRequest{}, home).myDeck;
        ASSERT_FALSE(visitors.empty() || homes.empty());
        const std::vector<BattleSaveDigestRequest> pitches =
            WonBy(visitors, homes, static_cast<int>(hostRoom.inning), true);
        const int least = static_cast<int>(kLeastFramesPerPitch);
        for (size_t pitch = 0; pitch < pitches.size(); ++pitch) {
            for (const Login* member : {&first, &second}) {
                ASSERT_EQ(Send(pitches[pitch], *member).Error, Network::ErrorCode::NO_ERROR);
            }
            if (!c.atOnce && pitch + 1 < pitches.size()) Carry(host, guest, least);
        }
        // The first frame each way counts with them.
        Carry(host, guest, (c.atOnce ? least * static_cast<int>(pitches.size()) : least) - 1 - c.shortBy);

        Server().MoveClock(60 * 60);
        const uint32_t homeId = User(home)->id;
        const int64_t money = User(visitor)->money;
        if (c.friendly && c.paid) {
            // A friend result says in its lines what was played, each plate appearance a pitch at the least.
            BattleFriendResultRequest more{.toUserId = homeId, .win = 1};
            more.opponentBattingRecords = {FielderStats{.AtBats = static_cast<int>(pitches.size()) - 1, .FourBall = 2}};
            EXPECT_EQ(Send(more, visitor).Error, Network::ErrorCode::INVALID_RESULT) << "more than the pitches";
        }
        const Network::ErrorCode reported =
            c.friendly ? Send(BattleFriendResultRequest{.toUserId = homeId, .win = 1}, visitor).Error
                       : Send(BattlePvpResultRequest{{.toUserId = homeId, .win = 1}}, visitor).Error;
        EXPECT_EQ(reported, c.paid ? Network::ErrorCode::NO_ERROR : Network::ErrorCode::INVALID_RESULT);
        EXPECT_EQ(User(visitor)->money > money, c.paid);
    }
    EXPECT_TRUE(ServerLogged("more pitches than the relay carried"));
    EXPECT_TRUE(ServerLogged("has records that came before the relay carried the pitches before them"));
}

TEST_F(PvpHandlersTest, EachMemberOfAMatchBetweenTwoPlayersBooksHisOwnCardsLinesAndAFriendMatchNone) {
    // The visitors' lead-off man homers and the rest are one-pitch outs: the visitors win 1-0.
    for (const bool friendly : {false, true}) {
        SCOPED_TRACE(friendly ? "a friend match" : "a league match");
        Probed probed = ProbedRoom(friendly);
        ASSERT_TRUE(probed.host && probed.guest);
        const QuickRoomModel& hostRoom = *probed.hostRoom;
        const bool firstAway = hostRoom.battingFirst == 1;
        const Login& visitor = firstAway ? probed.first : probed.second;
        const Login& home = firstAway ? probed.second : probed.first;
        const CardList visitors = Send(MyDeckRequest{}, visitor).myDeck;
        const CardList homes = Send(MyDeckRequest{}, home).myDeck;
        const std::vector<BattleSaveDigestRequest> pitches =
            WonBy(visitors, homes, static_cast<int>(hostRoom.inning), true);
        for (const BattleSaveDigestRequest& pitch : pitches) {
            Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch));
            for (const Login* member : {&probed.first, &probed.second}) {
                ASSERT_EQ(Send(pitch, *member).Error, Network::ErrorCode::NO_ERROR);
            }
        }
        Server().MoveClock(60 * 60);
        const uint32_t visitorId = User(visitor)->id;
        const uint32_t homeId = User(home)->id;
        for (const auto& [member, to, win] : {std::tuple(&visitor, homeId, 1), std::tuple(&home, visitorId, -1)}) {
            const Network::ErrorCode error =
                friendly ? Send(BattleFriendResultRequest{.toUserId = to, .win = win}, *member).Error
                         : Send(BattlePvpResultRequest{{.toUserId = to, .win = win}}, *member).Error;
            ASSERT_EQ(error, Network::ErrorCode::NO_ERROR);
        }
        // Each member's cards, by their batting slot (0 for the pitcher who got outs).
        const auto lines = [&](const Login& member) {
            std::map<int, std::shared_ptr<UserCharaRecentRecordModel>> bySlot;
            for (const CardPtr& card : Bare<DeckListResponse>(member).list) {
                const UserCharaDeckModel* place = card->CurrentDeck();
                if (place && place->lineup) bySlot[*place->lineup] = card->rr;
                if (card->rr && card->rr->outCount > 0) bySlot[0] = card->rr;
            }
            return bySlot;
        };
        const auto visiting = lines(visitor);
        const auto homeSide = lines(home);
        if (friendly) {
            for (const auto& [slot, record] : visiting) EXPECT_FALSE(record) << "slot " << slot;
            for (const auto& [slot, record] : homeSide) EXPECT_FALSE(record) << "slot " << slot;
            continue;
        }
        ASSERT_TRUE(visiting.at(1) && visiting.at(0) && homeSide.at(1) && homeSide.at(0));
        EXPECT_EQ(std::tuple(visiting.at(1)->homeRuns, visiting.at(1)->rbi), std::tuple(1, 1));
        const int innings = static_cast<int>(hostRoom.inning);
        EXPECT_EQ(std::tuple(visiting.at(0)->outCount, visiting.at(0)->win), std::tuple(3 * innings, 1));
        EXPECT_EQ(std::tuple(homeSide.at(0)->outCount, homeSide.at(0)->earnedRun, homeSide.at(0)->win),
                  std::tuple(3 * innings, 1, 0));
        EXPECT_EQ(homeSide.at(1)->hits, 0);
        // The other member's order, as his profile shows it, has his cards' records.
        const DeckTargetUserResponse other = Send(DeckTargetUserRequest{.target = homeId}, visitor);
        ASSERT_EQ(other.Error, Network::ErrorCode::NO_ERROR);
        const auto pitched = std::ranges::find_if(
            other.targetUserDeck, [](const CardPtr& card) { return card->rr && card->rr->outCount > 0; });
        ASSERT_NE(pitched, other.targetUserDeck.end());
        EXPECT_EQ((*pitched)->rr->earnedRun, 1);
    }
}

TEST_F(PvpHandlersTest, WhatTheRelayMustHaveCarriedForAMemberComesFromHisOwnPitchesAlone) {
    // The honest host plays his match to his win pitch by pitch, and the relay carries its frames each way; the cheat
    // sends 170 pitches of his own beside it, fouls that no frame went with.
    Probed probed = ProbedRoom();
    ASSERT_TRUE(probed.host && probed.guest);
    const QuickRoomModel& hostRoom = *probed.hostRoom;
    const bool hostAway = hostRoom.battingFirst == 1;
    const CardList visitors = Send(MyDeckRequest{}, hostAway ? probed.first : probed.second).myDeck;
    const CardList homes = Send(MyDeckRequest{}, hostAway ? probed.second : probed.first).myDeck;
    const std::vector<BattleSaveDigestRequest> real =
        WonBy(visitors, homes, static_cast<int>(hostRoom.inning), hostAway);
    for (const BattleSaveDigestRequest& pitch : real) {
        ASSERT_EQ(Send(pitch, probed.first).Error, Network::ErrorCode::NO_ERROR);
        Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch));
    }
    const uint64_t pitcher = Testing::ReportWriter(visitors, homes).Pitcher();
    for (int pitch = 1; pitch <= 170; ++pitch) {
        const BattleSaveDigestRequest foul{.strike = std::min(pitch, 2), .pitchingCount = pitch, .pitcherId = pitcher};
        ASSERT_EQ(Send(foul, probed.second).Error, Network::ErrorCode::NO_ERROR);
    }
    Server().MoveClock(60 * 60);
    const int64_t money = User(probed.first)->money;
    EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = probed.guestRoom->clientUserId, .win = 1}}, probed.first).Error,
              Network::ErrorCode::NO_ERROR);
    EXPECT_GT(User(probed.first)->money, money);
}

TEST_F(PvpHandlersTest, AMemberWhoReportsAMatchThatTheOtherMemberSitsOutSilentOnTheRelayIsNotPaidNorIsTheOther) {
    for (const bool otherLeaves : {false, true}) {
        SCOPED_TRACE(otherLeaves ? "the silent member leaves the relay" : "the silent member stays on the relay");
        Probed probed = ProbedRoom();
        const Login& first = probed.first;
        const Login& second = probed.second;
        ASSERT_TRUE(probed.host && probed.guest);
        const QuickRoomModel& hostRoom = *probed.hostRoom;
        if (otherLeaves) {
            probed.guest->Abandon(Network::RealtimeCode::FORCE);
            ASSERT_TRUE(PumpUntil([&] { return Server().RelayCounts().members == 1; }));
        }

        // The host's made-up match, such as a play can give, a plate appearance of one pitch every seven seconds:
        // his side's lead-off man scores, then three outs in each half.
        const bool hostAway = hostRoom.battingFirst == 1;
        const CardList visitors = Send(MyDeckRequest{}, hostAway ? first : second).myDeck;
        const CardList homes = Send(MyDeckRequest{}, hostAway ? second : first).myDeck;
        ASSERT_FALSE(visitors.empty() || homes.empty());
        const std::vector<BattleSaveDigestRequest> pitches =
            WonBy(visitors, homes, static_cast<int>(hostRoom.inning), hostAway);
        for (const BattleSaveDigestRequest& pitch : pitches) {
            Server().MoveClock(7);
            ASSERT_EQ(Send(pitch, first).Error, Network::ErrorCode::NO_ERROR);
        }
        Server().MoveClock(60);

        const int64_t hostMoney = User(first)->money;
        const int64_t guestMoney = User(second)->money;
        const Network::ErrorCode won =
            Send(BattlePvpResultRequest{{.toUserId = probed.guestRoom->clientUserId, .win = 1}}, first).Error;
        const Network::ErrorCode lost =
            Send(BattlePvpResultRequest{{.toUserId = hostRoom.hostUserId, .win = -1}}, second).Error;
        if (otherLeaves) {
            // Left alone after one frame each way, the host played on against the computer, as against a member
            // who never came; the other member played none of it.
            EXPECT_EQ(won, Network::ErrorCode::NO_ERROR);
            EXPECT_GT(User(first)->money, hostMoney);
            EXPECT_EQ(lost, Network::ErrorCode::NO_ERROR);
        } else {
            EXPECT_EQ(won, Network::ErrorCode::INVALID_RESULT) << "the relay carried none of his pitches";
            EXPECT_EQ(User(first)->money, hostMoney);
            EXPECT_EQ(lost, Network::ErrorCode::INVALID_RESULT);
        }
        EXPECT_EQ(User(second)->money, guestMoney) << "a loss in a match that he reported nothing of pays nothing";
    }
}

TEST_F(PvpHandlersTest, ACheatsMadeUpMatchTakesNotTheResultOfTheMemberWhoseReportsTheRelayCarried) {
    // The honest member's client plays the real match pitch by pitch: it tells the other its view of the match through
    // the relay, then reports the pitch. The cheat sends as many empty frames, and reports a match that his side
    // wins, with more at-bats than the real one: at once, or one at-bat with each pitch of the real match, without
    // views, with views whose scores are those of his match but whose outs and runners are not, or with whole views
    // of his match.
    enum class Cheat { AtOnce, Paced, PacedAndToldScores, PacedAndTold };
    for (const bool cheatHosts : {false, true}) {
        for (const Cheat way : {Cheat::AtOnce, Cheat::Paced, Cheat::PacedAndToldScores, Cheat::PacedAndTold}) {
            SCOPED_TRACE(std::string(cheatHosts ? "the cheat hosts, " : "the cheat is the guest, ") +
                         (way == Cheat::AtOnce               ? "his match reported at once"
                          : way == Cheat::Paced              ? "his match reported pitch by pitch"
                          : way == Cheat::PacedAndToldScores ? "his match reported and its scores told pitch by pitch"
                                                             : "his match reported and told pitch by pitch"));
            Probed probed = ProbedRoom();
            const Login& first = probed.first;
            const Login& second = probed.second;
            ASSERT_TRUE(probed.host && probed.guest);
            const QuickRoomModel& hostRoom = *probed.hostRoom;
            const QuickRoomModel& guestRoom = *probed.guestRoom;

            const Login& cheat = cheatHosts ? first : second;
            const Login& honest = cheatHosts ? second : first;
            Testing::RelayProbe& cheatsClient = cheatHosts ? *probed.host : *probed.guest;
            Testing::RelayProbe& honestClient = cheatHosts ? *probed.guest : *probed.host;
            const uint32_t cheatId = cheatHosts ? hostRoom.hostUserId : guestRoom.clientUserId;
            const uint32_t honestId = cheatHosts ? guestRoom.clientUserId : hostRoom.hostUserId;
            const bool hostAway = hostRoom.battingFirst == 1;
            const bool honestAway = hostAway != cheatHosts;
            const CardList visitors = Send(MyDeckRequest{}, hostAway ? first : second).myDeck;
            const CardList homes = Send(MyDeckRequest{}, hostAway ? second : first).myDeck;
            ASSERT_GE(visitors.size(), 4U);
            ASSERT_FALSE(homes.empty());
            const int innings = static_cast<int>(hostRoom.inning);
            const std::vector<BattleSaveDigestRequest> real = WonBy(visitors, homes, innings, honestAway);
            // Three singles that load the bases in the first inning's top half pad the made-up match.
            const std::vector<BattleSaveDigestRequest> madeUp = WonBy(visitors, homes, innings, !honestAway, 3);

            // Each member's client tells its view after its pitch, then reports it.
            std::array<std::vector<BattleSaveDigestRequest>, 2> played;  // the honest member's, the cheat's
            const auto play = [&](const BattleSaveDigestRequest& pitch, bool byCheat, bool told) {
                played[byCheat ? 1 : 0].push_back(pitch);
                if (told) {
                    Testing::RelayProbe& from = byCheat ? cheatsClient : honestClient;
                    Testing::RelayProbe& to = byCheat ? honestClient : cheatsClient;
                    auto status = std::make_shared<Network::MatchStatus>(ViewAfter(played[byCheat ? 1 : 0], visitors));
                    if (byCheat && way == Cheat::PacedAndToldScores) {
                        status->Out = 0;
                        status->FirstId = status->SecondId = status->ThirdId = 0;
                    }
                    from.Send(&from == probed.host.get() ? 2 : 1, false, status);
                    std::optional<Network::Packet> heard;
                    while ((heard = to.Next(Testing::kRelayCarries)) &&
                           heard->Type != Network::PacketType::MATCH_STATUS) {
                    }
                    ASSERT_TRUE(heard) << "the view reached the other member";
                }
                ASSERT_EQ(Send(pitch, byCheat ? cheat : honest).Error, Network::ErrorCode::NO_ERROR);
            };
            // The frames of every pitch go first, so that what decides is what the views told say.
            Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch * madeUp.size()));
            if (way == Cheat::AtOnce) {
                for (const BattleSaveDigestRequest& pitch : madeUp) play(pitch, true, false);
            }
            for (size_t pitch = 0; pitch < madeUp.size(); ++pitch) {
                if (pitch < real.size()) play(real[pitch], false, true);
                if (way != Cheat::AtOnce) play(madeUp[pitch], true, way != Cheat::Paced);
            }
            Server().MoveClock(60 * 60);

            // Where the views told through the relay stand behind the honest member's records alone, those judge the
            // match; where they stand behind both, the two records conflict and the match is invalid: its results are
            // answered as those of a void match, none of them is taken, and neither member is paid or counted anything.
            const bool invalid = way == Cheat::PacedAndTold;
            const auto voidOr = [invalid](Network::ErrorCode code) {
                return invalid ? Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH : code;
            };
            const Network::ErrorCode refusedUnlessVoid = voidOr(Network::ErrorCode::INVALID_RESULT);
            const int64_t honestMoney = User(honest)->money;
            const int64_t cheatMoney = User(cheat)->money;
            EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = honestId, .win = 1}}, cheat).Error, refusedUnlessVoid);
            EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = cheatId, .win = 1}}, honest).Error,
                      voidOr(Network::ErrorCode::NO_ERROR));
            EXPECT_EQ(User(honest)->money > honestMoney, !invalid);
            EXPECT_EQ(Server().LeagueRecord(honestId), (std::array<int, 3>{invalid ? 0 : 1, 0, 0}));
            EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = honestId, .win = 1, .giveup = 1}}, cheat).Error,
                      refusedUnlessVoid)
                << "nor by a give-up that the other never made";
            EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = honestId, .win = -1}}, cheat).Error,
                      voidOr(Network::ErrorCode::NO_ERROR))
                << "his loss, by the honest member's records";
            EXPECT_EQ(Server().LeagueRecord(cheatId), (std::array<int, 3>{0, 0, invalid ? 0 : 1}));
            EXPECT_LE(User(cheat)->money - cheatMoney, invalid ? 0 : 1000);
        }
    }
    EXPECT_TRUE(ServerLogged("is a give-up that nobody made"));
    EXPECT_TRUE(ServerLogged("records conflict: it is invalid"));
}

TEST_F(PvpHandlersTest, OnlyADifferenceOfTheMatchsStatusDecidesAndAnOverruledViewVouchesForNothingButItsPlay) {
    // Both members tell their views through the relay and report their books. The other member copies the honest
    // member's true win but names another fielder on its last ground-out, or a fielder of an error on its first: the
    // books leave every play alike, so they are one match, each member's result judged by his own book. Or the copy
    // gives its first ground-out another count, and its views tell it: the books differ in one play, fewer than the
    // clients' limit of differences, so that each member's own book still judges his result. Or the honest
    // member loses the verdict of the first play, a ground-out of both books, so that his view of it is not the record
    // that he writes, while the cheat, the room's host, reports and tells a made-up match that his side wins: the
    // books differ in most plays, each behind the views of its own member, and the match is invalid.
    enum class Other { Fielder, ErrorFielder, OneCount, MadeUpBesideALostVerdict };
    for (const Other way : {Other::Fielder, Other::ErrorFielder, Other::OneCount, Other::MadeUpBesideALostVerdict}) {
        SCOPED_TRACE(way == Other::Fielder        ? "another fielder on a ground-out"
                     : way == Other::ErrorFielder ? "the fielder of an error"
                     : way == Other::OneCount     ? "another count of one play"
                                                  : "a made-up match beside a lost verdict");
        Probed probed = ProbedRoom();
        ASSERT_TRUE(probed.host && probed.guest);
        const QuickRoomModel& hostRoom = *probed.hostRoom;
        const bool hostAway = hostRoom.battingFirst == 1;
        // The cheat hosts, whom the verdicts keep.
        const Login& cheat = probed.first;
        const Login& honest = probed.second;
        const uint32_t cheatId = hostRoom.hostUserId;
        const uint32_t honestId = probed.guestRoom->clientUserId;
        const CardList visitors = Send(MyDeckRequest{}, hostAway ? cheat : honest).myDeck;
        const CardList homes = Send(MyDeckRequest{}, hostAway ? honest : cheat).myDeck;
        ASSERT_GE(visitors.size(), 4U);
        const int innings = static_cast<int>(hostRoom.inning);
        const std::vector<BattleSaveDigestRequest> real = WonBy(visitors, homes, innings, !hostAway, 0, 1);
        std::vector<BattleSaveDigestRequest> other = real;
        const auto groundOut = [](const BattleSaveDigestRequest& pitch) {
            return pitch.stepInBattingData &&
                   pitch.stepInBattingData->BattingResultType == BattingResultType::GrounderToShort;
        };
        if (way == Other::Fielder) {
            const auto last = std::ranges::find_if(other.rbegin(), other.rend(), groundOut);
            ASSERT_NE(last, other.rend());
            last->stepInBattingData = std::make_shared<BattingData>(*last->stepInBattingData);
            last->stepInBattingData->BattingResultType = BattingResultType::GrounderToSecond;
        } else if (way == Other::ErrorFielder) {
            const auto first = std::ranges::find_if(other, groundOut);
            ASSERT_NE(first, other.end());
            first->stepInBattingData = std::make_shared<BattingData>(*first->stepInBattingData);
            first->stepInBattingData->ErrorPlayerId = first->stepInBattingData->PitcherId;
        } else if (way == Other::OneCount) {
            const auto first = std::ranges::find_if(other, groundOut);
            ASSERT_NE(first, other.end());
            first->ball = 2;
        } else {
            other = WonBy(visitors, homes, innings, hostAway, 3, 1);
        }

        std::array<std::vector<BattleSaveDigestRequest>, 2> played;  // the honest member's, the other's
        const auto play = [&](const BattleSaveDigestRequest& pitch, bool byCheat) {
            std::vector<BattleSaveDigestRequest>& own = played[byCheat ? 1 : 0];
            own.push_back(pitch);
            Testing::RelayProbe& from = byCheat ? *probed.host : *probed.guest;
            Testing::RelayProbe& to = byCheat ? *probed.guest : *probed.host;
            auto status = std::make_shared<Network::MatchStatus>(ViewAfter(own, visitors));
            // The honest member's view of his first play, which the verdict then overruled.
            if (!byCheat && way == Other::MadeUpBesideALostVerdict && own.size() == 1) ++status->AwayScore;
            from.Send(byCheat ? 2 : 1, false, status);
            std::optional<Network::Packet> heard;
            while ((heard = to.Next(Testing::kRelayCarries)) && heard->Type != Network::PacketType::MATCH_STATUS) {
            }
            ASSERT_TRUE(heard) << "the view reached the other member";
            ASSERT_EQ(Send(pitch, byCheat ? cheat : honest).Error, Network::ErrorCode::NO_ERROR);
        };
        Carry(*probed.host, *probed.guest,
              static_cast<int>(kLeastFramesPerPitch * std::max(real.size(), other.size())));
        for (size_t pitch = 0; pitch < std::max(real.size(), other.size()); ++pitch) {
            if (pitch < real.size()) play(real[pitch], false);
            if (pitch < other.size()) play(other[pitch], true);
        }
        Server().MoveClock(60 * 60);

        const int64_t honestMoney = User(honest)->money;
        const int64_t cheatMoney = User(cheat)->money;
        const bool invalid = way == Other::MadeUpBesideALostVerdict;
        const Network::ErrorCode voidOr =
            invalid ? Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH : Network::ErrorCode::NO_ERROR;
        EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = honestId, .win = 1}}, cheat).Error,
                  invalid ? Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH : Network::ErrorCode::INVALID_RESULT);
        const BattlePvpResultResponse won = Send(BattlePvpResultRequest{{.toUserId = cheatId, .win = 1}}, honest);
        EXPECT_EQ(won.Error, voidOr);
        EXPECT_EQ(User(honest)->money > honestMoney, !invalid);
        EXPECT_EQ(Server().LeagueRecord(honestId), (std::array<int, 3>{invalid ? 0 : 1, 0, 0}));
        EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = honestId, .win = -1}}, cheat).Error, voidOr);
        EXPECT_EQ(Server().LeagueRecord(cheatId), (std::array<int, 3>{0, 0, invalid ? 0 : 1}));
        EXPECT_LE(User(cheat)->money - cheatMoney, invalid ? 0 : 1000);
    }
}

TEST_F(PvpHandlersTest, AGiveUpIsTheGivingMembersAndTheMatchGoesOnForTheOneWhoStays) {
    // A few seconds into the match one member claims to have won by the other's give-up. The other gave nothing up,
    // gave up through the relay, or reported his loss by give-up; the cheat's own answer that accepts a give-up
    // nobody asked for is no give-up of the other's.
    enum class OtherGave { Nothing, Packet, Result };
    for (const bool claimerHosts : {false, true}) {
        for (const OtherGave gave : {OtherGave::Nothing, OtherGave::Packet, OtherGave::Result}) {
            SCOPED_TRACE(std::string(claimerHosts ? "the claimer hosts, " : "the claimer is the guest, ") +
                         (gave == OtherGave::Nothing  ? "the other gave nothing up"
                          : gave == OtherGave::Packet ? "the other gave up through the relay"
                                                      : "the other reported his give-up"));
            Probed probed = ProbedRoom();
            ASSERT_TRUE(probed.host && probed.guest);
            const QuickRoomModel& hostRoom = *probed.hostRoom;
            const Login& claimer = claimerHosts ? probed.first : probed.second;
            const Login& other = claimerHosts ? probed.second : probed.first;
            Testing::RelayProbe& claimersClient = claimerHosts ? *probed.host : *probed.guest;
            Testing::RelayProbe& othersClient = claimerHosts ? *probed.guest : *probed.host;
            const uint8_t claimerPeer = claimerHosts ? 1 : 2;
            const uint8_t otherPeer = claimerHosts ? 2 : 1;
            const uint32_t claimerId = claimerHosts ? hostRoom.hostUserId : probed.guestRoom->clientUserId;
            const uint32_t otherId = claimerHosts ? probed.guestRoom->clientUserId : hostRoom.hostUserId;
            const auto tell = [&](Testing::RelayProbe& from, Testing::RelayProbe& to, uint8_t toPeer,
                                  std::shared_ptr<const Network::IPacketData> packet, Network::PacketType type) {
                from.Send(toPeer, false, std::move(packet));
                std::optional<Network::Packet> heard;
                while ((heard = to.Next(Testing::kRelayCarries)) && heard->Type != type) {
                }
                ASSERT_TRUE(heard) << "the packet reached the other member";
            };
            auto accept = std::make_shared<Network::GiveUp>();
            accept->IsAccept = true;
            tell(claimersClient, othersClient, otherPeer, accept, Network::PacketType::GIVE_UP);
            if (gave == OtherGave::Packet) {
                tell(othersClient, claimersClient, claimerPeer, std::make_shared<Network::GiveUp>(),
                     Network::PacketType::GIVE_UP);
            }
            if (gave == OtherGave::Result) {
                ASSERT_EQ(Send(BattlePvpResultRequest{{.toUserId = claimerId, .win = -1, .giveup = 1}}, other).Error,
                          Network::ErrorCode::NO_ERROR);
            }
            Server().MoveClock(3);
            const BattlePvpResultRequest claim{{.toUserId = otherId, .win = 1, .giveup = 1}};
            EXPECT_EQ(Send(claim, claimer).Error,
                      gave == OtherGave::Nothing ? Network::ErrorCode::INVALID_RESULT : Network::ErrorCode::NO_ERROR);
            if (gave != OtherGave::Nothing) {
                // A win by give-up counts once the rest of the match could have been played.
                Server().MoveClock(60 * 60);
                Bare<BattleCheckDigestResponse>(claimer);
            }
            EXPECT_EQ(Server().LeagueRecord(claimerId), (std::array<int, 3>{gave == OtherGave::Nothing ? 0 : 1, 0, 0}));
            if (gave != OtherGave::Nothing) continue;

            // The other member plays his match on to the game set and wins it: the relay carries each pitch's frames
            // both ways, his client tells its view after it and reports it, and nothing of his is dropped.
            const bool hostAway = hostRoom.battingFirst == 1;
            const bool otherAway = hostAway != claimerHosts;
            const CardList visitors = Send(MyDeckRequest{}, hostAway ? probed.first : probed.second).myDeck;
            const CardList homes = Send(MyDeckRequest{}, hostAway ? probed.second : probed.first).myDeck;
            ASSERT_FALSE(visitors.empty() || homes.empty());
            const std::vector<BattleSaveDigestRequest> real =
                WonBy(visitors, homes, static_cast<int>(hostRoom.inning), otherAway);
            std::vector<BattleSaveDigestRequest> played;
            for (const BattleSaveDigestRequest& pitch : real) {
                Server().MoveClock(8);
                Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch));
                played.push_back(pitch);
                tell(othersClient, claimersClient, claimerPeer,
                     std::make_shared<Network::MatchStatus>(ViewAfter(played, visitors)),
                     Network::PacketType::MATCH_STATUS);
                ASSERT_EQ(Send(pitch, other).Error, Network::ErrorCode::NO_ERROR);
            }
            EXPECT_TRUE(Bare<BattleCheckDigestResponse>(other).stepInCondition) << "his match runs";
            const int64_t money = User(other)->money;
            EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = claimerId, .win = 1}}, other).Error,
                      Network::ErrorCode::NO_ERROR);
            EXPECT_GT(User(other)->money, money);
            EXPECT_EQ(Server().LeagueRecord(otherId), (std::array<int, 3>{1, 0, 0}));
        }
    }
    EXPECT_TRUE(ServerLogged("is a give-up that nobody made"));
}

TEST_F(PvpHandlersTest, AHighlightAddsItsScoutPointsOnceAndALossLowersTheRating) {
    const Login player = Server().PrepareAccount("veteran");
    const BattleMatchingAutoResponse room = PollUntilRoom(player);
    ASSERT_TRUE(room.quickRoom);
    PlayAgainstComputer(player, *room.quickRoom, 0, 3);
    BattlePvpResultRequest result{{.toUserId = room.quickRoom->targetCpuUserId, .win = -1}};
    result.pvpHighlight = std::make_shared<PvpHighlight>(PvpHighlight{.Type = HighlightType::HighScoreLose});
    const BattlePvpResultResponse first = Send(result, player);
    ASSERT_EQ(first.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(first.highlightPoint, 10);
    EXPECT_EQ(first.coinDetail.at("MATCH_RESULT")[3], "10");
    ASSERT_TRUE(first.user && first.user->pvp);
    EXPECT_EQ(first.user->pvp->ratingPoint, 1000U - 16U);
    const BattlePvpResultResponse again = Send(result, player);
    EXPECT_EQ(again.highlightPoint, 10) << "a repeated result answers as the first";
    EXPECT_EQ(again.user->pvp->ratingPoint, 1000U - 16U);
}

TEST_F(PvpHandlersTest, TheRunningRoomStandsWhereTheFirstReportersAtBatsLeftIt) {
    Probed probed = ProbedRoom();
    ASSERT_TRUE(probed.host && probed.guest);
    const Login& first = probed.first;
    const Login& second = probed.second;
    const bool hostAway = probed.hostRoom->battingFirst == 1;
    const Login& visitor = hostAway ? first : second;
    const Login& home = hostAway ? second : first;
    const CardList visitors = Send(MyDeckRequest{}, visitor).myDeck;
    const CardList homes = Send(MyDeckRequest{}, home).myDeck;
    ASSERT_GE(visitors.size(), 3U);
    ASSERT_FALSE(homes.empty());
    // The visitors' lead-off man homers and the second batter doubles, reported by both members.
    Testing::ReportWriter writer(visitors, homes);
    const auto both = [&](const Testing::ReportWriter::Reports& reports) {
        for (const BattleSaveDigestRequest& report : reports) {
            ASSERT_EQ(Send(report, home).Error, Network::ErrorCode::NO_ERROR);
            ASSERT_EQ(Send(report, visitor).Error, Network::ErrorCode::NO_ERROR);
        }
    };
    both(writer.HomeRun());
    both(writer.Hit(2));

    const BattleCheckDigestResponse running = Bare<BattleCheckDigestResponse>(first);
    ASSERT_TRUE(running.stepInCondition);
    const StepInConditionModel& c = *running.stepInCondition;
    EXPECT_EQ(c.topBottom, 0);
    EXPECT_EQ(c.out, 0);
    EXPECT_EQ(c.totalScore, (std::vector<int>{1, 0})) << "counted once, though both reported it";
    const auto inSlot = [&visitors](int slot) {
        const auto card = std::ranges::find_if(
            visitors, [slot](const CardPtr& card) { return !card->d.empty() && card->d.front().lineup == slot; });
        return card != visitors.end() ? (*card)->id : 0;
    };
    EXPECT_EQ(c.runnerIds, (std::vector<uint64_t>{0, inSlot(2), 0}));
    ASSERT_TRUE(c.batter && c.pitcher);
    EXPECT_EQ(c.batter->id, inSlot(3)) << "the batter due up after the double";
    EXPECT_EQ(c.pitcher->id, writer.Pitcher());
    EXPECT_EQ(c.lineup, 3);
    EXPECT_EQ(c.ball, 0) << "the at-bat has ended: the next batter's count starts afresh";
    both(writer.Count(1, 2));
    const BattleCheckDigestResponse pitched = Bare<BattleCheckDigestResponse>(first);
    ASSERT_TRUE(pitched.stepInCondition);
    EXPECT_EQ(pitched.stepInCondition->ball, 2) << "the count of the at-bat under way";
    EXPECT_EQ(pitched.stepInCondition->strike, 1);
    // The home member leaves the relay in that at-bat; the visitor plays on and reports two more pitches of it, a
    // strike and a foul, which the home member, who rejoins, must step in at.
    (hostAway ? probed.guest : probed.host)->Abandon(Network::RealtimeCode::FORCE);
    ASSERT_TRUE(PumpUntil([&] {
        const std::optional<Network::Packet> heard =
            (hostAway ? probed.host : probed.guest)->Next(std::chrono::milliseconds(5));
        return heard && heard->Type == Network::PacketType::DISCONNECT;
    })) << "the visitor heard that the home member left";
    for (const BattleSaveDigestRequest& report : writer.Count(1, 0)) {
        ASSERT_EQ(Send(report, visitor).Error, Network::ErrorCode::NO_ERROR);
        ASSERT_EQ(Send(BattleSaveDigestRequest{.strike = 2, .ball = 2, .pitcherId = writer.Pitcher()}, visitor).Error,
                  Network::ErrorCode::NO_ERROR);
    }
    const BattleCheckDigestResponse playedOn = Bare<BattleCheckDigestResponse>(home);
    ASSERT_TRUE(playedOn.stepInCondition);
    EXPECT_EQ(playedOn.stepInCondition->strike, 2) << "the count of the member who played on";
    EXPECT_EQ(playedOn.stepInCondition->ball, 2);
    EXPECT_EQ(playedOn.stepInCondition->lineup, 3) << "the same at-bat";
    // His own reports stopped at one and two: the next pitch, a ball, follows the book of the one who played on only
    // once he has loaded the match to rejoin it.
    const BattleSaveDigestRequest ball{.strike = 2, .ball = 3, .pitchingCount = 1, .pitcherId = writer.Pitcher()};
    EXPECT_EQ(Send(ball, home).Error, Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID);
    ASSERT_EQ(Bare<BattleLoadDigestResponse>(home).Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(Send(ball, home).Error, Network::ErrorCode::NO_ERROR);
}

TEST_F(PvpHandlersTest, APreparedMatchLeftRunningIsTheRoomThatCheckDigestOffersToRejoin) {
    const Login player = Server().PrepareAccount("matchleft");
    const BattleCheckDigestResponse running = Bare<BattleCheckDigestResponse>(player);
    ASSERT_TRUE(running.quickRoom) << "the room runs";
    EXPECT_EQ(running.quickRoom->lobbyStatus, 30U);
    ASSERT_TRUE(running.userList);
    ASSERT_EQ(running.userList->size(), 2U);
    const auto& users = *running.userList;
    ASSERT_TRUE(users[0] && users[1]);
    EXPECT_NE(users[0]->id, users[1]->id);
    ASSERT_TRUE(running.stepInCondition);
    const StepInConditionModel& c = *running.stepInCondition;
    EXPECT_EQ(c.inning, 3);
    EXPECT_EQ(c.topBottom, 0);
    EXPECT_EQ(c.out, 1);
    EXPECT_EQ(c.ball, 2);
    EXPECT_EQ(c.totalScore, (std::vector<int>{2, 3}));
    ASSERT_TRUE(c.batter && c.pitcher) << "the visitors' batter due up against the home side's starter";
    EXPECT_NE(c.batter->id, c.pitcher->id);

    // Taken up again, the match is loaded with at-bats that hold that score and those outs, as a match left in play
    // is, and steps in where the lobby shows it.
    const BattleLoadDigestResponse loaded = Bare<BattleLoadDigestResponse>(player);
    ASSERT_EQ(loaded.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_TRUE(loaded.battleResult && loaded.battleResult->stepInCondition);
    const BattleResultModel& result = *loaded.battleResult;
    const auto runs = [](const std::vector<BattingData>& atBats) {
        int total = 0;
        for (const BattingData& atBat : atBats) total += atBat.AddedScore();
        return total;
    };
    EXPECT_EQ(runs(result.visitorBattingDataList), 2);
    EXPECT_EQ(runs(result.homeBattingDataList), 3);
    ASSERT_FALSE(result.visitorBattingDataList.empty());
    const BattingData& last = result.visitorBattingDataList.back();
    EXPECT_EQ(last.Inning, 3);
    EXPECT_EQ(last.AddedOut, 1) << "the fourth inning's first out";
    EXPECT_EQ(last.PitcherId, c.pitcher->id);
    const StepInConditionModel& step = *result.stepInCondition;
    EXPECT_EQ(step.inning, c.inning);
    EXPECT_EQ(step.topBottom, c.topBottom);
    EXPECT_EQ(step.out, c.out);
    EXPECT_EQ(step.lineup, last.Lineup % 9 + 1);
    EXPECT_EQ(step.lineup, c.lineup);
    EXPECT_EQ(step.strike, 0);
    EXPECT_EQ(step.ball, 2);
    EXPECT_EQ(step.totalScore, c.totalScore);
}

TEST_F(PvpHandlersTest, AComputerMatchLeftRunningIsOfferedLoadedWhereItStandsAndItsResultTellsTheShareByHand) {
    const Login player = Server().PrepareAccount("veteran");
    const BattleMatchingAutoResponse matched = PollUntilRoom(player);
    ASSERT_TRUE(matched.quickRoom);
    const QuickRoomModel& room = *matched.quickRoom;
    ASSERT_EQ(room.type, 3) << "alone, the player meets a computer-run user";
    const BattleDeckResponse decks = Send(BattleDeckRequest{.target = room.targetCpuUserId}, player);
    ASSERT_GE(decks.myDeck.size(), 3U);
    ASSERT_GE(decks.targetDeck.size(), 3U);
    // The player is the room's host: his side bats first when battingFirst is 1.
    const bool playerAway = room.battingFirst == 1;
    const CardList& visitors = playerAway ? decks.myDeck : decks.targetDeck;
    const CardList& homes = playerAway ? decks.targetDeck : decks.myDeck;
    using Status = BattingData::OperationStatus;
    // The player bats by hand and leaves his pitching to the computer, as a manager: the visitors' first three go
    // out, the home lead-off man singles, and the second home batter has a count of one and two when the player
    // leaves. The computer-run user's side is played by nobody.
    const Status byPlayer = Status::Player;
    const Status byManager = Status::Manager;
    const Status visitorsBat = playerAway ? byPlayer : Status::Offline;
    const Status homesPitch = playerAway ? Status::Offline : byManager;
    const Status homesBat = playerAway ? Status::Offline : byPlayer;
    const Status visitorsPitch = playerAway ? byManager : Status::Offline;
    Testing::ReportWriter writer(visitors, homes);
    std::vector<BattleSaveDigestRequest> pitches;
    const auto add = [&pitches](Testing::ReportWriter::Reports reports, Status batting, Status pitching) {
        for (BattleSaveDigestRequest& report : reports) {
            if (report.stepInBattingData) {
                report.stepInBattingData->BatterStatus = batting;
                report.stepInBattingData->PitcherStatus = pitching;
            }
            pitches.push_back(std::move(report));
        }
    };
    add(writer.EndHalf(), visitorsBat, homesPitch);
    pitches.push_back(pitches.front());  // a report retried after a lost answer, late
    const uint64_t leadOff = writer.NextBatter();
    add(writer.Single(), homesBat, visitorsPitch);
    add(writer.Count(1, 2), homesBat, visitorsPitch);
    for (const BattleSaveDigestRequest& pitch : pitches) {
        ASSERT_EQ(Send(pitch, player).Error, Network::ErrorCode::NO_ERROR);
    }

    const BattleCheckDigestResponse running = Bare<BattleCheckDigestResponse>(player);
    ASSERT_TRUE(running.quickRoom && running.userList && running.stepInCondition) << "the match runs, to rejoin";
    EXPECT_EQ(running.stepInCondition->topBottom, 1);
    EXPECT_EQ(running.stepInCondition->runnerIds, (std::vector<uint64_t>{leadOff, 0, 0}));
    const BattleMatchingDigestResponse digest = Bare<BattleMatchingDigestResponse>(player);
    ASSERT_TRUE(digest.quickRoom);
    EXPECT_EQ(digest.quickRoom->type, 3) << "the computer's room, which the client opens without the relay";
    EXPECT_EQ(digest.quickRoom->targetCpuUserId, room.targetCpuUserId);
    EXPECT_EQ(digest.seed, matched.seed);

    const BattleLoadDigestResponse loaded = Bare<BattleLoadDigestResponse>(player);
    ASSERT_EQ(loaded.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(loaded.isHome, !playerAway);
    ASSERT_TRUE(loaded.battleResult && loaded.battleResult->stepInCondition);
    const BattleResultModel& result = *loaded.battleResult;
    EXPECT_EQ(result.status, BattleResultModel::BattleStatus::RUNNING);
    EXPECT_EQ(result.visitorBattingDataList.size(), 3U) << "each at-bat once, though one was reported twice";
    ASSERT_EQ(result.homeBattingDataList.size(), 1U);
    EXPECT_EQ(result.homeBattingDataList.front().BatterId, leadOff);
    const StepInConditionModel& step = *result.stepInCondition;
    EXPECT_EQ(step.inning, 0);
    EXPECT_EQ(step.topBottom, 1) << "the home side bats after the visitors' third out";
    EXPECT_EQ(step.out, 0);
    EXPECT_EQ(step.lineup, 2) << "the batter after the lead-off man";
    EXPECT_EQ(step.strike, 1) << "at the count of his at-bat";
    EXPECT_EQ(step.ball, 2);
    EXPECT_EQ(step.runnerIds, (std::vector<uint64_t>{leadOff, 0, 0}));

    // The player comes back to it and gives it up.
    Server().MoveClock(60);
    const BattlePvpResultRequest givenUp{{.toUserId = room.targetCpuUserId, .win = -1, .giveup = 1}};
    const BattlePvpResultResponse first = Send(givenUp, player);
    ASSERT_EQ(first.Error, Network::ErrorCode::NO_ERROR);
    // Of the four at-bats the player batted three by hand when his side bats first, one when it fields first.
    EXPECT_FLOAT_EQ(first.manualRate, playerAway ? 0.75f : 0.25f);
    EXPECT_FLOAT_EQ(Send(givenUp, player).manualRate, first.manualRate) << "a repeated result answers as the first";
    EXPECT_FALSE(Bare<BattleCheckDigestResponse>(player).quickRoom) << "the match has ended";
}

TEST_F(PvpHandlersTest, AMatchTakenUpAgainKeepsTheLineUpItBeganWithThoughTheDeckWasChangedMeanwhile) {
    const Login player = Server().PrepareAccount("veteran");
    const BattleMatchingAutoResponse matched = PollUntilRoom(player);
    ASSERT_TRUE(matched.quickRoom);
    const CardList began = Send(BattleDeckRequest{.target = matched.quickRoom->targetCpuUserId}, player).myDeck;
    const auto place = [](const CardPtr& card) {
        const UserCharaDeckModel* deck = card ? card->CurrentDeck() : nullptr;
        return deck ? std::pair(deck->position, deck->lineup) : std::pair(Baseball::Position{}, std::optional<int>());
    };
    const auto leadOff = std::ranges::find_if(began, [&](const CardPtr& card) { return place(card).second == 1; });
    const auto bench = std::ranges::find_if(
        began, [&](const CardPtr& card) { return place(card).first == Baseball::Position::BENCH_FIELDER_1; });
    ASSERT_NE(leadOff, began.end());
    ASSERT_NE(bench, began.end());

    // While the match runs, the player sends his lead-off man to the bench and the bench player to his place.
    const std::string first = std::to_string((*leadOff)->id);
    const std::string second = std::to_string((*bench)->id);
    InDatabase("UPDATE deck_places SET card_id = -1 WHERE card_id = " + first + ";" +
               "UPDATE deck_places SET card_id = " + first + " WHERE card_id = " + second + ";" +
               "UPDATE deck_places SET card_id = " + second + " WHERE card_id = -1;");
    const CardList changed = Send(MyDeckRequest{}, player).myDeck;
    const auto moved = std::ranges::find_if(changed, [&](const CardPtr& card) { return card->id == (*bench)->id; });
    ASSERT_NE(moved, changed.end());
    ASSERT_EQ(place(*moved).second, 1) << "the deck itself has changed";

    // The match is taken up with the places that it began with, which the other side has too.
    const BattleMatchingDigestResponse digest = Bare<BattleMatchingDigestResponse>(player);
    ASSERT_EQ(digest.myDeck.size(), began.size());
    for (const CardPtr& card : digest.myDeck) {
        const auto then = std::ranges::find_if(began, [&](const CardPtr& other) { return other->id == card->id; });
        ASSERT_NE(then, began.end());
        EXPECT_EQ(place(card), place(*then)) << "card " << card->id;
    }
}

TEST_F(PvpHandlersTest, TheBonusForThePlayersClubReachesHisMatchAgainstAComputerRunUserAndOnlyHisSide) {
    const Login player = Server().PrepareAccount("veteran");
    const BattleMatchingAutoResponse matched = PollUntilRoom(player);
    ASSERT_TRUE(matched.quickRoom);
    const BattleDeckRequest request{.target = matched.quickRoom->targetCpuUserId};
    const BattleDeckResponse plain = Send(request, player);
    StopServer();
    StartServer({}, 30);
    const BattleDeckResponse raised = Send(request, player);

    const auto compare = [](const CardList& before, const CardList& after, int bonus, const char* side) {
        ASSERT_EQ(before.size(), after.size()) << side;
        int abilities = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            if (!before[i] || !before[i]->p) continue;
            ASSERT_TRUE(after[i] && after[i]->p && after[i]->id == before[i]->id) << side << " card " << i;
            const UserCharaParamModel& was = *before[i]->p;
            const UserCharaParamModel& is = *after[i]->p;
            for (const auto& [old, now] : {std::pair(was.meet, is.meet), std::pair(was.power, is.power),
                                           std::pair(was.defense, is.defense), std::pair(was.control, is.control)}) {
                EXPECT_EQ(now, std::min(old + bonus, 100)) << side << " card " << before[i]->id;
                ++abilities;
            }
            EXPECT_EQ(is.speed, was.speed + bonus / 3) << side << " card " << before[i]->id;
        }
        EXPECT_GT(abilities, 0) << side;
    };
    compare(plain.myDeck, raised.myDeck, 30, "the player's");
    compare(plain.targetDeck, raised.targetDeck, 0, "the computer-run user's");
}

TEST_F(PvpHandlersTest, AMatchThatTheOtherPlayerFinishedIsShownEndedToThePlayerWhoLeftUntilHeTakesHisResult) {
    const Login first = Server().PrepareAccount("veteran");
    const Login second = Server().PrepareAccount("veteran");
    Poll(first);
    const BattleMatchingAutoResponse guest = Poll(second);
    const BattleMatchingAutoResponse host = Poll(first);
    ASSERT_TRUE(guest.quickRoom && host.quickRoom);
    const bool firstAway = host.quickRoom->battingFirst == 1;
    const CardList visitors = Send(MyDeckRequest{}, firstAway ? first : second).myDeck;
    const CardList homes = Send(MyDeckRequest{}, firstAway ? second : first).myDeck;
    ASSERT_GE(visitors.size(), 2U);
    ASSERT_FALSE(homes.empty());
    // The match goes through the relay; the second player leaves it after the lead-off man's home run, and the
    // first plays on, reports a second one and wins or loses by them. The pitch that both reported went through the
    // relay, and the first's after it were his alone.
    std::shared_ptr<Network::WebSocket> hostSocket = JoinRelay(*host.quickRoom, 1);
    std::shared_ptr<Network::WebSocket> guestSocket = JoinRelay(*guest.quickRoom, 2);
    ASSERT_TRUE(hostSocket && guestSocket);
    Exchange(*hostSocket, *guestSocket, static_cast<int>(kLeastFramesPerPitch));
    Testing::ReportWriter writer(visitors, homes);
    for (int homer = 1; homer <= 2; ++homer) {
        for (const BattleSaveDigestRequest& report : writer.HomeRun()) {
            ASSERT_EQ(Send(report, first).Error, Network::ErrorCode::NO_ERROR);
            if (homer == 1) ASSERT_EQ(Send(report, second).Error, Network::ErrorCode::NO_ERROR);
        }
        if (!guestSocket) continue;
        // The first plays on alone only once the relay has told the server that the second has gone: the host
        // hears of the departure after the server.
        const uint64_t heard = hostSocket->ReceiveCount();
        guestSocket.reset();
        ASSERT_TRUE(PumpUntil([&] {
            hostSocket->OnUpdate(m_RelayClock);
            return hostSocket->ReceiveCount() > heard;
        })) << "the host hears that the second player has gone";
    }
    // Then three outs in each half to the game set.
    while (writer.Inning() < static_cast<int>(host.quickRoom->inning)) {
        for (const BattleSaveDigestRequest& report : writer.EndHalf()) {
            ASSERT_EQ(Send(report, first).Error, Network::ErrorCode::NO_ERROR);
        }
    }
    Server().MoveClock(60 * 60);
    const uint32_t secondId = guest.quickRoom->clientUserId;
    const uint32_t firstId = host.quickRoom->hostUserId;
    EXPECT_TRUE(Bare<BattleCheckDigestResponse>(second).stepInCondition) << "the match runs";
    const BattlePvpResultRequest firstsResult{{.toUserId = secondId, .win = firstAway ? 1 : -1}};
    ASSERT_EQ(Send(firstsResult, first).Error, Network::ErrorCode::NO_ERROR);

    const BattleCheckDigestResponse ended = Bare<BattleCheckDigestResponse>(second);
    ASSERT_TRUE(ended.userList) << "the match is the second player's to see ended";
    EXPECT_FALSE(ended.quickRoom);
    EXPECT_FALSE(ended.stepInCondition);
    EXPECT_EQ(ended.totalScore, (std::vector<int>{2, 0})) << "as the first player's reports left it";
    EXPECT_FALSE(Bare<BattleMatchingDigestResponse>(second).quickRoom);
    const BattleLoadDigestResponse loaded = Bare<BattleLoadDigestResponse>(second);
    ASSERT_EQ(loaded.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_TRUE(loaded.battleResult);
    EXPECT_EQ(loaded.battleResult->status, BattleResultModel::BattleStatus::WIN_VISITOR);
    EXPECT_EQ(loaded.battleResult->visitorBattingDataList.size(), 2U + 3 * host.quickRoom->inning);
    EXPECT_FALSE(loaded.battleResult->stepInCondition) << "no point to step in: the match goes to its game set";
    EXPECT_FALSE(Bare<BattleCheckDigestResponse>(first).userList) << "the first player has taken his result";

    ASSERT_EQ(Send(BattlePvpResultRequest{{.toUserId = firstId, .win = firstAway ? -1 : 1}}, second).Error,
              Network::ErrorCode::NO_ERROR);
    EXPECT_FALSE(Bare<BattleCheckDigestResponse>(second).userList) << "nor is it offered again";
}

TEST_F(PvpHandlersTest, WithEveryStarterRestingTheItemChargesGoldOnceAndFreesThemAll) {
    const Login player = Server().PrepareAccount("veteran");
    const MyDeckResponse fresh = Send(MyDeckRequest{}, player);
    EXPECT_FALSE(fresh.isFullUseStarterPitcher);
    EXPECT_EQ(fresh.refreshItemGold, 30);
    RestEveryStarter(player, fresh.myDeck);

    const MyDeckResponse resting = Send(MyDeckRequest{}, player);
    EXPECT_TRUE(resting.isFullUseStarterPitcher);
    // The dugout's list of his cards has the same starters resting, and no other card.
    const auto restingIds = [](const CardList& cards) {
        std::vector<uint64_t> ids;
        for (const CardPtr& card : cards) {
            if (card->IsDuringGameInterval()) ids.push_back(card->id);
        }
        std::ranges::sort(ids);
        return ids;
    };
    const std::vector<uint64_t> starters = restingIds(resting.myDeck);
    ASSERT_EQ(starters.size(), 5U);
    EXPECT_EQ(restingIds(Bare<DeckListResponse>(player).list), starters);
    const int gold = User(player)->gold;
    const UseRefreshIntervalItemResponse used = Send(UseRefreshIntervalItemRequest{.nowGold = gold}, player);
    ASSERT_EQ(used.Error, Network::ErrorCode::NO_ERROR);
    ASSERT_TRUE(used.user);
    EXPECT_EQ(used.user->gold, gold - 30);
    EXPECT_TRUE(std::ranges::none_of(used.myDeck, [](const CardPtr& card) { return card->IsDuringGameInterval(); }));
    EXPECT_TRUE(restingIds(Bare<DeckListResponse>(player).list).empty());
    EXPECT_FALSE(Send(MyDeckRequest{}, player).isFullUseStarterPitcher);
    Send(UseRefreshIntervalItemRequest{.nowGold = gold - 30}, player);
    EXPECT_EQ(User(player)->gold, gold - 30) << "nothing rests, so nothing is charged again";
}

TEST_F(PvpHandlersTest, ANewRankEndsTheRestOfEveryPitcherAndExperienceWithinARankDoesNot) {
    const Login player = Server().PrepareAccount("veteran");
    const MyDeckResponse fresh = Send(MyDeckRequest{}, player);
    const int level = User(player)->level;
    const auto acceptExperience = [&](int64_t amount) {
        ASSERT_EQ(Server().GivePresent({.type = static_cast<int>(PresentType::EXPERIENCE), .count = amount}), 1);
        const PresentListResponse box = Send(PresentListRequest{}, player);
        ASSERT_EQ(box.userPresents.size(), 1U);
        ASSERT_EQ(Send(AcceptPresentRequest{.ids = {box.userPresents[0].id}}, player).Error,
                  Network::ErrorCode::NO_ERROR);
    };

    RestEveryStarter(player, fresh.myDeck);
    acceptExperience(1);
    ASSERT_EQ(User(player)->level, level);
    EXPECT_TRUE(Send(MyDeckRequest{}, player).isFullUseStarterPitcher) << "no new rank, no refresh";

    const int gold = User(player)->gold;
    acceptExperience(100'000);
    ASSERT_GT(User(player)->level, level);
    const MyDeckResponse refreshed = Send(MyDeckRequest{}, player);
    EXPECT_FALSE(refreshed.isFullUseStarterPitcher);
    EXPECT_TRUE(
        std::ranges::none_of(refreshed.myDeck, [](const CardPtr& card) { return card->IsDuringGameInterval(); }));
    EXPECT_EQ(User(player)->gold, gold) << "the refresh costs nothing";
}

TEST_F(PvpHandlersTest, ADisputedPlaysVerdictGoesToTheMemberWhoseViewTheRefereeHoldsAndIsGivenOnce) {
    // The cheat hosts and tells false views at two disputed plays: the referee, which played the match from what the
    // relay carried, holds the guest's view of the first and the host's of the second; of the third it holds neither
    // member's, and of the fourth it says nothing while the judgement waits for it, so that the host is right.
    Probed probed = ProbedRoom();
    ASSERT_TRUE(probed.host && probed.guest);
    const std::vector<uint8_t>& room = probed.hostRoom->s;
    RefereedMatch refereed{.running = true,
                           .disputes = {{.number = 1, .agrees = {2}, .verdict = 1},
                                        {.number = 2, .agrees = {1}, .verdict = 2},
                                        {.number = 3, .agrees = {}, .verdict = 3}}};
    Server().Referee().SetForTest(room, refereed);
    struct Case {
        int number;
        bool hostRight;
        bool guestAsksFirst;
    };
    for (const Case& judged : {Case{1, false, false}, Case{2, true, true}, Case{3, true, false}, Case{4, true, true}}) {
        SCOPED_TRACE("judgement " + std::to_string(judged.number));
        const BattlePvPJudgeRequest request{.judgeCount = judged.number};
        BattlePvPJudgeResponse guest;
        if (judged.guestAsksFirst) guest = Send(request, probed.second);
        const BattlePvPJudgeResponse host = Send(request, probed.first);
        if (!judged.guestAsksFirst) guest = Send(request, probed.second);
        ASSERT_EQ(host.Error, Network::ErrorCode::NO_ERROR);
        ASSERT_EQ(guest.Error, Network::ErrorCode::NO_ERROR);
        EXPECT_EQ(host.judge, judged.hostRight);
        EXPECT_EQ(guest.judge, !judged.hostRight);
        EXPECT_NE(host.seed, 0);
        EXPECT_EQ(host.seed, guest.seed);
        // Asked again, after the referee has come to hold the other view of the fourth, the same.
        if (judged.number == 4) {
            refereed.disputes.push_back({.number = 4, .agrees = {2}, .verdict = 4});
            Server().Referee().SetForTest(room, refereed);
        }
        const BattlePvPJudgeResponse again = Send(request, probed.first);
        EXPECT_EQ(again.judge, host.judge);
        EXPECT_EQ(again.seed, host.seed);
        EXPECT_EQ(Send(request, probed.second).judge, guest.judge);
    }
    EXPECT_TRUE(ServerLogged("holds the guest's view of disputed play 1"));

    // A room whose referee lost the match before the disputed play: the host, as without one.
    Probed other = ProbedRoom();
    ASSERT_TRUE(other.host && other.guest);
    Server().Referee().SetForTest(other.hostRoom->s, {.lost = true, .why = "the tape was cut"});
    const BattlePvPJudgeRequest first{.judgeCount = 1};
    EXPECT_FALSE(Send(first, other.second).judge);
    EXPECT_TRUE(Send(first, other.first).judge);
}

TEST_F(PvpHandlersTest, AnAtBatThatDepartsFromTheRefereesBookIsRefusedAsItArrivesAndAnHonestOneNever) {
    // The referee holds the real match's book from the start. The honest member reports it and each of his at-bats
    // is taken; the other member reports a made-up match, whose first at-bat is refused as it arrives, keeping
    // nothing, so that the true one after it is taken. So is an at-bat of the real match changed in its kind, a
    // single booked as an error that leaves the match alike, though his score book alone would take it; one that
    // names its ground-out another way, or tells another count with it, leaves the match alike too, and is taken.
    for (const bool cheatHosts : {false, true}) {
        SCOPED_TRACE(cheatHosts ? "the cheat hosts" : "the cheat is the guest");
        Probed probed = ProbedRoom();
        ASSERT_TRUE(probed.host && probed.guest);
        const QuickRoomModel& hostRoom = *probed.hostRoom;
        const Login& cheat = cheatHosts ? probed.first : probed.second;
        const Login& honest = cheatHosts ? probed.second : probed.first;
        const bool hostAway = hostRoom.battingFirst == 1;
        const bool honestAway = hostAway != cheatHosts;
        const CardList visitors = Send(MyDeckRequest{}, hostAway ? probed.first : probed.second).myDeck;
        const CardList homes = Send(MyDeckRequest{}, hostAway ? probed.second : probed.first).myDeck;
        const int innings = static_cast<int>(hostRoom.inning);
        const std::vector<BattleSaveDigestRequest> real = WonBy(visitors, homes, innings, honestAway, 1, 1);
        Server().Referee().SetForTest(hostRoom.s, {.running = true, .plays = RefereeBookOf(real, visitors)});
        Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch * real.size()));

        for (const BattleSaveDigestRequest& pitch : real) {
            ASSERT_EQ(Send(pitch, honest).Error, Network::ErrorCode::NO_ERROR);
        }
        // The ground-out that opens the match, changed.
        const auto changed = [&](auto change) {
            BattleSaveDigestRequest pitch = real[0];
            pitch.stepInBattingData = std::make_shared<BattingData>(*pitch.stepInBattingData);
            change(pitch);
            return pitch;
        };
        const auto toSecond = [](BattleSaveDigestRequest& pitch) {
            pitch.stepInBattingData->BattingResultType = BattingResultType::GrounderToSecond;
        };
        EXPECT_EQ(Send(changed([&](BattleSaveDigestRequest& pitch) {
                           toSecond(pitch);
                           pitch.ball = 2;
                       }),
                       cheat)
                      .Error,
                  Network::ErrorCode::NO_ERROR)
            << "only the count and the fielder depart";
        // The made-up match opens as the real one does, with a ground-out and a single, and then departs from it.
        const std::vector<BattleSaveDigestRequest> madeUp = WonBy(visitors, homes, innings, !honestAway, 3, 1);
        ASSERT_TRUE(madeUp[1].stepInBattingData);
        ASSERT_TRUE(InGameExtension::IsSingleHit(madeUp[1].stepInBattingData->BattingResultType));
        BattleSaveDigestRequest booked = madeUp[1];
        booked.stepInBattingData = std::make_shared<BattingData>(*booked.stepInBattingData);
        booked.stepInBattingData->BattingResultType = BattingResultType::ShortError;
        EXPECT_EQ(Send(booked, cheat).Error, Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID)
            << "a single booked as an error";
        EXPECT_EQ(Send(madeUp[1], cheat).Error, Network::ErrorCode::NO_ERROR);
        EXPECT_EQ(Send(madeUp[2], cheat).Error, Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID);
        for (size_t pitch = 2; pitch < real.size(); ++pitch) {
            EXPECT_EQ(Send(real[pitch], cheat).Error, Network::ErrorCode::NO_ERROR) << "pitch " << pitch;
        }
    }
    EXPECT_TRUE(ServerLogged("is a play of the kind error (ShortError) where the referee's was of the kind single"));
    EXPECT_FALSE(ServerLogged("ends on a count of"));
    EXPECT_TRUE(ServerLogged("leaves the score"));
}

TEST_F(PvpHandlersTest, WhereTheRefereeHasNotReachedAnAtBatTheBookRulesAndPastItsGameSetNone) {
    // The referee holds no play yet and has not gone past the pitch, or it lost the match: each record is judged by
    // the member's score book alone, as without a referee. The referee that set the match after its first at-bats
    // refuses one that comes after them.
    enum class Referee { Behind, Lost, SetEarlier };
    for (const Referee way : {Referee::Behind, Referee::Lost, Referee::SetEarlier}) {
        SCOPED_TRACE(way == Referee::Behind ? "behind" : way == Referee::Lost ? "lost" : "set earlier");
        Probed probed = ProbedRoom();
        ASSERT_TRUE(probed.host && probed.guest);
        const QuickRoomModel& hostRoom = *probed.hostRoom;
        const bool hostAway = hostRoom.battingFirst == 1;
        const CardList visitors = Send(MyDeckRequest{}, hostAway ? probed.first : probed.second).myDeck;
        const CardList homes = Send(MyDeckRequest{}, hostAway ? probed.second : probed.first).myDeck;
        const std::vector<BattleSaveDigestRequest> real =
            WonBy(visitors, homes, static_cast<int>(hostRoom.inning), true, 0, 1);
        std::vector<RefereedPlay> book = RefereeBookOf(real, visitors);
        book.resize(1);
        Server().Referee().SetForTest(hostRoom.s, way == Referee::Behind ? RefereedMatch{.running = true}
                                                  : way == Referee::Lost ? RefereedMatch{.lost = true, .why = "cut"}
                                                                         : RefereedMatch{.plays = book, .set = true});
        Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch * real.size()));
        EXPECT_EQ(Send(real[0], probed.first).Error, Network::ErrorCode::NO_ERROR);
        EXPECT_EQ(Send(real[1], probed.first).Error, way == Referee::SetEarlier
                                                         ? Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID
                                                         : Network::ErrorCode::NO_ERROR);
    }
    EXPECT_TRUE(ServerLogged("comes after the game set of the referee's book"));
}

TEST_F(PvpHandlersTest, AnAtBatThatTheRefereesMatchWentPastWithTheBatterStillUpIsRefusedAndOneAheadOfItWaits) {
    // The referee tells where its match stands after each pitch. A record that ends the at-bat on a pitch that the
    // referee has thrown, or after as many pitches of that at-bat, with the batter still at the plate, is refused,
    // keeping nothing: the member's true report of that pitch is taken after it. A record ahead of the referee's match
    // waits for it; a referee that does not come to it within the bound has fallen out of the room and is lost, and
    // the member's score book alone judges the record.
    const auto still = [](int pitch, int batting, int atBatPitches, int balls, int strikes) {
        return RefereedMatch{
            .running = true,
            .pitch = RefereedPitch{
                .pitch = pitch, .balls = balls, .strikes = strikes, .batting = batting, .atBatPitches = atBatPitches}};
    };
    enum class Way { PastTheAtBatsPitches, PastTheMatchsPitch, Ahead };
    for (const Way way : {Way::PastTheAtBatsPitches, Way::PastTheMatchsPitch, Way::Ahead}) {
        SCOPED_TRACE(way == Way::PastTheAtBatsPitches ? "past the at-bat's pitches"
                     : way == Way::PastTheMatchsPitch ? "past the match's pitch"
                                                      : "ahead");
        std::optional<Reporting> room = ReportingRoom();
        ASSERT_TRUE(room);
        switch (way) {
            case Way::PastTheAtBatsPitches:
                // The lead-off man grounds out on the first pitch, which the referee called a ball.
                room->Referee(still(1, 1, 1, 1, 0));
                EXPECT_EQ(room->Report(room->told.Out()), Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID);
                EXPECT_EQ(room->Report(room->truth.Count(0, 1)), Network::ErrorCode::NO_ERROR);
                break;
            case Way::PastTheMatchsPitch:
                // The referee has not yet thrown the first pitch: the ground-out is taken by the book rules. Its
                // second pitch leaves the lead-off man at the plate, where the member reports the next one's home run.
                room->Referee({.running = true});
                EXPECT_EQ(room->Report(room->told.Out()), Network::ErrorCode::NO_ERROR);
                room->Referee(still(2, 1, 2, 1, 1));
                EXPECT_EQ(room->Report(room->told.HomeRun()), Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID);
                break;
            case Way::Ahead:
                // After the referee's first pitch, a ball, the member reports it and a ground-out on the next.
                room->Referee(still(1, 1, 1, 1, 0));
                EXPECT_EQ(room->Report(room->told.Count(0, 1)), Network::ErrorCode::NO_ERROR);
                EXPECT_EQ(room->Report(room->told.Out()), Network::ErrorCode::NO_ERROR);
                break;
        }
    }
    EXPECT_TRUE(ServerLogged("ends after 1 pitches of it where the referee's went on after 1, with 1 balls"));
    EXPECT_TRUE(
        ServerLogged("ends on pitch 2 of the match where the referee's match went on to pitch 2 without "
                     "ending it, and stands at the at-bat 1 of the visitors"));
    EXPECT_TRUE(
        ServerLogged("a referee lost its match: it did not come to the play of at-bat 1 of the visitors within"));
}

TEST_F(PvpHandlersTest, APitchReportThatDepartsFromTheRefereesPitchIsRefusedAndOneAheadOfItWaits) {
    // The referee tells where its match stands after each pitch. A member's report of a pitch that ends no at-bat is
    // held to the referee's word on the same pitch of the match: one with another score or outs, or in another
    // at-bat, is refused, keeping nothing, and his true report of it is taken after it. One whose count alone
    // departs is where the referee's match stands, as the members' views count it, and the book rules judge it. Beside
    // a verdict that kept the other's view, which is the referee's, the member reports the pitch from that view and is
    // taken; after one that went against the referee's view, and for a pitch ahead of the referee's match that it does
    // not come to within the bound, so that it is lost, the book rules judge.
    const auto line = [](int pitch, int batting, int balls, int strikes) {
        return RefereedPitch{.pitch = pitch, .balls = balls, .strikes = strikes, .batting = batting};
    };
    const auto thrown = [](std::vector<RefereedPitch> pitches) {
        return RefereedMatch{.running = true, .pitch = pitches.back(), .pitches = pitches};
    };
    enum class Way {
        Departs,
        CountAlone,
        OtherAtBat,
        RunnersInMotion,
        VerdictKeptTheReferees,
        VerdictAgainstTheReferee,
        Ahead
    };
    for (const Way way : {Way::Departs, Way::CountAlone, Way::OtherAtBat, Way::RunnersInMotion,
                          Way::VerdictKeptTheReferees, Way::VerdictAgainstTheReferee, Way::Ahead}) {
        SCOPED_TRACE(static_cast<int>(way));
        std::optional<Reporting> room = ReportingRoom();
        ASSERT_TRUE(room);
        // The referee's first pitch is a ball to the lead-off man, its second a strike.
        const RefereedMatch twoPitches = thrown({line(1, 1, 1, 0), line(2, 1, 1, 1)});
        switch (way) {
            case Way::Departs: {
                // In the referee's match the lead-off man was hit out on the first pitch, with the ball.
                RefereedMatch outOnIt = twoPitches;
                outOnIt.pitches.front().outs = 1;
                room->Referee(outOnIt);
                EXPECT_EQ(room->Report(room->told.Count(0, 1)), Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID);
                room->Referee(twoPitches);
                EXPECT_EQ(room->Report(room->truth.Count(0, 1)), Network::ErrorCode::NO_ERROR);
                EXPECT_EQ(room->Report(room->truth.Count(1, 0)), Network::ErrorCode::NO_ERROR);
                break;
            }
            case Way::CountAlone:
                room->Referee(twoPitches);
                EXPECT_EQ(room->Report(room->told.Count(1, 0)), Network::ErrorCode::NO_ERROR)
                    << "a strike where the referee's threw a ball";
                break;
            case Way::OtherAtBat:
                // The referee's second pitch came to the next batter, as where the member's book lacks an at-bat.
                room->Referee(thrown({line(1, 1, 1, 0), line(2, 2, 1, 0)}));
                EXPECT_EQ(room->Report(room->told.Count(0, 1)), Network::ErrorCode::NO_ERROR);
                EXPECT_EQ(room->Report(room->told.Count(0, 1)), Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID);
                break;
            case Way::RunnersInMotion: {
                // The referee tells a pitch that ends no at-bat as its client reports it, while the play may still be
                // moving: after a foul the batter can stand on first in it and a runner who went be off his base.
                // The members report the runners as the play left them; the at-bats' records weigh the runners.
                RefereedMatch moving = twoPitches;
                moving.pitches.front().bases = {room->visitors.front()->id, 0, 0};
                room->Referee(moving);
                EXPECT_EQ(room->Report(room->truth.Count(0, 1)), Network::ErrorCode::NO_ERROR);
                break;
            }
            case Way::VerdictKeptTheReferees: {
                // The members disputed the first pitch; the guest's view, the referee's, was kept. The members then
                // report the pitch from that view and are taken.
                RefereedMatch disputed = twoPitches;
                disputed.disputes = {{.number = 1, .agrees = {2}, .verdict = 1}};
                room->Referee(disputed);
                EXPECT_FALSE(Send(BattlePvPJudgeRequest{.judgeCount = 1}, room->probed.first).judge);
                EXPECT_EQ(room->Report(room->truth.Count(0, 1)), Network::ErrorCode::NO_ERROR);
                EXPECT_EQ(room->Report(room->truth.Count(0, 1)), Network::ErrorCode::NO_ERROR)
                    << "a second ball where the referee's threw a strike: the count alone departs";
                break;
            }
            case Way::VerdictAgainstTheReferee: {
                // The referee said nothing of the dispute in time: the host was right, and the match that both
                // members play is no longer the referee's.
                room->Referee({.running = true});
                EXPECT_TRUE(Send(BattlePvPJudgeRequest{.judgeCount = 1}, room->probed.first).judge);
                RefereedMatch disputed = twoPitches;
                disputed.disputes = {{.number = 1, .agrees = {2}, .verdict = 1}};
                room->Referee(disputed);
                EXPECT_EQ(room->Report(room->told.Count(1, 0)), Network::ErrorCode::NO_ERROR);
                break;
            }
            case Way::Ahead:
                room->Referee(thrown({line(1, 1, 1, 0)}));
                EXPECT_EQ(room->Report(room->truth.Count(0, 1)), Network::ErrorCode::NO_ERROR);
                EXPECT_EQ(room->Report(room->truth.Count(1, 0)), Network::ErrorCode::NO_ERROR)
                    << "judged by the book rules";
                break;
        }
    }
    EXPECT_TRUE(ServerLogged("leaves 0 outs where the referee's left 1"));
    EXPECT_FALSE(ServerLogged("leaves a count of"));
    EXPECT_TRUE(ServerLogged("comes in the at-bat 1 of the visitors where the referee's came in the at-bat 2"));
    EXPECT_TRUE(ServerLogged("a referee lost its match: it did not come to pitch 2 of the match within"));
    EXPECT_FALSE(ServerLogged("leaves the runners 0 0 0 where the referee's left"));
}

TEST_F(PvpHandlersTest, AVerdictOfAPlayWhoseViewsOneMemberToldTwiceIsTheRefereesOnlyWhenTheOtherAsksIt) {
    // The members' last views of the first pitch were alike and the referee's, but the host first told another: the
    // guest's client, holding that first one, disputes the play, and his ask is judged by it, his view kept, the
    // referee judging on. Where only the host asks it, the verdict reseeded the referee's match and none of the
    // guest's, whose client went on from the play: the referee no longer follows the members, and judges nothing more.
    for (const bool guestAsks : {true, false}) {
        SCOPED_TRACE(guestAsks ? "the guest asks" : "only the host asks");
        std::optional<Reporting> room = ReportingRoom();
        ASSERT_TRUE(room);
        // In the referee's match the lead-off man was hit out on the first pitch, with the ball.
        RefereedMatch refereed{.running = true,
                               .pitch = RefereedPitch{.pitch = 1, .outs = 1, .balls = 1, .batting = 1},
                               .pitches = {RefereedPitch{.pitch = 1, .outs = 1, .balls = 1, .batting = 1}},
                               .disputes = {{.number = 1, .agrees = {2}, .verdict = 1, .earlier = true}}};
        room->Referee(refereed);
        const BattlePvPJudgeResponse verdict =
            Send(BattlePvPJudgeRequest{.judgeCount = 1}, guestAsks ? room->probed.second : room->probed.first);
        ASSERT_EQ(verdict.Error, Network::ErrorCode::NO_ERROR);
        if (guestAsks) EXPECT_TRUE(verdict.judge) << "the guest's view, the referee's, is kept";
        EXPECT_EQ(room->Report(room->told.Count(0, 1)),
                  guestAsks ? Network::ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID : Network::ErrorCode::NO_ERROR);
    }
}

TEST_F(PvpHandlersTest, AVerdictThatTheRefereeCannotGiveGoesToTheMemberWhomTheRelayKeptWhenItLostTheOther) {
    // The relay tells the room's referee of the room's end as soon as it loses a member, and the referee knows nothing
    // of the match after that: by the host's rule, a host who left the relay and came back would have every verdict
    // after it. The member whom the relay kept is right instead, and in a room that lost nobody the host.
    for (const int leaver : {0, 1, 2}) {
        SCOPED_TRACE("the relay lost member " + std::to_string(leaver));
        Probed probed = ProbedRoom();
        ASSERT_TRUE(probed.host && probed.guest);
        Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch));
        if (leaver != 0) {
            std::unique_ptr<Testing::RelayProbe>& gone = leaver == 1 ? probed.host : probed.guest;
            Testing::RelayProbe& stayer = leaver == 1 ? *probed.guest : *probed.host;
            gone.reset();
            // The relay tells the server of the departure before the member who stays.
            ASSERT_TRUE(PumpUntil([&] {
                const std::optional<Network::Packet> packet = stayer.Next(std::chrono::milliseconds(5));
                return packet && packet->Type == Network::PacketType::DISCONNECT;
            }));
        }
        const BattlePvPJudgeRequest first{.judgeCount = 1};
        const BattlePvPJudgeResponse host = Send(first, probed.first);
        const BattlePvPJudgeResponse guest = Send(first, probed.second);
        ASSERT_EQ(host.Error, Network::ErrorCode::NO_ERROR);
        ASSERT_EQ(guest.Error, Network::ErrorCode::NO_ERROR);
        EXPECT_EQ(host.judge, leaver != 1);
        EXPECT_EQ(guest.judge, leaver == 1);
        EXPECT_EQ(host.seed, guest.seed);
    }
}

TEST_F(PvpHandlersTest, AVerdictOfARefereeLostByOneMembersConductGoesToTheOther) {
    // A member who floods the relay or falls silent at a barrier takes the referee out of his room: that wins him no
    // verdict, as the host's rule would give a host.
    for (const uint8_t by : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
        SCOPED_TRACE("the referee lost by member " + std::to_string(by));
        Probed probed = ProbedRoom();
        ASSERT_TRUE(probed.host && probed.guest);
        Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch));
        Server().Referee().SetForTest(probed.hostRoom->s,
                                      {.lost = true, .why = "lost by a member's conduct", .lostBy = by});
        const BattlePvPJudgeRequest first{.judgeCount = 1};
        const BattlePvPJudgeResponse host = Send(first, probed.first);
        const BattlePvPJudgeResponse guest = Send(first, probed.second);
        ASSERT_EQ(host.Error, Network::ErrorCode::NO_ERROR);
        ASSERT_EQ(guest.Error, Network::ErrorCode::NO_ERROR);
        EXPECT_EQ(host.judge, by != 1);
        EXPECT_EQ(guest.judge, by == 1);
    }
}

TEST_F(PvpHandlersTest, AfterAVerdictThatWentAgainstTheRefereesViewItsBookJudgesNothingMore) {
    // The referee says nothing of the first disputed play while the judgement waits, so that the host is right; it
    // then holds the guest's view of it. Both members went on from the host's view, so that its book is another match
    // from there: the at-bats that depart from it and the result against its game set are judged by the book rules.
    Probed probed = ProbedRoom();
    ASSERT_TRUE(probed.host && probed.guest);
    const QuickRoomModel& hostRoom = *probed.hostRoom;
    const bool hostAway = hostRoom.battingFirst == 1;
    const CardList visitors = Send(MyDeckRequest{}, hostAway ? probed.first : probed.second).myDeck;
    const CardList homes = Send(MyDeckRequest{}, hostAway ? probed.second : probed.first).myDeck;
    const int innings = static_cast<int>(hostRoom.inning);
    Server().Referee().SetForTest(hostRoom.s, {.running = true});
    EXPECT_TRUE(Send(BattlePvPJudgeRequest{.judgeCount = 1}, probed.first).judge);
    const std::vector<RefereedPlay> other = RefereeBookOf(WonBy(visitors, homes, innings, !hostAway, 3), visitors);
    Server().Referee().SetForTest(hostRoom.s, {.plays = other,
                                               .disputes = {{.number = 1, .agrees = {2}, .verdict = 1}},
                                               .set = true,
                                               .away = other.back().away,
                                               .home = other.back().home});
    EXPECT_FALSE(Send(BattlePvPJudgeRequest{.judgeCount = 1}, probed.second).judge) << "given once";
    const std::vector<BattleSaveDigestRequest> real = WonBy(visitors, homes, innings, hostAway);
    Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch * real.size()));
    for (const BattleSaveDigestRequest& pitch : real) {
        ASSERT_EQ(Send(pitch, probed.first).Error, Network::ErrorCode::NO_ERROR);
    }
    Server().MoveClock(60 * 60);
    EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = probed.guestRoom->clientUserId, .win = 1}}, probed.first).Error,
              Network::ErrorCode::NO_ERROR);
}

TEST_F(PvpHandlersTest, AMemberByWhoseConductTheRefereeLostTheMatchIsCountedNoBetterThanItsLoss) {
    // Both members report the match alike, which the member who then left the referee waiting for him at a barrier
    // wins by the books. He gave it up: his win and his draw are refused, and his give-up is taken.
    Probed probed = ProbedRoom();
    ASSERT_TRUE(probed.host && probed.guest);
    ASSERT_NO_FATAL_FAILURE(LoseByTheHostsSilence(probed, true));
    const uint32_t hostId = probed.hostRoom->hostUserId;
    const uint32_t guestId = probed.guestRoom->clientUserId;
    for (const int better : {1, 0}) {
        EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = guestId, .win = better}}, probed.first).Error,
                  Network::ErrorCode::INVALID_RESULT)
            << better;
    }
    // His give-up is taken, his loss counted, and the other member may take its win.
    EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = guestId, .win = -1, .giveup = 1}}, probed.first).Error,
              Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(Server().LeagueRecord(hostId), (std::array<int, 3>{0, 0, 1}));
    EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = hostId, .win = 1, .giveup = 1}}, probed.second).Error,
              Network::ErrorCode::NO_ERROR);
    EXPECT_TRUE(ServerLogged("by whose conduct the referee lost the match"));
}

TEST_F(PvpHandlersTest, AMemberWhoseLiesVoidTheMatchOrWhoOwesHisRecordOfADisputedPlayHasGivenItUp) {
    // After one out that both members reported, the clients end the league match with no result and leave the relay:
    // at their limit of differences, where the referee held one member's view at every disputed play and both
    // verdicts went to it, or at a disputed play whose verdict kept one member's view, the referee then waiting in
    // vain for his record of it. The other member has given the match up: his loss counts at once and pays nothing,
    // and the member whose view was the referee's wins, counted and paid once the rest could have been played. Where
    // the referee held each member's view in turn, the match stays void.
    enum class Way { LyingGuest, LyingHost, OwedRecord, EachInTurn };
    for (const Way way : {Way::LyingGuest, Way::LyingHost, Way::OwedRecord, Way::EachInTurn}) {
        SCOPED_TRACE(static_cast<int>(way));
        Probed probed = ProbedRoom();
        ASSERT_TRUE(probed.host && probed.guest);
        const bool hostAway = probed.hostRoom->battingFirst == 1;
        const CardList visitors = Send(MyDeckRequest{}, hostAway ? probed.first : probed.second).myDeck;
        const CardList homes = Send(MyDeckRequest{}, hostAway ? probed.second : probed.first).myDeck;
        Testing::ReportWriter writer(visitors, homes);
        for (const BattleSaveDigestRequest& report : writer.Out()) {
            Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch));
            for (const Login* member : {&probed.first, &probed.second}) {
                ASSERT_EQ(Send(report, *member).Error, Network::ErrorCode::NO_ERROR);
            }
        }
        const uint8_t honestPeer = way == Way::LyingHost || way == Way::OwedRecord ? 2 : 1;
        const uint8_t cheatPeer = honestPeer == 1 ? 2 : 1;
        RefereedMatch refereed{.running = true};
        if (way == Way::OwedRecord) {
            // The guest's view, the referee's, was kept; the host waits for his record.
            refereed.disputes = {{.number = 1, .agrees = {cheatPeer}, .verdict = 1}};
            refereed.waiting = {cheatPeer};
        } else {
            const uint8_t second = way == Way::EachInTurn ? cheatPeer : honestPeer;
            refereed.disputes = {{.number = 1, .agrees = {honestPeer}, .verdict = 1},
                                 {.number = 2, .agrees = {second}, .verdict = 2},
                                 {.number = 3, .agrees = {honestPeer}}};
        }
        Server().Referee().SetForTest(probed.hostRoom->s, refereed);
        for (int verdict = 1; verdict <= static_cast<int>(refereed.disputes.size()) && verdict <= 2; ++verdict) {
            for (const Login* member : {&probed.first, &probed.second}) {
                ASSERT_EQ(Send(BattlePvPJudgeRequest{.judgeCount = verdict}, *member).Error,
                          Network::ErrorCode::NO_ERROR);
            }
        }
        Server().MoveClock(8);
        const Login& honest = honestPeer == 1 ? probed.first : probed.second;
        const Login& cheat = honestPeer == 1 ? probed.second : probed.first;
        const uint32_t honestId = User(honest)->id;
        const uint32_t cheatId = User(cheat)->id;
        const int64_t honestMoney = User(honest)->money;
        const int64_t cheatMoney = User(cheat)->money;
        // The host goes first: in the owed record's case, as his client gives up its wait for it.
        std::unique_ptr<Testing::RelayProbe>& first = probed.host;
        std::unique_ptr<Testing::RelayProbe>& last = probed.guest;
        first.reset();
        ASSERT_TRUE(PumpUntil([&] {
            const std::optional<Network::Packet> packet = last->Next(std::chrono::milliseconds(5));
            return packet && packet->Type == Network::PacketType::DISCONNECT;
        }));
        last.reset();
        ASSERT_TRUE(PumpUntil([&] { return Server().RelayCounts().rooms == 0; }));
        const bool given = way != Way::EachInTurn;
        EXPECT_EQ(Server().LeagueRecord(cheatId), (std::array<int, 3>{0, 0, given ? 1 : 0})) << "counted at once";
        EXPECT_EQ(Server().LeagueRecord(honestId), (std::array<int, 3>{0, 0, 0}));
        Server().MoveClock(60 * 60);
        for (const Login* member : {&probed.first, &probed.second}) Bare<BattleCheckDigestResponse>(*member);
        EXPECT_EQ(Server().LeagueRecord(honestId), (std::array<int, 3>{given ? 1 : 0, 0, 0}));
        EXPECT_EQ(User(honest)->money, honestMoney + (given ? 3000 : 0));
        EXPECT_EQ(User(cheat)->money, cheatMoney) << "the member who gave it up is paid nothing";
        // What either client reports afterwards changes nothing.
        const BattlePvpResultResponse late = Send(BattlePvpResultRequest{{.toUserId = cheatId, .win = 1}}, honest);
        EXPECT_EQ(late.Error, given ? Network::ErrorCode::NO_ERROR : Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH);
        EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = honestId, .win = 1}}, cheat).Error,
                  given ? Network::ErrorCode::NO_ERROR : Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH);
        EXPECT_EQ(Server().LeagueRecord(honestId), (std::array<int, 3>{given ? 1 : 0, 0, 0}));
        EXPECT_EQ(Server().LeagueRecord(cheatId), (std::array<int, 3>{0, 0, given ? 1 : 0}));
        EXPECT_EQ(User(honest)->money, honestMoney + (given ? 3000 : 0));
        EXPECT_EQ(User(cheat)->money, cheatMoney);
    }
    EXPECT_TRUE(ServerLogged("the clients ended it at their limit of differences, and the referee held the host's"));
    EXPECT_TRUE(ServerLogged("and the referee waited for his record of it in vain: he gave it up"));
}

TEST_F(PvpHandlersTest, AMemberByWhoseConductTheRefereeLostTheMatchLosesItThoughHeNeverReportsIt) {
    // The guest wins by the books; the host then leaves the referee waiting for him alone at a barrier, his relay
    // open, and never calls again. His give-up is booked for him as soon as the guest's result comes, once, and the
    // guest is paid his result as against a lost opponent.
    Probed probed = ProbedRoom();
    ASSERT_TRUE(probed.host && probed.guest);
    ASSERT_NO_FATAL_FAILURE(LoseByTheHostsSilence(probed, false));
    const uint32_t hostId = probed.hostRoom->hostUserId;
    const uint32_t guestId = probed.guestRoom->clientUserId;
    EXPECT_EQ(Server().LeagueRecord(hostId), (std::array<int, 3>{0, 0, 0}));
    const int64_t before = User(probed.second)->money;
    for (int copy = 0; copy < 2; ++copy) {
        const BattlePvpResultResponse won = Send(BattlePvpResultRequest{{.toUserId = hostId, .win = 1}}, probed.second);
        ASSERT_EQ(won.Error, Network::ErrorCode::NO_ERROR) << copy;
        EXPECT_EQ(won.coinDetail.at("MATCH_RESULT")[2], "勝利") << copy;
        EXPECT_GT(won.user->money, before) << copy;
        EXPECT_EQ(Server().LeagueRecord(hostId), (std::array<int, 3>{0, 0, 1})) << copy;
        EXPECT_EQ(Server().LeagueRecord(guestId), (std::array<int, 3>{1, 0, 0})) << copy;
    }
    // Should he call after all, his loss stands, counted once.
    const BattlePvpResultResponse late =
        Send(BattlePvpResultRequest{{.toUserId = guestId, .win = -1, .giveup = 1}}, probed.first);
    EXPECT_EQ(late.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(late.coinDetail.at("MATCH_RESULT")[2], "敗北");
    EXPECT_EQ(Server().LeagueRecord(hostId), (std::array<int, 3>{0, 0, 1}));
    EXPECT_TRUE(ServerLogged("by his conduct the referee lost the match"));
}

TEST_F(PvpHandlersTest, AMatchThatTheRefereeSetIsPaidByItsBookBesideAMadeUpOneThatWouldHaveVoidedIt) {
    // The referee reaches no play while the members report (the book rules take every record), and sets the match
    // before their results. The honest member reports the real win and the cheat a made-up one, each told through the
    // relay pitch by pitch, so that by the books alone the two records conflict and the match is void. By the
    // referee's book the honest member's win is paid, and the cheat's win refused; his loss is counted.
    for (const bool cheatHosts : {false, true}) {
        SCOPED_TRACE(cheatHosts ? "the cheat hosts" : "the cheat is the guest");
        Probed probed = ProbedRoom();
        ASSERT_TRUE(probed.host && probed.guest);
        const QuickRoomModel& hostRoom = *probed.hostRoom;
        const Login& cheat = cheatHosts ? probed.first : probed.second;
        const Login& honest = cheatHosts ? probed.second : probed.first;
        Testing::RelayProbe& cheatsClient = cheatHosts ? *probed.host : *probed.guest;
        Testing::RelayProbe& honestClient = cheatHosts ? *probed.guest : *probed.host;
        const uint32_t cheatId = cheatHosts ? hostRoom.hostUserId : probed.guestRoom->clientUserId;
        const uint32_t honestId = cheatHosts ? probed.guestRoom->clientUserId : hostRoom.hostUserId;
        const bool hostAway = hostRoom.battingFirst == 1;
        const bool honestAway = hostAway != cheatHosts;
        const CardList visitors = Send(MyDeckRequest{}, hostAway ? probed.first : probed.second).myDeck;
        const CardList homes = Send(MyDeckRequest{}, hostAway ? probed.second : probed.first).myDeck;
        const int innings = static_cast<int>(hostRoom.inning);
        const std::vector<BattleSaveDigestRequest> real = WonBy(visitors, homes, innings, honestAway);
        const std::vector<BattleSaveDigestRequest> madeUp = WonBy(visitors, homes, innings, !honestAway, 3);
        Server().Referee().SetForTest(hostRoom.s, {.lost = true, .why = "not yet"});

        std::array<std::vector<BattleSaveDigestRequest>, 2> played;  // the honest member's, the cheat's
        const auto play = [&](const BattleSaveDigestRequest& pitch, bool byCheat) {
            std::vector<BattleSaveDigestRequest>& own = played[byCheat ? 1 : 0];
            own.push_back(pitch);
            Testing::RelayProbe& from = byCheat ? cheatsClient : honestClient;
            Testing::RelayProbe& to = byCheat ? honestClient : cheatsClient;
            from.Send(&from == probed.host.get() ? 2 : 1, false,
                      std::make_shared<Network::MatchStatus>(ViewAfter(own, visitors)));
            std::optional<Network::Packet> heard;
            while ((heard = to.Next(Testing::kRelayCarries)) && heard->Type != Network::PacketType::MATCH_STATUS) {
            }
            ASSERT_TRUE(heard) << "the view reached the other member";
            ASSERT_EQ(Send(pitch, byCheat ? cheat : honest).Error, Network::ErrorCode::NO_ERROR);
        };
        Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch * madeUp.size()));
        for (size_t pitch = 0; pitch < madeUp.size(); ++pitch) {
            if (pitch < real.size()) play(real[pitch], false);
            play(madeUp[pitch], true);
        }
        Server().MoveClock(60 * 60);
        const std::vector<RefereedPlay> book = RefereeBookOf(real, visitors);
        Server().Referee().SetForTest(hostRoom.s,
                                      {.plays = book, .set = true, .away = book.back().away, .home = book.back().home});

        const int64_t honestMoney = User(honest)->money;
        EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = honestId, .win = 1}}, cheat).Error,
                  Network::ErrorCode::INVALID_RESULT);
        EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = cheatId, .win = 1}}, honest).Error,
                  Network::ErrorCode::NO_ERROR);
        EXPECT_GT(User(honest)->money, honestMoney);
        EXPECT_EQ(Server().LeagueRecord(honestId), (std::array<int, 3>{1, 0, 0}));
        EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = honestId, .win = -1}}, cheat).Error,
                  Network::ErrorCode::NO_ERROR);
        EXPECT_EQ(Server().LeagueRecord(cheatId), (std::array<int, 3>{0, 0, 1}));
    }
    EXPECT_TRUE(ServerLogged("is not the one that the referee's book gives"));
}

TEST_F(PvpHandlersTest, WhereTheRefereeWasLostByNobodyNobodyGainsByTheMatch) {
    // The server runs a referee, which stops before its match is set, by nobody's conduct: nobody can judge the room,
    // and its match is void for both. No report of it is taken after that, no verdict goes to the host by default, and
    // no result of it is counted or paid, whether it came before the loss was seen or after.
    Engine::TemporaryFolder folder;
    {
        std::ofstream script(folder.Path() / "referee");
        script << "#!/bin/sh\nexec cat > /dev/null\n";
    }
    std::filesystem::permissions(folder.Path() / "referee", std::filesystem::perms::owner_all);
    SetRefereeProgram(folder.Path() / "referee");
    StopServer();
    StartServer();
    enum class Seen { AtAReport, AtAVerdict, AtTheResult };
    for (const Seen seen : {Seen::AtAReport, Seen::AtAVerdict, Seen::AtTheResult}) {
        SCOPED_TRACE(seen == Seen::AtAReport    ? "at a report"
                     : seen == Seen::AtAVerdict ? "at a verdict"
                                                : "at the result");
        Probed probed = ProbedRoom();
        ASSERT_TRUE(probed.host && probed.guest);
        const QuickRoomModel& hostRoom = *probed.hostRoom;
        const uint32_t hostId = hostRoom.hostUserId;
        const uint32_t guestId = probed.guestRoom->clientUserId;
        const bool hostAway = hostRoom.battingFirst == 1;
        const CardList visitors = Send(MyDeckRequest{}, hostAway ? probed.first : probed.second).myDeck;
        const CardList homes = Send(MyDeckRequest{}, hostAway ? probed.second : probed.first).myDeck;
        const std::vector<BattleSaveDigestRequest> real =
            WonBy(visitors, homes, static_cast<int>(hostRoom.inning), hostAway);
        Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch * real.size()));
        const int64_t hostMoney = User(probed.first)->money;
        const int64_t guestMoney = User(probed.second)->money;
        // Before the loss, the referee knows nothing yet and says nothing: the books take the reports.
        Server().Referee().SetForTest(hostRoom.s, {});
        if (seen == Seen::AtTheResult) {
            for (const BattleSaveDigestRequest& pitch : real) {
                ASSERT_EQ(Send(pitch, probed.first).Error, Network::ErrorCode::NO_ERROR);
                ASSERT_EQ(Send(pitch, probed.second).Error, Network::ErrorCode::NO_ERROR);
            }
        }
        Server().Referee().SetForTest(hostRoom.s, {.lost = true, .why = "the referee exited before its match was set"});
        if (seen == Seen::AtAReport) {
            const BattleSaveDigestResponse report = Send(real.front(), probed.first);
            EXPECT_EQ(report.Error, Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH);
            EXPECT_EQ(report.ErrorRedirect, Network::ErrorRedirect::HOME);
        } else if (seen == Seen::AtAVerdict) {
            const BattlePvPJudgeResponse judged = Send(BattlePvPJudgeRequest{.judgeCount = 1}, probed.first);
            EXPECT_EQ(judged.Error, Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH);
            EXPECT_FALSE(judged.judge);
            EXPECT_NE(Send(BattlePvPJudgeRequest{.judgeCount = 1}, probed.second).Error, Network::ErrorCode::NO_ERROR)
                << "nor to the guest";
        }
        Server().MoveClock(60 * 60);
        for (const auto& [login, other] : {std::pair(probed.first, guestId), std::pair(probed.second, hostId)}) {
            const BattlePvpResultResponse result = Send(BattlePvpResultRequest{{.toUserId = other, .win = 1}}, login);
            EXPECT_EQ(result.Error, Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH);
            EXPECT_EQ(result.ErrorRedirect, Network::ErrorRedirect::HOME);
        }
        EXPECT_EQ(Server().LeagueRecord(hostId), (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(Server().LeagueRecord(guestId), (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(User(probed.first)->money, hostMoney);
        EXPECT_EQ(User(probed.second)->money, guestMoney);
    }
    EXPECT_TRUE(ServerLogged("is of a match that nobody can judge (the referee exited before its match was set)"));
    EXPECT_TRUE(
        ServerLogged("has nobody to judge it (the referee exited before its match was set): the match is void"));
}

TEST_F(PvpHandlersTest, AMatchWhoseCarriageTheServerCouldNotKeepPaysNobody) {
    // The relay carried a match both ways, and its referee heard both members, but the server could not keep what the
    // relay carried (as on a full disk, where its writes fail): the match is not taken for the reporting member's
    // alone, which his own book would judge. Nobody can judge it, and it is void for both.
    Engine::TemporaryFolder folder;
    {
        std::ofstream script(folder.Path() / "referee");
        // It sets the match as soon as it has heard both members, so that no call waits for it.
        script << "#!/bin/sh\nh=0\ng=0\nwhile IFS= read -r line; do\n  case \"$line\" in \"packet 1 \"*) h=1 ;; "
                  "\"packet 2 \"*) g=1 ;; esac\n  if [ $h = 1 ] && [ $g = 1 ]; then echo 'set "
                  "{\"away\":0,\"home\":0}'; exec cat > /dev/null; fi\ndone\n";
    }
    std::filesystem::permissions(folder.Path() / "referee", std::filesystem::perms::owner_all);
    SetRefereeProgram(folder.Path() / "referee");
    StopServer();
    StartServer();
    Probed probed = ProbedRoom();
    ASSERT_TRUE(probed.host && probed.guest);
    const QuickRoomModel& hostRoom = *probed.hostRoom;
    const bool hostAway = hostRoom.battingFirst == 1;
    const CardList visitors = Send(MyDeckRequest{}, hostAway ? probed.first : probed.second).myDeck;
    const CardList homes = Send(MyDeckRequest{}, hostAway ? probed.second : probed.first).myDeck;
    const std::vector<BattleSaveDigestRequest> won =
        WonBy(visitors, homes, static_cast<int>(hostRoom.inning), hostAway);
    Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch * won.size()));
    ASSERT_TRUE(PumpUntil([&] {
        const Relay::Counts counts = Server().RelayCounts();
        return counts.framesTold == counts.framesForwarded;
    }));
    ASSERT_TRUE(PumpUntil([&] {
        const RefereedMatch match = Server().Referee().Match(hostRoom.s);
        return match.carried[1] && match.carried[2];
    })) << "the referee heard both members";
    {
        SQLite::Database database(StateDirectory() / Server::StateDatabase::kFileName, SQLite::OPEN_READWRITE);
        database.exec("DELETE FROM pvp_carried");
        database.exec("DELETE FROM applied_ids WHERE kind = 'relay-carried'");
    }
    const int64_t hostMoney = User(probed.first)->money;
    Server().MoveClock(60 * 60);
    EXPECT_EQ(Send(BattlePvpResultRequest{{.toUserId = probed.guestRoom->clientUserId, .win = 1}}, probed.first).Error,
              Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH);
    EXPECT_EQ(Server().LeagueRecord(hostRoom.hostUserId), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(User(probed.first)->money, hostMoney);
    EXPECT_TRUE(ServerLogged("nobody can judge (the server could not keep what the relay carried of it)"));
}

TEST_F(PvpHandlersTest, AMemberByWhoseConductTheRefereeLostARoomThatNobodyPlaysAnyMoreIsBookedHisLoss) {
    // The host falls silent at a barrier, his relay open, and the referee names him; the guest neither reports nor
    // leaves. Once the relay has carried nothing of the room for as long as a client waits at a barrier, or as long
    // after the loss however busy the members keep the relay, another player's call books the host's give-up, once,
    // and nothing of the guest's.
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "a greeting each way every 2 s" : "the relay quiet");
        Probed probed = ProbedRoom();
        ASSERT_TRUE(probed.host && probed.guest);
        const uint32_t hostId = probed.hostRoom->hostUserId;
        const uint32_t guestId = probed.guestRoom->clientUserId;
        Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch));
        Server().Referee().SetForTest(probed.hostRoom->s,
                                      {.lost = true, .why = "lost barrier {\"waiting\":[1]}", .lostBy = 1});
        const Login bystander = Server().PrepareAccount("veteran");
        User(bystander);
        EXPECT_EQ(Server().LeagueRecord(hostId), (std::array<int, 3>{0, 0, 0}))
            << "not while the room may still be played";
        const auto begun = std::chrono::steady_clock::now();
        auto greeted = begun;
        while (Server().LeagueRecord(hostId)[2] == 0 &&
               std::chrono::steady_clock::now() < begun + std::chrono::seconds(40)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            if (busy && std::chrono::steady_clock::now() - greeted >= std::chrono::seconds(2)) {
                Carry(*probed.host, *probed.guest, 1);
                greeted = std::chrono::steady_clock::now();
            }
            User(bystander);
        }
        EXPECT_EQ(Server().LeagueRecord(hostId), (std::array<int, 3>{0, 0, 1}));
        for (int call = 0; call < 3; ++call) {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            User(bystander);
        }
        EXPECT_EQ(Server().LeagueRecord(hostId), (std::array<int, 3>{0, 0, 1})) << "once";
        EXPECT_EQ(Server().LeagueRecord(guestId), (std::array<int, 3>{0, 0, 0}));
        EXPECT_TRUE(ServerLogged("by his conduct the referee lost the match"));
        // Should he call after all, his loss stands.
        const BattlePvpResultResponse late =
            Send(BattlePvpResultRequest{{.toUserId = guestId, .win = 1}}, probed.first);
        EXPECT_EQ(late.Error, Network::ErrorCode::NO_ERROR);
        EXPECT_EQ(late.coinDetail.at("MATCH_RESULT")[2], "敗北");
        EXPECT_EQ(Server().LeagueRecord(hostId), (std::array<int, 3>{0, 0, 1}));
    }
}

TEST_F(PvpHandlersTest, AFriendResultWhereTheRefereeWasLostPaysNobodyOrNotTheMemberWhoLostIt) {
    // A friend match, of which the clients report no plays: where the server's referee stopped by nobody's conduct,
    // nobody can judge it and it is void for both; where it was lost by a member's conduct, he wins nothing by it.
    Engine::TemporaryFolder folder;
    {
        std::ofstream script(folder.Path() / "referee");
        script << "#!/bin/sh\nexec cat > /dev/null\n";
    }
    std::filesystem::permissions(folder.Path() / "referee", std::filesystem::perms::owner_all);
    SetRefereeProgram(folder.Path() / "referee");
    StopServer();
    StartServer();
    for (const uint8_t by : {uint8_t{0}, uint8_t{2}}) {
        SCOPED_TRACE(by == 0 ? "lost by nobody" : "lost by the guest's conduct");
        Probed probed = ProbedRoom(true);
        ASSERT_TRUE(probed.host && probed.guest);
        const bool hostAway = probed.hostRoom->battingFirst == 1;
        Carry(*probed.host, *probed.guest, static_cast<int>(kLeastFramesPerPitch * 4));
        // Both told the other that the host's side leads 1-0.
        for (Testing::RelayProbe* from : {probed.host.get(), probed.guest.get()}) {
            auto view = std::make_shared<Network::MatchStatus>();
            (hostAway ? view->AwayScore : view->HomeScore) = 1;
            from->Send(from == probed.host.get() ? 2 : 1, false, view);
            Testing::RelayProbe& to = from == probed.host.get() ? *probed.guest : *probed.host;
            std::optional<Network::Packet> heard;
            while ((heard = to.Next(Testing::kRelayCarries)) && heard->Type != Network::PacketType::MATCH_STATUS) {
            }
            ASSERT_TRUE(heard) << "the view reached the other member";
        }
        ASSERT_TRUE(PumpUntil([&] {
            const Relay::Counts counts = Server().RelayCounts();
            return counts.framesTold == counts.framesForwarded;
        }));
        Server().Referee().SetForTest(
            probed.hostRoom->s, {.lost = true, .why = by == 0 ? "the referee exited" : "its flood", .lostBy = by});
        const BattleFriendResultRequest guestWins{.toUserId = probed.hostRoom->hostUserId, .win = 1};
        const BattleFriendResultResponse guest = Send(guestWins, probed.second);
        if (by == 0) {
            EXPECT_EQ(guest.Error, Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH);
            const BattleFriendResultResponse host =
                Send(BattleFriendResultRequest{.toUserId = probed.guestRoom->clientUserId, .win = 1}, probed.first);
            EXPECT_EQ(host.Error, Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH);
            EXPECT_TRUE(host.coinDetail.empty());
            continue;
        } else {
            EXPECT_EQ(guest.Error, Network::ErrorCode::INVALID_RESULT);
            EXPECT_EQ(Send(BattleFriendResultRequest{.toUserId = probed.hostRoom->hostUserId, .win = -1}, probed.second)
                          .Error,
                      Network::ErrorCode::NO_ERROR);
        }
        const BattleFriendResultResponse host =
            Send(BattleFriendResultRequest{.toUserId = probed.guestRoom->clientUserId, .win = 1}, probed.first);
        ASSERT_EQ(host.Error, Network::ErrorCode::NO_ERROR);
        EXPECT_EQ(host.coinDetail.at("MATCH_RESULT")[3], "30") << "a win's scout points";
    }
    EXPECT_TRUE(ServerLogged("is of a match that nobody can judge (the referee exited): it is void"));
    EXPECT_TRUE(ServerLogged("better than the loss of the member by whose conduct the referee lost the match"));
}

TEST_F(PvpHandlersTest, AFriendResultThatDepartsFromTheRefereesGameSetIsRefused) {
    Probed probed = ProbedRoom(true);
    ASSERT_TRUE(probed.host && probed.guest);
    const bool hostAway = probed.hostRoom->battingFirst == 1;
    // The host's side won 1-0.
    Server().Referee().SetForTest(probed.hostRoom->s,
                                  {.set = true, .away = hostAway ? 1 : 0, .home = hostAway ? 0 : 1});
    EXPECT_EQ(Send(BattleFriendResultRequest{.toUserId = probed.hostRoom->hostUserId, .win = 1}, probed.second).Error,
              Network::ErrorCode::INVALID_RESULT);
    EXPECT_EQ(Send(BattleFriendResultRequest{.toUserId = probed.hostRoom->hostUserId, .win = -1}, probed.second).Error,
              Network::ErrorCode::NO_ERROR);
    EXPECT_EQ(Send(BattleFriendResultRequest{.toUserId = probed.guestRoom->clientUserId, .win = 1}, probed.first).Error,
              Network::ErrorCode::NO_ERROR);
}

}  // namespace
}  // namespace Korvex::Server
