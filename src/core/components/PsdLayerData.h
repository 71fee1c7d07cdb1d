#pragma once

#include <string>

#include "src/Prelude.h"

namespace Korvex {

/// Gives its object an identifier: a random one, unless content stores another.
class PsdLayerGuid final : public Component {
public:
    std::string guid = NewGuid();

private:
    static std::string NewGuid();

    REFLECT(PsdLayerGuid, Component, guid)
};

/// A text that content attaches to an object.
class PsdLayerUserScript final : public Component {
public:
    std::string data;

    REFLECT(PsdLayerUserScript, Component, data)
};

}  // namespace Korvex
