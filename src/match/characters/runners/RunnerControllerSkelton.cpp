/*
 * Keeps a runner's place on the bases and what he owes the rules. Three values carry most of it:
 * the base where he began the play, the base he is linked to now, and his duty to advance or go
 * back. OnSpawn or SetupOnBase brings him to life; CheckBaseTouch filters contacts and posts the
 * valid ones as events, and OnBaseTouch moves the link and settles the duty. OnOut and OnHomein
 * end his run. The body requests pass to the runner's avatar, with replay helpers that bring a
 * motion to a given step.
 */
#include "src/match/characters/RunnerControllerSkelton.h"

#include <cmath>
#include <functional>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/RunnerAvatarSkelton.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/control/PlayTrace.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/events/InGameEvents.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(RunnerControllerSkelton)

namespace {

// Directions between bases are taken on the ground plane, so a difference in height does not tilt
// a runner or his lead.
Vector3 Horizontal(Vector3 v) {
    v.y = 0;
    return v;
}

// The action ids of the running actions that decide whether a runner stands on his base.
constexpr int kRunnerSliding = 42;
constexpr int kRunnerRunThrough = 43;

}  // namespace

// Life cycle

void RunnerControllerSkelton::Initialize() {
    // Every body starts as a batter; OnSpawn changes the tag, and ResetOnePlayOnlyRunner relies on
    // it.
    Object().SetTag(BatterTagName);
    Reset();
    GameCharacterController::Initialize();
}

// A straight line through two points, param1 giving param3 and param2 giving param4, cut off at
// both ends. With 0, 100, 2 and 4, a running value of 75 gives t = 0.25 and 0.5 + 3 = 3.5, while
// 120 gives 4.4 and is cut to 4. param1 and param2 must differ, or the division fails. No
// configuration gives 0, and no player counts as a running value of 1.
float RunnerControllerSkelton::RunningCurve(ConfigParameter id, bool reversedLimits) const {
    const GameParameterConfigData* config =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetGameParameterConfigData(id) : nullptr;
    if (!config) return 0.0f;
    const float x = MyData() ? static_cast<float>(MyData()->Running()) : 1.0f;
    const float t = (config->param2 - x) / (config->param2 - config->param1);
    const float v = t * config->param3 + (1.0f - t) * config->param4;
    // On a falling curve param4 is the smaller end. With 3 and 1 and the limits unswapped, nearly
    // every value would be below lo or above hi.
    const float lo = reversedLimits ? config->param4 : config->param3;
    const float hi = reversedLimits ? config->param3 : config->param4;
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

float RunnerControllerSkelton::AccelerationTime() const {
    return RunningCurve(ConfigParameter::Runner_Acceleration, true);
}

float RunnerControllerSkelton::LeadDistance() const {
    return RunningCurve(ConfigParameter::Runner_Lead, false);
}

void RunnerControllerSkelton::OnLateUpdate() {
    if (m_IsSupervised) SetFootOnSoil();
    GameCharacterController::OnLateUpdate();
    const Ref<TimeManager> time = TimeManager::I();
    // The correction divides the pose of the current frame. While time stands still no new pose is
    // expected, and dividing again would pull the hips further in with every frame.
    if (!m_isForceMoveScale || !time || time->CurrentTimeScale() <= 0) return;
    const Ref<SceneObject> hips = HipBone();
    const float scale = Object().LocalScale().x;
    if (!hips || scale == 0) return;
    const Vector3 local = hips->LocalPosition();
    // Takes the body's scale out of the sideways offset: at scale 2, a local 0.4 becomes 0.2 and
    // stays 0.4 in the body's surroundings. Height is left as it is.
    hips->SetLocalPosition(Vector3(local.x / scale, local.y, local.z / scale));
}

void RunnerControllerSkelton::OnFixedUpdate() {
    // While supervised he is stepped by UpdateMe, so the engine's own fixed update must not step
    // him a second time.
    if (!m_IsSupervised) GameCharacterController::OnFixedUpdate();
}

void RunnerControllerSkelton::Setup(std::shared_ptr<PlayerInfo> data, RoleType role, HomeAway homeAway) {
    Reset();
    GameCharacterController::Setup(std::move(data), role, homeAway);
}

void RunnerControllerSkelton::Reset() {
    m_BeginRunningBase = BaseType::Home;
    m_CurrentLinkBase = BaseType::Home;
    m_IsStandingForScene = false;
    m_IsAlive = false;
    m_isForceMoveScale = false;
    GameCharacterController::Reset();
}

void RunnerControllerSkelton::ResetOnePlay() {
    ResetOnePlayForBothOfBatterAndRunner();
    ResetOnePlayOnlyRunner();
}

void RunnerControllerSkelton::ResetOnePlayForBothOfBatterAndRunner() {
    GameCharacterController::ResetOnePlay();
    m_IsWaitOnHome = false;
    m_isGettingBase = false;
    m_IsAlreadyCalledSafe = false;
    m_IsHomeIn = false;
    m_isForceMoveScale = false;
    m_IsStandingForScene = false;
    m_Duty = RunnerDuty::None;
}

void RunnerControllerSkelton::ResetOnePlayOnlyRunner() {
    // A body still tagged as batter stops here, so it is not moved to a base or given the running
    // animations.
    if (Object().Tag() != RunnerTagName) return;
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) {
        avatar->SetAllowIK(false);
        avatar->SetHidden(false);
        avatar->ForcePlayAnimationEntrypoint(GameCharacterAvatar::AnimationGroup::RunningCommon);
    }
    // The base he holds now becomes the start of the new play, and so the base that a duty to go
    // back refers to.
    m_BeginRunningBase = m_CurrentLinkBase;
    m_IsLeading = false;
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (!field) return;
    const Vector3 base = field->GetBasePoint(m_CurrentLinkBase);
    SetPosition(base);
    const Vector3 toPrevious = Horizontal(field->GetPrevBasePoint(m_CurrentLinkBase) - base).Normalized();
    // He faces the previous base, turned 17.5 degrees about the vertical.
    LookAtTarget(base + Quaternion::AngleAxis(17.5f, Vector3::Up) * toPrevious);
}

void RunnerControllerSkelton::Hide() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->RemoveRunner(this);
    m_IsAlive = false;
    ResetAction();
    GameCharacterController::Hide();
}

void RunnerControllerSkelton::OnStartSupervised() {
    m_IsSupervised = true;
    SetFootOnSoil();
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->PauseAnimator();
}

// One fixed step in a fixed order: the pose first, then the decision, then the action that carries
// it out, then the movement. Another order would let an action work on the decision of the step
// before.
void RunnerControllerSkelton::UpdateMe() {
    UpdateMotion(kFixedStep);
    UpdateAI();
    UpdateAction(kFixedStep);
    UpdateTR(kFixedStep);
    // As a fielder's: on the ground after every step, whatever the frame rate.
    SetFootOnSoil();
}

void RunnerControllerSkelton::OnEndSupervised() {
    m_IsSupervised = false;
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->ResumeAnimator();
}

// Bases and duty

IRunningHandler* RunnerControllerSkelton::RunningHandler() const {
    // Null when there is no current action or it is not a running one, so callers test it.
    return dynamic_cast<IRunningHandler*>(CurrentPlayAction());
}

bool RunnerControllerSkelton::IsRunning() const {
    const IRunningHandler* handler = RunningHandler();
    return handler && handler->IsRunning();
}

// A duty comes before the running action. Going back always means the base where the play began;
// an advance not yet made means the one after it, so a start at first gives second. Otherwise the
// running action names its own goal, and without one it is the base after the linked one.
BaseType RunnerControllerSkelton::TargetOccupation() const {
    if (m_Duty == RunnerDuty::Back) return m_BeginRunningBase;
    if (m_Duty == RunnerDuty::Advance && m_CurrentLinkBase == m_BeginRunningBase) {
        return InGameExtension::Next(m_BeginRunningBase);
    }
    if (const IRunningHandler* handler = RunningHandler()) return handler->TargetOccupation();
    return InGameExtension::Next(m_CurrentLinkBase);
}

bool RunnerControllerSkelton::IsOnBase() const {
    const int action = static_cast<int>(CurrentActionID());
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (m_CurrentLinkBase != BaseType::Home) {
        // Away from home the field decides by the runner's index. Running through first still
        // counts as being on it, although he has passed the base.
        if (field && field->CheckRunnerOnBase(m_CurrentLinkBase, RunnerIndex())) return true;
        return action == kRunnerRunThrough && m_CurrentLinkBase == BaseType::First;
    }
    const Ref<SceneObject> toe = RightToeTransform();
    const Ref<SceneObject> foot = toe ? toe->Parent() : nullptr;
    if (!foot || !field) return false;
    // At home the right foot's distance decides: up to 0.5 from the base point, or 1.0 in a slide,
    // where the body reaches further than the foot.
    const float limit = action == kRunnerSliding ? 1.0f : 0.5f;
    return InGameExtension::HorizontalLength(foot->Position(), field->GetBasePoint(m_CurrentLinkBase)) <= limit;
}

// Duties change only along certain steps, and other requests are dropped without notice. A request
// for None does not lift a duty to go back; Advance needs Maybe first, except for a runner who
// began at home; Back replaces None or Maybe but not Advance.
void RunnerControllerSkelton::UpdateDutyTo(RunnerDuty duty) {
    switch (duty) {
        case RunnerDuty::None:
            if (m_Duty == RunnerDuty::Maybe || m_Duty == RunnerDuty::Advance) m_Duty = RunnerDuty::None;
            break;
        case RunnerDuty::Maybe:
            if (m_Duty == RunnerDuty::None) m_Duty = RunnerDuty::Maybe;
            break;
        case RunnerDuty::Advance:
            if (m_Duty == RunnerDuty::Maybe || m_BeginRunningBase == BaseType::Home) m_Duty = RunnerDuty::Advance;
            break;
        case RunnerDuty::Back:
            if (m_Duty == RunnerDuty::None || m_Duty == RunnerDuty::Maybe) {
                m_Duty = RunnerDuty::Back;
                // A runner already standing on his starting base has nothing to go back to, so the
                // duty ends at once.
                if (m_CurrentLinkBase == m_BeginRunningBase && IsOnBase()) m_Duty = RunnerDuty::None;
                m_IsWaitOnHome = false;
            }
            break;
    }
}

uint64_t RunnerControllerSkelton::PlayerId() const {
    return MyData() ? MyData()->Id() : 0;
}

std::optional<uint64_t> RunnerControllerSkelton::ResponsibilityPitcherId() const {
    return MyData() ? MyData()->ResponsibilityPitcherId() : std::nullopt;
}

int RunnerControllerSkelton::RunnerIndex() const {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->GetRunnerIndex(this) : 0;
}

Ref<SceneObject> RunnerControllerSkelton::RightToeTransform() const {
    // The bone is searched by path and kept once found. A failed search is repeated on the next
    // call, and renaming a bone in the path breaks it.
    if (!m_RightToeTransform) m_RightToeTransform = Object().Find("Hips/RightUpLeg/RightLeg/RightFoot/RightToeBase");
    return m_RightToeTransform;
}

Ref<RunnerAvatarSkelton> RunnerControllerSkelton::MyAvatarRunner() {
    const Ref<RunnerAvatarSkelton> avatar = MyAvatar().As<RunnerAvatarSkelton>();
    if (!avatar) Engine::Log::Error("[Ava:r]Fatal Error");
    return avatar;
}

// Each base counts 100, and the way between two bases adds its share. With first as 1, a runner 9
// from first and 18 from second gets 100 + 9 / 27 * 100, about 133. The share uses both distances,
// so a curved path still runs from 0 to 1. Waiting on home is 400.
float RunnerControllerSkelton::GetProgress() const {
    if (m_IsWaitOnHome) return 400;
    if (IsOnBase()) return static_cast<float>(static_cast<int>(m_CurrentLinkBase) * 100);
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (!field) return 0;
    const Vector3 position = Object().Position();
    const float a = InGameExtension::HorizontalLength(field->GetBasePoint(m_CurrentLinkBase), position);
    BaseType next = InGameExtension::Next(m_CurrentLinkBase);
    float s = 1;
    // Going back past the linked base counts downwards: linked to second and a quarter of the way
    // back to first gives 200 - 25 = 175.
    if (m_Duty == RunnerDuty::Back && InGameExtension::IsInFrontOf(m_CurrentLinkBase, TargetOccupation())) {
        next = InGameExtension::Previous(m_CurrentLinkBase);
        s = -1;
    }
    const float d = InGameExtension::HorizontalLength(position, field->GetBasePoint(next));
    // Someone sent back from home has been round the bases, so he counts down from 400.
    const float e = m_CurrentLinkBase == BaseType::Home && m_Duty == RunnerDuty::Back
                        ? 400.0f
                        : static_cast<float>(static_cast<int>(m_CurrentLinkBase) * 100);
    return s * (a / (a + d)) * 100 + e;
}

float RunnerControllerSkelton::GetLocalProgress() const {
    return std::fmod(GetProgress(), 100.0f);
}

// Seconds until a forced runner reaches his base, and 0 for one who is not forced. Advancing 27
// with 7 covered leaves 20, which at speed 8 takes 2.5 s. The running speed must not be 0.
float RunnerControllerSkelton::GetTimeForAcquisitionDuty() const {
    if (!IsForceRunning()) return 0;
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (!field) return 0;
    const Vector3 linked = field->GetBasePoint(m_CurrentLinkBase);
    const float length = Vector3::Distance(linked, field->GetBasePoint(TargetOccupation()));
    const float covered = Vector3::Distance(linked, Object().Position());
    float rest = 0;
    if (m_Duty == RunnerDuty::Back) {
        rest = m_CurrentLinkBase != m_BeginRunningBase
                   ? length * static_cast<float>(static_cast<int>(m_CurrentLinkBase) -
                                                 static_cast<int>(m_BeginRunningBase)) -
                         covered
                   : covered;
    } else {
        rest = length - covered;
    }
    return rest / RunningSpeed();
}

float RunnerControllerSkelton::GetRestProgressForAcquitDuty() const {
    if (m_Duty == RunnerDuty::Back) return 100 - std::fmod(GetProgress(), 100.0f);
    if (m_Duty == RunnerDuty::Advance && m_CurrentLinkBase == m_BeginRunningBase) {
        return std::fmod(GetProgress(), 100.0f);
    }
    return 0;
}

// Placement and life

void RunnerControllerSkelton::OnSpawn() {
    // Reset comes first because it clears m_IsAlive, which must be true at the end for base
    // touches to count.
    Reset();
    Show();
    ChangeEye(AvatarEyeType::Eyes_Open_Front);
    m_Duty = RunnerDuty::Advance;
    m_BeginRunningBase = BaseType::Home;
    m_CurrentLinkBase = BaseType::Home;
    m_IsAlive = true;
    // The batter's body may have stood in a lead when it last ran, and nothing at bat clears that; a batter-runner
    // still marked as leading would start his next advance with the start from a lead that he is not in, and wait
    // for that motion for ever.
    m_IsLeading = false;
    Object().SetTag(RunnerTagName);
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->GetTopRunner();
}

// He is kept not alive while the old action ends, so CheckBaseTouch ignores a contact made in that
// moment. The starting base is set as well, so the play begins here without a duty.
void RunnerControllerSkelton::SetupOnBase(BaseType type) {
    SetPositionOnBase(type);
    m_BeginRunningBase = type;
    SetPositionOnBase(type);
    m_Duty = RunnerDuty::None;
    m_IsAlive = false;
    EndAction();
    m_IsAlive = true;
}

void RunnerControllerSkelton::SetPositionOnBase(BaseType type) {
    if (PlayTrace::IsOn())
        PlayTrace::Note(std::string(Object().Name()) + " put on " + std::to_string(static_cast<int>(type)));
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    // If the base object is missing the body stays where it is, but the link still changes.
    if (const Ref<SceneObject> base = field ? field->GetBase(type) : nullptr) {
        Object().SetPosition(base->Position());
        Object().SetRotation(base->Rotation());
    }
    m_CurrentLinkBase = type;
    m_IsStandingForScene = false;
}

void RunnerControllerSkelton::StandOnBaseForScene(BaseType shown) {
    const BaseType reached = m_CurrentLinkBase;
    SetPositionOnBase(shown);
    // The base's zone sees him arrive there at its next look: that is no touch, as only one client of a real-time
    // match plays the scene, and the other still has him on the base he reached.
    SetCurrentLinkBase(reached);
    // Set last, because SetPositionOnBase clears it. While it is set, CheckBaseTouch ignores him.
    m_IsStandingForScene = true;
}

void RunnerControllerSkelton::SetCurrentLinkBase(BaseType type) {
    if (PlayTrace::IsOn())
        PlayTrace::Note(std::string(Object().Name()) + " linked to " + std::to_string(static_cast<int>(type)));
    m_CurrentLinkBase = type;
}

// Undoes the play's running: he is back on his starting base with no duty, and not alive, so
// contacts there count for nothing until he is set up again.
void RunnerControllerSkelton::RevertRunning() {
    if (PlayTrace::IsOn()) PlayTrace::Note(std::string(Object().Name()) + " reverts");
    SetPositionOnBase(m_BeginRunningBase);
    m_IsAlive = false;
    m_Duty = RunnerDuty::None;
    EndAction();
}

void RunnerControllerSkelton::EndRunning() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        characters->RegisterRunnerToDeadList(this);
    }
    m_IsAlive = false;
}

void RunnerControllerSkelton::OnDespawn() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->RemoveRunner(this);
}

// He is put on the list of outs before his run ends and before the AI hears of it, so both can
// already find him there.
void RunnerControllerSkelton::OnOut() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        characters->ListOutRunner().push_back(this);
    }
    EndRunning();
    SendMessageToAI(AI::Message(AI::MessageID::Out));
}

void RunnerControllerSkelton::OnHomein() {
    m_Duty = RunnerDuty::None;
    EndRunning();
    SendMessageToAI(AI::Message(AI::MessageID::HomeIn));
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->OnRunnerHomein(this);
    // Changed after the character manager has been told, so during that call he still has the link
    // he came in with.
    m_CurrentLinkBase = BaseType::Home;
    m_IsHomeIn = true;
}

void RunnerControllerSkelton::OnBallTouchGround() {
    SendMessageToAI(AI::Message(AI::MessageID::BallTouchGround));
}

// Body requests

void RunnerControllerSkelton::StartLead() {
    // A second request must not move him back to the lead position.
    if (m_IsLeading) return;
    if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) {
        const Vector3 base = field->GetBasePoint(m_BeginRunningBase);
        const Vector3 toNext = Horizontal(field->GetNextBasePoint(m_BeginRunningBase) - base).Normalized();
        // The lead is measured from the edge of his body: a distance of 3.0 and a radius of 0.4
        // put his centre 3.4 from the base.
        SetPosition(base + toNext * (LeadDistance() + BodyRadius()));
    }
    if (const Ref<RunnerAvatarSkelton> avatar = MyAvatarRunner()) avatar->StartLead();
    m_IsLeading = true;
}

void RunnerControllerSkelton::RunFromLead() {
    if (!m_IsLeading) return;
    if (const Ref<RunnerAvatarSkelton> avatar = MyAvatarRunner()) avatar->StartRunFromLead();
    m_IsLeading = false;
}

// Replays the second lead from its start for the given number of fixed steps, so it stands at a
// known point. A runner in none of the three lead motions is left alone, as the replay would pull
// him out of a run.
void RunnerControllerSkelton::AlignSecondLead(int steps) {
    const Ref<RunnerAvatarSkelton> avatar = MyAvatarRunner();
    const Ref<Engine::Animator> animator = MyAnimator();
    if (!avatar || !animator) return;
    if (!avatar->IsPlayingLeadIdleBefore() && !avatar->IsPlayingLeadIdle() && !avatar->IsPlayingSecondLead()) return;
    ReplayInPlace([&avatar] { avatar->PlaySecondLead(); }, steps);
}

// Returns whether the start was replayed. He must have left the lead through RunFromLead, which
// clears m_IsLeading. A body already in the run is accepted too, since the replay can pass through
// the start into it.
bool RunnerControllerSkelton::AlignRunFromLead(int steps) {
    const Ref<RunnerAvatarSkelton> avatar = MyAvatarRunner();
    const Ref<Engine::Animator> animator = MyAnimator();
    if (!avatar || !animator || m_IsLeading) return false;
    // Still fading out of the lead into the start counts as the start.
    const bool starting =
        avatar->IsPlayingStartRun() || animator->NextState().fullPathHash == RunnerAvatarSkelton::Hash_RunToRight;
    if (!starting && !avatar->IsPlayingRun()) return false;
    ReplayInPlace([&avatar] { avatar->PlayStartRunFromLead(); }, steps);
    return true;
}

// Plays the motion from its beginning and steps it forward at once, within a single call. With 0
// steps only the beginning is set.
void RunnerControllerSkelton::ReplayInPlace(const std::function<void()>& begin, int steps) {
    const Ref<Engine::Animator> animator = MyAnimator();
    if (!animator) return;
    // The animation may move the body by its root: the places that both clients share are kept.
    SceneObject* const moved[] = {&Object(), &animator->Object()};
    std::pair<Vector3, Quaternion> kept[2];
    for (int i = 0; i < 2; ++i) kept[i] = {moved[i]->Position(), moved[i]->Rotation()};
    begin();
    for (int step = 0; step < steps; ++step) UpdateMotion(kFixedStep);
    // The body is put back before the animator's object: if that one is its child, moving the body
    // would carry it along, so its own place is written last.
    for (int i = 0; i < 2; ++i) {
        moved[i]->SetPosition(kept[i].first);
        moved[i]->SetRotation(kept[i].second);
    }
}

void RunnerControllerSkelton::StartSliding(SlidingKind kind) {
    if (const Ref<RunnerAvatarSkelton> avatar = MyAvatarRunner()) avatar->StartSliding(kind);
}

void RunnerControllerSkelton::HomeSlidingOut() {
    if (const Ref<RunnerAvatarSkelton> avatar = MyAvatarRunner()) avatar->DoHomeSlidingOut();
}

void RunnerControllerSkelton::StartUTurn() {
    m_IsUTern = true;
    if (const Ref<RunnerAvatarSkelton> avatar = MyAvatarRunner()) avatar->StartUTurn();
}

// Base touches

void RunnerControllerSkelton::CheckBaseTouch(BaseType baseType) {
    // Someone not alive, or standing on a base for a scene only, touches nothing.
    if (!m_IsAlive || m_IsStandingForScene) return;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire && umpire->JudgeFoul) return;
    // The batter-runner starts at home, and standing there is no touch.
    if (baseType == BaseType::Home && m_CurrentLinkBase == BaseType::Home) return;
    // On the way back only the linked base and the one before it count: linked to second, he can
    // touch second or first, but not third.
    if (m_Duty == RunnerDuty::Back && baseType != m_CurrentLinkBase &&
        baseType != InGameExtension::Previous(m_CurrentLinkBase)) {
        return;
    }
    if (baseType == BaseType::Home) {
        const Ref<InGameFieldManager> field = InGameFieldManager::I();
        const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
        // Home counts as a run at once when the ball has been caught, has touched the ground or is
        // due to be a home run, and no touch event is posted. In other cases the touch goes on as
        // an event, like that of any other base.
        if (ball && (ball->IsCatchedOnce() || ball->TouchedGround() || ball->IsScheduledToHomerun())) {
            if (umpire) umpire->CallHomeIn(Ref<RunnerControllerSkelton>(this));
            return;
        }
    }
    if (const Ref<InGameEventManager> events = InGameEventManager::I()) {
        auto touch = std::make_shared<EventBaseTouch>();
        touch->Setup(Ref<RunnerControllerSkelton>(this), baseType);
        events->SetEvent(touch);
    }
}

void RunnerControllerSkelton::OnBaseTouch(BaseType type) {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // Once the ball is dead, a touch changes neither link nor duty.
    if (umpire && umpire->JudgeBallDead) return;
    if (PlayTrace::IsOn())
        PlayTrace::Note(std::string(Object().Name()) + " touches " + std::to_string(static_cast<int>(type)));
    // Read before the link is overwritten, to tell a batter-runner reaching first from a runner
    // returning to it.
    const BaseType previous = m_CurrentLinkBase;
    m_CurrentLinkBase = type;
    UpdateDutyOnTouchBase(type);
    if (type == BaseType::First && previous == BaseType::Home) m_isGettingBase = true;
    // From here GetProgress reports 400, until a new play or a duty to go back clears the flag. A
    // runner who began at home is left out.
    if (type == BaseType::Home && m_BeginRunningBase != BaseType::Home) m_IsWaitOnHome = true;
}

// An advance is met by a base numbered above the starting one, so touching the starting base again
// does not meet it; a duty to go back is met by the starting base alone.
void RunnerControllerSkelton::UpdateDutyOnTouchBase(BaseType type) {
    const bool acquitted =
        (m_Duty == RunnerDuty::Advance && static_cast<int>(m_BeginRunningBase) < static_cast<int>(type)) ||
        (m_Duty == RunnerDuty::Back && type == m_BeginRunningBase);
    if (!acquitted) return;
    m_Duty = RunnerDuty::None;
    // Asked only once this duty is gone, since the end of one runner's duty may change whether the
    // others are still forced.
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->CheckRunnersForceStatus();
}

}  // namespace Korvex
