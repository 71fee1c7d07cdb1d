#include "src/outgame/gacha/UICardPackGetBase.h"

namespace Korvex {

REGISTER(UICardPackGetBase)

}  // namespace Korvex
