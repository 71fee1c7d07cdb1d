/*
 * Drives one match character's body: it feeds parameters and states to the body's animator, runs
 * the face animator, sets inverse kinematics goals and keeps the facing direction. Initialize
 * finds the animators and bones that the other methods rely on, and most methods quietly do
 * nothing while their animator is absent. Turns go through ApplyBodyRotation, which moves the
 * object and m_BodyDirection together, either at once, in steps through the Rotator, or late in
 * the frame for a pending restore angle. Hand and head goals are only stored when requested and
 * reach the animator in its IK pass.
 */
#include "src/match/characters/GameCharacterAvatar.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "src/avatar/CharacterAvatarBoneMapping.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(ControllableAvatar, GameCharacterAvatar)

namespace {

/// Columns of each row of the home-in table.
constexpr std::array<int, 6> kHomeInColumns = {0, 2, 3, 3, 4, 7};

// In degrees; a smaller turn counts as already facing the target.
constexpr float kTurnEpsilon = 0.00001f;

/// Signed angle of the horizontal turn from one direction to another: positive from +z toward +x.
float HorizontalTurn(Vector3 from, Vector3 to) {
    // Height is dropped so that looking up or down adds nothing to the angle.
    from.y = 0.0f;
    to.y = 0.0f;
    const float angle = Vector3::Angle(from, to);
    // The vertical part of the cross product gives the sign: from (0, 0, 1) to (1, 0, 0) it is 1 *
    // 1 - 0 * 0 = 1, so the turn is +90. Exactly opposite directions give 0 and so +180.
    const float cross = from.z * to.x - from.x * to.z;
    return cross < 0.0f ? -angle : angle;
}

}  // namespace

// Rotator

void GameCharacterAvatar::Rotator::StartRotate(Vector3 fromDirection, Vector3 toDirection, RotateDirection rd) {
    float angle = HorizontalTurn(fromDirection, toDirection);
    // Returns without touching m_IsActive, so a turn already under way has to be cleared by the
    // caller first, as PointBodyToDirectionGradually does.
    if (std::abs(angle) < kTurnEpsilon) {
        m_RestAngle = 0.0f;
        return;
    }
    // A forced side may mean the long way round: -90 asked to the right becomes 270, and 90 asked
    // to the left becomes -270. Without a forced side the shorter turn stands.
    if (rd == RotateDirection::Right && angle < 0.0f) angle += 360.0f;
    if (rd == RotateDirection::Left && angle > 0.0f) angle -= 360.0f;
    m_RestAngle = angle;
    m_IsActive = true;
}

// Returns the signed degrees to turn in this step and takes them off the rest. With 10 degrees
// left and 4 per step, the calls return 4, 4 and then 2, so the steps add up to the requested
// angle without overshooting.
float GameCharacterAvatar::Rotator::Update(float step) {
    if (!m_IsActive) return 0.0f;
    const float s = step * ANGLE_PER_SEC * (m_RestAngle < 0.0f ? -1.0f : 1.0f);
    // The comparison is strict: when the rest equals the step exactly, the rest becomes 0 and the
    // turn stays active for one more call, which returns 0 and ends it.
    if (std::abs(m_RestAngle) < std::abs(s)) {
        const float rest = m_RestAngle;
        m_IsActive = false;
        m_RestAngle = 0.0f;
        return rest;
    }
    m_RestAngle -= s;
    return s;
}

// Life cycle

GameCharacterAvatar::GameCharacterAvatar()
    : Hash_ChangeWalk(Engine::NameHash("ChangeWalk")),
      Hash_ChangeRun(Engine::NameHash("ChangeRun")),
      Hash_HomeInRunner(Engine::NameHash("HomeInRunner")),
      Hash_HomeInRunner2(Engine::NameHash("HomeInRunner2")),
      Hash_HomeInRunner3(Engine::NameHash("HomeInRunner3")),
      Hash_SayonaraRunner(Engine::NameHash("SayonaraRunner")),
      Hash_Sayonara2Runner(Engine::NameHash("SayonaraRunner2")),
      Hash_Sayonara3Runner(Engine::NameHash("SayonaraRunner3")),
      Hash_AddPointPitcherL(Engine::NameHash("AddPointPitcher_L")),
      Hash_AddPointPitcherR(Engine::NameHash("AddPointPitcher_R")) {
    // Rows count from 0 but clips from 1: row 1 has two columns and yields Homerun01_01 and
    // Homerun01_02, while row 0 has none. The table's other entries are not filled here.
    for (size_t row = 0; row < kHomeInColumns.size(); ++row) {
        for (int column = 0; column < kHomeInColumns[row]; ++column) {
            HashHomeInRunner[row][column] = Engine::NameHash(Format("Homerun{0:D2}_{1:D2}", row, column + 1));
        }
    }
}

GameCharacterAvatar::~GameCharacterAvatar() = default;

void GameCharacterAvatar::Initialize() {
    m_BodyDirection = Vector3::Forward;
    m_Rotator = std::make_unique<Rotator>();
    m_IsHidden = false;
    m_ActiveHandIK = false;
    m_IsAllowIK = false;
    m_IsHeadLookAt = false;
    m_Animator = GetComponent<Engine::Animator>();
    // The animator may sit on a child that is still hidden, hence the search through inactive
    // objects.
    if (!m_Animator) m_Animator = Object().GetComponentInChildren<Engine::Animator>(Inactive::Include);
    m_ListAcceAttachment.reserve(Max_Attachment);
    // Has to come before the face animator is looked up, because GetBone returns null without a
    // mapping. A mapping that already exists is kept.
    if (!m_BoneMapping) m_BoneMapping = std::make_shared<CharacterAvatarBoneMapping>(&Object(), "A", true);
    m_CurrentPlayAnimationGroup = AnimationGroup::NoPose;
    m_ModelBody = Object().Find("body");
    m_MotionRoot = Object().Find("Hips");
    SetupProjectionShadow();
    m_CurrentLookAtWeight = 1.0f;
    if (!m_FaceAnimator) {
        if (const Ref<SceneObject> attachRoot = GetBone(KorvexBodyBones::HeadAttachRoot)) {
            m_FaceAnimator = attachRoot->GetComponentInChildren<Engine::Animator>(Inactive::Include);
        }
    }
    m_AnimatorEventWrapper = Object().GetOrAddComponent<AnimatorEventWrapper>();
    // Records the local pose of the head's bones before any face clip is played from here, so that
    // ResetFaceAnim can put it back.
    if (m_FaceAnimator) {
        if (const Ref<SceneObject> headRoot = m_FaceAnimator->Object().Find("HeadRoot")) {
            for (const Ref<SceneObject>& bone : headRoot->Subtree(Inactive::Include)) {
                m_faceDefaultParam.push_back(
                    {bone, bone->LocalPosition(), bone->LocalEulerAngles(), bone->LocalScale()});
            }
        }
    }
    // The pass is registered on the animator itself, which is why SetMyAnimator has to register it
    // again on a replacement.
    if (m_Animator) m_Animator->SetIkPass(Bind(this, [this] { OnAnimatorIK(0); }));
}

void GameCharacterAvatar::SetMyAnimator(Ref<Engine::Animator> animator) {
    m_Animator = std::move(animator);
    if (m_Animator) m_Animator->SetIkPass(Bind(this, [this] { OnAnimatorIK(0); }));
}

void GameCharacterAvatar::OnStarted() {
    m_EyewinkRoutine = StartRoutine(EyewinkRoutine());
}

// Restarts the blink routine when the body is shown again. Before creation there is nothing to
// restart, as OnStarted launches the first one; stopping the old routine first keeps two from
// running at once.
void GameCharacterAvatar::OnEnabled() {
    if (!HasBeenCreated()) return;
    m_EyewinkRoutine.Stop();
    m_EyewinkRoutine = StartRoutine(EyewinkRoutine());
}

// Waiting until late in the frame leaves IgnoreRotation time to cancel an angle that was handed
// over earlier in the same frame.
void GameCharacterAvatar::OnLateFrame() {
    ApplyPendingRestoreRotation();
}

void GameCharacterAvatar::OnDestroyed() {
    StopAllRoutines();
}

// Parameters

bool GameCharacterAvatar::CanWriteParameters() const {
    // The animator can live on a child object, so its own activity is checked apart from that of
    // this object.
    return m_Animator && m_Animator->Object().ActiveInHierarchy();
}

// Like the other setters, drops the value while this object is inactive; it is not stored for
// later. If only the animator is inactive, the value is lost too, but the motion update is still
// requested.
void GameCharacterAvatar::SetAnimParamBool(int id, bool b) {
    if (!Object().ActiveInHierarchy()) return;
    if (CanWriteParameters()) m_Animator->SetBool(id, b);
    m_IsNeedMotionUpdate = true;
}

void GameCharacterAvatar::SetAnimParamInt(int id, int i) {
    if (!Object().ActiveInHierarchy()) return;
    if (CanWriteParameters()) m_Animator->SetInt(id, i);
    m_IsNeedMotionUpdate = true;
}

void GameCharacterAvatar::SetAnimParamFloat(int id, float f) {
    if (!Object().ActiveInHierarchy()) return;
    if (CanWriteParameters()) m_Animator->SetFloat(id, f);
    m_IsNeedMotionUpdate = true;
}

void GameCharacterAvatar::SetAnimParamTrigger(int id) {
    if (!Object().ActiveInHierarchy()) return;
    if (CanWriteParameters()) m_Animator->SetTrigger(id);
    m_IsNeedMotionUpdate = true;
}

// The getters answer false or 0 while the body is hidden, so a caller cannot tell that from a
// parameter that really holds this value.
bool GameCharacterAvatar::IsAnimParamBool(int id) const {
    return Object().ActiveInHierarchy() && CanWriteParameters() && m_Animator->GetBool(id);
}

int GameCharacterAvatar::GetAnimParamInt(int id) const {
    return Object().ActiveInHierarchy() && CanWriteParameters() ? m_Animator->GetInt(id) : 0;
}

float GameCharacterAvatar::GetAnimParamFloat(int id) const {
    return Object().ActiveInHierarchy() && CanWriteParameters() ? m_Animator->GetFloat(id) : 0.0f;
}

// Unlike the setters, this has no activity check, so a trigger can also be cleared on a hidden
// body.
void GameCharacterAvatar::ResetAnimParamTrigger(int id) {
    if (m_Animator) m_Animator->ResetTrigger(id);
    m_IsNeedMotionUpdate = true;
}

float GameCharacterAvatar::GetTimingValue() const {
    return m_Animator ? m_Animator->GetFloat(ParamFlt_Timing) : 0.0f;
}

// While the shared event controller is in place, PlayMove and PlayStop leave the speed parameter
// alone.
bool GameCharacterAvatar::IsRunningEventController() const {
    if (!m_Animator || !m_Animator->Controller() || !InGameCharacterManager::IsValid()) return false;
    return m_Animator->Controller() == InGameCharacterManager::I()->EventAC();
}

void GameCharacterAvatar::PlayMove(float speed) {
    if (IsRunningEventController()) return;
    SetAnimParamFloat(ParamFlt_Speed, speed);
}

void GameCharacterAvatar::PlayStop() {
    if (IsRunningEventController()) return;
    SetAnimParamFloat(ParamFlt_Speed, 0.0f);
}

// States

void GameCharacterAvatar::SetAnimPlay(int hash, float normalizedTime, float speed) {
    if (!m_Animator) {
        // A body that has never been shown, such as the waiting pitcher of the side at bat once the player has left
        // the match and every character is hidden, finds its animator when it is first shown: until then it plays
        // nothing, and lacks nothing.
        if (!HasBeenCreated()) return;
        Engine::Log::Error("m_Animator is null !!");
        return;
    }
    if (!m_Animator->Object().ActiveInHierarchy()) return;
    m_Animator->Play(hash, normalizedTime);
    m_Animator->SetSpeed(speed);
    m_IsNeedMotionUpdate = true;
}

// 0 stands for no animator.
int GameCharacterAvatar::FullPathHash() const {
    return m_Animator ? m_Animator->CurrentState().fullPathHash : 0;
}

float GameCharacterAvatar::NormalizedTime() const {
    return m_Animator ? m_Animator->CurrentState().normalizedTime : 0.0f;
}

// Jumps straight to the idle state of a group instead of going through triggers. A pitcher's idle
// depends on quick motion and tiredness: tiring 2 and 1 have their own states, and other values
// take the rested one. Groups not listed leave the current motion playing.
void GameCharacterAvatar::ForcePlayAnimationEntrypoint(AnimationGroup groupType) {
    int hash = 0;
    switch (groupType) {
        case AnimationGroup::BatterCommon: hash = Hash_BatterPose; break;
        case AnimationGroup::PitcherCommon: {
            const bool quick = InGameCharacterManager::IsValid() && InGameCharacterManager::I()->IsUseQuickMotion();
            const int tiring = GetTiring();
            if (quick) {
                hash = tiring == 2   ? Hash_PitcherQuickIdleTiring2
                       : tiring == 1 ? Hash_PitcherQuickIdleTiring
                                     : Hash_PitcherQuickIdleBefore;
            } else {
                hash = tiring == 2   ? Hash_PitcherIdleTiring2
                       : tiring == 1 ? Hash_PitcherIdleTiring
                                     : Hash_PitcherIdleBefore;
            }
            break;
        }
        case AnimationGroup::CatcherCommon: hash = Hash_CatcherIdle; break;
        case AnimationGroup::DefenseCommon:
        case AnimationGroup::DefenseCatch: hash = Hash_DefenseIdle; break;
        case AnimationGroup::Umpire:
        case AnimationGroup::BaseUmpire: hash = Hash_UmpireIdle; break;
        case AnimationGroup::RunningCommon: hash = Hash_RunnerIdle; break;
        default: return;
    }
    SetAnimPlay(hash, Engine::Animator::kKeepTime, 1.0f);
}

void GameCharacterAvatar::SetApplyRootMotion(bool v) {
    if (m_Animator) m_Animator->SetApplyRootMotion(v);
}

void GameCharacterAvatar::PauseAnimator() {
    if (m_Animator) m_Animator->SetPaused(true);
    if (m_AnimatorEventWrapper) m_AnimatorEventWrapper->SetEnabled(false);
}

// Reads the current state before switching the animator off and on, so that the same state can be
// started again afterwards. The final step of zero seconds evaluates the pose without advancing
// time.
void GameCharacterAvatar::ResumeAnimator() {
    if (m_Animator) {
        const int hash = m_Animator->CurrentState().fullPathHash;
        m_Animator->SetEnabled(false);
        m_Animator->SetEnabled(true);
        m_Animator->SetPaused(false);
        if (hash != 0) m_Animator->Play(hash);
        m_Animator->Step(0.0f);
    }
    if (m_AnimatorEventWrapper) m_AnimatorEventWrapper->SetEnabled(true);
}

void GameCharacterAvatar::SetOffscreenUpdate(bool /*v*/) {
    // Bodies are always animated, drawn or not: the engine has no culling of animation.
}

// The callback goes to the event wrapper that Initialize attaches; set before then, it is dropped.
void GameCharacterAvatar::SetAnimatorEventStartCallBack(
    std::function<void(const std::vector<AnimationEventData>&)> callback) {
    if (m_AnimatorEventWrapper) m_AnimatorEventWrapper->SetMotionStartCallBack(std::move(callback));
}

// Face

void GameCharacterAvatar::SetFaceAnim(std::shared_ptr<Engine::AnimatorController> ac) {
    if (!m_FaceAnimator || !m_FaceAnimator->Object().ActiveInHierarchy()) return;
    // Must be read before the move below, which leaves the pointer empty. A null controller
    // switches the face animator off.
    const bool enable = static_cast<bool>(ac);
    m_FaceAnimator->SetController(std::move(ac));
    m_FaceAnimator->SetEnabled(enable);
}

void GameCharacterAvatar::SetFaceAnimPlay(std::string_view animName, float normalizedTime) {
    if (!m_FaceAnimator || !m_FaceAnimator->Object().ActiveInHierarchy()) return;
    m_FaceAnimator->Play(Engine::NameHash(animName), normalizedTime);
}

void GameCharacterAvatar::ResetFaceAnim() {
    // Taken first because SetFaceAnim(nullptr) disables the animator. The bones are restored only
    // after the controller is gone, and only if the face was being animated.
    const bool wasEnabled = m_FaceAnimator && m_FaceAnimator->IsEnabled();
    SetFaceAnim(nullptr);
    if (!wasEnabled || m_faceDefaultParam.empty()) return;
    for (const FaceDefaultParam& param : m_faceDefaultParam) {
        if (!param.m_bone) continue;
        param.m_bone->SetLocalPosition(param.m_position);
        param.m_bone->SetLocalEulerAngles(param.m_rorate);
        param.m_bone->SetLocalScale(param.m_scale);
    }
}

// Head look and hand goals

void GameCharacterAvatar::BeginHeadLook(Vector3 position) {
    // Only stores the target and weight; OnAnimatorIK applies them on each pass until EndHeadLook.
    if (!m_Animator) return;
    m_CurrentLookAtPosition = position;
    m_CurrentLookAtWeight = m_HeadLookAtWeight;
    m_IsHeadLookAt = true;
}

void GameCharacterAvatar::EndHeadLook() {
    if (!m_Animator) return;
    if (m_IsHeadLookAt) m_CurrentLookAtWeight = 1.0f;
    m_IsHeadLookAt = false;
}

void GameCharacterAvatar::HeadLookAt(Vector3 pos) {
    if (!m_Animator) return;
    m_Animator->Ik().SetLookAtWeight(m_CurrentLookAtWeight, LOOK_AT_WEIGHT_BODY_WEIGHT, LOOK_AT_WEIGHT_HEAD_WEIGHT);
    m_Animator->Ik().SetLookAtPosition(pos);
}

void GameCharacterAvatar::OnAnimatorIK(int /*layerIndex*/) {
    if (!m_Animator) return;
    Engine::InverseKinematics& ik = m_Animator->Ik();
    // Zero weights hand the left hand and head back to the clip when goals are not allowed or the
    // body is offscreen.
    if (!m_IsAllowIK || !IsOnscreen()) {
        ik.SetHandPositionWeight(Engine::IkHand::Left, 0.0f);
        ik.SetHandRotationWeight(Engine::IkHand::Left, 0.0f);
        ik.SetLookAtWeight(0.0f);
        return;
    }
    // Only the left hand is steered, and the first entry of both lists must hold its goal before
    // m_ActiveHandIK is set.
    if (m_ActiveHandIK) {
        ik.SetHandPositionWeight(Engine::IkHand::Left, 1.0f);
        ik.SetHandRotationWeight(Engine::IkHand::Left, 1.0f);
        ik.SetHandPosition(Engine::IkHand::Left, m_ListHandIKPosition[0]);
        ik.SetHandRotation(Engine::IkHand::Left, m_ListHandIKRotation[0]);
    }
    if (m_IsHeadLookAt) HeadLookAt(m_CurrentLookAtPosition);
}

Ref<SceneObject> GameCharacterAvatar::GetBone(KorvexBodyBones bone) const {
    return m_BoneMapping ? m_BoneMapping->GetBone(bone) : nullptr;
}

// Body direction and turning

void GameCharacterAvatar::ApplyBodyRotation(float angle) {
    if (!HasBeenCreated()) return;
    // The object turns about its own up axis and m_BodyDirection about the world's, so the two
    // agree as long as the body stands upright.
    Object().SetRotation(Object().Rotation() * Quaternion::AngleAxis(angle, Vector3::Up));
    m_BodyDirection = Quaternion::AngleAxis(angle, Vector3::Up) * m_BodyDirection;
}

// Turns at once and drops any gradual turn, which would otherwise go on from the new facing. The
// angle is not flattened as in HorizontalTurn, so the direction should be level.
void GameCharacterAvatar::PointBodyToDirection(Vector3 direction) {
    if (m_Rotator) m_Rotator->Clear();
    float angle = Vector3::Angle(m_BodyDirection, direction);
    if (Vector3::Cross(m_BodyDirection, direction).y < 0.0f) angle = -angle;
    ApplyBodyRotation(angle);
}

// Only sets up the turn, measured from the current facing; UpdateBodyRotation has to be called
// with each time step to carry it out.
void GameCharacterAvatar::PointBodyToDirectionGradually(Vector3 direction, RotateDirection rd) {
    if (!m_Rotator) m_Rotator = std::make_unique<Rotator>();
    m_Rotator->Clear();
    m_Rotator->StartRotate(m_BodyDirection, direction, rd);
}

void GameCharacterAvatar::UpdateBodyRotation(float timeStep) {
    if (m_Rotator && m_Rotator->IsActive()) ApplyBodyRotation(m_Rotator->Update(timeStep));
}

// Takes the facing from the object after something else has rotated it, so that later turns start
// from the right direction.
void GameCharacterAvatar::ApplyCurrentRotation() {
    m_BodyDirection = Object().Forward();
}

// Also forgets a pending restore angle and a pending ignore, since either would disturb the next
// rotation after the reset.
void GameCharacterAvatar::ClearBodyRotation() {
    m_IsResRotDirty = false;
    m_RestoreRotation = 0.0f;
    m_IgnoreRotation = false;
    Object().SetLocalRotation(Quaternion::Identity);
    m_BodyDirection = Vector3::Forward;
    if (m_Rotator) m_Rotator->Clear();
}

void GameCharacterAvatar::FaceTarget(Vector3 target) {
    m_IsResRotDirty = false;
    m_RestoreRotation = 0.0f;
    m_IgnoreRotation = false;
    Vector3 to = target - Object().Position();
    to.y = 0.0f;
    // A target straight above, below or at the body gives no direction, so the present rotation is
    // kept.
    if (to.SqrLength() > 0.0f) Object().SetRotation(Quaternion::LookRotation(to, Vector3::Up));
    // The body's horizontal facing, as every other turn keeps it; the target's rotated position would leave a coach
    // facing home base, which stands at the origin, with no direction at all.
    Vector3 forward = Object().Forward();
    forward.y = 0.0f;
    m_BodyDirection = forward.Normalized();
    if (m_Rotator) m_Rotator->Clear();
}

// Faces the current pitcher, or the field's origin when there is no manager or pitcher.
void GameCharacterAvatar::ClearUmpireRotation() {
    Vector3 target = Vector3::Zero;
    if (InGameCharacterManager::IsValid()) {
        if (const Ref<GameCharacterController> pitcher = InGameCharacterManager::I()->CurrentPitcherController())
            target = pitcher->CurrentPosition();
    }
    FaceTarget(target);
}

const std::vector<Ref<Engine::SkinnedMeshRenderer>>& GameCharacterAvatar::SkinRenderers() {
    // The list is gathered once and reused, so renderers added later are not picked up; an empty
    // result is searched for again on the next call.
    if (m_SkinRenderers.empty())
        m_SkinRenderers = Object().GetComponentsInChildren<Engine::SkinnedMeshRenderer>(Inactive::Include);
    return m_SkinRenderers;
}

void GameCharacterAvatar::ClearCoacherRotation() {
    // Home base stands at the field's origin.
    FaceTarget(Vector3::Zero);
}

// Stores the angle for the late frame. A second angle before then replaces the first instead of
// adding to it, and an earlier IgnoreRotation swallows exactly one angle.
void GameCharacterAvatar::ApplyRotation_Wrapper(float angle) {
    if (m_IgnoreRotation) {
        m_IgnoreRotation = false;
        return;
    }
    m_RestoreRotation = angle;
    m_IsResRotDirty = true;
}

// Works in either order with ApplyRotation_Wrapper: a waiting angle is discarded now, otherwise
// the next one to arrive is skipped.
void GameCharacterAvatar::IgnoreRotation() {
    if (m_IsResRotDirty) {
        m_IsResRotDirty = false;
        m_RestoreRotation = 0.0f;
    } else {
        m_IgnoreRotation = true;
    }
}

void GameCharacterAvatar::ApplyPendingRestoreRotation() {
    if (!m_IsResRotDirty) return;
    m_IsResRotDirty = false;
    const float angle = m_RestoreRotation;
    m_RestoreRotation = 0.0f;
    ApplyBodyRotation(angle);
}

void GameCharacterAvatar::OnRootMotionEnd() {
    // The receiver is found by this string, so its method has to keep the same name.
    Object().CallByName("OnMotionMoveEnd");
}

}  // namespace Korvex
