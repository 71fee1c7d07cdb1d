/*
 * Chooses what the CPU pitcher throws, where and how well timed, by weighted random draws. Pitch
 * and course weights come from data rows whose ids encode handedness, runners and strikes, while
 * timing shares come from a built-in table and config values. Each of these three choices pairs a
 * function that draws one rate with a ByRate function that walks the weights with it, so the same
 * rate, data and config give the same result. The order of Course9 is shared by the course walk,
 * the corner table and the point lookup, so they must change together.
 */
#include "src/match/ai/PitchingUtil.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "src/data/records/MatchMasterRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameControlManager.h"
#include "src/match/rules/InGameExtension.h"

namespace Korvex::AI {

namespace {

constexpr float kSmallestPositive = 1.4e-45f;

// Rows are stamina ranks, columns timing results; every rank shares the same shares today.
constexpr float kTimingRateTbl[5][5] = {
    {0.5f, 0.47f, 0.0f, 0.03f, 1.0f}, {0.5f, 0.47f, 0.0f, 0.03f, 1.0f}, {0.5f, 0.47f, 0.0f, 0.03f, 1.0f},
    {0.5f, 0.47f, 0.0f, 0.03f, 1.0f}, {0.5f, 0.47f, 0.0f, 0.03f, 1.0f},
};

// Gives 0 when the manager or the entry is absent. As a thinking coefficient that removes the
// favoured pitch's weight rather than leaving it unscaled; as a miss share it gives Miss no
// weight.
float Param(ConfigParameter id, size_t k) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data) return 0.0f;
    const std::vector<float>& values = data->GetConfig(id);
    return k < values.size() ? values[k] : 0.0f;
}

// Needs a live InGameControlManager; unlike Param and Data it has no fallback.
float DrawRate() {
    return InGameControlManager::I()->GetRandomRate(INT_MAX, InGameControlManager::RandomType::Default);
}

const AiDataModel& Data() {
    static const AiDataModel empty;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data && data->AiData() ? *data->AiData() : empty;
}

// The first row wins when ids repeat. The pointer leads into the vector, so it holds only while
// that vector is unchanged.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, int id) {
    for (const Row& row : rows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

}  // namespace

// Ids run from 1 to 80, sixteen per pitcher type, and a true flag adds nothing. Type 2 with a
// right-handed pitcher, a left-handed batter, no runner in scoring position and two strikes gives
// 16 + 1 + 8 + 0 + 2 + 0 = 27.
int PitchingUtil::GetCategoryDataId(PitcherType pitcherType, bool isLeftPitcher, bool isLeftBatter,
                                    bool isRunnerInScoringPosition, bool isTwoStrike) {
    const int type = std::clamp(static_cast<int>(pitcherType), 1, 5);
    const int id = 16 * (type - 1) + 1 + (isLeftPitcher ? 0 : 8) + (isLeftBatter ? 0 : 4) +
                   (isRunnerInScoringPosition ? 0 : 2) + (isTwoStrike ? 0 : 1);
    return std::clamp(id, 1, CategoryDataNum);
}

// Here a true runner or strike flag adds to the id, the reverse of GetCategoryDataId. Each
// situation owns a block of six ids, one per PitchCategoryDS value: a left-handed pitcher, a
// right-handed batter, a runner in scoring position and fewer than two strikes start from 24 + 12
// = 36.
int PitchingUtil::GetCourseDataId(bool isLeftPitcher, bool isLeftBatter, bool isRunnerInScoringPosition,
                                  bool isTwoStrike, PitchCategoryDS category) {
    return (isLeftPitcher ? 0 : 48) + (isLeftBatter ? 0 : 24) + (isRunnerInScoringPosition ? 12 : 0) +
           (isTwoStrike ? 6 : 0) + static_cast<int>(category);
}

PitchingUtil::PitchCategoryDS PitchingUtil::ConvertToDSID(PitchCategory category) {
    switch (category) {
        case PitchCategory::Slider: return PitchCategoryDS::Slider;
        case PitchCategory::Curve: return PitchCategoryDS::Curve;
        case PitchCategory::Fork: return PitchCategoryDS::Fork;
        case PitchCategory::Sinker: return PitchCategoryDS::Sinker;
        case PitchCategory::Shoot: return PitchCategoryDS::Shoot;
        // Any other category borrows the Straight course row, although GetRateThrowCategory gives
        // it no weight.
        default: return PitchCategoryDS::Straight;
    }
}

// The fixed values replace each pitch's own weight and are not shared out among breaking balls. On
// Easy, a straight and two breaking balls weigh 0.95, 0.05 and 0.05, so the straight comes up
// about 90% of the time, not 95%.
float PitchingUtil::GetAppliedCpuLevelThrowCategoryRate(float rate, PitchingTypeCpuLevel level,
                                                        PitchCategory category) {
    const bool straight = category == PitchCategory::Straight;
    switch (level) {
        case PitchingTypeCpuLevel::VeryEasy: return straight ? 1.0f : 0.0f;
        case PitchingTypeCpuLevel::BreakingBallOnly: return straight ? 0.0f : 1.0f;
        case PitchingTypeCpuLevel::Easy: return straight ? 0.95f : 0.05f;
        case PitchingTypeCpuLevel::Easy2: return straight ? 0.9f : 0.1f;
        default: return rate;
    }
}

float PitchingUtil::GetRateThrowCategory(PitchingTypeCpuLevel level, const AiDataModel& data, PitchCategory category,
                                         PitcherType pitcherType, bool isLeftPitcher, bool isLeftBatter,
                                         bool isRunnerInScoringPosition, bool isTwoStrike,
                                         PitchingCpuThinkingType thinkingType) {
    const int id = GetCategoryDataId(pitcherType, isLeftPitcher, isLeftBatter, isRunnerInScoringPosition, isTwoStrike);
    float rate = 0.0f;
    if (const CategoryDataModel* row = FindRow(data.categoryData, id)) {
        switch (category) {
            case PitchCategory::Straight: rate = row->straight / 100.0f; break;
            case PitchCategory::Slider: rate = row->slider / 100.0f; break;
            case PitchCategory::Curve: rate = row->curve / 100.0f; break;
            case PitchCategory::Fork: rate = row->fork / 100.0f; break;
            case PitchCategory::Sinker: rate = row->sinker / 100.0f; break;
            case PitchCategory::Shoot: rate = row->shoot / 100.0f; break;
            default: break;
        }
    }
    // A pitch the data gives no weight is never forced by the level.
    if (rate <= kSmallestPositive) {
        rate = 0.0f;
    } else {
        rate = GetAppliedCpuLevelThrowCategoryRate(rate, level, category);
    }
    const bool straight = category == PitchCategory::Straight;
    // Applied after the level, so a weight the level set to 0 stays 0 whatever the coefficient.
    if (thinkingType == PitchingCpuThinkingType::BreakingBall && !straight) {
        rate *= Param(ConfigParameter::AI_PitchingThinkingCoeff, 1);
    } else if (thinkingType == PitchingCpuThinkingType::Straight && straight) {
        rate *= Param(ConfigParameter::AI_PitchingThinkingCoeff, 0);
    }
    return rate;
}

PitchType PitchingUtil::SelectPitch(PitchingTypeCpuLevel level, const std::vector<PitchType>& pitches,
                                    PitcherType pitcherType, bool isLeftPitcher, bool isLeftBatter,
                                    bool isRunnerInScoringPosition, bool isTwoStrike) {
    const PitchingCpuThinkingType thinking = InGameManager::GameSettings()->PitchingCpuThinkingType;
    // Reading the weights draws nothing, so the one draw may come first.
    const float rate = DrawRate();
    return SelectPitchByRate(rate, level, pitches, pitcherType, isLeftPitcher, isLeftBatter, isRunnerInScoringPosition,
                             isTwoStrike, thinking);
}

PitchType PitchingUtil::SelectPitchByRate(float rate, PitchingTypeCpuLevel level, const std::vector<PitchType>& pitches,
                                          PitcherType pitcherType, bool isLeftPitcher, bool isLeftBatter,
                                          bool isRunnerInScoringPosition, bool isTwoStrike,
                                          PitchingCpuThinkingType thinkingType) {
    const AiDataModel& data = Data();
    std::vector<float> weights;
    float sum = 0.0f;
    for (const PitchType pitch : pitches) {
        weights.push_back(GetRateThrowCategory(level, data, InGameExtension::Category(pitch), pitcherType,
                                               isLeftPitcher, isLeftBatter, isRunnerInScoringPosition, isTwoStrike,
                                               thinkingType));
        sum += weights.back();
    }
    float r = sum * rate;
    for (size_t i = 0; i < pitches.size(); ++i) {
        // The comparison includes equality, so when all weights are 0 the first pitch in the list
        // is returned.
        if (r <= weights[i]) return pitches[i];
        r -= weights[i];
    }
    // Reached with an empty list or when rounding leaves a remainder, so the result may be a pitch
    // that is not in the list.
    return PitchType::Straight;
}

float PitchingUtil::GetRateThrowToCourse(const AiDataModel& data, Course9 course, bool isLeftPitcher, bool isLeftBatter,
                                         bool isRunnerInScoringPosition, bool isTwoStrike, PitchCategory category) {
    const int id =
        GetCourseDataId(isLeftPitcher, isLeftBatter, isRunnerInScoringPosition, isTwoStrike, ConvertToDSID(category));
    const CourseDataModel* row = FindRow(data.courseData, id);
    // A missing row gives every course weight 0, which SelectCourse9ByRate turns into Center for
    // any positive rate.
    if (!row) return 0.0f;
    switch (course) {
        case Course9::RightHigh: return row->rightHigh / 100.0f;
        case Course9::Right: return row->right / 100.0f;
        case Course9::RightLow: return row->rightLow / 100.0f;
        case Course9::High: return row->high / 100.0f;
        case Course9::Center: return row->center / 100.0f;
        case Course9::Low: return row->low / 100.0f;
        case Course9::LeftHigh: return row->leftHigh / 100.0f;
        case Course9::Left: return row->left / 100.0f;
        case Course9::LeftLow: return row->leftLow / 100.0f;
        default: return 0.0f;
    }
}

Course9 PitchingUtil::SelectCourse9(bool isLeftPitcher, bool isLeftBatter, bool isRunnerInScoringPosition,
                                    bool isTwoStrike, PitchCategory category) {
    const float rate = DrawRate();
    return SelectCourse9ByRate(rate, Data(), isLeftPitcher, isLeftBatter, isRunnerInScoringPosition, isTwoStrike,
                               category);
}

// Unlike the pitch choice, the rate is not scaled, so the nine weights are expected to add up to
// 1. If they reach only 0.9, rates above 0.9 run past the loop and add to Center's share.
Course9 PitchingUtil::SelectCourse9ByRate(float rate, const AiDataModel& data, bool isLeftPitcher, bool isLeftBatter,
                                          bool isRunnerInScoringPosition, bool isTwoStrike, PitchCategory category) {
    for (int i = 0; i < static_cast<int>(Course9::Num); ++i) {
        const auto course = static_cast<Course9>(i);
        const float weight = GetRateThrowToCourse(data, course, isLeftPitcher, isLeftBatter, isRunnerInScoringPosition,
                                                  isTwoStrike, category);
        if (rate <= weight) return course;
        rate -= weight;
    }
    return Course9::Center;
}

// Rank 0 is the freshest. Stamina 81 gives floor(0.95) = 0, 80 gives 1 and 20 gives 4; the clamp
// brings 0, which would give 5, back into the five table rows.
PitchingUtil::StaminaRank PitchingUtil::RankOfStamina(int stamina) {
    const int rank = static_cast<int>(std::floor(5.0f - static_cast<float>(stamina) / 20.0f));
    return static_cast<StaminaRank>(std::clamp(rank, 0, 4));
}

PitchingTimingResult PitchingUtil::SelectTimingResult(PitchingCourseCpuLevel level, int stamina) {
    float miss = 0.0f;
    switch (level) {
        case PitchingCourseCpuLevel::VeryEasy: miss = Param(ConfigParameter::AI_TimingRateCoeffByCpuLevel, 0); break;
        case PitchingCourseCpuLevel::Easy: miss = Param(ConfigParameter::AI_TimingRateCoeffByCpuLevel, 1); break;
        case PitchingCourseCpuLevel::Normal: miss = Param(ConfigParameter::AI_TimingRateCoeffByCpuLevel, 2); break;
        case PitchingCourseCpuLevel::SemiHard: miss = Param(ConfigParameter::AI_TimingRateCoeffByCpuLevel, 3); break;
        // The top three levels share one miss share, so they do not differ in timing.
        case PitchingCourseCpuLevel::Hard:
        case PitchingCourseCpuLevel::VeryHard:
        case PitchingCourseCpuLevel::Strongest: miss = Param(ConfigParameter::AI_TimingRateCoeffByCpuLevel, 4); break;
        default: break;
    }
    return SelectTimingResultByRate(DrawRate(), miss, stamina);
}

// The first four shares of a row add up to 1 and are shrunk to make room for missShare. At 0.2 the
// weights are 0.4, 0.376, 0, 0.024 and 0.2, so a rate of 0.5 leaves 0.1 after the first and ends
// on index 1.
PitchingTimingResult PitchingUtil::SelectTimingResultByRate(float rate, float missShare, int stamina) {
    const auto& row = kTimingRateTbl[static_cast<int>(RankOfStamina(stamina))];
    const float weights[5] = {(1.0f - missShare) * row[0], (1.0f - missShare) * row[1], (1.0f - missShare) * row[2],
                              (1.0f - missShare) * row[3], missShare * row[4]};
    for (int i = 0; i < 5; ++i) {
        rate -= weights[i];
        // A weight of 0 at index 2 can never be picked, since a rate still positive before it
        // stays positive.
        if (rate <= 0.0f) return static_cast<PitchingTimingResult>(i);
    }
    return PitchingTimingResult::Miss;
}

// Each entry is the corner with the smallest x and the largest y of a cell 2/3 wide in the square
// from -1 to 1. The index is 3 * column + row, with x falling by column and y falling by row, as
// FindCourse9 computes it.
const std::array<Vector2, 9> PitchingUtil::Course9TopLeft = {
    Vector2(0.33333334f, 1.0f),  Vector2(0.33333334f, 0.33333334f),  Vector2(0.33333334f, -0.33333334f),
    Vector2(-0.33333334f, 1.0f), Vector2(-0.33333334f, 0.33333334f), Vector2(-0.33333334f, -0.33333334f),
    Vector2(-1.0f, 1.0f),        Vector2(-1.0f, 0.33333334f),        Vector2(-1.0f, -0.33333334f),
};

// The size is the full extent, not a half: with center 0 and size 2, a draw of 0.25 gives 0.5, and
// draws from 0 to 1 span 1 down to -1.
Vector2 PitchingUtil::SelectPositionInRange(const Vector2& center, const Vector2& size) {
    const float u1 = DrawRate();
    const float u2 = DrawRate();
    return Vector2(center.x + size.x * (0.5f - u1), center.y + size.y * (0.5f - u2));
}

Vector2 PitchingUtil::SelectPositionInCourse9(Course9 course) {
    // Drawing in separate statements fixes which draw goes to x and which to y; C++ leaves the
    // evaluation order of constructor arguments open.
    const float u1 = DrawRate();
    const float u2 = DrawRate();
    const Vector2 corner = Course9TopLeft.at(static_cast<size_t>(course));
    // Moves right and down from the corner: index 4 with both draws at 0.5 lands on the middle,
    // (0, 0).
    return Vector2(corner.x + u1 * 0.6666667f, corner.y - u2 * 0.6666667f);
}

// Points outside the square fall into the nearest outer cell, and points exactly on a dividing
// line go to the middle column or row. For (0.5, -0.9) the column gives 0 and the row 2, so the
// result is index 2.
Course9 PitchingUtil::FindCourse9(const Vector2& point) {
    constexpr float third = 0.33333334f;
    const int column = point.x > third ? 0 : (point.x < -third ? 6 : 3);
    const int row = point.y > third ? 0 : (point.y < -third ? 2 : 1);
    return static_cast<Course9>(column + row);
}

}  // namespace Korvex::AI
