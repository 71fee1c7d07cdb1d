/*
 * Shows one message thread as a column of bubbles, with an input for writing to the partner.
 * Opening requests the selected thread through FriendNetworkManager, and the bubbles are then
 * built from the messages FriendManager holds. Opening, sending and loading older messages all end
 * in UpdateMessageItem, which refills a reusable list of bubbles and stacks them by height. That
 * rebuild also marks the last bubble, which the per-frame update watches to ask for the next older
 * page. Management threads use the same path with the input and send button disabled.
 */
#include "src/outgame/social/friends/UIFriendMessage.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/core/text/MessageManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/social/FriendHelper.h"
#include "src/outgame/social/FriendManager.h"
#include "src/outgame/social/FriendNetworkManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIFriendMessageItem, UIFriendMessageItem::IconRoot)
REGISTER(UIFriendMessage)

namespace {

using ExtensionMethod::SetActive;

/// The input's label in a management thread, where nothing can be written.
constexpr Color kReadOnlyColor{90.0F / 255.0F, 90.0F / 255.0F, 90.0F / 255.0F, 1.0F};

std::string Text(const char* key) {
    return MessageOr(key, "");
}

}  // namespace

// ---- a message

UIFriendMessageItem::IconRoot& UIFriendMessageItem::GetTargetItem(uint32_t senderId) {
    // Exactly one of the two sides is active after this. Without user data the sender cannot be
    // matched, so the message goes to the partner's side. The chosen side is kept in
    // m_currentRoot, which IsMine reads, so SetData calls this before it picks the leader.
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const bool mine = data && data->User() && data->User()->id == senderId;
    SetActive(m_myIconRoot.rootObject, mine);
    SetActive(m_targetIconRoot.rootObject, !mine);
    m_currentRoot = mine ? &m_myIconRoot : &m_targetIconRoot;
    return *m_currentRoot;
}

void UIFriendMessageItem::SetData(const MessageListModel& thread, const MessageDetailModel& message) {
    IconRoot& side = GetTargetItem(message.f);
    // The message as its writer typed it: plain text, wrapped inside the bubble.
    FriendHelper::SetPlainText(side.commentLabel, message.m);
    if (side.timeStampLabel) side.timeStampLabel->SetText(FriendHelper::GetLastMessageTimeStr(message.ts));
    // The bubble is sized from the label, so the text has to be set before this. A label 100 high
    // gives a frame of 140, puts the time stamp 70 + 16 = 86 below the frame's position, and makes
    // the whole item 140 + 80 = 220 high.
    if (side.frameSprite && side.commentLabel) {
        side.frameSprite->SetHeight(side.commentLabel->Height() + 40);
        if (side.timeStampLabel) {
            Vector3 position = side.timeStampLabel->Object().LocalPosition();
            position.y =
                side.frameSprite->Object().LocalPosition().y - static_cast<float>(side.frameSprite->Height()) / 2 - 16;
            side.timeStampLabel->Object().SetLocalPosition(position);
        }
    }
    const bool management = message.f == FriendManager::kManagementUserId;
    SetActive(side.managementRoot, management);
    SetActive(side.playerIconRoot, !management);
    if (!management) {
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        // The player's own leader comes from the global user data, the partner's from the thread.
        // Either may be null, and the icon helper is called all the same.
        const CardPtr leader = IsMine() ? (data && data->User() ? data->User()->leader : nullptr)
                                        : (thread.user ? thread.user->leader : nullptr);
        FriendHelper::SetPlayerIcon(side.playerIcon, side.playerIconRoot, leader);
    }
    if (m_rootWidget && side.frameSprite) m_rootWidget->SetHeight(side.frameSprite->Height() + kMargin);
}

// Counts as zero without a root widget, so such an item takes no room in the stack.
int UIFriendMessageItem::Height() const {
    return m_rootWidget ? m_rootWidget->Height() : 0;
}

bool UIFriendMessageItem::IsVisible() const {
    return m_rootWidget && m_rootWidget->IsVisible();
}

// ---- the thread

void UIFriendMessage::Open(Action onClose) {
    m_onClose = std::move(onClose);
    Hide();
    // Clearing the watched bubble keeps OnPlayingUpdate from asking for older messages until the
    // new thread's bubbles are built.
    m_lastMessageItem = nullptr;
    if (!FriendNetworkManager::IsValid()) return;
    FriendNetworkManager::I()->RequestMessageDetail(Bind(this, [this] {
        const Ref<FriendManager> friends = FriendManager::I();
        SetupInput(friends && friends->GetSelectMessageTargetUserId() == FriendManager::kManagementUserId);
        Show();
        if (m_uiInput) m_uiInput->SetValue("");
        SetActive(m_enptyObject, false);
        // The bubbles are built once the opening animation is through, or at once if there is none
        // to play. The scroll position is set after them because it depends on their extent.
        const Action opened = Bind(this, [this] {
            UpdateMessageItem();
            ShowNewest();
        });
        PlayOrCall(m_dialogAnimationHelper, opened);
    }));
}

void UIFriendMessage::ShowNewest() {
    UIHelper::ResetScrollView(m_scrollView);
    // The newest message stands lowest: the thread opens at its end.
    if (m_scrollView) m_scrollView->SetFraction(1.0F);
}

void UIFriendMessage::SetupInput(bool isManage) {
    if (m_uiInput) {
        m_uiInput->SetEnabled(!isManage);
        m_uiInput->SetLimit(FriendHelper::MAX_CHARA_LIMIT);
        m_uiInput->SetMultiline(true);
        if (const Ref<Engine::Label> label = m_uiInput->GetLabel()) {
            label->SetColor(isManage ? kReadOnlyColor : Color{1, 1, 1, 1});
        }
    }
    if (m_uiInputButton) m_uiInputButton->SetInteractable(!isManage);
    const Ref<FriendManager> friends = FriendManager::I();
    const MessageListModel* thread = friends ? friends->GetSelectMessageTargetUser() : nullptr;
    if (m_nameLabel) {
        m_nameLabel->SetText(isManage ? Text("FRIEND_MESSAGE_MANAGE_USER")
                                      : (thread && thread->user ? thread->user->name : std::string()));
    }
    // The send button depends on both the text and the kind of thread, so its state is worked out
    // again here.
    OnChangeInput();
}

void UIFriendMessage::OnChangeInput() {
    const Ref<FriendManager> friends = FriendManager::I();
    // With no FriendManager the thread is treated as read only, which keeps the send button
    // disabled.
    const bool manage = !friends || friends->GetSelectMessageTargetUserId() == FriendManager::kManagementUserId;
    if (m_sendButton) m_sendButton->SetInteractable(m_uiInput && !m_uiInput->GetValue().empty() && !manage);
}

void UIFriendMessage::SendInputMessage() {
    // One message is sent at a time: further pushes are ignored until either callback below clears
    // the flag.
    if (m_isSendMessage || !m_uiInput || !FriendNetworkManager::IsValid()) return;
    m_isSendMessage = true;
    FriendNetworkManager::I()->RequestMessageSend(m_uiInput->GetValue(),
                                                  Bind(this,
                                                       [this] {
                                                           m_isSendMessage = false;
                                                           if (m_uiInput) m_uiInput->SetValue("");
                                                           UpdateMessageItem();
                                                           ShowNewest();
                                                       }),
                                                  // The text stays in the input to be sent again.
                                                  Bind(this, [this] { m_isSendMessage = false; }));
}

// Lays the messages out from index 0 upwards. Each item is moved up by its own height before it is
// placed, so heights of 220 and 180 give y positions of 220 and 400. SetData must come before
// Height, which it changes.
void UIFriendMessage::UpdateMessageItem() {
    const Ref<FriendManager> friends = FriendManager::I();
    const MessageListModel* thread = friends ? friends->GetSelectMessageTargetUser() : nullptr;
    if (!friends || !thread) return;
    const auto& messages = friends->messageDetailModel();
    float sum = 0;
    for (size_t i = 0; i < messages.size(); ++i) {
        const Ref<UIFriendMessageItem> item = GetMessageItem(static_cast<int>(i));
        if (!item) return;
        item->Object().SetActive(true);
        item->SetData(*thread, messages[i]);
        sum += static_cast<float>(item->Height());
        item->Object().SetLocalPosition({0, sum, 0});
    }
    // Bubbles left from a longer thread are hidden and kept for reuse: with five bubbles and three
    // messages, indices 3 and 4 are switched off.
    for (size_t i = messages.size(); i < m_messageItem.size(); ++i) {
        if (m_messageItem[i]) m_messageItem[i]->Object().SetActive(false);
    }
    // The last message is the oldest and stands highest. Setting it here arms the next request for
    // older messages; an empty thread arms none.
    m_lastMessageItem = messages.empty() ? nullptr : m_messageItem[messages.size() - 1];
}

// Creates bubbles until the index exists, then returns the one there. An object without the item
// component is destroyed and not stored, so the list's indices keep matching the messages.
Ref<UIFriendMessageItem> UIFriendMessage::GetMessageItem(int index) {
    while (static_cast<int>(m_messageItem.size()) <= index) {
        const Ref<SceneObject> parent =
            m_scrollView ? Ref<SceneObject>(&m_scrollView->Object()) : Ref<SceneObject>(&Object());
        const Ref<SceneObject> created = UIFriendPanel::InstantiateObject(UIFriendMessageItem::kTemplate, parent);
        const Ref<UIFriendMessageItem> item =
            created ? created->GetComponent<UIFriendMessageItem>() : Ref<UIFriendMessageItem>{};
        if (!item) {
            if (created) Destroy(created);
            return nullptr;
        }
        created->SetLayerRecursively(parent->Layer());
        created->ResetLocalTransform();
        m_messageItem.push_back(item);
    }
    return m_messageItem[static_cast<size_t>(index)];
}

void UIFriendMessage::OnPlayingUpdate() {
    if (!m_lastMessageItem || Time::Scaled() <= m_lastRequestWait || !m_lastMessageItem->IsVisible()) return;
    // Cleared before the request, so one sighting of the oldest bubble asks once.
    // UpdateMessageItem arms it again.
    m_lastMessageItem = nullptr;
    SendUpdateMessage();
}

void UIFriendMessage::SendUpdateMessage() {
    const Ref<FriendManager> friends = FriendManager::I();
    if (!friends || friends->IsEndMessageFlag() || !FriendNetworkManager::IsValid()) return;
    if (m_scrollView) {
        m_scrollView->StopMoving();
        m_scrollView->SetEnabled(false);
    }
    // The wait counts from the request, not the answer: one sent at 12.0 holds back the next until
    // the scaled time is past 13.0.
    m_lastRequestWait = Time::Scaled() + kRequestWait;
    FriendNetworkManager::I()->RequestAddMessageDetail(Bind(this, [this] {
        if (m_scrollView) m_scrollView->SetEnabled(true);
        UpdateMessageItem();
    }));
}

void UIFriendMessage::Close() {
    const Action closed = Bind(this, [this] {
        // The callback is moved out of the member before it runs, so it may change m_onClose
        // without destroying itself. It runs before the panel is hidden.
        if (const Action onClose = std::move(m_onClose)) onClose();
        for (const Ref<UIFriendMessageItem>& item : m_messageItem) {
            if (item) item->Object().SetActive(false);
        }
        Hide();
    });
    PlayBackOrCall(m_dialogAnimationHelper, closed);
}

}  // namespace Korvex
