/*
 * Describes the calls that fetch decks, either for both sides of a match or for the user alone.
 * The two-sided answers keep each side in its own fields, with the prefix my or target, so cards
 * and combos must be read from the same prefix. The friend variant builds on the ordinary one by
 * inheritance, while the tutorial deck has a separate answer type.
 */
#pragma once

#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// The decks of both sides before a match.
namespace Korvex {

struct BattleDeckResponse : Network::Response {
    CardList myDeck;
    CardList targetDeck;
    std::vector<ApplyCharaComboModel> myCharaComboList;
    std::vector<ApplyCharaComboModel> targetCharaComboList;
    std::shared_ptr<TargetUserModel> targetUser;
    std::shared_ptr<UserPvpStatusModel> targetUserPvpStatus;

    REFLECT_RECORD(BattleDeckResponse, Network::Response, myDeck, targetDeck, myCharaComboList, targetCharaComboList,
                   targetUser, targetUserPvpStatus)
};

struct BattleDeckRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/deck"};
    using Reply = BattleDeckResponse;

    std::optional<uint32_t> target;  ///< the opponent's user id
    // Off by default, so a caller has to ask for it explicitly.
    bool isDebug = false;

    REFLECT_RECORD(BattleDeckRequest, Network::Api, target, isDebug)
};

// Adds no field, yet being a type of its own it lets callbacks tell the friend answer apart, while
// code that takes a BattleDeckResponse accepts it too.
struct BattleDeckFriendResponse : BattleDeckResponse {
    REFLECT_RECORD(BattleDeckFriendResponse, BattleDeckResponse)
};

struct BattleDeckFriendRequest : BattleDeckRequest {
    // Hides the path inherited from BattleDeckRequest, as Reply hides the inherited answer type.
    // Both are chosen from the static type, so a friend request handled as a BattleDeckRequest
    // would go to /ajax/battle/deck.
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/deck-friend"};
    using Reply = BattleDeckFriendResponse;

    REFLECT_RECORD(BattleDeckFriendRequest, BattleDeckRequest)
};

struct BattleTutorialPvpDeckRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/tutorial-pvp-deck"};
    using Reply = BattleDeckResponse;

    REFLECT_RECORD(BattleTutorialPvpDeckRequest, Network::Api)
};

// Repeats most fields of BattleDeckResponse without deriving from it: it has coachers where the
// other has targetUserPvpStatus. Code written for one does not accept the other.
struct TutorialDeckResponse : Network::Response {
    CardList myDeck;
    CardList targetDeck;
    std::vector<ApplyCharaComboModel> myCharaComboList;
    std::vector<ApplyCharaComboModel> targetCharaComboList;
    std::shared_ptr<TargetUserModel> targetUser;
    CardList coachers;

    REFLECT_RECORD(TutorialDeckResponse, Network::Response, myDeck, targetDeck, myCharaComboList, targetCharaComboList,
                   targetUser, coachers)
};

struct TutorialDeckRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/tutorial-deck"};
    using Reply = TutorialDeckResponse;

    REFLECT_RECORD(TutorialDeckRequest, Network::Api)
};

struct MyDeckResponse : Network::Response {
    CardList myDeck;
    bool isFullUseStarterPitcher = false;
    int refreshItemGold = 0;

    REFLECT_RECORD(MyDeckResponse, Network::Response, myDeck, isFullUseStarterPitcher, refreshItemGold)
};

struct MyDeckRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/my-deck"};
    using Reply = MyDeckResponse;

    // Left empty, the request names no deck; a stored 0 names deck 0.
    std::optional<uint16_t> deck;

    REFLECT_RECORD(MyDeckRequest, Network::Api, deck)
};

struct BattleInfoResponse : Network::Response {
    // HomeNetworkManager::RequestBattleInfo hands this list to the global data as the user's deck
    // and then has the data derived from it set up.
    CardList myDeck;

    REFLECT_RECORD(BattleInfoResponse, Network::Response, myDeck)
};

struct BattleInfoRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/info"};
    using Reply = BattleInfoResponse;

    REFLECT_RECORD(BattleInfoRequest, Network::Api)
};

}  // namespace Korvex
