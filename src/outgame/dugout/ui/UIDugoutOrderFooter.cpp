/*
 * Registers the order footer and passes its start on to DugoutPanel before its own step. Drawing
 * and both disable requests go to Engine::Unimplemented, and the flags handed in are not read.
 */
#include "src/outgame/dugout/ui/UIDugoutOrderFooter.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/outgame/dugout/ui/DugoutButton.h"

namespace Korvex {

REGISTER(UIDugoutOrderFooter)

void UIDugoutOrderFooter::OnStart() {
    DugoutPanel::OnStart();
    Engine::Unimplemented();
}

void UIDugoutOrderFooter::Draw() {
    Engine::Unimplemented();
}

void UIDugoutOrderFooter::DrawSoul() {
    Engine::Unimplemented();
}

void UIDugoutOrderFooter::DisableBackButton(bool /*disable*/) {
    Engine::Unimplemented();
}

void UIDugoutOrderFooter::DisableComboButton(bool /*disable*/) {
    Engine::Unimplemented();
}

}  // namespace Korvex
