/*
 * Plans movement as a chain of segments and answers, for a frame number, what the position and
 * velocity are. A Path keeps its segments in the order they were added and passes a query to the
 * one covering that frame, rebased to the segment's own frame 0. The accelerating, constant-speed
 * and braking segments fix their frame counts at construction and then evaluate points in closed
 * form, so frames can be queried in any order. PathPlanner chooses the segments and starts each
 * one where the one before ends.
 */
#include "src/match/ball/path/Path.h"

#include "src/data/baseball/InGameDefine.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/ball/spline/SplineBase.h"

namespace Korvex::AI {

namespace {

constexpr float kDt = InGameDefine::FRAME;

int ConvertToFrame(float seconds) {
    return InGameExtension::ConvertToFrame(seconds);
}

Vector3 Flat(const Vector3& v) {
    return Vector3(v.x, 0.0f, v.z);
}

}  // namespace

// The chain.

void Path::AddPathElement(std::shared_ptr<IPathElement> element) {
    // A null element is dropped here because the walks over the list dereference entries without
    // checking them.
    if (!element) return;
    m_PathList.push_back(std::move(element));
    m_PathCountCache = static_cast<int>(m_PathList.size());
}

void Path::Clear() {
    m_PathList.clear();
    m_PathCountCache = 0;
    m_StartFrame = 0;
}

int Path::TotalFrame() const {
    int total = 0;
    for (const auto& element : m_PathList) total += element->TotalFrame();
    return total;
}

Vector3 Path::TargetPoint() const {
    return m_PathList.empty() ? Vector3::Zero : m_PathList.back()->TargetPoint();
}

Vector3 Path::LastVelocity() const {
    return m_PathList.empty() ? Vector3::Zero : m_PathList.back()->LastVelocity();
}

Vector3 Path::GetPoint(int frame) const {
    // Frames past the end hold the last segment's target point. With segments of 10 and 5 frames,
    // frame 12 becomes frame 2 of the second, and frame 15 gives the target.
    if (frame < TotalFrame()) {
        int passed = 0;
        for (const auto& element : m_PathList) {
            if (frame < passed + element->TotalFrame()) return element->GetPoint(frame - passed);
            passed += element->TotalFrame();
        }
    }
    return TargetPoint();
}

// Uses the same segment lookup as GetPoint, so both describe the same moment. Past the end it
// returns the last segment's final velocity, which need not be zero.
Vector3 Path::GetVelocity(int frame) const {
    if (frame < TotalFrame()) {
        int passed = 0;
        for (const auto& element : m_PathList) {
            if (frame < passed + element->TotalFrame()) return element->GetVelocity(frame - passed);
            passed += element->TotalFrame();
        }
    }
    return LastVelocity();
}

// Acceleration.

PathElementAccelerate::PathElementAccelerate(const Vector3& currentPosition, const Vector3& currentVelocity,
                                             float targetSpeed, float acceleration, const Vector3& direction) {
    const Vector3 d = direction.Normalized();
    m_InitialVelocity = currentVelocity;
    m_TargetVelocity = d * targetSpeed;
    m_InitialPosition = currentPosition;
    // The acceleration points along the change of velocity, not along the direction of travel, so
    // a start velocity at an angle is turned towards the target direction while the speed changes.
    m_Acceleration = (m_TargetVelocity - m_InitialVelocity).Normalized() * acceleration;
    m_Direction = d;
    // Must come last: Setup reads the velocities, the position and the acceleration vector
    // assigned above.
    Setup(targetSpeed, acceleration);
}

void PathElementAccelerate::Setup(float targetSpeed, float acceleration) {
    // Without acceleration there is no frame count to derive, and SimulateFrame would divide by
    // zero.
    if (acceleration == 0.0f) return;
    const int n = SimulateFrame(acceleration, m_InitialVelocity.Length(), targetSpeed);
    // The frame count has to be stored before the target point is computed, since
    // CalculatePosition calls GetVelocity, which compares against it. At least one frame is kept,
    // even when the speeds are nearly equal.
    m_TotalFrame = Math::Max(n, 1);
    m_TargetPoint = CalculatePosition(n >= 1 ? n - 1 : 0);
}

Vector3 PathElementAccelerate::GetVelocity(int frame) const {
    // The last frame returns the exact target velocity, so the rounding of the frame count leaves
    // no error in the final speed.
    if (frame + 1 >= m_TotalFrame) return m_TargetVelocity;
    return m_InitialVelocity + m_Acceleration * static_cast<float>(frame + 1) * kDt;
}

Vector3 PathElementAccelerate::CalculatePosition(int frame) const {
    // Sums the per-frame moves rather than using the continuous formula. The frames before this
    // one add the acceleration 1 + 2 + ... + f times, which is f(f + 1) / 2; for f = 2 that is 3.
    // This frame's own move is added separately through GetVelocity so that the last frame uses
    // the exact target velocity.
    const float f = static_cast<float>(frame);
    return m_InitialPosition + m_InitialVelocity * (f * kDt) + m_Acceleration * ((f + 1.0f) * (f * kDt * 0.5f) * kDt) +
           GetVelocity(frame) * kDt;
}

Vector3 PathElementAccelerate::GetPoint(int frame) const {
    return frame + 1 < m_TotalFrame ? CalculatePosition(frame) : m_TargetPoint;
}

int PathElementAccelerate::SimulateFrame(float acceleration, float currentSpeed, float targetSpeed) {
    return ConvertToFrame(Math::Abs(currentSpeed - targetSpeed) / Math::Abs(acceleration));
}

float PathElementAccelerate::SimulateDistance(float acceleration, float currentSpeed, float targetSpeed) {
    // The sign follows from the two speeds, so callers may pass the same positive acceleration for
    // speeding up and for braking.
    const float a = targetSpeed < currentSpeed ? -Math::Abs(acceleration) : Math::Abs(acceleration);
    const float n = static_cast<float>(SimulateFrame(a, currentSpeed, targetSpeed));
    // The scalar form of CalculatePosition at frame n - 1, so the estimate matches the segment for
    // motion in a straight line. When the speeds are equal and n is 0, the first two terms cancel
    // and the distance is 0.
    return targetSpeed * kDt + (n - 1.0f) * kDt * currentSpeed + a * (n * ((n - 1.0f) * kDt * 0.5f) * kDt);
}

// Constant speed.

PathElementConstant::PathElementConstant(const Vector3& targetPoint, const Vector3& currentPosition, float speed)
    : m_InitialVelocity((targetPoint - currentPosition).Normalized() * speed),
      m_InitialPosition(currentPosition),
      m_TargetPoint(targetPoint) {
    Setup();
}

PathElementConstant::PathElementConstant(int frame, const Vector3& velocity, const Vector3& currentPosition)
    : m_InitialVelocity(velocity),
      m_InitialPosition(currentPosition),
      m_TargetPoint(currentPosition + velocity * static_cast<float>(frame)) {
    Setup();
}

void PathElementConstant::Setup() {
    const float speed = m_InitialVelocity.Length();
    // A zero speed gives zero frames instead of a division by zero; GetPoint then returns the
    // target for frame 0 onwards.
    m_TotalFrame = speed == 0.0f ? 0 : ConvertToFrame((m_TargetPoint - m_InitialPosition).Length() / speed);
}

Vector3 PathElementConstant::CalculatePosition(int frame) const {
    if (m_TotalFrame == 0) return m_TargetPoint;
    // Frame 0 already includes one move: with 4 frames in total it lies a quarter of the way
    // along. Interpolating between the end points spreads the rounding of the frame count over the
    // whole segment.
    const float s = static_cast<float>(frame + 1) / static_cast<float>(m_TotalFrame);
    return m_InitialPosition * (1.0f - s) + m_TargetPoint * s;
}

Vector3 PathElementConstant::GetPoint(int frame) const {
    return frame < m_TotalFrame - 1 ? CalculatePosition(frame) : m_TargetPoint;
}

int PathElementConstant::SimulateFrame(float currentSpeed, float targetDistance) {
    return ConvertToFrame(targetDistance / currentSpeed);
}

// Braked stop.

PathElementStopAt::PathElementStopAt(const Vector3& targetPoint, const Vector3& currentPosition, float sec)
    : m_InitialPosition(currentPosition),
      m_TargetPoint(targetPoint),
      m_TargetDirection((targetPoint - currentPosition).Normalized()),
      m_TotalFrame(ConvertToFrame(sec)) {
    Setup();
}

void PathElementStopAt::Setup() {
    const float distance = Flat(m_TargetPoint - m_InitialPosition).Length();
    const int b = ConvertToFrame(static_cast<float>(m_TotalFrame) * kDt);
    // The speed falls evenly to zero, so its average is half the start value, hence the factor 2.
    // It is spread over one frame less than the total because the last frame does not move. Below
    // two frames there is nothing to divide by, and the speed is 0.
    const float speed = b < 2 ? 0.0f : 2.0f * distance / (static_cast<float>(b - 1) * kDt);
    m_InitialVelocity = m_TargetDirection * speed;
    // This is the loss of velocity per frame, not per second, which is why CalculatePosition
    // multiplies by the frame length only once.
    m_Acceleration = m_TotalFrame != 0 ? -m_InitialVelocity / static_cast<float>(m_TotalFrame) : Vector3::Zero;
}

Vector3 PathElementStopAt::CalculatePosition(int frame) const {
    if (m_TotalFrame < 0 || frame >= m_TotalFrame - 1) return m_TargetPoint;
    const float f = static_cast<float>(frame);
    // Sums the moves of frames 0 to f. For a distance of 4 in 5 frames the moves are 1.6, 1.2, 0.8
    // and 0.4, which reach the target at frame 3; frame 4 stays there.
    return m_InitialPosition + (m_InitialVelocity * (f + 1.0f) + m_Acceleration * 0.5f * (f + 1.0f) * (f + 2.0f)) * kDt;
}

Vector3 PathElementStopAt::GetVelocity(int frame) const {
    // The move of each frame slows evenly to nothing at the last one.
    if (m_TotalFrame <= 0 || frame >= m_TotalFrame - 1) return Vector3::Zero;
    return m_InitialVelocity * (static_cast<float>(m_TotalFrame - 1 - frame) / static_cast<float>(m_TotalFrame));
}

float PathElementStopAt::SimulateInitialVelocity(float sec, float targetDistance) {
    const int n = ConvertToFrame(sec);
    return n < 2 ? 0.0f : 2.0f * targetDistance / (static_cast<float>(n - 1) * kDt);
}

// Spline.

Vector3 SplinePathElement::GetPoint(int frame) const {
    // With no frames to divide by, the end of the spline is returned, or zero when there is no
    // spline.
    if (!m_Spline || m_TotalFrame <= 0) return m_Spline ? m_Spline->GetPosition(1.0f) : Vector3::Zero;
    return m_Spline->GetPosition(Math::Clamp01(static_cast<float>(frame) / static_cast<float>(m_TotalFrame)));
}

Vector3 SplinePathElement::GetVelocity(int frame) const {
    // The velocity is the difference to the next point, scaled to seconds at 60 frames per second.
    // Holding the frame at the last one keeps the closing speed; beyond it both points would be
    // the spline's end and the difference zero.
    const int g = frame < m_TotalFrame ? frame : m_TotalFrame - 1;
    return (GetPoint(g + 1) - GetPoint(g)) * 60.0f;
}

Vector3 SplinePathElement::TargetPoint() const {
    return m_Spline ? m_Spline->GetPosition(1.0f) : Vector3::Zero;
}

// Planner.

Path PathPlanner::MakePathRunToTarget(Vector3 target, Vector3 position, Vector3 velocity, float maxSpeed,
                                      float acceleration) {
    // Height is removed from all three inputs so that lengths, speeds and directions are measured
    // on the ground plane.
    target.y = 0.0f;
    position.y = 0.0f;
    velocity.y = 0.0f;
    const Vector3 d = (target - position).Normalized();
    const float length = (target - position).Length();
    const float speed = velocity.Length();
    Path path;
    // Too short to reach full speed: the whole way is covered at the mean of the current and the
    // full speed, as a single segment.
    if (length <= PathElementAccelerate::SimulateDistance(acceleration, speed, maxSpeed)) {
        path.AddPathElement(std::make_shared<PathElementConstant>(target, position, (speed + maxSpeed) / 2.0f));
        return path;
    }
    // At full speed already, an accelerating segment would still take its minimum of one frame, so
    // it is left out.
    if (speed != maxSpeed) {
        auto accelerate = std::make_shared<PathElementAccelerate>(position, velocity, maxSpeed, acceleration, d);
        // The end point is read before the pointer is moved into the path, and the cruise starts
        // from it.
        position = accelerate->TargetPoint();
        path.AddPathElement(std::move(accelerate));
    }
    path.AddPathElement(std::make_shared<PathElementConstant>(target, position, maxSpeed));
    return path;
}

Path PathPlanner::MakePathRunToTargetWithStop(Vector3 target, Vector3 position, Vector3 velocity, float maxSpeed,
                                              float acceleration) {
    target.y = 0.0f;
    position.y = 0.0f;
    velocity.y = 0.0f;
    const Vector3 d = (target - position).Normalized();
    const float length = (target - position).Length();
    const float speed = velocity.Length();
    const float speedUp = PathElementAccelerate::SimulateDistance(acceleration, speed, maxSpeed);
    const float braking = PathElementAccelerate::SimulateDistance(acceleration, maxSpeed, 0.0f);
    Path path;
    if (length <= speedUp + braking) {
        // The single speed is the mean of the braking average and the speeding-up average. From 4
        // with a maximum of 8 these are 4 and 6, giving 5.
        path.AddPathElement(std::make_shared<PathElementConstant>(
            target, position, (maxSpeed / 2.0f + (speed + maxSpeed) / 2.0f) / 2.0f));
        return path;
    }
    if (speed != maxSpeed) {
        auto accelerate = std::make_shared<PathElementAccelerate>(position, velocity, maxSpeed, acceleration, d);
        position = accelerate->TargetPoint();
        // The direction after accelerating, not the one at the start, decides on which side of the
        // target the brake point lies.
        velocity = accelerate->LastVelocity();
        path.AddPathElement(std::move(accelerate));
    }
    const Vector3 brakePoint = target - velocity.Normalized() * braking;
    auto cruise = std::make_shared<PathElementConstant>(brakePoint, position, maxSpeed);
    const Vector3 cruiseVelocity = cruise->LastVelocity();
    path.AddPathElement(std::move(cruise));
    path.AddPathElement(
        std::make_shared<PathElementAccelerate>(brakePoint, cruiseVelocity, 0.0f, acceleration, cruiseVelocity));
    return path;
}

std::optional<Path> PathPlanner::MakePathDecelerate(const Vector3& position, const Vector3& velocity,
                                                    float acceleration) {
    const Vector3 flat = Flat(velocity);
    // With no horizontal velocity there is nothing to brake, and the caller gets no path rather
    // than an empty one.
    if (flat.Length() == 0.0f) return std::nullopt;
    Path path;
    path.AddPathElement(
        std::make_shared<PathElementAccelerate>(Flat(position), flat, 0.0f, acceleration, flat.Normalized()));
    return path;
}

Path PathPlanner::MakePathReachAndDec(const Vector3& target, const Vector3& position, int frame,
                                      float decAcceleration) {
    const float distance = Flat(target - position).Length();
    // The speed is chosen so that the ground distance takes the requested number of frames. The
    // count is a divisor and must be above zero.
    auto reach = std::make_shared<PathElementConstant>(target, position, distance / (static_cast<float>(frame) * kDt));
    const Vector3 velocity = reach->LastVelocity();
    Path path;
    path.AddPathElement(std::move(reach));
    path.AddPathElement(
        std::make_shared<PathElementAccelerate>(target, velocity, 0.0f, decAcceleration, velocity.Normalized()));
    return path;
}

// Takes the same decisions as MakePathRunToTarget without building a path, so the two must be
// changed together. For a distance too short to reach full speed, 3 at speeds 2 and 4 is run at 3
// and takes one second's worth of frames.
int PathPlanner::SimulateFrameRunToTarget(float distance, float currentSpeed, float maxSpeed, float acceleration) {
    const float speedUp = PathElementAccelerate::SimulateDistance(acceleration, currentSpeed, maxSpeed);
    if (distance <= speedUp) return ConvertToFrame(distance / ((currentSpeed + maxSpeed) / 2.0f));
    const int first =
        currentSpeed == maxSpeed ? 0 : PathElementAccelerate::SimulateFrame(acceleration, currentSpeed, maxSpeed);
    return first + ConvertToFrame((distance - speedUp) / maxSpeed);
}

}  // namespace Korvex::AI
