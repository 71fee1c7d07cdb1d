/*
 * Sends the card pack calls and writes their answers into GlobalDataManager. RequestPackInfo goes
 * straight to the app's client and installs the whole pack state; it should come first, because
 * opening a pack and choosing bundles read that state. The other calls go through
 * RequestNetworkManager, which holds the wait flag and screens the error, and then through a
 * lambda that updates gold, openers or packs before it tells the caller. That order lets a caller
 * read fresh state inside its callback.
 */
#include "src/net/api/cards/CardPackRequestManager.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/account/UserMessages.h"
#include "src/net/api/cards/PackMessages.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(CardPackNetworkManager)
REGISTER(CardPackRequestManager)

namespace {

// The gold as the client knows it, or 0 without a state holder or user. The calls that spend gold
// send it along as nowGold; the balance itself is later overwritten from the answer, not worked
// out here.
int NowGold() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data && data->User() ? data->User()->gold : 0;
}

}  // namespace

// The body of this template lives in the source file, so it can be instantiated only here. A use
// from another source file would compile against the header and then fail to link.
template <class T, class Api>
void CardPackNetworkManager::Request(const Api& api, ResponseCallback<T> onComplete) {
    if (const Ref<AppNetworkManager> network = AppNetworkManager::I()) network->Request<T>(api, std::move(onComplete));
}

Ref<CardPackRequestManager> CardPackRequestManager::Ensure(SceneObject& owner) {
    // The existing manager wins: with one alive, `owner` is ignored and gets no second component.
    if (IsValid()) return I();
    return owner.AddComponent<CardPackRequestManager>();
}

// Finds the client on the same scene object, adds one if there is none, and keeps the reference,
// so later calls skip the search.
Ref<CardPackNetworkManager> CardPackRequestManager::networkManager() {
    if (!m_networkManager) {
        m_networkManager = Object().GetComponent<CardPackNetworkManager>();
        if (!m_networkManager) m_networkManager = Object().AddComponent<CardPackNetworkManager>();
    }
    return m_networkManager;
}

// Callers name the answer type T and let the request type be deduced. With an empty `handled` only
// NO_ERROR reaches onComplete; with {CLOSED_CARD_PACK} that code reaches it too, so such a
// callback must test Error before it applies anything.
template <class T, class Api>
void CardPackRequestManager::RequestNetworkManager(const Api& request,
                                                   std::initializer_list<Network::ErrorCode> handled,
                                                   ResponseCallback<T> onComplete) {
    isWaitResponse = true;
    // An initializer_list does not own its elements, and the array behind it is gone once the
    // caller's statement ends. The answer comes later, so the codes are copied into a vector that
    // the lambda can keep.
    const std::vector<Network::ErrorCode> passes(handled);
    networkManager()->Request<T>(
        request, Bind(this, [this, passes, onComplete](std::shared_ptr<T> response) {
            const Network::ErrorCode code = response->Error;
            // A code that this call does not handle is no success: nothing is applied, and the app resets.
            if (code != Network::ErrorCode::NO_ERROR && std::ranges::find(passes, code) == passes.end()) {
                if (const Ref<AppNetworkManager> network = AppNetworkManager::I()) network->ShowAppResetPopup(code);
                return;
            }
            // Cleared before the callback runs, because the callback may send the next call.
            // Clearing it afterwards would wipe the flag which that call had just set. On the
            // reset path above it stays set.
            isWaitResponse = false;
            if (onComplete) onComplete(std::move(response));
        }));
}

// Static, so it works before a manager exists, and for the same reason it does not touch
// isWaitResponse. Without a network client it returns at once and onComplete is not called.
void CardPackRequestManager::RequestPackInfo(Action onComplete) {
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!network) return;
    network->Request<PackInfoResponse>(PackInfoRequest{}, [onComplete](std::shared_ptr<PackInfoResponse> response) {
        if (response->HasError()) {
            // The client is looked up again, since the answer arrives after the outer function has
            // returned.
            if (const Ref<AppNetworkManager> again = AppNetworkManager::I()) again->ShowAppResetPopup(response->Error);
            return;
        }
        if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
            // Designated initialisers have to follow the order in which UserCardPackInfo declares
            // its fields; keep that order when adding one.
            data->SetUserCardPackData(UserCardPackInfo{.userPackOpeners = response->userPackOpeners,
                                                       .userCardPacks = response->userCardPacks,
                                                       .openerGold = response->openerGold,
                                                       .openSubPoint = response->openSubPoint,
                                                       .openGold = response->openGold,
                                                       .addPackMaxGold = response->addPackMaxGold});
            // An answer without a model sets an empty cabinet, so cards from an earlier fetch are
            // not kept.
            data->SetGachaCabinets(response->model ? response->model->ucdms : CardList{});
        }
        if (onComplete) onComplete();
    });
}

// Chooses bundles from the packs and cabinet cards held now, so call it after RequestPackInfo has
// completed. Without pack state the pack bundles are skipped, but the background, logos and effect
// are still requested.
void CardPackRequestManager::RequestCardPackAssetBundle() {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!resources || !data) return;
    if (const std::shared_ptr<UserCardPackData>& packs = data->GetUserCardPackData()) {
        for (const UserCardPackModel& pack : packs->UserCardPacks()) {
            const std::string bundle = pack.GetPackBundleName();
            if (!bundle.empty()) resources->RequestCacheAssetBundle(bundle);
        }
    }
    resources->RequestCacheAssetBundle("UI/Scout/Background");
    for (const CardPtr& card : data->GachaCabinets()) {
        if (card && card->c) {
            // D2 pads the team number to two digits: team 3 gives "Common/Logos/03/primary256" and
            // team 12 gives "Common/Logos/12/primary256".
            resources->RequestCacheAssetBundle(
                Format("Common/Logos/{0:D2}/primary256", static_cast<int>(card->c->teamId)));
        }
    }
    resources->RequestLoadingAssetBundle("Effects/ef-Scout");
}

void CardPackRequestManager::RequestPackAddOpener(int openerNumber,
                                                  Callback<void(std::shared_ptr<PackAddOpenerResponse>)> onComplete,
                                                  Action onLimit) {
    RequestNetworkManager<PackAddOpenerResponse>(
        PackAddOpenerRequest{.nowGold = NowGold(), .openerNumber = openerNumber},
        {Network::ErrorCode::CLOSED_CARD_PACK_RELOAD},
        [onComplete, onLimit](std::shared_ptr<PackAddOpenerResponse> response) {
            // The one error code let through for this call. It ends here with onLimit alone:
            // openers and gold stay untouched and onComplete is not called.
            if (response->Error == Network::ErrorCode::CLOSED_CARD_PACK_RELOAD) {
                if (onLimit) onLimit();
                return;
            }
            const Ref<GlobalDataManager> data = GlobalDataManager::I();
            if (data) {
                data->UpdateUserCardOpenerData(response->userPackOpeners);
                // An answer without currentGold leaves the held gold as it is.
                if (response->currentGold) data->SetUserGold(static_cast<int>(response->currentGold->gold));
            }
            if (onComplete) onComplete(response);
        });
}

// Sends no gold and writes none back; only the openers change.
void CardPackRequestManager::RequestPackAddTutorialOpener(int openerNumber, Action onComplete) {
    RequestNetworkManager<PackAddTutorialOpenerResponse>(
        PackAddTutorialOpenerRequest{.openerNumber = openerNumber}, {},
        [onComplete](std::shared_ptr<PackAddTutorialOpenerResponse> response) {
            if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
                data->UpdateUserCardOpenerData(response->userPackOpeners);
            }
            if (onComplete) onComplete();
        });
}

// Hires for several slots in one call and updates the openers and gold once. Unlike the single
// call it handles no error code itself, so a closed offer leads to the reset dialog here.
void CardPackRequestManager::RequestPackAddOpeners(std::vector<int> openerNumbers, Action onComplete) {
    RequestNetworkManager<PackAddOpenersResponse>(
        PackAddOpenersRequest{.nowGold = NowGold(), .openerNumbers = std::move(openerNumbers)}, {},
        [onComplete](std::shared_ptr<PackAddOpenersResponse> response) {
            if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
                data->UpdateUserCardOpenerData(response->userPackOpeners);
                if (response->currentGold) data->SetUserGold(static_cast<int>(response->currentGold->gold));
            }
            if (onComplete) onComplete();
        });
}

// The order inside matters: look up the pack in the slot, copy it, remove it, write the new
// openers, then settle which kind was opened. Once the openers are replaced, the slot no longer
// has to lead to the pack that was opened.
void CardPackRequestManager::RequestPackOpenPack(int number, OpenCallback onComplete) {
    RequestNetworkManager<PackOpenPackResponse>(
        PackOpenPackRequest{.openerNumber = number}, {},
        [number, onComplete](std::shared_ptr<PackOpenPackResponse> response) {
            const Ref<GlobalDataManager> data = GlobalDataManager::I();
            const std::shared_ptr<UserCardPackData> packs = data ? data->GetUserCardPackData() : nullptr;
            if (!packs) return;
            // The pack that the scout man held, read before anything changes.
            const UserPackOpenerModel* opener = packs->GetUserPackOpener(number);
            const UserCardPackModel* held = opener ? packs->GetUserCardPack(*opener) : nullptr;
            // Copied by value, because `held` points to a pack that the next line removes, while
            // its kind is still needed further down.
            const std::optional<UserCardPackModel> opened = held ? std::optional(*held) : std::nullopt;
            packs->RemoveUserCardPack(opened ? &*opened : nullptr);
            data->UpdateUserCardOpenerData(response->userPackOpeners);
            const DrawCharaGachaModel result =
                response->charaPackResult ? *response->charaPackResult : DrawCharaGachaModel{};
            // A count of 0 is not written, so the present count held so far stays.
            if (result.presentNum != 0) data->SetUserPresentNum(result.presentNum);
            // A nonzero exchangePackId takes precedence over the held pack. With a held pack of
            // kind 3, an exchangePackId of 7 reports kind 7 and one of 0 reports kind 3. With 0
            // and no held pack there is no kind, and the log branch below is taken.
            const CardPackModel* kind = response->exchangePackId != 0 ? data->GetPackModel(response->exchangePackId)
                                        : opened                      ? opened->GetPackInfo()
                                                                      : nullptr;
            if (!kind) {
                // The pack and openers have already been updated by now; only the caller's
                // callback is left out.
                Engine::Log::Error(Format("the opened pack of scout man {0} is of no known kind", number));
                return;
            }
            // `result` is a local passed by reference, so a callback that needs it after returning
            // has to copy it.
            if (onComplete) onComplete(*kind, result, response->userPackOpeners);
        });
}

void CardPackRequestManager::RequestPackSetPack(int number, uint64_t id, Action onComplete) {
    RequestNetworkManager<PackSetPackResponse>(PackSetPackRequest{.openerNumber = number, .userCardPackId = id}, {},
                                               [onComplete](std::shared_ptr<PackSetPackResponse> response) {
                                                   const Ref<GlobalDataManager> data = GlobalDataManager::I();
                                                   // The pack and the opener are written as a pair or
                                                   // not at all, so the slot and its pack cannot drift
                                                   // apart. onComplete runs in either case.
                                                   if (data && response->userCardPack && response->userPackOpener) {
                                                       data->UpdateUserCardPackData(*response->userCardPack,
                                                                                    *response->userPackOpener);
                                                   }
                                                   if (onComplete) onComplete();
                                               });
}

// `card` is taken by value and captured by copy, because the answer arrives after the caller's own
// object may be gone.
void CardPackRequestManager::RequestPackAddPack(CardPackModel card, AddPackCallback onComplete,
                                                Callback<void(int)> onLimitOut) {
    RequestNetworkManager<PackAddPackResponse>(
        PackAddPackRequest{.cardPackId = card.id, .nowGold = NowGold()}, {Network::ErrorCode::CLOSED_CARD_PACK},
        [card, onComplete, onLimitOut](std::shared_ptr<PackAddPackResponse> response) {
            if (response->Error == Network::ErrorCode::CLOSED_CARD_PACK) {
                // Only the id of the offered kind is passed on; gold and user stay as they were.
                if (onLimitOut) onLimitOut(response->exchangePackId);
                return;
            }
            const Ref<GlobalDataManager> data = GlobalDataManager::I();
            if (data && data->User()) {
                const std::shared_ptr<UserModel> user = data->User();
                // The answer carries the new total, not the price, so it replaces the held gold
                // instead of being subtracted from it.
                user->gold = response->gold;
                user->ResetCardPack(response->lastGotPackId);
                data->SetUser(user);
            }
            if (onComplete) {
                // Without a draw in the answer the callback still gets a valid, default-built
                // result, so it needs no null check.
                onComplete(card, response->charaPackResult ? *response->charaPackResult : DrawCharaGachaModel{});
            }
        });
}

void CardPackRequestManager::RequestUserAddPackMax(Action onComplete) {
    // Read before sending, so the request states the limit the client works with. The new limit is
    // taken from the answer and not counted up here.
    const int slots = UserCardPackData::PackMaxNum();
    RequestNetworkManager<UserAddPackMaxNumResponse>(
        UserAddPackMaxNumRequest{.nowGold = NowGold(), .nowPackMaxNum = slots}, {},
        [onComplete](std::shared_ptr<UserAddPackMaxNumResponse> response) {
            const Ref<GlobalDataManager> data = GlobalDataManager::I();
            if (data && data->User()) {
                const std::shared_ptr<UserModel> user = data->User();
                user->gold = response->gold;
                user->packMaxNum = response->packMaxNum;
                data->SetUser(user);
                if (const std::shared_ptr<UserCardPackData>& packs = data->GetUserCardPackData()) {
                    // Renews the price that RequestPackInfo first supplied, so the next extension
                    // shows the amount from this answer.
                    packs->SetAddPackMaxGold(response->goldForAdd);
                }
            }
            if (onComplete) onComplete();
        });
}

// Writes nothing into the state holder: the answer goes to the caller as it is, and any use of it
// is the caller's task.
void CardPackRequestManager::RequestCheckPack(int packId, bool isScout,
                                              Callback<void(std::shared_ptr<PackCheckPackResponse>)> onComplete) {
    RequestNetworkManager<PackCheckPackResponse>(PackCheckPackRequest{.packId = packId, .isScout = isScout}, {},
                                                 [onComplete](std::shared_ptr<PackCheckPackResponse> response) {
                                                     if (onComplete) onComplete(std::move(response));
                                                 });
}

}  // namespace Korvex
