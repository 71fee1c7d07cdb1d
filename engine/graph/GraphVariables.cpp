/*
 * Checks components against a variable's class and holds the global variables.
 */
#include "engine/graph/GraphVariables.h"

#include "engine/base/Reset.h"
#include "engine/render/Texture.h"

namespace Engine {

REGISTER(ComponentVariable, GraphVariables)

bool ComponentVariable::Accepts(Ref<Component> component) const {
    // Null is refused even when `type` is empty, and an unknown class name accepts nothing.
    if (!component) return false;
    const ClassInfo* wanted = FindClass(type);
    return type.empty() || (wanted && component->GetClass().IsA(*wanted));
}

GraphVariables& GraphVariables::Global() {
    static Resettable<GraphVariables> globals;
    return *globals;
}

}  // namespace Engine
