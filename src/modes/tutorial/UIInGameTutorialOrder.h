#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The order banner of a tutorial lesson: its title, its step and the successes so far as norma balls. The banner
/// holds three balls; the lessons count the successes.
class UIInGameTutorialOrder final : public KuiPanel {
public:
    /// The count at which the banner lacks its last ball.
    static constexpr int kLastBeforeFull = 2;

    int SuccessCount() const { return m_SuccessCount; }

protected:
    /// The banner's balls and header art, laid out for the lesson.
    void Initialize() override;

private:
    int m_SuccessCount = 0;

    REFLECT(UIInGameTutorialOrder, KuiPanel)
};

}  // namespace Korvex
