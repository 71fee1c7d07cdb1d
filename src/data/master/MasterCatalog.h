#pragma once

#include <optional>
#include <vector>

#include "src/data/records/Records.h"
#include "src/data/state/ConfigInfo.h"

namespace Korvex {

/// The tables of content/master/, as the content writes them. The packer checks them and the local server serves them.
struct MasterCatalog {
    struct ConfigRow {
        ConfigParameter id{};
        std::vector<float> values;

        REFLECT_RECORD(ConfigRow, void, id, values)
    };

    /// A kind of pitch: its record and its path in one row.
    struct PitchRow {
        BreakingModel pitch;
        BreakingPathModel path;

        REFLECT_RECORD(PitchRow, void, pitch, path)
    };

    /// A player, manager, coach or material, with the abilities of a new card.
    struct CardRow {
        CharaModel chara;
        UserCharaParamModel params;
        /// The player's place in his club's own deck; none for a reserve.
        std::optional<UserCharaDeckModel> deck;

        REFLECT_RECORD(CardRow, void, chara, params, deck)
    };

    /// A set of computer-run users that the local server seeds into its state on its first start.
    struct ComputerUserRow {
        Baseball::Team team{};
        int count = 0;
        int minLevel = 1;
        int maxLevel = 1;

        REFLECT_RECORD(ComputerUserRow, void, team, count, minLevel, maxLevel)
    };

    /// A user name and team name that the computer-run users take in turn.
    struct ComputerNameRow {
        std::string name;
        std::string teamName;

        REFLECT_RECORD(ComputerNameRow, void, name, teamName)
    };

    /// A story scene: its setting and its lines, by the id that the game asks for.
    struct ScenarioRow {
        int id = 0;
        ScenarioSettingModel setting;
        std::vector<ScenarioDataModel> rows;

        REFLECT_RECORD(ScenarioRow, void, id, setting, rows)
    };

    /// How a card pack of one rarity draws its cards.
    struct PackRateRow {
        int packRarity = 0;
        /// Relative chances of a card of rarity 1 to 4.
        std::vector<int> weights;
        /// Chance, in percent, that a pack ending on one A or S card promotes it.
        int promotionPercent = 0;

        REFLECT_RECORD(PackRateRow, void, packRarity, weights, promotionPercent)
    };

    /// A player draw of the gacha scene: its price in gold, the cards it gives and how each card's rarity is drawn.
    struct GachaRow {
        int id = 0;
        int gold = 0;
        int cards = 0;
        /// Relative chances of a card of rarity 1 to 4.
        std::vector<int> weights;

        REFLECT_RECORD(GachaRow, void, id, gold, cards, weights)
    };

    /// What a match against another player gives the user's card packs, by its result.
    struct MatchPackRule {
        int win = 0;     ///< 1 a win, 0 a draw, -1 a loss
        int point = 0;   ///< scout points for every pack that a scout man works on
        int packId = 0;  ///< the kind of pack won (`CardPackModel::id`); 0 for none

        REFLECT_RECORD(MatchPackRule, void, win, point, packId)
    };

    /// What the local server's shops answer by: the spending stopper and the card-pack boost.
    struct PurchaseRule {
        int stopperMonthlyYen = 0;  ///< what a user with the stopper on may spend in a calendar month, in yen
        int boostUses = 0;          ///< card-pack draws that one boost item adds
        int boostPurchases = 0;     ///< boost items that may be bought while a boost runs

        REFLECT_RECORD(PurchaseRule, void, stopperMonthlyYen, boostUses, boostPurchases)
    };

    /// The paid currency that a league title of each level gives, once, when it is won.
    struct TitleRewardRow {
        int level = 0;
        int gold = 0;

        REFLECT_RECORD(TitleRewardRow, void, level, gold)
    };

    /// A reward tier of the weekly ranking: the places from the tier before it down to `rankingNum` get the thing.
    struct WeeklyRankingRewardRow {
        int id = 0;
        int rankingNum = 0;
        PresentType itemType{};
        uint64_t itemId = 0;
        int itemNum = 0;

        REFLECT_RECORD(WeeklyRankingRewardRow, void, id, rankingNum, itemType, itemId, itemNum)
    };

    /// A login-bonus campaign: from `startAt` until before `endAt` (local times of the server), a user's first
    /// entry of each of the server's days gives him the next of its days' rewards, from the first again after the last.
    struct LoginBonusRow {
        int id = 0;
        std::string startAt;
        std::string endAt;

        REFLECT_RECORD(LoginBonusRow, void, id, startAt, endAt)
    };

    /// One thing that a login-bonus day gives: an item's or a card's master id (0 for a currency), and how many.
    struct LoginBonusReward {
        PresentType type{};
        uint64_t id = 0;
        int64_t count = 0;

        REFLECT_RECORD(LoginBonusReward, void, type, id, count)
    };

    /// A day of a login-bonus campaign, by its number from 1: its caption, the message that the bonus screen shows
    /// and what it gives.
    struct LoginBonusDayRow {
        int loginBonusId = 0;
        int presentOrder = 0;
        std::string itemText;
        std::string message;
        std::vector<LoginBonusReward> items;

        REFLECT_RECORD(LoginBonusDayRow, void, loginBonusId, presentOrder, itemText, message, items)
    };

    /// A quest stage as the local server plays it: the stage record that the client receives, the stadium it belongs
    /// to, the longest home run in metres that the home-run derby counts (-1 for the other games), by which the most
    /// points its tries can give are reckoned, what the first clear gives, and what every clear gives (experience and
    /// money).
    struct QuestStageRow {
        QuestStageModel stage;
        int stadiumId = 0;
        int maxDistance = -1;
        std::vector<LoginBonusReward> firstClearRewards;
        std::vector<LoginBonusReward> clearRewards;

        REFLECT_RECORD(QuestStageRow, void, stage, stadiumId, maxDistance, firstClearRewards, clearRewards)
    };

    /// A stadium of the quests' own world: its master record, the area it stands in, and its points, each a position
    /// whose stages are the quest stages that name it (`QuestStageModel::positionId`).
    struct QuestStadiumRow {
        uint32_t areaId = 0;
        QuestMasterStadiumModel stadium;
        std::vector<QuestPositionModel> positions;

        REFLECT_RECORD(QuestStadiumRow, void, areaId, stadium, positions)
    };

    /// An event of the quests' world 3: its stadium record, sent as it stands, and its banners, each a position whose
    /// stages are the quest stages that name it (`QuestStageModel::positionId`). The server lists an event from its
    /// `startAt` until before its `endAt`; one that comes back every `repeatDays` days runs in terms of that length,
    /// one straight after the other from `startAt`, and is sent with the start and end of the term under way.
    struct EventStadiumRow {
        EventQuestStadiumMasterModel stadium;
        std::vector<QuestPositionModel> positions;
        int repeatDays = 0;

        REFLECT_RECORD(EventStadiumRow, void, stadium, positions, repeatDays)
    };

    /// A challenge of the local server: its record as the client receives it, the count of the user's results that
    /// makes its progress, what its reward gives, and whether the reward goes to the present box instead of straight
    /// to the user. A daily challenge (type Daily) is made again each of the server's days and counts from when the
    /// user first sees it that day; any other is made once and counts from then.
    struct ChallengeRow {
        NESTED_ENUM(Counter, int, LeagueMatches, LeagueWins, QuestClears)

        ChallengeModel challenge;
        Counter counter{};
        std::vector<LoginBonusReward> rewards;
        bool toPresentBox = false;

        REFLECT_RECORD(ChallengeRow, void, challenge, counter, rewards, toPresentBox)
    };

    /// The local server's rules of real-time matches: matching, rooms and the rewards of a match.
    struct PvpRule {
        int computerAfterPolls = 3;
        int waitingStaleSeconds = 10;
        int matchingLimitSeconds = 120;
        int retakeSeconds = 10;
        uint32_t leagueInnings = 9;
        int winMoney = 0;
        int drawMoney = 0;
        int loseMoney = 0;
        int winExperience = 0;
        int loseExperience = 0;
        int friendMoney = 0;
        int friendExperience = 0;
        int friendRewardMatches = 0;
        int refreshItemGold = 0;
        int restHours = 0;
        int startRating = 1000;
        int winRating = 0;
        int drawRating = 0;
        int loseRating = 0;
        int highlightPoint = 0;
        int historyMatches = 20;

        REFLECT_RECORD(PvpRule, void, computerAfterPolls, waitingStaleSeconds, matchingLimitSeconds, retakeSeconds,
                       leagueInnings, winMoney, drawMoney, loseMoney, winExperience, loseExperience, friendMoney,
                       friendExperience, friendRewardMatches, refreshItemGold, restHours, startRating, winRating,
                       drawRating, loseRating, highlightPoint, historyMatches)
    };

    std::vector<ConfigRow> config;
    std::vector<PitchRow> pitches;
    std::vector<CardRow> cards;
    std::vector<TeamMasterModel> teams;
    std::vector<StadiumModel> stadiums;
    std::vector<RegionMasterModel> regions;
    std::vector<GroupMasterModel> groups;
    std::vector<LeagueGroupFlowModel> groupFlow;
    std::vector<TitleMasterModel> titles;
    std::vector<CharaComboModel> combos;
    std::vector<LevelUpExperienceModel> userLevels;
    std::vector<CharaLevelUpModel> cardLevels;
    std::vector<CharaEvolveModel> evolutions;
    std::vector<LevelCapModel> levelCaps;
    /// The deck strength that the local server recommends for a career of each difficulty, Easy first.
    std::vector<int> careerCriterionSouls;
    std::vector<MaxGameIntervalsModel> restPeriods;
    std::vector<ItemModel> items;
    std::vector<CardPackModel> cardPacks;
    std::vector<PackRateRow> packRates;
    std::vector<GachaRow> gachas;
    std::vector<TipsModel> tips;
    std::vector<TutorialModel> tutorials;
    std::vector<CourseDataModel> courseData;
    std::vector<CategoryDataModel> categoryData;
    std::vector<SwingDataModel> swingData;
    std::vector<WhiffDataModel> whiffData;
    std::vector<BattingDataModel> battingData;
    std::vector<ComputerUserRow> computerUsers;
    std::vector<ComputerNameRow> computerNames;
    std::vector<ScenarioRow> scenarios;
    /// Words that no user name, team name or comment may hold.
    std::vector<std::string> bannedWords;
    std::vector<GoldModel> goldProducts;
    std::vector<ShopItemModel> shopItems;
    std::vector<PurchaseRule> purchaseRules;
    std::vector<TitleRewardRow> titleRewards;
    std::vector<WeeklyRankingRewardRow> weeklyRankingRewards;
    std::vector<LoginBonusRow> loginBonuses;
    std::vector<LoginBonusDayRow> loginBonusDays;
    std::vector<PvpRule> pvpRules;
    std::vector<MatchPackRule> matchPackRules;
    std::vector<QuestStageRow> questStages;
    std::vector<QuestStadiumRow> questStadiums;
    std::vector<EventStadiumRow> eventStadiums;
    std::vector<ChallengeRow> challenges;

    REFLECT_RECORD(MasterCatalog, void, config, pitches, cards, teams, stadiums, regions, groups, groupFlow, titles,
                   combos, userLevels, cardLevels, evolutions, levelCaps, careerCriterionSouls, restPeriods, items,
                   cardPacks, packRates, gachas, tips, tutorials, courseData, categoryData, swingData, whiffData,
                   battingData, computerUsers, computerNames, scenarios, bannedWords, goldProducts, shopItems,
                   purchaseRules, titleRewards, weeklyRankingRewards, loginBonuses, loginBonusDays, pvpRules,
                   matchPackRules, questStages, questStadiums, eventStadiums, challenges)
};

}  // namespace Korvex
