/*
 * Passes the card-draw records to REGISTER, one line per record type.
 */
#include "src/data/records/GachaRecords.h"

namespace Korvex {

REGISTER(DrawCharaGachaModel)
REGISTER(DrawTutorialCharaGachaModel)
REGISTER(CharaGachaCabinetListModel)

}  // namespace Korvex
