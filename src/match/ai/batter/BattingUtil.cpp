/*
 * Turns the pitch, the score and table rows into the computer batter's choices, keeping no state
 * beyond a constant course table. Swinging and missing share one shape: find a row of chances by
 * id, read the chance for the course the pitch crosses, add configured bonuses, bend the sum by
 * CPU level and compare it with a random draw. For contact, timing and course make a score rate,
 * which sets a bell curve for the pitch type, and a draw on that curve gives the offset. Early
 * returns take no draw, so moving or adding one shifts the draws that follow.
 */
#include "src/match/ai/batter/BattingUtil.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "src/data/FindRow.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/records/MatchMasterRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/batter/BatterServices.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"

namespace Korvex::AI {

namespace {

// Thirds of the zone's half-size: the course table cuts a quarter of the zone three by three and
// lays a ring two thirds wide around it.
constexpr float kThird = 0.33333334f;
constexpr float kTwoThirds = 0.6666667f;
constexpr float kFourThirds = 1.3333334f;
// The distance from the centre of the zone to its corner at (1, 1), which CalculateCourseScore
// takes as the full length.
constexpr float kSqrt2 = 1.4142135f;
// CalculateImpactDeclination answers in steps of 1/128, about 0.0078.
constexpr int kDeclinationSteps = 128;

// Takes the next number of the match's shared stream; the control manager must exist whenever a
// decision is drawn.
float Draw() {
    return InGameControlManager::I()->GetRandomRate(INT_MAX, InGameControlManager::RandomType::Default);
}

float Lerp(float a, float b, float f) {
    // The weight is held to 0..1, so a value beyond a curve's ends gets the end's result and is
    // not extrapolated.
    return a + (b - a) * std::clamp(f, 0.0f, 1.0f);
}

// An absent record reads as zeros.
GameParameterConfigData Config(ConfigParameter id) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const GameParameterConfigData* row = data ? data->GetGameParameterConfigData(id) : nullptr;
    return row ? *row : GameParameterConfigData();
}

// The four outer levels have their own columns; whatever else comes in reads the middle one,
// param3.
float LevelValue(const GameParameterConfigData& row, BattingCpuLevel level) {
    switch (level) {
        case BattingCpuLevel::VeryEasy: return row.param1;
        case BattingCpuLevel::Easy: return row.param2;
        case BattingCpuLevel::Hard: return row.param4;
        case BattingCpuLevel::VeryHard: return row.param5;
        default: return row.param3;
    }
}

// The weight of a row's value on a curve between two of the record's values; a record without a span gives its
// low end.
float Curve(const GameParameterConfigData& row, float x) {
    // With param1 100 and param2 200, an x of 150 lands halfway between param3 and param4, and an
    // x of 250 gives param4. A falling span works too, since both differences change sign
    // together.
    const float span = row.param2 - row.param1;
    const float f = span != 0.0f ? (x - row.param1) / span : 0.0f;
    return Lerp(row.param3, row.param4, f);
}

// A timing below Nice adds nothing here. SelectWhiff has a fourth value for that case and so keeps
// its own switch.
float ByTiming(const GameParameterConfigData& row, PitchingTimingResult timing) {
    switch (timing) {
        case PitchingTimingResult::Perfect: return row.param1;
        case PitchingTimingResult::Great: return row.param2;
        case PitchingTimingResult::Nice: return row.param3;
        default: return 0.0f;
    }
}

// These timings bypass the rate tables: SelectSwing then goes by the zone alone, and SelectWhiff
// lets the bat meet the ball.
bool IsBadTiming(PitchingTimingResult timing) {
    return timing == PitchingTimingResult::Bad || timing == PitchingTimingResult::Miss;
}

// Each element against the one before it, from the oldest to the newest: the same or another, the newest apart.
template <class T>
float HistoryWeight(const std::vector<T>& history, const GameParameterConfigData& row) {
    // Must come before back(), which has no meaning on an empty vector. A single entry passes and
    // sums to 0, as there is nothing to compare it with.
    if (history.empty()) return 0.0f;
    float sum = 0.0f;
    T previous = history.back();
    // The newest entry is at the front, so the walk starts at the back and index 0 is the latest
    // comparison. For A, A, B (newest first), B to A adds param4 and A to A adds param1.
    for (int i = static_cast<int>(history.size()) - 2; i >= 0; --i) {
        const T current = history[static_cast<size_t>(i)];
        if (current == previous) {
            sum += i == 0 ? row.param1 : row.param3;
        } else {
            sum += i == 0 ? row.param2 : row.param4;
        }
        previous = current;
    }
    return sum;
}

// Without a score book the count is taken as less than two strikes, which selects the ordinary
// rate row.
bool IsTwoStrikesNow() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return book && book->Strike() == 2;
}

// The stand-by answer is a course other than MiddleCenter, so without a shot manager the special
// rules for the middle course stay off.
PitchCourseDirection LastCourse() {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    return shots ? shots->LastPitchCourseDirection() : PitchCourseDirection::TopInner;
}

}  // namespace

// A high edge belongs to the neighbouring rectangle, so a point on a shared line matches one band
// and not two.
bool BattingUtil::Course52Segment::Contains(const Vector2& absolute) const {
    for (const Rect& rect : Boundaries) {
        if (rect.x <= absolute.x && absolute.x < rect.x + rect.width && rect.y <= absolute.y &&
            absolute.y < rect.y + rect.height) {
            return true;
        }
    }
    return false;
}

const std::vector<BattingUtil::Course52Segment>& BattingUtil::m_SegmentsTbl() {
    using C = Course52;
    static const std::vector<Course52Segment> table = [] {
        // The arguments follow the order of Quadrant, because FindCourse52 uses the quadrant's
        // value as the index into Course52s.
        const auto segment = [](C ru, C lu, C ll, C rl, std::vector<Rect> rects) {
            Course52Segment s;
            s.Course52s = {ru, lu, ll, rl};
            s.Boundaries = std::move(rects);
            return s;
        };
        // The first nine bands tile one quarter of the zone and the last five the ring from 1 to
        // 5/3. The band with two rectangles is L-shaped and wraps the outer corner. The last two
        // bands repeat a course because it spans two quarters, above and below or left and right.
        return std::vector<Course52Segment>{
            segment(C::C15, C::C21, C::C22, C::C16, {Rect(0, 0, kThird, kThird)}),
            segment(C::C09, C::C27, C::C28, C::C10, {Rect(kThird, 0, kThird, kThird)}),
            segment(C::C03, C::C33, C::C34, C::C04, {Rect(kTwoThirds, 0, kThird, kThird)}),
            segment(C::C14, C::C20, C::C23, C::C17, {Rect(0, kThird, kThird, kThird)}),
            segment(C::C08, C::C26, C::C29, C::C11, {Rect(kThird, kThird, kThird, kThird)}),
            segment(C::C02, C::C32, C::C35, C::C05, {Rect(kTwoThirds, kThird, kThird, kThird)}),
            segment(C::C13, C::C19, C::C24, C::C18, {Rect(0, kTwoThirds, kThird, kThird)}),
            segment(C::C07, C::C25, C::C30, C::C12, {Rect(kThird, kTwoThirds, kThird, kThird)}),
            segment(C::C01, C::C31, C::C36, C::C06, {Rect(kTwoThirds, kTwoThirds, kThird, kThird)}),
            segment(C::C37, C::C43, C::C44, C::C38, {Rect(1, 0, kThird, kFourThirds)}),
            segment(C::C39, C::C41, C::C42, C::C40, {Rect(0, 1, 1, kThird)}),
            segment(C::C45, C::C50, C::C52, C::C47,
                    {Rect(kTwoThirds, kFourThirds, 1, kThird), Rect(kFourThirds, kTwoThirds, kThird, 1)}),
            segment(C::C48, C::C48, C::C49, C::C49, {Rect(0, kFourThirds, kTwoThirds, kThird)}),
            segment(C::C46, C::C51, C::C51, C::C46, {Rect(kFourThirds, 0, kThird, kTwoThirds)}),
        };
    }();
    return table;
}

// Folds the point into one quarter, finds the band there and then picks the course by the signs.
// For (0.5, -0.2) the folded point (0.5, 0.2) is in the second band, and the lower right quarter
// makes it C10. A coordinate of 0 counts as right or upper.
BattingUtil::Course52 BattingUtil::FindCourse52(const Vector2& p) {
    using Quadrant = Course52Segment::Quadrant;
    const Vector2 absolute(std::abs(p.x), std::abs(p.y));
    Quadrant quadrant = Quadrant::RightUpper;
    if (p.x >= 0.0f) {
        quadrant = p.y >= 0.0f ? Quadrant::RightUpper : Quadrant::RightLower;
    } else {
        quadrant = p.y >= 0.0f ? Quadrant::LeftUpper : Quadrant::LeftLower;
    }
    for (const Course52Segment& segment : m_SegmentsTbl()) {
        if (segment.Contains(absolute)) return segment.Course52s[static_cast<size_t>(quadrant)];
    }
    // A point 5/3 or more from the centre on either axis is in no band and gets C52, whichever
    // quarter it lies in.
    return Course52::C52;
}

// Rows are nested: 24 per batter type, 12 per batting hand, 6 per pitching hand, 3 per strike
// state, then the pitch family. Type value 2, a right-handed batter, a left-handed pitcher and two
// strikes give 24 + 12 + 0 + 3 = 39 plus the family. The clamp keeps an unknown type, which starts
// at -24, within the 72 rows.
int BattingUtil::GetSwingDataId(BatterType batterType, bool isBatterLeft, bool isPitcherLeft, bool isTwoStrike,
                                PitchCategory3 pitchCategory3) {
    const int id = 24 * (static_cast<int>(batterType) - 1) + (isBatterLeft ? 0 : 12) + (isPitcherLeft ? 0 : 6) +
                   (isTwoStrike ? 3 : 0) + static_cast<int>(pitchCategory3);
    return std::clamp(id, 1, 72);
}

float BattingUtil::GetSwingRateAt(const SwingDataModel& model, Course52 course) {
    // Courses count from 1 and the vector from 0. A course below 1 turns into a huge unsigned
    // index, so the one bound check below catches both ends; the stored percent becomes a rate.
    const auto index = static_cast<size_t>(static_cast<int>(course) - 1);
    return index < model.courses.size() ? static_cast<float>(model.courses[index]) * 0.01f : 0.0f;
}

float BattingUtil::GetWhiffRateAt(const WhiffDataModel& model, Course52 course) {
    const auto index = static_cast<size_t>(static_cast<int>(course) - 1);
    return index < model.courses.size() ? static_cast<float>(model.courses[index]) * 0.01f : 0.0f;
}

// The edges belong to the zone: a coordinate of exactly 1 or -1 is still inside.
bool BattingUtil::IsBallZone(const Vector2& pos) {
    return pos.x < -1.0f || pos.x > 1.0f || pos.y < -1.0f || pos.y > 1.0f;
}

bool BattingUtil::SelectSwing(BattingCpuLevel cpuLevel, const AiDataModel& aiDataModel, BatterType batterType,
                              bool isBatterLeft, bool isPitcherLeft, bool isTwoStrike, PitchCategory3 pitchCategory3,
                              const Vector2& startPosition, const Vector2& endPosition, float,
                              BattingCpuThinkingType thinkingType, PitchingTimingResult pitchingTimingResult) {
    // A badly timed pitch is judged by its end point alone: swing at it in the zone, take it
    // outside. No random number is drawn.
    if (IsBadTiming(pitchingTimingResult)) return !IsBallZone(endPosition);
    const SwingDataModel* row =
        FindRow(aiDataModel.swingData, &SwingDataModel::id,
                GetSwingDataId(batterType, isBatterLeft, isPitcherLeft, isTwoStrike, pitchCategory3));
    // Without a row the batter takes the pitch, again without a draw.
    if (!row) return false;
    float a = GetSwingRateAt(*row, FindCourse52(endPosition));
    const float b = LevelValue(Config(ConfigParameter::AI_BattingSwingCoeff), cpuLevel);
    const GameParameterConfigData t = Config(ConfigParameter::AI_BattingThinkingCoeff);
    const float c = std::abs(endPosition.x);
    const float d = std::abs(endPosition.y);
    // True in a square frame around the centre: the larger of the two distances lies strictly
    // between param1 and param2. Only there does the batter's thinking type shift the chance.
    if ((t.param1 < c && c < t.param2 && d < t.param2) || (t.param1 < d && d < t.param2 && c < t.param2)) {
        if (thinkingType == BattingCpuThinkingType::Positive) a += t.param3;
        if (thinkingType == BattingCpuThinkingType::Passive) a += t.param4;
    }
    // The branch depends on where the pitch starts, not where it ends. From outside, the level's
    // coefficient lowers the chance; from inside, it raises it. With a at 0.6 and b at 0.2 the
    // results are 0.6 - 0.08 = 0.52 and 0.6 + 0.08 = 0.68.
    if (IsBallZone(startPosition)) {
        const GameParameterConfigData outside = Config(ConfigParameter::AI_BattingSwingCoeff2);
        a += IsBallZone(endPosition) ? outside.param1 : outside.param2;
        a += ByTiming(Config(ConfigParameter::AI_SwingByPitchingAction_Strike), pitchingTimingResult);
        a = a - b * (1.0f - a);
    } else {
        a += ByTiming(Config(ConfigParameter::AI_SwingByPitchingAction_Ball), pitchingTimingResult);
        a = a + b * (1.0f - a);
    }
    return Draw() < a;
}

bool BattingUtil::SelectWhiff(BattingCpuLevel cpuLevel, const AiDataModel& aiDataModel, BatterType batterType,
                              bool isBatterLeft, bool isPitcherLeft, bool isTwoStrike, PitchCategory3 pitchCategory3,
                              const Vector2& targetPosition, int meet, float ballSpeed, float breakingGap,
                              PitchingTimingResult pitchingTimingResult,
                              const std::vector<PitchType>& pitchTypeHistories,
                              const std::vector<PitchCourseDirection>& pitchCourseHistories,
                              StrikezoneAreaAttribute area, float releaseSkillEnhanceAiValue) {
    // Until the tutorial is over, a pitch to the Week area is missed whatever its timing, so this
    // test has to precede the one for bad timing.
    if (area == StrikezoneAreaAttribute::Week && !BatterServices::IsTutorialEnd(TutorialId::TutorialEnd)) return true;
    if (IsBadTiming(pitchingTimingResult)) return false;
    const WhiffDataModel* row =
        FindRow(aiDataModel.whiffData, &WhiffDataModel::id,
                GetWhiffDataId(batterType, isBatterLeft, isPitcherLeft, isTwoStrike, pitchCategory3));
    // A missing row means a miss, so without table data a swing makes no contact.
    if (!row) return true;
    float b = GetWhiffRateAt(*row, FindCourse52(targetPosition));
    const float c = LevelValue(Config(ConfigParameter::AI_BattingWhiffCoeff), cpuLevel);
    const GameParameterConfigData r = Config(ConfigParameter::AI_BattingWhiffRate);
    if (BatterServices::IsBuntMode()) b += r.param1;
    // The powerful swing costs accuracy except against a pitch down the middle course.
    if (BatterServices::IsPowerfulMode() && LastCourse() != PitchCourseDirection::MiddleCenter) b += r.param2;
    b += HistoryWeight(pitchTypeHistories, Config(ConfigParameter::AI_BattingByPitchTypeHistory));
    b += HistoryWeight(pitchCourseHistories, Config(ConfigParameter::AI_BattingByPitchCourseHistory));
    const GameParameterConfigData action = Config(ConfigParameter::AI_WhiffByPitchingAction);
    // Starts from the value for the remaining timings, so the switch needs to name only the three
    // good ones.
    float byAction = action.param4;
    switch (pitchingTimingResult) {
        case PitchingTimingResult::Perfect: byAction = action.param1; break;
        case PitchingTimingResult::Great: byAction = action.param2; break;
        case PitchingTimingResult::Nice: byAction = action.param3; break;
        default: break;
    }
    const float w = b + Curve(Config(ConfigParameter::AI_BattingWhiffRate_BallSpeed), ballSpeed) +
                    Curve(Config(ConfigParameter::AI_BattingWhiffRate_Breaking), breakingGap) +
                    Curve(Config(ConfigParameter::AI_BattingWhiffRate_Meet), static_cast<float>(meet)) +
                    releaseSkillEnhanceAiValue + byAction;
    // The coefficient closes that share of the gap between w and certainty: with w at 0.3 and c at
    // 0.5 the chance of a miss is 0.3 + 0.5 * 0.7 = 0.65. A negative coefficient would lower it
    // instead.
    return Draw() < w + c * (1.0f - w);
}

bool BattingUtil::SelectBuntMode(int meet, int power) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return false;
    // A bunt is considered only with nobody out and fewer than two strikes.
    if (book->Out() > 0 || book->Strike() == 2 || book->CurrentInning() == 0) return false;
    const int level = GetPowerfulModeLevel(meet, power);
    // Counted from the batting side: the visitors bat in the top half, so the sign turns. At home
    // 3, away 2 in the top half the lead is -1.
    int lead = book->HomeScore() - book->AwayScore();
    if (book->IsCurrentTop()) lead = -lead;
    const bool first = book->First();
    const bool second = book->Second();
    const bool third = book->Third();
    // A runner on third rules the bunt out in each case. One run behind needs a runner on first or
    // second, two behind needs both, and a tied or slightly leading side bunts only with a batter
    // of level 1.
    switch (lead) {
        case -1: return (first || second) && !third && level < 3;
        case -2: return first && second && !third && level < 3;
        case 0:
        case 1:
        case 2: return (first || second) && !third && level == 1;
        default: return false;
    }
}

int BattingUtil::GetPowerfulModeLevel(int meet, int power) {
    // The middle course puts any batter at the top level, which also keeps SelectBuntMode from
    // bunting.
    if (LastCourse() == PitchCourseDirection::MiddleCenter) return 4;
    // A meet of 0 would divide by zero: it counts as 1, and the division stays whole.
    const auto ratio = static_cast<float>(power / std::max(meet, 1));
    const GameParameterConfigData row = Config(ConfigParameter::AI_BattingPowerfulModeLevel);
    // The floor on raw power comes before the ratio, or a weak batter with a tiny meet would reach
    // a high level. The ratio is whole: power 90 over meet 40 compares as 2, not 2.25.
    if (power < static_cast<int>(row.param1)) return 1;
    if (ratio < row.param2) return 1;
    if (ratio < row.param3) return 2;
    if (ratio < row.param4) return 3;
    return 4;
}

float BattingUtil::GetPowerfulModeRate(int level) {
    const GameParameterConfigData row = Config(IsTwoStrikesNow() ? ConfigParameter::AI_BattingPowerfulModeRate_2Strike
                                                                 : ConfigParameter::AI_BattingPowerfulModeRate);
    switch (level) {
        case 2: return row.param2;
        case 3: return row.param3;
        case 4: return row.param4;
        default: return row.param1;
    }
}

bool BattingUtil::SelectPowerfulMode(int meet, int power, BattingCpuThinkingType thinkingType) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // The trial league and the two decided thinking types settle the matter without a draw; the
    // remaining types use the rate of the batter's level.
    if (data && data->User() && data->User()->IsTrialLeague()) return false;
    if (thinkingType == BattingCpuThinkingType::Meet) return false;
    if (thinkingType == BattingCpuThinkingType::Powerful) return true;
    return Draw() < GetPowerfulModeRate(GetPowerfulModeLevel(meet, power));
}

int BattingUtil::GetScorePitchingTiming(PitchingTimingResult timing) {
    const GameParameterConfigData row = Config(ConfigParameter::AI_ScorePitchingTiming);
    switch (timing) {
        case PitchingTimingResult::Perfect: return static_cast<int>(row.param1);
        case PitchingTimingResult::Great: return static_cast<int>(row.param2);
        case PitchingTimingResult::Nice: return static_cast<int>(row.param3);
        default: return static_cast<int>(row.param4);
    }
}

int BattingUtil::GetScoreCourse(int index) {
    const GameParameterConfigData row = Config(ConfigParameter::AI_ScoreCourse);
    const std::array<float, CourseScoreNum> values = {row.param1, row.param2, row.param3, row.param4, row.param5};
    // An index outside the five columns is moved to the nearest one, and the configured value
    // loses its fraction.
    return static_cast<int>(values[static_cast<size_t>(std::clamp(index, 0, CourseScoreNum - 1))]);
}

// The two extremes are assumed to be Bad timing with the innermost band and Perfect timing with
// the outermost. A configuration that orders its scores otherwise would push the score rate
// outside 0..1.
int BattingUtil::MinPitchingScore() {
    return GetScorePitchingTiming(PitchingTimingResult::Bad) + GetScoreCourse(0);
}

int BattingUtil::MaxPitchingScore() {
    return GetScorePitchingTiming(PitchingTimingResult::Perfect) + GetScoreCourse(CourseScoreNum - 1);
}

int BattingUtil::CalculateCourseScore(const Vector2& areaRate) {
    const float length = std::sqrt(areaRate.x * areaRate.x + areaRate.y * areaRate.y);
    // Five equal bands from the centre to the corner. At (0.5, 0.5) the length is about 0.707,
    // which gives 2.5 and rounds up to band 3. The clamp is needed at both ends: the exact centre
    // gives 0, and points past the corner give more than 5.
    const int band = std::clamp(static_cast<int>(std::ceil(length * CourseScoreNum / kSqrt2)), 1, CourseScoreNum);
    return GetScoreCourse(band - 1);
}

float BattingUtil::CalculatePitchingScoreRate(PitchingTimingResult timing, const Vector2& areaRate) {
    const int least = MinPitchingScore();
    const int span = MaxPitchingScore() - least;
    if (span == 0) return 0.0f;  // no scores configured: every pitch is as good as the worst
    // Places the score between the extremes: with a least score of 20 and a best of 90, a pitch
    // worth 50 gives 30 / 70, about 0.43. The cast comes before the division to keep the fraction.
    return static_cast<float>(GetScorePitchingTiming(timing) + CalculateCourseScore(areaRate) - least) /
           static_cast<float>(span);
}

BattingUtil::ImpactPointDeclinationData BattingUtil::GetImpactPointDeclinationData(PitchType pitchType, float s) {
    ImpactPointDeclinationData data;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Without pitch data both fields stay 0. ProbabilityDistribution then answers 0, and
    // CalculateImpactDeclination ends at its largest value, 1, for a draw above 0.
    if (!global || !global->PitchData()) return data;
    const PitchParameter& pitch = global->PitchData()->GetPitchParameter(pitchType);
    // A score rate of 0 takes the pitch type's Min figures and a rate of 1 its Max figures.
    data.Average = (1.0f - s) * pitch.ImpactPointDeclinationMinAverage + s * pitch.ImpactPointDeclinationMaxAverage;
    data.Sigma = (1.0f - s) * pitch.ImpactPointDeclinationMinSigma + s * pitch.ImpactPointDeclinationMaxSigma;
    return data;
}

float BattingUtil::ProbabilityDistribution(float x, const ImpactPointDeclinationData& data) {
    // Guards the division below against a spread of zero.
    if (data.Sigma < 1e-10f) return 0.0f;
    // A logistic curve scaled by 1.7 stands close to the normal distribution's cumulative curve.
    // At the average it gives 0.5, and one Sigma above it about 0.85.
    return 1.0f / (std::exp((x - data.Average) / data.Sigma * -1.7f) + 1.0f);
}

float BattingUtil::CalculateImpactDeclination(BattingCpuLevel cpuLevel, float pitchingScoreRate, PitchType pitchType,
                                              StrikezoneAreaAttribute area) {
    ImpactPointDeclinationData data = GetImpactPointDeclinationData(pitchType, pitchingScoreRate);
    float k = LevelValue(Config(ConfigParameter::AI_ImpactCoeffByCpuLevel), cpuLevel);
    const GameParameterConfigData byArea = Config(ConfigParameter::AI_ImpactCoeffByStrikeZoneArea);
    if (area == StrikezoneAreaAttribute::Week) k += byArea.param2;
    if (area == StrikezoneAreaAttribute::Well) k += byArea.param1;
    // Pulls the average towards 100 by the share k: an average of 40 with k at 0.25 becomes 55.
    // Sigma is untouched, so the curve moves without widening.
    data.Average += k * (100.0f - data.Average);
    const float u = Draw();
    // Inverts the curve by scanning for the first step whose probability reaches the draw. With an
    // average of 50, a Sigma of 10 and a draw of 0.5 it stops at step 64 and returns 0.5. The
    // scale maps 0..1 to the curve's 0..100.
    for (int n = 0; n <= kDeclinationSteps; ++n) {
        const float v = static_cast<float>(n) / static_cast<float>(kDeclinationSteps);
        if (u <= ProbabilityDistribution(v * SCALE_FOR_IMPACT_POINT_DECLINATION, data)) return v;
    }
    // The draw lies beyond the curve's value at 100, so the offset is held at the maximum.
    return 1.0f;
}

int BattingUtil::GetBattingDataId(bool isBatterLeft, PitchCurveType curveType, Course9 course9) {
    // Nine courses per curve type, two curve types per hand, rows from 1. Course value 4, curve
    // type value 1 and a right-handed batter give 4 + 18 + 9 + 1 = 32.
    const int id = static_cast<int>(course9) + (isBatterLeft ? 0 : 18) + 9 * static_cast<int>(curveType) + 1;
    return std::clamp(id, 1, 36);
}

BattedBallTrend BattingUtil::SelectBattedBallTrend(const AiDataModel& aiDataModel, bool isBatterLeft,
                                                   PitchType pitchType, const Vector2& position) {
    const PitchCategory3 family = InGameExtension::Category3(pitchType);
    // The table knows two kinds of pitch, so Curve and Fork share one and the other families read
    // the straight rows.
    const PitchCurveType curve = family == PitchCategory3::Curve || family == PitchCategory3::Fork
                                     ? PitchCurveType::Curve
                                     : PitchCurveType::Straight;
    const BattingDataModel* row = FindRow(aiDataModel.battingData, &BattingDataModel::id,
                                          GetBattingDataId(isBatterLeft, curve, PitchingUtil::FindCourse9(position)));
    if (!row) return BattedBallTrend::GrounderLeft;
    return SelectTrend(*row);
}

BattedBallTrend BattingUtil::SelectTrend(const BattingDataModel& row) {
    const auto rate = [](uint16_t percent) { return static_cast<float>(percent) * 0.01f; };
    const float u = Draw();
    // Liners and centre balls are left out, and the draw is scaled to the share that remains, so
    // only left and right grounders and flies can come out. With 40 percent left out, a draw of
    // 0.4 becomes 0.24; a left grounder of 20 percent leaves 0.04, and a left fly of 10 percent
    // then takes it.
    float r = u * (1.0f - rate(row.leftLiner) - rate(row.centerLiner) - rate(row.rightLiner) -
                   rate(row.centerGrounder) - rate(row.centerFly));
    r -= rate(row.leftGrounder);
    if (r <= 0.0f) return BattedBallTrend::GrounderLeft;
    r -= rate(row.leftFly);
    if (r <= 0.0f) return BattedBallTrend::FlyLeft;
    if (r - rate(row.rightGrounder) <= 0.0f) return BattedBallTrend::GrounderRight;
    // Takes the remainder, including what a row that adds up to less than 100 leaves over.
    return BattedBallTrend::FlyRight;
}

Vector3 BattingUtil::SelectHitParameter(BattingCpuLevel cpuLevel, PitchingTimingResult timing, PitchType pitchType,
                                        StrikezoneAreaAttribute area, BattedBallTrend trend, bool isBatterLeft,
                                        const Vector2& position) {
    // This holds the first of three draws; the horizontal share and the timing follow, and their
    // order must stay.
    const float declination =
        CalculateImpactDeclination(cpuLevel, CalculatePitchingScoreRate(timing, position), pitchType, area);
    const float u = Draw();
    float h = declination * u;
    const bool grounder = trend == BattedBallTrend::GrounderLeft || trend == BattedBallTrend::GrounderCenter ||
                          trend == BattedBallTrend::GrounderRight;
    // Grounders and other balls get offsets of opposite sign, with the whole declination and no
    // random share.
    float v = grounder ? -declination : declination;
    // The position comes in mirrored as the batter sees it, so x is turned back before the offset
    // is applied.
    const Vector2 q(-position.x - h, position.y - v);
    // Shrinks an offset that would carry the point out of the zone until it sits on the edge. For
    // a position x of 0.9 and h of 0.4 the point is -1.3; h becomes 0.1 and the point -1. A pitch
    // already outside can turn the sign of h.
    if (q.x > 1.0f) h += q.x - 1.0f;
    if (q.x < -1.0f) h += q.x + 1.0f;
    if (q.y > 1.0f) v += q.y - 1.0f;
    if (q.y < -1.0f) v += q.y + 1.0f;
    const float u2 = Draw();
    // Squaring crowds the timing towards 0: a draw of 0.5 gives 0.25.
    float t = u2 * u2;
    if (trend == BattedBallTrend::GrounderRight || trend == BattedBallTrend::FlyRight ||
        trend == BattedBallTrend::LinerRight) {
        t = -t;
    }
    // The side of the field mirrors with the batting hand, so a left-handed batter's sign turns
    // after the trend has set it.
    if (isBatterLeft) t = -t;
    return Vector3(h, v, t);
}

}  // namespace Korvex::AI
