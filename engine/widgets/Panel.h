#pragma once

#include "engine/widgets/Element.h"

namespace Engine {

class Widget;

/// Draws the widgets beneath it, up to the next panel, on its object's layer. Panels are drawn by depth.
/// A disabled panel draws nothing and its widgets take no presses.
class Panel : public Element {
public:
    /// The enabled panels, in the order they were enabled.
    static const std::vector<Ref<Panel>>& All();
    /// Rises whenever a panel is made or destroyed, enabled or not: while it and the parents of a widget's objects
    /// stay the same, so does the panel that the widget is on (`Widget::GetPanel`).
    static uint64_t Census() { return s_Census; }

    /// A clipping panel that was given no depth lies just above the panel it is on.
    int Depth() const;
    void SetDepth(int depth) {
        if (m_Depth != depth) NoteChange();
        m_Depth = depth;
    }
    float Alpha() const override { return m_Alpha; }
    void SetAlpha(float alpha) override {
        if (alpha != m_Alpha) NoteChange();
        m_Alpha = alpha;
    }

    bool Clips() const { return m_Clip.has_value(); }
    /// The clip size, or the screen's.
    Vector2 ViewSize() const;
    Vector2 ClipCenter() const { return m_ClipCenter; }
    void SetClipRegion(Vector2 center, Vector2 size);
    /// Added to the clip centre. Scrolling moves the object one way and this the other.
    Vector2 ClipOffset() const { return m_ClipOffset; }
    void SetClipOffset(Vector2 offset) {
        if (offset.x != m_ClipOffset.x || offset.y != m_ClipOffset.y) NoteClipMoved();
        m_ClipOffset = offset;
    }
    /// Width of the border in which widgets fade out.
    Vector2 ClipSoftness() const { return m_Softness; }
    void SetClipSoftness(Vector2 softness) { m_Softness = softness; }
    Rect LocalRect() const override;

    /// Whether any of the widget lies inside the clip area.
    bool IsVisible(const Widget& widget) const;
    Ref<Panel> ParentPanel() const;

    /// The render queue of its first batch. Unless fixed, it follows those of the panels beneath.
    int StartingRenderQueue() const { return m_Queue.value_or(m_DrawnQueue); }
    void SetStartingRenderQueue(int queue) { m_Queue = queue; }

    /// A promise that the widgets do not move on the panel. Drawing is the same either way.
    bool WidgetsAreStatic() const { return m_Static; }
    void SetWidgetsAreStatic(bool isStatic) { m_Static = isStatic; }

    static constexpr int kFirstQueue = 3000;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Place(const Rect& rect) override;
    Rect AnchorRect() const override;

private:
    friend class WidgetRenderer;

    /// Counts the panel's making and its end in `Census`.
    struct Counted {
        Counted() { ++s_Census; }
        Counted(const Counted&) { ++s_Census; }
        Counted& operator=(const Counted&) = default;
        ~Counted() { ++s_Census; }
    };
    static inline uint64_t s_Census = 0;
    Counted m_Counted;

    std::optional<int> m_Depth;
    float m_Alpha = 1;
    std::optional<Vector2> m_Clip;
    Vector2 m_ClipCenter;
    Vector2 m_ClipOffset;
    Vector2 m_Softness;
    std::optional<int> m_Queue;
    bool m_Static = false;
    int m_DrawnQueue = kFirstQueue;

    REFLECT(Panel, Element, m_Depth, m_Alpha, m_Clip, m_ClipCenter, m_ClipOffset, m_Softness, m_Queue)
};

}  // namespace Engine
