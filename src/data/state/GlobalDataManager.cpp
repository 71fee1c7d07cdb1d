/*
 * Keeps the signed-in user and the owned items, and tells listeners about changes through two
 * events. The user setters change the shared record and then call UserUpdate; single item changes
 * go through SetItem, which updates the matching row or appends a new one. The seen news version
 * and the title rewards live in the local data manager, which is asked to save after each change.
 */
#include "src/data/state/GlobalDataManager.h"

#include "src/data/FindRow.h"
#include "src/data/records/CareerHighParameter.h"
#include "src/data/records/Records.h"
#include "src/data/records/RegionVisualAdjustData.h"
#include "src/data/state/MasterTables.h"
#include "src/data/storage/LocalDataManager.h"

namespace Korvex {

REGISTER(GlobalDataManager)

GlobalDataManager::GlobalDataManager()
    : m_Masters(std::make_unique<MasterTables>()),
      m_QuestIncentive(std::make_shared<QuestIncentiveMap>()),
      m_RegionVisualAdjustData(std::make_unique<RegionVisualAdjustData>()) {}

// Defined here because the unique_ptr members need the complete types to delete what they own.
GlobalDataManager::~GlobalDataManager() = default;

void GlobalDataManager::SetUser(std::shared_ptr<UserModel> user) {
    // A null user is stored as well, and listeners then receive null.
    m_User = std::move(user);
    UserUpdate();
}

void GlobalDataManager::SetUserForDebug(std::shared_ptr<UserModel> user) {
    m_User = std::move(user);
    // The flag is true only on this path; UserUpdate passes false.
    onUpdateUserModel.Raise(m_User, true);
}

void GlobalDataManager::UserUpdate() {
    onUpdateUserModel.Raise(m_User, false);
}

void GlobalDataManager::SetUserPresentNum(int count) {
    // Without a user the count is dropped and no event is raised.
    if (m_User) {
        m_User->presentNum = count;
        UserUpdate();
    }
}

void GlobalDataManager::SetUserBadge(std::shared_ptr<UserBadgeModel> badge) {
    if (m_User) {
        m_User->badge = std::move(badge);
        UserUpdate();
    }
}

void GlobalDataManager::SetUserGold(int gold) {
    if (m_User) {
        m_User->gold = gold;
        UserUpdate();
    }
}

bool GlobalDataManager::IsRewardAchieved(int id) const {
    return m_User && std::ranges::count(m_User->achievedRewardIds, id) > 0;
}

void GlobalDataManager::SetUserItems(const std::vector<UserItemModel>& items) {
    // Replaces the whole list without raising OnUpdateUserItem, unlike SetItem and AddItem.
    m_UserItems = items;
}

int GlobalDataManager::GetUserItemCount(int itemId) {
    const UserItemModel* item = FindItem(itemId);
    return item ? item->value : 0;
}

UserItemModel* GlobalDataManager::FindItem(int itemId) {
    // The pointer leads into m_UserItems, so it must not be kept across NewItem or SetUserItems,
    // which can move the rows.
    return FindRow(m_UserItems, &UserItemModel::id, itemId);
}

UserItemModel* GlobalDataManager::FindItem(const UserItemModel& item) {
    return FindItem(item.id);
}

void GlobalDataManager::SetItem(const UserItemModel& item) {
    if (UserItemModel* owned = FindItem(item)) {
        owned->value = item.value;
        UserItemUpdate();
    } else {
        NewItem(item);
    }
}

void GlobalDataManager::SetItem(const std::vector<UserItemModel>& items) {
    for (const UserItemModel& item : items) {
        // Each item raises its own event, and if an id occurs twice the last value wins.
        SetItem(item);
    }
}

void GlobalDataManager::AddItem(const UserItemModel& item) {
    // SetItem expects a total, so the gain is added to the owned count first: 3 owned and 2 gained
    // store 5. An item not yet owned starts from 0.
    SetItem(UserItemModel{item.id, GetUserItemCount(item.id) + item.value});
}

void GlobalDataManager::AddItem(const std::vector<UserItemModel>& items) {
    for (const UserItemModel& item : items) {
        AddItem(item);
    }
}

void GlobalDataManager::NewItem(const UserItemModel& item) {
    m_UserItems.push_back(item);
    UserItemUpdate();
}

void GlobalDataManager::UserItemUpdate() {
    OnUpdateUserItem.Raise();
}

bool GlobalDataManager::IsShowCurrentNews() const {
    // Any difference counts, not only a newer version on the server.
    return LocalDataManager::I()->NewsVersion().latestNewsVersion != m_ServerNewsVersion;
}

void GlobalDataManager::SaveLocalNewsVersion() {
    LocalDataManager::I()->SetAndSaveNewsVersion(m_ServerNewsVersion);
}

void GlobalDataManager::SetTitleRewardModels(const std::vector<TitleRewardModel>& rewards) {
    LocalDataManager::I()->RegionLeague().SetTitleRewardModels(rewards);
    LocalDataManager::I()->SaveLocalSaveData();
}

bool GlobalDataManager::HasTitleRewardModel() {
    return LocalDataManager::I()->RegionLeague().HasTitleRewardModel(TitleMasters());
}

std::vector<TitleRewardModel> GlobalDataManager::GetAndClearTitleRewardModels() {
    std::vector<TitleRewardModel> rewards = LocalDataManager::I()->RegionLeague().GetAndClearTitleRewardModels();
    // The emptied list must be saved too, or the stored data would still hold rewards that were
    // already handed out.
    LocalDataManager::I()->SaveLocalSaveData();
    return rewards;
}

}  // namespace Korvex
