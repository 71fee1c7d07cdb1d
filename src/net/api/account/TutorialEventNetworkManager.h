#pragma once

#include <set>
#include <string>

#include "src/net/api/AppNetworkManager.h"

namespace Korvex {

/// The tutorial's way to the server. No endpoint is barred to it, so every call is forwarded.
class TutorialEventNetworkManager : public SingletonComponent<TutorialEventNetworkManager>, public RequestForwarder {
public:
    /// The paths that are never sent, with no callback. None are.
    static inline const std::set<std::string> NO_INTERNET_ACCESS_APIS;

    template <class T, Network::ApiRequest Api>
    void Request(const Api& api, ResponseCallback<T> onComplete) {
        if (!NO_INTERNET_ACCESS_APIS.contains(Api::EntryPoint.partialUrl)) {
            RequestForwarder::Request<T>(api, std::move(onComplete));
        }
    }

    REFLECT(TutorialEventNetworkManager, Component)
};

}  // namespace Korvex
