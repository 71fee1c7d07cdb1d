#pragma once

#include <optional>
#include <string>

#include "src/data/records/QuestRecords.h"
#include "src/game/director/RootBase.h"
#include "src/game/director/TypedDirector.h"
#include "src/match/flow/states/NormalGameStateBase.h"
#include "src/match/rules/events/InGameEventManager.h"

namespace Korvex {

class NormalGameScene;

/// The states of the common quest root and of every mini-game's root. Homerun, Defense and OnePlayResult are
/// requests that a mode's graph routes; no state object serves them.
// clang-format off
NAMED_ENUM(QuestBattingDirectorState, int, Load = 0, GameSet = 2, Start = 3, Run = 4, Homerun = 17, Defense = 24,
    OnePlayResult = 25, SetupMinigame = 26, BattingStart = 100, PitchingStart = 200,
    SetupPinball = 301, StartPinball = 302, BattingPinball = 303, JudgePinball = 304, FlyPinball = 305,
    SetupMeet = 501, StartMeet = 502, BattingMeet = 503, JudgeMeet = 504, FlyMeet = 505,
    SetupPowerful = 601, StartPowerful = 602, BattingPowerful = 603, JudgePowerful = 604, FlyPowerful = 605,
    SetupStruck = 701, StartStruck = 702, PitchingStruck = 703, JudgeStruck = 704,
    SetupSniper = 1001, StartSniper = 1002, PitchingSniper = 1003, JudgeSniper = 1004,
    SetupPerfectPitch = 1101, StartPerfectPitch = 1102, PitchingPerfectPitch = 1103, JudgePerfectPitch = 1104,
    SetupWeakPoint = 1201, StartWeakPoint = 1202, PitchingWeakPoint = 1203, JudgeWeakPoint = 1204,
    Next = 100000)
// clang-format on

/// The director of the common quest root and of each mini-game's root. Every root holds the whole graph; the root's
/// start event picks the state it begins with.
class QuestBattingDirector final : public TypedDirector<QuestBattingDirectorState> {
public:
    using State = QuestBattingDirectorState;

    /// Registers the common states, the game set and every mini-game's states.
    void Initialize() override;
    /// The common root runs Load, Start and Run on Next and then the mini-game set-up; a mini-game runs set-up, start
    /// and its play on Next, the play goes to its fly or judge state, and the judge back to start or to the game set.
    void DefineGraph(Engine::Graph& graph) override;

    /// The start event of the root of a game mode: "CommonNext" for the common root, else the name of the mode's
    /// set-up state.
    static std::string StartEventOf(State first);

    REFLECT(QuestBattingDirector, DirectorBase)
};

/// The common quest root and each mini-game's root. `m_FirstState` is the state the root begins with: Load for the
/// common root, the mode's set-up state for a mini-game.
class QuestBattingRoot final : public RootBase {
public:
    void Run() override;
    QuestBattingDirectorState FirstState() const { return m_FirstState; }

private:
    QuestBattingDirectorState m_FirstState = QuestBattingDirectorState::Load;

    REFLECT(QuestBattingRoot, RootBase, m_FirstState)
};

/// Base of every state of the quest roots. A state keeps its fields from one entry to the next.
class QuestBattingStateBase : public NormalModeCommonState {
public:
    QuestBattingStateBase(QuestBattingDirectorState id, Ref<QuestBattingDirector> director)
        : m_Director(std::move(director)), m_StateId(id) {}

    QuestBattingDirectorState StateId() const { return m_StateId; }
    QuestBattingDirectorState RequestNext() const { return m_RequestNext; }

    void RequestNextState(QuestBattingDirectorState state);
    /// Records `state` as the successor and finishes.
    virtual void Finish(QuestBattingDirectorState state);
    void Finish() override;
    void OnFinish() override { RequestNextState(m_RequestNext); }
    /// Stops the match camera's animation.
    void OnExit() override;
    virtual void OpenDialog(const std::string& /*title*/, const std::string& /*message*/, Action /*onClose*/) {}

protected:
    Ref<QuestBattingDirector> m_Director;
    QuestBattingDirectorState m_StateId;
    QuestBattingDirectorState m_RequestNext{};
};

/// Adds the quest screens and holds the loading screen for more than two seconds after the fade-in.
class QuestBattingStateLoad final : public QuestBattingStateBase {
public:
    static constexpr float MinWaitTime = 2.0f;
    NESTED_ENUM(Step, int, WaitPostSetup = 0, WaitFadeIn = 1, WaitTime = 2, End = 3)

    using QuestBattingStateBase::QuestBattingStateBase;
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    Step CurrentStep() const { return m_Step; }

private:
    Step m_Step = Step::WaitPostSetup;
    float m_time = 0;
    bool m_isEndFade = false;
    Ref<NormalGameScene> m_scene;
};

/// Starts the match side of the mini-game: the quest phase, the characters, a quiet crowd and the pitch labels.
class QuestBattingStateStart final : public QuestBattingStateBase {
public:
    using QuestBattingStateBase::QuestBattingStateBase;
    void OnEnter() override;

    /// The state tool's variables that name the pitcher's pitch types by course, with the course entry of each.
    static void UpdatePitchLabels();
};

/// Resets the controls and goes on to the mini-game's set-up.
class QuestBattingStateRun final : public QuestBattingStateBase {
public:
    using QuestBattingStateBase::QuestBattingStateBase;
    void OnEnter() override;
    void OnExit() override;
};

/// Copies the mission's settings into the match rules and switches the scene to the mini-game's root.
class QuestBattingStateSetupMinigame final : public QuestBattingStateBase {
public:
    using QuestBattingStateBase::QuestBattingStateBase;
    void OnEnter() override;

    /// The game mode of the root that plays a mission mode; none for a mode outside the eight.
    static std::optional<int> GameModeOf(QuestModeType mode);
};

/// Handlers that silence events of the ordinary match flow in a mini-game.
struct QuestBattingEventHelper {
    static void OnOut(const InGameEventManager::EventArgs& /*args*/) {}
    static void OnSafe(const InGameEventManager::EventArgs& /*args*/) {}
    static void OnHomerun(const InGameEventManager::EventArgs& /*args*/) {}
    static void OnEntitle2B(const InGameEventManager::EventArgs& /*args*/) {}
};

}  // namespace Korvex
