#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/NameHash.h"
#include "src/Prelude.h"
#include "src/avatar/AvatarConstants.h"
#include "src/avatar/BlinkingEyes.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/characters/CharacterTypes.h"

namespace Engine {
class Animator;
class AnimatorController;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Korvex {

class AnimatorEventWrapper;
class BatControllerSkelton;
class BaseballGloveControllerSkelton;
class BatterProtectorControllerSkelton;
class CapAndHelmetControllerSkelton;
class CatcherProtectorControllerSkelton;
class CharacterAttachmentController;
class CharacterAvatarBoneMapping;
class CharacterVisualInfo;
class PlaneProjectionShadow;
class PlayerInfo;
struct AnimationEventData;

/// Save and load hooks of a body.
class IGameAvatar {
public:
    virtual void Load() {}
    virtual void Save() {}
    virtual void Commit() {}

protected:
    ~IGameAvatar() = default;
};

/// Base of a body: its life-cycle and touch hooks.
class ControllableAvatar : public Component, public IGameAvatar {
public:
    virtual void Initialize() = 0;
    virtual void OnUpdate() {}
    virtual void OnTouchEnter() {}
    virtual void OnTouchStay() {}
    virtual void OnTouchExit() {}
    virtual void OnFlick(Vector3) {}
    virtual void OnMove(Vector3) {}
    Vector3 ConvertLocalDirection(Vector3 dir) const { return dir; }

protected:
    void OnCreated() override { Initialize(); }
    void OnFrame() override { OnUpdate(); }

    REFLECT(ControllableAvatar, Component)
};

/// The animated body of a character, in and out of matches: its animator and face animator, addressed by name
/// hashes through guarded operations that raise the motion-update flag, the common animation requests, head look and
/// hand goals, attachments and looks, and the body direction with its gradual turn.
class GameCharacterAvatar : public ControllableAvatar, public BlinkingEyes {
public:
    NESTED_ENUM(AnimationGroup, int, NoPose = 0, BatterCommon = 1, PitcherCommon = 2, CatcherCommon = 3,
                DefenseCommon = 4, DefenseCatch = 5, Umpire = 6, BaseUmpire = 7, RunningCommon = 10,
                OutGameCommon = 15, PitchingMachine = 100)
    NESTED_ENUM(CommonAnimationType, int, BatterIdle, DefenseIdle, Walk, Run, Throw, Catch, Catched, SwingIdle, Swing,
                SwingBlend, Halt, PitchingIdleBefore, PitchingQuickIdleBefore, PitchingIdleTiring,
                PitchingIdleTiring2, PitchingIdle, PitchingQuickIdle, PitchingToIdle, PitchingThrow, PitchingLiftUp,
                Jump, Step, StepLoop, StepEnd, Look, Miss, Impact, CatcherIdle, ThrowBack, PitcherBack, PitcherWin,
                PitcherWin2, PitcherWinAfter, PitcherWinAfterIdle, PitcherFourBall, Noswing_501, Noswing_502,
                Noswing_503, Noswing_504, ball4, C_Ready, C_CatchBF, C_CatchAF, C_Change, C_OutFirst, C_OutThird,
                C_Pinch, Pose_On, Pose_Off, BuntIdle, BuntPose, BuntImpact, OutEndWalk, C_ReadyLoop)

    /// A gradual turn about the vertical axis at a fixed angular speed.
    class Rotator {
    public:
        static constexpr float ANGLE_PER_SEC = 540.0f;

        /// Starts from one direction toward another, the shorter way or forced one way.
        void StartRotate(Vector3 fromDirection, Vector3 toDirection, RotateDirection rd);
        /// The angle to turn in this step; the last step turns only what remains.
        float Update(float step);
        bool IsActive() const { return m_IsActive; }
        void SetIsActive(bool active) { m_IsActive = active; }
        float RestAngle() const { return m_RestAngle; }
        void Clear() {
            m_RestAngle = 0.0f;
            m_IsActive = false;
        }

    private:
        float m_RestAngle = 0.0f;
        bool m_IsActive = false;
    };

    /// The rest pose of one face bone.
    struct FaceDefaultParam {
        Ref<SceneObject> m_bone;
        Vector3 m_position;
        Vector3 m_rorate;
        Vector3 m_scale;
    };

    static constexpr float LOOK_AT_WEIGHT_BODY_WEIGHT = 0.2f;
    static constexpr float LOOK_AT_WEIGHT_HEAD_WEIGHT = 0.4f;
    static constexpr int Max_Attachment = 3;

    static constexpr int ParamFlt_Speed = Engine::NameHash("Speed");
    static constexpr int ParamFlt_AutoMoveX = Engine::NameHash("AutoMoveX");
    static constexpr int ParamBoo_AutoWalk = Engine::NameHash("AutoWalk");
    static constexpr int ParamFlt_AutoMoveY = Engine::NameHash("AutoMoveY");
    static constexpr int ParamTrg_PitchingBefore = Engine::NameHash("PitchingBefore");
    static constexpr int ParamTrg_Pitching = Engine::NameHash("PitchingFlg");
    static constexpr int ParamTrg_LiftUp = Engine::NameHash("LiftUp");
    static constexpr int ParamTrg_Jump = Engine::NameHash("Jump");
    static constexpr int ParamBoo_PitcherBack = Engine::NameHash("PitcherBack");
    static constexpr int ParamBoo_PitcherWin = Engine::NameHash("PitcherWin");
    static constexpr int ParamBoo_PitcherWin2 = Engine::NameHash("PitcherWin2");
    static constexpr int ParamInt_PitcherWinAfter = Engine::NameHash("PitcherWinAfter");
    static constexpr int ParamFlt_FaceAngle = Engine::NameHash("FaceAngle");
    static constexpr int ParamFlt_Timing = Engine::NameHash("Timing");
    static constexpr int ParamInt_Tiring = Engine::NameHash("Tiring");
    static constexpr int ParamBoo_FourBall = Engine::NameHash("FourBall");
    static constexpr int Hash_DefenseIdle = Engine::NameHash("BaseLayer.A_Idle");
    static constexpr int Hash_PitcherIdleBefore = Engine::NameHash("BaseLayer.Pitcher.IdleBefore");
    static constexpr int Hash_PitcherIdleTiring = Engine::NameHash("BaseLayer.Pitcher.IdleTiring");
    static constexpr int Hash_PitcherIdleTiring2 = Engine::NameHash("BaseLayer.Pitcher.IdleTiring2");
    static constexpr int Hash_PitcherIdle = Engine::NameHash("BaseLayer.Pitcher.Idle");
    static constexpr int Hash_PitcherQuickIdleBefore = Engine::NameHash("BaseLayer.Pitcher.QuickIdleBefore");
    static constexpr int Hash_PitcherQuickIdleTiring = Engine::NameHash("BaseLayer.Pitcher.QuickIdleTiring");
    static constexpr int Hash_PitcherQuickIdleTiring2 = Engine::NameHash("BaseLayer.Pitcher.QuickIdleTiring2");
    static constexpr int Hash_PitcherQuickIdle = Engine::NameHash("BaseLayer.Pitcher.QuickIdle");
    static constexpr int Hash_CatcherIdle = Engine::NameHash("Catcher.Idle");
    static constexpr int Hash_BatterIdle = Engine::NameHash("Batting.Idle");
    static constexpr int Hash_RunnerIdle = Engine::NameHash("BaseLayer.Batter.Running.Idle");
    static constexpr int Hash_BatterPose = Engine::NameHash("Batting.Pose");
    static constexpr int Hash_UmpireIdle = Engine::NameHash("Base Layer.Idle");

    GameCharacterAvatar();
    ~GameCharacterAvatar() override;

    void Initialize() override;

    // Requests that each body class serves its own way

    virtual void ForcePlayIdle() { ResetParameters(); }
    /// Every parameter the body class uses back to its idle value.
    virtual void ResetParameters() {}
    virtual void PlayMove(float speed);
    virtual void PlayStop();
    virtual void PlayAnimation(CommonAnimationType type) { PlayAnimationImpl(type); }
    virtual bool PlayAnimationImpl(CommonAnimationType) { return false; }
    bool IsPlaying(AnimationGroup type) const { return type == m_CurrentPlayAnimationGroup; }
    virtual bool IsPlaying(CommonAnimationType) const { return false; }
    virtual Ref<SceneObject> GetBone(KorvexBodyBones bone) const;
    void ForcePlayAnimationEntrypoint(AnimationGroup groupType);
    AnimationGroup CurrentPlayAnimationGroup() const { return m_CurrentPlayAnimationGroup; }
    void SetCurrentPlayAnimationGroup(AnimationGroup group) { m_CurrentPlayAnimationGroup = group; }

    // Parameters: written only while the body and its animator are active; every write raises the flag.

    void SetAnimParamBool(int id, bool b);
    void SetAnimParamInt(int id, int i);
    void SetAnimParamFloat(int id, float f);
    void SetAnimParamTrigger(int id);
    bool IsAnimParamBool(int id) const;
    int GetAnimParamInt(int id) const;
    float GetAnimParamFloat(int id) const;
    void ResetAnimParamTrigger(int id);
    int GetTiring() const { return GetAnimParamInt(ParamInt_Tiring); }
    float GetTimingValue() const;

    // States

    void SetAnimPlay(int hash, float normalizedTime, float speed);
    int FullPathHash() const;
    bool IsCurrentState(int hash) const { return hash == FullPathHash(); }
    float NormalizedTime() const;
    void SetApplyRootMotion(bool v);
    /// Stops the animator and the event relay, so that the body is stepped by hand.
    void PauseAnimator();
    void ResumeAnimator();
    void SetOffscreenUpdate(bool v);
    /// Bodies are animated whether or not they are seen, so every mode animates them alike.
    void SetAnimatorCullingMode(int mode) { m_CullingMode = mode; }
    int AnimatorCullingMode() const { return m_CullingMode; }
    bool IsNeedMotionUpdate() const { return m_IsNeedMotionUpdate; }
    void SetIsNeedMotionUpdate(bool v) { m_IsNeedMotionUpdate = v; }
    void MotionUpdated() { m_IsNeedMotionUpdate = false; }
    void ForceMotionUpdated() { m_IsNeedMotionUpdate = true; }
    Ref<AnimatorEventWrapper> EventWrapper() const { return m_AnimatorEventWrapper; }
    void SetAnimatorEventStartCallBack(std::function<void(const std::vector<AnimationEventData>&)> callback);

    // Face

    void SetFaceAnim(std::shared_ptr<Engine::AnimatorController> ac);
    void SetFaceAnimPlay(std::string_view animName, float normalizedTime);
    void ResetFaceAnim();

    // Head look and hand goals

    void BeginHeadLook(Vector3 position);
    void SetHeadLookPosition(Vector3 pos) { m_CurrentLookAtPosition = pos; }
    void SetHeadLookAtWeight(float weight) { m_CurrentLookAtWeight = weight; }
    void EndHeadLook();
    void HeadLookAt(Vector3 pos);
    void SetAllowIK(bool v) { m_IsAllowIK = v; }
    bool IsAllowIK() const { return m_IsAllowIK; }
    void SetActiveHandIK(bool v) { m_ActiveHandIK = v; }
    void ActiveHandIK(bool v) { m_ActiveHandIK = v; }
    bool IsHeadLookAt() const { return m_IsHeadLookAt; }
    float CurrentLookAtWeight() const { return m_CurrentLookAtWeight; }
    Vector3 CurrentLookAtPosition() const { return m_CurrentLookAtPosition; }
    std::array<Vector3, 1>& ListHandIKPosition() { return m_ListHandIKPosition; }
    std::array<Quaternion, 1>& ListHandIKRotation() { return m_ListHandIKRotation; }
    /// Every character counts as on screen, so that what the logic sees does not depend on the camera.
    bool IsOnscreen() const { return true; }

    // Body direction and turning

    Vector3 BodyDirection() const { return m_BodyDirection; }
    void SetBodyDirection(Vector3 direction) { m_BodyDirection = direction; }
    void ApplyBodyRotation(float angle);
    void PointBodyToDirection(Vector3 direction);
    void PointBodyToDirectionGradually(Vector3 direction, RotateDirection rd);
    void UpdateBodyRotation(float timeStep);
    bool IsRotatonActive() const { return m_Rotator && m_Rotator->IsActive(); }
    void ApplyCurrentRotation();
    void ClearBodyRotation();
    void SetRotator() { m_Rotator = std::make_unique<Rotator>(); }
    void ClearUmpireRotation();
    void ClearCoacherRotation();
    void ApplyRotation(float) {}
    /// Clip event: asks for a restore rotation once the frame's animation is over.
    void ApplyRotation_Wrapper(float angle);
    void IgnoreRotation();
    bool HasPendingRestoreRotation() const { return m_IsResRotDirty; }

    // Attachments

    bool AttachCommon(Ref<SceneObject> obj, KorvexBodyBones bone);
    void AttachItem(Ref<SceneObject> item, KorvexBodyBones bone);
    Ref<CharacterAttachmentController> AttachAccessary(Ref<CharacterAttachmentController> attachment,
                                                       KorvexBodyBones bone);
    void AttachBat(Ref<BatControllerSkelton> bat, Baseball::Hand hands, int batNo, bool hasShadow, bool lossyScale);
    void AttachBat(Ref<BatControllerSkelton> bat);
    void AttachGlove(Ref<BaseballGloveControllerSkelton> glove, RoleType role, Baseball::Hand hands, int gloveNo);
    void AttachGlove(Ref<BaseballGloveControllerSkelton> glove, RoleType role, const PlayerInfo& data);
    void AttachCapAndHelmet(Ref<CapAndHelmetControllerSkelton> cap, RoleType role, const PlayerInfo& playerInfo,
                            HomeAway homeAway, uint32_t stadium);
    void RedrawCapAndHelmet(Ref<CapAndHelmetControllerSkelton> cap, RoleType role, const PlayerInfo& playerInfo,
                            HomeAway homeAway, uint32_t stadium);
    void AttachCatcherProtector(Ref<CatcherProtectorControllerSkelton> protector, const PlayerInfo& playerInfo);
    void AttachBatterProtector(Ref<BatterProtectorControllerSkelton> protector, const PlayerInfo& playerInfo,
                               bool isRightHand);
    void ChangeRoleType(RoleType role, const PlayerInfo& playerInfo, Baseball::Hand pitchingHand);
    void DetachAll();
    void DetachBat();
    void DetachGlove();
    void DetachCapAndHelmet();
    void DetachCatcherProtector();
    void DetachBatterProtector();
    void LetGoOfBat(bool isYZero);
    Ref<BatControllerSkelton> AttachmentBat() const { return m_AttachmentBat; }
    Ref<BaseballGloveControllerSkelton> AttachmentGlove() const { return m_AttachmentGlove; }
    Ref<CapAndHelmetControllerSkelton> AttachmentCapAndHelmet() const { return m_AttachmentCapAndHelmet; }
    Ref<CatcherProtectorControllerSkelton> AttachmentCatcherProtector() const { return m_AttachmentCatcherProtector; }
    Ref<BatterProtectorControllerSkelton> AttachmentBatterProtector() const { return m_AttachmentBatterProtector; }
    const std::vector<Ref<CharacterAttachmentController>>& Accessories() const { return m_ListAcceAttachment; }

    // Looks

    void SetupProjectionShadow();
    void ResetShadow();
    void SetHidden(bool v);
    bool IsHidden() const { return m_IsHidden; }
    /// Only the flag, without the shadow settings of `SetHidden`.
    void SetIsHiddenFlag(bool v) { m_IsHidden = v; }
    virtual void ChangeHand(AvatarHandType left, AvatarHandType right);
    virtual void ChangeHand(AvatarHandType type) { ChangeHand(type, type); }
    void OnChangeHand(const std::string&) {}
    /// Clip event: "right[,left]" hand poses by name.
    void OnChangeHand_Wrapper(const std::string& param);
    void SetBodyScaleType(AvatarBodyScaleType bodyScaleType);
    /// Raises the end of the root-motion move on this object.
    void OnRootMotionEnd();

    // Parts and settings

    Ref<Engine::Animator> MyAnimator() const { return m_Animator; }
    /// A loader may give the body another animator; head look and hand goals go to it from then on.
    void SetMyAnimator(Ref<Engine::Animator> animator);
    Ref<Engine::Animator> MyFaceAnimator() const { return m_FaceAnimator; }
    CharacterAvatarBoneMapping* BoneMapping() const { return m_BoneMapping.get(); }
    const std::shared_ptr<CharacterAvatarBoneMapping>& SharedBoneMapping() const { return m_BoneMapping; }
    void SetBoneMapping(std::shared_ptr<CharacterAvatarBoneMapping> mapping) { m_BoneMapping = std::move(mapping); }
    const std::shared_ptr<CharacterVisualInfo>& VisualInfo() const { return m_VisualInfo; }
    void SetVisualInfo(std::shared_ptr<CharacterVisualInfo> info) { m_VisualInfo = std::move(info); }
    Ref<SceneObject> motionRoot() const { return m_MotionRoot; }
    Ref<SceneObject> ModelBody() const { return m_ModelBody; }
    Ref<SceneObject> ShadowBody() const { return m_ShadowBody; }
    Ref<PlaneProjectionShadow> GetPlaneProjectionShadow() const { return m_planeProjectionShadow; }
    /// Every skinned mesh under the avatar, gathered on first use, and again while there were none.
    const std::vector<Ref<Engine::SkinnedMeshRenderer>>& SkinRenderers();
    Ref<PlaneProjectionShadow> PlaneProjectionShadowOnBat() const { return m_planeProjectionShadowOnBat; }

    // State hashes played by the character manager's scenes

    const int Hash_ChangeWalk;
    const int Hash_ChangeRun;
    const int Hash_HomeInRunner;
    const int Hash_HomeInRunner2;
    const int Hash_HomeInRunner3;
    const int Hash_SayonaraRunner;
    const int Hash_Sayonara2Runner;
    const int Hash_Sayonara3Runner;
    const int Hash_AddPointPitcherL;
    const int Hash_AddPointPitcherR;
    /// Row r, column c: "Homerun{r:D2}_{c+1:D2}" for the columns that row has.
    std::array<std::array<int, 7>, 6> HashHomeInRunner{};

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

    /// The engine's goal pass: hand goal on the left hand, then the head look.
    void OnAnimatorIK(int layerIndex);
    Ref<SceneObject> EyeObject() override;

    Ref<SceneObject> m_ModelBody;
    Ref<SceneObject> m_MotionRoot;
    Ref<SceneObject> m_ShadowBody;
    std::vector<Ref<CharacterAttachmentController>> m_ListAcceAttachment;
    Ref<BatControllerSkelton> m_AttachmentBat;
    Ref<BaseballGloveControllerSkelton> m_AttachmentGlove;
    Ref<CapAndHelmetControllerSkelton> m_AttachmentCapAndHelmet;
    Ref<CatcherProtectorControllerSkelton> m_AttachmentCatcherProtector;
    Ref<BatterProtectorControllerSkelton> m_AttachmentBatterProtector;
    AnimationGroup m_CurrentPlayAnimationGroup = AnimationGroup::NoPose;
    bool m_ActiveHandIK = false;
    std::array<Vector3, 1> m_ListHandIKPosition{};
    std::array<Quaternion, 1> m_ListHandIKRotation{};
    bool m_IsAllowIK = false;
    KorvexBodyBones m_IkGoal = KorvexBodyBones::LeftHand;
    Ref<Engine::Animator> m_Animator;
    Ref<Engine::Animator> m_FaceAnimator;
    std::shared_ptr<CharacterAvatarBoneMapping> m_BoneMapping;
    std::shared_ptr<CharacterVisualInfo> m_VisualInfo;
    Ref<PlaneProjectionShadow> m_planeProjectionShadow;
    Ref<PlaneProjectionShadow> m_planeProjectionShadowOnBat;
    float m_HeadLookAtWeight = 0.54f;
    bool m_IsHeadLookAt = false;
    Vector3 m_CurrentLookAtPosition;
    bool m_IsHidden = false;
    std::vector<Ref<Engine::SkinnedMeshRenderer>> m_SkinRenderers;
    float m_CurrentLookAtWeight = 1.0f;
    RoutineHandle m_EyewinkRoutine;
    Vector3 m_BodyDirection = Vector3::Forward;
    std::unique_ptr<Rotator> m_Rotator;
    std::vector<FaceDefaultParam> m_faceDefaultParam;
    Ref<AnimatorEventWrapper> m_AnimatorEventWrapper;
    float m_RestoreRotation = 0.0f;
    bool m_IsResRotDirty = false;
    bool m_IgnoreRotation = false;
    bool m_IsNeedMotionUpdate = false;
    int m_CullingMode = 0;

private:
    void ApplyPendingRestoreRotation();
    /// The animator runs the character manager's event controller, in which bodies keep still.
    bool IsRunningEventController() const;
    /// The body type's letter of the visual info, for the protectors.
    std::string ProtectorBodyType() const;
    bool CanWriteParameters() const;
    void FaceTarget(Vector3 target);

    REFLECT(GameCharacterAvatar, ControllableAvatar, ApplyRotation, ApplyRotation_Wrapper, OnChangeHand,
            OnChangeHand_Wrapper, OnRootMotionEnd)
};

/// Casts the avatar's body shadow, and its bat's, by the power-save setting; nothing on an avatar without a body
/// shadow.
void ApplyGameCharacterAvatar(const Ref<GameCharacterAvatar>& avatar, bool powerSave);

}  // namespace Korvex
