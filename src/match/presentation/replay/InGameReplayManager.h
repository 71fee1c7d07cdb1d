#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/BattingResultType.h"
#include "src/match/presentation/replay/ReplayData.h"
#include "src/match/teams/characters/TeamBuilder.h"

namespace Engine {
class Camera;
}

namespace Korvex {

class InGameCharacterManager;

/// Records the plays of a match and replays the ones that mattered. A replay is the same play simulated again: the
/// match records, before each pitch, the random streams, the situation and both sides' inputs, keeps the record when
/// the play scored, was a hit or ended the match, and after the game picks up to three to show. Playback puts the
/// match back into a play's starting situation and lets the normal states run the at-bat with the recorded inputs.
///
/// While replay mode is on, nothing is recorded or kept, so a replayed play is never recorded again. Records live in
/// memory for the match only.
class InGameReplayManager final : public SingletonComponent<InGameReplayManager> {
public:
    static constexpr int PLAY_REPLAY_NUM = 3;
    static constexpr int SAVE_REPLAY_NUM = 20;
    static constexpr int REPLAY_PLAYER_LIST_NUM = 9;
    static constexpr int REPLAY_RUNNER_LIST_NUM = 3;
    static constexpr float FAR_CLIP_DIST = 500000.0F;
    /// The inning of a record that holds no play.
    static constexpr int32_t kNoPlayInning = 99;

    // Recording. The part setters keep nothing in replay mode.

    void ClearRandomReplayData() { m_SaveRandomData.Clear(); }
    void SaveCurrentRandomReplayData(const ReplayDataRandom& data);
    void ClearSaveCurrentReplayData();
    void SaveCurrentSituationReplayData(const ReplayDataSituation& data);
    void SaveCurrentPitchingReplayData(const ReplayDataPitching& data);
    void SaveCurrentBattingReplayData(const ReplayDataBatting& data);
    /// Whether a swing has been kept for this pitch; false in replay mode.
    bool IsSetSaveCurrentBattingReplayData() const;
    void ClearDeffensePlayerList() { m_SaveDefensePlayerList.clear(); }
    void ClearOffensePlayerList() { m_SaveOffensePlayerList.clear(); }
    void ClearRunnerList() { m_SaveRunnerList.clear(); }
    /// Each list takes at most nine entries; more are dropped.
    void AddDeffensePlayerList(uint64_t playerId, RoleType role);
    void AddOffensePlayerList(uint64_t playerId, RoleType role);
    void AddRunnerList(uint64_t playerId, BaseType base);
    /// Keeps the play just ended when it scored, was a hit, or ended the match.
    void SaveReplayData(bool isGameSet);
    /// The next save keeps nothing: the two clients disagreed and the server's judgement was applied.
    void SetPvpJudge() { m_pvpJudge = true; }
    bool IsSaveReplayScore() const;
    bool IsSaveReplayHit() const;
    ReplayData CreateReplayData() const;
    void UpdateReplayHitData(int index);

    // Queries.

    bool IsRecordMode() const { return !m_IsReplay; }
    /// True while a recorded play is being replayed.
    static bool IsReplayMode() {
        const Ref<InGameReplayManager> self = I();
        return self && self->m_IsReplay && self->IsDataExist();
    }
    bool IsDataExist() const;
    /// Replays exist and the series has not been marked finished.
    bool IsCanPlayReplay() const { return !m_IsFinishReplay && IsDataExist(); }
    /// False while the match director is in one of its replay states.
    bool IsReplayInGame() const;
    static bool IsDummyData(const ReplayData& data) { return data.m_SituationData.Inning == kNoPlayInning; }
    /// The batting slot of the batter of the current replay.
    int CurrentBatterIndex() const { return m_CurrentBatterIndex; }
    void SetCurrentBatterIndex(int index) { m_CurrentBatterIndex = index; }

    // The chosen play at the current index.

    const ReplayDataRandom& GetRandomReplayData() const { return Current().m_randomData; }
    const ReplayDataSituation& GetSituationReplayData() const { return Current().m_SituationData; }
    const ReplayDataPitching& GetPitchingReplayData() const { return Current().m_PichingData; }
    const ReplayDataBatting& GetBattingReplayData() const { return Current().m_BattingData; }
    const std::vector<ReplayRunner>& GetRunnerList() const { return Current().m_RunnerList; }
    /// 0 when no player of the list has the role.
    uint64_t GetDefensePlayerId(RoleType role) const;
    uint64_t GetOffensePlayerId(RoleType role) const;
    /// The first kept scoring play of that side and phase that brought its total to `lastScore`.
    ReplayData GetLastCurrentScoreData(int lastScore, bool isHome, bool isBatting) const;
    /// The side's first kept scoring play, unless that play already brought it to `lastScore`.
    ReplayData GetFirstCurrentScoreData(int lastScore, bool isHome, bool isBatting) const;
    /// Chooses the plays to show.
    void SetCurrentData();
    const std::vector<ReplayData>& CurrentReplayData() const { return m_CurrentReplayData; }
    const std::vector<ReplayData>& ReplayScoreData() const { return m_ReplayScoreData; }

    /// Resets the replay state for a new match; the match scene's set-up runs it.
    void Setup() { Initialize(); }

    // Playback, called by the flow's replay states.

    /// Replay mode on, at the first chosen play.
    void StartReplay();
    void LoadEffectData();
    bool IsLoadedEffect() const;
    /// Puts the match into the current play's starting situation; false when a substitution cannot be made.
    bool SetupReplay();
    void PlayInningEffect();
    void StopInningEffect();
    void PlayUIEffect();
    void StopUIEffect();
    void NextReplay();
    bool IsEndReplay() const;
    /// Replay mode off, back at the first replay.
    void EndReplay();
    bool IsFinishReplay() const { return m_IsFinishReplay; }
    void ResetReplay();
    /// Ends the replays at once.
    void Skip();
    void ReleaseResource();
    void ReleaseEffect();

    void OnDestroyed() override;

protected:
    void Initialize() override;

private:
    /// Notes the batting side's latest at-bat as seen; true when this play is the first to see it, so ended it.
    bool SeeLatestAtBat();

    /// Puts the play's recorded players of one side back where others stand now; false, with an error, when the
    /// team refuses a swap.
    bool SwapPlayersForReplay(InGameCharacterManager& characters, OffenseOrDefense side);
    const ReplayData& Current() const;
    static bool IsPlaying(const ReplayData& data, bool isHome, bool isBatting);
    /// The kept hit of the side whose phase is `isUser`'s, when its slot holds one.
    const ReplayData* KeptHit(bool isUser) const;
    Routine StopEffect();

    bool m_IsReplay = false;
    bool m_IsFinishReplay = false;
    int m_CurrentBatterIndex = 0;
    std::vector<ReplayData> m_ReplayScoreData;
    std::array<ReplayData, 2> m_ReplayHitData{};
    std::array<BattingResultType, 2> m_ReplayHitResult{BattingResultType::DeadBall, BattingResultType::DeadBall};
    ReplayData m_ReplayLastData;
    std::vector<ReplayData> m_CurrentReplayData;
    int m_CurrentReplayIndex = 0;
    ReplayDataRandom m_SaveRandomData;
    ReplayDataSituation m_SaveSituationData;
    ReplayDataPitching m_SavePichingData;
    ReplayDataBatting m_SaveBattingData;
    std::vector<ReplayPlayer> m_SaveDefensePlayerList;
    std::vector<ReplayPlayer> m_SaveOffensePlayerList;
    std::vector<ReplayRunner> m_SaveRunnerList;
    ReplayData m_dummyReplayData;
    bool m_pvpJudge = false;
    /// Each side's latest at-bat (its record's id) as the last recorded play saw it, away first: the next batter's
    /// pitches find the same one and must not take it for a hit slot, whether its own play was kept or skipped.
    std::array<int, 2> m_LastSeenAtBat{-1, -1};

    std::vector<Ref<SceneObject>> m_InningEffects;
    int m_LoadedEffectCount = 0;
    std::vector<Ref<Engine::Camera>> m_InningCameras;
    Ref<SceneObject> m_uiEffect;
    RoutineHandle m_stopEffectEnumrator;
    bool m_isInningEffectPlay = false;

    REFLECT(InGameReplayManager, Component)
};

}  // namespace Korvex
