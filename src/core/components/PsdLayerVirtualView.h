#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/widgets/Label.h"
#include "engine/widgets/pointer/PointerTarget.h"
#include "src/Prelude.h"
#include "src/core/fenra/ComponentEx.h"
#include "src/core/fenra/SimpleTweenPlayer.h"
#include "src/core/fenra/Timer.h"

namespace Engine {
class Panel;
class ScrollBar;
}  // namespace Engine

namespace Korvex {

NAMED_ENUM(PsdLayerVirtualViewScrollDirection, int, Vertical = 1)
NAMED_ENUM(PsdLayerVirtualViewScrollEffect, int, None, MomentumAndSpring, Magnet)

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    Vector2 Size() const { return {static_cast<float>(left + right), static_cast<float>(top + bottom)}; }

    REFLECT_RECORD(RectOffset, void, left, right, top, bottom)
};

/// Shows a list of any length through a fixed set of slots copied from one base item, and scrolls it vertically.
///
/// The owner sets the callbacks and adds its items by its first frame; the slots are made just after. Coordinates are
/// those of the base item's parent, and a rectangle's position is its top-left corner.
class PsdLayerVirtualView final : public Fenra::BehaviourEx, public Engine::PointerTarget {
public:
    NESTED_ENUM(ScrollVisibility, int, Always, WhenDragging)
    using Item = std::any;

    Action OnSpringAnimationFinished;
    Action OnMagnetAnimationFinished;
    /// Gives a new slot its handler. Without it the handler is the slot's `Ref<SceneObject>`.
    Callback<std::any(Ref<SceneObject>)> OnInitSlot;
    Callback<void(Ref<SceneObject>)> OnResetSlot;
    /// Shows an item in a slot: the slot's handler, the item, the slot's ordinal and the item's index.
    Callback<void(std::any&, const Item&, int, int)> OnUpdateSlot;

    void AddItem(Item newItem, bool refresh = false);
    const Item& GetItem(int index) const { return m_Items.at(index); }
    /// Removes the first item that is a `T` equal to `value`.
    template <class T>
    void RemoveItem(const T& value, bool refresh = false) {
        for (int index = 0; index < ItemCount(); ++index) {
            const T* held = std::any_cast<T>(&m_Items[index]);
            if (held && *held == value) return RemoveItemAt(index, refresh);
        }
        if (refresh) Refresh();
    }
    void RemoveItemAt(int index, bool refresh = false);
    void ClearItems() { m_Items.clear(); }
    // These do not refresh, and do nothing before the slots are made.
    void Shuffle();
    void Sort(const std::function<bool(const Item&, const Item&)>& isBefore);
    /// By the natural order of `T`, which every item must be.
    template <class T>
    void Sort() {
        Sort([](const Item& a, const Item& b) { return std::any_cast<const T&>(a) < std::any_cast<const T&>(b); });
    }

    /// Binds all slots again.
    void Refresh();
    /// Resets every slot and refreshes from the first item. The scroll offset stays.
    void Reset() { Reset(true, true); }
    /// Nothing moves the slots themselves yet, so `resetSlotPosition` changes nothing; the scroll offset stays.
    void Reset(bool resetSlotPosition, bool resetItemPosition);

    int ItemCount() const { return static_cast<int>(m_Items.size()); }
    int SlotCount() const { return m_Items.empty() ? 0 : static_cast<int>(m_Slots.size()); }
    bool IsInited() const { return !m_Slots.empty(); }
    bool IsFirstPage() const { return m_CurrentItemIndex == 0; }
    bool IsLastPage() const { return m_ActualRowCount * m_ActualColCount >= ItemCount() - m_CurrentItemIndex; }
    bool IsTouched() const { return m_IsTouched; }

    Vector2 ViewSize() const { return m_Bg2d.Size() - bgPadding.Size(); }
    Rect ViewArea() const;
    Vector2 ItemSize() const { return m_Item2d.Size() + itemMargin.Size(); }
    /// The centre of the first cell.
    Vector2 ItemStartPos() const;
    /// Down to the last row laid out.
    Rect ScrolledArea() const { return AreaOfRows(m_CurrentRowIndex + 1); }
    /// Down to the last item.
    Rect VirtualArea() const { return AreaOfRows((ItemCount() + m_ColCount - 1) / m_ColCount); }
    /// Negative when the content is pulled down past its start, positive when pulled up past its end.
    Vector2 OutOfBoundsDelta() const;

    void OnCreated() override;
    void OnStarted() override;
    void OnLateFrame() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override { OnMoving(delta); }
    bool KeepsDrags() const override { return true; }

    /// The background, whose extent defines the view.
    Ref<SceneObject> bg;
    RectOffset bgPadding;
    /// The first slot and the template of the others.
    Ref<SceneObject> item;
    RectOffset itemMargin;
    /// The last item is followed by the first; nothing springs or snaps.
    bool circulation = false;
    PsdLayerVirtualViewScrollDirection scrollDirection = PsdLayerVirtualViewScrollDirection::Vertical;
    PsdLayerVirtualViewScrollEffect scrollEffect = PsdLayerVirtualViewScrollEffect::MomentumAndSpring;
    float momentumInertiaDuration = 0.5f;
    /// Kept with the scene data; the scrolling reads none of these three, and a snap always lasts 0.35 s.
    float momentumLimit = 100;
    float magnetSensitive = 0.1f;
    float magnetAnimationTime = 0.3f;
    Ref<Engine::Panel> uipanel;
    ScrollVisibility showScrollBars = ScrollVisibility::WhenDragging;
    Ref<Engine::ScrollBar> horizontalScrollBar;
    Ref<Engine::ScrollBar> verticalScrollBar;

private:
    struct Slot {
        Ref<SceneObject> sceneObject;
        std::any InstanceOfCustomSlotManager;
        /// The item bound last.
        std::any Item;

        Vector2 Pos() const;
        void SetPos(const Vector2& position) const;
        bool Visibled() const;
        /// Activates or deactivates the object only when that changes anything.
        void SetVisibled(bool visible) const;
    };

    // Layout
    Rect AreaOfRows(int rows) const;
    void MakeSlots();
    void MakeSlot(bool firstTime);
    void MoveCursorTo(int itemIndex);
    Vector2 ItemNextPos();
    void BindSlots(bool notify);
    void UpdateSlots();
    int UpdateItemIndexImple(const Vector2& offset) const;
    void UpdateItemIndex();

    // Scrolling
    bool IsOutOfBounds() const { return OutOfBoundsDelta() != Vector2::Zero; }
    bool ScrollsVertically() const;
    void AddScrollPos(const Vector2& delta);
    void UpdateScrollPos(const Vector2& position);
    void ScrollTo(const Vector2& position);
    void OnMovingStart();
    void OnMoving(Vector2 delta);
    void OnMovingEnd();
    void StopMomentum() { m_LastVelocity = m_AdditionalInertiaDuration = 0; }
    void PlaySpringBreak();
    void PlayMagnetBreak();
    void PlayBreak(const Vector2& delta, Action PsdLayerVirtualView::* finished);

    // Scroll bars
    void SetUpBar(Ref<Engine::ScrollBar> bar, float size);
    void FadeInBar(Ref<Engine::ScrollBar> bar, Fenra::SimpleTweenPlayer& fade);
    void MoveBar(Ref<Engine::ScrollBar> bar, Fenra::SimpleTweenPlayer& fade, float value, float delta);
    void OnScrollBar();

    Rect m_Bg2d;
    Rect m_Item2d;
    std::vector<Item> m_Items;
    std::vector<Slot> m_Slots;
    Vector2 m_ScrolledPos;
    /// The item in the first slot, now and when the slots were last told of their items.
    int m_CurrentItemIndex = 0;
    int m_CurrentItemIndexBak = 0;
    /// Rows and columns of whole items that fit; the layout raises the row count as it goes.
    int m_RowCount = 1;
    int m_ColCount = 1;
    int m_ActualRowCount = 0;
    int m_ActualColCount = 0;
    /// The next cell to place.
    int m_CurrentRowIndex = 0;
    int m_CurrentColIndex = 0;

    bool m_IsTouched = false;
    bool m_IsMovingBar = false;
    double m_LastMovedTime = 0;
    float m_LastVelocity = 0;
    float m_AdditionalInertiaDuration = 0;
    Fenra::Timer m_StartTimer;
    Fenra::SimpleTweenPlayer m_Tweener;
    Fenra::SimpleTweenPlayer m_HorizontalBarFade;
    Fenra::SimpleTweenPlayer m_VerticalBarFade;

    REFLECT(PsdLayerVirtualView, Fenra::BehaviourEx, bg, bgPadding, item, itemMargin, circulation, scrollDirection,
            scrollEffect, momentumInertiaDuration, momentumLimit, magnetSensitive, magnetAnimationTime, uipanel,
            showScrollBars, horizontalScrollBar, verticalScrollBar)
};

/// A numbered row of `PsdLayerSimpleVirtualView`: the first label on the slot or below it.
class PsdLayerSimpleVirtualViewSlot {
public:
    explicit PsdLayerSimpleVirtualViewSlot(const Ref<SceneObject>& object);
    void Update(int itemIndex) const;

    Ref<Engine::Label> label;
};

/// Fills the view on its object with a thousand numbered rows: an example of the callbacks.
class PsdLayerSimpleVirtualView final : public Component {
public:
    void OnStarted() override;

private:
    // Made once and shared by every simple view.
    static const Callback<std::any(Ref<SceneObject>)>& InitSlot();
    static const Callback<void(std::any&, const PsdLayerVirtualView::Item&, int, int)>& UpdateSlot();

    REFLECT(PsdLayerSimpleVirtualView, Component)
};

}  // namespace Korvex
