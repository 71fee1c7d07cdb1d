/*
 * Carries a jump's choice of start state and first order page to the dugout scene.
 */
#pragma once

#include "src/core/scene/SceneParameter.h"
#include "src/outgame/dugout/DugoutDirector.h"

namespace Korvex {

/// Where the dugout opens.
struct DugoutSceneParam : SceneParameter {
    // The scene casts these to page numbers, Fielder 0, Pitcher 1 and Bench 2, so their order
    // matters.
    enum class OrderPageType { Fielder, Pitcher, Bench };

    DugoutDirector::State startState{};
    OrderPageType startOrderPage = OrderPageType::Fielder;
};

}  // namespace Korvex
