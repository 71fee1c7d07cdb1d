/*
 * Moves, watches and decorates scroll lists through five separate components that share no state
 * and do not call one another. Most of the work is polled: the paging trigger, the row visibility
 * check and the arrow fading run from OnFrame, and the strip animation is a routine that steps
 * once a frame. The static switch instead follows the scroll view's drag and stop events. The
 * arrows need a call to Setup before they are placed.
 */
#include "src/ui/widgets/helpers/ScrollViewHelpers.h"

#include <array>

#include "engine/widgets/Panel.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/ui/panel/KuiParts.h"

namespace Korvex {

REGISTER(UIScrollStitchline, UIScrollViewDispEvent, UIStaticWhileScrolling, UIScrollViewItemVisibility,
         UIScrollViewVerticalArrowHepler)

// Arrow strips

void UIScrollStitchline::StartAnim() {
    m_arrowAnim = StartRoutine(ArrowAnimation());
}

void UIScrollStitchline::EndAnim() {
    m_arrowAnim.Stop();
    m_arrowAnim = {};
}

// Never ends by itself, so EndAnim has to stop it through the handle. Each start begins again at
// offset 0; with a speed of 0.02 the frames show 0, -0.02, -0.04 and so on. The step is per frame,
// not per second, so the strip runs faster at a higher frame rate.
Routine UIScrollStitchline::ArrowAnimation() {
    float x = 0;
    while (true) {
        for (const Ref<Engine::TextureWidget>& arrow : m_arrows) {
            if (arrow) arrow->SetUvRect(Rect(x, 0, 1, 1));
        }
        x -= m_arrowScrollSpeed;
        co_await NextFrame();
    }
}

// Paging

Ref<UIScrollViewDispEvent> UIScrollViewDispEvent::Attach(Ref<SceneObject> obj, Action onDisp, float area) {
    const Ref<UIScrollViewDispEvent> event = obj->AddComponent<UIScrollViewDispEvent>();
    event->m_onDisp = std::move(onDisp);
    event->m_area = area;
    return event;
}

void UIScrollViewDispEvent::OnStarted() {
    m_scrollView = Object().GetComponentInParent<Engine::ScrollView>();
}

void UIScrollViewDispEvent::OnFrame() {
    if (!m_scrollView || !m_onDisp) return;
    const Ref<Engine::Panel> view = m_scrollView->GetPanel();
    if (!view) return;
    const float height = view->ViewSize().y;
    const float y = Object().LocalPosition().y;
    const float scroll = m_scrollView->Object().LocalPosition().y;
    // The sum is the object's height relative to the middle of the view; offsets of objects
    // between it and the scroll view are not counted. With a view of 600 and a band of 100 the
    // limit is 350: a row at -900 with the list scrolled to 500 gives 400, too far, while at 560
    // it gives 340 and the callback runs.
    if (Math::Abs(y + scroll) < height / 2 + m_area / 2) m_onDisp();
}

// Still widgets while scrolling

void UIStaticWhileScrolling::OnCreated() {
    panel = GetComponent<Engine::Panel>();
    scroll = GetComponent<Engine::ScrollView>();
}

void UIStaticWhileScrolling::OnEnabled() {
    if (!scroll) return;
    scroll->DragStarted.Add(Bind(this, &UIStaticWhileScrolling::HandleStart));
    scroll->StoppedMoving.Add(Bind(this, &UIStaticWhileScrolling::HandleStop));
}

// Mirrors OnEnabled, so that switching the component off and on again does not leave the handlers
// subscribed twice.
void UIStaticWhileScrolling::OnDisabled() {
    if (!scroll) return;
    scroll->DragStarted.Remove(this, &UIStaticWhileScrolling::HandleStart);
    scroll->StoppedMoving.Remove(this, &UIStaticWhileScrolling::HandleStop);
}

void UIStaticWhileScrolling::HandleStart() {
    if (!panel) return;
    // The panel's own setting is kept for HandleStop, so a panel that was static before the drag
    // is static after it too.
    lastValue = panel->WidgetsAreStatic();
    panel->SetWidgetsAreStatic(true);
}

void UIStaticWhileScrolling::HandleStop() {
    if (panel) panel->SetWidgetsAreStatic(lastValue);
}

// Row visibility

void UIScrollViewItemVisibility::OnFrame() {
    const bool dragging = m_ScrollView && m_ScrollView->IsPressed() && m_ScrollView->IsDragging();
    const float now = static_cast<float>(Time::Scaled());
    // Example with 0.1 seconds: after a pass at 5.00, a frame at 5.08 is skipped and one at 5.12
    // runs. A drag skips the wait.
    if (!dragging && !(now - m_PrevTime > pollingSeconds)) return;
    const Ref<Engine::Panel> panel = m_ScrollView ? m_ScrollView->GetPanel() : nullptr;
    if (panel && m_ScrollContentRoot) {
        NoteRows();
        // The rows as they stood before the first report, as the reports may change the tree.
        for (int index = 0; index < static_cast<int>(m_Rows.size()); ++index) {
            Row& row = m_Rows[static_cast<size_t>(index)];
            if (!row.object) continue;
            // A new row has no version yet, which differs from any number, so its widget is looked
            // up on its first pass.
            if (const uint64_t version = row.object->StructureVersion(); version != row.version) {
                row.version = version;
                row.widget = row.object->GetComponent<Engine::Widget>();
                row.lazy = dynamic_cast<const KuiLazyContainer*>(row.widget.Get()) != nullptr;
            }
            const Ref<Engine::Widget> widget = row.widget;
            if (!widget) continue;
            // A lazy slot has already worked out whether it is in view this frame.
            const bool visible = row.lazy ? static_cast<const KuiLazyContainer&>(*widget).IsContainerVisible()
                                          : panel->IsVisible(*widget);
            // Each pass reports every row that has a widget, changed or not, so the receivers must
            // cope with repeats.
            const ItemCallback& report = visible ? OnItemVisible : OnItemHidden;
            if (report) report(widget, index);
        }
    }
    m_PrevTime = now;
}

// The caller has checked that the content root exists. Rows are matched by place and object: if A,
// B, C becomes A, C, the list is cut to two, A keeps its cached widget, and the second entry,
// still B, is replaced by a fresh one for C.
void UIScrollViewItemVisibility::NoteRows() {
    const SceneObject& root = *m_ScrollContentRoot;
    const auto count = static_cast<size_t>(root.ChildCount());
    if (m_Rows.size() > count) m_Rows.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const SceneObject& child = root.ChildObject(static_cast<int>(i));
        if (i < m_Rows.size() && m_Rows[i].object.Get() == &child) continue;
        // Its widget is looked up at its first use.
        Row row{.object = root.Child(static_cast<int>(i))};
        if (i < m_Rows.size()) {
            m_Rows[i] = std::move(row);
        } else {
            m_Rows.push_back(std::move(row));
        }
    }
}

// Vertical arrows

void UIScrollViewVerticalArrowHepler::SetPanelDepth(int depth) {
    // The flag makes a depth given before Setup win over the default there, which is one above the
    // list's panel, such as 11 for 10.
    if (m_myPanel) m_myPanel->SetDepth(depth);
    m_isSetPanelDepth = true;
}

void UIScrollViewVerticalArrowHepler::Setup() {
    m_isInit = true;
    const Ref<Engine::Panel> panel = m_targetScrollView ? m_targetScrollView->GetPanel() : nullptr;
    if (!panel) return;
    if (!m_isSetPanelDepth) SetPanelDepth(panel->Depth() + 1);
    const std::array<Vector3, 4> corners = panel->WorldCorners();
    const Vector3& bottomLeft = corners[0];
    const Vector3& topLeft = corners[1];
    const Vector3& topRight = corners[2];
    const Vector3& bottomRight = corners[3];
    if (m_arrowTop) {
        m_topTransform = Ref<SceneObject>(&m_arrowTop->Object());
        m_topTransform->SetLocalEulerAngles({0, 0, 90});
        // The corners are world positions while the arrow's width is in local units, so the arrow
        // is first put on the edge and then moved in local space. A width of 40 and an offset of 5
        // move it 25 up.
        m_topTransform->SetPosition({(topLeft.x + topRight.x) * 0.5f, topLeft.y, topLeft.z});
        // Turned a quarter, the arrow's width is its height on screen.
        Vector3 local = m_topTransform->LocalPosition();
        local.y += static_cast<float>(m_arrowTop->Width()) * 0.5f + m_yPosOffset;
        m_topTransform->SetLocalPosition(local);
        m_initTopPos = local;
    }
    if (m_arrowButtom) {
        m_buttomTransform = Ref<SceneObject>(&m_arrowButtom->Object());
        m_buttomTransform->SetLocalEulerAngles({0, 0, -90});
        m_buttomTransform->SetPosition({(bottomLeft.x + bottomRight.x) * 0.5f, bottomLeft.y, bottomLeft.z});
        Vector3 local = m_buttomTransform->LocalPosition();
        // Same distance as at the top, but downwards.
        local.y -= static_cast<float>(m_arrowButtom->Width()) * 0.5f + m_yPosOffset;
        m_buttomTransform->SetLocalPosition(local);
        m_initButtomPos = local;
    }
}

// Runs every frame, so an alpha given to an arrow elsewhere lasts only until the next call.
void UIScrollViewVerticalArrowHepler::OnFrame() {
    if (m_arrowTop) m_arrowTop->SetAlpha(0);
    if (m_arrowButtom) m_arrowButtom->SetAlpha(0);
}

}  // namespace Korvex
