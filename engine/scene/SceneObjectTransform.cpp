// World values are worked out from the local ones when they are read. Far more local values are written (by animation)
// than world values read, so nothing is marked when a transform changes: an object keeps the world position and
// rotation it last worked out with the version at that moment, and a read takes them while no transform from it up to
// the root is newer. They are the results of the same steps on the same values, so a kept value is the float that
// working it out again would give.

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

float DivideOrZero(float value, float divisor) {
    return divisor != 0 ? value / divisor : 0;
}

}  // namespace

uint64_t SceneObject::s_LastVersion = 0;

bool SceneObject::IsUnchangedSince(uint64_t stamp) const {
    // No transform anywhere has changed and no pose has been put off since.
    if (stamp != 0 && stamp == s_LastVersion) {
        return true;
    }
    // Every pose put off on the way is written, in the order in which working the value out would write them, so
    // that none is written while it is worked out: then the version after it holds for all the values it read.
    bool unchanged = stamp != 0;
    for (const SceneObject* object = this; object; object = object->m_Parent) {
        object->Local();
        unchanged &= object->m_Version <= stamp;
    }
    return unchanged;
}

Vector3 SceneObject::Position() const {
    if (!m_Parent) {
        return Local().position;
    }
    if (!IsUnchangedSince(m_WorldPositionAt)) {
        const uint64_t before = s_LastVersion;
        m_WorldPosition = m_Parent->TransformPoint(Local().position);
        // Kept only when nothing was written while it was worked out.
        m_WorldPositionAt = s_LastVersion == before ? before : 0;
    }
    return m_WorldPosition;
}

Quaternion SceneObject::Rotation() const {
    if (!m_Parent) {
        return Local().rotation;
    }
    if (!IsUnchangedSince(m_WorldRotationAt)) {
        const uint64_t before = s_LastVersion;
        m_WorldRotation = m_Parent->Rotation() * Local().rotation;
        m_WorldRotationAt = s_LastVersion == before ? before : 0;
    }
    return m_WorldRotation;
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
        point = local.position + local.rotation * Vector3::Scale(point, local.scale);
    }
    return point;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 point) const {
    const Transform& local = Local();
    const Vector3 inParent = m_Parent ? m_Parent->InverseTransformPoint(point) : point;
    const Vector3 scaled = local.rotation.Inverse() * (inParent - local.position);
    return {DivideOrZero(scaled.x, local.scale.x), DivideOrZero(scaled.y, local.scale.y),
            DivideOrZero(scaled.z, local.scale.z)};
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
