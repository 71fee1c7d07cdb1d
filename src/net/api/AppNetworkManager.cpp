/*
 * Carries a call from its sending to its answer. `Send` lists the call and `End` takes it off
 * again, queues the popups of the response and then either completes it or passes its error to
 * `HandleError`, which picks a dialog, a retry or a reset. Lost connections gather in a second
 * list, about which `OnFrame` asks the player one question: Yes sends them all again after a
 * pause, No fails them. The other error dialogs wait in `WhenNoErrorDialog` until none is open.
 * `ResetNow` ends all of this by emptying both lists and jumping to the title.
 */
#include "src/net/api/AppNetworkManager.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "src/core/scene/SceneHooks.h"
#include "src/core/text/MessageManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/ApiDialogs.h"
#include "src/net/api/NetworkManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/host/Native.h"
#include "src/platform/host/UrlUtil.h"

namespace Korvex {

REGISTER(AppNetworkManager)

namespace {

using Network::ErrorCode;
using Network::ErrorPopup;
using Network::ErrorRedirect;
using Network::Response;
using ResponsePtr = std::shared_ptr<Response>;

bool IsConnectionLost(ErrorCode code) {
    return code == ErrorCode::HTTP_NO_CONNECTION || code == ErrorCode::HTTP_TIMEOUT;
}

std::string FormatParams(std::string_view pattern, const std::vector<std::string>& params) {
    std::vector<Engine::FormatArgument> arguments;
    arguments.reserve(params.size());
    for (const std::string& param : params) {
        arguments.emplace_back(param);
    }
    return Engine::FormatList(pattern, arguments);
}

/// A text with the error's number when it is one of those shown.
std::string WithCode(const std::string& text, ErrorCode code) {
    return MessageOr(std::string_view(text), text, code);
}

/// The server's text, as sent or formatted and numbered.
std::string ServerText(const Response& response) {
    // With `ignoreIqn` the text skips the parameters as well as the number, so braces in it stay
    // as they are.
    return response.ignoreIqn ? response.ErrorMessage
                              : WithCode(FormatParams(response.ErrorMessage, response.ErrorParams), response.Error);
}

/// The text that the app has for the code.
std::string CodeText(const Response& response) {
    // A code with the value 100 looks up "ERROR_100".
    const std::string key = "ERROR_" + std::to_string(static_cast<int>(response.Error));
    const std::string pattern = MessageOr(key, key);
    return WithCode(FormatParams(pattern, response.ErrorParams), response.Error);
}

ApiDialogs& Dialogs() {
    return ApiDialogs::Current();
}

}  // namespace

// The options are turned into flags at once, because the array behind an initializer_list does not
// outlive the call that passed it.
AppNetworkManager::RequestInfo::RequestInfo(Network::Call call, ResponseCallback<Network::Response> onComplete,
                                            Options options)
    : m_call(std::move(call)),
      m_onComplete(std::move(onComplete)),
      m_noErrorPopup(std::ranges::count(options, RequestOptions::NO_ERROR_POPUP) > 0),
      m_forceResponseCallback(std::ranges::count(options, RequestOptions::FORCE_RESPONSE_CALLBACK) > 0),
      m_noRetry(std::ranges::count(options, RequestOptions::NO_RETRY) > 0) {}

// The flag is read when the answer comes, not when the call is sent, so `DisableResponseCallbacks`
// also acts on calls already under way.
void AppNetworkManager::RequestInfo::Complete(const std::shared_ptr<Network::Response>& response) const {
    if (EnableCallback() && m_onComplete) {
        m_onComplete(response);
    }
}

void AppNetworkManager::OnStarted() {
    if (const Ref<NetworkManager> network = NetworkManager::I()) {
        network->OnSwitchConnecting.Add(this, &AppNetworkManager::OnSwitchConnecting);
    }
}

void AppNetworkManager::OnSwitchConnecting(bool connecting) {
    if (connecting) {
        Dialogs().ShowConnectingScreen();
    } else {
        Dialogs().HideConnectingScreen();
    }
}

void AppNetworkManager::RequestInternal(Network::Call call, ResponseCallback<Network::Response> onComplete,
                                        Options options) {
    // The record is shared by the lists, the transport's callback and the closures of open
    // dialogs, so it lives until the last of them lets go.
    Send(std::make_shared<RequestInfo>(std::move(call), std::move(onComplete), options));
}

void AppNetworkManager::Send(const InfoPtr& info) {
    // Listed before it is sent, so that an answer arriving during the send finds it. Added
    // afterwards, it would stay in the list and `IsBusy` would remain true.
    m_sendRequests.push_back(info);
    NetworkManager::I()->Send(info->GetCall(), Bind(this, [this, info](ResponsePtr response) { End(info, response); }));
}

void AppNetworkManager::End(const InfoPtr& info, const ResponsePtr& response) {
    std::erase(m_sendRequests, info);
    // Calls put aside for a retry count as busy too, so the screen is not hidden here while one is
    // waiting.
    if (!IsBusy()) {
        Dialogs().HideConnectingScreen();
    }

    // The popups are queued before the error is looked at, so a failed response delivers its
    // popups too. Only the networking queue is opened in this class, by `goOn` below.
    if (GlobalDataManager::IsValid()) {
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        for (const PopupModel& popup : response->popups) {
            switch (popup.tt) {
                case PopupModel::TimingType::Networking:
                    data->NetworkingPopups().push(std::make_shared<PopupModel>(popup));
                    break;
                case PopupModel::TimingType::Suitable:
                    data->SuitablePopups().push(std::make_shared<PopupModel>(popup));
                    break;
                case PopupModel::TimingType::BeforeLoginBunus:
                    data->BeforeLoginBonusPopups().push(std::make_shared<PopupModel>(popup));
                    break;
                default: break;  // a timing this app does not know
            }
        }
    }

    // During a match such a response skips the manifest update, the popups and the error handling.
    // The feature gets it as it is, errors included, unless `ignoreCb` is set.
    if (const SceneHooks& scenes = SceneHooks::Get();
        response->ignoreInGame && scenes.isMatchSceneShown && scenes.isMatchSceneShown()) {
        // The popups wait for an answer outside the match.
        if (!response->ignoreCb) {
            info->Complete(response);
        }
        return;
    }

    if (response->assetManifestVersion > 0) {
        if (AssetBundleManager::IsValid()) {
            AssetBundleManager::I()->SetManifestVersion(response->assetManifestVersion);
        }
        NetworkManager::I()->UpdateManifestVersion();
    }

    // The normal end of a call: first the networking popups, then the feature's callback. It may
    // run many frames later, after a dialog, so it holds the call and the response by value.
    const Action goOn = Bind(this, [info, response] {
        auto complete = [info, response] {
            if (!response->ignoreCb) {
                info->Complete(response);
            }
        };
        if (GlobalDataManager::IsValid()) {
            Dialogs().OpenPopups(GlobalDataManager::I()->NetworkingPopups(), complete);
        } else {
            complete();
        }
    });

    // The server's wish outranks the caller's option. With NO_ERROR_POPUP and a server value of
    // YESNO the dialog still opens, while NOTHING silences a call without options. A suppressed
    // error skips `HandleError` altogether, updates and bans included, and reaches the feature
    // through `goOn`.
    const bool suppress = response->ErrorPopup ? *response->ErrorPopup == ErrorPopup::NOTHING : info->NoErrorPopup();
    if (suppress || !response->HasError()) {
        goOn();
        return;
    }
    HandleError(info, response, goOn);
}

void AppNetworkManager::HandleError(const InfoPtr& info, const ResponsePtr& response, const Action& goOn) {
    const ErrorCode code = response->Error;
    switch (code) {
        case ErrorCode::HTTP_NO_CONNECTION:
        case ErrorCode::HTTP_TIMEOUT:
            // Retry is off for calls with NO_RETRY or NO_ERROR_POPUP, and for those whose
            // callbacks were disabled.
            if (info->EnableRetry()) {
                ReserveRetry(info, code);  // the callback waits for the retry or its refusal
            } else {
                ShowResponseErrorPopup(response, goOn);
            }
            break;
        // An optional update can be declined, and `goOn` then finishes the call. The forced cases
        // below pass no callback, as they lead to the store or a reset.
        case ErrorCode::APP_UPDATE: ShowNewVersionAppPopup(code, goOn); break;
        case ErrorCode::APP_UPDATE_FORCE: ShowNewVersionAppPopup(code); break;
        case ErrorCode::BAN_USER: ShowBanUserPopup(code); break;
        case ErrorCode::ASSET_BUNDLE_UPDATE: ShowAppResetPopup(code); break;
        default:
            // `ignoreCommonEH` counts only for the codes not listed above; a lost connection or a
            // ban is handled in spite of it.
            if (response->ignoreCommonEH) {
                goOn();
            } else {
                ShowResponseErrorPopup(response, goOn);
            }
            break;
    }
}

void AppNetworkManager::ReserveRetry(const InfoPtr& info, Network::ErrorCode code) {
    info->SetRetryErrorCode(code);
    m_reserveRetryRequests.push_back(info);
}

void AppNetworkManager::OnFrame() {
    // While the question is open or the pause runs, further failures only join the list, and the
    // same answer then covers them.
    if (m_askingRetry || m_retrying || m_reserveRetryRequests.empty() || Dialogs().IsShowErrorDialog()) {
        return;
    }
    AskRetry();
}

void AppNetworkManager::AskRetry() {
    // A lost connection among the calls decides the question.
    ErrorCode code = m_reserveRetryRequests.front()->RetryErrorCode();
    // The last lost connection wins: HTTP_NO_CONNECTION followed by HTTP_TIMEOUT asks about the
    // time-out.
    for (const InfoPtr& info : m_reserveRetryRequests | std::views::drop(1)) {
        if (IsConnectionLost(info->RetryErrorCode())) {
            code = info->RetryErrorCode();
        }
    }
    // Set before the dialog opens, so that an answer given at once is not overwritten and the flag
    // does not stick.
    m_askingRetry = true;
    const ApiDialogs::Answer onResult = Bind(this, [this](bool yes) {
        m_askingRetry = false;
        OnCompleteShowErrorDialog(yes);
    });
    if (IsConnectionLost(code)) {
        Dialogs().ShowRetryDialog(code, onResult);
    } else {
        Dialogs().ShowErrorDialog(code, {}, true, onResult);
    }
}

void AppNetworkManager::OnCompleteShowErrorDialog(bool retry) {
    if (retry) {
        StartRoutine(Retry());
        return;
    }
    // The list is emptied before the callbacks run, because a callback may send new calls or
    // disable others and so touch the list during the loop.
    const std::vector<InfoPtr> refused = std::exchange(m_reserveRetryRequests, {});
    for (const InfoPtr& info : refused) {
        // The failure goes straight to the feature and not through `End`, so it brings no second
        // dialog.
        info->Error(info->RetryErrorCode());
    }
}

Routine AppNetworkManager::Retry() {
    m_retrying = true;
    Dialogs().ShowConnectingScreen();
    co_await Seconds(RETRY_WAIT_DURATION);
    // Taken only after the pause, so calls that failed in the meantime are sent too. The swap also
    // leaves an empty list for those that fail again.
    const std::vector<InfoPtr> again = std::exchange(m_reserveRetryRequests, {});
    for (const InfoPtr& info : again) {
        // The same record is sent again, with its options, its callback and its disabled state.
        Send(info);
    }
    m_retrying = false;
}

// The calls themselves go on and their popups are still queued. The flag also ends retrying, so a
// connection lost later is shown as an ordinary error, or not at all with NO_ERROR_POPUP.
void AppNetworkManager::DisableResponseCallbacks() {
    for (const InfoPtr& info : m_sendRequests) {
        info->DisableResponseCallback();
    }
    for (const InfoPtr& info : m_reserveRetryRequests) {
        info->DisableResponseCallback();
    }
}

Routine AppNetworkManager::WhenNoErrorDialog(Action show) {
    // Looked at again in each frame, so a dialog that another waiting routine has just opened
    // holds this one back. With none open, `show` runs without waiting for a frame.
    while (Dialogs().IsShowErrorDialog()) {
        co_await NextFrame();
    }
    show();
}

void AppNetworkManager::ShowResponseErrorPopup(std::shared_ptr<Network::Response> response, Action callback) {
    StartRoutine(WhenNoErrorDialog(Bind(this, [this, response, callback] { OpenErrorDialog(response, callback); })));
}

void AppNetworkManager::OpenErrorDialog(const std::shared_ptr<Network::Response>& response, const Action& callback) {
    const ErrorPopup kind = response->ErrorPopup.value_or(ErrorPopup::DEFAULT);
    // The page's address and title travel in the two user strings. Closing it runs the callback
    // directly, without a redirect.
    if (kind == ErrorPopup::WEBVIEW) {
        Dialogs().ShowWebViewErrorDialog(response->UserStr1, response->UserStr2, callback);
        return;
    }
    // On No neither the redirect nor the callback runs.
    const ApiDialogs::Answer onResult = Bind(this, [this, response, callback](bool yes) {
        if (yes) {
            Redirect(*response, callback);
        }
    });
    if (kind == ErrorPopup::SUPPORT) {
        // Without a text of the server's, the code's own says what went wrong.
        const std::string text = response->ErrorMessage.empty() ? CodeText(*response) : ServerText(*response);
        // This dialog has no Yes or No, so closing it counts as Yes and the redirect follows.
        Dialogs().ShowErrorSupportDialog(text, [onResult] { onResult(true); });
        return;
    }
    const bool yesNo = kind == ErrorPopup::YESNO;
    if (response->ErrorMessage.empty()) {
        Dialogs().ShowErrorDialog(response->Error, response->ErrorParams, yesNo, onResult);
    } else {
        Dialogs().ShowErrorDialog(ServerText(*response), yesNo, onResult);
    }
}

// The callback runs only if the response names no place to go. A jump replaces it, so the feature
// is not called back.
void AppNetworkManager::Redirect(const Network::Response& response, const Action& callback) {
    if (!response.ErrorRedirect) {
        callback();
        return;
    }
    switch (*response.ErrorRedirect) {
        case ErrorRedirect::TITLE: ResetApp(true); break;
        case ErrorRedirect::HOME: SceneHooks::Get().forceJumpToHome(); break;
        case ErrorRedirect::CURRENT: SceneHooks::Get().reloadCurrentScene(); break;
        case ErrorRedirect::PREV: SceneHooks::Get().backToPreviousScene(); break;
        case ErrorRedirect::URLACTION: UrlUtil::DoUrlAction(response.UserStr1); break;
        default: callback(); break;  // NONE, or a value that names no place
    }
}

void AppNetworkManager::ShowNewVersionAppPopup(Network::ErrorCode code, Action callback) {
    ShowStorePopup(code, code == ErrorCode::APP_UPDATE_FORCE, std::move(callback));
}

void AppNetworkManager::ShowBanUserPopup(Network::ErrorCode code, Action callback) {
    // Only BAN_USER itself is forced; any other code passed here gets a Yes/No dialog.
    ShowStorePopup(code, code == ErrorCode::BAN_USER, std::move(callback));
}

// A forced dialog has one button, and whatever its answer it leads to the store. Otherwise No runs
// `callback`, so a code that is not forced needs one, though the default is empty.
void AppNetworkManager::ShowStorePopup(Network::ErrorCode code, bool isForced, Action callback) {
    StartRoutine(WhenNoErrorDialog(Bind(this, [this, code, isForced, callback] {
        Dialogs().ShowErrorDialog(code, {}, !isForced, Bind(this, [this, isForced, callback](bool yes) {
                                      if (isForced || yes) {
                                          LaunchMyselfMarket();
                                      } else {
                                          callback();
                                      }
                                  }));
    })));
}

void AppNetworkManager::LaunchMyselfMarket() {
    Native::launchMyselfMarket();
    ResetApp(true);
}

void AppNetworkManager::ShowAppResetPopup(Network::ErrorCode code) {
    // Done at once and not when the dialog opens, since that may wait for another to close.
    // Answers arriving until then no longer reach their features, except for calls with
    // FORCE_RESPONSE_CALLBACK.
    DisableResponseCallbacks();
    StartRoutine(WhenNoErrorDialog(Bind(this, [this, code] {
        Dialogs().ShowErrorDialog(code, {}, false, Bind(this, [this](bool) { ResetApp(true); }));
    })));
}

void AppNetworkManager::ResetApp(bool showDialog) {
    if (!showDialog) {
        ResetNow();
        return;
    }
    // Without a MessageManager the bare key is shown, so the reset still gets its dialog.
    const std::string text = MessageManager::IsValid()
                                 ? MessageManager::I()->GetMessage(std::string_view("ERROR_GO_TO_TITLE"))
                                 : std::string("ERROR_GO_TO_TITLE");
    // The calls are dropped only when this dialog is answered; until then they stay listed.
    Dialogs().ShowErrorDialog(text, false, Bind(this, [this](bool) { ResetNow(); }));
}

void AppNetworkManager::ResetNow() {
    // A retry that was waiting ends without sending, and may start afresh after the jump.
    StopAllRoutines();
    // The stopped routine never reaches its own last line, so the flag is cleared here. Left true,
    // it would keep `OnFrame` from asking again.
    m_retrying = false;
    m_askingRetry = false;
    // Must come before the lists are cleared, because it finds the calls through them. A late
    // answer still reaches `End` through the transport's callback, and the flag then keeps it from
    // the feature.
    DisableResponseCallbacks();
    Dialogs().HideConnectingScreen();
    m_sendRequests.clear();
    m_reserveRetryRequests.clear();
    SceneHooks::Get().forceJumpToTitle();
}

}  // namespace Korvex
