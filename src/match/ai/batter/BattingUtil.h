#pragma once

#include <array>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/match/ai/pitcher/PitchingUtil.h"
#include "src/match/rules/InGameSettings.h"

namespace Korvex {
struct AiDataModel;
struct BattingDataModel;
struct SwingDataModel;
struct WhiffDataModel;

/// A batter's style, which picks his rows of swing and whiff chances.
NAMED_ENUM(BatterType, int, Unknown, Aggressive, Normal, Defenseive)
}  // namespace Korvex

namespace Korvex::AI {

/// Which way the computer batter means to send the ball.
NAMED_ENUM(BattedBallTrend, int, GrounderLeft, GrounderCenter, GrounderRight, FlyLeft, FlyCenter, FlyRight, LinerLeft,
           LinerCenter, LinerRight)

/// The computer batter's decisions: bunt or not, the powerful swing, swing or take, miss or not, where the ball
/// should go and the contact the swing is forced to. Every draw comes from the match's default stream, in the order
/// given with each function, so that replays and real-time matches decide alike.
class BattingUtil {
public:
    static constexpr int CourseScoreNum = 5;
    static constexpr float SCALE_FOR_IMPACT_POINT_DECLINATION = 100.0f;

    /// 36 courses in the zone, nine a quarter, and 16 around it.
    NESTED_ENUM(Course52, int, C01 = 1, C02, C03, C04, C05, C06, C07, C08, C09, C10, C11, C12, C13, C14, C15, C16,
                C17, C18, C19, C20, C21, C22, C23, C24, C25, C26, C27, C28, C29, C30, C31, C32, C33, C34, C35, C36,
                C37, C38, C39, C40, C41, C42, C43, C44, C45, C46, C47, C48, C49, C50, C51, C52)

    /// A band of the zone, the same in its four quarters, with the course of each quarter.
    class Course52Segment {
    public:
        NESTED_ENUM(Quadrant, int, RightUpper, LeftUpper, LeftLower, RightLower)

        std::array<Course52, 4> Course52s{};
        /// In the space of (|x|, |y|), closed at the low edges only.
        std::vector<Rect> Boundaries;
        bool Contains(const Vector2& absolute) const;
    };

    struct ImpactPointDeclinationData {
        float Sigma = 0;
        float Average = 0;
    };

    static Course52 FindCourse52(const Vector2& targetPosition);
    static int GetSwingDataId(BatterType batterType, bool isBatterLeft, bool isPitcherLeft, bool isTwoStrike,
                              PitchCategory3 pitchCategory3);
    static int GetWhiffDataId(BatterType batterType, bool isBatterLeft, bool isPitcherLeft, bool isTwoStrike,
                              PitchCategory3 pitchCategory3) {
        return GetSwingDataId(batterType, isBatterLeft, isPitcherLeft, isTwoStrike, pitchCategory3);
    }
    static float GetSwingRateAt(const SwingDataModel& model, Course52 course);
    static float GetWhiffRateAt(const WhiffDataModel& model, Course52 course);

    static bool SelectSwing(BattingCpuLevel cpuLevel, const AiDataModel& aiDataModel, BatterType batterType,
                            bool isBatterLeft, bool isPitcherLeft, bool isTwoStrike, PitchCategory3 pitchCategory3,
                            const Vector2& startPosition, const Vector2& endPosition, float ballSpeed,
                            BattingCpuThinkingType thinkingType, PitchingTimingResult pitchingTimingResult);
    static bool SelectWhiff(BattingCpuLevel cpuLevel, const AiDataModel& aiDataModel, BatterType batterType,
                            bool isBatterLeft, bool isPitcherLeft, bool isTwoStrike, PitchCategory3 pitchCategory3,
                            const Vector2& targetPosition, int meet, float ballSpeed, float breakingGap,
                            PitchingTimingResult pitchingTimingResult, const std::vector<PitchType>& pitchTypeHistories,
                            const std::vector<PitchCourseDirection>& pitchCourseHistories, StrikezoneAreaAttribute area,
                            float releaseSkillEnhanceAiValue);
    static bool SelectBuntMode(int meet, int power);
    static int GetPowerfulModeLevel(int meet, int power);
    static float GetPowerfulModeRate(int level);
    static bool SelectPowerfulMode(int meet, int power, BattingCpuThinkingType thinkingType);

    static int GetScorePitchingTiming(PitchingTimingResult timing);
    static int GetScoreCourse(int index);
    static int MinPitchingScore();
    static int MaxPitchingScore();
    static int CalculateCourseScore(const Vector2& areaRate);
    static float CalculatePitchingScoreRate(PitchingTimingResult timing, const Vector2& areaRate);

    static ImpactPointDeclinationData GetImpactPointDeclinationData(PitchType pitchType, float pitchingScoreRate);
    static float ProbabilityDistribution(float x, const ImpactPointDeclinationData& data);
    static float CalculateImpactDeclination(BattingCpuLevel cpuLevel, float pitchingScoreRate, PitchType pitchType,
                                            StrikezoneAreaAttribute area);

    static int GetBattingDataId(bool isBatterLeft, PitchCurveType curveType, Course9 course9);
    static BattedBallTrend SelectBattedBallTrend(const AiDataModel& aiDataModel, bool isBatterLeft, PitchType pitchType,
                                                 const Vector2& position);
    static BattedBallTrend SelectTrend(const BattingDataModel& row);
    /// Horizontal rate, vertical rate and timing rate of the forced contact.
    static Vector3 SelectHitParameter(BattingCpuLevel cpuLevel, PitchingTimingResult timing, PitchType pitchType,
                                      StrikezoneAreaAttribute area, BattedBallTrend trend, bool isBatterLeft,
                                      const Vector2& position);
    static bool IsBallZone(const Vector2& pos);

private:
    static const std::vector<Course52Segment>& m_SegmentsTbl();
};

}  // namespace Korvex::AI
