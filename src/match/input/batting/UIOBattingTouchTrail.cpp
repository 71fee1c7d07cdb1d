/*
 * Draws the line that trails the finger and keeps a ring of recent touch points. The touch
 * handlers move the line object and switch the states, while OnFrame shortens the line and clears
 * it some time after the finger lifts. The ring is filled through AddTouch alone and read back by
 * index from its newest or oldest point. ClearTouch is the common reset for showing, hiding, a new
 * touch and the end of the wait.
 */
#include "src/match/input/batting/UIOBattingTouchTrail.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/render/renderers/LineRenderer.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/KTool.h"

namespace Korvex {

REGISTER(UIOBattingTouchTrail)

namespace {

float DeltaTime() {
    return TimeManager::IsValid() ? TimeManager::I()->DeltaTime3D() : Time::Delta();
}

}  // namespace

void UIOBattingTouchTrail::Initialize() {
    m_TouchPositions.assign(PositionCountMax, Vector2());
}

void UIOBattingTouchTrail::Show() {
    m_TouchStart = false;
    SetUseGesture(true);
    ClearTouch();
    Object().SetActive(true);
}

void UIOBattingTouchTrail::Hide() {
    m_TouchStart = false;
    SetUseGesture(false);
    ClearTouch();
    Object().SetActive(false);
}

// The stored points are not erased; with cursor and count at zero the next AddTouch writes from
// slot 0 again.
void UIOBattingTouchTrail::ClearTouch() {
    m_Cursor = 0;
    m_TouchCount = 0;
    m_LineCursor = 0;
    m_TouchStart = false;
    m_HideWaitFlag = false;
    m_HideWaitTimer = 0;
    m_LineDistance = 0;
    m_AmountDisposeLength = 0;
    if (m_Line) {
        m_Line->Clear();
        m_Line->Object().SetActive(false);
    }
}

// Maps pixels to a space centred on the screen. At 1080 by 1920 the pixel (540, 960) becomes (0,
// 0) and (1080, 1920) becomes (480, 640). The lower bound of 1 avoids a division by zero when the
// screen reports no size.
Vector3 UIOBattingTouchTrail::ConvertTouchPosToScreenPos(Vector2 pos) {
    const float width = static_cast<float>(std::max(1, Engine::Screen::Width()));
    const float height = static_cast<float>(std::max(1, Engine::Screen::Height()));
    return {960.0F * pos.x / width - 480.0F, 1280.0F * pos.y / height - 640.0F, 0};
}

void UIOBattingTouchTrail::MoveTrailTo(Vector2 pos) {
    if (m_Line) m_Line->Object().SetLocalPosition(ConvertTouchPosToScreenPos(pos));
}

void UIOBattingTouchTrail::OnTouchDown(Vector2 pos) {
    // The line is moved before it is cleared, so no streak remains from the last touch to this
    // one. The flag has to be set after ClearTouch, which resets it.
    MoveTrailTo(pos);
    ClearTouch();
    m_TouchStart = true;
}

void UIOBattingTouchTrail::OnTouch(Vector2 pos) {
    if (m_Line) MoveTrailTo(pos);
}

void UIOBattingTouchTrail::OnTouchUp(Vector2 /*pos*/) {
    // Only starts the wait; OnFrame keeps shortening the line until the time is up and then clears
    // it.
    m_HideWaitFlag = true;
}

void UIOBattingTouchTrail::Draw() {
    if (m_Line) m_Line->Object().SetActive(true);
}

void UIOBattingTouchTrail::OnFrame() {
    if (!m_TouchStart) return;
    // Advances by a fixed step per frame, not per second.
    m_LineCursor += m_BaseDrawLineVelocity;
    Draw();
    const float delta = DeltaTime();
    if (m_HideWaitFlag) {
        m_HideWaitTimer += delta;
        if (m_HideWaitTimer >= m_HideWaitTime) {
            ClearTouch();
            return;
        }
    }
    if (!m_Line) return;
    const float length = m_Line->Length();
    // Closes a share of the gap between the cut and the full length. With a length of 100, no cut
    // yet and a frame of 0.1 seconds the share is 0.02, so 2 is cut and 98 stays visible. The
    // clamp keeps a very long frame from overshooting.
    m_LineDistance = m_LineDistance + (length - m_LineDistance) * std::clamp(delta * m_LineFadeSpeed, 0.0F, 1.0F);
    m_Line->SetMaxLength(std::max(length - m_LineDistance, 0.0F));
}

void UIOBattingTouchTrail::AddTouch(Vector2 pos) {
    if (m_TouchPositions.size() != PositionCountMax) m_TouchPositions.assign(PositionCountMax, Vector2());
    int k = m_Cursor + m_TouchCount;
    if (k >= PositionCountMax) {
        // Has to run before m_Cursor moves and the slot is overwritten, since both change what
        // GetPosition returns.
        m_LineCursor = std::max(0.0F, m_LineCursor - (GetPosition(0) - GetPosition(-1)).Length());
        m_Cursor = m_Cursor + 1 >= PositionCountMax ? 0 : m_Cursor + 1;
        // In a full ring the oldest point is replaced: with the cursor at 0 and 20 points, k is 20
        // and wraps to slot 0, and the cursor moves to 1, now the oldest.
        k -= PositionCountMax;
    }
    m_TouchPositions[static_cast<size_t>(k)] = pos;
    if (m_TouchCount < PositionCountMax) ++m_TouchCount;
    m_HideWaitTimer = 0;
    m_HideWaitFlag = false;
}

Vector3 UIOBattingTouchTrail::GetPosition(int index) const {
    if (m_TouchPositions.empty()) return {};
    // Until the ring is full the base is the next free slot, so with 5 points index -1 is slot 4.
    // Once full it is the oldest slot, so with the cursor at 3 index -1 is slot 2.
    const int base = m_TouchCount >= PositionCountMax ? m_Cursor : m_TouchCount;
    const int slot = KTool::Repeat(PositionCountMax, base + index);
    const Vector2 p = m_TouchPositions[static_cast<size_t>(slot)];
    return {p.x, p.y, 0};
}

float UIOBattingTouchTrail::GetLength() const {
    Vector3 sum;
    for (int i = 1; i < PositionCountMax; ++i) sum = sum + (GetPosition(i) - GetPosition(i - 1));
    return sum.Length();
}

// Walks back from the newest point until the summed steps exceed the draw cursor. For points at x
// 0, 10 and 20 and a cursor of 15, the second step brings the sum to 20, t is 1 - 5 / 10 = 0.5,
// and the result is index 2 at x 5. Fewer than three points give index 0 and a zero point; a
// cursor beyond the trail gives the last index, also with a zero point.
std::pair<int, Vector3> UIOBattingTouchTrail::GetLineDrawCursorPosition() const {
    int index = 0;
    Vector3 end;
    if (m_TouchCount < 3) return {index, end};
    Vector2 sum;
    for (int i = 1; i < m_TouchCount; ++i) {
        const Vector3 a = GetPosition(-i);
        const Vector3 b = GetPosition(-i - 1);
        sum = sum + Vector2(std::abs(b.x - a.x), std::abs(b.y - a.y));
        index = i;
        if (sum.SqrLength() > m_LineCursor * m_LineCursor) {
            const float segment = Vector2(b.x - a.x, b.y - a.y).Length();
            const float t = segment > 0 ? 1 - (sum.Length() - m_LineCursor) / segment : 0.0F;
            end = Vector3::Lerp(a, b, t);
            break;
        }
    }
    return {index, end};
}

}  // namespace Korvex
