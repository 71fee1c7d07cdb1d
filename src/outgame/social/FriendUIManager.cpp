#include "src/outgame/social/FriendUIManager.h"

#include "src/outgame/social/UIFriendConfirm.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {

REGISTER(FriendUIManager)

Ref<UIFriendConfirm> FriendUIManager::GetUIFriendConfirm() {
    if (!m_uiFriendConfirm) m_uiFriendConfirm = UIFriendPanel::Instantiate<UIFriendConfirm>(m_uiRoot);
    return m_uiFriendConfirm;
}

Ref<UIDialog> FriendUIManager::GetUIDialog() {
    if (!m_uiDialog) {
        m_uiDialog = UIDialog::Instantiate(m_uiRoot);
        if (m_uiDialog && m_uiRoot) m_uiDialog->Object().ResetLocalTransform();
    }
    return m_uiDialog;
}

}  // namespace Korvex
