/*
 * Picks a computer pitcher's pitch, course, timing result and target point by weighted random
 * draws. The situation (pitcher type, both hands, runner, outs) is folded into a row id, the row's
 * percentages become weights, and a draw walks along them until it is used up. The course choice
 * takes the pitch's category, and DecidePositionOnStrikeZone then takes the course and the timing
 * result, so callers go in that order. The methods share no state of their own, but their draws
 * come from the match's default random stream, so the number and order of draws affect what later
 * callers get.
 */
#include "src/match/ai/pitcher/PitchingUtil.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/math/Random.h"
#include "src/data/FindRow.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/MatchMasterRecords.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

namespace {

// The smallest positive single-precision value. A weight at or below it, which includes zero and
// negatives, counts as no weight at all.
constexpr float kSmallestPositive = 1.4e-45f;

// Rows are stamina ranks, columns timing results; every rank shares the same shares today.
constexpr float kTimingRateTbl[5][5] = {
    {0.5f, 0.47f, 0.0f, 0.03f, 1.0f}, {0.5f, 0.47f, 0.0f, 0.03f, 1.0f}, {0.5f, 0.47f, 0.0f, 0.03f, 1.0f},
    {0.5f, 0.47f, 0.0f, 0.03f, 1.0f}, {0.5f, 0.47f, 0.0f, 0.03f, 1.0f},
};

// Reads one number of a config list. Without the data manager, or with an index past the end of
// the list, the result is 0, so a weight multiplied by it drops to 0.
float Param(ConfigParameter id, size_t k) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data) return 0.0f;
    const std::vector<float>& values = data->GetConfig(id);
    return k < values.size() ? values[k] : 0.0f;
}

// Each call moves the match's default stream on by one request. Adding, removing or reordering
// calls therefore changes the results of later draws, even where the drawn number is not used.
float DrawRate() {
    return InGameControlManager::I()->GetRandomRate(INT_MAX, InGameControlManager::RandomType::Default);
}

// The fallback model is static because the function returns a reference, which must outlive the
// call. The local Ref to the manager is gone on return too, so something else has to keep the
// loaded model alive while a caller reads it.
const AiDataModel& Data() {
    static const AiDataModel empty;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data && data->AiData() ? *data->AiData() : empty;
}

}  // namespace

// Numbers the rows from 1 in blocks of 16 per pitcher type, halved by pitcher hand, batter hand,
// runner and outs in turn. SliderShoot (3), right-handed pitcher, left-handed batter, runner in
// scoring position, fewer than two outs: 32 + 1 + 8 + 0 + 0 + 1 = 42.
int PitchingUtil::GetCategoryDataId(PitcherType pitcherType, bool isLeftPitcher, bool isLeftBatter,
                                    bool isRunnerInScoringPosition, bool isTwoStrike) {
    // Unknown is 0 and is raised to 1, so a pitcher without a type uses Orthodox's rows.
    const int type = std::clamp(static_cast<int>(pitcherType), 1, 5);
    const int id = 16 * (type - 1) + 1 + (isLeftPitcher ? 0 : 8) + (isLeftBatter ? 0 : 4) +
                   (isRunnerInScoringPosition ? 0 : 2) + (isTwoStrike ? 0 : 1);
    return std::clamp(id, 1, CategoryDataNum);
}

// Here the runner and out flags add when they are true, the opposite of GetCategoryDataId, so the
// two ids cannot share a formula. The category supplies the last 1 to 6, which makes the range 1
// to 96. Right-handed pitcher, left-handed batter, runner, fewer than two outs, Fork (3): 48 + 0 +
// 12 + 0 + 3 = 63.
int PitchingUtil::GetCourseDataId(bool isLeftPitcher, bool isLeftBatter, bool isRunnerInScoringPosition,
                                  bool isTwoStrike, PitchCategoryDS category) {
    return (isLeftPitcher ? 0 : 48) + (isLeftBatter ? 0 : 24) + (isRunnerInScoringPosition ? 12 : 0) +
           (isTwoStrike ? 6 : 0) + static_cast<int>(category);
}

// Maps by name because the course table has its own numbering, in which Straight must be 1 and
// Slider 6. A category without a case of its own is looked up as Straight.
PitchingUtil::PitchCategoryDS PitchingUtil::ConvertToDSID(PitchCategory category) {
    switch (category) {
        case PitchCategory::Slider: return PitchCategoryDS::Slider;
        case PitchCategory::Curve: return PitchCategoryDS::Curve;
        case PitchCategory::Fork: return PitchCategoryDS::Fork;
        case PitchCategory::Sinker: return PitchCategoryDS::Sinker;
        case PitchCategory::Shoot: return PitchCategoryDS::Shoot;
        default: return PitchCategoryDS::Straight;
    }
}

// The four listed levels replace the table's rate instead of scaling it. The value holds per
// pitch, not per family group: at Easy, one straight and three breaking pitches weigh 0.95 + 3 *
// 0.05 = 1.10, so the straight comes up about 86% of the time.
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

// Works in three steps whose order matters: the table's percentage, then the level's replacement,
// then the thinking-type factor. The factor comes last so that it also acts on a weight the level
// has set. A missing row leaves the weight at 0. The result is a relative weight and may exceed 1.
float PitchingUtil::GetRateThrowCategory(PitchingTypeCpuLevel level, const AiDataModel& data, PitchCategory category,
                                         PitcherType pitcherType, bool isLeftPitcher, bool isLeftBatter,
                                         bool isRunnerInScoringPosition, bool isTwoStrike,
                                         PitchingCpuThinkingType thinkingType) {
    const int id = GetCategoryDataId(pitcherType, isLeftPitcher, isLeftBatter, isRunnerInScoringPosition, isTwoStrike);
    float rate = 0.0f;
    if (const CategoryDataModel* row = FindRow(data.categoryData, &CategoryDataModel::id, id)) {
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
    // Each thinking type scales only its own side: entry 1 of the coefficients for breaking balls,
    // entry 0 for straights. Other weights stay as they are, and the shift between them appears
    // once SelectPitchByRate divides the draw over the sum.
    const bool straight = category == PitchCategory::Straight;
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

// Scales the draw by the sum of the weights, so they need not add up to 1. With weights 0.5 and
// 0.3 and a draw of 0.75, r starts at 0.6, passes the first pitch with 0.1 left and stops at the
// second. If all weights are 0, r is 0 and the first pitch of the repertoire is returned.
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
        if (r <= weights[i]) return pitches[i];
        r -= weights[i];
    }
    // Reached with an empty repertoire, or when rounding leaves a trace of r after the last
    // weight.
    return PitchType::Straight;
}

// Gives the course's share as a fraction of 1. A missing row or a value outside the nine courses
// gives 0.
float PitchingUtil::GetRateThrowToCourse(const AiDataModel& data, Course9 course, bool isLeftPitcher, bool isLeftBatter,
                                         bool isRunnerInScoringPosition, bool isTwoStrike, PitchCategory category) {
    const int id =
        GetCourseDataId(isLeftPitcher, isLeftBatter, isRunnerInScoringPosition, isTwoStrike, ConvertToDSID(category));
    const CourseDataModel* row = FindRow(data.courseData, &CourseDataModel::id, id);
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

// Unlike the pitch choice, the draw is not scaled by the sum, so the shares are absolute. With
// RightHigh 0.1 and Right 0.2, a draw of 0.25 passes the first with 0.15 left and stops at Right.
// Without a table row, a draw above 0 runs through all nine courses and ends at the centre.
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

// Stamina 50 gives 5 - 2.5 = 2.5, floored to 2, Half; exactly 80 gives 1, already Much. The clamp
// is needed at the bottom, where stamina 0 gives 5, and for values above 100, which go negative.
PitchingUtil::StaminaRank PitchingUtil::RankOfStamina(int stamina) {
    const int rank = static_cast<int>(std::floor(5.0f - static_cast<float>(stamina) / 20.0f));
    return static_cast<StaminaRank>(std::clamp(rank, 0, 4));
}

PitchingTimingResult PitchingUtil::SelectTimingResult(PitchingCourseCpuLevel level, int stamina) {
    // The level decides only the share of the last timing result; the split among the other four
    // comes from the stamina table. The three top levels share entry 4, and a level without a case
    // keeps a share of 0.
    float miss = 0.0f;
    switch (level) {
        case PitchingCourseCpuLevel::VeryEasy: miss = Param(ConfigParameter::AI_TimingRateCoeffByCpuLevel, 0); break;
        case PitchingCourseCpuLevel::Easy: miss = Param(ConfigParameter::AI_TimingRateCoeffByCpuLevel, 1); break;
        case PitchingCourseCpuLevel::Normal: miss = Param(ConfigParameter::AI_TimingRateCoeffByCpuLevel, 2); break;
        case PitchingCourseCpuLevel::SemiHard: miss = Param(ConfigParameter::AI_TimingRateCoeffByCpuLevel, 3); break;
        case PitchingCourseCpuLevel::Hard:
        case PitchingCourseCpuLevel::VeryHard:
        case PitchingCourseCpuLevel::Strongest: miss = Param(ConfigParameter::AI_TimingRateCoeffByCpuLevel, 4); break;
        default: break;
    }
    return SelectTimingResultByRate(DrawRate(), miss, stamina);
}

// The first four columns of a table row add up to 1 and the fifth is 1, so after weighting by
// missShare the total stays 1 and the draw needs no scaling. Keep that sum when editing the table.
// With missShare 0.2 the weights are 0.4, 0.376, 0, 0.024 and 0.2, so a draw of 0.79 ends at index
// 3. The index is cast directly, so the columns must follow the order of PitchingTimingResult.
PitchingTimingResult PitchingUtil::SelectTimingResultByRate(float rate, float missShare, int stamina) {
    const auto& row = kTimingRateTbl[static_cast<int>(RankOfStamina(stamina))];
    const float weights[5] = {(1.0f - missShare) * row[0], (1.0f - missShare) * row[1], (1.0f - missShare) * row[2],
                              (1.0f - missShare) * row[3], missShare * row[4]};
    for (int i = 0; i < 5; ++i) {
        rate -= weights[i];
        if (rate <= 0.0f) return static_cast<PitchingTimingResult>(i);
    }
    return PitchingTimingResult::Miss;
}

// Indexed by Course9, so the order must match the enum: three cells from high to low for each
// column, starting with the right one, which lies at positive x. Each corner is the cell's
// smallest x and largest y, in a zone that runs from -1 to 1 on both axes.
const std::array<Vector2, 9> PitchingUtil::Course9TopLeft = {
    Vector2(0.33333334f, 1.0f),  Vector2(0.33333334f, 0.33333334f),  Vector2(0.33333334f, -0.33333334f),
    Vector2(-0.33333334f, 1.0f), Vector2(-0.33333334f, 0.33333334f), Vector2(-0.33333334f, -0.33333334f),
    Vector2(-1.0f, 1.0f),        Vector2(-1.0f, 0.33333334f),        Vector2(-1.0f, -0.33333334f),
};

// The draws go into named values, x first, because C++ does not fix the order in which constructor
// arguments in parentheses are evaluated. A draw of 0 gives the upper edge of the range and a draw
// of 1 the lower.
Vector2 PitchingUtil::SelectPositionInRange(const Vector2& center, const Vector2& size) {
    const float u1 = DrawRate();
    const float u2 = DrawRate();
    return Vector2(center.x + size.x * (0.5f - u1), center.y + size.y * (0.5f - u2));
}

Vector2 PitchingUtil::SelectPositionInCourse9(Course9 course) {
    const float u1 = DrawRate();
    const float u2 = DrawRate();
    // The bounds-checked lookup throws for Num or a negative course. From the corner, x grows and
    // y falls, so for the centre cell two draws of 0.5 give (-1/3 + 1/3, 1/3 - 1/3) = (0, 0).
    const Vector2 corner = Course9TopLeft.at(static_cast<size_t>(course));
    return Vector2(corner.x + u1 * 0.6666667f, corner.y - u2 * 0.6666667f);
}

// Rebuilds the enum value from its layout, 3 per column and 1 per row: (0.5, -0.5) gives 0 + 2,
// RightLow. A point exactly on a third belongs to the middle column or row, and a point outside
// the zone gets the nearest outer cell.
Course9 PitchingUtil::FindCourse9(const Vector2& point) {
    constexpr float third = 0.33333334f;
    const int column = point.x > third ? 0 : (point.x < -third ? 6 : 3);
    const int row = point.y > third ? 0 : (point.y < -third ? 2 : 1);
    return static_cast<Course9>(column + row);
}

bool PitchingUtil::IsRunnerInScoringPosition() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return false;
    return characters->GetRunnerBeginningOccupyBase(BaseType::Third) ||
           characters->GetRunnerBeginningOccupyBase(BaseType::Second);
}

bool PitchingUtil::IsTwoStrike() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return book && book->Out() == 2;
}

PitchType PitchingUtil::SelectPitch(PitchingTypeCpuLevel level, const PitcherControllerSkelton& pitcher,
                                    const GameCharacterController& batter, bool isRunnerInScoringPosition,
                                    bool isTwoStrike) {
    // Without player data the type is Unknown, which GetCategoryDataId treats as Orthodox.
    const auto pitcherType =
        pitcher.MyData() ? static_cast<PitcherType>(pitcher.MyData()->PitcherType()) : PitcherType::Unknown;
    return SelectPitch(level, pitcher.MyPitchs(), pitcherType, pitcher.IsCurrentLeftHandPitching(),
                       batter.IsCurrentLeftHandBatting(), isRunnerInScoringPosition, isTwoStrike);
}

Course9 PitchingUtil::SelectCourse9(const PitcherControllerSkelton& pitcher, const GameCharacterController& batter,
                                    bool isRunnerInScoringPosition, bool isTwoStrike, PitchCategory category) {
    return SelectCourse9(pitcher.IsCurrentLeftHandPitching(), batter.IsCurrentLeftHandBatting(),
                         isRunnerInScoringPosition, isTwoStrike, category);
}

namespace {

// One third is the distance from the zone's middle to the edge of the centre cell, two thirds a
// cell's width, and two ninths the width of one aggressiveness band within an outer cell.
constexpr float kOneThird = 0.33333334f;
constexpr float kTwoThirds = 0.6666667f;
constexpr float kTwoNinths = 0.22222222f;

// The ends may be given in descending order; t is held to 0 to 1, so the result stays between
// them.
float ClampedLerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

bool DrawCoin() {
    return InGameControlManager::I()->GetRandomBool(InGameControlManager::RandomType::Default);
}

Vector2 TimingOffset(PitchingTimingResult timing) {
    const Ref<InGameManager> manager = InGameManager::I();
    return manager ? manager->CalcAddPositionFromTiming(timing) : Vector2(0.0f, 0.0f);
}

bool IsRightColumn(Course9 course) {
    return course == Course9::RightHigh || course == Course9::Right || course == Course9::RightLow;
}
bool IsLeftColumn(Course9 course) {
    return course == Course9::LeftHigh || course == Course9::Left || course == Course9::LeftLow;
}
bool IsHighRow(Course9 course) {
    return course == Course9::RightHigh || course == Course9::High || course == Course9::LeftHigh;
}
bool IsLowRow(Course9 course) {
    return course == Course9::RightLow || course == Course9::Low || course == Course9::LeftLow;
}

}  // namespace

Vector2 PitchingUtil::DecidePositionOnStrikeZone(Course9 course, CourseAggressivity aggressivity,
                                                 PitchingTimingResult timing, bool isLeftPitcher) {
    if (aggressivity == CourseAggressivity::GreateStrong || aggressivity == CourseAggressivity::GreateStrongBall) {
        return DecidePositionOnStrikeZoneForGreateStrong(course, aggressivity, timing, isLeftPitcher);
    }
    return DecidePositionOnStrikeZoneForNormal(course, aggressivity, timing, isLeftPitcher);
}

// Places the ball in a band two ninths wide whose distance from the centre cell grows with the
// aggressiveness. Measured from the middle, None covers 1/3 to 5/9, Strong 7/9 to 1, and Ball 1 to
// 11/9, just outside the zone. The centre course ignores aggressiveness, timing and hand.
Vector2 PitchingUtil::DecidePositionOnStrikeZoneForNormal(Course9 course, CourseAggressivity aggressivity,
                                                          PitchingTimingResult timing, bool isLeftPitcher) {
    if (course == Course9::Center) {
        const float u1 = DrawRate();
        const float u2 = DrawRate();
        return Vector2((u1 - 0.5f) * kTwoThirds, (u2 - 0.5f) * kTwoThirds);
    }
    float depth = 0.0f;
    switch (aggressivity) {
        case CourseAggressivity::None: depth = 0.22222222f; break;
        case CourseAggressivity::Bit: depth = 0.44444445f; break;
        case CourseAggressivity::Strong: depth = 0.6666667f; break;
        case CourseAggressivity::Ball: depth = 0.8888889f; break;
        default: break;
    }
    Vector2 point(0.0f, 0.0f);
    const int index = static_cast<int>(course);
    if (index >= 0 && index < 9) {
        const float u1 = DrawRate();
        const float u2 = DrawRate();
        // The coin picks the axis that carries the band; the other axis may lie anywhere from the
        // cell's inner edge to the full depth. It is drawn even for the four side courses that
        // overwrite it, so removing that draw would shift the ones after it.
        bool coin = DrawCoin();
        if (course == Course9::Right || course == Course9::Left) coin = true;
        if (course == Course9::High || course == Course9::Low) coin = false;
        // For RightHigh at Strong with both draws 0.5 and the coin true, mainDepth is 0.667 -
        // 0.111 = 0.556 and sideDepth 0.333, so the point is (0.889, 0.667) before the timing
        // offset.
        const float mainDepth = depth - kTwoNinths * u1;
        const float sideDepth = depth * u2;
        if (IsRightColumn(course)) {
            point.x = kOneThird + (coin ? mainDepth : sideDepth);
        } else if (IsLeftColumn(course)) {
            point.x = -(kOneThird + (coin ? mainDepth : sideDepth));
        } else {
            point.x = (DrawRate() - 0.5f) * kTwoThirds;
        }
        if (IsHighRow(course)) {
            point.y = kOneThird + (coin ? sideDepth : mainDepth);
        } else if (IsLowRow(course)) {
            point.y = -(kOneThird + (coin ? sideDepth : mainDepth));
        } else {
            point.y = (DrawRate() - 0.5f) * kTwoThirds;
        }
    }
    // The offset is added before the mirroring, so for a left-handed pitcher its x part is flipped
    // along with the aim.
    const Vector2 offset = TimingOffset(timing);
    point.x += offset.x;
    point.y += offset.y;
    if (isLeftPitcher) point.x = -point.x;
    return point;
}

// Aims along the zone's border instead of in a band. The timing offset sets the distance from the
// edge here and is not added again at the end. The centre course spreads over -2/3 to 2/3, twice
// the width of its cell.
Vector2 PitchingUtil::DecidePositionOnStrikeZoneForGreateStrong(Course9 course, CourseAggressivity aggressivity,
                                                                PitchingTimingResult timing, bool isLeftPitcher) {
    if (course == Course9::Center) {
        const float u1 = DrawRate();
        const float u2 = DrawRate();
        return Vector2(ClampedLerp(-kTwoThirds, kTwoThirds, u1), ClampedLerp(-kTwoThirds, kTwoThirds, u2));
    }
    const Vector2 offset = TimingOffset(timing);
    // Only the size of the offset counts, not its direction. With an x offset of -0.1 the Right
    // course lands at x = 0.9, inside the edge; GreateStrongBall flips the sign and gives 1.1,
    // outside it. A zero offset puts both exactly on the edge.
    float p = std::abs(offset.x);
    float q = std::abs(offset.y);
    if (aggressivity == CourseAggressivity::GreateStrongBall) {
        p = -p;
        q = -q;
    }
    Vector2 point(0.0f, 0.0f);
    // Corners toss a coin between their two edges; the sides have one edge and no coin.
    const bool corner = course == Course9::RightHigh || course == Course9::RightLow || course == Course9::LeftHigh ||
                        course == Course9::LeftLow;
    const bool coin = corner ? DrawCoin() : false;
    // A value outside the nine courses draws nothing and leaves the point at (0, 0).
    const float u = (static_cast<int>(course) >= 0 && static_cast<int>(course) < 9) ? DrawRate() : 0.0f;
    switch (course) {
        case Course9::RightHigh:
            // With the coin true the ball sits at the side edge and u moves it vertically within
            // the corner; with it false it sits at the top or bottom edge and u moves it sideways.
            // The other corners mirror this.
            point = coin ? Vector2(1.0f - p, ClampedLerp(kTwoThirds, 1.0f, u))
                         : Vector2(ClampedLerp(1.0f, kTwoThirds, u), 1.0f - q);
            break;
        case Course9::Right: point = Vector2(1.0f - p, ClampedLerp(-1.0f, 1.0f, u)); break;
        case Course9::RightLow:
            point = coin ? Vector2(1.0f - p, ClampedLerp(-kTwoThirds, -1.0f, u))
                         : Vector2(ClampedLerp(1.0f, kTwoThirds, u), q - 1.0f);
            break;
        case Course9::High: point = Vector2(ClampedLerp(-1.0f, 1.0f, u), 1.0f - q); break;
        case Course9::Low: point = Vector2(ClampedLerp(-1.0f, 1.0f, u), q - 1.0f); break;
        case Course9::LeftHigh:
            point = coin ? Vector2(p - 1.0f, ClampedLerp(kTwoThirds, 1.0f, u))
                         : Vector2(ClampedLerp(-1.0f, -kTwoThirds, u), 1.0f - q);
            break;
        case Course9::Left: point = Vector2(p - 1.0f, ClampedLerp(-1.0f, 1.0f, u)); break;
        case Course9::LeftLow:
            point = coin ? Vector2(p - 1.0f, ClampedLerp(-kTwoThirds, -1.0f, u))
                         : Vector2(ClampedLerp(-1.0f, -kTwoThirds, u), q - 1.0f);
            break;
        default: break;
    }
    if (isLeftPitcher) point.x = -point.x;
    return point;
}

// The three weights need no fixed total, since the draw runs up to their sum. With 50, 30 and 20,
// a value of 45 means no error, 70 a point within 0.8 of the middle on both axes, and 90 a point
// off the zone.
Vector2 PitchingUtil::GetRandomMissPitchRate(const GameParameterConfigData& config) {
    const float total = config.param1 + config.param2 + config.param3;
    // The kind of miss is presentation: the engine's general generator, not the match's streams.
    const float v = Engine::Random::Range(0.0f, total);
    if (v <= config.param1) return Vector2(0.0f, 0.0f);
    const Ref<InGameControlManager> control = InGameControlManager::I();
    const auto draw = [&control] { return control->GetRandomFloat(InGameControlManager::RandomType::Default); };
    if (v <= config.param1 + config.param2) {
        const float f1 = draw();
        const float f2 = draw();
        return Vector2(ClampedLerp(-0.8f, 0.8f, f1), ClampedLerp(-0.8f, 0.8f, f2));
    }
    const Ref<InGameManager> manager = InGameManager::I();
    // The cursor area's rate minus 1 is how far it reaches past the zone's edge, 0.25 without a
    // manager.
    const float width = (manager ? manager->WidthCursorMoveAreaRate() : 1.25f) - 1.0f;
    const float height = (manager ? manager->HeightCursorMoveAreaRate() : 1.25f) - 1.0f;
    const float f1 = draw();
    const float f2 = draw();
    const float x = 1.0f + ClampedLerp(-width, width, f1);
    const float y = ClampedLerp(-height, height, f2);
    // Pushing y outward by 1 keeps it from landing between the top and bottom edges: 0.1 becomes
    // 1.1 and -0.1 becomes -1.1. With a reach of 0.25, x lies between 0.75 and 1.25.
    return Vector2(x, y >= 0.0f ? y + 1.0f : y - 1.0f);
}

}  // namespace Korvex::AI
