#pragma once

#include <optional>

#include "src/Prelude.h"

namespace Korvex {

/// Where a registry or a pool puts an object. What is not given keeps its local value under a new parent, and is reset
/// when there is no parent.
struct Placement {
    Ref<SceneObject> parent = nullptr;
    std::optional<Vector3> localScale = std::nullopt;
    std::optional<Vector3> localPosition = std::nullopt;
    std::optional<Quaternion> localRotation = std::nullopt;
    /// Set on the whole tree, unless the object itself is on that layer already.
    std::optional<int> layer = std::nullopt;

    void Apply(Ref<SceneObject> object) const;
};

}  // namespace Korvex
