/*
 * Lets the user choose a quantity of one offer and buy it. Buttons, holds and typed input all
 * write a raw value to m_amount and then call OnChangeAmountValue, which clamps it and redraws
 * everything that depends on it. OnPushExecute asks for confirmation, SendBuyRequest sends the
 * purchase, and its response updates the global user data before the dialog closes. Two flags
 * guard this path: m_isOpenDialog rejects input once closing has begun, and m_isSendBuyRequest
 * freezes the quantity and blocks closing while a request is under way.
 */
#include "src/outgame/common/shop/UIGoldExchangerDialog.h"

#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/TextInput.h"
#include "generated/MessageId.h"
#include "src/audio/SoundId.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/RequestId.h"
#include "src/net/api/cards/ShopMessages.h"
#include "src/outgame/common/shop/GoldExchange.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIGoldExchangerDialog)

namespace {

constexpr float kRepeatVolume = 0.5f;

}  // namespace

Ref<UIGoldExchangerDialog> UIGoldExchangerDialog::Instantiate(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UIGoldExchangerDialog> dialog =
        resources ? resources->Instantiate<UIGoldExchangerDialog>(IO::Category::UI, "UIGoldExchangerDialog", parent)
                  : Ref<UIGoldExchangerDialog>();
    if (dialog) dialog->Object().ResetLocalTransform();
    return dialog;
}

int UIGoldExchangerDialog::RepeatStep(int sum) {
    // A hold starting at 0 takes five steps of 1 to reach 5, two of 2 to reach 9, six of 5 to
    // reach 39, and steps of 10 from then on.
    if (sum < 5) return 1;
    if (sum <= 8) return 2;
    if (sum <= 38) return 5;
    return 10;
}

int UIGoldExchangerDialog::ClampAmount(int amount, int maxBuy, int owned, int maxCount) {
    if (amount < 1) return 1;
    int clamped = std::min(amount, maxBuy);
    // Both limits apply and the smaller wins. An amount of 12 with maxBuy 10, 95 owned and
    // maxCount 99 is first cut to 10; since 12 + 95 exceeds 99, it is then cut to the 4 that still
    // fit.
    if (amount + owned > maxCount) clamped = std::min(clamped, maxCount - owned);
    return clamped;
}

void UIGoldExchangerDialog::SetDepth(int depth) {
    if (m_panel) m_panel->SetDepth(depth);
    // The animation helper is refreshed after the panel's depth has changed, so the order of these
    // two lines matters.
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->RefreshPanel();
}

int64_t UIGoldExchangerDialog::Money() const {
    return GoldExchange::UserMoney();
}

Ref<UIDialog> UIGoldExchangerDialog::Dialog() {
    if (!m_uiDialog)
        m_uiDialog = GoldExchange::MakeDialog(Ref<SceneObject>(Object()),
                                              (m_panel ? m_panel->Depth() : 0) + GoldExchange::kDialogDepthStep);
    return m_uiDialog;
}

void UIGoldExchangerDialog::Open(const ShopItemModel& item, Action onClose) {
    // A second call while the dialog is open is dropped whole, so neither the offer nor the
    // callback of the first is replaced.
    if (m_isOpenDialog) return;
    m_isOpenDialog = true;
    m_onClose = std::move(onClose);
    Setup(item);
    if (m_dialogAnimationHelper) {
        m_dialogAnimationHelper->Play(false, {});
    } else {
        Object().SetActive(true);
    }
}

void UIGoldExchangerDialog::Setup(const ShopItemModel& item) {
    const int64_t money = Money();
    KuiTools::SetLabelText(m_hasGoldLabel, Format("{0}", money));
    m_hasAmountCount = GoldExchange::OwnedCount(item.itemId);
    // Reopening the same offer keeps the earlier quantity, which OnChangeAmountValue then fits to
    // the current money and count. Another offer starts at 1. m_hasItem covers the first opening,
    // when the id in m_shopItemData does not yet come from an offer.
    if (!m_hasItem || item.id != m_shopItemData.id) {
        m_shopItemData = item;
        m_hasItem = true;
        m_amount = 1;
    }
    m_maxBuyAmountCount = 1;
    // The price test also prevents a division by zero. With 2500 money and a price of 300 the
    // quotient is 8; an offer that is free or too expensive leaves the limit at 1.
    if (item.price > 0 && money >= item.price) {
        m_maxBuyAmountCount = static_cast<int>(std::max<int64_t>(1, money / item.price));
    }
    OnChangeAmountValue();
    KuiTools::SetLabelText(m_titleLabel, item.name);
    KuiTools::SetLabelText(m_directionLabel, item.shortDescription);
    if (item.itemType == GoldExchange::kGachaTicket && m_iconTexture) {
        m_iconTexture->SetAssetBundleAsync(GoldExchange::IconBundle(SizeIdentifier, item.itemId), "icon");
    }
}

void UIGoldExchangerDialog::OnChangeAmountValue() {
    const ShopItemModel& item = m_shopItemData;
    // Callers may pass in any value, even 0 or a negative one, since it is corrected here before
    // anything is shown.
    m_amount = ClampAmount(m_amount, m_maxBuyAmountCount, m_hasAmountCount, item.maxCount);
    const int64_t money = Money();
    // The price is widened before multiplying, so a large quantity does not overflow an int.
    const int64_t total = int64_t{item.price} * m_amount;
    KuiTools::SetLabelText(m_useGoldLabel, Format("{0}", total));
    if (m_minuslButton) m_minuslButton->SetInteractable(m_amount > 1);
    if (m_plusButton) {
        // Plus needs money for one more piece and room under the limit. At a price of 300, a
        // quantity of 3 and 1000 money, one more would cost 1200, so the button is disabled.
        m_plusButton->SetInteractable(total + item.price <= money && m_amount + m_hasAmountCount != item.maxCount);
    }
    KuiTools::SetLabelText(m_hasGoldLabel, Format("{0}", money));
    KuiTools::SetLabelText(m_amountCountLabel, Format("x {0}", m_amount));
    // The ownership limit is tested first, so its message wins when the quantity meets both limits
    // at once.
    if (m_amount + m_hasAmountCount == item.maxCount) {
        KuiTools::SetLabelText(m_attentionLabel,
                               MessageOr(MessageId::EXCHANGE_DIALOG_ATTENTION_MAX_COUNT, "", item.maxCount));
    } else if (m_amount == m_maxBuyAmountCount) {
        KuiTools::SetLabelText(m_attentionLabel, MessageOr(MessageId::EXCHANGE_DIALOG_ATTENTION_OVER_MONEY, ""));
    } else {
        KuiTools::SetLabelText(m_attentionLabel, MessageOr(MessageId::EXCHANGE_DIALOG_ATTENTION_NORMAL, ""));
    }
    if (m_input) m_input->SetValue("");
}

void UIGoldExchangerDialog::Close() {
    // While a purchase is pending the dialog has to stay, because the response still works with
    // its offer and quantity.
    if (m_isSendBuyRequest || !m_isOpenDialog) return;
    m_isOpenDialog = false;
    // The callback is copied because the dialog counts as closed from here on: an Open during the
    // closing animation may overwrite m_onClose, and the earlier caller must still get its own
    // call.
    const Action onClose = m_onClose;
    auto closed = Bind(this, [onClose] {
        if (onClose) onClose();
    });
    if (m_dialogAnimationHelper) {
        m_dialogAnimationHelper->PlayBack(false, closed);
    } else {
        Object().SetActive(false);
        if (onClose) onClose();
    }
}

void UIGoldExchangerDialog::OnPushPlus() {
    // After a hold has repeated, the click from releasing the button would add one more piece;
    // m_isPressChangeAmount filters it out.
    if (m_isPressChangeAmount || m_isSendBuyRequest || !m_isOpenDialog) return;
    ++m_amount;
    OnChangeAmountValue();
}

void UIGoldExchangerDialog::OnPushMinus() {
    if (m_isPressChangeAmount || m_isSendBuyRequest || !m_isOpenDialog) return;
    // Going below 1 is harmless here, as the clamp brings 0 back to 1.
    --m_amount;
    OnChangeAmountValue();
}

void UIGoldExchangerDialog::AddAmountVelue(int add) {
    if (m_isSendBuyRequest || !m_isOpenDialog) return;
    m_amount += add;
    OnChangeAmountValue();
}

void UIGoldExchangerDialog::OnSubmitInput() {
    const std::string text = m_input ? m_input->GetValue() : std::string();
    if (!m_isSendBuyRequest && m_isOpenDialog) {
        // Text that does not parse as a number leaves the quantity as it was. A number out of
        // range is accepted and clamped, so typing 0 gives 1.
        if (const std::optional<int> typed = Engine::Text::ParseInt(Engine::Text::Trim(text))) {
            m_amount = *typed;
            OnChangeAmountValue();
        }
    }
    if (m_input) m_input->SetValue("");
}

std::string UIGoldExchangerDialog::GetShopItemName() const {
    // The quantity is appended from 2 upwards: an item named Ticket reads "Ticketx3" for three and
    // plain "Ticket" for one.
    return m_amount >= 2 ? Format("{0}x{1}", m_shopItemData.name, m_amount) : m_shopItemData.name;
}

void UIGoldExchangerDialog::OnPushExecute() {
    if (m_isSendBuyRequest || !m_isOpenDialog) return;
    const Ref<UIDialog> box = Dialog();
    if (!box) return;
    // Money is read afresh, since it may have changed after the quantity was last clamped.
    if (Money() < int64_t{m_shopItemData.price} * m_amount) {
        box->SetPopupSe(SoundId::UISE::Alert);
        box->Open("", "ゴールドが足りません", UIDialog::Type::Ok, {});
        return;
    }
    // One box serves the alert, the question and the completion notice, so its sound is set before
    // each opening; otherwise the one from the last use would remain.
    box->SetPopupSe(SoundId::UISE::None);
    // The answer arrives later, so offer and quantity are copied now and the purchase uses the
    // values present when the question was asked.
    const ShopItemModel item = m_shopItemData;
    const int amount = m_amount;
    box->Open(MessageOr(MessageId::EXCHANGE_DIALOG_HEADER, ""),
              MessageOr(MessageId::EXCHANGE_DIALOG_CONFIRM2, "", GetShopItemName()), UIDialog::Type::YesNo,
              Bind(this, [this, item, amount](UIDialog::Result result) {
                  if (result == UIDialog::Result::Yes) SendBuyRequest(item, amount);
              }));
}

void UIGoldExchangerDialog::OnPushCancel() {
    Close();
}

void UIGoldExchangerDialog::SendBuyRequest(const ShopItemModel& data, int amount) {
    m_isSendBuyRequest = true;
    if (const Ref<UIManager> manager = UIManager::I()) manager->ShowConnectingScreen();
    AppNetworkManager::I()->Request<ShopBuyResponse>(
        ShopBuyRequest{.shopItemId = data.id, .amount = amount, .requestId = Network::NewRequestId()},
        Bind(this, [this](std::shared_ptr<ShopBuyResponse> response) {
            // Cleared ahead of the error check, so that after a failure the dialog accepts input
            // again, and ahead of the completion box, whose handler calls Close, which refuses
            // while the flag is set.
            m_isSendBuyRequest = false;
            if (const Ref<UIManager> manager = UIManager::I()) manager->HideConnectingScreen();
            if (response->HasError()) return;
            if (GlobalDataManager::IsValid()) {
                const Ref<GlobalDataManager> global = GlobalDataManager::I();
                if (response->user) global->SetUser(response->user);
                if (response->userItem) global->SetItem(*response->userItem);
            }
            const Ref<UIDialog> box = Dialog();
            if (!box) return;
            box->SetPopupSe(SoundId::UISE::Popup2);
            box->Open(MessageOr(MessageId::EXCHANGE_DIALOG_HEADER, ""),
                      MessageOr(MessageId::EXCHANGE_DIALOG_COMPLETE2, "", GetShopItemName()), UIDialog::Type::Ok,
                      Bind(this, [this](UIDialog::Result) { Close(); }));
        }));
}

UIGoldExchangerDialog::ButtonPressState UIGoldExchangerDialog::GetButtonPressState() const {
    const bool plus = m_plusButton && m_plusButton->GetState() == Engine::Button::State::Pressed;
    const bool minus = m_minuslButton && m_minuslButton->GetState() == Engine::Button::State::Pressed;
    // Holding both buttons counts as holding neither, which also restarts the timing of the hold.
    if (plus && !minus) return ButtonPressState::Plus;
    if (minus && !plus) return ButtonPressState::Minus;
    return ButtonPressState::None;
}

void UIGoldExchangerDialog::RepeatStepOnce(ButtonPressState state) {
    m_isPressChangeAmount = true;
    m_isPressChangeAmountAfterFrameCount = 0;
    const int step = RepeatStep(m_isPressChangeCount);
    // The sum grows by the size of the step in either direction, so minus speeds up just as plus
    // does.
    m_isPressChangeCount += step;
    if (!m_isSendBuyRequest && m_isOpenDialog) {
        m_amount += state == ButtonPressState::Minus ? -step : step;
        OnChangeAmountValue();
    }
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Button1, kRepeatVolume, false);
}

void UIGoldExchangerDialog::OnFrame() {
    const ButtonPressState state = GetButtonPressState();
    if (state == ButtonPressState::None) {
        // A press shorter than kRepeatSeconds ends here without a repeat and takes effect through
        // the ordinary click alone.
        m_buttonPressTime = 0;
        if (m_isPressChangeAmount) {
            // The next hold begins again with steps of 1.
            m_isPressChangeCount = 0;
            // The click that ends a hold comes after it: it is ignored until the second frame after the release.
            if (++m_isPressChangeAmountAfterFrameCount >= 2) m_isPressChangeAmount = false;
        }
        return;
    }
    m_buttonPressTime += Time::Delta();
    if (m_buttonPressTime > kRepeatSeconds) {
        // The timer restarts from zero instead of carrying the excess over, so a long frame yields
        // one step and not several.
        m_buttonPressTime = 0;
        RepeatStepOnce(state);
    }
}

}  // namespace Korvex
