#pragma once

#include "src/Prelude.h"
#include "src/game/director/StateBase.h"
#include "src/match/flow/states/InGameState.h"

namespace Engine {
class Animator;
}

namespace Korvex {

class BatterControllerSkelton;
class CatcherControllerSkelton;
class GameCharacterAvatar;
class NormalGameDirector;
class PitcherControllerSkelton;
class UmpireControllerSkelton;

/// Base of every state of a match mode, whichever director runs it.
class NormalModeCommonState : public StateBase {
public:
    void OnBegin() override;
    /// Takes up the characters now at the plate. Controllers that do not exist leave what was held.
    void Refresh();

protected:
    // The pitcher, batter, catcher and umpire at the plate, held from the character manager.
    Ref<Engine::Animator> m_PAnimator;
    Ref<Engine::Animator> m_BAnimator;
    Ref<Engine::Animator> m_CAnimator;
    Ref<Engine::Animator> m_UAnimator;
    Ref<GameCharacterAvatar> m_PAvatar;
    Ref<GameCharacterAvatar> m_BAvatar;
    Ref<GameCharacterAvatar> m_CAvatar;
    Ref<GameCharacterAvatar> m_UAvatar;
    Ref<BatterControllerSkelton> m_Batter;
    Ref<PitcherControllerSkelton> m_Pitcher;
    Ref<CatcherControllerSkelton> m_Catcher;
    Ref<UmpireControllerSkelton> m_Umpire;
};

/// Base of the states of the normal match director. A state keeps its fields from one entry to the next.
class NormalGameStateBase : public NormalModeCommonState {
public:
    NormalGameStateBase(InGameState id, Ref<NormalGameDirector> director)
        : m_Director(director), m_NormalGameStateId(id) {}

    InGameState StateId() const { return m_NormalGameStateId; }
    InGameState RequestNext() const { return m_RequestNext; }

    void RequestNextState(InGameState state);
    /// Asks for `state` once finished; `isDeactiveDof` also switches the depth of field off.
    void Finish(InGameState state, bool isDeactiveDof);
    /// Asks for whatever was last stored, Start when nothing was.
    void Finish() override;
    void OnFinish() override { RequestNextState(m_RequestNext); }
    void OnExit() override;

protected:
    Ref<NormalGameDirector> m_Director;
    InGameState m_NormalGameStateId;
    InGameState m_RequestNext = InGameState::Start;
};

}  // namespace Korvex
