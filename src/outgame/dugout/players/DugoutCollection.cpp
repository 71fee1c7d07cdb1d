/*
 * Lays out a scrolling list of player slots, with a header for its sort button and counts, and
 * decides the order in which the slots stand. A list starts hidden behind its loading object. It
 * shows its grid once both SetActive(true) and SetInitialized have been called, in either order.
 * Changes to the layout raise m_updateScrollView, and the late frame answers it by counting the
 * filled slots, switching dragging on or off and restoring the panel's rest position. The grid's
 * comparer works from the current sort, filter and order mode. Inside a paged screen the list and
 * the pages share one drag, and one of them may be switched off until the other's movement ends.
 */
#include "src/outgame/dugout/players/DugoutCollection.h"

#include "engine/input/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/ScrollView.h"
#include "engine/widgets/pointer/Pointer.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardRecords.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/players/DugoutDirectoryManager.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "src/outgame/dugout/powerup/PowerUpHelper.h"
#include "src/outgame/dugout/ui/DugoutPanel.h"
#include "src/outgame/dugout/ui/DugoutSwipePanel.h"
#include "src/ui/animation/UISlideAnimationHelper.h"
#include "src/ui/widgets/helpers/ScrollViewHelpers.h"

namespace Korvex {

REGISTER(DugoutCollectionCount, DugoutCollection)

namespace {

std::string Text(MessageId id) {
    const Ref<MessageManager> messages = MessageManager::I();
    return messages ? messages->GetMessage(id) : MessageKey(id);
}

int SiblingIndex(const SceneObject& object) {
    const SceneObject* parent = object.ParentObject();
    if (!parent) return 0;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        if (&parent->ChildObject(i) == &object) return i;
    }
    return 0;
}

// Yields 0 for a missing slot or an object without a container, the same value that the
// comparisons below treat as an emptied slot.
uint64_t SlotId(const Ref<SceneObject>& slot) {
    const Ref<DugoutPlayerIconContainer> container = slot ? slot->GetComponent<DugoutPlayerIconContainer>() : nullptr;
    return container ? container->UserCharaId() : 0;
}

template <class T>
int Descending(T a, T b) {
    // Puts the larger value first: Descending(5, 3) is -1. Comparing instead of subtracting keeps
    // large unsigned ids from wrapping or being cut down to int.
    return a > b ? -1 : (a < b ? 1 : 0);
}

int ExtendFor(DugoutUI::OrderMode mode) {
    switch (mode) {
        case DugoutUI::OrderMode::PowerUp: return DugoutCollection::PowerUpAddExtendHight;
        case DugoutUI::OrderMode::PowerUpSelect: return DugoutCollection::PowerUpSelectAddExtendHight;
        case DugoutUI::OrderMode::Directory: return DugoutCollection::DirectoryAddExtendHight;
        case DugoutUI::OrderMode::Sell: return DugoutCollection::SellAddExtendHight;
        default: return 0;
    }
}

}  // namespace

void DugoutCollectionCount::Draw(const std::string& title, const std::string& number) {
    for (const Ref<Engine::Label>& label : {m_TitleLabel, m_NumberLabel}) {
        // HideCount deactivates the label objects, so a new text has to bring them back or it
        // would stay unseen.
        if (label && !label->Object().ActiveSelf()) label->Object().SetActive(true);
    }
    if (m_TitleLabel) m_TitleLabel->SetText(title);
    if (m_NumberLabel) m_NumberLabel->SetText(number);
}

void DugoutCollectionCount::DrawFarmCount() {
    const Ref<DugoutManager> manager = DugoutManager::I();
    if (!manager) return;
    int farm = static_cast<int>(manager->UserCharaMap().size());
    if (const std::shared_ptr<DugoutDeck>& deck = manager->CurrentDeck()) {
        // Players placed in the current deck are not counted as farm players, while the capacity
        // stays whole. With 120 players owned, 25 positions in the deck and a capacity of 200, the
        // label reads 95/200. Without a deck all 120 count.
        farm -= static_cast<int>(deck->PositionMap().size());
    }
    Draw(Text(MessageId::DUGOUT_COUNT_FARM), Format("{0}/{1}", farm, manager->MaxCapacity()));
}

void DugoutCollectionCount::DrawTotalCount() {
    const Ref<DugoutManager> manager = DugoutManager::I();
    const size_t count = manager ? manager->UserCharaMap().size() : 0;
    Draw(Text(MessageId::DUGOUT_COUNT_TOTAL), Format("{0}", count));
}

// The caller supplies the first number; the second is the size of the directory's own map, or 0
// while the manager or its map is absent.
void DugoutCollectionCount::DrawDirectoryCount(int count) {
    const Ref<DugoutDirectoryManager> book = DugoutDirectoryManager::I();
    const size_t total = book && book->UserCharaMap() ? book->UserCharaMap()->size() : 0;
    Draw(Text(MessageId::DUGOUT_COUNT_DIRECTORY), Format("{0}/{1}", count, total));
}

void DugoutCollectionCount::DrawUseLimitCount(int count, int max) {
    Draw(Text(MessageId::DUGOUT_COUNT_SELECT), Format("{0}/{1}", count, max));
}

void DugoutCollectionCount::HideCount() {
    for (const Ref<Engine::Label>& label : {m_TitleLabel, m_NumberLabel}) {
        if (label) label->Object().SetActive(false);
    }
}

Ref<SceneObject> DugoutCollection::GridTransform() const {
    return m_Grid ? Ref<SceneObject>(m_Grid->Object()) : nullptr;
}

// Emptied slots are included, so the result can be longer than ValidIconsCount. Children without a
// container are left out.
std::vector<Ref<DugoutPlayerIconContainer>> DugoutCollection::Icons() const {
    std::vector<Ref<DugoutPlayerIconContainer>> icons;
    if (!m_Grid) return icons;
    const SceneObject& grid = m_Grid->Object();
    icons.reserve(static_cast<size_t>(grid.ChildCount()));
    for (int i = 0; i < grid.ChildCount(); ++i) {
        if (const Ref<DugoutPlayerIconContainer> icon = grid.Child(i)->GetComponent<DugoutPlayerIconContainer>()) {
            icons.push_back(icon);
        }
    }
    return icons;
}

// Counts filled slots only, straight from the children and without building a list, since
// RefreshScroll calls it on every late frame while the list is short.
int DugoutCollection::ValidIconsCount() const {
    int count = 0;
    if (!m_Grid) return count;
    const SceneObject& grid = m_Grid->Object();
    for (int i = 0; i < grid.ChildCount(); ++i) {
        const Ref<DugoutPlayerIconContainer> icon = grid.Child(i)->GetComponent<DugoutPlayerIconContainer>();
        if (icon && !icon->IsEmpty()) ++count;
    }
    return count;
}

int DugoutCollection::Depth() const {
    return m_Panel ? m_Panel->Depth() : 0;
}

void DugoutCollection::OnCreated() {
    if (m_Grid) {
        const Ref<DugoutCollection> self = this;
        // The grid sorts stably from its children's order, so it places two emptied slots as Compare orders them
        // without looking up where each stands among the children: a short list is laid out again every frame, over
        // a box that can hold hundreds of emptied slots.
        m_Grid->SetComparer([self](const Ref<SceneObject>& x, const Ref<SceneObject>& y) {
            return self ? self->CompareHeld(x, y) : 0;
        });
    }
    DrawSortButton();
    // Starts in the loading state. m_Initialized is not touched here, so a later SetActive(true)
    // is only remembered until SetInitialized applies it.
    SetActiveInternal(false);
    if (m_ScrollViewItemVisibility) {
        m_ScrollViewItemVisibility->OnItemVisible = Bind(this, [](Ref<Engine::Widget> item, int) {
            if (!item) return;
            if (const Ref<DugoutPlayerIconContainer> icon = item->Object().GetComponent<DugoutPlayerIconContainer>()) {
                // Textures are updated for a slot when it is reported visible, not for the whole
                // box at once.
                icon->UpdateTexture();
            }
        });
    }
}

void DugoutCollection::OnStarted() {
    // The enclosing panel's depth is known once it is set up.
    if (m_Panel) {
        if (const Ref<SceneObject> parent = m_Panel->Object().Parent()) {
            // The search begins at the parent so that it cannot find this list's own panel, which
            // would raise the depth above itself. Inactive ancestors count too, as the screen may
            // still be hidden at this point.
            if (const Ref<Engine::Panel> outer =
                    parent->GetComponentInParent<Engine::Panel>(Engine::Inactive::Include)) {
                m_Panel->SetDepth(outer->Depth() + 1);
            }
        }
    }
    // Inside a paged screen the list's drag area drags the pages as well, and whichever of the two views the drag
    // does not suit lets go of it as soon as it starts.
    const Ref<DugoutSwipePanel> swipe = Object().GetComponentInParent<DugoutSwipePanel>(Engine::Inactive::Include);
    const Ref<Engine::ScrollView> inner =
        m_Panel ? m_Panel->Object().GetComponent<Engine::ScrollView>() : Ref<Engine::ScrollView>();
    if (swipe && swipe->DragScrollView() && m_DragScrollView && inner) {
        m_DragScrollView->SetScrollView(swipe->DragScrollView()->GetScrollView());
        const Ref<DugoutSwipePanel> panel = swipe;
        inner->DragStarted.Add(this, [this, panel] { OnDragStartPanel(panel); });
    }
}

void DugoutCollection::Setup(DugoutUI::OrderMode orderMode) {
    using Mode = DugoutUI::OrderMode;
    m_orderMode = orderMode;
    if (m_SwitchButton) m_SwitchButton->SetActive(orderMode != Mode::Order && orderMode != Mode::PowerUp);
    if (m_HeaderRoot) m_HeaderRoot->SetActive(orderMode != Mode::Directory);
    if (orderMode == Mode::Order && m_Count) {
        const Vector3 position = m_Count->Object().LocalPosition();
        // Only x moves; the height and depth set in the scene are kept.
        m_Count->Object().SetLocalPosition({OrderCountPositionX, position.y, position.z});
    }
    if (orderMode == Mode::PowerUp || orderMode == Mode::PowerUpSelect || orderMode == Mode::Directory ||
        orderMode == Mode::Sell) {
        if (m_Grid) m_Grid->SetCellSize({m_Grid->CellSize().x, PowerUpGridHeight});
        const int extend = ExtendFor(orderMode);
        if (m_Panel && m_Panel->Clips()) {
            const Vector2 centre = m_Panel->ClipCenter();
            // Half the extension goes to the centre and all of it to the height, so the upper edge
            // stays and the list grows downwards. With an extension of 100 the centre drops by 50
            // and the height gains 100: the top moves by -50 + 50 = 0 and the bottom by -100. An
            // odd extension would shift the top by half a unit, as extend / 2 is an integer
            // division.
            const Vector2 size = m_Panel->ViewSize();
            m_Panel->SetClipRegion({centre.x, centre.y - static_cast<float>(extend / 2)},
                                   {size.x, size.y + static_cast<float>(extend)});
        }
        // The drag area grows by the same amount, so that the added rows can be dragged too. Both
        // extensions build on the current size, so each further call of Setup with such a mode
        // would add them again.
        if (m_DragWidget) m_DragWidget->SetHeight(m_DragWidget->Height() + extend);
    }
    if (const Ref<DugoutPanel> panel = Object().GetComponentInParent<DugoutPanel>(Engine::Inactive::Include)) {
        // In directory mode the header is hidden, so its slide is not handed to the panel; the
        // list's slide is added in every mode.
        if (orderMode != Mode::Directory && m_HeaderSlideAnimation) panel->AddSlideAnimation(m_HeaderSlideAnimation);
        if (m_ListSlideAnimation) panel->AddSlideAnimation(m_ListSlideAnimation);
    }
}

void DugoutCollection::SetActiveInternal(bool active) {
    if (m_Grid) m_Grid->Object().SetActive(active);
    if (m_Loading) m_Loading->SetActive(!active);
    // Dragging stays off even when the grid is shown. RefreshScroll turns it on at the next late
    // frame if there are enough filled slots.
    SetScrollEnable(false);
    if (active) m_updateScrollView = true;
}

// Before SetInitialized the wish is only stored. A repeated value returns early, so the scroll is
// not refreshed again.
void DugoutCollection::SetActive(bool active) {
    if (m_Active == active) return;
    m_Active = active;
    if (m_Initialized) SetActiveInternal(active);
}

void DugoutCollection::SetInitialized() {
    if (m_Initialized) return;
    m_Initialized = true;
    if (m_Panel) {
        // The rest heights are read before Reposition, because that raises the flag that leads to
        // RefreshScroll, which writes these two values back to the panel.
        m_defaultY = m_Panel->Object().LocalPosition().y;
        m_defaultPanelY = m_Panel->ClipOffset().y;
    }
    Reposition(true);
    if (m_Active) SetActiveInternal(true);
}

// Clears the two flags only; the grid and the loading object stay as they are until
// SetActiveInternal runs again. The next SetInitialized then reads the rest heights anew.
void DugoutCollection::Reset() {
    m_Initialized = false;
    m_Active = false;
}

void DugoutCollection::Reposition(bool animation) {
    if (m_Grid) {
        const bool animate = animation && m_Active && IsActiveAndEnabled();
        m_Grid->SetAnimateSmoothly(animate);
        m_Grid->Reposition();
        // Smooth movement is switched on for this one call, so a layout started elsewhere does not
        // inherit it.
        m_Grid->SetAnimateSmoothly(false);
    }
    m_updateScrollView = true;
}

void DugoutCollection::ResetScroll() {
    if (!m_Panel) return;
    if (const Ref<Engine::ScrollView> view = m_Panel->Object().GetComponent<Engine::ScrollView>()) {
        view->StopMoving();
        view->ResetPosition();
    }
}

void DugoutCollection::SetScrollEnable(bool isEnable) {
    if (m_DragScrollView && m_DragScrollView->IsEnabled() != isEnable) m_DragScrollView->SetEnabled(isEnable);
}

void DugoutCollection::DrawSortButton() {
    const Ref<DugoutIconManager> icons = DugoutIconManager::I();
    if (!icons) return;
    if (m_SortLabel && icons->CurrentSort()) m_SortLabel->SetText(icons->CurrentSort()->Message());
    if (m_SortDirectionSprite) {
        m_SortDirectionSprite->SetFlip(icons->SortAsc() ? Engine::Flip::Vertical : Engine::Flip::None);
    }
}

void DugoutCollection::SetEnabledSortButton(bool enabled) {
    if (m_SortButton) m_SortButton->SetInteractable(enabled);
}

void DugoutCollection::OnLateFrame() {
    if (m_updateScrollView) RefreshScroll();
}

void DugoutCollection::RefreshScroll() {
    // Cleared before the work, not after: for a short list Reposition raises the flag again, and
    // that repeats the layout on every late frame.
    m_updateScrollView = false;
    const int valid = ValidIconsCount();
    // The list can be dragged from m_maxCount filled slots upwards. If m_maxCount is 20, then 19
    // slots leave dragging off and 20 switch it on. OnDragStartPanel uses the same bound.
    SetScrollEnable(valid >= m_maxCount);
    if (valid <= m_maxCount) {
        ResetScroll();
        Reposition(true);
    }
    if (m_Panel) {
        const Vector3 position = m_Panel->Object().LocalPosition();
        // The panel's height and its clip offset are restored together and for long lists as well,
        // so any refresh returns the list to its rest height. Both x values are kept.
        m_Panel->Object().SetLocalPosition({position.x, m_defaultY, position.z});
        m_Panel->SetClipOffset({m_Panel->ClipOffset().x, m_defaultPanelY});
    }
}

// Orders two emptied slots by their place among the children, which takes a search through the
// siblings for each. All other pairs go to CompareHeld.
int DugoutCollection::Compare(const Ref<SceneObject>& x, const Ref<SceneObject>& y) const {
    if (x && y && SlotId(x) == 0 && SlotId(y) == 0) return SiblingIndex(*x) - SiblingIndex(*y);
    return CompareHeld(x, y);
}

int DugoutCollection::CompareHeld(const Ref<SceneObject>& x, const Ref<SceneObject>& y) const {
    const Ref<DugoutPlayerIconContainer> cx = x ? x->GetComponent<DugoutPlayerIconContainer>() : nullptr;
    const Ref<DugoutPlayerIconContainer> cy = y ? y->GetComponent<DugoutPlayerIconContainer>() : nullptr;
    const uint64_t a = cx ? cx->UserCharaId() : 0;
    const uint64_t b = cy ? cy->UserCharaId() : 0;
    if (a == 0 && b == 0) return 0;
    // Emptied slots go behind all filled ones, whatever the sort direction.
    if (a == 0) return 1;
    if (b == 0) return -1;
    const Ref<DugoutUI> ui = DugoutUI::I();
    // The scene's current mode wins over the mode given to Setup, which serves only while there is
    // no DugoutUI. Changing the scene's mode can therefore reorder an existing list at its next
    // layout.
    const DugoutUI::OrderMode mode = ui ? ui->CurrentOrderMode() : m_orderMode;
    return ComparePlayers(*cx->UserChara(), *cy->UserChara(), mode);
}

// Compares key by key, and the first difference decides: filter, same character as the power-up
// target, material, the chosen sort, card id, then the player's own id. The first three ignore the
// sort direction, so switching it reverses the order within those groups but never moves the
// groups.
int DugoutCollection::ComparePlayers(const UserCharaDataModel& a, const UserCharaDataModel& b,
                                     DugoutUI::OrderMode mode) {
    const Ref<DugoutIconManager> icons = DugoutIconManager::I();
    const int direction = icons && icons->SortAsc() ? -1 : 1;

    if (icons) {
        const bool fa = icons->IsFilteredIcon(&a);
        const bool fb = icons->IsFilteredIcon(&b);
        // Players for whom IsFilteredIcon is true go to the end.
        if (fa != fb) return fa ? 1 : -1;
    }
    if (mode == DugoutUI::OrderMode::PowerUpSelect) {
        const Ref<DugoutManager> manager = DugoutManager::I();
        const CardPtr target = manager ? manager->CurrentUserChara() : nullptr;
        const bool sa = target && PowerUpHelper::SameChara(*target, a);
        const bool sb = target && PowerUpHelper::SameChara(*target, b);
        if (sa != sb) return sa ? -1 : 1;
    }
    if (a.IsMaterial() != b.IsMaterial()) {
        const bool materialsFirst = mode == DugoutUI::OrderMode::PowerUpSelect;
        // Materials lead only in PowerUpSelect. In Order mode, with a as the material, the test is
        // true == false, so the result is 1 and a goes behind b.
        return a.IsMaterial() == materialsFirst ? -1 : 1;
    }

    int order = 0;
    const std::shared_ptr<const DugoutSort> sort = icons ? icons->CurrentSort() : nullptr;
    switch (sort ? sort->Sort() : DugoutSort::SortMode::Default) {
        case DugoutSort::SortMode::Default:
            // The directory runs the other way from the other lists. For ids 7 and 12 without
            // ascending sort, other modes give 1 and put 12 first, while the directory gives -1
            // and puts 7 first. Ascending sort flips both.
            order = mode == DugoutUI::OrderMode::Directory ? -Descending(a.id, b.id) : Descending(a.id, b.id);
            break;
        case DugoutSort::SortMode::Rarity: order = Descending(a.c ? a.c->rarity : 0, b.c ? b.c->rarity : 0); break;
        case DugoutSort::SortMode::Level: order = Descending(a.level, b.level); break;
        case DugoutSort::SortMode::Param:
            if (const DugoutSort::ParamGetterFn get = sort->ParamGetter(); get && a.p && b.p) {
                order = Descending(get(*a.p), get(*b.p));
            }
            break;
    }
    if (order != 0) return order * direction;
    // Ties in the chosen sort fall back to the card id and then to the player's own id, so two
    // different players do not compare as equal and keep a steady order between layouts. A player
    // without a card counts as card id 0.
    if (const int chara = Descending(a.c ? a.c->id : 0, b.c ? b.c->id : 0); chara != 0) return chara * direction;
    return Descending(a.id, b.id) * direction;
}

void DugoutCollection::OnDragStartPanel(Ref<DugoutSwipePanel> swipePanel) {
    if (!swipePanel || !swipePanel->DragScrollView()) return;
    const Ref<Engine::ScrollView> outer = swipePanel->DragScrollView()->GetScrollView();
    // An earlier vertical drag may have left the pages switched off, if the list has not yet
    // stopped. They must be on again here, or the check below would end the method and a sideways
    // drag could not turn the page.
    if (outer && !outer->IsEnabled()) outer->SetEnabled(true);
    const Ref<Engine::CenterOnChild> centre = swipePanel->CenterOnChild();
    const Ref<Engine::ScrollView> inner =
        m_Panel ? m_Panel->Object().GetComponent<Engine::ScrollView>() : Ref<Engine::ScrollView>();
    if (!outer || !inner || !outer->IsEnabled() || !inner->IsEnabled()) return;

    const Engine::Touch* touch = Engine::Pointer::CurrentTouch();
    const Vector2 dragged = touch ? touch->position - touch->start : Vector2();
    // The larger part of the movement decides, and a tie goes to the pages. A drag of (4, -12) is
    // the list's, as 12 is greater than 4; (10, 10) is the pages', and so is the zero vector used
    // when there is no touch.
    if (Math::Abs(dragged.x) >= Math::Abs(dragged.y)) {
        inner->ReleasePress();
        inner->SetEnabled(false);
        if (!centre) {
            // With no centring component no event would ever switch the list back on, so it is
            // done at once.
            inner->SetEnabled(true);
            return;
        }
        // Back on once, when the pages have centred.
        m_WaitingInner = inner;
        // The handler stays attached after it has run, so it is added once for each centring
        // component; adding it on every drag would pile up handlers.
        if (m_HeardCentre.Get() != centre.Get()) {
            centre->Centered.Add(this, &DugoutCollection::OnPagesCentred);
            m_HeardCentre = centre;
        }
    } else if (inner->GetAxis() == Engine::Axis::Vertical) {
        // A list too short to scroll does not take the drag, so the pages stay enabled.
        if (ValidIconsCount() < m_maxCount) return;
        outer->ReleasePress();
        outer->SetEnabled(false);
        // Back on once, when the list has stopped.
        m_WaitingOuter = outer;
        if (!m_HeardStop) {
            inner->StoppedMoving.Add(this, &DugoutCollection::OnListStopped);
            m_HeardStop = true;
        }
    }
}

void DugoutCollection::OnPagesCentred(Ref<SceneObject>) {
    // The exchange empties the field as it reads it, so a later centring with no list waiting
    // changes nothing. OnListStopped does the same for the pages.
    if (const Ref<Engine::ScrollView> inner = std::exchange(m_WaitingInner, nullptr)) inner->SetEnabled(true);
}

void DugoutCollection::OnListStopped() {
    if (const Ref<Engine::ScrollView> outer = std::exchange(m_WaitingOuter, nullptr)) outer->SetEnabled(true);
}

}  // namespace Korvex
