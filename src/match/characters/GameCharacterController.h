#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "src/avatar/AvatarConstants.h"
#include "src/core/base/FrameCachedValue.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/CardRecords.h"
#include "src/match/ai/tree/ActionContext.h"
#include "src/match/ai/tree/Brain.h"
#include "src/match/ball/path/Path.h"
#include "src/match/characters/CharacterTypes.h"
#include "src/match/characters/FieldState.h"
#include "src/match/characters/RootLinkedController.h"

namespace Engine {
class Asset;
class Animator;
class AnimatorController;
class CapsuleCollider;
}  // namespace Engine

namespace Korvex {

class CapAndHelmetControllerSkelton;
class GameCharacterAvatar;
class OrderInfo;
class PlayerInfo;
class PlayerStats;
class TeamInfo;
class UnitMoveCharacter;
struct BattingRecord;

/// A character's role as the scene data gives it.
struct CharacterElementInfo {
    RoleType primaryRole = RoleType::Unassigned;

    REFLECT_RECORD(CharacterElementInfo, void, primaryRole)
};

/// Raised by animation states that move the body by root motion.
class IEventMotionMove {
public:
    virtual void OnMotionMoveBegin() = 0;
    virtual void OnMotionMoveEnd() = 0;
    virtual void OnMotionMove(Vector3 position) = 0;

protected:
    ~IEventMotionMove() = default;
};

/// Raised by animation states that cancel the next restore rotation.
class IEventIgnoreRotation {
public:
    virtual void IgnoreRotation() = 0;

protected:
    ~IEventIgnoreRotation() = default;
};

/// Raised by animation states that turn the body once their animation is over.
class IEventRestoreRotation {
public:
    virtual void RestoreRotation(float angle) = 0;

protected:
    ~IEventRestoreRotation() = default;
};

/// Base of the controller of every body in a match, and of those shown outside matches. It ties together the player,
/// the animated body on the same object, the brain and action context, the scripted mover, and who drives the body.
class GameCharacterController : public RootLinkedController,
                                public IEventRestoreRotation,
                                public IEventIgnoreRotation,
                                public IEventMotionMove {
public:
    /// Who drives the body.
    NESTED_ENUM(ControlState, int, None, User, Replay, AI, Stop)

    static constexpr float LEASER_BEAM_RATE = 1.0f;
    /// Horizontal distance below which a turn toward a point is skipped.
    static constexpr float THRESHOULD_DISTANCE_FOR_LOOK_AT = 0.00000001f;
    /// The field's collision layer (13).
    static constexpr int m_DetectCollisionLayerMask = 8192;
    static constexpr float kFixedStep = 0.016666668f;

    GameCharacterController();
    ~GameCharacterController() override;

    // Life cycle

    void Initialize() override;
    virtual void OnStart() {}
    virtual void OnLateUpdate();
    virtual void OnUpdate() {}
    /// One fixed step: brain, action, then mover and gradual turn.
    virtual void OnFixedUpdate();
    /// Steps the animation by hand, then fires the clip events that became due.
    virtual void UpdateMotion(float elapsedTime);
    virtual void Setup(std::shared_ptr<PlayerInfo> data, RoleType role, HomeAway homeAway);
    virtual void Reset() {}
    virtual void ResetOnePlay();
    void ResetAction();
    void ResetBrain();
    void RefreshMyData();
    void DoneOnePlay();
    bool IsDoneInitialization() const { return m_IsDoneInitialization; }

    // Events raised by animation states

    void RestoreRotation(float angle) override;
    void IgnoreRotation() override;
    void OnMotionMoveBegin() override;
    void OnMotionMoveEnd() override {}
    void OnMotionMove(Vector3 position) override;
    /// Clip event: the root-motion move is over; the running action is told so.
    void OnMotionMoveEnd_Wrapper();
    void OnFootTouch(int) {}
    /// Clip event: dust under a foot.
    void OnFootTouch_Wrapper(int index) { PlayFootDust(index, false); }

    // Role and player

    virtual float AccelerationTime() const { return 1.0f; }
    virtual bool IsCurrentLeftHandBatting() const;
    virtual void SetMyRole(RoleType role) { m_MyRole = role; }
    virtual float RunningSpeed() const;
    const std::shared_ptr<PlayerInfo>& MyData() const { return m_MyData; }
    Ref<OrderInfo> MyOrder() const { return m_MyOrder; }
    RoleType MyRole() const { return m_MyRole; }
    const CharacterElementInfo& MyElement() const { return m_ElementInfo; }
    std::shared_ptr<PlayerStats> MyStats() const;
    /// The player's batting records of this match.
    std::vector<BattingRecord> TodayRecords() const;
    HomeAway homeAway() const { return m_isAway ? HomeAway::AWAY : HomeAway::HOME; }
    std::shared_ptr<TeamInfo> MyTeam() const;
    bool IsFirstPlay() const;
    bool IsCurrentLeftHandPitching() const;
    bool HasPassiveSkill(UserCharaSkillModel::SkillCategory category) const;
    bool isLaserBeam() const;
    /// Draws from the match's defense stream only for a thrower of rank A or better.
    bool IsLaserBeamForRality();
    void ResetLaserBeamForReality() { m_isLaserBeamReality = false; }
    std::shared_ptr<PlayerStats> Save() const { return MyStats(); }
    void Load(std::shared_ptr<PlayerStats> d);

    // Control state and AI

    void ChangeControlState(ControlState nextState);
    ControlState CurrentControlState() const { return m_ControlState; }
    void SetUseAI(bool isOn);
    bool IsUserControl() const { return m_ControlState == ControlState::User; }
    bool IsReplayControl() const { return m_ControlState == ControlState::Replay; }
    bool IsAIControl() const { return m_ControlState == ControlState::AI; }
    bool IsStopControl() const { return m_ControlState == ControlState::Stop; }
    void ChangeAction(AI::IActionEntity* action);
    void ChangeAIState(AI::INode* state);
    void SendMessageToAI(const AI::Message& msg);
    /// The action context's current action has completed.
    void OnActionEnd();
    void EndAction();
    AI::IActionEntity* CurrentPlayAction() const;
    AI::ActionID CurrentActionID() const;
    bool IsDoingAction() const { return CurrentActionID() != AI::ActionID::None; }
    bool CanTransAction() const;
    void UpdateAI();
    void UpdateAction(float elapsedTime);
    /// The mover integrates, then the avatar turns, over the same time.
    void UpdateTR(float elapsedTime);
    AI::Brain& Brain() { return m_Brain; }
    AI::ActionContext* ActionContext() const { return m_ActionContext.get(); }
    bool UpdateAIInOnUpdate() const { return m_UpdateAIInOnUpdate; }
    void SetUpdateAIInOnUpdate(bool value) { m_UpdateAIInOnUpdate = value; }
    bool IsHomerunSpeed() const { return m_IsHomerunSpeed; }
    void SetIsHomerunSpeed(bool value) { m_IsHomerunSpeed = value; }
    Ref<UnitMoveCharacter> UnitMove() const { return m_UnitMove; }

    // Movement

    float BodyRadius() const;
    float CollisionExpanding() const { return m_CollisionExpanding; }
    void SetCollisionExpanding(float value) { m_CollisionExpanding = value; }
    Vector3 CurrentPosition() const;
    float GetDistanceFrom(const Vector3& position) const;
    float GetSqrDistanceFrom(const Vector3& position) const;
    /// Moves by a velocity over the last frame's time, turning toward the move.
    void MovePosition(Vector3 velocity);
    /// A path step: turns toward the point, animates the speed, then moves there with the collision slide.
    void MovePositionDirect(Vector3 position, float speed);
    void MoveRealPosition(Vector3 moveDiff);
    void MoveRealPositionAt(Vector3 nextPosition);
    void SetPosition(Vector3 vPos);
    void SetLocalPosition(Vector3 vPos);
    void SetRigidbodyPosition(Vector3 pos);
    virtual void SetFootOnSoil();
    /// The point on the ground, raised by the capsule's centre.
    Vector3 AdjustYCoordinateAt(Vector3 point) const;
    /// A horizontal move that slides along the field's obstacles instead of entering them.
    Vector3 MoveHorizontalPositionRecursively(Vector3 initialPos, Vector3 moveDiff, Vector3 originalDirection,
                                              int recursiveCount);
    bool CanReachAt(Vector3 position) const;
    virtual void LookAtTarget(Vector3 pos);
    void LookAtTargetGradually(Vector3 pos, RotateDirection rd);
    bool IsRotationFollowedMove() const { return m_IsRotationFollowedMove; }
    void SetIsRotationFollowedMove(bool value) { m_IsRotationFollowedMove = value; }
    bool IsMoving() const;
    void SetPath(std::optional<AI::Path> path);
    /// Sends the character running to its bench.
    void EventChangeMove(float speed);
    Vector3 GetMyBenchPosition() const;
    bool IsBenchFirst() const;

    // Avatar, visibility and presentation

    Ref<GameCharacterAvatar> MyAvatar();
    Ref<Engine::Animator> MyAnimator();
    Ref<Engine::Animator> MyFaceAnimator();
    Ref<SceneObject> HipBone();
    Ref<SceneObject> CachedTransform() const { return m_CachedTransform; }
    Ref<SceneObject> CurrentLookAtTarget() const { return m_LookAtTarget; }
    void SetCurrentLookAtTarget(Ref<SceneObject> target);
    virtual void OnLayout();
    virtual void PlayIdleAnimation();
    virtual void Show();
    virtual void Hide();
    virtual void Hidden();
    virtual void Visible();
    void Invisible();
    bool IsShowed();
    void IgnoreLayout() { m_isIgnoreLayout = true; }
    void Layout();
    void ResetAvatarOption();
    void ChangeEye(AvatarEyeType type);
    void SetBodyScaleType(AvatarBodyScaleType type);
    void AttachCapAndHelmet(uint32_t stadium);
    void RedrawCapAndHelmet(uint32_t stadium);
    void DetachCapAndHelmet();
    Ref<CapAndHelmetControllerSkelton> CapAndHelmetController() const { return m_CapAndHelmetController; }
    void SetDefenseAC();
    void PlayFootDust(int index, bool follow);
    virtual void LoadAvatar();
    virtual void ConnectAvatar(Ref<GameCharacterAvatar> avatar);
    const std::shared_ptr<Engine::AnimatorController>& OldAC() const { return m_OldAC; }
    void SetOldAC(std::shared_ptr<Engine::AnimatorController> ac) { m_OldAC = std::move(ac); }
    Ref<SceneObject> CatchHitCollider() const { return m_CatchHitCollider; }
    /// Bodies come assembled by their loaders; a bundle given here changes nothing.
    void LoadAvatarData(const std::shared_ptr<Engine::Asset>&) {}
    /// Waits, a frame at a time, until the request is done.
    static Routine LoadAsyncOne(std::function<bool()> isDone);

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnFixedStep() override;

    bool m_IsOnMotionMoveActive = false;

private:
    float ComputeBodyRadius() const;
    float CapsuleRadius() const;
    /// Puts every object of the character's tree on the layer.
    void SetTreeLayer(int layer);

    bool m_IsDoneInitialization = false;
    Ref<SceneObject> m_CachedTransform;
    bool m_isInvisible = false;
    /// The layer that every object of the tree was put on, and the tree's structure version just after.
    std::optional<std::pair<int, uint64_t>> m_TreeLayer;
    bool m_isIgnoreLayout = false;
    Ref<SceneObject> m_CatchHitCollider;
    Ref<Engine::CapsuleCollider> m_BodyCollider;
    mutable std::unique_ptr<FrameCachedValue<float>> m_BodyRadiusCache;
    mutable GroundProbe m_Ground;
    float m_CollisionExpanding = 0.0f;
    CharacterElementInfo m_ElementInfo;
    ControlState m_ControlState = ControlState::None;
    AI::Brain m_Brain;
    RoleType m_MyRole = RoleType::Unassigned;
    Ref<GameCharacterAvatar> m_MyCharacterAvatar;
    bool m_IsRotationFollowedMove = true;
    bool m_isLaserBeamReality = false;
    std::shared_ptr<Engine::AnimatorController> m_OldAC;
    std::shared_ptr<PlayerInfo> m_MyData;
    Ref<OrderInfo> m_MyOrder;
    bool m_isAway = false;
    Ref<SceneObject> m_LookAtTarget;
    Ref<CapAndHelmetControllerSkelton> m_CapAndHelmetController;
    std::unique_ptr<AI::ActionContext> m_ActionContext;
    bool m_UpdateAIInOnUpdate = false;
    bool m_IsHomerunSpeed = false;
    Ref<UnitMoveCharacter> m_UnitMove;

    REFLECT(GameCharacterController, RootLinkedController, m_ElementInfo, RestoreRotation, IgnoreRotation,
            OnMotionMoveBegin, OnMotionMoveEnd, OnMotionMove, OnMotionMoveEnd_Wrapper, OnFootTouch, OnFootTouch_Wrapper)
};

}  // namespace Korvex
