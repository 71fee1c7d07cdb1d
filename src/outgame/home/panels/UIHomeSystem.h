#pragma once

#include "src/outgame/home/panels/UIHomePanel.h"

namespace Korvex {

class UIGlobalFooter;
class UIUserStatusHeader;

/// Holds the one status header and the one footer of the hub, and slides them in and out with the main menu.
class UIHomeSystem final : public UIHomePanel {
public:
    /// Shows the panel and slides the header, the footer and the shop button in.
    void Open();
    /// Slides them out; the panel itself stays shown.
    void Close();
    /// The header's shop button takes presses exactly while a footer window covers the hub.
    void OnOverlapWindow(bool isOverlap);

    Ref<UIUserStatusHeader> GetUIUserStatusHeader() const { return m_uiStatusHeader; }
    Ref<UIGlobalFooter> GetUIGlobalFooter() const { return m_uiGlobalFooter; }

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    /// The header and the footer in or out.
    void SlideBars(bool in);

    Ref<SceneObject> m_headerRoot;
    Ref<SceneObject> m_footerRoot;
    Ref<SceneObject> m_shopButtonAnimationRoot;
    Ref<SceneObject> m_shopButtonRoot;
    Ref<KuiAnimationPlayer> m_animationPlayer;
    Ref<UIUserStatusHeader> m_uiStatusHeader;
    Ref<UIGlobalFooter> m_uiGlobalFooter;

    REFLECT(UIHomeSystem, UIHomePanel, m_headerRoot, m_footerRoot, m_shopButtonAnimationRoot, m_shopButtonRoot,
            m_animationPlayer)
};

}  // namespace Korvex
