/*
 * Keeps shared equipment on one shelf per kind, with a common list of what is lent. Add, Rent and
 * Return hold the shelf rules, and the methods for each kind pick the shelf. Rent records the loan
 * through PreRentalProc. Coming back takes two separate steps: Return puts the item on its shelf,
 * and ReturnItem strikes it off the lent list and hides it.
 */
#include "src/match/teams/characters/ShareLocker.h"

#include <algorithm>

#include "src/core/base/Debug.h"
#include "src/match/characters/CharacterAttachmentController.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/characters/batter/BatterProtectorControllerSkelton.h"

namespace Korvex {

ShareLocker::ShareLocker() {
    // Room is reserved up front to avoid regrowth; the lent list gets 9 + 9 + 20 + 2 + 9 = 49
    // places. These are not limits, as Add does not check them.
    m_ListBat.reserve(Bat_Max);
    m_ListGlove.reserve(Glove_Max);
    m_ListCap.reserve(Cap_Max);
    m_ListCatcherProtector.reserve(Catcher_Protector_Max);
    m_ListBatterProtector.reserve(Batter_Protector_Max);
    m_ListRentItems.reserve(Item_Max);
}

template <class T>
void ShareLocker::Add(std::vector<Ref<T>>& stack, Ref<T> item) {
    // Null and items already on this shelf are ignored.
    if (!item || std::ranges::find(stack, item) != stack.end()) return;
    item->SetLinkLocker(this);
    stack.push_back(item);
    item->Hide();
}

template <class T>
Ref<T> ShareLocker::Rent(std::vector<Ref<T>>& stack, Ref<GameCharacterController> borrower) {
    // With A, B and C on the shelf, C is lent. An empty shelf gives null, so callers must test the
    // result.
    if (stack.empty()) return nullptr;
    const Ref<T> item = stack.back();
    stack.pop_back();
    if (!item) return nullptr;
    PreRentalProc(item, borrower);
    item->Show();
    return item;
}

template <class T>
void ShareLocker::Return(std::vector<Ref<T>>& stack, Ref<T> item) {
    // Without the duplicate test an item returned twice could be lent to two characters.
    if (!item || std::ranges::find(stack, item) != stack.end()) return;
    item->Object().SetParent(nullptr);  // it stays where it is in the world
    stack.push_back(item);
}

void ShareLocker::AddShareBat(Ref<BatControllerSkelton> item) {
    Add(m_ListBat, std::move(item));
}

Ref<BatControllerSkelton> ShareLocker::RentBat(Ref<GameCharacterController> borrower) {
    // The borrower is copied, not moved as in the other rent methods, because the bat's setup
    // still needs it.
    const Ref<BatControllerSkelton> bat = Rent(m_ListBat, borrower);
    if (bat) bat->SetupFromBatterSetting(borrower);
    return bat;
}

void ShareLocker::ReturnBat(Ref<BatControllerSkelton> item) {
    Return(m_ListBat, std::move(item));
}

void ShareLocker::AddShareGlove(Ref<BaseballGloveControllerSkelton> item) {
    Add(m_ListGlove, std::move(item));
}

Ref<BaseballGloveControllerSkelton> ShareLocker::RentGlove(Ref<GameCharacterController> borrower) {
    return Rent(m_ListGlove, std::move(borrower));
}

void ShareLocker::ReturnGlove(Ref<BaseballGloveControllerSkelton> item) {
    Return(m_ListGlove, std::move(item));
}

void ShareLocker::AddShareCapAndHelmet(Ref<CapAndHelmetControllerSkelton> item) {
    Add(m_ListCap, std::move(item));
}

Ref<CapAndHelmetControllerSkelton> ShareLocker::RentCapAndHelmet(Ref<GameCharacterController> borrower) {
    return Rent(m_ListCap, std::move(borrower));
}

void ShareLocker::ReturnCap(Ref<CapAndHelmetControllerSkelton> item) {
    Return(m_ListCap, std::move(item));
}

void ShareLocker::AddShareCatcherProtector(Ref<CatcherProtectorControllerSkelton> item) {
    Add(m_ListCatcherProtector, std::move(item));
}

Ref<CatcherProtectorControllerSkelton> ShareLocker::RentCatcherProtector(Ref<GameCharacterController> borrower) {
    // An empty shelf is only logged; Rent then returns null.
    if (m_ListCatcherProtector.empty()) {
        Debug::LogErrorFormat("m_ListCatcherProtector.Count = {0}", m_ListCatcherProtector.size());
    }
    return Rent(m_ListCatcherProtector, std::move(borrower));
}

void ShareLocker::ReturnCatcherProtector(Ref<CatcherProtectorControllerSkelton> item) {
    Return(m_ListCatcherProtector, std::move(item));
}

void ShareLocker::AddShareBatterProtector(Ref<BatterProtectorControllerSkelton> item) {
    Add(m_ListBatterProtector, std::move(item));
}

Ref<BatterProtectorControllerSkelton> ShareLocker::RentBatterProtector(Ref<GameCharacterController> borrower) {
    if (m_ListBatterProtector.empty()) {
        Debug::LogErrorFormat("m_ListBatterProtector.Count = {0}", m_ListBatterProtector.size());
    }
    return Rent(m_ListBatterProtector, std::move(borrower));
}

void ShareLocker::ReturnBatterProtector(Ref<BatterProtectorControllerSkelton> item) {
    Return(m_ListBatterProtector, std::move(item));
}

void ShareLocker::PreRentalProc(Ref<CharacterAttachmentController> item, Ref<GameCharacterController> borrower) {
    // One entry per item, so the single erase in ReturnItem is enough.
    if (std::ranges::find(m_ListRentItems, item) == m_ListRentItems.end()) m_ListRentItems.push_back(item);
    item->Lockout(std::move(borrower));
}

void ShareLocker::ReturnItem(Ref<CharacterAttachmentController> item) {
    const auto entry = std::ranges::find(m_ListRentItems, item);
    if (entry != m_ListRentItems.end()) m_ListRentItems.erase(entry);
    if (item) item->Hide();
}

void ShareLocker::ForceCollectionAllRentedItem() {
    while (!m_ListRentItems.empty()) {
        // Held by copy because Lockin may change the list. With A and B lent, if locking A in
        // removes it, the front is now B, which differs from A and waits for the next round; if A
        // is still there, it is erased below.
        const Ref<CharacterAttachmentController> item = m_ListRentItems.front();
        if (item) item->Lockin();
        // An item that is gone, or that its lock-in left on the list, is struck off here so that the loop ends.
        if (!m_ListRentItems.empty() && m_ListRentItems.front() == item) m_ListRentItems.erase(m_ListRentItems.begin());
    }
}

}  // namespace Korvex
