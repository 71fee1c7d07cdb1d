#include "src/ui/widgets/UIAssetLoading.h"

namespace Korvex {

REGISTER(UIAssetLoading)

}  // namespace Korvex
