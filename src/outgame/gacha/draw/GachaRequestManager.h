#pragma once

#include <memory>
#include <set>
#include <string>

#include "src/core/base/SingletonComponent.h"
#include "src/net/api/AppNetworkManager.h"

namespace Korvex {

struct CharaGachaCabinetListResponse;
struct DrawCharaGachaResponse;

/// Passes the gacha's requests on to the app's API client.
class GachaNetworkManager final : public SingletonComponent<GachaNetworkManager> {
public:
    /// Paths that are never sent; none is.
    static std::set<std::string>& NO_INTERNET_ACCESS_APIS();

    /// Sends the request, unless its path is one of those above, in which case nothing is ever called back.
    template <class T, class Api>
    static void Request(const Api& request, ResponseCallback<T> onComplete) {
        if (NO_INTERNET_ACCESS_APIS().contains(Api::EntryPoint.partialUrl)) return;
        if (const Ref<AppNetworkManager> network = AppNetworkManager::I()) {
            network->Request<T>(request, std::move(onComplete));
        }
    }

    REFLECT(GachaNetworkManager, Component)
};

/// Sends the three gacha requests and screens their errors before its caller hears of them: a draw refused for lack
/// of gold keeps that answer's token and goes back to where the draw came from; every other error resets the app.
class GachaRequestManager final : public SingletonComponent<GachaRequestManager> {
public:
    static void RequestCharaGachaCabinetList(ResponseCallback<CharaGachaCabinetListResponse> completeAction);
    static void RequestDrawCharaGacha(int gachaId, std::string abc,
                                      ResponseCallback<DrawCharaGachaResponse> completeAction);
    static void RequestDrawTutorialCharaGacha(std::string abc, Action completeAction);

    REFLECT(GachaRequestManager, Component)
};

}  // namespace Korvex
