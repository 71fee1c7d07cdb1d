#include "src/outgame/career/CareerEffect.h"

namespace Korvex {

REGISTER(CareerEffect)

}  // namespace Korvex
