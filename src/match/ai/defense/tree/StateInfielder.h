#pragma once

#include <memory>

#include "src/match/ai/tree/StateCharacter.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Own state of an infielder's root layer (and the pitcher's top layer): a foul, a home run or the third out sends
/// the fielder to the play-end branch of his tree, and a call for a backup files the request.
class StateInfielderRootOwnState final : public StateCharacter<DefenseControllerSkelton> {
public:
    bool OnMessage(const Message& msg) override;
};

/// The same for an outfielder's root layer.
class StateOutfielderRootOwnState final : public StateCharacter<DefenseControllerSkelton> {
public:
    bool OnMessage(const Message& msg) override;
};

/// The state tree of the first and second basemen, the third baseman and the shortstop (and, inside the catcher's
/// tree, of the catcher): the pitch and the reaction, then one role (catch, cover a base, relay, run down a runner,
/// hold the ball), the neutral layer as the fallback, and the ends of a play. Built once; requests in the fielder's
/// decision record move it.
class StateInfielder : public StateCharacterRoot<DefenseControllerSkelton> {
public:
    StateInfielder();

    // The layers that the pitcher's tree shares. Each call builds new states.

    static std::unique_ptr<StateLayerCharacter> MakeNeutralLayer();
    static std::unique_ptr<StateLayerCharacter> MakeCatchLayer();
    static std::unique_ptr<StateLayerCharacter> MakeBaseCoverLayer();
    static std::unique_ptr<StateLayerCharacter> MakeBallOwnerLayer();
    static std::unique_ptr<StateLayerCharacter> MakeRelayLayer();
    static std::unique_ptr<StateLayerCharacter> MakeKillRunnerLayer();

    // The role tests, on the owner's decision record.

    bool CheckToCatch() const;
    bool CheckToBaseCover() const;
    bool CheckToRelay() const;
    bool CheckToKillRunner() const;
    bool CheckToBallOwner() const;
    bool CheckToNeutral() const;

private:
    void SetupLayer();
    std::unique_ptr<StateLayerCharacter> MakeDefenseLayer();
    std::unique_ptr<StateLayerCharacter> MakeRoleLayer();
};

/// The same tree for the three outfielders, whose roles are the catch and holding the ball; they reach a base only
/// through the neutral layer.
class StateOutfielder final : public StateCharacterRoot<DefenseControllerSkelton> {
public:
    StateOutfielder();

    static std::unique_ptr<StateLayerCharacter> MakeCatchLayer();

    bool CheckToCatch() const;
    bool CheckToBallOwner() const;
    bool CheckToNeutral() const;

private:
    void SetupLayer();
    std::unique_ptr<StateLayerCharacter> MakeDefenseLayer();
    std::unique_ptr<StateLayerCharacter> MakeRoleLayer();
};

}  // namespace Korvex::AI
