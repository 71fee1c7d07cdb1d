/*
 * Builds a panel's number from copies of one digit quad and plays its entrance. Setup must come
 * before Appear or Break, since it adds the animation player they use. A panel without Score/Digit
 * shows no number but can still be broken.
 */
#include "src/modes/quest/objects/QuestPinballObject.h"

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(QuestPinballObject)

void QuestPinballObject::Setup(int score) {
    m_digitOrigin = Object().Find("Score/Digit");
    if (!m_digitOrigin) Engine::Log::Error(Format("{0}: the panel has no Score/Digit", Object().Name()));
    SetupBreakable();
    SetupDigitObject(score);
}

int QuestPinballObject::Pow10(int digit) {
    int value = 1;
    for (int i = 0; i < digit; ++i) value *= 10;
    return value;
}

// Digit 7 lies in column 2 of row 1, which gives (204 / 512, -109 / 512). The second coordinate is
// negative because the second row lies below the first.
Vector2 QuestPinballObject::DigitOffset(int digit) {
    return {static_cast<float>(digit % NumTexHorizonElemNum) * NumTexElemWidth / NumTexSize,
            -(static_cast<float>(digit / NumTexHorizonElemNum) * NumTexElemHeight / NumTexSize)};
}

void QuestPinballObject::SetupDigitObject(int score) {
    if (!m_digitOrigin) return;
    // The text length gives the digit count, so 0 still draws one digit. The score must not be
    // negative, as a minus sign would count as a digit.
    const int n = static_cast<int>(std::to_string(score).size());
    std::vector<int> digits(static_cast<size_t>(n));
    int remaining = score;
    for (int i = 0; i < n; ++i) {
        const int unit = Pow10(n - 1 - i);
        // A score of 250 is split by 100, 10 and 1 into 2, 5 and 0.
        digits[static_cast<size_t>(i)] = remaining / unit;
        remaining %= unit;
    }
    const Ref<SceneObject> parent = m_digitOrigin->Parent();
    for (int j = 0; j < n; ++j) {
        Ref<SceneObject> digit = m_digitOrigin;
        if (j > 0) {
            digit = Instantiate(m_digitOrigin);
            digit->SetName(m_digitOrigin->Name());
        }
        digit->SetParent(parent, Keep::LocalValues);
        // The row is centred on the parent: three digits stand at -3.5, 0 and 3.5, two at -1.75
        // and 1.75.
        digit->SetLocalPosition(
            Vector3(NumOffset * static_cast<float>(j) - NumOffset / 2.0f * static_cast<float>(n - 1), 0, 0));
        if (const Ref<Engine::Renderer> renderer = digit->GetComponent<Engine::Renderer>()) {
            renderer->OwnMaterial()->SetMainTextureOffset(DigitOffset(digits[static_cast<size_t>(j)]));
        }
    }
}

void QuestPinballObject::Appear(float delay) {
    Object().SetActive(true);
    if (m_animationPlayer) {
        // The current scale is passed as the size to grow to, so the panel must have its full
        // scale when this is called.
        m_animationPlayer->Play("Appear", KuiTools::Hash("Scale", Object().LocalScale(), "Delay", delay));
    }
}

}  // namespace Korvex
