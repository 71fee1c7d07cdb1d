/*
 * Sells the boost through a chain of pages that SetState switches by playing their animations.
 * SetData opens a list with its one row; a tap on it leads through SetDataMain to the detail page,
 * then to the confirmation and the purchase request. A successful answer reaches PlayEffect, which
 * shows either an effect or a message box, and both finish in End. SetupEffect joins that path at
 * PlayEffect and skips the pages. SetDataMain stores the item the later handlers use, and
 * m_IsFirstUse has to be set before PlayEffect runs.
 */
#include "src/outgame/common/shop/UIItemShop.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/Grid.h"
#include "generated/MessageId.h"
#include "src/audio/SoundId.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/cards/ShopMessages.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "src/ui/dialogs/shop/UIDiamondShopDialog.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(UIItemListItem, UIItemShop)

namespace {

/// The card-pack boost, the one item on sale.
constexpr int kBoostItem = 1;
constexpr int kDialogDepthStep = 1;
// Leaves room above the shop's own boxes: with the shop at depth 20, a message box stands at 21
// and the paid-currency shop at 120.
constexpr int kDiamondShopDepthStep = 100;
constexpr float kFadeAlpha = 0.5f;
// The fade object stays active but almost clear while the effect is up; the next SetData puts
// kFadeAlpha back.
constexpr float kEffectFadeAlpha = 0.01f;

std::string Text(MessageId id) {
    return MessageOr(id, "");
}

// Gives an empty pointer when there is no data manager. The static one exists so that a reference
// can be returned in that case too.
const std::shared_ptr<UserModel>& CurrentUser() {
    static const std::shared_ptr<UserModel> none;
    return GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : none;
}

// Without a user the balance counts as 0, so anything with a price above 0 then leads to the offer
// of the paid-currency shop.
int UserGold() {
    const std::shared_ptr<UserModel>& user = CurrentUser();
    return user ? user->gold : 0;
}

// Forwards brings a page in, backwards takes it out. Nothing waits for the end of these
// animations; Close, which has to wait, calls the helper itself.
void Play(const Ref<DialogAnimationHelper>& helper, bool forwards) {
    if (!helper) return;
    if (forwards) {
        helper->Play(false, {});
    } else {
        helper->PlayBack(false, {});
    }
}

void SetButtons(std::initializer_list<Ref<Engine::Button>> buttons, bool enabled) {
    for (const Ref<Engine::Button>& button : buttons) {
        if (button) button->SetInteractable(enabled);
    }
}

void SetFadeAlpha(const Ref<SceneObject>& fade, float alpha) {
    if (!fade) return;
    if (const Ref<Engine::Sprite> sprite = fade->GetComponent<Engine::Sprite>()) sprite->SetAlpha(alpha);
}

}  // namespace

// A row

void UIItemListItem::OnCreated() {
    // The search includes inactive children, so the button is found even if its object is switched
    // off when the row is created.
    m_Button = Object().GetComponentInChildren<Engine::Button>(Inactive::Include);
}

void UIItemListItem::SetData(const ItemModel& model, Callback<void(ItemModel)> onPush) {
    m_Model = model;
    m_OnPush = std::move(onPush);
    if (m_ItemTexture) {
        m_ItemTexture->SetAssetBundleAsync(Format("UI/Icon/Present/Item/m/{0}", model.id), "icon", {}, true);
    }
    KuiTools::SetLabelText(m_NameLabel, model.name);
    KuiTools::SetLabelText(m_NumLabel, Format("{0}", model.price));
    KuiTools::SetLabelText(m_DiscriptionLabel, model.description);
    // OnPush switches the button off, so filling the row has to switch it on.
    if (m_Button) m_Button->SetInteractable(true);
    Object().SetActive(true);
}

void UIItemListItem::OnPush() {
    // Switched off before the callback runs, so a quick second tap cannot choose the item twice.
    if (m_Button) m_Button->SetInteractable(false);
    if (m_OnPush) m_OnPush(m_Model);
}

// The shop

Ref<UIItemShop> UIItemShop::Instantiate(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    // Without a resource manager the result is an empty reference, which the caller has to check.
    const Ref<UIItemShop> shop =
        resources ? resources->Instantiate<UIItemShop>(IO::Category::UI, "UIItemShop", parent) : Ref<UIItemShop>();
    if (shop) shop->Object().ResetLocalTransform();
    return shop;
}

void UIItemShop::Initialize() {
    m_ItemList.clear();
    SetState(State::None);
    // The arrow flag is still false at this point, so this first Hide leaves the tutorial arrow
    // alone.
    Hide();
}

// Each case plays back the pages it can be reached from, not all of them: Main takes out both the
// list and the confirmation because it is entered forwards from one and by cancel from the other.
// The handlers disable a page's buttons on leaving it, so Main and Confirm enable theirs on entry.
void UIItemShop::SetState(State state) {
    m_State = state;
    switch (state) {
        case State::None:
            Play(m_HelperList, false);
            Play(m_HelperMain, false);
            Play(m_HelperConfirm, false);
            if (m_EffectRoot) m_EffectRoot->SetActive(false);
            break;
        case State::List:
            for (const Ref<UIItemListItem>& row : m_ItemList) {
                if (row) row->Object().SetActive(true);
            }
            Play(m_HelperList, true);
            Play(m_HelperMain, false);
            break;
        case State::Main:
            SetButtons({m_MainOkButton, m_MainCancelButton}, true);
            Play(m_HelperMain, true);
            Play(m_HelperList, false);
            Play(m_HelperConfirm, false);
            break;
        case State::Confirm:
            SetButtons({m_ConfirmOkButton, m_ConfirmCancelButton}, true);
            Play(m_HelperConfirm, true);
            Play(m_HelperMain, false);
            break;
        case State::Effect:
            if (m_EffectRoot) m_EffectRoot->SetActive(true);
            Play(m_HelperConfirm, false);
            break;
        // The message box carries the result here, so the effect root is left alone.
        case State::EffectDialog: Play(m_HelperConfirm, false); break;
    }
}

// One box is made on first use and then shared by the offer of the paid-currency shop and the
// remaining-count message. It can still be empty if it could not be made, so callers check it.
Ref<UIDialog> UIItemShop::Dialog() {
    if (!m_dialog) {
        m_dialog = UIDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_dialog) {
            m_dialog->Object().ResetLocalTransform();
            m_dialog->SetDepth(Depth() + kDialogDepthStep);
        }
    }
    return m_dialog;
}

void UIItemShop::Show() {
    // Keeps the answer of the disable call, by which Hide decides whether to turn the arrow on
    // again.
    m_isTutorialArrowEnable = TutorialEventUIManager::ForceArrowDisable();
    if (m_Mask) m_Mask->SetActive(false);
    KuiPanel::Show();
}

void UIItemShop::Hide() {
    for (const Ref<UIItemListItem>& row : m_ItemList) {
        if (row) Destroy(Ref<SceneObject>(row->Object()));
    }
    // The references are dropped together with their objects, so SetState below and later calls do
    // not touch destroyed rows.
    m_ItemList.clear();
    if (m_ListItemGrid) m_ListItemGrid->RequestReposition();
    SetState(State::None);
    KuiPanel::Hide();
    if (m_isTutorialArrowEnable) {
        TutorialEventUIManager::ForceArrowEnable(true);
        // Cleared so that another Hide without a Show in between does not force the arrow on
        // again.
        m_isTutorialArrowEnable = false;
    }
}

// Hides the shop only after the list's closing animation, because Hide destroys the rows at once.
// The mask is active meanwhile, and the next Show switches it off. Without a helper there is no
// animation to wait for.
void UIItemShop::Close() {
    if (m_Mask) m_Mask->SetActive(true);
    if (m_HelperList) {
        m_HelperList->PlayBack(false, Bind(this, [this] { Hide(); }));
    } else {
        Hide();
    }
}

void UIItemShop::SetData(Action onUse, int depth) {
    // An earlier effect may have left the fade almost clear.
    SetFadeAlpha(m_FadeRoot, kFadeAlpha);
    Show();
    if (m_FadeRoot) m_FadeRoot->SetActive(true);
    m_ItemList.clear();
    SetDepth(depth);
    m_OnUse = std::move(onUse);
    const ItemModel* master =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetItemMaster(kBoostItem) : nullptr;
    // Without a master record for the boost the shop still opens, with an empty list.
    if (master) {
        const Ref<UIItemListItem> row = UIItemBase::InstantiateItem<UIItemListItem>(
            m_ListItemGrid ? Ref<SceneObject>(m_ListItemGrid->Object()) : Ref<SceneObject>(Object()),
            "Item/UIItemListItem");
        if (row) {
            row->SetData(*master, Bind(this, &UIItemShop::SetDataMain));
            m_ItemList.push_back(row);
        }
    }
    // The grid is laid out after the row has been added, so that the row is placed too.
    if (m_ListItemGrid) m_ListItemGrid->Reposition();
    SetState(State::List);
}

void UIItemShop::ShowGold(const Ref<Engine::Label>& label) const {
    KuiTools::SetLabelText(label, Format("{0}", UserGold()));
}

void UIItemShop::SetDataMain(ItemModel model) {
    // Stored for the OK handlers of the next two pages, which do nothing while no item is chosen.
    m_CurrentItem = model;
    const std::shared_ptr<UserModel>& user = CurrentUser();
    const std::shared_ptr<UserBoostItemModel> boost = user ? user->usingBoostItemData : nullptr;
    // A boost record with no purchases left, for example purchasable 0, stops here and never
    // reaches the detail page. No boost record at all means nothing limits the purchase.
    if (boost && boost->purchasable < 1) {
        // A box of its own, above the shop, whose answer hides the shop.
        const Ref<UIDialog> limit = UIDialog::Instantiate(Ref<SceneObject>(Object()));
        if (!limit) return;
        limit->Object().ResetLocalTransform();
        limit->SetDepth(Depth() + kDialogDepthStep);
        limit->Open("確認", Text(MessageId::ITEMSHOP_PACKPLUSONE_LIMIT), UIDialog::Type::Ok,
                    Bind(this, [this](UIDialog::Result) { Hide(); }));
        return;
    }
    // Decided before the purchase: its answer replaces the user, after which a first boost could
    // no longer be told from one that was already running.
    m_IsFirstUse = !boost;
    KuiTools::SetLabelText(m_MainNameLabel, model.name);
    KuiTools::SetLabelText(m_MainDescLabel, model.description);
    KuiTools::SetLabelText(m_MainPriceLabel, Format("{0}", model.price));
    ShowGold(m_MainUserNumLabel);
    if (m_MainTexture) m_MainTexture->SetAssetBundleAsync(Format("UI/Icon/Present/Item/l/{0}", model.id), "icon");
    SetState(State::Main);
}

void UIItemShop::OnPushMainOkButton() {
    if (!m_CurrentItem) return;
    const ItemModel item = *m_CurrentItem;
    // Having exactly the price is enough: with a price of 300, a balance of 300 goes on to the
    // confirmation and 299 gets the offer of the paid-currency shop.
    if (UserGold() >= item.price) {
        SetButtons({m_MainOkButton, m_MainCancelButton}, false);
        // In the format {0} is the price and {1} the item's name, so the order of the arguments
        // matters.
        KuiTools::SetLabelText(m_ConfirmDescLabel, Format(FORMAT_CONFIRM, item.price, item.name));
        ShowGold(m_ConfirmUserNumLabel);
        SetState(State::Confirm);
        return;
    }
    const Ref<UIDialog> box = Dialog();
    if (!box) return;
    box->SetTemporaryLabelWhiteColor();
    box->Open("", Text(MessageId::CARDPACK_GOTO_SHOP), UIDialog::Type::YesNo,
              Bind(this, [this](UIDialog::Result result) {
                  if (result != UIDialog::Result::Yes) {
                      // The player stays on the detail page and can press either button again.
                      SetButtons({m_MainOkButton, m_MainCancelButton}, true);
                      return;
                  }
                  if (!m_diamondShopDialog) {
                      m_diamondShopDialog = UIDiamondShopDialog::Instantiate(Ref<SceneObject>(Object()));
                      if (m_diamondShopDialog) m_diamondShopDialog->SetDepth(Depth() + kDiamondShopDepthStep);
                  }
                  if (!m_diamondShopDialog) return;
                  // When the paid-currency shop closes, the balance is read again because gold may
                  // have been bought. The purchase does not go on by itself; the player presses OK
                  // once more.
                  m_diamondShopDialog->Open(Bind(this, [this] {
                      SetButtons({m_MainOkButton, m_MainCancelButton}, true);
                      ShowGold(m_MainUserNumLabel);
                  }));
              }));
}

void UIItemShop::OnPushMainCancelButton() {
    SetButtons({m_MainOkButton, m_MainCancelButton}, false);
    // Only the page changes; m_CurrentItem stays set until another choice replaces it.
    SetState(State::List);
}

void UIItemShop::OnPushConfirmOkButton() {
    if (!m_CurrentItem) return;
    // Off while the request is under way, so that a second tap does not buy twice. An error in the
    // answer turns them on for another try.
    SetButtons({m_ConfirmOkButton, m_ConfirmCancelButton}, false);
    AppNetworkManager::I()->Request<ItemBuyResponse>(
        ItemBuyRequest{.itemId = m_CurrentItem->id, .itemNum = 1, .nowGold = UserGold()},
        Bind(this, [this](std::shared_ptr<ItemBuyResponse> response) {
            if (response->HasError()) {
                SetButtons({m_ConfirmOkButton, m_ConfirmCancelButton}, true);
                return;
            }
            // The new user has to be in place before PlayEffect, whose message reads the remaining
            // count from the current user.
            if (GlobalDataManager::IsValid() && response->user) GlobalDataManager::I()->SetUser(response->user);
            PlayEffect();
        }));
}

void UIItemShop::OnPushConfirmCancelButton() {
    SetButtons({m_ConfirmOkButton, m_ConfirmCancelButton}, false);
    SetState(State::Main);
}

// Shows the result in one of two ways. A first use loads an effect and enters Effect, which waits
// for OnPushEffectOK; otherwise a box with the remaining count opens in EffectDialog and its
// answer calls End. If the resource manager or the box is missing, End runs at once, so the
// callbacks still come.
void UIItemShop::PlayEffect() {
    if (m_IsFirstUse) {
        const Ref<ResourceManager> resources = ResourceManager::I();
        if (!resources) {
            End();
            return;
        }
        resources->LoadAsync("Effects/ef-PvpResult", "ef-10069",
                             Bind(this,
                                  [this](Engine::AssetPtr asset) {
                                      SetFadeAlpha(m_FadeRoot, kEffectFadeAlpha);
                                      const Ref<ResourceManager> loader = ResourceManager::I();
                                      // A missing asset leaves m_effect empty; the jingle and the
                                      // change of state below happen all the same.
                                      m_effect = asset && loader ? loader->Instantiate(asset) : nullptr;
                                      if (m_effect) {
                                          m_effect->SetParent(m_EffectRoot, Keep::LocalValues);
                                          // The loaded object takes the shop's layer with all its
                                          // children, so that it is drawn along with the shop.
                                          m_effect->SetLayerRecursively(Object().Layer());
                                          m_effect->AddComponent<SyncWidgetDepthHelper>()->SetTargetWidget(
                                              m_SampleSprite, -1, false);
                                      }
                                      if (SoundManager::IsValid())
                                          SoundManager::I()->PlaySe(SoundId::Jingle::LoginBonus, 1, false);
                                      SetState(State::Effect);
                                  }),
                             {}, PosType::TAIL, Bind(this, [this](Network::ErrorCode) {
                                 // Without its effect the boost's start is still shown, as the state that waits for its
                                 // OK.
                                 SetState(State::Effect);
                             }));
        return;
    }
    const std::shared_ptr<UserModel>& user = CurrentUser();
    // A user without a boost record is shown as 0 remaining.
    const int remain = user && user->usingBoostItemData ? user->usingBoostItemData->remainCnt : 0;
    const Ref<UIDialog> box = Dialog();
    if (!box) {
        End();
        return;
    }
    box->SetTemporaryLabelWhiteColor();
    const std::string message = MessageManager::IsValid()
                                    ? MessageManager::I()->GetMessage(MessageId::CARDPACK_ADD_BOOST, remain)
                                    : std::string();
    box->Open("", message, UIDialog::Type::Ok, Bind(this, [this](UIDialog::Result) { End(); }));
    SetState(State::EffectDialog);
}

void UIItemShop::OnPushEffectOK() {
    End();
}

// Common end of both results: callbacks first, then clean-up and Hide. m_OnUse is kept until the
// next SetData, while the completion callback serves one run.
void UIItemShop::End() {
    if (m_OnUse) m_OnUse();
    if (m_onCompleteEffect) {
        const Action complete = m_onCompleteEffect;
        // Emptied before the call, so a handler that leads back here does not run a second time.
        m_onCompleteEffect = {};
        complete();
    }
    if (m_effect) {
        Destroy(m_effect);
        m_effect = nullptr;
    }
    Hide();
}

// Shows a result without a purchase made here. The first argument is ignored; isFirstUse picks the
// effect or the message, and onComplete runs from End.
void UIItemShop::SetupEffect(int, bool isFirstUse, Action onComplete) {
    SetState(State::None);
    m_onCompleteEffect = std::move(onComplete);
    m_IsFirstUse = isFirstUse;
    Show();
    PlayEffect();
}

void UIItemShop::OnPushListCloseButton() {
    Close();
}

Ref<UIWebViewDialog> UIItemShop::WebView() {
    if (!m_WebViewDialog) {
        m_WebViewDialog = UIWebViewDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_WebViewDialog) m_WebViewDialog->Object().ResetLocalTransform();
    }
    return m_WebViewDialog;
}

void UIItemShop::OnClickPaymentLaw() {
    if (const Ref<UIWebViewDialog> web = WebView()) web->OpenPaymentLaw(Bind(this, &UIItemShop::CloseWebView));
}

void UIItemShop::OnClickCommercialTransactions() {
    if (const Ref<UIWebViewDialog> web = WebView()) {
        web->OpenCommercialTransactions(Bind(this, &UIItemShop::CloseWebView));
    }
}

void UIItemShop::OnClickGoldTos() {
    if (const Ref<UIWebViewDialog> web = WebView()) web->OpenGoldTos(Bind(this, &UIItemShop::CloseWebView));
}

void UIItemShop::CloseWebView() {
    EnableButtons(true);
    // The web view calls this itself, so it is only marked here and destroyed in OnLateUpdate,
    // once its own code has returned.
    m_DestroyWebView = true;
}

void UIItemShop::EnableButtons(bool enabled) {
    for (const Ref<Engine::Button>& button : m_ListButtons) {
        if (button) button->SetInteractable(enabled);
    }
}

void UIItemShop::OnLateUpdate() {
    if (!m_DestroyWebView) return;
    m_DestroyWebView = false;
    if (m_WebViewDialog) DestroyImmediate(Ref<SceneObject>(m_WebViewDialog->Object()));
    // Emptied so that the next link makes a new web view.
    m_WebViewDialog = nullptr;
}

void UIItemShop::OnDestroyed() {
    // Covers a shop destroyed while the effect is still up, before End could remove it.
    if (m_effect) Destroy(m_effect);
    KuiPanel::OnDestroyed();
}

}  // namespace Korvex
