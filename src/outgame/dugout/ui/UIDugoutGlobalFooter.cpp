#include "src/outgame/dugout/ui/UIDugoutGlobalFooter.h"

#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/common/UIUserStatusHeader.h"

namespace Korvex {

REGISTER(UIDugoutGlobalFooter)
REGISTER(UIDugoutUserHeader)

void UIDugoutGlobalFooter::OnStart() {
    DugoutPanel::OnStart();
    Engine::Unimplemented();
}

void UIDugoutGlobalFooter::LeaveCheck(Action /*step*/) {
    Engine::Unimplemented();
}
void UIDugoutGlobalFooter::OnPushCareer() {
    Engine::Unimplemented();
}
void UIDugoutGlobalFooter::OnPushLeague() {
    Engine::Unimplemented();
}
void UIDugoutGlobalFooter::OnPushTutorialLeague() {
    Engine::Unimplemented();
}

void UIDugoutUserHeader::OnStart() {
    DugoutPanel::OnStart();
    Engine::Unimplemented();
}

}  // namespace Korvex
