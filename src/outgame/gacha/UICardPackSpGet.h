#pragma once

#include "src/Prelude.h"
#include "src/data/records/CardPackRecords.h"

namespace Korvex {

/// The scout-point board, where won packs drop into their slots and scout men move onto them. Not built yet: only
/// what the pack get queue asks of it is declared, and none of it is reached before the board can be created.
class UICardPackSpGet final : public Component {
public:
    bool HasScoutableCardPack() const;
    bool HasFreeSlot() const;
    void SetOkAction(Action onOk);
    void SetOkButtonEnable(bool enable);
    void ShowAddScoutButton(bool show);
    void PlayOpenAnimation();
    void Close(Action onClosed);
    Routine PlaySetNewGetCardToFreeSlotImpl(UserCardPackModel pack, Action onEnd);
    Routine PlayRefreshCardPackScoutImpl(Action onEnd);

    REFLECT(UICardPackSpGet, Component)
};

}  // namespace Korvex
