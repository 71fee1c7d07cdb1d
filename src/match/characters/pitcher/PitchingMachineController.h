#pragma once

#include "src/match/characters/pitcher/PitcherControllerSkelton.h"

namespace Engine {
class PhysicsMaterial;
}

namespace Korvex {

class PitchingMachineAvatar;

/// A pitching machine on the mound in place of the pitcher, for the quest mini-games that use one. It pitches as a
/// pitcher does, but has no wind-up request: its throw starts as the pitch is executed and it releases at the throw
/// clip's own release event. It neither turns, nor tires, nor fields. The replaced pitcher stands behind it as its
/// attendant, with a net in front.
class PitchingMachineController : public PitcherControllerSkelton {
public:
    static inline const Vector3 ATTENDANT_POSITION = {0.4f, 0.2f, 19.4f};
    static inline const Vector3 NET_POSITION = {0.1f, 0.9f, 15.0f};
    static constexpr float NET_BOUNCINESS = 0.025f;

    void Initialize() override;
    void OnStart() override;
    void OnLateUpdate() override {}
    void Setup(std::shared_ptr<PlayerInfo> data, RoleType type, HomeAway homeAway) override;
    void ResetOnePlay() override;
    void OnLayout() override;
    void LookAtTarget(Vector3 pos) override {}
    void Show() override;
    void Hide() override;
    void Visible() override;
    void ConnectAvatar(Ref<GameCharacterAvatar> avatar) override;
    void OnStartSupervised() override;
    void SetAnimatorController() override;
    void ResetMotion() override;
    void OnBallReleaseFromAnimation() override;
    void ResetPitching() override;
    void BeginPitching() override;
    float PlayPreCircleAnimation() override;
    void ExecPitchingAction(bool isNotMotion) override;
    void StartPitchingMotion(float startPitchingTimeMin, float ofsWaitTime) override {}
    void Play4Ball() override {}
    void PlayPitcherBack() override {}

    /// Called once by the machine's builder.
    void SetAttendant(Ref<SceneObject> attendant, Ref<SceneObject> net);

    bool IsAttendant() const { return m_IsAttendant; }
    Ref<SceneObject> Attendant() const { return m_Attendant; }
    Ref<SceneObject> Net() const { return m_Net; }
    Ref<PitchingMachineAvatar> MachineAvatar() const;

protected:
    void OnDestroyed() override;

private:
    Routine Throw(float leadWait);

    bool m_IsAttendant = false;
    Ref<SceneObject> m_Attendant;
    Ref<SceneObject> m_Net;
    float m_WaitTimeForOnChargeStart = 1.0f;
    std::shared_ptr<Engine::PhysicsMaterial> m_NetMaterial;

    REFLECT(PitchingMachineController, PitcherControllerSkelton, OnBallReleaseFromAnimation)
};

}  // namespace Korvex
