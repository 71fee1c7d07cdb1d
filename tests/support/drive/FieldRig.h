#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "tests/support/drive/Session.h"

namespace Testing::Drive {

/// How the fielders' catches and throws may go wrong on a play.
enum class FieldErrors {
    /// No fumble, no ball let through and no throw over the receiver's head.
    Off,
    /// At the rates of the master tables.
    Normal,
    /// Every roll for a fumble or a ball let through comes up, and no throw goes over the receiver.
    Catches,
    /// No fumble and no ball let through, and every throw that may go wrong goes over the receiver's head.
    Throws,
};

/// The situation before the pitch and the ball off the bat.
struct PlaySetup {
    /// Bit 0 a runner on first, bit 1 on second, bit 2 on third.
    int bases = 0;
    int outs = 0;
    /// Velocity of the ball off the bat, in metres a second: +z towards second base, +x towards first, y up.
    Engine::Vector3 launch;
    bool bunt = false;
    FieldErrors errors = FieldErrors::Off;
    /// Play it with the score level, so that the fielders may make errors (the side that leads makes none): when one
    /// side leads, a new match begins first.
    bool levelScore = false;
    /// Play it at the first pitch of a new match.
    bool newMatch = false;
    /// With runners on, no ball is hit: the runners steal on the pitch, the batter lets it go by.
    bool steal = false;
    /// The base-running speed given to every runner on base for a steal; 0 keeps their own.
    int runnerSpeed = 0;
};

/// What happened on one play, from the ball off the bat (or the pitch, for a steal) until the next pitch could come.
struct PlayReport {
    /// The result in the score book, as named there; empty when no record was made.
    std::string result;
    int outs = 0;
    int runs = 0;
    /// The fielders who held the ball, by their scoring numbers (1 the pitcher to 9 the right fielder), in order, a
    /// number again each time the ball came back to a fielder.
    std::vector<int> touches;
    /// Balls that left a fielder's hand and went to another fielder or a base.
    int throws = 0;
    /// Catches planned to fail, by kind.
    int fumbles = 0;
    int letThrough = 0;
    /// Throws that went over the receiver's head.
    int wildThrows = 0;
    /// The score book charged a fielder with an error.
    bool scoredError = false;
    /// Bases taken after the play, as `PlaySetup::bases`.
    int basesAfter = 0;
    /// Runners on base before the pitch and once the play ended, the batter-runner among them.
    int runnersBefore = 0;
    int runnersAfter = 0;
    /// Fixed steps from the ball off the bat to the end of the play.
    int frames = 0;
    /// How far the first and the third baseman came in towards home plate, in metres, between the pitch's release
    /// and the ball off the bat: their charge on a bunt.
    float firstIn = 0;
    float thirdIn = 0;
    /// A runner set off to steal on the pitch.
    bool stealAttempted = false;
    /// The batted ball's flight as simulated at the hit: its speed off the bat after the game's remap, in metres a
    /// second, its spin, and at each whole second before it first touches anything its distance from home plate over
    /// the ground and its height, in metres; then where and when it first touches something (time, distance,
    /// height), and the stadium it flies in.
    float launchSpeed = 0;
    std::array<float, 3> spin{};
    std::vector<std::array<float, 3>> flight;
    std::array<float, 3> firstContact{};
    int park = 0;
    /// Empty, or what went wrong: a stall, an error of the game or a broken rule of the field.
    std::string problem;

    /// "6-3", "6-4-3" and so on: the touches joined by dashes.
    std::string TouchLine() const;
    std::string ToJson() const;
    std::string FlightJson() const;
};

/// Plays set-up plays in the match scene of a solo match in which the computer plays both sides. Each play starts at
/// the next pitch: the situation is put on the field before it, and the batter hits the given ball as the pitch
/// leaves the pitcher's hand. A finished game, or a play that went wrong, is followed by a new match.
class PlayRig {
public:
    /// Fixed steps after which a play that has not ended is a stall: 30 s of match time.
    static constexpr int kPlayFrames = 30 * 60;

    explicit PlayRig(const Options& options);
    ~PlayRig();

    PlayReport Play(const PlaySetup& setup);

    /// From the next play on, writes a picture of the screen every `frames` frames of each play, from the ball off
    /// the bat to the end of the play, into the folder, and a line on the standard error for each of what the camera
    /// shows; without a display only the lines.
    void WriteShots(const std::filesystem::path& folder, int frames);
    /// From the next play on, watches the follow camera of each play as the match's camera check does: a play whose
    /// camera loses the ball or the fielder who runs for a fly is a problem.
    void CheckCameras();

private:
    void StartMatch();
    void RunFrame();
    /// Runs frames until `isDone` holds, at most `frames`. False if it never did.
    bool RunUntil(const std::function<bool()>& isDone, int frames);
    void PutSituation(const PlaySetup& setup);
    void SetErrors(FieldErrors errors);

    Options m_Options;
    std::unique_ptr<Session> m_Session;
    uint64_t m_Matches = 0;
    std::filesystem::path m_ShotsDir;
    int m_ShotFrames = 0;
    int m_Plays = 0;
    bool m_CheckCameras = false;
    struct Saved;
    std::unique_ptr<Saved> m_Saved;
};

/// The ranges a sweep draws its launches from: speed off the bat in metres a second, the angle above the ground and
/// the angle towards first base (negative: towards third), in degrees. Past 45 degrees either way the ball is foul.
constexpr double kSweepSpeed[] = {3.0, 50.0};
constexpr double kSweepAngle[] = {-20.0, 75.0};
constexpr double kSweepSpray[] = {-55.0, 55.0};

/// Play `index` of the sweep seeded `seed`: the runners go round the eight situations, the outs round 0 to 2 every
/// eight plays, errors off, on every catch and on every throw in turn, 24 plays each; the launch is drawn from the
/// ranges above.
PlaySetup SweepSetup(uint64_t seed, int index);

std::string SetupJson(const PlaySetup& setup);

struct SweepTotals {
    int plays = 0;
    /// Plays that stalled, failed or broke a rule of the field.
    int problems = 0;
    int longestFrames = 0;
    int errors = 0;
    int fumbles = 0;
    int letThrough = 0;
    int wildThrows = 0;
    /// Plays by their result in the score book.
    std::map<std::string, int> results;

    std::string ToJson() const;
};

/// Plays between two lines of the totals so far in a long sweep.
constexpr int kSweepReport = 500;

/// Plays `plays` plays of the sweep, from play `first` on, and writes a JSON line for each play that went wrong, and
/// the totals so far every `kSweepReport` plays.
SweepTotals Sweep(const Options& options, int plays, int first, std::ostream& out);

}  // namespace Testing::Drive
