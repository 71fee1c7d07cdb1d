#include "src/outgame/gacha/UICardPackSpGet.h"

namespace Korvex {

REGISTER(UICardPackSpGet)

bool UICardPackSpGet::HasScoutableCardPack() const {
    Engine::Unimplemented();
    return false;
}

bool UICardPackSpGet::HasFreeSlot() const {
    Engine::Unimplemented();
    return false;
}

void UICardPackSpGet::SetOkAction(Action) {
    Engine::Unimplemented();
}

void UICardPackSpGet::SetOkButtonEnable(bool) {
    Engine::Unimplemented();
}

void UICardPackSpGet::ShowAddScoutButton(bool) {
    Engine::Unimplemented();
}

void UICardPackSpGet::PlayOpenAnimation() {
    Engine::Unimplemented();
}

void UICardPackSpGet::Close(Action onClosed) {
    Engine::Unimplemented();
    if (onClosed) onClosed();
}

Routine UICardPackSpGet::PlaySetNewGetCardToFreeSlotImpl(UserCardPackModel, Action onEnd) {
    Engine::Unimplemented();
    if (onEnd) onEnd();
    co_return;
}

Routine UICardPackSpGet::PlayRefreshCardPackScoutImpl(Action onEnd) {
    Engine::Unimplemented();
    if (onEnd) onEnd();
    co_return;
}

}  // namespace Korvex
