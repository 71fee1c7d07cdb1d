#pragma once

#include "engine/animation/NameHash.h"
#include "engine/animation/StateBehaviour.h"
#include "src/core/util/EnumDictionary.h"
#include "src/match/characters/GameCharacterAvatar.h"

namespace Korvex {

/// The animated body of the batting-practice pitching machine: one arm that holds the ball in every hand bone.
class PitchingMachineAvatar final : public GameCharacterAvatar {
public:
    static constexpr int ParamFlt_ReleaseTime = Engine::NameHash("ReleaseTime");
    static constexpr int ParamFlt_QuickReleaseTime = Engine::NameHash("QuickReleaseTime");

    void Initialize() override;
    void ResetParameters() override;
    void PlayAnimation(CommonAnimationType type) override { GameCharacterAvatar::PlayAnimation(type); }
    bool PlayAnimationImpl(CommonAnimationType type) override;
    using GameCharacterAvatar::IsPlaying;
    bool IsPlaying(CommonAnimationType type) const override;
    Ref<SceneObject> GetBone(KorvexBodyBones bone) const override { return GetMachineBone(bone); }
    void ChangeEye(AvatarEyeType) override {}

    Ref<SceneObject> GetMachineBone(KorvexBodyBones bone) const;
    /// Seconds from the start of the throw to the release, for the batting panel's circle.
    float GetReleaseTime() const;

private:
    EnumDictionary<KorvexBodyBones, Ref<SceneObject>> m_MachineBonesDict;

    REFLECT(PitchingMachineAvatar, GameCharacterAvatar)
};

/// On the pitcher's release state: tells the animated object that the release motion begins.
class PitchingReleaseBehaviour final : public Engine::StateBehaviour {
public:
    void OnEnter(Engine::Animator& animator, const Engine::StateInfo& state) const override;

    REFLECT(PitchingReleaseBehaviour, Engine::StateBehaviour)
};

}  // namespace Korvex
