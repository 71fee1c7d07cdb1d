/*
 * Shows the friend message threads as pooled rows, unread threads first, and opens the chosen one.
 * Open hides the panel, settles the birthday question, requests the message list and only then
 * lets OpenInternal show the screen. Rows are filled from the thread array held by FriendManager,
 * and each row carries its thread's index in that array, so a push leads back to the right thread
 * whatever row it sits in. m_isAnimation blocks pushes while the screen opens or closes, and
 * m_IsDialogOpen lets Close take effect once per opening.
 */
#include "src/outgame/social/friends/UIFriendMessageList.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/social/FriendHelper.h"
#include "src/outgame/social/FriendManager.h"
#include "src/outgame/social/FriendNetworkManager.h"
#include "src/outgame/social/FriendUIManager.h"
#include "src/outgame/social/friends/UIFriendMessage.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/dialogs/shop/UIAgeDialog.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIFriendMessageListItem)
REGISTER(UIFriendMessageList)

namespace {

using ExtensionMethod::SetActive;

constexpr int kListAnimationCapacity = 20;
// Passed to the list animation when the rows slide in after the screen has opened.
constexpr float kSlideFromX = 800;

std::string Text(const char* key) {
    return MessageOr(key, "");
}

}  // namespace

// ---- a thread row

void UIFriendMessageListItem::SetData(const MessageListModel* data, int index) {
    // The index is stored before any early return, so OnPush reports it even for a row without
    // data.
    m_index = index;
    // Without data or a user there is no name or icon to show, so such a row takes the management
    // look, just like a thread flagged as management.
    if (!data || !data->user || data->manageFlag) {
        SetManagementData();
    } else {
        SetUserData(*data->user);
    }
    if (m_badgeLabel) {
        // A thread with ur 3 shows the badge with "3"; with ur 0, or without data, the badge is
        // switched off and its old text stays unseen.
        const bool unread = data && data->ur > 0;
        m_badgeLabel->Object().SetActive(unread);
        if (unread) m_badgeLabel->SetText(std::to_string(data->ur));
    }
    if (!data) return;
    // A thread with no message yet shows the partner's own comment in place of a last message. The
    // two roots are switched as opposites, so a reused row never shows both.
    const bool comment = data->m.empty() && data->user;
    SetActive(m_commentRoot, comment);
    SetActive(m_messageRoot, !comment);
    if (comment) {
        FriendHelper::SetPlainText(m_commentLabel, data->user->appealComment);
    } else {
        FriendHelper::SetPlainText(m_lastMassageLabel, data->m);
        if (m_lastMassageTime) m_lastMassageTime->SetText(FriendHelper::GetLastMessageTimeStr(data->ts));
    }
}

// Sets all three roots, as does SetManagementData, because a pooled row may have shown the other
// kind of thread before.
void UIFriendMessageListItem::SetUserData(const UserAbstract& user) {
    SetActive(m_playerRoot, true);
    FriendHelper::SetPlayerIcon(m_playerIcon, m_playerRoot, user.leader);
    SetActive(m_userRoot, true);
    SetActive(m_managementRoot, false);
    if (m_nameLabel) m_nameLabel->SetText(user.name);
}

void UIFriendMessageListItem::SetManagementData() {
    SetActive(m_playerRoot, false);
    SetActive(m_userRoot, false);
    SetActive(m_managementRoot, true);
    if (m_nameLabel) m_nameLabel->SetText(Text("FRIEND_MESSAGE_MANAGE_USER"));
}

void UIFriendMessageListItem::OnPush() {
    if (m_onPushItem) m_onPushItem(m_index);
}

// ---- the list

void UIFriendMessageList::Initialize() {
    m_uiListAnimationHelper = std::make_shared<UIListAnimationHelper>(kListAnimationCapacity);
}

// The panel stays hidden until the message list has arrived, since OpenInternal is what shows it.
// onClose is kept in m_onClose until Close has played its animation.
void UIFriendMessageList::Open(Action onClose) {
    m_onClose = std::move(onClose);
    Hide();
    CheckRegistedBirthday(Bind(this, [this] {
        // Checked here and not at the start of Open, because the birthday dialog may let this run
        // much later.
        if (!FriendNetworkManager::IsValid()) return;
        FriendNetworkManager::I()->RequestMessageList(Bind(this, &UIFriendMessageList::OpenInternal));
    }));
    m_IsDialogOpen = true;
}

// Runs onComplete at once if a birthday is registered or no dialog is available. Otherwise it
// waits for the age dialog, whose error and second callback both go through BirthdayError, which
// also ends in onComplete.
void UIFriendMessageList::CheckRegistedBirthday(Action onComplete) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (data && data->User() && data->User()->isRegistedBirthday()) {
        onComplete();
        return;
    }
    const Ref<FriendUIManager> screens = FriendUIManager::I();
    const Ref<UIAgeDialog> dialog = screens ? screens->GetUIAgeDialog() : nullptr;
    if (!dialog) {
        onComplete();
        return;
    }
    dialog->Open("", "", true,
                 Bind(this,
                      [this, onComplete](bool error) {
                          if (error) {
                              BirthdayError(onComplete);
                          } else {
                              onComplete();
                          }
                      }),
                 Bind(this, [this, onComplete] { BirthdayError(onComplete); }));
}

// Shows the error notice and continues with onComplete once it is answered, whatever the result.
// Without a dialog it continues directly, so the caller is not left waiting.
void UIFriendMessageList::BirthdayError(Action onComplete) {
    const Ref<FriendUIManager> screens = FriendUIManager::I();
    const Ref<UIDialog> dialog = screens ? screens->GetUIDialog() : nullptr;
    if (!dialog) {
        onComplete();
        return;
    }
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Alert, 1.0F, false);
    dialog->SetDepth(Depth() + 2);
    dialog->Open("", Text("FRIEND_MESSAGE_REGISTE_BIRTHDAY_ERROR"), UIDialog::Type::Ok,
                 [onComplete](UIDialog::Result) { onComplete(); });
}

void UIFriendMessageList::OpenInternal() {
    Show();
    m_isAnimation = true;
    const Ref<FriendManager> friends = FriendManager::I();
    // With no friend manager there are no threads to list either, so that case shows the empty
    // notice too.
    SetActive(m_enptyObject, !friends || friends->messageListArray().empty());
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // Missing user data is treated like a player under thirteen: the notice is shown in both
    // cases.
    SetActive(m_birthdayObject, !data || !data->User() || data->User()->isLessThanThirteen());
    // Runs when the opening animation is done. Rows are filled before Play, because
    // SortMessageItem is what adds them to the list animation, and the scroll view is reset once
    // its rows are in place.
    const Action opened = Bind(this, [this] {
        m_isAnimation = false;
        SortMessageItem();
        if (m_uiListAnimationHelper)
            m_uiListAnimationHelper->Play(kSlideFromX, UIListAnimationHelper::SpeedType::Normal);
        UIHelper::ResetScrollView(m_scrollView);
    });
    PlayOrCall(m_dialogAnimationHelper, opened);
    m_IsDialogOpen = true;
}

// Refills the rows from the current threads. It serves both the opening and the callback given to
// the thread screen, and it only queues rows for the animation without playing it.
void UIFriendMessageList::SortMessageItem() {
    if (m_uiListAnimationHelper) m_uiListAnimationHelper->Clear(true);
    const Ref<FriendManager> friends = FriendManager::I();
    if (!friends) return;
    const auto& threads = friends->messageListArray();
    int row = 0;
    // Two passes over the same array put unread threads first and keep the array's order within
    // each group. Threads with ur 0, 3, 0, 1 land in rows as threads 1, 3, 0, 2.
    for (const bool unread : {true, false}) {
        for (size_t i = 0; i < threads.size(); ++i) {
            if ((threads[i].ur > 0) != unread) continue;
            const Ref<UIFriendMessageListItem> item = GetMessageItem(row++);
            // Creation can fail only when the row lies past the end of the pool, so by then each
            // pooled row has been refilled and no stale one is left to hide.
            if (!item) return;
            item->Object().SetActive(true);
            // Hands over the thread's place in the array, not the row number, since the two differ
            // once unread threads move up. The row keeps this index but not the pointer.
            item->SetData(&threads[i], static_cast<int>(i));
            if (m_uiListAnimationHelper) m_uiListAnimationHelper->Add(Ref<SceneObject>(&item->Object()));
        }
    }
    // Rows of an earlier, longer list would still show old threads and open the wrong one.
    for (size_t i = static_cast<size_t>(row); i < m_messageItem.size(); ++i) {
        if (m_messageItem[i]) m_messageItem[i]->Object().SetActive(false);
    }
}

// Grows the pool until the index exists, then returns that row. Returns null if the template can't
// be instantiated or lacks the item component; the half-made object is destroyed and not pooled.
Ref<UIFriendMessageListItem> UIFriendMessageList::GetMessageItem(int index) {
    while (static_cast<int>(m_messageItem.size()) <= index) {
        const Ref<SceneObject> parent =
            m_scrollView ? Ref<SceneObject>(&m_scrollView->Object()) : Ref<SceneObject>(&Object());
        const Ref<SceneObject> created = UIFriendPanel::InstantiateObject(UIFriendMessageListItem::kTemplate, parent);
        const Ref<UIFriendMessageListItem> item =
            created ? created->GetComponent<UIFriendMessageListItem>() : Ref<UIFriendMessageListItem>{};
        if (!item) {
            if (created) Destroy(created);
            return nullptr;
        }
        created->SetLayerRecursively(parent->Layer());
        created->ResetLocalTransform();
        // Rows are stacked downwards by pool position: row 0 at y 0, row 1 at -170, row 2 at -340.
        // Sorting changes what a row shows and never where it stands, so this is set once.
        created->SetLocalPosition({0, -UIFriendMessageListItem::Height * static_cast<float>(m_messageItem.size()), 0});
        item->Setup(Bind(this, &UIFriendMessageList::OnPushMessageItem));
        m_messageItem.push_back(item);
    }
    return m_messageItem[static_cast<size_t>(index)];
}

void UIFriendMessageList::OnPushMessageItem(int index) {
    if (m_isAnimation) return;
    const Ref<FriendManager> friends = FriendManager::I();
    // The index was stored when the row was filled, so it is checked against the array as it is
    // now.
    if (!friends || index < 0 || index >= static_cast<int>(friends->messageListArray().size())) return;
    // Until message approval is given, a thread with a player first asks for it; management
    // threads open without the question. Only a Yes sends the request, and the thread opens from
    // that request's callback.
    if (!friends->IsApproveMessageFlag() && !friends->messageListArray()[static_cast<size_t>(index)].manageFlag) {
        const Ref<FriendUIManager> screens = FriendUIManager::I();
        const Ref<UIDialog> dialog = screens ? screens->GetUIDialog() : nullptr;
        if (!dialog) return;
        const Ref<Engine::Panel> panel = m_scrollView ? m_scrollView->GetPanel() : nullptr;
        // Measured from the scroll view's own panel if it has one: a panel depth of 12 puts the
        // dialog at 14.
        dialog->SetDepth((panel ? panel->Depth() : Depth()) + 2);
        dialog->Open("", Text("FRIEND_MESSAGE_USER_APPROVE"), UIDialog::Type::YesNo,
                     Bind(this, [this, index](UIDialog::Result result) {
                         if (result != UIDialog::Result::Yes || !FriendNetworkManager::IsValid()) return;
                         FriendNetworkManager::I()->RequestApproveMessage(
                             Bind(this, [this, index] { OpenFriendMessage(index); }));
                     }));
        return;
    }
    OpenFriendMessage(index);
}

void UIFriendMessageList::OpenFriendMessage(int index) {
    const Ref<FriendManager> friends = FriendManager::I();
    const Ref<FriendUIManager> screens = FriendUIManager::I();
    if (!friends || !screens) return;
    // The target must be selected before the thread screen opens, because Open is given only a
    // callback and no index.
    friends->SelectMessageTargetUser(index);
    if (const Ref<UIFriendMessage> thread = screens->GetUIFriendMessage()) {
        thread->Open(Bind(this, &UIFriendMessageList::SortMessageItem));
    }
}

void UIFriendMessageList::Close() {
    if (!m_IsDialogOpen) return;
    m_IsDialogOpen = false;
    // Set before the animation starts, so that rows ignore pushes while the screen is closing.
    m_isAnimation = true;
    const Action closed = Bind(this, [this] {
        m_isAnimation = false;
        // The callback is taken out of the field before it runs, and it runs before the rows are
        // switched off and the panel is hidden.
        if (const Action onClose = std::move(m_onClose)) onClose();
        for (const Ref<UIFriendMessageListItem>& item : m_messageItem) {
            if (item) item->Object().SetActive(false);
        }
        Hide();
    });
    PlayBackOrCall(m_dialogAnimationHelper, closed);
}

}  // namespace Korvex
