#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/net/api/Api.h"
#include "src/net/api/transport/Call.h"

namespace Korvex {

/// The entry for every app-API call. Each response passes the common handling (popups, error dialogs, retries,
/// updates, resets) before the feature sees it, and some never reach the feature at all. A failure arrives as a
/// response with `HasError()`.
///
///     AppNetworkManager::I()->Request<MyDeckResponse>(MyDeckRequest(), Bind(this, &Picker::OnDeck));
class AppNetworkManager : public SingletonComponent<AppNetworkManager> {
public:
    enum class RequestOptions {
        NO_ERROR_POPUP,           ///< No dialog and no retry, unless the server asks for a dialog.
        FORCE_RESPONSE_CALLBACK,  ///< Calls back even after DisableResponseCallbacks.
        NO_RETRY,                 ///< A lost connection is shown as any other error.
    };
    using Options = std::initializer_list<RequestOptions>;

    static constexpr float RETRY_WAIT_DURATION = 2.0f;

    /// One call, from its sending until it is answered.
    class RequestInfo {
    public:
        RequestInfo(Network::Call call, ResponseCallback<Network::Response> onComplete, Options options);

        const Network::Call& GetCall() const { return m_call; }
        bool NoErrorPopup() const { return m_noErrorPopup; }
        bool EnableCallback() const { return m_forceResponseCallback || m_responseCallbackEnabled; }
        bool EnableRetry() const { return !m_noErrorPopup && !m_noRetry && m_responseCallbackEnabled; }
        Network::ErrorCode RetryErrorCode() const { return m_retryErrorCode; }
        void SetRetryErrorCode(Network::ErrorCode code) { m_retryErrorCode = code; }

        void Complete(const std::shared_ptr<Network::Response>& response) const;
        void Error(Network::ErrorCode code) const { Complete(m_call.Failure(code)); }
        void DisableResponseCallback() { m_responseCallbackEnabled = false; }

    private:
        Network::Call m_call;
        ResponseCallback<Network::Response> m_onComplete;
        bool m_noErrorPopup;
        bool m_forceResponseCallback;
        bool m_noRetry;
        bool m_responseCallbackEnabled = true;
        Network::ErrorCode m_retryErrorCode = Network::ErrorCode::NO_ERROR;
    };

    template <class T, Network::ApiRequest Api>
    void Request(const Api& api, ResponseCallback<T> onComplete, Options options = {}) {
        RequestInternal({Api::EntryPoint.partialUrl, Network::Call::Snapshot(api), &Network::Call::Read<T>},
                        Network::Call::Deliver(std::move(onComplete)), options);
    }
    /// A call without a request, to the endpoint of the response type.
    template <class T>
    void Request(ResponseCallback<T> onComplete, Options options = {}) {
        RequestInternal({.path = T::EntryPoint.partialUrl, .read = &Network::Call::Read<T>},
                        Network::Call::Deliver(std::move(onComplete)), options);
    }

    bool IsBusy() const { return !m_sendRequests.empty() || !m_reserveRetryRequests.empty(); }
    /// The retry dialog asks the player whether to send the calls put aside again.
    bool IsAskingRetry() const { return m_askingRetry; }
    /// Keeps the answers of all calls under way from their features, as when a scene is left.
    void DisableResponseCallbacks();

    /// Each of these waits until no other error dialog is open.
    void ShowResponseErrorPopup(std::shared_ptr<Network::Response> response, Action callback);
    void ShowNewVersionAppPopup(Network::ErrorCode code, Action callback = {});
    void ShowBanUserPopup(Network::ErrorCode code, Action callback = {});
    void ShowAppResetPopup(Network::ErrorCode code);

    /// Drops every call and goes back to the title.
    void ResetApp(bool showDialog);
    void LaunchMyselfMarket();

    void OnStarted() override;
    void OnFrame() override;

private:
    using InfoPtr = std::shared_ptr<RequestInfo>;

    void RequestInternal(Network::Call call, ResponseCallback<Network::Response> onComplete, Options options);
    void Send(const InfoPtr& info);
    void End(const InfoPtr& info, const std::shared_ptr<Network::Response>& response);
    void HandleError(const InfoPtr& info, const std::shared_ptr<Network::Response>& response, const Action& goOn);

    void ReserveRetry(const InfoPtr& info, Network::ErrorCode code);
    void AskRetry();
    void OnCompleteShowErrorDialog(bool retry);
    Routine Retry();

    Routine WhenNoErrorDialog(Action show);
    void OpenErrorDialog(const std::shared_ptr<Network::Response>& response, const Action& callback);
    void Redirect(const Network::Response& response, const Action& callback);
    void ShowStorePopup(Network::ErrorCode code, bool isForced, Action callback);
    void ResetNow();
    void OnSwitchConnecting(bool connecting);

    std::vector<InfoPtr> m_sendRequests;
    std::vector<InfoPtr> m_reserveRetryRequests;
    bool m_retrying = false;
    /// The retry dialog is open, so it is not asked again.
    bool m_askingRetry = false;

    REFLECT(AppNetworkManager, Component)
};

/// For a call that a feature cannot do without: an error brings the app-reset dialog in place of `onSuccess`.
template <class T>
ResponseCallback<T> ResetAppOnError(ResponseCallback<T> onSuccess) {
    return [onSuccess](std::shared_ptr<T> response) {
        if (response->HasError()) {
            AppNetworkManager::I()->ShowAppResetPopup(Network::ErrorCode::APP_RESET_ERROR);
        } else {
            onSuccess(std::move(response));
        }
    };
}

/// Base of the per-feature wrappers: forwards a call without options.
class RequestForwarder {
public:
    template <class T, Network::ApiRequest Api>
    void Request(const Api& api, ResponseCallback<T> onComplete) {
        AppNetworkManager::I()->Request<T>(api, std::move(onComplete));
    }

protected:
    /// Hands a successful reply to `store` and then runs `onComplete`; an error resets the app instead.
    template <Network::ApiRequest Api, class Store>
    void Fetch(const Api& api, Store store, Action onComplete) {
        using Reply = typename Api::Reply;
        Request(api, ResetAppOnError<Reply>([store, onComplete](std::shared_ptr<Reply> reply) {
                    store(reply);
                    onComplete();
                }));
    }
};

}  // namespace Korvex
