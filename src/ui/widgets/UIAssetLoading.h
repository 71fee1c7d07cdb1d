#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// The spinning indicator that stands in for content while it loads from a bundle.
class UIAssetLoading : public Component {
    REFLECT(UIAssetLoading, Component)
};

}  // namespace Korvex
