#pragma once

#include "src/outgame/home/HomeStateBase.h"
#include "src/outgame/home/panels/UIHomeChangeRegion.h"

namespace Korvex {

/// Opens the region change screen and acts on its answer: a change goes to the server and then to the login bonus,
/// back returns to the map.
class HomeStateChangeRegion final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;

    void OnEnter() override;
    void OnExit() override {}
    void OnResult(UIHomeChangeRegion::Result result);
};

}  // namespace Korvex
