#pragma once

#include <array>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/match/rules/InGameSettings.h"

namespace Korvex {
struct AiDataModel;
class GameCharacterController;
class PitcherControllerSkelton;
struct GameParameterConfigData;

/// A pitcher's style, which chooses his row of pitch-family weights.
NAMED_ENUM(PitcherType, uint16_t, Unknown, Orthodox, StraightFork, SliderShoot, Sinker, Curve)
}  // namespace Korvex

namespace Korvex::AI {

/// The nine courses of the strike zone, as the pitcher aims them.
NAMED_ENUM(Course9, int, RightHigh, Right, RightLow, High, Center, Low, LeftHigh, Left, LeftLow, Num)
NAMED_ENUM(CourseAggressivity, int, None, Bit, Strong, Ball, GreateStrong, GreateStrongBall)

/// How the computer pitcher decides a pitch: which pitch, which course, where in it, and how well it is timed.
class PitchingUtil {
public:
    NESTED_ENUM(PitchCategoryDS, int, Straight = 1, Shoot = 2, Sinker = 3, Fork = 4, Curve = 5, Slider = 6)
    NESTED_ENUM(StaminaRank, int, Full, Much, Half, Few, Empty)

    static constexpr int CategoryDataNum = 80;
    static constexpr int CourseDataNum = 96;

    /// The pitch family's row of the master data, 1 to 80.
    static int GetCategoryDataId(PitcherType pitcherType, bool isLeftPitcher, bool isLeftBatter,
                                 bool isRunnerInScoringPosition, bool isTwoStrike);
    static int GetCourseDataId(bool isLeftPitcher, bool isLeftBatter, bool isRunnerInScoringPosition, bool isTwoStrike,
                               PitchCategoryDS category);
    static PitchCategoryDS ConvertToDSID(PitchCategory category);

    /// The weight of a pitch family after the computer level's rule alone.
    static float GetAppliedCpuLevelThrowCategoryRate(float rate, PitchingTypeCpuLevel level, PitchCategory category);
    static float GetRateThrowCategory(PitchingTypeCpuLevel level, const AiDataModel& data, PitchCategory category,
                                      PitcherType pitcherType, bool isLeftPitcher, bool isLeftBatter,
                                      bool isRunnerInScoringPosition, bool isTwoStrike,
                                      PitchingCpuThinkingType thinkingType);
    /// Picks from the repertoire by the weights, with one draw from the match's default stream.
    static PitchType SelectPitch(PitchingTypeCpuLevel level, const std::vector<PitchType>& pitches,
                                 PitcherType pitcherType, bool isLeftPitcher, bool isLeftBatter,
                                 bool isRunnerInScoringPosition, bool isTwoStrike);
    /// The same choice for a given draw `rate` in [0, 1].
    static PitchType SelectPitchByRate(float rate, PitchingTypeCpuLevel level, const std::vector<PitchType>& pitches,
                                       PitcherType pitcherType, bool isLeftPitcher, bool isLeftBatter,
                                       bool isRunnerInScoringPosition, bool isTwoStrike,
                                       PitchingCpuThinkingType thinkingType);

    static float GetRateThrowToCourse(const AiDataModel& data, Course9 course, bool isLeftPitcher, bool isLeftBatter,
                                      bool isRunnerInScoringPosition, bool isTwoStrike, PitchCategory category);
    /// One draw, then the courses in order; what the weights leave over goes to the centre.
    static Course9 SelectCourse9(bool isLeftPitcher, bool isLeftBatter, bool isRunnerInScoringPosition,
                                 bool isTwoStrike, PitchCategory category);
    static Course9 SelectCourse9ByRate(float rate, const AiDataModel& data, bool isLeftPitcher, bool isLeftBatter,
                                       bool isRunnerInScoringPosition, bool isTwoStrike, PitchCategory category);

    /// The stamina band: Full above 80 down to Empty at 20 and below.
    static StaminaRank RankOfStamina(int stamina);
    static PitchingTimingResult SelectTimingResult(PitchingCourseCpuLevel level, int stamina);
    static PitchingTimingResult SelectTimingResultByRate(float rate, float missShare, int stamina);

    /// One course cell's size, and each cell's top-left corner, in zone rates.
    static constexpr Vector2 Course9Size = Vector2(0.6666667f, 0.6666667f);
    static const std::array<Vector2, 9> Course9TopLeft;

    /// A random point in the rectangle of `size` around `center`.
    static Vector2 SelectPositionInRange(const Vector2& center, const Vector2& size);
    /// A random point in the course's cell.
    static Vector2 SelectPositionInCourse9(Course9 course);

    /// The course cell that holds a point of the strike zone.
    static Course9 FindCourse9(const Vector2& point);

    /// A runner stood on third or second when the play began.
    static bool IsRunnerInScoringPosition();
    /// The inning has two outs (the name is the tables' own: they are keyed by outs, not strikes).
    static bool IsTwoStrike();
    /// From the pitcher's repertoire, by his type and both hands.
    static PitchType SelectPitch(PitchingTypeCpuLevel level, const PitcherControllerSkelton& pitcher,
                                 const GameCharacterController& batter, bool isRunnerInScoringPosition,
                                 bool isTwoStrike);
    static Course9 SelectCourse9(const PitcherControllerSkelton& pitcher, const GameCharacterController& batter,
                                 bool isRunnerInScoringPosition, bool isTwoStrike, PitchCategory category);

    /// Where in the course the ball should arrive for the aggressiveness, in zone rates.
    static Vector2 DecidePositionOnStrikeZone(Course9 course, CourseAggressivity aggressivity,
                                              PitchingTimingResult timing, bool isLeftPitcher);
    static Vector2 DecidePositionOnStrikeZoneForNormal(Course9 course, CourseAggressivity aggressivity,
                                                       PitchingTimingResult timing, bool isLeftPitcher);
    static Vector2 DecidePositionOnStrikeZoneForGreateStrong(Course9 course, CourseAggressivity aggressivity,
                                                             PitchingTimingResult timing, bool isLeftPitcher);
    /// The aim error of a missed pitch, from the miss record's three weights: none, near the zone, or off it.
    static Vector2 GetRandomMissPitchRate(const GameParameterConfigData& config);
};

}  // namespace Korvex::AI
