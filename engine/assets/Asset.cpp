#include "engine/assets/Asset.h"

namespace Engine {

REGISTER(Asset)

}  // namespace Engine
