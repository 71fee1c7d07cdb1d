#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

/// The utility library's small operations. Names and tags are compared exactly, searches go in pre-order and see
/// inactive objects, and a miss gives nothing.
namespace Fenra::Util {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

// Look-ups

/// The first direct child of that name.
Ref<SceneObject> FindSceneObjectImple(Ref<SceneObject> owner, std::string_view name);
/// The object at a path of child names. With `createWhenNotFound`, the missing ones are created.
Ref<SceneObject> FindSceneObject(Ref<SceneObject> owner, std::string_view path, bool createWhenNotFound = false);
Ref<SceneObject> FindSceneObjectRecursively(Ref<SceneObject> owner, std::string_view name, bool onlyChildren = false);
/// Searches below every active root.
Ref<SceneObject> FindSceneObjectRecursively(std::string_view name);
Ref<SceneObject> FindSceneObjectRecursivelyByTag(Ref<SceneObject> owner, std::string_view tag);
/// Among the active objects.
Ref<SceneObject> FindSceneObjectRecursivelyByTag(std::string_view tag);
Ref<SceneObject> FirstActiveRoot();

/// The first `T` on the owner or below it, else a new one on the owner if that is asked for.
template <class T>
Ref<T> FindComponent(Ref<SceneObject> owner, bool addWhenNotFound = false) {
    const Ref<T> found = owner->GetComponentInChildren<T>(Engine::Inactive::Include);
    return found || !addWhenNotFound ? found : owner->AddComponent<T>();
}

/// The path must exist.
template <class T>
Ref<T> FindComponent(Ref<SceneObject> owner, const std::convertible_to<std::string_view> auto& path,
                     bool addWhenNotFound = false) {
    return FindComponent<T>(FindSceneObject(owner, path), addWhenNotFound);
}

/// An active `T` anywhere, else any `T` in the first active tree.
template <class T>
Ref<T> FindComponent() {
    if (const Ref<T> active = SceneObject::FindComponentInScenes<T>()) return active;
    const Ref<SceneObject> root = FirstActiveRoot();
    return root ? FindComponent<T>(root) : nullptr;
}

template <class T>
std::vector<Ref<T>> FindComponents(Ref<SceneObject> owner) {
    return owner->GetComponentsInChildren<T>(Engine::Inactive::Include);
}

template <class T>
std::vector<Ref<T>> FindComponents(Ref<SceneObject> owner, std::string_view path) {
    return FindComponents<T>(FindSceneObject(owner, path));
}

/// The `T` of the owner, or of the nearest object above it that has one.
template <class T>
Ref<T> ClosestComponent(Ref<SceneObject> owner) {
    return owner->GetComponentInParent<T>(Engine::Inactive::Include);
}

// Creation and activation

/// At the owner's origin and on its layer.
Ref<SceneObject> CreateEmptySceneObject(Ref<SceneObject> owner = nullptr, std::string name = {});
/// A copy of a built-in template, unscaled at the owner's origin.
Ref<SceneObject> InstantiateTemplate(std::string_view templatePath, Ref<SceneObject> owner = nullptr);
/// A copy beside the source.
Ref<SceneObject> Clone(Ref<SceneObject> source);

inline bool IsActive(Ref<SceneObject> object) {
    return object && object->ActiveInHierarchy();
}
inline void SetActiveSelf(Ref<SceneObject> object, bool active) {
    object->SetActive(active);
}
inline void SetActive(Ref<SceneObject> object, bool active) {
    object->SetActive(active);
}
/// Direct children only.
void SetActiveChildren(Ref<SceneObject> object, bool active);

// Transforms and colliders

inline Vector3 GetGlobalScale(Ref<SceneObject> object) {
    return object->WorldScale();
}
/// Moves the object onto the centre of the widgets below it, while its children stay where they are.
void SetXYCenterAmongChildren(Ref<SceneObject> object, bool roundVal = true);
// These use the first box collider on the target or below it, and add one if there is none.
void SetBoxColliderZPosition(Ref<SceneObject> target, float z);
void SetBoxColliderSize(Ref<SceneObject> target, const Vector3& size);
/// To the local scale of `source`.
void SetBoxColliderSize(Ref<SceneObject> target, Ref<SceneObject> source);
void ScaleBoxColliderSize(Ref<SceneObject> target, const Vector3& scale);

// Values

template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}
inline bool Hasflag(int value, int flag) {
    return (value & flag) == flag;
}
/// Both ends are included.
template <class T>
bool Inrange(T value, T min, T max) {
    return min <= value && value <= max;
}
/// The smallest positive multiple of `stand` that is not below `size`.
int Align(int stand, int size);
/// Wraps into [0, 360], then clamps.
float ClampAngle(float angle, float min = 0, float max = 360);
/// One frame's move toward the target, in proportion to the distance left.
float ValueUpdate(float currentValue, float targetValue, float speed);

/// Edges are included.
bool Contains(const Engine::Rect& rect, float x, float y);
/// Whether the target's least or its greatest corner is inside.
bool Contains(const Engine::Rect& rect, const Engine::Rect& target);
Engine::Rect MergeRect(const Engine::Rect& a, const Engine::Rect& b);

// Random numbers

/// Makes the following draws of `Rand` and `Rand2` repeatable.
void SetSeed(int seed);
/// Excludes `max`.
int Rand(int min, int max);
/// Includes `max`.
inline int Rand2(int min, int max) {
    return Rand(min, max + 1);
}
/// A generator of its own, seeded from the engine's clock.
Engine::RandomStream NewClockSeededStream();

template <class List>
void Shuffle(List& list) {
    Engine::RandomStream random = NewClockSeededStream();
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::swap(list[random.Range(0, count)], list[count - 1]);
}

/// The numbers from `start` to `end`, both included, shuffled.
std::vector<int> ShuffledArray(int start, int end);

// Texts. What does not parse throws std::invalid_argument.

/// Reads up to 32 bits as a bit pattern, so "FFFFFFFF" is -1.
int HexToInt(std::string_view text);
/// Upper case, at least two digits.
std::string IntToHex(int value);
std::string FloatToHex(float value);
/// 0xAARRGGBB.
Engine::Color HexToColor(uint32_t value);
/// "RRGGBB" or "RRGGBBAA"; any other length gives white.
Engine::Color HexToColor(std::string_view text);
/// "RRGGBBAA", with each channel truncated.
std::string ColorToHex(const Engine::Color& color);
/// Whether the text holds an e-mail address anywhere. Letters of any script count.
bool IsValidEmail(std::string_view email);
/// Keeps the decimal digits of any script.
std::string OnlyNumbers(std::string_view text);

// Environment

/// The folder that holds the app's content folder.
std::string AppLocatedUrl();
std::string StoragePath();
Engine::Matrix4 GetMVP(Ref<Engine::Camera> camera, const Engine::Matrix4& model);
/// With the main camera.
Engine::Matrix4 GetMVP(const Engine::Matrix4& model);

}  // namespace Fenra::Util
