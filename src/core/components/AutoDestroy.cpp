/*
 * Destroys the whole object, not just the component, when created.
 */
#include "src/core/components/AutoDestroy.h"

namespace Korvex {

REGISTER(AutoDestroy)

void AutoDestroy::OnCreated() {
    Destroy(Object());
}

}  // namespace Korvex
