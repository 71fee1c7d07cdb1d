#pragma once

#include <array>

#include "src/match/ai/pitcher/PitchingUtil.h"
#include "src/match/ai/tree/StateCharacter.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"

namespace Korvex::AI {

/// The computer's pitch: a moment's thought while the batter settles, the decision (timing, a missed pitch or not,
/// the pitch and where it should arrive), the wind-up, and the release a moment later.
class StatePitcherPitching final : public StateCharacter<PitcherControllerSkelton> {
public:
    NESTED_ENUM(Step, int, WaitBatter, WaitBatter2, Pitching)
    /// How the count stands for the pitcher; it picks the row of course aggressiveness.
    NESTED_ENUM(MindInTheBallCount, int, Ahead, AheadABit, Par, BehindABit, Behind, BehindPretty, Neutral, FullCount)

    static constexpr float THINKING_TIME01 = 0.8f;
    static constexpr float THINKING_TIME02 = 0.2f;
    static const std::array<Course9, 8> SemiHardLevelCourse9Candidates;
    static const std::array<Course9, 4> HardLevelCourse9Candidates;

    void OnUpdate() override;
    void Initialize() override;

    /// Decides the pitch and hands it to the mitt, the shot manager and the pitching panel.
    void Think();
    Vector2 DecidePitchPoint(PitchingCourseCpuLevel level, const GameCharacterController& batter,
                             bool isRunnerInScoringPosition, bool isTwoStrike, PitchType pitchType,
                             PitchingTimingResult timing, PitchingCpuThinkingType thinkingType);
    static Vector2 DecidePitchPointMiss(PitchingTimingResult timing);
    /// The decided pitch to a real-time peer, read back from the shot manager, the mitt and the pitching panel.
    static void SendPitch();
    /// The pitcher's level of the pitch; 1, with an error in the log, when he has no such pitch.
    int GetCourseLevel(PitchType pitchType) const;
    /// One draw over the four weights None, Bit, Strong and Ball.
    static CourseAggressivity DecideAggressivity(const std::array<float, 4>& rates);
    static MindInTheBallCount MindOfCount(int balls, int strikes);

    Step CurrentStep() const { return m_Step; }

private:
    Step m_Step = Step::WaitBatter;
    float m_ThinkingTime = 0;
};

}  // namespace Korvex::AI
