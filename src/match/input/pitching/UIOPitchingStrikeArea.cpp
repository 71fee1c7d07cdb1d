/*
 * Holds the pitcher's aiming frame in the scene: SetupStrikeArea fits it to the match's strike
 * zone, and Show turns it towards the pitching camera. Callers place the icons by world position,
 * while the rate conversions and the swipe trail work in local coordinates. The frame's own camera
 * is on only while both the object and its owner are shown, which two flags track. Swipe points go
 * into a ring buffer that UpdateSwipeCursor draws as a fading trail. The result mark is fixed by
 * the first hit point of a play and stays latched until ResetOnePlay.
 */
#include "src/match/input/pitching/UIOPitchingStrikeArea.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/characters/MitManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/input/pitching/UIOStrikezoneAreaAttribute.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIOPitchingStrikeArea)

namespace {

/// The clipping rectangle in the pitching lesson, relative to the zone.
constexpr float kTutorialCursorAreaRate = 0.8F;
constexpr int kSwipeCursorBaseDepth = 100;
// The oldest icon of the trail has alpha 0.4 and each newer one 0.15 more, so the fifth (0.4 + 4 *
// 0.15) is the first to reach 1.0.
constexpr float kSwipeCursorBaseAlpha = 0.4F;
constexpr float kSwipeCursorAlphaStep = 0.15F;

void SetSpriteActive(const Ref<Engine::Sprite>& sprite, bool value) {
    if (sprite) sprite->Object().SetActive(value);
}

}  // namespace

void UIOPitchingStrikeArea::Initialize() {
    m_MyPlayer = KuiTools::AddFSMPlayer(Object());
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
        if (const GameParameterConfigData* area =
                data->GetGameParameterConfigData(ConfigInfo::ConfigParameter::Pitching_BallCusorArea)) {
            // The configured rates replace the defaults of 1.5; without the row or the data
            // manager the defaults stay in force.
            m_WidthCursorAreaRate = area->param1;
            m_HeightCursorAreaRate = area->param2;
        }
    }
    // One slot per icon, because UpdateSwipeCursor uses the same index for both. Until this has
    // run the ring has no slots and SetSwipeCursorPosition drops its points.
    m_ReservedSwipePos.assign(m_SwipeCursorIcons.size(), Vector3(0, 0, 0));
}

void UIOPitchingStrikeArea::SetupStrikeArea() {
    const Ref<MitManager> mit = MitManager::I();
    if (!mit) return;
    const Rect zone = mit->GetStirkezoneRect(0, 0);
    if (m_PitcherStrikeArea) {
        // The widget's size is multiplied by its world scale on screen, so the zone is divided by
        // that scale first: a zone 30 wide at scale 0.5 needs a widget 60 wide.
        const Vector3 scale = m_PitcherStrikeArea->Object().WorldScale();
        m_PitcherStrikeArea->SetSize(Math::RoundToInt(zone.width / scale.x), Math::RoundToInt(zone.height / scale.y));
    }
    if (const Ref<SceneObject>& strikezone = mit->Strikezone()) Object().SetPosition(strikezone->Position());
    if (m_StrikeZoneArea) m_StrikeZoneArea->SetupStrikeZone();
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    const Ref<Engine::Camera> pitching = cameras ? cameras->PitchingMainCamera() : nullptr;
    if (m_strikeZoneCamera && pitching) {
        // The pose is copied in local space, so the two cameras coincide only as long as their
        // parents do. It is copied once, not followed: later moves or zooms of the pitching camera
        // need another call.
        m_strikeZoneCamera->SetFieldOfView(pitching->FieldOfView());
        SceneObject& camera = m_strikeZoneCamera->Object();
        camera.SetLocalPosition(pitching->Object().LocalPosition());
        camera.SetLocalEulerAngles(pitching->Object().LocalEulerAngles());
        camera.SetLocalScale(pitching->Object().LocalScale());
    }
    Object().SetLayerRecursively(kStrikeZoneLayer);
}

void UIOPitchingStrikeArea::SetActive(bool value) {
    Object().SetActive(value);
}

void UIOPitchingStrikeArea::SetCameraActive(bool value) {
    if (m_strikeZoneCamera) m_strikeZoneCamera->Object().SetActive(value);
}

// LookAt turns the area from where it stands, so SetupStrikeArea has to have placed it before. The
// turn is made on each Show and does not follow the camera afterwards.
void UIOPitchingStrikeArea::Show() {
    m_IsShow = true;
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    if (const Ref<Engine::Camera> pitching = cameras ? cameras->PitchingMainCamera() : nullptr) {
        Object().LookAt(pitching->Object().Position());
    }
    ShowAreaAttributes();
    // Show and OnOwnerShow may come in either order. Each sets its own flag and tests the other's,
    // so the second of them turns the camera on, while either kind of hiding turns it off.
    if (m_IsOwnerShow) SetCameraActive(true);
    KuiObject::Show();
}

void UIOPitchingStrikeArea::Hide() {
    m_IsShow = false;
    HideAreaAttributes();
    SetCameraActive(false);
    KuiObject::Hide();
}

void UIOPitchingStrikeArea::OnOwnerShow() {
    m_IsOwnerShow = true;
    KuiObject::OnOwnerShow();
    if (m_IsShow) SetCameraActive(true);
}

void UIOPitchingStrikeArea::OnOwnerHide() {
    m_IsOwnerShow = false;
    KuiObject::OnOwnerHide();
    SetCameraActive(false);
}

// The size comes from the frame's local scale and the centre from its world position. With a frame
// 40 wide at scale 1 and a rate of 1.5 the rectangle is 60 wide, reaching past the zone; in
// tutorial mode it is 32, inside the zone. Without a frame it is empty.
Rect UIOPitchingStrikeArea::GetClippingRect() const {
    if (!m_PitcherStrikeArea) return {};
    const float w = static_cast<float>(m_PitcherStrikeArea->Width());
    const float h = static_cast<float>(m_PitcherStrikeArea->Height());
    const Vector3 s = m_PitcherStrikeArea->Object().LocalScale();
    const float width = m_IsTutorialMode ? w * s.x * kTutorialCursorAreaRate : w * m_WidthCursorAreaRate * s.x;
    const float height = m_IsTutorialMode ? h * s.y * kTutorialCursorAreaRate : h * m_HeightCursorAreaRate * s.y;
    const Vector3 centre = m_PitcherStrikeArea->Object().Position();
    Rect rect(0, 0, width, height);
    rect.SetCenter(Vector2(centre.x, centre.y));
    return rect;
}

float UIOPitchingStrikeArea::StrikeZoneWidth() const {
    return m_PitcherStrikeArea ? static_cast<float>(m_PitcherStrikeArea->Width()) : 0;
}

float UIOPitchingStrikeArea::StrikeZoneHeight() const {
    return m_PitcherStrikeArea ? static_cast<float>(m_PitcherStrikeArea->Height()) : 0;
}

// Divides by half the frame, so with a width of 40 an x of 10 gives 0.5, or -0.5 with xReverse.
// The result is not clamped: a position outside the frame gives a rate beyond 1.
Vector2 UIOPitchingStrikeArea::ConvertMitPisitonToRate(const Vector3& position, bool xReverse) const {
    const float halfW = StrikeZoneWidth() / 2;
    const float halfH = StrikeZoneHeight() / 2;
    if (halfW == 0 || halfH == 0) return Vector2(0, 0);  // no frame, no zone to measure against
    const float x = xReverse ? -position.x : position.x;
    return Vector2(x / halfW, position.y / halfH);
}

// With a width of 40 a rate of 0.5 becomes x = -10, which ConvertMitPisitonToRate turns back into
// 0.5 only with xReverse set. Without a frame both sizes are 0 and so is the position.
Vector3 UIOPitchingStrikeArea::ConvertMitPositionRateToPos(const Vector2& rate) const {
    return Vector3(-rate.x * StrikeZoneWidth() / 2, rate.y * StrikeZoneHeight() / 2, 0);
}

void UIOPitchingStrikeArea::SetBallIconCursorPosition(const Vector3& world, const Vector3& local) {
    if (!m_PitchingBallIcon) return;
    SceneObject& icon = m_PitchingBallIcon->Object();
    // The world position must be set first, since the next step reads the resulting local position
    // and adds the offset to it. The offset's x is negated because the pitcher's frame is
    // mirrored.
    icon.SetPosition(world);
    icon.SetLocalPosition(icon.LocalPosition() + Vector3(-local.x, local.y, local.z));
}

void UIOPitchingStrikeArea::SetBallIconPosition(const Vector3& world) {
    if (m_PitchingBallIcon) m_PitchingBallIcon->Object().SetPosition(world);
}

void UIOPitchingStrikeArea::SetUserSelectIcon(const Vector3& world) {
    if (m_PitchingUserSelectBallIcon) m_PitchingUserSelectBallIcon->Object().SetPosition(world);
}

void UIOPitchingStrikeArea::ShowUserSelect() {
    SetSpriteActive(m_PitchingUserSelectBallIcon, true);
}

void UIOPitchingStrikeArea::HideUserSelect() {
    SetSpriteActive(m_PitchingUserSelectBallIcon, false);
}

void UIOPitchingStrikeArea::ShowPrediction() {
    if (m_RootPrediction) m_RootPrediction->SetActive(true);
}

void UIOPitchingStrikeArea::HidePrediction() {
    if (m_RootPrediction) m_RootPrediction->SetActive(false);
}

// The line is computed only here, so the user-select icon has to be in place before; moving it
// later leaves the line as it was. Only the width and angle of the line are set, not its position.
void UIOPitchingStrikeArea::SetPredictionIconPosition(const Vector3& world) {
    if (!m_SprPredictionArrow) return;
    m_SprPredictionArrow->Object().SetPosition(world);
    if (!m_SprPredictionLine) return;
    // Read back after the world move, so that both ends are local positions; they are comparable
    // only while arrow and icon share the same parent space. Without the icon the line is measured
    // from the local origin.
    Vector3 d = m_SprPredictionArrow->Object().LocalPosition();
    if (m_PitchingUserSelectBallIcon) d -= m_PitchingUserSelectBallIcon->Object().LocalPosition();
    // Depth must not lengthen the line. A difference of (30, 40) gives a width of 50 and an angle
    // of about 53 degrees.
    d.z = 0;
    m_SprPredictionLine->SetWidth(Math::RoundToInt(d.Length()));
    m_SprPredictionLine->Object().SetLocalEulerAngles(Vector3(0, 0, std::atan2(d.y, d.x) * Math::Rad2Deg));
}

void UIOPitchingStrikeArea::ShowResult() {
    if (!m_PitchingCourseHitResultBallIcon) return;
    m_PitchingCourseHitResultBallIcon->Object().SetActive(true);
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // Without an umpire the mark shows "ball". The judgement is read once, at this call, so it has
    // to be settled by then.
    const bool strike = umpire && umpire->JudgeStrikeOrBall() == UmpireJudgeType::Strike;
    m_PitchingCourseHitResultBallIcon->SetSpriteName(strike ? "strike" : "ball");
}

void UIOPitchingStrikeArea::HideResult() {
    SetSpriteActive(m_PitchingCourseHitResultBallIcon, false);
}

// The first point wins: later calls return at once until the latch is cleared. If the mark is
// missing the latch stays open, so IsDecidedBallHitPoint remains false.
void UIOPitchingStrikeArea::DecideBallHitResultPosition(const Vector3& world) {
    if (m_IsDecidedBallHitPoint || !m_PitchingCourseHitResultBallIcon) return;
    SceneObject& mark = m_PitchingCourseHitResultBallIcon->Object();
    mark.SetPosition(world);
    // The shift of 1 is in the mark's local x, hence the world position is set first and then read
    // back as a local one.
    mark.SetLocalPosition(mark.LocalPosition() + Vector3(1, 0, 0));
    m_IsDecidedBallHitPoint = true;
}

Vector3 UIOPitchingStrikeArea::PitchingCourseHitResultPosition() const {
    return m_PitchingCourseHitResultBallIcon ? m_PitchingCourseHitResultBallIcon->Object().Position() : Vector3();
}

void UIOPitchingStrikeArea::ResetOnePlay() {
    HideUserSelect();
    HideResult();
    m_IsDecidedBallHitPoint = false;
}

// The attributes appear only when the match settings enable them; with no game manager or settings
// they are left as they are. HideAreaAttributes asks no such question.
void UIOPitchingStrikeArea::ShowAreaAttributes() {
    if (!m_StrikeZoneArea) return;
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    if (settings && settings->IsEnabledStrikezoneAttribute) m_StrikeZoneArea->Show();
}

void UIOPitchingStrikeArea::HideAreaAttributes() {
    if (m_StrikeZoneArea) m_StrikeZoneArea->Hide();
}

void UIOPitchingStrikeArea::PlayZoomIn() {
    if (!m_MyPlayer) return;
    // The frame is activated before the clip starts. PlayZoomOut does not deactivate it again, as
    // its completion handler is empty.
    SetSpriteActive(m_PitcherStrikeArea, true);
    m_MyPlayer->Play("ZoomIn");
}

void UIOPitchingStrikeArea::PlayZoomOut() {
    if (!m_MyPlayer) return;
    AnimationArgs args;
    args.Add("oncomplete", Action([] {}));
    m_MyPlayer->Play("ZoomOut", args);
}

void UIOPitchingStrikeArea::PlayArrowIn() {
    if (m_MyPlayer) m_MyPlayer->Play("ArrowIn");
}

void UIOPitchingStrikeArea::PlayArrowOut() {
    if (!m_MyPlayer) return;
    // The entry clip is stopped first so that it does not run on beside the exit clip.
    m_MyPlayer->Stop("ArrowIn");
    m_MyPlayer->Play("ArrowOut");
}

void UIOPitchingStrikeArea::PlayArrowIdle() {
    if (m_MyPlayer) m_MyPlayer->Play("ArrowIdle");
}

void UIOPitchingStrikeArea::ResetSwipeCursorPosition() {
    m_ReservedStartIndex = 0;
    m_ReservedCount = 0;
    m_IsPlayingSwipeAnimation = false;
    m_IsPlayingSwipeOut = false;
    m_SwipeAnimationTimer = 0;
    // Seeds the emptied ring with one zero point, so the trail starts with a count of 1, not 0, if
    // there are any icons.
    SetSwipeCursorPosition(Vector3(0, 0, 0));
}

void UIOPitchingStrikeArea::SetDisplaySwipeCursor(bool value) {
    m_IsShowSwipeCursorIcon = value;
    if (value) {
        UpdateSwipeCursor();
        return;
    }
    // Only the sprites are switched off. The ring keeps its points, so showing the cursor again
    // brings the same trail back.
    for (const Ref<Engine::Sprite>& icon : m_SwipeCursorIcons) SetSpriteActive(icon, false);
}

// Fills the slots in order, then overwrites the oldest. With 5 slots the sixth point goes into
// slot 0 and the start index becomes 1, so the order from oldest to newest is 1, 2, 3, 4, 0.
void UIOPitchingStrikeArea::SetSwipeCursorPosition(const Vector3& position) {
    const int capacity = static_cast<int>(m_ReservedSwipePos.size());
    if (capacity == 0) return;
    const Vector3 q = position * m_SwipeSensitivity;
    if (m_ReservedCount < capacity) {
        m_ReservedSwipePos[m_ReservedCount] = q;
        ++m_ReservedCount;
    } else {
        m_ReservedSwipePos[m_ReservedStartIndex] = q;
        m_ReservedStartIndex = (m_ReservedStartIndex + 1) % capacity;
    }
    UpdateSwipeCursor();
}

void UIOPitchingStrikeArea::UpdateSwipeCursor() {
    const int capacity = static_cast<int>(m_ReservedSwipePos.size());
    for (int i = 0; i < m_ReservedCount; ++i) {
        // Here i is the age rank, 0 for the oldest, and k the slot. With 5 full slots and a start
        // index of 1, slot 0 has rank 4: depth 104 and alpha 1.0, so the newest point lies on top.
        // A missing icon is skipped but keeps its rank.
        const int k = (i + m_ReservedStartIndex) % capacity;
        if (k >= static_cast<int>(m_SwipeCursorIcons.size()) || !m_SwipeCursorIcons[k]) continue;
        const Ref<Engine::Sprite>& icon = m_SwipeCursorIcons[k];
        icon->Object().SetActive(true);
        icon->SetDepth(kSwipeCursorBaseDepth + i);
        icon->Object().SetLocalPosition(m_ReservedSwipePos[k]);
        icon->SetAlpha(kSwipeCursorBaseAlpha + kSwipeCursorAlphaStep * static_cast<float>(i));
    }
}

void UIOPitchingStrikeArea::PlaySwipeActionAnimation(const Vector3& dir) {
    m_IsPlayingSwipeAnimation = true;
    m_IsPlayingSwipeOut = false;
    m_SwipeAnimationTimer = 0;
    // A unit direction to the right gives (80, 0, 0) with the default width.
    // SetSwipeCursorPosition scales it once more by the swipe sensitivity.
    m_SwipeAnimationTarget = dir * m_SwipeAnimationWidth;
    SetDisplaySwipeCursor(true);
    // Captured by value, so a later swipe that changes the member does not redirect a tween
    // already running.
    const Vector3 target = m_SwipeAnimationTarget;
    Engine::Tweens::Progress(Bind(this,
                                  [this, target](float v) {
                                      // The start is read afresh at each step, so the trail
                                      // follows the ball icon if it moves. OnUpdate adds points
                                      // along the same path by its own timer.
                                      const Vector3 from =
                                          m_PitchingBallIcon ? m_PitchingBallIcon->Object().LocalPosition() : Vector3();
                                      SetSwipeCursorPosition(Vector3::Lerp(from, target, v));
                                  }),
                             m_AnimationTime)
        .SetTarget(this)
        .OnComplete(Bind(this, [this] {
            // A second run of the same length lets the trail stand before it goes.
            Engine::Tweens::Progress([](float) {}, m_AnimationTime).SetTarget(this).OnComplete(Bind(this, [this] {
                SetDisplaySwipeCursor(false);
            }));
        }));
}

void UIOPitchingStrikeArea::OnUpdate() {
    if (!m_IsPlayingSwipeAnimation || m_IsPlayingSwipeOut) return;
    m_SwipeAnimationTimer += TimeManager::IsValid() ? TimeManager::I()->DeltaTime3D() : Time::Delta();
    const float u = Math::InverseLerp(0, m_AnimationTime, m_SwipeAnimationTimer);
    const Vector3 from = m_PitchingBallIcon ? m_PitchingBallIcon->Object().LocalPosition() : Vector3();
    // The point is added before the time check, so the frame that completes the run still
    // contributes one. With a time of 0.2, a timer of 0.05 gives u = 0.25, a quarter of the way to
    // the target.
    SetSwipeCursorPosition(Vector3::Lerp(from, m_SwipeAnimationTarget, u));
    if (m_SwipeAnimationTimer >= m_AnimationTime) {
        // Stops this method from adding points until PlaySwipeActionAnimation clears the flag
        // again; hiding the trail is left to the tween's completion.
        m_IsPlayingSwipeOut = true;
        m_SwipeAnimationTimer = 0;
    }
}

}  // namespace Korvex
