#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "src/data/baseball/BaseballEnums.h"

namespace Korvex {

NAMED_ENUM(QuestModeType, int, Pinball = 30, Meet = 50, Powerful = 60, Struck = 70, Sniper = 110, PerfectPitch = 120, WeakPoint = 130, Bunt = 140)
/// The variant of a mini-game. Every other number is the server's.
NAMED_ENUM(QuestMissionType, int, Undefined = 0)
NAMED_ENUM(QuestScoreRank, int, C = 1, B, A, S, SS)

/// An area of the quest world.
struct QuestMasterAreaModel {
    uint32_t id = 0;
    Baseball::Team teamId{};  ///< the baseball club of the area
    int mapPosX = 0;          ///< position on the area map
    int mapPosY = 0;          ///< position on the area map
    int worldPosX = 0;        ///< position on the world map
    int worldPosZ = 0;        ///< position on the world map

    REFLECT_RECORD(QuestMasterAreaModel, void, id, teamId, mapPosX, mapPosY, worldPosX, worldPosZ)
};

/// A stadium of the quest world.
struct QuestMasterStadiumModel {
    uint32_t id = 0;
    std::string name;
    uint8_t difficulty = 0;
    int stageCount = 0;
    uint32_t preStadiumId = 0;  ///< the stadium that must be cleared first; 0 for none

    REFLECT_RECORD(QuestMasterStadiumModel, void, id, name, difficulty, stageCount, preStadiumId)
};

/// The quest world.
struct QuestMasterModel {
    std::vector<QuestMasterAreaModel> area;  ///< the areas of the quest world
    std::vector<QuestMasterStadiumModel> stadium;

    REFLECT_RECORD(QuestMasterModel, void, area, stadium)
};

/// The user's state of a quest stadium.
struct QuestStadiumModel {
    NESTED_ENUM(Clear, int, Lock, Progress, Clear)

    uint32_t stadiumId = 0;
    int clearStageCount = 0;
    Clear clearState{};                 ///< locked, in progress or cleared
    float mapPosX = 0.0f;               ///< position on the map
    float mapPosY = 0.0f;               ///< position on the map
    int subMissionAchievementRate = 0;  ///< share of sub-missions achieved, in percent

    REFLECT_RECORD(QuestStadiumModel, void, stadiumId, clearStageCount, clearState, mapPosX, mapPosY,
                   subMissionAchievementRate)
};

/// The user's state of an area.
struct QuestAreaModel {
    uint32_t areaId = 0;
    std::vector<QuestStadiumModel> stadium;

    REFLECT_RECORD(QuestAreaModel, void, areaId, stadium)
};

/// A stage's mission and the situation in which it starts.
struct QuestMissionModel {
    uint32_t id = 0;
    std::string parameters;  ///< mode-specific parameters as text
    std::string missionName;
    std::string shortName;
    QuestModeType modeType{};
    QuestMissionType missionType{};  ///< variant within the mini-game
    int startOutCount = 0;           ///< outs at the start
    bool startFirstRunner = false;   ///< a runner on first at the start
    bool startSecondRunner = false;  ///< a runner on second at the start
    bool startThirdRunner = false;   ///< a runner on third at the start
    int tryMax = 0;                  ///< number of tries; replaces "<try>" in the mission texts
    int achievement = 0;             ///< the target to reach; replaces "<achieve>" in the mission texts
    int startInning = 0;             ///< inning at the start
    bool startBottom = false;        ///< the start is in the bottom half
    int endInning = 0;
    bool endBottom = false;           ///< the end is in the bottom half
    bool startHome = false;           ///< the user's side is the home side
    int startBattingOrder = 0;        ///< the user's batter at the start (order number)
    int startTargetBattingOrder = 0;  ///< the opponent's batter at the start
    int startMyScore = 0;             ///< the user's runs at the start
    int startOpponentScore = 0;       ///< the opponent's runs at the start
    int run = 0;
    int runsAllowed = 0;  ///< runs that may be allowed
    std::string clearConditionText;
    std::string ruleText1;  ///< rule text, line 1
    std::string ruleText2;  ///< rule text, line 2
    std::string ruleText3;  ///< rule text, line 3

    REFLECT_RECORD(QuestMissionModel, void, id, parameters, missionName, shortName, modeType, missionType,
                   startOutCount, startFirstRunner, startSecondRunner, startThirdRunner, tryMax, achievement,
                   startInning, startBottom, endInning, endBottom, startHome, startBattingOrder,
                   startTargetBattingOrder, startMyScore, startOpponentScore, run, runsAllowed, clearConditionText,
                   ruleText1, ruleText2, ruleText3)
};

/// An extra goal of a stage.
struct QuestSubMissionModel {
    NESTED_ENUM(Clear, int, NotClear, Clear)

    uint32_t id = 0;
    int category = 0;
    std::string subMissionName;  ///< display text; may hold line breaks
    Clear clearState{};

    std::string subMissionNameRemoveNewLine() const;

    REFLECT_RECORD(QuestSubMissionModel, void, id, category, subMissionName, clearState)
};

/// A target of the pinball game.
struct QuestPinballModel {
    int group = 0;   ///< targets of one group form a chain; 0 for a target of its own
    int break_ = 0;  ///< 1 when the target breaks when hit
    int point = 0;   ///< score of the target
    int shape = 0;
    int positionX = 0;  ///< local position X, hundredths of a unit
    int positionY = 0;  ///< local position Y, hundredths
    int positionZ = 0;  ///< local position Z, hundredths
    int angle = 0;      ///< rotation about the vertical axis, hundredths of a degree
    int size = 0;       ///< uniform scale, hundredths (100 = 1)

    REFLECT_RECORD(QuestPinballModel, void, group, break_, point, shape, positionX, positionY, positionZ, angle, size)
};

/// A target of the sniper game.
struct QuestSniperModel {
    int size = 0;
    int point = 0;  ///< score of the target
    int shape = 0;
    int positionX = 0;
    int positionY = 0;
    int angle = 0;
    int speed = 0;

    REFLECT_RECORD(QuestSniperModel, void, size, point, shape, positionX, positionY, angle, speed)
};

/// One set of zones of the weak-point game.
struct QuestWeakPointModel {
    std::vector<uint16_t> areaInfo;  ///< the batter's levels of hitting zones 1 to 9, zone 1 first

    REFLECT_RECORD(QuestWeakPointModel, void, areaInfo)
};

/// An entry of the perfect-pitch game.
struct QuestPerfectPitchModel {
    int length = 0;  ///< the entry's length value

    REFLECT_RECORD(QuestPerfectPitchModel, void, length)
};

/// The score that reaches a rank.
struct QuestMiniGameScoreModel {
    int stadiumId = 0;
    QuestScoreRank scoreRank{};
    int score = 0;  ///< the score needed for that rank

    REFLECT_RECORD(QuestMiniGameScoreModel, void, stadiumId, scoreRank, score)
};

/// An entry of the board game.
struct QuestBoardModel {
    int missionType = 0;  ///< mission type of the entry
    int positionType = 0;
    int positionId = 0;
    int pointType = 0;
    int visible = 0;  ///< visibility flag (non-zero when set)

    REFLECT_RECORD(QuestBoardModel, void, missionType, positionType, positionId, pointType, visible)
};

/// One stage with the layout of its mini-game.
struct QuestStageModel {
    NESTED_ENUM(Clear, int, Lock, Progress, Clear, Secret, New)

    uint32_t id = 0;
    int stage = 0;  ///< the stage's number within its point
    std::string title;
    Clear clearState{};  ///< the user's state of the stage
    std::shared_ptr<QuestMissionModel> mission;
    std::vector<QuestSubMissionModel> subMission;  ///< the sub-missions (the end report reports the first three)
    int scenarioId = 0;                            ///< story scenario to play for the stage; 0 for none
    uint32_t aiLevel = 0;                          ///< packed computer strength levels
    int highScore = 0;                             ///< the user's best score
    int scoreRank = 0;                             ///< the user's best QuestScoreRank
    int stadiumModel = 0;
    std::vector<QuestPinballModel> pinball;
    std::vector<QuestBoardModel> board;
    std::vector<QuestSniperModel> sniper;
    std::vector<QuestPerfectPitchModel> perfectPitch;
    std::vector<QuestWeakPointModel> weakPoint;
    std::vector<QuestMiniGameScoreModel> scoreThreshold;  ///< scores that reach each rank
    int positionId = 0;                                   ///< the map point the stage belongs to
    std::vector<std::string> incentiveIds;                ///< keys into the incentive map of the stage-list response

    // `aiLevel` holds three levels of two decimal digits each; a level of 0 stands for the default.
    int GetBattingAiLevel() const;
    int GetPitchingCourseAiLevel() const;
    int GetPitchingTypeAiLevel() const;
    /// Digit pair number `type` of `aiLevel`, counted from the right, as it stands.
    int ConvertToEachAiLevel(int type) const;

    REFLECT_RECORD(QuestStageModel, void, id, stage, title, clearState, mission, subMission, scenarioId, aiLevel,
                   highScore, scoreRank, stadiumModel, pinball, board, sniper, perfectPitch, weakPoint, scoreThreshold,
                   positionId, incentiveIds)
};

/// A point of the quest map with its stages.
struct QuestPositionModel {
    NESTED_ENUM(Clear, int, Lock, Progress, Clear, Secret, New)

    uint32_t id = 0;
    float posX = 0.0f;
    float posZ = 0.0f;
    int position = 0;  ///< the point's number within its stadium
    Clear clearState{};
    std::vector<QuestStageModel> stage;  ///< the stages of this point
    std::string name;
    int stadiumId = 0;  ///< the stadium the point belongs to
    int isSpecial = 0;  ///< special-point flag (non-zero when set)

    REFLECT_RECORD(QuestPositionModel, void, id, posX, posZ, position, clearState, stage, name, stadiumId, isSpecial)
};

/// One play of a stage.
struct UserQuest {
    std::string questToken;  ///< token issued by the quest start response

    REFLECT_RECORD(UserQuest, void, questToken)
};

}  // namespace Korvex
