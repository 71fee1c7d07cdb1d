/*
 * Places a mitt mark on the strike zone, moves it in step with the pitched ball and keeps the
 * charge circle for display after the pitch. ResetCursorOnStrikezone records the start point and
 * SetAnimationCursorPosition the end point, and the latter must come before Play, which otherwise
 * returns at once. OnFrame then moves the mark between the two by the ball's own progress until
 * Stop. SaveCurrentCircle has to run before Stop, because it ignores a cursor that is not playing;
 * CO_PlayResultCircle shows what it saved.
 */
#include "src/match/input/pitching/parts/PitcherModeMitCursor.h"

#include "engine/widgets/Sprite.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/ball/pitch/PitchingBallBehaviour.h"
#include "src/match/characters/pitcher/PitcherAvatarSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(PitcherModeMitCursor)

namespace {

using ExtensionMethod::SetActive;

constexpr float kCircleAtNoCharge = 54;
constexpr float kCircleAtFullCharge = 18;
constexpr float kResultCircleSeconds = 1;

}  // namespace

void PitcherModeMitCursor::OnEnabled() {
    SetActive(m_Circle, false);
    if (m_Circle) m_Circle->Object().SetLocalPosition(Vector3(0, 0, 0));
}

void PitcherModeMitCursor::SetCursorPosition(const Vector3& pos) {
    // Sensitivity is applied before the clamp, so it never widens the range: with a Width of 100,
    // a scaled x of 130 ends at 100 and one of -130 at -100.
    CursorPosition = Vector3(Math::Clamp(pos.x * m_Sencitivity, -Width, Width),
                             Math::Clamp(pos.y * m_Sencitivity, -Height, Height), 0);
    Object().SetLocalPosition(Vector3(CursorPosition.x, CursorPosition.y, Object().LocalPosition().z));
}

void PitcherModeMitCursor::SetCursorPositionRate(const Ref<Engine::Sprite>& strikezone, const Vector2& rate) {
    const bool pitching = InGameManager::IsValid() && InGameExtension::IsPitching(InGameManager::Phase());
    // While pitching, x is mirrored: a rate of 0.5 is kept as -0.5. The kept rate also serves
    // later calls of ResetCursorOnStrikezone.
    m_CurrentPositionRate = Vector3(pitching ? -rate.x : rate.x, rate.y, 0);
    ResetCursorOnStrikezone(strikezone);
}

void PitcherModeMitCursor::ResetCursorOnStrikezone(const Ref<Engine::Sprite>& strikezone) {
    if (!strikezone) return;
    // The mark goes to the zone's position first, because the offset below is added to the local
    // position that results. The offset is the rate times half the scaled size: width 200, scale
    // 0.5 and rate 1 give 50.
    Object().SetPosition(strikezone->Object().Position());
    const Vector3 scale = strikezone->Object().LocalScale();
    const float w = static_cast<float>(strikezone->Width());
    const float h = static_cast<float>(strikezone->Height());
    Object().SetLocalPosition(Object().LocalPosition() + Vector3(w * scale.x * 0.5F * m_CurrentPositionRate.x,
                                                                 h * scale.y * 0.5F * m_CurrentPositionRate.y, 0));
    // Taken after the offset and in world space, as OnFrame interpolates world positions.
    m_InitMitPosition = Object().Position();
}

void PitcherModeMitCursor::SetAnimationCursorPosition(const Vector3& final) {
    m_FinalMitPosition = final;
    m_SettedAnimationPosition = true;
}

void PitcherModeMitCursor::Play() {
    if (!m_SettedAnimationPosition) return;
    Object().SetActive(true);
    if (m_MySprite) m_MySprite->SetEnabled(false);
    const Ref<PitcherControllerSkelton> pitcher = CurrentPlayers::Pitcher<PitcherControllerSkelton>();
    m_CurrentPicther = pitcher ? pitcher->MyAvatarPitcher() : nullptr;
    m_Ball = pitcher ? pitcher->Ball() : nullptr;
    m_Playing = true;
    // The end point is good for one play; the next Play needs a new SetAnimationCursorPosition.
    m_SettedAnimationPosition = false;
}

void PitcherModeMitCursor::OnFrame() {
    if (!m_Playing || !m_Ball) return;
    const float rest = m_Ball->GetRestLengthRate();
    float t = 0;
    // When the ball reports no running animation, the mark stays where it last was.
    if (m_Ball->IsEnabledBallAnimation(0, t))
        Object().SetPosition(Vector3::Lerp(m_InitMitPosition, m_FinalMitPosition, t));
    // The mitt sprite, hidden by Play, returns once this rate reaches 1, or at Stop if that comes
    // first.
    if (rest >= 1 && m_MySprite) m_MySprite->SetEnabled(true);
}

void PitcherModeMitCursor::Stop() {
    m_Playing = false;
    if (m_MySprite) m_MySprite->SetEnabled(true);
    SetActive(m_Circle, false);
}

void PitcherModeMitCursor::SaveCurrentCircle() {
    if (!m_Playing) return;
    // The charge is copied now, so later changes to it do not alter the result circle.
    m_ResultScale = GetCurrentCircleRate();
    if (m_Circle) {
        const Vector3 position = m_Circle->Object().Position();
        m_ResultPosition = Vector2(position.x, position.y);
    }
}

float PitcherModeMitCursor::GetCurrentCircleRate() const {
    return m_CurrentPicther ? m_CurrentPicther->GetChargeValue() : 0;
}

void PitcherModeMitCursor::UpdateCircleScale(float rate) {
    if (!m_Circle) return;
    // More charge gives a smaller circle: a rate of 0.5 lies midway between 54 and 18, which is
    // 36.
    const int size = Math::RoundToInt(Math::Lerp(kCircleAtNoCharge, kCircleAtFullCharge, rate));
    m_Circle->SetSize(size, size);
}

Routine PitcherModeMitCursor::CO_PlayResultCircle() {
    // Size and place are set before the circle is switched on, so it never appears with its old
    // ones.
    UpdateCircleScale(m_ResultScale);
    if (m_Circle) m_Circle->Object().SetPosition(Vector3(m_ResultPosition.x, m_ResultPosition.y, 0));
    SetActive(m_Circle, true);
    co_await Seconds(kResultCircleSeconds);
    SetActive(m_Circle, false);
}

}  // namespace Korvex
