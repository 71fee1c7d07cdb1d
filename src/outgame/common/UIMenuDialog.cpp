/*
 * Runs the menu window whose entries open dialogs, ask for a scene jump, show achievements or
 * return to the title. Most dialogs are created under this object on first use and kept, while the
 * browser is destroyed after each closing. Closing callbacks switch the entry buttons back on.
 * User updates arrive through `onUpdateUserModel`, subscribed in `Initialize` and dropped in
 * `OnDestroyed`, and feed the present and friend badges.
 */
#include "src/outgame/common/UIMenuDialog.h"

#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/scene/DugoutSceneParam.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/scene/GameScene.h"
#include "src/game/scene/System.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/account/AchievementMessages.h"
#include "src/outgame/common/UIOptionDialog.h"
#include "src/outgame/common/profile/UIUserPresentDialog.h"
#include "src/outgame/common/profile/UIUserStatusDialog.h"
#include "src/outgame/dugout/DugoutDirector.h"
#include "src/outgame/social/UIFriendMain.h"
#include "src/platform/host/NetworkNative.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/dialogs/UIOpinionInputDialog.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(UIMenuDialog)

namespace {

// Zero or less hides the badge and leaves its old text in place; 3 shows it with the text "3". The
// label must not be null, which `OnUpdateUser` checks beforehand.
void SetBadge(const Ref<Engine::Label>& badge, int count) {
    badge->Object().SetActive(count >= 1);
    if (count >= 1) badge->SetText(Format("{0}", count));
}

}  // namespace

Ref<UIMenuDialog> UIMenuDialog::Instantiate(Ref<SceneObject> parent) {
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<UIMenuDialog> menu = ResourceManager::I()->Instantiate<UIMenuDialog>(IO::Category::UI, kTemplate);
    if (!menu) {
        Engine::Log::Error(std::string("the menu's template is missing: ") + kTemplate);
        return nullptr;
    }
    // The menu is created without a parent and attached afterwards, keeping the template's local
    // values, so its layout is taken relative to `parent`.
    menu->Object().SetParent(parent, Keep::LocalValues);
    return menu;
}

void UIMenuDialog::Initialize() {
    UIDepthOfField::Initialize();
    if (GlobalDataManager::IsValid()) {
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        data->onUpdateUserModel.Add(this, &UIMenuDialog::OnUpdateUser);
        // The event only reports later changes, so the present user is fed in by hand to fill the
        // badges at once.
        OnUpdateUser(data->User(), false);
    }
}

// Buttons left off by an earlier action, such as `OnClickPlayer`, work again whenever the object
// is enabled.
void UIMenuDialog::OnEnabled() {
    KuiPanel::OnEnabled();
    EnableButtons(true);
}

void UIMenuDialog::OnStarted() {
    if (m_panel) m_panel->SetDepth(kDepth);
}

// Carries out the destruction that `CloseWebView` asked for. Clearing the reference makes
// `MakeWebView` build a new browser for the next news or help page.
void UIMenuDialog::OnLateUpdate() {
    if (!m_destroyWebView) return;
    if (m_webViewDialog) DestroyImmediate(m_webViewDialog->Object());
    m_webViewDialog = nullptr;
    m_destroyWebView = false;
}

void UIMenuDialog::OnDestroyed() {
    // Removes the subscription made in `Initialize`, so that the event no longer calls into this
    // object.
    if (GlobalDataManager::IsValid()) GlobalDataManager::I()->onUpdateUserModel.RemoveAll(this);
    UIDepthOfField::OnDestroyed();
}

void UIMenuDialog::Show() {
    UIDepthOfField::Show();
    Open();
}

// Can be called directly as well as through `Show`: the panel is shown here only if it isn't
// already.
void UIMenuDialog::Open() {
    if (!IsShow()) KuiPanel::Show();
    UIDepthOfField::Open();
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
}

// With an animation helper, the panel is hidden and `OnClosed` raised only after the animation has
// played back, while the depth-of-field part starts closing at once. Without one, hiding and
// `OnClosed` come first, in the same call.
void UIMenuDialog::Close() {
    if (m_dialogAnimationHelper) {
        m_dialogAnimationHelper->PlayBack(false, Bind(this, [this] {
                                              KuiPanel::Hide();
                                              if (OnClosed) OnClosed();
                                          }));
    } else {
        KuiPanel::Hide();
        if (OnClosed) OnClosed();
    }
    UIDepthOfField::Close();
}

void UIMenuDialog::EnableButtons(bool enabled) {
    for (const Ref<Engine::Button>& button : m_buttons) {
        if (button) button->SetInteractable(enabled);
    }
}

// Updates neither badge unless both labels exist. The friend badge adds messages and follows, so 2
// messages and 3 follows show 5; a user without badge data counts as 0 and hides it.
void UIMenuDialog::OnUpdateUser(std::shared_ptr<UserModel> user, bool /*forDebug*/) {
    if (!user || !m_presentBadge || !m_friendBadge) return;
    SetBadge(m_presentBadge, user->presentNum);
    SetBadge(m_friendBadge, user->badge ? user->badge->message + user->badge->follow : 0);
}

// The entries' dialogs.

Ref<UIUserPresentDialog> UIMenuDialog::PresentDialog() {
    if (!m_presentDialog) {
        m_presentDialog = UIUserPresentDialog::Instantiate(Ref<SceneObject>(Object()));
        // Kept inactive after creation, so that merely making the dialog doesn't show it before
        // `Open`.
        if (m_presentDialog) m_presentDialog->Object().SetActive(false);
    }
    return m_presentDialog;
}

Ref<UIUserStatusDialog> UIMenuDialog::StatusDialog() {
    if (!m_statusDialog) m_statusDialog = UIUserStatusDialog::Instantiate(Ref<SceneObject>(Object()));
    return m_statusDialog;
}

Ref<UIOptionDialog> UIMenuDialog::OptionDialog() {
    if (!m_optionDialog) {
        m_optionDialog = UIOptionDialog::Instantiate(Ref<SceneObject>(Object()));
        // `Init` runs once, at creation; later openings reuse the initialised dialog.
        if (m_optionDialog) m_optionDialog->Init();
    }
    return m_optionDialog;
}

// News and help share this one browser.
Ref<UIWebViewDialog> UIMenuDialog::MakeWebView() {
    if (!m_webViewDialog) m_webViewDialog = UIWebViewDialog::Instantiate(Ref<SceneObject>(Object()));
    return m_webViewDialog;
}

Ref<UIDialog> UIMenuDialog::Dialog() {
    if (!m_dialog) {
        m_dialog = UIDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_dialog) m_dialog->Object().ResetLocalTransform();
        // Puts the question one level above the menu, for example 101 over a panel at 100. The
        // depth is read only at creation, so a later change to the panel's depth is not followed.
        if (m_dialog && m_panel) m_dialog->SetDepth(m_panel->Depth() + 1);
    }
    return m_dialog;
}

// Makes a new object on every call and keeps no reference to it. The caller owns the result and
// has to destroy it, on failure as well as when its dialog closes.
Ref<SceneObject> UIMenuDialog::CreateFriendManager() {
    const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(kFriendManagerTemplate);
    if (!source) {
        Engine::Log::Error(std::string("the friend manager's template is missing: ") + kFriendManagerTemplate);
        return nullptr;
    }
    return Engine::Instantiate(source);
}

// Called by the browser as it closes, so the browser is only marked here. Destroying it at once
// would remove the object whose callback is still running; `OnLateUpdate` does it later.
void UIMenuDialog::CloseWebView() {
    EnableButtons(true);
    m_destroyWebView = true;
}

// The entries.

void UIMenuDialog::OnClickNews() {
    if (const Ref<UIWebViewDialog> browser = MakeWebView()) browser->OpenNews(Bind(this, &UIMenuDialog::CloseWebView));
}

void UIMenuDialog::OnClickHelp() {
    if (const Ref<UIWebViewDialog> browser = MakeWebView()) browser->OpenHelp(Bind(this, &UIMenuDialog::CloseWebView));
}

// The friend manager lives exactly as long as one opening of the dialog: it is made before `Open`
// and captured by the closing callback, which destroys it. The dialog itself is kept for the next
// time.
void UIMenuDialog::OnClickFriend() {
    const Ref<SceneObject> manager = CreateFriendManager();
    if (!m_friendDialog) {
        m_friendDialog = UIFriendMain::Instantiate(Ref<SceneObject>(Object()));
        if (m_friendDialog) m_friendDialog->Object().SetActive(false);
    }
    if (!m_friendDialog) {
        if (manager) Destroy(*manager);
        return;
    }
    m_friendDialog->Open(Bind(this, [this, manager] {
        if (manager) Destroy(*manager);
        EnableButtons(true);
    }));
}

void UIMenuDialog::OnClickStatus() {
    const Ref<SceneObject> manager = CreateFriendManager();
    const Ref<UIUserStatusDialog> dialog = StatusDialog();
    const std::shared_ptr<UserModel>& user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    // Without a dialog or a user nothing opens and no closing callback will come, so the manager
    // made above is destroyed here.
    if (!dialog || !user) {
        if (manager) Destroy(*manager);
        return;
    }
    dialog->Open(user, user->pvp, Bind(this, [this, manager] {
                     if (manager) Destroy(*manager);
                     EnableButtons(true);
                 }));
}

void UIMenuDialog::OnClickPresent() {
    if (const Ref<UIUserPresentDialog> box = PresentDialog()) box->Open(Bind(this, [this] { EnableButtons(true); }));
}

void UIMenuDialog::OnClickOption() {
    if (const Ref<UIOptionDialog> option = OptionDialog()) option->Show(Bind(this, [this] { EnableButtons(true); }));
}

void UIMenuDialog::OnClickOpinion() {
    // The box destroys itself when it closes; a new one is made each time.
    if (!m_OpinionInputDialog) m_OpinionInputDialog = UIOpinionInputDialog::Instantiate(Ref<SceneObject>(Object()));
    if (m_OpinionInputDialog) m_OpinionInputDialog->Open();
}

void UIMenuDialog::OnClickPlayer() {
    // Switched off before the jump is requested, so that further taps can't start another entry
    // while the scene changes.
    EnableButtons(false);
    auto param = std::make_shared<DugoutSceneParam>();
    // Tells the dugout scene to start in its directory state.
    param->startState = DugoutDirector::State::Directory;
    if (GameScene::IsValid()) GameScene::I()->RequestJumpScene(GameSceneType::Dugout, param);
}

// Fetches the achievement list, passes each key to the platform's unlock call, and then opens the
// achievement view. The connecting screen covers the menu from the request until the delay after
// the unlocks has run out. An empty list unlocks nothing but still leads to the view.
void UIMenuDialog::OnClickAchievement() {
    if (UIManager::IsValid()) UIManager::I()->ShowConnectingScreen();
    if (!AppNetworkManager::IsValid()) return;
    AppNetworkManager::I()->Request<AchievementNativeListResponse>(
        AchievementNativeListRequest(), Bind(this, [this](std::shared_ptr<AchievementNativeListResponse> response) {
            if (response->HasError()) {
                // The connecting screen is taken down first, so that it doesn't stay up along with
                // the error popup.
                if (UIManager::IsValid()) UIManager::I()->HideConnectingScreen();
                if (AppNetworkManager::IsValid()) AppNetworkManager::I()->ShowAppResetPopup(response->Error);
                return;
            }
            for (const AchievementModel& achievement : response->achievements) {
                NetworkNative::unlockAchievement(achievement.key);
            }
            // The view opens only after `kAchievementDelay`, leaving time between the unlock calls
            // and the display.
            StartRoutine(DelayAction(kAchievementDelay, Bind(this, [this] {
                                         if (UIManager::IsValid()) UIManager::I()->HideConnectingScreen();
                                         ShowAchievement();
                                     })));
        }));
}

// A coroutine: it suspends for `delayTime` seconds and then runs the action. `onComplete` is taken
// by value because the caller's copy may be gone by the time the wait ends.
Routine UIMenuDialog::DelayAction(float delayTime, Action onComplete) {
    co_await Seconds(delayTime);
    if (onComplete) onComplete();
}

void UIMenuDialog::ShowAchievement() {
    NetworkNative::GoGooglePlayGamesSignInAndShowAchievement();
}

// Asks before leaving. Only `Yes` jumps to the title; any other result keeps the menu and switches
// its buttons back on.
void UIMenuDialog::OnClickTitle() {
    const Ref<UIDialog> dialog = Dialog();
    if (!dialog) return;
    const std::string text = MessageOr("GO_TO_TITLE", "");
    dialog->Open("", text, UIDialog::Type::YesNo, Bind(this, [this](UIDialog::Result result) {
                     if (result == UIDialog::Result::Yes) {
                         System::ForceJumpToTitle();
                     } else {
                         EnableButtons(true);
                     }
                 }));
}

void UIMenuDialog::OnClickClose() {
    Close();
}

}  // namespace Korvex
