/*
 * Asks the player to pay gold to recover the starters and reports Yes or No to the caller. Open
 * sets the price and the callback, and OnClickButton then cancels, sends the request, or leads to
 * the shop when the gold is short. The buttons are switched off after a click and come back when
 * the player returns from the question or the shop. Close delivers the result.
 */
#include "src/pvp/UIPvpStarterRecover.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/account/UserMessages.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/dialogs/shop/UIDiamondShopDialog.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIPvpStarterRecover)

namespace {

/// The buttons by the names of their objects.
enum class ButtonAction : int { Ok = 0, Cancel = 1 };

// A name other than these two gives no action, so renaming a button's object in the prefab
// disconnects it from its function.
std::optional<ButtonAction> ActionOf(const std::string& name) {
    if (name == "Ok") return ButtonAction::Ok;
    if (name == "Cancel") return ButtonAction::Cancel;
    return std::nullopt;
}

// Without a manager or a user the player counts as owning 0, so any price above 0 leads to the
// shop question.
int OwnedGold() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global && global->User() ? global->User()->gold : 0;
}

}  // namespace

Ref<UIPvpStarterRecover> UIPvpStarterRecover::InstantiateUIPvpStarterRecover(Ref<SceneObject> parent) {
    if (!ResourceManager::IsValid()) return nullptr;
    return ResourceManager::I()->Instantiate<UIPvpStarterRecover>(IO::Category::UI, "UIPvpStarterRecover", parent);
}

void UIPvpStarterRecover::OnCreated() {
    m_Panel = GetComponent<Engine::Panel>();
    m_DialogAnimationHelper = Object().GetOrAddComponent<DialogAnimationHelper>();
}

// The shop dialog is created on first need and kept for reuse, so it is destroyed together with
// this one.
void UIPvpStarterRecover::OnDestroyed() {
    if (m_DiamondShopDialog) Destroy(Ref<SceneObject>(m_DiamondShopDialog->Object()));
}

void UIPvpStarterRecover::Open(int refreshItemGold, Callback<void(DialogResult)> onResult) {
    // Made under its caller, the dialog stands at the caller's origin and scale.
    Object().SetLocalPosition({0, 0, 0});
    Object().SetLocalScale({1, 1, 1});
    // Kept for the comparison in OnClickButton, so the price shown and the price checked are the
    // same.
    m_RefreshItemGold = refreshItemGold;
    m_OnResult = std::move(onResult);
    if (m_BuyDiamondLabel) m_BuyDiamondLabel->SetText(std::to_string(refreshItemGold));
    UpdateGold();
    ActiveButtons(true);
    if (m_OxygenCapsuleTexture)
        m_OxygenCapsuleTexture->SetAssetBundleAsync("UI/Other/OxygenCapsule", "oxygen_capsule", {}, true);
    if (m_DialogAnimationHelper) m_DialogAnimationHelper->Play(false, {});
}

void UIPvpStarterRecover::OnClickButton(Ref<Component> sender) {
    const std::optional<ButtonAction> action = sender ? ActionOf(sender->Object().Name()) : std::nullopt;
    if (action == ButtonAction::Cancel) {
        Close(DialogResult::No);
    } else if (action == ButtonAction::Ok && OwnedGold() < m_RefreshItemGold) {
        // Reached when the gold is below the price: with a price of 100, 99 leads here and 100
        // goes on to ExecuteRecover. The question dialog is made once and reused by later clicks.
        if (!m_Dialog) {
            if (const Ref<ResourceManager> resources = ResourceManager::I()) {
                m_Dialog = resources->Instantiate<UIDialog>("Prefabs/UI/UIDialog", Ref<SceneObject>(Object()));
            }
        }
        if (m_Dialog) {
            const std::string text =
                MessageManager::IsValid() ? MessageManager::I()->GetMessage("SELECT_STARTER_GOTO_SHOP") : std::string();
            m_Dialog->Open(
                "", text, UIDialog::Type::YesNo, Bind(this, [this](UIDialog::Result result) {
                    // Declining the shop does not close this dialog; the player may still cancel
                    // or try again.
                    if (result != UIDialog::Result::Yes) {
                        ActiveButtons(true);
                        return;
                    }
                    if (!m_DiamondShopDialog) {
                        m_DiamondShopDialog = UIDiamondShopDialog::Instantiate(Ref<SceneObject>(Object()));
                        if (m_DiamondShopDialog && m_Panel) {
                            if (const Ref<Engine::Panel> shop = m_DiamondShopDialog->GetComponent<Engine::Panel>()) {
                                // One step above this panel's depth, so a panel at 10 puts the
                                // shop at 11 and the two do not share a depth.
                                shop->SetDepth(m_Panel->Depth() + 1);
                            }
                        }
                    }
                    // If the shop could not be made, the buttons are released here, because its
                    // closing callback will not come.
                    if (!m_DiamondShopDialog) {
                        ActiveButtons(true);
                        return;
                    }
                    // Closing the shop only refreshes the gold and frees the buttons. The recovery
                    // is not sent by itself; the player has to press Ok again.
                    m_DiamondShopDialog->Open(Bind(this, [this] {
                        UpdateGold();
                        ActiveButtons(true);
                    }));
                }));
        }
    } else if (action == ButtonAction::Ok) {
        ExecuteRecover();
    }
    // Every click, known or not, holds the buttons until its answer.
    ActiveButtons(false);
}

void UIPvpStarterRecover::UpdateGold() {
    if (m_HaveDiamondLabel) m_HaveDiamondLabel->SetText(std::to_string(OwnedGold()));
}

void UIPvpStarterRecover::ActiveButtons(bool isActive) {
    for (const Ref<Engine::Button>& button : m_Buttons) {
        if (button) button->SetInteractable(isActive);
    }
}

void UIPvpStarterRecover::ExecuteRecover() {
    // Called before the request goes out, and so before SetMyDeck in the answer replaces the deck.
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) global->PreserveStarters();
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!network) return;
    UseRefreshIntervalItemRequest request;
    // Read again at the moment of sending, since a visit to the shop may have changed it since
    // Open.
    request.nowGold = OwnedGold();
    network->Request<UseRefreshIntervalItemResponse>(
        request, Bind(this, [this](const std::shared_ptr<UseRefreshIntervalItemResponse>& response) {
            if (!response) return;
            // A refusal by the server reaches the caller as No, the same result as a cancel, and
            // leaves the local user and deck as they were.
            if (response->HasError()) {
                Close(DialogResult::No);
                return;
            }
            if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
                // The user is replaced only if the answer carries one. The deck has to be set
                // before SetupMyDeckData, which is called to work on the new data.
                if (response->user) global->SetUser(response->user);
                global->SetMyDeck(response->myDeck);
                global->SetupMyDeckData();
            }
            Close(DialogResult::Yes);
        }));
}

void UIPvpStarterRecover::Close(DialogResult dialogResult) {
    // The result is captured by value, because the report may run after Close has returned. It is
    // bound to this dialog, whose m_OnResult it reads.
    const Action report = Bind(this, [this, dialogResult] {
        if (m_OnResult) m_OnResult(dialogResult);
    });
    PlayBackOrCall(m_DialogAnimationHelper, report);
}

}  // namespace Korvex
