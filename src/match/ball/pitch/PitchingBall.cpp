/*
 * Precomputes a pitch as fixed steps and resamples it for playback. Simulate fills
 * m_frameBallParams through UpdateBall, AdjustPaths bends those positions and finds the catch
 * point, and RefreshBallHistories copies them at m_timeScale, so the three have to run in that
 * order. OnCreated has to size the table before the first Simulate. GetPointAt and GetRotateAt
 * read the histories while GetOverPosZFrame reads the raw steps, so their frame numbers differ in
 * scale unless m_timeScale is 1.
 */
#include "src/match/ball/pitch/PitchingBall.h"

#include "engine/scene/SceneObject.h"

namespace Korvex {

REGISTER(PitchingBall)

void PitchingBall::OnCreated() {
    m_frameCount = 0.0f;
    m_play = false;
    m_t = 0.0f;
    AllocatePosFrame(true);
}

void PitchingBall::OnDestroyed() {
    m_resBallModel = nullptr;
}

void PitchingBall::AllocatePosFrame(bool init) {
    if (init) {
        // At least two records, because Simulate writes record 0 without a check.
        m_frameBallParams.assign(static_cast<size_t>(Math::Max(m_posFrameMax, 2)), FrameBallParam());
        return;
    }
    // Growing doubles the limit and keeps the records already there.
    m_posFrameMax *= 2;
    m_frameBallParams.resize(static_cast<size_t>(m_posFrameMax));
}

void PitchingBall::Stop() {
    m_frameCount = 0.0f;
    m_play = false;
}

void PitchingBall::Simulate(const Vector3& startPos, const Vector3& u0In, const Vector3&,
                            const Vector3& strikeZonePoint, const Vector2& changeOnStrikeZone,
                            float terminalVelocityRate, float breakingStrength, bool isLeftHand) {
    m_frameCount = 0.0f;
    m_t = 0.0f;
    m_isLeftHand = isLeftHand;

    Vector3 u0 = u0In;
    Vector2 change = changeOnStrikeZone;
    if (isLeftHand) {
        u0.x = -u0.x;
        change.x = -change.x;
    }
    m_pitchingFinalPoint = Vector3(strikeZonePoint.x + change.x, strikeZonePoint.y + change.y, strikeZonePoint.z);

    m_u0 = (strikeZonePoint - startPos).Normalized() * u0.Length();
    // The first line aims at the zone with the release speed; this one tilts that aim by the angle
    // between straight ahead and u0. For u0 = (0, 0, -speed) the rotation changes nothing.
    m_u0 = Quaternion::FromToRotation(Vector3(0.0f, 0.0f, -1.0f), u0) * m_u0;

    const Vector3 terminal = m_u0 * terminalVelocityRate;
    m_startPos = startPos;
    m_play = true;
    m_v = m_u0;
    m_breakingStrength = breakingStrength;
    Object().SetPosition(startPos);

    m_frameBallParams[0].pos = startPos;
    m_cachedHitPoint = startPos;
    m_frameBallCount = 1;

    int frameMax = 0;
    for (int i = 1; i < m_posFrameMax && i <= POS_FRAME_MAX - 1; ++i) {
        const Vector3 p = m_frameBallParams[static_cast<size_t>(i - 1)].pos;
        if (p.z >= startPos.z) {
            m_v = u0;
        } else if (p.z <= strikeZonePoint.z) {
            m_v = terminal;
        } else {
            // Both branches above have been ruled out, so the start lies strictly in front of the
            // zone and the divisor is positive. The square root puts most of the slowing early: a
            // quarter of the way along, half the change is done.
            const float covered = (startPos.z - p.z) / (startPos.z - strikeZonePoint.z);
            m_v = Vector3::Lerp(m_u0, terminal, Math::Pow(covered, 0.5f));
        }
        UpdateBall(i, DELTA_TIME, p, m_frameBallParams[static_cast<size_t>(i)]);
        frameMax = i;
        // The step that passes the catcher's plane is still recorded and included in frameMax, but
        // not counted in m_frameBallCount.
        if (m_frameBallParams[static_cast<size_t>(i)].pos.z < CatcherHandPointZ) {
            break;
        }
        m_frameBallCount += 1;
    }

    AdjustPaths(m_pitchingFinalPoint);
    RefreshBallHistories(frameMax);
}

void PitchingBall::UpdateBall(int, float deltaTime, const Vector3& currentPos, FrameBallParam& refFrameBallParam) {
    // Simulate sets m_v just before each call; the step is plain velocity times time.
    refFrameBallParam.pos = currentPos + m_v * deltaTime;
    refFrameBallParam.v = m_v;
    refFrameBallParam.col = nullptr;
    m_t += deltaTime;
    m_cachedHitPoint = refFrameBallParam.pos;
}

void PitchingBall::AdjustPaths(const Vector3& target) {
    const int count = static_cast<int>(m_frameBallParams.size());
    int crossing = -1;
    for (int i = 1; i < count; ++i) {
        // Finds the first pair of records on either side of the target's depth; the later one is
        // moved onto the target.
        if (m_frameBallParams[static_cast<size_t>(i - 1)].pos.z > target.z &&
            target.z >= m_frameBallParams[static_cast<size_t>(i)].pos.z) {
            crossing = i;
            break;
        }
    }
    m_pointAtCatcherCatch = target;
    // A target that the steps never reach leaves the path unbent.
    if (crossing > 0) {
        const float steps = static_cast<float>(crossing);
        const Vector3 offset = target - m_frameBallParams[static_cast<size_t>(crossing)].pos;
        const Vector3 offsetPerStep = offset / steps;
        for (int j = 0; j <= crossing; ++j) {
            // The shift amounts to offset * (j / steps) ^ strength. With 10 steps, an offset of
            // 0.2 and strength 2, record 5 moves 0.05 and record 10 the full 0.2; strength 1 would
            // move record 5 by 0.1.
            const float weight = Math::Lerp(0.0f, steps, Math::Pow(static_cast<float>(j) / steps, m_breakingStrength));
            m_frameBallParams[static_cast<size_t>(j)].pos += offsetPerStep * weight;
        }
        const Vector3 end = m_frameBallParams[static_cast<size_t>(crossing)].pos;
        const Vector3 last = end - m_frameBallParams[static_cast<size_t>(crossing - 1)].pos;
        // Runs to the end of the table, beyond this pitch's last step, and so also overwrites
        // positions left by an earlier pitch.
        for (int k = crossing + 1; k < count; ++k) {
            m_frameBallParams[static_cast<size_t>(k)].pos = end + last * static_cast<float>(k - crossing);
        }
    }
    for (int j = 0; j + 1 < count; ++j) {
        const Vector3& a = m_frameBallParams[static_cast<size_t>(j)].pos;
        const Vector3& b = m_frameBallParams[static_cast<size_t>(j + 1)].pos;
        if (b.z <= CatcherHandPointZ) {
            // Interpolates to the exact plane: from z -0.5 to -1.5 the share is 0.45.
            m_pointAtCatcherCatch = Vector3::Lerp(a, b, (CatcherHandPointZ - a.z) / (b.z - a.z));
            break;
        }
    }
}

void PitchingBall::RefreshBallHistories(int frameMax) {
    // A smaller time scale gives more entries: 15 steps at 0.5 make 30, and entry 5 lies halfway
    // between records 2 and 3. The scale has to be above zero.
    const int n = Math::CeilToInt(static_cast<float>(frameMax) * (1.0f / m_timeScale));
    m_histories.assign(static_cast<size_t>(Math::Max(n, 0)), HistoryData());
    const int last = static_cast<int>(m_frameBallParams.size()) - 1;
    for (int k = 0; k + 1 < n; ++k) {
        const float c = static_cast<float>(k) * m_timeScale;
        const int b = Math::Min(Math::ToInt(c), last);
        const float f = c - static_cast<float>(b);
        const FrameBallParam& from = m_frameBallParams[static_cast<size_t>(b)];
        const FrameBallParam& to = m_frameBallParams[static_cast<size_t>(Math::Min(b + 1, last))];
        HistoryData& entry = m_histories[static_cast<size_t>(k)];
        entry.pos = Vector3::Lerp(from.pos, to.pos, f);
        entry.rot = Vector3::Lerp(from.rot, to.rot, f);
        entry.v = Vector3::Lerp(from.v, to.v, f);
    }
    if (n > 0) {
        const FrameBallParam& end = m_frameBallParams[static_cast<size_t>(Math::Min(frameMax, last))];
        // The last entry is set from the final step itself, so rounding in the resampling can't
        // cut the flight short.
        m_histories.back() = HistoryData{end.pos, end.rot, end.v};
    }
}

Vector3 PitchingBall::GetPointAt(int frame) const {
    if (frame >= 0 && frame < GetTotalFrame()) return m_histories[static_cast<size_t>(frame)].pos;
    return m_pointAtCatcherCatch;
}

Vector3 PitchingBall::GetPointAt(float normalizedTime) const {
    const float a = static_cast<float>(GetTotalFrame()) * normalizedTime;
    const int k = Math::ToInt(a);
    // With 30 entries, 0.51 gives 15.3, three tenths of the way from frame 15 to 16. At 1 both
    // lookups are past the end and give the catch point.
    return Vector3::Lerp(GetPointAt(k), GetPointAt(k + 1), a - static_cast<float>(k));
}

Vector3 PitchingBall::GetRotateAt(int frame) const {
    if (m_histories.empty()) return Vector3::Zero;
    // A frame past the end gets the last rotation; the frame must not be negative.
    return m_histories[static_cast<size_t>(Math::Min(frame, GetTotalFrame() - 1))].rot;
}

int PitchingBall::GetOverPosZFrame(float z) const {
    const int count = static_cast<int>(m_frameBallParams.size());
    for (int i = 0; i < count; ++i) {
        // The index counts steps of DELTA_TIME. When no record lies below z, the last index is
        // returned.
        if (m_frameBallParams[static_cast<size_t>(i)].pos.z < z) return i;
    }
    return count - 1;
}

}  // namespace Korvex
