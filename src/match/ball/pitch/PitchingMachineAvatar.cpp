/*
 * Lets a pitching machine stand in for a pitcher's avatar: hand, bat and head lookups lead to its
 * single arm, and the throw and idle requests drive its own Animator. Initialize fills the bone
 * table that GetMachineBone reads, and ResetParameters fetches the Animator that the animation
 * methods test before use. Other animation types fall through to the base avatar.
 */
#include "src/match/ball/pitch/PitchingMachineAvatar.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(PitchingMachineAvatar, PitchingReleaseBehaviour)

namespace {
constexpr float kReleaseTimeScale = 10.0f;
}

void PitchingMachineAvatar::Initialize() {
    GameCharacterAvatar::Initialize();
    m_MachineBonesDict = {};
    static_cast<void>(Object().Find("pitting_body"));
    const Ref<SceneObject> arm = Object().Find("pitting_arm");
    // All five bones share one object, so code asking for either hand's ball gets the arm. A bone
    // outside this list yields null from GetMachineBone.
    for (const KorvexBodyBones bone : {KorvexBodyBones::RightBall, KorvexBodyBones::LeftBall, KorvexBodyBones::RightBat,
                                       KorvexBodyBones::LeftBat, KorvexBodyBones::Head}) {
        m_MachineBonesDict[bone] = arm;
    }
}

void PitchingMachineAvatar::ResetParameters() {
    m_ActiveHandIK = false;
    m_IsHeadLookAt = false;
    m_Animator = GetComponent<Engine::Animator>();
}

bool PitchingMachineAvatar::PlayAnimationImpl(CommonAnimationType type) {
    switch (type) {
        // The throw is a trigger that the animator's own transitions answer, while idle is entered
        // directly and has its speed put back to 1.
        case CommonAnimationType::PitchingThrow: SetAnimParamTrigger(ParamTrg_Pitching); return true;
        case CommonAnimationType::PitchingIdle:
            if (m_Animator) {
                m_Animator->Play(Hash_PitcherIdle, Engine::Animator::kKeepTime);
                m_Animator->SetSpeed(1.0f);
            }
            return true;
        default: return GameCharacterAvatar::PlayAnimationImpl(type);
    }
}

bool PitchingMachineAvatar::IsPlaying(CommonAnimationType type) const {
    switch (type) {
        case CommonAnimationType::PitchingQuickIdle:
            return m_Animator && m_Animator->CurrentState().fullPathHash == Hash_PitcherQuickIdle;
        case CommonAnimationType::PitchingIdle:
            return m_Animator && m_Animator->CurrentState().fullPathHash == Hash_PitcherIdle;
        default: return GameCharacterAvatar::IsPlaying(type);
    }
}

Ref<SceneObject> PitchingMachineAvatar::GetMachineBone(KorvexBodyBones bone) const {
    const auto found = m_MachineBonesDict.find(bone);
    return found != m_MachineBonesDict.end() ? found->second : nullptr;
}

float PitchingMachineAvatar::GetReleaseTime() const {
    if (!m_Animator) return 0.0f;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const bool quick = characters && characters->IsUseQuickMotion();
    // The parameters hold tenths of a second, so a value of 12 means 1.2 seconds. Without a
    // character manager the normal motion's time is used.
    return m_Animator->GetFloat(quick ? ParamFlt_QuickReleaseTime : ParamFlt_ReleaseTime) / kReleaseTimeScale;
}

void PitchingReleaseBehaviour::OnEnter(Engine::Animator& animator, const Engine::StateInfo&) const {
    animator.Object().CallByName("OnBeginPitchingReleaseMotion");
}

}  // namespace Korvex
