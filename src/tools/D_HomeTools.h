#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// A developers' button of the top menu: home opened straight on its world map, as after a league match.
class D_HomeTools final : public Component {
public:
    void OnClickWorldMap();

private:
    REFLECT(D_HomeTools, Component, OnClickWorldMap)
};

}  // namespace Korvex
