/*
 * Turns each collider's settings and its object's transform into a collision shape in world space,
 * which casts and bounds then use. `Shape` keeps the last one built and asks the subclass for
 * another only when the transform's version or a setting has changed. Enabling and disabling add
 * the collider to the physics world and take it out.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

// The column is where the axis ends up, so its length is the scale, positive even for a mirrored
// object.
float ScaleAlong(const Matrix4& matrix, int axis) {
    return matrix.Column(axis).XYZ().Length();
}

}  // namespace

REGISTER(PhysicsMaterial, Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider)

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnabled() {
    PhysicsWorld::Get().colliders.Add(*this);
}

void Collider::OnDisabled() {
    PhysicsWorld::Get().colliders.Remove(*this);
    // Forgets the overlaps without raising `OnTriggerExit` here.
    m_Overlapping.clear();
}

void Collider::SetMaterial(std::shared_ptr<PhysicsMaterial> material) {
    m_Material = std::move(material);
    // The new material may be shared, so the next `OwnMaterial` has to copy it first.
    m_OwnsMaterial = false;
}

PhysicsMaterial& Collider::OwnMaterial() {
    if (!std::exchange(m_OwnsMaterial, true)) {
        m_Material = std::make_shared<PhysicsMaterial>(m_Material ? *m_Material : PhysicsMaterial());
    }
    return *m_Material;
}

Bounds Collider::GetBounds() const {
    return Shape().GetBounds();
}

std::optional<CastHit> Collider::Raycast(const Ray& ray, float length) {
    // A radius of 0 makes the sweep a plain ray.
    const std::optional<Sweep> sweep = PhysicsWorld::MakeSweep(ray.origin, 0.0f, ray.direction, length);
    return sweep && IsActiveAndEnabled() ? PhysicsWorld::Cast(*this, *sweep) : std::nullopt;
}

// Although const, this may replace the cached shape, so a reference from an earlier call mustn't
// be kept across a move or a changed setting.
const CollisionShape& Collider::Shape() const {
    const uint64_t version = Object().TransformVersion();
    if (m_ShapeIsStale || version != m_ShapeVersion) {
        m_Shape = BuildShape(Object().LocalToWorld());
        m_ShapeVersion = version;
        m_ShapeIsStale = false;
    }
    return *m_Shape;
}

std::unique_ptr<CollisionShape> BoxCollider::BuildShape(const Matrix4& toWorld) const {
    // A size of 2 under a scale of 3 gives a half axis 3 long, turned with the object.
    const auto halfAxis = [&](int axis) { return toWorld.Column(axis).XYZ() * (m_Size[axis] * 0.5f); };
    return CollisionShape::Box(toWorld.MultiplyPoint(m_Center), {halfAxis(0), halfAxis(1), halfAxis(2)});
}

std::unique_ptr<CollisionShape> SphereCollider::BuildShape(const Matrix4& toWorld) const {
    const Vector3 center = toWorld.MultiplyPoint(m_Center);
    const float scale = std::max({ScaleAlong(toWorld, 0), ScaleAlong(toWorld, 1), ScaleAlong(toWorld, 2)});
    // A capsule whose two ends coincide is a sphere.
    return CollisionShape::Capsule(center, center, m_Radius * scale);
}

std::unique_ptr<CollisionShape> CapsuleCollider::BuildShape(const Matrix4& toWorld) const {
    const Vector3 center = toWorld.MultiplyPoint(m_Center);
    const float radius = m_Radius * std::max(ScaleAlong(toWorld, 0), ScaleAlong(toWorld, 2));
    // Height 2 and radius 0.5 put the cap centres 0.5 from the middle. A height below twice the
    // radius gives 0, and so a sphere.
    const float reach = std::max(m_Height * ScaleAlong(toWorld, 1) * 0.5f - radius, 0.0f);
    const Vector3 toCap = toWorld.MultiplyVector(Vector3::Up).Normalized() * reach;
    return CollisionShape::Capsule(center - toCap, center + toCap, radius);
}

std::unique_ptr<CollisionShape> MeshCollider::BuildShape(const Matrix4& toWorld) const {
    std::vector<CollisionShape::Triangle> triangles;
    // Without a mesh the loop doesn't run and the surface has no triangles.
    for (int subMesh = 0; m_Mesh && subMesh < m_Mesh->SubMeshCount(); ++subMesh) {
        const Mesh::Indices& indices = m_Mesh->Triangles(subMesh);
        const auto corner = [&](size_t i) { return toWorld.MultiplyPoint(m_Mesh->Vertices().at(indices[i]).position); };
        // One or two indices left over at the end are ignored.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
        }
    }
    return CollisionShape::Surface(triangles);
}

}  // namespace Engine
