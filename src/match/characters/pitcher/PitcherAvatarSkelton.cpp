/*
 * Turns requests for a pitcher's motion into animator states, triggers and parameters, and answers
 * questions about what he is doing from the same animator. Idle stances are played directly by
 * state hash and depend on the tiring value, while throws go through triggers and celebrations
 * through parameters that stay set until ResetPitcherParameters clears them. Requests that are not
 * a pitcher's own fall through to the fielder's class. The result motions first swap in another
 * animator asset and then play a state whose name is put together from the arguments.
 */
#include "src/match/characters/pitcher/PitcherAvatarSkelton.h"

#include "engine/animation/Animator.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(PitcherAvatarSkelton)

float PitcherAvatarSkelton::GetReleaseTime() const {
    const Ref<Engine::Animator> animator = MyAnimator();
    if (!animator) return 0;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const bool isQuick = characters && characters->IsUseQuickMotion();
    // The parameters hold tenths of a second.
    return animator->GetFloat(isQuick ? ParamFlt_QuickReleaseTime : ParamFlt_ReleaseTime) / 10.0f;
}

float PitcherAvatarSkelton::GetChargeValue() const {
    const Ref<Engine::Animator> animator = MyAnimator();
    return animator ? animator->GetFloat(ParamFlt_Charge) : 0.0f;
}

// Only sets the trigger; the animator makes the change itself. A request that has not been taken
// up yet can be withdrawn by SetTiring.
void PitcherAvatarSkelton::ToIdle() {
    SetAnimParamTrigger(ParamTrg_PitchingBefore);
}

// Withdraws a throw requested through PitchingThrow but not yet taken up, which could otherwise
// start the pitch later.
void PitcherAvatarSkelton::ResetThrow() {
    if (const Ref<Engine::Animator> animator = MyAnimator()) animator->ResetTrigger(ParamTrg_Pitching);
}

void PitcherAvatarSkelton::SetTiring(int no) {
    if (const Ref<Engine::Animator> animator = MyAnimator()) animator->ResetTrigger(ParamTrg_PitchingBefore);
    SetAnimParamInt(ParamInt_Tiring, no);
}

// These values do not fall back by themselves as a trigger does, so a celebration left set could
// be entered again. A new lasting parameter in PlayAnimationImpl needs its reset here too.
void PitcherAvatarSkelton::ResetPitcherParameters() {
    SetAnimParamBool(ParamBoo_PitcherBack, false);
    SetAnimParamBool(ParamBoo_PitcherWin, false);
    SetAnimParamBool(ParamBoo_PitcherWin2, false);
    SetAnimParamInt(ParamInt_PitcherWinAfter, 0);
    SetAnimParamBool(ParamBoo_FourBall, false);
}

void PitcherAvatarSkelton::ForcePlayIdle() {
    // A pitcher who has become a fielder keeps his fielding motion.
    if (IsDefenseController()) return;
    // The engine's animators always animate, seen or not, so there is no culling mode to lift meanwhile.
    ForcePlayAnimationEntrypoint(AnimationGroup::PitcherCommon);
    ResetPitcherParameters();
}

bool PitcherAvatarSkelton::PlayAnimationImpl(CommonAnimationType type) {
    switch (type) {
        case CommonAnimationType::PitchingIdleBefore: {
            const int tiring = GetTiring();
            // Only 1 and 2 have tired stances; every other value, 0 included, gives the fresh one.
            // IsPlaying makes the same choice, and the two have to stay in step.
            const int state = tiring == 2   ? Hash_PitcherIdleTiring2
                              : tiring == 1 ? Hash_PitcherIdleTiring
                                            : Hash_PitcherIdleBefore;
            SetAnimPlay(state, Engine::Animator::kKeepTime, 1.0f);
            return true;
        }
        case CommonAnimationType::PitchingIdle:
            SetAnimPlay(Hash_PitcherIdle, Engine::Animator::kKeepTime, 1.0f);
            return true;
        case CommonAnimationType::PitchingToIdle: SetAnimParamTrigger(ParamTrg_PitchingBefore); return true;
        case CommonAnimationType::PitchingThrow: SetAnimParamTrigger(ParamTrg_Pitching); return true;
        case CommonAnimationType::PitchingLiftUp: SetAnimParamTrigger(ParamTrg_LiftUp); return true;
        case CommonAnimationType::PitcherBack: SetAnimParamBool(ParamBoo_PitcherBack, true); return true;
        case CommonAnimationType::PitcherWin: SetAnimParamBool(ParamBoo_PitcherWin, true); return true;
        case CommonAnimationType::PitcherWin2: SetAnimParamBool(ParamBoo_PitcherWin2, true); return true;
        // The walk-off and its idle share one integer, 1 and then 2, so the later request replaces
        // the earlier one and a single reset to 0 ends both.
        case CommonAnimationType::PitcherWinAfter: SetAnimParamInt(ParamInt_PitcherWinAfter, 1); return true;
        case CommonAnimationType::PitcherWinAfterIdle: SetAnimParamInt(ParamInt_PitcherWinAfter, 2); return true;
        case CommonAnimationType::PitcherFourBall: SetAnimParamBool(ParamBoo_FourBall, true); return true;
        default: return DefenseAvatarSkelton::PlayAnimationImpl(type);
    }
}

bool PitcherAvatarSkelton::IsPlaying(CommonAnimationType type) const {
    const int current = FullPathHash();
    const int tiring = GetTiring();
    switch (type) {
        // Compares with the stance for the tiring value as it is now. If that changed from 0 to 1
        // while the fresh stance still plays, the answer is false until the animator has moved on.
        case CommonAnimationType::PitchingIdleBefore:
            return current == (tiring == 2   ? Hash_PitcherIdleTiring2
                               : tiring == 1 ? Hash_PitcherIdleTiring
                                             : Hash_PitcherIdleBefore);
        case CommonAnimationType::PitchingQuickIdleBefore:
            return current == (tiring == 2   ? Hash_PitcherQuickIdleTiring2
                               : tiring == 1 ? Hash_PitcherQuickIdleTiring
                                             : Hash_PitcherQuickIdleBefore);
        case CommonAnimationType::PitchingIdle: return current == Hash_PitcherIdle;
        case CommonAnimationType::PitchingQuickIdle: return current == Hash_PitcherQuickIdle;
        // Either delivery counts as the throw, so callers need not know whether quick motion is in
        // use.
        case CommonAnimationType::PitchingThrow: return current == Hash_PrmRelease || current == Hash_PrmQuickRelease;
        default: return DefenseAvatarSkelton::IsPlaying(type);
    }
}

void PitcherAvatarSkelton::PlayQuestResultMotion(bool isLeft, bool isSuccess) {
    const std::string outcome = isSuccess ? "Success" : "Failed";
    const std::string side = isLeft ? "L" : "R";
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<Engine::Animator> animator = MyAnimator();
    // The asset is swapped before the state is played, since the state's name belongs to that
    // asset.
    if (animator && characters) animator->SetController(characters->GetAnimatorController("QuestResult"));
    // The body's state names the side and the face's does not: a left-handed success plays
    // "Pitcher.SuccessL" on the body and "Pitcher.Success" on the face.
    SetAnimPlay(Engine::NameHash("Pitcher." + outcome + side), Engine::Animator::kKeepTime, 1.0f);
    if (characters) SetFaceAnim(characters->GetAnimatorController("QuestResultFace"));
    SetFaceAnimPlay("Pitcher." + outcome, Engine::Animator::kKeepTime);
}

void PitcherAvatarSkelton::PlayCareerHighResultMotion(bool isLeft, bool isSuccess, Career::Condition condition) {
    const std::string outcome = isSuccess ? "Success" : "Failed";
    const std::string side = isLeft ? "L" : "R";
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<Engine::Animator> animator = MyAnimator();
    if (animator && characters) animator->SetController(characters->GetAnimatorController("CareerHigh"));
    // Here the body's state comes from the condition's name and the side, such as "Pitcher.", the
    // name and "R". Success or failure shows only on the face, which uses the same asset as the
    // quest result.
    SetAnimPlay(Engine::NameHash(Format("Pitcher.{0}", EnumName(condition)) + side), Engine::Animator::kKeepTime, 1.0f);
    if (characters) SetFaceAnim(characters->GetAnimatorController("QuestResultFace"));
    SetFaceAnimPlay("Pitcher." + outcome, Engine::Animator::kKeepTime);
}

}  // namespace Korvex
