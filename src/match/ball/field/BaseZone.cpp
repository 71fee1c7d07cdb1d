/*
 * Tracks who stands on one base by testing each body's circle against the zone's circle on the
 * ground plane. The two update methods write one flag per runner or fielder slot, and IsStay and
 * IsDefenseOnBase read those flags back, so their answers are as old as the last update. OnCreated
 * has to run first, because the collision test uses the position and radius cached there.
 */
#include "src/match/ball/field/BaseZone.h"

#include "engine/scene/SceneObject.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"

namespace Korvex {

REGISTER(BaseZone)

namespace {

// A negative enum value turns into a huge size_t here, so the single upper-bound check in the
// callers rejects it too.
size_t RunnerSlot(const RunnerControllerSkelton& runner) {
    return static_cast<size_t>(runner.StartBase());
}

size_t DefenseSlot(const DefenseControllerSkelton& fielder) {
    return static_cast<size_t>(fielder.DefenseIndex());
}

}  // namespace

void BaseZone::OnCreated() {
    m_CachedBaseZoneSize = Object().WorldScale().x * 0.5f;
    m_CachedPosition = Object().Position();
}

void BaseZone::Refresh() {
    m_StayRunnersStatus.fill(false);
    m_StayDefensesStatus.fill(false);
}

void BaseZone::UpdateRunnersStatus(const std::vector<Ref<RunnerControllerSkelton>>& runners) {
    for (const Ref<RunnerControllerSkelton>& runner : runners) {
        if (!runner) continue;
        const size_t k = RunnerSlot(*runner);
        if (k >= m_StayRunnersStatus.size()) continue;
        if (!runner->IsAlive()) {
            m_StayRunnersStatus[k] = false;
        } else if (IsCollideCharacter(runner)) {
            // The flag is still false only when the runner has just entered, so one who stays on
            // the base is told once, until he leaves or Refresh clears the flag.
            if (!m_StayRunnersStatus[k]) {
                m_StayRunnersStatus[k] = true;
                runner->CheckBaseTouch(m_MyType);
            }
        } else {
            m_StayRunnersStatus[k] = false;
        }
    }
}

void BaseZone::UpdateDefensesStatus(const std::vector<Ref<DefenseControllerSkelton>>& defs) {
    for (const Ref<DefenseControllerSkelton>& fielder : defs) {
        if (!fielder) continue;
        const size_t k = DefenseSlot(*fielder);
        if (k < m_StayDefensesStatus.size()) m_StayDefensesStatus[k] = IsCollideCharacter(fielder);
    }
}

bool BaseZone::IsStay(const Ref<RunnerControllerSkelton>& target) const {
    if (!target || !target->IsAlive()) return false;
    const size_t k = RunnerSlot(*target);
    return k < m_StayRunnersStatus.size() && m_StayRunnersStatus[k];
}

bool BaseZone::IsDefenseOnBase(const Ref<DefenseControllerSkelton>& target) const {
    if (!target) return false;
    const size_t k = DefenseSlot(*target);
    return k < m_StayDefensesStatus.size() && m_StayDefensesStatus[k];
}

bool BaseZone::IsCollideCharacter(const Ref<GameCharacterController>& player) const {
    if (!player) return false;
    const Ref<SceneObject> transform = player->CachedTransform();
    if (!transform) return false;
    return IsCollide(transform->Position(), player->BodyRadius());
}

bool BaseZone::IsCollide(const Vector3& position, float bodyRadius) const {
    const float r = bodyRadius + m_CachedBaseZoneSize;
    const float dx = position.x - m_CachedPosition.x;
    const float dz = position.z - m_CachedPosition.z;
    // With r = 1, offsets of 0.9 and 0.9 pass this square but fail the circle below, since 1.62 >
    // 1.
    if (Math::Abs(dx) > r || Math::Abs(dz) > r) return false;  // quick rejection before the circle
    return dx * dx + dz * dz <= r * r;
}

}  // namespace Korvex
