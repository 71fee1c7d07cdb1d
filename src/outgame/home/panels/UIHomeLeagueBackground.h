#pragma once

#include "src/outgame/home/panels/UIHomePanel.h"

namespace Korvex {

class AppUITexture;
class DialogAnimationHelper;

/// The full-screen picture behind the hub: the league's of the selected region's group, or the friend matches'.
class UIHomeLeagueBackground final : public UIHomePanel {
public:
    /// Starts shown, unless the group league's next region is due.
    void Setup() override;
    void SetHomeLeague();
    void SetFriend();
    void Open();
    void Close();

private:
    Ref<AppUITexture> m_bgTextre;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;

    REFLECT(UIHomeLeagueBackground, UIHomePanel, m_bgTextre, m_dialogAnimationHelper)
};

}  // namespace Korvex
