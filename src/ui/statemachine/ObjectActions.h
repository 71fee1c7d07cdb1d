#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graph/GraphAction.h"
#include "src/Prelude.h"

namespace Engine {
class Camera;
class Material;
}  // namespace Engine

namespace Korvex {

namespace UI {
NAMED_ENUM(Direction, int, Horizontal, Vertical)
}

/// Switches a list of objects on or off, with all their descendants if asked, once or every frame.
class ActivateObjectList final : public Engine::GraphAction {
public:
    void OnEnter() override;
    void OnUpdate() override;
    /// The object, then each child in order with its own descendants.
    static void SetActiveRecursively(Ref<SceneObject> object, bool state);

    std::vector<Ref<SceneObject>> list;
    Engine::GraphParam<bool> activate = true;
    Engine::GraphParam<bool> recursive = false;
    bool everyFrame = false;

private:
    void Apply();

    REFLECT(ActivateObjectList, Engine::GraphAction, list, activate, recursive, everyFrame)
};

/// Copies one object's world position to another, keeping the axes that are locked.
class CopyPosition final : public Engine::GraphAction {
public:
    void OnEnter() override;
    std::string ErrorCheck() const override;

    Ref<SceneObject> CopyFrom;
    Ref<SceneObject> CopyTo;
    bool ConstrainX = false;
    bool ConstrainY = false;
    bool ConstrainZ = false;

    REFLECT(CopyPosition, Engine::GraphAction, CopyFrom, CopyTo, ConstrainX, ConstrainY, ConstrainZ)
};

/// Turns an object to look at a target object or point plus an offset, once or after every frame.
class LookAtOffset final : public Engine::GraphAction {
public:
    void OnEnter() override;
    void OnLateUpdate() override;
    bool UpdateLookAtPosition();
    void DoLookAt();

    Engine::GraphParam<Ref<SceneObject>> sceneObject;
    Engine::GraphParam<Ref<SceneObject>> targetObject;
    std::string m_ChildName;
    Engine::GraphParam<Vector3> targetPosition;
    Engine::GraphParam<Vector3> targetOffset;
    Engine::GraphParam<Vector3> upVector;
    /// The point's height becomes the object's own, so that it stays level.
    Engine::GraphParam<bool> keepVertical = true;
    Engine::GraphParam<bool> debug = false;
    Color debugLineColor{1, 0.92f, 0.016f, 1};
    bool everyFrame = true;
    bool targetYGround = false;

private:
    Ref<SceneObject> go;
    Ref<SceneObject> goTarget;
    Vector3 lookAtPos;

    REFLECT(LookAtOffset, Engine::GraphAction, sceneObject, targetObject, m_ChildName, targetPosition, targetOffset,
            upVector, keepVertical, debug, debugLineColor, everyFrame, targetYGround)
};

/// Drives the match's sub camera: its field of view, its place at a target plus an offset, its aim, and an event after
/// a wait on the game's clock. It never finishes by itself.
class OrbitCamera final : public Engine::GraphAction {
public:
    /// The match's sub camera, or none outside a match: the match's camera controller sets the hook from a static
    /// initialiser, so that this layer names nothing of it.
    static std::function<Ref<Engine::Camera>()>& MatchCamera();

    void OnEnter() override;
    void OnLateUpdate() override;
    void UpdateFollowTarget();
    void UpdateLookAt();
    void SetCameraPosition(Vector3 center, Vector3 offset);

    Engine::GraphParam<Ref<SceneObject>> m_Target;
    std::string m_ChildName;
    Engine::GraphParam<Vector3> m_CameraOffset;
    Engine::GraphParam<Vector3> m_TargetOffset;
    bool m_FollowTarget = false;
    bool m_UpdateLookAt = false;
    float m_WaitTime = 0;
    std::string m_Event;
    float m_FOV = 60;
    bool m_YGround = false;
    bool m_TargetLookYGround = false;

private:
    Ref<SceneObject> m_CurrentTarget;
    Ref<Engine::Camera> m_CurrentAnimationCamera;
    float m_Timer = 0;
    bool m_TimerOver = false;

    REFLECT(OrbitCamera, Engine::GraphAction, m_Target, m_ChildName, m_CameraOffset, m_TargetOffset, m_FollowTarget,
            m_UpdateLookAt, m_WaitTime, m_Event, m_FOV, m_YGround, m_TargetLookYGround)
};

/// A flip-book on a material: its main texture offset steps one cell of a sheet at a fixed interval of game time.
class PlayPataAnimation final : public Engine::GraphAction {
public:
    void OnEnter() override;
    void OnUpdate() override;
    std::string ErrorCheck() const override;
    void Next();

    std::shared_ptr<Engine::Material> m_Material;
    /// The first cell's offset, and the size of one cell.
    Rect m_SetRect;
    UI::Direction m_Direction = UI::Direction::Horizontal;
    float m_Interval = 0;
    int m_Length = 0;

private:
    int m_CurrentIndex = 0;
    float m_Timer = 0;

    REFLECT(PlayPataAnimation, Engine::GraphAction, m_Material, m_SetRect, m_Direction, m_Interval, m_Length)
};

}  // namespace Korvex
