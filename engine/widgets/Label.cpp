/*
 * Lays out, measures and draws text. Setters that can alter the size drop the cached layout and
 * call `Resized`, while those that alter only the look ask for a redraw. `Layout` rebuilds on
 * demand, and measuring, link look-up and drawing all read its result. Line ranges in the layout
 * are indices into `m_Styled`, so the two are replaced together.
 */
#include "engine/widgets/Label.h"

#include "engine/render/display/Display.h"
#include "engine/widgets/draw/SharedSheet.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/Typeface.h"

namespace Engine {
namespace {

constexpr int kSmallestFontSize = 8;
constexpr int kLargestFontSize = 400;
constexpr float kUnderlineDrop = 0.18f;
constexpr float kUnderlineThickness = 0.06f;

// The lowest byte is the alpha: 0xff000080 is the colour 0xff0000 with an alpha of 128 / 255,
// about 0.5.
Color FromRgba(uint32_t rgba) {
    return Color::FromRgb(rgba >> 8, (rgba & 0xff) / 255.f);
}

}  // namespace

REGISTER(Label)

template <class T>
void Label::SetAndLayOut(T& field, const T& value) {
    if (field == value) return;
    field = value;
    // Has to come before `Resized`, which leads to measuring. The key that `Layout` checks holds
    // only text, font size and given size, so a change of font, spacing or overflow would
    // otherwise keep the old layout.
    m_Layout.reset();
    MarkChanged();
    Resized();
}

void Label::SetText(const std::string& text) {
    SetAndLayOut(m_Text, text);
}
void Label::SetFontSize(int size) {
    SetAndLayOut(m_FontSize, size);
}
void Label::SetFont(std::shared_ptr<Font> font) {
    SetAndLayOut(m_Font, font);
}
void Label::SetBold(bool bold) {
    SetAndLayOut(m_Bold, bold);
}
void Label::SetMarkup(bool markup) {
    SetAndLayOut(m_Markup, markup);
}
void Label::SetOverflow(Overflow overflow) {
    SetAndLayOut(m_Overflow, overflow);
}
void Label::SetMaxLines(int lines) {
    SetAndLayOut(m_Lines, lines);
}
void Label::SetSpacing(Vector2 spacing) {
    SetAndLayOut(m_Spacing, spacing);
}
void Label::SetAlign(TextAlign align) {
    SetAndRedraw(m_Align, align);
}
void Label::SetEffect(TextEffect effect) {
    SetAndRedraw(m_Effect, effect);
}
void Label::SetEffectColor(const Color& color) {
    SetAndRedraw(m_EffectColor, color);
}
void Label::SetEffectDistance(Vector2 distance) {
    SetAndRedraw(m_EffectDistance, distance);
}
void Label::SetGradient(bool gradient) {
    SetAndRedraw(m_Gradient, gradient);
}
void Label::SetGradientTop(const Color& color) {
    SetAndRedraw(m_GradientTop, color);
}
void Label::SetGradientBottom(const Color& color) {
    SetAndRedraw(m_GradientBottom, color);
}

bool Label::NoteKeyedChanges() {
    // Called for its side effect: if an animation wrote the text or the font size, the key no
    // longer matches and the rebuild sets `m_LayoutIsNew`.
    Layout();
    const bool laidOut = std::exchange(m_LayoutIsNew, false);
    return Widget::NoteKeyedChanges() || laidOut;
}

// Without a given size there is no box to keep to. Every other mode therefore implies a size,
// which `LocalRect` relies on when it dereferences it.
Overflow Label::GetOverflow() const {
    return GivenSize() ? m_Overflow : Overflow::ResizeFreely;
}

const TextLayout& Label::Layout() const {
    if (m_Layout && m_LaidOut == std::tie(m_Text, m_FontSize, GivenSize())) return *m_Layout;
    m_LaidOut = {m_Text, m_FontSize, GivenSize()};
    m_LayoutIsNew = true;
    m_Styled = ParseText(m_Text, m_Markup);
    return m_Layout.emplace(LayOut(m_Styled));
}

// Leaves the cache alone, so that `RasteriseAhead` can lay out a text that the label does not
// show.
TextLayout Label::LayOut(const StyledText& styled) const {
    const Overflow overflow = GetOverflow();
    const Vector2 box = GivenSize().value_or(Vector2());
    const auto face = [&](bool bold) { return m_Font ? &m_Font->Face(bold) : &Typeface::Standard(bold); };
    // The width is 0 only when resizing freely. A box narrower than a pixel counts as 1, so the
    // two cannot be mixed up.
    TextFormat format{face(m_Bold),
                      face(true),
                      Math::Clamp(m_FontSize, 1, kLargestFontSize),
                      overflow == Overflow::ResizeFreely ? 0 : Math::Max(1, Math::RoundToInt(box.x)),
                      Math::RoundToInt(m_Spacing.x),
                      Math::RoundToInt(m_Spacing.y)};
    TextLayout layout(styled.chars, format);

    const bool fixedHeight = overflow == Overflow::Shrink || overflow == Overflow::Clamp;
    // Reads the current `layout`, so its answer changes as the loop below shrinks the font. If the
    // box holds 5 lines and `m_Lines` is 3, it gives 3; an `m_Lines` of 0 or less sets no limit.
    const auto linesAllowed = [&] {
        const size_t byHeight = fixedHeight ? layout.LinesWithin(Math::RoundToInt(box.y)) : layout.lines.size();
        return m_Lines > 0 ? Math::Min(byHeight, static_cast<size_t>(m_Lines)) : byHeight;
    };
    // Each step lays out the whole text again, because a smaller font can break lines elsewhere. A
    // font at or below the smallest size is not shrunk.
    while (overflow == Overflow::Shrink && format.fontSize > kSmallestFontSize &&
           (layout.lines.size() > linesAllowed() || layout.Height() > box.y)) {
        --format.fontSize;
        layout = TextLayout(styled.chars, format);
    }
    // Cuts what is still too much, in any mode that has a limit on lines.
    layout.lines.resize(Math::Min(layout.lines.size(), linesAllowed()));
    return layout;
}

void Label::RasteriseAhead(const std::string& text) const {
    if (Display::Kind() == DisplayKind::None) return;
    const StyledText styled = ParseText(text, m_Markup);
    const TextLayout layout = LayOut(styled);
    SharedSheet& sheet = SharedSheet::Get();
    // Asks for the same faces, size and outline as `FillPass`; if they differed, the prepared
    // glyphs would not be the ones drawn.
    for (const Pass pass : {Pass::Effect, Pass::Letters}) {
        if (pass == Pass::Effect && m_Effect == TextEffect::None) continue;
        const float outline = EffectOutline(pass);
        for (const TextLine& line : layout.lines) {
            for (size_t i = line.begin; i < line.end; ++i) {
                const StyledChar& c = styled.chars[i];
                sheet.RasteriseAhead(*(c.bold ? layout.format.boldFace : layout.format.face), c.code,
                                     layout.format.fontSize, outline);
            }
        }
    }
}

Vector2 Label::PrintedSize() const {
    const TextLayout& layout = Layout();
    return Vector2(layout.Width(), layout.Height());
}

Rect Label::LocalRect() const {
    switch (GetOverflow()) {
        case Overflow::ResizeFreely: return RectOfSize(PrintedSize());
        case Overflow::ResizeHeight: return RectOfSize({GivenSize()->x, PrintedSize().y});
        default: return RectOfSize(*GivenSize());
    }
}

void Label::FitContent() {
    if (GetOverflow() == Overflow::ResizeFreely || GetOverflow() == Overflow::ResizeHeight) return;
    const Overflow overflow = m_Overflow;
    // Lifts the wrapping while the size is taken, so that the text is measured at its natural
    // width. The mode is put back afterwards.
    SetOverflow(Overflow::ResizeFreely);
    SetSize(Width(), Height());
    SetOverflow(overflow);
}

/// The top left of a line.
Vector2 Label::LineOrigin(size_t line, const Rect& area) const {
    const TextLayout& layout = Layout();
    const Vector2 pivot = PivotOffset(GetPivot());
    // The values 1, 2 and 3 give 0, 0.5 and 1, the share of the spare width left of the line.
    // Automatic takes that share from the pivot.
    const float across = m_Align == TextAlign::Automatic ? pivot.x : (static_cast<int>(m_Align) - 1) * 0.5f;
    // A text 60 high in an area of 100 with a pivot of 0.5 starts 20 below the top. Rounding down
    // keeps the offset whole.
    const float top = area.YMax() - Math::Floor((area.height - layout.Height()) * (1 - pivot.y));
    return {area.x + Math::Floor((area.width - layout.lines[line].width) * across),
            top - static_cast<float>(line) * layout.LinePitch()};
}

// An index past the end of its line gives a cell of no width behind the last character.
Rect Label::CharacterRect(size_t index) const {
    const TextLayout& layout = Layout();
    size_t row = layout.lines.size() - 1;
    while (row > 0 && layout.lines[row].begin > index) --row;
    const TextLine& line = layout.lines[row];
    Vector2 origin = LineOrigin(row, LocalRect());
    for (size_t i = line.begin; i < Math::Min(index, line.end); ++i) origin.x += layout.advances[i];
    const float size = layout.format.fontSize;
    return {origin.x, origin.y - size, index < line.end ? layout.advances[index] : 0, size};
}

std::string Label::LinkAt(Vector2 point) const {
    // Half the gap between lines: a pitch of 24 with a font size of 20 adds 2 above and below, so
    // that links have no dead stripes between rows.
    const float slack = (Layout().LinePitch() - PrintedFontSize()) * 0.5f;
    // Stops at the last line kept, so characters that were cut off cannot be hit.
    for (size_t i = 0; i < Layout().lines.back().end; ++i) {
        const int link = m_Styled.chars[i].link;
        if (link < 0) continue;
        const Rect cell = CharacterRect(i);
        if (Rect(cell.x, cell.y - slack, cell.width, cell.height + 2 * slack).Contains(point))
            return m_Styled.links[link];
    }
    return {};
}

std::shared_ptr<Texture> Label::MainTexture() const {
    return SharedSheet::Get().Sheet();
}

float Label::EffectOutline(Pass pass) const {
    const bool outlined = pass == Pass::Effect && m_Effect == TextEffect::Outline;
    return outlined ? Math::Max(Math::Abs(m_EffectDistance.x), Math::Abs(m_EffectDistance.y)) : 0;
}

void Label::OnFill(WidgetGeometry& geometry) {
    // Added before the letters, so that they come later in the geometry.
    if (m_Effect != TextEffect::None) FillPass(geometry, Pass::Effect);
    FillPass(geometry, Pass::Letters);
}

void Label::FillPass(WidgetGeometry& geometry, Pass pass) const {
    const TextLayout& layout = Layout();
    const int size = layout.format.fontSize;
    const bool effect = pass == Pass::Effect;
    const bool outlined = effect && m_Effect == TextEffect::Outline;
    const float outline = EffectOutline(pass);
    // The distance counts downwards while y goes up here, hence the minus. An outline surrounds
    // the glyph and is not shifted.
    const Vector2 shift = effect && !outlined ? Vector2(m_EffectDistance.x, -m_EffectDistance.y) : Vector2();
    const Rect area = LocalRect();
    SharedSheet& sheet = SharedSheet::Get();

    for (size_t row = 0; row < layout.lines.size(); ++row) {
        // From the top of the line down to its baseline, where glyph boxes and underlines are
        // placed from.
        const Vector2 origin = LineOrigin(row, area) + shift - Vector2(0, layout.Ascent());
        const float lineBottom = origin.y + layout.Ascent() - size;
        float pen = 0;
        for (size_t i = layout.lines[row].begin; i < layout.lines[row].end; pen += layout.advances[i++]) {
            const StyledChar& c = m_Styled.chars[i];
            // A colour given for the character itself wins over the label's, and the effect's
            // colour replaces both.
            const Color color = effect ? m_EffectColor : c.rgba ? FromRgba(*c.rgba) : OpaqueColor();
            const auto colorAt = [&](float y) {
                if (effect || !m_Gradient) return color;
                // Runs over the font's height, not the glyph's, so that all letters of a line
                // share one gradient: at size 20, a point 5 above the bottom is a quarter of the
                // way up.
                return color * Color::Lerp(m_GradientBottom, m_GradientTop, (y - lineBottom) / size);
            };
            const auto& glyph =
                sheet.Glyph(*(c.bold ? layout.format.boldFace : layout.format.face), c.code, size, outline);
            if (glyph.texture) {
                // Only the drawn position is rounded. The pen keeps its fractions, so rounding
                // errors do not add up along the line.
                const Rect box(glyph.box.Min() + origin + Vector2(Math::Round(pen), 0), glyph.box.Size());
                geometry.AddQuad(box, glyph.uv, colorAt(box.y), colorAt(box.YMax()));
            }
            if (c.underline) {
                // At size 20 the line is 2 thick and its lower edge lies 4 below the baseline.
                // Rounding the thickness up keeps it at 1 or more in small fonts.
                geometry.AddQuad({origin.x + pen, origin.y - Math::Round(size * kUnderlineDrop), layout.advances[i],
                                  Math::Ceil(size * kUnderlineThickness)},
                                 sheet.Solid().uv, color);
            }
        }
    }
}

}  // namespace Engine
