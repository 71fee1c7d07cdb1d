#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/widgets/Element.h"

namespace Engine {

class Material;
struct Shader;
class Texture;

NAMED_ENUM(Pivot, int, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// (0, 0) for the bottom left to (1, 1) for the top right.
Vector2 PivotOffset(Pivot pivot);

/// Quads in a widget's own space, four corners each, going round.
struct WidgetGeometry {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;

    void AddQuad(const Rect& rect, const Rect& uv, const Color& bottom, const Color& top);
    void AddQuad(const Rect& rect, const Rect& uv, const Color& color) { AddQuad(rect, uv, color, color); }
};

/// A rectangle of whole units on a panel. On its own it draws nothing and serves as a touch area, an anchor target or
/// a group to fade. Widgets are drawn by depth, and at equal depth in the order of the object tree.
class Widget : public Element {
public:
    int Width() const;
    int Height() const;
    Vector2 Size() const;
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);
    /// Takes the size of what it shows.
    virtual void FitContent() {}

    Pivot GetPivot() const { return m_Pivot; }
    /// The widget stays where it is; its object moves to the new pivot.
    void SetPivot(Pivot pivot);
    Rect LocalRect() const override;

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color);
    float Alpha() const override { return m_Color.a; }
    void SetAlpha(float alpha) override {
        if (alpha != m_Color.a) NoteChange();
        m_Color.a = alpha;
    }

    int Depth() const { return m_Depth; }
    void SetDepth(int depth) {
        if (depth != m_Depth) NoteChange();
        m_Depth = depth;
    }

    /// The part of the rectangle that is drawn, in fractions of it. Progress bars set it.
    void SetDrawRegion(const Rect& region);

    /// Whether it takes presses: its collider. Unless set, it does when its object has a PointerTarget.
    bool Touchable() const;
    void SetTouchable(bool touchable) { m_Touch = touchable; }
    /// True when it takes presses or has been switched off from taking them.
    bool HasTouchArea() const { return m_Touch.has_value() || Touchable(); }
    Rect TouchRect() const;

    /// The nearest panel at or above its object.
    Ref<Panel> GetPanel() const;
    /// Enabled, not transparent, on an enabled panel and not wholly clipped away.
    bool IsVisible() const;
    /// The queue it was last drawn at, or 0. Asking leaves room for meshes between this widget and the next.
    int RenderQueue();

    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }
    /// Replaces the standard material. Such a widget is drawn on its own.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }
    /// Shifts where the "_MaskTex" of its material is read.
    void SetMaskOffset(Vector2 offset) { m_MaskOffset = offset; }
    Vector2 MaskOffset() const { return m_MaskOffset; }
    virtual const Shader* GetShader() { return m_Shader; }
    virtual void SetShader(const Shader* shader) { m_Shader = shader; }

    /// Whether it is moved to the nearest whole pixel when drawn at its own size, to stay sharp.
    virtual bool SnapsToPixels() const { return false; }
    /// Has the geometry built again before it is next drawn.
    void MarkChanged() { m_GeometryStamp = 0; }

protected:
    /// Appends what the widget draws. Colours are opaque unless they mean otherwise: alpha is applied later.
    virtual void OnFill(WidgetGeometry&) {}
    /// Whether a field that animations write directly has changed since the last call.
    virtual bool NoteKeyedChanges();
    void Place(const Rect& rect) override;

    template <class T>
    void SetAndRedraw(T& field, const T& value) {
        if (field != value) MarkChanged();
        field = value;
    }

    Color OpaqueColor() const { return {m_Color.r, m_Color.g, m_Color.b, 1}; }
    Rect DrawRect() const;
    /// The size that content or code has given it.
    const std::optional<Vector2>& GivenSize() const { return m_Size; }
    Rect RectOfSize(Vector2 size) const;
    /// The size it has until it is given one.
    virtual Vector2 NaturalSize() const { return {100, 100}; }

private:
    friend class WidgetRenderer;

    std::optional<Vector2> m_Size;
    Pivot m_Pivot = Pivot::Center;
    Color m_Color{1, 1, 1, 1};
    int m_Depth = 0;
    std::optional<bool> m_Touch;
    int m_TouchMargin = 0;  ///< Grows the touch area on every side.
    std::shared_ptr<Material> m_Material;

    const Shader* m_Shader = nullptr;
    std::shared_ptr<Material> m_ShaderMaterial;
    Rect m_DrawRegion{0, 0, 1, 1};
    WidgetGeometry m_Geometry;
    unsigned m_GeometryStamp = 0;
    int m_RenderQueue = 0;
    bool m_EndsBatch = false;
    std::pair<Rect, Color> m_DrawnLook;
    Vector2 m_MaskOffset;

    REFLECT(Widget, Element, m_Size, m_Pivot, m_Color, m_Depth, m_Touch, m_TouchMargin, m_Material)
};

/// The box around the enabled widgets at and beneath `root`, in the space of `space`. Empty without any.
std::optional<Rect> WidgetBounds(Ref<SceneObject> space, Ref<SceneObject> root, Inactive inactive = Inactive::Skip);

}  // namespace Engine
