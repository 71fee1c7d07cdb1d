#pragma once

#include <string>

#include "src/match/online/IMatchDiscussion.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// The umpires' discussion after the two clients of a real-time match drifted apart: first the notice of the
/// mismatch, then the situation from which play resumes.
class UIDiscussion final : public KuiPanel, public IMatchDiscussion {
public:
    static constexpr float kNoticeSeconds = 8.0F;
    static constexpr float kResultSeconds = 3.0F;

    /// Shows the panel with an empty text.
    void Show() override;
    /// Shows the notice, then after 8 s calls `onResult` and shows `resultText`, and 3 s later calls `onComplete`.
    void Play(std::string resultText, Action onResult, Action onComplete) override;

protected:
    void Initialize() override;

private:
    Routine PlayRoutine(std::string resultText, Action onResult, Action onComplete);

    Ref<Engine::Sprite> m_spriteTitleProgress;
    Ref<Engine::Sprite> m_spriteTitleResult;
    Ref<Engine::Label> m_labelText;
    RoutineHandle m_Playing;

    REFLECT(UIDiscussion, KuiPanel, m_spriteTitleProgress, m_spriteTitleResult, m_labelText)
};

}  // namespace Korvex
