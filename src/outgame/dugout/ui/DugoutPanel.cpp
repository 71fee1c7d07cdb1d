/*
 * Gathers the slide and list animations of a dugout screen and plays them each time the screen is
 * shown; the popup variant adds a dialog animation on top. Slides are closed as they are
 * registered, so that Show has something to open, and Hide closes them again for the next Show. A
 * popup with a dialog animation finishes its Hide in a callback, once the closing animation has
 * been played back.
 */
#include "src/outgame/dugout/ui/DugoutPanel.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/animation/UISlideAnimationHelper.h"

namespace Korvex {

REGISTER(DugoutPanel)
REGISTER(DugoutPopupPanel)

namespace {

/// The width of the layout, for panels without a root widget.
constexpr int kLayoutWidth = 720;

}  // namespace

void DugoutPanel::OnStart() {
    KuiPanel::OnStart();
    if (m_ManualRoot) {
        if (const Ref<UISlideAnimationHelper> slide = m_ManualRoot->GetComponent<UISlideAnimationHelper>()) {
            AddSlideAnimation(slide);
        }
    }
    for (const Ref<UISlideAnimationHelper>& slide : m_SlideAnimations) {
        if (slide) AddSlideAnimation(slide);
    }
}

void DugoutPanel::AddSlideAnimation(Ref<UISlideAnimationHelper> slide) {
    if (!slide) return;
    if (m_InitializedSlideAnimations.empty()) m_InitializedSlideAnimations.reserve(10);
    // Show only calls Open and never activates the object, so a part that was left inactive is
    // switched on here.
    slide->Object().SetActive(true);
    slide->Close(true);
    m_InitializedSlideAnimations.push_back(slide);
}

void DugoutPanel::AddListAnimation(Ref<SceneObject> object) {
    if (!m_InitializedListAnimation) m_InitializedListAnimation = std::make_shared<UIListAnimationHelper>(20);
    m_InitializedListAnimation->Add(object);
}

void DugoutPanel::Show() {
    for (const Ref<UISlideAnimationHelper>& slide : m_InitializedSlideAnimations) {
        if (slide) slide->Open(false);
    }
    if (m_InitializedListAnimation) {
        // The animation is given twice this width: 720 * 2 = 1440 when there is no root widget.
        const int width = m_ManualRootWidget ? m_ManualRootWidget->Width() : kLayoutWidth;
        m_InitializedListAnimation->Play(static_cast<float>(width) * 2, UIListAnimationHelper::SpeedType::Normal);
    }
    KuiPanel::Show();
}

void DugoutPanel::Hide() {
    for (const Ref<UISlideAnimationHelper>& slide : m_InitializedSlideAnimations) {
        if (slide) slide->Close(true);
    }
    KuiPanel::Hide();
}

void DugoutPopupPanel::OnStart() {
    DugoutPanel::OnStart();
    SetDepth(PopupDepth);
    m_AnimationHelper = m_Panel ? m_Panel->Object().GetComponent<DialogAnimationHelper>() : nullptr;
}

void DugoutPopupPanel::Show() {
    DugoutPanel::Show();
    if (m_AnimationHelper) m_AnimationHelper->Play(!isUseShowAnimation, {});
    isUseShowAnimation = true;
}

// With a helper, the slide parts stay open until the play back ends, because closing them is part
// of DugoutPanel::Hide. Without one the base Hide runs straight away.
void DugoutPopupPanel::Hide() {
    if (m_AnimationHelper) {
        m_isShow = false;
        m_AnimationHelper->PlayBack(!isUseHideAnimation, Bind(this, [this] { DugoutPanel::Hide(); }));
    } else {
        DugoutPanel::Hide();
    }
    isUseHideAnimation = true;
}

}  // namespace Korvex
