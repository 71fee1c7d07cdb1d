#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace Korvex {

/// The small links that the server's texts and pages carry, such as "browser:https://..." or "goto:event".
class UrlUtil {
public:
    /// Acts on the link's scheme. `closeAction` lets the caller close its dialog once that is done.
    static void DoUrlAction(const std::string& msg, const Engine::Action& closeAction = {});
};

}  // namespace Korvex
