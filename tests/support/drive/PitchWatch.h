#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "src/data/baseball/MatchEnums.h"
#include "tests/support/drive/MatchRunner.h"

namespace Korvex {
class InGameScoreManager;
}

namespace Testing::Drive {

/// Watches every pitch of a match: its kind and course, what the batter did with it, and the pitchers who left.
/// Call `Observe` after every frame.
class PitchWatch {
public:
    void Observe();
    /// Counts the last pitch and hands the figures over: each side's answers to the pitches, and its pitching.
    void Finish(MatchLine& line);

private:
    PitchingLine& Pitching(Korvex::HomeAway side) { return m_Pitching[side == Korvex::HomeAway::HOME ? 1 : 0]; }
    void Settle();
    /// Remembers how each pitcher stands, by his id, and notes each pitcher the score book shows taken out.
    void WatchPitcher(const Korvex::InGameScoreManager& score);
    /// Counts a pitch to the pitcher who threw it; the first one a side's pitchers threw is the starter's.
    void CountPitchBy(Korvex::HomeAway fielding);

    bool m_Live = false;
    bool m_Pending = false;
    Korvex::HomeAway m_Batting = Korvex::HomeAway::AWAY;
    bool m_Swung = false;
    bool m_Foul = false;
    bool m_Caught = false;
    std::array<SideLine, 2> m_Sides;
    std::array<PitchingLine, 2> m_Pitching;
    std::map<uint64_t, std::pair<int, int>> m_Stamina;  ///< now and full, by pitcher
    std::map<uint64_t, int> m_PitchesBy;
    std::array<uint64_t, 2> m_Starter{};
    std::array<size_t, 2> m_ChangesSeen{};
};

}  // namespace Testing::Drive
