/*
 * Reads the device's clock as whole Unix seconds.
 */
#include "src/core/time/UnixTime.h"

#include "engine/scene/Time.h"

namespace Korvex::UnixTime {

int64_t Now() {
    return FromDateTime(Engine::Time::Now());
}

}  // namespace Korvex::UnixTime
