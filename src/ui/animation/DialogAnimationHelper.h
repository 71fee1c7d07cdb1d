#pragma once

#include "src/Prelude.h"

namespace Engine {
class ClipPlayer;
class Panel;
class Widget;
}  // namespace Engine

namespace Korvex {

/// Opens a window by playing its one clip forwards and closes it by playing it backwards, with the window held nearly
/// transparent until the clip takes over. Without a clip both happen at once, callbacks included. A new request
/// replaces the one under way, whose callback is then lost.
class DialogAnimationHelper final : public Component {
public:
    Ref<Engine::Panel> panel();
    void RefreshPanel();
    /// The alpha of "Root" and "FadeRoot".
    void UpdateAlpha(float alpha);

    void Play(bool immediate, Action onComplete);
    /// Ignored while the window is hidden.
    void PlayBack(bool immediate, Action onClosed);

    void OnCreated() override;

private:
    Routine PlayAnimationRoutine(bool isForward, Action onComplete);

    Ref<Engine::ClipPlayer> m_animation;
    Ref<Engine::Widget> m_widget;
    Ref<Engine::Widget> m_fadeWidget;
    Ref<Engine::Panel> m_panel;
    bool m_useRealTime = false;

    REFLECT(DialogAnimationHelper, Component, m_widget, m_fadeWidget, m_useRealTime)
};

/// Opens a window on its animation and then calls `onComplete`; a window without one calls it at once.
void PlayOrCall(const Ref<DialogAnimationHelper>& animation, Action onComplete);
/// Closes a window on its animation and then calls `onClosed`; a window without one calls it at once.
void PlayBackOrCall(const Ref<DialogAnimationHelper>& animation, Action onClosed);

}  // namespace Korvex
