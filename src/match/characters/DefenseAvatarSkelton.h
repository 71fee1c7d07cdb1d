#pragma once

#include "engine/animation/NameHash.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/rules/MatchEnums.h"

namespace Korvex {

NAMED_ENUM(IdleKind, int, Default, Outfield, Infield)
NAMED_ENUM(RunSide, int, NonDominantHand, Center, DominantHand, Back)

/// The body of a fielder: the fielders' animation assets, and the pitcher's and catcher's own before a ball is in
/// play. Only what the battery needs of it is built so far.
class DefenseAvatarSkelton : public GameCharacterAvatar {
public:
    static constexpr int ParamInt_IdleKind = Engine::NameHash("D_Enum_IdleKind");
    static constexpr int ParamInt_RunSide = Engine::NameHash("D_Enum_RunSide");
    static constexpr int ParamTrg_NoComeBacker = Engine::NameHash("P_Trg_NoComeBacker");
    static constexpr int ParamTrg_WaitlThrow = Engine::NameHash("C_Trg_WaitlThrow");
    static constexpr int ParamTrg_CancelThrow = Engine::NameHash("C_Trg_CancelThrow");
    const int ParamFlt_D_CatchX = Engine::NameHash("D_CatchX");
    const int ParamFlt_D_CatchY = Engine::NameHash("D_CatchY");

    /// Into the fielders' idle from the battery's own motion.
    void TransToDefense(RoleType role);
    void ChangeIdleMotion(IdleKind kind);
    void SetCatchXY(float CatchX, float CatchY);
    void SetRunSide(RunSide side);
    void NoPlayCatchComeBacker();
    void PlayCatcherWaitlThrow();
    /// Whether the animation controller runs one of the character manager's fielder assets.
    bool IsDefenseController() const;

    void ForcePlayIdle() override;
    void ResetParameters() override;
    bool PlayAnimationImpl(CommonAnimationType type) override;

    REFLECT(DefenseAvatarSkelton, GameCharacterAvatar)
};

}  // namespace Korvex
