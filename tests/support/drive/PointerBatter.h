#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Rect.h"
#include "src/data/baseball/MatchEnums.h"
#include "tests/support/drive/Session.h"

namespace Testing::Drive {

/// What the batting screen shows: the timing circle, the ball icon it belongs to, the strike zone's frame, and the
/// bat's core, the normal one and the full swing's.
inline constexpr const char* kCircle = "MatchScreens/Screens/UIBatting/Root/BallCursor/Circle";
inline constexpr const char* kBallIcon = "MatchScreens/Screens/UIBatting/Root/BallCursor";
inline constexpr const char* kZoneFrame = "MatchScreens/Screens/UIBatting/Root/StrikeArea";
inline constexpr const char* kBatCore = "MatchScreens/Screens/UIBatting/Root/BatCursor/Manual/Reverse/Normal";
inline constexpr const char* kFullSwingCore = "MatchScreens/Screens/UIBatting/Root/BatCursor/Manual/Reverse/Powerful";
/// The circle is sized in whole units: drawn no wider than the icon and this much, it has closed onto it.
inline constexpr float kWholeUnit = 0.5F;

/// Whether the object at `path` is active in the scenes.
bool IsShown(const char* path);
/// Whether the user's batter stands to bunt.
bool IsBuntStance();

/// The timing circle as a batter watches it close: its width at each of the last looks, and from their pace how long
/// until it has closed.
class ClosingCircle {
public:
    /// The most looks from which the pace is read.
    static constexpr size_t kPaceLooks = 40;

    /// Notes the width seen at the moment `at` (frames or seconds, in any unit); gives how long, in that unit, until
    /// it is as narrow as the icon, `closedWidth`, once the circle is seen closing.
    std::optional<double> Look(double at, float width, float closedWidth);

private:
    std::vector<std::pair<double, double>> m_Seen;
};

/// How the game timed the batter's swing against the ball once it has judged one, from the ball's distance from the
/// swing zone's depth that the batter keeps as a share of the zone's fore or back length (a share of 1 or more is the
/// ball beyond it); none before.
Korvex::TimingType JudgedSwingTiming();

/// A fast pitch, in kilometres an hour.
constexpr float kFastKmh = 135;

/// What a half-inning batted by pointer came to.
struct BatLine {
    uint64_t seed = 0;
    /// The largest distance in milliseconds of a click from the moment aimed at.
    double scatterMs = 0;
    /// Pitches clicked at, and of those the ones that put the ball in play; pitches let go by outside the zone.
    int clicks = 0;
    int inPlay = 0;
    int takes = 0;
    /// Of the clicks, those at pitches of `kFastKmh` or more, and of those the ones put in play.
    int fastClicks = 0;
    int fastInPlay = 0;
    /// Swings by how the game timed them against the ball: perfectly, and in time at all.
    int perfect = 0;
    int timed = 0;
    /// The user's side's plate appearances and their results, from the score book.
    int pa = 0;
    int hits = 0;
    int walks = 0;
    int strikeouts = 0;
    int outs = 0;
    int64_t frames = 0;
    /// Of each click, in milliseconds, how far it lay from the moment aimed at: negative when early.
    std::vector<double> offsetsMs;
    /// "ok" once the side is retired or the pitches are used up, "stall: ..." or "error: ...".
    std::string outcome;

    std::string ToJson() const;
};

/// Starts a solo match from the set-up screen and bats the top of the first inning by pointer, seeing only what is
/// on the screen: for each pitch it drags the bat onto the ball icon while the timing circle closes, then, at a
/// moment judged from the circle's pace and moved by a uniform draw of up to `scatterMs` milliseconds either way,
/// clicks when the ball icon lies inside the strike zone as last seen, and lets the pitch go by when it lies outside.
/// The click is aimed `leadFrames` frames before the circle is drawn closed, as `BatPitch` takes it. It stops when the
/// side is retired, after `maxPitches` pitches, or when the match stalls or fails.
BatLine PlayBatting(const Options& options, double scatterMs, int maxPitches,
                    std::optional<double> leadFrames = std::nullopt);

/// Whether the timing circle of the next pitch has begun to close: the moment to take the bat to the ball.
bool IsPitchComing();

/// What a batter keeps in mind of the strike zone: the frame stands on the screen before the wind-up and hides while
/// the ball flies, so the pitch is judged against where the frame was last drawn.
class ZoneMemory {
public:
    /// Looks at the screen: while the frame is shown, remembers its rectangle.
    void Look();
    const std::optional<Engine::Rect>& Zone() const { return m_Zone; }

private:
    std::optional<Engine::Rect> m_Zone;
};

/// What became of a pitch batted by pointer.
enum class PitchOutcome { Taken, Missed, InPlay };

/// Bats the pitch that is coming as a person would: drags the bat's core onto the ball icon and watches the circle
/// close, judging from its pace when a click meets the ball, on a fast pitch or a slow one alike. `offsetMs`
/// milliseconds from the aimed moment (negative: before it), in the frame nearest that, it looks where the ball icon
/// is: inside `zone`, or with no zone seen yet, it clicks; outside, it lets the pitch go by. The moment aimed at is
/// `leadFrames` frames before the one in which the circle is drawn closed (0: in that frame); unless given, the span of
/// three frames of the match's full rate, 50 ms, counted in frames as they are shown. With
/// `timing` given, sets it to how the game timed the swing against the ball, or to none when it judged no swing; with
/// `pressedMs` given, to how far from the aimed moment the click lay, in milliseconds (the moment that the circle's
/// pace told, or with an offset, or no pace seen, the frame in which the circle was drawn closed), or to none when it
/// did not click.
PitchOutcome BatPitch(Session& session, double offsetMs, const std::optional<Engine::Rect>& zone,
                      std::optional<double> leadFrames = std::nullopt, Korvex::TimingType* timing = nullptr,
                      std::optional<double>* pressedMs = nullptr);

}  // namespace Testing::Drive
