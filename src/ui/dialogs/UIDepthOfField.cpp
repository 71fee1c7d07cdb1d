#include "src/ui/dialogs/UIDepthOfField.h"

#include <algorithm>
#include <vector>

#include "engine/base/Reset.h"

namespace Korvex {

REGISTER(UIDepthOfField)

UIDepthOfField::BlurHooks& UIDepthOfField::Blur() {
    static BlurHooks hooks;
    return hooks;
}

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
    if (Blur().available() && s_activeDoFs->empty()) OnOpenFirst();
    s_activeDoFs->push_back(this);
}

void UIDepthOfField::Close() {
    SetMaskActive(true);
    CloseInternal();
}

void UIDepthOfField::CloseInternal() {
    std::erase_if(*s_activeDoFs, [this](const Ref<UIDepthOfField>& dialog) { return !dialog || dialog.Get() == this; });
    if (Blur().available() && s_activeDoFs->empty()) OnCloseLast();
}

void UIDepthOfField::SetMaskActive(bool isActive) {
    if (m_mask) m_mask->SetActive(isActive);
}

void UIDepthOfField::OnOpenFirst() {
    Blur().start(kBlurFadeSeconds);
}

void UIDepthOfField::OnCloseLast() {
    Blur().end();
}

void UIDepthOfField::OnDestroyed() {
    CloseInternal();
}

}  // namespace Korvex
