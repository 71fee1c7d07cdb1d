#pragma once

#include <string>

#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Sprite;
}

namespace Korvex {

class KuiAnimationPlayer;

/// The countdown on the pitching panel while a real-time match limits the time to pitch. It stays "playing" after its
/// animation ends, until it is stopped, so that the panel can tell a finished countdown from one never started.
class UIOPitchingCountdown final : public KuiObject {
public:
    void Initialize() override;
    void Show() override;
    void Hide() override;
    void OnOwnerHide() override;
    /// Runs the countdown for whole seconds of `time`; `onComplete` follows its end unless it is stopped first.
    void PlayCountDown(float time, Action onComplete);
    void StopCountDown();
    bool IsPlaying() const { return m_IsPlaying; }

private:
    void OnCountDownEnd();

    Ref<Engine::Sprite> m_SprNum;
    std::string m_SprNamePrefix;
    Ref<KuiAnimationPlayer> m_MyPlayer;
    Action m_OnCompleteCallback;
    bool m_IsPlaying = false;

    REFLECT(UIOPitchingCountdown, KuiObject, m_SprNum, m_SprNamePrefix)
};

}  // namespace Korvex
