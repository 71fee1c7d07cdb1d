/*
 * Moves an object along waypoints, one step per frame. StartPath stores the route and turns the
 * object toward its first leg. OnFrame then runs UpdatePosition while the play, wait and pause
 * flags allow it, and UpdatePosition aims, steps and finally reports completion. Steps go through
 * ReadPosition and WritePosition, so Init has to choose local or world space before a walk begins.
 */
#include "src/match/ball/path/PathAgent.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace Korvex {

REGISTER(PathAgent)

namespace {
constexpr float kCollisionPause = 0.5f;
}

void PathAgent::OnCreated() {
    m_pos = Object().Position();
}

void PathAgent::OnFrame() {
    if (m_play && !m_wait && !m_pause) UpdatePosition();
}

Vector3 PathAgent::ReadPosition() const {
    return m_isLocalPath ? Object().LocalPosition() : Object().Position();
}

void PathAgent::WritePosition(const Vector3& position) {
    if (m_isLocalPath) {
        Object().SetLocalPosition(position);
    } else {
        Object().SetPosition(position);
    }
}

void PathAgent::Init(float speed, const Vector3& direction, bool isLocalPath, bool) {
    m_isLocalPath = isLocalPath;
    m_pos = ReadPosition();
    m_speed = speed;
    m_direction = direction;
    // Walking rotations are measured from this direction, so it stands for the facing of the
    // unrotated object.
    m_initDirection = direction;
}

void PathAgent::SetPos(const Vector3& pos) {
    m_pos = pos;
    Object().SetPosition(pos);
}

void PathAgent::SetDir(const Vector3& dir) {
    Object().SetRotation(Quaternion::LookRotation(dir, Vector3::Up));
    m_direction = dir;
}

bool PathAgent::SetDirectPosition(const Vector3& pos) {
    if (m_state == State::PathFinding) return false;
    m_pos = pos;
    WritePosition(pos);
    return true;
}

void PathAgent::StartPath(const std::vector<Vector3>& targetPaths) {
    if (m_state == State::PathFinding) return;
    m_vectorPath.clear();
    m_vectorPathIndex = 0;
    m_state = State::PathStarting;
    m_vectorPath = targetPaths;
    // A single point leaves the index at 0, and UpdatePosition does the aiming. An empty list
    // gives no steps and no completion call.
    if (m_vectorPath.size() > 1) {
        m_vectorPathIndex = 1;
        m_direction = (m_vectorPath[1] - m_pos).Normalized();
        Object().SetRotation(Quaternion::FromToRotation(m_initDirection, m_direction));
    }
    m_state = State::Walking;
}

void PathAgent::Play(Action onCompleted) {
    m_onCompleted = std::move(onCompleted);
    m_play = true;
}

void PathAgent::UpdatePosition() {
    if (m_state != State::Walking || m_vectorPath.empty()) return;
    const int count = static_cast<int>(m_vectorPath.size());
    // Reached on the update after the last waypoint; the End state then keeps the callback from
    // running again.
    if (m_vectorPathIndex >= count) {
        if (m_onCompleted) m_onCompleted();
        m_state = State::End;
        return;
    }
    const Vector3 waypoint = m_vectorPath[static_cast<size_t>(m_vectorPathIndex)];
    const Vector3 heading = (waypoint - m_pos).Normalized();
    const float distance = (waypoint - m_pos).Length();
    // Close to the waypoint the old direction is kept, since a tiny remaining offset gives an
    // unsteady heading.
    if (Engine::Time::Scaled() > static_cast<double>(m_collidedTime + kCollisionPause) &&
        distance >= m_nextWaypointDistance) {
        Object().SetRotation(Quaternion::FromToRotation(m_initDirection, heading));
        m_direction = heading;
    }
    Vector3 move = m_direction * m_speed * Engine::Time::Delta();
    // The step would overshoot. It is cut to land exactly on a corner or the last point, but a
    // straight run keeps its full step: 0.04 before the waypoint, a step of 0.1 carries 0.06
    // beyond it.
    if (distance < move.Length()) {
        const bool isLast = m_vectorPathIndex + 1 >= count;
        const bool turns =
            !isLast &&
            !(m_vectorPath[static_cast<size_t>(m_vectorPathIndex + 1)] - m_pos).Normalized().Equals(m_direction);
        if (turns || isLast) move = move.Normalized() * distance;
        m_vectorPathIndex += 1;
    }
    WritePosition(ReadPosition() + move);
    m_pos = ReadPosition();
}

}  // namespace Korvex
