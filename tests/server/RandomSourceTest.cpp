#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/PackedContent.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/net/api/cards/GachaMessages.h"
#include "src/net/api/quest/QuestMessages.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

using Login = LocalServer::Login;
using Network::ErrorCode;

constexpr uint32_t kQuestStage = 9001;
/// The set of eleven players.
constexpr int kSetDraw = 1001;

/// What a server hands out for one run of the same calls: its secrets, and the players that it draws.
struct HandedOut {
    std::vector<std::string> secrets;
    std::vector<uint64_t> drawn;
    /// What the server's log said of its seed.
    std::vector<std::string> seedLines;
};

/// Fresh servers, each on an empty state folder, given the same calls.
class RandomSourceTest : public Testing::ServerTest {
protected:
    RandomSourceTest() {
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
    }

    /// Starts a fresh server and makes the calls: two players matched into a room, a draw and a quest's start.
    HandedOut Run(std::optional<uint64_t> seed) {
        StopServer();
        std::filesystem::remove_all(StateDirectory());
        const size_t logged = ServerLog().size();
        StartServer({}, 0, seed);
        HandedOut out;
        const std::vector<std::string> log = ServerLog();
        for (size_t line = logged; line < log.size(); ++line) {
            if (log[line].find("seed") != std::string::npos) out.seedLines.push_back(log[line]);
        }
        const Login host = Server().PrepareAccount("veteran");
        const Login guest = Server().PrepareAccount("veteran");
        const Login drawer = Server().PrepareAccount("gachadraw");
        out.secrets = {host.token, host.hash};

        Send(BattleMatchingAutoRequest{}, host);
        const BattleMatchingAutoResponse room = Send(BattleMatchingAutoRequest{}, guest);
        EXPECT_TRUE(room.quickRoom && !room.quickRoom->IsWaiting());
        if (room.quickRoom) {
            for (const auto* key : {&room.quickRoom->s, &room.quickRoom->c, &room.quickRoom->h}) {
                out.secrets.emplace_back(key->begin(), key->end());
            }
        }

        const std::string token = Send(CharaGachaCabinetListRequest{}, drawer).abc;
        const DrawCharaGachaResponse draw = Send(DrawCharaGachaRequest{.gachaId = kSetDraw, .abc = token}, drawer);
        EXPECT_EQ(draw.Error, ErrorCode::NO_ERROR);
        out.secrets.push_back(token);
        out.secrets.push_back(draw.abc);
        if (draw.model) {
            for (const CardPtr& card : draw.model->ucdms) out.drawn.push_back(static_cast<uint64_t>(card->c->id));
        }

        const QuestStartResponse quest = Send(QuestStartRequest{.stageId = kQuestStage}, host);
        EXPECT_TRUE(quest.userQuest);
        if (quest.userQuest) out.secrets.push_back(quest.userQuest->questToken);
        for (const std::string& secret : out.secrets) EXPECT_FALSE(secret.empty());
        return out;
    }

    /// Each of the first run's secrets differs from the second's: session, keys of the room, draw and quest tokens.
    static void ExpectOtherSecrets(const HandedOut& first, const HandedOut& second) {
        ASSERT_EQ(first.secrets.size(), second.secrets.size());
        const char* const names[] = {"session token", "user key",      "session tag", "cipher key",
                                     "MAC key",       "cabinet token", "draw token",  "quest token"};
        ASSERT_EQ(first.secrets.size(), std::size(names));
        for (size_t i = 0; i < first.secrets.size(); ++i) {
            EXPECT_NE(first.secrets[i], second.secrets[i]) << names[i];
        }
    }
};

TEST_F(RandomSourceTest, TwoFreshServersGivenTheSameCallsHandOutOtherSecretsAndSayNothingOfASeed) {
    const HandedOut first = Run(std::nullopt);
    const HandedOut second = Run(std::nullopt);
    ExpectOtherSecrets(first, second);
    EXPECT_EQ(first.drawn.size(), 11U);
    EXPECT_TRUE(first.seedLines.empty()) << first.seedLines.front();
}

TEST_F(RandomSourceTest, WithASeedTheDrawsRepeatButNoSecretDoesAndTheLogSaysSo) {
    const HandedOut first = Run(7);
    const HandedOut second = Run(7);
    ExpectOtherSecrets(first, second);
    ASSERT_EQ(first.drawn.size(), 11U);
    EXPECT_EQ(first.drawn, second.drawn);
    ASSERT_EQ(first.seedLines.size(), 1U);
    EXPECT_NE(first.seedLines.front().find("fixed seed 7"), std::string::npos) << first.seedLines.front();
}

}  // namespace
}  // namespace Korvex::Server
