#pragma once

#include <string_view>

#include "engine/render/Shader.h"

namespace Korvex {

/// Finds shaders by name, searching only once for each name.
class ShaderManager {
public:
    /// None when no shader has that name.
    static const Engine::Shader* Find(std::string_view shaderName);
};

}  // namespace Korvex
