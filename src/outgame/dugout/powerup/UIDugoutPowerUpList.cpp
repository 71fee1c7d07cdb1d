/*
 * Lets the user pick the player to power up, from the deck's places or from a grid of the others.
 * OnStart makes the collection and gathers the places, so it has to run before BuildList, which
 * creates the slots; RebuildList later refits those same slots. Both leave the deck's players out
 * of the grid and match slot i to entry i of what remains. A push stores the choice in
 * DugoutManager and moves the state on to the material screen. Drags on the starting page pass
 * through the relay, and OnDragStartPanel decides which of the two scroll views gets them.
 */
#include "src/outgame/dugout/powerup/UIDugoutPowerUpList.h"

#include <algorithm>

#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/ScrollView.h"
#include "engine/widgets/pointer/Pointer.h"
#include "src/audio/SoundManager.h"
#include "src/data/records/CardRecords.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutCollection.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipe.h"

namespace Korvex {

REGISTER(UIDugoutPowerUpList, UIDugoutPowerUpPageDragRelay, UIDugoutPowerUpSwipeParts)

namespace {

constexpr const char* kPageOn = "dugout_button_page_on";
constexpr const char* kPageOff = "dugout_button_page_off";

/// The players of the map in its order, without those of the starting page's places.
CardList Rest(const std::vector<uint64_t>& placed) {
    CardList rest;
    if (const Ref<DugoutManager> manager = DugoutManager::I()) {
        for (const auto& [id, player] : manager->UserCharaMap()) {
            // Materials and filtered players stay in the result, so an index here does not shift
            // when a filter changes; whether a slot shows its player is decided later by
            // IsOfferedInFarm.
            if (std::ranges::find(placed, id) == placed.end()) rest.push_back(player);
        }
    }
    return rest;
}

bool IsOfferedInFarm(const CardPtr& player) {
    const Ref<DugoutIconManager> icons = DugoutIconManager::I();
    return player && !player->IsMaterial() && !(icons && icons->IsFilteredIcon(player));
}

/// The player that the deck holds at the place, if any.
CardPtr PlacedAt(Baseball::Position position, uint64_t* id) {
    const Ref<DugoutManager> manager = DugoutManager::I();
    const std::shared_ptr<DugoutDeck> deck = manager ? manager->CurrentDeck() : nullptr;
    if (!deck) return nullptr;
    const uint64_t* placed = deck->PositionMap().Find(position);
    // An id of zero is an empty place. An id that the user's map does not hold is treated the same
    // way below, and the caller's id is written only on success.
    if (!placed || *placed == 0) return nullptr;
    const auto found = manager->UserCharaMap().find(*placed);
    if (found == manager->UserCharaMap().end()) return nullptr;
    *id = *placed;
    return found->second;
}

}  // namespace

Ref<DugoutSwipePartsPanel> UIDugoutPowerUpList::SwipePartsPanel() const {
    const Ref<DugoutUI> registry = DugoutUI::I();
    return registry ? Ref<DugoutSwipePartsPanel>(dynamic_cast<DugoutSwipePartsPanel*>(
                          registry->GetUI(DugoutUI::UIType::PowerUpSwipeParts).Get()))
                    : nullptr;
}

void UIDugoutPowerUpList::OnChangePage(int page) {
    DugoutSwipePanel::OnChangePage(page);
}

void UIDugoutPowerUpList::OnStart() {
    DugoutSwipePanel::OnStart();
    if (const Ref<DugoutUI> registry = DugoutUI::I()) {
        m_Collection = registry->InstantiateCollection(m_CollectionParent, DugoutUI::OrderMode::PowerUp);
    }
    // Inactive objects are included, so places on a page that is hidden at the start are found
    // too.
    m_StartingMemberList = Object().GetComponentsInChildren<DugoutStartingMember>(Inactive::Include);
    if (m_StartingMemberPanel && GetPanel()) m_StartingMemberPanel->SetDepth(GetPanel()->Depth() + 1);
    if (m_StartingMemberDragScrollView) {
        m_StartingMemberDragScrollView->Object().GetOrAddComponent<UIDugoutPowerUpPageDragRelay>()->Setup(
            Ref<UIDugoutPowerUpList>(this));
    }
}

// Compares how far the touch has moved from its start on each axis; the view that loses is
// released and disabled until the winner reports centring or movement. A drag of 30 across and 12
// down belongs to the page swipe. A tie does too, and so does a missing touch, whose distance
// counts as zero both ways.
void UIDugoutPowerUpList::OnDragStartPanel(Ref<DugoutSwipePanel> swipePanel) {
    if (!swipePanel || !swipePanel->DragScrollView() || !m_StartingMemberDragScrollView) return;
    const Ref<Engine::ScrollView> outer = swipePanel->DragScrollView()->GetScrollView();
    const Ref<Engine::ScrollView> inner = m_StartingMemberDragScrollView->GetScrollView();
    const Ref<Engine::CenterOnChild> centre = swipePanel->CenterOnChild();
    if (!outer || !inner || !outer->IsEnabled() || !inner->IsEnabled()) return;
    const Engine::Touch* touch = Engine::Pointer::CurrentTouch();
    const Vector2 dragged = touch ? touch->position - touch->start : Vector2();
    if (Math::Abs(dragged.x) >= Math::Abs(dragged.y)) {
        if (outer->GetAxis() != Engine::Axis::Horizontal) return;
        inner->ReleasePress();
        inner->SetEnabled(false);
        // With nothing to report the centring, no event would switch the inner view back on.
        if (!centre) {
            inner->SetEnabled(true);
            return;
        }
        // Once only: the page swipe lets the page scroll again when it has centred.
        const auto done = std::make_shared<bool>(false);
        // The flag is shared because the handler may be copied, and a later centring must not act
        // for this drag again: exchange returns the old value, false on the first call and true
        // from then on.
        centre->Centered.Add(this, [inner, done](Ref<SceneObject>) {
            if (std::exchange(*done, true)) return;
            if (inner) inner->SetEnabled(true);
        });
    } else if (inner->GetAxis() == Engine::Axis::Vertical && !inner->ContentFits()) {
        // A page whose content fits has nothing to scroll, so a vertical drag there leaves both
        // views enabled.
        outer->ReleasePress();
        outer->SetEnabled(false);
        const auto done = std::make_shared<bool>(false);
        inner->Moved.Add(this, [outer, done] {
            if (std::exchange(*done, true)) return;
            if (outer) outer->SetEnabled(true);
        });
    }
}

void UIDugoutPowerUpList::Draw() {
    DugoutSwipePanel::Draw();
    if (m_PlayerList) m_PlayerList->Draw(false);
    if (m_Collection && m_Collection->Count()) m_Collection->Count()->DrawFarmCount();
    if (const Ref<DugoutManager> manager = DugoutManager::I(); manager && m_Collection) {
        manager->SetUserCharaSortlist(m_Collection, {});
    }
}

void UIDugoutPowerUpList::BuildList() {
    const Ref<DugoutUI> registry = DugoutUI::I();
    const Ref<DugoutManager> manager = DugoutManager::I();
    if (!registry || !manager || !m_Collection) return;
    // Only the slots made are kept: an empty place has none, so no walk meets an unset entry.
    m_PlayerIcons.clear();
    std::vector<uint64_t> placed;
    for (const Ref<DugoutStartingMember>& place : m_StartingMemberList) {
        if (!place) continue;
        uint64_t id = 0;
        const CardPtr player = PlacedAt(place->Position(), &id);
        if (!player) continue;
        const Ref<DugoutPlayerIconContainer> slot = registry->InstantiateLazyIcon(Ref<SceneObject>(place->Object()));
        if (!slot) continue;
        slot->SetupIcon(player, place->Position(), true, true, DugoutPlayerIcon::Mode::Evolve);
        slot->ShowIconNew(DugoutManager::IsNewUserChara(id));
        m_PlayerIcons.push_back(slot);
        place->SetPlayerIcon(slot);
        placed.push_back(id);
    }
    const CardList rest = Rest(placed);
    // One slot for each player outside the deck, so that slot i keeps player i even past the box's capacity.
    const size_t count = std::max(rest.size(), static_cast<size_t>(std::max(0, manager->MaxCapacity())));
    // With a capacity of 100 and 85 players left, 100 slots are made and the last 15 stay empty;
    // with 104 players there are 104. A negative capacity is raised to zero before the cast, which
    // would otherwise turn it into a huge count.
    for (size_t index = 0; index < count; ++index) {
        const Ref<DugoutPlayerIconContainer> slot = registry->InstantiateLazyIcon(m_Collection->GridTransform());
        if (!slot) continue;
        // A player who is not offered leaves his slot empty instead of being passed over. If entry
        // 1 is a material, slot 1 is blank and entry 2 still goes to slot 2.
        if (index < rest.size() && IsOfferedInFarm(rest[index])) {
            slot->SetupIcon(rest[index], Baseball::Position::NONE, false, true, DugoutPlayerIcon::Mode::Evolve);
            slot->ShowIconNew(DugoutManager::IsNewUserChara(rest[index]->id));
        }
        m_PlayerIcons.push_back(slot);
    }
    m_Collection->SetActive(true);
    m_Collection->SetMaxCount(kCollectionMaxCount);
    if (const Ref<Engine::Grid>& grid = m_Collection->Grid()) {
        grid->SetCellSize({grid->CellSize().x, kCellHeight});
    }
    m_Collection->SetInitialized();
}

void UIDugoutPowerUpList::RebuildList() {
    if (!m_Collection) return;
    std::vector<uint64_t> placed;
    for (const Ref<DugoutStartingMember>& place : m_StartingMemberList) {
        if (!place) continue;
        uint64_t id = 0;
        const CardPtr player = PlacedAt(place->Position(), &id);
        if (!player) continue;
        if (const Ref<DugoutPlayerIconContainer> slot = place->PlayerIcon()) {
            slot->UpdateIcon(player, place->Position(), true);
            slot->ShowIconNew(DugoutManager::IsNewUserChara(id));
        }
        placed.push_back(id);
    }
    const CardList rest = Rest(placed);
    // Players received since the first build get slots of their own.
    for (size_t made = m_Collection->Icons().size(); made < rest.size(); ++made) {
        // With 100 slots and 103 players this runs for 100, 101 and 102; a slot that cannot be
        // made ends the growth.
        const Ref<DugoutUI> registry = DugoutUI::I();
        const Ref<DugoutPlayerIconContainer> slot =
            registry ? registry->InstantiateLazyIcon(m_Collection->GridTransform()) : nullptr;
        if (!slot) break;
        m_PlayerIcons.push_back(slot);
    }
    const std::vector<Ref<DugoutPlayerIconContainer>> slots = m_Collection->Icons();
    for (size_t i = 0; i < slots.size(); ++i) {
        const Ref<DugoutPlayerIconContainer>& slot = slots[i];
        if (!slot) continue;
        if (i >= rest.size() || !IsOfferedInFarm(rest[i])) {
            slot->RemoveIcon();
            continue;
        }
        const CardPtr& player = rest[i];
        // A slot that already has a player is updated; an empty one goes through the full setup,
        // except for a player whose card id is zero, who is updated as well.
        if (slot->UserCharaId() != 0 || (player->c && player->c->id == 0)) {
            slot->UpdateIcon(player, Baseball::Position::NONE, false);
        } else {
            slot->SetupIcon(player, Baseball::Position::NONE, false, true, DugoutPlayerIcon::Mode::Evolve);
        }
        slot->ShowIconNew(DugoutManager::IsNewUserChara(player->id));
        slot->ShowRest(false);
    }
    m_Collection->Reposition(IsShow());
}

void UIDugoutPowerUpList::OnPushPlayerButton(Ref<DugoutPlayerIconContainer> slot) {
    const Ref<DugoutManager> manager = DugoutManager::I();
    if (!slot || !manager) return;
    const uint64_t id = slot->UserCharaId();
    // This call makes the selection as well as testing it: an id that the manager refuses ends the
    // push with no sound and no change of state.
    if (!manager->SelectUserChara(id) || (slot->UserChara() && slot->UserChara()->IsMaterial())) return;
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Button1, 1, false);
    manager->SelectUserChara(id);
    // The material screen takes its target from the manager's current player, so the selection has
    // to stand before the state moves on.
    DugoutUI::FinishState(DugoutDirector::State::PowerUpSelect);
}

// The starting page's drags

void UIDugoutPowerUpPageDragRelay::OnPress(bool pressed) {
    const Ref<DugoutSwipePanel> swipe = m_List;
    if (swipe && swipe->DragScrollView()) swipe->DragScrollView()->OnPress(pressed);
}

void UIDugoutPowerUpPageDragRelay::OnDragStart() {
    // The list serves as its own swipe panel: its handle leads to the outer view, the starting
    // page's to the inner one.
    if (m_List) m_List->OnDragStartPanel(Ref<DugoutSwipePanel>(m_List.Get()));
}

void UIDugoutPowerUpPageDragRelay::OnDrag(Vector2 delta) {
    const Ref<DugoutSwipePanel> swipe = m_List;
    if (swipe && swipe->DragScrollView()) swipe->DragScrollView()->OnDrag(delta);
}

// The page buttons

void UIDugoutPowerUpSwipeParts::OnStart() {
    DugoutSwipePartsPanel::OnStart();
}

void UIDugoutPowerUpSwipeParts::OnChangePage(int page) {
    // Without the inner max, a negative MaxPage would put the upper bound below the lower one,
    // which std::clamp does not allow. Page 3 with a MaxPage of 1 becomes 1.
    page = std::clamp(page, 0, std::max(0, MaxPage()));
    DugoutSwipePartsPanel::OnChangePage(page);
    for (size_t i = 0; i < m_PageButtons.size(); ++i) {
        const Ref<Engine::Button>& button = m_PageButtons[i];
        if (!button) continue;
        if (const Ref<Engine::Sprite> sprite = button->Object().GetComponent<Engine::Sprite>()) {
            // The button's index is its page number, so no more than one button shows as on.
            sprite->SetSpriteName(static_cast<int>(i) == page ? kPageOn : kPageOff);
        }
    }
    for (size_t i = 0; i < m_PageTitleSprites.size(); ++i) {
        if (m_PageTitleSprites[i]) {
            m_PageTitleSprites[i]->SetColor(static_cast<int>(i) == page ? ActiveColor : DeactiveColor);
        }
    }
}

}  // namespace Korvex
