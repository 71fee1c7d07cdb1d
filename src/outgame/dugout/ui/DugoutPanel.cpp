#include "src/outgame/dugout/ui/DugoutPanel.h"

#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/animation/UISlideAnimationHelper.h"

namespace Korvex {

REGISTER(DugoutPanel)
REGISTER(DugoutPopupPanel)

void DugoutPanel::OnStart() {
    Engine::Unimplemented();
}

void DugoutPanel::AddSlideAnimation(Ref<UISlideAnimationHelper> /*slide*/) {
    Engine::Unimplemented();
}

void DugoutPanel::AddListAnimation(Ref<SceneObject> /*object*/) {
    Engine::Unimplemented();
}

void DugoutPanel::Show() {
    KuiPanel::Show();
}

void DugoutPanel::Hide() {
    KuiPanel::Hide();
}

void DugoutPopupPanel::OnStart() {
    DugoutPanel::OnStart();
}

void DugoutPopupPanel::Show() {
    DugoutPanel::Show();
}

void DugoutPopupPanel::Hide() {
    DugoutPanel::Hide();
}

}  // namespace Korvex
