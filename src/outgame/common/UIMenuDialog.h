#pragma once

#include <memory>
#include <vector>

#include "src/ui/dialogs/UIDepthOfField.h"

namespace Engine {
class Button;
class Label;
class Panel;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class UIDialog;
class UIFriendMain;
class UIOpinionInputDialog;
class UIOptionDialog;
class UIUserPresentDialog;
class UIUserStatusDialog;
class UIWebViewDialog;
struct UserModel;

/// The main menu that the status header's menu button opens over any screen outside matches: news, friends, presents,
/// help, opinion, profile, options, player directory, achievements, return to title and close, with a present badge
/// and a friend badge. Each entry's dialog is made on first use as its child; the entries are usable again whenever one
/// closes.
class UIMenuDialog final : public UIDepthOfField {
public:
    static constexpr const char* kTemplate = "Menu/UIMenuDialog";
    static constexpr const char* kFriendManagerTemplate = "Prefabs/Manager/FriendManager";
    static constexpr int kDepth = 2000;
    static constexpr float kAchievementDelay = 1.0F;

    /// A hidden menu under `parent`.
    static Ref<UIMenuDialog> Instantiate(Ref<SceneObject> parent);

    void Show() override;
    void Open() override;
    void Close() override;
    void EnableButtons(bool enabled);
    void CloseWebView();
    void OnUpdateUser(std::shared_ptr<UserModel> user, bool forDebug);

    void OnClickNews();
    void OnClickHelp();
    void OnClickFriend();
    void OnClickStatus();
    void OnClickPresent();
    void OnClickOption();
    void OnClickOpinion();
    void OnClickPlayer();
    void OnClickAchievement();
    void ShowAchievement();
    void OnClickTitle();
    void OnClickClose();

    Ref<UIUserPresentDialog> PresentDialog();
    Ref<UIUserStatusDialog> StatusDialog();
    Ref<UIOptionDialog> OptionDialog();
    Ref<UIWebViewDialog> WebViewDialog() const { return m_webViewDialog; }

    /// Runs when the closing animation has ended.
    Action OnClosed;

    void OnEnabled() override;
    void OnStarted() override;
    void OnDestroyed() override;

protected:
    void Initialize() override;
    void OnLateUpdate() override;

private:
    Ref<UIWebViewDialog> MakeWebView();
    Ref<UIDialog> Dialog();
    Ref<SceneObject> CreateFriendManager();
    Routine DelayAction(float delayTime, Action onComplete);

    Ref<UIUserPresentDialog> m_presentDialog;
    Ref<UIUserStatusDialog> m_statusDialog;
    Ref<UIFriendMain> m_friendDialog;
    Ref<UIOptionDialog> m_optionDialog;
    Ref<UIWebViewDialog> m_webViewDialog;
    Ref<UIDialog> m_dialog;
    Ref<UIOpinionInputDialog> m_OpinionInputDialog;
    Ref<Engine::Panel> m_panel;
    Ref<Engine::Label> m_presentBadge;
    Ref<Engine::Label> m_friendBadge;
    std::vector<Ref<Engine::Button>> m_buttons;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    bool m_destroyWebView = false;

    REFLECT(UIMenuDialog, UIDepthOfField, m_panel, m_presentBadge, m_friendBadge, m_buttons, m_dialogAnimationHelper,
            OnClickNews, OnClickHelp, OnClickFriend, OnClickStatus, OnClickPresent, OnClickOption, OnClickOpinion,
            OnClickPlayer, OnClickAchievement, OnClickTitle, OnClickClose)
};

}  // namespace Korvex
