/*
 * Holds three helpers for scrolling screens: one moves arrow textures, one reports when an object
 * comes near the visible area, and one keeps a panel's widgets static during a drag. The last two
 * do nothing without a scroll view, which the first of them seeks on its object or above and the
 * other on its own object.
 */
#include "src/ui/widgets/ScrollViewHelpers.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/layout/ScrollView.h"

namespace Korvex {

REGISTER(UIScrollStitchline, UIScrollViewDispEvent, UIStaticWhileScrolling)

// Arrow strips

void UIScrollStitchline::StartAnim() {
    m_arrowAnim = StartRoutine(ArrowAnimation());
}

void UIScrollStitchline::EndAnim() {
    m_arrowAnim.Stop();
    m_arrowAnim = {};
}

Routine UIScrollStitchline::ArrowAnimation() {
    float x = 0;
    while (true) {
        for (const Ref<Engine::TextureWidget>& arrow : m_arrows) {
            if (arrow) arrow->SetUvRect(Rect(x, 0, 1, 1));
        }
        // The offset starts at 0 on each run and is never wrapped. A positive speed lowers it,
        // which moves the picture to the right.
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
    // Adding the scroll view's own offset to the row's gives its place in the view. With a height
    // of 600 and an area of 100 the limit is 350: a row at -900 is out at scroll 500 and in at
    // 560.
    const float scroll = m_scrollView->Object().LocalPosition().y;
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

void UIStaticWhileScrolling::OnDisabled() {
    if (!scroll) return;
    scroll->DragStarted.Remove(this, &UIStaticWhileScrolling::HandleStart);
    scroll->StoppedMoving.Remove(this, &UIStaticWhileScrolling::HandleStop);
}

void UIStaticWhileScrolling::HandleStart() {
    if (!panel) return;
    // The panel's own setting is saved before it is overridden, so that HandleStop can put it
    // back.
    lastValue = panel->WidgetsAreStatic();
    panel->SetWidgetsAreStatic(true);
}

void UIStaticWhileScrolling::HandleStop() {
    if (panel) panel->SetWidgetsAreStatic(lastValue);
}

}  // namespace Korvex
