#pragma once

#include <memory>

#include "engine/math/Curve.h"
#include "engine/render/Texture.h"
#include "engine/widgets/ImageWidget.h"
#include "src/Prelude.h"

namespace Korvex {

/// A textured strip along a curved centre line from a start point to an end point, whose thickness varies along its
/// length; the bands of the pitching timing gauge are made of it.
///
/// Progress t runs from 0 at the start to 1 at the end. The line is the straight segment lifted by the line curve;
/// the half-thickness is the width times the width curve. Filled, the strip covers 0 to the fill amount, or, with the
/// invert flag, 1 - fill to 1, so that a zone band is measured back from the end.
class UIOPitchingTiming3DGaugeTexture final : public Engine::ImageWidget {
public:
    using PostFill = Callback<void(UIOPitchingTiming3DGaugeTexture&, int, Engine::WidgetGeometry&)>;

    const Vector3& StartPosition() const { return m_vStart; }
    void SetStartPosition(const Vector3& value) { SetAndRedraw(m_vStart, value); }
    const Vector3& EndPosition() const { return m_vEnd; }
    void SetEndPosition(const Vector3& value) { SetAndRedraw(m_vEnd, value); }
    const Engine::Curve& LineCurve() const { return m_LineCurve; }
    void SetLineCurve(const Engine::Curve& curve);
    const Engine::Curve& WidthCurve() const { return m_WidthCurve; }
    void SetWidthCurve(const Engine::Curve& curve);
    float ScrollValue() const { return m_uvScrollValue; }
    void SetScrollValue(float value);
    int DivCount() const { return m_DivCount; }
    void SetDivCount(int value) { SetAndRedraw(m_DivCount, value); }
    float BandWidth() const { return m_Width; }
    void SetBandWidth(float value) { SetAndRedraw(m_Width, value); }

    float GetLineHeight(float t) const;
    Vector3 GetPointOnLineLocal(float t) const;
    Vector3 GetPointOnLine(float t) const;
    Vector3 GetPointOnDirectLine(float t) const;
    Vector3 EndPoint() const { return GetPointOnLine(1); }
    /// Midway along the band, 105 units above its start.
    Vector3 CenterPosition() const;
    /// Never below 4, though the strip itself may be thinner.
    float GetWidthOnLine(float t) const;
    /// The unit direction across the line at t; its y is never positive.
    Vector3 GetCrossLine(float t) const;

    std::shared_ptr<Engine::Texture> MainTexture() const override { return mTexture; }
    void SetMainTexture(std::shared_ptr<Engine::Texture> texture);
    /// Always the standard shader: one given is not kept.
    const Engine::Shader* GetShader() override { return nullptr; }
    void SetShader(const Engine::Shader* /*shader*/) override { MarkChanged(); }
    Vector2 PictureSize() const override;
    void SetPostFill(PostFill callback) { m_PostFill = std::move(callback); }

    /// Appends the strip, without the texture test and without the post-fill callback.
    void Fill(Engine::WidgetGeometry& geometry) const { SimpleFillEx(geometry); }
    void SimpleFillEx(Engine::WidgetGeometry& geometry) const;

protected:
    void OnFill(Engine::WidgetGeometry& geometry) override;

private:
    std::shared_ptr<Engine::Texture> mTexture;
    int m_DivCount = 10;
    float m_Width = 10;
    Engine::Curve m_WidthCurve;
    Engine::Curve m_LineCurve;
    Vector3 m_vStart{0, 0, 0};
    Vector3 m_vEnd{0, 0, 0};
    float m_uvScrollValue = 0;
    PostFill m_PostFill;

    REFLECT(UIOPitchingTiming3DGaugeTexture, Engine::ImageWidget, mTexture, m_DivCount, m_Width, m_WidthCurve,
            m_LineCurve, m_vStart, m_vEnd, m_uvScrollValue)
};

}  // namespace Korvex
