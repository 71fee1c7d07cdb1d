#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "engine/math/Rect.h"
#include "tests/support/drive/MatchRunner.h"
#include "tests/support/drive/Session.h"

namespace Testing::Drive {

/// What a solo match played by pointer came to.
struct PlayLine {
    uint64_t seed = 0;
    int innings = 0;
    /// The largest distance in milliseconds of a click or tap from the moment aimed at.
    double scatterMs = 0;
    /// The user bats as the away side and pitches as the home side; the score book's figures of each.
    SideLine away;
    SideLine home;
    /// Outs made by each side's batters.
    int awayOuts = 0;
    int homeOuts = 0;
    /// Pitches swung at, let go by and thrown by pointer, and the swings that put the ball in play. The player takes
    /// the full swing ahead in the count with fewer than two strikes.
    int swings = 0;
    int takes = 0;
    int inPlay = 0;
    /// The swings taken with the full swing on.
    int fullSwings = 0;
    int pitches = 0;
    /// Taps on the buttons between the plays: skips, the result screen's replay and exit, the next match's set-up.
    int taps = 0;
    bool readBoxScore = false;
    bool watchedReplay = false;
    /// Whether the set-up screen came back after the exit and a new match began from it.
    bool startedAnother = false;
    int64_t frames = 0;
    /// "ok" once a new match has begun after the game set, "stall: ..." or "error: ...", which a step of the game
    /// that is not built yet also makes.
    std::string outcome;

    std::string ToJson() const;
};

/// Boots the game, sets up a solo match of `innings` innings on the set-up screen and plays it by pointer from what is
/// on the screen alone: it bats each pitch as `PlayBatting` does, its click aimed at the frame in which the timing
/// circle is drawn closed onto the ball icon, as a person presses, pitches by choosing a pitch button, aiming on the
/// trackpad and tapping while the gauge's cursor runs through its Perfect band, and taps its way through the screens
/// between. After the game set it watches the replay from the result screen, exits, and starts another match from
/// the set-up screen. Each click and tap is moved by a uniform draw of up to `scatterMs` milliseconds either way.
/// `replayCheck` fails the match on what `ReplayCheck` finds, `textCheck` on what `TextCheck` finds. With a display and
/// a `shotsDir`, a picture of the screen is written every 1.5 s of game time, from the set-up screen on, to
/// `shotsDir`/seed-N/.
/// Pitches the next pitch as a person would: the straight ball's button (or the first), the trackpad's cursor onto the
/// zone's middle moved by the rates given (each -1 to 1 of half the zone's width, +x to the right and +y up on the
/// screen), and a tap in the gauge's Perfect band.
/// `offsetMs` moves the tap from the band's middle.
/// `button` names the pitch button to press, by its direction number ("0" is up).
void PitchAt(Session& session, float rateX, float rateY, double offsetMs = 0, const std::string& button = "0");
/// As `PitchAt`, with the rates asked for again at each move of the finger on the trackpad. Gives the frame on which
/// the finger left the trackpad.
int64_t PitchAtRate(Session& session, const std::function<Engine::Vector2()>& rate, double offsetMs = 0,
                    const std::string& button = "0");

/// Before a pitch to the user's batter, the swing he means to take, as the count board shows the count: the full
/// swing ahead in the count with fewer than two strikes, when a pitch to drive is likelier to come and a miss costs
/// least, and the normal swing otherwise, to put the ball in play with two strikes. Once a count (kept in `chosenFor`
/// between calls), the toggle is tapped when its lit face says otherwise; true when it was.
bool ChooseSwing(Session& session, std::string& chosenFor);

/// A batter of the user's side: given the strike zone as last seen, bats the pitch that the screen shows coming and
/// gives true, or gives false when none is coming.
using BatTurn = std::function<bool(Session&, const std::optional<Engine::Rect>& zone)>;

/// Plays the user's side of the running match by pointer, from what the screen shows, until `isDone` holds: bats
/// each pitch as `PlayBatting` does, or by `bat` when given, and pitches as `PlayByPointer` does, every click and tap
/// moved by a uniform draw of up to `scatterMs` milliseconds either way, and runs frames between them, pressing a skip
/// button that stands for a while. Throws ScriptError when the screen stands still for long before `awaited`.
void PlayMatchUntil(Session& session, std::mt19937_64& random, double scatterMs, const std::function<bool()>& isDone,
                    const std::string& awaited, const BatTurn& bat = {});

PlayLine PlayByPointer(const Options& options, int innings, double scatterMs, bool replayCheck = false,
                       bool textCheck = false, const std::filesystem::path& shotsDir = {});

}  // namespace Testing::Drive
