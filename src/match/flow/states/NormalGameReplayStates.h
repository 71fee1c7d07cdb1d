#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "src/match/flow/states/NormalGameStates.h"

namespace Korvex {

/// Enters replay mode after the match: the book is saved, the screen cleared and the replay effects loaded; then the
/// first replay is set up.
class NormalGameStateReplayInit final : public NormalGameStateBase {
public:
    explicit NormalGameStateReplayInit(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::ReplayInit, director) {}
    void OnEnter() override;
    void OnStay() override;
    void GotoNext();
    /// The skip action shared by every replay.
    static Action SkipAction();
};

/// Shows the inning effect of the current replay, then replays its at-bat from the batter on; when left it puts the
/// random streams where they stood when the play was recorded.
class NormalGameStateReplayStart final : public NormalGameStateBase {
public:
    static constexpr int EFFECT_INITIATE = 0;
    static constexpr int EFFECT_WAIT_END = 1;
    static constexpr int GO_NEXT = 2;

    explicit NormalGameStateReplayStart(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::ReplayStart, director), EFFECT_PLAY_FRAME(3.0F) {}
    void OnEnter() override;
    void OnStay() override;
    /// Replaces the common end step, so the common exit step does not run for this state.
    void OnEnd() override;
    void GotoNext();
    int Mode() const { return m_Mode; }

    /// Re-seeds the four streams and advances each by its recorded count of draws.
    static void RestoreRandom(int32_t randomSeed, const std::array<uint32_t, 4>& randomCount);

    /// Seconds of frame time for which the inning effect is shown.
    const float EFFECT_PLAY_FRAME;

private:
    int m_Mode = EFFECT_INITIATE;
    float m_WaitTimer = 0;
    std::vector<bool> m_OffVisibles;
};

/// Entered after every replayed play: sets up the next replay, or after the last returns to the game set.
class NormalGameStateReplayEnd final : public NormalGameStateBase {
public:
    explicit NormalGameStateReplayEnd(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::ReplayEnd, director) {}
    void OnEnter() override {
        SetupReplay();
        NormalGameStateBase::OnEnter();
    }
    void SetupReplay();
};

}  // namespace Korvex
