/*
 * Holds the route, the cached position and the switches of a waypoint walker. A walk needs Init
 * for speed and space, then StartPath for the route; Play adds a completion callback. Three
 * independent flags, play, pause and wait, gate the frame step, and none of them touches the route
 * or the state, so a halted walk resumes where it stood.
 */
#pragma once

#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Animator;
}

namespace Korvex {

/// Walks its object along a list of waypoints at a fixed speed, stepped by the frame time.
class PathAgent : public Component {
public:
    NESTED_ENUM(State, int, Ready = 0, Idle = 1, Standing = 2, Start = 3, Walking = 4, PathFinding = 5,
                PathStarting = 6, Stop = 7, End = 8, Wait = 9, Disable = 10, Enable = 11, Remove = 12, Wait2 = 13,
                WalkingReady = 14, CharaEvent = 15, Wait3 = 16, WaitReady = 17)

    virtual void Init(float speed, const Vector3& direction, bool isLocalPath, bool gameSpeedEnabled);
    void SetPos(const Vector3& pos);
    void SetDir(const Vector3& dir);
    /// Refused while a path is being found.
    bool SetDirectPosition(const Vector3& pos);
    /// The first waypoint is taken as the start when there are several.
    void StartPath(const std::vector<Vector3>& targetPaths);
    virtual void UpdatePosition();
    virtual bool isStop() const { return false; }
    virtual void Pause(bool pause) { m_pause = pause; }
    bool pause() const { return m_pause; }
    // Replaces the earlier callback, even when it only resumes after Stop.
    virtual void Play(Action onCompleted);
    virtual void Stop() { m_play = false; }
    void SetWait(bool wait) { m_wait = wait; }

    State state() const { return m_state; }
    bool ready() const { return m_state == State::Ready; }
    // The position cached by the last step or setter; a move made directly on the object shows up
    // here only after the next step.
    const Vector3& pos() const { return m_pos; }
    const Vector3& Direction() const { return m_direction; }
    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    float rotSpeed() const { return m_rotSpeed; }
    int WaypointIndex() const { return m_vectorPathIndex; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Vector3 ReadPosition() const;
    void WritePosition(const Vector3& position);

    std::vector<Vector3> m_vectorPath;
    // The waypoint being walked to; it equals the route's size once the last one is reached.
    int m_vectorPathIndex = 0;
    float m_collidedTime = 0.0f;
    // Nearer to the waypoint than this, the direction is no longer corrected.
    float m_nextWaypointDistance = 0.2f;
    State m_state = State::Ready;
    Action m_onCompleted;
    Vector3 m_pos;
    Vector3 m_direction = Vector3::Forward;
    float m_speed = 0.0f;
    float m_rotSpeed = 2.0f;
    Vector3 m_targetPos;
    Ref<Engine::Animator> m_motionAnimator;
    bool m_isLocalPath = false;
    Vector3 m_initDirection = Vector3::Forward;
    bool m_pause = false;
    // Starts out true, so StartPath alone sets the object moving.
    bool m_play = true;
    bool m_wait = false;

    REFLECT(PathAgent, Component, m_nextWaypointDistance, m_speed, m_rotSpeed, m_motionAnimator, m_isLocalPath)
};

}  // namespace Korvex
