/*
 * Computes a ball's whole flight in advance and stores it for playback. A run resets the state,
 * steps through m_frameBallParams at a fixed DELTA_TIME until StopTest or the frame limit ends it,
 * and then resamples those records into m_histories at the playback time scale. StepFull casts
 * against the stage and decides home run and foul, while StepSimple bounces on a flat plane alone.
 * Event frames are record indices during the run and become history indices in Resample, so they
 * must not be mixed with the history before FinishRun is done.
 */
#include "src/match/ball/flight/Ball.h"

#include <stdexcept>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex {

REGISTER(Ball)

const Vector3 Ball::FirstLine = Vector3(1.0f, 0.0f, 1.0f).Normalized();
const Vector3 Ball::ThirdLine = Vector3(-1.0f, 0.0f, 1.0f).Normalized();
const Vector3 Ball::ZeroVector = Vector3::Zero;

namespace {

// The casts take a mask with one bit per layer, so the layer number is used as a shift.
constexpr int kStageLayerMask = 1 << Ball::STAGE_LAYER;
constexpr int kHomerunLayerMask = 1 << Ball::HOMERUN_LAYER;
constexpr float kCos45 = 0.70710677f;
constexpr float kRiverbedMinY = -5.0f;
// A ball leaving the mound above 25 is slowed progressively: at 32.5 it keeps 0.75 of its speed
// and at 40 half.
constexpr float kMoundSpeed = 25.0f;
constexpr float kMoundSpeedRange = 15.0f;

const std::string kRiverColliderName = "collision_river";

}  // namespace

void Ball::OnCreated() {
    m_frameCount = 0;
    m_play = false;
    m_defaultTimeScale = m_timeScale;

    // Some of these values depend on each other and are written out by hand: 1 / 0.1445 =
    // 6.920415, 0.073 x 0.073 / 4 = 0.00133225, and pi times that is 0.004185387. Changing m_m or
    // m_d means changing the others as well.
    m_m = 0.1445f;
    m_reciprocalM = 6.920415f;
    m_d = 0.073f;
    m_1_4_dd = 0.00133225f;
    m_cd = 0.38f;
    m_p = 1.205f;
    m_a = 0.004185387f;
    m_gravity = Engine::Physics::Gravity().y;
    // The step length is already multiplied into the gravity, drag and lift factors, so they give
    // a change of velocity per step and must not be scaled by time again.
    m_fw = m_gravity * DELTA_TIME;
    m_fdCoeff = ((-0.19f * m_p) * m_a) * m_reciprocalM * DELTA_TIME;
    m_kuttaCoeff = m_reciprocalM * (m_d * (m_d * ((m_p * 1.2337006f) * m_d)));
    m_kuttaCoeffDeltatTimeScale = m_kuttaCoeff * DELTA_TIME;

    m_viewD = Object().WorldScale().y;
    m_viewR = m_viewD / 2.0f;

    // A time scale below 1 needs more entries than records: 100 records at 0.8 give 125. Resample
    // enlarges the list if a run needs more.
    m_histories.resize(static_cast<size_t>(Math::Ceil(static_cast<float>(m_posFrameMax) / m_timeScale)));

    m_ballMinY = 0.0f;
    if (const Ref<InGameStageManager> stage = InGameStageManager::I()) {
        m_fenceCollider = stage->CurrentLoadedStageFenceCollider();
        m_moundCollider = stage->CurrentLoadedStageMoundCollider();
        m_poleCollider = stage->CurrentLoadedStagePoleCollider();
        m_groundCollider = stage->CurrentLoadedStageCollider();
        // Positions are the ball's centre, so on ordinary ground it rests one radius up. The
        // riverbed's lower limit lets it drop below field level.
        m_ballMinY = stage->CurrentStageType() == FieldType::RiverbedStadium ? kRiverbedMinY : m_viewR;
    }
    m_simpleBounciness = m_e * ATTENUATION_BOUNCINESS;
    m_groundBounciness = m_e * ATTENUATION_BOUNCINESS;

    // At least one record must exist, since a run writes its start position to record 0 without a
    // check.
    m_frameBallParams.resize(static_cast<size_t>(Math::Max(m_posFrameMax, 1)));
    for (FrameBallParam& record : m_frameBallParams) record.colliders.reserve(2);
}

void Ball::OnDestroyed() {
    m_ballModel = nullptr;
}

const Ball::HistoryData& Ball::Entry(int frame) const {
    // A frame past the end reads the last entry, so with 50 entries frame 80 returns entry 49. The
    // limit is m_historyCount and not the vector's size, because the vector can still hold entries
    // of a longer, earlier run.
    if (frame < 0) throw std::out_of_range(Format("ball history frame {0}", frame));
    if (m_historyCount <= 0) throw std::out_of_range("ball history is empty");
    return m_histories[static_cast<size_t>(Math::Min(frame, m_historyCount - 1))];
}

// Ends playback only; the computed history and the event frames stay readable.
void Ball::Stop() {
    m_frameCount = 0;
    m_play = false;
}

bool Ball::IsLiftForceEnabled(const Vector3&) const {
    // Lift acts until the first contact, wherever the ball is, so the argument plays no part.
    return m_hitCount == 0;
}

// Clears the results of the former run. It must come before ComputeWorldSpin, which reads the m_v
// set here, and before any step, because contact count and event frames decide how a step behaves.
void Ball::ResetRun(const Vector3& startPos, const Vector3& u0, const Vector3& angularVelocity) {
    m_hitFirstFrame = INVALID_FRAME;
    m_hitStageFirstFrame = INVALID_FRAME;
    m_hitFenceFirstFrame = INVALID_FRAME;
    m_homerunFrame = -1.0f;
    m_foulFrame = -1.0f;
    m_checkHomerunFrameValid = false;
    m_IsHitHomerunCollisionForEntitled2B = false;
    m_IsHitPole = false;
    m_isHitRiver = false;
    m_isTouchedStage = false;
    m_maxHeight = 0.0f;
    m_hitCount = 0;
    m_frameCount = 0;
    m_t = 0.0f;
    m_startPos = startPos;
    m_u0 = u0;
    m_angularVelocity = angularVelocity;
    m_v = u0;
    m_play = true;
}

// The spin is given relative to a ball flying along +z, so it is turned about to the horizontal
// launch heading. It is computed once per run and does not follow later changes of direction.
void Ball::ComputeWorldSpin() {
    const Quaternion rotation = Quaternion::FromToRotation(Vector3::Forward, Vector3(m_v.x, 0.0f, m_v.z));
    m_n = rotation * m_angularVelocity;
}

void Ball::Simulate(const Vector3& startPos, const Vector3& u0, const Vector3& angularVelocity, bool isBatting,
                    bool isPowerful) {
    ResetRun(startPos, u0, angularVelocity);

    // Starts from the default on each run, so the ground material's value replaces it only when
    // there is one.
    m_groundBounciness = m_simpleBounciness;
    if (m_groundCollider && m_groundCollider->SharedMaterial()) {
        m_groundBounciness = m_groundCollider->SharedMaterial()->bounciness * ATTENUATION_BOUNCINESS;
    }

    ComputeWorldSpin();
    Object().SetPosition(startPos);

    m_frameBallParams[0].pos = startPos;
    m_frameBallCount = 1;
    m_isFirstHit = true;
    for (int k = 1; k < m_posFrameMax; ++k) {
        StepFull(k, isBatting);
        // Counted before the stop test, so the record that ends the run belongs to it. Step k
        // reads record k - 1, which is why the loop starts at 1.
        m_frameBallCount += 1;
        if (k + 1 > POS_FRAME_MAX - 1 || StopTest(k)) break;
    }
    FinishRun(isPowerful);
}

// Runs the same flight without any casts: the ground is a plane one ball radius up, and no fence,
// pole, home run or foul is looked for.
void Ball::SimulateWithOutHitCheck(const Vector3& startPos, const Vector3& u0, const Vector3& angularVelocity) {
    ResetRun(startPos, u0, angularVelocity);
    m_planePoint.y = m_viewR;
    ComputeWorldSpin();
    Object().SetPosition(startPos);

    m_frameBallParams[0].pos = startPos;
    m_frameBallCount = 1;
    m_isFirstHit = true;
    for (int k = 1; k < m_posFrameMax; ++k) {
        StepSimple(k);
        m_frameBallCount += 1;
        if (k + 1 > POS_FRAME_MAX - 1 || StopTest(k)) break;
    }
    FinishRun(false);
}

Vector3 Ball::VelocityAfterForces() const {
    // Multiplying the velocity by its own length makes drag grow with the square of the speed, and
    // the negative factor points it against the motion.
    Vector3 a = m_v * (m_fdCoeff * m_v.Length());
    a.y += m_fw;
    if (m_hitCount == 0) a += Vector3::Cross(m_n, m_v) * m_kuttaCoeffDeltatTimeScale;
    return m_v + a;
}

float Ball::Clamp(float y) const {
    // The floor holds while neither a home run nor a foul is noted. After that the ball may fall
    // below it, which lets StopTest end the run.
    if (m_homerunFrame == -1.0f && m_foulFrame == -1.0f) return Math::Max(y, m_ballMinY);
    return y;
}

// Treats a point more than a radius behind home as foul and one within 45 degrees of +z as fair.
// Outside that wedge a ball still touching a line is fair: (1.02, 1) lies 0.014 from the
// first-base line, squared 0.0002, under 0.00133; (1.1, 1) gives 0.005 and is foul.
bool Ball::IsFoulPosition(const Vector3& q) const {
    if (q.z < -m_viewR) return true;
    Vector3 h(q.x, 0.0f, q.z);
    h = h.SqrLength() < 1e-8f ? Vector3::Zero : h.Normalized();
    if (h.z >= kCos45) return false;
    const Vector3 flat(q.x, 0.0f, q.z);
    const Vector3 onFirst = ZeroVector + Vector3::Project(flat - ZeroVector, FirstLine);
    const Vector3 onThird = ZeroVector + Vector3::Project(flat - ZeroVector, ThirdLine);
    const float d1 = (flat - onFirst).SqrLength();
    const float d3 = (flat - onThird).SqrLength();
    // The lines are projected as endless, so behind home a point can lie on the backward extension
    // of one of them. Taking the larger distance there requires it to be close to both.
    const float o = q.z < 0.0f ? Math::Max(d1, d3) : Math::Min(d1, d3);
    return o >= m_1_4_dd;
}

void Ball::Bounce(const Ref<Engine::Collider>& collider, const Vector3& u, const Vector3& normal, Vector3& v) {
    if (m_groundCollider && collider.Get() == m_groundCollider.Get()) {
        // The ground ignores the hit normal and only turns the vertical speed round, so small
        // slopes cannot deflect the ball. The rebound term depends on the steepness of the unit
        // direction u, not on the speed.
        v.y = Math::Max(0.0f, -v.y * (ReboundCurve(Math::Max(0.0f, -u.y)) + m_groundBounciness));
        return;
    }
    const auto& material = collider->SharedMaterial();
    const float e = material ? material->bounciness : m_e;
    // The added 1 cancels the speed into the surface and the rest sends the ball back: with k =
    // 1.5 and a horizontal normal, -10 along the normal becomes -10 + 15 = 5.
    const float k = e * ATTENUATION_BOUNCINESS + 1.0f;
    const Vector3 n = normal.Normalized();
    const float c = ReboundCurve(Math::Clamp(Vector3::Dot(n, -u), 0.0f, 1.0f));
    // The extra rebound goes into the vertical axis alone, so a wall with a horizontal normal gets
    // none of it.
    m_tmpBounciness = Vector3(k, k + c, k);
    v = v - Vector3::Scale(m_tmpBounciness, n * Vector3::Dot(n, v));
    if (m_moundCollider && collider.Get() == m_moundCollider.Get()) {
        const float speed = v.Length();
        if (speed > kMoundSpeed) v = v * Math::Lerp(1.0f, 0.5f, (speed - kMoundSpeed) / kMoundSpeedRange);
    }
}

// Advances one step, which may contain several contacts. Forces are applied once; each pass of the
// loop then casts along the path left, bounces at the contact and goes on with the remaining time.
// The record ends up with the last position, the final velocity and the colliders touched.
void Ball::StepFull(int k, bool isBatting) {
    FrameBallParam& record = m_frameBallParams[static_cast<size_t>(k)];
    Vector3 p = m_frameBallParams[static_cast<size_t>(k - 1)].pos;

    m_t += DELTA_TIME;
    Vector3 v = VelocityAfterForces();
    // Records are reused from run to run, so the former contacts have to go before new ones are
    // added.
    record.colliders.clear();
    float r = DELTA_TIME;
    // A negative value means that no boundary was met in this step; the tests below rely on that
    // sign.
    float homerunSqrDistance = -Math::MaxFloat;

    for (int contacts = 0;; ++contacts) {
        if (contacts == MAX_CONTACTS_PER_STEP) {
            // Casts that keep touching at no distance would never use up the step: end it where the ball stands.
            m_v = v;
            break;
        }
        const Vector3 d = v * r;
        const Vector3 target = p + d;
        const float length = d.Length();

        if (isBatting && m_foulFrame == -1.0f) {
            if (!m_checkHomerunFrameValid && m_homerunFrame == -1.0f) {
                if (const auto boundary = Engine::Physics::SphereCast(p, m_viewR, d, length, kHomerunLayerMask)) {
                    const Vector3 x = boundary->point;
                    const Vector3 toBoundary = x - p;
                    const float free = Math::Max(0.0f, toBoundary.Length() - m_viewR);
                    // The boundary counts only if the ball can reach it: a second cast towards the
                    // contact point, shortened by the radius, must meet nothing of the stage. A
                    // wall standing in front therefore prevents the home run.
                    if (!Engine::Physics::SphereCast(p, m_viewR, toBoundary.Normalized(), free, kStageLayerMask)) {
                        m_homerunFrame = static_cast<float>(k);
                        m_homerunHitPos = x;
                        homerunSqrDistance = x.SqrLength();
                        // Once this flag is set the home run frame can no longer be withdrawn. A
                        // ball that touched the stage earlier gets it at once; otherwise it waits
                        // for the end of the step or for the fence test.
                        m_checkHomerunFrameValid = m_hitStageFirstFrame != INVALID_FRAME;
                        m_IsHitHomerunCollisionForEntitled2B = true;
                    }
                }
            }
            // The contact point itself says nothing of fair or foul: the bat meets the ball over the plate, where the
            // foul lines have not yet spread apart. Counted, it would put every ball met a few centimetres off the
            // middle over foul ground from the first step: no home run would be looked for, and a fly whose first
            // contact is the fence would stay foul.
            const bool isContactPoint = k == 1 && contacts == 0;
            if (k >= 1 && !isContactPoint && IsFoulPosition(p)) m_foulFrame = static_cast<float>(k);
        }

        const auto hit = Engine::Physics::SphereCast(p, m_viewR, d, length, kStageLayerMask);
        if (!hit) {
            record.pos = Vector3(target.x, Clamp(target.y), target.z);
            m_v = v;
            // The boundary was met and the rest of the step is free, so the home run stands.
            if (homerunSqrDistance >= 0.0f) m_checkHomerunFrameValid = true;
            break;
        }

        const Ref<Engine::Collider>& collider = hit->collider;
        const Vector3 u = d.Normalized();
        if (collider->Object().Name() == kRiverColliderName) m_isHitRiver = true;
        if (m_isFirstHit) {
            m_isFirstHit = false;
            const bool isFence = m_fenceCollider && collider.Get() == m_fenceCollider.Get();
            // A foul noted in flight is provisional. A first contact over fair ground cancels it
            // unless the ball struck the fence, and since m_isFirstHit is now false, later
            // contacts cannot cancel one.
            if (m_foulFrame != -1.0f && !isFence && !IsFoulPosition(p)) m_foulFrame = -1.0f;
        }
        Vector3 contact = p + u * hit->distance;
        Bounce(collider, u, hit->normal, v);
        v.x *= m_uu;
        v.z *= m_uu;
        m_v = v;

        // Has to be worked out before p moves to the contact, since both lengths are measured from
        // the start of this pass. A path of zero length leaves no time, which also avoids dividing
        // by zero.
        const float sub = (target - p).Length();
        const float remaining = sub > 0.0f ? r - DELTA_TIME * (contact - p).Length() / sub : 0.0f;

        p = Vector3(contact.x, Clamp(contact.y), contact.z);
        // Stored at each contact in case the step ends here; a later pass overwrites it when the
        // ball moves on.
        record.pos = p;
        record.colliders.push_back(collider);

        if (m_fenceCollider && collider.Get() == m_fenceCollider.Get()) {
            if (m_hitFenceFirstFrame == INVALID_FRAME) {
                m_hitFenceFirstFrame = k;
                // Both are squared distances from the field's origin. A fence contact farther out
                // than the boundary contact means the ball passed the boundary first.
                if (homerunSqrDistance >= 0.0f && hit->point.SqrLength() > homerunSqrDistance) {
                    m_checkHomerunFrameValid = true;
                }
            }
        } else if (m_poleCollider && collider.Get() == m_poleCollider.Get()) {
            // Only a first contact counts as hitting the pole, so this must run before m_hitCount
            // is raised below.
            if (m_hitCount == 0) m_IsHitPole = true;
        } else {
            m_isTouchedStage = true;
            if (m_hitStageFirstFrame == INVALID_FRAME) {
                m_hitStageFirstFrame = k;
                const Ref<InGameFieldManager> field = InGameFieldManager::I();
                // A first landing inside the field withdraws a home run that is not yet settled,
                // while one already settled or made off the pole stays.
                if (!m_checkHomerunFrameValid && !m_IsHitPole && field && !field->IsOutOfField(record.pos)) {
                    m_homerunFrame = -1.0f;
                }
            }
        }

        if (m_hitCount == 0) m_hitFirstFrame = k;
        m_hitCount += 1;

        // The pole gives a home run at the contact itself, even if the boundary cast found
        // nothing.
        if (isBatting && m_IsHitPole && m_homerunFrame == -1.0f) {
            m_homerunFrame = static_cast<float>(k);
            m_homerunHitPos = p;
            homerunSqrDistance = hit->point.SqrLength();
        }

        r = remaining;
        // Written as a negation so that zero, negative and NaN times all end the step at the
        // contact.
        if (!(r > 0.0f)) break;
    }

    record.v = m_v;
    // Spin is an angle that keeps growing with k and is not wrapped, so Resample can interpolate
    // between records without a jump.
    record.rot = m_n * (static_cast<float>(k) * ANGLE_PER_DELTA_TIME);
    m_maxHeight = Math::Max(m_maxHeight, record.pos.y);
}

void Ball::StepSimple(int k) {
    FrameBallParam& record = m_frameBallParams[static_cast<size_t>(k)];
    const Vector3 p = m_frameBallParams[static_cast<size_t>(k - 1)].pos;

    m_t += DELTA_TIME;
    const Vector3 v = VelocityAfterForces();
    const Vector3 target = p + v * DELTA_TIME;
    if (target.y <= m_viewR) {
        const Vector3 segment = target - p;
        const Vector3 u = segment.Normalized();
        const float plane = m_planePoint.y;
        float s = 0.0f;
        if (p.y >= plane && target.y <= plane) {
            const float drop = p.y - target.y;
            // The share of the path above the plane: from 0.14 down to -0.06 with the plane at
            // 0.04 the drop is 0.2 and the fraction 0.5.
            const float fraction = drop > 0.0f ? (p.y - plane) / drop : 0.0f;
            s = (segment * fraction).Length();
        } else {
            // No downward crossing exists when the ball starts below the plane, so the contact is
            // placed halfway along the step.
            s = (v * DELTA_TIME).Length() * 0.5f;
        }
        const Vector3 contact = p + u * s;
        Vector3 bounced;
        bounced.y = Math::Max(0.0f, -v.y * (ReboundCurve(Math::Max(0.0f, -u.y)) + m_simpleBounciness));
        bounced.x = v.x * m_uu;
        bounced.z = v.z * m_uu;
        m_v = bounced;
        if (m_hitCount == 0) m_hitFirstFrame = k;
        m_hitCount += 1;
        const float sub = segment.Length();
        // The time left after the contact is flown at the bounced velocity. This version handles
        // one bounce per step.
        const float r = sub > 0.0f ? DELTA_TIME - DELTA_TIME * (contact - p).Length() / sub : DELTA_TIME;
        const Vector3 end = contact + m_v * r;
        record.pos = Vector3(end.x, Clamp(end.y), end.z);
    } else {
        record.pos = Vector3(target.x, Clamp(target.y), target.z);
        m_v = v;
    }
    record.colliders.clear();
    record.v = m_v;
    record.rot = m_n * ANGLE_PER_DELTA_TIME * static_cast<float>(k);
    m_maxHeight = Math::Max(m_maxHeight, record.pos.y);
}

// Ends the run in the river, when the ball is both low and slow, or when two records in a row lie
// under the floor. Requiring low height keeps a slow ball at the top of its flight going.
bool Ball::StopTest(int k) {
    FrameBallParam& record = m_frameBallParams[static_cast<size_t>(k)];
    if (m_isHitRiver) {
        // Sinks the last position a full ball size below the floor, so the ball vanishes in the
        // water.
        record.pos.y = m_ballMinY - m_viewD;
        return true;
    }
    if (record.pos.y < m_viewD && record.v.SqrLength() < m_stopSqrMagnitude) return true;
    const FrameBallParam& previous = m_frameBallParams[static_cast<size_t>(k - 1)];
    return record.pos.y < m_ballMinY && previous.pos.y < m_ballMinY;
}

void Ball::FinishRun(bool isPowerful) {
    // Without a contact the last record stands in for it, which gives the catch search an end. The
    // fence frame has no such substitute.
    if (m_hitFirstFrame == INVALID_FRAME) m_hitFirstFrame = m_frameBallCount - 1;
    if (m_hitStageFirstFrame == INVALID_FRAME) m_hitStageFirstFrame = m_frameBallCount - 1;
    Resample(isPowerful);
}

// Reads the records at a moving time t and blends neighbours: at a scale of 0.8 entry 3 reads time
// 2.4, which is 60 percent of record 2 and 40 percent of record 3.
void Ball::Resample(bool isPowerful) {
    const float ts0 = m_timeScale;
    m_historyCount = static_cast<int>(Math::Ceil((1.0f / ts0) * static_cast<float>(m_frameBallCount)));
    if (m_histories.size() < static_cast<size_t>(m_historyCount))
        m_histories.resize(static_cast<size_t>(m_historyCount));

    // The five event frames, in record indices until they are mapped to entries.
    float hitFirst = static_cast<float>(m_hitFirstFrame);
    float stage = static_cast<float>(m_hitStageFirstFrame);
    float fence = static_cast<float>(m_hitFenceFirstFrame);
    float* const frames[] = {&hitFirst, &m_homerunFrame, &stage, &fence, &m_foulFrame};
    int candidates[] = {-1, -1, -1, -1, -1};

    float t = 0.0f;
    float w = 0.0f;
    int previous = -1;
    int n = 0;
    while (n < m_historyCount) {
        const int i = Math::ToInt(t);
        if (i >= m_frameBallCount) break;
        const FrameBallParam& a = m_frameBallParams[static_cast<size_t>(i)];
        // The last record has no successor and is blended with itself.
        const FrameBallParam& b = i + 1 < m_frameBallCount ? m_frameBallParams[static_cast<size_t>(i + 1)] : a;
        const float f = t - static_cast<float>(i);

        HistoryData& entry = m_histories[static_cast<size_t>(n)];
        entry.pos = a.pos + (b.pos - a.pos) * f;
        entry.rot = a.rot + (b.rot - a.rot) * f;
        entry.v = a.v + (b.v - a.v) * f;
        // Several entries can read one record when the scale is below 1, so only the first of them
        // carries its contacts and a bounce is not reported twice. The pointer leads into the step
        // records, which the next run overwrites.
        entry.colliders = i == previous ? nullptr : &a.colliders;

        float step = m_timeScale;
        // A powerful hit starts at twice the normal pace and eases back to it as w grows, so it
        // uses fewer entries than estimated above.
        if (isPowerful) step = Math::Lerp(2.0f * ts0, m_timeScale, w);
        t += step;
        w += POWERFUL_RATE_DELTA_TIME;

        const int j = Math::ToInt(t);
        for (int e = 0; e < 5; ++e) {
            // Since t has already moved on, an event maps to the last entry before the record is
            // reached: at a scale of 0.5 an event in record 3 gets entry 5, which reads time 2.5.
            if (candidates[e] == -1 && *frames[e] <= static_cast<float>(j)) candidates[e] = n;
        }
        previous = i;
        n += 1;
    }

    for (int e = 0; e < 5; ++e) {
        // An absent event at -1 also finds a candidate above, so it is left out here and stays -1.
        if (*frames[e] != -1.0f && candidates[e] != -1) *frames[e] = static_cast<float>(candidates[e]);
    }
    m_hitFirstFrame = static_cast<int>(hitFirst);
    m_hitStageFirstFrame = static_cast<int>(stage);
    m_hitFenceFirstFrame = static_cast<int>(fence);
    // The loop can end before the estimate is used up, so the count is set to the entries really
    // written.
    m_historyCount = n;
}

int Ball::GetOverPosZFrame(float z) const {
    const int count = static_cast<int>(m_frameBallParams.size());
    for (int i = 0; i < count; ++i) {
        if (m_frameBallParams[static_cast<size_t>(i)].pos.z < z) return i;
    }
    return count - 1;
}

// Finds where the ball comes down through the height before its first contact. For heights 1, 3,
// 5, 4, 2 and a wanted 3, frame 2 is the first above and frame 4 is returned. If it does not come
// down that far, the frame before the contact is used.
int Ball::FindBestFlyCatchFrame(float height) const {
    if (m_maxHeight < height) return NO_FRAME;
    bool wasAbove = false;
    for (int f = 0; f < m_hitFirstFrame; ++f) {
        const float y = GetPointAt(f).y;
        if (wasAbove && y <= height && GetVelocityAt(f).y < 0.0f) return f;
        if (y > height) wasAbove = true;
    }
    return m_hitFirstFrame - 1;
}

int Ball::FindHeightOverFrame(float height) const {
    if (m_maxHeight < height || GetTotalFrame() == 0) return NO_FRAME;
    for (int f = 0; f < m_historyCount; ++f) {
        if (m_histories[static_cast<size_t>(f)].pos.y >= height) return f;
    }
    // m_maxHeight comes from the step records, and the blended entries can fall just short of that
    // peak, so the search may still end without a match.
    return NO_FRAME;
}

int Ball::FindMaxHeightFrame() const {
    if (GetTotalFrame() == 0) return 0;
    int best = 0;
    float highest = 0.0f;
    for (int f = 0; f < m_historyCount; ++f) {
        const float y = m_histories[static_cast<size_t>(f)].pos.y;
        // The strict comparison keeps the earliest of equal heights, and a ball that does not rise
        // above 0 yields frame 0.
        if (y > highest) {
            highest = y;
            best = f;
        }
    }
    return best;
}

}  // namespace Korvex
