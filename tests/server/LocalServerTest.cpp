/*
 * Runs the server end to end: the cases send it typed messages or raw HTTP, then check the
 * answers, its log and the files it keeps. Register opens an account and returns the login that
 * later calls pass to Send, and Download reads the account back, often as the closing proof that
 * nothing before it did harm. Cases that stop the server start it again on the same state
 * directory before they call it. Where a typed message cannot be malformed enough, the bytes go
 * out through Fetch, Call or a plain socket.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <tuple>

#include "engine/host/ClientSettings.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "src/net/api/EngineLogger.h"
#include "src/net/api/account/InfoMessages.h"
#include "src/net/api/account/RegisterMessages.h"
#include "src/net/api/account/TutorialMessages.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/LeagueMessages.h"
#include "src/net/api/cards/DeckMessages.h"
#include "src/net/api/cards/PackMessages.h"
#include "src/net/api/transport/Envelope.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

namespace fs = std::filesystem;
using Network::ErrorCode;

class LocalServerTest : public Testing::ServerTest {
protected:
    // The empty login marks a call made without a session, as there is none before registration. A
    // refusal is recorded by EXPECT_EQ but does not stop the case, so the caller then holds a
    // login made of whatever the reply carried. The team name is the name with one character
    // added, so both must keep the server's naming rules.
    LocalServer::Login Register(const std::string& name = "試験太郎", Baseball::Team team = Baseball::Team::FOXES) {
        const RegisterResponse reply = Send(RegisterRequest{.name = name, .teamName = name + "軍", .teamId = team}, {});
        EXPECT_EQ(reply.Error, ErrorCode::NO_ERROR);
        return {reply.p, reply.h};
    }

    UserResponse Download(const LocalServer::Login& login) { return Send(UserRequest{}, login); }

    /// Everything the server keeps on disk, as one text.
    std::string StateBytes() const {
        // The files are joined in whatever order the directory lists them, so the text serves to
        // search for a value within one file, not to compare two states. A file that cannot be
        // read counts as empty text.
        std::string all;
        for (const auto& entry : fs::directory_iterator(StateDirectory())) {
            all += Engine::Files::ReadText(entry.path()).value_or("");
        }
        return all;
    }
};

TEST_F(LocalServerTest, ANewAccountDownloadsItsUserAndTheMasterTables) {
    const LocalServer::Login login = Register();
    // The bytes of this hash are the key with which the bad-call cases below encrypt a session's
    // body, and the server's default key has the same length of 32.
    ASSERT_EQ(login.hash.size(), 32U);
    EXPECT_FALSE(login.token.empty());
    // The token travels as a cookie value, in which the cookie standard permits no comma.
    EXPECT_EQ(login.token.find(','), std::string::npos);
    EXPECT_EQ(login.hash.find(','), std::string::npos);

    const UserResponse download = Download(login);
    ASSERT_EQ(download.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(download.user && download.user->pvp && download.user->badge);
    EXPECT_EQ(download.user->name, "試験太郎");
    EXPECT_EQ(download.user->teamName, "試験太郎軍");
    EXPECT_EQ(download.user->teamId, Baseball::Team::FOXES);
    EXPECT_EQ(download.user->pvp->leagueMode, LeagueMode::GROUP);
    EXPECT_NE(download.user->pvp->regionId, RegionId::None);
    EXPECT_GT(download.Now, 0);
    EXPECT_EQ(download.b.size(), 28U);
    EXPECT_EQ(download.tm.size(), 12U);
    EXPECT_FALSE(download.userIdHash.empty());

    // The session token is kept only as a hash, and no secret reaches the log.
    EXPECT_EQ(StateBytes().find(login.token), std::string::npos);
    for (const std::string& line : ServerLog()) {
        EXPECT_EQ(line.find(login.token), std::string::npos) << line;
        EXPECT_EQ(line.find(login.hash), std::string::npos) << line;
    }
}

TEST_F(LocalServerTest, TheBattleDeckPitsTheUserAgainstAnotherClub) {
    const LocalServer::Login login = Register("投手好き", Baseball::Team::DOLPHINS);
    // Gathers the opponents over all three matches. A club that came up twice would be stored
    // once, leaving the set with 2 entries where the last check wants 3.
    std::set<Baseball::Team> opponents;
    for (int match = 0; match < 3; ++match) {
        const BattleDeckResponse reply = Send(BattleDeckRequest{}, login);
        ASSERT_EQ(reply.Error, ErrorCode::NO_ERROR);
        ASSERT_TRUE(reply.targetUser && reply.targetUserPvpStatus);
        EXPECT_NE(reply.targetUser->teamId, Baseball::Team::DOLPHINS);
        EXPECT_TRUE(reply.targetUser->isNpc);
        opponents.insert(reply.targetUser->teamId);
        ASSERT_EQ(reply.myDeck.size(), 25U);
        ASSERT_EQ(reply.targetDeck.size(), 25U);
        // Made anew for each match, because the user's own cards may come back in the next one.
        // Within one match both decks share the set: a card of the computer's club must not carry
        // the id of a card of the user's.
        std::set<uint64_t> ids;
        for (const CardList* deck : {&reply.myDeck, &reply.targetDeck}) {
            for (const CardPtr& card : *deck) {
                EXPECT_TRUE(ids.insert(card->id).second) << card->id;
            }
        }
    }
    EXPECT_EQ(opponents.size(), 3U) << "each match is against the next club";
}

/// The master ids of the combos, in their order.
std::vector<int> ComboIds(const std::vector<ApplyCharaComboModel>& combos) {
    std::vector<int> ids;
    // A combo without its master record becomes 0, so it shows up as a difference from the
    // dugout's list and not as a null dereference.
    for (const ApplyCharaComboModel& combo : combos) ids.push_back(combo.charaCombo ? combo.charaCombo->id : 0);
    return ids;
}

/// Every combo is earned by cards of the deck, each of them once.
void ExpectEarnedWithin(const std::vector<ApplyCharaComboModel>& combos, const CardList& deck) {
    std::set<uint64_t> ids;
    for (const CardPtr& card : deck) ids.insert(card->id);
    for (const ApplyCharaComboModel& combo : combos) {
        // A failed ASSERT leaves only this helper; the calling case goes on with its next check.
        ASSERT_TRUE(combo.charaCombo);
        EXPECT_FALSE(combo.applyUserCharaIdList.empty()) << combo.charaCombo->id;
        const std::set<uint64_t> earners(combo.applyUserCharaIdList.begin(), combo.applyUserCharaIdList.end());
        // The set drops repeats, so the sizes differ when a card is listed twice: ids 5, 5 and 9
        // give 2 earners against 3 entries.
        EXPECT_EQ(earners.size(), combo.applyUserCharaIdList.size()) << combo.charaCombo->id;
        for (const uint64_t id : earners) EXPECT_TRUE(ids.contains(id)) << combo.charaCombo->id << " " << id;
    }
}

TEST_F(LocalServerTest, AMatchAgainstTheComputerCarriesTheCombosInForceOfBothSides) {
    const LocalServer::Login login = Register();
    const DeckCheckComboResponse dugout = Send(DeckCheckComboRequest{.d = Baseball::Deck::Default1}, login);
    ASSERT_EQ(dugout.Error, ErrorCode::NO_ERROR);
    std::vector<int> shown;
    for (const CharaComboModel& combo : dugout.charaComboList) shown.push_back(combo.id);
    // Two empty lists would compare equal further down and prove nothing, so the case stops here
    // if the roster earns no combo.
    ASSERT_FALSE(shown.empty()) << "a starting roster of one club earns combos";

    const BattleDeckResponse battle = Send(BattleDeckRequest{}, login);
    const TutorialDeckResponse tutorial = Send(TutorialDeckRequest{}, login);
    // Runs the same checks on the match and on the tutorial. std::tie makes tuples of references,
    // so no list is copied, and both replies live until the loop ends. The two tuples must have
    // one type for the braces to compile, so the four fields need the same types in the same order
    // in both messages.
    for (const auto& [mine, myDeck, theirs, theirDeck] :
         {std::tie(battle.myCharaComboList, battle.myDeck, battle.targetCharaComboList, battle.targetDeck),
          std::tie(tutorial.myCharaComboList, tutorial.myDeck, tutorial.targetCharaComboList, tutorial.targetDeck)}) {
        // The user's side earns what the dugout shows for the deck; the computer's club earns its own.
        EXPECT_EQ(ComboIds(mine), shown);
        ExpectEarnedWithin(mine, myDeck);
        EXPECT_FALSE(theirs.empty()) << "a computer club of its own players";
        ExpectEarnedWithin(theirs, theirDeck);
        // What the dugout adds for the combos is what the match adds to the team's soul: the combo's soul for each
        // player who earns it.
        int added = 0;
        for (const ApplyCharaComboModel& combo : mine) {
            // A combo with addSoul 2 earned by 9 cards adds 18. The total over the user's combos
            // must equal the rise that the dugout reported.
            added += combo.charaCombo->addSoul * static_cast<int>(combo.applyUserCharaIdList.size());
            if (combo.charaCombo->type == CharaComboModel::ComboType::ALL_FAVORITE_MEMBER) {
                EXPECT_EQ(combo.applyUserCharaIdList.size(), 25U) << "the whole deck earns it";
            }
        }
        EXPECT_EQ(added, dugout.afterSoul - dugout.beforeSoul);
    }
}

TEST_F(LocalServerTest, TheTutorialDeckIsTheUsersAgainstAnotherClubAndPlaysNoMatch) {
    const LocalServer::Login login = Register("投手好き", Baseball::Team::DOLPHINS);
    const TutorialDeckResponse first = Send(TutorialDeckRequest{}, login);
    ASSERT_EQ(first.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(first.targetUser);
    EXPECT_NE(first.targetUser->teamId, Baseball::Team::DOLPHINS);
    EXPECT_EQ(first.myDeck.size(), 25U);
    EXPECT_EQ(first.targetDeck.size(), 25U);
    EXPECT_FALSE(first.coachers.empty());
    // A tutorial match played again meets the same club, and the first real match's opponent is unchanged.
    EXPECT_EQ(Send(TutorialDeckRequest{}, login).targetUser->id, first.targetUser->id);
    // This call has to come last. A match against the computer moves on to the next club, while
    // the tutorial calls before it must not, so the first real match still meets the club that the
    // tutorial showed.
    EXPECT_EQ(Send(BattleDeckRequest{}, login).targetUser->id, first.targetUser->id);
}

TEST_F(LocalServerTest, ARestartKeepsTheAccountsAndTheKeys) {
    const LocalServer::Login login = Register();
    // Copied by value before the stop, so that the comparison does not depend on the server that
    // has ended.
    const Engine::ClientSettings before = Server().Settings();
    StopServer();
    StartServer();
    EXPECT_EQ(Server().Settings().publicKey, before.publicKey);
    EXPECT_EQ(Server().Settings().defaultKey, before.defaultKey);
    EXPECT_EQ(Server().Settings().defaultIv, before.defaultIv);
    // The login is the one given out before the restart. The download succeeds only if both the
    // session and the account were read back from disk.
    const UserResponse download = Download(login);
    EXPECT_EQ(download.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(download.user);
    EXPECT_EQ(download.user->name, "試験太郎");
}

TEST_F(LocalServerTest, ItsStateIsTheOwnersAloneAndTheSettingsFileIsComplete) {
    // Puts an account into the state first, so that the scan also covers what a registration
    // writes.
    Register();
    for (const auto& entry : fs::directory_iterator(StateDirectory())) {
        // Every permission bit of the group and of others. A mode of 0600 leaves nothing under
        // this mask and passes; 0640 leaves the group's read bit and fails.
        const fs::perms others = fs::perms::group_all | fs::perms::others_all;
        EXPECT_EQ(entry.status().permissions() & others, fs::perms::none) << entry.path().filename();
    }
    // Loaded from the file and not taken from the running server, so the checks below show what a
    // client started with this file would use.
    const Engine::ClientSettings saved = Engine::ClientSettings::Load(Server().SettingsFile());
    EXPECT_EQ(saved.appUrl, "https://korvex.localhost");
    EXPECT_EQ(saved.imageUrl, "https://korvex.localhost/");
    // The addresses name the host without a port. The port in use goes into connectTo, together
    // with the loopback address, so a client needs both to reach the server.
    EXPECT_EQ(saved.connectTo, "127.0.0.1:" + std::to_string(Server().Port()));
    EXPECT_EQ(saved.publicKey, Server().Settings().publicKey);
    EXPECT_EQ(saved.defaultKey.size(), 32U);
    EXPECT_EQ(saved.defaultIv.size(), 16U);
    EXPECT_TRUE(fs::exists(saved.caFile));
}

TEST_F(LocalServerTest, AnotherHostNameGetsItsOwnAddressesAndACertificateThatNamesIt) {
    const Engine::ClientSettings before = Server().Settings();
    StopServer();
    StartServer("second.korvex.localhost");
    EXPECT_EQ(Server().Settings().appUrl, "https://second.korvex.localhost");
    EXPECT_EQ(Server().Settings().imageUrl, "https://second.korvex.localhost/");
    // The key belongs to the state directory and not to the host name, so it outlives the change
    // of name.
    EXPECT_EQ(Server().Settings().publicKey, before.publicKey);
    EXPECT_EQ(Engine::ClientSettings::Load(Server().SettingsFile()).appUrl, "https://second.korvex.localhost");
    // The certificate made for the first name is made again: the client's check of the host passes.
    Register();
}

TEST_F(LocalServerTest, AHostNameOutsideLocalhostIsRefused) {
    // The fixture's server gives up the state directory first, because the servers constructed
    // below are pointed at the same one.
    StopServer();
    // A name has to end in the label localhost, and containing it is not enough:
    // korvex.localhost.example.com is refused. The others fail on an empty name or label, a
    // capital letter, a leading hyphen, a space or a slash.
    for (const char* name : {"", "example.com", "korvex.localhost.example.com", "Korvex.localhost", "a..localhost",
                             "-a.localhost", ".localhost", "a b.localhost", "a/b.localhost"}) {
        EXPECT_THROW(LocalServer({.stateDir = StateDirectory(), .contentDir = ContentDirectory(), .hostName = name}),
                     std::runtime_error)
            << name;
    }
    // The bare name is accepted although .localhost is not: a label in front is optional, but it
    // may not be empty.
    StartServer("localhost");
    EXPECT_EQ(Server().Settings().appUrl, "https://localhost");
}

TEST_F(LocalServerTest, BadCallsGetAnErrorAnswerAndALogLine) {
    const LocalServer::Login login = Register();
    // One bad call and what must come of it: the HTTP status, the error code inside the signed
    // answer and a piece of the log line. An absent login sends no cookie, which is a different
    // case from a login whose token the server does not know.
    struct Case {
        const char* what;
        std::string path;
        std::optional<LocalServer::Login> login;
        Engine::Bytes body;
        int status;
        ErrorCode code;
        const char* logged;
    };
    Engine::Bytes garbage(200);
    for (size_t i = 0; i < garbage.size(); ++i) {
        // A fixed pattern, so that a failure can be repeated. The cast keeps the low byte: i = 0
        // gives 11, and i = 7 gives 270, stored as 14. As 37 is odd, no byte value comes twice
        // within the 200.
        garbage[i] = static_cast<uint8_t>(i * 37 + 11);
    }
    // A body that is to be refused for its contents is encrypted with the session's hash. Sent in
    // the clear it would fail as the garbage does and say nothing about its contents. The
    // oversized body is 3 << 20, or 3,145,728 bytes, and can stay plain because its length alone
    // is the fault.
    const Case cases[] = {
        {"unknown session",
         "/ajax/user/my",
         LocalServer::Login{"no-such-session", ""},
         {},
         403,
         ErrorCode::AUTH_FAILED,
         "unknown session"},
        {"no session", "/ajax/user/my", std::nullopt, {}, 403, ErrorCode::AUTH_FAILED, "not signed in"},
        {"garbage body", "/ajax/user/my", login, garbage, 400, ErrorCode::INVALID_FORMAT, "undecodable body"},
        // Readers would disagree on which of the two counts.
        {"repeated key", "/ajax/user/my", login,
         Network::Cipher(Server().Settings(), Engine::AsBytes(login.hash))
             .Encrypt(Engine::AsBytes(std::string("\x82\xa6teamId\x01\xa6teamId\x02"))),
         400, ErrorCode::INVALID_FORMAT, "undecodable body"},
        // A few kilobytes that inflate to a million and a half values: refused by its size on the wire.
        {"inflated values", "/ajax/user/my", login,
         Network::Cipher(Server().Settings(), Engine::AsBytes(login.hash))
             .Encrypt(Engine::AsBytes("\x81\xa1x\xdd\x00\x16\xe3\x60" + std::string(1'500'000, '\xc0'))),
         400, ErrorCode::INVALID_FORMAT, "undecodable body"},
        {"oversized body", "/ajax/user/my", login, Engine::Bytes(size_t{3} << 20, 'x'), 413, ErrorCode::HTTP_ERROR,
         "oversized"},
        {"unimplemented", "/ajax/no/such/endpoint", login, {}, 404, ErrorCode::HTTP_NOTFOUND, "not implemented"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        // The session is carried by this cookie alone, which is how a case can name a session that
        // does not exist or none at all.
        const std::string cookies = bad.login ? "korvexpt=" + bad.login->token : "";
        const Engine::HttpResponse answer = Fetch(bad.path, Engine::HttpMethod::Post, bad.body, cookies);
        // Finished says only that the HTTP exchange ran to its end. A refusal with status 403 or
        // 413 is finished too, while a dropped connection is not.
        ASSERT_EQ(answer.outcome, Engine::HttpOutcome::Finished) << answer.message;
        EXPECT_EQ(answer.status, bad.status);
        // The answer is read with the key that belongs to the case: the hash of its login, or an
        // empty view when it has none.
        const Network::Cipher cipher(Server().Settings(),
                                     bad.login ? Engine::AsBytes(bad.login->hash) : Engine::ByteView());
        // The error must come back as an ordinary signed message that a client can decode. The
        // ASSERT after it also guards the dereference of the result.
        const auto message = Network::Envelope::DecodeResponse(answer, Network::ContentsType::CIPHER, cipher);
        ASSERT_TRUE(message) << "the error answer is not a signed message";
        // The base message is enough here, since only the error code that the replies share is
        // looked at.
        Network::Response reply;
        Network::Message::Unpack(*message, reply);
        EXPECT_EQ(reply.Error, bad.code);
        EXPECT_TRUE(ServerLogged(bad.logged));
    }
    // None of it harmed the account.
    EXPECT_EQ(Download(login).Error, ErrorCode::NO_ERROR);
}

TEST_F(LocalServerTest, FilesAreServedFromTheContentFolderOnly) {
    // A page is found under the web folder with .html added: web/help/rules.html answers to
    // /help/rules.
    fs::create_directories(ContentDirectory() / "web" / "help");
    std::ofstream(ContentDirectory() / "web" / "help" / "rules.html") << "<p>ルール</p>";
    // Lies beside the content folder and not in it, as a target for the paths below.
    std::ofstream(TempDirectory() / "secret.txt") << "not for clients";

    const Engine::HttpResponse page = Fetch("/help/rules");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(Engine::AsText(page.body), "<p>ルール</p>");
    // The dots are written as %2e and the slashes as %2f, so the way out of the folder appears
    // only once the path has been decoded. The last two paths aim at key files in the server's
    // state.
    for (const char* path :
         {"/%2e%2e/secret.txt", "/help/%2e%2e/%2e%2e/secret.txt", "/assets/540/a/..%2f..%2fsecret.txt",
          "/%2e%2e/state/signing-key.pem", "/help/.%2e/.%2e/state/default-key"}) {
        SCOPED_TRACE(path);
        const Engine::HttpResponse answer = Fetch(path);
        EXPECT_EQ(answer.outcome, Engine::HttpOutcome::Finished);
        EXPECT_NE(answer.status, 200);
        // Checked apart from the status, because a refusal could still carry the text of a file.
        EXPECT_TRUE(answer.body.empty());
    }
    EXPECT_TRUE(ServerLogged("no file at"));
}

TEST_F(LocalServerTest, GarbageOnTheSocketLeavesItServing) {
    const LocalServer::Login login = Register();
    // Plain HTTP sent to a port that serves https, a long run of one byte, and a short binary
    // string. The last is built with its length of 10, because it holds a zero byte at which the
    // string would otherwise end.
    for (const std::string& junk : {std::string("GET / HTTP/1.1\r\n\r\n"), std::string(5000, '\x16'),
                                    std::string("\x16\x03\x01\x00\x05hello", 10)}) {
        // The local variable hides the function of the same name, hence the leading colons.
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(socket, 0);
        // The port has to be in network byte order, which htons sees to.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(Server().Port()))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        // The server may close the connection while the junk is still on its way. MSG_NOSIGNAL
        // makes send return an error in that case, where a SIGPIPE would end the whole test
        // process. Sending a part of the junk is enough.
        EXPECT_GT(::send(socket, junk.data(), junk.size(), MSG_NOSIGNAL), 0);
        ::close(socket);
    }
    // The real check: after all three connections an ordinary call on the same login is still
    // answered.
    EXPECT_EQ(Download(login).Error, ErrorCode::NO_ERROR);
}

}  // namespace
}  // namespace Korvex::Server

namespace Korvex::Server {
namespace {

TEST_F(LocalServerTest, ARefusedRegistrationStoresNothing) {
    // The id of an account made before any refusal. If it is 1, the account registered at the end
    // must get 2, although sixteen refused registrations lie between them; one that used up an id
    // would shift it.
    const uint32_t before = Download(Register("先客")).user->id;
    struct Case {
        std::string name;
        Baseball::Team team;
        ErrorCode code;
    };
    // FIRST_LEAGUE is a value of the Team type but not a club that a user can choose, so it must
    // be refused even with a valid name.
    const Case cases[] = {
        {"a", Baseball::Team::FOXES, ErrorCode::USER_NAME_SHORT},
        {"とても長すぎる名前の利用者です", Baseball::Team::FOXES, ErrorCode::USER_NAME_LONG},
        {"改行\n入り", Baseball::Team::FOXES, ErrorCode::USER_NAME_INVALID_CHARACTER},
        {"球団なし", Baseball::Team::FIRST_LEAGUE, ErrorCode::USER_NO_TEAM},
        // One rule for what a name may hold: nothing that shows nothing or turns the text round, and no space.
        {"右\u202E左入れ替え", Baseball::Team::FOXES, ErrorCode::USER_NAME_INVALID_CHARACTER},
        {"見えない\u200B文字", Baseball::Team::FOXES, ErrorCode::USER_NAME_INVALID_CHARACTER},
        {"\uFEFF印付き", Baseball::Team::FOXES, ErrorCode::USER_NAME_INVALID_CHARACTER},
        {"行\u2028区切り", Baseball::Team::FOXES, ErrorCode::USER_NAME_INVALID_CHARACTER},
        {"削除\x7F文字", Baseball::Team::FOXES, ErrorCode::USER_NAME_INVALID_CHARACTER},
        {"\u3000\u3000\u3000", Baseball::Team::FOXES, ErrorCode::USER_NAME_INVALID_CHARACTER},
        {"山田 太郎", Baseball::Team::FOXES, ErrorCode::USER_NAME_INVALID_CHARACTER},
        {"絵文字\U0001F600", Baseball::Team::FOXES, ErrorCode::USER_NAME_INVALID_CHARACTER},
        // A banned word anywhere in the name, whatever the case or width of its letters.
        {"運営スタッフ", Baseball::Team::FOXES, ErrorCode::USER_NAME_NGWORD},
        {"ＡｄＭｉｎ様", Baseball::Team::FOXES, ErrorCode::USER_NAME_NGWORD},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        // The team name is kept valid here, so that the refusal can come only from the name or the
        // club.
        const RegisterResponse reply =
            Send(RegisterRequest{.name = bad.name, .teamName = "正しい球団名", .teamId = bad.team}, {});
        EXPECT_EQ(reply.Error, bad.code);
        // Register builds its login from these two fields, so a refusal must leave both empty.
        EXPECT_TRUE(reply.p.empty() && reply.h.empty());
    }
    // The team name under the same rule, with codes of its own.
    const RegisterResponse banned =
        Send(RegisterRequest{.name = "正しい名前", .teamName = "公式チーム", .teamId = Baseball::Team::FOXES}, {});
    EXPECT_EQ(banned.Error, ErrorCode::USER_TEAM_NAME_NGWORD);
    const RegisterResponse spaced =
        Send(RegisterRequest{.name = "正しい名前", .teamName = "空白\u3000球団", .teamId = Baseball::Team::FOXES}, {});
    EXPECT_EQ(spaced.Error, ErrorCode::USER_TEAM_NAME_INVALID_CHARACTER);
    // The account made after them still gets the next id.
    EXPECT_EQ(Download(Register()).user->id, before + 1);
}

TEST_F(LocalServerTest, TestsCanSpoilTheNextAnswerOfAnEndpoint) {
    const LocalServer::Login login = Register();
    // The path is the one that Download calls. The injected error reaches the client in an answer
    // that still decodes, so it shows up as the reply's error code.
    Server().InjectFault("/ajax/user/my", {.errorCode = static_cast<int>(ErrorCode::HTTP_SERVER_UNAVAILABLE)});
    EXPECT_EQ(Download(login).Error, ErrorCode::HTTP_SERVER_UNAVAILABLE);
    EXPECT_EQ(Download(login).Error, ErrorCode::NO_ERROR) << "a fault is used once";

    Server().InjectFault("/ajax/user/my", {.drop = true});
    Engine::HttpResponse raw;
    // Without an answer there is no message to return. The raw response is fetched as well, to
    // show that the exchange itself broke off and that this was not a message that failed to
    // decode.
    EXPECT_FALSE(Call("/ajax/user/my", Engine::Value::Map(), login, &raw));
    EXPECT_NE(raw.outcome, Engine::HttpOutcome::Finished);

    // A changed first block garbles the start of the packed message. (A changed last byte would not always do: where
    // the last block is all padding, one time in 256 it decrypts to a padding of one byte and the message stays whole.)
    Server().InjectFault("/ajax/user/my", {.corrupt = [](Engine::HttpResponse& answer) { answer.body.front() ^= 1; }});
    // The errors that the spoilt answer brings are allowed by name before the call that causes
    // them.
    AllowError("SignatureError");
    AllowError("Response format is invalid");
    EXPECT_FALSE(Call("/ajax/user/my", Engine::Value::Map(), login));
    // Spoilt calls count as well: two downloads, the dropped call and the corrupted one make 4.
    // Register uses another endpoint and adds nothing.
    EXPECT_EQ(Server().CallCount("/ajax/user/my"), 4);
}

TEST_F(LocalServerTest, BundlesAreServedWithTagsThatRevalidate) {
    const fs::path bundles = ContentDirectory() / "bundles";
    fs::create_directories(bundles);
    // The file a in the bundles folder is the one that /assets/540/a/a asks for. Binary mode
    // writes the bytes as they stand.
    std::ofstream(bundles / "a", std::ios::binary) << "manifest";
    // The client may double the first slash.
    for (const char* path : {"/assets/540/a/a", "//assets/540/a/a"}) {
        const Engine::HttpResponse first = Fetch(path);
        ASSERT_EQ(first.status, 200) << path;
        EXPECT_EQ(Engine::AsText(first.body), "manifest");
        // An empty tag would make the conditional request below meaningless, so the case stops
        // here without one.
        ASSERT_FALSE(first.Header("ETag").empty());
        // Sends the tag back unchanged. As the file has not changed, the server answers 304 and
        // the client may keep its copy.
        Engine::HttpRequest again{.url = Server().Settings().appUrl + path,
                                  .headers = {{"If-None-Match", first.Header("ETag")}}};
        EXPECT_EQ(Engine::HttpClient::Perform(again).status, 304);
    }
    EXPECT_EQ(Fetch("/assets/540/a/missing").status, 404);
}

}  // namespace
}  // namespace Korvex::Server

namespace Korvex::Server {
namespace {

TEST_F(LocalServerTest, TheCallsFromAFirstLaunchToASoloMatchAreAnswered) {
    // The first two calls go out before there is an account, so they must be answered without a
    // login.
    EXPECT_EQ(Send(InfoRequest{}, {}).assetManifestVersion, 1);
    EXPECT_GT(Send(InfoServerTimeRequest{}, {}).Now, 0);
    const LocalServer::Login login = Register("初陣", Baseball::Team::ANCHORS);

    const UserRegionResponse region = Send(UserRegionRequest{}, login);
    ASSERT_EQ(region.Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(region.targetUsers.size(), 11U);
    EXPECT_FALSE(region.leagueGroupFlowList.empty());
    ASSERT_TRUE(region.myRankingInfo && region.weeklyRankingInfo);

    EXPECT_EQ(Send(UserChangeRegionRequest{.regionId = RegionId::Okinawa}, login).Error, ErrorCode::NO_ERROR);
    // Read back through another endpoint, so the check covers what was stored and not just the
    // reply to the change.
    EXPECT_EQ(Download(login).user->pvp->regionId, RegionId::Okinawa);
    // Max is a value of the enum but no region that a user can move to.
    EXPECT_EQ(Send(UserChangeRegionRequest{.regionId = RegionId::Max}, login).Error, ErrorCode::INVALID_REGION);
    EXPECT_EQ(Download(login).user->pvp->regionId, RegionId::Okinawa) << "a refused change keeps the region";

    const UserInitTutorialResponse tutorials = Send(UserInitTutorialRequest{}, login);
    ASSERT_TRUE(tutorials.userTutorials);
    ASSERT_FALSE(tutorials.nextTutorials.empty()) << "the tutorial match is ahead of a new user";
    // Only the steps still to come are listed, so the front one is where a new user goes on.
    EXPECT_EQ(tutorials.nextTutorials.front().id, 10U) << "registration has cleared its own steps";

    const PackInfoResponse packs = Send(PackInfoRequest{}, login);
    EXPECT_EQ(packs.Error, ErrorCode::NO_ERROR);
    EXPECT_TRUE(packs.model);

    const MyDeckResponse deck = Send(MyDeckRequest{}, login);
    EXPECT_EQ(deck.myDeck.size(), 25U);

    // The client's error report is accepted without a login, as a failure can come before there is
    // one. Its scene is written into the server's log line, which is what the check below looks
    // for.
    EXPECT_TRUE(
        Call(EngineLog::kPath, Network::Message::Pack(EngineLog{.Condition = "テスト用の失敗", .Scene = "Title"}), {}));
    EXPECT_TRUE(ServerLogged("client error in Title"));
}

}  // namespace
}  // namespace Korvex::Server
