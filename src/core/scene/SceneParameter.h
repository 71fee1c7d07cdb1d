#pragma once

#include <memory>
#include <string>
#include <utility>

namespace Korvex {

/// Base of the records that one scene hands to the next.
struct SceneParameter {
    virtual ~SceneParameter() = default;
};

/// May be empty.
using SceneParameterPtr = std::shared_ptr<SceneParameter>;

/// The parameter that a tutorial script passes with its scene jump.
struct TextSceneParameter final : SceneParameter {
    explicit TextSceneParameter(std::string text) : text(std::move(text)) {}

    std::string text;
};

}  // namespace Korvex
