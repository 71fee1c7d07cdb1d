#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "engine/math/Rect.h"
#include "tests/support/drive/Session.h"

namespace Testing::Drive {

/// How a person bats from the screen.
struct ScreenBatting {
    /// The bat follows the ball as it was drawn this long ago, in milliseconds: the ring where the pitch is aimed, then
    /// the icon as it slides to where the pitch crosses.
    double lagMs = 200;
    /// The press goes at the moment the ring closes onto the icon, as judged from its pace, `lateMs` after it and moved
    /// by a uniform draw of up to this many milliseconds either way.
    double scatterMs = 50;
    /// How late the presses come on average, in milliseconds after the ring closes (negative: before).
    double lateMs = 0;
    /// Whether the bat is dragged after the ball at all; without, it stays where the at-bat put it, in the middle.
    bool dragsBat = true;
    /// Whether the full swing is taken ahead in the count with fewer than two strikes, as `PlayByPointer` takes it.
    bool fullSwingAhead = true;
};

/// The pitches of one kind and band of speed, and what the batter's swings at them came to.
struct SwingTally {
    int pitches = 0;
    /// Presses made, and of them those that the game took as no swing, as before the ball is near enough (it says
    /// so), that it judged out of time (early or late, which it says too), in time with the bat off the ball (which
    /// only the batter's miss shows), and those that met the ball, fair or foul.
    int swings = 0;
    int noSwing = 0;
    int outOfTime = 0;
    int batOff = 0;
    int met = 0;
    /// Of the balls met, those that stayed fair, and of the plate appearances they ended, the hits and home runs.
    int inPlay = 0;
    int hits = 0;
    int homers = 0;

    void Add(const SwingTally& other);
};

/// What the screen batter's plate appearances in one or more matches came to.
struct ScreenBatLine {
    uint64_t seed = 0;
    int innings = 0;
    ScreenBatting batting;
    /// By the pitch's kind and its band of speed: the band's lowest km/h, a multiple of ten (0 below 100, 140 for 140
    /// and more).
    std::map<std::pair<std::string, int>, SwingTally> byPitch;
    /// The user's side's plate appearances and their results, from the score book.
    int pa = 0;
    int hits = 0;
    int homers = 0;
    int walks = 0;
    int strikeouts = 0;
    int64_t frames = 0;
    /// "ok" once the match is over, "stall: ..." or "error: ...".
    std::string outcome;

    SwingTally Total() const;
    /// Adds another line's figures to this one's.
    void Add(const ScreenBatLine& other);
    std::string ToJson() const;
    /// The figures as a Markdown table, a row for each kind and band of speed and one for all.
    std::string Table() const;
};

/// The band of speed of a pitch of `kmh`, as `ScreenBatLine::byPitch` counts them.
int SpeedBand(float kmh);

/// Bats as a person does who sees only what is drawn: as the timing ring shows where the pitch is aimed, the finger
/// drags the bat after it, and after the ball icon once it is drawn, always to where they were drawn the lag ago;
/// it watches the ring close onto the icon and, from its pace, presses at the moment it closes, moved by the scatter.
/// The finger that drags is lifted first (a press while the ball is near swings at once). A pitch whose icon lies
/// outside the strike zone as last drawn, at the moment of the press, is let go by.
class ScreenBatter {
public:
    enum class Outcome { Taken, NoSwing, OutOfTime, BatOff, Met };

    ScreenBatter(const ScreenBatting& batting, uint64_t seed);

    /// Whether the ring of a pitch to the user's batter is drawn: the moment to start following it.
    static bool IsPitchAnnounced();
    /// Bats the pitch announced, given the strike zone as last seen, and gives what came of it as far as the swing.
    Outcome Bat(Session& session, const std::optional<Engine::Rect>& zone);

private:
    ScreenBatting m_Batting;
    std::mt19937_64 m_Random;
    std::uniform_real_distribution<double> m_Scatter;
};

/// Boots the game, sets up a solo match of `innings` innings and plays it: the user's side bats by `ScreenBatter` and
/// pitches as `PlayByPointer` does, choosing its swing as `ChooseSwing` does unless told not to, until the game set.
ScreenBatLine PlayScreenBatting(const Options& options, const ScreenBatting& batting, int innings);

}  // namespace Testing::Drive
