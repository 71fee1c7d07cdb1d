#include "src/outgame/common/shop/UIGoldExchanger.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/layout/ScrollView.h"
#include "generated/MessageId.h"
#include "src/audio/SoundId.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/cards/ShopMessages.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/AppUITexture.h"
#include "src/ui/widgets/UIHelper.h"

namespace Korvex {

REGISTER(UIGoldExchangerItem, UIGoldExchangerDialog, UIGoldExchanger)

namespace {

constexpr auto kGachaTicket = static_cast<uint8_t>(SHOP_ITEM_TYPE::GACHA_TICKET);
constexpr uint32_t kTicketNormal = 102;
constexpr uint32_t kTicketHard = 103;
constexpr std::array<int, 3> kTickets{101, 102, 103};
constexpr float kSlideFrom = 800;
constexpr int kDialogDepthStep = 10;
constexpr float kRepeatVolume = 0.5f;

template <class... Args>
std::string Text(MessageId id, const Args&... args) {
    return MessageOr(id, "", args...);
}

int64_t UserMoney() {
    const std::shared_ptr<UserModel>& user =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : std::shared_ptr<UserModel>();
    return user ? user->money : 0;
}

int OwnedCount(uint32_t itemId) {
    return GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetUserItemCount(static_cast<int>(itemId)) : 0;
}

std::string IconBundle(const char* size, uint32_t itemId) {
    return Format("UI/Icon/Present/Item/{0}/{1}", size, itemId);
}

Ref<UIDialog> MakeDialog(Ref<SceneObject> parent, int depth) {
    const Ref<UIDialog> dialog = UIDialog::Instantiate(parent);
    if (!dialog) return dialog;
    dialog->Object().ResetLocalTransform();  // under its parent as the template lays it out
    dialog->SetDepth(depth);
    return dialog;
}

}  // namespace

// A row

void UIGoldExchangerItem::SetData(const ShopItemModel& data, bool isDisable) {
    KuiTools::SetLabelText(m_nameLabel, data.name);
    std::string description = data.shortDescription;
    std::erase(description, '\n');
    std::erase(description, '\r');
    KuiTools::SetLabelText(m_directionLabel, description);
    KuiTools::SetLabelText(m_priceLabel, Format("{0}", data.price));
    if (m_priceLabel) m_priceLabel->SetColor(UserMoney() >= data.price ? m_enableColor : m_disableColor);
    if (m_lockRoot) m_lockRoot->SetActive(isDisable);
    SetupIcon(data.itemType, data.itemId);
    if (m_itemButton) m_itemButton->SetInteractable(!isDisable);
    if (isDisable) SetupLockLabel(data.itemId);
}

void UIGoldExchangerItem::SetupIcon(uint8_t itemType, uint32_t itemId) {
    if (itemType != kGachaTicket || !m_iconTexture) return;
    m_iconTexture->SetAssetBundleAsync(IconBundle(Identifier, itemId), "icon");
}

void UIGoldExchangerItem::SetupLockLabel(uint32_t id) {
    if (!m_limitSprite) return;
    if (id == kTicketHard) KuiTools::SetSpriteName(m_limitSprite, Format(LockLabelFormat, "middle"));
    if (id == kTicketNormal) KuiTools::SetSpriteName(m_limitSprite, Format(LockLabelFormat, "beginner"));
}

void UIGoldExchangerItem::Visible() {
    if (m_rootWidget) m_rootWidget->SetAlpha(1);
}

void UIGoldExchangerItem::Hidden() {
    if (m_rootWidget) m_rootWidget->SetAlpha(0);
}

void UIGoldExchangerItem::SetOnPushItem(Action handler) {
    if (m_itemButton) m_itemButton->Clicked.Add(this, std::move(handler));
}

// The quantity dialog

Ref<UIGoldExchangerDialog> UIGoldExchangerDialog::Instantiate(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UIGoldExchangerDialog> dialog =
        resources ? resources->Instantiate<UIGoldExchangerDialog>(IO::Category::UI, "UIGoldExchangerDialog", parent)
                  : Ref<UIGoldExchangerDialog>();
    if (dialog) dialog->Object().ResetLocalTransform();
    return dialog;
}

int UIGoldExchangerDialog::RepeatStep(int sum) {
    if (sum < 5) return 1;
    if (sum <= 8) return 2;
    if (sum <= 38) return 5;
    return 10;
}

int UIGoldExchangerDialog::ClampAmount(int amount, int maxBuy, int owned, int maxCount) {
    if (amount < 1) return 1;
    int clamped = std::min(amount, maxBuy);
    if (amount + owned > maxCount) clamped = std::min(clamped, maxCount - owned);
    return clamped;
}

void UIGoldExchangerDialog::SetDepth(int depth) {
    if (m_panel) m_panel->SetDepth(depth);
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->RefreshPanel();
}

int64_t UIGoldExchangerDialog::Money() const {
    return UserMoney();
}

Ref<UIDialog> UIGoldExchangerDialog::Dialog() {
    if (!m_uiDialog)
        m_uiDialog = MakeDialog(Ref<SceneObject>(Object()), (m_panel ? m_panel->Depth() : 0) + kDialogDepthStep);
    return m_uiDialog;
}

void UIGoldExchangerDialog::Open(const ShopItemModel& item, Action onClose) {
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
    m_hasAmountCount = OwnedCount(item.itemId);
    if (!m_hasItem || item.id != m_shopItemData.id) {
        m_shopItemData = item;
        m_hasItem = true;
        m_amount = 1;
    }
    m_maxBuyAmountCount = 1;
    if (item.price > 0 && money >= item.price) {
        m_maxBuyAmountCount = static_cast<int>(std::max<int64_t>(1, money / item.price));
    }
    OnChangeAmountValue();
    KuiTools::SetLabelText(m_titleLabel, item.name);
    KuiTools::SetLabelText(m_directionLabel, item.shortDescription);
    if (item.itemType == kGachaTicket && m_iconTexture) {
        m_iconTexture->SetAssetBundleAsync(IconBundle(SizeIdentifier, item.itemId), "icon");
    }
}

void UIGoldExchangerDialog::OnChangeAmountValue() {
    const ShopItemModel& item = m_shopItemData;
    m_amount = ClampAmount(m_amount, m_maxBuyAmountCount, m_hasAmountCount, item.maxCount);
    const int64_t money = Money();
    const int64_t total = int64_t{item.price} * m_amount;
    KuiTools::SetLabelText(m_useGoldLabel, Format("{0}", total));
    if (m_minuslButton) m_minuslButton->SetInteractable(m_amount > 1);
    if (m_plusButton) {
        m_plusButton->SetInteractable(total + item.price <= money && m_amount + m_hasAmountCount != item.maxCount);
    }
    KuiTools::SetLabelText(m_hasGoldLabel, Format("{0}", money));
    KuiTools::SetLabelText(m_amountCountLabel, Format("x {0}", m_amount));
    if (m_amount + m_hasAmountCount == item.maxCount) {
        KuiTools::SetLabelText(m_attentionLabel, Text(MessageId::EXCHANGE_DIALOG_ATTENTION_MAX_COUNT, item.maxCount));
    } else if (m_amount == m_maxBuyAmountCount) {
        KuiTools::SetLabelText(m_attentionLabel, Text(MessageId::EXCHANGE_DIALOG_ATTENTION_OVER_MONEY));
    } else {
        KuiTools::SetLabelText(m_attentionLabel, Text(MessageId::EXCHANGE_DIALOG_ATTENTION_NORMAL));
    }
    if (m_input) m_input->SetValue("");
}

void UIGoldExchangerDialog::Close() {
    if (m_isSendBuyRequest || !m_isOpenDialog) return;
    m_isOpenDialog = false;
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
    if (m_isPressChangeAmount || m_isSendBuyRequest || !m_isOpenDialog) return;
    ++m_amount;
    OnChangeAmountValue();
}

void UIGoldExchangerDialog::OnPushMinus() {
    if (m_isPressChangeAmount || m_isSendBuyRequest || !m_isOpenDialog) return;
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
        if (const std::optional<int> typed = Engine::Text::ParseInt(Engine::Text::Trim(text))) {
            m_amount = *typed;
            OnChangeAmountValue();
        }
    }
    if (m_input) m_input->SetValue("");
}

std::string UIGoldExchangerDialog::GetShopItemName() const {
    return m_amount >= 2 ? Format("{0}x{1}", m_shopItemData.name, m_amount) : m_shopItemData.name;
}

void UIGoldExchangerDialog::OnPushExecute() {
    if (m_isSendBuyRequest || !m_isOpenDialog) return;
    const Ref<UIDialog> box = Dialog();
    if (!box) return;
    if (Money() < int64_t{m_shopItemData.price} * m_amount) {
        box->SetPopupSe(SoundId::UISE::Alert);
        box->Open("", "ゴールドが足りません", UIDialog::Type::Ok, {});
        return;
    }
    box->SetPopupSe(SoundId::UISE::None);
    const ShopItemModel item = m_shopItemData;
    const int amount = m_amount;
    box->Open(Text(MessageId::EXCHANGE_DIALOG_HEADER), Text(MessageId::EXCHANGE_DIALOG_CONFIRM2, GetShopItemName()),
              UIDialog::Type::YesNo, Bind(this, [this, item, amount](UIDialog::Result result) {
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
        ShopBuyRequest{.shopItemId = data.id, .amount = amount},
        Bind(this, [this](std::shared_ptr<ShopBuyResponse> response) {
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
            box->Open(Text(MessageId::EXCHANGE_DIALOG_HEADER),
                      Text(MessageId::EXCHANGE_DIALOG_COMPLETE2, GetShopItemName()), UIDialog::Type::Ok,
                      Bind(this, [this](UIDialog::Result) { Close(); }));
        }));
}

UIGoldExchangerDialog::ButtonPressState UIGoldExchangerDialog::GetButtonPressState() const {
    const bool plus = m_plusButton && m_plusButton->GetState() == Engine::Button::State::Pressed;
    const bool minus = m_minuslButton && m_minuslButton->GetState() == Engine::Button::State::Pressed;
    if (plus && !minus) return ButtonPressState::Plus;
    if (minus && !plus) return ButtonPressState::Minus;
    return ButtonPressState::None;
}

void UIGoldExchangerDialog::RepeatStepOnce(ButtonPressState state) {
    m_isPressChangeAmount = true;
    m_isPressChangeAmountAfterFrameCount = 0;
    const int step = RepeatStep(m_isPressChangeCount);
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
        m_buttonPressTime = 0;
        if (m_isPressChangeAmount) {
            m_isPressChangeCount = 0;
            // The click that ends a hold comes after it: it is ignored until the second frame after the release.
            if (++m_isPressChangeAmountAfterFrameCount >= 2) m_isPressChangeAmount = false;
        }
        return;
    }
    m_buttonPressTime += Time::Delta();
    if (m_buttonPressTime > kRepeatSeconds) {
        m_buttonPressTime = 0;
        RepeatStepOnce(state);
    }
}

// The exchanger

Ref<UIGoldExchanger> UIGoldExchanger::Instantiate(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UIGoldExchanger> exchanger =
        resources ? resources->Instantiate<UIGoldExchanger>(IO::Category::UI, "UIGoldExchanger")
                  : Ref<UIGoldExchanger>();
    if (!exchanger) return exchanger;
    exchanger->Object().SetParent(parent, Keep::LocalValues);
    exchanger->Object().SetActive(false);  // until it is opened
    return exchanger;
}

bool UIGoldExchanger::IsLocked(uint32_t itemId, const std::vector<int>& careerPlayCountList) {
    const auto played = [&careerPlayCountList](size_t index) {
        return index < careerPlayCountList.size() ? careerPlayCountList[index] : 0;
    };
    if (itemId == kTicketNormal) return played(0) == 0;
    if (itemId == kTicketHard) return played(1) == 0;
    return false;
}

void UIGoldExchanger::OnCreated() {
    m_slideAnimationHelper = std::make_unique<UIListAnimationHelper>(kListCapacity);
    const float height = m_scrollPanel ? m_scrollPanel->ViewSize().y : 0;
    m_viewCount = static_cast<int>(std::ceil(height / kRowPitch));
}

void UIGoldExchanger::OnDestroyed() {
    if (m_Listening && GlobalDataManager::IsValid()) {
        GlobalDataManager::I()->OnUpdateUserItem.Remove(this, &UIGoldExchanger::RefreshTicketCount);
        GlobalDataManager::I()->onUpdateUserModel.Remove(this, &UIGoldExchanger::OnUserUpdated);
    }
}

void UIGoldExchanger::OnUserUpdated(std::shared_ptr<UserModel> user, bool) {
    if (user) RefreshData();
}

void UIGoldExchanger::SetDepth(int depth) {
    if (m_panel) m_panel->SetDepth(depth - 1);
    if (m_scrollPanel) m_scrollPanel->SetDepth(depth);
}

Ref<UIDialog> UIGoldExchanger::Dialog() {
    if (!m_uiDialog) {
        m_uiDialog = MakeDialog(Ref<SceneObject>(Object()), (m_panel ? m_panel->Depth() : 0) + kDialogDepthStep);
    }
    return m_uiDialog;
}

void UIGoldExchanger::Open(Action onClose) {
    // The exchanger is made with the footer, before the user's data may exist: it listens from its first opening.
    if (!m_Listening && GlobalDataManager::IsValid()) {
        m_Listening = true;
        GlobalDataManager::I()->OnUpdateUserItem.Add(this, &UIGoldExchanger::RefreshTicketCount);
        GlobalDataManager::I()->onUpdateUserModel.Add(this, &UIGoldExchanger::OnUserUpdated);
    }
    m_onClose = std::move(onClose);
    m_isShow = true;
    if (m_backTexture) m_backTexture->SetAssetBundleAsync("UI/Scout/Background", "bg");
    for (size_t i = 0; i < m_TicketTextures.size() && i < kTickets.size(); ++i) {
        if (m_TicketTextures[i]) m_TicketTextures[i]->SetAssetBundleAsync(IconBundle("m", kTickets[i]), "icon");
    }
    RefreshTicketCount();
    if (m_dialogAnimationHelper) {
        m_dialogAnimationHelper->Play(false, {});
    } else {
        Object().SetActive(true);
    }
    ClearItemList(m_root);
    if (const Ref<UIManager> manager = UIManager::I()) manager->ShowConnectingScreen();
    AppNetworkManager::I()->Request<ShopListResponse>(ShopListRequest{},
                                                      Bind(this, [this](std::shared_ptr<ShopListResponse> response) {
                                                          if (const Ref<UIManager> manager = UIManager::I())
                                                              manager->HideConnectingScreen();
                                                          if (response->HasError()) {
                                                              Close();
                                                              return;
                                                          }
                                                          SetupData(response->itemList);
                                                      }));
}

void UIGoldExchanger::Close() {
    if (m_uiGoldExchangerDialog) {
        Destroy(Ref<SceneObject>(m_uiGoldExchangerDialog->Object()));
        m_uiGoldExchangerDialog = nullptr;
    }
    if (m_onClose) m_onClose();
    if (m_dialogAnimationHelper) {
        m_dialogAnimationHelper->PlayBack(false, {});
    } else {
        Object().SetActive(false);
    }
    m_isShow = false;
}

void UIGoldExchanger::OnPushBackKey() {
    Close();
}

void UIGoldExchanger::SetupData(const std::vector<ShopItemModel>& list) {
    m_itemList = list;
    m_slideAnimationHelper->Clear(true);
    const std::shared_ptr<UserModel>& user =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : std::shared_ptr<UserModel>();
    const std::vector<int> played = user ? user->careerPlayCountList : std::vector<int>();
    for (size_t i = 0; i < list.size(); ++i) {
        const Ref<UIGoldExchangerItem> row = GetItem(static_cast<int>(i));
        if (!row) continue;
        if (m_scrollView) row->Object().SetParent(Ref<SceneObject>(m_scrollView->Object()), Keep::LocalValues);
        row->Object().SetLocalPosition({0, -kRowPitch * static_cast<float>(i), 0});
        row->Object().SetActive(true);
        row->SetData(list[i], IsLocked(list[i].itemId, played));
        row->Visible();
        if (static_cast<int>(i) < m_viewCount) m_slideAnimationHelper->Add(Ref<SceneObject>(row->Object()));
    }
    if (m_scrollView) m_scrollView->ResetPosition();
    m_slideAnimationHelper->Play(kSlideFrom, UIListAnimationHelper::SpeedType::Normal);
}

void UIGoldExchanger::RefreshData() {
    const std::shared_ptr<UserModel>& user =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : std::shared_ptr<UserModel>();
    const std::vector<int> played = user ? user->careerPlayCountList : std::vector<int>();
    for (size_t i = 0; i < m_itemList.size() && i < m_itemPool.size(); ++i) {
        if (m_itemPool[i]) m_itemPool[i]->SetData(m_itemList[i], IsLocked(m_itemList[i].itemId, played));
    }
    RefreshTicketCount();
}

void UIGoldExchanger::RefreshTicketCount() {
    for (size_t i = 0; i < m_TicketLabels.size() && i < kTickets.size(); ++i) {
        KuiTools::SetLabelText(m_TicketLabels[i], Format("{0}", OwnedCount(kTickets[i])));
    }
}

void UIGoldExchanger::ClearItemList(Ref<SceneObject> parent) {
    for (const Ref<UIGoldExchangerItem>& row : m_itemPool) {
        if (!row) continue;
        if (parent) row->Object().SetParent(parent, Keep::LocalValues);
        row->Hidden();
    }
}

Ref<UIGoldExchangerItem> UIGoldExchanger::GetItem(int index) {
    if (index >= static_cast<int>(m_itemPool.size())) {
        const Ref<ResourceManager> resources = ResourceManager::I();
        const Ref<UIGoldExchangerItem> row =
            resources ? resources->Instantiate<UIGoldExchangerItem>(IO::Category::UI, "UIGoldExchangerItem",
                                                                    m_root ? m_root : Ref<SceneObject>(Object()))
                      : Ref<UIGoldExchangerItem>();
        if (!row) return row;
        row->Object().ResetLocalTransform();
        row->Object().SetName(Format("Item{0}", index));
        row->SetOnPushItem(Bind(this, [this, index] { OnPushItem(index); }));
        m_itemPool.push_back(row);
    }
    return m_itemPool[static_cast<size_t>(index)];
}

void UIGoldExchanger::OnPushItem(int index) {
    if (!m_isShow || index < 0 || index >= static_cast<int>(m_itemList.size())) return;
    const ShopItemModel& entry = m_itemList[static_cast<size_t>(index)];
    const Ref<UIDialog> box = Dialog();
    if (OwnedCount(entry.itemId) >= entry.maxCount || UserMoney() < entry.price) {
        if (!box) return;
        box->SetPopupSe(SoundId::UISE::Alert);
        box->Open("",
                  Text(OwnedCount(entry.itemId) >= entry.maxCount ? MessageId::EXCHANGE_LIMIT_MAX_COUNT
                                                                  : MessageId::EXCHANGE_LIMIT_GOLD),
                  UIDialog::Type::Ok, {});
        return;
    }
    if (!m_uiGoldExchangerDialog) {
        m_uiGoldExchangerDialog = UIGoldExchangerDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_uiGoldExchangerDialog) {
            m_uiGoldExchangerDialog->SetDepth((m_panel ? m_panel->Depth() : 0) + kDialogDepthStep);
        }
    }
    if (m_uiGoldExchangerDialog) m_uiGoldExchangerDialog->Open(entry, Bind(this, &UIGoldExchanger::RefreshData));
}

}  // namespace Korvex
