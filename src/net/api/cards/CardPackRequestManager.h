#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "src/core/base/ErrorCode.h"
#include "src/core/base/SingletonComponent.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/records/GachaRecords.h"
#include "src/net/api/Response.h"

namespace Korvex {

struct PackAddOpenerResponse;
struct PackCheckPackResponse;

/// Passes the card pack calls on to the app's API client, with no options.
class CardPackNetworkManager final : public Component {
public:
    template <class T, class Api>
    void Request(const Api& api, ResponseCallback<T> onComplete);

    REFLECT(CardPackNetworkManager, Component)
};

/// Sends every card pack call of the app, screens its error and writes its answer into the state holder and its
/// `UserCardPackData` before it calls the caller back. Each call passes only the error codes that it handles itself;
/// any other error shows the app-reset dialog with that code, changes nothing and calls nobody back.
class CardPackRequestManager final : public SingletonComponent<CardPackRequestManager> {
public:
    using OpenCallback =
        Callback<void(const CardPackModel&, const DrawCharaGachaModel&, const std::vector<UserPackOpenerModel>&)>;
    using AddPackCallback = Callback<void(const CardPackModel&, const DrawCharaGachaModel&)>;

    /// The whole pack state anew: a new `UserCardPackData` and the draw cabinet. An error shows the app-reset dialog.
    static void RequestPackInfo(Action onComplete);
    /// Registers the bundles that the pack screens need with the scene's bundle step.
    static void RequestCardPackAssetBundle();

    /// A limited scout man for gold in slot `openerNumber`; `onLimit` hears that the offer has closed.
    void RequestPackAddOpener(int openerNumber, Callback<void(std::shared_ptr<PackAddOpenerResponse>)> onComplete,
                              Action onLimit);
    void RequestPackAddTutorialOpener(int openerNumber, Action onComplete);
    void RequestPackAddOpeners(std::vector<int> openerNumbers, Action onComplete);
    /// Opens the pack of the scout man in slot `number`: the caller hears the kind opened and the players drawn.
    void RequestPackOpenPack(int number, OpenCallback onComplete);
    void RequestPackSetPack(int number, uint64_t id, Action onComplete);
    /// Opens a won pack at once for gold; `onLimitOut` hears the kind that the server offers in its place.
    void RequestPackAddPack(CardPackModel card, AddPackCallback onComplete, Callback<void(int)> onLimitOut);
    void RequestUserAddPackMax(Action onComplete);
    void RequestCheckPack(int packId, bool isScout, Callback<void(std::shared_ptr<PackCheckPackResponse>)> onComplete);

    /// The app's manager; when none exists yet, one is added to `owner`, whose scene then keeps it.
    static Ref<CardPackRequestManager> Ensure(SceneObject& owner);

    /// A call sent through this manager waits for its answer; the pack dialogs hold their buttons meanwhile.
    bool IsWaitResponse() const { return isWaitResponse; }
    Ref<CardPackNetworkManager> networkManager();

private:
    /// Sends `request`; an answer with an error outside `handled` (0 always passes) shows the app-reset dialog.
    template <class T, class Api>
    void RequestNetworkManager(const Api& request, std::initializer_list<Network::ErrorCode> handled,
                               ResponseCallback<T> onComplete);

    Ref<CardPackNetworkManager> m_networkManager;
    bool isWaitResponse = false;

    REFLECT(CardPackRequestManager, Component)
};

}  // namespace Korvex
