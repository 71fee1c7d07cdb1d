#pragma once

#include "src/outgame/home/characters/HomeNpc.h"

namespace Korvex {

/// A figure that stands: idle, and a "Touch" reaction to a tap. Chosen, it turns toward its rotate target and stops
/// looking at its look target; left, it turns back to where it faced at the start and looks again.
class HomeStandNpc : public HomeNpc {
public:
    /// The indexes of its states.
    struct StateIndex {
        static constexpr int Idle = 0;
        static constexpr int Touch = 1;
    };

protected:
    void OnSetupState(StatePool& pool) override;
    void OnStart() override { ChangeState(StateIndex::Idle); }
    void OnResume() override { ChangeState(StateIndex::Idle); }
    void OnTouch() override { ChangeState(StateIndex::Touch); }
    void OnChoice(bool isChoice) override;

    REFLECT(HomeStandNpc, HomeNpc)
};

/// A figure that wanders: it waits 3 to 5 s, walks to a free point within 3 m of where it started, and waits again;
/// chosen, it stops and turns toward its rotate target.
class HomeMoveNpc : public HomeNpc {
public:
    /// The indexes of its states; the mascot's are the same.
    struct StateIndex {
        static constexpr int Idle = 0;
        static constexpr int Wait = 1;
        static constexpr int Move = 2;
        static constexpr int Touch = 3;
    };

    /// Sphere casts of the walk's path: walls on layer 13, tap areas on layer 27.
    static constexpr int kWallLayer = 13;
    static constexpr int kTapAreaLayer = 27;

protected:
    void OnSetupState(StatePool& pool) override;
    void OnStart() override { ChangeState(StateIndex::Idle); }
    void OnResume() override { ChangeState(StateIndex::Idle); }
    void OnTouch() override { ChangeState(StateIndex::Touch); }
    void OnChoice(bool isChoice) override;

    REFLECT(HomeMoveNpc, HomeNpc)
};

/// A wandering mascot that lets itself go once its touch reaction is over.
class HomeMascotNpc final : public HomeMoveNpc {
public:
    void OnFinishTouchState() { Choice(false); }

protected:
    void OnSetupState(StatePool& pool) override;

    REFLECT(HomeMascotNpc, HomeMoveNpc)
};

}  // namespace Korvex
