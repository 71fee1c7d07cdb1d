#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/assets/PackedContent.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "engine/storage/TemporaryFolder.h"
#include "server/referee/Referees.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "tests/server/ServerFixture.h"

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
        std::ofstream script(m_Folder.Path() / "referee");
        script << "#!/bin/sh\nexec cat > '" << Heard().string() << "'\n";
        script.close();
        std::filesystem::permissions(m_Folder.Path() / "referee", std::filesystem::perms::owner_all);
        SetRefereeProgram(m_Folder.Path() / "referee");
        StopServer();
        StartServer();
    }

    std::filesystem::path Heard() const { return m_Folder.Path() / "heard"; }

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

}  // namespace
}  // namespace Korvex
