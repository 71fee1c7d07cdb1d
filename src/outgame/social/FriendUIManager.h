#pragma once

#include "src/data/records/RecordsFwd.h"
#include "src/ui/registry/GameUISingleton.h"

namespace Korvex {

class UIAgeDialog;
class UIDialog;
class UIFriendConfirm;
class UIFriendFollow;
class UIFriendFollower;
class UIFriendMessage;
class UIFriendMessageList;
class UIFriendPanel;
class UIFriendSearch;
class UIInputDialog;

/// The friend screens' registry. It exists while the friend manager's object does: each screen and the shared message
/// box are made under the root the friend menu gives, or at the top when only the league screens use it, the first
/// time they are asked for. A screen whose object has gone is made again.
class FriendUIManager final : public GameUISingleton<FriendUIManager> {
public:
    void SetUIRoot(Ref<SceneObject> root) { m_uiRoot = std::move(root); }
    Ref<SceneObject> UIRoot() const { return m_uiRoot; }
    /// True while the friend menu takes its buttons.
    bool IsMainClose() const { return m_IsMainClose; }
    void SetIsMainClose(bool value) { m_IsMainClose = value; }

    Ref<UIFriendFollow> GetUIFriendFollow();
    Ref<UIFriendFollower> GetUIFriendFollower();
    Ref<UIFriendSearch> GetUIFriendSearch();
    Ref<UIFriendConfirm> GetUIFriendConfirm();
    Ref<UIFriendMessageList> GetUIFriendMessageList();
    Ref<UIFriendMessage> GetUIFriendMessage();
    Ref<UIInputDialog> GetUIInputDialog();
    Ref<UIDialog> GetUIDialog();
    Ref<UIAgeDialog> GetUIAgeDialog();
    /// Opens `user`'s order view under the root, its panels `depth` above the template's; `onClose` runs when it
    /// closes. The card is not shown.
    void ShowPlayerDetail(const UserAbstract& user, const CardPtr& card, int depth, Action onClose);

    /// The panel depths of the message screens: the list, its rows, the thread, its bubbles and its input bar.
    static constexpr int kMessageListDepth = 2002;
    static constexpr int kMessageDepth = 2005;

private:
    template <class T>
    Ref<T> Panel(Ref<T>& slot, bool setup);

    Ref<SceneObject> m_uiRoot;
    bool m_IsMainClose = true;
    Ref<UIFriendFollow> m_uiFriendFollow;
    Ref<UIFriendFollower> m_uiFriendFollower;
    Ref<UIFriendSearch> m_uiFriendSearch;
    Ref<UIFriendConfirm> m_uiFriendConfirm;
    Ref<UIFriendMessageList> m_uiFriendMessageList;
    Ref<UIFriendMessage> m_uiFriendMessage;
    Ref<UIInputDialog> m_uiInputDialog;
    Ref<UIDialog> m_uiDialog;
    Ref<UIAgeDialog> m_uiAgeDialog;

    REFLECT(FriendUIManager, SceneUI)
};

}  // namespace Korvex
