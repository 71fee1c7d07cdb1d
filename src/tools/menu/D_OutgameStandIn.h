#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// A developers' button of the top menu: it puts the footer and the status header of the screens outside matches
/// over the menu, with the drop-down menu and the batting mode switch, so that they and the dialogs they open can be
/// tried without the scenes that own them.
class D_OutgameStandIn final : public Component {
public:
    void OnClickOpen();

private:
    /// Where the bars go; the menu's interface root.
    Ref<SceneObject> m_root;
    /// Hidden while the bars are up.
    Ref<SceneObject> m_menu;

    REFLECT(D_OutgameStandIn, Component, m_root, m_menu, OnClickOpen)
};

}  // namespace Korvex
