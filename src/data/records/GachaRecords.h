#pragma once

#include "src/data/records/CardRecords.h"

namespace Korvex {

/// The result of a draw or of opening a pack.
struct DrawCharaGachaModel {
    CardList ucdms;             ///< the cards obtained, in reveal order
    CardList uprs;              ///< a second list of cards of the same result
    int presentNum = 0;         ///< the user's number of presents after the result
    int promotionEffectId = 0;  ///< which promotion effect the reveal plays

    REFLECT_RECORD(DrawCharaGachaModel, void, ucdms, uprs, presentNum, promotionEffectId)
};

/// The result of the tutorial's draw, which says nothing.
struct DrawTutorialCharaGachaModel {
    REFLECT_RECORD(DrawTutorialCharaGachaModel, void)
};

/// The cards on show in the draw scene's cabinet.
struct CharaGachaCabinetListModel {
    CardList ucdms;  ///< the cards to display

    void AddUcdm(const CardPtr& card) { ucdms.push_back(card); }

    REFLECT_RECORD(CharaGachaCabinetListModel, void, ucdms)
};

}  // namespace Korvex
