/*
 * Registers the four pairs of answer and request for card draws that the header declares.
 */
#include "src/net/api/cards/GachaMessages.h"

namespace Korvex {

REGISTER(CharaGachaCabinetListResponse, CharaGachaCabinetListRequest, DrawCharaGachaResponse, DrawCharaGachaRequest,
         DrawTutorialCharaGachaResponse, DrawTutorialCharaGachaRequest, DrawCharaPackResponse, DrawCharaPackRequest)

}  // namespace Korvex
