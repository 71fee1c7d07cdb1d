/*
 * Turns one picture into quads that cover its widget. `FillImage` describes each axis as an
 * `AxisSpan`, mirrors it for a flip, cuts it into strips according to the type and adds a quad for
 * each pair of row and column. Only the radial fill builds its geometry by itself.
 */
#include "engine/widgets/ImageWidget.h"

namespace Engine {
namespace {

constexpr int kMostTiles = 64;  // along one axis

/// A stretch of one axis: where it is drawn and which part of the picture it shows.
struct Strip {
    float from, to, uvFrom, uvTo;
};

/// One axis of a picture and of the rectangle that it covers.
struct AxisSpan {
    Strip whole;
    float pixels;
    float startBorder;
    float endBorder;

    // Only the picture turns around, not the place where it is drawn. The borders swap as well,
    // since the left edge now shows what was the right one.
    void Mirror() {
        std::swap(whole.uvFrom, whole.uvTo);
        std::swap(startBorder, endBorder);
    }

    // Counts from the end that is drawn first: pixel 25 of 100 is 0.25 for a range of 0 to 1, and
    // 0.75 once mirrored.
    float UvAt(float pixel) const { return Math::LerpUnclamped(whole.uvFrom, whole.uvTo, pixel / pixels); }

    Strip Part(float from, float to) const {
        return {Math::Lerp(whole.from, whole.to, from), Math::Lerp(whole.from, whole.to, to),
                Math::Lerp(whole.uvFrom, whole.uvTo, from), Math::Lerp(whole.uvFrom, whole.uvTo, to)};
    }

    std::vector<Strip> Sliced() const {
        if (startBorder + endBorder <= 0) return {whole};
        // Borders of 20 and 20 in a width of 30 give 0.75, so each is drawn 15 wide and the middle
        // has no width. They still show their full part of the picture, only squashed.
        const float squeeze = Math::Min(1.f, (whole.to - whole.from) / (startBorder + endBorder));
        const float innerFrom = whole.from + startBorder * squeeze;
        const float innerTo = whole.to - endBorder * squeeze;
        return {{whole.from, innerFrom, whole.uvFrom, UvAt(startBorder)},
                {innerFrom, innerTo, UvAt(startBorder), UvAt(pixels - endBorder)},
                {innerTo, whole.to, UvAt(pixels - endBorder), whole.uvTo}};
    }

    std::vector<Strip> Tiled() const {
        // Tiles grow rather than exceed the limit: a 10 pixel picture across 1000 is drawn in
        // tiles of 15.625.
        const float tile = Math::Max(pixels, (whole.to - whole.from) / kMostTiles);
        std::vector<Strip> strips;
        for (float from = whole.from; from < whole.to; from += tile) {
            const float length = Math::Min(tile, whole.to - from);
            // The last tile is cut, not squashed: 30 pixels across 100 leave a strip of 10 that
            // shows a third of the picture.
            strips.push_back({from, from + length, whole.uvFrom, UvAt(length / tile * pixels)});
        }
        return strips;
    }
};

/// A pie from twelve o'clock, as one flattened quad for each eighth of the turn.
void FillRadial(WidgetGeometry& geometry, const Strip& x, const Strip& y, float amount, bool anticlockwise,
                const Color& color) {
    const auto addPoint = [&](Vector2 fromCenter) {
        const Vector2 t = fromCenter * 0.5f + Vector2(0.5f, 0.5f);
        geometry.positions.emplace_back(Math::Lerp(x.from, x.to, t.x), Math::Lerp(y.from, y.to, t.y));
        geometry.uvs.emplace_back(Math::Lerp(x.uvFrom, x.uvTo, t.x), Math::Lerp(y.uvFrom, y.uvTo, t.y));
        geometry.colors.push_back(color);
    };
    // Projects a direction onto the edge of a square from -1 to 1: a turn of 0 gives (0, 1), 0.125
    // gives (1, 1) and 0.25 gives (1, 0).
    const auto onEdge = [&](float turn) {
        const Vector2 ray(Math::Sin(turn * 2 * Math::Pi) * (anticlockwise ? -1 : 1), Math::Cos(turn * 2 * Math::Pi));
        return ray / Math::Max(Math::Abs(ray.x), Math::Abs(ray.y));
    };
    constexpr float kEighth = 0.125f;
    // Corners fall on odd eighths, so no slice cuts across one. An amount of 0.3 gives slices that
    // end at 0.125, 0.25 and 0.3; an amount of 0 gives none.
    for (float turn = 0; turn < amount; turn += kEighth) {
        for (const Vector2 point : {Vector2(), onEdge(turn), onEdge(Math::Min(turn + kEighth, amount)), Vector2()}) {
            addPoint(point);
        }
    }
}

}  // namespace

REGISTER(ImageWidget)

void ImageWidget::SetType(ImageType type) {
    SetAndRedraw(m_Type, type);
}
void ImageWidget::SetFlip(Flip flip) {
    SetAndRedraw(m_Flip, flip);
}
void ImageWidget::SetFillAmount(float amount) {
    SetAndRedraw(m_Fill, Math::Clamp01(amount));
}
void ImageWidget::SetFillDirection(FillDirection direction) {
    SetAndRedraw(m_FillDirection, direction);
}
void ImageWidget::SetInvert(bool invert) {
    SetAndRedraw(m_Invert, invert);
}

bool ImageWidget::NoteKeyedChanges() {
    // An animation writes `m_Fill` without the setter, so it is compared with the value last seen
    // here. The base is called first below, so that its own check is not skipped when the fill has
    // changed.
    const bool refilled = std::exchange(m_DrawnFill, m_Fill) != m_Fill;
    return Widget::NoteKeyedChanges() || refilled;
}

Vector2 ImageWidget::NaturalSize() const {
    const Vector2 size = PictureSize();
    return size == Vector2() ? Widget::NaturalSize() : size;
}

void ImageWidget::FitContent() {
    const Vector3 scale = Object().LocalScale();
    // Keeping the signs leaves a mirrored widget mirrored.
    Object().SetLocalScale({Math::Sign(scale.x), Math::Sign(scale.y), 1});
    const Vector2 size = PictureSize();
    if (size != Vector2()) SetSize(Math::RoundToInt(size.x), Math::RoundToInt(size.y));
}

void ImageWidget::FillImage(WidgetGeometry& geometry, Rect uv, Border border) const {
    const Rect rect = DrawRect();
    // At least one pixel, because `UvAt` divides by it.
    const Vector2 pixels = Vector2::Max(PictureSize(), Vector2::One);
    AxisSpan x{{rect.x, rect.XMax(), uv.x, uv.XMax()}, pixels.x, float(border.left), float(border.right)};
    AxisSpan y{{rect.y, rect.YMax(), uv.y, uv.YMax()}, pixels.y, float(border.bottom), float(border.top)};
    if (m_Flip == Flip::Horizontal || m_Flip == Flip::Both) x.Mirror();
    if (m_Flip == Flip::Vertical || m_Flip == Flip::Both) y.Mirror();

    std::vector<Strip> columns{x.whole};
    std::vector<Strip> rows{y.whole};
    const float fill = Math::Clamp01(m_Fill);
    // Cuts position and picture alike, so the picture is uncovered rather than squeezed. A fill of
    // 0.25 covers 0 to 0.25, or 0.75 to 1 if inverted.
    const auto filled = [&](const AxisSpan& span) { return m_Invert ? span.Part(1 - fill, 1) : span.Part(0, fill); };
    if (m_Type == ImageType::Sliced) {
        columns = x.Sliced();
        rows = y.Sliced();
    } else if (m_Type == ImageType::Tiled) {
        columns = x.Tiled();
        rows = y.Tiled();
    } else if (m_Type == ImageType::Filled) {
        switch (m_FillDirection) {
            case FillDirection::Horizontal: columns = {filled(x)}; break;
            case FillDirection::Vertical: rows = {filled(y)}; break;
            case FillDirection::Radial: return FillRadial(geometry, x.whole, y.whole, fill, m_Invert, OpaqueColor());
        }
    }
    for (const Strip& row : rows) {
        for (const Strip& column : columns) {
            // Drops strips without extent, such as a squeezed-out middle or a fill of 0.
            if (column.to <= column.from || row.to <= row.from) continue;
            geometry.AddQuad(Rect::MinMax(column.from, row.from, column.to, row.to),
                             Rect::MinMax(column.uvFrom, row.uvFrom, column.uvTo, row.uvTo), OpaqueColor());
        }
    }
}

}  // namespace Engine
