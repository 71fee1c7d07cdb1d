/*
 * Keeps the user's packs and openers in memory and writes them through to the local pack record.
 * Construction takes both lists from a server answer, and the setters later replace a whole list
 * or a single entry. The two lists are joined by id: an opener names its pack in `userCardPackId`,
 * with 0 for an opener that holds none, and the queries on held, free and finished packs go
 * through that link.
 */
#include "src/outgame/gacha/UserCardPackData.h"

#include <algorithm>

#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/net/api/cards/PackMessages.h"

namespace Korvex {

namespace {

constexpr size_t kOpenerSlots = 5;
/// The display slots that the header's gauges show.
constexpr int kDisplaySlots = 5;

SaveDataCardPack& LocalRecord() {
    return LocalDataManager::I()->cardPackSaveData();
}

}  // namespace

UserCardPackData::UserCardPackData(const PackInfoResponse& data)
    : m_userPackOpeners(data.userPackOpeners),
      m_openSubPoint(data.openSubPoint),
      m_useOpenGold(data.openGold),
      m_openerGold(data.openerGold),
      m_addPackMaxGold(data.addPackMaxGold) {
    // A shorter list is padded with default openers, so 2 from the server become 5, while 7 stay
    // 7. This comes before `UpdateOpeners`, which hands the padded list to the local record.
    m_userPackOpeners.resize(std::max(m_userPackOpeners.size(), kOpenerSlots));
    SetNewPack(data.userCardPacks);
    UpdateOpeners();
}

// Empty slots are skipped, so an index into the result is not a slot number: packs with display
// orders 2, 0 and 7 give two entries, order 0 and then order 2.
std::vector<UserCardPackModel> UserCardPackData::GetUserCardPackDic() const {
    std::vector<UserCardPackModel> slots;
    for (int slot = 0; slot < kDisplaySlots; ++slot) {
        const auto pack = std::ranges::find(m_userCardPacks, slot, &UserCardPackModel::displayOrder);
        if (pack != m_userCardPacks.end()) slots.push_back(*pack);
    }
    return slots;
}

bool UserCardPackData::HasCardSetOpener() const {
    return std::ranges::any_of(m_userPackOpeners,
                               [](const UserPackOpenerModel& opener) { return opener.userCardPackId != 0; });
}

bool UserCardPackData::IsPackMax() const {
    // Without a manager or a user the answer is false. The conditional makes a temporary pointer,
    // which the const reference keeps alive to the end of the function.
    const std::shared_ptr<UserModel>& user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    return user && static_cast<int>(m_userCardPacks.size()) >= user->packMaxNum;
}

void UserCardPackData::SetNewPack(const std::vector<UserCardPackModel>& packs) {
    LocalRecord().SetNewCardPack(packs);
    m_userCardPacks = packs;
}

void UserCardPackData::SetNewPack(const UserCardPackModel& pack) {
    LocalRecord().SetNewCardPack(pack);
    std::ranges::replace_if(m_userCardPacks, [&](const auto& owned) { return owned.id == pack.id; }, pack);
}

void UserCardPackData::SetNewOpener(const std::vector<UserPackOpenerModel>& openers) {
    m_userPackOpeners = openers;
    UpdateOpeners();
}

void UserCardPackData::SetNewOpener(const UserPackOpenerModel& opener) {
    std::ranges::replace_if(
        m_userPackOpeners, [&](const auto& held) { return held.orderNumber == opener.orderNumber; }, opener);
    UpdateOpeners();
}

void UserCardPackData::SetCardPack(const std::vector<UserCardPackModel>& cards,
                                   const std::vector<UserPackOpenerModel>& openers) {
    SetNewPack(cards);
    SetNewOpener(openers);
}

void UserCardPackData::SetCardPack(const UserCardPackModel& card, const UserPackOpenerModel& opener) {
    SetNewPack(card);
    SetNewOpener(opener);
}

void UserCardPackData::AddUserCardPack(const UserCardPackModel& card) {
    m_userCardPacks.push_back(card);
    LocalRecord().SetNewCardPack(card);
}

const UserPackOpenerModel* UserCardPackData::GetUserPackOpener(const UserCardPackModel& pack) const {
    // An idle opener carries pack id 0, so a pack whose own id is 0 would match it; the test below
    // rules that out. The pointer leads into `m_userPackOpeners` and must not be kept across a
    // change of that list.
    const auto found = std::ranges::find(m_userPackOpeners, pack.id, &UserPackOpenerModel::userCardPackId);
    return pack.id != 0 && found != m_userPackOpeners.end() ? &*found : nullptr;
}

int UserCardPackData::GetCompleteOpenerCount() const {
    // Rest points of 0 in an opener, 0 outside one and 30 in an opener give a count of 1.
    return static_cast<int>(std::ranges::count_if(m_userCardPacks, [this](const UserCardPackModel& pack) {
        return pack.restPoint < 1 && GetUserPackOpener(pack);
    }));
}

int UserCardPackData::GetFreeCardPackCount() const {
    return static_cast<int>(std::ranges::count_if(
        m_userCardPacks, [this](const UserCardPackModel& pack) { return !GetUserPackOpener(pack); }));
}

void UserCardPackData::RemoveUserCardPack(uint64_t userCardPackId) {
    std::erase_if(m_userCardPacks, [userCardPackId](const auto& pack) { return pack.id == userCardPackId; });
}

void UserCardPackData::UpdateOpeners() {
    LocalRecord().UpdatePostion(m_userPackOpeners);
}

}  // namespace Korvex
