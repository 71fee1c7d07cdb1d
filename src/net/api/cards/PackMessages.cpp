/*
 * Registers the ten pairs of answer and request for packs and openers. A pair added to the header
 * has to be added to this list as well.
 */
#include "src/net/api/cards/PackMessages.h"

namespace Korvex {

REGISTER(PackInfoResponse, PackInfoRequest, PackAddOpenerResponse, PackAddOpenerRequest, PackAddOpenersResponse,
         PackAddOpenersRequest, PackAddTutorialOpenerResponse, PackAddTutorialOpenerRequest, PackSetPackResponse,
         PackSetPackRequest, PackOpenPackResponse, PackOpenPackRequest, PackSpeedUpResponse, PackSpeedUpRequest,
         PackAddPackResponse, PackAddPackRequest, PackGarbagePackResponse, PackGarbagePackRequest,
         PackCheckPackResponse, PackCheckPackRequest)

}  // namespace Korvex
