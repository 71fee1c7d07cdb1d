/*
 * Works out the pitch's collisions while sampling the path in OnShotSetup, then acts them out in
 * ShotUpdate as the playback frame reaches each sample. During playback the ball's body is
 * kinematic until a frame hit or the last sample hands it to the physics engine with a velocity. A
 * routine takes it back to kinematic one second later.
 */
#include "src/modes/quest/objects/QuestStruckBall.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/ball/pitch/PitchingBall.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/modes/quest/objects/QuestStruckObject.h"

namespace Korvex {

REGISTER(QuestStruckBall)

void QuestStruckBall::OnStarted() {
    QuestPitchTargetBall::OnStarted();
    m_rigid = Object().GetComponent<Engine::Body>();
    // A dynamic body sweeps its whole step, so the fast ball cannot pass through a collider once it is released.
    if (m_rigid) m_rigid->OnCollision.Add(this, &QuestStruckBall::OnBodyCollision);
}

void QuestStruckBall::OnDestroyed() {
    QuestPitchTargetBall::OnDestroyed();
    m_onHitPanel = nullptr;
    m_onHitEdge = nullptr;
    if (m_rigid) m_rigid->OnCollision.RemoveAll(Ref<const Referable>(this));
}

void QuestStruckBall::OnShotSetup(Ref<PitchingBall> path, float startSpeed) {
    if (!path) return;
    m_frameParam[0] = FrameParam{.pos = path->GetPointAt(0.0f)};
    m_frameNum = 1;
    const PitchType type =
        InGameBallShotManager::IsValid() ? InGameBallShotManager::I()->CurrentSelectPitchType() : PitchType{};
    const float v = InGameBallShotManager::ConvertSpeedToSpeedMSec(startSpeed, type);
    int last = 0;
    const bool reachedEnd = ForEachSampleTime(path->GetTotalFrame(), v, [&](int b, float t) {
        FrameParam& sample = m_frameParam[static_cast<size_t>(b)];
        const Vector3& prev = m_frameParam[static_cast<size_t>(b - 1)].pos;
        sample = FrameParam{.pos = path->GetPointAt(t)};
        sample.velocity = (sample.pos - prev).Normalized() * v;
        ++m_frameNum;
        last = b;
        const Vector3 direction = sample.pos - prev;
        for (const Engine::CastHit& hit :
             Engine::Physics::SphereCastAll(prev, BallRadius, direction, direction.Length(), TargetLayerMask)) {
            const Ref<QuestStruckObject> panel =
                hit.collider ? hit.collider->Object().GetComponent<QuestStruckObject>() : Ref<QuestStruckObject>();
            // A hit without a panel component counts as the frame, and the break leaves out the
            // hits behind it.
            if (!panel) {
                sample.hitPos = hit.point;
                sample.normal = hit.normal;
                sample.isEdge = true;
                break;
            }
            // The list may stay empty when the panel was already taken by an earlier sample;
            // playback then loops over nothing.
            if (!sample.hitPanel) sample.hitPanel.emplace();
            if (std::find(m_ignorePanel.begin(), m_ignorePanel.end(), panel) == m_ignorePanel.end()) {
                m_ignorePanel.push_back(panel);
                sample.hitPanel->push_back(panel);
                sample.hitPos = hit.point;
            }
        }
        // A frame hit ends the sampling, so its sample is the last one and the velocity fix below
        // is skipped.
        return !sample.isEdge;
    });
    // Past the path's end the ball flies on along the path's final direction.
    if (reachedEnd) {
        m_frameParam[static_cast<size_t>(last)].velocity = GetLastSpeed(*path).Normalized() * v;
    }
}

// Takes the last step that lies within about 30 degrees (cosine 0.866) of the step before it. With
// 30 entries, n is 10 and the steps from 18-19 up to 27-28 are compared.
Vector3 QuestStruckBall::GetLastSpeed(const PitchingBall& path) {
    const int total = path.GetTotalFrame();
    const int n = total - 1 > 11 ? 10 : total - 2;
    Vector3 result = path.GetPointAt(total - n - 1) - path.GetPointAt(total - n - 2);
    Vector3 previous = result;
    const int start = total >= 12 ? total - 12 : 0;
    for (int i = 0; i < n; ++i) {
        const Vector3 d = path.GetPointAt(start + i + 1) - path.GetPointAt(start + i);
        if (Vector3::Dot(previous.Normalized(), d.Normalized()) > 0.866f) result = d;
        previous = d;
    }
    return result;
}

// Expects a unit normal. A ball meeting the frame at 4 m/s head-on gets 5 m/s added along the
// normal and leaves at 1 m/s.
Vector3 QuestStruckBall::Rebound(const Vector3& velocity, const Vector3& normal) {
    return velocity - normal * (EdgeNormalRebound * Vector3::Dot(normal, velocity));
}

void QuestStruckBall::ShotUpdate(int f) {
    f = std::min(f, m_frameNum - 1);
    if (m_prevFrame >= f) return;
    // Samples skipped by a slow frame are replayed too, so no panel or frame hit is lost.
    for (int k = m_prevFrame + 1; k <= f; ++k) {
        const FrameParam& sample = m_frameParam[static_cast<size_t>(k)];
        if (sample.hitPanel) {
            for (const Ref<QuestStruckObject>& panel : *sample.hitPanel) {
                if (!panel) continue;
                if (const Ref<Engine::Body> body = panel->Object().GetComponent<Engine::Body>()) {
                    // A kinematic body ignores forces, so the panel is released before it is
                    // pushed.
                    body->SetKinematic(false);
                    body->SetUseGravity(true);
                    // An offset of 0.1 from the hit point weighs as much as 2.5 m/s of ball
                    // velocity in the direction; a ball at 40 m/s pushes with 500.
                    const Vector3 push =
                        ((panel->Object().Position() - sample.hitPos) * PanelPushFromCentre + sample.velocity)
                            .Normalized() *
                        (sample.velocity.Length() * PanelPushPerSpeed);
                    body->AddForceAtPosition(push, sample.hitPos);
                }
                if (m_onHitPanel) m_onHitPanel(panel);
            }
        }
        if (sample.isEdge) {
            if (m_rigid) {
                m_rigid->SetKinematic(false);
                m_rigid->SetUseGravity(true);
                m_rigid->SetVelocity(Rebound(sample.velocity, sample.normal));
                m_rigid->SetPosition(sample.hitPos);
            }
            if (m_onHitEdge) m_onHitEdge();
            m_isFinish = true;
            // An older timer left running would freeze the newly released ball too early.
            m_reverting.Stop();
            m_reverting = StartRoutine(RevertKinematic(1.0f));
        }
    }
    if (m_frameNum == f + 1) {
        // After a frame hit the body is already dynamic, so the rebound velocity is kept and just
        // the finish callback runs.
        if (m_rigid && m_rigid->IsKinematic()) {
            m_rigid->SetKinematic(false);
            m_rigid->SetUseGravity(false);  // it flies straight on until it meets the ground
            m_rigid->SetVelocity(m_frameParam[static_cast<size_t>(f)].velocity);
            m_isFinish = true;
            m_reverting.Stop();
            m_reverting = StartRoutine(RevertKinematic(1.0f));
        } else if (!m_rigid) {
            m_isFinish = true;
        }
        if (m_onFinishPath) m_onFinishPath();
    }
    m_prevFrame = f;
}

Routine QuestStruckBall::RevertKinematic(float sec) {
    co_await Seconds(sec);
    // The body may have gone during the wait, so it is tested again.
    if (!m_rigid) co_return;
    m_rigid->SetKinematic(true);
    m_rigid->SetUseGravity(false);
}

void QuestStruckBall::OnBodyCollision(const Engine::CastHit& hit) {
    if (!m_rigid || !hit.collider || hit.collider->Object().Layer() != Ball::STAGE_LAYER) return;
    // This concerns the straight flight after the path's end; a rebounding ball already has
    // gravity.
    if (!m_rigid->IsKinematic() && !m_rigid->UseGravity()) m_rigid->SetUseGravity(true);
}

}  // namespace Korvex
