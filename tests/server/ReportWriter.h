#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "src/data/baseball/BattingResultType.h"
#include "src/data/records/RecordsFwd.h"
#include "src/net/api/battle/DigestMessages.h"

namespace Testing {

/// Writes the save-digest reports of a running real-time match as an honest client sends them: pitch by pitch, each
/// at-bat by the next batter of the side at bat in its batting order, with the runners on base, the count and the outs
/// as the plays before it left them, and the next half after each third out.
class ReportWriter {
public:
    using Reports = std::vector<Korvex::BattleSaveDigestRequest>;

    ReportWriter(const Korvex::CardList& visitors, const Korvex::CardList& homes);

    /// The next batter grounds out on the first pitch; with runners on they stay where they are.
    Reports Out();
    /// Three called strikes.
    Reports StrikeOut();
    /// A home run on the first pitch: the batter and every runner come home.
    Reports HomeRun();
    /// A single on the first pitch: every runner moves up a base, the one on third scores, the batter stands on first.
    Reports Single() { return Hit(1); }
    /// A hit of one to three bases on the first pitch: the batter and every runner move up as many.
    Reports Hit(int bases);
    /// Four balls: the batter walks, and the runners that he forces move up.
    Reports Walk();
    /// The shortstop's error on the first pitch: the batter reaches first, and the runners that he forces move up.
    Reports Error();
    /// Pitches of the at-bat under way that end none of it: `balls` balls and then `strikes` strikes.
    Reports Count(int strikes, int balls);
    /// Outs until the half under way ends.
    Reports EndHalf();

    /// Where the book stands.
    int Inning() const { return m_Inning; }
    /// 0 in the top half.
    int Half() const { return m_Half; }
    int Outs() const { return m_Outs; }
    const std::array<int, 2>& Score() const { return m_Score; }
    uint64_t Pitcher() const;
    uint64_t NextBatter() const;

private:
    /// The at-bat's last pitch: `outs` put out, and the batter and the runners moved up `bases` bases, or on a walk
    /// only those whom he forces.
    Reports AtBat(Korvex::BattingResultType result, int outs, int bases);
    Korvex::BattleSaveDigestRequest Pitch(int strike, int ball) const;

    std::array<std::array<uint64_t, 9>, 2> m_Order{};
    std::array<uint64_t, 2> m_Pitchers{};
    std::array<int, 2> m_NextSlot{1, 1};
    std::array<int, 2> m_BattingIds{};
    std::array<uint64_t, 3> m_Runners{};
    std::array<int, 2> m_Score{};
    int m_Inning = 0;
    int m_Half = 0;
    int m_Outs = 0;
    int m_Strike = 0;
    int m_Ball = 0;
    int m_Pitches = 0;
};

}  // namespace Testing
