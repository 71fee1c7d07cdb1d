#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "src/core/base/ErrorCode.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

/// What the API client shows the user: the system error dialogs, the server's popups and the connecting and download
/// screens. The standard form puts them on the app's overlays; tests put in their own. Main thread only.
class ApiDialogs {
public:
    /// True for Yes, and for the one button of an OK dialog.
    using Answer = Engine::Callback<void(bool yes)>;

    virtual ~ApiDialogs() = default;

    /// The one in use; the standard form until a test installs another.
    static ApiDialogs& Current();
    /// Null goes back to the standard form. Lasts until the next engine reset.
    static void Install(std::unique_ptr<ApiDialogs> dialogs);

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
};

}  // namespace Korvex
