/*
 * Registers the two data asset classes, which are header-only otherwise.
 */
#include "engine/assets/DataAssets.h"

namespace Engine {

REGISTER(TextAsset, DataAsset)

}  // namespace Engine
