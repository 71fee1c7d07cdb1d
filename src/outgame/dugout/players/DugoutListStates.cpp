/*
 * Drives the player book and the two sort popups as states of the dugout's director. Entering the
 * book asks for a fade first; its screens appear in the fade's callback, which then passes on to
 * the requested state. Leaving takes one of two ways, back to the earlier scene or on to another
 * state, and the book's screens are hidden when that state ends. The popup states pair one popup's
 * showing on entry with its hiding on end. Singletons are looked up at each use and tested, since
 * they may be absent.
 */
#include "src/outgame/dugout/players/DugoutListStates.h"

#include "src/game/scene/GameScene.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/ui/UIDugoutBackground.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER_DUGOUT_STATE(DugoutStateDirectoryEnter, DirectoryEnter)
REGISTER_DUGOUT_STATE(DugoutStateDirectory, Directory)
REGISTER_DUGOUT_STATE(DugoutStateDirectoryEnd, DirectoryEnd)
REGISTER_DUGOUT_STATE(DugoutStateDirectoryRequest, DirectoryRequest)
REGISTER_DUGOUT_STATE(DugoutStateSort, Sort)
REGISTER_DUGOUT_STATE(DugoutStateDirectorySort, DirectorySort)

namespace {

using UIType = DugoutUI::UIType;

// One list serves both showing and hiding, so a screen added here is also taken down when the book
// is left.
constexpr UIType kBookScreens[] = {UIType::Directory, UIType::DirectorySwipeParts, UIType::OrderFooter};

}  // namespace

void DugoutStateDirectoryEnter::OnEnter() {
    if (const Ref<DugoutIconManager> icons = DugoutIconManager::I()) icons->StopPreloadTexture();
    if (const Ref<UIManager> overlays = UIManager::I())
        overlays->FadeIn(Bind(this, &DugoutStateDirectoryEnter::OnFadeIn));
    DugoutCommonState::OnEnter();
}

// Runs as the fade's callback, so the UI or the director may be gone by now; then nothing is shown
// and no state is passed on.
void DugoutStateDirectoryEnter::OnFadeIn() {
    const Ref<DugoutUI> ui = DugoutUI::I();
    if (!ui || !m_Director) return;
    if (ui->Background()) ui->Background()->ShowOrderTexture2();
    ui->SetCurrentOrderMode(DugoutUI::OrderMode::Directory);
    for (const UIType type : kBookScreens) ui->ShowUI(type);
    Finish(m_Director->RequestedState());
}

void DugoutStateDirectoryEnd::OnEnter() {
    if (const Ref<DugoutUI> ui = DugoutUI::I()) ui->SetEnableState(false);
    if (!m_Director) return;
    // The end state being itself the request means that no other dugout state is to follow, so the
    // scene is left without Finish or a fade here.
    if (m_Director->RequestedState() == State::DirectoryEnd) {
        if (const Ref<GameScene> scene = GameScene::I()) scene->RequestReturnScene();
        return;
    }
    Finish(m_Director->RequestedState());
    if (const Ref<UIManager> overlays = UIManager::I()) {
        // With a following state, the base entry waits for the fade's callback rather than running
        // at once as in DugoutStateDirectoryEnter.
        overlays->FadeOut(Bind(this, [this] { DugoutCommonState::OnEnter(); }));
    }
}

void DugoutStateDirectoryEnd::OnEnd() {
    if (const Ref<DugoutUI> ui = DugoutUI::I()) {
        for (const UIType type : kBookScreens) ui->HideUI(type);
        if (ui->Background()) ui->Background()->HideDirectory();
    }
    DugoutCommonState::OnEnd();
}

void DugoutStateDirectoryRequest::OnEnter() {
    DugoutCommonState::OnEnter();
    Finish(State::Back);
}

void DugoutStateSort::OnEnter() {
    if (const Ref<DugoutUI> ui = DugoutUI::I()) ui->ShowUI(UIType::PopupSort);
    DugoutCommonState::OnEnter();
}

void DugoutStateSort::OnEnd() {
    if (const Ref<DugoutUI> ui = DugoutUI::I()) ui->HideUI(UIType::PopupSort);
    DugoutCommonState::OnEnd();
}

void DugoutStateDirectorySort::OnEnter() {
    if (const Ref<DugoutUI> ui = DugoutUI::I()) ui->ShowUI(UIType::PopupSortDirectory);
    DugoutCommonState::OnEnter();
}

void DugoutStateDirectorySort::OnEnd() {
    if (const Ref<DugoutUI> ui = DugoutUI::I()) ui->HideUI(UIType::PopupSortDirectory);
    DugoutCommonState::OnEnd();
}

}  // namespace Korvex
