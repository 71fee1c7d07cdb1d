/*
 * Shows a long list through a few recycled slots by turning a vertical scroll offset into the
 * index of the first item shown. A drag, leftover momentum, a settling tween or a scroll bar
 * changes `m_ScrolledPos`; `m_CurrentItemIndex` follows from it, and `BindSlots` places the slots
 * from that item on. The row and column cursor is shared state: binding leaves it just after the
 * last item placed, and the next move reads it there to find the content's end. Slots exist only
 * once the timer set in `OnStarted` has run, and until then binding does nothing.
 */
#include "src/core/components/PsdLayerVirtualView.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/core/base/Debug.h"
#include "src/core/fenra/Util.h"

namespace Korvex {

REGISTER(PsdLayerVirtualView, RectOffset, PsdLayerSimpleVirtualView)

namespace {

constexpr float kStartDelay = 0.001F;
constexpr float kOutOfBoundsDrag = 0.7F;
constexpr float kBreakTime = 0.35F;
constexpr float kBarFadeTime = 0.5F;
constexpr float kBarFadeOutDelta = 0.05F;
constexpr float kLeastBarSize = 0.02F;
constexpr float kMagnetInertiaShare = 0.5F;

/// The widgets under `object`, inactive ones included, as a rectangle whose position is the top-left corner, taking
/// the object's own local position as the centre.
Rect Measure(const Ref<SceneObject>& object) {
    const std::optional<Rect> bounds = Engine::WidgetBounds(object, object, Inactive::Include);
    const Vector2 size = bounds ? Vector2(bounds->width, bounds->height) : Vector2::Zero;
    const Vector3 local = object->LocalPosition();
    // Y grows upwards, so the top edge is the centre plus half the height: a 100 by 40 object at
    // (10, 20) gives (-40, 40, 100, 40). Without bounds the size is zero and the corner is the
    // centre.
    return {local.x - size.x * 0.5F, local.y + size.y * 0.5F, size.x, size.y};
}

Vector2 SizeOf(const Rect& rect) {
    return {rect.width, rect.height};
}

/// How far one axis of the content lies beyond its ends.
float OutOfBounds(float scrolled, float view, float laid) {
    // The distance by which the view's far edge passes the content's: offset 750 with a view of
    // 300 over 1000 laid gives 50. Content shorter than the view rests at offset 0, so there the
    // whole positive offset counts: 200 laid and offset 30 give 30, not 130.
    const float over = scrolled + view - laid;
    if (scrolled < 0) return scrolled;
    if (over > 0 && laid >= view) return over;
    if (laid < view && scrolled > 0) return scrolled;
    return 0;
}

}  // namespace

// Slots

Vector2 PsdLayerVirtualView::Slot::Pos() const {
    const Vector3 local = sceneObject->LocalPosition();
    return {local.x, local.y};
}

void PsdLayerVirtualView::Slot::SetPos(const Vector2& position) const {
    sceneObject->SetLocalPosition({position.x, position.y, 0});
}

// Inactive parents count too: a slot that is active itself still reads false beneath one.
bool PsdLayerVirtualView::Slot::Visibled() const {
    return sceneObject->ActiveInHierarchy();
}

void PsdLayerVirtualView::Slot::SetVisibled(bool visible) const {
    if (Visibled() != visible) sceneObject->SetActive(visible);
}

// Items

void PsdLayerVirtualView::AddItem(Item newItem, bool refresh) {
    m_Items.push_back(std::move(newItem));
    if (refresh) Refresh();
}

void PsdLayerVirtualView::RemoveItemAt(int index, bool refresh) {
    static_cast<void>(m_Items.at(index));  // a position outside the list throws
    m_Items.erase(m_Items.begin() + index);
    // Keeps the index inside the shorter list: if it was 9 of ten items, removing one makes it 8.
    // An emptied list gives 0.
    if (m_CurrentItemIndex >= ItemCount()) m_CurrentItemIndex = std::max(0, ItemCount() - 1);
    if (refresh) Refresh();
}

void PsdLayerVirtualView::Shuffle() {
    if (m_Items.empty() || m_Slots.empty()) return;
    Fenra::Util::Shuffle(m_Items);
}

// Items that compare equal keep their order. `isBefore` must be a strict weak ordering, so it has
// to answer false for equal items.
void PsdLayerVirtualView::Sort(const std::function<bool(const Item&, const Item&)>& isBefore) {
    if (m_Items.empty() || m_Slots.empty()) return;
    std::stable_sort(m_Items.begin(), m_Items.end(), isBefore);
}

// On an inactive object or with an empty list nothing is bound, and the slots keep what they last
// showed. Otherwise the owner is told of each visible slot, even if the first item is unchanged.
void PsdLayerVirtualView::Refresh() {
    if (!Object().ActiveInHierarchy() || m_Items.empty() || m_Slots.empty()) return;
    MoveCursorTo(m_CurrentItemIndex);
    BindSlots(true);
}

void PsdLayerVirtualView::Reset(bool /*resetSlotPosition*/, bool resetItemPosition) {
    if (m_Items.empty()) return;
    if (OnResetSlot) {
        for (const Slot& slot : m_Slots) OnResetSlot(slot.sceneObject);
    }
    if (resetItemPosition) m_CurrentItemIndex = 0;
    Refresh();
}

// Geometry

Rect PsdLayerVirtualView::ViewArea() const {
    // Padding moves the corner right and down, and down means a smaller y. With 14 on each side, a
    // background 400 wide starting at x = -200 leaves a view 372 wide starting at -186.
    return {m_Bg2d.x + static_cast<float>(bgPadding.left), m_Bg2d.y - static_cast<float>(bgPadding.top),
            m_Bg2d.width - static_cast<float>(bgPadding.left + bgPadding.right),
            m_Bg2d.height - static_cast<float>(bgPadding.top + bgPadding.bottom)};
}

// Slots are positioned by their centre, hence half of the item's own size on top of the margin.
Vector2 PsdLayerVirtualView::ItemStartPos() const {
    const Rect view = ViewArea();
    return {view.x + static_cast<float>(itemMargin.left) + m_Item2d.width * 0.5F,
            view.y - (static_cast<float>(itemMargin.top) + m_Item2d.height * 0.5F)};
}

// The width covers the columns in use, not the view, so a leftover strip narrower than a column is
// not counted.
Rect PsdLayerVirtualView::AreaOfRows(int rows) const {
    const Rect view = ViewArea();
    const Vector2 itemSize = ItemSize();
    return {view.x, view.y, itemSize.x * static_cast<float>(m_ColCount), itemSize.y * static_cast<float>(rows)};
}

Vector2 PsdLayerVirtualView::OutOfBoundsDelta() const {
    if (m_Slots.empty()) return Vector2::Zero;
    const Rect view = ViewArea();
    const Rect laid = ScrolledArea();
    return {OutOfBounds(m_ScrolledPos.x, view.width, laid.width),
            OutOfBounds(m_ScrolledPos.y, view.height, laid.height)};
}

// Life cycle

void PsdLayerVirtualView::OnCreated() {
    if (!bg) {
        Debug::LogError("You must set the background");
        return;
    }
    if (!item) {
        Debug::LogError("You must set the base item");
        return;
    }
    if (!uipanel && item->Parent()) uipanel = Fenra::Util::FindComponent<Engine::Panel>(item->Parent());
    // Both sizes are taken once, here. Later changes to the item's or background's extent do not
    // reach the layout, while padding and margin are read afresh on each use.
    m_Item2d = Measure(item);
    m_Bg2d = Measure(bg);
    const Rect view = ViewArea();
    if (uipanel) {
        // The clip region is given by its centre, so the view's corner is shifted by half its
        // size.
        uipanel->SetClipRegion({view.x + view.width * 0.5F, view.y - view.height * 0.5F}, {view.width, view.height});
    }
    item->SetActive(false);
}

void PsdLayerVirtualView::OnStarted() {
    // The delay leaves the owner time to add items and set callbacks. `OnInitSlot` must be in
    // place before the timer ends, because handlers are made only together with the slots.
    m_StartTimer.Play(this, kStartDelay, true, Bind(this, [this] {
                          MakeSlots();
                          Refresh();
                      }));
    // `MakeSlots` is still waiting on the timer, so `m_ColCount` is 1 and the vertical share is
    // one row among the items added so far: 20 items give 0.05.
    const Rect virtualArea = VirtualArea();
    const Vector2 itemSize = ItemSize();
    const auto setUp = [this](const Ref<Engine::ScrollBar>& bar, float size) {
        if (bar) SetUpBar(bar, size);
    };
    setUp(horizontalScrollBar, itemSize.x / virtualArea.width);
    setUp(verticalScrollBar, itemSize.y / virtualArea.height);
}

void PsdLayerVirtualView::SetUpBar(Ref<Engine::ScrollBar> bar, float size) {
    bar->Changed.Add(Bind(this, &PsdLayerVirtualView::OnScrollBar));
    bar->SetAlpha(showScrollBars == ScrollVisibility::Always ? 1.0F : 0.0F);
    bar->SetValue(0);
    // A zero item size makes the share 0 / 0, and `std::max` would pass that NaN through, so it is
    // tested first. Small shares are raised: 100 items give 0.01, which becomes 0.02.
    bar->SetBarSize(std::isnan(size) ? kLeastBarSize : std::max(size, kLeastBarSize));
}

// Slots and layout

void PsdLayerVirtualView::MakeSlots() {
    if (!bg || !item) return;
    const Vector2 viewSize = ViewSize();
    const Vector2 itemSize = ItemSize();
    // Only whole columns count, and the result is at least 1 because `MoveCursorTo` divides by it.
    // For example, a view 250 wide with cells of 100 gets two.
    m_ColCount = static_cast<int>(std::floor(viewSize.x / itemSize.x));
    if (m_ColCount < 2) {
        m_ColCount = m_ActualColCount = 1;
    } else {
        m_ActualColCount = m_ColCount + 2;
    }
    int rowCount = static_cast<int>(std::floor(viewSize.y / itemSize.y));
    if (rowCount < 2) {
        rowCount = m_ActualRowCount = 1;
    } else {
        // Two spare rows cover the partly visible ones at the edges while scrolling: a view 350
        // high with cells of 100 fits three rows and gets five.
        m_ActualRowCount = rowCount + 2;
    }
    m_RowCount = rowCount;
    m_Slots.clear();
    for (int row = 0; row < m_ActualRowCount; ++row) {
        for (int col = 0; col < m_ActualColCount; ++col) MakeSlot(row == 0 && col == 0);
    }
}

void PsdLayerVirtualView::MakeSlot(bool firstTime) {
    // The base item itself becomes the first slot, so `OnInitSlot` has already run on it before
    // the other slots are copied from it.
    const Ref<SceneObject> object = firstTime ? item : Instantiate(item);
    object->SetParent(item->Parent(), Engine::Keep::LocalValues);
    object->SetLocalPosition(Vector3::Zero);
    object->SetLocalRotation(item->LocalRotation());
    object->SetLocalScale(item->LocalScale());
    Slot slot{object, object, {}};
    slot.SetVisibled(false);
    if (OnInitSlot) slot.InstanceOfCustomSlotManager = OnInitSlot(object);
    m_Slots.push_back(std::move(slot));
}

// Cells fill row by row: with three columns, item 7 belongs in column 1 of row 2, both counted
// from 0.
void PsdLayerVirtualView::MoveCursorTo(int itemIndex) {
    m_CurrentColIndex = itemIndex % m_ColCount;
    m_CurrentRowIndex = itemIndex / m_ColCount;
}

// Returns the cursor's cell and then steps to the next, so it must be called once for each item
// placed. Scrolling raises the content: from a start y of 150, row 2 with cells of 100 and offset
// 120 lies at 70.
Vector2 PsdLayerVirtualView::ItemNextPos() {
    const Vector2 itemSize = ItemSize();
    const Vector2 start = ItemStartPos();
    const Vector2 position{start.x + itemSize.x * static_cast<float>(m_CurrentColIndex) - m_ScrolledPos.x,
                           start.y - itemSize.y * static_cast<float>(m_CurrentRowIndex) + m_ScrolledPos.y};
    if (++m_CurrentColIndex == m_ColCount) {
        m_CurrentColIndex = 0;
        if (++m_CurrentRowIndex == m_RowCount) ++m_RowCount;
    }
    return position;
}

// Binds the slots from the cursor's item on; `notify` says whether the owner hears of each one.
void PsdLayerVirtualView::BindSlots(bool notify) {
    int index = m_CurrentRowIndex * m_ColCount + m_CurrentColIndex;
    int ordinal = 0;
    for (Slot& slot : m_Slots) {
        const bool visible = index < ItemCount();
        slot.SetVisibled(visible);
        if (visible) {
            // Only visible slots advance the cursor, so hidden ones at the end of the list do not
            // lengthen the content.
            slot.SetPos(ItemNextPos());
            slot.Item = m_Items[index];
            if (notify && OnUpdateSlot) OnUpdateSlot(slot.InstanceOfCustomSlotManager, m_Items[index], ordinal, index);
            ++ordinal;
        }
        // The item index wraps but the cursor does not, so item 0 takes the cell after the last
        // item. With five items, binding from item 3 shows 3, 4, 0, 1. A list shorter than the
        // slots shows items more than once.
        if (++index == ItemCount() && circulation) index = 0;
    }
}

void PsdLayerVirtualView::UpdateSlots() {
    MoveCursorTo(m_CurrentItemIndex);
    // Positions are renewed on every call, but the owner hears of the slots only when the first
    // item has changed; a move within one row needs no new content.
    const bool changed = m_CurrentItemIndex != m_CurrentItemIndexBak;
    BindSlots(changed);
    if (changed) m_CurrentItemIndexBak = m_CurrentItemIndex;
}

// Turns an offset into the first item of its row: 250 with cells of 100 and three columns is row
// 2, item 6. A zero height answers 0 instead of dividing by it.
int PsdLayerVirtualView::UpdateItemIndexImple(const Vector2& offset) const {
    const float height = ItemSize().y;
    if (height == 0) return 0;
    const int rows = static_cast<int>(std::floor(offset.y / height));
    return rows == 0 ? 0 : std::abs(rows) * m_ColCount;
}

void PsdLayerVirtualView::UpdateItemIndex() {
    m_CurrentItemIndex = 0;
    // Still the cursor left by the last binding, so this has to run before the slots are placed
    // again. If binding stopped short of the slot rows, the index stays 0.
    if (m_CurrentRowIndex >= m_ActualRowCount) {
        const Vector2 delta = OutOfBoundsDelta();
        if (delta == Vector2::Zero) {
            m_CurrentItemIndex = UpdateItemIndexImple(m_ScrolledPos);
        } else if (delta.y > 0) {
            // Past the end the index is held at the row where the view would just reach the
            // content's end, however far the offset overshoots. Past the start it stays 0.
            m_CurrentItemIndex = UpdateItemIndexImple(SizeOf(ScrolledArea()) - SizeOf(ViewArea()));
        }
    }
    MoveCursorTo(m_CurrentItemIndex);
}

// Scrolling

// Only the vertical offset ever changes, and only while the view scrolls vertically.
bool PsdLayerVirtualView::ScrollsVertically() const {
    return Fenra::Util::Hasflag(static_cast<int>(scrollDirection),
                                static_cast<int>(PsdLayerVirtualViewScrollDirection::Vertical));
}

void PsdLayerVirtualView::AddScrollPos(const Vector2& delta) {
    if (ScrollsVertically()) m_ScrolledPos.y += delta.y;
}

void PsdLayerVirtualView::UpdateScrollPos(const Vector2& position) {
    if (ScrollsVertically()) m_ScrolledPos.y = position.y;
}

void PsdLayerVirtualView::ScrollTo(const Vector2& position) {
    UpdateScrollPos(position);
    UpdateItemIndex();
    UpdateSlots();
}

void PsdLayerVirtualView::OnPress(bool pressed) {
    pressed ? OnMovingStart() : OnMovingEnd();
}

void PsdLayerVirtualView::OnMovingStart() {
    if (m_Items.empty()) return;
    m_IsTouched = true;
    StopMomentum();
    // A settling tween writes absolute offsets and would override the drag if left running.
    m_Tweener.Stop();
    FadeInBar(horizontalScrollBar, m_HorizontalBarFade);
    FadeInBar(verticalScrollBar, m_VerticalBarFade);
}

void PsdLayerVirtualView::OnMoving(Vector2 delta) {
    if (m_Items.empty() || delta == Vector2::Zero) return;
    m_LastMovedTime = Time::Scaled();
    // Taken before the damping below, and 0 when no time has passed, which avoids a division by
    // zero.
    m_LastVelocity = Time::Delta() > 0 ? delta.y / Time::Delta() : 0;
    // Beyond an end the content follows only partly: a drag of 10 moves it by 7.
    if (IsOutOfBounds()) delta = delta * kOutOfBoundsDrag;
    AddScrollPos(delta);
    UpdateItemIndex();
    UpdateSlots();
    const Rect virtualArea = VirtualArea();
    // `OnScrollBar` listens to the bars and ignores changes while this is set; otherwise the
    // values written here could move the view again.
    m_IsMovingBar = true;
    MoveBar(horizontalScrollBar, m_HorizontalBarFade, m_ScrolledPos.x / virtualArea.width, delta.x);
    MoveBar(verticalScrollBar, m_VerticalBarFade, m_ScrolledPos.y / virtualArea.height, delta.y);
    m_IsMovingBar = false;
}

void PsdLayerVirtualView::OnMovingEnd() {
    if (m_Items.empty()) return;
    m_IsTouched = false;
    // Inside the bounds a magnet snaps at once, without momentum. A release beyond an end is left
    // to `OnLateFrame`.
    if (!IsOutOfBounds() && scrollEffect == PsdLayerVirtualViewScrollEffect::Magnet) {
        PlayMagnetBreak();
        StopMomentum();
    }
}

// Momentum and settling, once every update of the frame has run.
void PsdLayerVirtualView::OnLateFrame() {
    if (m_Items.empty() || m_IsTouched || m_Tweener.IsPlaying()) return;
    float step = 0;
    if (scrollEffect != PsdLayerVirtualViewScrollEffect::None && m_LastVelocity != 0) {
        const float duration = momentumInertiaDuration + m_AdditionalInertiaDuration;
        // With a duration of 0.5, momentum needs the last move to be under 0.25 s old, so holding
        // still before release cancels it.
        const float t = static_cast<float>(Time::Scaled() - m_LastMovedTime) / duration;
        // The normalised time is compared with the duration itself, as the view has always done.
        if (t < duration) step = Math::Lerp(m_LastVelocity, 0.0F, t) * Time::Delta();
    }
    const bool out = IsOutOfBounds();
    if (scrollEffect == PsdLayerVirtualViewScrollEffect::Magnet) {
        m_AdditionalInertiaDuration -= kMagnetInertiaShare * momentumInertiaDuration;
    }
    if (step != 0 && !out) {
        // `OnMoving` stores the reduced speed and the current time, so the decay compounds from
        // frame to frame. At 0.02 s a frame and a duration of 0.5, a speed of 1000 drops to 960
        // and moves 19.2; the next frame starts from 960.
        OnMoving({0, step});
        return;
    }
    if (!circulation) {
        if (scrollEffect == PsdLayerVirtualViewScrollEffect::Magnet) {
            PlayMagnetBreak();
        } else if (scrollEffect == PsdLayerVirtualViewScrollEffect::MomentumAndSpring && out) {
            PlaySpringBreak();
        }
    }
    StopMomentum();
}

// The offset ends at its start minus the excess: -60 returns to 0, and 750 with an excess of 50
// returns to 700.
void PsdLayerVirtualView::PlaySpringBreak() {
    PlayBreak(OutOfBoundsDelta(), &PsdLayerVirtualView::OnSpringAnimationFinished);
}

void PsdLayerVirtualView::PlayMagnetBreak() {
    if (SlotCount() == 0) return;
    const Vector2 start = ItemStartPos();
    // A slot's distance from the first cell is the scrolling needed to align it. In one column
    // with cells of 100, offset 170 puts the first slot 70 above and the second 30 below; the
    // nearer one wins and the offset becomes 200.
    Vector2 delta = m_Slots[0].Pos() - start;
    if (m_Slots.size() >= 2) {
        const Vector2 second = m_Slots[1].Pos() - start;
        if (second.SqrLength() < delta.SqrLength()) delta = second;
    }
    PlayBreak(delta, &PsdLayerVirtualView::OnMagnetAnimationFinished);
}

// `finished` names the member rather than copying its callback, so it is read when the animation
// ends and may still be assigned while it runs.
void PsdLayerVirtualView::PlayBreak(const Vector2& delta, Action PsdLayerVirtualView::* finished) {
    const Vector2 start = m_ScrolledPos;
    m_Tweener.Stop();
    m_Tweener.Play(this, kBreakTime, true,
                   Bind(this,
                        [this, start, delta](float progress) {
                            const float eased = Fenra::SimpleTween::easeOutCubic(0, 1, progress);
                            // Computed from the captured start, not the current offset, so steps
                            // do not accumulate.
                            ScrollTo(start - delta * eased);
                        }),
                   Bind(this, [this, finished](bool) {
                       if (this->*finished) (this->*finished)();
                   }));
}

// Scroll bars

void PsdLayerVirtualView::FadeInBar(Ref<Engine::ScrollBar> bar, Fenra::SimpleTweenPlayer& fade) {
    // Only a fully hidden bar fades in; one that is partly visible is left to the fade already
    // running.
    if (!bar || showScrollBars != ScrollVisibility::WhenDragging || bar->Alpha() != 0) return;
    fade.Stop();
    fade.Play(this, kBarFadeTime, true,
              [bar](float progress) {
                  if (bar) bar->SetAlpha(progress);
              },
              {});
}

void PsdLayerVirtualView::MoveBar(Ref<Engine::ScrollBar> bar, Fenra::SimpleTweenPlayer& fade, float value,
                                  float delta) {
    if (!bar) return;
    bar->SetValue(value);
    // Larger moves keep the bar showing. It starts to fade once a move is 0.05 or less, and a
    // running fade is not restarted.
    if (std::abs(delta) > kBarFadeOutDelta || fade.IsPlaying()) return;
    if (showScrollBars != ScrollVisibility::WhenDragging || bar->Alpha() <= 0) return;
    fade.Play(this, kBarFadeTime, true,
              [bar](float progress) {
                  if (bar) bar->SetAlpha(1 - progress);
              },
              {});
}

void PsdLayerVirtualView::OnScrollBar() {
    // Values that the view writes itself while moving are no request to move.
    if (m_IsMovingBar || m_IsTouched || m_Tweener.IsPlaying()) return;
    const float h = horizontalScrollBar ? horizontalScrollBar->GetValue() : 0;
    const float v = verticalScrollBar ? verticalScrollBar->GetValue() : 0;
    const Rect virtualArea = VirtualArea();
    const Rect view = ViewArea();
    // A bar's value is a share of the whole list, capped so that the view stops at the last row:
    // 0.9 of 1000 is 900, but a view of 300 limits it to 700.
    UpdateScrollPos({std::min(h * virtualArea.width, virtualArea.width - view.width),
                     std::min(v * virtualArea.height, virtualArea.height - view.height)});
    m_CurrentItemIndex = UpdateItemIndexImple(m_ScrolledPos);
    UpdateSlots();
}

// The simple variant

namespace {

constexpr int kSimpleItems = 1000;
constexpr int kSimplePadding = 14;

}  // namespace

PsdLayerSimpleVirtualViewSlot::PsdLayerSimpleVirtualViewSlot(const Ref<SceneObject>& object)
    : label(object->GetComponentInChildren<Engine::Label>(Inactive::Include)) {
    if (label) label->SetColor(Color(0, 0, 0, 1));
}

void PsdLayerSimpleVirtualViewSlot::Update(int itemIndex) const {
    if (label) label->SetText(std::to_string(itemIndex));
}

const Callback<std::any(Ref<SceneObject>)>& PsdLayerSimpleVirtualView::InitSlot() {
    static const Callback<std::any(Ref<SceneObject>)> make = [](Ref<SceneObject> object) {
        return std::any(PsdLayerSimpleVirtualViewSlot(object));
    };
    return make;
}

const Callback<void(std::any&, const PsdLayerVirtualView::Item&, int, int)>& PsdLayerSimpleVirtualView::UpdateSlot() {
    static const Callback<void(std::any&, const PsdLayerVirtualView::Item&, int, int)> update =
        [](std::any& handler, const PsdLayerVirtualView::Item&, int, int itemIndex) {
            // The pointer form of `any_cast` gives null for a handler of another type, which is
            // then skipped instead of throwing.
            if (const auto* slot = std::any_cast<PsdLayerSimpleVirtualViewSlot>(&handler)) slot->Update(itemIndex);
        };
    return update;
}

void PsdLayerSimpleVirtualView::OnStarted() {
    const Ref<PsdLayerVirtualView> view = GetComponent<PsdLayerVirtualView>();
    if (!view) return;
    // The items are empty, since only their count matters: each row's text comes from its index.
    // No refresh is requested, as the callbacks are set only below.
    for (int i = 0; i < kSimpleItems; ++i) view->AddItem(PsdLayerVirtualView::Item(), false);
    view->bgPadding = {kSimplePadding, kSimplePadding, kSimplePadding, kSimplePadding};
    view->OnInitSlot = InitSlot();
    view->OnUpdateSlot = UpdateSlot();
}

}  // namespace Korvex
