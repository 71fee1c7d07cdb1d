#pragma once

#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "src/core/base/ErrorCode.h"
#include "src/core/base/SingletonComponent.h"
#include "src/data/records/WebViewModel.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Engine {
class Camera;
class UICamera;
}  // namespace Engine

namespace Korvex {

struct PopupModel;
class UI2DSystemFade;
class UIConnecting;
class UIErrorDialog;
class UIErrorSupportDialog;
class UISkip;
class UITapEffect;
class UITips;
class UIWebViewDialog;

/// The app-wide overlays above every scene: the connecting, loading and download indicator, the skip button, the fade,
/// the tips, the tap effect and the system error dialogs; the run of the server's popups; and the gates of the match
/// touch pad and of all UI input. Each overlay operation does nothing while its overlay is missing, and its queries
/// answer false; a fade without its screen never calls back.
class UIManager final : public SingletonComponent<UIManager> {
public:
    /// What the match adds to the overlays. The match sets both hooks from a static initialiser, so that this layer
    /// names nothing of it.
    struct MatchHooks {
        /// Drops the touch in progress on the match's touch pad, where a match runs.
        std::function<void()> dropTouch;
        /// Makes the browser's screen from the match's screen registry; nothing outside a match.
        std::function<Ref<SceneObject>()> makeWebViewScreen;
    };
    static MatchHooks& Match();

    /// Blocked by a UI button for about two frames, or until a match enables it.
    bool UnableTouchpad() const { return m_UnableTouchpadFrame || m_UnableTouchpadContinuously; }
    bool UnableUIControl() const { return m_UnableUIControl; }
    Ref<UISkip> SkipButton() const { return m_SkipButton; }
    Ref<SceneObject> WebViewRoot() const { return m_webViewRoot; }
    /// Whether the fade is shown.
    bool IsDisplayLoading() const;
    const std::vector<Ref<Engine::Camera>>& Cameras() const { return m_Cameras; }
    void SetCameras(std::vector<Ref<Engine::Camera>> cameras) { m_Cameras = std::move(cameras); }

    void LoadSystemUI();
    /// The template of the server's popups; until one is given, the dialog template of the screens.
    void SetPopupTemplate(Ref<SceneObject> source) { m_DialogTemplate = source; }
    void SetupCamera();

    /// Finds the scene's UI cameras, blocks the touch pad and lets the UI take input.
    void OnEnterScene();
    void SetTouchpadEnable(bool enable);
    /// Off gives both UI cameras an empty event mask; on restores the mask found at the last scene entry.
    void SetUIControlEnable(bool enable);
    /// Drops the match touch pad's input for this frame and the next, and cancels its touch.
    void TakeTouchControl();
    Vector3 GetUIScreenPositionFromInGameSceneObject(Ref<Engine::Camera> camera, Vector3 position) const;
    static float ConvertPixelToInch(float pixel);
    static float ConvertInchToPixel(float inch);
    /// Keeps the routine running on this object, across scene changes.
    void StartGlobalRoutine(Routine routine);

    void FadeIn(Action onComplete);
    void FadeOut(Action onComplete);
    /// Fades the screen out, or in, and then runs `then`; without an interface manager runs it at once.
    static void FadeThen(bool out, Action then);
    bool IsFadeOut() const;
    bool IsFadeIn() const;
    /// How many fades, out or in, have begun so far (see UI2DSystemFade::FadesBegun).
    int FadesBegun() const;

    void ShowConnectingScreen();
    /// Skipped while the indicator is held for an app resume.
    void HideConnectingScreen();
    void ShowConnectingScreenForResume();
    void HideConnectingScreenForResume();
    void SetConnectingScreenInGameOffset(bool isEnable);

    void ShowDownloadScreen();
    void ShowLoadingScreen(bool isTips);
    void HideLoadScreen();
    void HideDownloadScreen();
    /// 0 to 1.
    void SetDownloadProgress(float progress);
    void SetLoadingProgress(float /*progress*/) {}

    void SetSkipEnable(bool enabled);
    void ShowSkipButton(Action onPush);
    void HideSkipButton();

    void StartTips();
    void EndTips();
    void OpenHomeMenu() {}
    bool IsShowHomeMenu() const { return false; }

    void ShowErrorDialog(const std::string& title, const std::string& message, UIDialog::Type type,
                         UIDialog::ResultCallback onResult);
    /// Titled with the text of ERROR_TITLE.
    void ShowErrorDialog(const std::string& message, UIDialog::Type type, UIDialog::ResultCallback onResult);
    void ShowErrorDialog(Network::ErrorCode code, UIDialog::Type type, UIDialog::ResultCallback onResult);
    /// The code's title and text, with the parameters filled into the text.
    void ShowErrorDialog(Network::ErrorCode code, const std::vector<std::string>& errorParams, UIDialog::Type type,
                         UIDialog::ResultCallback onResult);
    void ShowErrorDialogWithParams(Network::ErrorCode code, const std::vector<std::string>& errorParams);
    /// The one-button error dialog of the code.
    void ShowRetryDialog(Network::ErrorCode code, UIDialog::ResultCallback onResult);
    bool IsShowErrorDialog() const;
    /// The error dialog that offers to contact support.
    void ShowErrorSupportDialog(const std::string& message, Action onClose);
    /// Shows the server's popups one at a time; `onComplete` runs when the queue is done, or before the link of a
    /// pressed button. An empty queue completes at once.
    void OpenPopups(std::queue<std::shared_ptr<PopupModel>>& popups, Action onComplete);
    /// Goes on after a popup's button: to the next popup, or to the link.
    void OnClickPopupButton(std::queue<std::shared_ptr<PopupModel>>& popups, const std::string& url, Action onComplete);

    /// The in-app browser, made on first use by the match's screens; outside a match there is none.
    Ref<UIWebViewDialog> WebViewDialog();
    /// The in-app browser exists only in a match: elsewhere these do nothing and the close callback never runs.
    /// Each opening has a browser of its own, destroyed when it closes. `id` -1 is the list of news.
    void OpenNews(int id);
    void OpenWebView(const std::string& url, const std::string& caption, WebViewModel::Layout layout,
                     Action closeCallback);

    void OnFrame() override;
    void OnDestroyed() override;

protected:
    void Initialize() override;

private:
    template <class T>
    Ref<T> AddSystemUI(const std::string& name);
    Ref<UIDialog> MakePopupDialog();
    void ForgetWebViewDialog();

    Ref<SceneObject> m_reviewRoot;
    Ref<SceneObject> m_webViewRoot;
    Ref<Engine::Camera> m_systemCamera;
    Ref<SceneObject> m_DialogTemplate;  ///< Else the dialog template of the screens.

    bool m_UnableTouchpadFrame = false;
    bool m_UnableTouchpadContinuously = true;
    bool m_UnableUIControl = false;
    int m_FrameCount = 0;

    Ref<UISkip> m_SkipButton;
    Ref<UI2DSystemFade> m_FadeScreen;
    Ref<UITips> m_uiTips;
    Ref<UITapEffect> m_uiTapEffect;
    Ref<UIConnecting> m_ConnectingScreen;
    bool m_isShowConnectingScreen = false;
    bool m_isShowConnectingScreenForResume = false;
    Ref<UIErrorDialog> m_uiErrorDialog;
    Ref<UIErrorSupportDialog> m_uiErrorSupportDialog;
    Ref<UIWebViewDialog> m_WebViewDialog;

    Ref<Engine::UICamera> m_MainUICamera;
    Ref<Engine::UICamera> m_BackUICamera;
    int m_DefaultEventMask = 0;
    int m_UnableEventMask = 0;
    RoutineHandle m_GlobalRoutine;
    std::vector<Ref<Engine::Camera>> m_Cameras;

    REFLECT(UIManager, Component, m_reviewRoot, m_webViewRoot, m_systemCamera, m_DialogTemplate, m_SkipButton,
            m_FadeScreen, m_uiTips, m_uiTapEffect, m_ConnectingScreen, m_uiErrorDialog, m_uiErrorSupportDialog)
};

}  // namespace Korvex
