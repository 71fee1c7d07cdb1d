#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The on-screen button that opens the bench menu. A press opens it at once when the match allows a change now, or
/// reserves the request until it does; a small mark shows that a request is pending, and a second press withdraws it.
class UIInGameChangeButton final : public KuiPanel {
public:
    void Show() override;
    /// Offline, or with time left in an online match, and never in a career match.
    static bool CheckValid();
    bool IsShowUI() const;
    /// Ignored during a replay; a reserved request is carried out once a change is allowed.
    void SetEnable(bool isEnable);
    bool IsEnable() const { return m_isEnable; }
    bool IsReserve() const { return m_isReserve; }
    void OnPushButton();

protected:
    void Initialize() override {}
    void OnPlayingUpdate() override;

private:
    Ref<SceneObject> m_LbRequestIcon;
    Ref<SceneObject> m_RootHide;
    bool m_isEnable = false;
    bool m_isReserve = false;

    REFLECT(UIInGameChangeButton, KuiPanel, m_LbRequestIcon, m_RootHide, OnPushButton)
};

}  // namespace Korvex
