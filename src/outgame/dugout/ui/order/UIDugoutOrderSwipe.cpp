/*
 * Fills the order screen's member places and farm slots from the user's cards, and turns taps and
 * long presses into picks or the detail state. BuildList creates the slots, while RebuildList
 * reuses them. Both work on a copy of the card map and erase each placed player from it, so what
 * remains is the farm, which RebuildFarm pours into the slots in map order. Picks live in the icon
 * manager rather than here, which is why the sort button is worked out again after each one.
 */
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipe.h"

#include <algorithm>

#include "engine/widgets/controls/Button.h"
#include "src/audio/SoundManager.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutCollection.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipeParts.h"

namespace Korvex {

REGISTER(DugoutStartingMember)
REGISTER(UIDugoutOrderSwipe)

namespace {

/// The farm shows its list from this many filled slots on.
constexpr int kFarmMaxCount = 15;

bool Contains(const std::vector<uint64_t>& ids, uint64_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

const std::vector<uint64_t>& NewIds(const DugoutManager& manager) {
    return manager.NewUserCharaIdList;
}

}  // namespace

// Goes through the raw pointer to turn the order screen's own parts type into the base type that
// the override returns.
Ref<DugoutSwipePartsPanel> UIDugoutOrderSwipe::SwipePartsPanel() const {
    const Ref<DugoutUI> ui = DugoutUI::I();
    return ui ? Ref<DugoutSwipePartsPanel>(ui->OrderSwipeParts().Get()) : nullptr;
}

void UIDugoutOrderSwipe::OnStart() {
    DugoutSwipePanel::OnStart();
    // Inactive objects are included so that places on a hidden page are found too; otherwise their
    // players would be left in the map and turn up in the farm.
    m_StartingMemberList = Object().GetComponentsInChildren<DugoutStartingMember>(Inactive::Include);
    if (const Ref<DugoutUI> ui = DugoutUI::I()) {
        // BuildList and RebuildList both return early without this collection, so it has to exist
        // before either can fill anything.
        m_FarmCollection = ui->InstantiateCollection(m_FarmCollectionParent, DugoutUI::OrderMode::Order);
    }
}

void UIDugoutOrderSwipe::Draw() {
    DugoutSwipePanel::Draw();
    if (m_FarmCollection && m_FarmCollection->Count()) m_FarmCollection->Count()->DrawFarmCount();
    if (m_PlayerList) m_PlayerList->Draw(false);
    // Hands over the farm collection together with the member places, so the manager's sort list
    // covers both groups.
    if (const Ref<DugoutManager> manager = DugoutManager::I(); manager && m_FarmCollection) {
        manager->SetUserCharaSortlist(m_FarmCollection, m_StartingMemberList);
    }
}

// Creates a slot for each occupied place and then `MaxCapacity` farm slots, whether or not there
// are players to fill them. It instantiates anew on every call, so later refreshes belong in
// RebuildList.
void UIDugoutOrderSwipe::BuildList() {
    const Ref<DugoutManager> manager = DugoutManager::I();
    const Ref<DugoutUI> ui = DugoutUI::I();
    const std::shared_ptr<DugoutDeck> deck = manager ? manager->CurrentDeck() : nullptr;
    if (!manager || !ui || !deck || !m_FarmCollection) return;
    // A copy, because placed players are erased from it below and the manager's own map must stay
    // whole.
    OrderedMap<uint64_t, CardPtr> map = manager->UserCharaMap();
    const size_t places = m_StartingMemberList.size();
    // Clamped at zero, since a negative capacity would become a huge size in the cast below.
    const int capacity = std::max(manager->MaxCapacity(), 0);
    // Sized for the case where every place is occupied. Empty places take no entry, so some
    // entries at the end can stay null, and a slot that fails to instantiate leaves a null as
    // well. Readers have to check each entry.
    m_PlayerIcons.assign(places + static_cast<size_t>(capacity), nullptr);
    const std::vector<uint64_t>& newIds = NewIds(*manager);
    const Ref<DugoutPlayerIconContainer> prototype = ui->InstantiateLazyIcon(nullptr);

    size_t k = 0;
    for (const Ref<DugoutStartingMember>& place : m_StartingMemberList) {
        if (!place) continue;
        const uint64_t id = deck->PositionMap().Get(place->Position(), 0);
        // Id 0 means nobody stands here. The place gets no slot, and `k` does not advance.
        if (id == 0) continue;
        const CardPtr player = map.Get(id);
        const Ref<DugoutPlayerIconContainer> slot =
            ui->InstantiateLazyIcon(prototype, Ref<SceneObject>(place->Object()));
        if (!slot) continue;
        slot->SetupIcon(player, place->Position(), true, true, DugoutPlayerIcon::Mode::Default);
        slot->ShowIconNew(Contains(newIds, id));
        slot->ShowIconDetailButton(true);
        slot->ShowRest(true);
        m_PlayerIcons[k++] = slot;
        place->SetPlayerIcon(slot);
        // Keeps a placed player from appearing a second time in the farm.
        map.erase(id);
    }

    std::vector<CardPtr> farm;
    for (const auto& [id, player] : map) farm.push_back(player);
    const Ref<SceneObject> grid = m_FarmCollection->GridTransform();
    for (int i = 0; i < capacity; ++i) {
        const Ref<DugoutPlayerIconContainer> slot = ui->InstantiateLazyIcon(prototype, grid);
        if (!slot) continue;
        if (static_cast<size_t>(i) < farm.size()) {
            const CardPtr& player = farm[static_cast<size_t>(i)];
            slot->SetupIcon(player, Baseball::Position::NONE, false, false, DugoutPlayerIcon::Mode::Default);
            slot->ShowIconDetailButton(true);
            slot->ShowRest(true);
            slot->RestIconCover();
            slot->ShowIconNew(player && Contains(newIds, player->id));
        }
        // Farm slots follow directly after the `k` filled places. With 20 places, 18 of them
        // occupied, and a capacity of 50, the places use 0 to 17, the farm uses 18 to 67, and 68
        // and 69 stay null.
        m_PlayerIcons[k + static_cast<size_t>(i)] = slot;
    }

    // Runs over the slots just set up because this pass also applies the icon filter, which the
    // loop above does not.
    RebuildFarm(map, newIds);
    UpdateSortButton();
    m_FarmCollection->SetActive(true);
    m_FarmCollection->SetMaxCount(kFarmMaxCount);
    m_FarmCollection->SetInitialized();
    // The prototype is only the source for the other slots, so it can go once both loops are done.
    if (prototype) Destroy(prototype->Object());
}

// Refreshes the slots already made and creates none. It walks the places just as BuildList does,
// so that the same players are left over for the farm.
void UIDugoutOrderSwipe::RebuildList() {
    const Ref<DugoutManager> manager = DugoutManager::I();
    const std::shared_ptr<DugoutDeck> deck = manager ? manager->CurrentDeck() : nullptr;
    if (!manager || !deck || !m_FarmCollection) return;
    OrderedMap<uint64_t, CardPtr> map = manager->UserCharaMap();
    const std::vector<uint64_t>& newIds = NewIds(*manager);
    for (const Ref<DugoutStartingMember>& place : m_StartingMemberList) {
        if (!place) continue;
        const uint64_t id = deck->PositionMap().Get(place->Position(), 0);
        if (id == 0) continue;
        if (const Ref<DugoutPlayerIconContainer> slot = place->PlayerIcon()) {
            slot->UpdateIcon(map.Get(id), place->Position(), true);
            slot->ShowRest(true);
            slot->ShowIconDetailButton(true);
            slot->ShowIconNew(Contains(newIds, id));
        }
        // Erased even when the place has no slot to update, since the player still belongs to the
        // deck and not to the farm.
        map.erase(id);
    }
    RebuildFarm(map, newIds);
    UpdateSortButton();
    m_FarmCollection->Reposition(IsShow());
}

// Expects a map from which the placed players are already removed; whoever is in it is treated as
// farm. Slot `i` takes the player at index `i`, so the map's order is the order on screen.
void UIDugoutOrderSwipe::RebuildFarm(const OrderedMap<uint64_t, CardPtr>& userCharaMap,
                                     const std::vector<uint64_t>& newIdList) {
    if (!m_FarmCollection) return;
    std::vector<CardPtr> farm;
    for (const auto& [id, player] : userCharaMap) farm.push_back(player);
    const Ref<DugoutIconManager> icons = DugoutIconManager::IsValid() ? DugoutIconManager::I() : nullptr;
    const std::vector<Ref<DugoutPlayerIconContainer>> slots = m_FarmCollection->Icons();
    for (size_t i = 0; i < slots.size(); ++i) {
        const Ref<DugoutPlayerIconContainer>& slot = slots[i];
        if (!slot) continue;
        // Slots past the last player are cleared, or they would go on showing someone who has left
        // the farm. With 30 players and 50 slots, 30 to 49 are emptied.
        if (i >= farm.size()) {
            slot->RemoveIcon();
            continue;
        }
        const CardPtr& player = farm[i];
        // A filtered player still uses up his index: his slot is emptied and the next player keeps
        // the following one.
        if (icons && icons->IsFilteredIcon(player)) {
            slot->RemoveIcon();
            continue;
        }
        // A slot that already shows a player only needs new content. An empty one goes through
        // SetupIcon, provided there is a real card to show.
        if (slot->UserCharaId() != 0) {
            slot->UpdateIcon(player, Baseball::Position::NONE, false);
        } else if (player && player->c && player->c->id != 0) {
            slot->SetupIcon(player, Baseball::Position::NONE, false, true, DugoutPlayerIcon::Mode::Default);
        } else {
            slot->UpdateIcon(player, Baseball::Position::NONE, false);
        }
        slot->ShowIconNew(player && Contains(newIdList, player->id));
        slot->ShowIconDetailButton(true);
        slot->ShowRest(true);
        slot->RestIconCover();
    }
}

void UIDugoutOrderSwipe::SetDirty() {
    if (m_PlayerList) m_PlayerList->SetDirty();
}

// Starts from enabled and looks for a reason to switch off, so clearing the picks turns the button
// on again at the next call. A first pick who holds a place in the deck leaves sorting available
// until a second player is chosen.
void UIDugoutOrderSwipe::UpdateSortButton() {
    if (!m_FarmCollection) return;
    const Ref<DugoutIconManager> icons = DugoutIconManager::IsValid() ? DugoutIconManager::I() : nullptr;
    const Ref<DugoutManager> manager = DugoutManager::I();
    const std::shared_ptr<DugoutDeck> deck = manager ? manager->CurrentDeck() : nullptr;
    bool enabled = true;
    if (icons) {
        const Ref<DugoutPlayerIconContainer>& first = icons->ChangeIcon1();
        if (first && deck && deck->GetPosition(first->UserCharaId()) == Baseball::Position::NONE) enabled = false;
        if (icons->ChangeIcon2()) enabled = false;
    }
    m_FarmCollection->SetEnabledSortButton(enabled);
}

// Material cards cannot be picked for an exchange. The sort button is updated after SelectIcon
// because it depends on the picks that call may change.
void UIDugoutOrderSwipe::OnPushPlayerButton(Ref<DugoutPlayerIconContainer> container) {
    if (!container || !IsOrderCurrent()) return;
    const CardPtr& player = container->UserChara();
    if (player && player->IsMaterial()) return;
    if (DugoutIconManager::IsValid()) DugoutIconManager::I()->SelectIcon(container);
    UpdateSortButton();
}

// Returns true only when the detail state is requested. The selection in the manager comes first,
// since the card checked next is read back from it; a material card is therefore refused after it
// has been selected.
bool UIDugoutOrderSwipe::OnLongPushPlayerButton(Ref<DugoutPlayerIconContainer> container) {
    const Ref<DugoutManager> manager = DugoutManager::I();
    if (!container || !manager) return false;
    const uint64_t id = container->UserCharaId();
    if (!manager->SelectUserChara(id)) return false;
    const CardPtr player = manager->CurrentUserChara();
    if (player && player->IsMaterial()) return false;
    // A reference to the manager's own list, so the erase below lasts and later rebuilds no longer
    // mark this card as new.
    std::vector<uint64_t>& newIds = manager->NewUserCharaIdList;
    if (Contains(newIds, id)) {
        container->ShowIconNew(false);
        if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Button1, 1, false);
        std::erase(newIds, id);
    }
    DugoutUI::FinishState(DugoutDirector::State::Detail);
    return true;
}

// Looks the director up on each call and keeps no reference. Without a director the answer is
// false and taps are ignored.
bool UIDugoutOrderSwipe::IsOrderCurrent() const {
    const Ref<DugoutDirector> director = SceneObject::FindComponentInScenes<DugoutDirector>();
    return director && director->CurrentState() == DugoutDirector::State::Order;
}

// The base class handles the change first, and the tutorial is told afterwards. Pages 1 and 2 are
// Pitcher and Farm in the Page enum; the fielders' page has no trigger.
void UIDugoutOrderSwipe::OnChangePage(int page) {
    DugoutSwipePanel::OnChangePage(page);
    if (!TutorialEventManager::IsValid()) return;
    if (page == 1) TutorialEventManager::I()->StartTriggerCustom("Pitcher");
    if (page == 2) TutorialEventManager::I()->StartTriggerCustom("Farm");
}

// The farm list scrolls separately from the pages, so it has to be locked along with them.
void UIDugoutOrderSwipe::SetScrollEnable(bool enable) {
    DugoutSwipePanel::SetScrollEnable(enable);
    if (m_FarmCollection) m_FarmCollection->SetScrollEnable(enable);
}

// The buttons come as a list, and every one that is set gets the same state.
void UIDugoutOrderSwipe::DisableAutoOrderButton(bool disable) {
    for (const Ref<Engine::Button>& button : m_AutoOrderButton) {
        if (button) button->SetInteractable(!disable);
    }
}

void UIDugoutOrderSwipe::DisableLineupButton(bool disable) {
    for (const Ref<Engine::Button>& button : m_LineupButton) {
        if (button) button->SetInteractable(!disable);
    }
}

}  // namespace Korvex
