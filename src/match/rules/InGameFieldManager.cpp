/*
 * Answers questions about the field for the rest of the match and keeps the base zones up to date.
 * Load takes the field controller from the current stage and must run before Setup, which applies
 * the configured physics and sizes the swing and lock zones. Most queries pass through that
 * controller and fall back to null, zero or false when there is none, while wall and ground checks
 * cast rays against the stage layer. Base status is refreshed only while the two public check
 * flags are set, and RefreshBaseZone clears both.
 */
#include "src/match/rules/InGameFieldManager.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/SceneObject.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/field/BaseZone.h"
#include "src/match/ball/field/FieldController.h"
#include "src/match/ball/field/FieldLayouter.h"
#include "src/match/ball/zone/SwingZone.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(InGameFieldManager)

namespace {

constexpr float kCheckHeight = 0.3048f;
// Ground rays start at this height and go straight down, so a surface higher than this is not
// found.
constexpr float kGroundRayHeight = 1.0f;
const Vector3 kGroundCheckDirection(0.0f, -1.0f, 0.0f);

using ConfigParameter = ConfigInfo::ConfigParameter;

// Changes bounciness and dynamic friction only; the material's other values stay as they are. A
// missing collider is skipped, so a stage without a fence collider still gets its ground set.
void ApplyPhysics(const Ref<Engine::Collider>& collider, float bounciness, float friction) {
    if (!collider) return;
    Engine::PhysicsMaterial& material = collider->OwnMaterial();
    material.bounciness = bounciness;
    material.dynamicFriction = friction;
}

}  // namespace

// Start points of the wall rays in IsOutOfField. They are spread over depth and both sides, so
// that a point must be cut off from all of them to count as outside.
const std::array<Vector3, 5> InGameFieldManager::m_OutOfFieldCheckPoints = {
    Vector3(0.0f, kCheckHeight, 80.0f),  Vector3(0.0f, kCheckHeight, 50.0f),   Vector3(0.0f, kCheckHeight, 0.0f),
    Vector3(45.0f, kCheckHeight, 45.0f), Vector3(-45.0f, kCheckHeight, 45.0f),
};

void InGameFieldManager::Load() {
    const Ref<InGameStageManager> stage = InGameStageManager::I();
    // The controller is looked up once and kept; after a change of stage, Load has to run again or
    // queries go on using the earlier field.
    m_MyController = stage ? stage->CurrentLoadedFieldController() : nullptr;
    if (!m_MyController) Engine::Log::Error("the field manager found no field controller on the loaded stage");
}

void InGameFieldManager::Setup() {
    if (m_MyController) m_MyController->SetupPhysics();
    // The controller's own physics is set up above even without global data; the configured
    // materials and zone sizes are then left alone.
    if (!GlobalDataManager::IsValid()) return;
    const GlobalDataManager& data = *GlobalDataManager::I();

    if (const GameParameterConfigData* physics = data.GetGameParameterConfigData(ConfigParameter::FieldPhysics)) {
        if (const Ref<InGameStageManager> stage = InGameStageManager::I()) {
            // One config row serves both colliders: the first pair of values is bounciness and
            // friction for the stage, the second pair the same for the fence.
            ApplyPhysics(stage->CurrentLoadedStageCollider(), physics->param1, physics->param2);
            ApplyPhysics(stage->CurrentLoadedStageFenceCollider(), physics->param3, physics->param4);
        }
    }

    const Ref<MitManager> mit = m_MyController ? m_MyController->GetMitManager() : nullptr;
    if (!mit) return;
    const Ref<SwingZone> swing = mit->SwingZone();
    if (const GameParameterConfigData* range = data.GetGameParameterConfigData(ConfigParameter::ImpactRange)) {
        const float fore = range->param1;
        const float back = range->param2;
        // The zone reaches from -back to fore, so the middle is half their difference and the
        // length their sum. With fore 1.0 and back 0.4 the middle is 0.3 and the length 1.4. The
        // absolute values keep the length from going negative when a setting is below zero.
        if (swing) swing->ResizeZone(fore, (fore - back) * 0.5f, Math::Abs(fore) + Math::Abs(back));
    }
    if (const GameParameterConfigData* lock =
            data.GetGameParameterConfigData(ConfigParameter::Batting_Hybrid_LockRange)) {
        const float length = lock->param1;
        const Ref<SwingZone> lockZone = mit->LockZone();
        // The lock zone begins at the swing zone's middle and runs forward, so the swing zone is
        // resized first. With a middle of 0.3 and a length of 0.6, the lock zone's middle is 0.3 +
        // 0.3 = 0.6. Without a swing zone it starts from 0.
        if (lockZone) lockZone->ResizeZone(length, (swing ? swing->centerZ() : 0.0f) + length * 0.5f, length);
    }
}

Ref<FieldLayouter> InGameFieldManager::Layouter() const {
    return m_MyController ? m_MyController->Layouter() : nullptr;
}

bool InGameFieldManager::IsExistBall() const {
    // A ball that is assigned but inactive in the scene, itself or through a parent, counts as not
    // there.
    return m_Ball && m_Ball->Object().ActiveInHierarchy();
}

Ref<SceneObject> InGameFieldManager::GetBase(BaseType base) const {
    return m_MyController ? m_MyController->GetBase(base) : nullptr;
}

Vector3 InGameFieldManager::GetBasePoint(BaseType base) const {
    // Zero also stands for "no controller", so a caller can't tell that case from a base at the
    // origin by the result alone.
    return m_MyController ? m_MyController->GetBasePoint(base) : Vector3::Zero;
}

Vector3 InGameFieldManager::GetHorizontalBaseDirection(BaseType base) const {
    return m_MyController ? m_MyController->GetHorizontalBaseDirection(base) : Vector3::Zero;
}

BaseType InGameFieldManager::GetPrevBaseType(BaseType base) {
    switch (base) {
        case BaseType::Home: return BaseType::Third;
        case BaseType::First: return BaseType::Home;
        case BaseType::Second: return BaseType::First;
        case BaseType::Third: return BaseType::Second;
        // A value outside the four bases gives First, not an error.
        default: return BaseType::First;
    }
}

BaseType InGameFieldManager::GetNextBaseType(BaseType base) {
    switch (base) {
        case BaseType::First: return BaseType::Second;
        case BaseType::Second: return BaseType::Third;
        case BaseType::Third: return BaseType::Home;
        // Home has no case of its own and gets First from here, which closes the circle; any value
        // outside the four bases gets the same answer.
        default: return BaseType::First;
    }
}

Vector3 InGameFieldManager::GetPrevBasePoint(BaseType base) const {
    return GetBasePoint(GetPrevBaseType(base));
}

Vector3 InGameFieldManager::GetNextBasePoint(BaseType base) const {
    return GetBasePoint(GetNextBaseType(base));
}

Ref<BaseZone> InGameFieldManager::GetBaseZone(BaseType base) const {
    return m_MyController ? m_MyController->GetBaseZone(base) : nullptr;
}

BaseType InGameFieldManager::GetNearestBase(const Vector3& point) const {
    BaseType nearest = BaseType::Home;
    float best = Math::Infinity;
    // Goes through the values of BaseType rather than m_BaseZones. Squared horizontal lengths are
    // enough for comparing and leave height out. Without a controller every base point is zero, so
    // all distances tie and the first value listed is returned.
    for (const BaseType base : EnumValues<BaseType>()) {
        const float distance = InGameExtension::HorizontalLengthSqr(point, GetBasePoint(base));
        if (distance < best) {
            best = distance;
            nearest = base;
        }
    }
    return nearest;
}

void InGameFieldManager::RefreshBaseZone() {
    for (const BaseType base : m_BaseZones) {
        if (const Ref<BaseZone> zone = GetBaseZone(base)) zone->Refresh();
    }
    // With both flags down UpdateBasesStatus does nothing, so whoever needs base status again has
    // to set them after this call.
    CheckBaseStatusForRunners = false;
    CheckBaseStatusForDefense = false;
}

bool InGameFieldManager::IsDefenseRole(RoleType role) {
    // These role tests are ranges over the enum's order. A role inserted between Pitcher and Right
    // joins one or more groups without any change here.
    return role >= RoleType::Pitcher && role <= RoleType::Right;
}

bool InGameFieldManager::IsInfielder(RoleType role) {
    return role >= RoleType::Pitcher && role <= RoleType::Short;
}

bool InGameFieldManager::IsOutfielder(RoleType role) {
    return role >= RoleType::Left && role <= RoleType::Right;
}

bool InGameFieldManager::IsOffenseRole(RoleType role) {
    return role == RoleType::Batter || role == RoleType::Runner;
}

bool InGameFieldManager::IsFielderWithoutPitcher(RoleType role) {
    return role >= RoleType::Catcher && role <= RoleType::Right;
}

Vector3 InGameFieldManager::GetBasicPosition(RoleType role, FieldType field) const {
    if (!m_MyController) return Vector3::Zero;
    if (field == FieldType::Unknown) {
        const Ref<InGameStageManager> stage = InGameStageManager::I();
        // Without a stage the type stays Unknown and is passed to the controller like that.
        field = stage ? stage->CurrentStageType() : FieldType::Unknown;
    }
    return m_MyController->GetBasicPosition(role, field);
}

bool InGameFieldManager::IsFairZone(const Vector3& point) const {
    return m_MyController && m_MyController->IsInFairZone(point);
}

bool InGameFieldManager::IsInfield(const Vector3& point) const {
    return m_MyController && m_MyController->IsInfield(point);
}

bool InGameFieldManager::IsOutField(const Vector3& point) const {
    return m_MyController && m_MyController->IsOutField(point);
}

bool InGameFieldManager::IsOutOfField(const Vector3& position) const {
    for (const Vector3& checkPoint : m_OutOfFieldCheckPoints) {
        const Vector3 direction = InGameExtension::HorizontalDirection(checkPoint, position);
        const float distance = InGameExtension::HorizontalLength(checkPoint, position);
        // Each ray is exactly as long as the way to the point, so a wall behind the point doesn't
        // count. The first ray that reaches the point unhindered settles the answer as inside.
        if (!Engine::Physics::Raycast(checkPoint, direction, distance, DetectCollisionLayerMask)) return false;
    }
    return true;
}

float InGameFieldManager::GetGroundHeightAt(const Vector3& point) const {
    // The point's own height is ignored, so a ball high in the air and one on the grass at the
    // same x and z give the same result. A surface at 0.2 is hit after 0.8 of travel and returns
    // 0.2.
    const Vector3 origin(point.x, kGroundRayHeight, point.z);
    const auto hit =
        Engine::Physics::Raycast(origin, kGroundCheckDirection, Engine::Physics::Unlimited, DetectCollisionLayerMask);
    return hit ? hit->point.y : 0.0f;
}

bool InGameFieldManager::IsDrawnInInfielder() const {
    const Ref<FieldLayouter> layouter = Layouter();
    return layouter && layouter->CheckDrawnInInFielder();
}

FieldAreaAttributeType InGameFieldManager::JudgeHitBallDropArea() const {
    if (!m_Ball) return FieldAreaAttributeType::Unknown;
    // The answer rests on the ball's schedule, not on where it is now, and the side it flies to is
    // not examined.
    return m_Ball->IsScheduledToHomerun() ? FieldAreaAttributeType::HomerunCenter : FieldAreaAttributeType::Unknown;
}

Ref<DefenseControllerSkelton> InGameFieldManager::GetNearestDefense(const Vector3& point, RoleType ignoreRole) const {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return nullptr;
    Ref<DefenseControllerSkelton> nearest;
    float best = Math::Infinity;
    for (const Ref<DefenseControllerSkelton>& fielder : characters->CurrentDefenseControllers()) {
        if (!fielder || fielder->Role() == ignoreRole) continue;
        // Unlike the search for the nearest base, this measures height as well. On a tie the
        // fielder listed first is kept.
        const float distance = (fielder->Object().Position() - point).Length();
        if (distance < best) {
            best = distance;
            nearest = fielder;
        }
    }
    return nearest;
}

bool InGameFieldManager::IsDefenseOnBase(const Ref<DefenseControllerSkelton>& fielder, BaseType base) const {
    const Ref<BaseZone> zone = GetBaseZone(base);
    return zone && zone->IsDefenseOnBase(fielder);
}

bool InGameFieldManager::SearchOnBase(const Ref<DefenseControllerSkelton>& fielder, BaseType& base) const {
    for (const BaseType candidate : m_BaseZones) {
        base = candidate;
        if (IsDefenseOnBase(fielder, candidate)) return true;
    }
    return false;
}

bool InGameFieldManager::CheckRunnerOnBase(BaseType base, int index) const {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters || index < 0) return false;
    // The index is a position in this list, which can be shorter than the caller expects, hence
    // the range check. The local list also keeps the reference taken below alive.
    const std::vector<Ref<RunnerControllerSkelton>> runners = characters->CurrentRunners();
    if (index >= static_cast<int>(runners.size())) return false;
    const Ref<RunnerControllerSkelton>& runner = runners[static_cast<size_t>(index)];
    const Ref<BaseZone> zone = GetBaseZone(base);
    return runner && runner->IsAlive() && zone && zone->IsStay(runner);
}

void InGameFieldManager::OnFixedStep() {
    if (!m_IsSupervised) UpdateBasesStatus();
}

void InGameFieldManager::UpdateBasesStatus() {
    // The two checks are switched separately, so a caller can follow runners without paying for
    // the fielders.
    if (CheckBaseStatusForRunners) UpdateBaseStatusForRunners();
    if (CheckBaseStatusForDefense) UpdateBaseStatusForDefenses();
}

void InGameFieldManager::UpdateBaseStatusForRunners() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    // The list is taken once, so all four zones are judged against the same runners within one
    // update.
    const std::vector<Ref<RunnerControllerSkelton>> runners = characters->CurrentRunners();
    for (const BaseType base : m_BaseZones) {
        if (const Ref<BaseZone> zone = GetBaseZone(base)) zone->UpdateRunnersStatus(runners);
    }
}

void InGameFieldManager::UpdateBaseStatusForDefenses() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    const std::vector<Ref<DefenseControllerSkelton>> fielders = characters->CurrentDefenseControllers();
    for (const BaseType base : m_BaseZones) {
        if (const Ref<BaseZone> zone = GetBaseZone(base)) zone->UpdateDefensesStatus(fielders);
    }
}

}  // namespace Korvex
