#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The box score that the result screen opens: a main page of the decisive players, and detail pages of every
/// batter's and pitcher's line of either team.
class UIInGameResultDetail final : public KuiPanel {
public:
    static constexpr const char* TEAM_FORMAT = "frame_name_{0}";
    static constexpr int DEFAULT_HEIGHT = 295;
    static constexpr int ELEMENT_HEIGHT = 54;

    /// Builds the main page at the first call; every call keeps the back callback.
    void Play(Action onBack);
    /// Back from the main page to the result screen.
    void OnClickBackMain();

protected:
    void Initialize() override {}

private:
    void SetupMainPage();

    Action m_OnBack;
    bool m_IsMainSetup = false;

    REFLECT(UIInGameResultDetail, KuiPanel, OnClickBackMain)
};

}  // namespace Korvex
