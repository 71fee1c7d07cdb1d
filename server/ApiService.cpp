#include "server/ApiService.h"

#include <ctime>

#include "engine/base/Text.h"
#include "server/PreparedAccounts.h"
#include "server/ServerKeys.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/PvpRules.h"
#include "server/state/Balances.h"
#include "server/state/CardPacks.h"
#include "server/state/Cards.h"
#include "server/state/ComputerUsers.h"
#include "server/state/Items.h"
#include "server/state/LeagueProgress.h"
#include "server/state/Presents.h"
#include "server/state/PvpRooms.h"
#include "server/state/Sql.h"
#include "server/state/StartingState.h"
#include "server/state/TutorialSteps.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/account/RegisterMessages.h"
#include "src/net/api/transport/Envelope.h"

namespace Korvex::Server {
namespace {

namespace Envelope = Network::Envelope;
using Engine::Value;
using Network::ErrorCode;

constexpr size_t kMaxPlainRequestSize = size_t{4} << 20;

std::string SessionToken(const std::string& cookies) {
    const std::string prefix = std::string(NetworkManager::COOKIE_KEY_PT) + '=';
    for (const std::string& piece : Engine::Text::Split(cookies, ';')) {
        if (const std::string cookie = Engine::Text::Trim(piece); cookie.starts_with(prefix)) {
            return cookie.substr(prefix.size());
        }
    }
    return {};
}

/// An empty body is an empty request. Its cost is bounded by its size, before any lock is taken.
std::optional<Value> Open(const Engine::Bytes& body, const Network::Cipher& cipher) {
    if (body.empty()) {
        return Value::Map();
    }
    try {
        Value message = Engine::DecodeMessagePack(Engine::AsText(cipher.Decrypt(body, kMaxPlainRequestSize)),
                                                  Envelope::LimitsFor(body.size(), Envelope::kMostValuesOfARequest));
        return message.IsMap() ? std::optional(std::move(message)) : std::nullopt;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

Value ErrorMessage(ErrorCode code, int64_t now, std::vector<std::string> params = {}) {
    return Network::Message::Pack(Network::Response{.Error = code, .ErrorParams = std::move(params), .Now = now});
}

}  // namespace

ApiService::ApiService(const ServerKeys& keys, const LocalServer::Options& options, Logger log)
    : m_Keys(keys),
      m_CipherSettings{.defaultKey = keys.DefaultKey(), .defaultIv = keys.DefaultIv()},
      m_Log(std::move(log)),
      m_Master(options.contentDir),
      m_State(options.stateDir),
      m_Accounts(m_State.Sql()),
      m_OwnClubBonus(options.ownClubBonus),
      m_LeagueInnings(options.leagueInnings),
      m_Random(options.seed),
      m_ClockOffset(options.clockOffsetSeconds) {
    // Accounts of a build that made their cards afresh on every call get them stored now.
    m_State.Transact([this](SQLite::Database& database) {
        for (Account account : m_Accounts.Unstarted()) {
            if (!account.computer) {
                StartingState::Give(database, m_Master, account, Now());
            }
        }
        ComputerUsers::Seed(database, m_Master, m_Random, Now());
    });
    for (const auto add :
         {AddInfoHandlers,   AddRegisterHandlers,    AddTransferHandlers,   AddUserHandlers,        AddPackHandlers,
          AddBattleHandlers, AddPvpMatchingHandlers, AddPvpResultHandlers,  AddTraceHandlers,       AddTutorialHandlers,
          AddEventHandlers,  AddPresentHandlers,     AddProfileHandlers,    AddDeckActionHandlers,  AddDugoutHandlers,
          AddShopHandlers,   AddLeagueHandlers,      AddLoginBonusHandlers, AddGachaHandlers,       AddSocialHandlers,
          AddQuestHandlers,  AddCareerHandlers,      AddChallengeHandlers,  AddCareerDigestHandlers}) {
        add(m_Router);
    }
}

Engine::HttpResponse ApiService::Answer(const Incoming& request, ErrorCode forcedError) {
    Network::Cipher cipher(m_CipherSettings);
    Reply reply;
    try {
        reply = Dispatch(request, forcedError, cipher);
    } catch (const Refusal& refusal) {
        const int status = refusal.code == ErrorCode::INVALID_FORMAT ? Status::BadRequest : Status::Ok;
        reply = Reject(request, status, refusal.code, Engine::EnumName(refusal.code));
        if (!refusal.params.empty()) reply.message = ErrorMessage(refusal.code, Now(), refusal.params);
    } catch (const std::exception& failure) {
        reply = Reject(request, Status::ServerError, ErrorCode::HTTP_SERVER_ERROR, failure.what());
    }

    const std::string plain = Engine::EncodeMessagePack(reply.message);
    Engine::HttpResponse answer = EmptyAnswer(reply.status);
    answer.headers = {{Envelope::kContentTypeHeader, Envelope::kCipherContentType},
                      {Envelope::kCompressEncryptHeader, Envelope::kCompressEncryptValue},
                      {Envelope::kSignatureHeader, m_Keys.Sign(Engine::AsBytes(plain))}};
    answer.body = cipher.Encrypt(Engine::AsBytes(plain));
    return answer;
}

ApiService::Reply ApiService::Dispatch(const Incoming& request, ErrorCode forcedError, Network::Cipher& cipher) {
    // The session's key is looked up under the lock, the body is decoded without it, and the call runs under it as
    // one transaction: a body that is slow to decode holds up no other caller.
    const std::string token = SessionToken(request.cookies);
    std::optional<Account> account;
    if (!token.empty()) {
        m_State.Transact([&](SQLite::Database&) { account = m_Accounts.FindBySession(token); });
        if (!account) {
            return Reject(request, Status::Forbidden, ErrorCode::AUTH_FAILED, "unknown session");
        }
        cipher = Network::Cipher(m_CipherSettings, Engine::AsBytes(account->cipherKey));
    }
    if (forcedError != ErrorCode::NO_ERROR) {
        throw Refusal{forcedError};
    }
    if (request.bodyRefused) {
        return Reject(request, Status::TooLarge, ErrorCode::HTTP_ERROR, "oversized or broken body");
    }
    const Router::Route* route = m_Router.Find(request.path);
    if (route == nullptr) {
        return Reject(request, Status::NotFound, ErrorCode::HTTP_NOTFOUND, "not implemented");
    }
    if (route->access == Access::SignedIn && !account) {
        return Reject(request, Status::Forbidden, ErrorCode::AUTH_FAILED, "not signed in");
    }
    const std::optional<Value> message = Open(request.body, cipher);
    if (!message) {
        return Reject(request, Status::BadRequest, ErrorCode::INVALID_FORMAT, "undecodable body");
    }
    Value answer;
    m_State.Transact([&](SQLite::Database&) {
        CallContext call = NewCall();
        // Read again inside the call's transaction, which sees what the calls before it committed.
        call.account = token.empty() ? std::nullopt : m_Accounts.FindBySession(token);
        if (!token.empty() && !call.account) {
            throw Refusal{ErrorCode::AUTH_FAILED};
        }
        answer = route->handle(call, *message);
    });
    return {Status::Ok, std::move(answer)};
}

ApiService::Reply ApiService::Reject(const Incoming& request, int status, ErrorCode code,
                                     const std::string& reason) const {
    m_Log("refused " + request.path + ": " + reason);
    return {status, ErrorMessage(code, Now())};
}

CallContext ApiService::NewCall() {
    return {.master = m_Master,
            .db = m_State.Sql(),
            .accounts = m_Accounts,
            .now = Now(),
            .log = m_Log,
            .random = m_Random,
            .ownClubBonus = m_OwnClubBonus,
            .leagueInnings = m_LeagueInnings,
            .relayUrl = RelayUrl()};
}

std::string ApiService::RelayUrl() {
    const std::lock_guard lock(m_RelayUrlLock);
    return m_RelayUrl;
}

void ApiService::SetRelayUrl(std::string url) {
    const std::lock_guard lock(m_RelayUrlLock);
    m_RelayUrl = std::move(url);
}

std::optional<RelayRoom> ApiService::FindRelayRoom(const std::vector<uint8_t>& sessionKey) {
    std::optional<RelayRoom> found;
    m_State.Transact([&](SQLite::Database& db) {
        const std::optional<PvpRoom> room = PvpRooms(db).FindBySession(sessionKey);
        if (!room) return;
        found = RelayRoom{.room = room->kind == PvpRoom::Kind::Friend ? room->number : static_cast<uint32_t>(room->id),
                          .sessionKey = room->sessionKey,
                          .cipherKey = room->cipherKey,
                          .hmacKey = room->hmacKey};
    });
    return found;
}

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

int64_t ApiService::CardCount(uint32_t accountId) {
    int64_t count = 0;
    m_State.Transact([&](SQLite::Database& database) { count = Cards(database, accountId).Count(); });
    return count;
}

std::array<int, 3> ApiService::LeagueRecord(uint32_t accountId) {
    std::array<int, 3> record{};
    m_State.Transact([&](SQLite::Database& database) {
        const PvpRooms::Record stored = PvpRooms(database).RecordOf(accountId);
        record = {stored.wins, stored.draws, stored.losses};
    });
    return record;
}

int64_t ApiService::Gold(uint32_t accountId) {
    int64_t gold = 0;
    m_State.Transact([&](SQLite::Database& database) { gold = Balances(database, accountId).Gold(); });
    return gold;
}

std::optional<int64_t> ApiService::QuestHighScore(uint32_t accountId, uint32_t stageId) {
    std::optional<int64_t> score;
    m_State.Transact([&](SQLite::Database& database) {
        SQLite::Statement stored = Sql::Query(
            database, "SELECT high_score FROM quest_clears WHERE user_id = ? AND stage_id = ?", accountId, stageId);
        if (stored.executeStep()) score = stored.getColumn(0).getInt64();
    });
    return score;
}

int ApiService::GivePresent(const LocalServer::TestPresent& present) {
    int given = 0;
    m_State.Transact([&](SQLite::Database& database) {
        const int64_t now = Now();
        // A player is an account that has signed in; the staff's and the computer-run users never do.
        SQLite::Statement players(database,
                                  "SELECT id FROM accounts WHERE computer = 0 AND EXISTS "
                                  "(SELECT 1 FROM sessions WHERE sessions.account_id = accounts.id) ORDER BY id");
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
    const CardPtr* found = nullptr;
    for (const CardPtr& card : deck) {
        if (!card || card->d.empty() || card->d.front().position < first || card->d.front().position > last) continue;
        if (!found || card->d.front().position < (*found)->d.front().position) found = &card;
    }
    return found ? (*found)->id : 0;
}

/// The first batter of the batting order, with his place in it; none when the deck has no order.
std::optional<std::pair<uint64_t, int>> LeadOffOf(const CardList& deck) {
    std::optional<std::pair<uint64_t, int>> first;
    for (const CardPtr& card : deck) {
        if (!card || card->d.empty() || !card->d.front().lineup) continue;
        if (!first || *card->d.front().lineup < first->second) first = {{card->id, *card->d.front().lineup}};
    }
    return first;
}

/// A league match of the caller against a computer-run user of another club, which both have been handed and which
/// the caller has left: its room runs, and the match stands as `match` says.
void PrepareRunningMatch(CallContext& call, const PreparedAccount::RunningMatch& match) {
    const uint32_t user = call.account->id;
    uint32_t other = 0;
    for (const uint32_t id : ComputerUsers::Ids(call.db)) {
        const std::optional<Account> account = call.accounts.Find(id);
        if (account && account->teamId != call.account->teamId) {
            other = id;
            break;
        }
    }
    if (other == 0) throw std::logic_error("no computer-run user of another club stands in for the other player");
    PvpRoom room = NewMatchRoom(call, false, user, other);
    room.hostTaken = room.guestTaken = true;
    const CardList own = DeckOf(call);
    const CardList others = Cards(call.db, other).DeckRecords(call.master, Decks(call.db, other).InPlay());
    room.hostStarter = FirstInPlaces(own, Baseball::Position::STARTER_1, Baseball::Position::STARTER_5);
    room.guestStarter = FirstInPlaces(others, Baseball::Position::STARTER_1, Baseball::Position::STARTER_5);
    PvpRooms rooms(call.db);
    rooms.Insert(room);
    // The host's side is the visitors' when it bats first; the visitors bat in the top half.
    const bool hostBats = (room.battingFirst == 1) == (match.topBottom == 0);
    rooms.SaveDigest(room.id, user, match.strike, match.ball, hostBats ? room.guestStarter : room.hostStarter, false);
    const std::optional<std::pair<uint64_t, int>> batter = LeadOffOf(hostBats ? own : others);
    PvpRooms::Situation situation{.reporter = user,
                                  .inning = match.inning,
                                  .topBottom = match.topBottom,
                                  .outs = match.outs,
                                  .awayScore = match.awayScore,
                                  .homeScore = match.homeScore,
                                  .batter = batter ? batter->first : 0,
                                  .lineup = batter ? batter->second : 0};
    rooms.SetSituation(room.id, situation);
}

}  // namespace

LocalServer::Login ApiService::PrepareAccount(const PreparedAccount& description) {
    RegisterResponse reply;
    try {
        m_State.Transact([&](SQLite::Database& database) {
            CallContext call = NewCall();
            reply = Register(call,
                             {.name = description.name, .teamName = description.teamName, .teamId = description.team});
            Account& account = *call.account;
            account.level = description.level;
            account.experience = description.experience;
            if (description.region) {
                account.regionId = static_cast<int>(*description.region);
            }
            if (description.tutorialsDone) {
                for (const TutorialModel& tutorial : m_Master.Tables().tutorials) {
                    TutorialSteps(database, account.id).Clear(tutorial.id);
                    account.tutorialId = std::max(account.tutorialId, tutorial.id);
                }
            }
            if (description.packSlots > 0) account.packMaxNum = std::min(description.packSlots, CardPacks::kMaxSlots);
            m_Accounts.Update(account);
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
            if (description.money) {
                const int64_t held = balances.Get(Currency::Money);
                if (*description.money >= held) {
                    balances.Add(Currency::Money, *description.money - held);
                } else if (!balances.Spend(Currency::Money, held - *description.money)) {
                    throw std::logic_error("the money could not be set");
                }
            }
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
            if (description.cardCount) {
                Cards cards(database, account.id);
                std::vector<uint64_t> players;
                for (const MasterCatalog::CardRow& row : call.master.Tables().cards) {
                    if (row.chara.category == CharaModel::CharaCategory::PLAYER) players.push_back(row.chara.id);
                }
                if (players.empty() && cards.Count() < *description.cardCount) {
                    throw std::logic_error("the master data has no player cards to give");
                }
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
                        rooms.Rest(account.id, card->id, call.now + kDay);
                    }
                }
            }
            if (!description.cards.empty()) {
                Cards cards(database, account.id);
                for (const PreparedAccount::ItemCount& card : description.cards) {
                    for (int64_t i = 0; i < card.count; ++i) cards.Add(static_cast<uint64_t>(card.id), call.now);
                }
            }
            if (description.careerDaysPlayed) PrepareCareer(call, *description.careerDaysPlayed);
            if (description.runningMatch) PrepareRunningMatch(call, *description.runningMatch);
            CardPacks packs(database, account.id);
            for (const int won : description.wonPacks) packs.AddWonPack(won, 0, call.now);
            for (const PreparedAccount::OwnedPack& pack : description.cardPacks) {
                const auto& kinds = call.master.Tables().cardPacks;
                const auto kind = std::ranges::find(kinds, pack.packId, &CardPackModel::id);
                if (kind == kinds.end() || pack.restPoint < 0 || pack.restPoint > kind->openPoint) {
                    throw std::logic_error("a prepared pack of kind " + std::to_string(pack.packId) +
                                           " needs a rest point from 0 to its kind's open point");
                }
                const uint64_t id = packs.Add(pack.packId, pack.restPoint, account.packMaxNum, call.now);
                packs.AttachFreeOpeners();
                const std::vector<PackOpener> openers = packs.Openers();
                if (std::ranges::find(openers, id, &PackOpener::userCardPackId) != openers.end()) continue;
                if (pack.scoutUses == 0) continue;  // the pack waits without a scout man
                const auto empty = std::ranges::find_if(openers, [](const PackOpener& opener) {
                    return opener.limitCount == 0 && opener.userCardPackId == 0;
                });
                if (empty == openers.end()) throw std::logic_error("no scout man is left for a prepared pack");
                packs.Update({.orderNumber = empty->orderNumber,
                              .limitCount = pack.scoutUses,
                              .userCardPackId = id,
                              .limitAt = call.now + 7 * 24 * 3600});
            }
        });
    } catch (const Refusal& refusal) {
        throw std::runtime_error("cannot prepare the account " + description.key + ": " +
                                 Engine::EnumName(refusal.code));
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot prepare the account " + description.key + ": " + error.what());
    }
    return {reply.p, reply.h};
}

}  // namespace Korvex::Server
