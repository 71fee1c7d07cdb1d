/*
 * Fills a set of component references in one pass and hands them out from a cache that checks its
 * object at each access.
 */
#include "src/core/fenra/ComponentEx.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/ParticleSystem.h"

namespace Fenra {

REGISTER(BehaviourEx)

void ComponentEx::Set(Engine::Ref<Engine::SceneObject> object) {
    // Keeps Cache cheap after the first call, and returns before any lookup when a fresh instance
    // is given a null object.
    if (object == sceneObject) return;
    sceneObject = object;
    camera = GetComponent<Engine::Camera>();
    collider = GetComponent<Engine::Collider>();
    light = GetComponent<Engine::Light>();
    particleSystem = GetComponent<Engine::ParticleSystem>();
    renderer = GetComponent<Engine::Renderer>();
    rigidbody = GetComponent<Engine::Body>();
    meshFilter = GetComponent<Engine::MeshRenderer>();
}

std::shared_ptr<Engine::Mesh> ComponentEx::mesh() const {
    return meshFilter->SharedMesh();
}

const ComponentEx& BehaviourEx::Cache() {
    m_Cache.Set(Object());
    return m_Cache;
}

}  // namespace Fenra
