#pragma once

#include "src/Prelude.h"
#include "src/match/rules/MatchEnums.h"

namespace Korvex {

/// Builds one umpire for the character manager when it starts: the plate umpire for Home, else a base umpire.
class UmpireLoader final : public Component {
public:
    BaseType Base = BaseType::Home;
    bool IsLoadStart = false;

protected:
    void OnStarted() override;

    REFLECT(UmpireLoader, Component)
};

}  // namespace Korvex
