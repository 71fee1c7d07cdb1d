#pragma once

#include "engine/scene/Component.h"

namespace Korvex {

/// Marks the configuration object of a scene. It has no behaviour.
class ConfigLogic final : public Engine::Component {
    REFLECT(ConfigLogic, Engine::Component)
};

}  // namespace Korvex
