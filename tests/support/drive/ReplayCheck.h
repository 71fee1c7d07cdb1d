#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace Korvex {
class NormalGameDirector;
}  // namespace Korvex

namespace Testing::Drive {

/// Watches a match and its replays frame by frame. Each play of the match is noted as its result shows: the outs,
/// the runners on the bases and both sides' runs. A replay is matched with the play that began from the same state
/// of the random streams, and must end as that play did; once the replays are over the score book holds the real
/// score again.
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
    /// Where a play left the match.
    struct End {
        int inning = -1;
        bool isTop = false;
        int outs = -1;
        /// The players on first, second and third base; 0 for an empty base.
        std::array<uint64_t, 3> bases{};
        Score score;
    };
    /// The state of the random streams that a play began from: it tells each play of a match from the others.
    struct Start {
        int32_t seed = 0;
        std::array<uint32_t, 4> counts{};
        auto operator<=>(const Start&) const = default;
    };

    bool IsShowingResult();
    static End Now();
    static std::string Describe(const End& end);
    void EndOne();

    Engine::Ref<Korvex::NormalGameDirector> m_Director;
    std::map<Start, End> m_Plays;
    bool m_InReplay = false;
    bool m_HasCurrent = false;
    Start m_Current;
    bool m_CurrentEnded = false;
    End m_CurrentEnd;
    int m_Replays = 0;
    /// Replays of plays that began with runners on base.
    int m_WithRunners = 0;
    int m_WrongOuts = 0;
    int m_WrongBases = 0;
    int m_WrongRuns = 0;
    int m_Unmatched = 0;
    Score m_Real;
    /// 0 once the replays have ended; -1 before.
    int m_RestoreWait = -1;
    Score m_After;
    bool m_RestoreChecked = false;
    bool m_Restored = false;
    std::string m_Faults;
};

}  // namespace Testing::Drive
