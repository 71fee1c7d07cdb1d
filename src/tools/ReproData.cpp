/*
 * Registers the reflected record of a batting situation with the engine.
 */
#include "src/tools/ReproData.h"

namespace KorvexDebug::Ingame {

REGISTER(ReproData)

}  // namespace KorvexDebug::Ingame
