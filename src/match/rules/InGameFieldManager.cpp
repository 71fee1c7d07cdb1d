#include "src/match/rules/InGameFieldManager.h"

namespace Korvex {

REGISTER(InGameFieldManager)

bool InGameFieldManager::IsOutOfField(const Vector3&) const {
    Engine::Unimplemented();
    return false;
}

}  // namespace Korvex
