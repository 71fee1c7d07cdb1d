/*
 * Registers the parts panel that goes with the order swipe and links it to DugoutSwipePartsPanel:
 * showing and hiding are left wholly to the base, and the start runs the base first. The page,
 * balloon and drawing hooks go to Engine::Unimplemented without reading the page or position they
 * are given.
 */
#include "src/outgame/dugout/ui/UIDugoutOrderSwipeParts.h"

#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/outgame/dugout/ui/UIDugoutBackground.h"

namespace Korvex {

REGISTER(UIDugoutOrderSwipeParts)

void UIDugoutOrderSwipeParts::OnStart() {
    DugoutSwipePartsPanel::OnStart();
    Engine::Unimplemented();
}

void UIDugoutOrderSwipeParts::Show() {
    DugoutSwipePartsPanel::Show();
}

void UIDugoutOrderSwipeParts::Hide() {
    DugoutSwipePartsPanel::Hide();
}

void UIDugoutOrderSwipeParts::Draw() {
    Engine::Unimplemented();
}

void UIDugoutOrderSwipeParts::OnPlayingUpdate() {
    Engine::Unimplemented();
}

void UIDugoutOrderSwipeParts::OnChangePage(int /*page*/) {
    Engine::Unimplemented();
}

void UIDugoutOrderSwipeParts::ChangeBackground(int /*page*/) {
    Engine::Unimplemented();
}

void UIDugoutOrderSwipeParts::DrawChangeBalloon() {
    Engine::Unimplemented();
}

void UIDugoutOrderSwipeParts::SetBalloonPos(BalloonPos /*pos*/) {
    Engine::Unimplemented();
}

}  // namespace Korvex
