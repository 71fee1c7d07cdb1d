/*
 * Creates the app-wide overlays as children of one singleton and passes calls on to them, testing
 * each reference first since an overlay may be missing. Initialize loads the overlays and gathers
 * the cameras; OnEnterScene finds the scene's UI cameras and remembers the event mask that
 * SetUIControlEnable takes away and gives back. Popups run as a chain: OpenPopups shows one, its
 * button leads to OnClickPopupButton, and that opens the next or follows a link. The in-app
 * browser is made through a hook the match sets and is dropped after each closing.
 */
#include "src/ui/overlays/UIManager.h"

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UICamera.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/net/api/PopupModel.h"
#include "src/platform/host/UrlUtil.h"
#include "src/ui/dialogs/SmallDialogs.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "src/ui/overlays/ErrorOverlays.h"
#include "src/ui/overlays/SystemOverlays.h"
#include "src/ui/overlays/UITips.h"
#include "src/ui/panel/LayerType.h"
#include "src/ui/widgets/UITapEffect.h"

namespace Korvex {

REGISTER(UIManager)

UIManager::MatchHooks& UIManager::Match() {
    // Built on the first call, so a static initialiser in another source file can set the hooks
    // whatever the order of initialisation. The hooks are called without a test and an empty
    // std::function throws, so each must be set before TakeTouchControl or WebViewDialog needs it.
    static MatchHooks hooks;
    return hooks;
}

namespace {

constexpr const char* kOverlayFolder = "Prefabs/UI/";
constexpr int kPopupDepth = 30000;
constexpr const char* kSupportTitle = "エラー";

std::string ErrorKey(Network::ErrorCode code) {
    // Serves both as the key of the message and as the text to fall back on: a code of 12 gives
    // ERROR_12.
    return Format("ERROR_{0}", static_cast<int>(code));
}

std::string TitleOf(Network::ErrorCode code) {
    return MessageManager::IsValid() ? MessageManager::I()->GetTitle(code) : ErrorKey(code);
}

std::string MessageOf(Network::ErrorCode code) {
    return MessageOr(code, ErrorKey(code));
}

/// The code's text with the parameters filled in, and then its number where that is shown.
std::string MessageOf(Network::ErrorCode code, const std::vector<std::string>& params) {
    if (!MessageManager::IsValid()) return ErrorKey(code);
    const MessageManager& texts = *MessageManager::I();
    std::vector<Engine::FormatArgument> arguments;
    arguments.reserve(params.size());
    for (const std::string& param : params) arguments.emplace_back(param);
    const std::string filled = Engine::FormatList(texts.GetMessage(ErrorKey(code)), arguments);
    return texts.GetMessage(filled, code);
}

}  // namespace

void UIManager::Initialize() {
    // The overlays come first, because SetupCamera collects cameras from the children of this
    // object, and the new copies are among them.
    LoadSystemUI();
    m_FrameCount = 0;
    m_UnableTouchpadContinuously = true;
    m_UnableUIControl = false;
    SetupCamera();
}

// Returns the overlay already under this object, even an inactive one, or makes a copy of its
// prefab there: the name UISkip loads Prefabs/UI/UISkip. The result is null when the prefab cannot
// be loaded or does not carry a T.
template <class T>
Ref<T> UIManager::AddSystemUI(const std::string& name) {
    // An overlay that the manager's own template already holds is kept.
    if (const Ref<T> held = Object().GetComponentInChildren<T>(Inactive::Include)) return held;
    const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(kOverlayFolder + name);
    if (!source) return nullptr;
    const Ref<SceneObject> copy = Instantiate(source, Ref<SceneObject>(Object()));
    return copy ? copy->GetComponent<T>() : Ref<T>();
}

void UIManager::LoadSystemUI() {
    // Fills only the references that are still empty, so those already set stay and a second call
    // makes no duplicates; an overlay that failed to load is tried again.
    if (!m_ConnectingScreen) m_ConnectingScreen = AddSystemUI<UIConnecting>("UIConnecting");
    if (!m_SkipButton) m_SkipButton = AddSystemUI<UISkip>("UISkip");
    if (!m_FadeScreen) m_FadeScreen = AddSystemUI<UI2DSystemFade>("UIWidgetSystemFade");
    if (!m_uiTips) m_uiTips = AddSystemUI<UITips>("UITips");
    if (!m_uiTapEffect) m_uiTapEffect = AddSystemUI<UITapEffect>("UITapEffect");
    if (m_uiTapEffect) m_uiTapEffect->SetCamera(m_systemCamera);
    if (!m_uiErrorDialog) m_uiErrorDialog = AddSystemUI<UIErrorDialog>("UIErrorDialog");
    if (!m_uiErrorSupportDialog) m_uiErrorSupportDialog = AddSystemUI<UIErrorSupportDialog>("UIErrorSupportDialog");
}

void UIManager::SetupCamera() {
    m_Cameras.clear();
    for (const Ref<Engine::UICamera>& camera : Object().GetComponentsInChildren<Engine::UICamera>()) {
        if (const Ref<Engine::Camera> engineCamera = camera->GetCamera()) m_Cameras.push_back(engineCamera);
    }
}

void UIManager::OnFrame() {
    if (!m_UnableTouchpadFrame) return;
    // TakeTouchControl resets the count to 0. The first OnFrame makes it 1 and keeps the block,
    // the second makes it 2 and lifts it.
    if (++m_FrameCount > 1) m_UnableTouchpadFrame = false;
}

void UIManager::OnDestroyed() {
    m_GlobalRoutine.Stop();
    m_GlobalRoutine = {};
    SingletonComponent::OnDestroyed();
}

// Input gates

void UIManager::OnEnterScene() {
    // A camera that is not found leaves the earlier reference in place.
    if (const Ref<Engine::UICamera> main = Engine::UICamera::ForLayer(UI::kLayer2D)) m_MainUICamera = main;
    if (const Ref<Engine::UICamera> back = Engine::UICamera::ForLayer(UI::kLayerBackground)) m_BackUICamera = back;
    if (m_MainUICamera) {
        // Read before SetUIControlEnable below, which writes this mask to the cameras; the other
        // way round it would apply an old one.
        m_DefaultEventMask = m_MainUICamera->EventMask();
        m_UnableEventMask = 0;
    }
    SetTouchpadEnable(false);
    SetUIControlEnable(true);
}

void UIManager::SetTouchpadEnable(bool enable) {
    m_UnableTouchpadContinuously = !enable;
    // The tap effect is the opposite of the touch pad: it is active while the pad is blocked.
    if (m_uiTapEffect) m_uiTapEffect->Object().SetActive(m_UnableTouchpadContinuously);
}

void UIManager::SetUIControlEnable(bool enable) {
    m_UnableUIControl = !enable;
    const int mask = enable ? m_DefaultEventMask : m_UnableEventMask;
    if (m_MainUICamera) m_MainUICamera->SetEventMask(mask);
    if (m_BackUICamera) m_BackUICamera->SetEventMask(mask);
}

void UIManager::TakeTouchControl() {
    m_UnableTouchpadFrame = true;
    m_FrameCount = 0;
    // The match's touch pad also drops the touch in progress.
    Match().dropTouch();
}

Vector3 UIManager::GetUIScreenPositionFromInGameSceneObject(Ref<Engine::Camera> camera, Vector3 position) const {
    // Goes through viewport coordinates, which mean the same to both cameras: a point in the
    // middle of the given camera's view lands in the middle of the UI camera's view. If either
    // camera is missing, the position comes back unchanged.
    if (!camera || !m_MainUICamera || !m_MainUICamera->GetCamera()) return position;
    return m_MainUICamera->GetCamera()->ViewportToWorldPoint(camera->WorldToViewportPoint(position));
}

float UIManager::ConvertPixelToInch(float pixel) {
    // At 320 dots per inch, 160 pixels are 0.5 inch, and ConvertInchToPixel turns 0.5 back into
    // 160.
    return pixel / Engine::Screen::Dpi();
}

float UIManager::ConvertInchToPixel(float inch) {
    return Engine::Screen::Dpi() * inch;
}

void UIManager::StartGlobalRoutine(Routine routine) {
    m_GlobalRoutine = StartRoutine(std::move(routine));
}

// Overlays

bool UIManager::IsDisplayLoading() const {
    return m_FadeScreen && m_FadeScreen->IsShow();
}

void UIManager::FadeIn(Action onComplete) {
    if (m_FadeScreen) m_FadeScreen->FadeIn(std::move(onComplete));
}

void UIManager::FadeThen(bool out, Action then) {
    const Ref<UIManager> manager = I();
    if (!manager) {
        // Without a manager there is no fade to wait for. The action is called untested here, so
        // it must hold a function.
        then();
        return;
    }
    if (out) {
        manager->FadeOut(std::move(then));
    } else {
        manager->FadeIn(std::move(then));
    }
}

void UIManager::FadeOut(Action onComplete) {
    if (m_FadeScreen) m_FadeScreen->FadeOut(std::move(onComplete));
}

bool UIManager::IsFadeOut() const {
    return m_FadeScreen && m_FadeScreen->IsFadeOut();
}

int UIManager::FadesBegun() const {
    return m_FadeScreen ? m_FadeScreen->FadesBegun() : 0;
}

bool UIManager::IsFadeIn() const {
    // Without a fade screen both this and IsFadeOut are false, so a false answer does not prove
    // that the screen is covered.
    return m_FadeScreen && m_FadeScreen->IsFadeIn();
}

// The ordinary hold and the resume hold share the one connection request of UIConnecting, so each
// has its own flag here, and either hide ends the request only when the other hold is off. After
// ordinary show, resume show and ordinary hide the indicator stays; the resume hide then ends it.
void UIManager::ShowConnectingScreen() {
    if (m_ConnectingScreen) m_ConnectingScreen->BeginConnectionScreen();
    m_isShowConnectingScreen = true;
}

void UIManager::HideConnectingScreen() {
    if (m_ConnectingScreen && !m_isShowConnectingScreenForResume) m_ConnectingScreen->EndConnectionScreen();
    m_isShowConnectingScreen = false;
}

void UIManager::ShowConnectingScreenForResume() {
    if (m_ConnectingScreen) m_ConnectingScreen->BeginConnectionScreen();
    m_isShowConnectingScreenForResume = true;
}

void UIManager::HideConnectingScreenForResume() {
    if (m_ConnectingScreen && !m_isShowConnectingScreen) m_ConnectingScreen->EndConnectionScreen();
    m_isShowConnectingScreenForResume = false;
}

void UIManager::SetConnectingScreenInGameOffset(bool isEnable) {
    if (m_ConnectingScreen) m_ConnectingScreen->SetInGameOffset(isEnable);
}

void UIManager::ShowDownloadScreen() {
    if (m_ConnectingScreen) m_ConnectingScreen->BeginDownloadScreen();
}

void UIManager::ShowLoadingScreen(bool) {
    if (m_ConnectingScreen) m_ConnectingScreen->BeginLoadingScreen();
}

void UIManager::HideLoadScreen() {
    if (m_ConnectingScreen) m_ConnectingScreen->EndLoadingScreen();
}

void UIManager::HideDownloadScreen() {
    if (m_ConnectingScreen) m_ConnectingScreen->EndDownloadScreen();
}

void UIManager::SetDownloadProgress(float progress) {
    if (m_ConnectingScreen) m_ConnectingScreen->SetDownloadProgress(progress);
}

void UIManager::SetSkipEnable(bool enabled) {
    if (m_SkipButton) m_SkipButton->SetSkipEnable(enabled);
}

void UIManager::ShowSkipButton(Action onPush) {
    if (m_SkipButton) m_SkipButton->BeginSkipButton(std::move(onPush));
}

void UIManager::HideSkipButton() {
    if (m_SkipButton) m_SkipButton->EndSkipButton();
}

void UIManager::StartTips() {
    if (m_uiTips) m_uiTips->StartTips();
}

void UIManager::EndTips() {
    if (m_uiTips) m_uiTips->EndTips();
}

// Error dialogs

void UIManager::ShowErrorDialog(const std::string& title, const std::string& message, UIDialog::Type type,
                                UIDialog::ResultCallback onResult) {
    // The other overloads all end here. Without the dialog onResult never runs.
    if (m_uiErrorDialog) m_uiErrorDialog->Open(title, message, type, std::move(onResult));
}

void UIManager::ShowErrorDialog(const std::string& message, UIDialog::Type type, UIDialog::ResultCallback onResult) {
    const std::string title = MessageOr(MessageId::ERROR_TITLE, "ERROR_TITLE");
    ShowErrorDialog(title, message, type, std::move(onResult));
}

void UIManager::ShowErrorDialog(Network::ErrorCode code, UIDialog::Type type, UIDialog::ResultCallback onResult) {
    ShowErrorDialog(TitleOf(code), MessageOf(code), type, std::move(onResult));
}

void UIManager::ShowErrorDialog(Network::ErrorCode code, const std::vector<std::string>& errorParams,
                                UIDialog::Type type, UIDialog::ResultCallback onResult) {
    ShowErrorDialog(TitleOf(code), MessageOf(code, errorParams), type, std::move(onResult));
}

void UIManager::ShowErrorDialogWithParams(Network::ErrorCode code, const std::vector<std::string>& errorParams) {
    ShowErrorDialog(code, errorParams, UIDialog::Type::Ok, {});
}

void UIManager::ShowRetryDialog(Network::ErrorCode code, UIDialog::ResultCallback onResult) {
    ShowErrorDialog(TitleOf(code), MessageOf(code), UIDialog::Type::Ok, std::move(onResult));
}

bool UIManager::IsShowErrorDialog() const {
    return m_uiErrorDialog && m_uiErrorDialog->IsShow();
}

void UIManager::ShowErrorSupportDialog(const std::string& message, Action onClose) {
    if (m_uiErrorSupportDialog) m_uiErrorSupportDialog->Open(kSupportTitle, message, std::move(onClose));
}

// Server popups

Ref<UIDialog> UIManager::MakePopupDialog() {
    if (m_DialogTemplate) {
        return Instantiate(m_DialogTemplate, Ref<SceneObject>(Object()))->GetComponent<UIDialog>();
    }
    return UIDialog::Instantiate(Object());
}

void UIManager::OpenPopups(std::queue<std::shared_ptr<PopupModel>>& popups, Action onComplete) {
    if (popups.empty()) {
        if (onComplete) onComplete();
        return;
    }
    // The popup leaves the queue before it opens, so the next call finds the one after it. With
    // two popups whose buttons have no link, the first button leads back here for the second, and
    // the third call finds the queue empty and runs onComplete.
    const std::shared_ptr<PopupModel> popup = popups.front();
    popups.pop();
    // The queue belongs to the caller, who keeps it for the whole run.
    std::queue<std::shared_ptr<PopupModel>>* const queue = &popups;

    if (popup && popup->r) {
        // The review dialog ends the run: popups still queued are dropped before it opens, and
        // closing it, or failing to make it, leads to onComplete.
        popups = {};
        const Ref<UIReviewDialog> review = UIReviewDialog::Instantiate(m_reviewRoot ? m_reviewRoot : Object());
        if (!review) {
            if (onComplete) onComplete();
            return;
        }
        review->Object().SetLocalScale(Vector3::One);
        review->Open({}, Bind(review, [review, onComplete] {
                         Destroy(review->Object());
                         if (onComplete) onComplete();
                     }));
        return;
    }

    const Ref<UIDialog> dialog = popup ? MakePopupDialog() : nullptr;
    const bool known = popup && (popup->vt == PopupModel::ViewType::OK || popup->vt == PopupModel::ViewType::YES_NO);
    // A null popup, a dialog that could not be made or a view type other than OK and YES_NO ends
    // the run with onComplete, leaving later popups in the queue.
    if (!dialog || !known) {
        if (onComplete) onComplete();
        return;
    }
    dialog->SetDepth(kPopupDepth);
    dialog->SetLayer(UI::kLayerSystem);
    if (popup->fs != 0) dialog->SetFontSize(popup->fs);
    if (popup->fw) dialog->SetTemporaryLabelWhiteColor();

    const std::string yes = popup->yu;
    // With one button both answers lead to the same link, so it does not matter which result the
    // dialog reports.
    const std::string no = popup->vt == PopupModel::ViewType::YES_NO ? popup->nu : popup->yu;
    const UIDialog::Type type = popup->vt == PopupModel::ViewType::YES_NO ? UIDialog::Type::YesNo : UIDialog::Type::Ok;
    dialog->Open(popup->tm, popup->m, type,
                 Bind(this, [this, dialog, queue, yes, no, onComplete](UIDialog::Result result) {
                     Destroy(dialog->Object());  // at the end of the frame; each popup has a copy of its own
                     OnClickPopupButton(*queue, result == UIDialog::Result::Yes ? yes : no, onComplete);
                 }));
}

void UIManager::OnClickPopupButton(std::queue<std::shared_ptr<PopupModel>>& popups, const std::string& url,
                                   Action onComplete) {
    // An empty link means going on to the next popup. A link ends the run instead, and popups
    // still waiting are not opened. On that path the queue is not touched after onComplete, so the
    // caller may let it go there.
    if (url.empty()) {
        OpenPopups(popups, std::move(onComplete));
        return;
    }
    if (onComplete) onComplete();
    UrlUtil::DoUrlAction(url);
}

Ref<UIWebViewDialog> UIManager::WebViewDialog() {
    // The browser is kept until ForgetWebViewDialog clears it. When the hook gives no screen the
    // result stays null, and the next call tries again.
    if (m_WebViewDialog) return m_WebViewDialog;
    // Only the match's screen registry can make the browser: elsewhere there is none.
    const Ref<SceneObject> screen = Match().makeWebViewScreen();
    if (screen) m_WebViewDialog = screen->GetComponent<UIWebViewDialog>();
    return m_WebViewDialog;
}

void UIManager::OpenNews(int id) {
    const Ref<UIWebViewDialog> dialog = WebViewDialog();
    if (!dialog) return;
    Action onClose = Bind(this, &UIManager::ForgetWebViewDialog);
    if (id == -1) {
        dialog->OpenNews(std::move(onClose));
    } else {
        dialog->OpenNews(id, std::move(onClose));
    }
}

void UIManager::OpenWebView(const std::string& url, const std::string& caption, WebViewModel::Layout layout,
                            Action closeCallback) {
    const Ref<UIWebViewDialog> dialog = WebViewDialog();
    if (!dialog) return;
    dialog->Open(url, caption, layout, Bind(this, [this, closeCallback] {
                     if (closeCallback) closeCallback();
                     ForgetWebViewDialog();
                 }));
}

void UIManager::ForgetWebViewDialog() {
    // Each browser serves one opening: the next one is a fresh copy.
    if (m_WebViewDialog) Destroy(m_WebViewDialog->Object());
    // Destroy takes effect at the end of the frame, so the reference is cleared by hand; otherwise
    // WebViewDialog could still hand out the closing browser.
    m_WebViewDialog = nullptr;
}

}  // namespace Korvex
