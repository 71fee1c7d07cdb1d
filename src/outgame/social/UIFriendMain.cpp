/*
 * Runs the friend menu: it fetches the counts, shows them with the badges and opens the lists, the
 * search and the messages. The menu and its lists share one flag in FriendUIManager, IsMainClose,
 * which is true while the menu takes its buttons. Opening a list sets it to false, and the list's
 * close callback redraws the counts and sets it back to true. While it is false, the menu's
 * buttons and Close do nothing. Messages take an extra step, a yes/no question and, if needed, an
 * approval request.
 */
#include "src/outgame/social/UIFriendMain.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/social/FriendManager.h"
#include "src/outgame/social/FriendNetworkManager.h"
#include "src/outgame/social/FriendUIManager.h"
#include "src/outgame/social/friends/UIFriendMessageList.h"
#include "src/outgame/social/friends/UIFriendUserList.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(UIFriendMain)

namespace {

// A count of 0 or less hides the label and leaves its text alone; 1 or more shows it with the
// number.
void ShowBadge(const Ref<Engine::Label>& label, int count) {
    if (!label) return;
    label->Object().SetActive(count >= 1);
    if (count >= 1) label->SetText(std::to_string(count));
}

}  // namespace

Ref<UIFriendMain> UIFriendMain::Instantiate(Ref<SceneObject> parent) {
    return UIFriendPanel::Instantiate<UIFriendMain>(std::move(parent));
}

void UIFriendMain::Initialize() {
    m_panel = Object().GetComponent<Engine::Panel>();
    if (m_panel) m_panel->SetDepth(kDepth);
}

void UIFriendMain::Open(Action onClose) {
    m_onClose = std::move(onClose);
    if (const Ref<FriendUIManager> screens = FriendUIManager::I()) {
        // The friend screens get this object as their root, and the flag starts out true, since
        // OpenList would otherwise refuse the first tap.
        screens->SetUIRoot(Ref<SceneObject>(&Object()));
        screens->SetIsMainClose(true);
    }
    if (UIManager::IsValid()) UIManager::I()->ShowConnectingScreen();
    if (!FriendNetworkManager::IsValid()) return;
    // The menu becomes visible only in the reply, after the connecting screen has gone, so
    // ApplyDisp draws from the friend info just requested.
    FriendNetworkManager::I()->RequestFriendInfo(Bind(this, [this] {
        if (UIManager::IsValid()) UIManager::I()->HideConnectingScreen();
        Object().SetActive(true);
        Show();
        if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
        ApplyDisp();
    }));
}

void UIFriendMain::ApplyDisp() {
    // Runs on opening and again after each list closes, because following or reading there can
    // change the numbers. Without friend info the two count labels keep their text, while a
    // missing user or badge record counts as 0 and hides the badges.
    const Ref<FriendManager> friends = FriendManager::I();
    const auto& info = friends ? friends->FriendInfo() : nullptr;
    if (info) {
        if (m_followCurrentLabel) {
            m_followCurrentLabel->SetText(Format("({0}/{1})", info->followSafeCount(), info->followMax));
        }
        if (m_followerCurrentLabel) {
            m_followerCurrentLabel->SetText(Format("({0}/{1})", info->followerSafeCount(), info->followerMax));
        }
    }
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const auto badge = data && data->User() ? data->User()->badge : nullptr;
    ShowBadge(m_messageBadgeLabel, badge ? badge->message : 0);
    ShowBadge(m_followerBadgeLabel, badge ? badge->follow : 0);
}

// The template can stay in this source file because the handlers below are its only users; a call
// from another file would find no definition to link.
template <class T>
void UIFriendMain::OpenList(Ref<T> list) {
    const Ref<FriendUIManager> screens = FriendUIManager::I();
    if (!screens || !screens->IsMainClose() || !list) return;
    // Lowered before the list opens, so a second tap on any of the menu's buttons is turned away
    // by the check above.
    screens->SetIsMainClose(false);
    list->Open(Bind(this, [this] {
        ApplyDisp();
        if (const Ref<FriendUIManager> registry = FriendUIManager::I()) registry->SetIsMainClose(true);
    }));
}

void UIFriendMain::OnPushFollow() {
    if (const Ref<FriendUIManager> screens = FriendUIManager::I()) OpenList(screens->GetUIFriendFollow());
}

void UIFriendMain::OnPushFollower() {
    if (const Ref<FriendUIManager> screens = FriendUIManager::I()) OpenList(screens->GetUIFriendFollower());
}

void UIFriendMain::OnPushSearch() {
    if (const Ref<FriendUIManager> screens = FriendUIManager::I()) OpenList(screens->GetUIFriendSearch());
}

void UIFriendMain::OnPushMessage() {
    const Ref<FriendUIManager> screens = FriendUIManager::I();
    const Ref<UIDialog> dialog = screens ? screens->GetUIDialog() : nullptr;
    // While the thread list is on its way (the birthday check, its request) or the message box is still fading out,
    // a second tap would queue a question behind the list, where neither could be answered or closed.
    if (!dialog || !screens->IsMainClose() || dialog->IsActive()) return;
    // The question is placed two depth steps above the menu so that it is drawn over it.
    dialog->SetDepth(Depth() + 2);
    const std::string text = MessageOr("FRIEND_MESSAGE_APPROVE", "");
    dialog->Open("", text, UIDialog::Type::YesNo, Bind(this, [this](UIDialog::Result result) {
                     if (result != UIDialog::Result::Yes) return;
                     const Ref<FriendManager> friends = FriendManager::I();
                     // A player who has already approved goes straight to the list after Yes.
                     // Otherwise the approval is requested first, and the list opens from that
                     // request's callback. Any answer but Yes leaves the menu as it was.
                     if (friends && friends->IsApproveMessageFlag()) {
                         OpenMessageList();
                     } else if (FriendNetworkManager::IsValid()) {
                         FriendNetworkManager::I()->RequestApproveMessage(Bind(this, &UIFriendMain::OpenMessageList));
                     }
                 }));
}

void UIFriendMain::OpenMessageList() {
    const Ref<FriendUIManager> screens = FriendUIManager::I();
    const Ref<UIFriendMessageList> list = screens ? screens->GetUIFriendMessageList() : nullptr;
    if (!list) return;
    // The same hand-over as in OpenList, but without asking IsMainClose again: OnPushMessage
    // checked it before putting the question.
    screens->SetIsMainClose(false);
    list->Open(Bind(this, [this] {
        ApplyDisp();
        if (const Ref<FriendUIManager> registry = FriendUIManager::I()) registry->SetIsMainClose(true);
    }));
}

void UIFriendMain::Close() {
    const Ref<FriendUIManager> screens = FriendUIManager::I();
    // The menu cannot close under an open list, whose close callback still has to redraw it.
    if (screens && !screens->IsMainClose()) return;
    // The caller's callback runs before the fade starts, so it must not count on the menu being
    // hidden already. It is moved into a local first, so the call does not depend on the member.
    if (const Action onClose = std::move(m_onClose)) onClose();
    if (m_dialogAnimationHelper) {
        m_dialogAnimationHelper->PlayBack(false, Bind(this, [this] { Hide(); }));
    } else {
        Hide();
    }
}

}  // namespace Korvex
