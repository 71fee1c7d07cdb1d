#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "src/data/records/BattleRecords.h"
#include "tests/support/drive/Session.h"

namespace Korvex {
struct BattingRecord;
}

namespace Testing::Drive {

/// Remembers the last Unimplemented warning since it was made: where a stalled match stood is most often there, and a
/// match played as a person would reaches none. The engine warns once for each place in a process.
class MissingWatch final : public Engine::Referable {
public:
    MissingWatch() { Engine::Log::Subscribe(Engine::Bind(this, &MissingWatch::OnLog)); }

    std::string Last() const { return m_Last; }
    /// Notes no more: what comes after the part of the game that is being checked may still be unbuilt.
    void Stop() { m_IsStopped = true; }

private:
    void OnLog(const Engine::LogLine& line) {
        if (!m_IsStopped && line.text.starts_with("Unimplemented: ")) m_Last = line.text.substr(15);
    }

    std::string m_Last;
    bool m_IsStopped = false;
};

/// Tells a match that no longer moves on: no change of the count, the outs, the inning or the score for `span`
/// seconds of game time.
class StallWatch {
public:
    explicit StallWatch(double span) : m_Span(span) {}

    /// `mark` describes the count, outs, inning and score at game time `now`. True once it has stood still for the
    /// whole span.
    bool Observe(const std::string& mark, double now);

private:
    double m_Span;
    std::string m_Mark;
    double m_Since = 0;
    bool m_HasMark = false;
};

/// Text as the inside of a JSON string.
std::string JsonEscaped(const std::string& text);

/// A stable hash of the plays of both sides, away first, and of the match's play events (`count` of them, folded into
/// `events` by `PlayEventLog`): equal plays give equal hashes on every run.
uint64_t PlayLogHash(const std::vector<Korvex::BattingRecord>& away, const std::vector<Korvex::BattingRecord>& home,
                     int64_t count = 0, uint64_t events = 0);

/// The figures of one side in a match.
struct SideLine {
    int runs = 0;
    /// This side's runs that its batters scored and the score book charged as earned to the other side's pitchers.
    int earnedRuns = 0;
    int hits = 0;
    /// Errors made by this side in the field.
    int errors = 0;
    int walks = 0;
    int strikeouts = 0;
    int homers = 0;
    int doubles = 0;
    int triples = 0;
    int pa = 0;
    /// Official at-bats: plate appearances less walks, hit batters and sacrifices.
    int ab = 0;
    /// Grounded into by this side's batters.
    int doublePlays = 0;
    int stolenBases = 0;
    int caughtStealing = 0;
    int sacrificeBunts = 0;
    int sacrificeFlies = 0;
    /// The runs of each inning that this side batted in.
    std::vector<int> inningRuns;
    // The batter's answer to each pitch: let it go, swung at it (fouls and misses included), hit it foul, missed it.
    int takes = 0;
    int swings = 0;
    int fouls = 0;
    int misses = 0;
};

/// A pitcher taken out of the game, as he stood when he left.
struct PitcherChange {
    int inning = 0;  ///< counted from 1
    int stamina = 0;
    int maxStamina = 0;
    int runs = 0;  ///< runs charged to him
    int pitches = 0;
    bool starter = false;
};

/// What the pitchers of one side threw.
struct PitchingLine {
    std::map<std::string, int> types;    ///< pitches by kind
    std::map<std::string, int> courses;  ///< pitches by cell of the strike zone, those outside it at its edge
    int outside = 0;                     ///< pitches whose centre passed outside the strike zone
    std::vector<PitcherChange> changes;
};

/// A club of a match, as the JSON line names it.
struct ClubLine {
    int id = 0;
    std::string name;
    /// The starting pitcher's name.
    std::string starter;
};

/// The ballpark of a match: its stadium id and the distances to its fence, in metres.
struct ParkLine {
    int id = 0;
    /// Down the shorter of the two foul lines.
    float line = 0;
    /// In dead centre.
    float centre = 0;
};

struct MatchLine {
    uint64_t seed = 0;
    int innings = 0;
    ParkLine park;
    ClubLine awayClub;
    ClubLine homeClub;
    SideLine away;
    SideLine home;
    PitchingLine awayPitching;
    PitchingLine homePitching;
    int64_t frames = 0;
    double gameSeconds = 0;
    /// Wall time of the play from the first pitch on, leaving out the start-up and loading. It and the processor time
    /// alone vary between runs.
    double wallSeconds = 0;
    /// Processor time of the game's thread over the same span: on a loaded machine it stays near what the play takes
    /// alone, where the wall time counts the waits for a processor too.
    double cpuSeconds = 0;
    /// Resident memory of the process at the game's end, in megabytes: over games played one after another in a
    /// process it shows whether memory grows. Varies between runs, like the wall time.
    double residentMb = 0;
    uint64_t logHash = 0;
    /// "ok", "stall: ..." or "error: ...".
    std::string outcome;

    std::string ToJson() const;
};

/// The taps on the set-up screen's innings arrow that bring it from what it shows to `innings`, and a check of it: a
/// script. Throws std::invalid_argument outside one to nine innings.
std::string InningsTaps(int innings);

/// The figures of one side, from the score book: its batting, its runners' steals, the runs of each of its innings,
/// and the errors of its opponents' fielders against it.
SideLine Batting(const std::vector<Korvex::BattingRecord>& records, const std::vector<Korvex::BattingRecord>& opponents,
                 int runs, const std::vector<Korvex::StealDataModel>& steals = {},
                 const std::vector<int>& inningRuns = {});

std::string SideJson(const SideLine& side);

/// Kinds of pitch and cells of the strike zone that each side's pitchers must reach in a whole match.
constexpr int kLeastPitchTypes = 3;
constexpr int kLeastCourses = 5;

/// What a whole match of the computer against itself lacks: a side whose pitchers threw fewer than the least kinds
/// of pitch or courses, whose batters never took, swung, fouled or missed, or that took out a starter who had at
/// least half his stamina and had allowed at most one run. Empty when nothing lacks.
std::vector<std::string> MixFaults(const MatchLine& line);

/// Game time in which an unchanged count, inning and score is a stall.
constexpr double kMatchStallSeconds = 120;

/// Boots the game and its server, signs up, sets up a solo match of `innings` innings in which the computer plays
/// both sides, and plays it until the game set, a stall or an error. With a display, writes a screenshot every few
/// seconds of play into `shotsDir` when it is given. With a display and `picturesDir`, a game that the player's side
/// wins with a walk-off leaves its final highlight picture there. `batSecond` gives the player's side the bottom of
/// each inning, and `night` plays it under the night sky. `soundCheck` and `cameraCheck` fail the game on what
/// `SoundCheck` and `CameraCheck` find; the sound check sets the player's volumes to `volume` when it is given.
/// `writeRepro` names a file for the reproduction record of the first pitch's situation; `replayRepro` a record
/// whose seed the match plays from, through the developer tools. `setupWait` seconds pass on the set-up screen
/// before the match starts, so that a match's own seed differs from one that started at once.
MatchLine PlayMatch(const Options& options, int innings, const std::filesystem::path& shotsDir,
                    const std::filesystem::path& picturesDir = {}, bool batSecond = false, bool soundCheck = false,
                    bool cameraCheck = false, std::optional<float> volume = std::nullopt, bool night = false,
                    const std::filesystem::path& writeRepro = {}, const std::filesystem::path& replayRepro = {},
                    double setupWait = 0);

}  // namespace Testing::Drive
