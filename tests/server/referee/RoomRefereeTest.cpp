#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "engine/assets/PackedContent.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "engine/storage/TemporaryFolder.h"
#include "server/referee/Referees.h"
#include "server/state/StateDatabase.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/pvp/NetPackets.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/RelayProbe.h"

namespace Korvex {
namespace {

using Login = Server::LocalServer::Login;
using std::chrono::milliseconds;

/// The rooms that the matching forms, each handed to the server's referee, whose program here only keeps what it
/// hears.
class RoomRefereeTest : public Testing::ServerTest {
protected:
    RoomRefereeTest() {
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
        UseReferee("exec cat > '" + Heard().string() + "'\n");
    }

    /// The servers started from now on run this shell script as the rooms' referee program, and one starts now.
    void UseReferee(const std::string& body) {
        std::ofstream script(m_Folder.Path() / "referee");
        script << "#!/bin/sh\n" << body;
        script.close();
        std::filesystem::permissions(m_Folder.Path() / "referee", std::filesystem::perms::owner_all);
        SetRefereeProgram(m_Folder.Path() / "referee");
        StopServer();
        StartServer();
    }

    std::filesystem::path Heard() const { return m_Folder.Path() / "heard"; }

    /// All that the referee heard, once it holds `part`.
    std::string HeardWith(const std::string& part) const {
        std::string heard;
        for (int tries = 0; tries < 6'000; ++tries) {
            std::ifstream in(Heard());
            heard.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (heard.find(part) != std::string::npos) break;
            std::this_thread::sleep_for(milliseconds(10));
        }
        return heard;
    }

    /// A client of the relay written from its wire alone, on the member's own address of `room`, joined as `peer`.
    std::unique_ptr<Testing::RelayProbe> Joined(const QuickRoomModel& room, uint8_t peer) {
        const Engine::ClientSettings& settings = Server().Settings();
        std::smatch port;
        EXPECT_TRUE(std::regex_search(settings.relayUrl, port, std::regex(R"(:(\d+)/)"))) << settings.relayUrl;
        auto probe = std::make_unique<Testing::RelayProbe>(
            std::stoi(port[1]), std::regex_replace(settings.appUrl, std::regex("^https://"), ""),
            Testing::RelayProbe::Room{room.quickRoomId, room.s, room.c, room.h,
                                      room.nodeHost.substr(settings.relayUrl.size() + 1)});
        EXPECT_TRUE(probe->Join(peer));
        return probe;
    }

    /// The first line that the referee heard, once it has heard one.
    std::string FirstLine() const {
        for (int tries = 0; tries < 6'000; ++tries) {
            std::ifstream in(Heard());
            std::string line;
            if (std::getline(in, line) && !in.eof()) return line;
            std::this_thread::sleep_for(milliseconds(10));
        }
        return {};
    }

    /// Two members whom the matching puts in one league room, the host polling first, and the room's session key,
    /// once a packet of the host's has gone to its referee.
    struct Refereed {
        Login host;
        Login guest;
        std::vector<uint8_t> room;
    };
    Refereed RefereedRoom() {
        Refereed formed{.host = Server().PrepareAccount("veteran"), .guest = Server().PrepareAccount("veteran")};
        const BattleMatchingAutoResponse waiting = Send(BattleMatchingAutoRequest{}, formed.host);
        EXPECT_TRUE(waiting.quickRoom && waiting.quickRoom->IsWaiting());
        const BattleMatchingAutoResponse matched = Send(BattleMatchingAutoRequest{}, formed.guest);
        EXPECT_TRUE(matched.quickRoom && !matched.quickRoom->IsWaiting());
        if (!matched.quickRoom) return formed;
        formed.room = matched.quickRoom->s;
        Server().Referee().Carried(formed.room, {.from = 1, .packet = {0x01}});
        return formed;
    }

    template <class Reply>
    Reply Bare(const Login& login) {
        Reply reply{};
        const auto message = Call(Reply::EntryPoint.partialUrl, Network::Message::Pack(Network::Api{}), login);
        EXPECT_TRUE(message && Network::Message::Unpack(*message, reply)) << Reply::EntryPoint.partialUrl;
        return reply;
    }

private:
    Engine::TemporaryFolder m_Folder;
};

TEST_F(RoomRefereeTest, ALeagueRoomBetweenTwoPlayersStartsItsRefereeOnTheHostsDigestAtItsFirstPacket) {
    const Login host = Server().PrepareAccount("veteran");
    const Login guest = Server().PrepareAccount("veteran");
    ASSERT_TRUE(Send(BattleMatchingAutoRequest{}, host).quickRoom->IsWaiting());
    const BattleMatchingAutoResponse formed = Send(BattleMatchingAutoRequest{}, guest);
    ASSERT_TRUE(formed.quickRoom && !formed.quickRoom->IsWaiting());
    const std::vector<uint8_t> room = formed.quickRoom->s;
    const Server::RefereedMatch before = Server().Referee().Match(room);
    EXPECT_TRUE(before.lost);
    EXPECT_EQ(before.why, "the relay has carried nothing of the room's match yet");

    Server().Referee().Carried(room, {.from = 1, .packet = {0x01}});
    const std::string start = FirstLine();
    ASSERT_TRUE(start.starts_with("start {")) << start;
    const Engine::Value header = Engine::DecodeJson(std::string_view(start).substr(6));
    EXPECT_EQ(header["seed"].ToInt(), formed.seed);
    EXPECT_EQ(header["innings"].ToInt(), formed.quickRoom->inning);

    // The digest is the one that the host's own call answers, but for his token of the relay.
    BattleMatchingDigestResponse handed;
    ASSERT_TRUE(Engine::FromValue(header["digest"], handed));
    BattleMatchingDigestResponse own = Bare<BattleMatchingDigestResponse>(host);
    ASSERT_TRUE(handed.quickRoom && own.quickRoom);
    EXPECT_TRUE(own.quickRoom->nodeHost.starts_with(handed.quickRoom->nodeHost + "/")) << handed.quickRoom->nodeHost;
    EXPECT_EQ(handed.quickRoom->type, static_cast<uint8_t>(QuickRoomModel::HostType::Host));
    EXPECT_FALSE(handed.myDeck.empty());
    handed.quickRoom = own.quickRoom = nullptr;
    own.Now = handed.Now;
    EXPECT_EQ(Engine::EncodeJson(Engine::ToValue(handed)), Engine::EncodeJson(Engine::ToValue(own)));
}

TEST_F(RoomRefereeTest, AFriendRoomIsRefereedAndAMatchAgainstTheComputerIsNot) {
    const Login host = Server().PrepareAccount("veteran");
    const Login guest = Server().PrepareAccount("veteran");
    const BattleCreateRoomResponse made = Send(BattleCreateRoomRequest{.stadiumId = 3, .inning = 3}, host);
    ASSERT_TRUE(made.quickRoom);
    const BattleMatchingManualResponse joined =
        Send(BattleMatchingManualRequest{.quickRoomId = made.quickRoom->quickRoomId}, guest);
    ASSERT_TRUE(joined.quickRoom);
    EXPECT_EQ(Server().Referee().Match(joined.quickRoom->s).why,
              "the relay has carried nothing of the room's match yet");
    Server().Referee().Carried(joined.quickRoom->s, {.from = 2, .packet = {0x01}});
    const std::string start = FirstLine();
    ASSERT_TRUE(start.starts_with("start {")) << start;
    EXPECT_EQ(Engine::DecodeJson(std::string_view(start).substr(6))["innings"].ToInt(), 3);

    const Login alone = Server().PrepareAccount("veteran");
    const BattleMatchingTutorialResponse computer = Send(BattleMatchingTutorialRequest{}, alone);
    ASSERT_TRUE(computer.quickRoom);
    EXPECT_EQ(Server().Referee().Match(computer.quickRoom->s).why, "no referee began for this room");
}

TEST_F(RoomRefereeTest, WhatTheRelayCarriesGoesToTheRefereeWithEachLeaveAndThenTheRoomsEnd) {
    const Login host = Server().PrepareAccount("veteran");
    const Login guest = Server().PrepareAccount("veteran");
    BattleCreateRoomRequest create{.stadiumId = 1, .inning = 1};
    const BattleCreateRoomResponse made = Send(create, host);
    ASSERT_TRUE(made.quickRoom);
    create.roomNumber = made.quickRoom->quickRoomId;
    const BattleMatchingManualResponse joined =
        Send(BattleMatchingManualRequest{.quickRoomId = create.roomNumber}, guest);
    const BattleCreateRoomResponse hosted = Send(create, host);
    ASSERT_TRUE(joined.quickRoom && hosted.quickRoom);
    const std::unique_ptr<Testing::RelayProbe> hostProbe = Joined(*hosted.quickRoom, 1);
    const std::unique_ptr<Testing::RelayProbe> guestProbe = Joined(*joined.quickRoom, 2);

    hostProbe->Send(2, false, std::make_shared<Network::Greeting>());
    ASSERT_TRUE(guestProbe->Next(Testing::kRelayCarries));
    const std::string heard = HeardWith("packet 1 ");
    ASSERT_TRUE(heard.starts_with("start {")) << heard;
    EXPECT_NE(heard.find("\npacket 1 0 "), std::string::npos) << heard;
    EXPECT_TRUE(Server().Referee().Match(joined.quickRoom->s).running);

    // Once a member has gone while the other stays, the referee is told who left and when, and waits for his return:
    // it waits, lost to nobody.
    guestProbe->Abandon(1000);
    const std::string left = HeardWith("\nleft 2 ");
    EXPECT_NE(left.find("\nleft 2 "), std::string::npos) << left;
    EXPECT_EQ(left.find("\nend\n"), std::string::npos) << left;
    const Server::RefereedMatch away = Server().Referee().Match(joined.quickRoom->s);
    EXPECT_EQ(away.absent, 2);
    EXPECT_FALSE(away.lost);
    // Once the other has gone too, the room has ended: the referee is told so.
    hostProbe->Abandon(1000);
    const std::string ended = HeardWith("end\n");
    EXPECT_TRUE(ended.ends_with("end\n")) << ended;
    const Server::RefereedMatch match = Server().Referee().WaitFor(
        joined.quickRoom->s, [](const Server::RefereedMatch&) { return false; }, milliseconds(60'000));
    EXPECT_FALSE(match.running);
    EXPECT_FALSE(match.set);
}

TEST_F(RoomRefereeTest, AVerdictIsJudgedByTheDisputeThatTookItsSeedPastOneThatNobodyAsked) {
    // The referee saw the members' views of a play differ and nobody ask a verdict of it (it took none, and went on
    // unseeded as they did), then the guest's view of a later play its own: the room's first verdict is of that play.
    // Then the host's view of the play after it: the second verdict. Each verdict that it took, it names.
    UseReferee(R"(read -r start
echo 'dispute {"number":1,"agrees":[1]}'
echo 'dispute {"number":2,"agrees":[2]}'
verdicts=0
while IFS= read -r line; do
  echo "$line" >> ')" +
               Heard().string() + R"('
  case "$line" in
    "verdict "*)
      verdicts=$((verdicts + 1))
      if [ "$verdicts" = 1 ]; then
        echo 'ruled {"number":2,"verdict":1}'
        echo 'dispute {"number":3,"agrees":[1]}'
      else
        echo 'ruled {"number":3,"verdict":2}'
      fi ;;
    end) exit 0 ;;
  esac
done
)");
    const auto [host, guest, room] = RefereedRoom();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(Server()
                    .Referee()
                    .WaitFor(
                        room, [](const Server::RefereedMatch& match) { return match.disputes.size() == 2; },
                        milliseconds(60'000))
                    .running);

    struct Case {
        int count;
        bool hostRight;
    };
    std::vector<int> seeds;
    for (const Case& judged : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE("verdict " + std::to_string(judged.count));
        const BattlePvPJudgeRequest request{.judgeCount = judged.count};
        const BattlePvPJudgeResponse byGuest = Send(request, guest);
        const BattlePvPJudgeResponse byHost = Send(request, host);
        ASSERT_EQ(byGuest.Error, Network::ErrorCode::NO_ERROR);
        EXPECT_EQ(byGuest.judge, !judged.hostRight);
        EXPECT_EQ(byHost.judge, judged.hostRight);
        EXPECT_EQ(byHost.seed, byGuest.seed);
        seeds.push_back(byHost.seed);
    }
    // Both verdicts went to the member whose view was the referee's: its book still follows the members'.
    EXPECT_FALSE(ServerLogged("its book no longer follows theirs"));

    // The referee was told when each verdict was given, in the relay's time of the room, as the server keeps it.
    SQLite::Database database(StateDirectory() / Server::StateDatabase::kFileName, SQLite::OPEN_READONLY);
    SQLite::Statement rows(database, "SELECT seed, given_at FROM pvp_judges ORDER BY judge_count");
    std::string kept;
    for (const int seed : seeds) {
        ASSERT_TRUE(rows.executeStep());
        EXPECT_EQ(rows.getColumn(0).getInt(), seed);
        ASSERT_FALSE(rows.getColumn(1).isNull());
        EXPECT_GE(rows.getColumn(1).getInt64(), 0);
        kept += "verdict " + std::to_string(seed) + ' ' + std::to_string(rows.getColumn(1).getInt64()) + '\n';
    }
    EXPECT_FALSE(rows.executeStep());
    std::istringstream lines(HeardWith("verdict " + std::to_string(seeds.back()) + ' '));
    std::string heard;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("verdict ")) heard += line + '\n';
    }
    EXPECT_EQ(heard, kept);
}

TEST_F(RoomRefereeTest, AVerdictWaitsForALateRefereeAndOneThatNeverComesIsLostNotJudgedAround) {
    // The referee takes the first verdict at a play on which the guest's view was its own, but only some seconds
    // after it was given, as a referee held up on a busy machine; of the second it never says anything.
    UseReferee(R"(read -r start
verdicts=0
while IFS= read -r line; do
  case "$line" in
    "verdict "*)
      verdicts=$((verdicts + 1))
      if [ "$verdicts" = 1 ]; then
        sleep 3
        echo 'dispute {"number":1,"agrees":[2]}'
        echo 'ruled {"number":1,"verdict":1}'
      fi ;;
    end) exit 0 ;;
  esac
done
)");
    const auto [host, guest, room] = RefereedRoom();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(Server().Referee().Match(room).running);

    const BattlePvPJudgeResponse first = Send(BattlePvPJudgeRequest{.judgeCount = 1}, host);
    ASSERT_EQ(first.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_FALSE(first.judge) << "the late referee's word is waited for: the guest's view was its own";
    EXPECT_TRUE(Send(BattlePvPJudgeRequest{.judgeCount = 1}, guest).judge);
    EXPECT_FALSE(Server().Referee().Match(room).lost);

    // One that says nothing of a verdict within the bound has fallen out of the room: it is lost, saying so, and
    // judges nothing more of it. Nobody can judge the match then, and the verdict goes to nobody by default: the match
    // is void.
    const BattlePvPJudgeResponse second = Send(BattlePvPJudgeRequest{.judgeCount = 2}, guest);
    EXPECT_EQ(second.Error, Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH);
    EXPECT_FALSE(second.judge);
    const Server::RefereedMatch lost = Server().Referee().Match(room);
    EXPECT_TRUE(lost.lost);
    EXPECT_FALSE(lost.running);
    EXPECT_TRUE(lost.why.starts_with("it did not come to the disputed play of verdict 2 within ")) << lost.why;
    EXPECT_TRUE(ServerLogged("a referee lost its match: it did not come to the disputed play of verdict 2"));
}

}  // namespace
}  // namespace Korvex
