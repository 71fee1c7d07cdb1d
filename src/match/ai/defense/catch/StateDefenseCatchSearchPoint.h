#pragma once

#include "src/match/ai/tree/StateCharacter.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

class CatchData;

/// First state of the catch layer: runs the fielder to the position of his catch plan, checks the plan every 24
/// updates on the way, gives way when another fielder claims the ball, and names the catch state that takes over
/// about 108 frames before the catch.
class StateDefenseCatchSearchPoint final : public StateCharacter<DefenseControllerSkelton> {
public:
    NESTED_ENUM(UpdateType, int, RightBeside, Fly, Hit, FlyJump, Diving, Foul)
    NESTED_ENUM(Destination, int, None, FlyOut, Hit, Try, OutOfField, BackUp)

    static constexpr int SEARCH_STEP = 24;
    static constexpr int CHECK_FRAME_LENGTH = 108;
    static constexpr int CHECK_FRAME_LENGTH_FOR_CATCHER_MIN = 38;
    static constexpr int CHECK_FRAME_LENGTH_FOR_CATCHER_MAX = 45;
    static constexpr float THRESHOULD_UNCONCERNED_DISTANCE_SQR = 100.0f;

    void OnEnter() override;
    void OnUpdate() override;
    bool OnMessage(const Message& msg) override;
    /// Only when the tree is reset for a play: the counters survive a re-entry within the play.
    void Initialize() override;

    bool CheckToFlyOut() const { return m_Dest == Destination::FlyOut; }
    bool CheckToHit() const { return m_Dest == Destination::Hit; }
    bool CheckToTry() const { return m_Dest == Destination::Try; }
    bool CheckToOutOfField() const { return m_Dest == Destination::OutOfField; }
    bool CheckToBackup() const { return m_Dest == Destination::BackUp; }

    UpdateType CurrentUpdateType() const { return m_UpdateType; }

    void RunTo(const Vector3& targetPoint);
    void Decelerate();

private:
    Korvex::AI::CatchData& CatchData() const;
    void CheckPlan();
    void GiveUp();
    bool IsBallCatchRole() const;

    int m_ElapsedFrame = 0;
    UpdateType m_UpdateType = UpdateType::Hit;
    Destination m_Dest = Destination::None;
};

}  // namespace Korvex::AI
