#pragma once

#include "src/match/ball/curve/Curves.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/rules/ISupervisedAfterBatting.h"
#include "src/match/rules/MatchEnums.h"

namespace Korvex {

class DefenseAvatarSkelton;

/// Controls a fielder. Only what the battery needs of it is built so far: his standard position, the supervised step
/// and the animation asset hooks.
class DefenseControllerSkelton : public GameCharacterController, public ISupervisedAfterBatting {
public:
    static constexpr const char* DefenseTagName = "Defense";
    static constexpr float BASE_CATCH_END_NORM_TIME = 0.6f;

    void Initialize() override;
    void SetMyRole(RoleType roleType) override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;
    void UpdateMotion(float elapsedTime) override;
    void Setup(std::shared_ptr<PlayerInfo> data, RoleType type, HomeAway homeAway) override;
    void Reset() override;
    void ResetOnePlay() override;
    void OnLayout() override;

    bool IsSupervised() const override { return m_IsSupervised; }
    void SetIsSupervised(bool value) override { m_IsSupervised = value; }
    void OnStartSupervised() override;
    void UpdateMe() override;
    void OnEndSupervised() override;
    virtual void SetAnimatorController();
    virtual void ResetMotion();

    /// Placed on his standard position, facing home base.
    void ResetDefensePosition();
    /// The fielder's place in the defence.
    Korvex::DefenseIndex DefenseIndex() const { return m_CachedDefenseIndex; }
    RoleType Role() const { return MyRole(); }
    const Vector3& BasePosition() const { return m_BasePosition; }
    /// The catch sphere, in the fielder's own coordinates.
    const Sphere& CatchArea() const { return m_CatchArea; }
    void SetBasePosition(const Vector3& position) { m_BasePosition = position; }
    /// Logs an error and gives null when no fielder's body is connected.
    Ref<DefenseAvatarSkelton> MyAvatarDefense();

protected:
    Vector3 m_BasePosition;

private:
    void LoadBasePosition();

    Korvex::DefenseIndex m_CachedDefenseIndex = Korvex::DefenseIndex::Pitcher;
    float totalElapsedTime = 0;
    Sphere m_CatchArea;
    bool m_IsSupervised = false;

    REFLECT(DefenseControllerSkelton, GameCharacterController)
};

}  // namespace Korvex
