/*
 * Turns an object's path into what a camera draws of it in screen pixels, and sends finger events
 * to a session. Each look-up starts at FindByPath, and the two measurements then go through
 * FindDrawnWidget, which pairs the widget with the camera for its layer and gives nothing if
 * either is missing. Nothing is cached, so every answer holds for the moment of the call and has
 * to be asked again once frames have run.
 */
#include "tests/support/drive/ScreenLook.h"

#include <algorithm>
#include <charconv>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/pointer/Pointer.h"
#include "tests/support/drive/Script.h"
#include "tests/support/drive/Session.h"

namespace Testing::Drive {
namespace {

using namespace Engine;

/// A widget that is shown, and the camera that draws it.
struct DrawnWidget {
    Ref<SceneObject> object;
    Ref<Widget> widget;
    Ref<Camera> camera;
};

/// The widget at `path` with its camera; none while it is hidden or no camera draws it.
std::optional<DrawnWidget> FindDrawnWidget(const std::string& path) {
    const Ref<SceneObject> object = FindByPath(path);
    const Ref<Widget> widget = object ? object->GetComponent<Widget>() : nullptr;
    if (!widget || !widget->IsActiveAndEnabled() || !Pointer::ScreenPointOf(object)) return std::nullopt;
    const Ref<Camera> camera = Camera::ForLayer(object->Layer());
    if (!camera) return std::nullopt;
    return DrawnWidget{object, widget, camera};
}

}  // namespace

Ref<SceneObject> FindByPath(const std::string& path) {
    // For "Menu/List/ROW#2/Label" the parent is "Menu/List", the name "ROW", the number "2", and
    // "Label" is then looked up below the child found. The parent is needed to count among its
    // children, so a numbered segment with no slash before it finds nothing.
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
    // The whole number must parse: "ROW#2x", "ROW#" and "ROW#0" all find nothing.
    if (!parent || error != std::errc() || last != number.data() + number.size() || wanted < 1) return nullptr;
    for (const Ref<SceneObject>& child : parent->Children()) {
        // The countdown moves only for active children of the right name, since the tests before
        // it short-circuit. With 2 wanted, the first match leaves 1 and is passed over, the second
        // leaves 0 and is taken.
        if (child->Name() != name || !child->ActiveSelf() || --wanted > 0) continue;
        return end == std::string::npos ? child : child->Find(path.substr(end + 1));
    }
    return nullptr;
}

std::optional<float> ScreenWidthOf(const std::string& path) {
    const std::optional<DrawnWidget> drawn = FindDrawnWidget(path);
    if (!drawn) return std::nullopt;
    const Ref<SceneObject>& object = drawn->object;
    const Ref<Camera>& camera = drawn->camera;
    const Rect rect = drawn->widget->LocalRect();
    // Measured between the middles of the left and right edges, so a turned widget still gives its
    // own width and not that of the box around it.
    const float middle = rect.Center().y;
    const Vector3 left = camera->WorldToScreenPoint(object->TransformPoint({rect.XMin(), middle, 0}));
    const Vector3 right = camera->WorldToScreenPoint(object->TransformPoint({rect.XMax(), middle, 0}));
    return (right - left).XY().Length();
}

std::optional<Rect> ScreenRectOf(const std::string& path) {
    const std::optional<DrawnWidget> drawn = FindDrawnWidget(path);
    if (!drawn) return std::nullopt;
    const Ref<SceneObject>& object = drawn->object;
    const Ref<Camera>& camera = drawn->camera;
    const Rect rect = drawn->widget->LocalRect();
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    // The first corner sets all four bounds; starting from the zeros would stretch the rectangle
    // to the screen's origin.
    bool first = true;
    for (const float x : {rect.XMin(), rect.XMax()}) {
        for (const float y : {rect.YMin(), rect.YMax()}) {
            const Vector3 corner = camera->WorldToScreenPoint(object->TransformPoint({x, y, 0}));
            xMin = first ? corner.x : std::min(xMin, corner.x);
            yMin = first ? corner.y : std::min(yMin, corner.y);
            xMax = first ? corner.x : std::max(xMax, corner.x);
            yMax = first ? corner.y : std::max(yMax, corner.y);
            first = false;
        }
    }
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

bool IsOnScreen(const std::string& path) {
    const Ref<SceneObject> object = FindByPath(path);
    return object && object->ActiveInHierarchy() && Pointer::ScreenPointOf(object).has_value();
}

Vector2 ScreenPointOrFail(const std::string& path) {
    const std::optional<Vector2> point = Pointer::ScreenPointOf(FindByPath(path));
    if (!point) throw ScriptError("no camera shows " + path);
    return *point;
}

void Finger(Session& session, void (*event)(Vector2, int), Vector2 point) {
    event(point, 0);
    // The frame runs after each event, so a press and a release sent by two calls never fall into
    // the same frame.
    session.RunFrame();
}

}  // namespace Testing::Drive
