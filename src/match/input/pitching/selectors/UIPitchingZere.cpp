/*
 * Runs the hold-and-swipe pitching control. OnPushSelect selects a pitch and starts a hold;
 * OnTouch adds match time to the charge, closes the lock ring and zooms the camera until the
 * charge is full, when the hold turns into a swipe that moves the aim. OnTouchUp then throws if a
 * pitch is chosen, or cancels. SetCursorPosition stores the aim and UpdateMitFromAim passes it to
 * MitManager, so they are called in that order. After a throw m_ReadyPitching blocks further
 * touches until Show or Reset.
 */
#include "src/match/input/pitching/selectors/UIPitchingZere.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "src/core/time/TimeManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/input/VirtualStick.h"
#include "src/match/input/ZereController.h"
#include "src/match/input/pitching/selectors/UIOPitchingSelect.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(UIPitchingZere)

namespace {

/// The pitching camera's field of view at rest and fully zoomed on the zone, in degrees.
constexpr float kWideFov = 3.2F;
constexpr float kZoomedFov = 2.45F;
constexpr float kFovResetSeconds = 0.25F;
/// The clipping rectangle relative to the on-screen strike area.
constexpr float kClipRate = 1.5F;
/// The lock ring's animation sprite from the open ring to the closed one.
constexpr float kLockOpenSize = 76;
constexpr float kLockClosedSize = 26;
constexpr int kArrowExtra = 12;

Ref<Engine::Camera> PitchingCamera() {
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    return cameras ? cameras->PitchingMainCamera() : nullptr;
}

// Charging follows the match's 3D clock when a time manager exists and falls back to the engine's
// frame time otherwise.
float MatchDeltaTime() {
    return TimeManager::IsValid() ? TimeManager::I()->DeltaTime3D() : Time::Delta();
}

}  // namespace

void UIPitchingZere::OnCreated() {
    TouchpadListener::OnCreated();
    Initialize();
}

void UIPitchingZere::Initialize() {
    m_KeyType = FileManager::GetPitcherInputMode();
    // The icon's depth is read before ResetCursor moves the icon onto the strike area, z included;
    // PlaceIcon puts this depth back on later moves.
    if (m_PitchingBallIcon) m_FixZ = m_PitchingBallIcon->Object().Position().z;
    if (m_PitchingSelecter) m_PitchingSelecter->SetOwner(this);
    SetUseTouchpad(true);
    ResetCursor();
    m_ReadyPitching = true;
    m_OneStepCharge = 0;
    ClearToggle();
}

bool UIPitchingZere::IsFlyView() {
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    return cameras && cameras->IsCurrentFly();
}

bool UIPitchingZere::IsPitching() const {
    const Ref<PitcherControllerSkelton> pitcher = CurrentPlayers::Pitcher<PitcherControllerSkelton>();
    return pitcher && pitcher->IsPitching();
}

void UIPitchingZere::OnFrame() {
    if (IsPitching() && m_PitchingBallIcon) m_PitchingBallIcon->Object().SetActive(false);
    // Outside a swipe the aim is held at the middle, and going through SetCursorPosition again
    // also refreshes the arrival point the icon shows.
    if (!m_IsPlayBallSwipe && m_PitchingSelecter && m_PitchingSelecter->IsPitchingOK()) {
        SetCursorPosition(Vector3(0, 0, 0));
    }
}

void UIPitchingZere::Show() {
    ResetCameraFOV();
    Reset();
}

void UIPitchingZere::Reset() {
    ResetCursor();
    m_ReadyPitching = true;
    m_OneStepCharge = 0;
    ClearToggle();
}

void UIPitchingZere::Hide() {
    ResetCameraFOV();
}

void UIPitchingZere::ResetCursor() {
    if (m_PitchingBallIcon) {
        m_PitchingBallIcon->Object().SetActive(true);
        if (m_PitchingStrikeArea) m_PitchingBallIcon->Object().SetPosition(m_PitchingStrikeArea->Object().Position());
    }
    if (m_LockCircle) m_LockCircle->Object().SetActive(false);
    m_Locking = false;
    m_IsPlayBallControl = false;
}

void UIPitchingZere::ClearToggle() {
    if (m_PitchingSelecter) m_PitchingSelecter->ClearToggle();
}

void UIPitchingZere::SetToggleFromDirection(const Vector3& vDirs) {
    if (m_PitchingSelecter) m_PitchingSelecter->SetToggleFromDirection(vDirs);
}

Rect UIPitchingZere::GetClippingRect() const {
    if (!m_PitchingStrikeArea) return {};
    const Vector3 scale = m_PitchingStrikeArea->Object().LocalScale();
    // The aim may go past the strike area's edges: an area 200 wide at scale 1 gives a rectangle
    // 300 wide, so the aim can move 150 to either side. Without an area the rectangle is empty and
    // the aim is clamped to 0.
    Rect rect(0, 0, static_cast<float>(m_PitchingStrikeArea->Width()) * kClipRate * scale.x,
              static_cast<float>(m_PitchingStrikeArea->Height()) * kClipRate * scale.y);
    const Vector3 centre = m_PitchingStrikeArea->Object().Position();
    rect.SetCenter(Vector2(centre.x, centre.y));
    return rect;
}

void UIPitchingZere::PlaceIcon() {
    if (!m_PitchingBallIcon) return;
    const Vector2 centre = GetClippingRect().Center();
    SceneObject& icon = m_PitchingBallIcon->Object();
    // The centre is set in world space and the aim offset is then added in local space, so the
    // offset scales with the icon's parent.
    icon.SetPosition(Vector3(centre.x, centre.y, m_FixZ));
    icon.SetLocalPosition(icon.LocalPosition() + Vector3(m_CurrentPosition.x, m_CurrentPosition.y, 0));
}

void UIPitchingZere::SetCursorPosition(const Vector3& touchpadInput) {
    const Rect r = GetClippingRect();
    m_CurrentPosition =
        Vector2(Math::Clamp(touchpadInput.x * m_Sensitivity + m_TouchBasePosition.x, -r.width / 2, r.width / 2),
                Math::Clamp(touchpadInput.y * m_Sensitivity + m_TouchBasePosition.y, -r.height / 2, r.height / 2));
    if (!m_PitchingBallIcon) return;
    PlaceIcon();
    SceneObject& icon = m_PitchingBallIcon->Object();
    // This is the aim itself and must be stored before the icon moves on to the arrival point.
    // GetAreaCursorRate reads the stored value; taking the icon's final position instead would
    // count the pitch's break into the aim.
    m_LockingBallIconPosition = icon.LocalPosition();
    // The icon shows where the chosen pitch will arrive.
    const PitchType pitch = m_PitchingSelecter ? m_PitchingSelecter->GetCurrentPitch() : PitchType::Straight;
    const Vector3 arrival = GetPredictionPoint(pitch);
    const Vector3 scale = icon.WorldScale();
    // Dividing by the world scale turns the arrival point into the icon's local units; a zero
    // scale gives 0 instead of a division by zero.
    icon.SetLocalPosition(Vector3(scale.x != 0 ? arrival.x / scale.x : 0, scale.y != 0 ? arrival.y / scale.y : 0, 0));
}

void UIPitchingZere::ClampCursorPosition() {
    const Rect r = GetClippingRect();
    m_CurrentPosition = Vector2(Math::Clamp(m_CurrentPosition.x, -r.width / 2, r.width / 2),
                                Math::Clamp(m_CurrentPosition.y, -r.height / 2, r.height / 2));
    PlaceIcon();
}

Vector3 UIPitchingZere::GetPredictionPoint(PitchType type) const {
    const Ref<InGameBallShotManager> shot = InGameBallShotManager::I();
    const Ref<MitManager> mit = MitManager::I();
    const Ref<PitcherControllerSkelton> pitcher = CurrentPlayers::Pitcher<PitcherControllerSkelton>();
    // Without the shot manager or MitManager the answer is the origin; a missing pitcher merely
    // counts as right-handed.
    if (!shot || !mit) return Vector3();
    const bool left = pitcher && pitcher->IsCurrentLeftHandPitching();
    return shot->GetPositionOnStrikeZone(mit->ReleaseStrike(), type, 1, left);
}

Vector2 UIPitchingZere::GetAreaCursorRate(bool xReverse) const {
    if (!m_PitchingStrikeArea) return Vector2(0, 0);
    const float halfW = static_cast<float>(m_PitchingStrikeArea->Width()) / 2;
    const float halfH = static_cast<float>(m_PitchingStrikeArea->Height()) / 2;
    if (halfW == 0 || halfH == 0) return Vector2(0, 0);
    const Vector3 area = m_PitchingStrikeArea->Object().LocalPosition();
    // At the area's edges the rate is -1 and +1. With a half width of 100, an aim 50 to the right
    // gives 0.5, or -0.5 mirrored. The clipping rectangle is larger than the area, so values reach
    // 1.5 at scale 1.
    const float x = (m_LockingBallIconPosition.x - area.x) / halfW;
    return Vector2(xReverse ? -x : x, (m_LockingBallIconPosition.y - area.y) / halfH);
}

void UIPitchingZere::UpdateMitFromAim() {
    if (const Ref<MitManager> mit = MitManager::I()) {
        mit->SetPitchingMitPositionRate(GetAreaCursorRate(false));
        mit->UpdateImpactPosition(GetAreaCursorRate(true));
    }
}

void UIPitchingZere::PlayLock(float v) {
    if (!m_LockCircle) return;
    if (v < 0) {
        m_LockCircle->Object().SetActive(false);
        return;
    }
    m_LockCircle->Object().SetActive(true);
    if (m_LockAnimation) {
        // v runs from 0 to 1 as the charge fills: at 0.5 the ring is 51 units wide, at 1 it is 26.
        const int size = Math::RoundToInt(Math::Lerp(kLockOpenSize, kLockClosedSize, v));
        m_LockAnimation->SetSize(size, size);
    }
    m_LockCircle->SetEnabled(v >= 1);
    m_Locking = v >= 1;
}

void UIPitchingZere::StopLock() {
    if (m_LockCircle) {
        m_LockCircle->Object().SetActive(false);
        m_LockCircle->SetEnabled(false);
    }
    m_Locking = false;
    if (m_PitchingSelecter) m_PitchingSelecter->ClearAlpha();
}

void UIPitchingZere::OnPushSelect(int course) {
    if (IsFlyView()) return;
    if (m_PitchingSelecter) {
        m_PitchingSelecter->SetToggleFromCourse(static_cast<UIOPitchingSelect::CourseDirection>(course));
    }
    // The hold begins even if the hour has no pitch; the selector then has no choice and OnTouchUp
    // cancels instead of throwing.
    BeginIconPush();
}

void UIPitchingZere::BeginIconPush() {
    // ResetCursor hides the ring, so it has to run before PlayLock(0) shows it open. Likewise the
    // aim has to be centred before UpdateMitFromAim reads it.
    ResetCursor();
    if (m_PitchingBallIcon) m_PitchingBallIcon->SetColor(Color(1, 1, 1, 1));
    m_TouchBasePosition = Vector3(0, 0, 0);
    SetCursorPosition(Vector3(0, 0, 0));
    m_OneStepCharge = 0;
    PlayLock(0);
    UpdateMitFromAim();
    m_IsPlayIconPush = true;
    if (m_PitchingSelecter) m_PitchingSelecter->Show();
}

void UIPitchingZere::OnPushDeselect() {
    // Once the swipe has begun, OnTouchUp is what ends it; going on here would drop the lock and
    // the charge midway.
    if (m_IsPlayBallSwipe) return;
    EndIconPush();
    StopLock();
    m_OneStepCharge = 0;
}

void UIPitchingZere::OnTouch(Vector2 pos) {
    if (!IsFlyView() && !IsPitching() && m_ReadyPitching) {
        if (m_IsPlayIconPush) {
            m_OneStepCharge = Math::Clamp(m_OneStepCharge + MatchDeltaTime(), 0.0F, ChargeTime);
            PlayLock(m_OneStepCharge / ChargeTime);
            if (m_OneStepCharge >= ChargeTime) {
                EndIconPush();
                BeginBallSwipe();
                SetCameraFOV(1);
            } else {
                SetCameraFOV(m_OneStepCharge / ChargeTime);
            }
        }
        // Tested after the hold, so the call that completes the charge already swipes.
        // SetCameraFOV has just put the aim at the middle, and this replaces it with the finger's
        // input.
        if (m_IsPlayBallSwipe) {
            SetCursorPosition(Vector3(pos.x, pos.y, 0));
            UpdateMitFromAim();
        }
        m_Old = pos;
    }
    TouchpadListener::OnTouch(pos);
}

void UIPitchingZere::BeginBallSwipe() {
    if (m_Zere && m_Zere->virtualStick) {
        // The stick is given the last touch-down point, not the finger's place at the end of the
        // hold.
        const Vector3 down = m_Zere->LastTouchDownPosition();
        m_Zere->virtualStick->OnTouchDown(Vector2(down.x, down.y));
    }
    m_IsPlayBallSwipe = true;
}

void UIPitchingZere::OnTouchUp(Vector2 pos) {
    if (!IsFlyView() && m_ReadyPitching) {
        if (m_IsPlayBallSwipe) {
            if (m_PitchingSelecter && m_PitchingSelecter->IsPitchingOK()) {
                // The throw comes before EndBallSwipe, which moves the aim back to the middle; in
                // the other order PlayPitching would send a centred aim.
                PlayPitching();
            } else {
                StopLock();
                ResetCameraFOV();
            }
            EndBallSwipe();
        } else {
            ResetCameraFOV();
        }
    }
    TouchpadListener::OnTouchUp(pos);
}

void UIPitchingZere::EndBallSwipe() {
    StopLock();
    m_OneStepCharge = 0;
    SetCursorPosition(Vector3(0, 0, 0));
    UpdateMitFromAim();
    if (m_PitchingSelecter) m_PitchingSelecter->Hide();
    m_IsPlayBallSwipe = false;
}

void UIPitchingZere::PlayPitching() {
    UpdateMitFromAim();
    if (m_PitchingBallIcon) m_PitchingBallIcon->Object().SetActive(false);
    // Only a stand-alone match writes the pitch type here, and it does so before
    // ExecPitchingAction starts the delivery.
    if (MatchNet::IsStandAlone()) {
        if (const Ref<InGameBallShotManager> shot = InGameBallShotManager::I(); shot && m_PitchingSelecter) {
            shot->SetCurrentSelectPitchType(m_PitchingSelecter->GetCurrentPitch());
        }
    }
    if (const Ref<PitcherControllerSkelton> pitcher = CurrentPlayers::Pitcher<PitcherControllerSkelton>())
        pitcher->ExecPitchingAction(false);
    PlayCameraResetTween();
    if (m_PitchingSelecter) m_PitchingSelecter->Hide();
    m_ReadyPitching = false;
}

void UIPitchingZere::PlayCameraResetTween() {
    const Ref<Engine::Camera> camera = PitchingCamera();
    if (!camera) return;
    // The getter reads the camera's present field of view, so the tween starts from the zoom
    // reached and eases back to 3.2 degrees in a quarter of a second.
    Engine::Tweens::To<float>(Bind(camera.Get(), [camera] { return camera->FieldOfView(); }),
                              Bind(camera.Get(), [camera](float fov) { camera->SetFieldOfView(fov); }), kWideFov,
                              kFovResetSeconds)
        .SetEase(Engine::Ease::OutQuad)
        .SetTarget(camera.Get());
}

void UIPitchingZere::SetCameraFOV(float t) {
    if (const Ref<Engine::Camera> camera = PitchingCamera()) {
        // The easing is slow at both ends: a quarter of the charge moves the value by 4 * 0.25 *
        // 0.25 * 0.25 = 0.0625, giving about 3.15 degrees, while half the charge gives 2.825.
        camera->SetFieldOfView(Math::Lerp(kWideFov, kZoomedFov, Engine::EvaluateEase(Engine::Ease::InOutCubic, t)));
    }
    // The strike zone is set up after the zoom has changed, and the cursor is placed last because
    // its arrival point is worked out from MitManager.
    if (const Ref<MitManager> mit = MitManager::I()) mit->SetupStrikezone();
    SetCursorPosition(Vector3(0, 0, 0));
}

void UIPitchingZere::ResetCameraFOV() {
    if (const Ref<Engine::Camera> camera = PitchingCamera()) camera->SetFieldOfView(kWideFov);
    if (const Ref<MitManager> mit = MitManager::I()) mit->SetupStrikezone();
}

void UIPitchingZere::SetPredictionArrow(Ref<SceneObject> /*player*/, PitchType type, const Vector2& /*rate*/) {
    if (!m_SprArrow || !m_PitchingBallIcon) return;
    m_SprArrow->Object().SetActive(true);
    const Vector3 scale = m_PitchingBallIcon->Object().WorldScale();
    Vector3 d = GetPredictionPoint(type) - m_PitchingBallIcon->Object().Position();
    d = Vector3(scale.x != 0 ? d.x / scale.x : 0, scale.y != 0 ? d.y / scale.y : 0, 0);
    // For a gap of (30, 40) in the icon's local units the arrow is 50 + 12 = 62 wide, and its
    // parent is turned to about 53 degrees. Without a parent the arrow gets its length but no
    // turn.
    m_SprArrow->SetWidth(Math::RoundToInt(d.Length()) + kArrowExtra);
    if (const Ref<SceneObject> parent = m_SprArrow->Object().Parent()) {
        parent->SetLocalEulerAngles(Vector3(0, 0, std::atan2(d.y, d.x) * Math::Rad2Deg));
    }
}

void UIPitchingZere::ClearPredictionArrow() {
    if (m_SprArrow) m_SprArrow->Object().SetActive(false);
}

}  // namespace Korvex
