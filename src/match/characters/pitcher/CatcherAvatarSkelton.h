#pragma once

#include "engine/animation/NameHash.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/match/characters/DefenseAvatarSkelton.h"

namespace Korvex {

/// The catcher's body: the ready stance with its mitt position, the catching motion, and what he does after a
/// strike-out. The mitt positions are parameters of the catcher's own assets and are ignored under any other.
class CatcherAvatarSkelton : public DefenseAvatarSkelton {
public:
    const int ParamBoo_C_Ready = Engine::NameHash("C_Ready");
    const int ParamBoo_C_CatchBF = Engine::NameHash("C_CatchBF");
    const int ParamBoo_C_CatchAF = Engine::NameHash("C_CatchAF");
    const int ParamFlt_C_ReadyX = Engine::NameHash("C_ReadyX");
    const int ParamFlt_C_ReadyY = Engine::NameHash("C_ReadyY");
    const int ParamFlt_C_CatchX = Engine::NameHash("C_CatchX");
    const int ParamFlt_C_CatchY = Engine::NameHash("C_CatchY");
    const int ParamBoo_C_ReturnHigh = Engine::NameHash("C_ReturnHigh");
    /// 1 throw to first, 2 throw to third, 3 change of sides, 4 runners on.
    const int ParamInt_C_Out = Engine::NameHash("C_Out");
    const int ParamBoo_C_ReadyLoop = Engine::NameHash("C_ReadyLoop");
    const int ParamBoo_Homerun = Engine::NameHash("Homerun");
    const int Hash_Default = Engine::NameHash("Default");
    const int Hash_Idle = Engine::NameHash("Catcher.Idle");

    /// From this mitt height on, the catch is a high one.
    static constexpr float RETURN_HIGH_CATCH_Y = 0.8f;

    void SetReadyParameter(float ReadyX, float ReadyY);
    void SetCatchParameter(float CatchX, float CatchY);
    void ChangeReadyMotion();
    float GetCatchX() const { return m_CatchX; }
    float GetCatchY() const { return m_CatchY; }
    void SetActiveCatcherMask(bool enabled);
    /// The glove hand of a catcher who throws with `hand`.
    Ref<SceneObject> GetCatchHandBone(Baseball::Hand hand) const;
    void ResetParameters() override;
    void ForcePlayIdle() override;
    bool PlayAnimationImpl(CommonAnimationType type) override;
    /// Clears the catching flags as the return throw to the pitcher starts.
    void OnStartPitcherBackMotion() {}
    void OnStartPitcherBackMotion_Wrapper() { ResetParameters(); }
    /// Whether the animation controller runs one of the catcher's own assets.
    bool IsCatcherController() const;

private:
    float m_CatchX = 0;
    float m_CatchY = 0;

    REFLECT(CatcherAvatarSkelton, DefenseAvatarSkelton, OnStartPitcherBackMotion, OnStartPitcherBackMotion_Wrapper)
};

/// Marks the child of a fielder that carries his catch sphere.
class CatchHitListener final : public Component {
    REFLECT(CatchHitListener, Component)
};

}  // namespace Korvex
