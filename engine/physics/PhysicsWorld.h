#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Physics.h"
#include "engine/scene/LiveList.h"

namespace Engine {

class Body;
class Collider2D;

/// The enabled colliders and bodies, and their part in the frame. Internal to the physics module.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    /// None for a sweep that can hit nothing.
    static std::optional<Sweep> MakeSweep(const Vector3& origin, float radius, const Vector3& direction, float length);
    static std::optional<CastHit> Cast(Collider& collider, const Sweep& sweep);
    /// The first hit among the colliders of those layers that pass `filter`, if one is given.
    std::optional<CastHit> CastFirst(const Sweep& sweep, int layerMask,
                                     bool (*filter)(const Collider&) = nullptr) const;
    std::vector<CastHit> CastAll(const Sweep& sweep, int layerMask) const;
    Physics::CollidersState StateOf(int layerMask) const;

    void Step();
    void ShowBetweenSteps();
    void ShowTruePoses();

    LiveList<Collider> colliders;
    LiveList<Collider2D> colliders2D;
    LiveList<Body> bodies;
    Vector3 gravity{0.0f, -9.81f, 0.0f};

private:
    /// The colliders of some layers, in the order of the list, kept while the list and every object's layer stay.
    struct MaskedColliders {
        int layerMask = 0;
        uint64_t listChanges = 0;
        uint64_t tree = 0;
        std::vector<Collider*> colliders;
    };

    void UpdateOverlaps(Collider& collider) const;
    const std::vector<Collider*>& InMask(int layerMask) const;

    /// A deque, so that a list handed out stays where it is when another mask is added.
    mutable std::deque<MaskedColliders> m_Masked;
};

ENGINE_INLINE bool IsInMask(int layer, int layerMask) {
    return layer >= 0 && layer < 32 && (layerMask >> layer & 1) != 0;
}

}  // namespace Engine
