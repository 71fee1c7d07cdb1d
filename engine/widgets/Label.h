#pragma once

#include <string>

#include "engine/widgets/Widget.h"
#include "engine/widgets/text/TextLayout.h"

namespace Engine {

class Font;

/// What happens to text that does not fit. Shrink wraps and makes the letters smaller; Clamp wraps and cuts;
/// ResizeFreely takes the text's size; ResizeHeight wraps and takes its height. A label with no size resizes freely.
NAMED_ENUM(Overflow, int, Shrink, Clamp, ResizeFreely, ResizeHeight)
/// Automatic follows the pivot.
NAMED_ENUM(TextAlign, int, Automatic, Left, Center, Right)
NAMED_ENUM(TextEffect, int, None, Shadow, Outline)

/// Text with [rrggbb], [-], [b], [u] and [url=...] markup. Its size is right as soon as the text is set.
class Label : public Widget {
public:
    const std::string& Text() const { return m_Text; }
    void SetText(const std::string& text);

    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    /// None is the standard font.
    const std::shared_ptr<Font>& GetFont() const { return m_Font; }
    void SetFont(std::shared_ptr<Font> font);
    void SetBold(bool bold);
    void SetMarkup(bool markup);

    Overflow GetOverflow() const;
    void SetOverflow(Overflow overflow);
    TextAlign Align() const { return m_Align; }
    void SetAlign(TextAlign align);
    /// 0 is any number.
    int MaxLines() const { return m_Lines; }
    void SetMaxLines(int lines);
    /// Extra room between characters and between lines.
    Vector2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing);

    TextEffect Effect() const { return m_Effect; }
    void SetEffect(TextEffect effect);
    const Color& EffectColor() const { return m_EffectColor; }
    void SetEffectColor(const Color& color);
    /// A shadow's offset, rightward and downward; the larger of the two is an outline's width.
    Vector2 EffectDistance() const { return m_EffectDistance; }
    void SetEffectDistance(Vector2 distance);

    bool HasGradient() const { return m_Gradient; }
    void SetGradient(bool gradient);
    const Color& GradientTop() const { return m_GradientTop; }
    void SetGradientTop(const Color& color);
    const Color& GradientBottom() const { return m_GradientBottom; }
    void SetGradientBottom(const Color& color);

    /// The room that the text takes as it is laid out.
    Vector2 PrintedSize() const;
    /// The font size after shrinking.
    int PrintedFontSize() const { return Layout().format.fontSize; }
    int LineCount() const { return static_cast<int>(Layout().lines.size()); }
    /// The cell of a character in the label's own space; at the text's length, an empty one after the last.
    Rect CharacterRect(size_t index) const;
    /// The address of the [url=...] at a point of the label's own space, or the empty text.
    std::string LinkAt(Vector2 point) const;

    /// Rasterises ahead the glyphs that the label would draw for `text`, laid out as its own text is, so that the frame
    /// that first shows that text only places them on the shared sheet, where they would have gone without this. What
    /// the label shows does not change. Without a display nothing is drawn, so nothing is rasterised.
    void RasteriseAhead(const std::string& text) const;

    bool SnapsToPixels() const override { return true; }
    void FitContent() override;
    Rect LocalRect() const override;
    std::shared_ptr<Texture> MainTexture() const override;

protected:
    void OnFill(WidgetGeometry& geometry) override;
    bool NoteKeyedChanges() override;

private:
    enum class Pass { Effect, Letters };

    template <class T>
    void SetAndLayOut(T& field, const T& value);

    const TextLayout& Layout() const;
    /// The layout of styled text in this label's font, size and overflow.
    TextLayout LayOut(const StyledText& styled) const;
    /// The outline width that a pass draws its glyphs with.
    float EffectOutline(Pass pass) const;
    Vector2 LineOrigin(size_t line, const Rect& area) const;
    void FillPass(WidgetGeometry& geometry, Pass pass) const;

    std::string m_Text;
    int m_FontSize = 28;
    std::shared_ptr<Font> m_Font;
    bool m_Bold = true;
    bool m_Markup = true;
    Overflow m_Overflow = Overflow::Shrink;
    TextAlign m_Align = TextAlign::Automatic;
    int m_Lines = 0;
    Vector2 m_Spacing;
    TextEffect m_Effect = TextEffect::None;
    Color m_EffectColor{0, 0, 0, 0.6f};
    Vector2 m_EffectDistance{0, 2};
    bool m_Gradient = false;
    Color m_GradientTop{1, 1, 1, 1};
    Color m_GradientBottom{0.75f, 0.75f, 0.75f, 1};

    mutable StyledText m_Styled;
    mutable std::optional<TextLayout> m_Layout;
    mutable std::tuple<std::string, int, std::optional<Vector2>> m_LaidOut;  ///< Text, font size and size.
    mutable bool m_LayoutIsNew = false;

    REFLECT(Label, Widget, m_Text, m_FontSize, m_Font, m_Bold, m_Markup, m_Overflow, m_Align, m_Lines, m_Spacing,
            m_Effect, m_EffectColor, m_EffectDistance, m_Gradient, m_GradientTop, m_GradientBottom)
};

}  // namespace Engine
