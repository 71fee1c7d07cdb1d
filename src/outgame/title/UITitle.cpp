/*
 * Takes the title panel from hidden to the player's choice. `Initialize` parks the art halves at
 * the sides and hides the controls; `Open` keeps the caller's callback and starts the routine that
 * slides the art in and then reveals the start button. The button handlers either report a
 * `Result` through that callback or open a dialog taken from `TitleUIManager`.
 */
#include "src/outgame/title/UITitle.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/outgame/title/RegisterHelper.h"
#include "src/outgame/title/TitleManager.h"
#include "src/outgame/title/transfer/UIAdvRegDialog.h"
#include "src/platform/host/Native.h"
#include "src/platform/host/NetworkNative.h"
#include "src/ui/dialogs/CacheHelper.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {

REGISTER(UITitle)
REGISTER(UITitleTutorialSkip)

namespace {

using ExtensionMethod::SetActive;

constexpr const char* kCacheClearTitle = "キャッシュクリア";
constexpr const char* kCacheClearQuestion = "キャッシュをクリアしますか?";
constexpr const char* kCacheCleared = "キャッシュをクリアしました";

// Reads the whole position and writes it back, so y and z keep the values laid out for the object.
// A missing object is skipped.
void SetLocalX(const Ref<SceneObject>& object, float x) {
    if (!object) return;
    Vector3 position = object->LocalPosition();
    position.x = x;
    object->SetLocalPosition(position);
}

/// Shared by every title panel: the notice that the caches are empty.
void OnCacheCleared() {
    const Ref<TitleUIManager> ui = TitleUIManager::I();
    if (const Ref<UIDialog> dialog = ui ? ui->UIDialog() : nullptr) {
        dialog->Open(kCacheClearTitle, kCacheCleared, UIDialog::Type::Ok, {});
    }
}

}  // namespace

void UITitle::Initialize() {
    if (m_authAccountButton) SetActive(m_authAccountButton, !RegisterHelper::IsRegisterFinished());
    SetActive(m_startButton, false);
    SetActive(m_versionLabel, false);
    SetActive(m_debugVersionLabel, false);
    // The left half waits at -800 and the right at +800; `TitleRoutine` brings both to 0, so the
    // layout must have them meet at x = 0.
    SetLocalX(m_leftRoot, -kArtOffset);
    SetLocalX(m_rightRoot, kArtOffset);
    Hide();
}

void UITitle::Open(Callback<void(Result)> onResult) {
    Native::CheckReferrerSendToAppBrowser();
    Show();
    m_onResult = std::move(onResult);
    SetupVersionLabel();
    StartRoutine(TitleRoutine());
}

void UITitle::SetupVersionLabel() {
    if (m_debugVersionLabel) m_debugVersionLabel->SetText("");
    if (m_versionLabel) m_versionLabel->SetText("Version " + NetworkNative::getNativeVersionName());
}

Routine UITitle::TitleRoutine() {
    if (const Ref<TitleManager> manager = TitleManager::I(); manager && manager->EffectMapping()) {
        manager->EffectMapping()->Instantiate(TitleManager::EffectType::Splash, {.parent = m_effectRoot});
    }
    co_await Seconds(kSplashSeconds);
    if (m_leftRoot) Engine::Tweens::LocalMoveX(m_leftRoot, 0, kSlideSeconds);
    if (m_rightRoot) Engine::Tweens::LocalMoveX(m_rightRoot, 0, kSlideSeconds);
    // The two tweens are started without being awaited, so this wait has to cover the 0.4 s slide
    // as well as the 0.2 s pause. With the 3.5 s splash the start button appears about 4.1 s after
    // `Open`.
    co_await Seconds(kSlideSeconds + kPauseSeconds);
    SetActive(m_startButton, true);
    SetActive(m_versionLabel, true);
}

void UITitle::OnPushStart() {
    if (m_onResult) m_onResult(Result::Start);
}

void UITitle::OnPushAccountAuth() {
    const Ref<TitleUIManager> ui = TitleUIManager::I();
    if (const Ref<UIAdvRegDialog> dialog = ui ? ui->UIAdvRegDialog() : nullptr) dialog->Open({});
}

void UITitle::OnPushCacheClear() {
    const Ref<TitleUIManager> ui = TitleUIManager::I();
    const Ref<UIDialog> dialog = ui ? ui->UIDialog() : nullptr;
    if (!dialog) return;
    // Nothing is cleared until the answer is Yes; then `OnCacheCleared` goes along as the callback
    // and reopens the same dialog with the notice. Other answers need no handling.
    dialog->Open(kCacheClearTitle, kCacheClearQuestion, UIDialog::Type::YesNo,
                 Bind(this, [this](UIDialog::Result result) {
                     if (result == UIDialog::Result::Yes) CacheHelper::Clear(Ref<KuiPanel>(this), OnCacheCleared);
                 }));
}

void UITitle::OnPushShutdown() {
    if (m_onResult) m_onResult(Result::Shutdown);
}

void UITitleTutorialSkip::OnStarted() {
    if (m_skipButton) m_skipButton->Object().SetActive(false);
}

}  // namespace Korvex
