/*
 * Arranges a ring of widgets and runs a routine that recolours a few of them at each step, so that
 * a bright spot seems to circle. Init derives the element count and the angle between neighbours;
 * layout and animation both rely on these, so it has to run before them. Enabling the component
 * starts the routine and disabling it stops it.
 */
#include "src/ui/widgets/bundles/UIAssetLoading.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/Widget.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(UIAssetLoading)

namespace {

const Color kColorCurrent{1, 1, 1, 1};
const Color kColorHistory1{0.85f, 0.85f, 0.85f, 1};
const Color kColorHistory2{0.7f, 0.7f, 0.7f, 1};
const Color kColorHistory3{0.55f, 0.55f, 0.55f, 1};
const Color kColorDefault{0.5f, 0.5f, 0.5f, 1};
constexpr float kRadiusOfSize = 0.38f;

}  // namespace

Ref<UIAssetLoading> UIAssetLoading::Instantiate(Ref<SceneObject> parent) {
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<UIAssetLoading> spinner =
        ResourceManager::I()->Instantiate<UIAssetLoading>(IO::Category::UI, "UIAssetLoading", parent);
    if (spinner) spinner->Object().ResetLocalTransform();
    return spinner;
}

void UIAssetLoading::Init() {
    m_texLoadingLen = static_cast<int>(m_texLoadings.size());
    // Negative, so the ring is laid out clockwise: 12 elements lie -30 degrees apart.
    m_rotatinInterval = m_texLoadingLen > 0 ? -360.0f / static_cast<float>(m_texLoadingLen) : 0;
}

void UIAssetLoading::SetSize(float size) {
    // Only the upper end is limited: 150 becomes 100, which gives a radius of 38.
    m_size = std::min(size, kMaxSize);
    UpdateTransform();
}

void UIAssetLoading::UpdateTransform() {
    if (m_texLoadings.empty()) return;
    const float radius = m_size * kRadiusOfSize;
    for (int i = 0; i < static_cast<int>(m_texLoadings.size()); ++i) {
        const Ref<Engine::Widget>& element = m_texLoadings[static_cast<size_t>(i)];
        if (!element) continue;
        const float degrees = static_cast<float>(i) * m_rotatinInterval;
        // The added 90 degrees put element 0 at the top; of 12 elements, number 3 lands at angle
        // 0, on the right.
        const float angle = (degrees + 90) * Math::Deg2Rad;
        element->Object().SetLocalEulerAngles({0, 0, degrees});
        element->Object().SetLocalPosition({radius * std::cos(angle), radius * std::sin(angle), 0});
    }
}

void UIAssetLoading::SetDepth(int depth) {
    for (const Ref<Engine::Widget>& element : m_texLoadings) {
        if (element) element->SetDepth(depth);
    }
}

int UIAssetLoading::GetHistoryNo(int history) const {
    if (m_texLoadingLen <= 0) return 0;
    const int index = (m_currentNo - history) % m_texLoadingLen;
    // The remainder of a negative number is negative in C++: with 12 elements, 3 steps behind
    // number 1 is -2, which wraps to 10.
    return index < 0 ? index + m_texLoadingLen : index;
}

void UIAssetLoading::Paint(int index, const Color& color) {
    if (index < 0 || index >= static_cast<int>(m_texLoadings.size())) return;
    if (const Ref<Engine::Widget>& element = m_texLoadings[static_cast<size_t>(index)]) element->SetColor(color);
}

void UIAssetLoading::OnEnabled() {
    m_currentNo = 0;
    // Repainting all elements removes the tail that an earlier run left where it stopped.
    for (int i = 0; i < static_cast<int>(m_texLoadings.size()); ++i) Paint(i, kColorDefault);
    m_Animation = StartRoutine(AnimationRoutine());
}

void UIAssetLoading::OnDisabled() {
    m_Animation.Stop();
}

Routine UIAssetLoading::AnimationRoutine() {
    // An empty ring ends the routine at once, which also keeps the divisions below from dividing
    // by zero.
    while (m_texLoadingLen > 0) {
        Paint(m_currentNo, kColorCurrent);
        Paint(GetHistoryNo(1), kColorHistory1);
        Paint(GetHistoryNo(2), kColorHistory2);
        Paint(GetHistoryNo(3), kColorHistory3);
        // The element that drops off the tail goes back to the resting colour, so no other element
        // needs repainting.
        Paint(GetHistoryNo(4), kColorDefault);
        // m_time is the length of a whole turn: 1.1 seconds over 11 elements is 0.1 seconds a
        // step.
        co_await Seconds(m_time / static_cast<float>(m_texLoadingLen));
        m_currentNo = (m_currentNo + 1) % m_texLoadingLen;
    }
}

}  // namespace Korvex
