/*
 * Keeps one shared set of hooks, built on first use so that static initialisers can fill it in any
 * order.
 */
#include "src/core/scene/SceneHooks.h"

namespace Korvex {

SceneHooks& SceneHooks::Get() {
    static SceneHooks hooks;
    return hooks;
}

}  // namespace Korvex
