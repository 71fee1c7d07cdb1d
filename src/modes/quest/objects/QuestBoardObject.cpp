/*
 * Turns the contacts between a batted ball and the board's targets into a baseball result. Setup
 * puts a target on the board layer, makes its collider a trigger and prepares its look and effect
 * rotation. QuestBoardBall listens to the trigger events of its own collider and keeps the targets
 * it meets. Zones count only while the ball is inside them, whereas a fence, net or box is kept
 * after contact and outranks them.
 */
#include "src/modes/quest/objects/QuestBoardObject.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Korvex {

REGISTER(QuestBoardObject)
REGISTER(QuestBoardBall)

void QuestBoardObject::Setup(Type type, Category category) {
    m_type = type;
    m_category = category;
    Object().SetLayer(Layer);
    // A mesh collider counts as its convex hull in trigger tests.
    const Ref<Engine::Collider> collider = Object().GetComponent<Engine::Collider>();
    if (collider) collider->SetTrigger(true);
    SetAppearance(type, category);
    SetupEffectRotation(type, collider);
}

// The category picks the column: DoublePlay (3) gives 3 * 80 / 512 = 0.46875. The type has no
// influence.
Vector2 QuestBoardObject::GetOffsetTexA(Type, Category category) {
    return {static_cast<float>(static_cast<int>(category) * ItemRealATextureUnitWidth) /
                static_cast<float>(ItemRealATextureWidth),
            0.0f};
}

Vector2 QuestBoardObject::GetOffsetTexB(Category category) {
    // Rows 3, 2, 1 and 4 of the lettering, counted from the bottom of the texture.
    constexpr std::array<float, 4> kRows = {0.59765625f, 0.3984375f, 0.19921875f, 0.796875f};
    const int index = static_cast<int>(category);
    // OneBaseHit takes 0.59765625, which is 306 / 512 or three rows of 102 texels. Categories
    // after DoublePlay have no entry and get 0.
    return {0.0f, index >= 0 && index < static_cast<int>(kRows.size()) ? kRows[static_cast<size_t>(index)] : 0.0f};
}

void QuestBoardObject::SetAppearance(Type type, Category category) {
    if (type != Type::ZoneSquare && type != Type::Fence) return;
    const Ref<SceneObject> parent = Object().Parent();
    if (!parent) return;
    const Vector2 offsetA = GetOffsetTexA(type, category);
    const Vector2 offsetB = GetOffsetTexB(category);
    const std::string_view frame = type == Type::ZoneSquare ? "_flame" : "_fence";
    // The pictures are direct children of the parent, beside this object. The frame name is tested
    // first, so a child whose name held both parts would get the frame offset.
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const Ref<SceneObject> child = parent->Child(i);
        const Ref<Engine::Renderer> renderer = child->GetComponent<Engine::Renderer>();
        if (!renderer) continue;
        if (child->Name().find(frame) != std::string::npos) {
            renderer->OwnMaterial()->SetMainTextureOffset(offsetA);
        } else if (child->Name().find("_font") != std::string::npos) {
            renderer->OwnMaterial()->SetMainTextureOffset(offsetB);
        }
    }
}

// A fence's rotation comes from its surface: a ray from the world origin towards the parent's
// position finds the normal, and the rotation from up to that normal is kept as Euler angles. The
// parent must therefore stand in its final place before Setup. If the ray meets nothing within
// 1000 units, the earlier value stays.
void QuestBoardObject::SetupEffectRotation(Type type, const Ref<Engine::Collider>& collider) {
    if (type != Type::Fence) {
        m_EffectRotation = Vector3(0, 1, 0);
        return;
    }
    if (!collider || !Object().Parent()) return;
    const Engine::Ray ray(Vector3::Zero, Object().Parent()->Position().Normalized());
    if (const auto hit = collider->Raycast(ray, 1000.0f)) {
        m_EffectRotation = Quaternion::FromToRotation(Vector3::Up, hit->normal).EulerAngles();
    }
}

void QuestBoardBall::OnCreated() {
    // The collider is remembered so that OnDestroyed takes the handlers off the same one they were
    // added to.
    m_listened = Object().GetComponent<Engine::Collider>();
    if (!m_listened) return;
    m_listened->OnTriggerEnter.Add(this, &QuestBoardBall::OnEnter);
    m_listened->OnTriggerExit.Add(this, &QuestBoardBall::OnExit);
}

void QuestBoardBall::OnDestroyed() {
    if (!m_listened) return;
    m_listened->OnTriggerEnter.RemoveAll(Ref<const Referable>(this));
    m_listened->OnTriggerExit.RemoveAll(Ref<const Referable>(this));
}

void QuestBoardBall::OnEnter(const Ref<Engine::Collider>& other) {
    if (!other || other->Object().Layer() != QuestBoardObject::Layer) return;
    const Ref<QuestBoardObject> target = other->Object().GetComponent<QuestBoardObject>();
    if (!target) return;
    switch (target->ObjectType()) {
        case QuestBoardObject::Type::ZoneSquare:
        case QuestBoardObject::Type::ZoneCircle:
            // Each zone is listed once, in order of entry, so the front of the list is the
            // earliest entered zone that the ball is still in.
            if (std::find(m_touchObjects.begin(), m_touchObjects.end(), target) == m_touchObjects.end()) {
                m_touchObjects.push_back(target);
            }
            break;
        // A later fence, net or box replaces an earlier one, and leaving it does not clear it.
        default: m_collideObject = target; break;
    }
    m_effectRotation = target->EffectRotation();
}

void QuestBoardBall::OnExit(const Ref<Engine::Collider>& other) {
    if (!other) return;
    const SceneObject* left = &other->Object();
    // References that have become empty are dropped along with the target just left.
    std::erase_if(m_touchObjects,
                  [left](const Ref<QuestBoardObject>& target) { return !target || &target->Object() == left; });
}

// A ball inside a TwoBaseHit zone that then meets a HomeRun fence yields HomeRun. Without a fence,
// net or box, the earliest zone still occupied decides, and with no target the result is Out.
QuestBoardObject::Category QuestBoardBall::GetResult() const {
    if (m_collideObject) return m_collideObject->ObjectCategory();
    for (const Ref<QuestBoardObject>& target : m_touchObjects) {
        if (target) return target->ObjectCategory();
    }
    return QuestBoardObject::Category::Out;
}

// The search order must match GetResult, so that the object returned here is the one whose
// category was reported.
Ref<SceneObject> QuestBoardBall::GetResultTransform() const {
    if (m_collideObject) return Ref<SceneObject>(&m_collideObject->Object());
    for (const Ref<QuestBoardObject>& target : m_touchObjects) {
        if (target) return Ref<SceneObject>(&target->Object());
    }
    return {};
}

}  // namespace Korvex
