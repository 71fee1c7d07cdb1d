/*
 * Runs one clip in either direction along a shared path. Play and PlayBack stop the running
 * routine, set the time and speed of the clip's states, and start a routine that plays the clip
 * and calls back later. A window without a clip skips the routine and gets its final alpha
 * directly. Time comes from the player itself or, with m_useRealTime, from unscaled frame time fed
 * into the first state by hand.
 */
#include "src/ui/animation/DialogAnimationHelper.h"

#include <algorithm>
#include <utility>

#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace Korvex {

REGISTER(DialogAnimationHelper)

namespace {

constexpr float kOpeningAlpha = 0.01f;

Ref<Engine::Widget> WidgetOf(SceneObject& object, std::string_view child) {
    const Ref<SceneObject> found = object.Find(child);
    // Null when the child or its widget is missing; UpdateAlpha then passes over that part.
    return found ? found->GetComponent<Engine::Widget>() : nullptr;
}

}  // namespace

void DialogAnimationHelper::OnCreated() {
    m_animation = GetComponent<Engine::ClipPlayer>();
    // Widgets set in the scene are kept; the names are only a fallback.
    if (!m_widget) m_widget = WidgetOf(Object(), "Root");
    if (!m_fadeWidget) m_fadeWidget = WidgetOf(Object(), "FadeRoot");
    UpdateAlpha(0);
}

Ref<Engine::Panel> DialogAnimationHelper::panel() {
    // A panel that was not found is looked for again on the next call, so the helper may be
    // created before it has a panel above it.
    if (!m_panel) RefreshPanel();
    return m_panel;
}

void DialogAnimationHelper::RefreshPanel() {
    m_panel = Object().GetComponentInParent<Engine::Panel>(Inactive::Include);
}

void DialogAnimationHelper::UpdateAlpha(float alpha) {
    if (m_widget) m_widget->SetAlpha(alpha);
    if (m_fadeWidget) m_fadeWidget->SetAlpha(alpha);
    // Widgets are drawn with their alpha of the moment: the change shows in this frame once the panel is known.
    panel();
}

void DialogAnimationHelper::Play(bool immediate, Action onComplete) {
    Object().SetActive(true);
    StopAllRoutines();
    UpdateAlpha(kOpeningAlpha);
    if (!m_animation || !m_animation->Clip()) {
        UpdateAlpha(1);
        if (onComplete) onComplete();
        return;
    }
    for (const Ref<Engine::ClipState>& state : m_animation->States()) {
        state->SetTime(immediate ? state->Length() : 0);
        state->SetSpeed(1);
    }
    StartRoutine(PlayAnimationRoutine(true, std::move(onComplete)));
}

void DialogAnimationHelper::PlayBack(bool immediate, Action onClosed) {
    // A hidden window returns before onClosed is kept or called, so callers get no callback in
    // that case.
    if (!Object().ActiveSelf()) return;
    StopAllRoutines();
    const Action close = Bind(this, [this, onClosed] {
        // The callback runs while the window is still active; hiding it comes last.
        if (onClosed) onClosed();
        Object().SetActive(false);
    });
    if (!m_animation || !m_animation->Clip()) {
        UpdateAlpha(0);
        close();
        return;
    }
    for (const Ref<Engine::ClipState>& state : m_animation->States()) {
        // At speed -1 the time runs down, so a normal close starts from the clip's end.
        state->SetTime(immediate ? 0 : state->Length());
        state->SetSpeed(-1);
    }
    StartRoutine(PlayAnimationRoutine(false, close));
}

Routine DialogAnimationHelper::PlayAnimationRoutine(bool isForward, Action onComplete) {
    m_animation->Play();
    const std::vector<Ref<Engine::ClipState>> states = m_animation->States();
    const Ref<Engine::ClipState> state = states.empty() ? nullptr : states.front();
    const float length = state ? state->Length() : 0;
    if (!m_useRealTime) {
        // With no callback there is nothing to wait for, and the player carries on alone. PlayBack
        // always passes one, since its callback also hides the window.
        if (!onComplete) co_return;
        co_await Seconds(length);
        onComplete();
        co_return;
    }
    float elapsed = 0;
    while (elapsed < length) {
        elapsed += Time::UnscaledDelta();
        if (state) {
            // With a length of 0.5 and 0.2 elapsed, opening shows the clip at 0.2 and closing at
            // 0.3; the clamps keep a long last frame inside the clip.
            state->SetTime(isForward ? std::min(elapsed, length) : std::max(length - elapsed, 0.0f));
            m_animation->Sample();
        }
        co_await NextFrame();
    }
    if (state) state->SetNormalizedTime(1);
    if (onComplete) onComplete();
}

void PlayOrCall(const Ref<DialogAnimationHelper>& animation, Action onComplete) {
    if (animation) {
        animation->Play(false, std::move(onComplete));
    } else {
        onComplete();
    }
}

void PlayBackOrCall(const Ref<DialogAnimationHelper>& animation, Action onClosed) {
    if (animation) {
        animation->PlayBack(false, std::move(onClosed));
    } else {
        onClosed();
    }
}

}  // namespace Korvex
