/*
 * Runs the countdown animation and passes its end on to the caller's callback. Hide and
 * OnOwnerHide both stop the countdown before the base class acts, so a hidden one cannot complete
 * later.
 */
#include "src/match/input/pitching/parts/UIOPitchingCountdown.h"

#include <cmath>

#include "engine/widgets/Sprite.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIOPitchingCountdown)

void UIOPitchingCountdown::Initialize() {
    m_MyPlayer = KuiTools::AddFSMPlayer(Object());
}

void UIOPitchingCountdown::Show() {
    KuiObject::Show();
}

void UIOPitchingCountdown::Hide() {
    StopCountDown();
    KuiObject::Hide();
}

void UIOPitchingCountdown::OnOwnerHide() {
    StopCountDown();
    KuiObject::OnOwnerHide();
}

void UIOPitchingCountdown::PlayCountDown(float time, Action onComplete) {
    if (!m_MyPlayer) return;
    Show();
    // A new countdown replaces the callback of an earlier one, which is then no longer called.
    m_OnCompleteCallback = std::move(onComplete);
    AnimationArgs args;
    // The animation takes whole seconds, rounded down: 3.9 is passed as 3.
    args.Add("Time", static_cast<int>(std::floor(time)));
    args.Add("oncomplete", Action(Bind(this, &UIOPitchingCountdown::OnCountDownEnd)));
    m_MyPlayer->Play("Countdown", args);
    m_IsPlaying = true;
}

void UIOPitchingCountdown::OnCountDownEnd() {
    // Stopping drops the callback first, so a countdown that was stopped completes nothing.
    if (m_OnCompleteCallback) m_OnCompleteCallback.CallOnce();
}

void UIOPitchingCountdown::StopCountDown() {
    // The callback goes before the player is stopped, in case stopping reaches the end handler.
    m_OnCompleteCallback = nullptr;
    if (m_MyPlayer) m_MyPlayer->StopAll();
    m_IsPlaying = false;
}

}  // namespace Korvex
