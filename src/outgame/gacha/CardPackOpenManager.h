#pragma once

#include "src/Prelude.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/records/GachaRecords.h"

namespace Korvex {

/// The opening of a card pack, from the pack's arrival to the last card. Not built yet.
class CardPackOpenManager : public Component {
public:
    static Ref<CardPackOpenManager> Create(const CardPackModel& /*pack*/, const DrawCharaGachaModel& /*result*/,
                                           bool /*isDebugData*/, bool /*isWaitStartIn*/, bool /*forceFake*/) {
        Engine::Unimplemented();
        return nullptr;
    }
    /// The player has seen every card.
    bool isEnd() const { return true; }
};

}  // namespace Korvex
