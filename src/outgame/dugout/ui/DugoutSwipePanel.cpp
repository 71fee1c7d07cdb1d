#include "src/outgame/dugout/ui/DugoutSwipePanel.h"

#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/outgame/dugout/ui/DugoutButton.h"
#include "src/ui/widgets/UIScrollViewSwipeSound.h"

namespace Korvex {

REGISTER(DugoutSwipePanel)
REGISTER(DugoutSwipePartsPanel)

void DugoutSwipePanel::OnStart() {
    DugoutPanel::OnStart();
    Engine::Unimplemented();
}

void DugoutSwipePanel::OnLateUpdate() {
    Engine::Unimplemented();
}

int DugoutSwipePanel::GetPage(Ref<SceneObject> /*centered*/) const {
    Engine::Unimplemented();
    return -1;
}

void DugoutSwipePanel::OnCenter(Ref<SceneObject> /*centered*/) {
    Engine::Unimplemented();
}

void DugoutSwipePanel::ChangePage(int page) {
    m_RequestPageIndex = page;
    m_RequestChangePage = true;
}

void DugoutSwipePanel::ExecuteChangePage(int /*page*/) {
    Engine::Unimplemented();
}

void DugoutSwipePanel::OnChangePage(int page) {
    if (const Ref<DugoutSwipePartsPanel> parts = SwipePartsPanel()) parts->OnChangePage(page);
}

void DugoutSwipePanel::OnResizePage(int maxPage) {
    if (const Ref<DugoutSwipePartsPanel> parts = SwipePartsPanel()) parts->OnResizePage(maxPage);
}

void DugoutSwipePanel::SetScrollEnable(bool /*enable*/) {
    Engine::Unimplemented();
}

void DugoutSwipePartsPanel::OnStart() {
    DugoutPanel::OnStart();
    Engine::Unimplemented();
}

void DugoutSwipePartsPanel::OnChangePage(int /*page*/) {
    Engine::Unimplemented();
}

void DugoutSwipePartsPanel::OnResizePage(int /*maxPage*/) {
    Engine::Unimplemented();
}

void DugoutSwipePartsPanel::OnPushPageButton(Ref<DugoutButton> /*button*/) {
    Engine::Unimplemented();
}

void DugoutSwipePartsPanel::OnPushMoveButton(Ref<DugoutButton> /*button*/) {
    Engine::Unimplemented();
}

}  // namespace Korvex
