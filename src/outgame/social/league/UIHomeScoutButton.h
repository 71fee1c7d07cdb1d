#pragma once

#include "src/outgame/home/panels/UIHomePanel.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Korvex {

class KuiAnimationPlayer;
class UICardPackNegotiation;

/// The scout button over the league entry: it opens the scout screen of the card packs with the league screen hidden
/// behind it, and its back button closes it again.
class UIHomeScoutButton final : public UIHomePanel {
public:
    void Show() override;
    bool IsOpenScout() const { return static_cast<bool>(m_UICardPackNegotiation); }
    void OnClickedScout();
    void OnClickedBack();

private:
    void OnScoutClosed();

    Ref<KuiAnimationPlayer> m_KuiAnimationPlayer;
    Ref<Engine::Button> m_ScoutButton;
    Ref<Engine::Button> m_BackButton;
    Ref<UICardPackNegotiation> m_UICardPackNegotiation;

    REFLECT(UIHomeScoutButton, UIHomePanel, m_KuiAnimationPlayer, m_ScoutButton, m_BackButton, OnClickedScout,
            OnClickedBack)
};

}  // namespace Korvex
