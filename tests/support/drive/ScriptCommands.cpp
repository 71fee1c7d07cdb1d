/*
 * Look-ups that a script's commands build on, turning arguments and object paths into points,
 * objects and state checks. Whatever cannot be resolved is thrown as a Failure, which ends the
 * command, while Find and IsInState report absence by their return value. Nothing is kept here
 * between calls, so each answer holds only for the moment it is asked.
 */
#include "tests/support/drive/ScriptCommands.h"

#include "engine/reflect/Enum.h"
#include "engine/render/display/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/pointer/Pointer.h"
#include "src/game/director/DirectorBase.h"
#include "src/game/scene/GameScene.h"
#include "tests/support/drive/ScreenLook.h"

namespace Testing::Drive::ScriptCommands {

using namespace Engine;

Vector2 PointOf(const Command& command) {
    // The caller must have made sure of two arguments; text that is not wholly a number throws
    // from Number.
    return {Number<float>(command.arguments[0]), Number<float>(command.arguments[1])};
}

Ref<SceneObject> Find(const std::string& path) {
    return FindByPath(path);
}

Ref<SceneObject> FindOrFail(const std::string& path) {
    const Ref<SceneObject> object = Find(path);
    if (!object) {
        throw Failure{"there is no active object at " + path};
    }
    return object;
}

bool IsInState(const std::string& state) {
    const Ref<Korvex::GameScene> scene = Korvex::GameScene::I();
    if (scene && EnumName(scene->CurrentState()) == state) {
        return true;
    }
    for (const Ref<Korvex::DirectorBase>& director : SceneObject::FindComponentsInScenes<Korvex::DirectorBase>()) {
        if (director->GetCurrentStateName() == state) {
            return true;
        }
        // A typed director names its states only in its progress line: "<object>: in <state>[, ...]".
        const std::string line = director->DescribeProgress();
        const size_t at = line.find(": in " + state);
        // For "A: in Idle, x" and "Idle", at is 1 and end is 1 + 5 + 4 = 10, the comma; "IdleLong"
        // has an 'L' there and is refused. Without a match end wraps round, so at is tested first.
        const size_t end = at + 5 + state.size();
        if (at != std::string::npos && (end == line.size() || line[end] == ',')) {
            return true;
        }
    }
    return false;
}

/// The pixel at the middle of a drawn object.
Vector2 ObjectPoint(const std::string& path) {
    const std::optional<Vector2> point = Pointer::ScreenPointOf(FindOrFail(path));
    if (!point) {
        throw Failure{"no camera shows " + path};
    }
    return *point;
}

std::string Describe(Vector2 point) {
    // The casts drop the fraction, so (12.9, 40.2) reads "(12, 40)".
    return "(" + std::to_string(static_cast<int>(point.x)) + ", " + std::to_string(static_cast<int>(point.y)) + ")";
}

bool CanLook() {
    return Display::Kind() != DisplayKind::None;
}

}  // namespace Testing::Drive::ScriptCommands
