/*
 * Places elements by their anchors and measures them in other spaces. Setting an anchor, enabling,
 * starting and resizing all lead to `PlaceByAnchor`, which attaches the element to a target, reads
 * the target's rectangle in the parent's space and hands the result to the virtual `Place`. Each
 * target keeps a list of its dependents, through which `Resized` passes a change on. A named
 * target is also checked every frame by a routine.
 */
#include "engine/widgets/Element.h"

#include "engine/widgets/ElementKinds.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"

namespace Engine {
namespace {

std::array<Vector2, 4> CornersOf(const Rect& rect) {
    return {rect.Min(), Vector2(rect.x, rect.YMax()), rect.Max(), Vector2(rect.XMax(), rect.y)};
}

// A widget wins over another element on the same object.
Ref<Element> ElementOn(Ref<SceneObject> object) {
    if (const Ref<Widget> widget = object->GetComponent<Widget>()) return widget;
    return object->GetComponent<Element>();
}

/// Pins or stretches one axis of a placement.
void AnchorAxis(float& start, float& length, float targetMin, float targetMax, std::optional<int> fromMin,
                std::optional<int> fromMax) {
    // With a target from 0 to 100 and distances of 10 and 20, the length is 70 and the start 10.
    // Distances larger than the target give length 0, not a negative one.
    if (fromMin && fromMax) length = Math::Max(0.f, targetMax - *fromMax - targetMin - *fromMin);
    if (fromMin) {
        start = targetMin + *fromMin;
    } else if (fromMax) {
        // Pinned at the far edge, the length stays: for a length of 30, a target ending at 100 and
        // a distance of 20, the start is 50.
        start = targetMax - *fromMax - length;
    }
}

// The defaulted comparison of `Settled` uses this, so a new field of `Anchor` has to be compared
// here too, or a change to it alone would go unnoticed.
bool operator==(const Anchor& a, const Anchor& b) {
    return a.target == b.target && a.all == b.all && a.left == b.left && a.right == b.right && a.top == b.top &&
           a.bottom == b.bottom;
}

/// What a followed anchor was last worked out from. While none of it changes, the placement would come out the same.
struct Settled {
    Anchor anchor;
    LifeToken anchoredTo;
    uint64_t targetVersion = 0;
    uint64_t ownVersion = 0;
    Rect targetRect;
    Rect targetAnchorRect;
    Rect ownRect;
    Vector2 screen;

    bool operator==(const Settled&) const = default;
};

}  // namespace

REGISTER(Element)

Rect Union(const Rect& a, const Rect& b) {
    const Vector2 min = Vector2::Min(a.Min(), b.Min());
    return {min, Vector2::Max(a.Max(), b.Max()) - min};
}

Rect Intersection(const Rect& a, const Rect& b) {
    // Boxes that span 0 to 1 and 3 to 4 on an axis give a start of 3 and a length of -2.
    const Vector2 min = Vector2::Max(a.Min(), b.Min());
    return {min, Vector2::Min(a.Max(), b.Max()) - min};
}

std::array<Vector3, 4> Element::WorldCorners() const {
    std::array<Vector3, 4> corners;
    std::ranges::transform(CornersOf(LocalRect()), corners.begin(),
                           [&](Vector2 corner) { return Object().TransformPoint(corner); });
    return corners;
}

Vector3 Element::WorldCenter() const {
    return Object().TransformPoint(LocalRect().Center());
}

Rect Element::RectIn(Ref<SceneObject> space) const {
    // Empty until the first corner, so that the origin does not slip into the box. For a rotated
    // element, the result is the upright box around its corners.
    std::optional<Rect> box;
    if (space && Object().IsChildOf(space)) {
        // Within an ancestor, only the local transforms between them matter: lists ask this of every item each frame,
        // and the way through the world and back walks the whole tree twice for each corner.
        for (Vector2 corner : CornersOf(LocalRect())) {
            Vector3 point(corner.x, corner.y, 0);
            for (const SceneObject* object = &Object(); object != space.Get(); object = object->Parent().Get()) {
                point = object->LocalPosition() + object->LocalRotation() * Vector3::Scale(point, object->LocalScale());
            }
            const Rect at(point.XY(), Vector2());
            box = box ? Union(*box, at) : at;
        }
        return *box;
    }
    for (const Vector3& corner : WorldCorners()) {
        const Rect point((space ? space->InverseTransformPoint(corner) : corner).XY(), Vector2());
        box = box ? Union(*box, point) : point;
    }
    return *box;
}

// Several elements on one object each count: two of alpha 0.5 give 0.25. Whether they are enabled
// is not asked here.
float Element::InheritedAlpha(Ref<SceneObject> object) {
    float alpha = 1;
    for (; object; object = object->Parent()) {
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            if (const Element* element = AsElement(object->ComponentAt(i))) alpha *= element->Alpha();
        }
    }
    return alpha;
}

void Element::SetAnchor(const Anchor& anchor) {
    m_Anchor = anchor;
    // Without this, `AttachAnchor` would return early for an unchanged target and keep a parent
    // offset worked out for the old anchor.
    m_Attached = false;
    m_Following.Stop();
    if (m_Anchor.target && IsActiveAndEnabled()) m_Following = StartRoutine(FollowTarget());
    UpdateAnchor();
}

void Element::OnEnabled() {
    if (!m_Anchor.IsSet()) return;
    // An element that is enabled again with the same target is not placed here, so what an
    // animation did to it stays. With a named target, the new routine places it on its next frame.
    if (!m_Attached || AnchorTarget() != m_AnchoredTo) UpdateAnchor();
    m_Following.Stop();
    if (m_Anchor.target) m_Following = StartRoutine(FollowTarget());
}

void Element::OnStarted() {
    // A new object is often given its parent only after it was enabled.
    if (m_Anchor.IsSet() && AnchorTarget() != m_AnchoredTo) UpdateAnchor();
}

// Null means one of two things: a named target that carries no element, or no element above, in
// which case the screen serves as target.
Ref<Element> Element::AnchorTarget() const {
    if (m_Anchor.target) return ElementOn(m_Anchor.target);
    for (Ref<SceneObject> object = Object().Parent(); object; object = object->Parent()) {
        if (const Ref<Element> element = ElementOn(object)) return element;
    }
    return nullptr;
}

void Element::AttachAnchor() {
    const Ref<Element> target = AnchorTarget();
    // Returning here also keeps the offset as first found. If an object between the target and
    // this one moves later, the element therefore moves along with it.
    if (m_Attached && target == m_AnchoredTo) return;
    // Also needed when the target is the same after `SetAnchor`, or this element would be listed
    // twice.
    if (m_AnchoredTo) std::erase(m_AnchoredTo->m_Dependents, Ref<Element>(this));
    m_AnchoredTo = target;
    m_Attached = true;
    m_ParentOffset = Vector2();
    if (!target) return;

    std::erase_if(target->m_Dependents, [](const Ref<Element>& dependent) { return !dependent; });
    target->m_Dependents.push_back(this);
    if (m_Anchor.target) return;
    // Only positions are added up, not rotation or scale. A parent at (10, 0) inside an object at
    // (5, 5) under the target gives (15, 5); a parent that is itself the target gives zero.
    for (Ref<SceneObject> object = Object().Parent(); object != &target->Object(); object = object->Parent()) {
        m_ParentOffset += object->LocalPosition().XY();
    }
}

Rect Element::TargetRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    if (m_Anchor.target && parent && m_Anchor.target != parent) {
        if (m_AnchoredTo) return m_AnchoredTo->RectIn(parent);
        // A named target without an element acts as a rectangle of no size, so a left distance of
        // 10 puts the element 10 to the right of that point.
        return {parent->InverseTransformPoint(m_Anchor.target->Position()).XY(), Vector2()};
    }
    const Rect rect =
        m_AnchoredTo ? m_AnchoredTo->AnchorRect() : Rect(UIRoot::ScreenSize() * -0.5f, UIRoot::ScreenSize());
    return {rect.Min() - m_ParentOffset, rect.Size()};
}

void Element::UpdateAnchor() {
    PlaceByAnchor();
}

bool Element::PlaceByAnchor() {
    // `Place` may lead back here through `Resized`; the flag ends that recursion. False also keeps
    // `FollowTarget` from taking a skipped call for a settled one.
    if (!m_Anchor.IsSet() || m_Anchoring) return false;
    AttachAnchor();
    const Rect target = TargetRect();
    if (!Math::IsFinite(target.width + target.height)) return true;  // something above is scaled to nothing

    // An edge's own distance wins over `all`, even if it is 0, because what counts is whether it
    // was given.
    const auto edge = [&](std::optional<int> given) { return given ? given : m_Anchor.all; };
    m_Anchoring = true;
    // Twice, because the height of a label can follow from its new width.
    bool isSettled = true;
    for (int pass = 0; pass < 2; ++pass) {
        // Read anew in each pass, to pick up the size that the element really took after `Place`.
        Rect rect = Placement();
        AnchorAxis(rect.x, rect.width, target.x, target.XMax(), edge(m_Anchor.left), edge(m_Anchor.right));
        AnchorAxis(rect.y, rect.height, target.y, target.YMax(), edge(m_Anchor.bottom), edge(m_Anchor.top));
        isSettled = rect == Placement();
        if (!isSettled) Place(rect);
    }
    m_Anchoring = false;
    return isSettled;
}

Rect Element::Placement() const {
    const Rect rect = LocalRect();
    return {rect.Min() + Object().LocalPosition().XY(), rect.Size()};
}

// The element is placed before its dependents, so that they read its final rectangle. When called
// from within its own placement, it skips itself but still passes the change on.
void Element::Resized() {
    NoteShapeChange();
    if (m_Attached) UpdateAnchor();
    // A copy, because a dependent that finds another target removes itself from the list during
    // the loop.
    for (const Ref<Element>& dependent : std::vector(m_Dependents)) {
        if (dependent) dependent->UpdateAnchor();
    }
}

Routine Element::FollowTarget() {
    // Most frames the target stands still: the way to its rectangle and back through the world is then not walked
    // again. A placement that the second pass still moved is worked out afresh the next frame, as it always was.
    const auto now = [this] {
        return Settled{.anchor = m_Anchor,
                       .anchoredTo = m_AnchoredTo.Life(),
                       .targetVersion = m_Anchor.target ? m_Anchor.target->TransformVersion() : 0,
                       .ownVersion = Object().TransformVersion(),
                       .targetRect = m_AnchoredTo ? m_AnchoredTo->LocalRect() : Rect(),
                       .targetAnchorRect = m_AnchoredTo ? m_AnchoredTo->AnchorRect() : Rect(),
                       .ownRect = LocalRect(),
                       .screen = UIRoot::ScreenSize()};
    };
    std::optional<Settled> settled;
    for (;;) {
        co_await NextFrame{};
        if (!m_Anchor.IsSet() || m_Anchoring) continue;
        // Comes before the comparison, so that a target that gained, lost or swapped its element
        // shows up in it.
        AttachAnchor();
        if (settled && *settled == now()) continue;
        settled.reset();
        // Taken after the placement, so that the element's own move is part of the record and does
        // not count as a change in the next frame.
        if (PlaceByAnchor()) settled = now();
    }
}

}  // namespace Engine
