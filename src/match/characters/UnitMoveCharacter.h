#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Curve.h"
#include "src/Prelude.h"
#include "src/match/ball/path/Path.h"

namespace Korvex {

class GameCharacterController;
class SplineBase;
class SplineNode;

/// A way of driving the mover's velocity step by step.
class CharacterAcceleratorBase {
public:
    /// Seconds from standstill to full speed at boost 1.
    static constexpr float SEC_ACCELERATE_TO_MAX = 1.0f;

    CharacterAcceleratorBase(float startFrameValue, std::shared_ptr<const Engine::Curve> accelerationCurve,
                             float maxSpeed, float boost);
    virtual ~CharacterAcceleratorBase() = default;

    virtual Vector3 UpdateVelocity(GameCharacterController& owner, Vector3 currentVelocity, float deltaTime) = 0;
    virtual bool IsEnd(Vector3) const { return false; }
    virtual Vector3 GetFutureDelta(Vector3 currentVelocity, float time) const { return currentVelocity * time; }
    virtual void InputMove(Vector3) {}
    virtual bool IsMoveDirect() const { return false; }
    virtual std::string Description() const = 0;

    float MaxSpeed() const { return m_MaxSpeed; }
    float FrameValue() const { return m_FrameValue; }
    float Boost() const { return m_Boost; }

protected:
    float Evaluate(float value) const;

    float m_MaxSpeed;
    std::shared_ptr<const Engine::Curve> m_AccelerationCurve;
    float m_FrameValue;
    float m_Boost;
};

/// Follows the animation's root velocity; the root motion itself moves the body.
class CharacterAcceleratorByMotion final : public CharacterAcceleratorBase {
public:
    CharacterAcceleratorByMotion(std::shared_ptr<const Engine::Curve> curve, float maxSpeed)
        : CharacterAcceleratorBase(0.0f, std::move(curve), maxSpeed, 0.0f) {}

    Vector3 UpdateVelocity(GameCharacterController& owner, Vector3 currentVelocity, float deltaTime) override;
    std::string Description() const override { return "ByMotion"; }
};

/// Steering input that AI code renews each step.
class IAcceleratorInput {
public:
    virtual void InputMove(Vector3 pos) = 0;

protected:
    ~IAcceleratorInput() = default;
};

/// Ramps toward full speed along a steering direction; an input not renewed within two steps is dropped.
class CharacterAcceleratorInput final : public CharacterAcceleratorBase, public IAcceleratorInput {
public:
    using CharacterAcceleratorBase::CharacterAcceleratorBase;

    Vector3 UpdateVelocity(GameCharacterController& owner, Vector3 currentVelocity, float deltaTime) override;
    void InputMove(Vector3 pos) override;
    std::string Description() const override;
    Vector3 Direction() const { return m_Direction; }

private:
    Vector3 m_Direction;
    int m_BufferInputFlameCounter = 0;
};

/// A character's one mover: its velocity, and the path or accelerator that drives it, on the play's frame counter.
class UnitMoveCharacter final : public Component {
public:
    /// The straight line through (-1, -1) and (1, 1).
    static const std::shared_ptr<const Engine::Curve>& AccelerationCurve();

    void Setup(Ref<GameCharacterController> owner) { Owner = std::move(owner); }
    Vector3 Velocity() const { return m_Velocity; }
    void SetVelocity(Vector3 velocity) { m_Velocity = velocity; }
    /// The normalised velocity, or the body direction while standing.
    Vector3 Direction() const;
    /// Follows the path from the current frame on, dropping the accelerator. None changes nothing.
    void SetPath(std::optional<AI::Path> path);
    /// A spline through the points at a constant speed; the accelerator stays and takes over when it ends.
    void SetSplinePathConst(const std::vector<AI::BuildSplineData>& listSplineData, float maxSpeed);
    void MoveByMotion();
    void InputMove();
    void Input(Vector3 pos);
    /// One integration step: the path while it runs, else the accelerator.
    void UpdateVelocity(float deltaTime);
    void UpdatePath();
    bool IsEndPathMove() const;
    bool IsEnd() const;
    void EndMove();
    void ClearSpline();
    const std::optional<AI::Path>& CurrentPath() const { return m_Path; }
    std::string DebugText();
    Ref<SplineBase> Spline() const { return m_Spline; }
    const std::vector<Ref<SplineNode>>& Nodes() const { return m_ListNode; }

    Ref<GameCharacterController> Owner;
    std::unique_ptr<CharacterAcceleratorBase> Accelerator;

protected:
    void OnCreated() override;

private:
    static int CurrentFrame();
    Ref<SplineNode> CreateNode(int index);

    Vector3 m_Velocity;
    std::string m_StringBuilder;
    std::optional<AI::Path> m_Path;
    Ref<SplineBase> m_Spline;
    Ref<SceneObject> m_NodePool;
    std::vector<Ref<SplineNode>> m_ListNode;

    REFLECT(UnitMoveCharacter, Component)
};

}  // namespace Korvex
