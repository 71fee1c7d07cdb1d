/*
 * Creates the friend screens and dialogs when first asked for and hands out the same ones
 * afterwards. The panel getters share `Panel`, while the dialogs are made by their own classes.
 * Everything is made under `m_uiRoot` as it stands at that moment, so the root has to be set
 * before the first getter call.
 */
#include "src/outgame/social/FriendUIManager.h"

#include "src/outgame/social/FriendHelper.h"
#include "src/outgame/social/UIFriendConfirm.h"
#include "src/outgame/social/friends/UIFriendMessage.h"
#include "src/outgame/social/friends/UIFriendMessageList.h"
#include "src/outgame/social/friends/UIFriendUserList.h"
#include "src/ui/dialogs/SmallDialogs.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/dialogs/shop/UIAgeDialog.h"

namespace Korvex {

REGISTER(FriendUIManager)

template <class T>
Ref<T> FriendUIManager::Panel(Ref<T>& slot, bool setup) {
    // `Setup` runs once for each object made, not on every call. If `Instantiate` yields nothing
    // the slot stays empty, and the next call tries again.
    if (!slot) {
        slot = UIFriendPanel::Instantiate<T>(m_uiRoot);
        if (slot && setup) slot->Setup();
    }
    return slot;
}

Ref<UIFriendFollow> FriendUIManager::GetUIFriendFollow() {
    return Panel(m_uiFriendFollow, true);
}

Ref<UIFriendFollower> FriendUIManager::GetUIFriendFollower() {
    return Panel(m_uiFriendFollower, true);
}

Ref<UIFriendSearch> FriendUIManager::GetUIFriendSearch() {
    return Panel(m_uiFriendSearch, true);
}

Ref<UIFriendConfirm> FriendUIManager::GetUIFriendConfirm() {
    return Panel(m_uiFriendConfirm, false);
}

Ref<UIFriendMessageList> FriendUIManager::GetUIFriendMessageList() {
    // Read before `Panel` fills the slot: afterwards a new list could not be told from an old one,
    // and only a new one gets its depth here.
    const bool made = !m_uiFriendMessageList;
    const Ref<UIFriendMessageList> list = Panel(m_uiFriendMessageList, true);
    if (list && made) list->SetDepth(kMessageListDepth);
    return list;
}

Ref<UIFriendMessage> FriendUIManager::GetUIFriendMessage() {
    const bool made = !m_uiFriendMessage;
    const Ref<UIFriendMessage> thread = Panel(m_uiFriendMessage, true);
    if (thread && made) thread->SetDepth(kMessageDepth);
    return thread;
}

Ref<UIInputDialog> FriendUIManager::GetUIInputDialog() {
    if (!m_uiInputDialog) m_uiInputDialog = UIInputDialog::Instantiate(m_uiRoot);
    return m_uiInputDialog;
}

Ref<UIDialog> FriendUIManager::GetUIDialog() {
    if (!m_uiDialog) {
        m_uiDialog = UIDialog::Instantiate(m_uiRoot);
        if (m_uiDialog && m_uiRoot) m_uiDialog->Object().ResetLocalTransform();
    }
    return m_uiDialog;
}

Ref<UIAgeDialog> FriendUIManager::GetUIAgeDialog() {
    if (!m_uiAgeDialog) {
        m_uiAgeDialog = UIAgeDialog::Instantiate(m_uiRoot);
        // 2002 + 2 gives 2004, which lies above the message list and below the thread at 2005.
        if (m_uiAgeDialog) m_uiAgeDialog->SetDepth(kMessageListDepth + 2);
    }
    return m_uiAgeDialog;
}

void FriendUIManager::ShowPlayerDetail(const UserAbstract& user, const CardPtr& /*card*/, int depth, Action onClose) {
    FriendHelper::ShowOtherOrder(m_uiRoot, user, depth, std::move(onClose));
}

}  // namespace Korvex
