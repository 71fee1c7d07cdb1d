#pragma once

#include "src/ui/registry/GameUISingleton.h"

namespace Korvex {

class UIDialog;
class UIFriendConfirm;
class UIFriendPanel;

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

    Ref<UIFriendConfirm> GetUIFriendConfirm();
    Ref<UIDialog> GetUIDialog();

private:
    Ref<SceneObject> m_uiRoot;
    bool m_IsMainClose = true;
    Ref<UIFriendConfirm> m_uiFriendConfirm;
    Ref<UIDialog> m_uiDialog;

    REFLECT(FriendUIManager, SceneUI)
};

}  // namespace Korvex
