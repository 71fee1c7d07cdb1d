#pragma once

#include <string>

#include "src/audio/SoundId.h"
#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// Shows a tutorial's talks, arrow and focus frames. It is not built yet and so is on no object; callers test for it.
class TutorialEventUIManager final : public SingletonComponent<TutorialEventUIManager> {
public:
    void StartTalk(const std::string& /*message*/, const Vector3& /*pos*/, int /*bgMode*/, int /*anim*/,
                   bool /*colliderEnable*/, SoundId::Announcer /*soundKey*/) {
        Engine::Unimplemented();
    }
    void EndTalk() { Engine::Unimplemented(); }
    void ForceEndTalk() { Engine::Unimplemented(); }
    /// Calls `onEnd` once, when the talk that is showing ends.
    void SetOnEndTalkOnce(Action /*onEnd*/) { Engine::Unimplemented(); }
    bool isTalkEnd() const {
        Engine::Unimplemented();
        return true;
    }
    /// Hides the talk window's next-line marker.
    void HideArrow() { Engine::Unimplemented(); }
    static void UnloadAnnouncerVoice() { Engine::Unimplemented(); }

    /// Touches are blocked between these two.
    void StartWait() { Engine::Unimplemented(); }
    void EndWait() { Engine::Unimplemented(); }

    void Arrow(bool /*isShow*/, bool /*is3DPos*/, const std::string& /*objName*/, const Vector3& /*pos*/,
               float /*angle*/, bool /*isObjTraking*/, bool /*isSetParent*/) {
        Engine::Unimplemented();
    }
    void StartFocus(const Vector3& /*pos*/, const Vector3& /*scl*/, const std::string& /*objName*/, bool /*isSecond*/) {
        Engine::Unimplemented();
    }
    void EndFocus() { Engine::Unimplemented(); }

    /// Takes down everything that is shown.
    void DisableUI() { Engine::Unimplemented(); }

    NESTED_ENUM(ButtonResult, int, Yes = 0, No = 1)
    /// Shows the talk window's Yes and No buttons and reports the press.
    void EnableButton(Callback<void(ButtonResult)> /*onClickButton*/, bool /*isEnableYes*/, bool /*isEnableNo*/) {
        Engine::Unimplemented();
    }
};

}  // namespace Korvex
