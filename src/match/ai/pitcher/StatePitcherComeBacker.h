#pragma once

#include "src/match/ai/tree/StateCharacter.h"
#include "src/match/characters/MotionDefine.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"

namespace Korvex::AI {

class CatchData;

/// A ball hit back at the pitcher: how high and on which side it passes decides a clean catch, a knock-down or a
/// ball let through; a clean catch then chooses where to throw.
class StatePitcherComeBacker final : public StateCharacter<PitcherControllerSkelton> {
public:
    NESTED_ENUM(Step, int, None, Throw)
    NESTED_ENUM(Destination, int, None, Fumble, Throw)

    static constexpr float THRESHOULD_CENTER_CATCHABLE_HEIGHT = 1.7f;
    static constexpr float THRESHOULD_CENTER_CATCHABLE_WIDTH = 0.1f;
    static constexpr float THRESHOULD_HIGH_HEIGHT = 2.0f;
    static constexpr float THRESHOULD_MID_HEIGHT = 0.5f;

    void OnEnter() override;
    void OnUpdate() override;
    bool OnMessage(const Message& msg) override;
    void Initialize() override { m_Dest = Destination::None; }

    CatchMotionKind DecideCatchMotion(const CatchData& data);
    void DecideAction(CatchMotionKind motKind);
    void ThinkThrow();
    bool CheckToFumble() const { return m_Dest == Destination::Fumble; }
    bool CheckToThrow() const { return m_Dest == Destination::Throw; }

    Korvex::CatchSide Side() const { return m_CatchSide; }
    Korvex::CatchHeight Height() const { return m_CatchHeight; }

private:
    Step m_Step = Step::None;
    Destination m_Dest = Destination::None;
    Korvex::CatchSide m_CatchSide = Korvex::CatchSide::NonDominantHand;
    Korvex::CatchHeight m_CatchHeight = Korvex::CatchHeight::High;
};

/// The ball was knocked down: pick it up, then throw to first.
class StatePitcherComeBackerFumble final : public StateCharacter<PitcherControllerSkelton> {
public:
    NESTED_ENUM(Step, int, WaitEnd, Pickup)

    void OnEnter() override;
    void OnUpdate() override;
    bool OnMessage(const Message& msg) override;
    void Initialize() override {
        m_ToThrow = false;
        m_Step = Step::WaitEnd;
    }

    void ExecutePickup();
    bool CheckToThrow() const { return m_ToThrow; }

private:
    bool m_ToThrow = false;
    Step m_Step = Step::WaitEnd;
};

/// The throw after the pitcher fielded the ball: it waits for his throw reaction and for a receiver who can take
/// the throw in time.
class StatePitcherComeBackerThrow final : public StateCharacter<PitcherControllerSkelton> {
public:
    NESTED_ENUM(Step, int, MotionDelay, Wait, Throw)
    static constexpr int CHECK_FREQUENCY = 24;

    void OnEnter() override;
    void OnUpdate() override;

    /// True when the throw was started.
    bool ThinkThrow();
    void RequestThrowBackup(BaseType base);

private:
    Step m_Step = Step::MotionDelay;
    int m_CheckTimer = 0;
};

}  // namespace Korvex::AI
