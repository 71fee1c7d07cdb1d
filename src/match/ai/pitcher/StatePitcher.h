#pragma once

#include "src/match/ai/tree/StateCharacter.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"

namespace Korvex::AI {

/// The computer pitcher's tree: before each pitch a thought about a change of pitcher, then the pitch itself; once
/// the ball is in play, the infielders' layers with the pitcher's own handling of a ball hit back at him.
class StatePitcher final : public StateCharacterRoot<PitcherControllerSkelton> {
public:
    NESTED_ENUM(LayerPitcher, int, ThinkChange, PickedOff, Pitching, Infielder)
    NESTED_ENUM(LayerInfielder, int, Default, Foul, Change, Homerun, EndOnePlay)
    NESTED_ENUM(LayerDefense, int, Idle, DelayedResponse, Role, Neutral)
    NESTED_ENUM(LayerRole, int, ThinkFirst, ComeBacker, Catch, BaseCover, BallOwner, Num)
    NESTED_ENUM(LayerComeBacker, int, Default, Fumble, Throw)

    /// Starts in the infielder layer when a ball is already on the field, else with the thought about a change.
    class LayerPitcherPlugin final : public IStateLayerPlugin {
    public:
        int GetFirstState() override;
    };

    StatePitcher();

    /// A ball is on the field, or the shot manager holds a batted ball.
    static bool CheckToDefense();
    bool CheckToCatch() const;
    bool CheckToBaseCover() const;
    bool CheckToBallOwner() const;
    bool CheckToNeutral() const;

private:
    std::unique_ptr<StateLayerCharacter> MakeInfielderLayer();
    std::unique_ptr<StateLayerCharacter> MakeDefenseLayer();
    std::unique_ptr<StateLayerCharacter> MakeRoleLayer();
    /// The come-back: the catch or the ball let through, the knock-down, and the throw.
    static std::unique_ptr<StateLayerCharacter> MakeComeBackerLayer();

    LayerPitcherPlugin m_Plugin;
};

/// A pick-off throw before the pitch. Its place in the tree is kept, but its entry condition never holds.
class StatePitcherPickedOff final : public StateCharacter<PitcherControllerSkelton> {
public:
    NESTED_ENUM(Step, int, WaitBatter, PickedOff)
    static constexpr float THINKING_TIME01 = 0.5f;

    void Initialize() override {
        m_Step = Step::WaitBatter;
        m_ThinkingTime = 0;
    }

private:
    Step m_Step = Step::WaitBatter;
    float m_ThinkingTime = 0;
};

}  // namespace Korvex::AI
