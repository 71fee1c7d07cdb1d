/*
 * Turns a drag into a pitch type, read from its angle, and a power grade, read from its length.
 * OnTouchDown puts the cursor at the stick's centre, sends the aim to MitManager and opens the
 * drag; OnTouch then feeds SetToggleFromDirection, which stores the direction and reports the
 * matching pitch to the shot manager. A skill-use event takes the same path. ExecAction hands over
 * the stored pitch and starts the delivery, with Up, a straight, as the choice when no drag has
 * set one.
 */
#include "src/match/input/pitching/parts/UIPitcherTouchStrikeArea.h"

#include <cmath>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/input/VirtualStick.h"
#include "src/match/input/ZereController.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(UIPitcherTouchStrikeArea)

namespace {

/// Squared drag lengths of the power grades 3, 2 and 1: about 249, 200 and 100 units.
constexpr float kLevel3 = 62001;
constexpr float kLevel2 = 40000;
constexpr float kLevel1 = 10000;

}  // namespace

bool UIPitcherTouchStrikeArea::TouchEnable() const {
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    return m_TouchEnable && cameras && cameras->Current() == InGameCameraController::CameraViewType::PitcherSub;
}

void UIPitcherTouchStrikeArea::OnStarted() {
    SetUseTouchpad(true);
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // The pitcher is looked up once and kept for ExecAction. It stays null when no character
    // manager exists, and ExecAction then starts no delivery.
    m_Pitcher = characters ? characters->CurrentPitcherController().As<PitcherControllerSkelton>() : nullptr;
    m_MySprite = GetComponent<Engine::Sprite>();
}

void UIPitcherTouchStrikeArea::OnEnableTouchpad() {
    // The IsSubscribed test guards against adding the handler a second time, which would run
    // SetToggleFromDirection twice for one event.
    if (IsUserTouchpad() && !IsSubscribed()) {
        ZereController::onZereSkillUseE().Add(this, &UIPitcherTouchStrikeArea::OnSkillUse);
    }
    TouchpadListener::OnEnableTouchpad();
}

void UIPitcherTouchStrikeArea::OnDisableTouchpad() {
    if (IsUserTouchpad() && IsSubscribed()) {
        ZereController::onZereSkillUseE().Remove(this, &UIPitcherTouchStrikeArea::OnSkillUse);
    }
    TouchpadListener::OnDisableTouchpad();
}

void UIPitcherTouchStrikeArea::OnTouchDown(Vector2 pos) {
    if (m_TouchEnable) {
        if (m_Cursor) {
            m_Cursor->SetActive(true);
            const Ref<ZereController> pad = m_Zere;
            if (pad && pad->virtualStick) {
                const Vector2 centre = pad->virtualStick->Center();
                m_Cursor->SetLocalPosition(Vector3(centre.x, centre.y, 0));
            }
        }
        // The aim is sent twice: unmirrored for the position rate and with x mirrored for the
        // impact point. This follows the cursor move because GetAreaCursorRate reads the cursor's
        // position.
        if (const Ref<MitManager> mit = MitManager::I()) {
            mit->SetPitchingMitPositionRate(GetAreaCursorRate(false));
            mit->UpdateImpactPosition(GetAreaCursorRate(true));
        }
        m_PowerLevel = 0;
        m_PlayTouch = true;
    }
    TouchpadListener::OnTouchDown(pos);
}

void UIPitcherTouchStrikeArea::OnTouch(Vector2 pos) {
    if (m_PlayTouch) SetToggleFromDirection(pos);
    TouchpadListener::OnTouch(pos);
}

void UIPitcherTouchStrikeArea::OnTouchUp(Vector2 pos) {
    TouchpadListener::OnTouchUp(pos);
}

int UIPitcherTouchStrikeArea::GetToggleLevel(const Vector2& v) {
    const float s = v.SqrLength();
    // The top grade includes its bound while the lower two exclude theirs: a drag of exactly 200
    // units has a square of 40000, fails the second test and gets grade 1.
    if (s >= kLevel3) return 3;
    if (s > kLevel2) return 2;
    if (s > kLevel1) return 1;
    return 0;
}

PitchType UIPitcherTouchStrikeArea::ConvertCourseToPitch(CourseDirection direction) {
    switch (direction) {
        case CourseDirection::Up: return PitchType::Straight;
        case CourseDirection::Right: return PitchType::Shoot;
        case CourseDirection::Left: return PitchType::Slider;
        case CourseDirection::Down: return PitchType::Fork;
        case CourseDirection::DownLeft: return PitchType::Curve;
        case CourseDirection::DownRight: return PitchType::Sinker;
        default: return PitchType::NUM;
    }
}

void UIPitcherTouchStrikeArea::SetToggleFromDirection(const Vector2& v) {
    const int level = GetToggleLevel(v);
    // Power and direction have separate thresholds. With the default limit of 120, a drag of 110
    // units is graded 1 (12100 is over 10000) yet leaves the direction alone, as 12100 is under
    // 14400.
    if (level == 0) {
        if (m_CourseName) m_CourseName->SetText("");
    } else if (v.SqrLength() > m_SwipePowerLowLimit * m_SwipePowerLowLimit) {
        float a = std::atan2(v.y, v.x) * Math::Rad2Deg;
        if (a < 0) a += 360;
        CourseDirection direction = CourseDirection::Right;
        // Up takes a 135-degree sector and the other directions 45 degrees each. Right is the
        // starting value because its sector straddles 0 and matches none of the ranges. A drag of
        // (-100, -100) gives -135, becomes 225 and picks DownLeft, a curve.
        if (a >= 22.5F && a < 157.5F) {
            direction = CourseDirection::Up;
        } else if (a >= 157.5F && a < 202.5F) {
            direction = CourseDirection::Left;
        } else if (a >= 202.5F && a < 247.5F) {
            direction = CourseDirection::DownLeft;
        } else if (a >= 247.5F && a < 292.5F) {
            direction = CourseDirection::Down;
        } else if (a >= 292.5F && a < 337.5F) {
            direction = CourseDirection::DownRight;
        }
        SetToggle(direction, false);
        if (const Ref<InGameBallShotManager> shot = InGameBallShotManager::I()) {
            shot->SetCurrentSelectPitchType(ConvertCourseToPitch(direction));
        }
    }
    m_PowerLevel = level;
}

void UIPitcherTouchStrikeArea::SetToggle(CourseDirection dir, bool /*toggleon*/) {
    m_ToggleOnDirection = dir;
}

Vector2 UIPitcherTouchStrikeArea::GetAreaCursorRate(bool xReverse) const {
    const Ref<MitManager> mit = MitManager::I();
    if (!mit || !m_Cursor) return Vector2(0.5F, 0.5F);
    const Rect zone = mit->GetStirkezoneRect(0, 0);
    const Vector3 cursor = m_Cursor->Position();
    const Vector3 area = Object().Position();
    const float dx = cursor.x - area.x;
    const float dy = cursor.y - area.y;
    // A cursor a quarter of the zone's width right of centre yields x = 0.75, or 0.25 when
    // mirrored. Nothing is clamped, so a cursor outside the zone gives values below 0 or above 1.
    return Vector2((xReverse ? -dx : dx) / zone.width + 0.5F, dy / zone.height + 0.5F);
}

Rect UIPitcherTouchStrikeArea::GetAreaRect() const {
    const Vector3 centre = Object().Position();
    Rect rect(0, 0, m_MySprite ? static_cast<float>(m_MySprite->Width()) : 0,
              m_MySprite ? static_cast<float>(m_MySprite->Height()) : 0);
    rect.SetCenter(Vector2(centre.x, centre.y));
    return rect;
}

void UIPitcherTouchStrikeArea::ExecAction() {
    if (const Ref<InGameBallShotManager> shot = InGameBallShotManager::I()) {
        shot->SetCurrentSelectPitchType(ToggleOnPitchType());
    }
    if (m_Pitcher) m_Pitcher->BeginPitching();
}

// The chosen direction survives a reset; only the grade and the text are cleared.
void UIPitcherTouchStrikeArea::Reset() {
    m_PowerLevel = 0;
    if (m_CourseName) m_CourseName->SetText("");
}

}  // namespace Korvex
