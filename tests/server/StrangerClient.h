#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <ranges>
#include <regex>
#include <set>
#include <thread>

#include "engine/assets/PackedContent.h"
#include "server/handlers/matches/RefereeRulings.h"
#include "server/referee/Referees.h"
#include "server/referee/RoomTape.h"
#include "src/match/flow/states/InGameState.h"
#include "src/match/online/IMatchSync.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/net/api/quest/QuestMessages.h"
#include "src/net/api/transport/Envelope.h"
#include "src/pvp/NetPackets.h"
#include "tests/server/RecordedMatch.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/RelayProbe.h"
#include "tests/support/StrangerCalls.h"
#include "tests/support/TlsConnection.h"

namespace Korvex::Server {

using Login = LocalServer::Login;
using namespace std::chrono_literals;

/// The least time of a pitch and of a plate appearance that the stranger's client lets pass on the server's clock for
/// each at-bat of one pitch, and the frames that it carries each way through the relay for a pitch, as real pairs do.
inline constexpr int kSecondsPerAtBat = 3 + 4;
inline constexpr int kFramesPerPitch = 9;

/// One at-bat of a score book: its report, and the view of the match after it that the member's client tells the
/// other.
struct Play {
    BattleSaveDigestRequest report;
    std::shared_ptr<Network::MatchStatus> view;
};

/// The card that bats in `slot` of the deck's order, or the slot's card of the deck where none is marked.
inline const CardPtr& BatterOf(const CardList& deck, int slot) {
    const auto marked = std::ranges::find_if(
        deck, [slot](const CardPtr& card) { return !card->d.empty() && card->d.front().lineup == slot; });
    return marked != deck.end() ? *marked : deck[static_cast<size_t>(slot - 1) % deck.size()];
}

inline const CardPtr& PitcherOf(const CardList& deck) {
    const auto marked = std::ranges::find_if(deck, [](const CardPtr& card) {
        return !card->d.empty() && card->d.front().position == Baseball::Position::PITCHER;
    });
    return marked != deck.end() ? *marked : deck.front();
}

/// A score book that a play can give, each at-bat of one pitch: `homers(inning, side)` solo home runs (side 0 the
/// visitors) open each half before its three outs, which are ground-outs in turn, and the bottom of the last inning
/// is not played when the home side leads after its top.
inline std::vector<Play> ScoreBook(const CardList& visitors, const CardList& homes, int innings,
                                   const std::function<int(int inning, size_t side)>& homers) {
    std::vector<Play> book;
    std::array<int, 2> nextSlot{1, 1};
    std::array<int, 2> score{};
    std::array<int, 2> battingIds{1, 1};
    for (int inning = 0; inning < innings; ++inning) {
        for (const size_t side : {size_t{0}, size_t{1}}) {
            if (side == 1 && inning + 1 == innings && score[1] > score[0]) break;
            const CardList& batting = side == 0 ? visitors : homes;
            const uint64_t pitcher = PitcherOf(side == 0 ? homes : visitors)->id;
            const int runs = homers(inning, side);
            for (int atBat = 0, outs = 0; outs < 3; ++atBat) {
                const bool homer = atBat < runs;
                const int slot = nextSlot[side];
                nextSlot[side] = slot % 9 + 1;
                const uint64_t batter = BatterOf(batting, slot)->id;
                Play& play = book.emplace_back(Play{.report = {.pitcherId = pitcher}});
                auto data = std::make_shared<BattingData>(BattingData{
                    .BattingId = battingIds[side]++,
                    .BatterId = batter,
                    .PitcherId = pitcher,
                    .Inning = inning,
                    .BattingResultType = homer ? BattingResultType::LeftHomeRun : BattingResultType::GrounderToShort,
                    .AddedOut = homer ? 0 : 1,
                    .PitchingCount = 1});
                data->SetLineup(slot);
                data->BeforeRunnerIds = {0, 0, 0};
                data->AfterRunnerIds = {0, 0, 0};
                if (homer) {
                    data->HomeinRunnerIds = {batter};
                    data->RunsAllowedPitcherIds = {pitcher};
                    data->ErPitcherIds = {pitcher};
                    ++score[side];
                } else {
                    ++outs;
                }
                play.report.stepInBattingData = data;
                play.view = std::make_shared<Network::MatchStatus>();
                play.view->AwayScore = score[0];
                play.view->HomeScore = score[1];
                play.view->Out = outs;
            }
        }
    }
    return book;
}

/// The same with each side's runs in the first inning, or in the innings given (from 0).
inline std::vector<Play> ScoreBook(const CardList& visitors, const CardList& homes, int innings, int visitorRuns,
                                   int homeRuns, std::array<int, 2> runsInnings = {}) {
    return ScoreBook(visitors, homes, innings, [visitorRuns, homeRuns, runsInnings](int inning, size_t side) {
        return inning == runsInnings[side] ? (side == 0 ? visitorRuns : homeRuns) : 0;
    });
}

/// A stranger's client against a local server of its own, on its own state, over real HTTPS and the real
/// relay: what the game's own client never sends, beside what an honest member's client sends. The server's clock
/// stands still but for what each play lets pass, at the least time of a pitch and of a plate appearance.
class StrangerClient : public Testing::ServerTest {
protected:
    StrangerClient() {
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
        RestartOnStillClock();
    }

    /// A stranger's account, of a player who has played long enough to be matched in the league, and his side of a
    /// room with his client of the relay.
    class Stranger {
    public:
        explicit Stranger(StrangerClient& test) : m_Test(test), m_Login(test.Server().PrepareAccount("veteran")) {
            const std::shared_ptr<UserModel> user = test.Send(UserRequest{}, m_Login).user;
            EXPECT_TRUE(user);
            if (user) m_Id = user->id;
        }

        uint32_t Id() const { return m_Id; }
        const QuickRoomModel& Room() const { return *m_Room; }
        bool Host() const { return Testing::PeerOf(*m_Room) == 1; }
        uint8_t Peer() const { return Testing::PeerOf(*m_Room); }
        bool Away() const { return (m_Room->battingFirst == 1) == Host(); }
        uint32_t OpponentId() const {
            return m_Room->targetCpuUserId != 0 ? m_Room->targetCpuUserId
                   : Host()                     ? m_Room->clientUserId
                                                : m_Room->hostUserId;
        }

        /// Polls alone until the server forms a room against a computer-run user.
        bool FormAlone() {
            for (int poll = 0; poll < 10; ++poll) {
                m_Room = m_Test.Send(BattleMatchingAutoRequest{}, m_Login).quickRoom;
                if (m_Room && !m_Room->IsWaiting()) return true;
            }
            return false;
        }
        /// A league room of the two, matched by their polls, the host first.
        static bool Form(Stranger& host, Stranger& guest) {
            const std::optional<Testing::FormedRoom> formed =
                Testing::FormLeagueRoom(host.m_Test.Server().Settings(), host.m_Login, guest.m_Login);
            if (!formed) return false;
            std::tie(host.m_Room, guest.m_Room) = *formed;
            return true;
        }
        /// A friend room of one inning that the host makes and the guest joins by its number.
        static bool FormFriends(Stranger& host, Stranger& guest) {
            BattleCreateRoomRequest create{.stadiumId = 1, .inning = 1, .battingFirst = 1};
            const BattleCreateRoomResponse made = host.m_Test.Send(create, host.m_Login);
            if (!made.quickRoom) return false;
            create.roomNumber = made.quickRoom->quickRoomId;
            guest.m_Room =
                guest.m_Test.Send(BattleMatchingManualRequest{.quickRoomId = create.roomNumber}, guest.m_Login)
                    .quickRoom;
            host.m_Room = host.m_Test.Send(create, host.m_Login).quickRoom;
            return host.m_Room && guest.m_Room && !host.m_Room->IsWaiting();
        }

        /// Joins the relay on his own address of the room; with `smallWindow` his socket holds little of what he
        /// has not read, as a slow link does.
        bool JoinRelay(bool smallWindow = false) {
            m_Relay = Testing::ProbeRoom(m_Test.Server().Settings(), *m_Room, smallWindow);
            return m_Relay && m_Relay->Join(Peer());
        }

        /// The visitors' deck and the home side's, as the room's decks give them to him.
        std::pair<CardList, CardList> Decks() const {
            const BattleDeckResponse decks = m_Test.Send(BattleDeckRequest{.target = OpponentId()}, m_Login);
            return Away() ? std::pair{decks.myDeck, decks.targetDeck} : std::pair{decks.targetDeck, decks.myDeck};
        }

        Network::ErrorCode Report(const BattleSaveDigestRequest& pitch) { return m_Test.Send(pitch, m_Login).Error; }
        /// Tells the other member his view through the relay, and waits until it has reached him.
        void Tell(Stranger& other, std::shared_ptr<Network::MatchStatus> view) {
            m_Relay->Send(other.Peer(), false, std::move(view));
            std::optional<Network::Packet> heard;
            while ((heard = other.m_Relay->Next(Testing::kRelayCarries)) &&
                   heard->Type != Network::PacketType::MATCH_STATUS) {
            }
            ASSERT_TRUE(heard) << "the view reached the other member";
        }
        /// Plays one at-bat of his book: his view told to `other` when given, then its report.
        void PlayAtBat(const Korvex::Server::Play& play, Stranger* other) {
            if (other) Tell(*other, play.view);
            ASSERT_EQ(Report(play.report), Network::ErrorCode::NO_ERROR);
        }

        BattlePvpResultResponse Result(int win, uint8_t giveup = 0) {
            return m_Test.Send(BattlePvpResultRequest{{.toUserId = OpponentId(), .win = win, .giveup = giveup}},
                               m_Login);
        }
        BattleFriendResultResponse FriendResult(int win) {
            return m_Test.Send(BattleFriendResultRequest{.toUserId = OpponentId(), .win = win}, m_Login);
        }
        Network::ErrorCode Leave() { return m_Test.Send(BattleLeaveRequest{.toUserId = OpponentId()}, m_Login).Error; }
        /// Asks for a match to take up again, which books the matches left to the computer whose time has come.
        void CheckDigest() {
            BattleCheckDigestResponse reply;
            const auto message = m_Test.Call(BattleCheckDigestResponse::EntryPoint.partialUrl,
                                             Network::Message::Pack(Network::Api{}), m_Login);
            EXPECT_TRUE(message && Network::Message::Unpack(*message, reply));
        }

        int64_t Money() const {
            const std::shared_ptr<UserModel> user = m_Test.Send(UserRequest{}, m_Login).user;
            EXPECT_TRUE(user);
            return user ? user->money : 0;
        }
        int Wins() const { return m_Test.Server().LeagueRecord(m_Id)[0]; }

        /// Loads the running match to take it up again, as the client does from home's offer to resume it: how many
        /// at-bats its answer lists, and its score, the visitors' first.
        std::pair<size_t, std::vector<int>> LoadDigest() {
            BattleLoadDigestResponse reply;
            const auto message = m_Test.Call(BattleLoadDigestResponse::EntryPoint.partialUrl,
                                             Network::Message::Pack(Network::Api{}), m_Login);
            EXPECT_TRUE(message && Network::Message::Unpack(*message, reply) && reply.battleResult &&
                        reply.battleResult->stepInCondition);
            if (!reply.battleResult || !reply.battleResult->stepInCondition) return {};
            return {reply.battleResult->visitorBattingDataList.size() + reply.battleResult->homeBattingDataList.size(),
                    reply.battleResult->stepInCondition->totalScore};
        }
        /// Closes his connection of the relay with `code`, and waits until the other member has heard that he left.
        void LeaveRelay(Stranger& other, int code) {
            m_Relay->Abandon(code);
            std::optional<Network::Packet> heard;
            while ((heard = other.m_Relay->Next(Testing::kRelayCarries)) &&
                   heard->Type != Network::PacketType::DISCONNECT) {
            }
            ASSERT_TRUE(heard) << "the other member heard of the departure";
        }

        const Login& Account() const { return m_Login; }
        Testing::RelayProbe& Relay() { return *m_Relay; }
        /// The room that a poll of his answered.
        void SetRoom(std::shared_ptr<QuickRoomModel> room) { m_Room = std::move(room); }
        bool HasRoom() const { return m_Room && !m_Room->IsWaiting(); }
        bool OnRelay() const { return static_cast<bool>(m_Relay); }

    private:
        StrangerClient& m_Test;
        Login m_Login;
        uint32_t m_Id = 0;
        std::shared_ptr<QuickRoomModel> m_Room;
        std::unique_ptr<Testing::RelayProbe> m_Relay;
    };

    /// Sends `frames` greetings each way between the two members' clients, and waits until each has heard them and
    /// the relay has told the server of them.
    void Carry(Stranger& host, Stranger& guest, int frames) {
        for (int i = 0; i < frames; ++i) {
            host.Relay().Send(guest.Peer(), false, std::make_shared<Network::Greeting>());
            guest.Relay().Send(host.Peer(), false, std::make_shared<Network::Greeting>());
        }
        for (Stranger* to : {&guest, &host}) {
            int heard = 0;
            const auto until = std::chrono::steady_clock::now() + Testing::kRelayCarries;
            while (heard < frames && std::chrono::steady_clock::now() < until) {
                const std::optional<Network::Packet> packet = to->Relay().Next(5ms);
                if (packet && packet->Type == Network::PacketType::GREETING) ++heard;
            }
            ASSERT_EQ(heard, frames);
        }
        UntilTold();
    }

    /// Waits until the relay has told the server of every frame that it forwarded, before the clock moves on.
    void UntilTold() {
        const auto until = std::chrono::steady_clock::now() + Testing::kRelayCarries;
        while (std::chrono::steady_clock::now() < until) {
            const Relay::Counts counts = Server().RelayCounts();
            if (counts.framesTold == counts.framesForwarded) return;
            std::this_thread::sleep_for(2ms);
        }
        ADD_FAILURE() << "the relay told the server of every frame";
    }

    /// Waits until the relay has forwarded or refused each of `extras` frames sent since it counted `before`, and a
    /// little more. A frame that the relay takes at once after a flood of its sender's finds what he may send at once
    /// spent, and is dropped as part of the flood: the recorded packet sent after a flood of extras would be, on a
    /// busy machine where the relay reads both in one go, and the recorded match would break off there. The pause lets
    /// the sender's allowance grow back past the largest packet of a match (425 bytes) before his next frame.
    void SettleExtras(const Relay::Counts& before, uint64_t extras) {
        const auto handled = [](const Relay::Counts& counts) { return counts.framesForwarded + counts.framesRefused; };
        const auto until = std::chrono::steady_clock::now() + Testing::kRelayCarries;
        while (handled(Server().RelayCounts()) < handled(before) + extras) {
            if (std::chrono::steady_clock::now() >= until) {
                ADD_FAILURE() << "the relay forwarded or refused each frame sent beside the recording";
                return;
            }
            std::this_thread::sleep_for(200us);
        }
        // The relay's allowance grows by RelayLimits::mostBytesASecond, 32 kB a second: 20 ms give 655 bytes.
        std::this_thread::sleep_for(20ms);
    }

    /// Sends `frames` greetings from one member to the other, who need not read them, and waits until the relay has
    /// told the server of them.
    void CarryOneWay(Stranger& from, const Stranger& to, int frames) {
        const uint64_t forwarded = Server().RelayCounts().framesForwarded;
        for (int i = 0; i < frames; ++i) from.Relay().Send(to.Peer(), false, std::make_shared<Network::Greeting>());
        const auto until = std::chrono::steady_clock::now() + Testing::kRelayCarries;
        while (std::chrono::steady_clock::now() < until) {
            const Relay::Counts counts = Server().RelayCounts();
            if (counts.framesForwarded >= forwarded + static_cast<uint64_t>(frames) &&
                counts.framesTold == counts.framesForwarded) {
                return;
            }
            std::this_thread::sleep_for(2ms);
        }
        ADD_FAILURE() << "the relay forwarded the frames and told the server of them";
    }

    /// Two members in one room, matched by their polls or in a friend room, the first its host, each on the relay,
    /// with a frame carried each way.
    void Meet(Stranger& host, Stranger& guest, bool friends = false) {
        ASSERT_TRUE(friends ? Stranger::FormFriends(host, guest) : Stranger::Form(host, guest));
        ASSERT_TRUE(host.JoinRelay());
        ASSERT_TRUE(guest.JoinRelay());
        Carry(host, guest, 1);
    }

    /// The honest member's book of a nine-inning (or the room's) match that his side wins 2-0.
    std::vector<Play> HonestWin(const Stranger& honest) {
        const auto [visitors, homes] = honest.Decks();
        EXPECT_FALSE(visitors.empty() || homes.empty());
        if (visitors.empty() || homes.empty()) return {};
        return ScoreBook(visitors, homes, static_cast<int>(honest.Room().inning), honest.Away() ? 2 : 0,
                         honest.Away() ? 0 : 2);
    }

    /// Runs `play` in a league room of two members who have met on the relay, the cheat as the guest and then as the
    /// host: with the host, the guest, the cheat and the honest member.
    template <class F>
    void ForEachCheatSide(F play) {
        for (const bool cheatHosts : {false, true}) {
            SCOPED_TRACE(cheatHosts ? "the cheat hosts" : "the cheat is the guest");
            Stranger first(*this);
            Stranger second(*this);
            Meet(first, second);
            play(first, second, cheatHosts ? first : second, cheatHosts ? second : first);
        }
    }

    struct Replayed;
    /// How the members change a recorded match as they play it again: a call's request, or the body of a packet,
    /// before it is sent (none sends nothing), and what each call was answered.
    struct Changes {
        std::function<std::optional<Engine::Value>(const Testing::RecordedMatch::Call&, Engine::Value request)> call;
        std::function<std::shared_ptr<const Network::IPacketData>(const Testing::RecordedMatch::Sent&)> packet;
        /// The relay carries no packet recorded after this many of its milliseconds, whatever `packet` makes of it:
        /// during a call past it, the relay's time runs on as it would with nothing more to carry.
        std::optional<int64_t> carriedUntil;
        /// What the sender of a recorded packet sends the other member just before it, beside the recording.
        std::function<std::vector<std::shared_ptr<const Network::IPacketData>>(const Testing::RecordedMatch::Sent&)>
            before;
        /// What either member sends the other just before a recorded packet, beside the recording: the sender's peer
        /// id (1 the host, 2 the guest) with each body.
        std::function<std::vector<std::pair<uint8_t, std::shared_ptr<const Network::IPacketData>>>(
            const Testing::RecordedMatch::Sent&)>
            beside;
        std::function<void(const Testing::RecordedMatch::Call&, const Engine::Value& answer)> answered;
        /// Both members have been given their room, before its first packet.
        std::function<void(Replayed&)> formed;
        /// The server stops, as a kill would leave it, and starts again on its state folder before the first call or
        /// packet at or past this many of the tape's milliseconds; the members on its relay join the new one.
        std::optional<int64_t> restartAt;
        /// What becomes of the stored tapes, in this folder, while the server is stopped for `restartAt`.
        std::function<void(const std::filesystem::path& tapes)> whileStopped;
        /// The process of the room's referee is killed (SIGKILL) before the first call or packet at or past this many
        /// of the tape's milliseconds.
        std::optional<int64_t> killRefereeAt;
        /// The room's referee is told nothing for `second`, as one on a machine too busy to run it, from the first call
        /// or packet at or past `first` of the tape's milliseconds.
        std::optional<std::pair<int64_t, std::chrono::milliseconds>> holdRefereeAt;
    };
    /// The two members of a recorded match as made again, by their ids, and what their replay found.
    struct Replayed {
        std::map<uint32_t, std::unique_ptr<Stranger>> members;
        /// The shared seed of the room that the server formed, which must be the recorded one.
        int seed = 0;
        /// The calls left as they were that the server answered otherwise than it had.
        std::vector<std::string> departures;
        /// The member whose connection the relay ended at a record of his that the server refused, with the code
        /// with which the other heard that he left: from then on neither sends the other anything, as the one who
        /// stays plays on alone.
        std::map<uint32_t, int> leftRelay;
    };

    /// Plays a recorded match again from a fresh server of its seed and innings: its two prepared accounts made in
    /// their order, each call made at its recorded second and each packet sent through the relay at its recorded
    /// milliseconds on the room's tape, in the recorded order. The relay's tape keeps the recorded times, whatever
    /// the wall clock; the server's clock moves with the recording.
    Replayed PlayRecorded(const Testing::RecordedMatch& match, const Changes& changes = {}) {
        StopServer();
        std::filesystem::remove_all(StateDirectory());
        const auto tapeBase = std::chrono::steady_clock::now();
        m_ReplaySecond = match.calls.front().now - 60;
        m_TapeMs = match.packets.front().ms;
        AdjustServerOptions([this, &match, tapeBase](LocalServer::Options& options) {
            options.seed = match.serverSeed;
            options.leagueInnings = match.innings;
            options.clock = [this] { return m_ReplaySecond.load(); };
            options.tapeClock = [this, tapeBase] { return tapeBase + std::chrono::milliseconds(TapeMs()); };
            // The server's own referee, from beside this program, plays the match as it is played, in the game's
            // content; the server's master data is the same as the test's.
            options.contentDir = Engine::PackedContent::Directory();
            options.refereeProgram = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "korvex-referee";
        });
        StartServer();
        Replayed replayed;
        for (const uint32_t id : match.members) {
            auto member = std::make_unique<Stranger>(*this);
            EXPECT_EQ(member->Id(), id) << "the recorded match's accounts are made again with their ids";
            replayed.members[id] = std::move(member);
        }
        if (HasFailure()) return replayed;
        // The server's second at the tape's milliseconds, from the last call answered before them.
        const auto secondAt = [&match](int64_t ms) {
            int64_t second = match.calls.front().now;
            for (const Testing::RecordedMatch::Call& call : match.calls) {
                if (call.ms > ms) break;
                second = call.now + (ms - call.ms) / 1000;
            }
            return second;
        };
        const auto moveTo = [this](int64_t second) { m_ReplaySecond = std::max(m_ReplaySecond.load(), second); };
        size_t nextCall = 0;
        size_t nextPacket = 0;
        // A member whom the relay lost and who came back sends on a new connection: he leaves the relay as his app
        // was stopped, after the last packet that came before his first call since his last packet on the old
        // connection, and joins it again before his first packet on the new one. Who leaves after each packet:
        std::map<size_t, uint8_t> leavesAfter;
        {
            std::map<uint8_t, std::pair<int, size_t>> last;
            for (size_t n = 0; n < match.packets.size(); ++n) {
                const Testing::RecordedMatch::Sent& sent = match.packets[n];
                const auto found = last.find(sent.from);
                if (found != last.end() && found->second.first != sent.connection) {
                    const uint32_t user = sent.from == 1 ? match.host : match.Guest();
                    const int64_t lastMs = match.packets[found->second.second].ms;
                    int64_t stopped = sent.ms;
                    for (const Testing::RecordedMatch::Call& made : match.calls) {
                        if (made.user == user && made.ms > lastMs) {
                            stopped = std::min(stopped, made.ms);
                            break;
                        }
                    }
                    size_t after = found->second.second;
                    while (after + 1 < n && match.packets[after + 1].ms < stopped) ++after;
                    leavesAfter[after] = sent.from;
                }
                last[sent.from] = {sent.connection, n};
            }
        }
        std::set<uint32_t> away;
        // The records that each member has reported so far.
        std::map<uint32_t, int> records;
        m_RefereeBehind = false;
        bool restarted = false;
        bool killed = false;
        bool held = false;
        while (nextCall < match.calls.size() || nextPacket < match.packets.size()) {
            const bool call =
                nextPacket >= match.packets.size() ||
                (nextCall < match.calls.size() && match.calls[nextCall].ms <= match.packets[nextPacket].ms);
            if (changes.restartAt && !restarted &&
                (call ? match.calls[nextCall].ms : match.packets[nextPacket].ms) >= *changes.restartAt) {
                restarted = true;
                UntilTold();
                StopServer();
                if (changes.whileStopped) changes.whileStopped(StateDirectory() / "tapes");
                StartServer();
                for (auto& [id, member] : replayed.members) {
                    if (member->OnRelay() && !replayed.leftRelay.contains(id)) {
                        EXPECT_TRUE(member->JoinRelay()) << "user " << id << " joins the relay again";
                    }
                }
                if (HasFailure()) return replayed;
            }
            const int64_t nextMs = call ? match.calls[nextCall].ms : match.packets[nextPacket].ms;
            if (changes.killRefereeAt && !killed && nextMs >= *changes.killRefereeAt) {
                killed = true;
                UntilTold();
                const std::vector<std::vector<uint8_t>> rooms = Server().Tapes().Rooms();
                EXPECT_TRUE(!rooms.empty() && Server().Referee().KillForTest(rooms.front()))
                    << "the room's referee is killed at " << nextMs << " ms";
            }
            if (changes.holdRefereeAt && !held && nextMs >= changes.holdRefereeAt->first) {
                held = true;
                UntilTold();
                const std::vector<std::vector<uint8_t>> rooms = Server().Tapes().Rooms();
                EXPECT_FALSE(rooms.empty()) << "the room's referee is held at " << nextMs << " ms";
                if (!rooms.empty()) Server().Referee().HoldForTest(rooms.front(), changes.holdRefereeAt->second);
            }
            if (call) {
                const Testing::RecordedMatch::Call& made = match.calls[nextCall++];
                Stranger& member = *replayed.members.at(made.user);
                // What the relay carried before the call is told to the server before it, as it was.
                UntilTold();
                moveTo(made.now);
                m_TapeMs = std::max(m_TapeMs.load(), made.ms);
                const std::optional<Engine::Value> request =
                    changes.call ? changes.call(made, made.request) : std::optional(made.request);
                if (!request) continue;
                // While the call is under way the relay's time runs on, as it did, short of the next packet's.
                const bool nextCarried =
                    nextPacket < match.packets.size() &&
                    (!changes.carriedUntil || match.packets[nextPacket].ms <= *changes.carriedUntil);
                RunTapeClock(nextCarried ? match.packets[nextPacket].ms - 1 : made.ms + 60000);
                AwaitReferee(made.path, *request, records[made.user]);
                const std::optional<Engine::Value> answer = Call(made.path, *request, member.Account());
                StopTapeClock();
                Network::Response reply;
                const int error =
                    answer && Network::Message::Unpack(*answer, reply) ? static_cast<int>(reply.Error) : -1;
                if (*request == made.request && error != made.error) {
                    replayed.departures.push_back(made.path + " of user " + std::to_string(made.user) + " at " +
                                                  std::to_string(made.ms) + " ms answered " + std::to_string(error) +
                                                  " where it was " + std::to_string(made.error));
                }
                if (answer && changes.answered) changes.answered(made, *answer);
                if (made.path == BattleSaveDigestRequest::EntryPoint.partialUrl && error > 0 && member.OnRelay() &&
                    replayed.leftRelay.empty()) {
                    // The relay ends the refused member's connection, and the other hears that he left.
                    const uint32_t other = made.user == match.host ? match.Guest() : match.host;
                    std::optional<Network::Packet> heard;
                    while ((heard = replayed.members.at(other)->Relay().Next(Testing::kRelayCarries)) &&
                           heard->Type != Network::PacketType::DISCONNECT) {
                    }
                    EXPECT_TRUE(heard) << "user " << other << " heard that user " << made.user << " left the relay";
                    if (!heard) return replayed;
                    replayed.leftRelay[made.user] = static_cast<const Network::Disconnect&>(*heard->Body).Code;
                }
                BattleMatchingAutoResponse polled;
                if (answer && made.path == BattleMatchingAutoRequest::EntryPoint.partialUrl &&
                    Network::Message::Unpack(*answer, polled) && polled.quickRoom && !polled.quickRoom->IsWaiting()) {
                    member.SetRoom(polled.quickRoom);
                    replayed.seed = polled.seed;
                }
                continue;
            }
            const Testing::RecordedMatch::Sent& sent = match.packets[nextPacket++];
            // Both members join the relay as soon as both have their room, before its first packet.
            if (!replayed.members.begin()->second->OnRelay()) {
                for (auto& [id, member] : replayed.members) {
                    EXPECT_TRUE(member->HasRoom() && member->JoinRelay()) << "user " << id << " joins the relay";
                }
                if (!HasFailure() && changes.formed) changes.formed(replayed);
            }
            if (HasFailure()) return replayed;
            const uint32_t sender = sent.from == 1 ? match.host : match.Guest();
            const uint32_t receiver = sent.from == 1 ? match.Guest() : match.host;
            if (replayed.leftRelay.contains(sender) || replayed.leftRelay.contains(receiver)) continue;
            if (away.erase(sender) > 0) {
                EXPECT_TRUE(replayed.members.at(sender)->JoinRelay()) << "user " << sender << " comes back";
                if (HasFailure()) return replayed;
            }
            const std::shared_ptr<const Network::IPacketData> body =
                changes.packet ? changes.packet(sent) : sent.packet.Body;
            if (!body) continue;
            m_TapeMs = sent.ms;
            moveTo(secondAt(sent.ms));
            const Relay::Counts beforeExtras = Server().RelayCounts();
            uint64_t extras = 0;
            if (changes.before) {
                for (const auto& extra : changes.before(sent)) {
                    replayed.members.at(sender)->Relay().Send(sent.packet.To, false, extra);
                    ++extras;
                }
            }
            if (changes.beside) {
                for (const auto& [from, extra] : changes.beside(sent)) {
                    replayed.members.at(from == 1 ? match.host : match.Guest())
                        ->Relay()
                        .Send(from == 1 ? uint8_t{2} : uint8_t{1}, false, extra);
                    ++extras;
                }
            }
            // Frames held for a member who is away are neither forwarded nor refused until he is back.
            if (extras > 0 && away.empty()) SettleExtras(beforeExtras, extras);
            const uint32_t sequence =
                replayed.members.at(sender)->Relay().Send(sent.packet.To, sent.packet.Promise, body);
            if (away.contains(receiver)) continue;
            std::optional<Network::Packet> heard;
            while ((heard = replayed.members.at(receiver)->Relay().Next(Testing::kRelayCarries)) &&
                   heard->Sequence != sequence) {
            }
            EXPECT_TRUE(heard) << "the relay carried the packet at " << sent.ms << " ms";
            if (!heard) return replayed;
            if (const auto leaving = leavesAfter.find(nextPacket - 1); leaving != leavesAfter.end()) {
                const uint32_t user = leaving->second == 1 ? match.host : match.Guest();
                const uint32_t other = leaving->second == 1 ? match.Guest() : match.host;
                replayed.members.at(user)->LeaveRelay(*replayed.members.at(other), Network::RealtimeCode::FORCE);
                away.insert(user);
                if (HasFatalFailure()) return replayed;
            }
        }
        UntilTold();
        return replayed;
    }

    /// How long a replay waits at the most for the referee to know what it asks of it: as long as the server itself
    /// waits for a referee that plays a room again from its start, as the referee of a replay does at the replay's
    /// pace, and far longer than any busy machine holds it up, for the wait ends as soon as it knows.
    static constexpr std::chrono::milliseconds kRefereeKnows = kRestartedRefereeWait;

    /// A replay runs far faster than its match was played, and the server's referee, which starts anew with the room,
    /// would long have known what a call that it judges asks of it: the call waits first for the referee to know it,
    /// as it would in the match's own time, however busy the machine. A verdict waits for the referee's dispute that
    /// takes it; a report or a result for the play that the member's record ends, or for the referee to have played
    /// everything that the relay carried before the call. `records` counts the member's reports of an at-bat's
    /// record, this one's too. A referee that still plays the room and comes to none of it within `kRefereeKnows`
    /// has fallen behind, and nothing waits for it any more.
    void AwaitReferee(const std::string& path, const Engine::Value& request, int& records) {
        const bool judge = path == BattlePvPJudgeRequest::EntryPoint.partialUrl;
        BattleSaveDigestRequest report;
        const bool digest =
            path == BattleSaveDigestRequest::EntryPoint.partialUrl && Network::Message::Unpack(request, report);
        const bool record = digest && report.stepInBattingData;
        const bool pitched = digest && (report.pitcherId != 0 || report.stepInBattingData || report.stepInStealData);
        const bool result = path == BattlePvpResultRequest::EntryPoint.partialUrl ||
                            path == BattleFriendResultRequest::EntryPoint.partialUrl;
        records += record ? 1 : 0;
        const std::vector<std::vector<uint8_t>> rooms = Server().Tapes().Rooms();
        if (m_RefereeBehind || rooms.empty() || !(judge || pitched || result)) return;
        BattlePvPJudgeRequest asked;
        const size_t disputes = judge && Network::Message::Unpack(request, asked) ? asked.judgeCount : 0;
        const std::optional<std::chrono::milliseconds> carried = Server().Referee().RelayTime(rooms.front());
        const auto knows = [&](const RefereedMatch& match) {
            if (judge) return match.disputes.size() >= disputes;
            if (record && !match.plays.empty() && match.plays.back().atBats >= records) return true;
            return carried && match.caughtUp && *match.caughtUp >= carried->count();
        };
        const RefereedMatch match = Server().Referee().WaitFor(rooms.front(), knows, kRefereeKnows);
        m_RefereeBehind = match.running && !knows(match) && !match.lost && !match.set;
    }

    /// Waits, `kRefereeKnows` at most, until the room's referee has played everything that the relay carried until
    /// now, as it would long have in the match's own time.
    void UntilRefereeCaughtUp() {
        const std::vector<std::vector<uint8_t>> rooms = Server().Tapes().Rooms();
        if (rooms.empty()) return;
        const std::optional<std::chrono::milliseconds> carried = Server().Referee().RelayTime(rooms.front());
        Server().Referee().WaitFor(
            rooms.front(),
            [&carried](const RefereedMatch& match) {
                return carried && match.caughtUp && *match.caughtUp >= carried->count();
            },
            kRefereeKnows);
    }

    /// What the server's referee knows of the match of the room that the relay carried last, once it has named at
    /// least `disputes` disputes or waited a while, and in a few words.
    std::pair<RefereedMatch, std::string> RefereeSaw(size_t named) {
        const std::vector<std::vector<uint8_t>> rooms = Server().Tapes().Rooms();
        if (rooms.empty()) return {{}, "no room was carried"};
        const RefereedMatch match = Server().Referee().WaitFor(
            rooms.front(), [named](const RefereedMatch& match) { return match.disputes.size() >= named; },
            kRefereeKnows);
        std::string disputes;
        for (const RefereedDispute& dispute : match.disputes) {
            disputes += " " + std::to_string(dispute.number) + ":";
            for (const uint8_t peer : dispute.agrees) disputes += std::to_string(peer);
            if (dispute.verdict > 0) disputes += " (verdict " + std::to_string(dispute.verdict) + ")";
        }
        return {match, "the referee " +
                           (match.set ? "set the match " + std::to_string(match.away) + "-" + std::to_string(match.home)
                            : match.lost ? "lost the match (" + match.why + ")"
                                         : std::string("still plays")) +
                           " after " + std::to_string(match.plays.size()) + " plays, disputes" +
                           (disputes.empty() ? std::string(" none") : disputes)};
    }

    /// Tells what the client found of the rule `what`, and fails the test when it is broken.
    static void Verdict(const char* what, bool holds, const std::string& saw) {
        std::cout << what << ": " << (holds ? "HOLDS" : "BROKEN") << " (" << saw << ")\n";
        EXPECT_TRUE(holds) << what << " is broken: " << saw;
    }
    static std::string Paid(const char* who, int64_t before, int64_t after) {
        return std::string(who) + " paid " + std::to_string(after - before);
    }
    static std::string Answered(const char* call, Network::ErrorCode error) {
        return std::string(call) + " answered " + std::to_string(static_cast<int>(error));
    }

    /// The server's clock and the relay's time of a recorded match played again.
    std::atomic<int64_t> m_ReplaySecond = 0;
    std::atomic<int64_t> m_TapeMs = 0;
    bool m_RefereeBehind = false;
    /// While a call of the replay is under way, the relay's time runs on with the wall clock, up to a bound.
    std::atomic<bool> m_TapeRuns = false;
    std::atomic<int64_t> m_TapeBound = 0;
    std::atomic<std::chrono::steady_clock::rep> m_TapeRunsSince = 0;

    /// The relay's milliseconds on the room's tape now.
    int64_t TapeMs() const {
        if (!m_TapeRuns) return m_TapeMs;
        const auto since = std::chrono::steady_clock::now() -
                           std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(m_TapeRunsSince));
        return std::min<int64_t>(m_TapeBound,
                                 m_TapeMs + std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
    }
    void RunTapeClock(int64_t bound) {
        m_TapeBound = std::max(bound, m_TapeMs.load());
        m_TapeRunsSince = std::chrono::steady_clock::now().time_since_epoch().count();
        m_TapeRuns = true;
    }
    void StopTapeClock() {
        const int64_t now = TapeMs();
        m_TapeRuns = false;
        m_TapeMs = now;
    }
};

}  // namespace Korvex::Server
