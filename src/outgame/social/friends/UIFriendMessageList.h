#pragma once

#include <memory>
#include <vector>

#include "src/outgame/social/UIFriendPanel.h"

namespace Engine {
class Label;
class ScrollView;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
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

}  // namespace Korvex
