/*
 * Registers the order screen's swipe panel together with its starting member type, and ties the
 * panel to DugoutSwipePanel: start, page change and the scroll switch run the base first and then
 * their own step. The panel keeps no parts panel of its own here but asks DugoutUI for it at each
 * call. The remaining handlers go to Engine::Unimplemented and leave their arguments unread.
 */
#include "src/outgame/dugout/ui/UIDugoutOrderSwipe.h"

#include "engine/widgets/controls/Button.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/ui/UIDugoutOrderSwipeParts.h"

namespace Korvex {

REGISTER(DugoutStartingMember)
REGISTER(UIDugoutOrderSwipe)

Ref<DugoutSwipePartsPanel> UIDugoutOrderSwipe::SwipePartsPanel() const {
    const Ref<DugoutUI> ui = DugoutUI::I();
    // Without a DugoutUI the result is null, so a caller must test it before use.
    return ui ? Ref<DugoutSwipePartsPanel>(ui->OrderSwipeParts().Get()) : nullptr;
}

void UIDugoutOrderSwipe::OnStart() {
    DugoutSwipePanel::OnStart();
    Engine::Unimplemented();
}

void UIDugoutOrderSwipe::Draw() {
    Engine::Unimplemented();
}

void UIDugoutOrderSwipe::OnChangePage(int page) {
    DugoutSwipePanel::OnChangePage(page);
    Engine::Unimplemented();
}

void UIDugoutOrderSwipe::SetScrollEnable(bool enable) {
    DugoutSwipePanel::SetScrollEnable(enable);
    Engine::Unimplemented();
}

void UIDugoutOrderSwipe::BuildList() {
    Engine::Unimplemented();
}

void UIDugoutOrderSwipe::RebuildList() {
    Engine::Unimplemented();
}

void UIDugoutOrderSwipe::RebuildFarm(const OrderedMap<uint64_t, CardPtr>& /*userCharaMap*/,
                                     const std::vector<uint64_t>& /*newIdList*/) {
    Engine::Unimplemented();
}

void UIDugoutOrderSwipe::SetDirty() {
    Engine::Unimplemented();
}

void UIDugoutOrderSwipe::UpdateSortButton() {
    Engine::Unimplemented();
}

void UIDugoutOrderSwipe::OnPushPlayerButton(Ref<DugoutPlayerIconContainer> /*container*/) {
    Engine::Unimplemented();
}

bool UIDugoutOrderSwipe::OnLongPushPlayerButton(Ref<DugoutPlayerIconContainer> /*container*/) {
    Engine::Unimplemented();
    return false;
}

void UIDugoutOrderSwipe::DisableAutoOrderButton(bool /*disable*/) {
    Engine::Unimplemented();
}

void UIDugoutOrderSwipe::DisableLineupButton(bool /*disable*/) {
    Engine::Unimplemented();
}

}  // namespace Korvex
