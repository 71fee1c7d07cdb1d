#include "src/match/presentation/camera/tracers/TargetTracerBaseCamera.h"

#include <array>
#include <span>

#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/presentation/camera/tracers/TracerWorld.h"

namespace Korvex {

REGISTER(TargetTracerBaseCamera)

namespace {

constexpr float kRadToDeg = 57.29578F;
// The catcher framing of the fly zoom: 1.8 m seen as 70% of the view's height.
constexpr float kFramedHeight = 1.8F;
constexpr float kFramedShare = 0.7F;

// A followed ball stays at most this share of the way from the view's centre to its edges.
constexpr float kBallShare = 0.8F;
// Halvings of the delayed turn's remainder when it would let the ball out.
constexpr int kKeepInViewSteps = 10;

// The widest the bench camera opens to hold a fly and the fielder who runs for it together in the middle of the
// picture. Wider, the ball and the players grow small (the ball is drawn at 0.8 % of the picture's height at least,
// but the fielder is not): the ball then comes first, and the fielder's spot is kept as far as the view allows.
constexpr float kWidestFieldOfView = 75.0F;
// The narrow side of the portrait picture cannot hold a ball rising near the plate and a fielder far to the side of it
// at that width: the view opens further, up to this, as far as it takes to bring the fielder into the picture beside
// the ball (all the way when even this cannot, so that the view opens and closes smoothly as the two draw together).
constexpr float kWidestFallbackFieldOfView = 90.0F;
// A fielder seen from his feet to the top of his head.
constexpr float kFielderHeight = 1.8F;
// Halvings of the turn from the ball toward the fielder when both cannot be held at once.
constexpr int kBallFirstSteps = 12;
// Halvings of the opening beyond the widest middle framing.
constexpr int kFallbackSteps = 8;

/// A part of the picture, from its bottom left (0 to 1).
struct Area {
    float left = 0;
    float bottom = 0;
    float right = 1;
    float top = 1;
};

/// The middle share of the picture, where the camera holds what it follows.
constexpr Area kMiddle{(1 - kBallShare) * 0.5F, (1 - kBallShare) * 0.5F, (1 + kBallShare) * 0.5F,
                       (1 + kBallShare) * 0.5F};
/// The picture short of a thin rim, where a fielder beside a ball that stands in the middle counts as seen: the rim is
/// the room for the delayed turn, which lags a little behind a framing on the move.
constexpr float kRim = 0.03F;
constexpr Area kWithinRim{kRim, kRim, 1 - kRim, 1 - kRim};
// The room kept between what the camera holds and the play's panel, as a share of the picture: enough for the
// delayed turn, which lags a little behind a framing on the move.
constexpr float kPanelMargin = 0.06F;

/// Where `point` stands in the view of the camera at `from` turned to `rotation`: across and up over the depth, or
/// false when it lies behind the camera.
bool Project(const Quaternion& rotation, const Vector3& from, const Vector3& point, float& across, float& up) {
    const Vector3 seen = rotation.Inverse() * (point - from);
    if (seen.z <= 1e-3F) return false;
    across = seen.x / seen.z;
    up = seen.y / seen.z;
    return true;
}

/// Where `point` stands in the picture, from its bottom left, or false when it lies behind the camera.
bool InPicture(const Quaternion& rotation, const Vector3& from, const Vector3& point, float fieldOfView, float aspect,
               Vector2& seen) {
    float across = 0;
    float up = 0;
    if (!Project(rotation, from, point, across, up)) return false;
    const float halfHeight = Math::Tan(fieldOfView * 0.5F * Math::Deg2Rad);
    seen = Vector2(0.5F + across / (2 * halfHeight * aspect), 0.5F + up / (2 * halfHeight));
    return true;
}

/// Whether every point stands inside the area of a view of that field of view (with a hair of slack, so that a
/// point the framing puts on the edge counts as inside).
bool IsAllInArea(const Quaternion& rotation, const Vector3& from, std::span<const Vector3> points, float fieldOfView,
                 float aspect, const Area& area) {
    constexpr float kSlack = 1e-3F;
    for (const Vector3& point : points) {
        Vector2 seen;
        if (!InPicture(rotation, from, point, fieldOfView, aspect, seen)) return false;
        if (seen.x < area.left - kSlack || seen.x > area.right + kSlack || seen.y < area.bottom - kSlack ||
            seen.y > area.top + kSlack) {
            return false;
        }
    }
    return true;
}

/// The look of the camera at `from` with its field of view.
struct Framing {
    Quaternion rotation;
    float fieldOfView = 0;
    /// False when the points cannot all stand in the area within the widest field of view.
    bool isHeld = false;
};

/// The look and the field of view that hold every point inside the area of the picture, with the field of view
/// the tracer gives (`leastFieldOfView`) or wider. When the tracer's own look already holds them, it stays.
Framing FrameInArea(const Vector3& from, const Quaternion& ownLook, std::span<const Vector3> points,
                    float leastFieldOfView, float aspect, const Area& area) {
    if (IsAllInArea(ownLook, from, points, leastFieldOfView, aspect, area)) return {ownLook, leastFieldOfView, true};
    // The middle of the points seen from the camera; each pass centres in the area what the one before left over.
    Vector3 sum;
    for (const Vector3& point : points) sum += (point - from).Normalized();
    Quaternion look = Quaternion::LookRotation(sum);
    float fieldOfView = 0;
    for (int pass = 0; pass < 2; ++pass) {
        float left = 0;
        float right = 0;
        float bottom = 0;
        float top = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            float across = 0;
            float up = 0;
            if (!Project(look, from, points[i], across, up)) return {look, leastFieldOfView, false};
            left = i == 0 ? across : Math::Min(left, across);
            right = i == 0 ? across : Math::Max(right, across);
            bottom = i == 0 ? up : Math::Min(bottom, up);
            top = i == 0 ? up : Math::Max(top, up);
        }
        const float needed = Math::Max((top - bottom) / (2 * (area.top - area.bottom)),
                                       (right - left) / (2 * aspect * (area.right - area.left)));
        fieldOfView = Math::Max(leastFieldOfView, 2 * Math::Atan(needed) * Math::Rad2Deg);
        // The middle of the points goes to the middle of the area.
        const float halfHeight = Math::Tan(fieldOfView * 0.5F * Math::Deg2Rad);
        const float areaAcross = ((area.left + area.right) - 1) * aspect * halfHeight;
        const float areaUp = ((area.bottom + area.top) - 1) * halfHeight;
        look = Quaternion::LookRotation(look *
                                        Vector3((left + right) * 0.5F - areaAcross, (bottom + top) * 0.5F - areaUp, 1));
    }
    return {look, fieldOfView, fieldOfView <= kWidestFieldOfView};
}

/// Whether a point stands over the play's panel in the picture.
bool IsUnderPanel(const Framing& framing, const Vector3& from, std::span<const Vector3> points, float aspect,
                  const Vector2& low, const Vector2& high) {
    for (const Vector3& point : points) {
        Vector2 seen;
        if (InPicture(framing.rotation, from, point, framing.fieldOfView, aspect, seen) && seen.x >= low.x &&
            seen.x <= high.x && seen.y >= low.y && seen.y <= high.y) {
            return true;
        }
    }
    return false;
}

/// The look of the camera at `from` turned from the ball (the first point) toward the fielder (the middle of the next
/// two) as far as the ball stays inside the middle share of a view of that field of view.
Quaternion LookBallFirst(const Vector3& from, std::span<const Vector3> points, float fieldOfView, float aspect) {
    const Vector3 toBall = (points[0] - from).Normalized();
    const Vector3 toFielder = (points[1] + points[2] - from * 2).Normalized();
    float inside = 0;
    float outside = 1;
    for (int step = 0; step < kBallFirstSteps; ++step) {
        const float middle = (inside + outside) * 0.5F;
        const Quaternion turned = Quaternion::LookRotation(Vector3::Lerp(toBall, toFielder, middle));
        if (IsAllInArea(turned, from, points.first(1), fieldOfView, aspect, kMiddle)) {
            inside = middle;
        } else {
            outside = middle;
        }
    }
    return Quaternion::LookRotation(Vector3::Lerp(toBall, toFielder, inside));
}

/// The look and field of view that hold the ball and the fielder who runs for it (his feet and his head, the first
/// two points after the ball) inside the middle share of the picture and clear of the play's panel in its corner,
/// with the field of view the tracer gives (`leastFieldOfView`) or wider. When the tracer's own look already holds
/// them all, it stays. When the panel would cover one of them, the camera holds them above the panel or beside it,
/// whichever takes the narrower view. Past the widest field of view the camera keeps the ball and turns from it
/// toward the fielder only as far as the ball stays in, opening further where that shows the fielder too.
Framing FrameBallAndFielder(const Vector3& from, const Quaternion& ownLook, std::span<const Vector3> points,
                            float leastFieldOfView, float aspect) {
    Framing framing = FrameInArea(from, ownLook, points, leastFieldOfView, aspect, kMiddle);
    Vector2 low;
    Vector2 high;
    if (framing.isHeld && TracerWorld::PlayPanelArea(low, high)) {
        low -= Vector2(kPanelMargin, kPanelMargin);
        high += Vector2(kPanelMargin, kPanelMargin);
    }
    if (framing.isHeld && high.x > low.x && IsUnderPanel(framing, from, points, aspect, low, high)) {
        Area above = kMiddle;
        above.bottom = Math::Max(above.bottom, high.y);
        Area beside = kMiddle;
        beside.left = Math::Max(beside.left, high.x);
        const Framing over = FrameInArea(from, ownLook, points, leastFieldOfView, aspect, above);
        const Framing aside = FrameInArea(from, ownLook, points, leastFieldOfView, aspect, beside);
        const bool isOverBetter = over.isHeld && (!aside.isHeld || over.fieldOfView <= aside.fieldOfView);
        if (isOverBetter) {
            framing = over;
        } else if (aside.isHeld) {
            framing = aside;
        }
    }
    if (framing.isHeld) return framing;
    // Too far apart: the ball stays in the middle of the picture, and the look turns from it toward the fielder as far
    // as it may. Where he then stands outside the picture, short of its rim, the view opens as far as it must to show
    // him beside the ball, up to the widest fallback.
    const float narrowest = Math::Max(leastFieldOfView, kWidestFieldOfView);
    const auto isFielderSeen = [&](float fieldOfView) {
        return IsAllInArea(LookBallFirst(from, points, fieldOfView, aspect), from, points.subspan(1), fieldOfView,
                           aspect, kWithinRim);
    };
    if (narrowest >= kWidestFallbackFieldOfView || isFielderSeen(narrowest)) {
        return {LookBallFirst(from, points, narrowest, aspect), narrowest, false};
    }
    float outside = narrowest;
    float inside = kWidestFallbackFieldOfView;
    for (int step = 0; step < kFallbackSteps; ++step) {
        const float middle = (inside + outside) * 0.5F;
        if (isFielderSeen(middle)) {
            inside = middle;
        } else {
            outside = middle;
        }
    }
    return {LookBallFirst(from, points, inside, aspect), inside, false};
}

/// Whether the ball stands inside the middle share of the view of the camera at `from` turned to `rotation`.
bool IsBallInView(const Quaternion& rotation, const Vector3& from, const Vector3& ball, const Engine::Camera& camera) {
    const Vector3 seen = rotation.Inverse() * (ball - from);
    if (seen.z <= 0) return false;
    // A hair of slack, so that a ball the tilted look puts on the edge counts as inside.
    const float halfHeight = kBallShare * Math::Tan(camera.FieldOfView() * 0.5F * Math::Deg2Rad) * 1.001F;
    return Math::Abs(seen.y) <= halfHeight * seen.z && Math::Abs(seen.x) <= halfHeight * camera.Aspect() * seen.z;
}

/// The delayed turn lags behind a fast ball close by. When it would let the ball out of the view, the camera turns
/// further toward the goal, which keeps it in, just far enough to keep it in. A goal framed for a wider view than the
/// one the camera has opened to so far may leave the ball out of it: the camera then turns toward the ball instead.
Quaternion KeepBallInView(const Quaternion& delayed, const Quaternion& goal, const Vector3& from, const Vector3& ball,
                          const Engine::Camera& camera) {
    if (IsBallInView(delayed, from, ball, camera)) return delayed;
    const Quaternion keep = IsBallInView(goal, from, ball, camera) ? goal : Quaternion::LookRotation(ball - from);
    float outside = 0;
    float inside = 1;
    for (int step = 0; step < kKeepInViewSteps; ++step) {
        const float middle = (outside + inside) * 0.5F;
        if (IsBallInView(Quaternion::Slerp(delayed, keep, middle), from, ball, camera)) {
            inside = middle;
        } else {
            outside = middle;
        }
    }
    return Quaternion::Slerp(delayed, keep, inside);
}

/// What the bench camera holds in the picture: the ball, then the feet and the head of the fielder who runs to
/// catch it on the fly. Before anyone does, and once the ball has touched the ground or a glove, the look point
/// under the ball stands in for him: the ground where the fielders run.
std::array<Vector3, 3> FramedPoints(const BattingBallBehaviour& ball, const Vector3& position) {
    Vector3 fielder;
    if (!ball.TouchedGround() && !ball.IsCatchedOnce() && TracerWorld::FlyCatcherPosition(fielder)) {
        return {position, fielder, fielder + Vector3(0, kFielderHeight, 0)};
    }
    const Vector3 look = position.WithY(TargetTracerBaseCamera::TARGET_HEIGHT);
    return {position, look, look};
}

}  // namespace

void TargetTracerBaseCamera::OnEnabled() {
    if (m_State == State::Normal) UpdateNormal(true, true, false);
}

void TargetTracerBaseCamera::SetupCommon() {
    m_Camera = OwnCamera();
    TakeBody();
    m_IsTrace = true;
}

void TargetTracerBaseCamera::BeginTrace() {
    m_CurrentBaseFOV = m_BaseFOV;
    m_CurrentMinFOV = m_MinFOV;
    m_CurrentBaseFOVDistance = m_BaseFOVDistance;
    m_CurrentMinFOVDistance = m_MinFOVDistance;
    m_State = State::Normal;
    SetupCommon();
    UpdateNormal(false, false, true);
}

void TargetTracerBaseCamera::BeginZoom() {
    m_State = State::ZoomSyncBallHeight;
    SetupCommon();
    if (m_Camera) m_CurrentBaseFOV = m_Camera->FieldOfView();
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    if (ball) {
        const Vector3 catchPoint = ball->BestFlyCatchPoint();
        const Vector3 camera = Object().Position();
        const float distance = Vector3::Distance(camera, catchPoint);
        const Vector3 toCamera = (camera - catchPoint).Normalized();
        const float up = Vector3::Dot(Vector3::Up, toCamera);
        const float sine = Math::Sqrt(Math::Max(0.0F, 1 - up * up));
        m_CurrentMinFOV = 2 * Math::Atan(kFramedHeight * sine / (kFramedShare * distance)) * kRadToDeg;
        m_CurrentBaseFOVDistance = ball->Object().Position().y;
    }
    UpdateZoom(false);
}

void TargetTracerBaseCamera::BeginZoomPlayer() {
    m_State = State::ZoomPlayer;
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    const Ref<DefenseControllerSkelton> owner = ball ? ball->Owner() : nullptr;
    m_TargetBody = owner ? owner->GetComponent<Engine::Body>() : nullptr;
}

void TargetTracerBaseCamera::BeginTraceTargetBase(BaseType base) {
    SetupCommon();
    m_TargetPoint = TracerWorld::BasePoint(base).WithY(TARGET_HEIGHT);
    m_State = State::TargetBase;
    UpdateTargetBase();
}

bool TargetTracerBaseCamera::IsStopUpdate(const BattingBallBehaviour& ball, bool force) {
    if (force || !ball.IsCatch) return false;
    const Ref<DefenseControllerSkelton> owner = ball.Owner();
    return owner && !owner->IsMoving();
}

void TargetTracerBaseCamera::Stop() {
    m_State = State::Idle;
    m_TargetBody = nullptr;
    TargetTracer::Stop();
}

void TargetTracerBaseCamera::FollowTarget(float) {
    switch (m_State) {
        case State::ZoomPlayer: UpdateZoomPlayer(); break;
        case State::ZoomSyncBallHeight: UpdateZoom(true); break;
        case State::Normal: UpdateNormal(true, true, false); break;
        case State::TargetBase:
        case State::Idle: break;
    }
}

void TargetTracerBaseCamera::UpdateNormal(bool withPhysics, bool withDelay, bool force) {
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    if (!ball || IsStopUpdate(*ball, force)) return;
    if (!m_Rigidbody || !m_Camera) return;
    const Vector3 target = ball->GetRealPosition();
    const Vector3 camera = withPhysics ? BodyPosition() : Object().Position();
    const float zoom = DistanceZoom(InGameExtension::HorizontalLength(target, camera), m_CurrentBaseFOV,
                                    m_CurrentMinFOV, m_CurrentBaseFOVDistance, m_CurrentMinFOVDistance);
    const Framing framing = FrameBallAndFielder(camera, Quaternion::LookRotation(target.WithY(TARGET_HEIGHT) - camera),
                                                FramedPoints(*ball, target), zoom, m_Camera->Aspect());
    // With the delayed turn the view opens and closes at the turn's pace, never narrower than the distance zoom.
    float fieldOfView = framing.fieldOfView;
    if (withDelay) {
        const float current = m_Camera->FieldOfView();
        fieldOfView = Math::Max(zoom, current + (fieldOfView - current) * (1 - m_RotationDelayRate));
    }
    m_Camera->SetFieldOfView(fieldOfView);
    const Quaternion goal = framing.rotation;
    Quaternion rotation = goal;
    if (withDelay) {
        const Quaternion current = Object().Rotation();
        if (Quaternion::Dot(goal, current) > m_RotationDeadZone) return;
        rotation =
            KeepBallInView(Quaternion::Slerp(goal, current, m_RotationDelayRate), goal, camera, target, *m_Camera);
        // The ball takes its next step before the picture is drawn: where it will stand then stays in view too.
        rotation = KeepBallInView(rotation, goal, camera, ball->GetFuturePosition(1), *m_Camera);
    }
    if (withPhysics) {
        PhysicsRotate(rotation);
    } else {
        Object().SetRotation(rotation);
    }
}

void TargetTracerBaseCamera::UpdateZoom(bool withPhysics) {
    const Ref<BattingBallBehaviour> ball = TracerWorld::Ball();
    if (!ball) return;
    if (ball->IsCatch) {
        BeginZoomPlayer();
        return;
    }
    const Vector3 position = ball->Object().Position();
    const float factor = m_CurrentBaseFOVDistance != 0 ? position.y / m_CurrentBaseFOVDistance : 0;
    const float zoom = Math::Lerp(m_CurrentMinFOV, m_CurrentBaseFOV, factor);
    if (m_Camera) m_Camera->SetFieldOfView(zoom);
    if (m_Rigidbody) {
        const Vector3 from = BodyPosition();
        const Quaternion look = Quaternion::LookRotation(position.WithY(TARGET_HEIGHT) - from);
        Quaternion goal = look;
        if (m_Camera) {
            const Framing framing =
                FrameBallAndFielder(from, look, FramedPoints(*ball, position), zoom, m_Camera->Aspect());
            m_Camera->SetFieldOfView(framing.fieldOfView);
            goal = framing.rotation;
        }
        if (withPhysics) {
            PhysicsRotate(goal);
        } else {
            Object().SetRotation(goal);
        }
    }
}

void TargetTracerBaseCamera::UpdateZoomPlayer() {
    if (!m_TargetBody || !m_Rigidbody) return;
    const Vector3 target = m_TargetBody->Position().WithY(TARGET_HEIGHT);
    PhysicsRotate(Quaternion::LookRotation(target - BodyPosition()));
}

void TargetTracerBaseCamera::UpdateTargetBase() {
    if (m_Camera) {
        m_Camera->SetFieldOfView(DistanceZoom(InGameExtension::HorizontalLength(m_TargetPoint, Object().Position()),
                                              m_BaseFOV, m_MinFOV, m_BaseFOVDistance, m_MinFOVDistance));
    }
    Object().SetRotation(Quaternion::LookRotation(m_TargetPoint - Object().Position()));
}

}  // namespace Korvex
