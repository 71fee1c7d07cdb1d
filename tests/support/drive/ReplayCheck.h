#pragma once

#include <string>

namespace Testing::Drive {

/// Watches the replays after a match, frame by frame: each replayed play ends with the runs of the play it shows,
/// and once the replays are over the score book holds the real score again.
class ReplayCheck {
public:
    /// Looks at the frame just run.
    void Observe();

    /// The counts, as one line.
    std::string Summary() const;
    /// What went wrong, or nothing.
    std::string Faults() const;

private:
    struct Score {
        int home = -1;
        int away = -1;
        bool operator==(const Score&) const = default;
    };
    struct Shown {
        int inning = -1;
        bool isTop = false;
        Score before;
        Score after;
        bool operator==(const Shown& other) const {
            return inning == other.inning && isTop == other.isTop && before == other.before;
        }
    };

    void EndOne();

    bool m_InReplay = false;
    Score m_Real;
    Score m_Last;
    Shown m_Current;
    int m_Replays = 0;
    int m_WrongRuns = 0;
    /// 0 once the replays have ended; -1 before.
    int m_RestoreWait = -1;
    Score m_After;
    bool m_RestoreChecked = false;
    bool m_Restored = false;
    std::string m_Faults;
};

}  // namespace Testing::Drive
