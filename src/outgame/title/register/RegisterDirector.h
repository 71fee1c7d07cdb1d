#pragma once

#include "src/data/baseball/BaseballEnums.h"
#include "src/game/director/StateBase.h"
#include "src/game/director/TypedDirector.h"

namespace Korvex {

NAMED_ENUM(RegisterDirectorState, int, Entrance, SelectTeam, EntryName, EntryComplete)

/// The registration's director. Each state is registered under its name, which is the flow name that the scene-start
/// tutorials are bound to.
class RegisterDirector final : public TypedDirector<RegisterDirectorState> {
public:
    using State = RegisterDirectorState;

    void Initialize() override;
    void DefineGraph(Engine::Graph& graph) override;

    REFLECT(RegisterDirector, DirectorBase)
};

class RegisterStateBase : public StateBase {
public:
    explicit RegisterStateBase(RegisterDirector::State stateId);

    RegisterDirector::State StateId() const { return m_stateId; }

protected:
    void RequestNextState(RegisterDirector::State state);
    void Finish(RegisterDirector::State state);
    using StateBase::Finish;

    Ref<RegisterDirector> m_director;
    RegisterDirector::State m_stateId;
};

/// Sends a device that has registered on to the game entrance, and any other to the choice of a team.
class RegisterStateEntrance final : public RegisterStateBase {
public:
    RegisterStateEntrance() : RegisterStateBase(RegisterDirector::State::Entrance) {}
    void OnEnter() override;
};

/// The list of teams and the confirmation of the one chosen.
class RegisterStateSelectTeam final : public RegisterStateBase {
public:
    RegisterStateSelectTeam() : RegisterStateBase(RegisterDirector::State::SelectTeam) {}
    void OnEnter() override;
    void OnTutorialCallFunc(const std::string& param) override;

private:
    void ShowSelectTeam();
    void OnDecideTeam(Baseball::Team team);
};

/// The name, the terms, the register request and the download of the new user.
class RegisterStateEntryName final : public RegisterStateBase {
public:
    RegisterStateEntryName() : RegisterStateBase(RegisterDirector::State::EntryName) {}
    void OnEnter() override;

private:
    void OnDecide(const std::string& name);
    void OnRegistered();
};

/// Waits for the completion tutorial, then leaves for the game entrance.
class RegisterStateEntryComplete final : public RegisterStateBase {
public:
    RegisterStateEntryComplete() : RegisterStateBase(RegisterDirector::State::EntryComplete) {}
    void OnEnter() override;
    void OnStay() override;
    void OnTutorialEnd() override;

private:
    void Leave();

    bool m_Left = false;
};

}  // namespace Korvex
