#include "src/ui/dialogs/UIDepthOfField.h"

#include <algorithm>
#include <vector>

#include "engine/base/Reset.h"
#include "src/match/presentation/posteffect/PostEffectManager.h"

namespace Korvex {

REGISTER(UIDepthOfField)

namespace {

constexpr float kBlurFadeSeconds = 0.5f;

/// The dialogs open now, in the order they opened.
Engine::Resettable<std::vector<Ref<UIDepthOfField>>> s_activeDoFs;

}  // namespace

bool UIDepthOfField::IsOpend() {
    return std::ranges::any_of(*s_activeDoFs, [](const Ref<UIDepthOfField>& dialog) { return bool(dialog); });
}

void UIDepthOfField::Open() {
    SetMaskActive(false);
    if (std::ranges::find(*s_activeDoFs, Ref<UIDepthOfField>(this)) != s_activeDoFs->end()) return;
    std::erase_if(*s_activeDoFs, [](const Ref<UIDepthOfField>& dialog) { return !dialog; });
    if (PostEffectManager::IsValid() && s_activeDoFs->empty()) OnOpenFirst();
    s_activeDoFs->push_back(this);
}

void UIDepthOfField::Close() {
    SetMaskActive(true);
    CloseInternal();
}

void UIDepthOfField::CloseInternal() {
    std::erase_if(*s_activeDoFs, [this](const Ref<UIDepthOfField>& dialog) { return !dialog || dialog.Get() == this; });
    if (PostEffectManager::IsValid() && s_activeDoFs->empty()) OnCloseLast();
}

void UIDepthOfField::SetMaskActive(bool isActive) {
    if (m_mask) m_mask->SetActive(isActive);
}

void UIDepthOfField::OnOpenFirst() {
    PostEffectManager::I()->ActiveDoF(PostEffectManager::DoFType::Pause, kBlurFadeSeconds);
}

void UIDepthOfField::OnCloseLast() {
    PostEffectManager::I()->DeactiveDoF();
}

void UIDepthOfField::OnDestroyed() {
    CloseInternal();
}

}  // namespace Korvex
