/*
 * Declares the messages for finding an opponent, opening or cancelling a room and reading back a
 * match. Automatic and tutorial matching share a base request and a base answer and differ in path
 * and type alone. Manual matching and room creation have records of their own. The thread through
 * the answers is quickRoom, a pointer that may be null and has to be tested before the rest is
 * used.
 */
#pragma once

#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/PvpRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// Finding an opponent, friend rooms and rejoining a running match.
namespace Korvex {

// Has neither a path nor a Reply, so it is not sent as it stands; the derived requests add both
// and inherit the two fields.
struct BattleMatchingBaseRequest : Network::Api {
    uint64_t starterId = 0;
    PvpOperationStatus operationStatus{};

    REFLECT_RECORD(BattleMatchingBaseRequest, Network::Api, starterId, operationStatus)
};

struct BattleMatchingBaseResponse : Network::Response {
    std::shared_ptr<QuickRoomModel> quickRoom;  ///< absent or waiting until an opponent is found
    int seed = 0;
    // Has three states: unset, home and away. Testing the optional alone tells only whether a side
    // was given, so a set false still passes that test; read the value after the check.
    std::optional<bool> isHome;

    REFLECT_RECORD(BattleMatchingBaseResponse, Network::Response, quickRoom, seed, isHome)
};

struct BattleMatchingAutoResponse : BattleMatchingBaseResponse {
    // Adds no fields, but names the base record so that reflection can reach quickRoom, seed and
    // isHome through it.
    REFLECT_RECORD(BattleMatchingAutoResponse, BattleMatchingBaseResponse)
};

struct BattleMatchingAutoRequest : BattleMatchingBaseRequest {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/matching-auto"};
    using Reply = BattleMatchingAutoResponse;

    REFLECT_RECORD(BattleMatchingAutoRequest, BattleMatchingBaseRequest)
};

struct BattleMatchingTutorialResponse : BattleMatchingBaseResponse {
    REFLECT_RECORD(BattleMatchingTutorialResponse, BattleMatchingBaseResponse)
};

struct BattleMatchingTutorialRequest : BattleMatchingBaseRequest {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/tutorial-matching"};
    using Reply = BattleMatchingTutorialResponse;

    REFLECT_RECORD(BattleMatchingTutorialRequest, BattleMatchingBaseRequest)
};

struct BattleMatchingManualResponse : Network::Response {
    std::shared_ptr<QuickRoomModel> quickRoom;
    int seed = 0;

    REFLECT_RECORD(BattleMatchingManualResponse, Network::Response, quickRoom, seed)
};

// Does not derive from the shared base request: it picks a room by quickRoomId and sends no
// operationStatus. Its answer likewise has no isHome.
struct BattleMatchingManualRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/matching-manual"};
    using Reply = BattleMatchingManualResponse;

    uint32_t quickRoomId = 0;
    uint64_t starterId = 0;

    REFLECT_RECORD(BattleMatchingManualRequest, Network::Api, quickRoomId, starterId)
};

struct BattleCreateRoomResponse : Network::Response {
    std::shared_ptr<QuickRoomModel> quickRoom;
    int seed = 0;

    REFLECT_RECORD(BattleCreateRoomResponse, Network::Response, quickRoom, seed)
};

struct BattleCreateRoomRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/create-room"};
    using Reply = BattleCreateRoomResponse;

    int stadiumId = 0;
    uint32_t inning = 0;
    uint32_t battingFirst = 0;
    uint32_t gameMode = 0;
    uint32_t skyType = 0;
    uint64_t starterId = 0;
    uint32_t roomNumber = 0;  ///< 0 at first; the room's number while waiting

    // Returns a copy by value, so a change to the copy, such as a new roomNumber, leaves this
    // request as it was.
    BattleCreateRoomRequest Clone() const { return *this; }

    REFLECT_RECORD(BattleCreateRoomRequest, Network::Api, stadiumId, inning, battingFirst, gameMode, skyType, starterId,
                   roomNumber)
};

// A cancel can come too late. The caller has to look at quickRoom before it treats the search as
// ended, because a room in the answer means that there is a match to play.
struct BattleCancelResponse : Network::Response {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/cancel"};

    std::shared_ptr<QuickRoomModel> quickRoom;  ///< set when an opponent was found first

    REFLECT_RECORD(BattleCancelResponse, Network::Response, quickRoom)
};

struct BattleCancelFriendResponse : Network::Response {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/cancel-friend"};

    std::shared_ptr<QuickRoomModel> quickRoom;

    REFLECT_RECORD(BattleCancelFriendResponse, Network::Response, quickRoom)
};

// Holds both sides' decks and combos along with the room and seed, so that a match can be set up
// from this one answer.
struct BattleMatchingDigestResponse : Network::Response {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/matching-digest"};

    CardList myDeck;
    CardList targetDeck;
    std::vector<ApplyCharaComboModel> myCharaComboList;
    std::vector<ApplyCharaComboModel> targetCharaComboList;
    std::shared_ptr<TargetUserModel> targetUser;
    std::shared_ptr<UserPvpStatusModel> targetUserPvpStatus;
    std::shared_ptr<QuickRoomModel> quickRoom;  ///< absent once the match has ended
    // A plain bool, unlike the optional in the matching answers: an answer without the field
    // cannot be told from false.
    bool isHome = false;
    int seed = 0;

    REFLECT_RECORD(BattleMatchingDigestResponse, Network::Response, myDeck, targetDeck, myCharaComboList,
                   targetCharaComboList, targetUser, targetUserPvpStatus, quickRoom, isHome, seed)
};

}  // namespace Korvex
