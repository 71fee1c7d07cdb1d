/*
 * Keeps the lists of bodies and colliders, answers casts against them and advances them. FrameStep
 * objects tie it to the frame: Step moves the bodies and then raises trigger events, while
 * ShowBetweenSteps and ShowTruePoses switch what the bodies show in the animation and input
 * phases. Casts take a Sweep, which MakeSweep checks and normalises, and try the colliders of the
 * mask in list order, which settles ties.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/base/Reset.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr int kFirst = -1000;
constexpr int kLast = 1000;

Resettable<PhysicsWorld> g_World;

const FrameStep g_ShowTruePoses{FramePhase::Input, [] { g_World->ShowTruePoses(); }, kFirst};
const FrameStep g_Step{FramePhase::FixedStep, [] { g_World->Step(); }, kLast};
const FrameStep g_ShowBetweenSteps{FramePhase::Animation, [] { g_World->ShowBetweenSteps(); }, kLast};

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    return *g_World;
}

std::optional<Sweep> PhysicsWorld::MakeSweep(const Vector3& origin, float radius, const Vector3& direction,
                                             float length) {
    const float norm = direction.Length();
    // Negated so that NaN fails too. An infinite or NaN part makes the whole sum non-finite; the
    // length is left out of it, since it may be infinite.
    if (!(norm > 0.0f && length > 0.0f) || !Math::IsFinite(norm + origin.SqrLength() + radius)) {
        return std::nullopt;
    }
    return Sweep{origin, direction / norm, Math::Max(radius, 0.0f), length};
}

std::optional<CastHit> PhysicsWorld::Cast(Collider& collider, const Sweep& sweep) {
    const std::optional<SweepContact> contact = collider.Shape().Cast(sweep);
    if (!contact) {
        return std::nullopt;
    }
    return CastHit{collider, contact->point, contact->normal, contact->distance};
}

const std::vector<Collider*>& PhysicsWorld::InMask(int layerMask) const {
    // A collider joins or leaves the list, or an object changes layer, only with a change of the list or of the tree.
    const uint64_t tree = SceneObject::LastTreeVersion();
    auto known = std::ranges::find(m_Masked, layerMask, &MaskedColliders::layerMask);
    if (known == m_Masked.end()) {
        // One more than the current count makes the comparison below fail, so a new entry is
        // filled at once.
        m_Masked.push_back({layerMask, colliders.Changes() + 1, tree, {}});
        known = std::prev(m_Masked.end());
    }
    if (known->listChanges != colliders.Changes() || known->tree != tree) {
        known->listChanges = colliders.Changes();
        known->tree = tree;
        known->colliders.clear();
        for (Collider* collider : colliders.Items()) {
            if (collider && IsInMask(collider->Object().Layer(), layerMask)) {
                known->colliders.push_back(collider);
            }
        }
    }
    // A later call can clear and refill this same vector, so walk it at once rather than keep it.
    return known->colliders;
}

std::optional<CastHit> PhysicsWorld::CastFirst(const Sweep& sweep, int layerMask,
                                               bool (*filter)(const Collider&)) const {
    std::optional<CastHit> first;
    for (Collider* collider : InMask(layerMask)) {
        const std::optional<CastHit> hit = Cast(*collider, sweep);
        // The filter is asked last, and a refused collider leaves `first` as it was, so it does
        // not hide an accepted one behind it.
        if (hit && (!first || hit->distance < first->distance) && (!filter || filter(*collider))) {
            first = hit;
        }
    }
    return first;
}

std::vector<CastHit> PhysicsWorld::CastAll(const Sweep& sweep, int layerMask) const {
    std::vector<CastHit> hits;
    for (Collider* collider : colliders.Items()) {
        if (collider && IsInMask(collider->Object().Layer(), layerMask)) {
            if (const std::optional<CastHit> hit = Cast(*collider, sweep)) {
                hits.push_back(*hit);
            }
        }
    }
    // Stable, so that hits at equal distance keep the order of the list.
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

Physics::CollidersState PhysicsWorld::StateOf(int layerMask) const {
    Physics::CollidersState state{.tree = SceneObject::LastTreeVersion()};
    for (const Collider* collider : InMask(layerMask)) {
        // The maximum and the sum may fall when a collider leaves the mask, but `tree` has then
        // changed as well, so the states still differ.
        state.moved = std::max(state.moved, collider->Object().TransformVersion());
        state.reshaped += collider->m_Reshapes;
    }
    return state;
}

void PhysicsWorld::Step() {
    // Bodies go first, so that overlaps are taken from where this step left them.
    bodies.ForEach([](Body& body) { body.Step(Time::FixedDelta()); });
    colliders.ForEach([this](Collider& collider) {
        if (!collider.OnTriggerEnter.IsEmpty() || !collider.OnTriggerExit.IsEmpty()) {
            UpdateOverlaps(collider);
        }
    });
}

void PhysicsWorld::UpdateOverlaps(Collider& collider) const {
    std::vector<Ref<Collider>> now;
    for (Collider* other : colliders.Items()) {
        if (other && &other->Object() != &collider.Object() && (other->IsTrigger() || collider.IsTrigger()) &&
            collider.Shape().Overlaps(other->Shape())) {
            now.emplace_back(other);
        }
    }
    // Stored before any handler runs, and copied because both lists are needed below. With {A, B}
    // before and {B, C} now, A exits and then C enters.
    const std::vector<Ref<Collider>> before = std::exchange(collider.m_Overlapping, now);
    const auto raiseForNewcomers = [&](const auto& event, const auto& others, const auto& known) {
        for (const Ref<Collider>& other : others) {
            // Asked again for each event, since a handler may have disabled this collider in the
            // meantime.
            if (other && collider.IsActiveAndEnabled() && std::find(known.begin(), known.end(), other) == known.end()) {
                event.Raise(other);
            }
        }
    };
    raiseForNewcomers(collider.OnTriggerExit, before, now);
    raiseForNewcomers(collider.OnTriggerEnter, now, before);
}

void PhysicsWorld::ShowBetweenSteps() {
    bodies.ForEach([](Body& body) { body.ShowBetweenSteps(Time::FixedStepFraction()); });
}

void PhysicsWorld::ShowTruePoses() {
    bodies.ForEach([](Body& body) { body.ShowTruePose(); });
}

}  // namespace Engine
