#pragma once

#include "engine/widgets/Widget.h"

namespace Engine {

/// How a picture covers its widget. Sliced keeps the borders unstretched, and is Simple for a picture without any.
NAMED_ENUM(ImageType, int, Simple, Sliced, Tiled, Filled)
NAMED_ENUM(FillDirection, int, Horizontal, Vertical, Radial)
NAMED_ENUM(Flip, int, None, Horizontal, Vertical, Both)

/// The unstretched edges of a picture, in its pixels.
struct Border {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

/// Base of the widgets that show one picture.
class ImageWidget : public Widget {
public:
    ImageType Type() const { return m_Type; }
    void SetType(ImageType type);
    Flip GetFlip() const { return m_Flip; }
    void SetFlip(Flip flip);

    /// How much of a Filled picture shows: from the left, from the bottom or clockwise from the top, unless inverted.
    float FillAmount() const { return m_Fill; }
    void SetFillAmount(float amount);
    FillDirection GetFillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection direction);
    bool Invert() const { return m_Invert; }
    void SetInvert(bool invert);

    /// In pixels; zero without a picture.
    virtual Vector2 PictureSize() const = 0;
    /// Takes the picture's size, and scale one.
    void FitContent() override;

protected:
    Vector2 NaturalSize() const override;
    bool NoteKeyedChanges() override;
    /// Covers the widget with the `uv` part of its texture.
    void FillImage(WidgetGeometry& geometry, Rect uv, Border border) const;

private:
    ImageType m_Type = ImageType::Sliced;
    Flip m_Flip = Flip::None;
    float m_Fill = 1;
    FillDirection m_FillDirection = FillDirection::Horizontal;
    bool m_Invert = false;

    float m_DrawnFill = 1;

    REFLECT(ImageWidget, Widget, m_Type, m_Flip, m_Fill, m_FillDirection, m_Invert)
};

}  // namespace Engine
