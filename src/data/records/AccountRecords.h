#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RecordsFwd.h"

namespace Korvex {

/// The kinds of reward.
NAMED_ENUM(PresentType, int, CHARA = 1, MONEY = 2, GOLD = 3, ITEM = 4, EXPERIENCE = 5, MEDAL = 6, TROPHY = 7, CARD_PACK = 8, SCOUT_POINT = 9, PRESENT_CARD_PACK = 10, SCOUTMAN = 11, EVOLVE_MATERIAL = 12)

/// One line of a reward.
struct UserIncentiveModel {
    PresentType itemType{};
    uint64_t itemId = 0;  ///< id of the rewarded thing
    int itemNum = 0;
    std::string comment;
    std::shared_ptr<CharaModel> chara;  ///< the card master, for card rewards

    REFLECT_RECORD(UserIncentiveModel, void, itemType, itemId, itemNum, comment, chara)
};

/// One row of the configuration: its id and its values.
struct ConfigModel {
    int i = 0;
    std::vector<float> p;

    REFLECT_RECORD(ConfigModel, void, i, p)
};

/// The experience that a user level needs, and its reward.
struct LevelUpExperienceModel {
    uint32_t level = 0;
    uint32_t experience = 0;
    std::shared_ptr<UserIncentiveModel> incentive;

    REFLECT_RECORD(LevelUpExperienceModel, void, level, experience, incentive)
};

/// A club and its home stadium.
struct TeamMasterModel {
    Baseball::Team id{};
    std::string name;
    int stadiumId = 0;

    REFLECT_RECORD(TeamMasterModel, void, id, name, stadiumId)
};

/// Whether a club may be chosen now.
struct TeamConditionModel {
    Baseball::Team teamId{};
    bool isOpen = false;

    REFLECT_RECORD(TeamConditionModel, void, teamId, isOpen)
};

/// A title that is won by dominating an area of the map.
struct TitleMasterModel {
    int id = 0;
    std::string name;
    int targetAreaId = 0;
    int dominationWinCount = 0;
    std::string detail;

    REFLECT_RECORD(TitleMasterModel, void, id, name, targetAreaId, dominationWinCount, detail)
};

/// The progress towards a title, counted at five grades.
struct TitleProgressModel {
    int v5Count = 0;
    int v4Count = 0;
    int v3Count = 0;
    int v2Count = 0;
    int v1Count = 0;
    int maxCount = 0;  ///< the count that a grade needs
    int targetAreaId = 0;

    /// The highest grade reached, 0 to 5.
    int GetWinCountUnder5() const;

    REFLECT_RECORD(TitleProgressModel, void, v5Count, v4Count, v3Count, v2Count, v1Count, maxCount, targetAreaId)
};

/// The jewels that a title gave.
struct TitleRewardModel {
    int titleId = 0;
    int jewelCount = 0;

    REFLECT_RECORD(TitleRewardModel, void, titleId, jewelCount)
};

/// A line of the notice ticker.
struct InformTextModel {
    NESTED_ENUM(Type, int, None = 0, NomalChallenge = 1001, DailyChallenge = 1002, PvpEndingRoom = 2000)

    Type type{};
    int priority = 0;
    std::string key;
    std::string body;
    int rows = 0;

    static InformTextModel CreateInformTextPvpEndingRoom();
    /// Whether both say the same; priority and rows do not count.
    bool Equals(const InformTextModel& other) const {
        return type == other.type && key == other.key && body == other.body;
    }

    REFLECT_RECORD(InformTextModel, void, type, priority, key, body, rows)
};

/// A reason for which an opponent can be reported.
struct ReportTypeModel {
    int rt = 0;     ///< the number that the report carries
    std::string t;  ///< its text
};

/// One of the user's named decks.
struct UserDeckModel {
    /// The longest name the server takes for a deck.
    static constexpr int DECK_NAME_MAX_LENGTH = 10;

    Baseball::Deck deck{};
    bool pvpFlg = false;  ///< the deck that plays league matches
    std::string name;

    REFLECT_RECORD(UserDeckModel, void, deck, pvpFlg, name)
};

/// The user's record of a quest stage.
struct UserClearedQuestModel {
    int stadiumId = 0;
    int stageId = 0;
    int clearCount = 0;
    int subMission1ClearFlag = 0;
    int subMission2ClearFlag = 0;
    int subMission3ClearFlag = 0;
    int score = 0;
    int scoreRank = 0;

    REFLECT_RECORD(UserClearedQuestModel, void, stadiumId, stageId, clearCount, subMission1ClearFlag,
                   subMission2ClearFlag, subMission3ClearFlag, score, scoreRank)
};

}  // namespace Korvex
