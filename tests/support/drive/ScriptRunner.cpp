#include "tests/support/drive/ScriptRunner.h"

#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>

#include "app/Launch.h"
#include "app/MainLoop.h"
#include "engine/base/Format.h"
#include "engine/gui/Gui.h"
#include "engine/host/OperatingSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/pointer/Pointer.h"
#include "server/LocalServer.h"
#include "server/PreparedAccounts.h"
#include "server/referee/RoomTape.h"
#include "src/data/baseball/PitcherRightsRule.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/referee/RefereeMatch.h"
#include "src/tools/launcher/DeveloperLauncherScene.h"
#include "tests/support/drive/BalanceCheck.h"
#include "tests/support/drive/BoardWatch.h"
#include "tests/support/drive/ChatFlood.h"
#include "tests/support/drive/ForcedMismatch.h"
#include "tests/support/drive/MadeUpBook.h"
#include "tests/support/drive/MatchPay.h"
#include "tests/support/drive/MatchRunner.h"
#include "tests/support/drive/PointerBatter.h"
#include "tests/support/drive/PointerPlayer.h"
#include "tests/support/drive/PointerSniper.h"
#include "tests/support/drive/RefereeRun.h"
#include "tests/support/drive/ScreenLook.h"
#include "tests/support/drive/ScriptCommands.h"
#include "tests/support/drive/Session.h"
#include "tests/support/drive/Standing.h"
#include "tests/support/drive/TextCheck.h"

namespace Testing::Drive {
namespace ScriptCommands {
namespace {

using namespace Engine;

/// Close to the program's start: statics are set up before main.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

/// The driver's own server and the signed-in player on it, whom the `verb`'s check reads; a failure naming the verb
/// when either is missing.
struct OwnServerPlayer {
    Korvex::Server::LocalServer& server;
    uint32_t userId;
};
OwnServerPlayer SignedInOnOwnServer(Session& session, const std::string& verb) {
    Korvex::Server::LocalServer* server = session.Server();
    if (!server) throw Failure{verb + " needs the driver's own server"};
    const Ref<Korvex::GlobalDataManager> data = Korvex::GlobalDataManager::I();
    if (!data || !data->User()) throw Failure{verb + " needs a signed-in player"};
    return {*server, static_cast<uint32_t>(data->User()->id)};
}

/// As when the process is told to stop: the game's own handler takes the signal and asks the main loop to stop, and
/// the loop runs the quit hooks. The default handling comes back afterwards.
void Terminate() {
    Korvex::App::StopOnTerminationSignals();
    std::raise(SIGTERM);
    const bool isAsked = World::IsQuitRequested();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    if (!isAsked) throw Failure{"the termination signal did not ask the game to stop"};
    World::Quit();
}

}  // namespace

std::optional<double> Narrowing::Look(const std::string& path, double at, float width, float most) {
    if (path != m_Path) {
        m_Path = path;
        m_Seen.clear();
    }
    // The same picture looked at again.
    if (!m_Seen.empty() && m_Seen.back().first >= at) m_Seen.pop_back();
    if (!m_Seen.empty() && width >= m_Seen.back().second) m_Seen.clear();
    m_Seen.emplace_back(at, width);
    if (m_Seen.size() < 3) return std::nullopt;
    const auto& [before, wider] = m_Seen[m_Seen.size() - 2];
    const double pace = static_cast<double>(width - wider) / (at - before);
    // The widths are whole pixels, cut down: the width drawn is at most `most` from the moment that its exact width
    // falls below `most` + 1, which the whole widths seen, half a pixel below it on average, reach at `most` + 0.5.
    return at + (static_cast<double>(most) + 0.5 - static_cast<double>(width)) / pace;
}

bool Holds(const Command& repeat, Session& session) {
    // "while" rounds go on as long as the condition holds: the loop is over once it does not.
    if (repeat.arguments[1] == "while") {
        Command until = repeat;
        until.arguments[1] = "until";
        return !Holds(until, session);
    }
    const std::vector<std::string>& arguments = repeat.arguments;
    const std::string& kind = arguments[2];
    if (kind == "calls") {
        Korvex::Server::LocalServer* server = session.Server();
        if (!server) throw Failure{"repeat until calls needs the driver's own server"};
        return server->CallCount(arguments[3]) >= Number<int>(arguments[4]);
    }
    if (kind == "state") return IsInState(arguments[3]);
    if (kind == "scene") return Scenes::IsLoaded(arguments[3]);
    if (kind == "visible") return IsOnScreen(arguments[3]);
    if (kind == "tappable") {
        const Ref<SceneObject> object = IsOnScreen(arguments[3]) ? Find(arguments[3]) : nullptr;
        return object && Pointer::CanReach(object);
    }
    const Ref<SceneObject> object = Find(arguments[3]);
    if (!object) return false;
    for (const Ref<Label>& label : object->GetComponentsInChildren<Label>()) {
        if (label->Text() == arguments[4]) return true;
    }
    return false;
}

std::string DescribeCondition(const Command& repeat) {
    const std::vector<std::string>& arguments = repeat.arguments;
    if (arguments[1] == "while") {
        Command until = repeat;
        until.arguments[1] = "until";
        return "past " + DescribeCondition(until);
    }
    if (arguments[2] == "shown") return arguments[3] + " showing \"" + arguments[4] + "\"";
    if (arguments[2] == "calls") return arguments[4] + " calls of " + arguments[3] + " answered";
    if (arguments[2] == "visible" || arguments[2] == "tappable") return arguments[3] + " " + arguments[2];
    return arguments[2] + " " + arguments[3];
}

namespace {

/// The digits of the label at `path`, without thousands separators.
std::string ShownNumber(const std::string& path) {
    const Ref<Label> label = FindOrFail(path)->GetComponent<Label>();
    if (!label) throw Failure{path + " has no label"};
    std::string digits;
    for (const char c : label->Text()) {
        if (c >= '0' && c <= '9') digits += c;
    }
    if (digits.empty()) throw Failure{path + " shows no number: \"" + label->Text() + "\""};
    return digits;
}

/// The pitch that is coming, batted by pointer with its swing, if in time, sending the ball off at `launch`.
void AimPitch(Session& session, const Engine::Vector3& launch, double offsetMs, std::ostream& out) {
    const Ref<Korvex::InGameCharacterManager> characters = Korvex::InGameCharacterManager::I();
    const Ref<Korvex::BatterControllerSkelton> batter =
        characters ? characters->CurrentBatterController().As<Korvex::BatterControllerSkelton>() : nullptr;
    const Ref<Korvex::BatControllerSkelton> bat = batter ? batter->BatController() : nullptr;
    if (!bat) throw Failure{"aim needs a batter with a bat"};
    auto contact = std::make_shared<bool>(false);
    bat->OnJudgeBatResult = [bat, launch, contact](int, int, Korvex::PitchingTimingResult, Korvex::PitchType,
                                                   Korvex::BatJudgeResult& result) {
        if (!bat || !bat->JudgeSwingTimingSuccess()) return false;
        *contact = true;
        result.force = launch;
        result.result = Korvex::BatHitResult::Hit;
        return true;
    };
    static const char* const kOutcomes[] = {"taken", "swung", "in play"};
    const PitchOutcome outcome = BatPitch(session, offsetMs, std::nullopt);
    if (bat) bat->OnJudgeBatResult = nullptr;
    out << "aim: " << kOutcomes[static_cast<int>(outcome)] << (*contact ? ", sent off" : ", no contact") << std::endl;
}

/// Runs frames until `holds` does, as RunUntil, for a condition that only looks at the game, from the moment of the
/// gesture under way, whose frames run first. With a shown rate it is looked at in the frames between the pictures
/// too, and the wait ends, as with every frame shown, in the first frame since which it has held, shown or not: a
/// pause after it counts from there. With `orHeld`, the wait is over once the condition has held in any frame, shown
/// or not, from that moment on: for a state as brief as a judgement.
void RunUntilHolds(Session& session, const std::function<bool()>& holds, const std::string& awaited,
                   bool orHeld = false) {
    if (session.ShowsEveryFrame() || session.LooksAtEveryFrame()) return session.RunUntil(holds, awaited);
    const double from = session.GestureTime() - 0.5 / Time::TargetFrameRate();
    auto since = std::make_shared<std::optional<double>>();
    auto held = std::make_shared<bool>(false);
    const std::function<void(bool)> caller = session.EveryFrameWatcher();
    session.SetEveryFrameWatcher([caller, since, held, holds, from](bool shown) {
        if (caller) caller(shown);
        if (Time::Unscaled() < from || !holds()) {
            since->reset();
            return;
        }
        *held = true;
        if (!*since) *since = Time::Unscaled();
    });
    const std::shared_ptr<void> unwatch(nullptr, [&session, caller](void*) { session.SetEveryFrameWatcher(caller); });
    session.FinishGesture();
    session.RunUntil([&] { return (orHeld && *held) || holds(); }, awaited);
    if (*since && **since < Time::Unscaled() - 0.5 / Time::TargetFrameRate()) session.StandAt(**since);
}

void RunPressMoveRelease(const Command& command, Session& session, std::ostream& out, RunState& state) {
    const std::vector<std::string>& arguments = command.arguments;
    const std::string& verb = command.verb;
    // Within a gesture, a finger's event on an object goes where it stood in the picture that stands as the event's
    // moment comes.
    if (arguments.size() == 1) session.RunToGestureMoment();
    const Vector2 point = arguments.size() == 1 ? ObjectPoint(arguments[0]) : PointOf(command);
    state.fingerAt[verb] = session.GestureTime();
    session.FeedInGesture([&] {
        if (verb == "click") {
            // As a mouse's quick click comes: the press and the release both between two frames.
            Input::Press(point);
            Input::Release(point);
        } else {
            verb == "press" ? Input::Press(point) : verb == "move" ? Input::Move(point) : Input::Release(point);
        }
    });
}

/// What a script command does, by its verb.
using Runner = void (*)(const Command& command, Session& session, std::ostream& out, RunState& state);

const std::map<std::string_view, Runner>& Runners() {
    static const std::map<std::string_view, Runner> runners = {
        {"account", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            session.UseAccount(arguments[0]);
        }},
        {"signin", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            session.SignIn(arguments[0]);
        }},
        {"lend account", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "lend account KEY FILE [COUNT]": COUNT such accounts, one by default.
            const int count = arguments.size() > 2 ? Number<int>(arguments[2]) : 1;
            if (count < 1) throw Failure{"lend account takes a positive count of accounts"};
            session.LendAccount(arguments[0], arguments[1], count);
        }},
        {"borrow account", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            session.BorrowAccount(arguments[0]);
        }},
        {"second server", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            session.StartSecondServer();
        }},
        {"boot", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            session.Boot(arguments.empty() ? std::string(Korvex::App::kFirstScene) : arguments[0]);
            session.RunFrame();
        }},
        {"wait scene", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            RunUntilHolds(
                session, [name = arguments[0]] { return Scenes::IsLoaded(name); }, "the scene " + arguments[0]);
        }},
        {"wait state", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // A state that lasts fewer frames than stand between two pictures, such as a judgement's, is over once a
            // frame, shown or not, has been in it: on a phone that shows 10 frames a second the driver sees one in six.
            if (state.enteredBefore.contains(arguments[0])) return;
            RunUntilHolds(
                session, [name = arguments[0]] { return IsInState(name); }, "the state " + arguments[0], true);
        }},
        {"wait visible", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            RunUntilHolds(
                session, [path = arguments[0]] { return IsOnScreen(path); }, arguments[0] + " to be visible");
        }},
        {"wait either", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // Until one of the objects (two or more) is on the screen: for screens that a match's play may or may not
            // bring.
            std::string awaited;
            for (const std::string& path : arguments) awaited += (awaited.empty() ? "" : " or ") + path;
            RunUntilHolds(
                session,
                [paths = arguments] {
                    return std::ranges::any_of(paths, [](const auto& path) { return IsOnScreen(path); });
                },
                awaited + " to be visible");
        }},
        {"wait tappable", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // Until a tap on one of up to four objects would reach it: shown, enabled, and under no fade or other cover.
            const auto tappable = [paths = arguments] {
                return std::ranges::any_of(paths, [](const std::string& path) {
                    const Ref<SceneObject> object = IsOnScreen(path) ? Find(path) : nullptr;
                    return object && Pointer::CanReach(object);
                });
            };
            RunUntilHolds(session, tappable,
                          arguments.size() == 1
                              ? arguments[0] + " to take a tap"
                              : "one of " + std::to_string(arguments.size()) + " objects to take a tap");
        }},
        {"dismiss", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // Taps the object when it is on the screen now, and does nothing otherwise.
            if (IsOnScreen(arguments[0])) Tap(session, arguments[0]);
        }},
        {"tap", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            if (arguments.size() == 2) {
                // The row is named as the scripts name rows that share a name: the N-th active child of that name.
                const auto rowShowing = [&]() -> std::optional<std::string> {
                    const Ref<SceneObject> list = Find(arguments[0]);
                    std::map<std::string, int> seen;
                    for (int i = 0; list && i < list->ChildCount(); ++i) {
                        const Ref<SceneObject> child = list->Child(i);
                        if (!child->ActiveSelf()) continue;
                        const int nth = ++seen[child->Name()];
                        for (const Ref<Label>& label : child->GetComponentsInChildren<Label>()) {
                            if (label->Text() == arguments[1]) {
                                return arguments[0] + "/" + child->Name() + "#" + std::to_string(nth);
                            }
                        }
                    }
                    return std::nullopt;
                };
                // Looked for in the picture that stands as the tap's moment comes, or else once the gesture before has
                // been read, as Tap aims.
                session.CatchUpToGesture();
                std::optional<std::string> row = rowShowing();
                if (!row) {
                    session.FinishGesture();
                    FindOrFail(arguments[0]);
                    row = rowShowing();
                }
                if (!row) throw Failure{"no row under " + arguments[0] + " shows \"" + arguments[1] + "\""};
                Tap(session, *row);
            } else {
                Tap(session, arguments[0]);
            }
        }},
        {"taps", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "taps X Y until scene|state NAME" taps the point in every other frame, pressed in one and lifted in the
            // next, until the scene is loaded or a director is in the state: each skip that takes a tap anywhere is taken
            // as soon as the game takes it. "taps PATH... until ..." taps, in every other frame, the first of the objects
            // that would take a tap, and lets frames run while none would: a skip button that ignores presses while it
            // fades in is pressed again until it answers. "until visible PATH" taps until that object is on the screen: a
            // button that ignores a press while a fade or a wait stands over the match is pressed again until it opens
            // what it opens.
            // "taps X Y every N until calls PATH COUNT" taps the point once every N frames, a player's pace, until the
            // driver's own server has answered that many calls of the path: the days of a career whose games bring as
            // many at-bats to stop on the reel as their plays give. "every S seconds" keeps that pace in game time,
            // however long each frame is.
            const size_t until = UntilOf(command);
            const std::string& kind = arguments[until + 1];
            const std::string& awaited = arguments[until + 2];
            const bool isPoint = IsPointTaps(command);
            const bool isTimed = isPoint && arguments[2] == "every" && arguments[4] == "seconds";
            const int every =
                isPoint && arguments[2] == "every" && !isTimed ? std::max(2, Number<int>(arguments[3])) : 2;
            // A millisecond's leeway, as `wait seconds` has, so that a pace written to the millisecond keeps to the
            // frame that ends it.
            const double pace = isTimed ? Number<double>(arguments[3]) - 1e-3 : 0;
            std::optional<double> pressedAt;
            const std::vector<std::string> paths(arguments.begin(),
                                                 arguments.begin() + static_cast<std::ptrdiff_t>(isPoint ? 2 : until));
            const std::optional<Vector2> fixed = isPoint ? std::optional<Vector2>(PointOf(command)) : std::nullopt;
            Korvex::Server::LocalServer* server = kind == "calls" ? session.Server() : nullptr;
            if (kind == "calls" && !server) throw Failure{"taps until calls needs the driver's own server"};
            const int calls = kind == "calls" ? Number<int>(arguments[until + 3]) : 0;
            const auto reached = [&] {
                if (kind == "scene") return Scenes::IsLoaded(awaited);
                if (kind == "visible") return IsOnScreen(awaited);
                if (kind == "tappable") {
                    const Ref<SceneObject> object = IsOnScreen(awaited) ? Find(awaited) : nullptr;
                    return object && Pointer::CanReach(object);
                }
                if (kind == "calls") return server->CallCount(awaited) >= calls;
                return IsInState(awaited);
            };
            std::optional<Vector2> pressed;
            int sincePress = every;
            session.RunUntil(
                [&] {
                    ++sincePress;
                    if (pressed) {
                        Input::Release(*pressed);
                        pressed.reset();
                        return false;
                    }
                    if (reached()) return true;
                    if (sincePress < every) return false;
                    if (pressedAt && Time::Unscaled() - *pressedAt < pace) return false;
                    if (fixed) {
                        pressed = fixed;
                    } else {
                        for (const std::string& path : paths) {
                            const Ref<SceneObject> object = IsOnScreen(path) ? Find(path) : nullptr;
                            if (object && Pointer::CanReach(object)) {
                                pressed = ObjectPoint(path);
                                break;
                            }
                        }
                    }
                    if (pressed) {
                        Input::Press(*pressed);
                        sincePress = 0;
                        pressedAt = Time::Unscaled();
                    }
                    return false;
                },
                (kind == "scene"                           ? "the scene "
                 : kind == "visible" || kind == "tappable" ? ""
                 : kind == "calls"                         ? arguments[until + 3] + " calls of "
                                                           : "the state ") +
                    awaited +
                    (kind == "visible"    ? " to be visible under taps"
                     : kind == "tappable" ? " to take a tap under taps"
                                          : " under taps"));
            if (kind == "calls" && server->CallCount(awaited) != calls) {
                throw Failure{Engine::Format("the server answered {0} calls of {1} under taps, not {2}",
                                             server->CallCount(awaited), awaited, calls)};
            }
        }},
        {"wait gui", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            session.RunUntil([&] { return Engine::Gui::RectOf(arguments[0]).width > 0; },
                             "the developer control " + arguments[0]);
        }},
        {"click gui", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            const Rect rect = Engine::Gui::RectOf(arguments[0]);
            if (rect.width <= 0) throw Failure{"no developer control shows " + arguments[0]};
            const Vector2 point(rect.x + rect.width / 2, static_cast<float>(Screen::Height()) - rect.y - rect.height / 2);
            session.FeedInGesture([&] { Input::Press(point); });
            session.FeedInGesture([&] { Input::Release(point); });
        }},
        {"wait still", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // Until the widget is shown whole: opaque, and standing where it stood a frame before, so that an opening
            // animation that moves, scales or fades it is over. It is seen one frame after it came to rest.
            std::optional<Rect> before;
            session.RunUntil(
                [&] {
                    const std::optional<Rect> now = ScreenRectOf(arguments[0]);
                    const Ref<SceneObject> object = SceneObject::FindInScenes(arguments[0]);
                    const Ref<Widget> widget = object ? object->GetComponent<Widget>() : nullptr;
                    const bool still = now && before && *now == *before && widget && widget->FinalAlpha() >= 0.999F;
                    before = now;
                    return still;
                },
                arguments[0] + " to be shown whole and at rest");
        }},
        {"wait size", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            const std::string& path = arguments[0];
            const float most = Number<float>(arguments[1]);
            const std::string awaited = path + " to be at most " + arguments[1] + " pixels wide";
            if (session.ShowsEveryFrame() || session.LooksAtEveryFrame()) {
                session.RunUntil([&] { return ScreenWidthOf(path).value_or(most + 1) <= most; }, awaited);
                return;
            }
            // As a person sees a circle close over the pictures of a phone that shows few: the wait ends in the frame
            // that first draws it so narrow, between two pictures or not, as the pace at which it narrows tells, and
            // what comes after it comes from that frame on. It begins at the moment of the gesture under way.
            const double frame = 1.0 / Time::TargetFrameRate();
            session.RunToGestureMoment();
            session.RunUntil(
                [&] {
                    const std::optional<float> width = ScreenWidthOf(path);
                    if (width.value_or(most + 1) <= most) return true;
                    if (!width) {
                        state.narrowing.Forget();
                        return false;
                    }
                    const double now = Time::Unscaled();
                    const std::optional<double> reaches = state.narrowing.Look(path, now, *width, most);
                    if (!reaches) return false;
                    const double drawn = now + frame * std::max(1.0, std::ceil((*reaches - now) / frame - 1e-6));
                    if (drawn < session.GestureTime() + frame / 2) return true;
                    if (drawn > session.NextShownAt() - frame / 2) return false;
                    session.PauseUntil(drawn);
                    return true;
                },
                awaited);
        }},
        {"press", &RunPressMoveRelease},
        {"move", &RunPressMoveRelease},
        {"release", &RunPressMoveRelease},
        {"click", &RunPressMoveRelease},
        {"pinch", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            Pinch(session, command);
        }},
        {"drag", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            Drag(session, command);
        }},
        {"wheel", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            Input::TurnWheel(Number<float>(arguments[0]));
            session.RunFrame();
        }},
        {"key", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            static const std::map<std::string, Key, std::less<>> kKeys = {
                {"Backspace", Key::Backspace}, {"Delete", Key::Delete}, {"Return", Key::Return}, {"Back", Key::Back}};
            const auto key = kKeys.find(arguments[0]);
            if (key == kKeys.end()) throw Failure{"no key is called " + arguments[0]};
            for (int count = arguments.size() > 1 ? Number<int>(arguments[1]) : 1; count > 0; --count) {
                session.FeedInGesture([&] { Input::PressKey(key->second); });
                session.FeedInGesture([&] { Input::ReleaseKey(key->second); });
            }
        }},
        {"type", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            Input::Type(arguments[0]);
            session.RunFrame();
        }},
        {"frames", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            for (int count = Number<int>(arguments[0]); count > 0; --count) {
                session.RunFrame();
            }
        }},
        {"wait seconds", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            const double seconds = Number<double>(arguments[0]);
            if (seconds < 0) throw Failure{"wait seconds takes a span of time that is not negative"};
            // Within a gesture, its next event comes that much later, as a finger's would.
            if (arguments.size() == 1) {
                session.WaitInGesture(seconds);
                return;
            }
            const auto since = state.fingerAt.find(arguments[2]);
            if (since == state.fingerAt.end()) throw Failure{"no " + arguments[2] + " came before"};
            session.WaitInGesture(std::max(0.0, since->second + seconds - session.GestureTime()), true);
        }},
        {"expect text", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            ExpectText(arguments[0], arguments[1]);
        }},
        {"expect shown", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            ExpectShown(arguments[0], arguments[1]);
        }},
        {"expect absent", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            ExpectNotShown(arguments[0], arguments[1]);
        }},
        {"expect picture", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            ExpectPicture(arguments[0], arguments[1]);
        }},
        {"expect sprite", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            ExpectSprite(arguments[0], arguments[1]);
        }},
        {"expect rows", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            ExpectRows(arguments[0], Number<int>(arguments[1]));
        }},
        {"expect lazy", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            ExpectLazy(arguments[0]);
        }},
        {"expect error", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            session.ExpectError(arguments[0]);
        }},
        {"expect pixel", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            ExpectPixel(arguments);
        }},
        {"screenshot", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            Screenshot(arguments[0]);
        }},
        {"mark", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - kProgramStart).count();
            out << "mark " << arguments[0] << " wall " << wall << " game " << Time::Unscaled() << " paced "
                << session.PacedSeconds() << " frames " << session.FramesSeconds() << " rss_kb " << ResidentKilobytes()
                << " heap_kb " << mallinfo2().uordblks / 1024 << std::endl;
        }},
        {"trace", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            session.TraceFrames(arguments[0]);
        }},
        {"measure", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            Measure(session, command, out);
        }},
        {"present", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            GivePresents(session, arguments);
        }},
        {"expect cards", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // The signed-in player owns that many cards on the driver's own server.
            const auto [server, userId] = SignedInOnOwnServer(session, "expect cards");
            const int64_t owned = server.CardCount(userId);
            if (owned != Number<int64_t>(arguments[0])) {
                throw Failure{Engine::Format("the player owns {0} cards, not {1}", owned, arguments[0])};
            }
        }},
        {"expect league", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // The signed-in player has played that many league matches, won, drawn or lost, on the driver's own server;
            const auto [server, userId] = SignedInOnOwnServer(session, "expect league");
            // "expect league W D L": that many won, drawn and lost.
            const std::array<int, 3> record = server.LeagueRecord(userId);
            const bool each = arguments.size() == 3;
            if (arguments.size() == 2) throw Failure{"expect league takes N, or W D L"};
            if (each ? record != std::array<int, 3>{Number<int>(arguments[0]), Number<int>(arguments[1]),
                                                    Number<int>(arguments[2])}
                     : record[0] + record[1] + record[2] != Number<int>(arguments[0])) {
                throw Failure{Engine::Format("the player has won {0}, drawn {1} and lost {2} league matches", record[0],
                                             record[1], record[2])};
            }
        }},
        {"expect rights", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            // The pitchers of record that the result screen names, from the match's score book, are those that the
            // driver's own server books for the signed-in player's latest league match.
            const auto [server, userId] = SignedInOnOwnServer(session, "expect rights");
            const Ref<Korvex::InGameScoreManager> book = Korvex::InGameScoreManager::I();
            if (!book) throw Failure{"expect rights needs the match's score book"};
            std::optional<uint64_t> win = book->WinPitcherId();
            std::optional<uint64_t> lose = book->LosePitcherId();
            std::optional<uint64_t> save = book->SaveablePitcherId();
            std::optional<uint64_t> holdable;
            std::vector<std::optional<uint64_t>> holds = book->HoldPicherIdList();
            Korvex::PitcherRightsRule::FixHolds(
                {.win = win, .lose = lose, .saveable = save, .holdable = holdable, .holds = holds});
            std::vector<uint64_t> shownHolds;
            for (const std::optional<uint64_t>& hold : holds) shownHolds.push_back(hold.value_or(0));
            const auto describe = [](uint64_t w, uint64_t l, uint64_t s, const std::vector<uint64_t>& h) {
                std::string text = Engine::Format("win {0} lose {1} save {2} holds", w, l, s);
                for (const uint64_t id : h) text += " " + std::to_string(id);
                return text;
            };
            const std::string shown = describe(win.value_or(0), lose.value_or(0), save.value_or(0), shownHolds);
            const Korvex::Server::LocalServer::PitchersOfRecord booked = server.LatestPitchersOfRecord(userId);
            const std::string kept = describe(booked.win, booked.lose, booked.save, booked.holds);
            if (shown != kept) throw Failure{"the result screen names " + shown + ", the server books " + kept};
            out << "rights " << shown << std::endl;
            // The earned runs that the score book charged to each pitcher, beside the server's reckoning of them.
            std::map<uint64_t, int> charged;
            for (const Korvex::HomeAway side : {Korvex::HomeAway::AWAY, Korvex::HomeAway::HOME}) {
                for (const Korvex::BattingRecord& record : book->Records(side)) {
                    for (const uint64_t pitcher : record.ErPitcherIds) ++charged[pitcher];
                }
            }
            const auto listed = [](const std::map<uint64_t, int>& runs) {
                std::string text;
                for (const auto& [pitcher, count] : runs) text += Engine::Format(" {0}:{1}", pitcher, count);
                return text;
            };
            out << "earned runs" << (charged == booked.earnedRuns ? " agree" : " differ") << ": book" << listed(charged)
                << ", server" << listed(booked.earnedRuns) << std::endl;
        }},
        {"expect calls", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // The driver's own server has answered that many calls of the path since it started.
            Korvex::Server::LocalServer* server = session.Server();
            if (!server) throw Failure{"expect calls needs the driver's own server"};
            const int calls = server->CallCount(arguments[0]);
            if (calls != Number<int>(arguments[1])) {
                throw Failure{
                    Engine::Format("the server answered {0} calls of {1}, not {2}", calls, arguments[0], arguments[1])};
            }
        }},
        {"expect gold", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // The signed-in player holds that much gold, given and paid, on the driver's own server.
            const auto [server, userId] = SignedInOnOwnServer(session, "expect gold");
            const int64_t gold = server.Gold(userId);
            if (gold != Number<int64_t>(arguments[0])) {
                throw Failure{Engine::Format("the player holds {0} gold, not {1}", gold, arguments[0])};
            }
        }},
        {"expect money", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // The signed-in player holds that much money on the driver's own server.
            const auto [server, userId] = SignedInOnOwnServer(session, "expect money");
            const int64_t money = server.Money(userId);
            if (money != Number<int64_t>(arguments[0])) {
                throw Failure{Engine::Format("the player holds {0} money, not {1}", money, arguments[0])};
            }
        }},
        {"expect balances", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            // Every balance that the game holds and its headers show is the server's: money, gold, coins, items and card
            // packs. A header still counting towards a new value is given a few seconds.
            const std::string differences = CompareBalances(session, 3.0);
            if (!differences.empty()) throw Failure{"the balances differ: " + differences};
        }},
        {"expect quest", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // The best score the signed-in player has ended the quest stage with, on the driver's own server.
            const auto [server, userId] = SignedInOnOwnServer(session, "expect quest");
            const std::optional<int64_t> score = server.QuestHighScore(userId, Number<uint32_t>(arguments[0]));
            if (!score) throw Failure{Engine::Format("the player has not ended the stage {0}", arguments[0])};
            // "expect quest STAGE PATH": the score that the label at PATH shows, for a stage whose plays leave chance.
            const bool shown = arguments[1].find('/') != std::string::npos;
            const std::string expected = shown ? ShownNumber(arguments[1]) : arguments[1];
            if (*score != Number<int64_t>(expected)) {
                throw Failure{Engine::Format("the stage's best score is {0}, not {1}", *score,
                                             shown ? expected + ", which " + arguments[1] + " shows" : expected)};
            }
        }},
        {"expect career", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "expect career level PATH": the label shows the level that the card of the career just ended holds on the
            // driver's own server, which its record's hits and home runs have raised.
            if (arguments[0] != "level") throw Failure{"expect career takes 'level PATH'"};
            const auto [server, userId] = SignedInOnOwnServer(session, "expect career");
            const Ref<Korvex::CareerDataManager> career =
                Korvex::CareerDataManager::IsValid() ? Korvex::CareerDataManager::I() : nullptr;
            const std::shared_ptr<Korvex::CareerEndCareerResponse> ended =
                career ? career->CareerResultResponse() : nullptr;
            if (!ended || !ended->charaAfter) throw Failure{"no career has ended"};
            const std::optional<int> level = server.CardLevel(userId, ended->charaAfter->id);
            if (!level) throw Failure{"the player no longer owns the career's card"};
            const std::string shownLevel = ShownNumber(arguments[1]);
            if (shownLevel != std::to_string(*level)) {
                throw Failure{
                    Engine::Format("{0} shows the level {1}, the server holds {2}", arguments[1], shownLevel, *level)};
            }
        }},
        {"fail", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // The server answers the next call of the path with that error code.
            Korvex::Server::LocalServer* server = session.Server();
            if (!server) throw Failure{"fail needs the driver's own server"};
            server->InjectFault(arguments[0], {.errorCode = Number<int>(arguments[1])});
        }},
        {"runner", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            PutRunner(Number<int>(arguments[0]));
        }},
        {"bat", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            // The next pitch, batted by pointer as a player would: the bat onto the ball icon, a click timed from the
            // closing circle. A swing that brings up no fielding is only "swung": the tutorial's lessons count their hits
            // without one.
            session.RunUntil(IsPitchComing, "a pitch to bat");
            static const char* const kOutcomes[] = {"taken", "swung", "in play"};
            out << "bat: " << kOutcomes[static_cast<int>(BatPitch(session, state.Scatter(), std::nullopt))] << std::endl;
        }},
        {"aim", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // As bat, but a swing in time sends the ball off at the given velocity (metres a second, +x to first base, y
            // up, +z to second): the bat's own judgement of the timing still decides whether there is contact, and the
            // place on the bat gives way to the aim. "aim X Y Z until state NAME" aims at every pitch that comes until a
            // director is in that state: for a stage that goes on until its hits are made. Where fewer frames are shown,
            // it looks at every frame, as after lockstep, and its drag and click fall in the frames in which they fall at
            // the full rate, so that a stage's hits and score are the same at every rate.
            const bool looked = session.SetLooksAtEveryFrame(true);
            const std::shared_ptr<void> pictures(nullptr,
                                                 [&session, looked](void*) { session.SetLooksAtEveryFrame(looked); });
            const Engine::Vector3 launch(Number<float>(arguments[0]), Number<float>(arguments[1]),
                                         Number<float>(arguments[2]));
            const std::optional<std::string> until =
                arguments.size() > 3 ? std::optional<std::string>(arguments[5]) : std::nullopt;
            constexpr int kMostAimedPitches = 20;
            for (int pitch = 0;; ++pitch) {
                if (until && IsInState(*until)) break;
                if (pitch == kMostAimedPitches) throw Failure{"after 20 aimed pitches, still not in the state " + *until};
                // The circle of the last pitch may still be closed: wait for the next one to open first.
                const auto done = [&] { return until && IsInState(*until); };
                session.RunUntil([&] { return done() || !IsPitchComing(); }, "the next pitch's circle");
                session.RunUntil([&] { return done() || IsPitchComing(); }, "a pitch to bat");
                if (done()) break;
                AimPitch(session, launch, state.Scatter(), out);
                if (!until) break;
            }
        }},
        {"pitch", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // The next pitch thrown by pointer, aimed at the zone's middle moved by the rates given.
            // A third word names the pitch button to press, by its direction number ("0", up, the straight ball, unless
            // given).
            PitchAt(session, Number<float>(arguments[0]), Number<float>(arguments[1]), state.Scatter(),
                    arguments.size() > 2 ? arguments[2] : std::string("0"));
        }},
        {"scatter", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            state.scatterMs = Number<double>(arguments[0]);
            state.random.seed(session.Seed());
        }},
        {"play until", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // The pointer plays the user's side of the match, batting and pitching with the scatter, until the object is
            // on the screen, or, for a name without a slash, until a director is in that state.
            const bool isState = arguments[0].find('/') == std::string::npos;
            PlayMatchUntil(
                session, state.random, state.scatterMs,
                [&] { return isState ? IsInState(arguments[0]) : IsOnScreen(arguments[0]); },
                (isState ? "the state " : "") + arguments[0]);
        }},
        {"later", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "later N days": the driver's own server's clock moves on, as between two sessions of play; "later N
            // minutes", as while the player is away from the game for a while.
            const bool days = arguments[1] == "days" || arguments[1] == "day";
            if (!days && arguments[1] != "minutes" && arguments[1] != "minute") {
                throw Failure{"later takes 'N days' or 'N minutes'"};
            }
            session.MoveServerClock(Number<int64_t>(arguments[0]) * (days ? 24 * 60 : 1) * 60);
        }},
        {"expect built", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            if (!state.missing) state.missing = std::make_shared<MissingWatch>();
        }},
        {"snipe", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            // The next pitch thrown by pointer at the sniper game's target, where it will stand when it stops.
            PitchAtSniperTarget(session, state.sniperLead);
        }},
        {"quest", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // The stage that the developers' launcher's quest button starts from now on.
            Korvex::D_DeveloperTools::SetQuestStage(Number<uint32_t>(arguments[0]));
        }},
        {"mismatch", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            // "mismatch N [FOLDER]": on the guest of a real-time match the next N pitches end with one run too many in its
            // own view, so that both clients hold the discussion; with a folder, either client photographs each
            // discussion's notice and verdict there. "mismatch host N [FOLDER]": on the host instead, one run too many
            // for its own side, as a host who lies at the discussions. "early-go" last: the liar also lets both pass
            // the result's barrier of each play that he lies of as his view of it goes, before he asks its verdict.
            std::vector<std::string> arguments = command.arguments;
            const bool earlyGo = !arguments.empty() && arguments.back() == "early-go";
            if (earlyGo) arguments.pop_back();
            const bool onHost = !arguments.empty() && arguments[0] == "host";
            const size_t first = onHost || (!arguments.empty() && arguments[0] == "guest") ? 1 : 0;
            if (arguments.size() <= first || arguments.size() > first + 2) {
                throw Failure{"mismatch takes [host|guest] N [FOLDER] [early-go]"};
            }
            auto mismatch = std::make_shared<ForcedMismatch>(
                Number<int>(arguments[first]), arguments.size() > first + 1 ? arguments[first + 1] : std::string(),
                onHost ? ForcedMismatch::Liar::Host : ForcedMismatch::Liar::Guest, earlyGo);
            state.Watch(session, [mismatch] { mismatch->Observe(); });
        }},
        {"made-up", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "made-up host" or "made-up guest": that member of a real-time match keeps a score book of its own
            // making, in which none of the other side's runs count, tells the other client its views of it and reports
            // it to the server, while its client plays the real match through the relay.
            if (arguments[0] != "host" && arguments[0] != "guest") throw Failure{"made-up takes host or guest"};
            auto book = std::make_shared<MadeUpBook>(arguments[0] == "host" ? ForcedMismatch::Liar::Host
                                                                            : ForcedMismatch::Liar::Guest);
            state.Watch(session, [book] { book->Observe(); });
            // The cheat's client ends its match once the server refuses its book, and the other waits for it in vain at
            // the next barrier before it plays on alone.
            session.AllowError("SyncTimeout");
        }},
        {"flood", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "flood host|guest COUNT BYTES MS": from the first pitch of a real-time match on, that member sends the
            // other COUNT chats whose phrase key is BYTES long, MS apart (0 for all at once), beside the match.
            if (arguments[0] != "host" && arguments[0] != "guest") throw Failure{"flood takes host or guest"};
            auto flood = std::make_shared<ChatFlood>(
                arguments[0] == "host" ? ForcedMismatch::Liar::Host : ForcedMismatch::Liar::Guest,
                Number<int>(arguments[1]), Number<size_t>(arguments[2]),
                std::chrono::milliseconds(Number<int>(arguments[3])));
            state.Watch(session, [flood] { flood->Observe(); });
        }},
        {"hold", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "hold PLAYS FILE": once the opponent of the real-time match has left and PLAYS more plays are in the
            // book, this client stops at the next batter's turn, writes FILE and runs no frame until the relay brings
            // something, as the opponent's notice that he is back.
            state.Watch(session, HoldForRejoin(Number<int>(arguments[0]), arguments[1]));
        }},
        {"computer", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            session.SetComputerPlays(true);
        }},
        {"lockstep", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            // From now on the driver looks at every frame that the game runs, shown or not, and each of its waits and
            // touches takes the frames that it takes at the full rate: for a script whose figures are those of one
            // course of play, which a tap a frame apart or a look at another picture would change. The frames shown
            // stay as few as the frame rate has them.
            session.SetLooksAtEveryFrame(true);
        }},
        {"stronger", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // Before the first account or boot: the driver's own server adds this to each ability of the player's club.
            session.SetOwnClubBonus(Number<int>(arguments[0]));
        }},
        {"league", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "league innings N", before the first account or boot: the driver's own server makes league matches of N
            // innings. "league places N": it forms rooms between two players while one of N referees' places is free.
            if (arguments[0] == "places") {
                session.SetRefereePlaces(Number<size_t>(arguments[1]));
                return;
            }
            if (arguments[0] != "innings") throw Failure{"league takes 'innings N' or 'places N'"};
            session.SetLeagueInnings(Number<int>(arguments[1]));
        }},
        {"write", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "write book FILE": the score book of the match at its game set, one line, for comparing two drivers' books.
            // "write room FILE": the number of the friend room that this client has made, for another driver to dial.
            if (arguments[0] == "book") {
                WriteBook(arguments[1]);
            } else if (arguments[0] == "room") {
                WriteRoom(arguments[1]);
            } else if (arguments[0] == "mark") {
                WriteMark(arguments[1]);
            } else if (arguments[0] == "lineup") {
                // "write lineup FILE": the batting order of this client's own side, for the other client to compare
                // with the opponent's order it holds.
                std::ofstream file(arguments[1]);
                file << BattingOrder(true) << std::endl;
                if (!file) throw Failure{"cannot write " + arguments[1]};
            } else if (arguments[0] == "tape") {
                // "write tape FILE": what the relay of this driver's own server has carried of each room, the room
                // that it carried last first, a line for each packet.
                Korvex::Server::LocalServer* server = session.Server();
                if (!server) throw Failure{"write tape needs the driver's own server"};
                std::string text;
                for (const std::vector<uint8_t>& key : server->Tapes().Rooms()) {
                    if (const std::optional<Korvex::Server::RoomTape> tape = server->Tapes().Tape(key))
                        text += Korvex::Server::TapeText(key, *tape);
                }
                std::ofstream file(arguments[1]);
                file << text;
                if (!file) throw Failure{"cannot write " + arguments[1]};
            } else if (arguments[0] == "calls") {
                // "write calls FILE": the battle calls that this driver's own server answered, one a line, with their
                // milliseconds on the tape of the room that its relay carried last.
                Korvex::Server::LocalServer* server = session.Server();
                if (!server) throw Failure{"write calls needs the driver's own server"};
                const std::vector<std::vector<uint8_t>> rooms = server->Tapes().Rooms();
                std::ofstream file(arguments[1]);
                file << session.BattleCalls(rooms.empty() ? std::vector<uint8_t>{} : rooms.front());
                if (!file) throw Failure{"cannot write " + arguments[1]};
            } else if (arguments[0] == "pay") {
                // "write pay FILE": what this driver's own server has paid and counted each member of the real-time
                // room that its relay carried last (or else that it formed last), a line a member.
                WritePay(session, arguments[1]);
            } else if (arguments[0] == "plays") {
                // "write plays FILE [BOOK]", before `wait board`: a line for each play as it lands in the book, and
                // with BOOK the book after each play, as a referee writes its own.
                state.playsFile = arguments[1];
                if (arguments.size() > 2) state.bookFile = arguments[2];
            } else if (arguments[0] == "refereed") {
                // "write refereed FILE": the book after each play of the real-time room that this driver's own
                // server's relay carried last (or else that it formed last), as the server's referee has it, once it
                // has set the match or stopped.
                constexpr std::chrono::seconds kRefereeWait{30};
                out << "server referee: " << WriteRefereed(session, arguments[1], kRefereeWait) << std::endl;
            } else {
                throw Failure{
                    "write takes 'book FILE', 'room FILE', 'mark FILE', 'lineup FILE', 'tape FILE', 'calls FILE', "
                    "'pay FILE', 'refereed FILE' or 'plays FILE [BOOK]'"};
            }
        }},
        {"wait file", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "wait file FILE [SECONDS]": three minutes unless given.
            WaitForFile(session, arguments[0],
                        arguments.size() > 1 ? std::chrono::seconds(Number<int>(arguments[1])) : kLongestWaitForFile);
        }},
        {"dial", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            Dial(session, arguments[0], arguments[1]);
        }},
        {"peer", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "peer SCRIPT": a second client plays the script, named from this script's folder, beside this one.
            StartPeer(session, state.scriptFolder / arguments[0], state);
        }},
        {"wait peer", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            WaitForPeer(session, state);
        }},
        {"wait side", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "wait side batting" or "wait side fielding": until the user's side of the match is at bat, or in the field.
            if (arguments[0] != "batting" && arguments[0] != "fielding")
                throw Failure{"wait side takes batting or fielding"};
            const bool batting = arguments[0] == "batting";
            session.RunUntil(
                [batting] {
                    const Ref<Korvex::InGameScoreManager> book = Korvex::InGameScoreManager::I();
                    return book && book->IsMyTeamAttack() == batting;
                },
                "the user's side to be " + arguments[0]);
        }},
        {"wait result", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            // "wait result [BOOK]": plays a real-time match on until the server has answered this client's report of
            // its end, whatever the answer: the game set's result, or an error dialog that ends the match, such as
            // that of a refused report. At a game set without such a dialog, writes the score book to BOOK, one line.
            constexpr const char* kErrorDialog =
                "System(Clone)/UIManager(Clone)/UIErrorDialog(Clone)/Root/UIDialog(Clone)/Root/OK/UIButtonLabel(Clone)/"
                "Root/Button";
            session.RunUntil(
                [] {
                    const Ref<Korvex::AppNetworkManager> network = Korvex::AppNetworkManager::I();
                    const bool answered = !network || !network->IsBusy();
                    // The retry dialog after a lost connection, which the player answers, ends no match.
                    const bool retrying = network && network->IsAskingRetry();
                    return (IsResultShown() && answered) || (IsOnScreen(kErrorDialog) && !retrying) ||
                           !Engine::Scenes::IsLoaded("InGameNormal");
                },
                "the end of the real-time match");
            const bool refused = !IsResultShown();
            out << "wait result: " << (refused ? "no game set, or an error dialog" : "the game set") << ", as the "
                << (Korvex::InGameNet::IsHost() ? "host" : "guest") << std::endl;
            if (!refused && !command.arguments.empty()) WriteBook(command.arguments[0]);
        }},
        {"wait board", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            std::ofstream bookLines;
            if (!state.bookFile.empty()) {
                bookLines.open(state.bookFile, std::ios::app);
                if (!bookLines) throw Failure{"cannot write " + state.bookFile.string()};
            }
            int landed = 0;
            const int plays = WatchBoard(session, state.playsFile, [&] {
                ++landed;
                if (bookLines.is_open()) bookLines << Korvex::RefereeMatch::BookAfterPlay(landed) << std::endl;
            });
            out << "wait board: " << plays << " plays" << std::endl;
        }},
        {"referee", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            // "referee PLAYS", once the real-time match is over: the match again, from what this driver's server's
            // relay carried of the room, both sides played from the packets; a line for each play to PLAYS.
            // "referee PLAYS BOOK": and the referee's book after each play to BOOK, a JSON object a line.
            // "referee PLAYS BOOK FEED": and to FEED what the server feeds korvex-referee of the room, all at once.
            const std::vector<std::string>& arguments = command.arguments;
            const Refereed refereed = Referee(session, arguments[0], arguments.size() > 1 ? arguments[1] : "",
                                              arguments.size() > 2 ? arguments[2] : "");
            out << "referee: " << refereed.plays << " plays, "
                << Engine::Format("{0:0.0} s of game time in {1:0.00} s of processor time, {2:0} times real time",
                                  refereed.gameSeconds, refereed.processorSeconds,
                                  refereed.gameSeconds / std::max(refereed.processorSeconds, 1e-9))
                << std::endl;
        }},
        {"quit", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            // As when the window closes: the quit hooks run, and the game writes what it keeps on the device.
            World::Quit();
        }},
        {"expect quit", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            // The game asked to stop, as its own shutdown button does: the quit hooks run as the loop would run them.
            if (!World::IsQuitRequested()) throw Failure{"the game has not asked to quit"};
            World::Quit();
        }},
        {"terminate", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            Terminate();
        }},
        {"retries", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            // "retries yes": from now on, whatever else the script waits for, the player answers each retry dialog that
            // the game shows after a lost connection with its button, pressed in one frame and lifted in the next,
            // through the real input path, once the dialog takes the press.
            if (command.arguments[0] != "yes") throw Failure{"'retries' takes 'yes'"};
            constexpr const char* kRetryButton =
                "System(Clone)/UIManager(Clone)/UIErrorDialog(Clone)/Root/UIDialog(Clone)/Root/OK/UIButtonLabel(Clone)/"
                "Root/Button";
            struct Answering {
                std::optional<Vector2> pressed;
                /// Frames since the last press of the dialog that still asks, which is pressed again after a while.
                int since = 0;
                bool asking = false;
                int answered = 0;
            };
            auto answering = std::make_shared<Answering>();
            state.Watch(session, [answering] {
                Answering& now = *answering;
                if (now.pressed) {
                    Input::Release(*now.pressed);
                    now.pressed.reset();
                    return;
                }
                const Ref<Korvex::AppNetworkManager> network = Korvex::AppNetworkManager::I();
                const bool asking = network && network->IsAskingRetry();
                if (!asking) {
                    if (now.asking) {
                        Log::Warning(Format("[Drive] the player answered the retry dialog ({0} so far)", ++now.answered));
                    }
                    now.asking = false;
                    return;
                }
                if (now.asking && ++now.since < 30) return;
                const Ref<SceneObject> button = Find(kRetryButton);
                if (!button || !Pointer::CanReach(button)) return;
                const std::optional<Vector2> point = Pointer::ScreenPointOf(button);
                if (!point) return;
                Input::Press(*point);
                now.pressed = point;
                now.asking = true;
                now.since = 0;
            });
        }},
        {"server", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            // "server stop": the driver's own server stops as korvex-server does at SIGTERM, while the game plays on
            // and its calls find nobody; "server start" starts it again on its state folder and on the ports that it
            // had, so that the addresses that the clients hold, the relay's too, reach it again. "server restart" does
            // both at once, the game running no frame between. "server stop PATH" stops it while the game's next call
            // of PATH is under way, held in the server, so that the stop cuts it off.
            const std::string& what = command.arguments[0];
            if (what != "stop" && what != "start" && what != "restart") {
                throw Failure{"'server' takes 'stop', 'start' or 'restart'"};
            }
            if (command.arguments.size() > 1) {
                Korvex::Server::LocalServer* server = session.Server();
                if (what != "stop" || !server) throw Failure{"'server stop PATH' needs the driver's own server"};
                const std::string& path = command.arguments[1];
                const int calls = server->CallCount(path);
                // Held until the stop, which then cuts it off unanswered, as a server that stops under it would.
                server->InjectFault(path, {.delay = std::chrono::minutes(1), .drop = true});
                session.RunUntil([server, path, calls] { return server->CallCount(path) > calls; }, "a call of " + path);
            }
            const auto began = std::chrono::steady_clock::now();
            if (what == "stop" || what == "restart") session.StopServer();
            if (what == "start" || what == "restart") session.StartServerAgain();
            const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
            if (what == "stop") state.serverStopped = std::chrono::steady_clock::now();
            if (what == "restart") out << "server: started again in " << took.count() << " ms" << std::endl;
            if (what == "start" && state.serverStopped) {
                const auto away = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                        *state.serverStopped);
                out << "server: started again in " << took.count() << " ms, " << away.count()
                    << " ms after it stopped" << std::endl;
            }
        }},
        {"restart", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            session.Restart();
            state.heard->clear();
            ListenToSounds(state.heard);
            // The fresh engine has a fresh log: the watch for steps not built yet listens to it from the start.
            if (state.missing) state.missing = std::make_shared<MissingWatch>();
            session.Boot(arguments.empty() ? std::string(Korvex::App::kFirstScene) : arguments[0]);
            session.RunFrame();
        }},
        {"profile", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "profile NAME": the game on a second device, with a data folder of its own, that talks to the same server.
            // Run the quit hooks first (`quit`); `boot` then starts it.
            session.UseProfile(arguments[0]);
            state.heard->clear();
            ListenToSounds(state.heard);
        }},
        {"keep", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "keep KEY LABEL [PATTERN]": the label's text, or the first group that the regular expression finds in it.
            const Ref<Label> label = FindOrFail(arguments[1])->GetComponent<Label>();
            if (!label) throw Failure{arguments[1] + " has no label"};
            std::string text = label->Text();
            if (arguments.size() > 2) {
                std::smatch found;
                if (!std::regex_search(text, found, std::regex(arguments[2])) || found.size() < 2) {
                    throw Failure{arguments[1] + " shows \"" + text + "\", where " + arguments[2] + " finds no group"};
                }
                text = found[1].str();
            }
            state.kept[arguments[0]] = text;
        }},
        {"expect kept", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "expect kept KEY LABEL": the label shows what `keep` took under that key.
            const auto kept = state.kept.find(arguments[0]);
            if (kept == state.kept.end()) throw Failure{"nothing was kept as " + arguments[0]};
            ExpectText(arguments[1], kept->second);
        }},
        {"retype", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "retype KEY FROM COUNT": types COUNT characters of what was kept under the key, from the character FROM on.
            const auto kept = state.kept.find(arguments[0]);
            if (kept == state.kept.end()) throw Failure{"nothing was kept as " + arguments[0]};
            const auto from = Number<size_t>(arguments[1]);
            const auto count = Number<size_t>(arguments[2]);
            if (from + count > kept->second.size()) {
                throw Failure{"\"" + kept->second + "\" has no " + arguments[2] + " characters from " + arguments[1]};
            }
            Input::Type(kept->second.substr(from, count));
            session.RunFrame();
        }},
        {"expect login", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "expect login none" or "expect login saved": whether this device holds a login record.
            const bool saved = Korvex::FileManager::VerifyUserDataMeta();
            if (arguments[0] != "none" && arguments[0] != "saved") throw Failure{"expect login takes none or saved"};
            if (saved != (arguments[0] == "saved")) {
                throw Failure{saved ? "the device holds a login record" : "the device holds no login record"};
            }
        }},
        {"remember", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            state.remembered = DescribeStanding();
            state.rememberedPitchers = DescribePitchers();
        }},
        {"expect standing", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::string now = DescribeStanding();
            if (now != state.remembered) {
                throw Failure{"the match stands at\n  " + now + "\nnot at\n  " + state.remembered};
            }
        }},
        {"expect pitchers", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::string now = DescribePitchers();
            if (now != state.rememberedPitchers) {
                throw Failure{"the pitchers stand at\n  " + now + "\nnot at\n  " + state.rememberedPitchers};
            }
        }},
        {"expect order", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            const std::string name = MyBatterName(Number<int>(arguments[0]));
            if (name.find(arguments[1]) == std::string::npos) {
                std::string order;
                for (int slot = 1; slot <= 9; ++slot) order += " " + std::to_string(slot) + " " + MyBatterName(slot);
                throw Failure{"slot " + arguments[0] + " of the user's batting order holds " + name + ", not " +
                              arguments[1] + "; the order is" + order};
            }
        }},
        {"expect lineup", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            // "expect lineup FILE": the opponent's batting order on this client is the one that the other client wrote
            // for its own side.
            std::ifstream file(arguments[0]);
            std::string written;
            if (!std::getline(file, written)) throw Failure{"cannot read " + arguments[0]};
            const std::string held = BattingOrder(false);
            if (held != written) {
                throw Failure{"the opponent's batting order is\n  " + held + "\nnot, as the other client has it,\n  " +
                              written};
            }
        }},
        {"expect camera", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            ExpectCamera(command, state);
        }},
        {"expect landing", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            ExpectLanding(arguments[0], out);
        }},
        {"expect sound", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            ExpectSound(arguments[0], state);
        }},
        {"expect hidden", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            if (IsOnScreen(arguments[0])) throw Failure{arguments[0] + " is shown"};
        }},
        {"expect lines", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            ExpectLines(arguments[0], arguments[1]);
        }},
        {"expect inside", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            ExpectInside(arguments[0]);
        }},
        {"expect clear", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            ExpectClear(arguments[0], arguments[1]);
        }},
        {"expect apart", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            ExpectApart(arguments[0], arguments[1]);
        }},
        {"expect within", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            ExpectWithin(arguments[0], arguments[1]);
        }},
        {"expect readable", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            const std::vector<std::string>& arguments = command.arguments;
            if (!state.texts) {
                state.texts = std::make_shared<TextCheck>();
                state.Watch(session, [texts = state.texts] { texts->Observe(); });
            }
            if (!arguments.empty()) state.texts->LookUnder(arguments[0]);
        }},
        {"tree", [](const Command& command, Session& session, std::ostream& out, RunState& state) {
            out << World::DescribeTree() << std::flush;
        }},
    };
    return runners;
}

void Run(const Command& command, Session& session, std::ostream& out, RunState& state) {
    const auto runner = Runners().find(command.verb);
    if (runner == Runners().end()) throw Failure{"'" + command.verb + "' cannot be run"};
    runner->second(command, session, out, state);
}

}  // namespace

void RunState::Watch(Session& session, std::function<void()> watcher) {
    if (!watchers) {
        watchers = std::make_shared<std::vector<std::function<void()>>>();
        // After the one that the script's caller set, such as the survival runs' watch of the holdings.
        session.SetFrameWatcher([all = watchers, caller = session.FrameWatcher()] {
            if (caller) caller();
            for (const std::function<void()>& each : *all) each();
        });
    }
    watchers->push_back(std::move(watcher));
}

}  // namespace ScriptCommands

namespace {

/// Whether the command goes on with the gesture under way without a look at the game: a finger's event or a whole
/// drag or pinch at points given, a key, or a span of time before the next one. A finger's event on an object, a tap,
/// a wait for a width and the waits for a scene or an object, which note when their condition came to hold, look at
/// the game themselves, from the gesture's moment. A wait for a state comes after the gesture's frames, which may
/// have passed through it (see RunScript). From lockstep on, the gesture's frames run one by one to its moment.
bool ContinuesGesture(const Command& command) {
    static const std::set<std::string_view> kContinuing = {
        "press", "move",      "release",    "click",        "drag",        "pinch",         "key",     "wait seconds",
        "tap",   "wait size", "wait scene", "wait visible", "wait either", "wait tappable", "lockstep"};
    return kContinuing.contains(command.verb);
}

/// Whether the command only looks at the game or its server, without running frames: it sees the picture that stands
/// as the moment of the gesture under way comes, and the gesture goes on after it.
bool OnlyLooks(const Command& command) {
    return command.verb == "screenshot" || command.verb == "quest" || command.verb.starts_with("expect ");
}

}  // namespace

void RunScript(const Script& script, Session& session, std::ostream& out) {
    using ScriptCommands::Failure;
    ScriptCommands::RunState state;
    state.scriptFolder = script.file.parent_path();
    ScriptCommands::ListenToSounds(state.heard);
    // The states that the script waits for, each noted when it comes and goes between two pictures, in frames that
    // are not shown: as a tap's frames may on a phone that shows few, one command's frames can enter and leave a
    // state that the `wait state` after it looks for. A state that a picture showed counts only as it stands.
    auto awaited = std::make_shared<std::set<std::string, std::less<>>>();
    for (const Command& command : script.commands) {
        if (command.verb == "wait state") awaited->insert(command.arguments[0]);
    }
    const std::function<void(bool)> caller = session.EveryFrameWatcher();
    if (!awaited->empty()) {
        auto unshown = std::make_shared<std::set<std::string, std::less<>>>();
        session.SetEveryFrameWatcher([&session, awaited, unshown, entered = state.entered, caller](bool shown) {
            if (caller) caller(shown);
            // A driver that looks at every frame has seen each, as where every frame is shown.
            shown = shown || session.LooksAtEveryFrame();
            for (const std::string& name : *awaited) {
                const bool now = ScriptCommands::IsInState(name);
                if (!shown && now) unshown->insert(name);
                if (shown && !now && unshown->contains(name)) entered->insert(name);
            }
            if (shown) unshown->clear();
        });
    }
    const bool looked = session.LooksAtEveryFrame();
    const std::shared_ptr<void> unwatch(nullptr, [&session, caller, looked](void*) {
        session.SetEveryFrameWatcher(caller);
        session.SetLooksAtEveryFrame(looked);
    });
    // Whether the command before was a touch.
    bool previousTouched = false;
    // The rounds run so far of each `repeat` that is under way, by its index.
    std::map<size_t, int> rounds;
    for (size_t index = 0; index < script.commands.size(); ++index) {
        const Command& command = script.commands[index];
        try {
            // A gesture's frames run once the next command looks at the game, and count as its last event's.
            if (OnlyLooks(command)) {
                session.CatchUpToGesture();
            } else if (!ContinuesGesture(command)) {
                session.FinishGesture();
            }
            // Only a touch's frames count: a wait before may have passed the state many times, as play went on.
            state.enteredBefore = std::exchange(*state.entered, {});
            if (!previousTouched) state.enteredBefore.clear();
            previousTouched = command.verb == "tap" || command.verb == "press" || command.verb == "release" ||
                              command.verb == "click" || command.verb == "key";
            if (command.verb == "repeat") {
                int& round = rounds[index];
                if (ScriptCommands::Holds(command, session)) {
                    rounds.erase(index);
                    index = static_cast<size_t>(command.partner);
                    continue;
                }
                const int most = ScriptCommands::Number<int>(command.arguments[0]);
                if (round == most) {
                    throw Failure{Engine::Format("after {0} rounds, still not {1}", most,
                                                 ScriptCommands::DescribeCondition(command))};
                }
                ++round;
                out << "repeat: round " << round << std::endl;
                continue;
            }
            if (command.verb == "end") {
                // Back to the `repeat`, which looks at its condition again.
                index = static_cast<size_t>(command.partner) - 1;
                continue;
            }
            ScriptCommands::Run(command, session, out, state);
            if (state.missing && !state.missing->Last().empty()) {
                throw Failure{"reached a step of the game not built yet: " + state.missing->Last()};
            }
        } catch (const Failure& failure) {
            throw ScriptError(script.Where(command) + failure.message);
        } catch (const ScriptError& error) {
            throw ScriptError(script.Where(command) + error.what());
        } catch (const std::exception& error) {
            throw ScriptError(script.Where(command) + error.what());
        }
    }
    try {
        session.FinishGesture();
    } catch (const ScriptError& error) {
        throw ScriptError(script.Where(script.commands.back()) + error.what());
    }
    if (state.texts && !state.texts->Faults().empty()) {
        throw ScriptError(script.file.string() + ": texts: " + state.texts->Summary() + "\n" + state.texts->Faults());
    }
    try {
        session.Finish();
    } catch (const ScriptError& error) {
        throw ScriptError(script.file.string() + ": " + error.what());
    }
}

void GoToMatchSetup(Session& session) {
    std::ostringstream ignored;
    RunScript(
        Script::Parse("account solo\nboot DebugTop\nwait scene DebugTop\nwait state Run\nframes 45\n", "match set-up"),
        session, ignored);
}

void GoToMatchSetup(Session& session, const LeagueMeeting& meeting) {
    session.UseAccount("solo", [&meeting](Korvex::Server::PreparedAccount& account) {
        account.team = meeting.club;
        // The club's own name, from the master data.
        account.teamName.clear();
        account.matchesPlayed = meeting.matchesPlayed;
    });
    std::ostringstream ignored;
    RunScript(Script::Parse("boot DebugTop\nwait scene DebugTop\nwait state Run\nframes 45\n", "match set-up"), session,
              ignored);
}

void StartMatchFromSetup(Session& session, int starter) {
    const std::string toMatch = std::string("tap ") + kSetupDecide + "\nframes 60\ntap \"" + kFirstStarter + "#" +
                                std::to_string(starter + 1) + "\"\nwait scene " + kMatchScene + "\n";
    std::ostringstream ignored;
    RunScript(Script::Parse(toMatch, "match start"), session, ignored);
}

}  // namespace Testing::Drive
