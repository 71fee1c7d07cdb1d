#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "src/core/base/ErrorCode.h"
#include "src/core/base/Pack.h"
#include "src/net/api/PopupModel.h"

namespace Korvex {
namespace Network {

NAMED_ENUM(ErrorPopup, uint8_t, NOTHING = 1, DEFAULT, YESNO, SUPPORT, WEBVIEW)
NAMED_ENUM(ErrorRedirect, uint8_t, TITLE = 1, HOME, CURRENT, PREV, URLACTION, NONE)

/// Base of every response: the outcome of the call and what the server wants done about it.
struct Response : IPackMap {
    ErrorCode Error = ErrorCode::NO_ERROR;
    /// The arguments of the error text.
    std::vector<std::string> ErrorParams;
    /// Replaces the code's own text.
    std::string ErrorMessage;
    /// Absent: the client decides.
    std::optional<Network::ErrorPopup> ErrorPopup;
    /// Where to go once the error dialog is confirmed. Absent: stay.
    std::optional<Network::ErrorRedirect> ErrorRedirect;
    /// The page of a web-view error, or the link of a URLACTION redirect.
    std::string UserStr1;
    /// The title of a web-view error.
    std::string UserStr2;
    /// The server's time in Unix seconds. The app clock follows it before the callback runs.
    int64_t Now = 0;
    /// A new manifest version when above 0.
    int assetManifestVersion = 0;
    std::vector<PopupModel> popups;
    /// Skip the common handling during a match.
    bool ignoreInGame = false;
    /// Do not call the feature back.
    bool ignoreCb = false;
    /// No common dialog for an error without special handling.
    bool ignoreCommonEH = false;
    /// Show ErrorMessage exactly as sent.
    bool ignoreIqn = false;

    bool HasError() const { return Error != ErrorCode::NO_ERROR; }

    REFLECT_RECORD(Response, void, Error, ErrorParams, ErrorMessage, ErrorPopup, ErrorRedirect, UserStr1, UserStr2, Now,
                   assetManifestVersion, popups, ignoreInGame, ignoreCb, ignoreCommonEH, ignoreIqn)
};

}  // namespace Network

/// Takes a call's response, which is never null.
template <class T>
using ResponseCallback = Engine::Callback<void(std::shared_ptr<T>)>;

}  // namespace Korvex
