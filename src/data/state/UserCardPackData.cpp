/*
 * Holds the user's card packs and the openers that work on them, joined by the opener's
 * userCardPackId, where 0 means that no pack is set. The setters change the lists and pass the new
 * state on to the local save record; listeners are told by GlobalDataManager, so changes that the
 * screens should see go through its update methods. The queries search the lists afresh on each
 * call. Those that return a pointer point into the lists, and it must not be kept across a change
 * to them.
 */
#include "src/data/state/UserCardPackData.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Log.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/LocalDataManager.h"

namespace Korvex {

// Null when there is no manager, or when no pack data has been set in it yet.
std::shared_ptr<UserCardPackData> UserCardPackData::Held() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data ? data->GetUserCardPackData() : nullptr;
}

int UserCardPackData::PackMaxNum() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data && data->User() ? data->User()->packMaxNum : 0;
}

namespace {

constexpr size_t kOpenerSlots = 5;
/// The display slots that the header's gauges show.
constexpr int kDisplaySlots = 5;

SaveDataCardPack& LocalRecord() {
    return LocalDataManager::I()->cardPackSaveData();
}

}  // namespace

UserCardPackData::UserCardPackData(const UserCardPackInfo& data)
    : m_userPackOpeners(data.userPackOpeners),
      m_openSubPoint(data.openSubPoint),
      m_useOpenGold(data.openGold),
      m_openerGold(data.openerGold),
      m_addPackMaxGold(data.addPackMaxGold) {
    // Pads a short list with default openers but never cuts a longer one: 3 become 5, while 7 stay
    // 7.
    m_userPackOpeners.resize(std::max(m_userPackOpeners.size(), kOpenerSlots));
    // Goes through the setter and not straight to the member, so the local record gets the packs
    // too.
    SetNewPack(data.userCardPacks);
    UpdateOpeners();
}

// Picks the packs shown in the display slots 0 to 4, at most one for each slot.
std::vector<UserCardPackModel> UserCardPackData::GetUserCardPackDic() const {
    std::vector<UserCardPackModel> slots;
    for (const UserCardPackModel& pack : m_userCardPacks) {
        if (pack.displayOrder < 0 || pack.displayOrder >= kDisplaySlots) continue;
        // If two packs claim the same slot, the one that comes first in the list keeps it.
        if (std::ranges::find(slots, pack.displayOrder, &UserCardPackModel::displayOrder) != slots.end()) continue;
        slots.push_back(pack);
    }
    // The result is ordered by pack id, not by slot, so an index into it is not a display order.
    std::ranges::stable_sort(slots, {}, &UserCardPackModel::id);
    return slots;
}

bool UserCardPackData::HasEnableOpener() const {
    for (size_t index = 0; index < m_userPackOpeners.size(); ++index) {
        const UserPackOpenerModel& opener = m_userPackOpeners[index];
        // The first opener in the list needs no uses left; the others need at least one.
        if (opener.userCardPackId == 0 && (index == 0 || opener.limitCount >= 1)) return true;
    }
    return false;
}

// Null when the pack named by the opener is not held.
const UserCardPackModel* UserCardPackData::GetUserCardPack(const UserPackOpenerModel& opener) const {
    const auto found = std::ranges::find(m_userCardPacks, opener.userCardPackId, &UserCardPackModel::id);
    return found != m_userCardPacks.end() ? &*found : nullptr;
}

// Searches by orderNumber, which need not equal the opener's place in the list.
const UserPackOpenerModel* UserCardPackData::GetUserPackOpener(int index) const {
    const auto found = std::ranges::find(m_userPackOpeners, index, &UserPackOpenerModel::orderNumber);
    return found != m_userPackOpeners.end() ? &*found : nullptr;
}

// Appends to the caller's list and does not clear it first.
void UserCardPackData::GetFreeOpeners(std::vector<UserPackOpenerModel>& list) const {
    for (const UserPackOpenerModel& opener : m_userPackOpeners) {
        if (opener.userCardPackId == 0 && opener.limitCount != 0) list.push_back(opener);
    }
}

// The opener with orderNumber 0 is counted even without uses left. The result stops at the number
// of gauges, so seven matching openers still give 5.
int UserCardPackData::GetShowOpenerCount() const {
    const auto shown = std::ranges::count_if(m_userPackOpeners, [](const UserPackOpenerModel& opener) {
        return opener.limitCount >= 1 || opener.orderNumber == 0;
    });
    return static_cast<int>(std::min<std::ptrdiff_t>(shown, kDisplaySlots));
}

const CardPackModel* UserCardPackData::GetPackDataInfo(const UserPackOpenerModel& opener) const {
    const UserCardPackModel* pack = GetUserCardPack(opener);
    return pack ? pack->GetPackInfo() : nullptr;
}

namespace {

/// By expiry, earliest first, then by uses left, fewest first; equal keys keep their order.
void SortByExpiry(std::vector<UserPackOpenerModel>& openers) {
    // The pair compares the expiry first and the uses only on a tie: (100, 3), (100, 1), (50, 9)
    // becomes (50, 9), (100, 1), (100, 3).
    std::ranges::stable_sort(
        openers, {}, [](const UserPackOpenerModel& opener) { return std::pair(opener.limitAt, opener.limitCount); });
}

}  // namespace

// Returns every opener in three groups: those whose pack is on display, in the order of
// GetUserCardPackDic, then those with uses left by expiry, then the used up ones in list order.
std::vector<UserPackOpenerModel> UserCardPackData::GetNegotiationOpeners() const {
    std::vector<UserPackOpenerModel> ordered;
    for (const UserCardPackModel& pack : GetUserCardPackDic()) {
        // A displayed pack that no opener holds adds nothing here.
        if (const UserPackOpenerModel* opener = GetUserPackOpener(pack)) ordered.push_back(*opener);
    }
    const auto listed = [&ordered](const UserPackOpenerModel& opener) {
        return std::ranges::find(ordered, opener.id, &UserPackOpenerModel::id) != ordered.end();
    };
    std::vector<UserPackOpenerModel> waiting;
    std::vector<UserPackOpenerModel> empty;
    for (const UserPackOpenerModel& opener : m_userPackOpeners) {
        // Without this test, an opener from the first group would appear a second time in one of
        // the others.
        if (listed(opener)) continue;
        (opener.limitCount != 0 ? waiting : empty).push_back(opener);
    }
    SortByExpiry(waiting);
    ordered.insert(ordered.end(), waiting.begin(), waiting.end());
    ordered.insert(ordered.end(), empty.begin(), empty.end());
    return ordered;
}

std::vector<UserPackOpenerModel> UserCardPackData::GetEmptyOpener() const {
    std::vector<UserPackOpenerModel> empty;
    std::ranges::copy_if(m_userPackOpeners, std::back_inserter(empty), &UserPackOpenerModel::IsEmpty);
    std::ranges::stable_sort(empty, {}, &UserPackOpenerModel::orderNumber);
    return empty;
}

// Gives a copy of the empty opener with the lowest orderNumber, so the result outlives later
// changes to the list.
std::optional<UserPackOpenerModel> UserCardPackData::GetCurrentEmptyOpener() const {
    const std::vector<UserPackOpenerModel> empty = GetEmptyOpener();
    if (empty.empty()) {
        Engine::Log::Error("GetCurrentEmptyOpener is null");
        return std::nullopt;
    }
    return empty.front();
}

std::vector<UserPackOpenerModel> UserCardPackData::GetLimitedOpener() const {
    std::vector<UserPackOpenerModel> limited;
    std::ranges::copy_if(m_userPackOpeners, std::back_inserter(limited), &UserPackOpenerModel::IsLimited);
    SortByExpiry(limited);
    return limited;
}

// Call it before the new openers are stored; afterwards both sides are equal and nothing is
// reported.
std::vector<UserPackOpenerModel> UserCardPackData::GetChangeActiveOpeners(
    const std::vector<UserPackOpenerModel>& newOpeners) const {
    std::vector<UserPackOpenerModel> changed;
    for (const UserPackOpenerModel& opener : newOpeners) {
        const UserPackOpenerModel* held = GetUserPackOpener(opener.orderNumber);
        // An opener with a known orderNumber has changed if its uses or its pack differ, for
        // instance 3 uses held and 2 in the new list. An unknown one is reported only if it has
        // uses.
        if (held ? held->limitCount != opener.limitCount || held->userCardPackId != opener.userCardPackId
                 : opener.limitCount > 0) {
            changed.push_back(opener);
        }
    }
    std::ranges::stable_sort(changed, {}, &UserPackOpenerModel::orderNumber);
    return changed;
}

bool UserCardPackData::HasCardSetOpener() const {
    return std::ranges::any_of(m_userPackOpeners,
                               [](const UserPackOpenerModel& opener) { return opener.userCardPackId != 0; });
}

bool UserCardPackData::IsPackMax() const {
    const std::shared_ptr<UserModel>& user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    // Holding exactly the maximum already counts as full: with a limit of 30, the 30th pack makes
    // this true. Without a user it is false.
    return user && static_cast<int>(m_userCardPacks.size()) >= user->packMaxNum;
}

void UserCardPackData::SetNewPack(const std::vector<UserCardPackModel>& packs) {
    LocalRecord().SetNewCardPack(packs);
    m_userCardPacks = packs;
}

// Replaces the held pack with the same id. A pack that is not held is not added to the list here;
// AddUserCardPack does that.
void UserCardPackData::SetNewPack(const UserCardPackModel& pack) {
    LocalRecord().SetNewCardPack(pack);
    std::ranges::replace_if(m_userCardPacks, [&](const auto& owned) { return owned.id == pack.id; }, pack);
}

void UserCardPackData::SetNewOpener(const std::vector<UserPackOpenerModel>& openers) {
    m_userPackOpeners = openers;
    UpdateOpeners();
}

// The slot is found by orderNumber, so the opener takes the place of whichever one was there. If
// none matches, the list stays as it is.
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
    // Every pack get screen of one match result hands over the same new packs; a pack is held once.
    if (std::ranges::find(m_userCardPacks, card.id, &UserCardPackModel::id) != m_userCardPacks.end()) return;
    // Only a pack that is really new reaches this point, so the local record is not written again
    // for a repeated one.
    m_userCardPacks.push_back(card);
    LocalRecord().SetNewCardPack(card);
}

const UserPackOpenerModel* UserCardPackData::GetUserPackOpener(const UserCardPackModel& pack) const {
    const auto found = std::ranges::find(m_userPackOpeners, pack.id, &UserPackOpenerModel::userCardPackId);
    // Openers without a pack carry the id 0, so a pack with id 0 would match a free opener if it
    // were not ruled out.
    return pack.id != 0 && found != m_userPackOpeners.end() ? &*found : nullptr;
}

int UserCardPackData::GetCompleteOpenerCount() const {
    // An opener whose pack is not held counts as none: only a pack that can be opened is ready.
    return static_cast<int>(std::ranges::count_if(m_userPackOpeners, [this](const UserPackOpenerModel& opener) {
        const UserCardPackModel* pack = opener.userCardPackId != 0 ? GetUserCardPack(opener) : nullptr;
        // A pack is ready once no points remain: a restPoint of 0 counts, 1 does not.
        return pack && pack->restPoint <= 0;
    }));
}

// Counts the held packs that no opener has been set to.
int UserCardPackData::GetFreeCardPackCount() const {
    return static_cast<int>(std::ranges::count_if(
        m_userCardPacks, [this](const UserCardPackModel& pack) { return !GetUserPackOpener(pack); }));
}

void UserCardPackData::RemoveUserCardPack(const UserCardPackModel* oldCard) {
    // Hands on the id by value, because oldCard may point into the very list from which the entry
    // is erased.
    if (oldCard) RemoveUserCardPack(oldCard->id);
}

// Leaves the openers alone. One that still names the removed pack no longer finds it, so
// GetCompleteOpenerCount leaves it out.
void UserCardPackData::RemoveUserCardPack(uint64_t userCardPackId) {
    std::erase_if(m_userCardPacks, [userCardPackId](const auto& pack) { return pack.id == userCardPackId; });
}

// Passes on the complete list, even when only one opener has changed.
void UserCardPackData::UpdateOpeners() {
    LocalRecord().UpdatePostion(m_userPackOpeners);
}

}  // namespace Korvex
