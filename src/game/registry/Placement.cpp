/*
 * Settles the parent first and then lays the given local values over the result, as `Initialize`
 * could otherwise overwrite them.
 */
#include "src/game/registry/Placement.h"

#include "src/core/util/ExtensionMethod.h"

namespace Korvex {

void Placement::Apply(Ref<SceneObject> object) const {
    ExtensionMethod::Initialize(object, parent);
    if (localScale) object->SetLocalScale(*localScale);
    if (localPosition) object->SetLocalPosition(*localPosition);
    if (localRotation) object->SetLocalRotation(*localRotation);
    if (layer && *layer != object->Layer()) object->SetLayerRecursively(*layer);
}

}  // namespace Korvex
