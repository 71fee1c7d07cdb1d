// The operations of Util on scene objects.

#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widget.h"
#include "src/core/fenra/Util.h"

namespace Fenra::Util {

namespace {

// Even a caller that only sets a position may add a collider to the target through this.
Ref<Engine::BoxCollider> BoxOf(Ref<SceneObject> target) {
    return FindComponent<Engine::BoxCollider>(target, /*addWhenNotFound=*/true);
}

}  // namespace

Ref<SceneObject> FindSceneObjectImple(Ref<SceneObject> owner, std::string_view name) {
    for (const Ref<SceneObject>& child : owner->Children()) {
        if (child->Name() == name) return child;
    }
    return nullptr;
}

Ref<SceneObject> FindSceneObject(Ref<SceneObject> owner, std::string_view path, bool createWhenNotFound) {
    for (const std::string& name : Engine::Text::Split(path, '/')) {
        const Ref<SceneObject> child = FindSceneObjectImple(owner, name);
        if (!child && !createWhenNotFound) return nullptr;
        // The child found or made is the owner for the next name. For "A/B" with A missing, A is
        // made under the owner and B under A, each taking its parent's layer.
        owner = child ? child : CreateEmptySceneObject(owner, name);
    }
    return owner;
}

Ref<SceneObject> FindSceneObjectRecursively(Ref<SceneObject> owner, std::string_view name, bool onlyChildren) {
    // onlyChildren leaves out just the owner itself; the search still goes through FindDescendant,
    // unlike the direct-child look-up of FindSceneObjectImple.
    return !onlyChildren && owner->Name() == name ? owner : owner->FindDescendant(name);
}

Ref<SceneObject> FindSceneObjectRecursively(std::string_view name) {
    for (const Ref<SceneObject>& root : Engine::Scenes::Roots()) {
        // Tests the root's own flag only, so inactive objects under an active root are still
        // found. The root itself can match too, since onlyChildren is false.
        if (!root->ActiveSelf()) continue;
        if (const Ref<SceneObject> found = FindSceneObjectRecursively(root, name)) return found;
    }
    return nullptr;
}

Ref<SceneObject> FindSceneObjectRecursivelyByTag(Ref<SceneObject> owner, std::string_view tag) {
    for (const Ref<SceneObject>& object : owner->Subtree()) {
        if (object->Tag() == tag) return object;
    }
    return nullptr;
}

Ref<SceneObject> FindSceneObjectRecursivelyByTag(std::string_view tag) {
    return SceneObject::FindWithTag(tag);
}

Ref<SceneObject> FirstActiveRoot() {
    for (const Ref<SceneObject>& root : Engine::Scenes::Roots()) {
        if (root->ActiveSelf()) return root;
    }
    return nullptr;
}

Ref<SceneObject> CreateEmptySceneObject(Ref<SceneObject> owner, std::string name) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), owner);
    if (owner) object->SetLayer(owner->Layer());
    return object;
}

Ref<SceneObject> InstantiateTemplate(std::string_view templatePath, Ref<SceneObject> owner) {
    const Ref<SceneObject> copy = Engine::Instantiate(Engine::Resources::Load<SceneObject>(templatePath));
    if (owner) copy->SetParent(owner);
    // Set after the parenting so that scale and position count from the owner, whatever SetParent
    // did to them.
    copy->SetLocalScale(Vector3::One);
    copy->SetLocalPosition(Vector3::Zero);
    return copy;
}

Ref<SceneObject> Clone(Ref<SceneObject> source) {
    return Engine::Instantiate(source, source->Parent());
}

void SetActiveChildren(Ref<SceneObject> object, bool active) {
    for (const Ref<SceneObject>& child : object->Children()) child->SetActive(active);
}

void SetXYCenterAmongChildren(Ref<SceneObject> object, bool roundVal) {
    // Without a widget below, a default Rect supplies the centre. The z is the object's own,
    // though roundVal rounds it too: 1.4 becomes 1.
    const Engine::Vector2 center = Engine::WidgetBounds(object, object).value_or(Engine::Rect()).Center();
    Vector3 position(center.x, center.y, object->LocalPosition().z);
    if (roundVal)
        position = {Engine::Math::Round(position.x), Engine::Math::Round(position.y), Engine::Math::Round(position.z)};

    // A copy of the list, so it stays intact while SetParent changes the object's children. They
    // wait under the object's parent during the move, which would otherwise carry them along.
    const std::vector<Ref<SceneObject>> children = object->Children();
    for (const Ref<SceneObject>& child : children) child->SetParent(object->Parent());
    object->SetLocalPosition(position);
    for (const Ref<SceneObject>& child : children) child->SetParent(object);
}

void SetBoxColliderZPosition(Ref<SceneObject> target, float z) {
    const auto box = BoxOf(target);
    box->SetCenter(box->Center().WithZ(z));
}

void SetBoxColliderSize(Ref<SceneObject> target, const Vector3& size) {
    BoxOf(target)->SetSize(size);
}

void SetBoxColliderSize(Ref<SceneObject> target, Ref<SceneObject> source) {
    SetBoxColliderSize(target, source->LocalScale());
}

void ScaleBoxColliderSize(Ref<SceneObject> target, const Vector3& scale) {
    // Works on the current size, so repeated calls compound: (2, 4, 1) scaled by (3, 0.5, 1) gives
    // (6, 2, 1), then (18, 1, 1).
    const auto box = BoxOf(target);
    box->SetSize(Vector3::Scale(box->Size(), scale));
}

Engine::Matrix4 GetMVP(Ref<Engine::Camera> camera, const Engine::Matrix4& model) {
    // The order matters: the model matrix acts on a point first, then the view, then the
    // projection.
    return camera->ProjectionMatrix() * camera->WorldToCameraMatrix() * model;
}

Engine::Matrix4 GetMVP(const Engine::Matrix4& model) {
    return GetMVP(Engine::Camera::Main(), model);
}

}  // namespace Fenra::Util
