#include "tests/support/drive/ScriptCommands.h"

#include "engine/reflect/Enum.h"
#include "engine/render/display/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/pointer/Pointer.h"
#include "src/core/director/DirectorBase.h"
#include "src/core/scene/GameScene.h"

namespace Testing::Drive::ScriptCommands {

using namespace Engine;

Vector2 PointOf(const Command& command) {
    return {Number<float>(command.arguments[0]), Number<float>(command.arguments[1])};
}

/// The object at a path. A segment "NAME#N" is the N-th active child of that name, counting from 1, as the rows of
/// a list that all carry one name.
Ref<SceneObject> Find(const std::string& path) {
    const size_t mark = path.find('#');
    if (mark == std::string::npos) return SceneObject::FindInScenes(path);
    const size_t start = path.rfind('/', mark);
    const size_t end = path.find('/', mark);
    if (start == std::string::npos) return nullptr;
    const Ref<SceneObject> parent = SceneObject::FindInScenes(path.substr(0, start));
    const std::string name = path.substr(start + 1, mark - start - 1);
    const std::string number = path.substr(mark + 1, end == std::string::npos ? std::string::npos : end - mark - 1);
    int wanted = 0;
    const auto [last, error] = std::from_chars(number.data(), number.data() + number.size(), wanted);
    if (!parent || error != std::errc() || last != number.data() + number.size() || wanted < 1) return nullptr;
    for (const Ref<SceneObject>& child : parent->Children()) {
        if (child->Name() != name || !child->ActiveSelf() || --wanted > 0) continue;
        return end == std::string::npos ? child : child->Find(path.substr(end + 1));
    }
    return nullptr;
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
    return "(" + std::to_string(static_cast<int>(point.x)) + ", " + std::to_string(static_cast<int>(point.y)) + ")";
}

bool CanLook() {
    return Display::Kind() != DisplayKind::None;
}

}  // namespace Testing::Drive::ScriptCommands
