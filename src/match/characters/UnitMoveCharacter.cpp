/*
 * Drives one character's velocity each step from a path or an accelerator, with the path taking
 * precedence while it runs. A path is played by frame number: each step takes the frames elapsed
 * since the start frame, reads the velocity and point for them and places the owner there. An
 * accelerator works in seconds and is consulted once no path is left. Spline paths reuse one
 * spline object whose nodes wait in a pool between paths, so OnCreated must have run before a
 * spline path is set.
 */
#include "src/match/characters/UnitMoveCharacter.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "src/match/ai/Blackboard.h"
#include "src/match/ball/spline/SplineBase.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/rules/control/InGameControlManager.h"

namespace Korvex {

REGISTER(UnitMoveCharacter)

namespace {

constexpr float kMinDeltaTime = 0.00001f;
constexpr int kInitialNodes = 8;

/// The frames a run of a path takes: none for a path of no length, "no frame" for one that is never run to its end
/// (no speed).
int FrameCount(float frames) {
    if (std::isnan(frames)) return 0;
    if (frames >= static_cast<float>(AI::kNoFrame)) return AI::kNoFrame;
    return static_cast<int>(frames);
}
// One InputMove steers for two updates: the counter reads 1, then 2, and at 3 the direction is
// dropped. A caller has to renew its input at least every second step to keep moving.
constexpr int kInputHoldSteps = 2;

Vector3 Horizontal(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

// Accelerators

CharacterAcceleratorBase::CharacterAcceleratorBase(float startFrameValue,
                                                   std::shared_ptr<const Engine::Curve> accelerationCurve,
                                                   float maxSpeed, float boost)
    : m_MaxSpeed(maxSpeed),
      m_AccelerationCurve(std::move(accelerationCurve)),
      m_FrameValue(startFrameValue),
      m_Boost(boost) {}

float CharacterAcceleratorBase::Evaluate(float value) const {
    return m_AccelerationCurve ? m_AccelerationCurve->Evaluate(value) : value;
}

Vector3 CharacterAcceleratorByMotion::UpdateVelocity(GameCharacterController& owner, Vector3, float) {
    const Ref<Engine::Animator> animator = owner.MyAnimator();
    return animator ? Horizontal(animator->Velocity()) : Vector3::Zero;
}

Vector3 CharacterAcceleratorInput::UpdateVelocity(GameCharacterController& owner, Vector3, float deltaTime) {
    const bool hasDirection = !m_Direction.Equals(Vector3::Zero);
    if (hasDirection && ++m_BufferInputFlameCounter > kInputHoldSteps) m_Direction = Vector3::Zero;
    const bool steering = !m_Direction.Equals(Vector3::Zero);
    // Without a direction the velocity is zero at once, yet the ramp sinks only gradually: at
    // boost 1, input renewed 0.2 seconds after a full run resumes near 0.8 of full speed.
    m_FrameValue += (steering ? 1.0f : -1.0f) * deltaTime * m_Boost;
    m_FrameValue = std::clamp(m_FrameValue, 0.0f, 1.0f);
    const Vector3 velocity = m_Direction * Evaluate(m_FrameValue) * m_MaxSpeed;
    owner.MovePosition(velocity);
    return velocity;
}

void CharacterAcceleratorInput::InputMove(Vector3 pos) {
    m_Direction = Horizontal(pos).Normalized();
    m_BufferInputFlameCounter = 0;
}

std::string CharacterAcceleratorInput::Description() const {
    return Format("Input, Direction:({0:F2}, {1:F2}, {2:F2})", m_Direction.x, m_Direction.y, m_Direction.z);
}

// Mover

const std::shared_ptr<const Engine::Curve>& UnitMoveCharacter::AccelerationCurve() {
    static const std::shared_ptr<const Engine::Curve> curve =
        std::make_shared<const Engine::Curve>(Engine::Curve::Linear(-1.0f, -1.0f, 1.0f, 1.0f));
    return curve;
}

void UnitMoveCharacter::OnCreated() {
    if (m_Spline) return;
    const Ref<SceneObject> splineObject = SceneObject::Create("Spline", &Object());
    m_Spline = splineObject->AddComponent<SplineBase>();
    m_Spline->SetPointRoot(SceneObject::Create("PointRoot", splineObject));
    m_NodePool = SceneObject::Create("NodePool", &Object());
    m_ListNode.reserve(kInitialNodes);
    for (int i = 0; i < kInitialNodes; ++i) m_ListNode.push_back(CreateNode(i));
}

Ref<SplineNode> UnitMoveCharacter::CreateNode(int index) {
    return SceneObject::Create(Format("node_{0}", index), m_NodePool)->AddComponent<SplineNode>();
}

int UnitMoveCharacter::CurrentFrame() {
    return InGameControlManager::IsValid() ? InGameControlManager::I()->FrameCounter() : 0;
}

Vector3 UnitMoveCharacter::Direction() const {
    if (m_Velocity == Vector3::Zero) {
        const Ref<GameCharacterAvatar> avatar = Owner ? Owner->MyAvatar() : nullptr;
        return avatar ? avatar->BodyDirection() : Vector3::Forward;
    }
    return m_Velocity.Normalized();
}

void UnitMoveCharacter::SetPath(std::optional<AI::Path> path) {
    if (!path) return;
    m_Path = std::move(path);
    m_Path->SetStartFrame(CurrentFrame());
    // With no accelerator to take over, m_Velocity keeps the path's last velocity after the path
    // ends, until something sets it anew.
    Accelerator.reset();
}

void UnitMoveCharacter::SetSplinePathConst(const std::vector<AI::BuildSplineData>& listSplineData, float maxSpeed) {
    ClearSpline();
    while (m_ListNode.size() < listSplineData.size())
        m_ListNode.push_back(CreateNode(static_cast<int>(m_ListNode.size())));
    for (size_t i = 0; i < listSplineData.size(); ++i) {
        const AI::BuildSplineData& data = listSplineData[i];
        const Ref<SplineNode> node = m_ListNode[i];
        SceneObject& nodeObject = node->Object();
        nodeObject.SetParent(m_Spline->PointRoot(), Keep::WorldPose);
        nodeObject.SetPosition(data.Position);
        // A point without a forward leaves the pooled node's rotation as it was, since a zero
        // vector gives LookRotation nothing to face.
        if (!data.Forward.Equals(Vector3::Zero))
            nodeObject.SetRotation(Quaternion::LookRotation(data.Forward, Vector3::Up));
        node->SetStrength(data.Strength());
    }
    m_Spline->SetIsEqualInterval(true);
    m_Spline->Rebuild();
    auto element = std::make_shared<AI::SplinePathElement>();
    element->SetSpline(m_Spline);
    // The length is that of the rebuilt spline, so the nodes must be in place and Rebuild done
    // before it is read. A length of 1 at speed 7 lasts 8.57 frames at 60 per second and rounds up
    // to 9.
    element->SetTotalFrame(FrameCount(std::ceil((m_Spline->TotalDistance() / maxSpeed) / (1.0f / 60.0f))));
    AI::Path path;
    path.AddPathElement(element);
    path.SetStartFrame(CurrentFrame());
    m_Path = std::move(path);
}

void UnitMoveCharacter::MoveByMotion() {
    Accelerator =
        std::make_unique<CharacterAcceleratorByMotion>(AccelerationCurve(), Owner ? Owner->RunningSpeed() : 0);
    m_Path.reset();
}

void UnitMoveCharacter::InputMove() {
    const float top = Owner ? Owner->RunningSpeed() : 0.0f;
    // Carries the present speed into the ramp: moving at 3 with a running speed of 6 starts at 0.5
    // rather than from rest. A running speed of 0 can't be divided by, so the ramp then starts at
    // 0.
    const float start = top > 0.0f ? Horizontal(m_Velocity).Length() / top : 0.0f;
    Accelerator = std::make_unique<CharacterAcceleratorInput>(start, AccelerationCurve(), top, 1.0f);
    m_Path.reset();
}

void UnitMoveCharacter::Input(Vector3 pos) {
    // With another accelerator, or none, the cast gives null and the input is dropped.
    if (auto* input = dynamic_cast<IAcceleratorInput*>(Accelerator.get())) input->InputMove(pos);
}

void UnitMoveCharacter::UpdateVelocity(float deltaTime) {
    if (m_Path) {
        if (!IsEndPathMove()) {
            UpdatePath();
            return;
        }
        // An ended path falls through, so the accelerator, if there is one, takes over in the same
        // step.
        m_Path.reset();
    }
    // Path steps run on the frame counter and return before this check, so they go on even when
    // deltaTime is near zero.
    if (deltaTime < kMinDeltaTime) return;
    if (Accelerator && Owner) m_Velocity = Accelerator->UpdateVelocity(*Owner, m_Velocity, deltaTime);
}

void UnitMoveCharacter::UpdatePath() {
    if (!m_Path) return;
    if (IsEndPathMove()) {
        m_Path.reset();
        return;
    }
    const int frame = CurrentFrame() - m_Path->StartFrame();
    if (frame < 0) return;
    m_Velocity = m_Path->GetVelocity(frame);
    if (Owner) Owner->MovePositionDirect(m_Path->GetPoint(frame), m_Velocity.Length());
}

bool UnitMoveCharacter::IsEndPathMove() const {
    if (!m_Path) return true;
    // The comparison is strict, so the frame at the full count still runs: a path starting at 100
    // with 30 frames plays frames 0 to 30 and has ended at 131.
    return m_Path->StartFrame() + m_Path->TotalFrame() < CurrentFrame();
}

bool UnitMoveCharacter::IsEnd() const {
    if (!IsEndPathMove()) return false;
    // Both accelerators defined here keep the base answer of false, so a move driven by one does
    // not end by itself; EndMove or SetPath has to drop the accelerator.
    return Accelerator ? Accelerator->IsEnd(m_Velocity) : true;
}

void UnitMoveCharacter::EndMove() {
    Accelerator.reset();
    m_Velocity = Vector3::Zero;
    if (Owner && Owner->MyAvatar()) Owner->MyAvatar()->PlayStop();
    m_Path.reset();
}

void UnitMoveCharacter::ClearSpline() {
    for (const Ref<SplineNode>& node : m_ListNode) {
        // Parking the nodes outside the point root keeps points of a longer earlier path out of
        // the next spline.
        if (node) node->Object().SetParent(m_NodePool, Keep::WorldPose);
    }
    if (m_Spline) m_Spline->Rebuild();
}

std::string UnitMoveCharacter::DebugText() {
    m_StringBuilder.clear();
    if (!Owner) return m_StringBuilder;
    if (m_Path) {
        m_StringBuilder = Format("Path. Start / Total:{0} / {1}", m_Path->StartFrame(), m_Path->TotalFrame());
    } else {
        const Vector3 direction = Direction();
        m_StringBuilder = Format("Direction:({0:F2}, {1:F2}, {2:F2}), ", direction.x, direction.y, direction.z) +
                          (Accelerator ? Accelerator->Description() : std::string("NotActive"));
    }
    return m_StringBuilder;
}

}  // namespace Korvex
