#include "src/ui/dialogs/StandInStore.h"

#include "engine/widgets/UIRoot.h"
#include "src/core/time/TimeManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/cards/ShopMessages.h"
#include "src/platform/host/Native.h"
#include "src/platform/host/NativeReceiver.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(StandInStore)

// A host without a store sells through this one, while the host's receiver is there to hear of the sale.
[[maybe_unused]] static const bool kSellsWithoutAStore = [] {
    Native::StandInPurchase() = [](const std::string& productId) {
        const Ref<StandInStore> store = StandInStore::I();
        if (!store) return false;
        store->Purchase(productId);
        return true;
    };
    return true;
}();

namespace {

constexpr int kDialogDepth = 5000;

}  // namespace

Ref<StandInStore> StandInStore::I() {
    const Ref<NativeReceiver> receiver = NativeReceiver::I();
    return receiver ? receiver->Object().GetOrAddComponent<StandInStore>() : Ref<StandInStore>();
}

void StandInStore::Purchase(const std::string& productId) {
    if (!m_Dialog) {
        // Above everything, the connecting indicator included: in the overlays' own interface root.
        const Ref<UIManager> manager = UIManager::I();
        const Ref<Engine::UIRoot> root =
            manager ? manager->Object().GetComponentInChildren<Engine::UIRoot>(Inactive::Include) : nullptr;
        m_Dialog = UIDialog::Instantiate(root ? Ref<SceneObject>(root->Object()) : Ref<SceneObject>(Object()));
        if (m_Dialog) {
            if (root) m_Dialog->SetLayer(root->Object().Layer());
            m_Dialog->SetDepth(kDialogDepth);
        }
    }
    if (!m_Dialog) {
        Finish("");
        return;
    }
    m_Dialog->Open(
        "テスト用ストア", "この端末にはストアがありません。\nテスト用に購入しますか？\n" + productId,
        UIDialog::Type::YesNo, Bind(this, [this, productId](UIDialog::Result result) {
            if (result != UIDialog::Result::Yes) {
                Finish("");
                return;
            }
            // The sale's id is the store's own: the time and a count of this run's sales.
            const Ref<TimeManager> time = TimeManager::I();
            const std::string purchaseId = Format("standin-{0}-{1}", time ? time->unixTimestamp() : 0, ++m_Sales);
            AppNetworkManager::I()->Request<GoldPurchaseResponse>(
                GoldPurchaseRequest{
                    .productId = productId, .purchaseId = purchaseId, .purchaseType = Native::GetPurchaseType()},
                Bind(this, [this, productId](std::shared_ptr<GoldPurchaseResponse> response) {
                    Finish(response->HasError() ? std::string() : productId);
                }));
        }));
}

void StandInStore::Finish(const std::string& productId) {
    if (const Ref<NativeReceiver> receiver = NativeReceiver::I()) receiver->OnCompletePurchase(productId);
}

}  // namespace Korvex
