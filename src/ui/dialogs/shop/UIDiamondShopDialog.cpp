/*
 * Sells diamonds: it loads the product list, shows the products as rows and takes a tapped one
 * through the purchase. ConfirmRoutine makes sure of a birthday and, where one is set, the
 * parental password. CheckCanPurchase then asks the server, GoToBuy asks the user and hands the
 * product to the native side, and OnCompleted ends the sale. m_CanPurcaseGold, m_checkingPurchase
 * and isBuying refuse taps while the list is loading, a check is running or a sale is open. Child
 * dialogs are made on first use, above the list, and the shop destroys itself after closing.
 */
#include "src/ui/dialogs/shop/UIDiamondShopDialog.h"

#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/ScrollView.h"
#include "generated/MessageId.h"
#include "src/audio/SoundId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/account/MenuNetworkManager.h"
#include "src/net/api/cards/ShopMessages.h"
#include "src/platform/host/Host.h"
#include "src/platform/host/Native.h"
#include "src/platform/host/NativeReceiver.h"
#include "src/platform/host/NetworkNative.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "src/ui/dialogs/shop/Attribution.h"
#include "src/ui/dialogs/shop/UIAgeDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIDiamondProduct, UIDiamondShopDialog)

namespace {

constexpr int kListCapacity = 20;
constexpr float kSlideFrom = 1000;
/// The lifetime-value point that a sale is reported under.
constexpr int kLtvPoint = 9608;

template <class... Args>
std::string Text(MessageId id, const Args&... args) {
    return MessageOr(id, "", args...);
}

const std::shared_ptr<UserModel>& CurrentUser() {
    // A lasting empty pointer, so that a reference can be returned even without a
    // GlobalDataManager.
    static const std::shared_ptr<UserModel> none;
    return GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : none;
}

}  // namespace

// One product

Ref<UIDiamondProduct> UIDiamondProduct::Instantiate(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UIDiamondProduct> row =
        resources ? resources->Instantiate<UIDiamondProduct>(IO::Category::UI, "Menu/UIDiamondProduct", parent)
                  : Ref<UIDiamondProduct>();
    if (!row) return row;
    row->Object().ResetLocalTransform();
    return row;
}

// Both cases set all three count labels, so that no text of an earlier product remains. With 100
// diamonds and 20 free ones, the bonus label gets 120 and the detail 100 and 20; with no free
// ones, the plain label gets 100 and the other two are emptied.
void UIDiamondProduct::Init(Ref<Engine::ScrollView>, const GoldModel& product, int position,
                            Callback<void(Ref<Engine::Button>, GoldModel)> onClick) {
    // Rows scroll their list when dragged, as every widget inside a scroll view does.
    m_billingProduct = product;
    m_onClick = std::move(onClick);
    KuiTools::SetLabelText(m_labelPice, Text(MessageId::PRICE_CURRENCY, Format("{0}", product.priceTaxInclude)));
    if (product.freeGoldCount != 0) {
        // The sum is made in 64 bits, so that large counts do not overflow.
        KuiTools::SetLabelText(
            m_labelBonusCount,
            Text(MessageId::DIAMOND_COUNT, Format("{0}", int64_t{product.goldCount} + product.freeGoldCount)));
        KuiTools::SetLabelText(m_labelBonusDetailCount,
                               Text(MessageId::DIAMOND_BONUS_COUNT, Format("{0}", product.goldCount),
                                    Format("{0}", product.freeGoldCount)));
        KuiTools::SetLabelText(m_labelCount, std::string());
    } else {
        KuiTools::SetLabelText(m_labelBonusCount, std::string());
        KuiTools::SetLabelText(m_labelBonusDetailCount, std::string());
        KuiTools::SetLabelText(m_labelCount, Text(MessageId::DIAMOND_COUNT, Format("{0}", product.goldCount)));
    }
    // The picture follows the row's place in the list, counted from 1, and not the product.
    if (m_DiamondImage) KuiTools::SetSpriteName(m_DiamondImage, Format(DIAMOND_SPRITE_FORMAT, position));
}

// The button goes along so that the shop can make it clickable again.
void UIDiamondProduct::OnClick() {
    if (m_onClick) m_onClick(m_buttonProduct, m_billingProduct);
}

// The shop

Ref<UIDiamondShopDialog> UIDiamondShopDialog::Instantiate(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UIDiamondShopDialog> dialog =
        resources ? resources->Instantiate<UIDiamondShopDialog>(IO::Category::UI, "Menu/UIDiamondShopDialog", parent)
                  : Ref<UIDiamondShopDialog>();
    if (!dialog) return dialog;
    dialog->Object().ResetLocalTransform();
    // A starting depth, which SetDepth may replace.
    if (dialog->m_panel) dialog->m_panel->SetDepth(kDefaultDepth);
    return dialog;
}

void UIDiamondShopDialog::Initialize() {
    UIDepthOfField::Initialize();
    m_uiListAnimationHelper = std::make_unique<UIListAnimationHelper>(kListCapacity);
}

// The flag keeps OnStarted from putting the default depth back. Call this before the shop starts,
// because the list's panel is placed relative to the dialog's there and not here.
void UIDiamondShopDialog::SetDepth(int depth) {
    if (m_panel) m_panel->SetDepth(depth);
    m_IsSetDepth = true;
}

void UIDiamondShopDialog::OnStarted() {
    UIDepthOfField::OnStarted();
    if (!m_IsSetDepth && m_panel) m_panel->SetDepth(kDefaultDepth);
    // The list has a panel of its own, which goes one above the shop's: a shop at 50 has its list
    // at 51, and ChildDepth then puts dialogs at 52.
    if (m_scrollView && m_panel) {
        if (const Ref<Engine::Panel> scrolled = m_scrollView->GetPanel()) scrolled->SetDepth(m_panel->Depth() + 1);
    }
}

void UIDiamondShopDialog::OnEnabled() {
    UIDepthOfField::OnEnabled();
    EnableButtons(true);
}

// Counts from the highest panel present: the list's, else the shop's, else the default depth.
int UIDiamondShopDialog::ChildDepth() const {
    const Ref<Engine::Panel> scrolled = m_scrollView ? m_scrollView->GetPanel() : nullptr;
    return (scrolled ? scrolled->Depth() : (m_panel ? m_panel->Depth() : kDefaultDepth)) + 1;
}

// One box serves all of the shop's messages, which is why each use sets the sound before it opens
// the box.
Ref<UIDialog> UIDiamondShopDialog::Dialog() {
    if (!m_dialog) {
        m_dialog = UIDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_dialog) m_dialog->Object().ResetLocalTransform();  // under its parent as the template lays it out
        if (m_dialog) m_dialog->SetDepth(ChildDepth());
    }
    return m_dialog;
}

Ref<UIAgeDialog> UIDiamondShopDialog::AgeDialog() {
    if (!m_uiAgeDialog) {
        m_uiAgeDialog = UIAgeDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_uiAgeDialog)
            m_uiAgeDialog->Object().ResetLocalTransform();  // under its parent as the template lays it out
        if (m_uiAgeDialog) m_uiAgeDialog->SetDepth(ChildDepth());
    }
    return m_uiAgeDialog;
}

Ref<UIParentalPasswordSettingDialog> UIDiamondShopDialog::ParentalDialog() {
    if (!m_parentalDialog) {
        m_parentalDialog = UIParentalPasswordSettingDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_parentalDialog) {
            // Init finds the panel that SetDepth moves, so the order matters.
            m_parentalDialog->Init();
            m_parentalDialog->SetDepth(ChildDepth());
        }
    }
    return m_parentalDialog;
}

Ref<UIWebViewDialog> UIDiamondShopDialog::WebView() {
    if (!m_webViewDialog) m_webViewDialog = UIWebViewDialog::Instantiate(Ref<SceneObject>(Object()));
    if (m_webViewDialog)
        m_webViewDialog->Object().ResetLocalTransform();  // under its parent as the template lays it out
    return m_webViewDialog;
}

void UIDiamondShopDialog::Open(Action onClosed) {
    m_IsDialogOpen = true;
    UIDepthOfField::Open();
    // The caller's action runs first, while the shop still exists. The shop is destroyed after it,
    // so one instance serves one opening.
    m_onClosedAction = Bind(this, [this, onClosed] {
        if (onClosed) onClosed();
        Destroy(Object());
    });
    // The native side gets the host and the token before Show starts the load, and so ahead of any
    // purchase.
    NetworkNative::setHost(Network::Host::App());
    NetworkNative::setSidToken(NetworkManager::IsValid() ? NetworkManager::I()->Pt() : std::string());
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
    Show();
}

// Taps are refused until the product list arrives. A load still waiting for its end of frame is
// stopped, so that it does not send a request of its own beside the new one.
void UIDiamondShopDialog::Show() {
    isBuying = false;
    m_CanPurcaseGold = false;
    UIDepthOfField::Show();
    m_Loading.Stop();
    m_Loading = StartRoutine(LoadRoutine());
}

Routine UIDiamondShopDialog::LoadRoutine() {
    co_await EndOfFrame{};
    MenuNetworkManager::I()->Request<GoldListResponse>(GoldListRequest{.purchaseType = Native::GetPurchaseType()},
                                                       Bind(this, [this](std::shared_ptr<GoldListResponse> response) {
                                                           m_CanPurcaseGold = true;
                                                           // Kept beyond this call because OnRepositioned
                                                           // counts the products to decide whether the list may
                                                           // scroll.
                                                           m_billingProducts = response->goldMap;
                                                           BuildList(m_billingProducts);
                                                       }));
}

// An empty list ends here, with no entrance animation and no birthday form. Otherwise the rows are
// made, scrolling is held off and the grid is asked to lay them out. The rest follows in
// OnRepositioned, which is called directly where there is no grid.
void UIDiamondShopDialog::BuildList(const std::vector<GoldModel>& products) {
    if (products.empty()) return;
    int position = 0;
    for (const GoldModel& product : products) {
        const Ref<UIDiamondProduct> row = UIDiamondProduct::Instantiate(
            m_diamondProductGrid ? Ref<SceneObject>(m_diamondProductGrid->Object()) : Ref<SceneObject>(Object()));
        // A row that cannot be made takes no number: if the second of three fails, the others
        // become Product1 and Product2.
        if (!row) continue;
        row->Init(m_scrollView, product, ++position, Bind(this, &UIDiamondShopDialog::OnClickBillingProduct));
        row->Object().SetName(Format("Product{0}", position));
        m_uiDiamondProducts.push_back(row);
    }
    m_uiListAnimationHelper->Clear(true);
    if (m_scrollView) m_scrollView->SetEnabled(false);
    if (m_diamondProductGrid) {
        // Removing an earlier handler first keeps OnRepositioned from running twice for one
        // layout.
        m_diamondProductGrid->Repositioned.RemoveAll(this);
        m_diamondProductGrid->Repositioned.Add(this, &UIDiamondShopDialog::OnRepositioned);
        m_diamondProductGrid->Reposition();
    } else {
        OnRepositioned();
    }
}

void UIDiamondShopDialog::OnRepositioned() {
    // The handler is for one layout; later ones must not replay the entrance or reset the scroll
    // position.
    if (m_diamondProductGrid) m_diamondProductGrid->Repositioned.RemoveAll(this);
    if (m_scrollView) {
        // Switched on for the reset. Further down it stays on only if the products outnumber
        // CONTENT_DISP_MAX.
        m_scrollView->SetEnabled(true);
        UIHelper::ResetScrollView(m_scrollView);
    }
    for (const Ref<UIDiamondProduct>& row : m_uiDiamondProducts) {
        if (row) m_uiListAnimationHelper->Add(Ref<SceneObject>(row->Object()));
    }
    const Ref<Engine::Panel> scrolled = m_scrollView ? m_scrollView->GetPanel() : nullptr;
    const float width = scrolled ? scrolled->ViewSize().x : 0;
    // The distance is the view's width plus a fixed margin: a view 640 wide gives 1640, and
    // without a view it is 1000.
    m_uiListAnimationHelper->Play(width + kSlideFrom, UIListAnimationHelper::SpeedType::Fast);
    if (m_scrollView) m_scrollView->SetEnabled(m_billingProducts.size() > static_cast<size_t>(CONTENT_DISP_MAX));

    const std::shared_ptr<UserModel>& user = CurrentUser();
    // A user without a registered birthday is asked as soon as the list is in place. Cancelling
    // brings the caution but leaves the shop open, and ConfirmRoutine checks again at a tap.
    if (user && !user->isRegistedBirthday()) {
        if (const Ref<UIAgeDialog> age = AgeDialog()) {
            age->Open("", "", true,
                      Bind(this,
                           [this](bool hasError) {
                               if (hasError) ShowBirthdayCaution();
                           }),
                      Bind(this, &UIDiamondShopDialog::ShowBirthdayCaution));
        }
    }
}

void UIDiamondShopDialog::ShowBirthdayCaution() {
    if (const Ref<UIDialog> box = Dialog()) {
        box->SetPopupSe(SoundId::UISE::Alert);
        box->Open("", Text(MessageId::BUY_DIAMOND_CAUTION_CHECK_BIRTHDAY), UIDialog::Type::Ok, {});
    }
}

void UIDiamondShopDialog::OnClickBillingProduct(Ref<Engine::Button> button, GoldModel product) {
    // A refused tap switches its button back on here, as no later step will do it.
    if (isBuying || !m_CanPurcaseGold || m_checkingPurchase) {
        if (button) button->SetInteractable(true);
        return;
    }
    ConfirmToBuy(product, Bind(this, [this, button, product] { GoToBuy(button, product); }));
}

// Stopping the earlier routine leaves one confirmation at a time. isBuying cannot do this, since
// it is not yet set while the birthday and password forms are up.
void UIDiamondShopDialog::ConfirmToBuy(GoldModel product, Action goToBuy) {
    m_Confirming.Stop();
    m_Confirming = StartRoutine(ConfirmRoutine(std::move(product), std::move(goToBuy)));
}

// Asks for the birthday, then for the parental password, and ends early if either is missing. Each
// form is awaited by looking once a frame whether it is gone. The forms' callbacks write into
// shared storage, which stays valid even if a callback comes after the routine has been stopped.
Routine UIDiamondShopDialog::ConfirmRoutine(GoldModel product, Action goToBuy) {
    const auto registered = [] {
        const std::shared_ptr<UserModel>& user = CurrentUser();
        return user && user->isRegistedBirthday();
    };
    if (!registered()) {
        bool error = false;
        const std::shared_ptr<UserModel>& user = CurrentUser();
        // A user whose birthday is above 0 yet does not count as registered skips the form, and
        // the check after it ends the purchase with the caution.
        if (!(user && user->birthday > 0)) {
            const Ref<UIAgeDialog> age = AgeDialog();
            auto outcome = std::make_shared<std::optional<bool>>();
            if (age) {
                age->Open("", "", true, Bind(this, [outcome](bool e) { *outcome = e; }),
                          Bind(this, [outcome] { *outcome = std::nullopt; }));
                while (age && age->IsShow()) co_await NextFrame{};
            }
            error = outcome->value_or(false);
        }
        // The user is looked up anew instead of trusting the form's outcome, because a successful
        // registration replaces the stored user.
        if (!registered()) {
            if (!error) ShowBirthdayCaution();
            co_return;
        }
    }
    // Stays empty for a user without a parental password and goes to the server like that.
    std::string password;
    const std::shared_ptr<UserModel>& user = CurrentUser();
    if (user && user->isParentPassSet) {
        const Ref<UIParentalPasswordSettingDialog> parental = ParentalDialog();
        auto entered = std::make_shared<std::string>();
        if (parental) {
            parental->ShowCheckInput(Bind(this, [entered](std::string text) { *entered = std::move(text); }), {});
            while (parental && parental->Object().ActiveInHierarchy() && parental->IsEnabled()) co_await NextFrame{};
        }
        password = *entered;
        // The form accepts no empty entry, so empty means that it was closed without one or could
        // not be made.
        if (password.empty()) {
            if (const Ref<UIDialog> box = Dialog()) {
                box->SetPopupSe(SoundId::UISE::Alert);
                box->Open(Text(MessageId::ERROR_TITLE), Text(MessageId::BUY_DIAMOND_CAUTION_PARENT_PASS),
                          UIDialog::Type::Ok, {});
            }
            co_return;
        }
    }
    CheckCanPurchase(product.productId, password, goToBuy);
}

// Asks the server whether the product may be bought, with taps refused until it answers. Without
// an error the purchase goes on to onConfirm. USER_OVER_USE_BY_STOPPER becomes a yes/no question,
// and Yes goes on all the same. Other errors go to the manager's error box and end the purchase.
void UIDiamondShopDialog::CheckCanPurchase(const std::string& productId, const std::string& password,
                                           Action onConfirm) {
    m_checkingPurchase = true;
    // The stopper's refusal is a question of this shop's own, so the common error box is kept for the other refusals.
    AppNetworkManager::I()->Request<GoldCanPurchaseResponse>(
        GoldCanPurchaseRequest{.productId = productId, .password = password, .purchaseType = Native::GetPurchaseType()},
        Bind(this,
             [this, onConfirm](std::shared_ptr<GoldCanPurchaseResponse> response) {
                 // Cleared ahead of the branches, so that no outcome leaves the shop refusing
                 // taps.
                 m_checkingPurchase = false;
                 if (!response->HasError()) {
                     if (onConfirm) onConfirm();
                     return;
                 }
                 const Ref<UIManager> manager = UIManager::I();
                 if (response->Error != Network::ErrorCode::USER_OVER_USE_BY_STOPPER) {
                     if (manager) {
                         manager->ShowErrorDialog(response->Error, response->ErrorParams, UIDialog::Type::Ok, {});
                     }
                     return;
                 }
                 const Ref<UIDialog> box = Dialog();
                 if (!box || !MessageManager::IsValid()) return;
                 const Ref<MessageManager> messages = MessageManager::I();
                 // The message takes the first error parameter as its limit, or empty text if the
                 // server sent none.
                 const std::string limit = response->ErrorParams.empty() ? std::string() : response->ErrorParams[0];
                 box->SetPopupSe(SoundId::UISE::Alert);
                 box->Open(messages->GetTitle(response->Error), messages->GetMessage(response->Error, limit),
                           UIDialog::Type::YesNo, Bind(this, [onConfirm](UIDialog::Result result) {
                               if (result == UIDialog::Result::Yes && onConfirm) onConfirm();
                           }));
             }),
        {AppNetworkManager::RequestOptions::NO_ERROR_POPUP});
}

// isBuying goes up before the question and comes down at any answer but Yes, without a box, or in
// OnCompleted. Until then further taps are refused and the close button does nothing.
void UIDiamondShopDialog::GoToBuy(Ref<Engine::Button> button, GoldModel product) {
    isBuying = true;
    const Ref<UIDialog> box = Dialog();
    if (!box) {
        isBuying = false;
        return;
    }
    box->SetPopupSe(SoundId::UISE::None);
    // The question gives the total: 100 diamonds with 20 free ones ask about 120.
    box->Open(Text(MessageId::BUY_DIAMOND_TITLE),
              Text(MessageId::BUY_DIAMOND_BODY, Format("{0}", int64_t{product.goldCount} + product.freeGoldCount)),
              UIDialog::Type::YesNo, Bind(this, [this, button, product](UIDialog::Result result) {
                  if (button) button->SetInteractable(true);
                  if (result != UIDialog::Result::Yes) {
                      isBuying = false;
                      return;
                  }
                  if (const Ref<UIManager> manager = UIManager::I()) manager->ShowConnectingScreen();
                  // The handler is set before RequestPurchase, so that a result which comes at
                  // once finds it. It carries the product, because the result says no more than
                  // success or failure.
                  if (const Ref<NativeReceiver> receiver = NativeReceiver::I()) {
                      receiver->OnCompletePurchaseAction =
                          Bind(this, [this, product](bool success) { OnCompleted(product, success); });
                  }
                  const std::string hash = GlobalDataManager::IsValid() ? GlobalDataManager::I()->UserIdHash() : "";
                  Native::RequestPurchase(product.productId, hash);
              }));
}

// The connecting screen goes and isBuying is cleared before the outcome is looked at, so a
// purchase that failed leaves the shop usable. A success is then reported to Attribution.
void UIDiamondShopDialog::OnCompleted(GoldModel product, bool isSuccess) {
    if (const Ref<UIManager> manager = UIManager::I()) manager->HideConnectingScreen();
    isBuying = false;
    if (!isSuccess) return;
    const std::shared_ptr<UserModel>& user = CurrentUser();
    Attribution::SetParameter("_currency", "JPY");
    Attribution::SetParameter("_price", Format("{0}", product.price));
    Attribution::SendLtv(kLtvPoint, user ? Format("{0}", user->id) : std::string());
    // The price of one diamond, with the free ones left out: 600 for 120 gives 5.0. The cast keeps
    // the fraction, so 500 for 120 gives about 4.17. A product with a count of 0 reports 0.0,
    // which avoids a division by zero.
    const double unitPrice = product.goldCount != 0 ? static_cast<double>(product.price) / product.goldCount : 0.0;
    Attribution::TrackPurchase("purchase", product.productId, "", unitPrice, product.goldCount, "JPY");
}

// The flag makes a second call during the closing animation do nothing, so the closing action runs
// once.
void UIDiamondShopDialog::Close() {
    if (!m_IsDialogOpen) return;
    m_IsDialogOpen = false;
    SetMaskActive(true);
    CloseInternal();
    // A copy is played back, as the action destroys the shop that holds the member.
    Action closed = m_onClosedAction;
    PlayBackOrCall(m_dialogAnimationHelper, closed);
}

// The close button is dead during a sale, so that the shop is still there for OnCompleted. Close
// itself makes no such check.
void UIDiamondShopDialog::OnClickClose() {
    if (!isBuying) Close();
}

// The three legal pages share one web dialog and end in CloseWebView.
void UIDiamondShopDialog::OnClickPaymentLaw() {
    if (const Ref<UIWebViewDialog> web = WebView()) web->OpenPaymentLaw(Bind(this, &UIDiamondShopDialog::CloseWebView));
}

void UIDiamondShopDialog::OnClickCommercialTransactions() {
    if (const Ref<UIWebViewDialog> web = WebView()) {
        web->OpenCommercialTransactions(Bind(this, &UIDiamondShopDialog::CloseWebView));
    }
}

void UIDiamondShopDialog::OnClickGoldTos() {
    if (const Ref<UIWebViewDialog> web = WebView()) web->OpenGoldTos(Bind(this, &UIDiamondShopDialog::CloseWebView));
}

void UIDiamondShopDialog::EnableButtons(bool enabled) {
    for (const Ref<Engine::Button>& button : m_buttons) {
        if (button) button->SetInteractable(enabled);
    }
}

// Runs as the web dialog's closing action, so the dialog is marked here and destroyed later,
// outside its own call.
void UIDiamondShopDialog::CloseWebView() {
    EnableButtons(true);
    m_destroyWebView = true;
}

// Clearing the reference along with the object lets the next page get a new web dialog from
// WebView.
void UIDiamondShopDialog::OnLateUpdate() {
    if (!m_destroyWebView) return;
    m_destroyWebView = false;
    if (m_webViewDialog) DestroyImmediate(Ref<SceneObject>(m_webViewDialog->Object()));
    m_webViewDialog = nullptr;
}

// The references to the rows and the copied products are dropped before the base class finishes
// its own part.
void UIDiamondShopDialog::OnDestroyed() {
    m_uiDiamondProducts.clear();
    m_billingProducts.clear();
    UIDepthOfField::OnDestroyed();
}

}  // namespace Korvex
