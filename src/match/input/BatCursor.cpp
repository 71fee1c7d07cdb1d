/*
 * Draws the bat cursor over the strike area, measures it against the ball and draws the predicted
 * path of a bunt. `CursorPosition`, in the strike area's own units from its centre, is the shared
 * state: input sets it through a clamp, auto-aim pulls it along in `OnUpdate`, and `PlaceCursor`
 * carries it to the scene. The bunt flag in the game settings is read anew at each use and decides
 * which sprite and box collider count. `Setup` has to come first, as it reads the tables and finds
 * the colliders. `DecideCore` freezes the choice of core until `ResetCore`.
 */
#include "src/match/input/BatCursor.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/widgets/Sprite.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(BattingPredictionPath, BatCursor)
REGISTER_AS(BatCursor::BatCoreData, "BatCursor.BatCoreData")

namespace {

using ExtensionMethod::SetActive;

using Config = ConfigInfo::ConfigParameter;

constexpr int kUiLayer = 9;
/// How far the ray from the batting camera looks for the strike zone.
constexpr float kRealCursorReach = 10000;

// The share is clamped, so a value from outside the range takes the nearer end and is not
// extrapolated.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0F, 1.0F);
}

// Null while there is no game manager, so callers need a fallback for missing settings.
std::shared_ptr<InGameSettings> Settings() {
    return InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
}

bool IsPowerfulMode() {
    const auto settings = Settings();
    return settings && settings->PowerfulMode;
}

void SetSprite(const Ref<Engine::Sprite>& sprite, const char* name) {
    // The names are compared first because `UpdateBat` comes here on each update, while the sprite
    // changes just when the lock does.
    if (sprite && sprite->SpriteName() != name) sprite->SetSpriteName(name);
}

Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

// The bunt path.

void BattingPredictionPath::Setup() {
    SetNodeCount(m_NodeCount);
    if (m_EndPointMark) m_EndPointMark->SetActive(false);
}

void BattingPredictionPath::SetNodeCount(int count) {
    // `UpdateBuntPath` calls this on each redraw; an unchanged count leaves the line alone.
    if (count == m_CurrentNodeCount) return;
    if (m_LineRenderer) m_LineRenderer->SetPositionCount(count);
    m_CurrentNodeCount = count;
}

void BattingPredictionPath::SetPosition(int index, Vector3 point) {
    // An index outside the line's present count is dropped, so the count has to be set before the
    // points.
    if (m_LineRenderer && index >= 0 && index < m_LineRenderer->PositionCount()) {
        m_LineRenderer->SetPosition(index, point);
    }
}

void BattingPredictionPath::SetEndPosition(Vector3 point) {
    if (!m_EndPointMark) return;
    m_EndPointMark->SetActive(false);
    // The mark keeps the point's x and z but lies slightly above y = 0, the height at which the
    // path comes down.
    m_EndPointMark->SetPosition({point.x, 0.01F, point.z});
}

// The bat cursor.

float BatCursor::Width() const {
    // Zero without a strike area; `BatAngle` tests for this before it divides.
    return m_StrikeArea ? static_cast<float>(m_StrikeArea->Width()) : 0.0F;
}
float BatCursor::Height() const {
    return m_StrikeArea ? static_cast<float>(m_StrikeArea->Height()) : 0.0F;
}

bool BatCursor::IsBunt() {
    const auto settings = Settings();
    return settings && settings->BuntMode;
}

Ref<Engine::BoxCollider2D> BatCursor::BatBuntCollider() {
    // Looked up on first need and then kept. `MyBatCoreCollider` is const, so it repeats the
    // lookup without storing the result.
    if (!m_BatBuntCollider && m_MyBatSprite)
        m_BatBuntCollider = m_MyBatSprite->Object().GetComponent<Engine::BoxCollider2D>();
    return m_BatBuntCollider;
}

Ref<Engine::BoxCollider2D> BatCursor::MyBatCoreCollider() const {
    if (IsBunt()) {
        return m_BatBuntCollider ? m_BatBuntCollider
               : m_MyBatSprite   ? m_MyBatSprite->Object().GetComponent<Engine::BoxCollider2D>()
                                 : nullptr;
    }
    // Outside bunt mode this is the box that `UpdateCore` chose last, and null until it has run
    // with a core present.
    return m_BatCoreCollider;
}

// The box's size in world units: 40 by 20 under a scale of 0.5 gives 20 by 10. A mirrored scale
// makes a side negative, so users that need a length take its absolute value.
Vector2 BatCursor::MyBatCoreSize() const {
    const Ref<Engine::BoxCollider2D> collider = MyBatCoreCollider();
    if (!collider) return {};
    const Vector3 scale = collider->Object().WorldScale();
    return {collider->Size().x * scale.x, collider->Size().y * scale.y};
}

Vector2 BatCursor::InternalMyBatCoreSize() const {
    if (!m_InternalMyBatCoreCollider) return {};
    const Vector3 scale = m_InternalMyBatCoreCollider->Object().WorldScale();
    return {m_InternalMyBatCoreCollider->Size().x * scale.x, m_InternalMyBatCoreCollider->Size().y * scale.y};
}

// The way still to go to the auto-aim target, turned from the cursor's units into world units. The
// x scale serves both axes, which requires an evenly scaled target. Zero while no auto-aim is
// valid.
Vector2 BatCursor::AutoAimAdjustAddPos() const {
    if (!m_ValidAutoAim || !m_ManualTarget) return {};
    return (m_AutoAimTargetPos - CursorPosition) * m_ManualTarget->WorldScale().x;
}

// Sizes a core by its height and keeps the proportions measured in `Setup`. With an aspect of 2
// and factors of 0.9, a height of 30 gives a sprite of 60 by 30 and a box of 54 by 27. Sprite
// sizes are whole numbers, so they are rounded; the box is not.
void BatCursor::SizeCore(BatCoreData& core, float size) {
    if (core.SprCore) {
        core.SprCore->SetSize(static_cast<int>(std::lround(core.CoreBoxAspect * size)),
                              static_cast<int>(std::lround(size)));
    }
    if (core.ColliderBox) {
        core.ColliderBox->SetSize({core.CoreBoxAspect * size * core.ColliderBoxAjustX, core.ColliderBoxAjustY * size});
    }
}

void BatCursor::Setup() {
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
        m_ConfigMeat2ValueTable = data->GetConfig(Config::MeatLevel2Value);
        m_ConfigPowerfulMeat2ValueTable = data->GetConfig(Config::PowerfulMeatLevel2Value);
        if (const GameParameterConfigData* probes = data->GetGameParameterConfigData(Config::BatCursor_AngleProbe)) {
            m_CursorAngleProbes = {probes->param1, probes->param2, probes->param3, probes->param4};
        }
        const std::vector<float>& meet = data->GetConfig(Config::Batting_MeetSize_Settings);
        // A shorter list leaves both heights at their earlier values.
        if (meet.size() >= 2) {
            m_NormalMeetHeight = meet[0];
            m_PowerfulMeetHeight = meet[1];
        }
        m_ConfigAutoAimSettings = data->GetGameParameterConfigData(Config::Batting_AutoAimSettings);
    }
    if (m_BuntArrowCursor) {
        m_BuntArrowCursor->SetActive(false);
        m_BuntArrowCursor->SetLayer(kUiLayer);
    }
    if (m_MeatCursorAjustZTarget) {
        const Vector3 local = m_MeatCursorAjustZTarget->LocalPosition();
        m_MeatCursorAjustZTarget->SetLocalPosition({local.x, local.y, m_MeatCursorZ});
    }
    if (m_InternalMyBatSprite) {
        m_InternalMyBatCoreCollider = m_InternalMyBatSprite->Object().GetComponent<Engine::BoxCollider2D>();
        m_InternalMyBatSprite->Object().SetActive(false);
    }
    for (BatCoreData& core : m_CoreDatas) {
        if (!core.Root) continue;
        core.SprCore = core.Root->GetComponent<Engine::Sprite>();
        core.ColliderBox = core.Root->GetComponent<Engine::BoxCollider2D>();
        core.ColliderShape = core.Root->GetComponent<Engine::PolygonCollider2D>();
        // A sprite without an area would divide by zero, so such a core keeps the factors it had.
        if (core.SprCore && core.SprCore->Width() > 0 && core.SprCore->Height() > 0) {
            const float width = static_cast<float>(core.SprCore->Width());
            const float height = static_cast<float>(core.SprCore->Height());
            core.CoreBoxAspect = width / height;
            if (core.ColliderBox) {
                // The box's share of the sprite: 54 over 60 gives 0.9. It has to be measured
                // before `SizeCore` changes either of them, which is why the sizing follows after
                // this loop.
                core.ColliderBoxAjustX = core.ColliderBox->Size().x / width;
                core.ColliderBoxAjustY = core.ColliderBox->Size().y / height;
            }
        }
    }
    if (m_CoreDatas.size() > 0) SizeCore(m_CoreDatas[0], m_NormalMeetHeight);
    if (m_CoreDatas.size() > 1) SizeCore(m_CoreDatas[1], m_PowerfulMeetHeight);
    // Clearing the manual lock hands the decision back to `MitManager` in `CheckLock`.
    m_UseManualLock = false;
    m_IsManualLock = false;
    Draw();
}

// A request to show turns into hiding while swing control is disabled, so callers need not check
// that setting themselves.
void BatCursor::Show() {
    const auto settings = Settings();
    if (settings && settings->IsDisabledSwingControl) {
        KuiObject::Hide();
    } else {
        KuiObject::Show();
    }
}

// `UpdateBat` comes before `SwitchColliders` because it may pick another core, whose collider is
// then the one to enable or disable. Once the core is decided the first step is left out, and the
// rest still follows the cursor.
void BatCursor::Draw() {
    if (!m_IsDecisionCore) UpdateBat();
    UpdateBuntArrow();
    PlaceCursor();
    SwitchColliders();
}

void BatCursor::OnUpdate() {
    const Ref<InGameCameraController> camera =
        InGameCameraController::IsValid() ? InGameCameraController::I() : nullptr;
    // While the fly camera is on, the cursor, its core and the arrow all stay as they were.
    if (camera && camera->IsCurrentFly()) return;
    if (!m_IsDecisionCore) {
        UpdateBat();
        SwitchColliders();
    }
    UpdateBuntArrow();
    const Vector2 adjust = AutoAimAdjustAddPos();
    if (m_ValidAutoAim && (adjust.x != 0 || adjust.y != 0)) {
        // Half of the remaining way per update: from 0 towards 16 the cursor goes to 8, 12, 14.
        // The pace therefore follows the number of updates and not the time passed.
        CursorPosition = CursorPosition + (m_AutoAimTargetPos - CursorPosition) * 0.5F;
    }
    PlaceCursor();
}

void BatCursor::UpdateBat() {
    if (IsBunt()) {
        SetActive(m_NormalCore, false);
        SetActive(m_PowerfulCore, false);
        // The sprite component is switched, not its object, because the bunt collider sits on the
        // same object and `SwitchColliders` controls it separately.
        if (m_MyBatSprite) m_MyBatSprite->SetEnabled(true);
    } else {
        UpdateCore();
        if (m_MyBatSprite) m_MyBatSprite->SetEnabled(false);
    }
    const bool locked = CheckLock();
    SetSprite(m_NormalCore, locked ? SprName_NormalCore_Lock : SprName_NormalCore_Normal);
    SetSprite(m_PowerfulCore, locked ? SprName_FullCore_Lock : SprName_FullCore_Normal);
}

void BatCursor::UpdateCore() {
    const bool powerful = IsPowerfulMode();
    m_CurrentCore = powerful ? m_PowerfulCore : m_NormalCore;
    const Ref<Engine::Sprite> other = powerful ? m_NormalCore : m_PowerfulCore;
    if (!m_CurrentCore) return;
    m_BatCoreCollider = m_CurrentCore->Object().GetComponent<Engine::BoxCollider2D>();
    const Ref<BatterControllerSkelton> batter = CurrentPlayers::Batter<BatterControllerSkelton>();
    if (batter && batter->MyData()) {
        const float scale = GetMeetSize(static_cast<float>(batter->MyData()->Meet()), powerful);
        // The scale starts from `m_BaseScale` and not from the present scale; otherwise repeated
        // updates would multiply up.
        m_CurrentCore->Object().SetLocalScale(m_BaseScale * scale);
    }
    SetActive(m_CurrentCore, true);
    SetActive(other, false);
    // Puts the inner box back on the drawn core, from where `GetBallIconSubRate` may have moved
    // it.
    if (m_InternalMyBatCoreCollider)
        m_InternalMyBatCoreCollider->Object().SetPosition(m_CurrentCore->Object().Position());
}

// The table holds the lower and upper meet value and the scale at each of them. With {0, 100, 0.8,
// 1.2} a meet of 75 gives 0.8 + 0.4 * 0.75 = 1.1. Values outside are held at the ends, equal
// bounds give the first scale, and a table of fewer than four numbers gives 1.
float BatCursor::GetMeetSize(float meet, bool powerful) const {
    const std::vector<float>& t = powerful ? m_ConfigPowerfulMeat2ValueTable : m_ConfigMeat2ValueTable;
    if (t.size() < 4) return 1;
    const float f = t[0] == t[1] ? 0.0F : std::clamp((meet - t[0]) / (t[1] - t[0]), 0.0F, 1.0F);
    return t[2] + (t[3] - t[2]) * f;
}

// Blends four corner angles by the cursor's place in the strike area; the probes are top left,
// bottom left, top right and bottom right. With {10, 0, 20, 4} and the cursor in the centre, top
// is 15, bottom is 2 and the angle is 8.5. For a left-handed batter the sides are swapped and the
// signs turned, which gives -8.5 there.
float BatCursor::BatAngle() const {
    const Ref<BatterControllerSkelton> batter = CurrentPlayers::Batter<BatterControllerSkelton>();
    if (m_CursorAngleProbes.size() < 4 || !batter || !m_ManualTarget) return 0;
    const std::vector<float>& p = m_CursorAngleProbes;
    const Vector3 local = m_ManualTarget->LocalPosition();
    const float a = Width() > 0 ? (local.x + Width() / 2) / Width() : 0.0F;
    const float b = Height() > 0 ? (local.y + Height() / 2) / Height() : 0.0F;
    float top = Lerp(p[0], p[2], a);
    float bottom = Lerp(p[1], p[3], a);
    if (batter->CurrentBattingHands() == Baseball::Hand::LEFT) {
        top = Lerp(-p[2], -p[0], a);
        bottom = Lerp(-p[3], -p[1], a);
    }
    return Lerp(bottom, top, b);
}

void BatCursor::PlaceCursor() {
    if (m_StrikeArea) Object().SetPosition(m_StrikeArea->Object().Position());
    if (!m_ManualTarget) return;
    if (IsBunt()) {
        // A bunt moves the bat up and down only, so x stays at 0 and the bat is kept level,
        // whatever x `CursorPosition` holds.
        m_ManualTarget->SetLocalPosition({0, CursorPosition.y, 0});
        m_ManualTarget->SetLocalEulerAngles({0, 0, 0});
    } else {
        m_ManualTarget->SetLocalPosition({CursorPosition.x, CursorPosition.y, 0});
        // `BatAngle` reads the target's local position, so the position has to be set before the
        // angle.
        m_ManualTarget->SetLocalEulerAngles({0, 0, BatAngle()});
    }
}

void BatCursor::UpdateBuntArrow() {
    if (!m_BuntArrowCursor) return;
    if (IsBunt() && InGameManager::IsValid() && InGameExtension::IsBatting(InGameManager::Phase())) {
        m_BuntArrowCursor->SetActive(true);
        if (m_PowerfulCore) m_BuntArrowCursor->SetPosition(m_PowerfulCore->Object().Position() + Vector3(0, 0, 0.08F));
        // `IsBunt` is true only when there are settings, which is why they are used here without
        // another test.
        m_BuntArrowCursor->SetLocalEulerAngles({0, Settings()->BuntDirection, 0});
    } else {
        m_BuntArrowCursor->SetActive(false);
    }
}

// Enables one of the two boxes and disables the other, so the mode not in use takes no part in
// physics queries.
void BatCursor::SwitchColliders() {
    const bool bunt = IsBunt();
    if (const Ref<Engine::BoxCollider2D> buntCollider = BatBuntCollider()) buntCollider->SetEnabled(bunt);
    if (m_BatCoreCollider) m_BatCoreCollider->SetEnabled(!bunt);
}

Vector2 BatCursor::Clamp(Vector2 pos) const {
    return {std::clamp(pos.x, -HalfWidth(), HalfWidth()), std::clamp(pos.y, -HalfHeight(), HalfHeight())};
}

// Every position set from outside passes this clamp, and the redraw follows at once without
// waiting for the next update.
void BatCursor::SetCursorPosition(Vector2 pos) {
    CursorPosition = Clamp(pos);
    Draw();
}

// Rates count from the centre: 0 is the middle, 1 and -1 are the edges, and anything beyond is
// held at the edge.
void BatCursor::SetCursorPosition(float xRate, float yRate) {
    SetCursorPosition({HalfWidth() * xRate, HalfHeight() * yRate});
}

Vector2 BatCursor::GetInternalCursorPosition() const {
    const Vector2 internal =
        m_InternalMyBatCoreCollider ? XY(m_InternalMyBatCoreCollider->Object().Position()) : Vector2();
    return internal + CursorPosition;
}

Vector3 BatCursor::GetWorldPositionFromRate(float xRate, float yRate) const {
    const Ref<MitManager> mit = MitManager::I();
    const Vector3 zone = mit && mit->Strikezone() ? mit->Strikezone()->Position() : Vector3();
    const Vector2 offset = Clamp({HalfWidth() * xRate, HalfHeight() * yRate});
    // The scale is applied to the sum, so the zone's position is multiplied as well as the offset.
    // Without a zone the offset counts from the origin.
    return (zone + Vector3(offset.x, offset.y, 0)) * Object().WorldScale().x;
}

void BatCursor::SetHandType(Baseball::Hand hand) {
    if (!m_ReverseTarget) return;
    if (hand == Baseball::Hand::RIGHT) m_ReverseTarget->SetLocalScale({1, 1, 1});
    // Mirrors the bat through a negative x scale. A hand that is neither right nor left leaves the
    // present side.
    if (hand == Baseball::Hand::LEFT) m_ReverseTarget->SetLocalScale({-1, 1, 1});
}

void BatCursor::ResetAutoAim() {
    m_ValidAutoAim = false;
    // With the target on the cursor itself, nothing of the old pull is left over.
    m_AutoAimTargetPos = CursorPosition;
}

void BatCursor::ResetCursorPosition() {
    SetCursorPosition(0.0F, 0.0F);
    // The target moves to the centre too, or a still valid auto-aim would draw the cursor away
    // again on the next update.
    m_AutoAimTargetPos = CursorPosition;
}

void BatCursor::ResetCursorRotation() {
    if (m_ReverseTarget) m_ReverseTarget->SetLocalRotation(Quaternion::Identity);
    if (m_ManualTarget) m_ManualTarget->SetLocalEulerAngles({0, 0, BatAngle()});
}

void BatCursor::ApplyAutoAim(Vector2 targetPos, float r, float /*rate*/) {
    const float scale = m_ManualTarget ? std::abs(m_ManualTarget->WorldScale().x) : 1.0F;
    const Vector2 part = m_ManualTarget ? XY(m_ManualTarget->Position()) : Vector2();
    // The distance is divided by the world scale, so `d`, `r` and the reach are all compared in
    // the cursor's units.
    const Vector2 d = scale > 0 ? (targetPos - part) / scale : Vector2();
    const float reachX = m_ConfigAutoAimSettings ? m_ConfigAutoAimSettings->param1 * Width() : 0.0F;
    const float reachY = m_ConfigAutoAimSettings ? m_ConfigAutoAimSettings->param2 * Height() : 0.0F;
    const float distance = d.SqrLength();
    // The target has to lie outside `r` and inside the diagonal of the two reaches. With reaches
    // of 30 and 40 the limit is 50: for an `r` of 5, a target 20 away is taken, while 3 or 60 away
    // is not. Without settings the reach is 0, so no target qualifies. Squares are compared to
    // spare the root.
    if (r * r < distance && distance < reachX * reachX + reachY * reachY) {
        m_ValidAutoAim = true;
        m_AutoAimTargetPos = CursorPosition + d;
    } else {
        m_ValidAutoAim = false;
        m_AutoAimTargetPos = CursorPosition;
    }
}

// Tells where the ball lies on the bat's core, from -1 to 1 on each axis, and moves the inner box
// so that the ball has the same relative place on it. Zero when the core or the ball's cursor is
// missing.
Vector3 BatCursor::GetBallIconSubRate(Ref<SceneObject> mitCursor) {
    const Ref<Engine::BoxCollider2D> core = MyBatCoreCollider();
    if (!core || !mitCursor) return {};
    const Vector3 corePosition = core->Object().Position();
    const Vector3 v = mitCursor->Position() - corePosition;
    const Vector2 n = Vector2(v.x, v.y).Normalized() * -1.0F;
    const Vector2 to = XY(corePosition);
    // A line one unit long, from the ball's side to the core's centre. If it meets no collider,
    // the inner box returns to the centre and the rate is zero.
    const std::optional<Engine::CastHit2D> hit = Engine::Physics2D::Linecast(to - n, to);
    if (!hit) {
        if (m_InternalMyBatCoreCollider) m_InternalMyBatCoreCollider->Object().SetPosition(corePosition);
        return {};
    }
    const Vector2 s = MyBatCoreSize();
    const float angle = m_ManualTarget ? m_ManualTarget->Rotation().EulerAngles().z : 0.0F;
    // The offset is turned back by the bat's angle, so that it can be measured along the core's
    // own sides.
    const Vector3 rotated = Quaternion::Euler(0, 0, -angle) * v;
    // For a core 20 by 10, a turned offset of (5, 10) gives 0.5 and, after the clamp, 1. A side of
    // zero length gives 0 instead of a division by zero.
    const float rx = s.x != 0 ? std::clamp(rotated.x / (std::abs(s.x) / 2), -1.0F, 1.0F) : 0.0F;
    const float ry = s.y != 0 ? std::clamp(rotated.y / (std::abs(s.y) / 2), -1.0F, 1.0F) : 0.0F;
    const Vector2 h = InternalMyBatCoreSize() / 2;
    const Vector3 ball = mitCursor->Position();
    if (m_InternalMyBatCoreCollider) {
        // With a rate of 0.5 and an inner half width of 4, the box's centre goes 2 to the left of
        // the ball.
        m_InternalMyBatCoreCollider->Object().SetPosition({ball.x - rx * h.x, ball.y - ry * h.y, corePosition.z});
    }
    return {rx, ry, 0};
}

bool BatCursor::Overlap(Ref<Engine::CircleCollider2D> circle) const {
    const Ref<Engine::BoxCollider2D> core = MyBatCoreCollider();
    return core && circle && core->IsTouching(*circle);
}

bool BatCursor::OverlapPoint(Vector2 subPos) const {
    const Ref<Engine::BoxCollider2D> core = MyBatCoreCollider();
    // Taking the remaining auto-aim way off the point has the same effect as testing a core that
    // has already arrived at its target.
    return core && core->OverlapPoint(subPos - AutoAimAdjustAddPos());
}

// Splits the way to the point into its length along the bat and its length across it. For a level
// bat, a point 3 to the left and 4 below gives (3, 4, 0); both are plain distances, so the side is
// not told.
Vector3 BatCursor::GetDistanceFromCenter(Vector3 point) const {
    if (!m_ManualTarget) return {};
    const Vector3 origin = m_ManualTarget->Position();
    const Vector3 projected = origin + Vector3::Project(point - origin, m_ManualTarget->Right());
    return {Vector3::Distance(origin, projected), Vector3::Distance(point, projected), 0};
}

// Carries the cursor from the interface into the match world: its place in the interface camera's
// view becomes a ray through the same place in the batting camera's view, and the result is where
// that ray meets the strike zone's box. A miss and a missing part both give the zero vector.
Vector3 BatCursor::GetRealCursorPosition() const {
    const Ref<Engine::Camera> ui = Engine::Camera::ForLayer(Object().Layer());
    const Ref<InGameCameraController> cameras =
        InGameCameraController::IsValid() ? InGameCameraController::I() : nullptr;
    const Ref<Engine::Camera> batting = cameras ? cameras->BattingMainCamera() : nullptr;
    const Ref<MitManager> mit = MitManager::IsValid() ? MitManager::I() : nullptr;
    const Ref<Engine::BoxCollider> zone = mit ? mit->StrikeZoneCollider() : nullptr;
    if (!ui || !batting || !zone || !m_ManualTarget) return {};
    const Vector3 viewport = ui->WorldToViewportPoint(m_ManualTarget->Position());
    const std::optional<Engine::CastHit> hit = zone->Raycast(batting->ViewportPointToRay(viewport), kRealCursorReach);
    return hit ? hit->point : Vector3();
}

void BatCursor::DecideCore() {
    if (IsBunt()) {
        if (m_MyBatSprite) SetActive(m_MyBatSprite, true);
        SetActive(m_NormalCore, false);
        SetActive(m_PowerfulCore, false);
    } else {
        const bool powerful = IsPowerfulMode();
        m_CurrentCore = powerful ? m_PowerfulCore : m_NormalCore;
        SetActive(m_CurrentCore, true);
        SetActive(powerful ? m_NormalCore : m_PowerfulCore, false);
    }
    // From here on `OnUpdate` leaves core and colliders alone, so a later change of mode does not
    // alter the decided core; the cursor's position is still followed.
    m_IsDecisionCore = true;
}

void BatCursor::ResetCore() {
    m_IsDecisionCore = false;
    // Refreshed at once, since the mode or the batter may have changed while the core was frozen.
    UpdateBat();
}

// The argument is not read; the first core is resized whatever is passed.
void BatCursor::ChangeCore(int /*coreNo*/) {
    // The normal core's box follows its sprite's size.
    if (!m_CoreDatas.empty() && m_CoreDatas[0].SprCore)
        SizeCore(m_CoreDatas[0], static_cast<float>(m_CoreDatas[0].SprCore->Height()));
}

void BatCursor::HidePath() {
    if (m_BuntPath) m_BuntPath->Hide();
}

void BatCursor::UpdateBuntPath() {
    if (!m_BuntPath || m_BuntPathLineNodeCount < 2) return;
    const auto settings = Settings();
    const float angle = (settings ? settings->BuntDirection : 0.0F) * static_cast<float>(M_PI) / 180.0F;
    // A point five units away in the bunt's direction: 0 degrees lies along z, 90 degrees along x.
    const Vector3 far(5 * std::sin(angle), 0, 5 * std::cos(angle));
    Vector3 end = far;
    m_BuntPath->SetNodeCount(m_PathNodeCount);
    const Ref<MitManager> mit = MitManager::I();
    Vector3 start;
    if (mit) {
        // The path starts in the middle of the zone's width at the bat's height, and takes its
        // depth from the zone when there is one.
        start = mit->GetPositionOnStrkeZoneRate({0, mit->GetBatPositionRate().y});
        if (mit->Strikezone()) start.z = mit->Strikezone()->Position().z;
    }
    Vector3 last;
    for (int i = 0; i < m_PathNodeCount; ++i) {
        const float t = static_cast<float>(i) * m_PathNodeLength;
        Vector3 point = Vector3::Lerp(start, far, t);
        // A falling curve over t, held at the ground. With a start height of 1, `m_Up` 0, `m_G` 4
        // and a node length of 0.1, the sixth node has t = 0.5 and a height of 1 - 1 = 0, so the
        // path ends there.
        point.y = std::max(0.0F, start.y + t * m_Up - t * t * m_G);
        m_BuntPath->SetPosition(i, point);
        last = point;
        if (point.y <= 0) {
            end = point;
            break;
        }
    }
    // The landing point, or the far point when the nodes ran out before the path came down.
    m_BuntPath->SetEndPosition(end);
    if (m_BuntArrowCursor) {
        m_BuntArrowCursor->SetPosition(last);
        m_BuntArrowCursor->LookAt(far);
    }
}

bool BatCursor::CheckLock() const {
    // With the manual lock in use its flag decides alone, and `MitManager` is not asked.
    if (m_UseManualLock) return m_IsManualLock;
    const Ref<MitManager> mit = MitManager::I();
    return mit && mit->CheckLockEnable();
}

}  // namespace Korvex
