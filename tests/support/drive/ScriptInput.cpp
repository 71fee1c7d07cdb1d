#include <algorithm>
#include <optional>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/pointer/Pointer.h"
#include "tests/support/drive/ScriptCommands.h"
#include "tests/support/drive/Session.h"

namespace Testing::Drive::ScriptCommands {

using namespace Engine;

/// Two fingers around (x, y), from `from` pixels apart to `to` over `frames` frames, then lifted: a pinch as a player
/// makes it, each finger showing every phase for a frame of its own, at the same moments at every shown rate.
void Pinch(Session& session, const Command& command) {
    const Vector2 centre = PointOf(command);
    const float from = Number<float>(command.arguments[2]);
    const float to = Number<float>(command.arguments[3]);
    const int frames = command.arguments.size() > 4 ? std::max(Number<int>(command.arguments[4]), 1) : 10;
    constexpr int kFirst = 1;
    constexpr int kSecond = 2;
    const auto at = [&](float spread, int finger) {
        return centre + Vector2(finger == kFirst ? -spread / 2 : spread / 2, 0);
    };
    session.FeedInGesture([&] {
        Input::Press(at(from, kFirst), kFirst);
        Input::Press(at(from, kSecond), kSecond);
    });
    for (int i = 1; i <= frames; ++i) {
        const float spread = from + (to - from) * static_cast<float>(i) / static_cast<float>(frames);
        session.FeedInGesture([&] {
            Input::Move(at(spread, kFirst), kFirst);
            Input::Move(at(spread, kSecond), kSecond);
        });
    }
    session.FeedInGesture([&] {
        Input::Release(at(to, kFirst), kFirst);
        Input::Release(at(to, kSecond), kSecond);
    });
}

/// One finger from (x0, y0) to (x1, y1) over `frames` frames, then lifted.
void Drag(Session& session, const Command& command) {
    const Vector2 start = PointOf(command);
    const Vector2 end(Number<float>(command.arguments[2]), Number<float>(command.arguments[3]));
    const int frames = command.arguments.size() > 4 ? std::max(Number<int>(command.arguments[4]), 1) : 10;
    session.FeedInGesture([&] { Input::Press(start); });
    for (int i = 1; i <= frames; ++i) {
        session.FeedInGesture(
            [&] { Input::Move(start + (end - start) * (static_cast<float>(i) / static_cast<float>(frames))); });
    }
    session.FeedInGesture([&] { Input::Release(end); });
}

/// A press and a release through the input path, as a finger would make them, aimed at what the screen shows once
/// the gesture before has been read.
void Tap(Session& session, const std::string& path) {
    // Aimed at the picture that stands as the tap's moment comes; one that the object takes no tap in yet, at the
    // first picture after the gesture before.
    session.CatchUpToGesture();
    if (const Ref<SceneObject> early = Find(path); !early || !Pointer::CanReach(early)) session.FinishGesture();
    const Ref<SceneObject> object = FindOrFail(path);
    const std::optional<Vector2> point = Pointer::ScreenPointOf(object);
    if (!point) {
        throw Failure{"no camera shows " + path};
    }
    if (!Pointer::CanReach(object)) {
        const Ref<SceneObject> taker = Pointer::ObjectAt(*point);
        throw Failure{"a press at " + Describe(*point) + " would not reach " + path + ": " +
                      (taker ? "it goes to " + taker->Path() : "nothing takes it")};
    }
    session.FeedInGesture([&] { Input::Press(*point); });
    session.FeedInGesture([&] { Input::Release(*point); });
}

}  // namespace Testing::Drive::ScriptCommands
