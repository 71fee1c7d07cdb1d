#pragma once

#include <vector>

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/tree/StateCharacter.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"

namespace Korvex::AI {

class RunnerThinking;

/// The batter's tree: the at-bat, then, once the ball is in play, the run out of the box and the runner's core
/// layer, ending in the runner's end states.
class StateBatter final : public StateCharacterRoot<BatterControllerSkelton> {
public:
    NESTED_ENUM(LayerRoot, int, Batting, Out, Foul, Homerun, HomeIn, Change, Num)
    NESTED_ENUM(LayerBatting, int, Batting, StartRunning, LayerRunning, Num)

    /// The running core layer starts with its first child.
    class LayerRunnerPlugin final : public IStateLayerPlugin {
    public:
        int GetFirstState() override { return 0; }
    };

    StateBatter();

    bool CheckToOut() const;
    bool CheckToHomeIn() const;
    bool CheckToFoul() const;
    bool CheckToHomerun() const;
    bool CheckToChange() const;

private:
    bool IsCategory(int category) const;

    LayerRunnerPlugin m_RunnerPlugin;
};

/// The batter's record among the runners' (the one of home), or none without the AI master or an owner.
RunnerThinking* BatterRunnerThinking(const Ref<GameCharacterController>& owner);

/// Turns the play's end messages into the batter-runner's category, which the top layer follows.
class StateBatterRootOwnState final : public StateCharacter<BatterControllerSkelton> {
public:
    bool OnMessage(const Message& msg) override;
};

/// The at-bat: the bunt decision before each pitch, and at the release whether and how to swing.
class StateBatterBatting final : public StateCharacter<BatterControllerSkelton> {
public:
    NESTED_ENUM(Step, int, WaitCanPitch, WaitPitching, WaitThinking, Timing, End)
    static constexpr int PITCH_HISTORY_MAX = 3;
    static constexpr float PERCENTAGE_MAX = 100.0f;

    struct SwingData {
        bool DoSwing = false;
    };

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    bool OnMessage(const Message& msg) override;
    void Initialize() override;

    void AggregatePitchData();
    void ThinkBeforePitching();
    void ThinkOnStartPitching();
    void ThinkOnStartPitchingNormal();
    void ThinkOnStartPitchingReplay();
    bool CheckTiming(float elapsedTime) const;
    /// Swings once the ball has come into the swing window; true then.
    bool Play(float elapsedTime);

    Step CurrentStep() const { return m_Step; }
    const SwingData& Swing() const { return m_SwingData; }
    const std::vector<PitchType>& PitchTypeHistories() const { return m_pitchTypeHistories; }
    const std::vector<PitchCourseDirection>& PitchCourseHistories() const { return m_pitchCourseHistories; }

private:
    Step m_Step = Step::WaitCanPitch;
    std::vector<PitchType> m_pitchTypeHistories;
    std::vector<PitchCourseDirection> m_pitchCourseHistories;
    SwingData m_SwingData;
};

/// The first steps out of the box; an infield fly called early makes the batter out.
class StateBatterStartRunning final : public StateCharacter<BatterControllerSkelton> {
public:
    static constexpr float PROGRESS_FOR_TRANS_MOVE_UP = 40.0f;
    static constexpr float PROGRESS_FOR_CHECK_INFIELDFLY = 20.0f;

    void OnEnter() override;
    void OnUpdate() override;
    void Initialize() override { m_CheckInfieldFly = false; }

    /// A batted ball is on the field.
    static bool CheckToStartRunning();
    bool CheckToMoveUp() const;

private:
    bool m_CheckInfieldFly = false;
};

}  // namespace Korvex::AI
