#pragma once

#include <string>

#include "src/game/director/RootBase.h"
#include "src/game/director/TypedDirector.h"
#include "src/match/flow/states/NormalGameStateBase.h"

namespace Korvex {

class NormalGameScene;

/// The states of the quest entry root.
NAMED_ENUM(QuestFreeRunningDirectorState, int, Setup = 0, Back = 100000, Next = 100001)

/// The director of the quest entry root, whose one state reports the quest start and moves on to the common root.
class QuestFreeRunningDirector final : public TypedDirector<QuestFreeRunningDirectorState> {
public:
    using State = QuestFreeRunningDirectorState;

    void Initialize() override;
    void DefineGraph(Engine::Graph& graph) override;

    REFLECT(QuestFreeRunningDirector, DirectorBase)
};

/// The quest entry root (game mode Quest3D).
class QuestFreeRunningRoot final : public RootBase {
    REFLECT(QuestFreeRunningRoot, RootBase)
};

/// Base of the quest entry root's states. Finishing also switches the depth of field off.
class QuestFreeRunningStateBase : public NormalModeCommonState {
public:
    QuestFreeRunningStateBase(QuestFreeRunningDirectorState id, Ref<QuestFreeRunningDirector> director)
        : m_Director(std::move(director)), m_TutorialGameStateId(id) {}

    void RequestNextState(QuestFreeRunningDirectorState state);
    virtual void Finish(QuestFreeRunningDirectorState state);
    void Finish() override;
    void OnFinish() override { RequestNextState(m_RequestNext); }
    void OnExit() override;
    virtual void OpenDialog(const std::string& /*title*/, const std::string& /*message*/, Action /*onClose*/) {}

protected:
    Ref<QuestFreeRunningDirector> m_Director;
    QuestFreeRunningDirectorState m_TutorialGameStateId;
    QuestFreeRunningDirectorState m_RequestNext{};
};

/// Prepares the characters, reports the quest start (not for a resumed match or a career training) and switches to
/// the common root once the server has answered. It never finishes itself.
class QuestFreeRunningStateSetup final : public QuestFreeRunningStateBase {
public:
    NESTED_ENUM(State, int, Idle = 0, Setup = 1, Fade = 2)

    using QuestFreeRunningStateBase::QuestFreeRunningStateBase;
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

private:
    void OnFadeOut();

    State m_state = State::Idle;
    Ref<NormalGameScene> m_scene;
};

}  // namespace Korvex
