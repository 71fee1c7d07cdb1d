// The score book in the resume record, and its snapshot around the replays.

#include "src/data/storage/SaveDataInGameBackup.h"
#include "src/match/rules/score/InGameScoreManager.h"

namespace Korvex {

// Stores the records and the inning scores, but not the hit and error counts, which Load derives
// again.
SaveDataScoreboard InGameScoreManager::Save() const {
    SaveDataScoreboard data;
    data.Turn = m_CurrentTurn;
    data.Score = m_ListScoreCount;
    data.Count = m_BallCountData;
    data.Diamond = m_DiamondCountData;
    data.OldDiamond = m_OldDiamondCountData;
    data.WinPitcherId = m_WinPitcherId;
    data.LosePitcherId = m_LosePitcherId;
    data.SaveablePitcherId = m_SaveablePitcherId;
    data.HoldablePitcherId = HoldablePitcherId();
    data.HoldPitcherIdList = m_HoldPitcherIdList;
    data.ListHomeBattingRecord = m_ListHomeBattingRecord;
    data.ListAwayBattingRecord = m_ListAwayBattingRecord;
    data.ListHomeOrderChangeRecord = m_ListHomeOrderChangeRecord;
    data.ListAwayOrderChangeRecord = m_ListAwayOrderChangeRecord;
    return data;
}

// Puts back what Save wrote, replacing the current book. The lists must all be in place before the
// two recalculations at the end.
void InGameScoreManager::Load(const SaveDataScoreboard& data) {
    m_BallCountData = data.Count;
    m_DiamondCountData = data.Diamond;
    m_OldDiamondCountData = data.OldDiamond;
    m_ListScoreCount = data.Score;
    // A damaged record never leaves the book without its nine innings.
    m_ListScoreCount.resize(kInningCount);
    m_CurrentTurn = data.Turn;
    m_WinPitcherId = data.WinPitcherId;
    m_LosePitcherId = data.LosePitcherId;
    m_SaveablePitcherId = data.SaveablePitcherId;
    HoldableSlot() = data.HoldablePitcherId;
    m_HoldPitcherIdList = data.HoldPitcherIdList;
    m_ListHomeBattingRecord = data.ListHomeBattingRecord;
    m_ListAwayBattingRecord = data.ListAwayBattingRecord;
    m_ListHomeOrderChangeRecord = data.ListHomeOrderChangeRecord;
    m_ListAwayOrderChangeRecord = data.ListAwayOrderChangeRecord;
    // Totals are derived rather than stored, so they cannot disagree with the restored lists.
    // Moving these calls above the assignments would count the old game.
    RecalcScore();
    RecalcHitAndError();
}

// Must run before ClearForReplay, which wipes the same values. It copies the four score fields of
// each inning and the two end-of-game flags; batting records are left out because the clearing
// does not touch them.
void InGameScoreManager::SaveBeforeReplay() {
    m_ListScoreCountForReplayBackUp.clear();
    for (const ScoreCountData& entry : m_ListScoreCount) {
        ScoreCountData copy;
        copy.home_Score = entry.home_Score;
        copy.home_LastScore = entry.home_LastScore;
        copy.away_Score = entry.away_Score;
        copy.away_LastScore = entry.away_LastScore;
        m_ListScoreCountForReplayBackUp.push_back(copy);
    }
    m_IsGameSetForReplayBackUp = m_IsGameSet;
    m_IsCalledGameForReplayBackUp = m_IsCalledGame;
}

// Gives the replay an empty scoreboard and the state of a game just begun, so its runs do not add
// to the real score.
void InGameScoreManager::ClearForReplay() {
    m_ListScoreCount.assign(kInningCount, {});
    m_IsGameSet = false;
    m_IsCalledGame = false;
    m_IsInningFirstBatter = true;
    m_IsInningFirst = true;
    ResetBallCount();
    ClearOnePlayWorkData();
    m_IsInningSpawnedRunner = false;
    m_IsInningFirstScore = false;
    m_InningAddedScore = 0;
}

// Counterpart of SaveBeforeReplay. The innings are blanked first so that nothing scored during the
// replay remains.
void InGameScoreManager::LoadAfterReplay() {
    m_ListScoreCount.assign(kInningCount, {});
    // Stops at the shorter of the two lists; innings without a backup stay blank.
    for (size_t i = 0; i < m_ListScoreCountForReplayBackUp.size() && i < m_ListScoreCount.size(); ++i) {
        const ScoreCountData& backup = m_ListScoreCountForReplayBackUp[i];
        ScoreCountData& entry = m_ListScoreCount[i];
        entry.home_Score = backup.home_Score;
        entry.home_LastScore = backup.home_LastScore;
        entry.away_Score = backup.away_Score;
        entry.away_LastScore = backup.away_LastScore;
    }
    m_IsGameSet = m_IsGameSetForReplayBackUp;
    m_IsCalledGame = m_IsCalledGameForReplayBackUp;
    // The team totals still reflect the replay until they are rebuilt from the restored innings.
    RecalcScore();
    SetDirty();
    m_isReplayPlayed = true;
}

}  // namespace Korvex
