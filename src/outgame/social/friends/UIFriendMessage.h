#pragma once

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
class UIOPlayerIconBase;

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
