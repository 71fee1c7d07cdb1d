/*
 * Puts the part back at its stored start position on each show and starts a delayed linear slide
 * off the screen.
 */
#include "src/match/hud/parts/UOBCharacterInformationView.h"

#include "engine/render/Screen.h"
#include "engine/tween/ObjectTweens.h"

namespace Korvex {

REGISTER(UOBCharacterInformationView)

void UOBCharacterInformationView::Initialize() {
    m_BasePosition = Object().Position();
}

void UOBCharacterInformationView::Show() {
    const Ref<SceneObject> self(Object());
    // A slide left from an earlier show would pull the part away again.
    Engine::Tweens::Kill(self);
    Object().SetPosition(m_BasePosition);
    // At a screen width of 1280 a part leaving to the right goes to x 1480.
    const float target = right ? static_cast<float>(Engine::Screen::Width()) + kRightMargin : kLeaveX;
    Engine::Tweens::LocalMoveX(self, target, kDuration).SetDelay(kDelay).SetEase(Engine::Ease::Linear);
    KuiObject::Show();
}

}  // namespace Korvex
