/*
 * Keeps a small book of a match and turns each play asked for into the reports of its pitches.
 * Count writes the pitches that leave an at-bat open; the other plays end in AtBat, which writes
 * the last pitch from the book as it stood and then moves the book on. Half 0 or 1 is also the
 * index of the side at bat, visitors first. Since each report builds on the plays before it, the
 * reports are to be sent in the order of the calls.
 */
#include "tests/server/ReportWriter.h"

#include <algorithm>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/ScoreRecords.h"

namespace Testing {

using namespace Korvex;

// Lineup places 1 to 9 fill the order's indices 0 to 8; cards with another place or none are
// passed over, and a place that no card takes stays 0.
ReportWriter::ReportWriter(const CardList& visitors, const CardList& homes) {
    for (size_t side = 0; side < 2; ++side) {
        const CardList& deck = side == 0 ? visitors : homes;
        for (const CardPtr& card : deck) {
            if (!card) continue;
            const UserCharaDeckModel* place = card->CurrentDeck();
            if (place && place->lineup && *place->lineup >= 1 && *place->lineup <= 9) {
                m_Order[side][static_cast<size_t>(*place->lineup - 1)] = card->id;
            }
            // The first starter found stays, as the id is no longer 0 afterwards. A deck without
            // one falls back to its front card below.
            if (m_Pitchers[side] == 0 && place && place->position == Baseball::Position::STARTER_1) {
                m_Pitchers[side] = card->id;
            }
        }
        if (m_Pitchers[side] == 0 && !deck.empty()) m_Pitchers[side] = deck.front()->id;
    }
}

// The side in the field pitches: in the top half, 0, that is index 1, the home side.
uint64_t ReportWriter::Pitcher() const {
    return m_Pitchers[static_cast<size_t>(1 - m_Half)];
}

uint64_t ReportWriter::NextBatter() const {
    const auto side = static_cast<size_t>(m_Half);
    return m_Order[side][static_cast<size_t>(m_NextSlot[side] - 1)];
}

// Reports the match's running pitch count as it stands, so callers raise m_Pitches first.
BattleSaveDigestRequest ReportWriter::Pitch(int strike, int ball) const {
    return BattleSaveDigestRequest{.strike = strike, .ball = ball, .pitchingCount = m_Pitches, .pitcherId = Pitcher()};
}

// From a fresh count, one strike and two balls give the strike-ball counts 0-1, 0-2 and 1-2.
// Nothing here ends the at-bat, so the caller keeps the totals below three strikes and four balls.
ReportWriter::Reports ReportWriter::Count(int strikes, int balls) {
    Reports reports;
    for (int b = 0; b < balls; ++b) {
        ++m_Ball;
        ++m_Pitches;
        reports.push_back(Pitch(m_Strike, m_Ball));
    }
    for (int s = 0; s < strikes; ++s) {
        ++m_Strike;
        ++m_Pitches;
        reports.push_back(Pitch(m_Strike, m_Ball));
    }
    return reports;
}

ReportWriter::Reports ReportWriter::Out() {
    return AtBat(BattingResultType::GrounderToShort, 1, 0);
}

ReportWriter::Reports ReportWriter::StrikeOut() {
    // Throws just the strikes missing to two, as AtBat's own pitch is the third: with one strike
    // already counted, one more is written before it.
    Reports reports = Count(2 - m_Strike, 0);
    for (BattleSaveDigestRequest& last : AtBat(BattingResultType::CalledOutOnStrikes, 1, 0)) {
        reports.push_back(std::move(last));
    }
    return reports;
}

ReportWriter::Reports ReportWriter::Walk() {
    Reports reports = Count(0, 3 - m_Ball);
    for (BattleSaveDigestRequest& last : AtBat(BattingResultType::FourBall, 0, 0)) reports.push_back(std::move(last));
    return reports;
}

ReportWriter::Reports ReportWriter::Error() {
    return AtBat(BattingResultType::ShortError, 0, 0);
}

ReportWriter::Reports ReportWriter::HomeRun() {
    return AtBat(BattingResultType::LeftHomeRun, 0, 4);
}

ReportWriter::Reports ReportWriter::Hit(int bases) {
    constexpr std::array kHits{BattingResultType::CenterHit, BattingResultType::LeftDouble,
                               BattingResultType::RightTriple};
    return AtBat(kHits[static_cast<size_t>(std::clamp(bases, 1, 3) - 1)], 0, bases);
}

ReportWriter::Reports ReportWriter::EndHalf() {
    Reports reports;
    // Remembered because the third out flips m_Half inside Out(). With one out on the book the
    // loop writes two more.
    const int half = m_Half;
    while (m_Half == half) {
        for (BattleSaveDigestRequest& out : Out()) reports.push_back(std::move(out));
    }
    return reports;
}

ReportWriter::Reports ReportWriter::AtBat(BattingResultType result, int outs, int bases) {
    const auto side = static_cast<size_t>(m_Half);
    const uint64_t batter = NextBatter();
    ++m_Pitches;
    // The closing pitch reports a count of 0-0; the pitches before it show in PitchingCount below,
    // which is 1 + 2 + 3 = 6 on a full count.
    BattleSaveDigestRequest report = Pitch(0, 0);
    auto data = std::make_shared<BattingData>();
    data->BattingId = ++m_BattingIds[side];
    data->BatterId = batter;
    data->PitcherId = Pitcher();
    data->Inning = m_Inning;
    data->SetLineup(m_NextSlot[side]);
    data->BattingResultType = result;
    data->AddedOut = outs;
    data->PitchingCount = 1 + m_Strike + m_Ball;
    data->BeforeRunnerIds = {m_Runners.begin(), m_Runners.end()};
    // The men on base from home plate (0) to third (3), moved up; those past third come home.
    std::array<uint64_t, 4> men{outs > 0 ? 0 : batter, m_Runners[0], m_Runners[1], m_Runners[2]};
    std::array<uint64_t, 3> after{};
    if (result == BattingResultType::FourBall || result == BattingResultType::ShortError) {
        after = m_Runners;
        uint64_t moving = batter;
        for (uint64_t& base : after) {
            // Each man pushes the next one along until an empty base takes the last. With A on
            // first and C on third, the batter takes first, A takes second and C stays; with the
            // bases full, the man from third is left over and scores.
            std::swap(base, moving);
            if (moving == 0) break;
        }
        if (moving != 0) data->HomeinRunnerIds.push_back(moving);
    } else {
        // Goes from third base down, so the lead runner is listed home first. On a single with men
        // on first and third, 3 + 1 passes third and scores, 1 + 1 is second, and the batter goes
        // from 0 to first. With no bases given, the runners keep their places.
        for (int from = 3; from >= 0; --from) {
            const uint64_t man = men[static_cast<size_t>(from)];
            if (man == 0) continue;
            const int to = bases > 0 ? from + bases : from;
            if (to > 3) {
                data->HomeinRunnerIds.push_back(man);
            } else if (to > 0) {
                after[static_cast<size_t>(to - 1)] = man;
            }
        }
    }
    data->AfterRunnerIds = {after.begin(), after.end()};
    data->BatterStatus = data->PitcherStatus = BattingData::OperationStatus::Player;
    report.stepInBattingData = data;
    m_Runners = after;
    m_Score[side] += static_cast<int>(data->HomeinRunnerIds.size());
    m_Outs += outs;
    // Slot 8 leads to 9, and 9 back to 1.
    m_NextSlot[side] = m_NextSlot[side] % 9 + 1;
    m_Strike = m_Ball = 0;
    // The report made above still shows the men left on base; just the book is cleared. The inning
    // goes up when the bottom half ends, while the next slots, at-bat ids and pitch count run on.
    if (m_Outs >= 3) {
        m_Outs = 0;
        m_Runners = {};
        m_Half = 1 - m_Half;
        if (m_Half == 0) ++m_Inning;
    }
    return {report};
}

}  // namespace Testing
