#pragma once

#include <array>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/CareerEnums.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/ScoreRecords.h"

namespace Korvex {

/// One scheduled game of the career club.
class CareerMatch {
public:
    /// A game that starts at this time (hhmm) or later is played at night.
    static constexpr int NightGameTime = 1800;

    CareerMatch() = default;
    explicit CareerMatch(const CareerMatchModel& model) : m_Model(model) {}

    const CareerMatchModel& Model() const { return m_Model; }
    Baseball::Team Home() const { return m_Model.home; }
    Baseball::Team Visitor() const { return m_Model.visitor; }
    bool IsNightGame() const { return m_Model.time >= NightGameTime; }
    /// HOME or AWAY for either club of the game, Neither for any other.
    HomeAway GetTeamSide(Baseball::Team team) const;

private:
    CareerMatchModel m_Model;
};

/// The result of a day's game that the server played, as the daily result replays it at-bat by at-bat.
class CareerMatchResult {
public:
    static constexpr int kInningCount = 9;

    CareerMatchResult() { Initialize(nullptr); }
    explicit CareerMatchResult(const CareerMatch& match) { Initialize(&match); }

    /// Nine innings and an empty score table; the other fields stay as they are.
    void Initialize(const CareerMatch* match);
    /// Takes the server's overview of the game; the career club's side comes from the running career.
    void SetOverview(const CareerOverviewModel& overview);
    void SetOverview(const CareerOverviewModel& overview, Baseball::Team careerTeam);

    /// The at-bats in rising id; the sorted order is kept.
    const std::vector<BattingRecord>& Records();
    int TurnCount() const { return m_InningCount * 2; }
    /// The runs of a half inning: even turns the visitors', odd the home side's; 0 outside the game.
    int GetScore(int turn) const;

    const CareerMatch& Match() const { return m_Match; }
    HomeAway WinTeam() const { return m_WinTeam; }
    const std::vector<BattingData>& BattingDataList() const { return m_BattingDataList; }
    HomeAway PlayerSide() const { return m_PlayerSide; }
    const Engine::OrderedMap<int, Career::ScoreSituationType>& ScoreSituation() const { return m_ScoreSituation; }

private:
    CareerMatch m_Match;
    HomeAway m_WinTeam = HomeAway::AWAY;
    std::vector<BattingData> m_BattingDataList;
    int m_InningCount = kInningCount;
    /// Index 0 the visitors, 1 the home side.
    std::array<std::vector<int>, 2> m_InningScores;
    std::vector<BattingRecord> m_Records;
    HomeAway m_PlayerSide = HomeAway::AWAY;
    Engine::OrderedMap<int, Career::ScoreSituationType> m_ScoreSituation;
};

}  // namespace Korvex
