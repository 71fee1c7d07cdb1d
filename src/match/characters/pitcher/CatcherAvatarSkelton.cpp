/*
 * Feeds the catcher's animation controller with mitt positions, catching flags and a code for what
 * follows a strike-out. Most of it works only while one of the catcher's own controllers is
 * running, which IsCatcherController decides from the character manager's two assets. The last
 * catch position is also kept in fields for other code to read. Motions outside the catcher's own
 * set are passed to the fielder's avatar.
 */
#include "src/match/characters/pitcher/CatcherAvatarSkelton.h"

#include "engine/animation/Animator.h"
#include "src/match/characters/CharacterAttachmentController.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(CatcherAvatarSkelton, CatchHitListener)

bool CatcherAvatarSkelton::IsCatcherController() const {
    const Ref<Engine::Animator> animator = MyAnimator();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // The controller is tested for null before the comparison. Otherwise a missing controller
    // would equal a catcher asset that is itself null, and the body would count as a catcher's.
    if (!animator || !characters || !animator->Controller()) return false;
    return animator->Controller() == characters->CatcherAC() || animator->Controller() == characters->CatcherAC_L();
}

void CatcherAvatarSkelton::SetReadyParameter(float ReadyX, float ReadyY) {
    if (!IsCatcherController()) return;
    SetAnimParamFloat(ParamFlt_C_ReadyX, ReadyX);
    SetAnimParamFloat(ParamFlt_C_ReadyY, ReadyY);
}

void CatcherAvatarSkelton::SetCatchParameter(float CatchX, float CatchY) {
    if (!IsCatcherController()) return;
    SetAnimParamFloat(ParamFlt_C_CatchX, CatchX);
    SetAnimParamFloat(ParamFlt_C_CatchY, CatchY);
    // Reached only under a catcher's controller, so the getters report the last position that was
    // really applied.
    m_CatchX = CatchX;
    m_CatchY = CatchY;
    // The limit itself counts as high: 0.8 raises the flag and 0.79 leaves it untouched. A lower
    // catch does not take it back; ResetParameters does.
    if (CatchY >= RETURN_HIGH_CATCH_Y) SetAnimParamBool(ParamBoo_C_ReturnHigh, true);
}

void CatcherAvatarSkelton::ChangeReadyMotion() {
    SetAnimParamBool(ParamBoo_C_Ready, true);
}

void CatcherAvatarSkelton::SetActiveCatcherMask(bool enabled) {
    if (const Ref<CapAndHelmetControllerSkelton> cap = AttachmentCapAndHelmet()) cap->SetActiveCatcherMask(enabled);
}

Ref<SceneObject> CatcherAvatarSkelton::GetCatchHandBone(Baseball::Hand hand) const {
    return GetBone(hand == Baseball::Hand::LEFT ? KorvexBodyBones::RightHand : KorvexBodyBones::LeftHand);
}

void CatcherAvatarSkelton::ResetParameters() {
    // Under another controller nothing is changed, not even the body rotation or the stored catch
    // position.
    if (!MyAnimator() || !InGameCharacterManager::I() || !IsCatcherController()) return;
    SetAnimParamBool(ParamBoo_C_Ready, false);
    SetAnimParamBool(ParamBoo_C_CatchBF, false);
    SetAnimParamBool(ParamBoo_C_CatchAF, false);
    SetAnimParamBool(ParamBoo_C_ReturnHigh, false);
    SetAnimParamInt(ParamInt_C_Out, 0);
    SetAnimParamBool(ParamBoo_C_ReadyLoop, false);
    ClearBodyRotation();
    m_CatchX = 0;
    m_CatchY = 0;
}

void CatcherAvatarSkelton::ForcePlayIdle() {
    // The same condition applies to the return to idle: under another controller the running
    // motion simply continues.
    if (!MyAnimator() || !InGameCharacterManager::I() || !IsCatcherController()) return;
    // The engine's animators always animate, seen or not, so there is no culling mode to lift meanwhile.
    ResetParameters();
    ForcePlayAnimationEntrypoint(AnimationGroup::CatcherCommon);
    m_CatchX = 0;
    m_CatchY = 0;
}

bool CatcherAvatarSkelton::PlayAnimationImpl(CommonAnimationType type) {
    switch (type) {
        case CommonAnimationType::CatcherIdle: SetAnimPlay(Hash_Idle, Engine::Animator::kKeepTime, 1.0f); return true;
        case CommonAnimationType::C_Ready: SetAnimParamBool(ParamBoo_C_Ready, true); return true;
        case CommonAnimationType::C_CatchBF: SetAnimParamBool(ParamBoo_C_CatchBF, true); return true;
        case CommonAnimationType::C_CatchAF: SetAnimParamBool(ParamBoo_C_CatchAF, true); return true;
        // The four outcomes share one integer, so a new one replaces the last, and 0 from
        // ResetParameters means none is requested.
        case CommonAnimationType::C_Change: SetAnimParamInt(ParamInt_C_Out, 3); return true;
        case CommonAnimationType::C_OutFirst: SetAnimParamInt(ParamInt_C_Out, 1); return true;
        case CommonAnimationType::C_OutThird: SetAnimParamInt(ParamInt_C_Out, 2); return true;
        case CommonAnimationType::C_Pinch: SetAnimParamInt(ParamInt_C_Out, 4); return true;
        case CommonAnimationType::C_ReadyLoop: SetAnimParamBool(ParamBoo_C_ReadyLoop, true); return true;
        // IK is switched off before the fielder's avatar handles the motion. The catcher's own
        // cases leave the IK setting as it was.
        default: SetAllowIK(false); return DefenseAvatarSkelton::PlayAnimationImpl(type);
    }
}

}  // namespace Korvex
