#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "src/match/ball/flight/Ball.h"

namespace Korvex::BallFixtures {

/// The batted ball's diameter, in metres.
inline constexpr float kBallDiameter = 0.073f;

/// A ball flight simulator on its own object, at the batted ball's size and on the balls' layer.
inline Ref<Ball> MakeSimulator(const char* name) {
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
    object->SetLocalScale(Vector3(kBallDiameter, kBallDiameter, kBallDiameter));
    object->SetLayer(Ball::BALL_LAYER);
    return object->AddComponent<Ball>();
}

/// A flat ground 400 m across on the stage layer, named as the stage names its ground.
inline void PlaceGround(float bounciness) {
    const auto mesh = std::make_shared<Engine::Mesh>();
    mesh->AddQuad({Engine::Vertex{{-200, 0, -200}}, Engine::Vertex{{-200, 0, 200}}, Engine::Vertex{{200, 0, 200}},
                   Engine::Vertex{{200, 0, -200}}});
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("collision");
    object->SetLayer(Ball::STAGE_LAYER);
    const Ref<Engine::MeshCollider> ground = object->AddComponent<Engine::MeshCollider>();
    ground->SetMesh(mesh);
    auto material = std::make_shared<Engine::PhysicsMaterial>();
    material->bounciness = bounciness;
    ground->SetMaterial(material);
}

}  // namespace Korvex::BallFixtures
