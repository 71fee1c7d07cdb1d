#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace Engine {

class CollisionShape;
class Mesh;
class PhysicsMaterial;

/// A shape that casts can hit. It follows its object's transform and lies on its object's layer.
class Collider : public Component {
public:
    /// Raised after a fixed step in which this collider began or ceased to overlap another, where one of the two is
    /// a trigger. Meshes count as their convex hulls here. Only colliders with a listener are tested.
    Event<Ref<Collider>> OnTriggerEnter;
    Event<Ref<Collider>> OnTriggerExit;

    Collider();
    ~Collider() override;

    /// Bodies pass through a trigger.
    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool trigger) { m_IsTrigger = trigger; }

    /// May be empty, and may be shared with other colliders.
    const std::shared_ptr<PhysicsMaterial>& SharedMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<PhysicsMaterial> material);
    /// A material of this collider alone, for changing: the first call copies the shared one or makes a new one.
    PhysicsMaterial& OwnMaterial();

    /// In world space, whether or not the collider is enabled.
    Bounds GetBounds() const;
    /// A cast against this collider alone; a disabled one is not hit.
    std::optional<CastHit> Raycast(const Ray& ray, float length = Physics::Unlimited);
    /// The geometry where the object is now.
    const CollisionShape& Shape() const;

protected:
    virtual std::unique_ptr<CollisionShape> BuildShape(const Matrix4& toWorld) const = 0;
    /// Sets a field that the shape is built from.
    template <class T>
    void Reshape(T& field, const T& value) {
        field = value;
        m_ShapeIsStale = true;
        ++m_Reshapes;
    }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;

    bool m_IsTrigger = false;
    std::shared_ptr<PhysicsMaterial> m_Material;
    bool m_OwnsMaterial = false;
    std::vector<Ref<Collider>> m_Overlapping;
    mutable std::unique_ptr<CollisionShape> m_Shape;
    mutable uint64_t m_ShapeVersion = 0;
    mutable bool m_ShapeIsStale = true;
    uint64_t m_Reshapes = 0;

    REFLECT(Collider, Component, m_IsTrigger, m_Material)
};

class BoxCollider final : public Collider {
public:
    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center) { Reshape(m_Center, center); }
    const Vector3& Size() const { return m_Size; }
    void SetSize(const Vector3& size) { Reshape(m_Size, size); }

private:
    std::unique_ptr<CollisionShape> BuildShape(const Matrix4& toWorld) const override;

    Vector3 m_Center;
    Vector3 m_Size = Vector3::One;

    REFLECT(BoxCollider, Collider, m_Center, m_Size)
};

/// Stays round: its radius grows with the largest of the object's scales.
class SphereCollider final : public Collider {
public:
    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center) { Reshape(m_Center, center); }
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { Reshape(m_Radius, radius); }

private:
    std::unique_ptr<CollisionShape> BuildShape(const Matrix4& toWorld) const override;

    Vector3 m_Center;
    float m_Radius = 0.5f;

    REFLECT(SphereCollider, Collider, m_Center, m_Radius)
};

/// Stands along the object's y axis. The height includes both caps.
class CapsuleCollider final : public Collider {
public:
    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center) { Reshape(m_Center, center); }
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { Reshape(m_Radius, radius); }
    float Height() const { return m_Height; }
    void SetHeight(float height) { Reshape(m_Height, height); }

private:
    std::unique_ptr<CollisionShape> BuildShape(const Matrix4& toWorld) const override;

    Vector3 m_Center;
    float m_Radius = 0.5f;
    float m_Height = 2.0f;

    REFLECT(CapsuleCollider, Collider, m_Center, m_Radius, m_Height)
};

/// The triangles of a mesh, hit from both sides. Moving one costs a rebuild, so large ones should stand still.
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    /// Call it again after editing the mesh.
    void SetMesh(const std::shared_ptr<Mesh>& mesh) { Reshape(m_Mesh, mesh); }

private:
    std::unique_ptr<CollisionShape> BuildShape(const Matrix4& toWorld) const override;

    std::shared_ptr<Mesh> m_Mesh;

    REFLECT(MeshCollider, Collider, m_Mesh)
};

}  // namespace Engine
