#pragma once

#include <functional>
#include <string>

#include "engine/base/Callback.h"

namespace Korvex {

/// The small links that the server's texts and pages carry, such as "browser:https://..." or "goto:event".
class UrlUtil {
public:
    /// Acts on the link's scheme. `closeAction` lets the caller close its dialog once that is done.
    static void DoUrlAction(const std::string& msg, const Engine::Action& closeAction = {});

    /// The links that open a screen. The interface and home set these from static initialisers, so that this layer
    /// names nothing of them; a link whose hook is unset does nothing.
    struct ScreenHooks {
        /// "openWebView:": the page in the in-app web view, without a caption.
        std::function<void(const std::string& url)> openWebView;
        /// "opencachecleardialog": asks first, and on Yes clears the caches, says so and then runs `closeAction`.
        std::function<void(const Engine::Action& closeAction)> askToClearCache;
        /// "goto:": the in-game place that the key names.
        std::function<void(const std::string& key, const Engine::Action& closeAction)> goTo;
    };
    static ScreenHooks& Screens();
};

}  // namespace Korvex
