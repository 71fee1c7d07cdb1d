/*
 * Holds the out-of-line body of the random number method.
 */
#include "src/match/rules/InGameControlManager.h"

namespace Korvex {

int InGameControlManager::GetRandomNumber(int, RandomType) {
    Engine::Unimplemented();
    return 0;
}

}  // namespace Korvex
