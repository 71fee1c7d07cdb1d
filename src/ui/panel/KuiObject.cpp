/*
 * Both calls switch the part's own object, never its panel's.
 */
#include "src/ui/panel/KuiObject.h"

namespace Korvex {

REGISTER(KuiObject)

void KuiObject::Show() {
    Object().SetActive(true);
}

void KuiObject::Hide() {
    Object().SetActive(false);
}

}  // namespace Korvex
