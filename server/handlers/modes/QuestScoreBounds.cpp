#include "server/handlers/modes/QuestScoreBounds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "src/modes/quest/QuestScoring.h"
#include "src/modes/quest/QuestSubMission.h"

namespace Korvex::Server {
namespace {

using QuestScoring::kPerfectPitchPoints;
using QuestScoring::kWeakPointPoints;

constexpr int64_t kNone = INT64_MIN;

/// The lowest and highest totals of `count` things split into at most `maxRuns` runs, a run of m scoring
/// `runScore(m)`: the combos of a game that a failed play resets. None when `count` cannot be split so.
std::optional<QuestScoreRange> OverRuns(int count, int maxRuns, const std::function<int64_t(int)>& runScore) {
    if (count == 0) return QuestScoreRange{};
    const int runs = std::min(maxRuns, count);
    if (runs < 1) return std::nullopt;
    // lowest[r][k] and highest[r][k]: k things in exactly r runs.
    std::vector<std::vector<int64_t>> lowest(runs + 1, std::vector<int64_t>(count + 1, INT64_MAX));
    std::vector<std::vector<int64_t>> highest(runs + 1, std::vector<int64_t>(count + 1, kNone));
    lowest[0][0] = highest[0][0] = 0;
    for (int r = 1; r <= runs; ++r) {
        for (int k = r; k <= count; ++k) {
            for (int m = 1; m <= k - (r - 1); ++m) {
                if (highest[r - 1][k - m] == kNone) continue;
                lowest[r][k] = std::min(lowest[r][k], lowest[r - 1][k - m] + runScore(m));
                highest[r][k] = std::max(highest[r][k], highest[r - 1][k - m] + runScore(m));
            }
        }
    }
    QuestScoreRange range{.lowest = INT64_MAX, .highest = kNone};
    for (int r = 1; r <= runs; ++r) {
        if (highest[r][count] == kNone) continue;
        range.lowest = std::min(range.lowest, lowest[r][count]);
        range.highest = std::max(range.highest, highest[r][count]);
    }
    if (range.highest == kNone) return std::nullopt;
    return range;
}

/// The points of a run of m successes each worth `base` plus the bonus of the combo that it reaches.
std::function<int64_t(int)> RunOf(int base, int (*bonus)(int)) {
    return [base, bonus](int m) {
        int64_t points = 0;
        for (int combo = 1; combo <= m; ++combo) points += base + bonus(combo);
        return points;
    };
}

/// Pinball: a play scores the one panel that it hits, and the mission ends at the hit that reaches the norma. A
/// group's panels stand one at a time in their rows' order: a panel that breaks gives way to the next row of its
/// group, one that does not comes back, so that the group can be hit again and again at its points. The most and
/// the least that `hits` hits can score, by a choice of how many fall to each group.
std::optional<QuestScoreRange> PinballHits(const QuestStageModel& stage, int hits) {
    // The groups as the game keys them: rows of group 0 stand alone.
    std::map<int, std::vector<QuestPinballModel>> groups;
    int loneKey = INT_MAX;
    for (const QuestPinballModel& row : stage.pinball) groups[row.group != 0 ? row.group : loneKey--].push_back(row);
    std::vector<int64_t> lowest(hits + 1, INT64_MAX);
    std::vector<int64_t> highest(hits + 1, kNone);
    lowest[0] = highest[0] = 0;
    for (const auto& [key, rows] : groups) {
        // The points of the group's first h hits.
        std::vector<int64_t> own{0};
        size_t standing = 0;
        while (static_cast<int>(own.size()) <= hits && standing < rows.size()) {
            own.push_back(own.back() + rows[standing].point);
            if (rows[standing].break_ == 1) ++standing;
        }
        std::vector<int64_t> nextLowest(hits + 1, INT64_MAX);
        std::vector<int64_t> nextHighest(hits + 1, kNone);
        for (int before = 0; before <= hits; ++before) {
            if (highest[before] == kNone) continue;
            for (int h = 0; h < static_cast<int>(own.size()) && before + h <= hits; ++h) {
                nextLowest[before + h] = std::min(nextLowest[before + h], lowest[before] + own[h]);
                nextHighest[before + h] = std::max(nextHighest[before + h], highest[before] + own[h]);
            }
        }
        lowest = std::move(nextLowest);
        highest = std::move(nextHighest);
    }
    if (highest[hits] == kNone) return std::nullopt;
    return QuestScoreRange{.lowest = lowest[hits], .highest = highest[hits]};
}

/// A pinball play that ends short of its norma: anything from 0 up to the best of the hits that it may have had.
QuestScoreRange PinballShort(const QuestStageModel& stage, int most) {
    QuestScoreRange range;
    for (int hits = 1; hits <= most; ++hits) {
        if (const std::optional<QuestScoreRange> some = PinballHits(stage, hits)) {
            range.highest = std::max(range.highest, some->highest);
        }
    }
    return range;
}

/// Sniper: every pitch is thrown at the target that stands for it, the stage's targets in turn; a hit scores the
/// target's points and the bonus of its combo, a miss ends the combo. The mission lasts all of its tries.
std::optional<QuestScoreRange> SniperPitches(const QuestStageModel& stage, int pitches, int norma, bool cleared) {
    const size_t targets = stage.sniper.size();
    // After each pitch, by hits so far and the combo standing: the lowest and the highest score.
    struct Scores {
        int64_t lowest = INT64_MAX;
        int64_t highest = kNone;
    };
    std::vector<std::vector<Scores>> now(pitches + 1, std::vector<Scores>(pitches + 1));
    now[0][0] = {0, 0};
    for (int pitch = 0; pitch < pitches; ++pitch) {
        std::vector<std::vector<Scores>> next(pitches + 1, std::vector<Scores>(pitches + 1));
        const auto keep = [&next](int hits, int combo, int64_t low, int64_t high) {
            Scores& cell = next[hits][combo];
            cell.lowest = std::min(cell.lowest, low);
            cell.highest = std::max(cell.highest, high);
        };
        for (int hits = 0; hits <= pitch; ++hits) {
            for (int combo = 0; combo <= hits; ++combo) {
                const Scores& cell = now[hits][combo];
                if (cell.highest == kNone) continue;
                keep(hits, 0, cell.lowest, cell.highest);
                if (targets == 0) continue;
                const int64_t points = stage.sniper[static_cast<size_t>(pitch) % targets].point +
                                       QuestScoring::SniperComboBonus(combo + 1);
                keep(hits + 1, combo + 1, cell.lowest + points, cell.highest + points);
            }
        }
        now = std::move(next);
    }
    QuestScoreRange range{.lowest = INT64_MAX, .highest = kNone};
    for (int hits = 0; hits <= pitches; ++hits) {
        if ((hits >= norma) != cleared) continue;
        for (const Scores& cell : now[hits]) {
            if (cell.highest == kNone) continue;
            range.lowest = std::min(range.lowest, cell.lowest);
            range.highest = std::max(range.highest, cell.highest);
        }
    }
    if (range.highest == kNone) return std::nullopt;
    return range;
}

/// Powerful: a successful play scores 10 a metre, at most the longest counted home run, and a home run the bonus
/// of its combo; the mission ends at the play whose distance reaches the norma, so every play before it leaves the
/// total short of the norma. The most comes of home runs only, the least of plays that are no home run.
std::optional<QuestScoreRange> PowerfulPlays(int longest, int norma, int plays, bool cleared) {
    const auto combos = [](int homeRuns) {
        int64_t bonus = 0;
        for (int combo = 1; combo <= homeRuns; ++combo) bonus += QuestScoring::PowerfulComboBonus(combo);
        return bonus;
    };
    if (!cleared) {
        const auto distance = static_cast<int>(std::min<int64_t>(norma - 1, int64_t{plays} * longest));
        return QuestScoreRange{.lowest = 0, .highest = QuestScoring::PowerfulBaseScore(distance) + combos(plays)};
    }
    if (longest <= 0 || int64_t{plays} * longest < norma) return std::nullopt;
    QuestScoreRange range{.lowest = QuestScoring::PowerfulBaseScore(norma), .highest = kNone};
    for (int homeRuns = 1; homeRuns <= plays; ++homeRuns) {
        if (int64_t{homeRuns} * longest < norma) continue;
        const int64_t distance = std::min<int64_t>(norma - 1, int64_t{homeRuns - 1} * longest) + longest;
        range.highest =
            std::max(range.highest, QuestScoring::PowerfulBaseScore(static_cast<int>(distance)) + combos(homeRuns));
    }
    return range;
}

/// The sets of panels that one pitch can touch on the struck-out board, each a mask of panel indices (row by row):
/// one panel, two side by side, two one above the other, or the four around one corner where panels meet.
std::vector<uint32_t> StruckReaches() {
    using QuestScoring::kStruckColumns;
    using QuestScoring::kStruckRows;
    const auto bit = [](int row, int column) { return uint32_t{1} << (row * kStruckColumns + column); };
    std::vector<uint32_t> reaches;
    for (int row = 0; row < kStruckRows; ++row) {
        for (int column = 0; column < kStruckColumns; ++column) {
            reaches.push_back(bit(row, column));
            if (column + 1 < kStruckColumns) reaches.push_back(bit(row, column) | bit(row, column + 1));
            if (row + 1 < kStruckRows) reaches.push_back(bit(row, column) | bit(row + 1, column));
            if (column + 1 < kStruckColumns && row + 1 < kStruckRows) {
                reaches.push_back(bit(row, column) | bit(row, column + 1) | bit(row + 1, column) |
                                  bit(row + 1, column + 1));
            }
        }
    }
    return reaches;
}

/// Struck-out: a pitch breaks the panels not yet broken of one set that it can touch (`StruckReaches`); each scores
/// its points and the bonus of the combo that it reaches, a pitch that breaks none ends the combo, and the pitch that
/// breaks the last panel ends the mission with the bonus of the tries left, itself counted among them. The play is
/// cleared when the panels broken reach the norma, which may ask for fewer than the board has: the play then goes
/// on, and ends only with the last panel or the last try. Every board and combo that `pitches` pitches can leave is
/// followed. The scores of the plays that end cleared and not, by the most pitches that they use, from 0 to `tryMax`.
using StruckTable = std::vector<std::array<std::optional<QuestScoreRange>, 2>>;
StruckTable StruckPlays(int norma, int tryMax) {
    using QuestScoring::kStruckPanels;
    constexpr uint32_t kWhole = (uint32_t{1} << kStruckPanels) - 1;
    constexpr int kCombos = kStruckPanels + 1;
    const std::vector<uint32_t> reaches = StruckReaches();
    struct Scores {
        int64_t lowest = INT64_MAX;
        int64_t highest = kNone;
        void Keep(int64_t low, int64_t high) {
            lowest = std::min(lowest, low);
            highest = std::max(highest, high);
        }
    };
    // By the panels broken and the combo standing: the scores of the plays that left them so.
    std::vector<Scores> now(static_cast<size_t>(kWhole + 1) * kCombos);
    now[0].Keep(0, 0);
    // By whether they are cleared: the scores of the plays that have ended so far.
    std::array<Scores, 2> ended;
    StruckTable table(static_cast<size_t>(tryMax) + 1);
    const auto end = [&](uint32_t broken, const Scores& scores) {
        ended[std::popcount(broken) >= norma ? 1 : 0].Keep(scores.lowest, scores.highest);
    };
    for (int pitch = 1; pitch <= tryMax; ++pitch) {
        std::vector<Scores> next(now.size());
        for (uint32_t broken = 0; broken < kWhole; ++broken) {
            for (int combo = 0; combo < kCombos; ++combo) {
                const Scores& scores = now[broken * kCombos + static_cast<uint32_t>(combo)];
                if (scores.highest == kNone) continue;
                next[broken * kCombos].Keep(scores.lowest, scores.highest);
                for (const uint32_t reach : reaches) {
                    const uint32_t fresh = reach & ~broken;
                    if (fresh == 0) continue;
                    const int count = std::popcount(fresh);
                    int64_t points = QuestScoring::StruckBaseScore(count);
                    for (int k = 1; k <= count; ++k) points += QuestScoring::StruckPanelComboBonus(combo + k);
                    const uint32_t after = broken | fresh;
                    if (after == kWhole) {
                        points += QuestScoring::StruckRestScore(tryMax - pitch + 1);
                        end(after, {scores.lowest + points, scores.highest + points});
                        continue;
                    }
                    next[after * kCombos + static_cast<uint32_t>(combo + count)].Keep(scores.lowest + points,
                                                                                      scores.highest + points);
                }
            }
        }
        now = std::move(next);
        if (pitch == tryMax) {
            for (uint32_t broken = 0; broken < kWhole; ++broken) {
                for (int combo = 0; combo < kCombos; ++combo) {
                    const Scores& scores = now[broken * kCombos + static_cast<uint32_t>(combo)];
                    if (scores.highest != kNone) end(broken, scores);
                }
            }
        }
        for (size_t cleared = 0; cleared < ended.size(); ++cleared) {
            if (ended[cleared].highest == kNone) continue;
            table[static_cast<size_t>(pitch)][cleared] =
                QuestScoreRange{.lowest = ended[cleared].lowest, .highest = ended[cleared].highest};
        }
    }
    return table;
}

/// The struck-out plays that use at most `pitches` pitches and end cleared or not, worked out once for each norma and
/// number of tries that the stages have.
std::optional<QuestScoreRange> StruckPitches(int norma, int pitches, int tryMax, bool cleared) {
    static std::mutex lock;
    static std::map<std::pair<int, int>, StruckTable> tables;
    const std::scoped_lock held(lock);
    auto found = tables.find({norma, tryMax});
    if (found == tables.end()) found = tables.emplace(std::pair(norma, tryMax), StruckPlays(norma, tryMax)).first;
    return found->second[static_cast<size_t>(std::clamp(pitches, 0, tryMax))][cleared ? 1 : 0];
}

}  // namespace

std::optional<QuestScoreRange> QuestScores(const MasterCatalog::QuestStageRow& row, int tries, bool cleared) {
    const QuestStageModel& stage = row.stage;
    if (!stage.mission) return cleared ? std::nullopt : std::optional(QuestScoreRange{});
    const int tryMax = std::max(0, stage.mission->tryMax);
    const int used = std::clamp(tries, 0, tryMax);
    // A norma is reached by one success at least: the game checks it only as a success is counted.
    const int norma = std::max(1, stage.mission->achievement);
    if (used == 0) return cleared ? std::nullopt : std::optional(QuestScoreRange{});
    switch (stage.mission->modeType) {
        case QuestModeType::Pinball:
            if (!cleared) return PinballShort(stage, std::min(norma - 1, used));
            if (norma > used) return std::nullopt;
            return PinballHits(stage, norma);
        case QuestModeType::Meet:
        case QuestModeType::Bunt: {
            const auto run = RunOf(QuestScoring::kMeetHitPoints, QuestScoring::MeetComboBonus);
            if (!cleared) return QuestScoreRange{.lowest = 0, .highest = run(std::min(norma - 1, used))};
            if (norma > used) return std::nullopt;
            // A failure ends the combo; one failure more than the tries can spare ends the mission.
            return OverRuns(norma, used - norma + 1, run);
        }
        case QuestModeType::Powerful: return PowerfulPlays(std::max(0, row.maxDistance), norma, used, cleared);
        case QuestModeType::Struck: return StruckPitches(norma, used, tryMax, cleared);
        case QuestModeType::Sniper: return SniperPitches(stage, used, norma, cleared);
        case QuestModeType::PerfectPitch:
        case QuestModeType::WeakPoint: {
            const int64_t points =
                stage.mission->modeType == QuestModeType::WeakPoint ? kWeakPointPoints : kPerfectPitchPoints;
            if (!cleared) return QuestScoreRange{.lowest = 0, .highest = points * std::min(norma - 1, used)};
            if (norma > used) return std::nullopt;
            return QuestScoreRange{.lowest = points * norma, .highest = points * norma};
        }
    }
    return std::nullopt;
}

QuestBallSeconds QuestSecondsOfABall(QuestModeType mode) {
    switch (mode) {
        // A pitch taken 3.5 s; a ball in play 5.1 s (a bunt rolled fair, which lands at once) to 11 s (a home run):
        // the play waits for the ball to land, or to hit a panel, and shows its result, and a swung ball that lands at
        // once ends its play as soon as a bunt.
        case QuestModeType::Pinball:
        case QuestModeType::Meet:
        case QuestModeType::Powerful:
        case QuestModeType::Bunt: return {.any = 3.0, .scoring = 4.0};
        // A pitch some 4.0 s from the board's last result to the next, whatever it breaks.
        case QuestModeType::Struck:
        // A pitch some 4.1 s, with its result shown 0.8 s.
        case QuestModeType::Sniper: return {.any = 3.5, .scoring = 3.5};
        // A pitch some 3.8 s, with its result shown 0.8 s.
        case QuestModeType::PerfectPitch:
        case QuestModeType::WeakPoint: return {.any = 3.2, .scoring = 3.2};
    }
    return {};
}

int QuestHomeRunsOf(int subMissionCategory) {
    switch (static_cast<QuestSubMissionType>(subMissionCategory)) {
        case QuestSubMissionType::HrDerbyHr_5: return 5;
        case QuestSubMissionType::HrDerbyHr_7: return 7;
        case QuestSubMissionType::HrDerbyHr_10: return 10;
        default: return 0;
    }
}

std::optional<int> QuestLeastTries(const MasterCatalog::QuestStageRow& row, bool cleared, int64_t score) {
    if (!row.stage.mission) return cleared ? std::nullopt : std::optional(0);
    const int most = std::max(0, row.stage.mission->tryMax);
    for (int tries = 1; tries <= most; ++tries) {
        const std::optional<QuestScoreRange> scores = QuestScores(row, tries, cleared);
        if (!scores || !scores->Holds(score)) continue;
        return row.stage.mission->modeType == QuestModeType::Sniper ? most : tries;
    }
    return std::nullopt;
}

std::optional<double> QuestLeastSeconds(const MasterCatalog::QuestStageRow& row, bool cleared, int64_t score) {
    const std::optional<int> tries = QuestLeastTries(row, cleared, score);
    if (!tries) return std::nullopt;
    if (!row.stage.mission) return 0.0;
    const QuestModeType mode = row.stage.mission->modeType;
    const int norma = std::max(1, row.stage.mission->achievement);
    // The successes that the end needs at least: the norma's of a clear, one for a score short of it.
    int successes = score > 0 ? 1 : 0;
    if (cleared) {
        switch (mode) {
            case QuestModeType::Powerful: {
                const int longest = std::max(1, row.maxDistance);
                successes = (norma + longest - 1) / longest;
                break;
            }
            case QuestModeType::Struck:
                successes = (std::min(norma, QuestScoring::kStruckPanels) + QuestScoring::kStruckMostPanelsAPitch - 1) /
                            QuestScoring::kStruckMostPanelsAPitch;
                break;
            default: successes = norma; break;
        }
    }
    successes = std::min(successes, *tries);
    const QuestBallSeconds ball = QuestSecondsOfABall(mode);
    return *tries * ball.any + successes * (ball.scoring - ball.any);
}

}  // namespace Korvex::Server
