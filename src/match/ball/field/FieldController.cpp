/*
 * Answers questions about the field's geometry from the base objects placed in the scene.
 * OnCreated turns the base list into parallel lists of zones and directions, which the getters
 * index by BaseType and guard against values outside the list. The fair test is the root of the
 * area tests: infield adds a distance limit to it, and outfield is what remains of fair ground.
 * Role positions are passed on to the layouter, which is found by name among the objects here.
 */
#include "src/match/ball/field/FieldController.h"

#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "src/data/baseball/ConstUtil.h"
#include "src/match/ball/field/BaseZone.h"
#include "src/match/ball/field/FieldLayouter.h"
#include "src/match/characters/MitManager.h"

namespace Korvex {

REGISTER(FieldController)

namespace {

constexpr float kApexBehindHome = 0.2f;
constexpr float kInfieldRadiusSqr = 1600.0f;
constexpr float kMinDirectionSqr = 1e-8f;

std::string_view SkyMaterialPath(SkyType skyType) {
    switch (skyType) {
        case SkyType::Night: return "InGame/Sky/sky_05";
        case SkyType::Evening: return "InGame/Sky/sky_06";
        default: return "InGame/Sky/sky_01";
    }
}

}  // namespace

void FieldController::OnCreated() {
    if (const Ref<SceneObject> layouter = Object().Find("FieldLayouter")) {
        m_Layout = layouter->GetComponent<FieldLayouter>();
    }
    m_BaseZones.clear();
    m_HorizontalBaseDirection.clear();
    // The first entry is home; with no entry or a null one, directions are measured from the world
    // origin.
    const Vector3 home = m_BasePoints.empty() || !m_BasePoints[0] ? Vector3::Zero : m_BasePoints[0]->Position();
    for (const Ref<SceneObject>& base : m_BasePoints) {
        // A missing base still pushes a null zone and a zero direction, so that both lists keep
        // the same indices as m_BasePoints.
        m_BaseZones.push_back(base ? base->GetComponentInChildren<BaseZone>(Engine::Inactive::Include) : nullptr);
        m_HorizontalBaseDirection.push_back(base ? base->Position() - home : Vector3::Zero);
    }
    m_ObjSky = Object().Find("sky");
    if (m_Layout) m_Layout->SetCoachers(m_FirstCoacherPosition, m_ThirdCoacherPosition);
}

Ref<SceneObject> FieldController::GetBase(BaseType type) const {
    const auto index = static_cast<size_t>(type);
    return index < m_BasePoints.size() ? m_BasePoints[index] : nullptr;
}

Vector3 FieldController::GetBasePoint(BaseType type) const {
    const Ref<SceneObject> base = GetBase(type);
    return base ? base->Position() : Vector3::Zero;
}

Vector3 FieldController::GetHorizontalBaseDirection(BaseType type) const {
    const auto index = static_cast<size_t>(type);
    return index < m_HorizontalBaseDirection.size() ? m_HorizontalBaseDirection[index] : Vector3::Zero;
}

Ref<BaseZone> FieldController::GetBaseZone(BaseType type) const {
    const auto index = static_cast<size_t>(type);
    return index < m_BaseZones.size() ? m_BaseZones[index] : nullptr;
}

Vector3 FieldController::GetBasicPosition(RoleType role, FieldType field) const {
    if (!m_Layout) {
        Engine::Log::Error("the field has no layouter");
        return Vector3::Zero;
    }
    return m_Layout->GetRolePosition(role, field);
}

bool FieldController::IsInFairZone(const Vector3& pos) const {
    Vector3 apex = GetBasePoint(BaseType::Home);
    // Moving the apex back widens the wedge at the plate: with home at the origin, a point at x =
    // 0.1, z = 0 gives 0.2 / 0.224 = 0.89 and is fair, while x = 0.3 gives 0.55 and is not.
    apex.z -= kApexBehindHome;
    Vector3 direction(pos.x - apex.x, 0.0f, pos.z - apex.z);
    // A point on the apex itself has no direction to normalise; its z stays near 0, so it counts
    // as not fair.
    if (direction.x * direction.x + direction.z * direction.z >= kMinDirectionSqr) {
        const float length = Math::Sqrt(direction.x * direction.x + direction.z * direction.z);
        direction = Vector3(direction.x / length, 0.0f, direction.z / length);
    }
    return direction.z >= ConstUtil::Cos45;
}

bool FieldController::IsInfield(const Vector3& pos) const {
    if (!IsInFairZone(pos)) return false;
    const Vector3 home = GetBasePoint(BaseType::Home);
    const float dx = pos.x - home.x;
    const float dz = pos.z - home.z;
    // Distance is taken from home, not from the shifted apex: (28, 28) gives 1568 and is infield,
    // (29, 29) gives 1682 and is not.
    return dx * dx + dz * dz <= kInfieldRadiusSqr;
}

bool FieldController::IsOutField(const Vector3& pos) const {
    return IsInFairZone(pos) && !IsInfield(pos);
}

bool FieldController::IsSkyActive() const {
    return m_ObjSky && m_ObjSky->ActiveSelf();
}

void FieldController::SetSkyActive(bool active) {
    if (m_ObjSky) m_ObjSky->SetActive(active);
}

void FieldController::SetSkyType(SkyType skyType) {
    if (!m_ObjSky) return;
    const Ref<Engine::MeshRenderer> renderer = m_ObjSky->GetComponent<Engine::MeshRenderer>();
    if (!renderer) return;
    const std::shared_ptr<Engine::Material> material =
        Engine::Resources::Load<Engine::Material>(std::string(SkyMaterialPath(skyType)));
    // If the material does not load, the sky keeps the one it has.
    if (material) renderer->SetMaterial(material);
}

}  // namespace Korvex
