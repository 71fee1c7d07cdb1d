#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Body;
class Camera;
class Collider;
class Light;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace Fenra {

/// The standard components of one object, looked up once. One that is added afterwards stays absent.
struct ComponentEx {
    ComponentEx() = default;
    explicit ComponentEx(Engine::Ref<Engine::SceneObject> object) { Set(object); }

    /// Does nothing for the object that it already describes.
    void Set(Engine::Ref<Engine::SceneObject> object);
    /// The mesh asset itself, not a copy. The object must have a mesh renderer.
    std::shared_ptr<Engine::Mesh> mesh() const;

    template <class T>
    Engine::Ref<T> GetComponent() const {
        return sceneObject->GetComponent<T>();
    }
    template <class T>
    Engine::Ref<T> GetComponentInChildren() const {
        return sceneObject->GetComponentInChildren<T>();
    }
    template <class T>
    std::vector<Engine::Ref<T>> GetComponentsInChildren() const {
        return sceneObject->GetComponentsInChildren<T>();
    }

    Engine::Ref<Engine::SceneObject> sceneObject;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<Engine::Light> light;
    Engine::Ref<Engine::ParticleSystem> particleSystem;
    Engine::Ref<Engine::Renderer> renderer;
    Engine::Ref<Engine::Body> rigidbody;
    Engine::Ref<Engine::MeshRenderer> meshFilter;
};

/// Base of components that want their object's standard components at hand. They are looked up at the first use.
class BehaviourEx : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> camera() { return Cache().camera; }
    Engine::Ref<Engine::Collider> collider() { return Cache().collider; }
    Engine::Ref<Engine::Light> light() { return Cache().light; }
    Engine::Ref<Engine::Renderer> renderer() { return Cache().renderer; }
    Engine::Ref<Engine::Body> rigidbody() { return Cache().rigidbody; }
    Engine::Ref<Engine::MeshRenderer> meshFilter() { return Cache().meshFilter; }
    std::shared_ptr<Engine::Mesh> mesh() { return Cache().mesh(); }

private:
    const ComponentEx& Cache();

    ComponentEx m_Cache;

    REFLECT(BehaviourEx, Engine::Component)
};

}  // namespace Fenra
