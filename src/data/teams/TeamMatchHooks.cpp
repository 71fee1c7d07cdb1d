/*
 * Supplies the one shared set of match hooks, built on the first call, so static initialisers can
 * fill it in whatever order they run.
 */
#include "src/data/teams/TeamMatchHooks.h"

namespace Korvex {

TeamMatchHooks& TeamMatchHooks::Get() {
    static TeamMatchHooks hooks;
    return hooks;
}

}  // namespace Korvex
