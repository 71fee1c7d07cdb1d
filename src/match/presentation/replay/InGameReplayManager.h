#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// Records the plays of a match and replays the scoring ones.
class InGameReplayManager final : public SingletonComponent<InGameReplayManager> {
public:
    /// False while the match director is in one of its replay states.
    bool IsReplayInGame() const;
    /// True while a recorded play is being replayed.
    static bool IsReplayMode() {
        Engine::Unimplemented();
        return false;
    }

    bool IsDataExist() const;
    /// The batting slot of the batter of the current replay.
    int CurrentBatterIndex() const;
    /// Replays exist and the series has not been marked finished.
    bool IsCanPlayReplay() const;
    /// Replay mode on, at the first replay.
    void StartReplay();
    void LoadEffectData();
    bool IsLoadedEffect() const;
    /// Sets the field, the characters, the count and the score display up from the current record; false when it
    /// cannot.
    bool SetupReplay();
    void PlayInningEffect();
    void StopInningEffect();
    void PlayUIEffect();
    void StopUIEffect();
    void NextReplay();
    bool IsEndReplay() const;
    /// Replay mode off, back at the first replay.
    void EndReplay();
    void ReleaseResource();
    /// Ends the replay being shown.
    void Skip();
    /// Marks that a judgement of a mismatch happened on this pitch.
    void SetPvpJudge();
    /// Keeps the play just ended for the replays.
    void SaveReplayData(bool isGameSet);

    REFLECT(InGameReplayManager, Component)
};

}  // namespace Korvex
