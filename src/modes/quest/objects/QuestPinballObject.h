#pragma once

#include "src/modes/quest/objects/QuestBreakableObject.h"

namespace Korvex {

/// A score panel of the pinball game. It draws its points with digit quads cut from a 512 x 512 number texture
/// (0-4 on the first row, 5-9 on the second), grows in with its "Appear" animation and shatters when it is broken.
class QuestPinballObject final : public QuestBreakableObject {
public:
    static constexpr int NumTexHorizonElemNum = 5;
    static constexpr float NumTexSize = 512.0f;
    static constexpr float NumTexElemWidth = 102.0f;
    static constexpr float NumTexElemHeight = 109.0f;
    static constexpr float NumOffset = 3.5f;

    /// Finds "Score/Digit" and "Object/Break", adds the animation player and draws `score`.
    void Setup(int score);
    /// Shows the panel and grows it to its scale after `delay` seconds.
    void Appear(float delay);

    /// The texture offset that shows one digit.
    static Vector2 DigitOffset(int digit);
    /// 10 to that power; 1 for 0 or less.
    static int Pow10(int digit);

    Ref<SceneObject> DigitOrigin() const { return m_digitOrigin; }

private:
    void SetupDigitObject(int score);

    Ref<SceneObject> m_digitOrigin;

    REFLECT(QuestPinballObject, QuestBreakableObject)
};

}  // namespace Korvex
