/*
 * Finds the launch velocity for a fielder's throw by simulating candidate angles and speeds and
 * judging where each flight passes the target. Throw is the entry that launches the real ball:
 * normal throws search low angles and then lose speed until the ball is not early, while upward
 * errors use a separate search. CalculateFrameOfThrowingFor launches nothing and only estimates
 * how many frames a throw takes. It leaves its velocity in m_tmpVelocity and its flight in the
 * simulator, and CheckThrowWithinAnAllowance reads both, so it must come after that call with no
 * other trial between.
 */
#include "src/data/baseball/InGameExtension.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/rules/InGameFieldManager.h"

// The fielders' throws, solved by trial flights on the dry-run simulator of the current batted ball. Every trial
// replaces that simulator's last flight.

namespace Korvex {

namespace {

constexpr float kDegToRad = 0.017453292f;
// Tolerance above and below the target's height within which a ball counts as catchable.
constexpr float kHeightBand = 0.2f;
constexpr float kCatchAllowance = 0.25f;
// Starting value for squared distances. A trial that fails early leaves it in place, so it never
// beats the best found so far.
constexpr float kFarSqrDistance = 7524598.0f;
constexpr int kSpeedSteps = 5;
constexpr int kLowAngleSteps = 6;
constexpr int kErrorSpeedSteps = 10;

Vector3 Horizontal(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

/// Whether p lies at or beyond the target as seen from the start, on the ground plane.
bool IsAtOrBeyond(const Vector3& p, const Vector3& target, const Vector3& start) {
    // The product is negative when p and the start lie on opposite sides of the target. With the
    // start at 0 and the target at 10 along one axis, p at 12 gives 2 * -10 = -20, which is
    // beyond; p at 8 gives 20, which is short. Height is ignored.
    return Vector3::Dot(Horizontal(p - target), Horizontal(start - target)) <= 0.0f;
}

}  // namespace

Ref<BattingBallBehaviour> InGameBallShotManager::CurrentBall() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field ? field->Ball() : nullptr;
}

// Shoulder is the launch speed. At 40 and 30 degrees the upward part is 20 and the ground
// direction is scaled by about 34.6. The heights of the two points do not affect the result.
Vector3 InGameBallShotManager::ThrowVelocity(float shoulder, const Vector3& startPoint, const Vector3& targetPoint,
                                             float angle) {
    const Vector3 d = InGameExtension::HorizontalDirection(startPoint, targetPoint);
    const float a = angle * kDegToRad;
    const float c = Math::Cos(a) * shoulder;
    return {d.x * c, Math::Sin(a) * shoulder, d.z * c};
}

// outVelocity is written even when the throw fails, and callers keep it as their fallback.
bool InGameBallShotManager::CanThrowOnTarget(float shoulder, Vector3& outVelocity, const Vector3& startPoint,
                                             const Vector3& targetPoint, float angle, bool isLaserBeam) {
    outVelocity = ThrowVelocity(shoulder, startPoint, targetPoint, angle);
    const Ref<BattingBallBehaviour> current = CurrentBall();
    if (!current || !current->dryRunBall()) return false;
    Korvex::Ball& dry = *current->dryRunBall();
    dry.Simulate(startPoint, outVelocity, BattingBallBehaviour::GetThrowAngularVelocity(isLaserBeam), false, false);
    if (!dry.IsHit()) return false;
    // Walks back from the first contact to the latest frame at which the ball was still at target
    // height or above, then asks whether it had got as far as the target by then. Frame 0 is never
    // read: if frame 1 is still too low, the throw fails.
    int f = dry.hitFirstFrame();
    Vector3 p;
    do {
        if (f < 2) return false;
        --f;
        p = dry.GetPointAt(f);
    } while (p.y < targetPoint.y);
    return IsAtOrBeyond(p, targetPoint, startPoint);
}

// Tries whole degrees upwards and stops at the first that reaches, which gives the flattest such
// throw. Each trial overwrites velocity, so a search without success leaves the last angle tried;
// the value set first stands only when maxThrowAngle is 1 or less.
void InGameBallShotManager::CalculateThrowingVelocityWithDegree(Vector3& velocity, float shoulder,
                                                                const Vector3& startPoint, const Vector3& targetPoint,
                                                                float maxThrowAngle, bool isLaserBeam) {
    velocity = ThrowVelocity(shoulder, startPoint, targetPoint, maxThrowAngle);
    for (int angle = 1; static_cast<float>(angle) < maxThrowAngle; ++angle) {
        if (CanThrowOnTarget(shoulder, velocity, startPoint, targetPoint, static_cast<float>(angle), isLaserBeam)) {
            return;
        }
    }
}

// Sets the caller's startPoint to the fixed throwing height, so callers pass a copy. Only an
// estimate can return true; a search reports its quality through distSqr, which stays untouched
// when the trial fails early.
bool InGameBallShotManager::CanThrowOnTargetWithOutHitCheck(float shoulder, Vector3& outVelocity, Vector3& startPoint,
                                                            const Vector3& targetPoint, float& distSqr, float angle,
                                                            bool isLaserBeam, bool isEstimate) {
    outVelocity = ThrowVelocity(shoulder, startPoint, targetPoint, angle);
    startPoint.y = SimulateWithOutHitCheckThrowPointY;
    const Ref<BattingBallBehaviour> current = CurrentBall();
    if (!current || !current->dryRunBall()) return false;
    Korvex::Ball& dry = *current->dryRunBall();
    dry.SimulateWithOutHitCheck(startPoint, outVelocity, BattingBallBehaviour::GetThrowAngularVelocity(isLaserBeam));
    if (!dry.IsHit()) return false;
    const Vector3 contact = dry.GetPointAt(dry.hitFirstFrame());
    // A flight whose peak lies below the height band can never be caught at the target, so it is
    // dropped without scanning its frames.
    if (dry.maxHeight() < targetPoint.y - kHeightBand) return false;

    // The contact point is the answer unless the scan finds a better one, so a throw that falls
    // short is measured from where it first hit.
    Vector3 p = contact;
    const float reach = CharacterDefine::CatchableHorizontalDistance() + kCatchAllowance;
    // Scans backwards from contact, so the ball's height first rises from the end of its flight.
    // An estimate takes the first frame at target height or above. A search wants one in the
    // height band and within reach: for a target at 1.5, a ball at 1.2 is still too low and the
    // scan goes on, 1.6 is tested for distance, and 1.8 ends the scan.
    for (int f = dry.hitFirstFrame() - 1; f >= 1; --f) {
        const Vector3& q = dry.GetPointAt(f);
        if (isEstimate) {
            if (q.y >= targetPoint.y) {
                p = q;
                break;
            }
            continue;
        }
        const float gap = targetPoint.y - q.y;
        if (Math::Abs(gap) <= kHeightBand) {
            if ((q - targetPoint).SqrLength() < reach * reach) {
                p = q;
                break;
            }
        } else if (gap < -kHeightBand) {
            // Above the band: the ball flies over the catcher's reach.
            p = contact;
            break;
        }
    }
    distSqr = (p - targetPoint).SqrLength();
    return isEstimate && IsAtOrBeyond(p, targetPoint, startPoint);
}

void InGameBallShotManager::CalculateThrowingVelocityWithDegreeWithOutHitCheck(Vector3& velocity, float shoulder,
                                                                               const Vector3& startPoint,
                                                                               const Vector3& targetPoint,
                                                                               float maxThrowAngle, bool isLaserBeam) {
    velocity = ThrowVelocity(shoulder, startPoint, targetPoint, maxThrowAngle);
    // A copy, because the trial changes the start height.
    Vector3 start = startPoint;
    float distSqr = kFarSqrDistance;
    // Only the flight counts: the frame estimate reads it.
    CanThrowOnTargetWithOutHitCheck(shoulder, velocity, start, targetPoint, distSqr, maxThrowAngle, isLaserBeam, true);
}

// Tries angles from the minimum up and keeps the one that passes closest to the target. On equal
// distances the lower angle stays, as only a strictly smaller distance replaces it. If every trial
// fails early, the velocity for maxThrowAngle is returned.
void InGameBallShotManager::CalculateThrowingVelocityWithDegreeWithOutHitCheckLowAngle(
    Vector3& velocity, float shoulder, const Vector3& startPoint, const Vector3& targetPoint, float minThrowAngle,
    float maxThrowAngle, bool isLaserBeam) {
    velocity = ThrowVelocity(shoulder, startPoint, targetPoint, maxThrowAngle);
    Vector3 best = velocity;
    float bestDistance = kFarSqrDistance;
    // The range is cut into six, but never finer than one degree: 0 to 45 gives steps of 7.5, and
    // 0 to 3 gives steps of 1.
    const float step = Math::Max((maxThrowAngle - minThrowAngle) / static_cast<float>(kLowAngleSteps), 1.0f);
    Vector3 start = startPoint;
    for (float angle = minThrowAngle; angle < maxThrowAngle; angle += step) {
        // Reset for each angle, since a trial that fails early would otherwise pass on the
        // distance of the one before.
        float distance = kFarSqrDistance;
        Vector3 trial;
        if (CanThrowOnTargetWithOutHitCheck(shoulder, trial, start, targetPoint, distance, angle, isLaserBeam, false)) {
            best = trial;
            break;
        }
        if (distance < bestDistance) {
            best = trial;
            bestDistance = distance;
        }
    }
    velocity = best;
}

// True when the ball has not yet passed the target at minFrame. Between start and target the two
// directions point opposite ways and their product is negative; past the target they agree. With
// no minimum or no ball to simulate it answers true, which ends the slowing loop in Throw.
bool InGameBallShotManager::CalculateThrowingVelocityWithFrame(const Vector3& velocity, bool isLaserBeam,
                                                               const Vector3& startPoint, const Vector3& targetPoint,
                                                               int minFrame) {
    if (minFrame < 1) return true;
    const Ref<BattingBallBehaviour> current = CurrentBall();
    if (!current || !current->dryRunBall()) return true;
    Korvex::Ball& dry = *current->dryRunBall();
    const Vector3 start(startPoint.x, SimulateWithOutHitCheckThrowPointY, startPoint.z);
    // Flown again because the simulator holds the last angle tried, which need not be the one
    // chosen.
    dry.SimulateWithOutHitCheck(start, velocity, BattingBallBehaviour::GetThrowAngularVelocity(isLaserBeam));
    const Vector3 p = dry.GetPointAt(minFrame);
    const Vector3 toStart = InGameExtension::HorizontalDirection(p, startPoint);
    const Vector3 toTarget = InGameExtension::HorizontalDirection(p, targetPoint);
    return Vector3::Dot(toStart, toTarget) < 0.0f;
}

// Returns false with a zero velocity only when there is no batting ball. True does not promise
// that the throw reaches the target or keeps to minFrame; upward errors do not look at minFrame at
// all.
bool InGameBallShotManager::Throw(Vector3& outVelocity, float shoulder, const Vector3& startPoint,
                                  const Vector3& targetPoint, int minFrame, ThrowErrorType throwErrorType,
                                  bool isLaserBeam) {
    outVelocity = Vector3::Zero;
    if (!m_BattingBall) return false;
    if (throwErrorType == ThrowErrorType::Up) {
        DecideThrowVelocityOnError(shoulder, outVelocity, startPoint, targetPoint, isLaserBeam);
    } else {
        CalculateThrowingVelocityWithDegreeWithOutHitCheckLowAngle(outVelocity, shoulder, startPoint, targetPoint,
                                                                   MIN_THROW_ANGLE, MAX_THROW_ANGLE, isLaserBeam);
        const float floor = 0.5f * CharacterDefine::MinThrowingForce();
        // Slows a throw that would arrive too early, solving the angle anew for each speed. From
        // 40 with a floor of 10 the step is 6, giving 34, 28, 22, 16 and 10; at the floor the loop
        // ends and the last solution is used unchecked. The minimum step of 1 limits the number of
        // searches when the range is small.
        const float step = Math::Max((shoulder - floor) / static_cast<float>(kSpeedSteps), 1.0f);
        while (shoulder > floor) {
            if (CalculateThrowingVelocityWithFrame(outVelocity, isLaserBeam, startPoint, targetPoint, minFrame)) break;
            shoulder -= step;
            CalculateThrowingVelocityWithDegreeWithOutHitCheckLowAngle(outVelocity, shoulder, startPoint, targetPoint,
                                                                       MIN_THROW_ANGLE, MAX_THROW_ANGLE, isLaserBeam);
        }
    }
    const Ref<BattingBallBehaviour> ball = m_BattingBall->GetComponent<BattingBallBehaviour>();
    if (ball) ball->Throw(startPoint, outVelocity, isLaserBeam);
    return true;
}

void InGameBallShotManager::DecideThrowVelocityOnError(float shoulder, Vector3& outVelocity, const Vector3& startPoint,
                                                       const Vector3& targetPoint, bool isLaserBeam) {
    // Whether the steepest throw reaches has to be stored now, because the next call overwrites
    // both outVelocity and the simulated flight.
    const bool reaches =
        CanThrowOnTarget(shoulder, outVelocity, startPoint, targetPoint, MAX_THROW_ANGLE_ON_ERROR, isLaserBeam);
    CalculateThrowingVelocityWithDegree(outVelocity, shoulder, startPoint, targetPoint, MAX_THROW_ANGLE_ON_ERROR,
                                        isLaserBeam);
    if (reaches) return;
    // When normal strength cannot reach, speed is added one unit at a time at the steepest angle,
    // up to ten. If none reaches, the strongest attempt remains in outVelocity.
    for (int i = 1; i <= kErrorSpeedSteps; ++i) {
        if (CanThrowOnTarget(shoulder + static_cast<float>(i), outVelocity, startPoint, targetPoint,
                             MAX_THROW_ANGLE_ON_ERROR, isLaserBeam)) {
            return;
        }
    }
}

// The solver is called for two side effects: the velocity kept in m_tmpVelocity and the flight it
// leaves in the simulator, which is read below. Returns 0 when there is no ball to simulate.
int InGameBallShotManager::CalculateFrameOfThrowingFor(float shoulder, const Vector3& start, const Vector3& target,
                                                       bool isLaserBeam, bool isWithOutHitCheck) {
    if (isWithOutHitCheck) {
        CalculateThrowingVelocityWithDegreeWithOutHitCheck(m_tmpVelocity, shoulder, start, target, SIMULATE_THROW_ANGLE,
                                                           isLaserBeam);
    } else {
        CalculateThrowingVelocityWithDegree(m_tmpVelocity, shoulder, start, target, MAX_THROW_ANGLE, isLaserBeam);
    }
    const Ref<BattingBallBehaviour> current = CurrentBall();
    if (!current || !current->dryRunBall()) return 0;
    const Korvex::Ball& dry = *current->dryRunBall();
    const int n = dry.GetTotalFrame();
    if (n <= 2) return n;
    // Direction from the target back to the thrower. The first frame whose direction from the
    // target points the other way is the one where the ball has passed it; a throw that never
    // passes counts its whole flight.
    const Vector3 d0 = InGameExtension::HorizontalDirection(target, start);
    for (int f = 2; f < n; ++f) {
        if (Vector3::Dot(InGameExtension::HorizontalDirection(target, dry.GetPointAt(f)), d0) < 0.0f) return f;
    }
    return n;
}

// Judges the flight and m_tmpVelocity left by the last CalculateFrameOfThrowingFor, not its own
// arguments, which are ignored. Any trial run in between would change the answer.
bool InGameBallShotManager::CheckThrowWithinAnAllowance(float, const Vector3&, const Vector3&, int) const {
    const Ref<BattingBallBehaviour> current = CurrentBall();
    if (!current || !current->dryRunBall()) return false;
    const Korvex::Ball& dry = *current->dryRunBall();
    return m_tmpVelocity.y > 0.0f && dry.IsHit() && dry.maxHeight() < SimulateWithOutHitCheckThrowPointY;
}

}  // namespace Korvex
