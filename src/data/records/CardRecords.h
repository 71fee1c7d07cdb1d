#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "src/core/base/Pack.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RecordsFwd.h"

namespace Korvex {

namespace HexMap {
/// The parameters that a skill or a map cell raises.
NAMED_ENUM(HexType, int, NONE = 0, START = 1, P_MEET = 101, P_POWER, R_RUNNING, D_THROWING, D_DEFENSE, T_MAX_SPEED, T_CONTROL, R_STAMINA, C_BREAKING1 = 201, C_BREAKING2, C_BREAKING3, C_BREAKING4, C_BREAKING5)
}  // namespace HexMap

/// One skill of a card.
struct UserCharaSkillModel {
    /// Batters' skills, and from 510 on pitchers'.
    NESTED_ENUM(SkillCategory, int, B_Chance = 10, B_VersusLefty = 20, B_VersusRighty = 30, B_BasesLoaded = 101, B_Adversity = 102, B_LeadOff = 103, B_CloseBattle = 104, B_TenaciousBatting = 105, B_FirstPitch = 106, B_ChanceMaker = 107, B_MultiHit = 108, B_AverageHitter = 109, B_PowerHitter = 110, B_OpositeHitter = 111, B_InfieldHitter = 112, B_LaserBeam = 117, P_Pinch = 510, P_VersusLefty = 520, P_VersusRighty = 530, P_Strikeouts = 540, P_CloseBattle = 651, P_SlowStarter = 652, P_Kire = 654, P_ReleaseForward = 655, P_Nobi = 657, P_BallReaction = 659, P_Release = 660)

    uint32_t id = 0;
    std::string name;
    std::string description;
    uint8_t type = 0;
    uint32_t category = 0;  ///< skill kind, a UserCharaSkillModel.SkillCategory value
    int level = 0;
    std::vector<uint32_t> enhanceTypes;  ///< parameters the skill raises, each a Korvex.HexMap.HexType value
    std::vector<int> enhanceValues;      ///< amount for each entry of enhanceTypes, same order
    uint32_t upType = 0;

    SkillCategory skillCategory() const { return static_cast<SkillCategory>(category); }
    std::vector<HexMap::HexType> EnhanceTypes() const;

    REFLECT_RECORD(UserCharaSkillModel, void, id, name, description, type, category, level, enhanceTypes, enhanceValues,
                   upType)
};

/// A player's statistics of one year. The texts are empty for a statistic that he does not have.
struct RecordModel {
    static constexpr int YEAR_TOTAL = 9999;

    uint16_t year = 0;
    std::optional<uint16_t> battingGame;  ///< games as a batter
    std::optional<float> avg;
    std::optional<uint16_t> bat;
    std::optional<uint16_t> hit;
    std::optional<uint16_t> hr;
    std::optional<uint16_t> rbi;
    std::optional<uint16_t> sb;
    std::optional<float> ops;
    std::optional<uint16_t> pitchingGame;  ///< games as a pitcher
    std::optional<float> inning;
    std::optional<uint16_t> win;
    std::optional<uint16_t> loss;
    std::optional<uint16_t> save;
    std::optional<uint16_t> hold;
    std::optional<uint16_t> so;
    std::optional<float> era;

    std::string BattingGameAsString() const;
    std::string AvgAsString() const;
    std::string BatAsString() const;
    std::string HitAsString() const;
    std::string HrAsString() const;
    std::string RbiAsString() const;
    std::string SbAsString() const;
    std::string OpsAsString() const;
    std::string PitchingGameAsString() const;
    std::string InningAsString() const;
    std::string WinAsString() const;
    std::string LossAsString() const;
    std::string SaveAsString() const;
    std::string HoldAsString() const;
    std::string SoAsString() const;
    std::string EraAsString() const;

    REFLECT_RECORD(RecordModel, void, year, battingGame, avg, bat, hit, hr, rbi, sb, ops, pitchingGame, inning, win,
                   loss, save, hold, so, era)
};

/// The master record of a card: one player in one season.
struct CharaModel {
    NESTED_ENUM(CharaCategory, uint8_t, PLAYER = 1, MANAGER, COACHER, EVOLVE_MATERIAL)
    NESTED_ENUM(CharaStop, uint8_t, NONE, DISTRIBUTE, SILHOUETTE)

    static constexpr int MAX_RARITY = 4;
    static constexpr std::array<uint64_t, 8> MaterialCardIds{9901001, 9901002, 9901003, 9901004,
                                                             9901005, 9901006, 9901007, 9901008};

    uint64_t id = 0;         ///< card id of this player-season; names the card's images
    uint32_t profileId = 0;  ///< id of the person across seasons
    int season = 0;          ///< season number: two-digit year × 100 + part of the year
    CharaCategory category{};
    int rarity = 0;
    Baseball::Team teamId{};
    Baseball::Position mainPosition{};
    CharaStop stop{};  ///< stop state of the card
    int photo = 0;
    int facePosX = 0;             ///< horizontal face position in the card picture
    int facePosY = 0;             ///< vertical face position in the card picture
    Engine::DateTime releasedAt;  ///< release date of the card
    int birthplace = 0;
    Engine::DateTime birthday;
    int joinYear = 0;  ///< year the player joined their club
    std::string draft;
    std::string name;
    std::string shortName;
    std::string engName;  ///< name in Latin letters
    std::string uniformNumber;
    std::string uniformName;  ///< name printed on the uniform
    int height = 0;
    int weight = 0;
    Baseball::Hand pitchingHand{};
    Baseball::Hand battingHand{};
    uint16_t pitcherType = 0;
    uint16_t batterType = 0;
    /// The batter's level in each cell of the strike zone; 0 when not set.
    uint16_t zone1Level = 0;
    uint16_t zone2Level = 0;
    uint16_t zone3Level = 0;
    uint16_t zone4Level = 0;
    uint16_t zone5Level = 0;
    uint16_t zone6Level = 0;
    uint16_t zone7Level = 0;
    uint16_t zone8Level = 0;
    uint16_t zone9Level = 0;
    uint8_t bundle = 0;
    uint8_t frontHair = 0;
    uint8_t backHair = 0;
    uint32_t hairColor = 0;
    uint8_t elbowProtector = 0;
    uint8_t kneeProtector = 0;
    uint8_t socksIn = 0;
    uint8_t glasses = 0;
    uint8_t bat = 0;
    uint8_t glove = 0;
    uint8_t battingGlove = 0;
    int body = 0;
    int cap = 0;
    std::vector<UserCharaSkillModel> s;  ///< the card's skills as the master defines them
    std::shared_ptr<RecordModel> r;
    uint8_t maxLevel = 0;  ///< highest level of the card
    uint8_t maxEvolveLevel = 0;
    int evolveValue = 0;  ///< evolution value of the card

    std::string SeasonString() const;
    int Age() const;
    std::string ProfileIdAsString() const;
    std::string ImagePath() const;
    std::string SmallThumbnailPath() const;
    std::string CardImagePath() const;
    std::string ImageName() const;
    std::string SmallThumbnailName() const { return ImageName(); }
    std::string CardImageName() const { return ImageName(); }

    REFLECT_RECORD(CharaModel, void, id, profileId, season, category, rarity, teamId, mainPosition, stop, photo,
                   facePosX, facePosY, releasedAt, birthplace, birthday, joinYear, draft, name, shortName, engName,
                   uniformNumber, uniformName, height, weight, pitchingHand, battingHand, pitcherType, batterType,
                   zone1Level, zone2Level, zone3Level, zone4Level, zone5Level, zone6Level, zone7Level, zone8Level,
                   zone9Level, bundle, frontHair, backHair, hairColor, elbowProtector, kneeProtector, socksIn, glasses,
                   bat, glove, battingGlove, body, cap, s, r, maxLevel, maxEvolveLevel, evolveValue)
};

/// The current abilities of an owned card.
struct UserCharaParamModel {
    /// Aptitude for a fielding position.
    struct UserCharaFielder : Network::IPackArray {
        Baseball::Position position{};
        Baseball::Rank rank{};

        REFLECT_RECORD(UserCharaFielder, void, position, rank)
    };

    /// Aptitude for a role in the pitching staff.
    struct UserCharaPitcher : Network::IPackArray {
        Baseball::Pitcher pitcher{};
        Baseball::Rank rank{};

        REFLECT_RECORD(UserCharaPitcher, void, pitcher, rank)
    };

    /// One pitch of the repertoire.
    struct UserCharaBreaking : Network::IPackArray {
        uint8_t breaking = 0;  ///< a PitchType
        int level = 0;

        Baseball::Rank Rank() const;

        REFLECT_RECORD(UserCharaBreaking, void, breaking, level)
    };

    int soul = 0;  ///< overall strength value of the card
    int trajectory = 0;
    int meet = 0;
    int power = 0;
    int running = 0;
    int defense = 0;
    int throwing = 0;
    int speed = 0;
    int control = 0;
    int stamina = 0;
    std::vector<UserCharaFielder> fielders;    ///< fielding aptitude per position
    std::vector<UserCharaPitcher> pitchers;    ///< aptitude per pitcher role
    std::vector<UserCharaBreaking> breakings;  ///< breaking balls with their levels

    Baseball::Rank MeetRank() const;
    Baseball::Rank PowerRank() const;
    Baseball::Rank RunningRank() const;
    Baseball::Rank DefenseRank() const;
    Baseball::Rank ThrowingRank() const;
    Baseball::Rank ControlRank() const;
    Baseball::Rank StaminaRank() const;
    bool EnableFielder() const { return !fielders.empty(); }
    bool EnablePitcher() const { return !pitchers.empty(); }
    /// The repertoire, ordered by the direction in which each pitch breaks.
    std::vector<UserCharaBreaking> BreakingsOrderByDirection() const;
    std::shared_ptr<UserCharaParamModel> Clone() const;

    // Each gives an entry of zeros when the card has none that matches.
    UserCharaFielder GetFielderByPosition(Baseball::Position position) const;
    UserCharaPitcher GetPitcherSuitable(Baseball::Pitcher pitcher) const;
    UserCharaBreaking GetBreakingByType(int type) const;

    /// The card's strength, less the cut for playing a position that does not suit it.
    int SoulByPosition(Baseball::Position position) const;

    REFLECT_RECORD(UserCharaParamModel, void, soul, trajectory, meet, power, running, defense, throwing, speed, control,
                   stamina, fielders, pitchers, breakings)
};

/// A card's recent record in the user's matches.
struct UserCharaRecentRecordModel {
    int win = 0;
    int strikeout = 0;
    int hold = 0;
    int save = 0;
    int outCount = 0;  ///< outs recorded as a pitcher
    int earnedRun = 0;
    int hits = 0;
    int homeRuns = 0;
    int rbi = 0;
    int steal = 0;
    int atBats = 0;

    /// Earned runs per league match.
    float Era() const;
    float BattingAverage() const;

    REFLECT_RECORD(UserCharaRecentRecordModel, void, win, strikeout, hold, save, outCount, earnedRun, hits, homeRuns,
                   rbi, steal, atBats)
};

/// A card's place in one deck.
struct UserCharaDeckModel {
    Baseball::Deck deck{};
    Baseball::Position position{};  ///< position in that deck
    std::optional<int> lineup;      ///< batting-order place; none when not in the batting order
    bool leader = false;
    bool nextPitcher = false;  ///< the pitcher whose turn it is in the rotation

    /// The role of the position; STARTER for a position that is no pitcher's.
    Baseball::Pitcher Pitcher() const;

    REFLECT_RECORD(UserCharaDeckModel, void, deck, position, lineup, leader, nextPitcher)
};

/// A card that a user owns. Several lists may share one card.
struct UserCharaDataModel {
    static constexpr uint64_t INVALID_PLAYER_ID = 0;

    uint64_t id = 0;  ///< id of the owned card
    int level = 0;
    int maxLevel = 0;
    int evolveLevel = 0;
    int evolveExp = 0;
    bool lock = false;
    bool leader = false;            ///< the user's leader card
    bool starter = false;           ///< starter flag of the card
    Engine::DateTime gameInterval;  ///< end of the card's rest period after a match
    std::shared_ptr<CharaModel> c;
    std::vector<UserCharaSkillModel> s;  ///< the card's skills at their current levels
    std::shared_ptr<UserCharaParamModel> p;
    std::vector<UserCharaDeckModel> d;  ///< the card's places in the user's decks
    std::shared_ptr<UserCharaRecentRecordModel> rr;
    bool isNew = false;

    bool IsMaxEvolved() const { return c && evolveLevel >= c->maxEvolveLevel; }
    bool IsMaterial() const { return c && c->category == CharaModel::CharaCategory::EVOLVE_MATERIAL; }
    /// The card's place in the deck in play, or null.
    UserCharaDeckModel* CurrentDeck() { return d.empty() ? nullptr : &d.front(); }
    const UserCharaDeckModel* CurrentDeck() const { return d.empty() ? nullptr : &d.front(); }
    /// The position of CurrentDeck, if there is one.
    std::optional<Baseball::Position> CurrentPosition() const;
    /// Whether the card is in one of the five decks outside the career mode.
    bool HasNomalCharaDeck() const;

    bool IsDuringGameInterval() const;
    /// The rest that remains after the card's last match.
    Engine::TimeSpan GetGameInterval() const;
    /// 1 when the rest has just begun, falling to 0.
    float GameIntervalRate() const;
    static std::string GetTimeString(Engine::TimeSpan span);

    REFLECT_RECORD(UserCharaDataModel, void, id, level, maxLevel, evolveLevel, evolveExp, lock, leader, starter,
                   gameInterval, c, s, p, d, rr, isNew)
};

/// A card as the collection lists it.
struct UserCharaCollectionModel : UserCharaDataModel {
    bool collected = false;

    REFLECT_RECORD(UserCharaCollectionModel, UserCharaDataModel, collected)
};

/// A bonus that a set of cards earns together.
struct CharaComboModel {
    NESTED_ENUM(ComboType, int, UNKNOWN = 0, ALL_FAVORITE_MEMBER = 1, ALL_FIRST_LEAGUE_MEMBER = 2, ALL_SECOND_LEAGUE_MEMBER = 3, ALL_TEAM_MEMBER = 4, ALL_FAVORITE_LINEUP = 5, ZIGZAG_LINEUP = 6, ALL_RIGHT_HAND_LINEUP = 7, ALL_LEFT_HAND_LINEUP = 8, ALL_FAVORITE_PITCHER = 9, CHANCE_MAKER_COMBI = 10, LEAD_OFF_MAN_COMBI = 11, AVERAGE_CLEAN_UP = 12, POWER_CLEAN_UP = 13, IRONCLAD_INFIELDER = 14, IRONCLAD_OUTFIELDER = 15)

    int id = 0;
    std::string name;  ///< display name; may hold the placeholder "{0}"
    std::string description;
    ComboType type{};
    int param = 0;          ///< parameter of the combination
    Baseball::Rank rank{};  ///< rank of the combo
    int addSoul = 0;        ///< strength added by the combo

    /// The name, with the club's words filled in for the combos that depend on the user's club.
    std::string ConvertName(Baseball::Team teamId) const;

    REFLECT_RECORD(CharaComboModel, void, id, name, description, type, param, rank, addSoul)
};

}  // namespace Korvex
