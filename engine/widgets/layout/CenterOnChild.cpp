/*
 * Springs the scroll view's object so that a chosen child ends up in the middle of the view.
 * Recenter chooses by distance and drag, then hands its choice to CenterOn, which starts the
 * motion. The choice stays in m_Centered, and the next Recenter compares against it to tell
 * whether a drag should turn a page.
 */
#include "engine/widgets/layout/CenterOnChild.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/ScrollView.h"
#include "engine/widgets/layout/Spring.h"

namespace Engine {
namespace {

/// From the middle of the view to a child, along the view's axis.
Vector2 OffCenter(const ScrollView& view, Ref<SceneObject> child) {
    const Vector2 offset =
        view.Object().InverseTransformPoint(child->Position()).XY() - view.GetPanel()->LocalRect().Center();
    return view.GetAxis() == Axis::Horizontal ? Vector2(offset.x, 0) : Vector2(0, offset.y);
}

}  // namespace

REGISTER(CenterOnChild)

void CenterOnChild::OnStarted() {
    if (!m_Centered) Recenter();
}

void CenterOnChild::CenterOn(Ref<SceneObject> child) {
    const Ref<ScrollView> view = Object().GetComponentInParent<ScrollView>(Inactive::Include);
    if (!view || !child) return;
    m_Centered = child;
    view->StopMoving();
    const Vector2 offset = OffCenter(*view, child);
    if (Math::IsFinite(offset.x + offset.y)) {
        // Begin clears onFinished, so the callback has to be attached to the spring that it
        // returns.
        Spring::Begin(view->Object(), view->Object().LocalPosition() - offset, m_Strength)->onFinished =
            Bind(this, [this] { Arrived.Raise(); });
    }
    Centered.Raise(child);
}

void CenterOnChild::Recenter(float dragged) {
    const Ref<ScrollView> view = Object().GetComponentInParent<ScrollView>(Inactive::Include);
    if (!view) return;
    const auto towardEnd = [&](Ref<SceneObject> child) {
        const Vector2 offset = OffCenter(*view, child);
        // One of the two is 0, which leaves a signed distance: a child 150 units below the middle
        // gives 150, one above it a negative number.
        return offset.x - offset.y;
    };
    const auto nearest = [&](auto isCandidate) {
        Ref<SceneObject> best;
        for (int i = 0; i < Object().ChildCount(); ++i) {
            const Ref<SceneObject> child = Object().Child(i);
            if (!child->ActiveSelf() || !isCandidate(child)) continue;
            if (!best || Math::Abs(towardEnd(child)) < Math::Abs(towardEnd(best))) best = child;
        }
        return best;
    };

    Ref<SceneObject> chosen = nearest([](Ref<SceneObject>) { return true; });
    if (chosen && chosen == m_Centered && m_PageThreshold > 0 && Math::Abs(dragged) > m_PageThreshold) {
        const float from = towardEnd(chosen);
        // After a drag of 80 toward the end, the centred child lies at -80 and the next, 300
        // further on, at 220. Only children beyond -80 in the drag's direction qualify, so 220
        // wins.
        const auto next =
            nearest([&](Ref<SceneObject> child) { return (towardEnd(child) - from) * Math::Sign(dragged) > 0; });
        if (next) chosen = next;
    }
    CenterOn(chosen);
}

}  // namespace Engine
