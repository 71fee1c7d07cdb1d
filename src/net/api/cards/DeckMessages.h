/*
 * Declares the messages that list, edit, evolve, sell and catalogue a user's cards and decks. A
 * request derives from Network::Api, holds its path in EntryPoint and names its answer in Reply,
 * so the answer type has to be declared above it. The fields are plain data with defaults, and
 * REFLECT_RECORD lists them by name: a new field must be added both as a member and in that list.
 * Evolving, selling and rearranging each have a check call that takes the same fields as the call
 * that acts, so one set of input can serve both.
 */
#pragma once

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// What the dugout does to the user's cards and decks.
namespace Korvex {

// The path stands on the answer here. DeckTargetUserResponse does the same, while the other
// answers in this header leave it to their request.
struct DeckListResponse : Network::Response {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/deck/list"};

    std::vector<UserDeckModel> userDeckList;
    CardList list;             ///< every owned card
    // Optional, so that no price can be told from a price of 0; test it before reading.
    std::optional<int> price;  ///< of the next deck, in gold
    std::vector<uint64_t> useCharaIdList;

    REFLECT_RECORD(DeckListResponse, Network::Response, userDeckList, list, price, useCharaIdList)
};

// Its path is the same string as in DeckTargetUserRequest, so the two must be changed together.
struct DeckTargetUserResponse : Network::Response {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/deck/target-user-deck"};

    CardList targetUserDeck;

    REFLECT_RECORD(DeckTargetUserResponse, Network::Response, targetUserDeck)
};

struct DeckTargetUserRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/deck/target-user-deck"};
    using Reply = DeckTargetUserResponse;

    // A 32-bit number, unlike the 64-bit ids by which the other requests name cards; the two are
    // not interchangeable.
    uint32_t target = 0;

    REFLECT_RECORD(DeckTargetUserRequest, Network::Api, target)
};

struct DeckModifyResponse : Network::Response {
    CardList list;
    // Null until something fills it, so test it before use. The same holds for the other
    // shared_ptr fields in these messages.
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(DeckModifyResponse, Network::Response, list, user)
};

// The type of ucm is the one that DeckAutoOrderResponse brings back, so an automatic order can be
// passed on here without conversion.
struct DeckModifyRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/deck/modify"};
    using Reply = DeckModifyResponse;

    Baseball::Deck d{};
    std::vector<UserCharaModifyModel> ucm;

    REFLECT_RECORD(DeckModifyRequest, Network::Api, d, ucm)
};

// Brings an arrangement and neither cards nor user, unlike DeckModifyResponse. A caller that shows
// cards has to apply ucm to the list it already holds.
struct DeckAutoOrderResponse : Network::Response {
    std::vector<UserCharaModifyModel> ucm;

    REFLECT_RECORD(DeckAutoOrderResponse, Network::Response, ucm)
};

struct DeckAutoOrderRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/deck/auto-order"};
    using Reply = DeckAutoOrderResponse;
    // The numbers start at 1, so 0 names none of the three orders.
    NESTED_ENUM(AutoOrderType, int, Team = 1, Soul = 2, Param = 3)

    Baseball::Deck d{};
    // The initialiser picks no named order, so the caller has to set one before sending.
    AutoOrderType type{};

    REFLECT_RECORD(DeckAutoOrderRequest, Network::Api, d, type)
};

// Gives the value on both sides of the change, so the caller can show the difference without
// keeping an earlier answer.
struct DeckCheckComboResponse : Network::Response {
    int beforeSoul = 0;
    int afterSoul = 0;
    std::vector<CharaComboModel> charaComboList;

    REFLECT_RECORD(DeckCheckComboResponse, Network::Response, beforeSoul, afterSoul, charaComboList)
};

// Takes the same two fields as DeckModifyRequest, so an arrangement can be checked and then sent
// on unchanged.
struct DeckCheckComboRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/deck/check-combo"};
    using Reply = DeckCheckComboResponse;

    Baseball::Deck d{};
    std::vector<UserCharaModifyModel> ucm;

    REFLECT_RECORD(DeckCheckComboRequest, Network::Api, d, ucm)
};

// One call touches two cards. A caller that keeps its own copies has to refresh both, or the old
// leader will still look like one.
struct DeckLeaderResponse : Network::Response {
    CardPtr u;   ///< the new leader
    CardPtr pu;  ///< the previous leader
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(DeckLeaderResponse, Network::Response, u, pu, user)
};

struct DeckLeaderRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/deck/change-leader"};
    using Reply = DeckLeaderResponse;

    uint64_t ucId = 0;
    Baseball::Deck d{};

    REFLECT_RECORD(DeckLeaderRequest, Network::Api, ucId, d)
};

struct DeckLockResponse : Network::Response {
    CardPtr u;

    REFLECT_RECORD(DeckLockResponse, Network::Response, u)
};

// Names the card but not the state wanted, because the server turns the lock over. Take the new
// state from the answer rather than from a local guess, which may be stale.
struct DeckLockRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/deck/change-lock"};
    using Reply = DeckLockResponse;

    uint64_t ucId = 0;
    /// Made afresh for each tap on the lock, and sent again as it is by the retry after a lost answer, so that the
    /// server turns the lock once. Empty: every call turns it.
    std::string requestId;

    REFLECT_RECORD(DeckLockRequest, Network::Api, ucId, requestId)
};

// Carries a card and a sum but no user, whereas DeckEvolveResponse brings the user as well.
struct DeckEvolveCheckResponse : Network::Response {
    CardPtr userChara;
    int reqMoney = 0;

    REFLECT_RECORD(DeckEvolveCheckResponse, Network::Response, userChara, reqMoney)
};

// Fill this with the same ids as the DeckEvolveRequest that follows, or the sum shown will belong
// to another choice of materials.
struct DeckEvolveCheckRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/deck/evolve-check"};
    using Reply = DeckEvolveCheckResponse;

    uint64_t ucId = 0;
    std::vector<uint64_t> mUcIds;  ///< material cards

    REFLECT_RECORD(DeckEvolveCheckRequest, Network::Api, ucId, mUcIds)
};

struct DeckEvolveResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    CardPtr userChara;

    REFLECT_RECORD(DeckEvolveResponse, Network::Response, user, userChara)
};

struct DeckEvolveRequest : Network::Api {
    // The closing slash is part of this path and of no other in the header, so tidying it away
    // would change the string.
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/deck/evolve/"};
    using Reply = DeckEvolveResponse;

    uint64_t ucId = 0;
    std::vector<uint64_t> mUcIds;  ///< material cards

    REFLECT_RECORD(DeckEvolveRequest, Network::Api, ucId, mUcIds)
};

struct DeckAddDeckResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    std::shared_ptr<UserDeckModel> userDeck;
    CardList list;
    // Optional in the same way as in DeckListResponse, so a caller that keeps the price can
    // overwrite it with this one, absent value included.
    std::optional<int> price;

    REFLECT_RECORD(DeckAddDeckResponse, Network::Response, user, userDeck, list, price)
};

struct DeckAddDeckRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/deck/add-deck"};
    using Reply = DeckAddDeckResponse;

    int nowGold = 0;

    REFLECT_RECORD(DeckAddDeckRequest, Network::Api, nowGold)
};

struct DeckChangeDeckNameResponse : Network::Response {
    std::shared_ptr<UserDeckModel> userDeck;

    REFLECT_RECORD(DeckChangeDeckNameResponse, Network::Response, userDeck)
};

struct DeckChangeDeckNameRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/deck/change-deck-name"};
    using Reply = DeckChangeDeckNameResponse;

    Baseball::Deck d{};
    std::string name;

    REFLECT_RECORD(DeckChangeDeckNameRequest, Network::Api, d, name)
};

// Brings a list of decks where the rename above brings a single one, so refresh the whole list and
// not just the deck that was sent.
struct DeckSetPvpFlgResponse : Network::Response {
    std::vector<UserDeckModel> userDeckList;

    REFLECT_RECORD(DeckSetPvpFlgResponse, Network::Response, userDeckList)
};

// Carries no on or off value: naming the deck is the whole request.
struct DeckSetPvpFlgRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/deck/set-pvp-flg"};
    using Reply = DeckSetPvpFlgResponse;

    Baseball::Deck d{};

    REFLECT_RECORD(DeckSetPvpFlgRequest, Network::Api, d)
};

// Has the sum alone; DeckSellResponse adds the user to it.
struct DeckSellCheckResponse : Network::Response {
    int money = 0;

    REFLECT_RECORD(DeckSellCheckResponse, Network::Response, money)
};

struct DeckSellCheckRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/deck/sell-check"};
    using Reply = DeckSellCheckResponse;

    std::vector<uint64_t> ucIds;

    REFLECT_RECORD(DeckSellCheckRequest, Network::Api, ucIds)
};

struct DeckSellResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    int money = 0;

    REFLECT_RECORD(DeckSellResponse, Network::Response, user, money)
};

// Sends the same list of ids as DeckSellCheckRequest. If the selection changes after the check,
// the sum has to be asked for again.
struct DeckSellRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/deck/sell"};
    using Reply = DeckSellResponse;

    std::vector<uint64_t> ucIds;

    REFLECT_RECORD(DeckSellRequest, Network::Api, ucIds)
};

struct DeckDirectoryResponse : Network::Response {
    // The elements are pointers, so an entry can be null; test each one while walking the list.
    std::vector<std::shared_ptr<UserCharaCollectionModel>> list;
    Baseball::Team teamId{};
    // Narrower than the int seasons in seasonList and in the request. A value such as 2014 fits,
    // but anything above 65535 would wrap: 65536 becomes 0.
    uint16_t season = 0;
    std::vector<int> seasonList;
    int seasonNum = 0;

    REFLECT_RECORD(DeckDirectoryResponse, Network::Response, list, teamId, season, seasonList, seasonNum)
};

struct DeckDirectoryRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/deck/collection-list"};
    using Reply = DeckDirectoryResponse;

    std::optional<Baseball::Team> teamId;
    std::optional<int> season;  ///< both absent: asks for the list of seasons

    REFLECT_RECORD(DeckDirectoryRequest, Network::Api, teamId, season)
};

}  // namespace Korvex
