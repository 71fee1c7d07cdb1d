/*
 * Checks that each replay ends as the play it shows did. While the match is live, `Observe` stores
 * the state at a play's result under the seed and count of the random streams; in replay mode it
 * uses the same pair to tell which play is being shown and keeps the replay's last result.
 * `EndOne` compares the two when another replay starts or replay mode ends, and adds to the
 * counters and the fault text. After the replays, the score on the book is held against the last
 * live one. `Observe` has to be called throughout, plays as well as replays, or the replays find
 * no match.
 */
#include "tests/support/drive/ReplayCheck.h"

#include "src/match/flow/scene/NormalGameDirector.h"
#include "src/match/flow/states/InGameState.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/score/InGameScoreManager.h"

namespace Testing::Drive {

bool ReplayCheck::IsShowingResult() {
    // The match director, looked up again for each match scene.
    if (!m_Director) m_Director = Engine::SceneObject::FindComponentInScenes<Korvex::NormalGameDirector>();
    return m_Director && m_Director->GetCurrentStateNo() == static_cast<int>(Korvex::InGameState::Result);
}

ReplayCheck::End ReplayCheck::Now() {
    // The book is used without a check here; `Observe` makes sure that it exists before it calls
    // this.
    const Korvex::Ref<Korvex::InGameScoreManager> book = Korvex::InGameScoreManager::I();
    End end;
    end.inning = book->CurrentInning();
    end.isTop = book->IsCurrentTop();
    end.outs = book->Out();
    Korvex::InGameScoreManager::CollectRunnerIds(end.bases);
    // Home goes in first, as in `Observe`, while the texts print away first.
    end.score = {book->HomeScore(), book->AwayScore()};
    return end;
}

std::string ReplayCheck::Describe(const End& end) {
    std::string bases;
    for (size_t base = 0; base < end.bases.size(); ++base) {
        // Id 0 is an empty base. With one out, player 17 on second, away 3 and home 2, the text is
        // "1 out, bases [2:17], 3-2".
        if (end.bases[base] == 0) continue;
        bases += (bases.empty() ? "" : ",") + std::to_string(base + 1) + ":" + std::to_string(end.bases[base]);
    }
    return std::to_string(end.outs) + " out, bases [" + bases + "], " + std::to_string(end.score.away) + "-" +
           std::to_string(end.score.home);
}

void ReplayCheck::EndOne() {
    // Lets `Observe` call this before the first replay too, when there is nothing to close;
    // clearing the flag keeps a replay from being counted twice.
    if (!m_HasCurrent) return;
    m_HasCurrent = false;
    ++m_Replays;
    const auto play = m_Plays.find(m_Current);
    if (play == m_Plays.end()) {
        ++m_Unmatched;
        m_Faults += " a replay began from a state of the random streams that no play of the match began from;";
        return;
    }
    const End& original = play->second;
    // Innings count from 0 in the book, so inning 0 is printed as 1.
    const std::string where =
        "the replay of inning " + std::to_string(original.inning + 1) + (original.isTop ? " top" : " bottom");
    if (!m_CurrentEnded) {
        ++m_Unmatched;
        m_Faults += " " + where + " never showed its result;";
        return;
    }
    const End& replayed = m_CurrentEnd;
    const bool outs = replayed.outs == original.outs;
    // Compares the player ids, so the right bases held by the wrong runners also count as a
    // difference.
    const bool bases = replayed.bases == original.bases;
    const bool runs = replayed.score == original.score;
    if (!outs) ++m_WrongOuts;
    if (!bases) ++m_WrongBases;
    if (!runs) ++m_WrongRuns;
    if (!outs || !bases || !runs) {
        m_Faults += " " + where + " ended " + Describe(replayed) + ", the play " + Describe(original) + ";";
    }
}

void ReplayCheck::Observe() {
    const Korvex::Ref<Korvex::InGameScoreManager> book = Korvex::InGameScoreManager::I();
    const Korvex::Ref<Korvex::InGameReplayManager> replay = Korvex::InGameReplayManager::I();
    // With either manager missing, nothing changes, and an open replay stays open until both are
    // there again.
    if (!book || !replay) return;
    const Score now{book->HomeScore(), book->AwayScore()};
    if (!Korvex::InGameReplayManager::IsReplayMode()) {
        // No further replay follows to close the last one, so leaving replay mode does it.
        if (m_InReplay) {
            EndOne();
            m_InReplay = false;
            m_RestoreWait = 0;
        }
        if (m_RestoreWait >= 0) {
            // The last score the book shows after the replays, until it goes with the match or is cleared for the next
            // one, no longer at its game set.
            if (!book->IsGameSet()) return;
            m_RestoreChecked = true;
            m_Restored = now == m_Real;
            m_After = now;
            return;
        }
        // Not updated during or after replays, so it keeps the last live score for the comparison
        // above.
        m_Real = now;
        // The last frame of a play's result is where the play left the match.
        if (IsShowingResult()) {
            const Korvex::ReplayDataRandom random = replay->CreateReplayData().m_randomData;
            m_Plays[Start{random.RandomSeed, random.RandomCount}] = Now();
        }
        return;
    }
    m_InReplay = true;
    const Korvex::ReplayDataRandom& random = replay->GetRandomReplayData();
    const Start start{random.RandomSeed, random.RandomCount};
    // A changed start means another replay. `EndOne` must run before `m_Current` is overwritten,
    // because it looks up the play by it. The same play shown twice in a row without leaving
    // replay mode counts as one replay.
    if (!m_HasCurrent || start != m_Current) {
        EndOne();
        m_HasCurrent = true;
        m_Current = start;
        m_CurrentEnded = false;
        if (!replay->GetRunnerList().empty()) ++m_WithRunners;
    }
    if (IsShowingResult()) {
        // Overwritten on each call while the result shows, so the last one stands, as for the live
        // play.
        m_CurrentEnd = Now();
        m_CurrentEnded = true;
    }
}

std::string ReplayCheck::Summary() const {
    return "replays " + std::to_string(m_Replays) + " (" + std::to_string(m_WithRunners) +
           " from runners on base), with other outs " + std::to_string(m_WrongOuts) + ", other bases " +
           std::to_string(m_WrongBases) + ", other runs " + std::to_string(m_WrongRuns) + ", unmatched " +
           std::to_string(m_Unmatched) + ", real score back " +
           (m_RestoreChecked ? (m_Restored ? "yes" : "no") : "not seen");
}

std::string ReplayCheck::Faults() const {
    // Added on reading rather than stored in `m_Faults`, since later calls of `Observe` can still
    // change whether the score came back.
    if (m_RestoreChecked && !m_Restored) {
        return m_Faults + " after the replays the score was " + std::to_string(m_After.away) + "-" +
               std::to_string(m_After.home) + ", not " + std::to_string(m_Real.away) + "-" +
               std::to_string(m_Real.home) + ";";
    }
    return m_Faults;
}

}  // namespace Testing::Drive
