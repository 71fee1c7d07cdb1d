#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/ItemRecords.h"
#include "src/data/records/PvpStatusRecords.h"

namespace Korvex {

/// The unread counters on the menu's badges.
struct UserBadgeModel {
    int16_t challenge = 0;
    int16_t message = 0;
    int16_t follow = 0;

    REFLECT_RECORD(UserBadgeModel, void, challenge, message, follow)
};

/// What every user shows to others.
struct UserAbstract {
    uint32_t id = 0;
    std::string name;
    std::string teamName;  ///< the user's team name
    std::string appealComment;
    Baseball::Team teamId{};  ///< the baseball club the user supports
    uint16_t level = 0;
    CardPtr leader;            ///< the leader player card shown for the user
    Engine::DateTime loginAt;  ///< last login time (friend lists show it as a time-ago text)
    std::shared_ptr<UserPvpStatusModel> pvp;
    std::shared_ptr<TeamRecordModel> teamRecord;
    std::shared_ptr<BattleRecordModel> battleRecord;

    REFLECT_RECORD(UserAbstract, void, id, name, teamName, appealComment, teamId, level, leader, loginAt, pvp,
                   teamRecord, battleRecord)
};

/// Another user: an opponent, a friend or a computer-run team.
struct TargetUserModel : UserAbstract {
    bool isNpc = false;     ///< a computer-controlled user, not a account
    bool follow = false;    ///< the signed-in user follows this user
    bool follower = false;  ///< this user follows the signed-in user

    REFLECT_RECORD(TargetUserModel, UserAbstract, isNpc, follow, follower)
};

/// An entry of a friend list.
struct FriendUserModel : TargetUserModel {
    REFLECT_RECORD(FriendUserModel, TargetUserModel)
};

/// The signed-in user. A response that changes the user carries a whole new record.
struct UserModel : UserAbstract {
    static constexpr int USER_NAME_MIN_LENGTH = 2;
    static constexpr int USER_NAME_MAX_LENGTH = 12;
    static constexpr int USER_TEAM_NAME_MIN_LENGTH = 2;
    static constexpr int USER_TEAM_NAME_MAX_LENGTH = 14;
    static constexpr int USER_COMMENT_MAX_LENGTH = 32;

    Baseball::Team firstTeamId{};  ///< the user's first team
    int maxCapacity = 0;
    int maxFollow = 0;   ///< how many users the user may follow
    int packMaxNum = 0;  ///< how many unopened card packs the user may hold
    int experience = 0;
    int levelExperience = 0;          ///< experience gained within the current level
    int levelRequiredExperience = 0;  ///< experience the current level needs; 0 at the highest level
    int trainingPoint = 0;
    int64_t money = 0;
    int coin = 0;
    int gold = 0;                  ///< gold, the purchasable currency spent in the shops
    bool isParentPassSet = false;  ///< a parental password is set
    bool isStopperSet = false;     ///< the spending stopper is switched on
    int64_t birthday = 0;          ///< birthday as Unix time in seconds; 0 when none was registered
    int messageStatus = 0;         ///< 1 when the user has approved using messages
    int presentNum = 0;            ///< number of presents waiting in the present box
    std::shared_ptr<UserBadgeModel> badge;
    std::string playerCode;                                  ///< the user's player code (shown on the status dialog)
    std::shared_ptr<UserBoostItemModel> usingBoostItemData;  ///< the boost item in use, if any
    std::string lastGotPackId;                               ///< card packs obtained last, as text
    std::vector<int> achievedRewardIds;                      ///< ids of title rewards already achieved
    std::vector<int> careerPlayCountList;

    bool isRegistedBirthday() const { return birthday != 0; }
    /// The age in years, which goes up only once the birth month is over; 0 without a birthday.
    int Age() const;
    bool isLessThanThirteen() const { return Age() < 13; }
    bool IsApproveMessage() const { return messageStatus == 1; }
    float experienceRate() const;
    bool isLevelMax() const { return levelRequiredExperience == 0; }
    bool IsTrialLeague() const;
    /// The packs that `lastGotPackId` ("pack:getType,...") names. Entries that name no known pack are skipped.
    std::vector<CardPackModel> LastGotPacks() const;
    void ResetCardPack(const std::string& lastPackIds) { lastGotPackId = lastPackIds; }

    REFLECT_RECORD(UserModel, UserAbstract, firstTeamId, maxCapacity, maxFollow, packMaxNum, experience,
                   levelExperience, levelRequiredExperience, trainingPoint, money, coin, gold, isParentPassSet,
                   isStopperSet, birthday, messageStatus, presentNum, badge, playerCode, usingBoostItemData,
                   lastGotPackId, achievedRewardIds, careerPlayCountList)
};

}  // namespace Korvex
