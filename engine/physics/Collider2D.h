#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A flat shape in the world's x-y plane. One that is disabled, or on an inactive object, touches nothing.
class Collider2D : public Component {
public:
    const Vector2& Offset() const { return m_Offset; }
    void SetOffset(const Vector2& offset) { m_Offset = offset; }

    bool IsTouching(const Collider2D& other) const;
    bool OverlapPoint(const Vector2& point) const;
    /// How far along the line, from 0 to 1, it first meets the shape: 0 when it starts inside.
    std::optional<float> Linecast(const Vector2& from, const Vector2& to) const;

    /// Every point within `radius` of a polygon, which may be a single point.
    struct Outline {
        std::vector<Vector2> points;
        float radius = 0.0f;
    };

protected:
    /// In local space, without the offset.
    virtual Outline LocalOutline() const = 0;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    Outline WorldOutline() const;

    Vector2 m_Offset;

    REFLECT(Collider2D, Component, m_Offset)
};

class BoxCollider2D final : public Collider2D {
public:
    const Vector2& Size() const { return m_Size; }
    void SetSize(const Vector2& size) { m_Size = size; }

private:
    Outline LocalOutline() const override;

    Vector2 m_Size = Vector2::One;

    REFLECT(BoxCollider2D, Collider2D, m_Size)
};

class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }

private:
    Outline LocalOutline() const override { return {{Vector2::Zero}, m_Radius}; }

    float m_Radius = 0.5f;

    REFLECT(CircleCollider2D, Collider2D, m_Radius)
};

class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vector2> points) { m_Points = std::move(points); }

private:
    Outline LocalOutline() const override { return {m_Points}; }

    std::vector<Vector2> m_Points;

    REFLECT(PolygonCollider2D, Collider2D, m_Points)
};

struct CastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;
    float fraction = 0.0f;
};

namespace Physics2D {

/// The first enabled 2D collider on the line, which is one that the line starts inside if there is any.
std::optional<CastHit2D> Linecast(const Vector2& from, const Vector2& to, int layerMask = Physics::AllLayers);

}  // namespace Physics2D
}  // namespace Engine
