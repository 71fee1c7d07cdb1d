/*
 * Swaps the menu for the footer and the status header, both created under one root and then
 * opened. Without a root it returns before hiding anything, so the menu stays usable.
 */
#include "src/tools/D_OutgameStandIn.h"

#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/common/UIUserStatusHeader.h"

namespace Korvex {

REGISTER(D_OutgameStandIn)

namespace {

/// Above the menu's own panels.
constexpr int kBarDepth = 100;

}  // namespace

void D_OutgameStandIn::OnClickOpen() {
    if (!m_root) return;
    if (m_menu) m_menu->SetActive(false);
    Object().SetActive(false);
    const Ref<UIGlobalFooter> footer = UIGlobalFooter::Instantiate(m_root, {});
    if (footer) footer->SetDepth(kBarDepth);
    // The callback looks the footer up when it runs instead of keeping the one made above, so it
    // does nothing if there is none by then.
    UIUserStatusHeader::Instantiate(m_root, Bind(this, [] {
                                        if (const Ref<UIGlobalFooter> bar = UIGlobalFooter::Instance())
                                            bar->OnClickedScout();
                                    }));
    UIGlobalFooter::Open();
    UIUserStatusHeader::Open();
}

}  // namespace Korvex
