#pragma once

#include <deque>
#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/renderers/EffectLook.h"
#include "engine/render/renderers/Renderer.h"

namespace Engine {

/// A band through points of the world that keeps its face to the camera. Width and colour blend along it, U runs
/// along it and V across. It needs no material.
class BandRenderer : public Renderer {
public:
    /// In world units, whatever the object's scale.
    void SetWidth(float start, float end);
    void SetColors(const Color& start, const Color& end);
    Color StartColor() const { return m_StartColor; }
    Color EndColor() const { return m_EndColor; }

protected:
    void AddBand(DrawList& list, std::span<const Vector3> points);
    const Material* FallbackMaterial() const override { return &EffectMaterial(m_Look, m_Additive); }

private:
    float m_StartWidth = 0.1f;
    float m_EndWidth = 0.1f;
    Color m_StartColor = Color::White;
    Color m_EndColor = Color::White;
    EffectLook m_Look = EffectLook::Beam;
    bool m_Additive = false;
    Mesh m_Band;

    REFLECT(BandRenderer, Renderer, m_StartWidth, m_EndWidth, m_StartColor, m_EndColor, m_Look, m_Additive)
};

/// A band through given points.
class LineRenderer final : public BandRenderer {
public:
    const std::vector<Vector3>& Positions() const { return m_Positions; }
    void SetPositions(std::vector<Vector3> positions) { m_Positions = std::move(positions); }
    int PositionCount() const { return static_cast<int>(m_Positions.size()); }
    void SetPositionCount(int count) { m_Positions.resize(count > 0 ? count : 0); }
    void SetPosition(int index, const Vector3& position) { m_Positions.at(index) = position; }
    /// Otherwise the points are local to the object.
    void SetUseWorldSpace(bool world) { m_UseWorldSpace = world; }

protected:
    void Submit(DrawList& list) override;

private:
    std::vector<Vector3> m_Positions;
    bool m_UseWorldSpace = true;

    REFLECT(LineRenderer, BandRenderer, m_Positions, m_UseWorldSpace)
};

/// A band that starts at its object and runs back through where that has been. Disabling it clears it.
class TrailRenderer final : public BandRenderer {
public:
    void Clear() { m_Points.clear(); }
    /// Of the whole recorded path.
    float Length() const;
    /// Seconds that a point stays; 0 keeps it until the trail is cleared.
    void SetLifetime(float seconds) { m_Lifetime = seconds; }
    /// Only so much of the path is drawn.
    float MaxLength() const { return m_MaxLength; }
    void SetMaxLength(float length) { m_MaxLength = length; }
    void SetEmitting(bool emitting) { m_Emitting = emitting; }

    void OnLateFrame() override;
    void OnDisabled() override;

protected:
    void Submit(DrawList& list) override;

private:
    struct Point {
        Vector3 position;
        float time = 0;
    };

    float m_Lifetime = 0.5f;
    float m_MinDistance = 0.01f;  ///< Between recorded points.
    float m_MaxLength = Math::MaxFloat;
    bool m_Emitting = true;
    float m_Clock = 0;
    std::deque<Point> m_Points;  ///< Newest first.

    REFLECT(TrailRenderer, BandRenderer, m_Lifetime, m_MinDistance, m_MaxLength, m_Emitting)
};

}  // namespace Engine
