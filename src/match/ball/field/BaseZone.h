#pragma once

#include <array>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {

class DefenseControllerSkelton;
class GameCharacterController;
class RunnerControllerSkelton;

/// The ground around one base: which runners and fielders stand on it, and the moment a runner touches it.
///
/// The zone is a vertical cylinder whose radius is half the object's world scale along x, around the object's world
/// position; both are read once at creation, since zones never move during a match. Runners are told apart by the base
/// they started the play on, so two runners who started on one base share a flag.
class BaseZone final : public Component {
public:
    static constexpr int kRunnerSlots = 4;
    static constexpr int kDefenseSlots = 9;

    BaseType MyType() const { return m_MyType; }
    float BaseZoneSize() const { return m_CachedBaseZoneSize; }
    Vector3 CachedPosition() const { return m_CachedPosition; }

    /// Clears every runner and fielder flag.
    void Refresh();
    /// Tells each living runner who newly entered the zone that he touched this base; clears those who left or died.
    void UpdateRunnersStatus(const std::vector<Ref<RunnerControllerSkelton>>& runners);
    void UpdateDefensesStatus(const std::vector<Ref<DefenseControllerSkelton>>& defs);
    bool IsStay(const Ref<RunnerControllerSkelton>& target) const;
    bool IsDefenseOnBase(const Ref<DefenseControllerSkelton>& target) const;
    /// Whether the character's body overlaps the zone on the ground plane.
    bool IsCollideCharacter(const Ref<GameCharacterController>& player) const;
    /// The same test for a body of that radius at that point.
    bool IsCollide(const Vector3& position, float bodyRadius) const;

protected:
    void OnCreated() override;

private:
    BaseType m_MyType = BaseType::Home;
    std::array<bool, kRunnerSlots> m_StayRunnersStatus{};
    std::array<bool, kDefenseSlots> m_StayDefensesStatus{};
    float m_CachedBaseZoneSize = 0.0f;
    Vector3 m_CachedPosition;

    REFLECT(BaseZone, Component, m_MyType)
};

}  // namespace Korvex
