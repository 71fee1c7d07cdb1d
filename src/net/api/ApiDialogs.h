#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "src/core/base/ErrorCode.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

/// What the API client shows the user: the system error dialogs, the server's popups and the connecting and download
/// screens. What this class does itself is the standard form, which puts them on the app's overlays through the form
/// that the interface makes (`StandardForm`); tests put in their own, and what they leave alone keeps the standard
/// form. Main thread only.
class ApiDialogs {
public:
    /// True for Yes, and for the one button of an OK dialog.
    using Answer = Engine::Callback<void(bool yes)>;

    virtual ~ApiDialogs() = default;

    /// The one in use; the standard form until a test installs another.
    static ApiDialogs& Current();
    /// Null goes back to the standard form. Lasts until the next engine reset.
    static void Install(std::unique_ptr<ApiDialogs> dialogs);
    /// Makes the form of the dialogs on the app's overlays. The interface sets it from a static initialiser, so that
    /// this layer names nothing of it; unset, nothing is shown and popups complete at once.
    static std::function<std::unique_ptr<ApiDialogs>()>& StandardForm();

    /// Whether a system error dialog is open.
    virtual bool IsShowErrorDialog() const;
    /// The code's own title and text, with `params` filled in.
    virtual void ShowErrorDialog(Network::ErrorCode code, const std::vector<std::string>& params, bool yesNo,
                                 Answer onResult);
    /// A text of its own, under the common error title.
    virtual void ShowErrorDialog(const std::string& message, bool yesNo, Answer onResult);
    /// The one-button dialog of a lost connection or a time-out.
    virtual void ShowRetryDialog(Network::ErrorCode code, Answer onResult);
    /// The dialog that offers to contact support.
    virtual void ShowErrorSupportDialog(const std::string& message, Action onClose);
    virtual void ShowWebViewErrorDialog(const std::string& url, const std::string& title, Action onClose);
    /// Shows the queued popups one after another; `onComplete` runs when the queue is done or a popup's link ends
    /// the pass. An empty queue completes at once.
    virtual void OpenPopups(GlobalDataManager::PopupQueue& popups, Action onComplete);

    virtual void ShowConnectingScreen();
    virtual void HideConnectingScreen();
    virtual void ShowDownloadScreen();
    virtual void HideDownloadScreen();
    virtual void SetDownloadProgress(float progress);

private:
    /// The overlays' form, made once for each engine; null without a maker.
    static ApiDialogs* Standard();
};

}  // namespace Korvex
