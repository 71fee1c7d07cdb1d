#pragma once

#include "src/match/flow/states/NormalGameStateBase.h"

namespace Korvex {

// The states of a career digest game: the server's battle result played back half inning by half inning, the user's
// at-bats sent to the server, and the manager's judgement of how his instruction was carried out.

/// Shows how the career player carried out the manager's instruction, then ends the match or returns to the digest.
class NormalGameStateInstructionResult final : public NormalGameStateBase {
public:
    explicit NormalGameStateInstructionResult(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::InstructionResult, director) {}
    void OnEnter() override;
};

/// Plays the server's battle result back on the scoreboard up to the step-in point or the game set.
class NormalGameStateDigest final : public NormalGameStateBase {
public:
    explicit NormalGameStateDigest(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::Digest, director) {}
    void OnEnter() override;
};

/// Sends the user's at-bat and receives the continued battle result.
class NormalGameStatePrepareForDigest final : public NormalGameStateBase {
public:
    explicit NormalGameStatePrepareForDigest(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::PrepareForDigest, director) {}
    void OnEnter() override;
};

/// Applies the server's first battle result of a digest game.
class NormalGameStateStartForDigest final : public NormalGameStateBase {
public:
    explicit NormalGameStateStartForDigest(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::StartForDigest, director) {}
    void OnEnter() override;
};

}  // namespace Korvex
