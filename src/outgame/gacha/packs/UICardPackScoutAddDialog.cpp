/*
 * Two dialogs that sell for gold: one adds scout men, singly or in bulk, the other adds a pack
 * slot. Both compare the player's gold with the price on OK, then either offer the shop or ask for
 * confirmation, and a yes sends the request. The close button is locked along the way and released
 * when the player backs out. Close plays the animation backwards and then tells the opener through
 * m_onClose whether to refresh. The scout men's dialog also checks the pack with the server first,
 * and has a tutorial path without price or question.
 */
#include "src/outgame/gacha/packs/UICardPackScoutAddDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "generated/MessageId.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/net/api/cards/CardPackRequestManager.h"
#include "src/net/api/cards/PackMessages.h"
#include "src/outgame/gacha/packs/UIPackImmediateConfirm.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/dialogs/shop/UIDiamondShopDialog.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UICardPackScoutAddDialog)
REGISTER(UICardPackAddPackDialog)

namespace {

// Both dialogs build their confirmation from this one template.
constexpr const char* kConfirmTemplate = "UICardPackUseDiamondConfirmDialog";
// The shop opens this far above the dialog's panel, while the question and the message box sit one
// above it. With the panel at 20 they get 120 and 21.
constexpr int kShopDepthStep = 100;

// Missing user data counts as 0 gold, so any price above 0 then leads to the shop offer.
int UserGold() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data && data->User() ? data->User()->gold : 0;
}

std::shared_ptr<UserCardPackData> Packs() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data ? data->GetUserCardPackData() : nullptr;
}

int OpenerGold() {
    const std::shared_ptr<UserCardPackData> packs = Packs();
    return packs ? packs->openerGold() : 0;
}

template <class... Args>
std::string Message(MessageId id, const Args&... args) {
    return MessageOr(id, "", args...);
}

// The OK and close handlers return early while this is true, so a second tap cannot start another
// request or close the dialog under a pending one.
bool IsWaitResponse() {
    return CardPackRequestManager::IsValid() && CardPackRequestManager::I()->IsWaitResponse();
}

void SetInteractable(const Ref<Engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

/// The shared gold-use question under `root`, just above `panel`.
Ref<UICardPackUseDiamondConfirmDialog> MakeConfirm(const Ref<SceneObject>& root, const Ref<Engine::Panel>& panel) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UICardPackUseDiamondConfirmDialog> confirm =
        resources ? resources->Instantiate<UICardPackUseDiamondConfirmDialog>(IO::Category::UI, kConfirmTemplate, root)
                  : nullptr;
    if (!confirm) return nullptr;
    confirm->Object().ResetLocalTransform();
    // A dialog without a panel counts as depth 0.
    confirm->SetDepth((panel ? panel->Depth() : 0) + 1);
    return confirm;
}

Ref<UIDiamondShopDialog> MakeShop(SceneObject& owner, const Ref<Engine::Panel>& panel) {
    // The shop is placed under the dialog's own object, not under m_root like the question and the
    // message box.
    const Ref<UIDiamondShopDialog> shop = UIDiamondShopDialog::Instantiate(Ref<SceneObject>(&owner));
    if (!shop) return nullptr;
    shop->Object().ResetLocalTransform();
    shop->SetDepth((panel ? panel->Depth() : 0) + kShopDepthStep);
    return shop;
}

Ref<UIDialog> MakeDialog(const Ref<SceneObject>& root, const Ref<Engine::Panel>& panel) {
    const Ref<UIDialog> dialog = UIDialog::Instantiate(root);
    if (dialog) dialog->SetDepth((panel ? panel->Depth() : 0) + 1);
    return dialog;
}

// Without an animation helper the callback runs at once, so the opener hears of the closing either
// way.
void PlayClose(const Ref<DialogAnimationHelper>& animation, Action closed) {
    if (animation) {
        animation->PlayBack(false, std::move(closed));
    } else if (closed) {
        closed();
    }
}

}  // namespace

// Scout men ----------------------------------------------------------------------------------------------------------

void UICardPackScoutAddDialog::SetDepth(int depth) {
    if (m_panel) m_panel->SetDepth(depth);
}

Ref<UICardPackUseDiamondConfirmDialog> UICardPackScoutAddDialog::useDiamondConfirmDialog() {
    // Made on first use and kept. Its depth is taken from the panel at that moment, so a later
    // SetDepth on this dialog does not move it. The shop and the message box below follow the same
    // rule.
    if (!m_useDiamondConfirmDialog) m_useDiamondConfirmDialog = MakeConfirm(m_root, m_panel);
    return m_useDiamondConfirmDialog;
}

Ref<UIDiamondShopDialog> UICardPackScoutAddDialog::diamondShopDialog() {
    if (!m_diamondShopDialog) m_diamondShopDialog = MakeShop(Object(), m_panel);
    return m_diamondShopDialog;
}

Ref<UIDialog> UICardPackScoutAddDialog::dialog() {
    if (!m_dialog) m_dialog = MakeDialog(m_root, m_panel);
    return m_dialog;
}

// The numbers in addOrderNumbers are the places where a scout man can be added: they decide which
// choices are masked here and are sent with the request later. The callbacks and flags are
// overwritten on each Open, so the same dialog can be opened again.
void UICardPackScoutAddDialog::Open(std::vector<int> addOrderNumbers, Callback<void(bool)> onClose, bool isBulkView,
                                    bool isTutorial, Action onReset, int packId) {
    if (m_ScoutTexture) m_ScoutTexture->SetAssetBundleAsync("UI/Other/Scoutman", "scoutman", {}, true);
    m_onClose = std::move(onClose);
    m_onReset = std::move(onReset);
    m_PackId = packId;
    m_isTutorial = isTutorial;
    m_IsBulkView = isBulkView;
    m_AddOrderNumbers = std::move(addOrderNumbers);
    SetInteractable(m_okButton, true);
    Object().SetActive(true);
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
    const int price = OpenerGold();
    // The tutorial shows a price of 0 and locks both ways of backing out.
    if (m_isTutorial) {
        SetInteractable(m_closeButton, false);
        SetInteractable(m_multiScoutCancelButton, false);
        KuiTools::SetLabelText(m_openDiamond, "0");
        KuiTools::SetLabelText(m_multiScou1Label, "0");
    } else {
        SetInteractable(m_closeButton, true);
        SetInteractable(m_multiScoutCancelButton, true);
        KuiTools::SetLabelText(m_openDiamond, Format("{0}", price));
        KuiTools::SetLabelText(m_multiScou1Label, Format("{0}", price));
    }
    // The bulk price is the single price times kBulkCount, the same product that AddScoutManMulti
    // checks against the player's gold.
    KuiTools::SetLabelText(m_multiScou10Label, Format("{0}", price * kBulkCount));
    KuiTools::SetLabelText(m_diamondCount, Format("{0}", UserGold()));
    KuiTools::SetLabelText(m_titleLabel, Message(MessageId::CARDPACK_SCOUT_ADD_DIALOG_TITLE));
    KuiTools::SetLabelText(m_subTitleLabel, Message(MessageId::CARDPACK_SCOUT_ADD_DIALOG_SUBTITLE));
    KuiTools::SetLabelText(m_attentionLabel, Message(MessageId::CARDPACK_SCOUT_ADD_DIALOG_ATTENTION));
    // The click handlers ignore presses unless this is set. Close clears it before its animation
    // starts, so taps during the closing do nothing.
    m_isShow = true;
    KuiTools::SetActive(m_SingleScoutObj, !m_IsBulkView);
    KuiTools::SetActive(m_MultiScoutObj, m_IsBulkView);
    if (m_BaseSprite) m_BaseSprite->SetHeight(m_IsBulkView ? kBulkHeight : kSingleHeight);
    if (m_isTutorial) {
        // The tutorial leaves the single choice open even with no place listed, because
        // DialogResultTutorial then sends 0. The bulk choice is always masked.
        KuiTools::SetActive(m_Scout1MaskObj, false);
        KuiTools::SetActive(m_Scout10MaskObj, true);
    } else {
        // One free place is enough for the single choice; the bulk choice needs at least
        // kBulkCount of them.
        KuiTools::SetActive(m_Scout1MaskObj, m_AddOrderNumbers.empty());
        KuiTools::SetActive(m_Scout10MaskObj, m_AddOrderNumbers.size() < static_cast<size_t>(kBulkCount));
    }
}

void UICardPackScoutAddDialog::OnClickOk(Ref<Component> sender) {
    if (IsWaitResponse()) return;
    // The bulk button is recognised by its object's name, so renaming "Ten" in the template would
    // turn it into a single purchase. In the single view, or without a sender, one scout man is
    // meant.
    const bool ten = m_IsBulkView && sender && sender->Object().Name() == "Ten";
    if (!m_isShow) return;
    const Ref<CardPackRequestManager> requests = CardPackRequestManager::Ensure(Object());
    if (!requests) return;
    // The pack is checked before any gold is compared, because it may have expired while the
    // dialog was open. The choice of one or many is captured now, since the sender is not kept for
    // the answer.
    requests->RequestCheckPack(m_PackId, true, Bind(this, [this, ten](std::shared_ptr<PackCheckPackResponse> answer) {
                                   if (!answer->isExpired) {
                                       if (ten) {
                                           AddScoutManMulti();
                                       } else {
                                           AddScoutManSingle();
                                       }
                                       return;
                                   }
                                   if (const Ref<UIDialog> message = dialog()) {
                                       message->Open("確認", MessageManager::ReplaceNewLine(answer->message),
                                                     UIDialog::Type::Ok, [](UIDialog::Result) {});
                                   }
                                   // An expired pack ends the purchase: fresh pack data is fetched
                                   // and the dialog closes.
                                   Reload();
                               }));
}

void UICardPackScoutAddDialog::Reload() {
    CardPackRequestManager::RequestPackInfo(Bind(this, [this] {
        // The action is moved out and the member emptied before the call, so it runs at most once
        // per Open, and anything the call stores in m_onReset is not wiped afterwards.
        const Action reset = std::move(m_onReset);
        m_onReset = {};
        if (reset) reset();
        // Reports true although nothing was bought here, so the opener treats a reload like an
        // addition.
        Close(true);
    }));
}

// The scout count callback runs after the header's, and only when a header callback is set.
void UICardPackScoutAddDialog::RefreshAfterPurchase() {
    if (m_onUpdateStatusHeader) {
        m_onUpdateStatusHeader();
        if (OnUpdateScoutCount) OnUpdateScoutCount();
    }
}

void UICardPackScoutAddDialog::EnableButtons(bool enabled) {
    SetInteractable(m_okButton, enabled);
    SetInteractable(m_closeButton, enabled);
}

// Every way out gives the buttons back: no message box, a refusal, no shop, or the shop being
// closed. The purchase is not resumed after the shop; the player presses OK again.
void UICardPackScoutAddDialog::OfferShop() {
    const Ref<UIDialog> message = dialog();
    if (!message) {
        EnableButtons(true);
        return;
    }
    message->SetTemporaryLabelWhiteColor();
    message->Open(
        "", Message(MessageId::CARDPACK_GOTO_SHOP), UIDialog::Type::YesNo, Bind(this, [this](UIDialog::Result result) {
            const Ref<UIDiamondShopDialog> shop = result == UIDialog::Result::Yes ? diamondShopDialog() : nullptr;
            if (!shop) {
                EnableButtons(true);
                return;
            }
            shop->Open(Bind(this, [this] {
                EnableButtons(true);
                // Gold may have been bought in the shop, so the amount is read anew.
                KuiTools::SetLabelText(m_diamondCount, Format("{0}", UserGold()));
            }));
        }));
}

void UICardPackScoutAddDialog::AddScoutManSingle() {
    AskToAddScoutMen(OpenerGold(), &UICardPackScoutAddDialog::DialogResult);
}

void UICardPackScoutAddDialog::AddScoutManMulti() {
    AskToAddScoutMen(OpenerGold() * kBulkCount, &UICardPackScoutAddDialog::DialogResultMulti);
}

// Shared by the single and bulk purchase, which differ in the price and in the member that takes
// the answer. The close button stays locked until that answer comes back.
void UICardPackScoutAddDialog::AskToAddScoutMen(int price, void (UICardPackScoutAddDialog::*onAnswer)(bool)) {
    SetInteractable(m_closeButton, false);
    // The tutorial skips both the gold check and the question, and sends its own request at once.
    if (m_isTutorial) {
        if (TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
        DialogResultTutorial();
        return;
    }
    // Exactly enough gold passes: at a price of 50, a player with 50 is asked and one with 49 is
    // sent to the shop.
    if (UserGold() < price) {
        OfferShop();
        return;
    }
    const Ref<UICardPackUseDiamondConfirmDialog> confirm = useDiamondConfirmDialog();
    if (!confirm) return;
    confirm->Open(Message(MessageId::CARDPACK_SCOUT_ADD_SCOUTMAN, price), Bind(this, onAnswer));
}

// Null means there is nothing to send and the caller just returns. On a refusal or a full list the
// buttons are given back from here, so callers need not do it.
Ref<CardPackRequestManager> UICardPackScoutAddDialog::RequestsOnYes(bool result) {
    if (!result) {
        EnableButtons(true);
        return nullptr;
    }
    // This check also guards DialogResult, which takes the front of the list without looking.
    if (m_AddOrderNumbers.empty()) {
        // No free place for a scout man: the player is told so, as the scouting screen tells him, and may close.
        Engine::Log::Warning("m_AddOrderNumbers.Length == 0");
        const Ref<UIDialog> message = dialog();
        if (!message) {
            EnableButtons(true);
            return nullptr;
        }
        message->Open("", Message(MessageId::CARDPACK_SCOUTMAN_MAX), UIDialog::Type::Ok,
                      Bind(this, [this](UIDialog::Result) { EnableButtons(true); }));
        return nullptr;
    }
    return CardPackRequestManager::Ensure(Object());
}

void UICardPackScoutAddDialog::DialogResult(bool result) {
    const Ref<CardPackRequestManager> requests = RequestsOnYes(result);
    if (!requests) return;
    // Only the first free place is used. If the request fails, Reload fetches the pack data and
    // closes the dialog, as for an expired pack.
    requests->RequestPackAddOpener(m_AddOrderNumbers.front(),
                                   Bind(this,
                                        [this](std::shared_ptr<PackAddOpenerResponse>) {
                                            // The header and count are updated before the closing
                                            // animation starts, so they do not wait for m_onClose.
                                            RefreshAfterPurchase();
                                            Close(true);
                                        }),
                                   Bind(this, &UICardPackScoutAddDialog::Reload));
}

void UICardPackScoutAddDialog::DialogResultMulti(bool result) {
    const Ref<CardPackRequestManager> requests = RequestsOnYes(result);
    if (!requests) return;
    // The bulk request takes the whole list of places, not just its front.
    requests->RequestPackAddOpeners(m_AddOrderNumbers, Bind(this, [this] {
                                        RefreshAfterPurchase();
                                        Close(true);
                                    }));
}

void UICardPackScoutAddDialog::DialogResultTutorial() {
    const Ref<CardPackRequestManager> requests = CardPackRequestManager::Ensure(Object());
    if (!requests) return;
    // With no free place listed, 0 is sent instead of reading the front of an empty list.
    requests->RequestPackAddTutorialOpener(m_AddOrderNumbers.empty() ? 0 : m_AddOrderNumbers.front(),
                                           Bind(this, [this] {
                                               RefreshAfterPurchase();
                                               Close(true);
                                           }));
}

void UICardPackScoutAddDialog::OnClickClose() {
    if (IsWaitResponse() || !m_isShow) return;
    // Stops OK from being pressed while the dialog closes. The next Open enables it again.
    SetInteractable(m_okButton, false);
    Close(false);
}

// The flag goes unchanged to m_onClose: true after a purchase or a reload, false when the player
// backs out. The sound and the callback wait for the end of the animation.
void UICardPackScoutAddDialog::Close(bool addTable) {
    m_isShow = false;
    PlayClose(m_dialogAnimationHelper, Bind(this, [this, addTable] {
                  if (addTable && SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Popup2);
                  if (m_onClose) m_onClose(addTable);
              }));
}

// A pack slot --------------------------------------------------------------------------------------------------------

void UICardPackAddPackDialog::SetDepth(int depth) {
    // The panel lies kDepthBand above the depth asked for. The question, message box and shop take
    // their depth from the panel, so they are raised with it.
    if (m_panel) m_panel->SetDepth(depth + kDepthBand);
}

Ref<UICardPackUseDiamondConfirmDialog> UICardPackAddPackDialog::useDiamondConfirmDialog() {
    if (!m_useDiamondConfirmDialog) m_useDiamondConfirmDialog = MakeConfirm(m_root, m_panel);
    return m_useDiamondConfirmDialog;
}

Ref<UIDiamondShopDialog> UICardPackAddPackDialog::diamondShopDialog() {
    if (!m_diamondShopDialog) m_diamondShopDialog = MakeShop(Object(), m_panel);
    return m_diamondShopDialog;
}

Ref<UIDialog> UICardPackAddPackDialog::dialog() {
    if (!m_dialog) m_dialog = MakeDialog(m_root, m_panel);
    return m_dialog;
}

void UICardPackAddPackDialog::EnableButtons(bool enabled) {
    SetInteractable(m_okButton, enabled);
    SetInteractable(m_closeButton, enabled);
}

// Both buttons are enabled again here, since an earlier purchase or closing leaves at least one of
// them locked.
void UICardPackAddPackDialog::Open(Callback<void(bool)> onClose) {
    m_onClose = std::move(onClose);
    EnableButtons(true);
    Object().SetActive(true);
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
    const std::shared_ptr<UserCardPackData> packs = Packs();
    // Without pack data the price reads 0.
    KuiTools::SetLabelText(m_openDiamond, Format("{0}", packs ? packs->addPackMaxGold() : 0));
    KuiTools::SetLabelText(m_diamondCount, Format("{0}", UserGold()));
    m_isShow = true;
}

// Unlike the scout men's dialog, this one asks the server nothing beforehand and goes straight to
// comparing gold.
void UICardPackAddPackDialog::OnClickOk() {
    if (IsWaitResponse() || !m_isShow) return;
    SetInteractable(m_closeButton, false);
    const std::shared_ptr<UserCardPackData> packs = Packs();
    // The price is read again at the press instead of being kept from Open, and the question below
    // names this same value.
    const int price = packs ? packs->addPackMaxGold() : 0;
    if (UserGold() < price) {
        const Ref<UIDialog> message = dialog();
        if (!message) {
            EnableButtons(true);
            return;
        }
        message->SetTemporaryLabelWhiteColor();
        message->Open("", Message(MessageId::CARDPACK_GOTO_SHOP), UIDialog::Type::YesNo,
                      Bind(this, [this](UIDialog::Result result) {
                          const Ref<UIDiamondShopDialog> shop =
                              result == UIDialog::Result::Yes ? diamondShopDialog() : nullptr;
                          if (!shop) {
                              EnableButtons(true);
                              return;
                          }
                          // Closing the shop only unlocks the buttons and renews the gold shown.
                          // The slot must be asked for again with OK.
                          shop->Open(Bind(this, [this] {
                              EnableButtons(true);
                              KuiTools::SetLabelText(m_diamondCount, Format("{0}", UserGold()));
                          }));
                      }));
        return;
    }
    const Ref<UICardPackUseDiamondConfirmDialog> confirm = useDiamondConfirmDialog();
    if (!confirm) return;
    confirm->Open(Message(MessageId::CARDPACK_SCOUT_ADD_SLOT, price),
                  Bind(this, &UICardPackAddPackDialog::DialogResult));
}

// A refusal leaves the dialog open with both buttons usable. After a yes it closes only once the
// request's callback runs.
void UICardPackAddPackDialog::DialogResult(bool result) {
    if (!result) {
        EnableButtons(true);
        return;
    }
    const Ref<CardPackRequestManager> requests = CardPackRequestManager::Ensure(Object());
    if (!requests) return;
    // No header is refreshed here; the opener learns of the new slot from the true passed to
    // m_onClose.
    requests->RequestUserAddPackMax(Bind(this, [this] { Close(true); }));
}

void UICardPackAddPackDialog::OnClickClose() {
    if (IsWaitResponse() || !m_isShow) return;
    SetInteractable(m_okButton, false);
    Close(false);
}

// Marked as not shown before the animation, so presses during it are ignored. The sound plays only
// when a slot was added.
void UICardPackAddPackDialog::Close(bool addTable) {
    m_isShow = false;
    PlayClose(m_dialogAnimationHelper, Bind(this, [this, addTable] {
                  if (addTable && SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Popup2);
                  if (m_onClose) m_onClose(addTable);
              }));
}

}  // namespace Korvex
