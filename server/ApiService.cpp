/*
 * Answers the game client's calls and keeps the server state behind them. A call enters at Answer,
 * which turns whatever Dispatch returns or throws into a signed and encrypted reply; Dispatch
 * finds the session, decodes the body and runs the route's handler in one transaction. The relay's
 * questions and reports, and the small reads of an account's holdings and records, go through the
 * same m_State.Transact, with NewCall bundling the shared parts a handler needs. The end of the
 * code sets up prepared accounts by running the registration and pitch reporting code on their
 * behalf, so that their state is made the way a played one is.
 */
#include "server/ApiService.h"

#include <ctime>
#include <optional>
#include <utility>

#include "engine/base/Text.h"
#include "server/PreparedAccounts.h"
#include "server/ServerKeys.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/state/ComputerUsers.h"
#include "server/state/Sql.h"
#include "server/state/holdings/Balances.h"
#include "server/state/holdings/CardPacks.h"
#include "server/state/holdings/Cards.h"
#include "server/state/holdings/Items.h"
#include "server/state/holdings/Presents.h"
#include "server/state/holdings/StartingState.h"
#include "server/state/progress/LeagueProgress.h"
#include "server/state/progress/PvpRooms.h"
#include "server/state/progress/TeamLines.h"
#include "server/state/progress/TutorialSteps.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/account/RegisterMessages.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/net/api/transport/Envelope.h"

namespace Korvex::Server {
namespace {

namespace Envelope = Network::Envelope;
using Engine::Value;
using Network::ErrorCode;

// The bound handed to Decrypt for the plain text of a request: 4 shifted left by 20 bits is
// 4,194,304 bytes. It applies apart from the size of the encrypted body.
constexpr size_t kMaxPlainRequestSize = size_t{4} << 20;

// Returns the value of the session cookie from a Cookie header, or an empty string when there is
// none. The prefix includes the equals sign, so a cookie whose name merely begins with the key is
// not taken for it, and an equals sign inside the value is kept.
std::string SessionToken(const std::string& cookies) {
    const std::string prefix = std::string(NetworkManager::COOKIE_KEY_PT) + '=';
    // Cookies are usually parted by a semicolon and a space, so each piece is trimmed before its
    // start is compared. When the name occurs twice, the first one counts.
    for (const std::string& piece : Engine::Text::Split(cookies, ';')) {
        if (const std::string cookie = Engine::Text::Trim(piece); cookie.starts_with(prefix)) {
            return cookie.substr(prefix.size());
        }
    }
    // Dispatch reads the empty string as a caller without a session and goes on without an
    // account, which is different from a token that matches no session.
    return {};
}

/// An empty body is an empty request. Its cost is bounded by its size, before any lock is taken.
std::optional<Value> Open(const Engine::Bytes& body, const Network::Cipher& cipher) {
    if (body.empty()) {
        return Value::Map();
    }
    // Decryption and decoding share one failure path: a wrong key, broken data or a breach of the
    // limits that throws std::runtime_error gives no message, and Dispatch then answers
    // INVALID_FORMAT.
    try {
        // The decoder's limits are worked out from the size of the encrypted body as it arrived,
        // not from the size of the decrypted text.
        Value message = Engine::DecodeMessagePack(Engine::AsText(cipher.Decrypt(body, kMaxPlainRequestSize)),
                                                  Envelope::LimitsFor(body.size(), Envelope::kMostValuesOfARequest));
        // Handlers are given a map, so a well-formed message of another kind, such as a bare
        // number or an array, counts as undecodable.
        return message.IsMap() ? std::optional(std::move(message)) : std::nullopt;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

Value ErrorMessage(ErrorCode code, int64_t now, std::vector<std::string> params = {}) {
    return Network::Message::Pack(Network::Response{.Error = code, .ErrorParams = std::move(params), .Now = now});
}

}  // namespace

// m_Accounts keeps a reference to the database inside m_State, so m_State has to be constructed
// before it and to outlive it. The draws come from the fixed seed when the options give one, and
// otherwise from the system.
ApiService::ApiService(const ServerKeys& keys, const LocalServer::Options& options, Logger log, Referees* referees)
    : m_Keys(keys),
      m_CipherSettings{.defaultKey = keys.DefaultKey(), .defaultIv = keys.DefaultIv()},
      m_Log(std::move(log)),
      m_Master(MasterData::Read(options.contentDir)),
      m_State(options.stateDir),
      m_Accounts(m_State.Sql()),
      m_OwnClubBonus(options.ownClubBonus),
      m_LeagueInnings(options.leagueInnings),
      m_Random(options.seed ? ServerRandom(*options.seed) : ServerRandom::FromSystem()),
      m_ClockOffset(options.clockOffsetSeconds),
      m_Clock(options.clock),
      m_Calls(options.calls),
      m_Referees(referees) {
    if (options.seed) {
        m_Log("the draws of cards, computer-run users and simulated games repeat from the fixed seed " +
              std::to_string(*options.seed) + ", as for tests; keys and tokens do not");
    }
    // Accounts of a build that made their cards afresh on every call get them stored now.
    m_State.Transact([this](SQLite::Database& database) {
        // Unstarted returns a finished list of copies, so giving an account its cards while the
        // loop runs does not disturb a query still being read. Computer-run users are passed over
        // here.
        for (Account account : m_Accounts.Unstarted()) {
            if (!account.computer) {
                StartingState::Give(database, m_Master, account, Now());
            }
        }
        // Runs in the same transaction as the loop above and draws from m_Random, so with a fixed
        // seed the number of draws made here shifts the ones that later calls get.
        ComputerUsers::Seed(database, m_Master, m_Random, Now());
    });
    // Each function enters its own paths in m_Router. A new group of handlers has to be added to
    // this list, or Dispatch finds no route for its paths and answers that they are not
    // implemented.
    for (const auto add :
         {AddInfoHandlers,   AddRegisterHandlers,    AddTransferHandlers,   AddUserHandlers,        AddPackHandlers,
          AddBattleHandlers, AddPvpMatchingHandlers, AddPvpResultHandlers,  AddTraceHandlers,       AddTutorialHandlers,
          AddEventHandlers,  AddPresentHandlers,     AddProfileHandlers,    AddDeckActionHandlers,  AddDugoutHandlers,
          AddShopHandlers,   AddLeagueHandlers,      AddLoginBonusHandlers, AddGachaHandlers,       AddSocialHandlers,
          AddQuestHandlers,  AddCareerHandlers,      AddChallengeHandlers,  AddCareerDigestHandlers}) {
        add(m_Router);
    }
}

// The cipher starts with the default key and is passed to Dispatch by reference. Once Dispatch has
// found the session it replaces the cipher with the account's own, so a later refusal or failure
// is also encrypted with the key that the caller holds.
Engine::HttpResponse ApiService::Answer(const Incoming& request, ErrorCode forcedError) {
    Network::Cipher cipher(m_CipherSettings);
    Reply reply;
    try {
        reply = Dispatch(request, forcedError, cipher);
    } catch (const Refusal& refusal) {
        // A refusal is a regular answer to the client: it travels with the Ok status and the error
        // code in the body. INVALID_FORMAT is the exception and is sent as a bad request.
        const int status = refusal.code == ErrorCode::INVALID_FORMAT ? Status::BadRequest : Status::Ok;
        const std::string code = Engine::EnumName(refusal.code);
        // The rule behind a refusal goes to the log alone: a code X with the rule "too many" is
        // logged as "X (too many)", while the client is sent the code.
        reply = Reject(request, status, refusal.code, refusal.rule.empty() ? code : code + " (" + refusal.rule + ")");
        // Reject builds its message without parameters, so a refusal that carries some has its
        // message built again with them.
        if (!refusal.params.empty()) reply.message = ErrorMessage(refusal.code, Now(), refusal.params);
    } catch (const std::exception& failure) {
        // The text of an unexpected exception goes to the log; the client gets the general server
        // error.
        reply = Reject(request, Status::ServerError, ErrorCode::HTTP_SERVER_ERROR, failure.what());
    }

    // The message is encoded once, and the same bytes are both signed and encrypted. The signature
    // therefore covers the plain MessagePack text, and a client has to decrypt the body before it
    // can check it.
    const std::string plain = Engine::EncodeMessagePack(reply.message);
    Engine::HttpResponse answer = EmptyAnswer(reply.status);
    answer.headers = {{Envelope::kContentTypeHeader, Envelope::kCipherContentType},
                      {Envelope::kCompressEncryptHeader, Envelope::kCompressEncryptValue},
                      {Envelope::kSignatureHeader, m_Keys.Sign(Engine::AsBytes(plain))}};
    answer.body = cipher.Encrypt(Engine::AsBytes(plain));
    return answer;
}

// Checks run in a fixed order: session, forced error, refused body, route, sign-in, then the body
// itself. The body is decoded after the others because that is the costly step and because it
// needs the cipher chosen by the session. Problems are either returned through Reject or thrown as
// a Refusal, which Answer turns into a reply.
ApiService::Reply ApiService::Dispatch(const Incoming& request, ErrorCode forcedError, Network::Cipher& cipher) {
    // The session's key is looked up under the lock, the body is decoded without it, and the call runs under it as
    // one transaction: a body that is slow to decode holds up no other caller.
    const std::string token = SessionToken(request.cookies);
    std::optional<Account> account;
    if (!token.empty()) {
        m_State.Transact([&](SQLite::Database&) { account = m_Accounts.FindBySession(token); });
        // A token that matches no session is refused even on a route that needs no sign-in. The
        // account is unknown at this point, so this refusal still goes out under the default key.
        if (!account) {
            return Reject(request, Status::Forbidden, ErrorCode::AUTH_FAILED, "unknown session");
        }
        // From here on both the request body and the answer use the account's key, since Answer
        // encrypts with this same object.
        cipher = Network::Cipher(m_CipherSettings, Engine::AsBytes(account->cipherKey));
    }
    // Thrown after the session lookup, so that a signed-in client receives the forced error under
    // its own key and can read it.
    if (forcedError != ErrorCode::NO_ERROR) {
        throw Refusal{forcedError};
    }
    // The flag was set before this code saw the request, so the body is not looked at. The check
    // stands after the session lookup so that this answer too goes out under the caller's key.
    if (request.bodyRefused) {
        return Reject(request, Status::TooLarge, ErrorCode::HTTP_ERROR, "oversized or broken body");
    }
    const Router::Route* route = m_Router.Find(request.path);
    if (route == nullptr) {
        return Reject(request, Status::NotFound, ErrorCode::HTTP_NOTFOUND, "not implemented");
    }
    // An account is missing here when the request carried no token, because an unknown token was
    // refused above. Routes with another access value go on without an account.
    if (route->access == Access::SignedIn && !account) {
        return Reject(request, Status::Forbidden, ErrorCode::AUTH_FAILED, "not signed in");
    }
    const std::optional<Value> message = Open(request.body, cipher);
    if (!message) {
        return Reject(request, Status::BadRequest, ErrorCode::INVALID_FORMAT, "undecodable body");
    }
    // A route may have a step to run ahead of the call. It runs for signed-in callers, and any
    // waiting it asks for is over before the call's own transaction begins.
    const std::optional<int64_t> relayArrival = route->ahead && account ? Await(*route, token, *message) : std::nullopt;
    Value answer;
    // The signed-in caller and the moment of his call, for the observer of the calls.
    std::optional<std::pair<uint32_t, int64_t>> caller;
    // The account, the last-seen time, the day's challenges and the handler's work belong to one
    // transaction. The answer and the caller are copied to variables outside, because the context
    // ends with the lambda.
    m_State.Transact([&](SQLite::Database&) {
        CallContext call = NewCall();
        // Read again inside the call's transaction, which sees what the calls before it committed.
        call.account = token.empty() ? std::nullopt : m_Accounts.FindBySession(token);
        call.relayArrival = relayArrival;
        // The session was there at the first lookup but is gone now, for example because another
        // call removed it in between. The lambda cannot return a Reply, so this is thrown for
        // Answer to handle.
        if (!token.empty() && !call.account) {
            throw Refusal{ErrorCode::AUTH_FAILED};
        }
        // Both steps come before the handler, so that a handler which reads or advances the
        // challenges finds those of today in place.
        if (call.account) {
            m_Accounts.Seen(call.account->id, call.now);
            GiveTodaysChallenges(call);
        }
        answer = route->handle(call, *message);
        if (call.account) caller = {call.account->id, call.now};
    });
    // The observer is told after the transaction has ended, so a slow one does not hold up other
    // callers and it hears of calls that succeeded. Calls without an account are not reported to
    // it.
    if (m_Calls && caller) m_Calls(caller->first, request.path, caller->second, *message, answer);
    return {Status::Ok, std::move(answer)};
}

// Works in two parts: the route's ahead step runs in a short transaction and returns a function,
// and that function is run once the transaction is over. Waiting inside the transaction would hold
// up the very calls that are being waited for.
std::optional<int64_t> ApiService::Await(const Router::Route& route, const std::string& token, const Value& message) {
    std::function<void()> wait;
    std::optional<int64_t> relayArrival;
    try {
        m_State.Transact([&](SQLite::Database&) {
            CallContext call = NewCall();
            call.account = m_Accounts.FindBySession(token);
            // The session may have ended since Dispatch looked it up. Then nothing is waited for,
            // and the main transaction refuses the call.
            if (call.account) wait = route.ahead(call, message);
            // Read after the ahead step because that step is handed the context and may set the
            // arrival in it. Dispatch copies the value into the context of the real call.
            relayArrival = call.relayArrival;
        });
    } catch (const Refusal&) {
        // The call itself refuses it as it runs.
        return std::nullopt;
    }
    // The function outlives the context it was made with, so an ahead step must not let it keep
    // references to that CallContext.
    if (wait) wait();
    return relayArrival;
}

// Builds the reply for a refused request. The reason goes to the log, and the client learns just
// the code and the server's time.
ApiService::Reply ApiService::Reject(const Incoming& request, int status, ErrorCode code,
                                     const std::string& reason) const {
    m_Log("refused " + request.path + ": " + reason);
    return {status, ErrorMessage(code, Now())};
}

// Builds the context for one piece of work and is called inside a transaction. The time is read
// once here, so records written with call.now in one call carry the same moment even when the work
// takes a while.
CallContext ApiService::NewCall() {
    return {.master = m_Master,
            .db = m_State.Sql(),
            .accounts = m_Accounts,
            .now = Now(),
            .log = m_Log,
            .random = m_Random,
            .ownClubBonus = m_OwnClubBonus,
            .leagueInnings = m_LeagueInnings,
            .relayUrl = RelayUrl(),
            .relayMemberKey = m_Keys.MemberKey(),
            .referees = m_Referees,
            .relay = m_Relay.load()};
}

// Returns a copy made under the lock, so the caller can go on using it while SetRelayUrl changes
// the original. NewCall comes here from inside a transaction, so code that holds this lock must
// not start one, or the two could wait for each other.
std::string ApiService::RelayUrl() {
    const std::lock_guard lock(m_RelayUrlLock);
    return m_RelayUrl;
}

// A new address reaches the contexts built after this; a call already under way keeps the copy it
// was given.
void ApiService::SetRelayUrl(std::string url) {
    const std::lock_guard lock(m_RelayUrlLock);
    m_RelayUrl = std::move(url);
}

// Gathers what the relay needs to host a room: its number, its keys, the members' tokens and who
// is expected back. Gives nothing when the session key belongs to no room.
std::optional<RelayRoom> ApiService::FindRelayRoom(const std::vector<uint8_t>& sessionKey) {
    std::optional<RelayRoom> found;
    m_State.Transact([&](SQLite::Database& db) {
        const std::optional<PvpRoom> room = PvpRooms(db).FindBySession(sessionKey);
        if (!room) return;
        const CallContext call = NewCall();
        // A friend match goes by its room number and the other kinds by their database id, cut to
        // 32 bits. Peers are numbered from 1, so place 0 of the tokens is left empty and a peer's
        // number is its index.
        found = RelayRoom{.room = room->kind == PvpRoom::Kind::Friend ? room->number : static_cast<uint32_t>(room->id),
                          .sessionKey = room->sessionKey,
                          .cipherKey = room->cipherKey,
                          .hmacKey = room->hmacKey,
                          .memberTokens = {"", RelayMemberToken(call, *room, 1), RelayMemberToken(call, *room, 2)}};
        // The members whose frames the relay carried and who never left it, so far as the server heard: a relay that
        // takes the room up afresh, after a restart, waits for them to come back.
        const PvpRooms rooms(db);
        // Rooms that are not formed yet, and rooms against a computer-run user, are passed over:
        // no member is marked as returning in them.
        if (room->IsFormed() && room->kind != PvpRoom::Kind::Computer) {
            for (const uint8_t peer : {uint8_t{1}, uint8_t{2}}) {
                const uint32_t member = peer == 1 ? room->hostUser : room->guestUser;
                const uint32_t other = room->OtherOf(member);
                // A member counts as lost when the other one is marked as left alone without also
                // being marked to pitch when the member is back. With both marks set, lost is
                // false, and a member who was carried and is not done is still expected back.
                const bool lost = rooms.LeftAlone(room->id, other) && !rooms.PitchesWhenBack(room->id, other);
                found->returning[peer] = rooms.CarriedFrom(room->id, member) && !lost && !room->DoneOf(member);
            }
        }
    });
    return found;
}

// Applies a member's departure from the relay to the room. Peer 1 is the host and any other number
// is taken as the guest. An unknown session key is passed over in silence, and a refusal or a
// standard exception is logged rather than handed to the relay.
void ApiService::MemberLeft(const std::vector<uint8_t>& sessionKey, uint8_t peer, int code, bool otherStays) {
    try {
        m_State.Transact([&](SQLite::Database& db) {
            const std::optional<PvpRoom> room = PvpRooms(db).FindBySession(sessionKey);
            if (!room) return;
            CallContext call = NewCall();
            RoomMemberLeft(call, *room, peer == 1 ? room->hostUser : room->guestUser, code, otherStays);
        });
    } catch (const Refusal& refusal) {
        m_Log("a relay member's departure was not applied: " + Engine::EnumName(refusal.code));
    } catch (const std::exception& failure) {
        m_Log(std::string("a relay member's departure was not applied: ") + failure.what());
    }
}

// Returns those of the given keys whose match needs nothing more, in the order given. A key
// without a room is among them, so the caller need not tell a finished room from one that does not
// exist.
std::vector<std::vector<uint8_t>> ApiService::BookedRooms(const std::vector<std::vector<uint8_t>>& sessionKeys) {
    std::vector<std::vector<uint8_t>> booked;
    m_State.Transact([&](SQLite::Database& db) {
        const PvpRooms rooms(db);
        for (const std::vector<uint8_t>& key : sessionKeys) {
            const std::optional<PvpRoom> room = rooms.FindBySession(key);
            if (!room || room->status == PvpRoom::Status::Ended || room->status == PvpRoom::Status::Cancelled) {
                booked.push_back(key);
            }
        }
    });
    return booked;
}

// Each room gets a transaction of its own, so one that fails is logged and the rooms after it are
// still booked.
void ApiService::BookConductLosses(const std::vector<std::vector<uint8_t>>& sessionKeys) {
    for (const std::vector<uint8_t>& key : sessionKeys) {
        try {
            m_State.Transact([&](SQLite::Database& db) {
                const std::optional<PvpRoom> room = PvpRooms(db).FindBySession(key);
                // Rooms of other kinds than the league are skipped without a log line, so the
                // caller may pass a mixed list.
                if (!room || room->kind != PvpRoom::Kind::League) return;
                CallContext call = NewCall();
                BookRefereeConductLoss(call, *room);
            });
        } catch (const std::exception& failure) {
            m_Log(std::string("a give-up by a member's conduct was not booked: ") + failure.what());
        }
    }
}

// Stores the number of frames that the relay carried for a member. FindRelayRoom later asks for
// this mark to decide whom a restarted relay should wait for.
void ApiService::MemberCarried(const std::vector<uint8_t>& sessionKey, uint8_t peer, uint64_t frames) {
    try {
        m_State.Transact([&](SQLite::Database& db) {
            const std::optional<PvpRoom> room = PvpRooms(db).FindBySession(sessionKey);
            if (room) {
                PvpRooms(db).MarkCarried(room->id, peer == 1 ? room->hostUser : room->guestUser, frames, Now());
            }
        });
    } catch (const std::exception& failure) {
        m_Log(std::string("what the relay carried was not kept: ") + failure.what());
    }
}

// Stores what a member told through the relay: either that he gives up or his view of the match.
void ApiService::MemberTold(const std::vector<uint8_t>& sessionKey, uint8_t peer, const RelayTold& told) {
    try {
        m_State.Transact([&](SQLite::Database& db) {
            const std::optional<PvpRoom> room = PvpRooms(db).FindBySession(sessionKey);
            if (!room) return;
            const uint32_t member = peer == 1 ? room->hostUser : room->guestUser;
            // Giving up comes first: when the flag is set, the view in the same message is not
            // stored.
            if (told.givesUp) {
                PvpRooms(db).MarkGaveUp(room->id, member);
                return;
            }
            PvpRooms(db).MarkTold(room->id, member, told.view);
        });
    } catch (const std::exception& failure) {
        m_Log(std::string("what a member told through the relay was not kept: ") + failure.what());
    }
}

// Makes an account through the same Register step that a client's registration uses, with the
// tutorial skipped and the one name used for both the user and the team. A Refusal comes out as
// std::runtime_error naming its code.
LocalServer::Login ApiService::PrepareAccount(const std::string& name, int teamId) {
    const auto team = static_cast<Baseball::Team>(teamId);
    RegisterResponse reply;
    try {
        m_State.Transact([&](SQLite::Database&) {
            CallContext call = NewCall();
            reply = Register(call, {.name = name, .teamName = name, .teamId = team, .tutorialSkip = true});
        });
    } catch (const Refusal& refusal) {
        throw std::runtime_error("cannot prepare the account: " + Engine::EnumName(refusal.code));
    }
    return {reply.p, reply.h};
}

// Like the other small reads below, this fills a variable outside the lambda, since the Cards
// object and the database may be used just while the transaction lasts.
int64_t ApiService::CardCount(uint32_t accountId) {
    int64_t count = 0;
    m_State.Transact([&](SQLite::Database& database) { count = Cards(database, accountId).Count(); });
    return count;
}

// Gives the verdict seeds already handed out for a running room. No value means that the key and
// the id do not name the same formed room; an empty list means that the room runs but has had no
// verdict yet.
std::optional<std::vector<Referees::Given>> ApiService::RunningRoomVerdicts(const std::vector<uint8_t>& sessionKey,
                                                                            uint64_t roomId) {
    std::optional<std::vector<Referees::Given>> verdicts;
    m_State.Transact([&](SQLite::Database& db) {
        const PvpRooms rooms(db);
        const std::optional<PvpRoom> room = rooms.FindBySession(sessionKey);
        // The key and the id must agree, so an id kept from some other room does not bring back
        // the seeds of this one.
        if (!room || static_cast<uint64_t>(room->id) != roomId || !room->IsFormed()) return;
        // Creates the empty list before the loop, so that a room without verdicts is told apart
        // from a room that was not found.
        verdicts.emplace();
        for (const PvpRooms::GivenSeed& given : rooms.JudgeSeedsFrom(room->id, 1)) {
            // The stored time is read as milliseconds. A seed without one is passed on without a
            // time instead of getting a zero.
            verdicts->push_back(
                {.number = given.judgeCount,
                 .seed = given.seed,
                 .at = given.givenAt ? std::optional(std::chrono::milliseconds(*given.givenAt)) : std::nullopt});
        }
    });
    return verdicts;
}

// The order is wins, draws, losses: an account with 3 wins, 1 loss and 2 draws gives {3, 2, 1}.
std::array<int, 3> ApiService::LeagueRecord(uint32_t accountId) {
    std::array<int, 3> record{};
    m_State.Transact([&](SQLite::Database& database) {
        const PvpRooms::Record stored = PvpRooms(database).RecordOf(accountId);
        record = {stored.wins, stored.draws, stored.losses};
    });
    return record;
}

// Works the pitchers out from the box score of the account's latest room, as reported by that
// account. Without a room the result stays as it was constructed.
LocalServer::PitchersOfRecord ApiService::LatestPitchersOfRecord(uint32_t accountId) {
    LocalServer::PitchersOfRecord pitchers;
    m_State.Transact([&](SQLite::Database& database) {
        const std::optional<PvpRoom> room = PvpRooms(database).LatestRoomOf(accountId);
        if (!room) return;
        const CallContext call = NewCall();
        const BoxScore box = ReportedBoxScore(call, *room, accountId);
        const BoxScore::Decisions decisions = box.PitchersOfRecord();
        pitchers = {.win = decisions.win, .lose = decisions.lose, .save = decisions.save, .holds = decisions.holds};
        for (const int side : {ScoreBook::kAway, ScoreBook::kHome}) {
            for (const auto& [card, line] : box.LinesOf(side)) {
                // Pitchers without an earned run are left out of the map, so a missing card means
                // zero earned runs or a card that did not pitch.
                if (line.earnedRun != 0) pitchers.earnedRuns[card] = line.earnedRun;
            }
        }
    });
    return pitchers;
}

TeamLines::Sum ApiService::TeamLine(uint32_t accountId, int matches) {
    TeamLines::Sum line;
    m_State.Transact([&](SQLite::Database& database) { line = TeamLines(database, accountId).Latest(matches); });
    return line;
}

int64_t ApiService::Gold(uint32_t accountId) {
    int64_t gold = 0;
    m_State.Transact([&](SQLite::Database& database) { gold = Balances(database, accountId).Gold(); });
    return gold;
}

int64_t ApiService::Money(uint32_t accountId) {
    int64_t money = 0;
    m_State.Transact([&](SQLite::Database& database) { money = Balances(database, accountId).Get(Currency::Money); });
    return money;
}

// No value means that the stage has no stored clear for this user, which is different from a clear
// with a high score of 0.
std::optional<int64_t> ApiService::QuestHighScore(uint32_t accountId, uint32_t stageId) {
    std::optional<int64_t> score;
    m_State.Transact([&](SQLite::Database& database) {
        SQLite::Statement stored = Sql::Query(
            database, "SELECT high_score FROM quest_clears WHERE user_id = ? AND stage_id = ?", accountId, stageId);
        if (stored.executeStep()) score = stored.getColumn(0).getInt64();
    });
    return score;
}

// Gives no value when the account does not hold the card, so that a missing card is not mistaken
// for one of level 0.
std::optional<int> ApiService::CardLevel(uint32_t accountId, uint64_t cardId) {
    std::optional<int> level;
    m_State.Transact([&](SQLite::Database& database) {
        if (const std::optional<OwnedCard> card = Cards(database, accountId).Find(cardId)) level = card->level;
    });
    return level;
}

// Gives one present to each player's account and returns how many accounts got it. The time is
// read once, so all of these presents carry the same creation time.
int ApiService::GivePresent(const LocalServer::TestPresent& present) {
    int given = 0;
    m_State.Transact([&](SQLite::Database& database) {
        const int64_t now = Now();
        // A player is an account that has signed in; the staff's and the computer-run users never do.
        SQLite::Statement players(database,
                                  "SELECT id FROM accounts WHERE computer = 0 AND EXISTS "
                                  "(SELECT 1 FROM sessions WHERE sessions.account_id = accounts.id) ORDER BY id");
        // The query asks whether a session exists instead of joining the sessions, so an account
        // with three sessions comes up once and gets one present, not three.
        while (players.executeStep()) {
            Presents(database, static_cast<uint32_t>(players.getColumn(0).getInt64()))
                .Add({.type = static_cast<PresentType>(present.type),
                      .objectId = present.objectId,
                      .count = present.count,
                      .name = present.name,
                      .comment = present.comment,
                      .bulkAccept = present.bulkAccept,
                      .createdAt = now});
            ++given;
        }
    });
    return given;
}

}  // namespace Korvex::Server

namespace Korvex::Server {
namespace {

/// The first card of the deck in one of the places from `first` to `last`, by place; 0 when there is none.
uint64_t FirstInPlaces(const CardList& deck, Baseball::Position first, Baseball::Position last) {
    // Points into the deck at the best card so far, so it holds just as long as the deck is
    // unchanged. The comparison below is strict: of two cards in the same place, the earlier in
    // the deck stays.
    const CardPtr* found = nullptr;
    for (const CardPtr& card : deck) {
        if (!card || card->d.empty() || card->d.front().position < first || card->d.front().position > last) continue;
        if (!found || card->d.front().position < (*found)->d.front().position) found = &card;
    }
    return found ? (*found)->id : 0;
}

/// The deck's batter in that place of the batting order (1 to 9).
uint64_t BatterAt(const CardList& deck, int lineup) {
    for (const CardPtr& card : deck) {
        if (card && !card->d.empty() && card->d.front().lineup == lineup) return card->id;
    }
    // A prepared match cannot report an at-bat without a batter, so a deck with a gap in its order
    // stops the preparation instead of yielding a card id of 0.
    throw std::logic_error("the deck has no batter in place " + std::to_string(lineup) + " of its order");
}

/// One side of a prepared match: its deck, the next place of its batting order, its at-bats so far and the pitcher who
/// pitches for it.
struct PreparedSide {
    CardList deck;
    // Stays 0 when the deck has no card in a starting pitcher's place, since that is what
    // FirstInPlaces returns then.
    uint64_t pitcher = 0;
    int lineup = 1;
    // Raised before use, so the first at-bat of the side is number 1.
    int battingId = 0;
    // Counts the pitches this side has thrown while in the field, over the whole match. The counts
    // of both sides together give the length of the prepared match.
    int pitches = 0;
};

/// The caller's client reporting a prepared match as it would a match played: each pitch, the last one of an at-bat
/// with its record. A solo home run or a strike-out: the at-bats needed to reach the score and the outs.
class PreparedReports {
public:
    explicit PreparedReports(CallContext& call) : m_Call(call) {}

    /// Hit on the first pitch.
    void HomeRun(PreparedSide& batting, PreparedSide& fielding, int inning) {
        // The 0 strikes tell AtBat that this is a run and not an out; the at-bat is then recorded
        // with one pitch.
        AtBat(batting, fielding, inning, BattingResultType::CenterHomeRun, 0);
    }

    /// Three swings and misses.
    void StrikeOut(PreparedSide& batting, PreparedSide& fielding, int inning) {
        // The first two strikes go out as plain pitches. The third is sent by AtBat, as the last
        // pitch of an at-bat has to carry the record, which makes three pitches in all.
        Pitch(fielding, 1, 0, Result::Strike);
        Pitch(fielding, 2, 0, Result::Strike);
        AtBat(batting, fielding, inning, BattingResultType::StruckOutSwinging, 3);
    }

    /// The pitches of the at-bat under way: its balls and then its strikes.
    void Count(PreparedSide& fielding, int strike, int ball) {
        // With 2 strikes and 1 ball the reported counts, strikes first, are 0-1, 1-1 and 2-1. None
        // of these pitches carries a record, so the at-bat stays open for the player to resume.
        for (int b = 1; b <= ball; ++b) Pitch(fielding, 0, b, Result::Ball);
        for (int k = 1; k <= strike; ++k) Pitch(fielding, k, ball, Result::Strike);
    }

private:
    using Result = BattleSaveDigestRequest::PitchingResultType;

    // Sends one pitch through SavePitch, the handler's own step, so that the stored match comes
    // from reports and not from rows written by hand. The strikes and balls are the count after
    // this pitch.
    void Pitch(PreparedSide& fielding, int strike, int ball, Result result, std::shared_ptr<BattingData> record = {}) {
        BattleSaveDigestRequest request;
        request.stepInBattingData = std::move(record);
        request.strike = strike;
        request.ball = ball;
        // Raised before it is sent, so a side's pitches are numbered from 1 and go on counting
        // through the innings.
        request.pitchingCount = ++fielding.pitches;
        request.pitcherId = fielding.pitcher;
        request.pitchingResult = result;
        SavePitch(m_Call, request);
    }

    /// The at-bat's last pitch, with the at-bat's record: an out on the third strike, or else a run.
    void AtBat(PreparedSide& batting, PreparedSide& fielding, int inning, BattingResultType result, int strikes) {
        // The number of strikes alone decides the kind of at-bat: 3 makes it an out, and anything
        // else is recorded as a run. The result type passed in has to agree with it.
        const bool out = strikes == 3;
        auto record = std::make_shared<BattingData>();
        record->BattingId = ++batting.battingId;
        record->BatterId = BatterAt(batting.deck, batting.lineup);
        record->PitcherId = fielding.pitcher;
        record->Inning = inning;
        record->SetLineup(batting.lineup);
        record->BattingResultType = result;
        record->AddedOut = out ? 1 : 0;
        record->PitchingCount = out ? strikes : 1;
        // Both at-bats used here leave the bases as they were, a strike-out because nobody moves
        // and a solo home run because the batter comes all the way in, so the runners are empty
        // before and after.
        record->BeforeRunnerIds = {0, 0, 0};
        record->AfterRunnerIds = {0, 0, 0};
        if (!out) {
            // With the bases empty the batter is the one who scores, and the run counts as both
            // allowed and earned by the pitcher in the field.
            record->HomeinRunnerIds = {record->BatterId};
            record->RunsAllowedPitcherIds = {fielding.pitcher};
            record->ErPitcherIds = {fielding.pitcher};
        }
        record->BatterStatus = record->PitcherStatus = BattingData::OperationStatus::Player;
        // Moves on to the next batter after the record has taken the present one: 1 becomes 2, and
        // 9 becomes 9 % 9 + 1 = 1. The place is kept from inning to inning, as in a real batting
        // order.
        batting.lineup = batting.lineup % 9 + 1;
        Pitch(fielding, strikes, 0, out ? Result::Strike : Result::Batting, std::move(record));
    }

    CallContext& m_Call;
};

/// A league match of the caller against a computer-run user of another club, which both have been handed and which
/// the caller has left: its room runs, and the caller's client has reported it up to where `match` says, as it
/// reports a match played. Each side's runs are solo home runs at the start of its first half inning, and every other
/// at-bat of a half before the one under way is a strike-out; each side's first starting pitcher pitches throughout.
/// How long a pitch of a prepared running match took to play, with the play after it, in seconds: a little more
/// than the quickest honest play of a real-time match.
constexpr int64_t kPreparedSecondsPerPitch = 6;

// Plays the match from its first half inning up to the wanted one through PreparedReports. It
// needs call.account to be set and throws std::logic_error when no opponent is found or the wanted
// position is impossible.
void PrepareRunningMatch(CallContext& call, const PreparedAccount::RunningMatch& match) {
    const uint32_t user = call.account->id;
    uint32_t other = 0;
    // Takes the first computer-run user, in the order of Ids, whose club differs from the
    // caller's.
    for (const uint32_t id : ComputerUsers::Ids(call.db)) {
        const std::optional<Account> account = call.accounts.Find(id);
        if (account && account->teamId != call.account->teamId) {
            other = id;
            break;
        }
    }
    if (other == 0) throw std::logic_error("no computer-run user of another club stands in for the other player");
    // Innings count from 0 and topBottom is 0 for the top half, so half numbers the half innings
    // from 0: the bottom of inning 2 is 2 * 2 + 1 = 5.
    const int half = 2 * match.inning + match.topBottom;
    // A third out, third strike or fourth ball would already have ended the half or the at-bat,
    // hence the upper limits. In half 0 the home side has not batted yet, so it cannot have
    // scored.
    if (match.inning < 0 || match.topBottom < 0 || match.topBottom > 1 || match.outs < 0 || match.outs > 2 ||
        match.strike < 0 || match.strike > 2 || match.ball < 0 || match.ball > 3 || match.awayScore < 0 ||
        match.homeScore < 0 || (half == 0 && match.homeScore > 0)) {
        throw std::logic_error("a running match cannot stand where the prepared one does");
    }
    PvpRoom room = NewMatchRoom(call, false, user, other);
    room.hostTaken = room.guestTaken = true;
    PreparedSide host{.deck = DeckOf(call)};
    PreparedSide guest{.deck = Cards(call.db, other).DeckRecords(call.master, Decks(call.db, other).InPlay())};
    // The same card goes into the room as the host's starter and into the side as its pitcher, so
    // the reports name the pitcher that the room expects.
    room.hostStarter = host.pitcher =
        FirstInPlaces(host.deck, Baseball::Position::STARTER_1, Baseball::Position::STARTER_5);
    room.guestStarter = guest.pitcher =
        FirstInPlaces(guest.deck, Baseball::Position::STARTER_1, Baseball::Position::STARTER_5);
    // The room is stored before any pitch is reported. Its formation time depends on the number of
    // pitches and is written by the Update at the end.
    PvpRooms(call.db).Insert(room);
    // The host's side is the visitors' when it bats first; the visitors bat in the top half.
    PreparedSide& away = room.battingFirst == 1 ? host : guest;
    // References, not copies: the pitch counts and batting places that the reports raise must end
    // up in host and guest, which are read again below.
    PreparedSide& home = room.battingFirst == 1 ? guest : host;
    PreparedReports reports(call);
    // The bound is inclusive because the last turn is the half under way. For half 2 with 1 out,
    // turns 0 and 1 get three outs each and turn 2 gets one.
    for (int turn = 0; turn <= half; ++turn) {
        const bool top = turn % 2 == 0;
        PreparedSide& batting = top ? away : home;
        PreparedSide& fielding = top ? home : away;
        const int inning = turn / 2;
        // A side's whole score falls in its first half inning, ahead of the outs. With an away
        // score of 2, batters 1 and 2 hit home runs and batters 3, 4 and 5 strike out.
        if (inning == 0) {
            for (int run = 0; run < (top ? match.awayScore : match.homeScore); ++run) {
                reports.HomeRun(batting, fielding, inning);
            }
        }
        for (int out = 0; out < (turn == half ? match.outs : 3); ++out) reports.StrikeOut(batting, fielding, inning);
    }
    // The open count belongs to the side in the field, which is the home side in the top half and
    // the away side in the bottom half.
    reports.Count(match.topBottom == 0 ? home : away, match.strike, match.ball);
    // The prepared innings were played before the player left, so the room was formed as long before as they take to
    // play, and a result of the match resumed now is not taken for one reported sooner than its pitches allow.
    room.formedAt = call.now - static_cast<int64_t>(host.pitches + guest.pitches) * kPreparedSecondsPerPitch;
    PvpRooms(call.db).Update(room);
}

}  // namespace

// Registers an account and then brings it to the described state, all in one transaction and with
// one CallContext. The order matters: the account's own fields are set first, and later steps such
// as the packs and the running match build on them.
LocalServer::Login ApiService::PrepareAccount(const PreparedAccount& description) {
    RegisterResponse reply;
    try {
        m_State.Transact([&](SQLite::Database& database) {
            CallContext call = NewCall();
            // An account made for another club than its row's takes that club's name.
            std::string teamName = description.teamName;
            if (teamName.empty()) {
                for (const TeamMasterModel& club : m_Master.Tables().teams) {
                    if (club.id == description.team) teamName = club.name;
                }
            }
            reply = Register(call, {.name = description.name, .teamName = teamName, .teamId = description.team});
            // Register has filled call.account, and this refers to that same object. Changes are
            // seen at once by later steps that use the call, but reach the database with the
            // Update below.
            Account& account = *call.account;
            account.level = description.level;
            account.experience = description.experience;
            if (description.region) {
                account.regionId = static_cast<int>(*description.region);
            }
            if (description.tutorialsDone) {
                for (const TutorialModel& tutorial : m_Master.Tables().tutorials) {
                    TutorialSteps(database, account.id).Clear(tutorial.id);
                    // Keeps the highest id, so the result does not depend on the order of the
                    // tutorials in the master data.
                    account.tutorialId = std::max(account.tutorialId, tutorial.id);
                }
            }
            // A value of 0 or less keeps the number of slots the account already has, and a larger
            // one is cut to kMaxSlots.
            if (description.packSlots > 0) account.packMaxNum = std::min(description.packSlots, CardPacks::kMaxSlots);
            account.matchCount = description.matchesPlayed;
            m_Accounts.Update(account);
            // Written with its own statement because Accounts::Update leaves the creation time
            // alone. The shift is 604,800 seconds, and the account held in the call keeps the
            // unshifted time.
            if (description.weeklyRewardDue) {
                // Joined a week ago, and so in the ranking of the week now over.
                Sql::Execute(database, "UPDATE accounts SET created_at = created_at - ? WHERE id = ?",
                             int64_t{7 * 24 * 60 * 60}, account.id);
            }
            for (const std::string& text : description.managementMessages) {
                Sql::Execute(database, "INSERT INTO messages (from_id, to_id, text, sent_at) VALUES (1, ?, ?, ?)",
                             account.id, text, call.now);
            }
            Balances balances(database, account.id);
            // The wanted money is a final amount, so just the difference to what registration left
            // is booked. Holding 1000 with 300 wanted spends 700; with 1500 wanted it adds 500.
            if (description.money) {
                const int64_t held = balances.Get(Currency::Money);
                if (*description.money >= held) {
                    balances.Add(Currency::Money, *description.money - held);
                } else if (!balances.Spend(Currency::Money, held - *description.money)) {
                    throw std::logic_error("the money could not be set");
                }
            }
            // Unlike the money, these three amounts are added to whatever the account already
            // holds.
            balances.Add(Currency::Coin, description.coin);
            balances.Add(Currency::Gold, description.gold);
            balances.Add(Currency::PaidGold, description.paidGold);
            for (const PreparedAccount::ItemCount& item : description.items) {
                Items(database, account.id).Add(item.id, item.count);
            }
            LeagueProgress league(database, account.id);
            if (description.leagueMode) league.SetMode(*description.leagueMode);
            for (const PreparedAccount::RegionRecord& record : description.regionRecords) {
                league.SetRegion({.regionId = record.region,
                                  .totalWin = record.totalWin,
                                  .winStreak = record.bestWinStreak,
                                  .bestWinStreak = record.bestWinStreak});
            }
            if (!description.loginBonusDue) MarkLoginBonusTaken(call);
            ReachChallenges(call, description.challengesReached);
            // Fills the holdings up to the wanted number. An account that already has as many
            // cards or more keeps them all.
            if (description.cardCount) {
                Cards cards(database, account.id);
                std::vector<uint64_t> players;
                for (const MasterCatalog::CardRow& row : call.master.Tables().cards) {
                    if (row.chara.category == CharaModel::CharaCategory::PLAYER) players.push_back(row.chara.id);
                }
                // Without this check the remainder below would divide by zero when the master data
                // has no player cards and some are still missing.
                if (players.empty() && cards.Count() < *description.cardCount) {
                    throw std::logic_error("the master data has no player cards to give");
                }
                // Goes round the list of player cards, repeating it when more are wanted than
                // there are kinds: five missing cards out of two kinds give the first, second,
                // first, second, first.
                for (size_t next = 0; cards.Count() < *description.cardCount; ++next) {
                    cards.Add(players[next % players.size()], call.now);
                }
            }
            if (description.startersResting) {
                constexpr int64_t kDay = 24 * 60 * 60;
                PvpRooms rooms(database);
                for (const CardPtr& card : DeckOf(call)) {
                    const int place = card && !card->d.empty() ? static_cast<int>(card->d.front().position) : 0;
                    if (place >= static_cast<int>(Baseball::Position::STARTER_1) &&
                        place <= static_cast<int>(Baseball::Position::STARTER_5)) {
                        // The rest lasts 86,400 seconds from the moment of the call and is stored
                        // for this account and card.
                        rooms.Rest(account.id, card->id, call.now + kDay);
                    }
                }
            }
            // These cards come on top of the number filled up above, so an account described with
            // both ends up with more than that number.
            if (!description.cards.empty()) {
                Cards cards(database, account.id);
                for (const PreparedAccount::ItemCount& card : description.cards) {
                    for (int64_t i = 0; i < card.count; ++i) cards.Add(static_cast<uint64_t>(card.id), call.now);
                }
            }
            if (description.careerDaysPlayed)
                PrepareCareer(call, *description.careerDaysPlayed, description.careerCard);
            if (description.runningMatch) PrepareRunningMatch(call, *description.runningMatch);
            CardPacks packs(database, account.id);
            for (const int won : description.wonPacks) packs.AddWonPack(won, 0, call.now);
            for (const PreparedAccount::OwnedPack& pack : description.cardPacks) {
                const auto& kinds = call.master.Tables().cardPacks;
                const auto kind = std::ranges::find(kinds, pack.packId, &CardPackModel::id);
                // An unknown kind and a rest point outside 0 to the kind's open point both stop
                // the preparation, and with it the whole account.
                if (kind == kinds.end() || pack.restPoint < 0 || pack.restPoint > kind->openPoint) {
                    throw std::logic_error("a prepared pack of kind " + std::to_string(pack.packId) +
                                           " needs a rest point from 0 to its kind's open point");
                }
                // The pack is added first and then offered to the free openers. The openers are
                // read again after that, for each pack, because the packs before it may have taken
                // some.
                const uint64_t id = packs.Add(pack.packId, pack.restPoint, account.packMaxNum, call.now);
                packs.AttachFreeOpeners();
                const std::vector<PackOpener> openers = packs.Openers();
                // A free opener has taken the pack, so no further one is spent on it, whatever
                // number of uses was described.
                if (std::ranges::find(openers, id, &PackOpener::userCardPackId) != openers.end()) continue;
                if (pack.scoutUses == 0) continue;  // the pack waits without a scout man
                // An opener can be filled when it has neither uses left nor a pack, so one that is
                // already at work for an earlier pack is passed over.
                const auto empty = std::ranges::find_if(openers, [](const PackOpener& opener) {
                    return opener.limitCount == 0 && opener.userCardPackId == 0;
                });
                if (empty == openers.end()) throw std::logic_error("no scout man is left for a prepared pack");
                // Gives the opener the described number of uses, sets it to work on this pack and
                // lets it run out 604,800 seconds from now.
                packs.Update({.orderNumber = empty->orderNumber,
                              .limitCount = pack.scoutUses,
                              .userCardPackId = id,
                              .limitAt = call.now + 7 * 24 * 3600});
            }
        });
    } catch (const Refusal& refusal) {
        // The key is put in front of the reason, so that with several descriptions it is plain
        // which one failed. The std::logic_error thrown by the steps above comes out as
        // std::runtime_error in the same way.
        throw std::runtime_error("cannot prepare the account " + description.key + ": " +
                                 Engine::EnumName(refusal.code));
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot prepare the account " + description.key + ": " + error.what());
    }
    return {reply.p, reply.h};
}

}  // namespace Korvex::Server
