#pragma once

#include "src/game/director/ModeGraph.h"
#include "src/game/director/TypedDirector.h"
#include "src/match/flow/scene/PlayDirectorNormalGame.h"
#include "src/match/flow/states/InGameState.h"

namespace Korvex {

/// Runs a match on the normal mode root: normal, real-time and training matches and the digest of a career match.
class NormalGameDirector final : public TypedDirector<InGameState> {
public:
    /// Registers one state object for every match state; they live as long as the scene.
    void Initialize() override;
    void DefineGraph(Engine::Graph& graph) override;

    bool CheckHaltPitching() const { return false; }

    /// The match graph, driven through `PlayDirector`.
    template <class PlayDirector>
    static void DefineMatchGraph(Engine::Graph& graph);

    REFLECT(NormalGameDirector, DirectorBase)
};

/// Whether Load goes straight to Start: a continued first set-up or a rejoined real-time match shows no line-ups.
bool SkipsLineupIntroduction();

template <class PlayDirector>
void NormalGameDirector::DefineMatchGraph(Engine::Graph& graph) {
    using enum InGameState;
    // Only the listed requests move the match on. A request stays recorded until it is replaced, and after a change
    // it equals the new state, so no state lists itself, and GameSet, TrainingResult and Result answer neither the
    // Start of a plain `Finish()` before a scene jump nor a late second Next.
    ModeGraph<InGameState, PlayDirector>(graph)
        .Entry("CommonNext", InitializeSetup)
        .Entry("Resume", ResumeSetup)
        .Global("ForceGameSet", GameSet)
        .Global("ForceReplayEnd", ReplayEnd)
        // Opening: both set-ups share the rest, so that a resume keeps its restored innings.
        .State(InitializeSetup, {{Next, SetupBeforeLoading}})
        .State(ResumeSetup, {{Next, SetupBeforeLoading}})
        .State(SetupBeforeLoading, {{Next, LoadSynchronize}})
        .State(LoadSynchronize, {{Next, VS}})
        .State(VS, {{Next, Load}})
        .State(Load, {{Next, Start, SkipsLineupIntroduction}, {Next, InningPitcher}})
        .State(InningPitcher, {InningBatter, {Skip, Start}})
        .State(InningBatter, {Start, {Skip, Start}})
        .State(Start, {BatterNext, StartForDigest, WaitForParticipant})
        // Every pitch passes the barrier, then the view that puts the field back, then the idle wait.
        .State(BatterNext, {NormalBattingInit, NormalPitchingInit})
        .State(NormalBattingInit, {{Next, Syncronize}})
        .State(NormalPitchingInit, {{Next, Syncronize}})
        .State(Syncronize, {{BattingIdle, BattingView}, {PitchingIdle, PitchingView}})
        .State(BattingView, {{Next, BattingIdle}})
        .State(PitchingView, {{Next, PitchingIdle}})
        .State(BattingIdle, {PitchingAndBatting, Pause, NormalBattingInit})
        .State(PitchingIdle, {PitchingAndBatting, Pause, NormalPitchingInit})
        .State(Pause, {{Next, Syncronize}})
        .State(PitchingAndBatting, {{Next, Result}, BattingFly, PitchingFly, Result, Homerun})
        .State(BattingFly, {Result, Homerun})
        .State(PitchingFly, {Result, Homerun})
        .State(Homerun, {{Next, Result}})
        .State(Result, {Syncronize, BatterNext, Change, GameSet, PrepareForDigest, WaitForParticipant, ReplayEnd})
        .State(Change, {{Next, BatterNext}})
        // A rejoined match that is already over asks for Start; it ends instead of looping.
        .State(WaitForParticipant, {Syncronize, BatterNext, Change, GameSet, {Start, GameSet}})
        .State(StartForDigest, {Digest})
        .State(Digest, {{Next, BatterNext}, GameSet})
        .State(PrepareForDigest, {BatterNext, InstructionResult})
        .State(InstructionResult, {Digest, GameSet})
        .State(GameSet, {TrainingResult, PvpResult, ReplayInit})
        .State(TrainingResult)
        .State(PvpResult)
        .State(ReplayInit, {ReplayStart})
        .State(ReplayStart, {BatterNext})
        .State(ReplayEnd, {ReplayStart, GameSet});
}

}  // namespace Korvex
