/*
 * Turns touches, wheel steps and the back key into calls on the PointerTarget components of scene
 * objects. OnFrame hands a touch to Began, Held or Ended by its phase; Began finds the object
 * under the finger and keeps it in a Press, and the later phases go to that object wherever the
 * finger has moved. A scroll list around the object hears of the press, the drags and the release
 * too. The presses, the touch being delivered and the selected object are shared through s_State.
 * The back key asks the same hit test as touches do, so both agree on what is covered.
 */
#include "engine/widgets/pointer/Pointer.h"

#include <map>

#include "engine/base/Guarded.h"
#include "engine/base/Reset.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/draw/PanelContent.h"
#include "engine/widgets/layout/ScrollView.h"
#include "engine/widgets/pointer/PointerTarget.h"

namespace Engine::Pointer {
namespace {

/// How far a finger moves, in pixels, before its press becomes a drag.
constexpr float kDragThreshold = 16;
// Counts only while the press has not become a drag; a drag may still begin after the long press.
constexpr float kLongPressSeconds = 0.6f;

/// What one finger is doing to the widgets.
struct Press {
    // Null when the finger came down on nothing; Held and Ended then make no calls.
    Ref<SceneObject> pressed;
    /// The list that the press also drags, unless the pressed target keeps its drags.
    Ref<ScrollView> list;
    bool dragging = false;
    // Stays set once the list has been seen dragging, even if it stops later, and holds back the
    // click.
    bool draggedList = false;
    bool longPressed = false;
};

struct State {
    std::map<int, Press> presses;
    // Points at an element of the input's touches, so it is set for one delivery and cleared right
    // after.
    const Touch* current = nullptr;
    Ref<SceneObject> selected;
};
Resettable<State> s_State;

/// Where a pixel of the screen falls on an object's plane, in its own space.
std::optional<Vector2> PointOnPlane(const Camera& camera, Vector2 pixel, const SceneObject& object) {
    const Ray ray = camera.ScreenPointToRay({pixel.x, pixel.y, 0});
    const Vector3 normal = object.Forward();
    const float along = Vector3::Dot(ray.direction, normal);
    // A ray that runs along the plane has no single meeting point, and dividing by a value this
    // small would throw the result far off.
    if (Math::Abs(along) < 1e-6f) return std::nullopt;
    // With the ray starting at z = -10 along (0, 0, 1) and the object at z = 0 facing the same
    // way, this is 10 / 1 = 10.
    const float distance = Vector3::Dot(object.Position() - ray.origin, normal) / along;
    const Vector2 point = object.InverseTransformPoint(ray.GetPoint(distance)).XY();
    // The sum is not finite when either coordinate is not, so one test covers both.
    if (!Math::IsFinite(point.x + point.y)) return std::nullopt;
    return point;
}

bool Inside(const Rect& rect, std::optional<Vector2> point) {
    // A missing point, from a plane seen edge on, counts as outside.
    return point && rect.Contains(Vector3(point->x, point->y, 0));
}

/// The frontmost object that takes presses at a pixel, of those that one camera shows.
bool TakesTouches(const PanelContent& content) {
    return !content.root || content.root->TakesTouches();
}

// Walks the contents, and the widgets of each, from last to first and stops at the first hit. The
// pixel is projected again for each object tested, because each has a plane and a space of its
// own.
Ref<SceneObject> ObjectSeenBy(const Camera& camera, int layerMask, Vector2 pixel) {
    const std::vector<PanelContent>& contents = PanelContent::Collect();
    for (auto content = contents.rbegin(); content != contents.rend(); ++content) {
        if (!content->IsOn(layerMask) || !TakesTouches(*content)) continue;
        const Panel& panel = *content->panel;
        // A pixel outside the clip area skips the whole panel, its list included.
        if (content->clip && !Inside(*content->clip, PointOnPlane(camera, pixel, panel.Object()))) continue;
        for (auto entry = content->widgets.rbegin(); entry != content->widgets.rend(); ++entry) {
            const Widget& widget = *entry->widget;
            if (!widget.Touchable()) continue;
            if (Inside(widget.TouchRect(), PointOnPlane(camera, pixel, widget.Object()))) return widget.Object();
        }
        // A list is dragged anywhere in its clip area.
        const Ref<ScrollView> list = panel.Object().GetComponent<ScrollView>();
        // Comes after the widgets, so that a widget within the list takes the press before the
        // list's empty area does.
        if (list && list->IsEnabled() && list->IsDraggable() && panel.Clips()) return panel.Object();
    }
    return nullptr;
}

/// The list that drags of a pressed object also scroll.
Ref<ScrollView> ListOf(Ref<SceneObject> object) {
    for (const Ref<Component>& component : object->Components()) {
        const auto* target = dynamic_cast<PointerTarget*>(component.Get());
        // One enabled target that keeps its drags is enough to cut the object off from its list.
        if (target && component->IsEnabled() && target->KeepsDrags()) return nullptr;
    }
    // The search starts at the parent: a list that is itself the pressed object hears the press
    // through Notify and would otherwise hear it twice.
    const Ref<SceneObject> parent = object->Parent();
    const Ref<ScrollView> list = parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
    return list && list->IsActiveAndEnabled() ? list : nullptr;
}

// Reaches the list component alone, not the others on its object. The list gets presses, drags and
// releases this way, but no drag start, drag end or click.
void NotifyList(const Press& press, const Callback<void(PointerTarget&)>& call) {
    if (press.list && press.list->IsActiveAndEnabled()) Guarded([&] { call(*press.list); });
}

bool IsAtOrBeneath(Ref<SceneObject> object, Ref<SceneObject> ancestor) {
    return object && ancestor && (object == ancestor || object->IsChildOf(ancestor));
}

void Began(const Touch& touch) {
    // Starts from an empty press, so nothing carries over from an earlier use of the same finger
    // number.
    Press& press = s_State->presses[touch.finger] = {};
    const Ref<SceneObject> hit = ObjectAt(touch.position);
    // Done even without a hit: a press on nothing clears the selection.
    SetSelected(hit);
    if (!hit) return;
    press.pressed = hit;
    press.list = ListOf(hit);
    Notify(hit, [](PointerTarget& target) { target.OnPress(true); });
    NotifyList(press, [](PointerTarget& target) { target.OnPress(true); });
}

void Held(const Touch& touch) {
    const auto found = s_State->presses.find(touch.finger);
    if (found == s_State->presses.end() || !found->second.pressed) return;
    Press& press = found->second;
    // Measured in a straight line from where the finger came down: (12, 12) is about 17 pixels and
    // starts a drag, (10, 12) is about 15.6 and does not.
    if (!press.dragging && (touch.position - touch.start).Length() > kDragThreshold) {
        press.dragging = true;
        Notify(press.pressed, [](PointerTarget& target) { target.OnDragStart(); });
    }
    // The frame that starts the drag also delivers its own delta, but earlier movement is not made
    // up for: two steps of 10 pixels give one OnDrag of 10.
    if (press.dragging && touch.delta != Vector2()) {
        const Vector2 delta = touch.delta;
        Notify(press.pressed, [delta](PointerTarget& target) { target.OnDrag(delta); });
        NotifyList(press, [delta](PointerTarget& target) { target.OnDrag(delta); });
        press.draggedList = press.draggedList || (press.list && press.list->IsDragging());
    }
    if (!press.dragging && !press.longPressed && touch.seconds >= kLongPressSeconds) {
        press.longPressed = true;
        Notify(press.pressed, [](PointerTarget& target) { target.OnLongPress(); });
    }
}

void Ended(const Touch& touch) {
    const auto found = s_State->presses.find(touch.finger);
    if (found == s_State->presses.end()) return;
    // Copied and erased before any target is called, so the press is already over for whatever the
    // targets do in response.
    const Press press = found->second;
    s_State->presses.erase(found);
    if (!press.pressed) return;
    if (press.dragging) Notify(press.pressed, [](PointerTarget& target) { target.OnDragEnd(); });
    Notify(press.pressed, [](PointerTarget& target) { target.OnPress(false); });
    // Read before the list hears of the release, since that call may change what IsDragging
    // answers.
    const bool draggedList = press.draggedList || (press.list && press.list->IsDragging());
    NotifyList(press, [](PointerTarget& target) { target.OnPress(false); });
    // The finger may have wandered off and come back; what counts is what lies under it now.
    // Something that has since covered the object prevents the click.
    if (!draggedList && IsAtOrBeneath(ObjectAt(touch.position), press.pressed)) {
        Notify(press.pressed, [](PointerTarget& target) { target.OnClick(); });
    }
}

/// The frontmost button that the back key clicks and that nothing covers.
void PressBack() {
    for (const Ref<UICamera>& camera : UICamera::All()) {
        const int mask = camera->GetCamera()->CullingMask() & camera->EventMask();
        // A copy: whether nothing covers a button is asked of the list again.
        const std::vector<PanelContent> contents = PanelContent::Collect();
        for (auto content = contents.rbegin(); content != contents.rend(); ++content) {
            if (!content->IsOn(mask) || !TakesTouches(*content)) continue;
            for (auto entry = content->widgets.rbegin(); entry != content->widgets.rend(); ++entry) {
                const Ref<SceneObject> object = entry->widget->Object();
                const Ref<Button> button = object->GetComponent<Button>();
                // CanReach comes last because it runs a full hit test. It also rules out buttons
                // whose middle is clipped away or covered by another widget.
                if (button && button->BackKey() && button->Interactable() && CanReach(object)) {
                    Notify(object, [](PointerTarget& target) { target.OnClick(); });
                    // One key press clicks one button at most.
                    return;
                }
            }
        }
    }
}

void OnFrame() {
    for (const Touch& touch : Input::Touches()) {
        // Scrolling by wheel goes through OnWheel instead of through a press.
        if (touch.fromWheel) continue;
        s_State->current = &touch;
        Guarded([&] {
            switch (touch.phase) {
                case TouchPhase::Began: Began(touch); break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary: Held(touch); break;
                case TouchPhase::Ended: Ended(touch); break;
            }
        });
        s_State->current = nullptr;
    }
    if (Input::KeyWentDown(Key::Back)) Guarded(PressBack);
}

bool OnWheel(float steps) {
    const Ref<SceneObject> hit = ObjectAt(Input::PointerPosition());
    const Ref<ScrollView> list = hit ? hit->GetComponentInParent<ScrollView>() : nullptr;
    // False tells the caller that no list took the steps.
    if (!list || !list->IsActiveAndEnabled()) return false;
    list->ScrollByWheel(steps);
    return true;
}

// Nothing here calls OnFrame or OnWheel directly; this object hands both to Input.
Input::FirstReceiver s_Receiver{OnFrame, OnWheel};

/// The camera that shows an object to the player.
Ref<Camera> CameraFor(Ref<SceneObject> object) {
    return UICamera::CameraForLayer(object->Layer());
}

}  // namespace

Ref<SceneObject> ObjectAt(Vector2 pixel) {
    for (const Ref<UICamera>& uiCamera : UICamera::All()) {
        const Ref<Camera> camera = uiCamera->GetCamera();
        // A camera that draws into a texture has no place of its own on the screen for a pixel to
        // fall on.
        if (!camera->IsActiveAndEnabled() || camera->TargetTexture()) continue;
        if (!camera->PixelRect().Contains(Vector3(pixel.x, pixel.y, 0))) continue;
        // A layer must be both drawn and open to events: 0b0110 and 0b0011 leave 0b0010.
        const int mask = camera->CullingMask() & uiCamera->EventMask();
        if (const Ref<SceneObject> hit = ObjectSeenBy(*camera, mask, pixel)) return hit;
    }
    return nullptr;
}

std::optional<Vector2> ScreenPointOf(Ref<SceneObject> object) {
    if (!object) return std::nullopt;
    const Ref<Camera> camera = CameraFor(object);
    if (!camera) return std::nullopt;
    Vector3 point = object->Position();
    if (const Ref<Widget> widget = object->GetComponent<Widget>()) {
        point = widget->WorldCenter();
    } else if (const std::optional<Rect> bounds = WidgetBounds(object, object)) {
        // The bounds are in the object's own space, so their centre still has to be taken to the
        // world.
        point = object->TransformPoint(bounds->Center());
    }
    return camera->WorldToScreenPoint(point).XY();
}

bool CanReach(Ref<SceneObject> object) {
    const std::optional<Vector2> pixel = ScreenPointOf(object);
    // Tests the middle alone: an object covered there is out of reach even if its edges show.
    return pixel && IsAtOrBeneath(ObjectAt(*pixel), object);
}

const Touch* CurrentTouch() {
    return s_State->current;
}

// Outside a delivery the pointer position stands in for the finger. The object must not be null,
// and the answer is (0, 0) when no camera shows it or its plane is seen edge on.
Vector2 CurrentPointIn(Ref<SceneObject> object) {
    const Vector2 pixel = s_State->current ? s_State->current->position : Input::PointerPosition();
    const Ref<Camera> camera = CameraFor(object);
    const std::optional<Vector2> point = camera ? PointOnPlane(*camera, pixel, *object) : std::nullopt;
    return point.value_or(Vector2());
}

Ref<SceneObject> Selected() {
    return s_State->selected;
}

void SetSelected(Ref<SceneObject> object) {
    const Ref<SceneObject> previous = s_State->selected;
    if (previous == object) return;
    // Stored before anyone is told, so Selected already gives the new object inside
    // OnSelect(false).
    s_State->selected = object;
    if (previous) Notify(previous, [](PointerTarget& target) { target.OnSelect(false); });
    // The old object may select something else while it is told. If A gives way to B and A's
    // target then selects C, the inner call has told B and C already, and B must not hear that it
    // is selected.
    if (object && s_State->selected == object) Notify(object, [](PointerTarget& target) { target.OnSelect(true); });
}

void Notify(Ref<SceneObject> object, const Callback<void(PointerTarget&)>& call) {
    if (!object) return;
    for (const Ref<Component>& component : object->Components()) {
        // Checked at each component's turn, so one that an earlier target has just disabled is
        // passed over.
        if (!component || !component->IsActiveAndEnabled()) continue;
        if (auto* target = dynamic_cast<PointerTarget*>(component.Get())) Guarded([&] { call(*target); });
    }
}

}  // namespace Engine::Pointer
