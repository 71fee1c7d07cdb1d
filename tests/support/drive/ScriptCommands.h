#pragma once

// What the files that carry out a script's commands share: the failure a command throws, the look-ups of objects by
// path and of directors' states, and what one run keeps between its commands. Only those files include this.

#include <charconv>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/support/drive/PointerSniper.h"
#include "tests/support/drive/Script.h"

namespace Engine {
class SceneObject;
}

namespace Testing::Drive {
class MissingWatch;
class PeerDriver;
class Session;
class TextCheck;
}  // namespace Testing::Drive

namespace Testing::Drive::ScriptCommands {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

/// Thrown by a command without its line, which RunScript adds.
struct Failure {
    std::string message;
};

template <class T>
T Number(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Failure{"'" + text + "' is not a number"};
    }
    return value;
}

/// The point given by a command's first two numbers.
Vector2 PointOf(const Command& command);

/// The object at a path, as FindByPath finds it.
Ref<SceneObject> Find(const std::string& path);

/// As Find, but a missing object fails the command.
Ref<SceneObject> FindOrFail(const std::string& path);

/// Whether the scene or a director is in the state of that name.
bool IsInState(const std::string& state);

/// Whether the condition of a `repeat` ("N until KIND NAME", "N until shown PATH TEXT" or "N until calls PATH COUNT")
/// holds now, and its words.
bool Holds(const Command& repeat, Session& session);
std::string DescribeCondition(const Command& repeat);

/// The pixel at the middle of a drawn object.
Vector2 ObjectPoint(const std::string& path);

/// A pixel as "(x, y)".
std::string Describe(Vector2 point);

/// With no display there is nothing to look at: screenshots and pixel probes are left out, so that one script checks
/// the same end state with every display.
bool CanLook();

/// Where a camera stood, and the line of the script that saw it there.
struct CameraPose {
    Vector3 position;
    Vector3 forward;
    int line = 0;
};

/// What the commands of one run keep between them.
/// When a width that narrows steadily, seen in the pictures, comes to be at most so many pixels: from its pace between
/// the last two pictures in which it narrowed, the picture before them showing it narrowing too, so that neither stood
/// before it began to.
class Narrowing {
public:
    /// Notes the whole width in pixels seen at the game time `at`, and gives the game time at which the width drawn
    /// first is at most `most`, once it is seen narrowing.
    std::optional<double> Look(const std::string& path, double at, float width, float most);
    void Forget() { m_Seen.clear(); }

private:
    std::string m_Path;
    std::vector<std::pair<double, float>> m_Seen;
};

struct RunState {
    std::string remembered = "nothing remembered";
    std::string rememberedPitchers = "nothing remembered";
    std::map<std::string, CameraPose, std::less<>> cameraPoses;
    /// Looks at the labels on the screen from `expect readable` on.
    std::shared_ptr<TextCheck> texts;
    /// The clips of the sounds started since the script began or since the last `expect sound`.
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
    /// From `scatter MS` on, each click and tap of the pointer's plays is moved by a uniform draw of up to this many
    /// milliseconds either way, from a source seeded by the driver's seed.
    double scatterMs = 0;
    std::mt19937_64 random;
    /// From `write plays FILE` on, the next `wait board` adds a line for each play to this file.
    std::filesystem::path playsFile;
    /// Where `wait board` writes the book after each play, as a referee's book is written; empty for nowhere.
    std::filesystem::path bookFile;
    /// From `expect built` on, the steps of the game not built yet that were reached.
    std::shared_ptr<MissingWatch> missing;
    /// What `keep` took from labels, by its key, for another device to type or compare.
    std::map<std::string, std::string, std::less<>> kept;
    /// What looks at every frame from the commands that asked for it on (`expect readable`, `mismatch`).
    std::shared_ptr<std::vector<std::function<void()>>> watchers;
    /// The game time at which the last `press` and the last `release` went in, by the verb, for `wait seconds S since
    /// press|release`.
    std::map<std::string, double, std::less<>> fingerAt;
    /// The states that the script waits for which came and went between two pictures in the frames of the command
    /// before, when it was a touch, and those that have so in the frames of the command under way (see RunScript).
    std::set<std::string, std::less<>> enteredBefore;
    std::shared_ptr<std::set<std::string, std::less<>>> entered =
        std::make_shared<std::set<std::string, std::less<>>>();
    /// The widths that `wait size` saw, for the pace at which they narrow.
    Narrowing narrowing;
    /// When `server stop` stopped the driver's own server.
    std::optional<std::chrono::steady_clock::time_point> serverStopped;

    /// Adds a look at every frame, in the order asked.
    void Watch(Session& session, std::function<void()> watcher);

    double Scatter() {
        return scatterMs > 0 ? std::uniform_real_distribution<double>(-scatterMs, scatterMs)(random) : 0;
    }
    /// What the pitches at the sniper's target have shown of when it stops.
    SniperLead sniperLead;
    /// The folder of the script that runs: the scripts of `peer` are named from it.
    std::filesystem::path scriptFolder;
    /// The other driver that `peer` started, until `wait peer` has seen it end.
    std::shared_ptr<PeerDriver> peer;
};

// Checks (ScriptChecks.cpp).
void ExpectText(const std::string& path, const std::string& expected);
void ExpectShown(const std::string& path, const std::string& expected);
void ExpectLines(const std::string& path, const std::string& expected);
/// No label under the object, active in the hierarchy, shows the text.
void ExpectNotShown(const std::string& path, const std::string& unexpected);
void ExpectPicture(const std::string& path, const std::string& expected);
/// The sprite at `path` is shown and draws the atlas picture `expected`.
void ExpectSprite(const std::string& path, const std::string& expected);
void ExpectRows(const std::string& path, int expected);
void ExpectLazy(const std::string& path);
void ExpectInside(const std::string& path);
void ExpectClear(const std::string& path, const std::string& who);
/// The widgets at the two paths are drawn and their rectangles on the screen do not overlap.
void ExpectApart(const std::string& first, const std::string& second);
/// The widgets at the two paths are drawn and the first one's rectangle on the screen lies within the second one's.
void ExpectWithin(const std::string& inner, const std::string& outer);
void ExpectPixel(const std::vector<std::string>& arguments);
void ExpectSound(const std::string& name, RunState& state);
void ExpectCamera(const Command& command, RunState& state);
void ExpectLanding(const std::string& side, std::ostream& out);
void Screenshot(const std::filesystem::path& file);
/// Keeps the names of the clips that start in `heard`; an engine restart drops the listener.
void ListenToSounds(const std::shared_ptr<std::vector<std::string>>& heard);

// Fingers (ScriptInput.cpp).
void Tap(Session& session, const std::string& path);
void Pinch(Session& session, const Command& command);
void Drag(Session& session, const Command& command);

// Frame measurement (ScriptMeasure.cpp).
/// Runs frames drawn and then not drawn, so that the share of drawing shows apart from the rest of the game's work,
/// and sets the time spent inside the graphics driver apart from the game's own in each.
void Measure(Session& session, const Command& command, std::ostream& out);

// What the game and the server are given (ScriptStaging.cpp).
/// Puts the batter `base` places before the one at the plate on that base (1 first, 2 second, 3 third), with his own
/// mind for the pitch, as a runner who reached it.
void PutRunner(int base);
/// `present KIND OBJECT COUNT [TIMES]`: the server puts TIMES presents (1 unless given) of a kind, such as MONEY or
/// EXPERIENCE, into every player's box.
void GivePresents(Session& session, const std::vector<std::string>& arguments);

// Files shared with other drivers (ScriptPeers.cpp).
void WriteBook(const std::filesystem::path& file);
void WriteRoom(const std::filesystem::path& file);
void WriteMark(const std::filesystem::path& file);
/// How long a driver waits for another's file unless told: the other's way there.
inline constexpr std::chrono::seconds kLongestWaitForFile{180};
/// Plays on until another driver has written `file`, at most `longest` of wall time.
void WaitForFile(Session& session, const std::filesystem::path& file, std::chrono::seconds longest);
void Dial(Session& session, const std::filesystem::path& file, const std::string& pad);
/// A look at every frame for `hold PLAYS FILE`: in a real-time match whose opponent has left, once PLAYS more plays are
/// in the score book, at the next batter's turn, it writes FILE and runs no frame until something has come from the
/// relay, so that the opponent who comes back is let in at that batter's first pitch however long its way back took.
std::function<void()> HoldForRejoin(int plays, const std::filesystem::path& file);
/// Starts a second driver, the game on another device, in a process of its own: it plays `script` against this
/// driver's own server, in the same working folder, so that the two can hand each other files (a lent account, a
/// friend room's number). Both keep game time to wall time from now on, as the two clients of one real-time match must.
/// Its output goes to peer.log in the working folder.
void StartPeer(Session& session, const std::filesystem::path& script, RunState& state);
/// Plays on until the driver that `peer` started has ended, for at most five minutes of wall time; fails, with the end
/// of its output, when it failed.
void WaitForPeer(Session& session, RunState& state);

}  // namespace Testing::Drive::ScriptCommands
