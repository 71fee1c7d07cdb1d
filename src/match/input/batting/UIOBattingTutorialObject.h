#pragma once

#include <vector>

#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Korvex {

/// The batting lesson's part of the batting panel: spinning ball markers over the strike area, and a measure of how
/// far the player has dragged the bat cursor.
class UIOBattingTutorialObject final : public KuiObject {
public:
    static constexpr float MIN_MOVE_LENGTH = 50;

    void Initialize() override {}
    using KuiObject::Setup;
    /// Hangs the object under the strike area's parent, with a reset local transform.
    void Setup(Ref<Engine::Sprite> strikezone);
    void Show() override;
    void Hide() override;

    void BeginCalcLength(const Vector3& startPos);
    void UpdateCalcPosition(const Vector3& pos);
    void EndCalcLength() { m_IsCalcurationLength = false; }
    bool IsEnoughLength() const { return m_NeedMoveLength <= m_CalcedLength; }
    bool IsMinMoved() const { return m_CalcedLength > MIN_MOVE_LENGTH; }

    float TargetNearLength() const { return m_TestLength; }
    float NeedMoveLength() const { return m_NeedMoveLength; }
    void SetNeedMoveLength(float value) { m_NeedMoveLength = value; }
    float CalcedLength() const { return m_CalcedLength; }
    bool IsCalcurationLength() const { return m_IsCalcurationLength; }

private:
    float m_TestLength = 30;
    float m_NeedMoveLength = 500;
    std::vector<Ref<SceneObject>> m_Ball;
    Vector3 m_LengthCalcStartPosition{0, 0, 0};
    Vector2 m_OldPositionForLengthCalc{0, 0};
    float m_CalcedLength = 0;
    bool m_IsCalcurationLength = false;
    Ref<Engine::Sprite> m_Strilezone;

    REFLECT(UIOBattingTutorialObject, KuiObject, m_TestLength, m_NeedMoveLength, m_Ball)
};

}  // namespace Korvex
