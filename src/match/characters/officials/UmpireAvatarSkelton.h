#pragma once

#include <vector>

#include "engine/animation/NameHash.h"
#include "src/match/characters/GameCharacterAvatar.h"

namespace Engine {
class Animator;
}

namespace Korvex {

/// The body of the plate umpire. Each signal is a bool parameter of its animation controller; the controller's state
/// machine turns a true parameter into the signal's motion.
class UmpireAvatarSkelton : public GameCharacterAvatar {
public:
    NESTED_ENUM(UmpireAnimationType, int, Idle, Ready, Strike, StrikeOut, BaseOut, Foul, Safe, Ball, DelicateBall, Walk,
                SideWalk, TouchSafe, TouchOut)

    /// Turns with its own rotator and takes the animation controller of its object, or of a child when it has none.
    /// It gets none of a player's relay, bone map, accessories or face.
    void Initialize() override;
    /// The body's cap and mask, and a microphone in the right hand, which starts hidden.
    void Setup(Ref<SceneObject> body);
    void SetActiveMask(bool enabled);
    void SetActiveMic(bool enabled);
    void ResetParameters() override;
    void ResetSideWalk();
    void ResetReady();
    /// Back to idle, facing home base.
    void ForcePlayIdle() override;
    /// Back to idle without turning.
    void ForcePlayIdelForUpdate();
    void PlayMove(float speed) override {}
    /// Sets the signal's parameter; a strike takes the side of the current batter's batting hand.
    void PlayUmpireAnimation(UmpireAnimationType type);
    Ref<Engine::Animator> Animator() const;

    const int ParamBoo_Ready = Engine::NameHash("Ready");
    const int ParamBoo_StrikeL = Engine::NameHash("StrikeL");
    const int ParamBoo_StrikeR = Engine::NameHash("StrikeR");
    const int ParamBoo_StrikeOutL = Engine::NameHash("StrikeOutL");
    const int ParamBoo_StrikeOutR = Engine::NameHash("StrikeOutR");
    const int ParamBoo_BaseOut = Engine::NameHash("BaseOut");
    const int ParamBoo_Foul = Engine::NameHash("Foul");
    const int ParamBoo_Safe = Engine::NameHash("Safe");
    const int ParamBoo_Ball = Engine::NameHash("Ball");
    const int ParamBoo_DelicateBall = Engine::NameHash("DelicateBall");
    const int ParamBoo_Walk = Engine::NameHash("Walk");
    const int ParamBoo_SideWalk = Engine::NameHash("SideWalk");
    const int ParamBoo_TouchSafe = Engine::NameHash("TouchSafe");
    const int ParamBoo_TouchOut = Engine::NameHash("TouchOut");

protected:
    /// The blink routine of players does not run on umpires.
    void OnStarted() override {}

private:
    friend class UmpireAnimatorHelper;

    void SetAllBools(bool value);

    Ref<SceneObject> m_ModelCap;
    Ref<SceneObject> m_ModelMask;
    Ref<SceneObject> m_ModelMic;

    REFLECT(UmpireAvatarSkelton, GameCharacterAvatar, m_ModelCap, m_ModelMask, m_ModelMic)
};

/// The body of a base umpire.
class BaseUmpireAvatarSkelton : public GameCharacterAvatar {
public:
    NESTED_ENUM(BaseUmpireAnimationType, int, Safe, Out, Foul, Fair, Ready, ReadyReturn)

    /// As the plate umpire's body.
    void Initialize() override;
    void ForcePlayIdle() override;
    /// Faces home base again, then clears every signal.
    void ResetParameters() override;
    void PlayBaseUmpireAnimation(BaseUmpireAnimationType type);

    const int ParamBoo_buSafe = Engine::NameHash("buSafe");
    const int ParamBoo_buOut = Engine::NameHash("buOut");
    const int ParamBoo_buFoul = Engine::NameHash("buFoul");
    const int ParamBoo_buFair = Engine::NameHash("buFair");
    const int ParamBoo_ready = Engine::NameHash("ready");

protected:
    void OnStarted() override {}

private:
    friend class UmpireAnimatorHelper;

    REFLECT(BaseUmpireAvatarSkelton, GameCharacterAvatar)
};

/// Sits on an umpire's body model, which carries the animation controller, and hands the look-at and hand-goal pass
/// to the avatar on the object above it.
class UmpireAnimatorHelper final : public Component {
public:
    void OnAnimatorIK(int layerIndex);

protected:
    /// Takes over the goal pass of the model's animator.
    void OnStarted() override;

private:
    /// Looks the body up again only when what the look-up would find may have changed: it runs in every frame.
    void FindAvatar(SceneObject& parent);

    Ref<SceneObject> m_AvatarParent;
    std::vector<Ref<Component>> m_AvatarComponents;
    Ref<UmpireAvatarSkelton> m_Umpire;
    Ref<BaseUmpireAvatarSkelton> m_BaseUmpire;

    REFLECT(UmpireAnimatorHelper, Component)
};

}  // namespace Korvex
