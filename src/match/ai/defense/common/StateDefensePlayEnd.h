#pragma once

#include "src/match/ai/tree/StateCharacter.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// The ball went foul: the fielder stops.
class StateDefenseFoul final : public StateCharacter<DefenseControllerSkelton> {
public:
    void OnEnter() override;

    bool CheckToFoul() const;
};

/// A home run: the fielder stops and walks back; the catcher stays where he is.
class StateDefenseHomerun final : public StateCharacter<DefenseControllerSkelton> {
public:
    void OnEnter() override;
    void OnUpdate() override;

    bool CheckToHomerun() const;

private:
    int m_Step = 0;
};

/// The third out: the fielder stops and stands.
class StateDefenseChange final : public StateCharacter<DefenseControllerSkelton> {
public:
    void OnEnter() override;
    void OnUpdate() override;

    bool CheckToChange() const;

private:
    int m_Step = 1;
};

/// The play is over: after a short wait of his own the catcher, the outfielders and the pitcher go back to their
/// positions; the four infielders stay where they are.
class StateDefenseEndOnePlay final : public StateCharacter<DefenseControllerSkelton> {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    void RaiseReturn();

    int m_WaitFrame = 0;
    /// The return has been ordered, or is not wanted.
    bool m_RaiseAction = false;
};

}  // namespace Korvex::AI
