/*
 * Ties the batting lesson's ball markers and drag measure to the panel's life cycle. Show starts
 * an endless spin on each marker that is present, while BeginCalcLength and UpdateCalcPosition add
 * up how far a cursor travels. Begin has to come first: it clears the sum and opens the gate
 * without which updates are ignored.
 */
#include "src/match/input/batting/UIOBattingTutorialObject.h"

#include <string>

#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Sprite.h"

namespace Korvex {

REGISTER(UIOBattingTutorialObject)

namespace {

/// Degrees about x that a ball marker turns each second.
constexpr float kBallSpinDegrees = -720;

}  // namespace

void UIOBattingTutorialObject::Setup(Ref<Engine::Sprite> strikezone) {
    m_Strilezone = std::move(strikezone);
    if (!m_Strilezone) return;
    Object().SetParent(m_Strilezone->Object().Parent(), Engine::Keep::LocalValues);
    Object().ResetLocalTransform();
}

void UIOBattingTutorialObject::Show() {
    for (size_t i = 0; i < m_Ball.size(); ++i) {
        const Ref<SceneObject>& ball = m_Ball[i];
        if (!ball) continue;
        ball->SetLocalRotation(Quaternion::Identity);
        Engine::Tweens::LocalRotateBy(ball, {kBallSpinDegrees, 0, 0}, 1)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Incremental)
            .SetId("ballRot" + std::to_string(i));
    }
    KuiObject::Show();
}

void UIOBattingTutorialObject::Hide() {
    KuiObject::Hide();
}

void UIOBattingTutorialObject::BeginCalcLength(const Vector3& startPos) {
    m_LengthCalcStartPosition = startPos;
    m_OldPositionForLengthCalc = Vector2(startPos.x, startPos.y);
    m_CalcedLength = 0;
    m_IsCalcurationLength = true;
}

void UIOBattingTutorialObject::UpdateCalcPosition(const Vector3& pos) {
    if (!m_IsCalcurationLength) return;
    const Vector2 point(pos.x, pos.y);
    // The sum is the length of the path in x and y, not the distance from the start: 30 to the
    // right and 30 back gives 60.
    m_CalcedLength += Vector2::Distance(m_OldPositionForLengthCalc, point);
    m_OldPositionForLengthCalc = point;
}

}  // namespace Korvex
