/*
 * Derives match totals, batting counts and score situations from the raw lists of a simulated
 * match, and maps a fielding or pitching position to a career role. The run, hit and error totals
 * all go through SumInnings, and the winner is read from the run totals. ScoreSituation combines
 * those partial sums with each at-bat and leaves the verdict to Classify. Nothing is cached, so
 * every call works from the lists as they stand.
 */
#include "src/data/records/CareerRecords.h"

#include <algorithm>

#include "src/data/baseball/GameSpec.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CareerSceneData.h"

namespace Korvex {

namespace {

using Career::ScoreSituationType;

// Innings are counted from 0 here, so the last one has the index InningMax - 1.
constexpr int kLastInning = GameSpec::InningMax - 1;

// Adds up the first `innings` entries of each row. A missing row or a short one adds nothing, so
// {1, 0, 2, 4} with 3 innings gives 3 and an absent row gives 0.
CareerOverviewModel::Totals SumInnings(const std::vector<std::vector<int>>& rows, int innings) {
    CareerOverviewModel::Totals totals{};
    for (size_t side = 0; side < totals.size() && side < rows.size(); ++side) {
        for (int inning = 0; inning < innings && inning < std::ssize(rows[side]); ++inning) {
            totals[side] += rows[side][inning];
        }
    }
    return totals;
}

int CountResults(const std::vector<BattingData>& atBats, bool (*test)(BattingResultType)) {
    return static_cast<int>(std::ranges::count_if(atBats, test, &BattingData::BattingResultType));
}

// Compares the score before and after the at-bat, from the batting side's view. Behind 2 to 3, one
// run gives Even and two give Reverse; from 3 to 3, one run gives Winning.
ScoreSituationType Classify(int mine, int theirs, const BattingData& atBat) {
    const int after = mine + atBat.Rbi();
    // This must come before the tie test below, or a run that breaks 0 to 0 would count as
    // Winning.
    if (mine == 0 && theirs == 0) {
        return after > 0 && atBat.Inning < kLastInning ? ScoreSituationType::First : ScoreSituationType::None;
    }
    if (mine < theirs && after >= theirs) {
        return after > theirs ? ScoreSituationType::Reverse : ScoreSituationType::Even;
    }
    return mine == theirs && after > theirs ? ScoreSituationType::Winning : ScoreSituationType::None;
}

}  // namespace

REGISTER(CareerMatchModel)
REGISTER(CareerScheduleModel)
REGISTER(UserCareerModel)
REGISTER(CareerOverviewModel)
REGISTER(CareerInstructionModel)
REGISTER(CareerTicketModel)
REGISTER(ResultRankModel)
REGISTER(CareerCharaTitleRankingModel)
REGISTER(CareerScore)
REGISTER(UserCareerSaveDataModel)
REGISTER(UserCareerServerSaveDataModel)
REGISTER(CareerTermModel)
REGISTER(CareerTeamModel)
REGISTER(CareerGameModel)

Career::CareerPosition UserCareerModel::CareerPosition() const {
    using enum Career::CareerPosition;
    if (InGameExtension::IsFielder(position)) {
        return InGameExtension::IsBench(position) ? Batter : PinchHitter;
    }
    if (InGameExtension::IsStarter(position)) {
        return Starter;
    }
    if (InGameExtension::IsReliever(position)) {
        return Reliever;
    }
    // A position that passes none of the tests falls back to Batter.
    return InGameExtension::IsCloser(position) ? Closer : Batter;
}

CareerOverviewModel::Totals CareerOverviewModel::R() const {
    return SumInnings(scoreList, GameSpec::InningMax);
}

CareerOverviewModel::Totals CareerOverviewModel::H() const {
    return SumInnings(hitList, GameSpec::InningMax);
}

CareerOverviewModel::Totals CareerOverviewModel::E() const {
    return SumInnings(errorList, GameSpec::InningMax);
}

CareerOverviewModel::Totals CareerOverviewModel::GetCurrentR(int inning) const {
    return SumInnings(scoreList, inning);
}

HomeAway CareerOverviewModel::WinSide() const {
    const auto [away, home] = R();
    // A level score has no winner, and neither does a match whose score rows are empty, since both
    // totals are then 0.
    if (away == home) {
        return HomeAway::Neither;
    }
    return home > away ? HomeAway::HOME : HomeAway::AWAY;
}

bool CareerOverviewModel::IsSayonara() const {
    return WinSide() == HomeAway::HOME;
}

std::vector<BattingResultType> CareerOverviewModel::BattingResult() const {
    std::vector<BattingResultType> results;
    std::ranges::transform(battingDataList, std::back_inserter(results), &BattingData::BattingResultType);
    return results;
}

Engine::OrderedMap<int, ScoreSituationType> CareerOverviewModel::ScoreSituation() const {
    Engine::OrderedMap<int, ScoreSituationType> situations;
    for (const BattingData& atBat : battingDataList) {
        // Later innings are treated as the last one, which keeps the partial sums within the
        // innings that R covers.
        const int inning = std::clamp(atBat.Inning, 0, kLastInning);
        // GetCurrentR takes a count, so passing the index leaves the current inning out. For a
        // home at-bat with index 2, this sums innings 0 and 1, while the visitors' sum below also
        // takes in inning 2.
        const int mine = GetCurrentR(inning)[isHome ? 1 : 0];
        // The home side bats after the visitors' half of the same inning.
        const int theirs = isHome ? GetCurrentR(inning + 1)[0] : GetCurrentR(inning)[1];
        situations[atBat.BattingId] = Classify(mine, theirs, atBat);
    }
    return situations;
}

int CareerOverviewModel::Hit() const {
    return CountResults(battingDataList, InGameExtension::IsHit);
}

int CareerOverviewModel::AtBat() const {
    return CountResults(battingDataList, InGameExtension::IsAnOfficialAtBat);
}

int CareerOverviewModel::Homerun() const {
    return CountResults(battingDataList, InGameExtension::IsHomeRun);
}

int CareerOverviewModel::Rbi() const {
    int runs = 0;
    for (const BattingData& atBat : battingDataList) {
        // Runs that score on a result without RBI credit are left out.
        runs += InGameExtension::IsWithRbi(atBat.BattingResultType) ? atBat.AddedScore() : 0;
    }
    return runs;
}

// The scene's CurrentScheduleId becomes currentDayId. The other fields, beforeCondition and
// dayStatus among them, keep their values.
void UserCareerSaveDataModel::ApplyCareerSceneData(const CareerSceneData& scene) {
    mode = scene.Mode;
    currentDayId = scene.CurrentScheduleId;
    condition = scene.Condition;
}

}  // namespace Korvex
