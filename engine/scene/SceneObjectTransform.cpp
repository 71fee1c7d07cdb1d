// World values are worked out from the local ones whenever they are read. Trees are shallow and far more local values
// are written (by animation) than world values read, so that is cheaper than keeping a cache valid.

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

float DivideOrZero(float value, float divisor) {
    return divisor != 0 ? value / divisor : 0;
}

bool IsFiniteNonZero(float value) {
    return value != 0 && std::isfinite(value);
}

/// `rotation * point`. An identity rotation, with or without signed zeros, adds only zeros to each coordinate, so that
/// a finite coordinate other than zero comes back bit for bit: most objects above a bone are not turned at all.
Vector3 Rotated(const Quaternion& rotation, const Vector3& point) {
    if (rotation.x == 0 && rotation.y == 0 && rotation.z == 0 && rotation.w == 1 && IsFiniteNonZero(point.x) &&
        IsFiniteNonZero(point.y) && IsFiniteNonZero(point.z)) {
        return point;
    }
    return rotation * point;
}

}  // namespace

uint64_t SceneObject::s_LastVersion = 0;

Vector3 SceneObject::Position() const {
    return m_Parent ? m_Parent->TransformPoint(Local().position) : Local().position;
}

Quaternion SceneObject::Rotation() const {
    return m_Parent ? m_Parent->Rotation() * Local().rotation : Local().rotation;
}

Vector3 SceneObject::WorldScale() const {
    return m_Parent ? Vector3::Scale(m_Parent->WorldScale(), Local().scale) : Local().scale;
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation((m_Parent ? m_Parent->Rotation().Inverse() * rotation : rotation).Normalized());
}

void SceneObject::LookAt(Vector3 target, Vector3 up) {
    const Vector3 direction = target - Position();
    if (direction != Vector3::Zero) {
        SetRotation(Quaternion::LookRotation(direction, up));
    }
}

void SceneObject::Rotate(Vector3 degrees) {
    SetLocalRotation((LocalRotation() * Quaternion::Euler(degrees)).Normalized());
}

Vector3 SceneObject::TransformPoint(Vector3 point) const {
    for (const SceneObject* object = this; object; object = object->m_Parent) {
        const Transform& local = object->Local();
        if (local.scale.x != 1 || local.scale.y != 1 || local.scale.z != 1) {
            point = Vector3::Scale(point, local.scale);  // by exactly 1 it would change no bit
        }
        point = local.position + Rotated(local.rotation, point);
    }
    return point;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 point) const {
    // The local values are read from here up to the root, a pending pose written on the way, and applied from the
    // root down. Most objects have a scale of exactly 1, by which dividing changes no bit.
    constexpr int kKeptDepth = 32;
    const Transform* chain[kKeptDepth];
    int depth = 0;
    const SceneObject* object = this;
    for (; object && depth < kKeptDepth; object = object->m_Parent) {
        chain[depth++] = &object->Local();
    }
    if (object) {
        point = object->InverseTransformPoint(point);  // a deeper tree: the part above goes first
    }
    while (depth > 0) {
        const Transform& local = *chain[--depth];
        point = Rotated(local.rotation.Inverse(), point - local.position);
        if (local.scale.x != 1 || local.scale.y != 1 || local.scale.z != 1) {
            point = {DivideOrZero(point.x, local.scale.x), DivideOrZero(point.y, local.scale.y),
                     DivideOrZero(point.z, local.scale.z)};
        }
    }
    return point;
}

Matrix4 SceneObject::LocalToWorld() const {
    const Transform& local = Local();
    const Matrix4 matrix = Matrix4::TRS(local.position, local.rotation, local.scale);
    return m_Parent ? m_Parent->LocalToWorld() * matrix : matrix;
}

uint64_t SceneObject::TransformVersion() const {
    uint64_t version = 0;
    for (const SceneObject* object = this; object; object = object->m_Parent) {
        object->Local();
        version = std::max(version, object->m_Version);
    }
    return version;
}

uint64_t SceneObject::TransformVersionBelow(const SceneObject& ancestor) const {
    uint64_t version = 0;
    for (const SceneObject* object = this; object && object != &ancestor; object = object->m_Parent) {
        object->Local();
        version = std::max(version, object->m_Version);
    }
    return version;
}

}  // namespace Engine
