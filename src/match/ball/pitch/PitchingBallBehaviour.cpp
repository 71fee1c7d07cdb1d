/*
 * Drives the look of the pitched ball and tells how far along its way it is. Starting reads scales
 * and the hide distance from the configuration, and each spawn resets the ball, its trail and its
 * after-images. OnFrame hides a ball that has gone past the impact point, and OnLateFrame places
 * the after-images unless the ball is hidden. The rate methods share RateAtDepth, which measures
 * progress along z, from larger values toward smaller ones.
 */
#include "src/match/ball/pitch/PitchingBallBehaviour.h"

#include <algorithm>
#include <optional>

#include "engine/physics/Body.h"
#include "engine/render/display/Display.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/pitch/PitchingBall.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/ball/shot/ShotManagerServices.h"
#include "src/match/ball/zone/SwingZone.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/presentation/effects/InGameEffect.h"

namespace Korvex {

REGISTER(PitchingBallBehaviour)

namespace {

// False without a manager, so callers then take the pitching side.
bool IsBattingPhase() {
    return InGameManager::I() && InGameManager::IsBattingPhase();
}

bool TryGetImpactPosition(Vector3& impact) {
    const std::optional<Vector3> position = ShotServices::ImpactPosition();
    if (!position) return false;
    // Written only on success; callers must test the result before reading it.
    impact = *position;
    return true;
}

/// The swing zone's position moved by `offset` along z, or nothing without the batting judge.
std::optional<Vector3> SwingZonePoint(bool front, bool back) {
    const Ref<SwingZone> zone = ShotServices::GetSwingZone();
    if (!zone) return std::nullopt;
    Vector3 point = zone->Object().Position();
    // The ball arrives from larger z, so adding moves the point toward the pitcher and subtracting
    // moves it behind the zone.
    if (front) point.z += zone->SwingZoneFore();
    if (back) point.z -= zone->SwingZoneBack();
    return point;
}

}  // namespace

void PitchingBallBehaviour::OnCreated() {
    if (m_NormalPerfectTrailEffect) m_NormalPerfectTrailEffect->SetActive(false);
}

void PitchingBallBehaviour::OnStarted() {
    m_AutoHideLength = 0.75f;
    m_BattingModeScale = Vector3::One;
    m_PitchingModeScale = Vector3::One;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    m_ConfigBattingScale = data ? data->GetGameParameterConfigData(ConfigParameter::BattingPitchBallScale) : nullptr;
    if (const GameParameterConfigData* row = m_ConfigBattingScale) {
        // The first two parameters are percentages: 120 gives a scale of 1.2. Without a row the
        // defaults set above remain.
        m_BattingModeScale = Vector3::One * row->param1 * 0.01f;
        m_PitchingModeScale = Vector3::One * row->param2 * 0.01f;
        m_AutoHideLength = row->param3;
    }
    HideTrailBalls();
    m_TrailPos = {Vector3::Zero, Vector3::Zero};
    // The template's trail is not used: spawning makes the ball its own.
    m_NormalPerfectTrailEffect = nullptr;
    BallBehaviour::OnStarted();
}

bool PitchingBallBehaviour::IsExternalManagement() const {
    // A body that is not kinematic is moved by physics, so MovePosition and the hiding in OnFrame
    // leave such a ball alone.
    return m_Rigidbody && !m_Rigidbody->IsKinematic();
}

void PitchingBallBehaviour::SetPosition(const Vector3& pos) {
    Object().SetPosition(pos);
}

void PitchingBallBehaviour::MovePosition(const Vector3& pos) {
    if (IsExternalManagement()) return;
    // Taken before the move, while the old position is still readable. It is the displacement of
    // one call, not a speed per second.
    m_Velocity = pos - Object().Position();
    if (m_Rigidbody) {
        m_Rigidbody->MovePosition(pos);
    } else {
        Object().SetPosition(pos);
    }
}

void PitchingBallBehaviour::OnShot(PitchingTimingResult timingResult) {
    if (m_NormalPerfectTrailEffect)
        m_NormalPerfectTrailEffect->SetActive(timingResult == PitchingTimingResult::Perfect);
    ShowShadow();
}

// Gives whole turns per loop of PlayRotation, as Euler axes. An unlisted speed gives no turn, and
// an unlisted direction turns about negative x.
Vector3 PitchingBallBehaviour::RotationAmount(PitchBallRotationDirectionType direction,
                                              PitchBallRotationSpeedType speed) {
    float c = 0.0f;
    switch (speed) {
        case PitchBallRotationSpeedType::Slow: c = 3.0f; break;
        case PitchBallRotationSpeedType::Normal: c = 6.0f; break;
        case PitchBallRotationSpeedType::High: c = 9.0f; break;
        case PitchBallRotationSpeedType::VeryHigh: c = 12.0f; break;
        default: c = 0.0f; break;
    }
    switch (direction) {
        case PitchBallRotationDirectionType::Right: return {0.0f, c, 0.0f};
        case PitchBallRotationDirectionType::Down: return {c, 0.0f, 0.0f};
        case PitchBallRotationDirectionType::Left: return {0.0f, -c, 0.0f};
        default: return {-c, 0.0f, 0.0f};
    }
}

void PitchingBallBehaviour::PlayRotation(PitchBallRotationDirectionType direction, PitchBallRotationSpeedType speed) {
    const Ref<Engine::SceneObject> self(&Object());
    // The running spin is ended first, or the old and new ones would turn the ball together.
    Engine::Tweens::KillId(ROTATE_TWEEN_ID);
    // One loop lasts half a second: Slow is 3 turns or 1080 degrees per loop, thus 6 turns a
    // second. Linear easing with incremental, endless loops keeps the spin even from one loop to
    // the next.
    Engine::Tweens::LocalRotateBy(self, RotationAmount(direction, speed) * 360.0f, 0.5f)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Incremental)
        .SetId(ROTATE_TWEEN_ID);
}

float PitchingBallBehaviour::GetLengthRateOnPath(const Vector3& basePoint) const {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const Ref<SceneObject> pitched = shots ? shots->Ball() : nullptr;
    if (!pitched) return 0.0f;
    // The additional z is subtracted, so a positive value rates the ball as if it were already
    // that much farther along.
    return RateAtDepth(pitched->Position().z - shots->PredictionSwingTimingBallPositionAditionalZ(), basePoint);
}

float PitchingBallBehaviour::RateAtDepth(float z, const Vector3& basePoint) const {
    // With the spawn at z 17, the base at 1 and the ball at 5, the rate is 1 - 4/16 = 0.75. At the
    // base or beyond it is 1, and a ball behind the spawn is clamped to 0.
    if (z - basePoint.z > 0.0f) return Math::Clamp01(1.0f - (z - basePoint.z) / (m_SpawnPoint.z - basePoint.z));
    return 1.0f;
}

float PitchingBallBehaviour::GetRestLengthRate() const {
    const std::optional<Vector3> point = SwingZonePoint(false, false);
    return point ? GetLengthRateOnPath(*point) : 0.0f;
}

// The base is the pitch's own point some seconds ahead, not a fixed place, so it is looked up anew
// on each call.
float PitchingBallBehaviour::GetLengthRateToPointAhead(float seconds) const {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const Ref<SceneObject> pitched = shots ? shots->Ball() : nullptr;
    return pitched ? RateAtDepth(shots->PitchPointAhead(0.0f).z, shots->PitchPointAhead(seconds)) : 0.0f;
}

// Measures to the front edge of the zone, which the ball meets first, so with a positive fore
// depth this rate reaches 1 before the one for the zone's position.
float PitchingBallBehaviour::GetEarliestTimingRate() const {
    const std::optional<Vector3> point = SwingZonePoint(true, false);
    return point ? GetLengthRateOnPath(*point) : 0.0f;
}

// Measures to the back edge, so with a positive back depth this rate reaches 1 last.
float PitchingBallBehaviour::GetLatestTimingRate() const {
    const std::optional<Vector3> point = SwingZonePoint(false, true);
    return point ? GetLengthRateOnPath(*point) : 0.0f;
}

bool PitchingBallBehaviour::IsEnabledBallAnimation(float, float& animt) const {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    // The rate is handed out even when the result is false; zero means there is nothing to
    // animate.
    animt = shots ? shots->GetAnimationRate() : 0.0f;
    return animt > 0.0f;
}

void PitchingBallBehaviour::LoadTrailEffect() {
    // One trail is kept for the ball's lifetime and reused by later spawns. When the effects are
    // not available yet, the next spawn tries again.
    if (m_NormalPerfectTrailEffect) return;
    const Ref<InGameEffect> effects = InGameEffect::I();
    if (!effects) return;
    if (const Ref<Engine::SceneObject> trail =
            effects->InstantiateEffect(InGameEffect::EffectType::PitchingTrail, Ref<Engine::SceneObject>(Object()))) {
        m_NormalPerfectTrailEffect = trail;
    }
}

Vector3 PitchingBallBehaviour::PhaseScale() const {
    return IsBattingPhase() ? m_BattingModeScale : m_PitchingModeScale;
}

void PitchingBallBehaviour::HideTrailBalls() {
    for (const Ref<Engine::SceneObject>& model : m_TrailEffectBallModels)
        if (model) model->SetActive(false);
}

void PitchingBallBehaviour::OnSpawn() {
    LoadTrailEffect();
    HideTrailBalls();
    // The scale is chosen here and on attaching, so a later change of phase does not resize the
    // ball by itself.
    Object().SetLocalScale(PhaseScale());
    LoadTrailEffect();
    if (m_NormalPerfectTrailEffect) m_NormalPerfectTrailEffect->SetActive(false);
    m_TrailBallCount = 0;
    m_TrailPosCurrent = 0;
    m_Velocity = Vector3::Zero;
    HideShadow();
}

void PitchingBallBehaviour::AttachOtherTransform(Ref<Engine::SceneObject> tr) {
    if (tr) {
        Object().SetParent(tr, Engine::Keep::LocalValues);
        Object().SetLocalPosition(Vector3::Zero);
        Object().SetLocalRotation(Quaternion::Identity);
        // The scale is set again after parenting, because it is local to the new parent. With no
        // parent given, only the shadow is hidden and the ball stays where it is attached.
        Object().SetLocalScale(PhaseScale());
    }
    HideShadow();
}

void PitchingBallBehaviour::OnFrame() {
    Vector3 impact;
    const bool knowsImpact = TryGetImpactPosition(impact);
    // With the impact at z 0.5 and a hide length of 0.75, the ball counts as past below -0.25. An
    // unknown impact never counts as past.
    const bool isPast = knowsImpact && Object().Position().z < impact.z - m_AutoHideLength;
    if (!IsExternalManagement()) {
        if (IsBattingPhase() && isPast) {
            if (m_MyRenderer) m_MyRenderer->SetEnabled(false);
            if (m_MyShadow) m_MyShadow->SetActive(false);
            HideTrailBalls();
        } else if (m_MyRenderer) {
            // Runs on every frame that does not hide the ball, so a renderer switched off
            // elsewhere comes back on. This also restores the ball after a hidden pitch.
            m_MyRenderer->SetEnabled(true);
        }
    }
    if (isPast && m_NormalPerfectTrailEffect) m_NormalPerfectTrailEffect->SetActive(false);
}

void PitchingBallBehaviour::OnLateFrame() {
    if (!m_TrailUpdating) return;
    if (m_NormalPerfectTrailEffect && m_NormalPerfectTrailEffect->ActiveSelf()) {
        m_NormalPerfectTrailEffect->SetEulerAngles(m_Velocity);
    }
    // OnFrame has hidden the after-images along with the ball; going on would switch them back on.
    if (m_MyRenderer && !m_MyRenderer->IsEnabled()) return;
    const int count = std::min(TrailBallMax, static_cast<int>(m_TrailEffectBallModels.size()));
    // The after-images only change the picture: with no display they are shown where they start and left there, and
    // the ball's last positions, which only they follow, are not kept.
    if (Engine::Display::Kind() == Engine::DisplayKind::None) {
        std::optional<Vector3> p;
        for (int i = 0; i < count; ++i) {
            const Ref<Engine::SceneObject>& model = m_TrailEffectBallModels[i];
            if (!model || model->ActiveSelf()) continue;
            if (!p) p = Object().Position();
            model->SetPosition(*p);
            model->SetActive(true);
        }
        return;
    }
    const Vector3 p = Object().Position();
    for (int i = 0; i < count; ++i) {
        const Ref<Engine::SceneObject>& model = m_TrailEffectBallModels[i];
        if (!model) continue;
        if (model->ActiveSelf()) {
            // Each further image lags more toward the ball's previous position: with a blur weight
            // of 0.2 the first three sit 20, 40 and 60 percent of the way back.
            model->SetPosition(Vector3::Lerp(p, m_TrailPos[0], static_cast<float>(i + 1) * m_blurWeight));
        } else {
            // A newly shown image starts on the ball, because the stored position may still belong
            // to the pitch before. From the next frame on it can trail.
            model->SetPosition(p);
            model->SetActive(true);
        }
    }
    // Stored only after the loop, since the images need the previous frame's position and not the
    // current one.
    m_TrailPos[1] = m_TrailPos[0];
    m_TrailPos[0] = p;
}

}  // namespace Korvex
