#pragma once

#include "src/outgame/social/UIFriendPanel.h"

namespace Engine {
class Label;
class Panel;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;

/// The friend menu: how many the player follows and is followed by against their limits, the badges of new followers
/// and unread messages, and the way to the follow and follower lists, the search and the messages.
class UIFriendMain final : public UIFriendPanel {
public:
    static constexpr int kDepth = 2001;

    /// A hidden menu under `parent`.
    static Ref<UIFriendMain> Instantiate(Ref<SceneObject> parent);
    /// Opens the menu once the friend counts have come; `onClose` runs when it closes.
    void Open(Action onClose);
    void Close();
    void ApplyDisp();

    void OnPushFollow();
    void OnPushFollower();
    void OnPushSearch();
    void OnPushMessage();
    void OnPushClose() { Close(); }

protected:
    void Initialize() override;

private:
    /// A list opens only while the menu takes its buttons; its close brings them back.
    template <class T>
    void OpenList(Ref<T> list);
    void OpenMessageList();

    Ref<Engine::Label> m_followCurrentLabel;
    Ref<Engine::Label> m_followerCurrentLabel;
    Ref<Engine::Label> m_followerBadgeLabel;
    Ref<Engine::Label> m_messageBadgeLabel;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Ref<Engine::Panel> m_panel;
    Action m_onClose;

    REFLECT(UIFriendMain, UIFriendPanel, m_followCurrentLabel, m_followerCurrentLabel, m_followerBadgeLabel,
            m_messageBadgeLabel, m_dialogAnimationHelper, OnPushFollow, OnPushFollower, OnPushSearch, OnPushMessage,
            OnPushClose)
};

}  // namespace Korvex
