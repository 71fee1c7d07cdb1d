/*
 * Plays a match by what is drawn on the screen and tallies what came of the pitches by kind and
 * speed. `PlayScreenBatting` runs the match, with two parts working side by side:
 * `ScreenBatter::Bat` follows the drawn circle and icon, drags the bat and presses, while
 * `PitchBook::Observe`, called as frames run, reads the pitch, the umpire and the score records
 * from the game. `Bat` hands its outcome to `PitchBook::Note`, which needs `Observe` to have
 * opened the pitch first. A pitch is closed by `Settle` when the next one begins or the match
 * ends, so that a foul judged late still counts.
 */
#include "tests/support/drive/ScreenBatter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/input/Input.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/pointer/Pointer.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/ScoreRecords.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "tests/support/drive/MatchRunner.h"
#include "tests/support/drive/PointerBatter.h"
#include "tests/support/drive/PointerPlayer.h"
#include "tests/support/drive/ScreenLook.h"
#include "tests/support/drive/Script.h"
#include "tests/support/drive/ScriptRunner.h"

namespace Testing::Drive {
namespace {

using namespace Engine;
using Korvex::BattingRecord;
using Korvex::HomeAway;
using Korvex::InGameScoreManager;

/// A point clear of every button, for the press that swings.
constexpr Vector2 kPressPoint{360, 700};
/// Game seconds from the ring's first showing within which a pitch is over, at the most.
constexpr double kMostPitchSeconds = 10;
/// Frames after the press within which the game has judged its swing, or let it be.
constexpr int kJudgedFrames = 30;

Ref<Korvex::BatterControllerSkelton> Batter() {
    const Ref<Korvex::InGameCharacterManager> characters = Korvex::InGameCharacterManager::I();
    return characters ? characters->CurrentBatterController().As<Korvex::BatterControllerSkelton>() : nullptr;
}

/// Where the ball is drawn: the ring while it is, which stands where the pitch is aimed and then closes round the
/// icon, else the icon.
std::optional<Vector2> DrawnBall() {
    if (ScreenWidthOf(kCircle)) return Pointer::ScreenPointOf(SceneObject::FindInScenes(kCircle));
    if (ScreenWidthOf(kBallIcon)) return Pointer::ScreenPointOf(SceneObject::FindInScenes(kBallIcon));
    // With neither drawn, `Bat` adds no point to the track it follows.
    return std::nullopt;
}

/// What the game made of a press, once it has judged a swing or the frames for one have gone by.
ScreenBatter::Outcome JudgedPress(Session& session) {
    const Ref<Korvex::InGameUmpire> umpire = Korvex::InGameUmpire::I();
    // Stops at the first frame in which the umpire marks a swing. The frames run here also reach
    // the frame watcher, so the pitch book keeps up meanwhile.
    for (int frame = 0; frame < kJudgedFrames && !(umpire && umpire->IsBatterSwing()); ++frame) session.RunFrame();
    const Ref<Korvex::BatterControllerSkelton> batter = Batter();
    // The batter's results are read only after the umpire has marked a swing; a press without one
    // says nothing about timing or aim.
    if (!umpire || !umpire->IsBatterSwing() || !batter) return ScreenBatter::Outcome::NoSwing;
    if (batter->LastHitResult() == Korvex::BatHitResult::Hit) return ScreenBatter::Outcome::Met;
    // A swing that met nothing is put down to the bat's place when its timing was good, and to the
    // timing otherwise.
    return batter->LastJudgeSwingTimingSuccessForTutorial() ? ScreenBatter::Outcome::BatOff
                                                            : ScreenBatter::Outcome::OutOfTime;
}

/// Watches every pitch to the user's side, frame by frame, and counts each into the line by its kind and speed: what
/// the batter made of it as he tells, whether a ball met went foul, and what the plate appearance came to.
class PitchBook {
public:
    // The line is held by reference and filled in as the match goes on, so it must outlive the
    // book.
    explicit PitchBook(ScreenBatLine& line) : m_Line(line) {}

    void Observe() {
        const Ref<InGameScoreManager> score = InGameScoreManager::I();
        const Ref<Korvex::InGameBallShotManager> shots = Korvex::InGameBallShotManager::I();
        const Ref<Korvex::InGameUmpire> umpire = Korvex::InGameUmpire::I();
        if (!score || !shots || !umpire) return;
        const bool live = shots->IsExistPitchingBall();
        // A pitch is counted in the frame in which its ball first exists, so a ball in the air for
        // 40 frames counts once. Pitches thrown to the other side are not opened.
        if (live && !m_Live && score->BattingSide() == HomeAway::AWAY) {
            // Must come before `m_Cell` is set anew, since it counts the previous pitch under its
            // own kind and speed.
            Settle();
            m_Cell = {EnumName(shots->LastSelectPitchType()), SpeedBand(shots->PitchingSpeed())};
            ++m_Line.byPitch[m_Cell].pitches;
            m_Pending = true;
            m_Met = m_Foul = false;
        }
        // Kept up for both sides' pitches, or a ball already in the air could be taken for a new
        // one.
        m_Live = live;
        // A foul is judged after the ball met: the umpire's mark of an earlier one is not this one's.
        if (m_Pending && m_Met) m_Foul = m_Foul || (umpire->JudgeFoul && !m_FoulMarked) || umpire->IsLastHitIsFoul();
        // `m_Records` is how many records have been read, so each is counted once though the list
        // is looked at again and again: when it grows from 3 to 5, records 3 and 4 are read.
        const std::vector<BattingRecord>& records = score->Records(HomeAway::AWAY);
        for (; m_Records < records.size(); ++m_Records) {
            const Korvex::BattingResultType result = records[m_Records].Result;
            // Not counted as a plate appearance, but `m_Records` still moves past it.
            if (result == Korvex::BattingResultType::MidstreamEnd) continue;
            ++m_Line.pa;
            const bool hit = Korvex::InGameExtension::IsHit(result);
            const bool homer = Korvex::InGameExtension::IsHomeRun(result);
            m_Line.hits += hit ? 1 : 0;
            m_Line.homers += homer ? 1 : 0;
            m_Line.walks += Korvex::InGameExtension::IsFourBall(result) ? 1 : 0;
            m_Line.strikeouts += Korvex::InGameExtension::IsStrikeOut(result) ? 1 : 0;
            // The totals above take in every counted record; the cell of the pitch gets a hit or
            // homer only when the batter told of a ball met.
            if (!m_Met) continue;
            SwingTally& tally = m_Line.byPitch[m_Cell];
            tally.hits += hit ? 1 : 0;
            tally.homers += homer ? 1 : 0;
        }
    }

    /// What the batter made of the pitch being watched.
    void Note(ScreenBatter::Outcome outcome) {
        // A pitch let go by adds nothing to the swings. A press that brought no swing does, so
        // `swings` is the sum of the four tallies below.
        if (!m_Pending || outcome == ScreenBatter::Outcome::Taken) return;
        SwingTally& tally = m_Line.byPitch[m_Cell];
        ++tally.swings;
        tally.noSwing += outcome == ScreenBatter::Outcome::NoSwing ? 1 : 0;
        tally.outOfTime += outcome == ScreenBatter::Outcome::OutOfTime ? 1 : 0;
        tally.batOff += outcome == ScreenBatter::Outcome::BatOff ? 1 : 0;
        tally.met += outcome == ScreenBatter::Outcome::Met ? 1 : 0;
        m_Met = outcome == ScreenBatter::Outcome::Met;
        m_Foul = false;
        const Ref<Korvex::InGameUmpire> umpire = Korvex::InGameUmpire::I();
        // Remembers a foul mark that already stood when the outcome came in; `Observe` then leaves
        // that mark out for this pitch.
        m_FoulMarked = umpire && umpire->JudgeFoul;
    }

    /// Counts the last pitch watched.
    void Settle() {
        if (!m_Pending) return;
        // Cleared first, so a second call counts nothing twice.
        m_Pending = false;
        if (m_Met && !m_Foul) ++m_Line.byPitch[m_Cell].inPlay;
    }

private:
    ScreenBatLine& m_Line;
    bool m_Live = false;
    bool m_Pending = false;
    bool m_Met = false;
    bool m_Foul = false;
    bool m_FoulMarked = false;
    // The name of the pitch's kind and the lower end of its speed band: the key into `byPitch`.
    std::pair<std::string, int> m_Cell;
    size_t m_Records = 0;
};

// Gives the members without braces around them, so that `ToJson` can put them both into the line's
// own object and into that of each cell.
std::string TallyJson(const SwingTally& tally) {
    return "\"pitches\":" + std::to_string(tally.pitches) + ",\"swings\":" + std::to_string(tally.swings) +
           ",\"no_swing\":" + std::to_string(tally.noSwing) + ",\"out_of_time\":" + std::to_string(tally.outOfTime) +
           ",\"bat_off\":" + std::to_string(tally.batOff) + ",\"met\":" + std::to_string(tally.met) +
           ",\"in_play\":" + std::to_string(tally.inPlay) + ",\"hits\":" + std::to_string(tally.hits) +
           ",\"homers\":" + std::to_string(tally.homers);
}

// Names what `SpeedBand` gives: 0 is "below 100", 120 is "120-129", and 140 has no upper end.
std::string BandName(int band) {
    if (band == 0) return "below 100";
    if (band >= 140) return "140 and more";
    return std::to_string(band) + "-" + std::to_string(band + 9);
}

}  // namespace

void SwingTally::Add(const SwingTally& other) {
    pitches += other.pitches;
    swings += other.swings;
    noSwing += other.noSwing;
    outOfTime += other.outOfTime;
    batOff += other.batOff;
    met += other.met;
    inPlay += other.inPlay;
    hits += other.hits;
    homers += other.homers;
}

// Rounds down to a multiple of ten and folds both ends together: 137.6 gives 130, 99.9 gives 0 and
// 163 gives 140.
int SpeedBand(float kmh) {
    const int band = static_cast<int>(std::floor(kmh / 10)) * 10;
    return band < 100 ? 0 : std::min(band, 140);
}

// Summed anew from the cells at each call. Its hits and homers are those tied to a ball met, and
// may be fewer than the line's own, which come from the records.
SwingTally ScreenBatLine::Total() const {
    SwingTally total;
    for (const auto& [cell, tally] : byPitch) total.Add(tally);
    return total;
}

// Adds the counts and frames alone; the seed, innings, batting settings and outcome of this line
// stay as they are.
void ScreenBatLine::Add(const ScreenBatLine& other) {
    for (const auto& [cell, tally] : other.byPitch) byPitch[cell].Add(tally);
    pa += other.pa;
    hits += other.hits;
    homers += other.homers;
    walks += other.walks;
    strikeouts += other.strikeouts;
    frames += other.frames;
}

std::string ScreenBatLine::ToJson() const {
    std::string cells;
    for (const auto& [cell, tally] : byPitch) {
        cells += (cells.empty() ? "" : ",") + std::string("{\"kind\":\"") + cell.first +
                 "\",\"kmh\":" + std::to_string(cell.second) + "," + TallyJson(tally) + "}";
    }
    char settings[160];
    std::snprintf(settings, sizeof settings,
                  "\"lag_ms\":%.0f,\"late_ms\":%.0f,\"scatter_ms\":%.0f,\"drags_bat\":%s,\"full_swing_ahead\":%s",
                  batting.lagMs, batting.lateMs, batting.scatterMs, batting.dragsBat ? "true" : "false",
                  batting.fullSwingAhead ? "true" : "false");
    // "hits" and "homers" come from the pitch cells, "pa_hits" and "pa_homers" from the score
    // records. The outcome is escaped because it can hold the text of an exception.
    return "{\"seed\":" + std::to_string(seed) + ",\"innings\":" + std::to_string(innings) + "," + settings + "," +
           TallyJson(Total()) + ",\"pa\":" + std::to_string(pa) + ",\"pa_hits\":" + std::to_string(hits) +
           ",\"pa_homers\":" + std::to_string(homers) + ",\"walks\":" + std::to_string(walks) +
           ",\"strikeouts\":" + std::to_string(strikeouts) + ",\"frames\":" + std::to_string(frames) +
           ",\"by_pitch\":[" + cells + "],\"outcome\":\"" + JsonEscaped(outcome) + "\"}";
}

// Writes a Markdown table, a row a cell and one for the total, with the plate appearances in a
// sentence below it.
std::string ScreenBatLine::Table() const {
    std::ostringstream out;
    // A count with its share of the whole: 7 of 20 gives "7 (35 %)". A whole of 0 gives 0 %, as
    // for a cell without swings.
    const auto share = [](int part, int whole) {
        char text[32];
        std::snprintf(text, sizeof text, "%d (%.0f %%)", part, whole > 0 ? 100.0 * part / whole : 0.0);
        return std::string(text);
    };
    const auto row = [&](const std::string& kind, const std::string& band, const SwingTally& tally) {
        out << "| " << kind << " | " << band << " | " << tally.pitches << " | " << tally.swings << " | "
            << share(tally.met, tally.swings) << " | " << tally.inPlay << " | " << tally.hits << " | " << tally.homers
            << " | " << tally.noSwing << " | " << tally.outOfTime << " | " << tally.batOff << " |\n";
    };
    out << "| pitch | km/h | pitches | swings | met | in play | hits | home runs | no swing | out of time | bat off |\n"
        << "|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const auto& [cell, tally] : byPitch) row(cell.first, BandName(cell.second), tally);
    row("all", "", Total());
    char plate[160];
    // The home-run rate is per plate appearance, not per swing: 3 in 40 gives 7.5 %.
    std::snprintf(plate, sizeof plate,
                  "\n%d plate appearances: %d hits, %d home runs (%.1f %%), %d walks, %d strike-outs.\n", pa, hits,
                  homers, pa > 0 ? 100.0 * homers / pa : 0.0, walks, strikeouts);
    out << plate;
    return out.str();
}

// The scatter is set up with the bounds minus and plus `scatterMs`, and its generator is seeded,
// so that the same seed draws the same errors in the same order.
ScreenBatter::ScreenBatter(const ScreenBatting& batting, uint64_t seed)
    : m_Batting(batting), m_Random(seed), m_Scatter(-batting.scatterMs, batting.scatterMs) {}

bool ScreenBatter::IsPitchAnnounced() {
    return ScreenWidthOf(kCircle).has_value();
}

// Sees one pitch through, running the frames itself: it follows the ball, presses at the moment
// reckoned from the circle, and returns once the circle is gone. With a `zone`, a ball whose icon
// is drawn outside it is let go by; without one, the place of the ball does not matter.
ScreenBatter::Outcome ScreenBatter::Bat(Session& session, const std::optional<Rect>& zone) {
    const double lag = m_Batting.lagMs / 1000;
    // In seconds from the circle's closing, below zero for an early press: 20 ms late with a
    // scatter of -5 ms gives 0.015. It is drawn once a pitch, even when no press follows.
    const double offset = (m_Batting.lateMs + m_Scatter(m_Random)) / 1000;
    const char* core = IsShown(kFullSwingCore) ? kFullSwingCore : kBatCore;
    const bool bunts = IsBuntStance();
    // Where the ball was drawn, and when; the bat is taken to where it was the lag ago.
    std::deque<std::pair<double, Vector2>> seen;
    ClosingCircle circle;
    std::optional<double> closes;
    bool ringSeen = false;
    std::optional<Vector2> finger;
    // Does nothing when the finger is already up, so it can be called on any way out of the loop.
    const auto lift = [&] {
        if (finger) Finger(session, Input::Release, *finger);
        finger.reset();
    };
    const double start = Time::Real();
    while (Time::Real() - start < kMostPitchSeconds) {
        const double now = Time::Real();
        const double frame = session.ShownFrameSeconds();
        const std::optional<float> ring = ScreenWidthOf(kCircle);
        const std::optional<float> icon = ScreenWidthOf(kBallIcon);
        if (const std::optional<Vector2> ball = DrawnBall()) seen.emplace_back(now, *ball);
        // The ring closes as its pace says, or has closed when it is drawn as narrow as the icon; gone without that,
        // it closed unseen.
        if (ring && icon) {
            if (*ring <= *icon + kWholeUnit) {
                // A moment already reckoned from the circle's pace is kept, as it is finer than
                // the frame in which the closed circle is first seen.
                closes = closes.value_or(now);
            } else if (const std::optional<double> left = circle.Look(now, *ring, *icon)) {
                // Reckoned again as long as the circle is wider than the icon, so the latest look
                // decides.
                closes = now + *left;
            }
        } else if (!ring && ringSeen && !closes) {
            closes = now;
        }
        ringSeen = ringSeen || ring.has_value();
        if (!ring && !icon && ringSeen) break;  // the pitch is over
        // True when the press falls due before the next picture: with 16.7 ms a frame, a circle
        // closing in 10 ms and an offset of 5 ms, 15 ms is too soon to wait another frame.
        const bool pressNow = closes && *closes + offset < now + frame;
        // In a bunt stance the loop is left on its first pass, with the bat neither dragged nor
        // pressed.
        if (pressNow || bunts) break;
        // The finger is lifted in time for the press, a frame of the screen before it.
        if (finger && closes && *closes + offset < now + 2 * frame) {
            lift();
            continue;
        }
        while (seen.size() > 1 && seen[1].first <= now - lag) seen.pop_front();
        // The front is now the newest sighting at least `lag` old: at 1.000 s with a lag of 0.1 s,
        // of sightings at 0.880, 0.895 and 0.910 it is the one at 0.895. Early in a pitch even the
        // oldest is too recent, and the bat waits.
        const bool follows = m_Batting.dragsBat && !seen.empty() && seen.front().first <= now - lag;
        if (!follows || !IsOnScreen(core)) {
            // Time must still move on when there is nothing to drag, or the loop would look at the
            // same picture again.
            session.RunFrame();
            continue;
        }
        if (!finger) {
            // The finger goes down on the bat's core first; the moves start from there on a later
            // pass.
            finger = ScreenPointOrFail(core);
            Finger(session, Input::Press, *finger);
            continue;
        }
        *finger = *finger + (seen.front().second - ScreenPointOrFail(core));
        // The finger was shifted by the gap between the bat's core and the ball, not set on the
        // ball: with the finger at (300, 800), the core at (310, 500) and the ball at (330, 490),
        // it goes to (320, 790).
        Finger(session, Input::Move, *finger);
    }
    // The loop can end with the finger still down; it has to be up before the press that swings,
    // which is a touch of its own.
    lift();
    Outcome outcome = Outcome::Taken;
    const std::optional<Vector2> ball = Pointer::ScreenPointOf(SceneObject::FindInScenes(kBallIcon));
    // Without a closing moment there is nothing to time a press by, and the pitch is taken. When
    // the icon cannot be found, the zone is not held against the ball.
    if (!bunts && closes && !(zone && ball && !zone->Contains(Vector3(ball->x, ball->y, 0)))) {
        // The press goes at its own moment, between two pictures, and is read in the frame of that moment.
        Input::SetFeedMoment(std::max(*closes + offset, Time::Real()));
        Finger(session, Input::Press, kPressPoint);
        Finger(session, Input::Release, kPressPoint);
        // The moment was set for this press and release alone, so it is cleared before more frames
        // run.
        Input::SetFeedMoment(std::numeric_limits<double>::quiet_NaN());
        outcome = JudgedPress(session);
    }
    // One pitch, one press: the next ring is the next pitch's.
    session.RunUntil([] { return !IsPitchAnnounced(); }, "the pitch to end");
    return outcome;
}

ScreenBatLine PlayScreenBatting(const Options& options, const ScreenBatting& batting, int innings) {
    ScreenBatLine line;
    line.seed = options.seed;
    line.innings = innings;
    line.batting = batting;
    Session session(options);
    PitchBook book(line);
    // Set before the match starts, so that the book is already watching when the first pitch is
    // thrown.
    session.SetFrameWatcher([&book] { book.Observe(); });
    std::mt19937_64 random(options.seed);
    // Has a generator apart from `random`, so that the draws made in playing the rest of the match
    // do not shift the batter's errors.
    ScreenBatter batter(batting, options.seed);
    // Kept across the whole match, as `ChooseSwing` gets the same string each time it is called.
    std::string swingChosenFor;
    int64_t startFrame = 0;
    try {
        std::ostringstream ignored;
        GoToMatchSetup(session);
        // The match length is tapped on the set-up screen, so it has to come between reaching that
        // screen and starting the match. The script's output is dropped.
        RunScript(Script::Parse(InningsTaps(innings), "match length"), session, ignored);
        StartMatchFromSetup(session);
        // Taken after the set-up, whose frames are thus left out. If the set-up throws, it stays 0
        // and `frames` is the whole frame count.
        startFrame = Time::FrameCount();
        PlayMatchUntil(
            session, random, batting.scatterMs,
            [] {
                const Ref<InGameScoreManager> score = InGameScoreManager::I();
                return score && score->IsGameSet();
            },
            "the game set",
            [&](Session& playing, const std::optional<Rect>& zone) {
                // Comes before the batting: a turn spent on choosing the swing ends here, and the
                // pitch is looked at on a later one.
                if (batting.fullSwingAhead && ChooseSwing(playing, swingChosenFor)) return true;
                // False tells the caller that nothing was done in this turn.
                if (!ScreenBatter::IsPitchAnnounced()) return false;
                book.Note(batter.Bat(playing, zone));
                return true;
            });
        line.outcome = "ok";
    } catch (const ScriptError& stall) {
        // A `ScriptError` is told as a stall and other exceptions as errors; either way the line
        // is returned with what was counted up to then.
        line.outcome = std::string("stall: ") + stall.what();
    } catch (const std::exception& error) {
        line.outcome = std::string("error: ") + error.what();
    }
    // No further pitch comes to close the last one, so it is done here, after a stall or an error
    // too.
    book.Settle();
    line.frames = Time::FrameCount() - startFrame;
    return line;
}

}  // namespace Testing::Drive
