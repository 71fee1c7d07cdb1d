/*
 * Runs the exchange screen from opening to purchase. Open starts listening for user data, hides
 * the old rows and requests the offers; the response goes to SetupData, which fills pooled rows
 * and slides in those that fit the view. A tap on a row comes back by index to OnPushItem, which
 * either explains a refusal or opens the quantity dialog. Closing that dialog, or a change of the
 * user's data, leads to RefreshData, which rewrites the rows in place without a new request. Row,
 * offer and click handler share one index, so the pool and the offer list must keep the same
 * order.
 */
#include "src/outgame/common/shop/UIGoldExchanger.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/ScrollView.h"
#include "generated/MessageId.h"
#include "src/audio/SoundId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/cards/ShopMessages.h"
#include "src/outgame/common/shop/GoldExchange.h"
#include "src/outgame/common/shop/UIGoldExchangerDialog.h"
#include "src/outgame/common/shop/UIGoldExchangerItem.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIGoldExchanger)

namespace {

// The position in this array is also the slot in m_TicketLabels and m_TicketTextures, so
// reordering it moves counts and icons to other slots. The loops over it stop at the shorter of
// the two lengths.
constexpr std::array<int, 3> kTickets{101, 102, 103};
constexpr float kSlideFrom = 800;

}  // namespace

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
        // A list that is too short counts as not played. With {3}, ticket 102 is unlocked because
        // entry 0 is 3, while ticket 103 stays locked because entry 1 does not exist.
        return index < careerPlayCountList.size() ? careerPlayCountList[index] : 0;
    };
    if (itemId == GoldExchange::kTicketNormal) return played(0) == 0;
    if (itemId == GoldExchange::kTicketHard) return played(1) == 0;
    return false;
}

void UIGoldExchanger::OnCreated() {
    m_slideAnimationHelper = std::make_unique<UIListAnimationHelper>(kListCapacity);
    const float height = m_scrollPanel ? m_scrollPanel->ViewSize().y : 0;
    // Rounded up so that a partly visible last row counts too: a height of 600 over a pitch of 170
    // gives 3.53, hence 4 rows. Without a scroll panel the count is 0 and no row takes part in the
    // slide.
    m_viewCount = static_cast<int>(std::ceil(height / kRowPitch));
}

void UIGoldExchanger::OnDestroyed() {
    // Handlers are removed only if Open added them, and only while the manager that holds them
    // still exists.
    if (m_Listening && GlobalDataManager::IsValid()) {
        GlobalDataManager::I()->OnUpdateUserItem.Remove(this, &UIGoldExchanger::RefreshTicketCount);
        GlobalDataManager::I()->onUpdateUserModel.Remove(this, &UIGoldExchanger::OnUserUpdated);
    }
}

void UIGoldExchanger::OnUserUpdated(std::shared_ptr<UserModel> user, bool) {
    if (user) RefreshData();
}

void UIGoldExchanger::SetDepth(int depth) {
    // The background panel goes one below the scrolling rows, so that the rows draw over it.
    if (m_panel) m_panel->SetDepth(depth - 1);
    if (m_scrollPanel) m_scrollPanel->SetDepth(depth);
}

Ref<UIDialog> UIGoldExchanger::Dialog() {
    // The box is made on first use and then reused. Its depth is taken from the panel at that
    // moment, so a later SetDepth does not move a box that already exists.
    if (!m_uiDialog) {
        m_uiDialog = GoldExchange::MakeDialog(Ref<SceneObject>(Object()),
                                              (m_panel ? m_panel->Depth() : 0) + GoldExchange::kDialogDepthStep);
    }
    return m_uiDialog;
}

void UIGoldExchanger::Open(Action onClose) {
    // The exchanger is made with the footer, before the user's data may exist: it listens from its first opening.
    if (!m_Listening && GlobalDataManager::IsValid()) {
        // The flag keeps later openings from adding the same handlers again, and tells OnDestroyed
        // that there is something to remove.
        m_Listening = true;
        GlobalDataManager::I()->OnUpdateUserItem.Add(this, &UIGoldExchanger::RefreshTicketCount);
        GlobalDataManager::I()->onUpdateUserModel.Add(this, &UIGoldExchanger::OnUserUpdated);
    }
    m_onClose = std::move(onClose);
    m_isShow = true;
    if (m_backTexture) m_backTexture->SetAssetBundleAsync("UI/Scout/Background", "bg");
    for (size_t i = 0; i < m_TicketTextures.size() && i < kTickets.size(); ++i) {
        if (m_TicketTextures[i])
            m_TicketTextures[i]->SetAssetBundleAsync(GoldExchange::IconBundle("m", kTickets[i]), "icon");
    }
    RefreshTicketCount();
    if (m_dialogAnimationHelper) {
        m_dialogAnimationHelper->Play(false, {});
    } else {
        Object().SetActive(true);
    }
    // Rows of the previous opening are hidden before the request goes out, so old offers do not
    // show while the answer is awaited. SetupData reveals just the rows that the new list needs.
    ClearItemList(m_root);
    if (const Ref<UIManager> manager = UIManager::I()) manager->ShowConnectingScreen();
    AppNetworkManager::I()->Request<ShopListResponse>(ShopListRequest{},
                                                      Bind(this, [this](std::shared_ptr<ShopListResponse> response) {
                                                          // The connecting screen is taken down before the
                                                          // error check, so that a failed request does not
                                                          // leave it covering the game.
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
    // The quantity dialog is a child of this screen and goes with it. Clearing the reference makes
    // the next tap on an offer build a new one, which starts again from a quantity of 1.
    if (m_uiGoldExchangerDialog) {
        Destroy(Ref<SceneObject>(m_uiGoldExchangerDialog->Object()));
        m_uiGoldExchangerDialog = nullptr;
    }
    // The caller is told before the closing animation starts, not after it has ended.
    if (m_onClose) m_onClose();
    if (m_dialogAnimationHelper) {
        m_dialogAnimationHelper->PlayBack(false, {});
    } else {
        Object().SetActive(false);
    }
    // From here on OnPushItem ignores taps, including those that arrive while the closing
    // animation still plays.
    m_isShow = false;
}

void UIGoldExchanger::OnPushBackKey() {
    Close();
}

void UIGoldExchanger::SetupData(const std::vector<ShopItemModel>& list) {
    m_itemList = list;
    // The helper still holds the rows of the last opening; they are dropped before the new ones
    // are added.
    m_slideAnimationHelper->Clear(true);
    const std::shared_ptr<UserModel>& user =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : std::shared_ptr<UserModel>();
    // Without a user the list is empty, which leaves the tickets 102 and 103 locked.
    const std::vector<int> played = user ? user->careerPlayCountList : std::vector<int>();
    for (size_t i = 0; i < list.size(); ++i) {
        const Ref<UIGoldExchangerItem> row = GetItem(static_cast<int>(i));
        if (!row) continue;
        if (m_scrollView) row->Object().SetParent(Ref<SceneObject>(m_scrollView->Object()), Keep::LocalValues);
        // Rows are stacked downwards from the origin of their parent: row 0 at y 0, row 1 at -170,
        // row 2 at -340. The parent is set first because the position is relative to it.
        row->Object().SetLocalPosition({0, -kRowPitch * static_cast<float>(i), 0});
        row->Object().SetActive(true);
        row->SetData(list[i], IsLocked(list[i].itemId, played));
        row->Visible();
        // Rows below the visible part are put straight in place; animating them would not be seen.
        if (static_cast<int>(i) < m_viewCount) m_slideAnimationHelper->Add(Ref<SceneObject>(row->Object()));
    }
    if (m_scrollView) m_scrollView->ResetPosition();
    m_slideAnimationHelper->Play(kSlideFrom, UIListAnimationHelper::SpeedType::Normal);
}

void UIGoldExchanger::RefreshData() {
    const std::shared_ptr<UserModel>& user =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : std::shared_ptr<UserModel>();
    const std::vector<int> played = user ? user->careerPlayCountList : std::vector<int>();
    // The pool may be longer than the list, after an opening with more offers, or still empty
    // before the first response. Both bounds are checked so that neither is overrun, and surplus
    // rows stay hidden.
    for (size_t i = 0; i < m_itemList.size() && i < m_itemPool.size(); ++i) {
        if (m_itemPool[i]) m_itemPool[i]->SetData(m_itemList[i], IsLocked(m_itemList[i].itemId, played));
    }
    RefreshTicketCount();
}

void UIGoldExchanger::RefreshTicketCount() {
    for (size_t i = 0; i < m_TicketLabels.size() && i < kTickets.size(); ++i) {
        KuiTools::SetLabelText(m_TicketLabels[i], Format("{0}", GoldExchange::OwnedCount(kTickets[i])));
    }
}

void UIGoldExchanger::ClearItemList(Ref<SceneObject> parent) {
    for (const Ref<UIGoldExchangerItem>& row : m_itemPool) {
        if (!row) continue;
        if (parent) row->Object().SetParent(parent, Keep::LocalValues);
        // Rows are kept for reuse instead of being destroyed, so their click handlers survive from
        // one opening to the next.
        row->Hidden();
    }
}

Ref<UIGoldExchangerItem> UIGoldExchanger::GetItem(int index) {
    // A new row is appended at the end of the pool, so indices have to be asked for in ascending
    // order from 0, as SetupData does. Only then does the row land in the slot that its index
    // names.
    if (index >= static_cast<int>(m_itemPool.size())) {
        const Ref<ResourceManager> resources = ResourceManager::I();
        const Ref<UIGoldExchangerItem> row =
            resources ? resources->Instantiate<UIGoldExchangerItem>(IO::Category::UI, "UIGoldExchangerItem",
                                                                    m_root ? m_root : Ref<SceneObject>(Object()))
                      : Ref<UIGoldExchangerItem>();
        if (!row) return row;
        row->Object().ResetLocalTransform();
        row->Object().SetName(Format("Item{0}", index));
        // The handler captures the index and not the offer. The row therefore acts on whatever
        // offer m_itemList holds there at the time of the tap, and needs no new handler when the
        // list is replaced.
        row->SetOnPushItem(Bind(this, [this, index] { OnPushItem(index); }));
        m_itemPool.push_back(row);
    }
    return m_itemPool[static_cast<size_t>(index)];
}

void UIGoldExchanger::OnPushItem(int index) {
    if (!m_isShow || index < 0 || index >= static_cast<int>(m_itemList.size())) return;
    const ShopItemModel& entry = m_itemList[static_cast<size_t>(index)];
    const Ref<UIDialog> box = Dialog();
    // Reaching the limit and lacking the money for a single piece both refuse the tap. If both
    // hold, the message names the limit: with 5 owned of at most 5, the user is told so whatever
    // their money.
    if (GoldExchange::OwnedCount(entry.itemId) >= entry.maxCount || GoldExchange::UserMoney() < entry.price) {
        if (!box) return;
        box->SetPopupSe(SoundId::UISE::Alert);
        box->Open(
            "",
            MessageOr(GoldExchange::OwnedCount(entry.itemId) >= entry.maxCount ? MessageId::EXCHANGE_LIMIT_MAX_COUNT
                                                                               : MessageId::EXCHANGE_LIMIT_GOLD,
                      ""),
            UIDialog::Type::Ok, {});
        return;
    }
    // The dialog is kept between taps, which lets it remember the quantity last chosen for the
    // same offer. Close of the exchanger is what discards it.
    if (!m_uiGoldExchangerDialog) {
        m_uiGoldExchangerDialog = UIGoldExchangerDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_uiGoldExchangerDialog) {
            m_uiGoldExchangerDialog->SetDepth((m_panel ? m_panel->Depth() : 0) + GoldExchange::kDialogDepthStep);
        }
    }
    // RefreshData runs when the dialog closes, so prices, locks and ticket counts reflect what was
    // just bought.
    if (m_uiGoldExchangerDialog) m_uiGoldExchangerDialog->Open(entry, Bind(this, &UIGoldExchanger::RefreshData));
}

}  // namespace Korvex
