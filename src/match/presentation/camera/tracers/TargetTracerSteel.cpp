/*
 * Films a steal or a squeeze from beyond the catcher, looking back at the runner. BeginTraceRunner
 * picks the runner and the later fixed pose, PlaceAndBegin stands the camera, and FollowTarget
 * then advances the state at each step. A steal goes from Runner to Waiting to Base; a squeeze
 * with a runner heading home goes from SqueezFailar to SqueezFailarEndMove to Stop. Base and Stop
 * leave the camera where it is.
 */
#include "src/match/presentation/camera/tracers/TargetTracerSteel.h"

#include "engine/render/Camera.h"
#include "src/match/presentation/camera/tracers/TracerWorld.h"
#include "src/match/rules/umpire/InGameUmpire.h"

namespace Korvex {

REGISTER(TargetTracerSteel)

const Vector3 TargetTracerSteel::s_secondBaseUmpirePos{-1.26F, 0, 41.87F};
const Vector3 TargetTracerSteel::s_secondBaseUmpireEulerAngles3{0, 155.5F, 0};

namespace {

// How far past the catcher, along the line from the runner, the camera stands.
constexpr float kSqueezeBeyondCatcher = 1.6F;
// Both factors are fractions of the runner-to-catcher distance, not lengths: with the two 10
// apart, 1.3 puts the camera 3 past the catcher and 1.6 puts it 6 past.
constexpr float kStealBeyondCatcher = 1.3F;
constexpr float kSqueezeHeight = 3.5F;
constexpr float kStealHeight = 2;
constexpr float kSqueezeSlideTurn = -100;
constexpr float kSqueezeSlideLength = 2;

}  // namespace

void TargetTracerSteel::OnEnabled() {
    // The step of 1 moves no timer, since the Runner case only turns the camera and may switch to
    // Waiting.
    if (m_State == State::Runner) FollowTarget(1);
}

void TargetTracerSteel::BeginTraceRunner() {
    m_State = State::Runner;
    m_Timer = 0;
    m_Camera = OwnCamera();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    Ref<SceneObject> runner;
    bool secondBasePose = false;
    if (umpire && umpire->IsSqueezeOccured()) {
        runner = TracerWorld::RunnerHeadingFor(BaseType::Home);
        if (runner) {
            // Only a runner heading home gets the sliding shot. If there is none, the one heading
            // for third is filmed in the Runner state, like a steal.
            m_State = State::SqueezFailar;
        } else {
            runner = TracerWorld::RunnerHeadingFor(BaseType::Third);
        }
        if (!runner) {
            Engine::Log::Error("Not found squeeze runner");
            return;
        }
    } else if (umpire && umpire->IsStealOccured()) {
        // Home is a filler: StealRunner overwrites it when it finds a runner, and only First and
        // Second are accepted below.
        BaseType startedOn = BaseType::Home;
        runner = TracerWorld::StealRunner(startedOn);
        if (runner && startedOn == BaseType::First) {
            secondBasePose = true;
            TracerWorld::PlaceSecondBaseUmpire(s_secondBaseUmpirePos, s_secondBaseUmpireEulerAngles3);
        } else if (!runner || startedOn != BaseType::Second) {
            Engine::Log::Error("Not found steel runner");
            return;
        }
    } else {
        Engine::Log::Error("Not found steel and squeeze runner");
        return;
    }
    // A runner from first is filmed at second; a runner from second, and every squeeze, uses the
    // third-base pose.
    m_BaseCameraPosition = secondBasePose ? m_Steel_SecondCameraPositon : m_Steel_ThirdCameraPositon;
    m_BaseCameraRotation =
        Quaternion::Euler(secondBasePose ? m_Steel_SecondCameraRotation : m_Steel_ThirdCameraRotation);
    m_Runner = runner;
    // Must come last, because PlaceAndBegin reads both m_State and m_Runner.
    PlaceAndBegin(runner->Position());
}

void TargetTracerSteel::PlaceAndBegin(const Vector3& runnerPosition) {
    Vector3 catcher;
    if (!TracerWorld::CatcherPosition(catcher)) catcher = Vector3::Zero;
    const bool squeeze = m_State == State::SqueezFailar;
    const Vector3 p =
        Vector3::LerpUnclamped(runnerPosition, catcher, squeeze ? kSqueezeBeyondCatcher : kStealBeyondCatcher);
    if (squeeze) {
        // Only x and z come from the line through the catcher; the height is fixed, whatever the
        // heights of the two characters.
        Object().SetPosition({p.x, kSqueezeHeight, p.z});
        m_SqueezeStartCameraPosition = Object().Position();
        m_SqueezeEndCameraPosition = Object().Position();
        m_SqueezeTimer = 0;
    } else {
        Object().SetPosition({p.x, kStealHeight, p.z});
    }
    TargetTracer::BeginTrace(m_Runner);
    Object().SetRotation(Quaternion::LookRotation(runnerPosition - Object().Position()));
    // A step of zero time aims the camera at once without advancing a timer, though it can already
    // change the state.
    FollowTarget(0);
    ProcDefenseVisible();
}

void TargetTracerSteel::ChangeToBaseCamera() {
    m_State = State::Base;
    // This pose is local to the parent, unlike the world positions used while following the
    // runner.
    Object().SetLocalPosition(m_BaseCameraPosition);
    Object().SetLocalRotation(m_BaseCameraRotation);
}

bool TargetTracerSteel::IsCatcherThrowed() {
    return TracerWorld::IsBallOwnerNotCatcher();
}

bool TargetTracerSteel::IsNearHomePos() const {
    if (!m_Runner) return false;
    const Vector3 runner = m_Runner->Position();
    const Vector3 home = TracerWorld::BasePoint(BaseType::Home);
    const float dx = runner.x - home.x;
    const float dz = runner.z - home.z;
    // Compares squared distances on the ground, ignoring height: the limit 9 means 3 units, so
    // offsets of 2 and 2 give 8 and count as near, while exactly 3 does not.
    return dx * dx + dz * dz < nearHomeDistSqr;
}

void TargetTracerSteel::UpdateRunner(float) {
    if (!m_Runner) return;
    Object().SetRotation(Quaternion::LookRotation(m_Runner->Position() - Object().Position()));
}

void TargetTracerSteel::FollowTarget(float deltaTime) {
    switch (m_State) {
        case State::Runner:
            // The wait starts counting on the next step, as this one only changes the state and
            // turns the camera.
            if (IsCatcherThrowed()) m_State = State::Waiting;
            UpdateRunner(deltaTime);
            break;
        case State::Waiting:
            UpdateRunner(deltaTime);
            m_Timer += deltaTime;
            if (m_Timer >= waitTime) ChangeToBaseCamera();
            break;
        case State::SqueezFailar:
            if (IsNearHomePos()) {
                // Taken before the start position is overwritten below. m_Runner is set here,
                // since IsNearHomePos is false without one.
                const Vector3 away = (m_SqueezeStartCameraPosition - m_Runner->Position()).Normalized();
                const Vector3 side = Quaternion::AngleAxis(kSqueezeSlideTurn, Vector3::Up) * away;
                m_SqueezeStartCameraPosition = Object().Position();
                m_SqueezeEndCameraPosition = Object().Position() + side * kSqueezeSlideLength;
                m_SqueezeTimer = 0;
                m_State = State::SqueezFailarEndMove;
            }
            UpdateRunner(deltaTime);
            break;
        case State::SqueezFailarEndMove:
            Object().SetPosition(
                Vector3::Lerp(m_SqueezeStartCameraPosition, m_SqueezeEndCameraPosition, m_SqueezeTimer));
            // At a rate of 8 the slide lasts about 0.125 seconds; each step places the camera with
            // the timer left by the step before.
            m_SqueezeTimer += deltaTime * SqueezeWaitTimeRate;
            if (m_SqueezeTimer >= 1) m_State = State::Stop;
            UpdateRunner(deltaTime);
            break;
        case State::Base:
        case State::Stop:
        case State::Idle: break;
    }
}

}  // namespace Korvex
