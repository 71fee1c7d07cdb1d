#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CareerEnums.h"
#include "src/data/records/ScoreRecords.h"

namespace Korvex {

class CareerSceneData;

NAMED_ENUM(InstructionEffect, int, None, C, B, A)

/// A scheduled match.
struct CareerMatchModel {
    FieldType stadium{};
    int time = 0;
    Baseball::Team home{};
    Baseball::Team visitor{};

    REFLECT_RECORD(CareerMatchModel, void, stadium, time, home, visitor)
};

/// A day of the career calendar.
struct CareerScheduleModel {
    int id = 0;                           ///< day id, from 1
    std::vector<CareerMatchModel> match;  ///< the day's matches in the league
    Career::ScheduleType type{};

    int BattleNum() const { return id - 1; }
    bool IsPennantGame() const { return type == Career::ScheduleType::PennantGame; }
    bool IsControlMatch() const { return type == Career::ScheduleType::DigestGame; }
    bool IsTrainingDay() const { return type == Career::ScheduleType::Training; }

    REFLECT_RECORD(CareerScheduleModel, void, id, match, type)
};

/// The user's career slot.
struct UserCareerModel {
    CardPtr userChara;  ///< the career player; none for an empty or deleted slot
    CardList deck;
    Career::Difficulty mode{};
    Career::Condition condition{};
    int scheduleId = 0;                             ///< the current calendar day
    std::shared_ptr<CharaResultModel> result;       ///< the player's accumulated results
    std::vector<CareerScheduleModel> scheduleList;  ///< the whole calendar, day 1 first
    Baseball::Team teamId{};
    Baseball::Position position{};
    bool isCareerEnd = false;  ///< true when the career is over

    Career::CareerPosition CareerPosition() const;

    REFLECT_RECORD(UserCareerModel, void, userChara, deck, mode, condition, scheduleId, result, scheduleList, teamId,
                   position, isCareerEnd)
};

/// A simulated match of the career player's club. Missing innings count as scoreless.
struct CareerOverviewModel {
    /// The visitors' total, then the home side's.
    using Totals = std::array<int, 2>;

    int scheduleId = 0;   ///< the day of the match
    bool isHome = false;  ///< the player's club is the home side
    std::vector<std::vector<int>> scoreList;
    std::vector<std::vector<int>> hitList;     ///< hits per inning, rows as "scoreList"
    std::vector<std::vector<int>> errorList;   ///< errors per inning, rows as "scoreList"
    std::vector<BattingData> battingDataList;  ///< the player's club's at-bats in order

    // Runs, hits and errors of the first nine innings.
    Totals R() const;
    Totals H() const;
    Totals E() const;
    /// The runs of the first `inning` innings.
    Totals GetCurrentR(int inning) const;
    HomeAway WinSide() const;
    bool IsSayonara() const;
    std::vector<BattingResultType> BattingResult() const;
    /// What each at-bat did to the score, by batting id.
    Engine::OrderedMap<int, Career::ScoreSituationType> ScoreSituation() const;
    int Hit() const;
    int AtBat() const;
    int Homerun() const;
    int Rbi() const;

    REFLECT_RECORD(CareerOverviewModel, void, scheduleId, isHome, scoreList, hitList, errorList, battingDataList)
};

/// A coach's instruction.
struct CareerInstructionModel {
    std::string description;
    std::string shortDescription;
    InstructionEffect effect{};  ///< grade of the instruction's effect

    REFLECT_RECORD(CareerInstructionModel, void, description, shortDescription, effect)
};

/// The tickets that open one difficulty.
struct CareerTicketModel {
    int id = 0;
    Career::Difficulty ticketType{};  ///< the difficulty it opens
    int possesionCnt = 0;
    int drewNum = 0;

    REFLECT_RECORD(CareerTicketModel, void, id, ticketType, possesionCnt, drewNum)
};

/// A rank in a career result.
struct ResultRankModel {
    std::string key;
    int rank = 0;

    REFLECT_RECORD(ResultRankModel, void, key, rank)
};

/// The career player's rank in the race for a title.
struct CareerCharaTitleRankingModel {
    std::string type;
    int rank = 0;

    REFLECT_RECORD(CareerCharaTitleRankingModel, void, type, rank)
};

/// The score of another club's match.
struct CareerScore : Network::IPackArray {
    int DayId = 0;
    int HomeScore = 0;
    int VisitorScore = 0;

    REFLECT_RECORD(CareerScore, void, DayId, HomeScore, VisitorScore)
};

/// The progress of a career.
struct UserCareerSaveDataModel {
    Career::CareerMode mode{};         ///< the career scene's mode
    Career::DayStatus dayStatus{};     ///< progress within the day
    Career::EndDayResult dayResult{};  ///< checkpoint reached at the end of the day
    int currentTermId = 0;
    int currentTermDayIndex = 0;  ///< day within the term
    int currentDayId = 0;
    Career::Condition condition{};
    Career::Condition beforeCondition{};  ///< the condition before the day
    Career::AllStar allStar{};
    Career::PostSeason postSeason{};
    int defaultSalary = 0;
    std::vector<CareerScore> scores;  ///< scores of other matches

    /// Takes over the scene's mode, day and condition.
    void ApplyCareerSceneData(const CareerSceneData& scene);

    REFLECT_RECORD(UserCareerSaveDataModel, void, mode, dayStatus, dayResult, currentTermId, currentTermDayIndex,
                   currentDayId, condition, beforeCondition, allStar, postSeason, defaultSalary, scores)
};

/// The server's short form of a career's progress.
struct UserCareerServerSaveDataModel {
    int currentDayId = 0;
    Career::DayStatus dayStatus{};  ///< progress within the day
    Career::Condition condition{};

    REFLECT_RECORD(UserCareerServerSaveDataModel, void, currentDayId, dayStatus, condition)
};

/// A part of the season.
struct CareerTermModel {
    int id = 0;
    Career::TermSection section{};  ///< the part of the season

    REFLECT_RECORD(CareerTermModel, void, id, section)
};

/// A club's place in the standings.
struct CareerTeamModel {
    Baseball::Team teamId{};
    int ranking = 0;  ///< its place in the standings

    REFLECT_RECORD(CareerTeamModel, void, teamId, ranking)
};

/// The set-up of a whole season.
struct CareerGameModel {
    CardList deck;
    std::vector<CareerScheduleModel> scheduleList;
    std::vector<CareerTermModel> termList;
    Baseball::Team teamId{};
    std::vector<CareerTeamModel> teamDataList;

    REFLECT_RECORD(CareerGameModel, void, deck, scheduleList, termList, teamId, teamDataList)
};

}  // namespace Korvex
