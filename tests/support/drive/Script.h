#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Testing::Drive {

/// A fault of a script, or of the run that it drives, named with the script's file and line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One command of a script: its words, with double quotes grouping words that hold spaces.
struct Command {
    int line = 0;
    std::string verb;
    std::vector<std::string> arguments;
    /// For `repeat`, the index of its `end` among the script's commands; for `end`, that of its `repeat`.
    int partner = -1;
};

/// Whether a `taps` command taps a point (two numbers before "until" or "every") rather than objects.
bool IsPointTaps(const Command& command);

/// Where the words "until ..." begin among a `taps` command's arguments.
size_t UntilOf(const Command& command);

/// A test script: one command a line; blank lines and those that begin with '#' are skipped.
///
///     boot [SCENE]               loads the first scene, GameEntrance unless named
///     wait scene NAME            until the scene is loaded
///     wait state NAME            until a director, or the current scene's step, is in that state
///     wait visible PATH          until the object is active and a camera draws it
///     wait size PATH N           until the widget at PATH is drawn at most N pixels wide (a closing timing circle)
///     tap PATH                   presses and releases at the object's middle; fails if the press would not reach it
///     tap PATH TEXT              the same at the first of the active rows under PATH (a list) under which an active
///                                label shows exactly TEXT: a player picked from a list by his name
///     taps X Y until scene|state NAME
///     taps PATH... until scene|state|visible|tappable NAME
///     taps X Y every N until calls PATH COUNT
///     taps X Y every S seconds until calls PATH COUNT
///                                taps the point, or the first of up to eight objects that would take a tap, in every
///                                other frame (every N frames, or every S seconds of game time, when given), until the
///                                scene is loaded, a director is
///                                in the state, the object is shown or takes a tap, or the driver's own server has
///                                answered COUNT calls of PATH
///     repeat N until|while state|scene|visible|tappable NAME
///     repeat N until|while shown PATH TEXT
///     repeat N until|while calls PATH COUNT
///     end                        runs the commands up to `end` again and again, at most N times, until the
///                                condition holds (while it holds) when a round is to begin: for steps whose plays
///                                leave chance, such as a lesson that goes on until its hits are made, or a screen
///                                that a match may bring; fails if after N rounds the loop is still not over
///     press X Y | move X Y | release X Y
///                                the first finger, in pixels of the virtual screen from its bottom-left corner
///     press PATH | move PATH | release PATH
///                                the first finger, at the middle of the object on screen, wherever it is drawn
///     type TEXT                  the rest of the line, as typed text
///     frames N                   runs N frames
///     wait seconds S             runs frames until S seconds of game time have gone by (to a millisecond), however
///                                long each frame is: a wait that means a span of time, such as for an animation to
///                                end or a pitch to come, and not a count of frames
///     wait seconds S since press|release
///                                until S seconds from the frame that read the last `press` or `release`: a gesture
///                                timed from its touch or its lift, whose steps each take a frame however long it is
///     expect text PATH TEXT      the label at PATH shows exactly TEXT
///     expect shown PATH TEXT     an active label at PATH or under it shows exactly TEXT (rows made from a template)
///     expect absent PATH TEXT    no active label at PATH or under it shows exactly TEXT
///     expect rows PATH N         the object at PATH has N active children
///     expect pixel X Y #RRGGBB [TOLERANCE]
///                                the pixel of the virtual screen has that colour, within the tolerance per channel
///     expect pixel PATH X Y #RRGGBB [TOLERANCE]
///                                as above, X and Y counted from the middle of the widget at PATH as it is drawn
///     expect error TEXT          an error that contains TEXT is to come, and is no failure
///     expect hidden PATH         no object at PATH is active and drawn
///     expect inside PATH         the widget at PATH is drawn, wholly inside the virtual screen and within the depth
///                                that its camera draws
///     expect clear PATH WHO      the widget at PATH is drawn and covers neither the head, the hips nor the feet of the
///                                current pitcher or batter (WHO), as the match camera shows him
///     expect camera NAME         the match shows the picture of the camera object NAME (PitchingMain, BattingMain,
///                                ...), and the camera stands where it stood at the script's first check of it
///     expect landing SIDE        the batted ball in play comes down on the left or the right (SIDE) of the line from
///                                home plate to centre field, as the batter faces; prints the point and its angle
///     bat                        until the next pitch comes, then bats it by pointer as a player would (the bat
///                                dragged onto the ball icon, a click timed from the closing circle); prints whether
///                                it was swung at or put in play
///     aim X Y Z [until state NAME]
///                                as bat, but a swing in time sends the ball off at that velocity; with "until", aims
///                                at every pitch that comes until a director is in the state (at most 20)
///     computer                   from now on the computer plays both sides of every match, in manager mode
///     quit                       as when the window closes: the quit hooks run
///     terminate                  as when the process is told to stop: a termination signal reaches the game's own
///                                handler, and the quit hooks run as the game's main loop runs them
///     restart [SCENE]            the process ends and the game is launched again on the same data folder and
///                                server, and boots (see Session::Restart); the computer no longer plays
///     remember                   notes where the match stands (see DescribeStanding)
///     expect standing            the match stands where it stood at the last `remember`
///     wait board                 until the result screen of the game set, holding the header and the line score to
///                                the score book after every play (see WatchBoard)
///     screenshot FILE            writes the virtual screen as a PNG
///     tree                       prints the objects of the loaded scenes
///     mark LABEL                 prints "mark LABEL" with the wall time since the program started, the game time
///                                , the paced time of the frames so far (see Session::PacedSeconds) and their wall
///                                time
///     trace FILE                 from now on writes a line to FILE after each frame, with what changed in it: the
///                                scene's step and the directors' states, the routines' waits, the outstanding work
///     measure N                  runs N frames drawn, then N frames not drawn, and prints a JSON line with the
///                                frames' wall and processor times and draw calls; "drag X0 Y0 X1 Y1" after N
///                                sweeps a held finger between the points, "swipe X0 Y0 X1 Y1" swipes to and fro
struct Script {
    std::filesystem::path file;
    std::vector<Command> commands;

    /// Reads and checks every line first, so that a misspelt command fails before anything runs.
    /// Throws ScriptError.
    static Script Load(const std::filesystem::path& file);
    static Script Parse(const std::string& text, std::filesystem::path file);

    /// "file:line: " for messages about a command.
    std::string Where(const Command& command) const;
};

}  // namespace Testing::Drive
