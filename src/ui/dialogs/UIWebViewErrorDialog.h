#pragma once

#include <string>

#include "src/Prelude.h"
#include "src/data/records/WebViewModel.h"

namespace Korvex {

/// A short-lived host that shows an error's page above every other dialog, and goes with its dialog once the page has
/// closed.
class UIWebViewErrorDialog final : public Component {
public:
    static Ref<UIWebViewErrorDialog> Instantiate();
    /// Opens a host on the page; `onClose` runs when it closes, then the host goes.
    static void Instantiate(const std::string& url, const std::string& title, WebViewModel::Layout layout,
                            Engine::Action onClose);
    void Open(const std::string& url, const std::string& title, WebViewModel::Layout layout, Engine::Action onComp);

    REFLECT(UIWebViewErrorDialog, Component)
};

}  // namespace Korvex
