/*
 * Carries the outcome of a match to the server and brings back what it changed for the user. The
 * league and the tutorial request share one block of records through a template, whose parameter
 * supplies the remaining fields, and their answers share a base in the same way. The friend match
 * has flat records of its own with a slightly different set of fields. Some answers hold an
 * endpoint themselves and have no request type, which suits calls without parameters.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/ItemRecords.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/PvpRecords.h"
#include "src/data/records/StatsRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// Reporting a played match. `win` is 1, -1 or 0 for a win, a loss or a draw of this user.
namespace Korvex {

// Common part of the league and the tutorial answer; each of them derives from it and adds two
// fields. A field added here therefore reaches both.
struct BattlePvpResultBaseResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    int leagueChange = 0;
    std::vector<ShopItemModel> leagueIncentives;
    std::shared_ptr<UserPvpLogModel> userPvpLog;
    int coinCount = 0;
    // Each key leads to a list of strings, so amounts in it are text and need parsing before any
    // arithmetic.
    Engine::OrderedMap<std::string, std::vector<std::string>> coinDetail;
    std::vector<InformTextModel> informTexts;
    int addExperience = 0;
    std::vector<UserPackOpenerModel> userPackOpeners;
    std::vector<CardPackModel> newCardPacks;
    std::vector<UserCardPackModel> userCardPacks;
    // Kept apart from userCardPacks, so a caller can show the new packs without comparing lists.
    std::vector<UserCardPackModel> newUserCardPacks;
    std::vector<TitleRewardModel> titleRewardList;
    std::vector<CareerTicketModel> drewCareerTicketList;
    // An int rather than a bool, unlike isFollowTargetUser below; compare it with zero.
    int isEndPackBoostEffect = 0;
    float manualRate = 0.0f;
    int highlightPoint = 0;
    bool isFollowTargetUser = false;

    REFLECT_RECORD(BattlePvpResultBaseResponse, Network::Response, user, leagueChange, leagueIncentives, userPvpLog,
                   coinCount, coinDetail, informTexts, addExperience, userPackOpeners, newCardPacks, userCardPacks,
                   newUserCardPacks, titleRewardList, drewCareerTicketList, isEndPackBoostEffect, manualRate,
                   highlightPoint, isFollowTargetUser)
};

struct BattlePvpResultResponse : BattlePvpResultBaseResponse {
    std::shared_ptr<UserLeagueRecordModel> leagueRecord;
    std::shared_ptr<UserLeagueGroupRecordModel> leagueGroupRecord;

    REFLECT_RECORD(BattlePvpResultResponse, BattlePvpResultBaseResponse, leagueRecord, leagueGroupRecord)
};

/// What both real-time result requests report, in this order on the wire, before the fields of `Extra`, the part of
/// the request that carries them.
template <class Extra>
struct BattlePvpResultRecords : Extra {
    uint32_t toUserId = 0;
    // The default 0 already means a draw, so a request whose result was never set reports a draw.
    // A win needs 1 and a loss needs -1.
    int win = 0;
    // Unsigned, so it cannot hold a negative value: assigning -1 would wrap to 4294967295.
    uint32_t score = 0;
    int isPromotionBattle = 0;
    uint8_t giveup = 0;
    uint32_t opponentFanCount = 0;
    int userSoul = 0;
    int targetSoul = 0;
    // The first three lists belong to this user's side and the three named opponent below to the
    // other side. The lists are split by side here, whereas totalRecord holds both sides in one
    // list.
    std::vector<FielderStats> battingRecords;
    std::vector<PitcherStats> pitchingRecords;
    std::vector<HomerunStats> homerunRecords;
    std::vector<FielderStats> opponentBattingRecords;
    std::vector<PitcherStats> opponentPitchingRecords;
    std::vector<HomerunStats> opponentHomerunRecords;
    std::vector<CareerStats> totalRecord;  ///< this user's side first
    std::vector<PvpUserCharaStamina> userCharaStamina;

    // Naming Extra as the base chains its fields to these. With BattlePvpResultLeagueFields the
    // chain goes on with pvpHighlight and suspendCount; with Network::Api it adds no league
    // fields.
    REFLECT_RECORD(BattlePvpResultRecords, Extra, toUserId, win, score, isPromotionBattle, giveup, opponentFanCount,
                   userSoul, targetSoul, battingRecords, pitchingRecords, homerunRecords, opponentBattingRecords,
                   opponentPitchingRecords, opponentHomerunRecords, totalRecord, userCharaStamina)
};
// Stands in the header because a template has to be visible wherever it is instantiated, here with
// two different arguments.
REGISTER_TEMPLATE(BattlePvpResultRecords)

/// What a league match reports after the shared records.
struct BattlePvpResultLeagueFields : Network::Api {
    std::shared_ptr<PvpHighlight> pvpHighlight;
    int suspendCount = 0;

    REFLECT_RECORD(BattlePvpResultLeagueFields, Network::Api, pvpHighlight, suspendCount)
};

// Adds only the endpoint and the answer type. The values come from the shared records first and
// the league fields after them, and a caller sets all of them directly on this object.
struct BattlePvpResultRequest : BattlePvpResultRecords<BattlePvpResultLeagueFields> {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/pvp-result"};
    using Reply = BattlePvpResultResponse;

    // Within this struct the template's name without arguments means the base it was derived from,
    // so the league fields need not be repeated.
    REFLECT_RECORD(BattlePvpResultRequest, BattlePvpResultRecords)
};

struct BattlePvpResultTutorialResponse : BattlePvpResultBaseResponse {
    std::shared_ptr<UserTutorialModel> userTutorial;
    std::vector<TutorialModel> nextTutorials;

    REFLECT_RECORD(BattlePvpResultTutorialResponse, BattlePvpResultBaseResponse, userTutorial, nextTutorials)
};

// Passes Network::Api as the extra part, so it reports the shared records and has neither
// pvpHighlight nor suspendCount.
struct BattlePvpResultTutorialRequest : BattlePvpResultRecords<Network::Api> {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/tutorial-result"};
    using Reply = BattlePvpResultTutorialResponse;

    REFLECT_RECORD(BattlePvpResultTutorialRequest, BattlePvpResultRecords)
};

// Does not derive from BattlePvpResultBaseResponse, although many names agree. It has coinDetail
// but no coinCount, and no league fields, so code for the league answer cannot read it.
struct BattleFriendResultResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    int addExperience = 0;
    Engine::OrderedMap<std::string, std::vector<std::string>> coinDetail;
    int incentiveRest = 0;  ///< friend matches that still earn rewards
    std::vector<CardPackModel> newCardPacks;
    std::vector<UserCardPackModel> newUserCardPacks;
    std::vector<UserCardPackModel> userCardPacks;
    std::vector<UserPackOpenerModel> userPackOpeners;
    bool isFollowTargetUser = false;
    std::string followDialogTitle;

    REFLECT_RECORD(BattleFriendResultResponse, Network::Response, user, addExperience, coinDetail, incentiveRest,
                   newCardPacks, newUserCardPacks, userCardPacks, userPackOpeners, isFollowTargetUser,
                   followDialogTitle)
};

// Written out in full instead of using the shared template, because the fields differ: targetScore
// is added, while isPromotionBattle and opponentFanCount are left out. A change to the shared
// records has to be repeated here if it should hold for friend matches.
struct BattleFriendResultRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/friend-result"};
    using Reply = BattleFriendResultResponse;

    uint32_t toUserId = 0;
    int win = 0;
    uint32_t score = 0;
    uint32_t targetScore = 0;
    uint8_t giveup = 0;
    int userSoul = 0;
    int targetSoul = 0;
    std::vector<FielderStats> battingRecords;
    std::vector<PitcherStats> pitchingRecords;
    std::vector<HomerunStats> homerunRecords;
    std::vector<FielderStats> opponentBattingRecords;
    std::vector<PitcherStats> opponentPitchingRecords;
    std::vector<HomerunStats> opponentHomerunRecords;
    std::vector<CareerStats> totalRecord;  ///< this user's side first
    // Optional here, though a plain list in the shared records: an empty optional says that no
    // stamina is reported, an empty list that it is reported with no entries.
    std::optional<std::vector<PvpUserCharaStamina>> userCharaStamina;

    REFLECT_RECORD(BattleFriendResultRequest, Network::Api, toUserId, win, score, targetScore, giveup, userSoul,
                   targetSoul, battingRecords, pitchingRecords, homerunRecords, opponentBattingRecords,
                   opponentPitchingRecords, opponentHomerunRecords, totalRecord, userCharaStamina)
};

struct BattleInvalidResultResponse : Network::Response {
    // The endpoint sits on the response because no request type exists. AppNetworkManager::Request
    // can be called with the response type alone, as HomeNetworkManager does for the digest check.
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/invalid-result"};

    REFLECT_RECORD(BattleInvalidResultResponse, Network::Response)
};

/// The player has left his running league match to the computer, which plays the rest for him.
struct BattleLeaveResponse : Network::Response {
    /// The player as the match's result leaves him.
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(BattleLeaveResponse, Network::Response, user)
};

struct BattleLeaveRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/leave"};
    using Reply = BattleLeaveResponse;

    uint32_t toUserId = 0;  ///< the opponent

    REFLECT_RECORD(BattleLeaveRequest, Network::Api, toUserId)
};

// Another answer that holds its own endpoint. rankingResult starts null, so test it before
// reading.
struct BattleDistributeIncentiveResponse : Network::Response {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/battle/distribute-incentive"};

    std::shared_ptr<RankingResultModel> rankingResult;

    REFLECT_RECORD(BattleDistributeIncentiveResponse, Network::Response, rankingResult)
};

/// The lines of both sides; it has no endpoint.
struct BattleResultRequest : Network::IPackMap {
    // The outer list separates the sides and the inner one holds the lines of a side, so
    // battingRecords[1][0] is the first batting line of the second side. totalRecord is flat,
    // without the inner level.
    std::vector<std::vector<FielderStats>> battingRecords;
    std::vector<std::vector<PitcherStats>> pitchingRecords;
    std::vector<CareerStats> totalRecord;

    // The void in place of a base tells reflection that no base record comes along, as this type
    // derives straight from IPackMap.
    REFLECT_RECORD(BattleResultRequest, void, battingRecords, pitchingRecords, totalRecord)
};

struct BattleResultResponse : Network::Response {
    REFLECT_RECORD(BattleResultResponse, Network::Response)
};

}  // namespace Korvex
