/*
 * Steps a match character's brain, action, mover and avatar, and turns their requests into
 * positions on the ground. Initialize must run first, because the movement methods use the
 * transform it caches; Setup then binds a player and a role. In a fixed step the brain updates,
 * the current action is processed, and the mover and body turn follow, unless the control state is
 * Stop. Moves by velocity, path point or root motion all pass through one collision slide and one
 * ground adjustment, while SetPosition skips the slide. The avatar is looked up on demand, so a
 * body may exist before it has one.
 */
#include "src/match/characters/GameCharacterController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "src/core/time/TimeManager.h"
#include "src/data/records/ScoreRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/data/teams/TeamInfo.h"
#include "src/game/registry/PoolManager.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/match/characters/CharacterAttachmentController.h"
#include "src/match/characters/FieldState.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/presentation/effects/InGameBasicEffect.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/ShareLocker.h"
#include "src/match/teams/skills/UserCharaParamHelper.h"

namespace Korvex {

REGISTER(GameCharacterController, CharacterElementInfo)

namespace {

/// Whether the animator runs the character manager's event controller.
bool IsInEventAnimation(const Ref<Engine::Animator>& animator) {
    // The validity test has to precede the comparison below, which goes through the manager
    // instance.
    if (!animator || !animator->Controller() || !InGameCharacterManager::IsValid()) return false;
    return animator->Controller() == InGameCharacterManager::I()->EventAC();
}

// Lifts the collision rays above the object's position, so that they don't start at ground level.
constexpr float kProbeHeight = 0.254f;
// A remainder this short or shorter is dropped rather than turned into another slide.
constexpr float kSmallestSlide = 0.01f;
// Passes 0, 1 and 2 may start a further one, so a single move casts at most four rays.
constexpr int kLastSlidePass = 2;
constexpr float kBenchRunAcceleration = 10.0f;
constexpr int kCharacterLayer = 14;
constexpr int kHiddenLayer = 27;

// Drops the height, so that lengths and directions taken from the result ignore slopes and jumps.
Vector3 Horizontal(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

GameCharacterController::GameCharacterController() = default;
GameCharacterController::~GameCharacterController() = default;

// Life cycle

void GameCharacterController::Initialize() {
    RootLinkedController::Initialize();
    // The lambda captures this, which holds because the cache is a member and is destroyed with
    // the controller.
    m_BodyRadiusCache = std::make_unique<FrameCachedValue<float>>([this] { return ComputeBodyRadius(); });
    // SetPosition, SetLocalPosition and the MoveReal methods dereference this pointer unchecked,
    // so none of them may run before this line. CurrentPosition alone falls back to zero.
    m_CachedTransform = &Object();
    m_CatchHitCollider = Object().Find("CatchHitListener");
    // Set-up takes it again; a body that is never set up still keeps its distance from walls.
    m_BodyCollider = GetComponent<Engine::CapsuleCollider>();
    m_ActionContext = std::make_unique<AI::ActionContext>(this);
    // Reuses a mover already on the object, so a second one isn't added beside it.
    m_UnitMove = Object().GetOrAddComponent<UnitMoveCharacter>();
    m_LookAtTarget = nullptr;
}

void GameCharacterController::OnStarted() {
    OnStart();
}

void GameCharacterController::OnFrame() {
    // Stop silences the frame, late and fixed hooks alike; subclasses put their work in OnUpdate
    // and its siblings, and inherit this gate.
    if (!IsStopControl()) OnUpdate();
}

void GameCharacterController::OnLateFrame() {
    if (!IsStopControl()) OnLateUpdate();
}

void GameCharacterController::OnFixedStep() {
    if (!IsStopControl()) OnFixedUpdate();
}

void GameCharacterController::OnLateUpdate() {
    // The target may move, so its position is handed over again in each late frame;
    // SetCurrentLookAtTarget supplies only the first one.
    if (m_LookAtTarget && m_MyCharacterAvatar) m_MyCharacterAvatar->SetHeadLookPosition(m_LookAtTarget->Position());
}

void GameCharacterController::OnFixedUpdate() {
    // The order lets a decision take effect within one step: what the brain changes is there for
    // the action, and what the action asks of the mover is there for UpdateTR. Reversed, each
    // stage would lag by a step of about 1/60 s.
    UpdateAI();
    UpdateAction(kFixedStep);
    UpdateTR(kFixedStep);
}

void GameCharacterController::UpdateMotion(float elapsedTime) {
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (!avatar || !avatar->MyAnimator()) return;
    avatar->MyAnimator()->Step(elapsedTime);
    if (avatar->EventWrapper()) avatar->EventWrapper()->ManualUpdate();
}

// Null data leaves the controller untouched and not marked as initialised. Otherwise the avatar
// comes first, since root motion is switched off on it further down, and the player data comes
// before the order, side and name read from it.
void GameCharacterController::Setup(std::shared_ptr<PlayerInfo> data, RoleType role, HomeAway /*homeAway*/) {
    if (!data) return;
    LoadAvatar();
    m_MyData = std::move(data);
    SetMyRole(role);
    m_MyOrder = m_MyData->Order();
    // A player without a team counts as home. homeAway and MyTeam rely on this flag from here on.
    m_isAway = m_MyData->Team() && m_MyData->Team()->HomeOrAway() == HomeAway::AWAY;
    m_BodyCollider = GetComponent<Engine::CapsuleCollider>();
    if (m_CatchHitCollider) m_CatchHitCollider->SetActive(role != RoleType::Batter);
    if (m_BodyCollider) m_BodyCollider->SetEnabled(true);
    // Root motion stays off until OnMotionMoveBegin asks for it; until then the mover alone
    // displaces the body.
    if (m_MyCharacterAvatar) m_MyCharacterAvatar->SetApplyRootMotion(false);
    Object().SetName(m_MyData->Name());
    if (m_UnitMove) m_UnitMove->Setup(this);
    // The subclass hook runs once data, role, collider and mover are in place, so an override can
    // use them all.
    Reset();
    if (const auto stats = m_MyData->Stats()) stats->SetIsUsed(true);
    // Set last, so that IsDoneInitialization can't report true for a half-bound character.
    m_IsDoneInitialization = true;
}

// Clears what a play leaves on the body: head look, motion-move flag, brain, action, path and
// extra collision margin. Player, role, side and position are kept.
void GameCharacterController::ResetOnePlay() {
    SetCurrentLookAtTarget(nullptr);
    m_IsRotationFollowedMove = true;
    m_IsOnMotionMoveActive = false;
    if (m_MyCharacterAvatar) m_MyCharacterAvatar->ApplyCurrentRotation();
    m_UpdateAIInOnUpdate = false;
    // Also ends the mover's current move, so a path from the finished play can't carry the body
    // on.
    ResetAction();
    m_CollisionExpanding = 0.0f;
    // A character in an event animation keeps his shadow and home-run trot until the manager gives his own
    // controller back.
    if (IsInEventAnimation(MyAnimator())) return;
    if (m_MyCharacterAvatar) m_MyCharacterAvatar->ResetShadow();
    m_IsHomerunSpeed = false;
}

// Stops deciding, acting and moving, in that order. With the brain cleared first, a message raised
// while the action ends no longer meets the old state. ResetBrain differs in that it lets the
// current action go on.
void GameCharacterController::ResetAction() {
    m_Brain.Clear();
    EndAction();
    if (m_UnitMove) m_UnitMove->EndMove();
}

void GameCharacterController::ResetBrain() {
    m_Brain.Clear();
    if (m_UnitMove) m_UnitMove->EndMove();
}

// Swaps in the manager's current record for the same id, and keeps the old one if the lookup gives
// null. Order and side stay as Setup read them.
void GameCharacterController::RefreshMyData() {
    if (!m_MyData || !GlobalDataManager::IsValid()) return;
    if (auto current = GlobalDataManager::I()->GetPlayerData(m_MyData->Id())) m_MyData = std::move(current);
}

void GameCharacterController::DoneOnePlay() {
    if (const auto team = MyTeam(); team && m_MyData) team->SetOnePlayPlayer(m_MyData->Id());
}

// Events raised by animation states

void GameCharacterController::OnMotionMoveBegin() {
    // A repeated begin is ignored while a motion move is running, so the mover isn't switched to
    // motion a second time.
    if (m_IsOnMotionMoveActive) return;
    m_IsOnMotionMoveActive = true;
    if (m_MyCharacterAvatar) m_MyCharacterAvatar->SetApplyRootMotion(true);
    if (m_UnitMove) m_UnitMove->MoveByMotion();
}

void GameCharacterController::OnMotionMove(Vector3 position) {
    // The animation's position is a wish, not a placement: obstacles can still stop or deflect the
    // body, and the ground decides its height.
    MoveRealPositionAt(position);
}

void GameCharacterController::OnMotionMoveEnd_Wrapper() {
    if (!m_IsOnMotionMoveActive || !IsDoingAction()) return;
    const AI::Message message(AI::MessageID::MotionMoveEnd);
    // The flag falls only if the running action accepts the message. If it declines, the move
    // still counts as active, so a later end event can try again and a new begin is ignored;
    // ResetOnePlay clears the flag in any case.
    if (CurrentPlayAction()->HandleMessage(message)) m_IsOnMotionMoveActive = false;
}

// Role and player

bool GameCharacterController::IsCurrentLeftHandBatting() const {
    return m_MyData && m_MyData->BattingHands() == Baseball::Hand::LEFT;
}

bool GameCharacterController::IsCurrentLeftHandPitching() const {
    return m_MyData && m_MyData->PitchingHands() == Baseball::Hand::LEFT;
}

// Maps the player's running value linearly from the range param1 to param2 onto speeds param3 to
// param4, then clamps. With parameters 0, 100, 5 and 9, a value of 25 gives t = 0.75 and a speed
// of 0.75 * 5 + 0.25 * 9 = 6. Without the configuration the speed is 0; without a player the value
// is taken as 1.
float GameCharacterController::RunningSpeed() const {
    const GameParameterConfigData* config =
        GlobalDataManager::IsValid()
            ? GlobalDataManager::I()->GetGameParameterConfigData(ConfigInfo::ConfigParameter::Runner_RunningSpeed)
            : nullptr;
    if (!config) return 0.0f;
    const float running = m_MyData ? static_cast<float>(m_MyData->Running()) : 1.0f;
    const float t = (config->param2 - running) / (config->param2 - config->param1);
    const float speed = t * config->param3 + (1.0f - t) * config->param4;
    // Values outside the configured range give t below 0 or above 1, which would extrapolate past
    // the end speeds.
    if (speed < config->param3) return config->param3;
    if (speed > config->param4) return config->param4;
    return speed;
}

std::shared_ptr<PlayerStats> GameCharacterController::MyStats() const {
    return m_MyData ? m_MyData->Stats() : nullptr;
}

std::vector<BattingRecord> GameCharacterController::TodayRecords() const {
    if (!m_MyData || !InGameScoreManager::IsValid()) return {};
    return InGameScoreManager::I()->PickUpTargetBatterRecords(m_MyData->Id(), homeAway());
}

// Looks the team up by side rather than through the player, so before Setup it yields the home
// team.
std::shared_ptr<TeamInfo> GameCharacterController::MyTeam() const {
    return GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetTeamInfo(homeAway()) : nullptr;
}

bool GameCharacterController::IsFirstPlay() const {
    const auto team = MyTeam();
    return team && m_MyData && team->IsFirstPlay(m_MyData->Id());
}

bool GameCharacterController::HasPassiveSkill(UserCharaSkillModel::SkillCategory category) const {
    return m_MyData && m_MyData->GetPassiveSkill(category) != nullptr;
}

// True through either source: the passive skill, or a successful draw remembered by
// IsLaserBeamForRality.
bool GameCharacterController::isLaserBeam() const {
    return m_isLaserBeamReality || HasPassiveSkill(UserCharaSkillModel::SkillCategory::B_LaserBeam);
}

bool GameCharacterController::IsLaserBeamForRality() {
    if (!m_MyData || !m_MyData->Data()) return false;
    const Baseball::Rank rank =
        CharaParamUtil::GetParamRank(*m_MyData->Data(), ParamType::Throwing, Baseball::Position::NONE);
    // Leaves before the draw, so weaker throwers don't advance the random stream and shift later
    // results.
    if (static_cast<int>(rank) < static_cast<int>(Baseball::Rank::A)) return false;
    if (!InGameControlManager::IsValid()) return false;
    const float rate = InGameControlManager::I()->GetRandomRate(2147483647, InGameControlManager::RandomType::Defense);
    if (rate < LEASER_BEAM_RATE) {
        // Success is remembered until ResetLaserBeamForReality. A later draw that fails returns
        // false but doesn't clear it.
        m_isLaserBeamReality = true;
        return true;
    }
    return false;
}

void GameCharacterController::Load(std::shared_ptr<PlayerStats> d) {
    if (m_MyData) m_MyData->SetStats(std::move(d));
}

// Control state and AI

void GameCharacterController::ChangeControlState(ControlState nextState) {
    // The brain is active in the AI state alone; User, Replay, None and Stop all switch it off.
    // SetUseAI can override this afterwards without changing the control state.
    m_Brain.SetIsActive(nextState == ControlState::AI);
    m_ControlState = nextState;
}

void GameCharacterController::SetUseAI(bool isOn) {
    m_Brain.SetIsActive(isOn);
}

void GameCharacterController::ChangeAction(AI::IActionEntity* action) {
    if (m_ActionContext) m_ActionContext->ChangeAction(action);
}

void GameCharacterController::ChangeAIState(AI::INode* state) {
    m_Brain.SetState(state);
}

void GameCharacterController::SendMessageToAI(const AI::Message& msg) {
    m_Brain.HandleMessage(msg);
}

void GameCharacterController::OnActionEnd() {
    m_Brain.HandleMessage(AI::Message(AI::MessageID::ActionEnd));
}

// Replaces the running action with none before clearing the context. Safe to repeat, and does
// nothing before Initialize has created the context.
void GameCharacterController::EndAction() {
    if (!m_ActionContext) return;
    m_ActionContext->ChangeAction(nullptr);
    m_ActionContext->Clear();
}

AI::IActionEntity* GameCharacterController::CurrentPlayAction() const {
    return m_ActionContext ? m_ActionContext->CurrentAction() : nullptr;
}

AI::ActionID GameCharacterController::CurrentActionID() const {
    const AI::IActionEntity* action = CurrentPlayAction();
    // An idle body reports None, which is how IsDoingAction tells whether anything runs.
    return action ? action->ActionId() : AI::ActionID::None;
}

bool GameCharacterController::CanTransAction() const {
    const AI::IActionEntity* action = CurrentPlayAction();
    // With no action running there is nothing to interrupt, so a transition is allowed.
    return action ? action->AllowTransition() : true;
}

void GameCharacterController::UpdateAI() {
    m_Brain.Update();
}

void GameCharacterController::UpdateAction(float elapsedTime) {
    if (m_ActionContext) m_ActionContext->Process(elapsedTime);
}

void GameCharacterController::UpdateTR(float elapsedTime) {
    if (m_UnitMove) m_UnitMove->UpdateVelocity(elapsedTime);
    if (m_MyCharacterAvatar) m_MyCharacterAvatar->UpdateBodyRotation(elapsedTime);
}

// Movement

float GameCharacterController::CapsuleRadius() const {
    // A body without a capsule behaves as a point: its radius is 0 and it stops right at the
    // obstacle.
    return m_BodyCollider ? m_BodyCollider->Radius() : 0.0f;
}

float GameCharacterController::ComputeBodyRadius() const {
    return CapsuleRadius() + m_CollisionExpanding;
}

float GameCharacterController::BodyRadius() const {
    if (!m_BodyRadiusCache) return ComputeBodyRadius();
    return m_BodyRadiusCache->value();
}

Vector3 GameCharacterController::CurrentPosition() const {
    return m_CachedTransform ? m_CachedTransform->Position() : Vector3::Zero;
}

float GameCharacterController::GetDistanceFrom(const Vector3& position) const {
    // Includes the height difference, unlike the turn and reach tests, which flatten it.
    return (CurrentPosition() - position).Length();
}

float GameCharacterController::GetSqrDistanceFrom(const Vector3& position) const {
    // Compare the result with a squared limit: for a range of 3, test against 9.
    return (CurrentPosition() - position).SqrLength();
}

// Height is dropped before speed and displacement are worked out. A velocity of (3, 5, 4) animates
// at speed 5 and, over 0.02 s, asks for a move of (0.06, 0, 0.08).
void GameCharacterController::MovePosition(Vector3 velocity) {
    const Vector3 v = Horizontal(velocity);
    const float deltaTime = TimeManager::IsValid() ? TimeManager::I()->DeltaTime3D() : Time::Delta();
    const Vector3 moveDiff = v * deltaTime;
    // The turn is aimed before the body moves, while the wished-for point still lies ahead;
    // afterwards the offset could be zero and the turn would be skipped.
    if (m_IsRotationFollowedMove) LookAtTargetGradually(CurrentPosition() + moveDiff, RotateDirection::Default);
    if (MyAvatar()) MyAvatar()->PlayMove(v.Length());
    MoveRealPosition(moveDiff);
}

void GameCharacterController::MovePositionDirect(Vector3 position, float speed) {
    if (m_IsRotationFollowedMove) LookAtTargetGradually(position, RotateDirection::Default);
    // The caller supplies the speed because one path step carries no time from which to derive it.
    // It drives the animation only, not the distance moved.
    if (MyAvatar()) MyAvatar()->PlayMove(speed);
    MoveRealPositionAt(position);
}

void GameCharacterController::MoveRealPosition(Vector3 moveDiff) {
    const Vector3 h = Horizontal(moveDiff);
    const Vector3 position = CurrentPosition();
    // The unit direction of the whole request goes along unchanged, so that later slides can be
    // tested against it.
    m_CachedTransform->SetPosition(
        AdjustYCoordinateAt(MoveHorizontalPositionRecursively(position, h, h.Normalized(), 0)));
}

void GameCharacterController::MoveRealPositionAt(Vector3 nextPosition) {
    const Vector3 position = CurrentPosition();
    const Vector3 diff = nextPosition - position;
    // The requested height doesn't survive: AdjustYCoordinateAt replaces it after the slide.
    m_CachedTransform->SetPosition(
        AdjustYCoordinateAt(MoveHorizontalPositionRecursively(position, diff, diff.Normalized(), 0)));
}

// Places the body without a collision test, so it can cross obstacles. The height passed in serves
// only the ground lookup that follows.
void GameCharacterController::SetPosition(Vector3 vPos) {
    m_CachedTransform->SetPosition(vPos);
    SetFootOnSoil();
}

void GameCharacterController::SetLocalPosition(Vector3 vPos) {
    // The position is relative to the parent, but the ground adjustment after it works on the
    // resulting world position.
    m_CachedTransform->SetLocalPosition(vPos);
    SetFootOnSoil();
}

void GameCharacterController::SetRigidbodyPosition(Vector3 pos) {
    // Goes through the collision slide, so the body may end short of the requested point.
    MoveRealPosition(pos - CurrentPosition());
}

void GameCharacterController::SetFootOnSoil() {
    m_CachedTransform->SetPosition(AdjustYCoordinateAt(CurrentPosition()));
}

Vector3 GameCharacterController::AdjustYCoordinateAt(Vector3 point) const {
    const float ground = m_Ground.HeightAt(point);
    const float centre = m_BodyCollider ? m_BodyCollider->Center().y : 0.0f;
    // With ground at 0.1 and a capsule centre at 0.9, the object is placed at height 1.0.
    return {point.x, ground + centre, point.z};
}

// Goes as far as the obstacle allows, then spends the remainder along its surface, pass by pass.
// Take radius 0.3, no extra margin, and a move of 1.0 along x that meets a wall at 0.8: the body
// advances 0.5 and has 0.5 left to slide.
Vector3 GameCharacterController::MoveHorizontalPositionRecursively(Vector3 initialPos, Vector3 moveDiff,
                                                                   Vector3 originalDirection, int recursiveCount) {
    const Vector3 target = initialPos + moveDiff;
    const float length = moveDiff.Length();
    // The ray reaches past the target by the body radius, so a wall that the centre wouldn't touch
    // but the body would is found too.
    const auto hit = Engine::Physics::Raycast(initialPos + Vector3::Up * kProbeHeight, moveDiff, length + BodyRadius(),
                                              m_DetectCollisionLayerMask);
    if (!hit) return target;
    const Vector3 direction = moveDiff.Normalized();
    // Zero is the floor because a body already closer than its radius would otherwise be pushed
    // backwards.
    const float free = std::max(0.0f, hit->distance - CapsuleRadius());
    const float rest = length - free;
    const Vector3 stop = initialPos + direction * free;
    if (rest <= kSmallestSlide) return stop;
    // The normal bends the remainder away from the wall. For 0.5 left along x, a normal of
    // (-0.707, 0, 0.707) gives about (0.146, 0, 0.354), a slide; a head-on normal of (-1, 0, 0)
    // gives zero, so the body stops.
    const Vector3 slide = direction * rest + hit->normal * rest;
    // The dot product with the original direction must stay positive, which keeps a corner from
    // turning the move back on itself. The pass limit bounds the recursion between facing walls.
    if (recursiveCount <= kLastSlidePass && Vector3::Dot(slide, originalDirection) > 0.0f) {
        return MoveHorizontalPositionRecursively(stop, slide, originalDirection, recursiveCount + 1);
    }
    return stop;
}

// Tests a single horizontal line, not the body's width, and ends at the target, so a wall just
// behind it doesn't count. The ray starts higher than the one used for moving, by the capsule
// radius.
bool GameCharacterController::CanReachAt(Vector3 position) const {
    const Vector3 origin = CurrentPosition() + Vector3::Up * (CapsuleRadius() + kProbeHeight);
    const Vector3 toTarget = Horizontal(position - CurrentPosition());
    return !Engine::Physics::Raycast(origin, toTarget, toTarget.Length(), m_DetectCollisionLayerMask);
}

void GameCharacterController::LookAtTarget(Vector3 pos) {
    Vector3 dir = Horizontal(pos - CurrentPosition());
    // A point at the body's own spot gives no direction, so the present facing is kept.
    if (dir.Length() < THRESHOULD_DISTANCE_FOR_LOOK_AT) return;
    if (dir.SqrLength() >= 0.00000001f) dir = dir.Normalized();
    if (MyAvatar()) MyAvatar()->PointBodyToDirection(dir);
}

void GameCharacterController::LookAtTargetGradually(Vector3 pos, RotateDirection rd) {
    Vector3 dir = Horizontal(pos - CurrentPosition());
    if (dir.Length() < THRESHOULD_DISTANCE_FOR_LOOK_AT) return;
    if (dir.SqrLength() >= 0.00000001f) dir = dir.Normalized();
    if (MyAvatar()) MyAvatar()->PointBodyToDirectionGradually(dir, rd);
}

bool GameCharacterController::IsMoving() const {
    // Depends on the mover alone; a body carried by SetPosition doesn't count as moving.
    return m_UnitMove && !m_UnitMove->IsEnd();
}

void GameCharacterController::SetPath(std::optional<AI::Path> path) {
    if (m_UnitMove) m_UnitMove->SetPath(std::move(path));
}

// Plans from the current position and velocity, so a character already running isn't treated as
// starting from rest, and begins the turn at once.
void GameCharacterController::EventChangeMove(float speed) {
    const Vector3 bench = GetMyBenchPosition();
    const Vector3 velocity = m_UnitMove ? m_UnitMove->Velocity() : Vector3::Zero;
    SetPath(AI::PathPlanner::MakePathRunToTarget(bench, CurrentPosition(), velocity, speed, kBenchRunAcceleration));
    LookAtTargetGradually(bench, RotateDirection::Default);
}

Vector3 GameCharacterController::GetMyBenchPosition() const {
    return IsBenchFirst() ? Vector3(19.0f, 0.0f, -7.0f) : Vector3(-19.0f, 0.0f, -7.0f);
}

bool GameCharacterController::IsBenchFirst() const {
    const std::shared_ptr<TeamInfo> homeTeam =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetHomeTeamInfo() : nullptr;
    const bool home = homeTeam && m_MyData && homeTeam->IsMember(m_MyData->Id());
    // In the first three stadiums the first-base bench belongs to the visitors.
    const int stadium = static_cast<int>(FieldState::CurrentStadium());
    // Membership of the home team is flipped in stadiums 1 to 3: a home player in stadium 2 gets
    // false, and so the bench at x = -19. A player who isn't found in the home team is treated as
    // a visitor.
    return (stadium >= 1 && stadium <= 3) ? !home : home;
}

// Avatar, visibility and presentation

Ref<GameCharacterAvatar> GameCharacterController::MyAvatar() {
    // Searches again on each call while no avatar has been found, so one attached later is picked
    // up. The result can still be null and has to be checked.
    if (!m_MyCharacterAvatar) LoadAvatar();
    return m_MyCharacterAvatar;
}

Ref<Engine::Animator> GameCharacterController::MyAnimator() {
    return MyAvatar() ? m_MyCharacterAvatar->MyAnimator() : nullptr;
}

Ref<Engine::Animator> GameCharacterController::MyFaceAnimator() {
    return MyAvatar() ? m_MyCharacterAvatar->MyFaceAnimator() : nullptr;
}

Ref<SceneObject> GameCharacterController::HipBone() {
    return MyAvatar() ? m_MyCharacterAvatar->GetBone(KorvexBodyBones::Hips) : nullptr;
}

void GameCharacterController::SetCurrentLookAtTarget(Ref<SceneObject> target) {
    if (m_MyCharacterAvatar) {
        if (target) {
            m_MyCharacterAvatar->BeginHeadLook(target->Position());
        } else {
            m_MyCharacterAvatar->EndHeadLook();
        }
    }
    // Stored even without an avatar, so that OnLateUpdate can use the target once one is
    // connected.
    m_LookAtTarget = std::move(target);
}

void GameCharacterController::OnLayout() {
    // A role without a basic position leaves the body where it stands.
    if (const auto position = FieldState::BasicPosition(m_MyRole)) SetPosition(*position);
}

void GameCharacterController::PlayIdleAnimation() {
    if (MyAvatar()) MyAvatar()->ForcePlayIdle();
}

// Restores the layer and avatar flag before activating the object. After Invisible the object is
// still activated, but Visible returns early and the body stays unseen.
void GameCharacterController::Show() {
    Visible();
    if (!Object().ActiveSelf()) Object().SetActive(true);
}

// Deactivates the whole object, whereas Hidden leaves it active and only moves it to another
// layer.
void GameCharacterController::Hide() {
    Object().SetActive(false);
}

void GameCharacterController::Hidden() {
    if (!m_MyCharacterAvatar) return;
    SetTreeLayer(kHiddenLayer);
    m_MyCharacterAvatar->SetIsHiddenFlag(true);
}

void GameCharacterController::Visible() {
    // Invisible outranks this call: nothing in this class resets its flag, so the character can't
    // be brought back here.
    if (m_isInvisible || !m_MyCharacterAvatar) return;
    SetTreeLayer(kCharacterLayer);
    m_MyCharacterAvatar->SetHidden(false);
}

void GameCharacterController::SetTreeLayer(int layer) {
    // A layer set or an object added anywhere in the tree raises its structure version: while that stays, every object
    // is on the layer already, and there is nothing to walk.
    if (m_TreeLayer && m_TreeLayer->first == layer && m_TreeLayer->second == Object().StructureVersion()) return;
    Object().SetLayerRecursively(layer);
    // The version is read again because the walk itself has just raised it; storing the earlier
    // one would make the next call walk the tree needlessly.
    m_TreeLayer = {layer, Object().StructureVersion()};
}

void GameCharacterController::Invisible() {
    // The flag is set even when there is no avatar and Hidden returns early, so a later Visible is
    // still refused.
    m_isInvisible = true;
    Hidden();
}

bool GameCharacterController::IsShowed() {
    return Object().ActiveSelf() && m_MyCharacterAvatar && !m_MyCharacterAvatar->IsHidden();
}

void GameCharacterController::Layout() {
    if (!m_isIgnoreLayout) OnLayout();
}

void GameCharacterController::ResetAvatarOption() {
    if (m_MyCharacterAvatar) m_MyCharacterAvatar->SetHidden(false);
}

void GameCharacterController::ChangeEye(AvatarEyeType type) {
    if (MyAvatar()) MyAvatar()->ChangeEye(type);
}

void GameCharacterController::SetBodyScaleType(AvatarBodyScaleType type) {
    if (MyAvatar()) MyAvatar()->SetBodyScaleType(type);
}

void GameCharacterController::AttachCapAndHelmet(uint32_t stadium) {
    // A character already holding a cap and helmet keeps them; DetachCapAndHelmet has to run
    // before another can be attached this way.
    if (m_CapAndHelmetController || !InGameCharacterManager::IsValid()) return;
    const Ref<ShareLocker> locker = InGameCharacterManager::I()->Locker();
    if (!locker) return;
    m_CapAndHelmetController = locker->RentCapAndHelmet(this);
    if (m_CapAndHelmetController && MyAvatar() && m_MyData) {
        MyAvatar()->AttachCapAndHelmet(m_CapAndHelmetController, m_MyRole, *m_MyData, homeAway(), stadium);
    }
}

void GameCharacterController::RedrawCapAndHelmet(uint32_t stadium) {
    if (!InGameCharacterManager::IsValid()) return;
    const Ref<ShareLocker> locker = InGameCharacterManager::I()->Locker();
    // Asks the locker even if a controller is held, and a null answer leaves the current one in
    // place.
    const Ref<CapAndHelmetControllerSkelton> cap = locker ? locker->RentCapAndHelmet(this) : nullptr;
    if (!cap) return;
    m_CapAndHelmetController = cap;
    cap->Object().SetLayerRecursively(kCharacterLayer);
    if (MyAvatar() && m_MyData) MyAvatar()->RedrawCapAndHelmet(cap, m_MyRole, *m_MyData, homeAway(), stadium);
}

void GameCharacterController::DetachCapAndHelmet() {
    if (!m_CapAndHelmetController) return;
    // The avatar lets go before the reference is dropped; clearing it also lets AttachCapAndHelmet
    // rent again.
    if (m_MyCharacterAvatar) m_MyCharacterAvatar->DetachCapAndHelmet();
    m_CapAndHelmetController = nullptr;
}

void GameCharacterController::SetDefenseAC() {
    if (!MyAvatar() || !MyAvatar()->MyAnimator() || !InGameCharacterManager::IsValid()) return;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // The pitching hand is what counts here, even for a player who bats with the other.
    MyAvatar()->MyAnimator()->SetController(IsCurrentLeftHandPitching() ? characters->DefAC_L() : characters->DefAC());
}

void GameCharacterController::PlayFootDust(int index, bool follow) {
    if (!m_MyCharacterAvatar) return;
    const bool leftHanded = (m_MyRole == RoleType::Pitcher && IsCurrentLeftHandPitching()) ||
                            (m_MyRole == RoleType::Batter && IsCurrentLeftHandBatting());
    // Index 0 is the left foot for a right-hander and the right foot for a left-hander; other
    // indices give the opposite foot. Handedness matters for pitchers and batters only, so other
    // roles take the right-handed case.
    const bool leftFoot = (index == 0) != leftHanded;
    const Ref<SceneObject> bone =
        m_MyCharacterAvatar->GetBone(leftFoot ? KorvexBodyBones::LeftFoot : KorvexBodyBones::RightFoot);
    if (!bone || !PoolManager::IsValid()) return;
    const Ref<SceneObject> dust = PoolManager::I()->Spawn("FootDust", bone->Position(), Quaternion::Identity);
    const Ref<InGameBasicEffect> effect = dust ? dust->GetComponent<InGameBasicEffect>() : nullptr;
    if (!effect) return;
    effect->PlayOneShot(bone->Position());
    // Without follow, the dust stays where the foot was when it spawned.
    if (follow) effect->Follow(bone);
}

// An empty function counts as done, and a condition already true finishes without waiting a frame.
Routine GameCharacterController::LoadAsyncOne(std::function<bool()> isDone) {
    while (isDone && !isDone()) co_await NextFrame();
}

void GameCharacterController::LoadAvatar() {
    m_MyCharacterAvatar = GetComponent<GameCharacterAvatar>();
    // The avatar may sit on a child object; one on the character itself takes precedence.
    if (!m_MyCharacterAvatar) m_MyCharacterAvatar = Object().GetComponentInChildren<GameCharacterAvatar>();
}

void GameCharacterController::ConnectAvatar(Ref<GameCharacterAvatar> avatar) {
    // Has to precede the move below, which gives up this reference.
    if (avatar) avatar->SetAllowIK(true);
    m_MyCharacterAvatar = std::move(avatar);
}

// Rotation requests, relayed for the fielders' throwing hand

void GameCharacterController::RestoreRotation(float angle) {
    if (!m_MyCharacterAvatar || !FieldState::IsBallInPlay()) return;
    const int role = static_cast<int>(m_MyRole);
    const bool fielder = role >= static_cast<int>(RoleType::Pitcher) && role <= static_cast<int>(RoleType::Right);
    if (fielder && IsCurrentLeftHandPitching()) angle = -angle;
    m_MyCharacterAvatar->ApplyRotation_Wrapper(angle);
}

void GameCharacterController::IgnoreRotation() {
    if (!m_MyCharacterAvatar || !FieldState::IsBallInPlay()) return;
    m_MyCharacterAvatar->IgnoreRotation();
}

}  // namespace Korvex
