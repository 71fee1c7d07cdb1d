/*
 * Draws a band bent along a curve and answers questions about points on that same line. A point is
 * the straight line from start to end raised by the line curve, and GetCrossLine gives the
 * direction across it. OnFill has SimpleFillEx lay quads between neighbouring points, then lets an
 * optional callback alter the result. Drawing and queries share these functions, so caps and
 * cursors placed by progress stay on the drawn band.
 */
#include "src/match/input/pitching/gauge/UIOPitchingTiming3DGaugeTexture.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace Korvex {

REGISTER(UIOPitchingTiming3DGaugeTexture)

namespace {

/// Half the step over which the slope of the line is measured, as progress.
constexpr float kSlopeStep = 0.0002F;
/// The slope's run when the line stands exactly vertical.
constexpr float kVerticalRun = 0.00001F;
constexpr float kMinWidthOnLine = 4;
constexpr float kCenterHeight = 105;

}  // namespace

void UIOPitchingTiming3DGaugeTexture::SetLineCurve(const Engine::Curve& curve) {
    m_LineCurve = curve;
    MarkChanged();
}

void UIOPitchingTiming3DGaugeTexture::SetWidthCurve(const Engine::Curve& curve) {
    m_WidthCurve = curve;
    MarkChanged();
}

void UIOPitchingTiming3DGaugeTexture::SetScrollValue(float value) {
    m_uvScrollValue = value;
    MarkChanged();
}

void UIOPitchingTiming3DGaugeTexture::SetMainTexture(std::shared_ptr<Engine::Texture> texture) {
    // Setting the same texture again doesn't mark the widget as changed.
    if (texture == mTexture) return;
    mTexture = std::move(texture);
    MarkChanged();
}

Vector2 UIOPitchingTiming3DGaugeTexture::PictureSize() const {
    return mTexture ? Vector2(static_cast<float>(mTexture->Width()), static_cast<float>(mTexture->Height()))
                    : Vector2(0, 0);
}

float UIOPitchingTiming3DGaugeTexture::GetLineHeight(float t) const {
    return m_LineCurve.Evaluate(t);
}

Vector3 UIOPitchingTiming3DGaugeTexture::GetPointOnLineLocal(float t) const {
    return Vector3::Lerp(m_vStart, m_vEnd, t) + Vector3(0, GetLineHeight(t), 0);
}

Vector3 UIOPitchingTiming3DGaugeTexture::GetPointOnLine(float t) const {
    return Object().TransformPoint(GetPointOnLineLocal(t));
}

Vector3 UIOPitchingTiming3DGaugeTexture::GetPointOnDirectLine(float t) const {
    return Vector3::Lerp(m_vStart, m_vEnd, t);
}

Vector3 UIOPitchingTiming3DGaugeTexture::CenterPosition() const {
    // Ignores the line curve and the end's height: only x is halved, while y and z come from the
    // start. The result is local, unlike that of GetPointOnLine.
    return Vector3(m_vStart.x + (m_vEnd - m_vStart).x / 2, m_vStart.y + kCenterHeight, m_vStart.z);
}

float UIOPitchingTiming3DGaugeTexture::GetWidthOnLine(float t) const {
    // The floor applies to this query alone; the drawing below uses the bare product, so the band
    // can taper thinner than the width reported here.
    return std::max(m_Width * m_WidthCurve.Evaluate(t), kMinWidthOnLine);
}

// Returns a unit vector at right angles to the line. A level line gives (0, -1, 0) and a slope of
// 1 gives about (0.71, -0.71, 0). At either end the step is cut to one side, which shortens the
// run but still yields a slope.
Vector3 UIOPitchingTiming3DGaugeTexture::GetCrossLine(float t) const {
    const float t1 = std::min(t + kSlopeStep, 1.0F);
    const float t0 = std::max(t - kSlopeStep, 0.0F);
    const Vector3 d = GetPointOnLineLocal(t1) - GetPointOnLineLocal(t0);
    const float k = d.y / (d.x == 0 ? kVerticalRun : d.x);
    // (-1, -k) turned a quarter turn anticlockwise.
    return Vector3(k, -1, 0) / std::sqrt(1 + k * k);
}

void UIOPitchingTiming3DGaugeTexture::OnFill(Engine::WidgetGeometry& geometry) {
    if (!MainTexture()) return;
    // Taken before the fill, so the callback knows where this band's vertices begin among those
    // already in the geometry.
    const int offset = static_cast<int>(geometry.positions.size());
    SimpleFillEx(geometry);
    if (m_PostFill) m_PostFill(*this, offset, geometry);
}

void UIOPitchingTiming3DGaugeTexture::SimpleFillEx(Engine::WidgetGeometry& geometry) const {
    const int count = m_DivCount;
    const float e = static_cast<float>(count - 1);
    const float f = FillAmount();
    const float s = m_uvScrollValue;
    const bool invert = Invert();
    const bool filled = Type() == Engine::ImageType::Filled;
    // Applied to both sides of the line, so the drawn band is twice this value across.
    const auto width = [this](float t) { return m_Width * m_WidthCurve.Evaluate(t); };

    // An inverted band keeps its far end: with 20 divisions and a fill of 0.25, a is 15 and the
    // quads run from there to the end. Otherwise a filled band keeps its start, with b as the
    // filled length in divisions and n as that length rounded up.
    const int a = invert ? static_cast<int>(std::floor(static_cast<float>(count) - static_cast<float>(count) * f)) : 0;
    float b = static_cast<float>(count);
    int n = count;
    if (filled && !invert) {
        b = f * static_cast<float>(count) - static_cast<float>(a);
        n = static_cast<int>(std::ceil(b)) - a;
    }
    // Quad i joins point i - 1 to point i, so the first possible quad is 1. An empty fill returns
    // here, as does a single division, before anything is divided by e.
    const int first = std::max(a, 1);
    if (first >= n) return;

    const Color color = OpaqueColor();
    const bool flipped = GetFlip() == Engine::Flip::Horizontal || GetFlip() == Engine::Flip::Both;

    // The inverted band starts exactly at 1 - f instead of at a division, so its edge moves
    // smoothly with the fill. In the example above that is 0.75, and the first quad reaches 15/19.
    const float tInner = invert ? 1 - f : static_cast<float>(first - 1) / e;
    Vector3 innerA = GetPointOnLineLocal(tInner) + GetCrossLine(tInner) * width(tInner);
    Vector3 innerB = GetPointOnLineLocal(tInner) - GetCrossLine(tInner) * width(tInner);
    for (int i = first; i < n; ++i) {
        const float ti = static_cast<float>(i) / e;
        const Vector3 c = GetCrossLine(ti);
        const bool partial = b - static_cast<float>(i) < 1;
        const float tOuter = partial ? b / e : ti;
        const Vector3 point = GetPointOnLineLocal(tOuter);
        const float half = width(tOuter);
        const Vector3 outerA = point + c * half;
        const Vector3 outerB = point - c * half;
        // The texture coordinates below follow this corner order, with 1 on the A edge and 0 on
        // the B edge; change both together.
        geometry.positions.insert(geometry.positions.end(), {outerA, innerA, innerB, outerB});

        float u1 = ti;
        float u0 = static_cast<float>(i - 1) / e;
        if (flipped) {
            // Flipped, u falls along the band: with 20 divisions fully drawn, the first quad runs
            // from 1 to 0.95.
            const int m = n - i;
            u1 = static_cast<float>(m) / static_cast<float>(count);
            u0 = static_cast<float>(m + 1) / static_cast<float>(count);
        }
        if (partial) u1 = u0 + (b - static_cast<float>(i)) / e;
        geometry.uvs.insert(geometry.uvs.end(),
                            {Vector2(u1 + s, 1), Vector2(u0 + s, 1), Vector2(u0 + s, 0), Vector2(u1 + s, 0)});
        geometry.colors.insert(geometry.colors.end(), {color, color, color, color});
        // The outer edge becomes the next quad's inner edge, so neighbouring quads meet without a
        // gap.
        innerA = outerA;
        innerB = outerB;
    }
}

}  // namespace Korvex
