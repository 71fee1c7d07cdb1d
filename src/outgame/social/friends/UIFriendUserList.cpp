/*
 * Runs the paged player lists: followed players, followers and search results. The shared part
 * opens the screen, asks the subclass for a page through RequestPage, appends the new rows and
 * loads the next page when the last row becomes visible. m_page is the page last requested,
 * m_dispCount the number of rows already filled, and m_dispEvent the row that triggers the next
 * page, or -1 for none. Row k always shows entry k of FriendManager's user list, so a row's push
 * handlers can use its pool position as the user index.
 */
#include "src/outgame/social/friends/UIFriendUserList.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/social/FriendManager.h"
#include "src/outgame/social/FriendNetworkManager.h"
#include "src/outgame/social/FriendUIManager.h"
#include "src/outgame/social/UIFriendConfirm.h"
#include "src/outgame/social/friends/UIFriendProfileItem.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/dialogs/SmallDialogs.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIFriendUserList)
REGISTER(UIFriendFollow)
REGISTER(UIFriendFollower)
REGISTER(UIFriendSearch)

namespace {

constexpr int kListAnimationCapacity = 20;
constexpr float kSlideFromX = 800;

Ref<FriendManager> Friends() {
    return FriendManager::I();
}

// Formats a count with its limit, so 12 of 50 reads "12/50".
std::string Against(int count, int max) {
    return std::to_string(count) + "/" + std::to_string(max);
}

}  // namespace

void UIFriendUserList::Initialize() {
    m_uiListAnimationHelper = std::make_shared<UIListAnimationHelper>(kListAnimationCapacity);
}

// Depth that the dialogs opened from this list are placed above: the scroll view's panel if there
// is one, otherwise this panel.
int UIFriendUserList::ScrollDepth() const {
    const Ref<Engine::Panel> panel = m_userScroll ? m_userScroll->GetPanel() : nullptr;
    return panel ? panel->Depth() : Depth();
}

void UIFriendUserList::Open(Action onClose) {
    Show();
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
    m_onClose = std::move(onClose);
    m_page = 1;
    // Has to come before UpdatePage(true), because the rows of an earlier opening would otherwise
    // count as already filled.
    ClearUserList();
    // Shows the counts known so far; UpdatePage refreshes them when the page arrives.
    UpdateCount();
    UpdatePage(true);
    m_IsDialogOpen = true;
}

void UIFriendUserList::Close() {
    if (!m_IsDialogOpen) return;
    m_IsDialogOpen = false;
    // The caller is told at once, while the panel is hidden only after the closing animation has
    // played back.
    if (const Action onClose = std::move(m_onClose)) onClose();
    if (m_dialogAnimationHelper) {
        m_dialogAnimationHelper->PlayBack(false, Bind(this, [this] { Hide(); }));
    } else {
        Hide();
    }
}

// Returns the list to its unfilled state. With m_dispCount at 0 the next UpdateUserList starts at
// row 0, and with m_dispEvent at -1 no page is requested by scrolling in the meantime.
void UIFriendUserList::ClearUserList() {
    ClearItemList(0, m_ManualRoot ? m_ManualRoot : Ref<SceneObject>(&Object()));
    m_dispCount = 0;
    if (m_emptyObject) m_emptyObject->SetActive(false);
    m_dispEvent = -1;
}

// Switches off the pooled rows from start onwards and moves them under the given parent. They stay
// in the pool for reuse, and a negative start counts as 0.
void UIFriendUserList::ClearItemList(int start, Ref<SceneObject> parent) {
    for (size_t i = static_cast<size_t>(std::max(start, 0)); i < m_itemPool.size(); ++i) {
        if (!m_itemPool[i]) continue;
        m_itemPool[i]->Object().SetParent(parent, Keep::LocalValues);
        m_itemPool[i]->Hidden();
        m_itemPool[i]->Object().SetActive(false);
    }
}

// Requests the page in m_page and updates the screen when it arrives. Pass true only after
// ClearUserList, for a new list; false appends to the rows already shown.
void UIFriendUserList::UpdatePage(bool isClear) {
    RequestPage(isClear, Bind(this, [this, isClear] {
                    OnPageArrived();
                    UpdateUserList(isClear);
                    UpdateCount();
                }));
}

// Fills only the rows that are new since the last call. If 20 rows are shown and the user list has
// grown to 40, rows 20 to 39 are filled and animated while the earlier ones stay untouched.
void UIFriendUserList::UpdateUserList(bool isClear) {
    if (m_uiListAnimationHelper) m_uiListAnimationHelper->Clear(true);
    const Ref<FriendManager> friends = Friends();
    if (!friends) return;
    const auto& users = friends->UserList();
    const int count = static_cast<int>(users.size());
    const Ref<SceneObject> list =
        m_userScroll ? Ref<SceneObject>(&m_userScroll->Object()) : Ref<SceneObject>(&Object());
    for (int k = m_dispCount; k < count; ++k) {
        const Ref<UIFriendProfileItem> item = GetItem(k);
        if (!item) break;
        item->Object().SetActive(true);
        // ClearItemList may have moved the row to another parent, so it is put back into the
        // scroll view before its position is set.
        item->Object().SetParent(list, Keep::LocalValues);
        item->Object().SetLocalPosition({0, -UIFriendProfileItem::Height * static_cast<float>(k), 0});
        item->Visible();
        if (users[static_cast<size_t>(k)]) item->SetData(*users[static_cast<size_t>(k)]);
        if (m_uiListAnimationHelper) m_uiListAnimationHelper->Add(Ref<SceneObject>(&item->Object()));
    }
    const auto& paging = friends->Paging();
    // With 20 users on page 1 of 3, row 19 becomes the trigger for page 2. On the last page, or
    // with no users, the value is -1 and loading stops.
    m_dispEvent = paging && m_page < paging->mp && count > 0 ? count - 1 : -1;
    m_dispCount = count;
    if (m_emptyObject) m_emptyObject->SetActive(m_dispCount < 1);
    // Only a new list jumps back to its start; an appended page keeps the player's scroll
    // position.
    if (isClear && m_userScroll) UIHelper::ResetScrollView(m_userScroll);
    if (m_uiListAnimationHelper) m_uiListAnimationHelper->Play(kSlideFromX, UIListAnimationHelper::SpeedType::Normal);
    OnPageShown();
}

void UIFriendUserList::OnPlayingUpdate() {
    // The next page loads once the last listed row comes into the scroll view.
    if (m_dispEvent < 0 || m_dispEvent >= static_cast<int>(m_itemPool.size())) return;
    const Ref<UIFriendProfileItem> row = m_itemPool[static_cast<size_t>(m_dispEvent)];
    const Ref<Engine::Widget> widget = row ? row->Object().GetComponent<Engine::Widget>() : nullptr;
    if (widget && widget->IsVisible()) OnNextPage();
}

void UIFriendUserList::OnNextPage() {
    // Cleared before the request, because OnPlayingUpdate would otherwise ask for further pages
    // while the row stays visible. UpdateUserList sets it again once the page is in.
    m_dispEvent = -1;
    ++m_page;
    UpdatePage(false);
}

// Grows the pool until the index exists. Returns null if a row can't be created, which makes
// UpdateUserList stop filling.
Ref<UIFriendProfileItem> UIFriendUserList::GetItem(int index) {
    while (static_cast<int>(m_itemPool.size()) <= index) {
        const Ref<SceneObject> parent =
            m_userScroll ? Ref<SceneObject>(&m_userScroll->Object()) : Ref<SceneObject>(&Object());
        const Ref<SceneObject> created = UIFriendPanel::InstantiateObject(UIFriendProfileItem::kTemplate, parent);
        const Ref<UIFriendProfileItem> item =
            created ? created->GetComponent<UIFriendProfileItem>() : Ref<UIFriendProfileItem>{};
        if (!item) {
            if (created) Destroy(created);
            return nullptr;
        }
        created->SetLayerRecursively(parent->Layer());
        // Each handler captures its own pool position, which stays valid because rows are only
        // ever appended to the pool.
        const int n = static_cast<int>(m_itemPool.size());
        item->SetOnPushUser(Bind(this, [this, n] { OnPushUser(n); }));
        item->SetOnPushPlayer(Bind(this, [this, n] { OnPushPlayer(n); }));
        m_itemPool.push_back(item);
    }
    return m_itemPool[static_cast<size_t>(index)];
}

void UIFriendUserList::OnPushUser(int index) {
    const Ref<FriendManager> friends = Friends();
    const Ref<FriendUIManager> screens = FriendUIManager::I();
    if (!friends || !screens || index < 0 || index >= static_cast<int>(friends->UserList().size())) return;
    // A copy of the shared pointer keeps the user alive for the dialog's callback, even if the
    // user list is replaced before the answer comes.
    const std::shared_ptr<FriendUserModel> user = friends->UserList()[static_cast<size_t>(index)];
    const Ref<UIFriendConfirm> dialog = screens->GetUIFriendConfirm();
    if (!dialog || !user) return;
    dialog->SetDepth(ScrollDepth() + 2);
    dialog->Open(user, Bind(this, [this, user, index](UIFriendConfirm::Result result) {
                     if (!FriendNetworkManager::IsValid()) return;
                     const uint32_t id = user->id;
                     // Run from the request callbacks after FriendManager has been told of the
                     // change, so that Refresh draws the new relation.
                     const Action done = Bind(this, [this, index] { Refresh(index); });
                     switch (result) {
                         case UIFriendConfirm::Result::Follow:
                             FriendNetworkManager::I()->RequestFriendFollow(id, [id, done] {
                                 if (Friends()) Friends()->FollowUser(id);
                                 done();
                             });
                             break;
                         case UIFriendConfirm::Result::UnFollow:
                             FriendNetworkManager::I()->RequestFriendUnFollow(id, [id, done] {
                                 if (Friends()) Friends()->UnFollowUser(id);
                                 done();
                             });
                             break;
                         case UIFriendConfirm::Result::UnFollower:
                             FriendNetworkManager::I()->RequestFriendRemoveFollower(id, [id, done] {
                                 if (Friends()) Friends()->UnFollowerUser(id);
                                 done();
                             });
                             break;
                         // Changes no relation, so there is nothing to request or refresh.
                         case UIFriendConfirm::Result::Detail: break;
                     }
                 }));
}

// Redraws the relation of one user in the confirm dialog and in its row, then the counts. The
// index is checked again because the list may have changed while the request was running.
void UIFriendUserList::Refresh(int index) {
    const Ref<FriendManager> friends = Friends();
    const Ref<FriendUIManager> screens = FriendUIManager::I();
    if (!friends || index < 0 || index >= static_cast<int>(friends->UserList().size())) return;
    const auto& user = friends->UserList()[static_cast<size_t>(index)];
    if (const Ref<UIFriendConfirm> dialog = screens ? screens->GetUIFriendConfirm() : nullptr) {
        dialog->SetupRelation(user, true);
    }
    if (index < static_cast<int>(m_itemPool.size()) && user)
        m_itemPool[static_cast<size_t>(index)]->UpdateRelation(*user);
    UpdateCount();
}

void UIFriendUserList::OnPushPlayer(int index) {
    const Ref<FriendManager> friends = Friends();
    if (!friends || index < 0 || index >= static_cast<int>(friends->UserList().size())) return;
    const auto& user = friends->UserList()[static_cast<size_t>(index)];
    const Ref<FriendUIManager> screens = FriendUIManager::I();
    if (!user || !screens) return;
    // The rows' buttons stay disabled until the detail screen runs its callback, so a second push
    // can't open another one on top.
    SetEnableItemButton(false);
    const Ref<Engine::Panel> list = m_userScroll ? m_userScroll->GetPanel() : nullptr;
    screens->ShowPlayerDetail(*user, user->leader, list ? list->Depth() + 1 : Depth() + 1,
                              Bind(this, [this] { SetEnableItemButton(true); }));
}

void UIFriendUserList::SetEnableItemButton(bool enable) {
    for (const Ref<UIFriendProfileItem>& item : m_itemPool) {
        if (item) item->SetEnableButton(enable);
    }
}

// ---- the three lists

void UIFriendFollow::RequestPage(bool isClear, Action onComplete) {
    // Without a network manager nothing is requested and onComplete is not called, so the list
    // stays as it is.
    if (FriendNetworkManager::IsValid())
        FriendNetworkManager::I()->RequestFriendFollowList(isClear, m_page, onComplete);
}

void UIFriendFollow::UpdateCount() {
    const auto& info = Friends() ? Friends()->FriendInfo() : nullptr;
    if (m_followLabel && info) m_followLabel->SetText(Against(info->followSafeCount(), info->followMax));
}

void UIFriendFollower::RequestPage(bool isClear, Action onComplete) {
    if (FriendNetworkManager::IsValid()) {
        FriendNetworkManager::I()->RequestFriendFollowerList(isClear, m_page, onComplete);
    }
}

void UIFriendFollower::UpdateCount() {
    const auto& info = Friends() ? Friends()->FriendInfo() : nullptr;
    if (m_followerLabel && info) m_followerLabel->SetText(Against(info->followerSafeCount(), info->followerMax));
}

// Receiving a page of followers counts as having seen them, so the follow badge is set to 0.
// Nothing is done if it is already below 1.
void UIFriendFollower::OnPageArrived() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data || !data->User() || !data->User()->badge || data->User()->badge->follow < 1) return;
    // The change is made on a copy and handed over through SetUserBadge, leaving the current badge
    // object untouched.
    auto badge = std::make_shared<UserBadgeModel>(*data->User()->badge);
    badge->follow = 0;
    data->SetUserBadge(badge);
}

// Starts with recommended players. Resetting the page and clearing the rows is left to
// OnPushRecommend, where true skips the network check made for a push.
void UIFriendSearch::Open(Action onClose) {
    m_IsDialogOpen = true;
    m_onClose = std::move(onClose);
    Show();
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
    OnPushRecommend(true);
}

void UIFriendSearch::OnPushRecommend(bool isFirst) {
    if (!isFirst && !(FriendNetworkManager::IsValid() && FriendNetworkManager::I()->IsRequest())) return;
    m_mode = Mode::Recommend;
    m_page = 1;
    ClearUserList();
    UpdatePage(true);
}

void UIFriendSearch::OnPushUserNameSearch() {
    // Each opening of the name input permits one search; SearchName sets the lock again.
    m_isSearchLock = false;
    const Ref<FriendUIManager> screens = FriendUIManager::I();
    const Ref<UIInputDialog> input = screens ? screens->GetUIInputDialog() : nullptr;
    if (!input) return;
    input->SetDepth(ScrollDepth() + 2);
    UIInputDialog::Setting setting;
    setting.caption = kSearchCaption;
    setting.operation = kSearchOperation;
    setting.charaLimit = kNameLimit;
    setting.isPermitReturn = false;
    setting.onConvert = [](const std::string& text) { return UIHelper::ConvertInputString(text); };
    input->Open(setting, Bind(this, [this](const std::string& text) { SearchName(text); }), {});
}

// Ignores an empty name and any further call until the input is opened again. The mode, page and
// name are set before UpdatePage, because RequestPage reads all three.
void UIFriendSearch::SearchName(const std::string& name) {
    if (name.empty() || m_isSearchLock) return;
    m_mode = Mode::UserNameSearch;
    m_page = 1;
    // Kept in a field because later pages of the same search need the name again.
    m_userName = name;
    ClearUserList();
    UpdatePage(true);
    m_isSearchLock = true;
}

void UIFriendSearch::RequestPage(bool isClear, Action onComplete) {
    if (!FriendNetworkManager::IsValid()) return;
    if (m_mode == Mode::Recommend) {
        FriendNetworkManager::I()->RequestFriendSearchByLevel(isClear, m_page, onComplete);
    } else {
        FriendNetworkManager::I()->RequestFriendSearchByUserName(isClear, m_page, m_userName, onComplete);
    }
}

// Runs after each filled page, in both modes, and reports an empty result only if no row is shown
// at all.
void UIFriendSearch::OnPageShown() {
    if (m_dispCount >= 1) return;
    const Ref<FriendUIManager> screens = FriendUIManager::I();
    if (const Ref<UIDialog> dialog = screens ? screens->GetUIDialog() : nullptr) {
        dialog->SetDepth(ScrollDepth() + 2);
        dialog->Open(kSearchCaption, kNotFound, UIDialog::Type::Ok, {});
    }
}

// Updates the dialog and the row as the other lists do, but leaves out the count update.
void UIFriendSearch::Refresh(int index) {
    const Ref<FriendManager> friends = Friends();
    const Ref<FriendUIManager> screens = FriendUIManager::I();
    if (!friends || index < 0 || index >= static_cast<int>(friends->UserList().size())) return;
    const auto& user = friends->UserList()[static_cast<size_t>(index)];
    if (const Ref<UIFriendConfirm> dialog = screens ? screens->GetUIFriendConfirm() : nullptr) {
        dialog->UpdateRelation(user);
    }
    if (index < static_cast<int>(m_itemPool.size()) && user)
        m_itemPool[static_cast<size_t>(index)]->SetupRelation(*user);
}

}  // namespace Korvex
