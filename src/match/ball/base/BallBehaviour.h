#pragma once

#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Body;
class Collider;
class Renderer;
}  // namespace Engine

namespace Korvex {

/// What the batted and the pitched ball share: the body, the renderers and their layer, the shadow, the scale taken at
/// spawn for re-attaching to a hand or glove, and a plain physics throw.
class BallBehaviour : public Component {
public:
    static constexpr int BALL_LAYER = 15;

    const Ref<Engine::Body>& Rigidbody() const { return m_Rigidbody; }
    virtual Vector3 Velocity() const;
    float Speed() const { return Velocity().Length(); }
    bool IsValid() const { return Object().ActiveSelf(); }
    Vector3 GetRealPosition() const;
    float GetHeight() const { return Object().Position().y; }
    float GetLengthToBall(const Vector3& pos) const { return (pos - Object().Position()).Length(); }
    Vector3 GetPositionFromSpawn() const { return Object().Position() - m_SpawnPoint; }
    void SetPath(std::vector<Vector3> path) { m_Path = std::move(path); }
    bool IsShadow() const { return m_isShadow; }
    const Vector3& OriginScale() const { return m_OriginScale; }

    /// The pitch animation sends this when it begins.
    void OnStartTween();
    void ShowShadow();
    void HideShadow();
    /// Also puts the object and all its children on the ball layer.
    void SetVisible(bool isVisible);

    /// Called by the pool when the ball is handed out and taken back.
    virtual void OnSpawn();
    virtual void OnDespawn();
    virtual void OnCatch(Ref<Engine::SceneObject> catcher);
    virtual void Throw(const Vector3& startPos, const Vector3& velocity, bool isLaserBeam);
    /// Makes the ball a child of the transform, at its origin and at the scale taken at spawn.
    virtual void AttachOtherTransform(Ref<Engine::SceneObject> tr);

protected:
    void OnStarted() override;

    Vector3 m_SpawnPoint;
    std::vector<Vector3> m_Path;
    Ref<Engine::SceneObject> m_MyShadow;
    Ref<Engine::Collider> m_StageCollider;
    Ref<Engine::Body> m_Rigidbody;
    bool m_isShadow = true;
    Vector3 m_OriginScale = Vector3::One;
    Ref<Engine::Renderer> m_MyRenderer;

    REFLECT(BallBehaviour, Component, m_MyShadow, OnStartTween, OnSpawn, OnDespawn)
};

}  // namespace Korvex
