#pragma once

#include "src/game/director/StateBase.h"
#include "src/game/director/TypedDirector.h"
#include "src/outgame/title/UITitle.h"

namespace Korvex {

NAMED_ENUM(TitleDirectorState, int, Main)

/// The title's director: one state, which never finishes; the scene ends by a jump or by quitting.
class TitleDirector final : public TypedDirector<TitleDirectorState> {
public:
    using State = TitleDirectorState;

    void Initialize() override;
    void DefineGraph(Engine::Graph& graph) override;

    REFLECT(TitleDirector, DirectorBase)
};

class TitleStateBase : public StateBase {
public:
    TitleStateBase();

protected:
    void RequestNextState(TitleDirector::State state);
    void Finish(TitleDirector::State state);
    using StateBase::Finish;

    Ref<TitleDirector> m_director;
};

/// Opens the title, asks once an installation for the game-service sign-in, and acts on the panel's answer.
class TitleStateMain final : public TitleStateBase {
public:
    void OnEnter() override;
    void OnResult(UITitle::Result result);
};

}  // namespace Korvex
