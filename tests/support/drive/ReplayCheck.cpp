#include "tests/support/drive/ReplayCheck.h"

#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/InGameScoreManager.h"

namespace Testing::Drive {

void ReplayCheck::EndOne() {
    if (m_Current.inning < 0) return;
    ++m_Replays;
    if (!(m_Last == m_Current.after)) {
        ++m_WrongRuns;
        m_Faults += " the replay of inning " + std::to_string(m_Current.inning) +
                    (m_Current.isTop ? " top" : " bottom") + " ended " + std::to_string(m_Last.away) + "-" +
                    std::to_string(m_Last.home) + ", the play " + std::to_string(m_Current.after.away) + "-" +
                    std::to_string(m_Current.after.home) + ";";
    }
    m_Current = Shown();
}

void ReplayCheck::Observe() {
    const Korvex::Ref<Korvex::InGameScoreManager> book = Korvex::InGameScoreManager::I();
    if (!book) return;
    const Score now{book->HomeScore(), book->AwayScore()};
    if (!Korvex::InGameReplayManager::IsReplayMode()) {
        if (m_InReplay) {
            EndOne();
            m_InReplay = false;
            m_RestoreWait = 0;
        }
        if (m_RestoreWait >= 0) {
            // The last score the book shows after the replays, until it goes with the match.
            m_RestoreChecked = true;
            m_Restored = now == m_Real;
            m_After = now;
        }
        if (m_RestoreWait < 0) m_Real = now;
        return;
    }
    m_InReplay = true;
    const Korvex::ReplayDataSituation& situation = Korvex::InGameReplayManager::I()->GetSituationReplayData();
    Shown shown;
    shown.inning = situation.Inning;
    shown.isTop = situation.IsTop;
    shown.before = {situation.HomeScore, situation.AwayScore};
    shown.after = {situation.ResultHomeScore, situation.ResultAwayScore};
    if (!(shown == m_Current)) {
        EndOne();
        m_Current = shown;
    }
    m_Last = now;
}

std::string ReplayCheck::Summary() const {
    return "replays " + std::to_string(m_Replays) + ", with other runs " + std::to_string(m_WrongRuns) +
           ", real score back " + (m_RestoreChecked ? (m_Restored ? "yes" : "no") : "not seen");
}

std::string ReplayCheck::Faults() const {
    if (m_RestoreChecked && !m_Restored) {
        return m_Faults + " after the replays the score was " + std::to_string(m_After.away) + "-" +
               std::to_string(m_After.home) + ", not " + std::to_string(m_Real.away) + "-" +
               std::to_string(m_Real.home) + ";";
    }
    return m_Faults;
}

}  // namespace Testing::Drive
