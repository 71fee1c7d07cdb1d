#include "src/match/characters/DefenseAvatarSkelton.h"

#include <array>

#include "engine/animation/Animator.h"
#include "src/match/teams/InGameCharacterManager.h"

namespace Korvex {

REGISTER(DefenseAvatarSkelton)

namespace {

constexpr int kThrowSide = Engine::NameHash("D_Enum_ThrowSide");
constexpr int kForceRun = Engine::NameHash("D_Boo_ForceRun");
constexpr int kBodyDirection = Engine::NameHash("D_Flt_BodyDirection");
constexpr int kBaseCatchTouchNoTouch = Engine::NameHash("D_Boo_BaseCatchTouchNoTouch");
constexpr int kThrow = Engine::NameHash("D_Trg_Throw");

/// Reset in this order between plays, on the fielders' assets only.
constexpr std::array<int, 28> kResetTriggers = {
    Engine::NameHash("D_Trg_CatchIn"),
    Engine::NameHash("D_Trg_CatchOut"),
    Engine::NameHash("D_Trg_BaseCatchTouchIn"),
    Engine::NameHash("D_Trg_BaseCatchTouchOut"),
    Engine::NameHash("D_Trg_Throw"),
    Engine::NameHash("D_Trg_ThrowFeint"),
    Engine::NameHash("D_Trg_QuickThrow"),
    Engine::NameHash("D_Trg_StepThrow"),
    Engine::NameHash("D_Trg_ReverseThrow"),
    Engine::NameHash("D_Trg_ThrowAssist"),
    Engine::NameHash("D_Trg_BaseCatchIn"),
    Engine::NameHash("D_Trg_BaseCatchForceIn"),
    Engine::NameHash("D_Trg_BaseCatchOut"),
    Engine::NameHash("D_Trg_RelayIn"),
    Engine::NameHash("D_Trg_RelayOut"),
    Engine::NameHash("D_Trg_DivingCatch"),
    Engine::NameHash("D_Trg_JumpingCatch"),
    Engine::NameHash("D_Trg_RunStop"),
    Engine::NameHash("D_Trg_RunCatchBack"),
    Engine::NameHash("P_Trg_ComeBacker"),
    Engine::NameHash("P_Trg_TurnRound"),
    Engine::NameHash("P_Trg_NoComeBacker"),
    Engine::NameHash("D_Trg_GiveUp"),
    Engine::NameHash("D_Trg_GiveUpWithCatch"),
    Engine::NameHash("D_Trg_GiveUpSlidingCatch"),
    Engine::NameHash("D_Trg_SlidingCatch"),
    Engine::NameHash("C_Trg_WaitlThrow"),
    Engine::NameHash("C_Trg_CancelThrow"),
};

bool IsEventController(const Ref<Engine::Animator>& animator) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return animator && characters && animator->Controller() && animator->Controller() == characters->EventAC();
}

}  // namespace

void DefenseAvatarSkelton::TransToDefense(RoleType role) {
    const int state = role == RoleType::Catcher   ? Engine::NameHash("BaseLayer.Transition.Catcher")
                      : role == RoleType::Pitcher ? Engine::NameHash("BaseLayer.Transition.Pitcher")
                                                  : Hash_DefenseIdle;
    SetAnimPlay(state, Engine::Animator::kKeepTime, 1.0f);
}

void DefenseAvatarSkelton::ChangeIdleMotion(IdleKind kind) {
    SetAnimParamInt(ParamInt_IdleKind, static_cast<int>(kind));
}

void DefenseAvatarSkelton::SetCatchXY(float CatchX, float CatchY) {
    SetAnimParamFloat(ParamFlt_D_CatchX, CatchX);
    SetAnimParamFloat(ParamFlt_D_CatchY, CatchY);
}

void DefenseAvatarSkelton::SetRunSide(RunSide side) {
    if (IsEventController(MyAnimator())) return;
    SetAnimParamInt(ParamInt_RunSide, static_cast<int>(side));
}

void DefenseAvatarSkelton::NoPlayCatchComeBacker() {
    SetAnimParamTrigger(ParamTrg_NoComeBacker);
}

void DefenseAvatarSkelton::PlayCatcherWaitlThrow() {
    SetAnimParamTrigger(ParamTrg_WaitlThrow);
    if (const Ref<Engine::Animator> animator = MyAnimator()) animator->ResetTrigger(ParamTrg_CancelThrow);
}

bool DefenseAvatarSkelton::IsDefenseController() const {
    const Ref<Engine::Animator> animator = MyAnimator();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!animator || !characters || !animator->Controller()) return false;
    return animator->Controller() == characters->DefAC() || animator->Controller() == characters->DefAC_L();
}

void DefenseAvatarSkelton::ForcePlayIdle() {
    ForcePlayAnimationEntrypoint(AnimationGroup::DefenseCommon);
    ChangeIdleMotion(IdleKind::Default);
    GameCharacterAvatar::ForcePlayIdle();
}

void DefenseAvatarSkelton::ResetParameters() {
    ClearBodyRotation();
    if (!IsDefenseController()) return;
    SetAnimParamInt(ParamInt_RunSide, static_cast<int>(RunSide::Center));
    SetAnimParamInt(kThrowSide, static_cast<int>(RunSide::Center));
    SetAnimParamFloat(ParamFlt_Speed, 0);
    SetAnimParamBool(kForceRun, false);
    SetAnimParamFloat(kBodyDirection, 0);
    SetAnimParamBool(kBaseCatchTouchNoTouch, false);
    const Ref<Engine::Animator> animator = MyAnimator();
    for (const int trigger : kResetTriggers) animator->ResetTrigger(trigger);
}

bool DefenseAvatarSkelton::PlayAnimationImpl(CommonAnimationType type) {
    switch (type) {
        case CommonAnimationType::DefenseIdle:
        case CommonAnimationType::Catch: SetAnimParamFloat(ParamFlt_Speed, 0); return true;
        case CommonAnimationType::Catched: return true;
        case CommonAnimationType::Throw: SetAnimParamTrigger(kThrow); return true;
        case CommonAnimationType::Jump: SetAnimParamTrigger(ParamTrg_Jump); return true;
        default: return GameCharacterAvatar::PlayAnimationImpl(type);
    }
}

}  // namespace Korvex
