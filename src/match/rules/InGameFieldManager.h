#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The match scene's answers about the field of the loaded stadium.
class InGameFieldManager final : public SingletonComponent<InGameFieldManager> {
public:
    /// Whether the point lies outside the playing field.
    bool IsOutOfField(const Vector3& position) const;

    REFLECT(InGameFieldManager, Engine::Component)
};

}  // namespace Korvex
