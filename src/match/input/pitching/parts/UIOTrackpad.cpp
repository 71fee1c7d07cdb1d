/*
 * Shows the pitch name, the aim cursor, the prediction marks and a control guide that appears by
 * itself after a wait. Initialize reads the size of the strike area, which turns aim rates into
 * positions, so it must run before the cursor is placed. UpdateGuid has to be called regularly for
 * the wait to advance.
 */
#include "src/match/input/pitching/parts/UIOTrackpad.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/core/time/TimeManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/match/input/SpeedGun.h"

namespace Korvex {

REGISTER(UIOTrackpad)

namespace {

using ExtensionMethod::SetActive;

// Match time is preferred, with the engine's frame time as the fallback when there is no time
// manager.
float MatchDeltaTime() {
    return TimeManager::IsValid() ? TimeManager::I()->DeltaTime3D() : Time::Delta();
}

}  // namespace

void UIOTrackpad::Initialize() {
    if (m_VirtualStrikeArea) {
        // The size is read once, so a later resize of the area is not followed.
        m_StrikeAreaWidth = static_cast<float>(m_VirtualStrikeArea->Width());
        m_StrikeAreaHeight = static_cast<float>(m_VirtualStrikeArea->Height());
    }
    m_CursorPosition = Vector3(0, 0, 0);
    m_GuidTimer = 0;
    if (m_LbNoticeText && MessageManager::IsValid()) {
        m_LbNoticeText->SetText(MessageManager::I()->GetMessage(MessageId::INGAME_MENU_HELP_PITCHING));
    }
}

void UIOTrackpad::PlayTrackpad(PitchType type) {
    if (m_LbPitchName) m_LbPitchName->SetText(SpeedGun::GetPitchTypeName(type));
    m_GuidTimer = 0;
}

void UIOTrackpad::SetCursorPositionRate(const Vector2& rate) {
    // Rates count from the centre in half-sizes: with a width of 200, a rate of 0.5 gives x 50.
    // They are not clamped here.
    m_CursorPosition.x = rate.x * m_StrikeAreaWidth / 2;
    m_CursorPosition.y = rate.y * m_StrikeAreaHeight / 2;
    if (m_TrackPadCursor) m_TrackPadCursor->SetLocalPosition(m_CursorPosition);
}

Vector3 UIOTrackpad::GetPosition(const Vector2& rate) const {
    // The same mapping as the cursor's, without moving it; the result is a local offset, whereas
    // GetCursorPosition gives a world position.
    return Vector3(rate.x * m_StrikeAreaWidth / 2, rate.y * m_StrikeAreaHeight / 2, 0);
}

Vector3 UIOTrackpad::GetCursorPosition() const {
    return m_TrackPadCursor ? m_TrackPadCursor->Position() : Vector3(0, 0, 0);
}

void UIOTrackpad::ShowPrediction() {
    SetActive(m_SprPredictionTargetIcon, true);
    SetActive(m_SprPredictionTargetLine, true);
}

void UIOTrackpad::HidePrediction() {
    SetActive(m_SprPredictionTargetIcon, false);
    SetActive(m_SprPredictionTargetLine, false);
}

void UIOTrackpad::ShowGuid() {
    if (m_ObjControlGuid) m_ObjControlGuid->SetActive(true);
}

void UIOTrackpad::HideGuid() {
    // The timer is left as it is; only PlayTrackpad or Initialize starts a full new wait.
    if (m_ObjControlGuid) m_ObjControlGuid->SetActive(false);
}

void UIOTrackpad::UpdateGuid() {
    // Time counts only while the guide is hidden.
    if (!m_ObjControlGuid || m_ObjControlGuid->ActiveSelf()) return;
    m_GuidTimer += MatchDeltaTime();
    if (m_GuidTimer > GuidAutoShowTime) ShowGuid();
}

}  // namespace Korvex
