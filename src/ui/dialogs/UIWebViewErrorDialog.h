#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "src/data/records/WebViewModel.h"

namespace Korvex {

/// An error whose explanation is a page of the server's.
class UIWebViewErrorDialog {
public:
    /// Opens the dialog on the page; `onClose` runs when it closes.
    static void Instantiate(const std::string& url, const std::string& title, WebViewModel::Layout layout,
                            Engine::Action onClose);
};

}  // namespace Korvex
