#include "src/core/fenra/Range.h"

namespace Fenra {

REGISTER(Range)

}  // namespace Fenra
