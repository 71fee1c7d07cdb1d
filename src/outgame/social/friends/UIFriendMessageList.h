#pragma once

#include <memory>
#include <vector>

#include "src/outgame/social/UIFriendPanel.h"

namespace Engine {
class Button;
class Label;
class ScrollView;
class Sprite;
class TextInput;
class Widget;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
struct MessageDetailModel;
struct MessageListModel;
struct UserAbstract;
class UIListAnimationHelper;
class UIOPlayerIconBase;

/// One thread of the message list: the partner or the management, the last message and its time, or the partner's
/// comment, and the unread count.
class UIFriendMessageListItem final : public Component {
public:
    static constexpr const char* kTemplate = "UIFriendMessageListItem";
    static constexpr float Height = 170.0F;

    void Setup(Callback<void(int)> onPushItem) { m_onPushItem = std::move(onPushItem); }
    void SetData(const MessageListModel* data, int index);
    void SetUserData(const UserAbstract& user);
    void SetManagementData();
    void OnPush();
    int Index() const { return m_index; }

private:
    Ref<SceneObject> m_playerRoot;
    Ref<SceneObject> m_userRoot;
    Ref<SceneObject> m_managementRoot;
    Ref<Engine::Label> m_nameLabel;
    Ref<SceneObject> m_messageRoot;
    Ref<Engine::Label> m_lastMassageLabel;
    Ref<Engine::Label> m_lastMassageTime;
    Ref<SceneObject> m_commentRoot;
    Ref<Engine::Label> m_commentLabel;
    Ref<Engine::Label> m_badgeLabel;
    Ref<UIOPlayerIconBase> m_playerIcon;
    int m_index = -1;
    Callback<void(int)> m_onPushItem;

    REFLECT(UIFriendMessageListItem, Component, m_playerRoot, m_userRoot, m_managementRoot, m_nameLabel, m_messageRoot,
            m_lastMassageLabel, m_lastMassageTime, m_commentRoot, m_commentLabel, m_badgeLabel, OnPush)
};

/// The message threads, those with unread messages first. A player without a registered birthday is asked for it
/// first; one who counts as under thirteen sees only the management's threads.
class UIFriendMessageList final : public UIFriendPanel {
public:
    void Open(Action onClose);
    void Close();
    void OnPushClose() { Close(); }
    void OnPushMessageItem(int index);
    void SortMessageItem();
    void OpenFriendMessage(int index);
    Ref<UIFriendMessageListItem> GetMessageItem(int index);
    void CheckRegistedBirthday(Action onComplete);
    void OpenInternal();

    const std::vector<Ref<UIFriendMessageListItem>>& Items() const { return m_messageItem; }

protected:
    void Initialize() override;

private:
    void BirthdayError(Action onComplete);

    Ref<SceneObject> m_enptyObject;
    Ref<SceneObject> m_birthdayObject;
    Ref<Engine::ScrollView> m_scrollView;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    bool m_isAnimation = false;
    Action m_onClose;
    std::vector<Ref<UIFriendMessageListItem>> m_messageItem;
    std::shared_ptr<UIListAnimationHelper> m_uiListAnimationHelper;
    bool m_IsDialogOpen = false;

    REFLECT(UIFriendMessageList, UIFriendPanel, m_enptyObject, m_birthdayObject, m_scrollView, m_dialogAnimationHelper,
            OnPushClose)
};

/// One message: on the player's side or the partner's, with the sender's leader or the management's mark, the text
/// as written and its time.
class UIFriendMessageItem final : public Component {
public:
    static constexpr const char* kTemplate = "UIFriendMessageItem";
    /// Room above and below the bubble.
    static constexpr int kMargin = 80;

    struct IconRoot {
        Ref<SceneObject> rootObject;
        Ref<SceneObject> managementRoot;
        Ref<SceneObject> playerIconRoot;
        Ref<UIOPlayerIconBase> playerIcon;
        Ref<Engine::Label> commentLabel;
        Ref<Engine::Label> timeStampLabel;
        Ref<Engine::Sprite> frameSprite;

        REFLECT_RECORD(IconRoot, void, rootObject, managementRoot, playerIconRoot, commentLabel, timeStampLabel,
                       frameSprite)
    };

    void SetData(const MessageListModel& thread, const MessageDetailModel& message);
    IconRoot& GetTargetItem(uint32_t senderId);
    int Height() const;
    bool IsVisible() const;
    bool IsMine() const { return m_currentRoot == &m_myIconRoot; }
    const IconRoot* Current() const { return m_currentRoot; }

private:
    Ref<Engine::Widget> m_rootWidget;
    IconRoot m_myIconRoot;
    IconRoot m_targetIconRoot;
    IconRoot* m_currentRoot = nullptr;

    REFLECT(UIFriendMessageItem, Component, m_rootWidget, m_myIconRoot, m_targetIconRoot)
};

/// A thread: the messages as bubbles, newest lowest, older pages loaded when the oldest comes into view, at most one
/// a second, and the input for a message of thirty characters. The management's threads are read only.
class UIFriendMessage final : public UIFriendPanel {
public:
    static constexpr float kRequestWait = 1.0F;

    void Open(Action onClose);
    void Close();
    void OnPushClose() { Close(); }
    void OnPushSend() { SendInputMessage(); }
    void OnChangeInput();
    void SendInputMessage();
    void SendUpdateMessage();
    void UpdateMessageItem();
    void SetupInput(bool isManage);
    Ref<UIFriendMessageItem> GetMessageItem(int index);

    const std::vector<Ref<UIFriendMessageItem>>& Items() const { return m_messageItem; }

protected:
    void OnPlayingUpdate() override;

private:
    void ShowNewest();

    Ref<SceneObject> m_enptyObject;
    Ref<Engine::ScrollView> m_scrollView;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Ref<Engine::Label> m_nameLabel;
    Ref<Engine::TextInput> m_uiInput;
    Ref<Engine::Button> m_uiInputButton;
    Ref<Engine::Button> m_sendButton;
    Action m_onClose;
    std::vector<Ref<UIFriendMessageItem>> m_messageItem;
    Ref<UIFriendMessageItem> m_lastMessageItem;
    double m_lastRequestWait = 0;
    bool m_isSendMessage = false;

    REFLECT(UIFriendMessage, UIFriendPanel, m_enptyObject, m_scrollView, m_dialogAnimationHelper, m_nameLabel,
            m_uiInput, m_uiInputButton, m_sendButton, OnPushClose, OnPushSend, OnChangeInput)
};

}  // namespace Korvex
