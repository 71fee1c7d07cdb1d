#pragma once

#include "engine/reflect/Enum.h"
#include "src/core/scene/SceneParameter.h"

namespace Korvex {

/// The dugout's states. Back and Back2 are requests that `DugoutCommonState::Finish` resolves from the history; no
/// state is registered under them.
NAMED_ENUM(DugoutDirectorState, int, Back2 = -2, Back = -1, Ready = 0, TopEnter = 1, Top = 2, TopEnd = 3,
           OrderEnter = 11, Order = 12, OrderEnd = 13, OrderReset = 14, OrderConfirm = 15, OrderExecute = 16,
           OrderModifiedSave = 17, DetailEnter = 21, Detail = 22, DetailEnd = 23, PowerUpEnter = 31, PowerUp = 32,
           PowerUpEnd = 33, PowerUpSelectEnter = 34, PowerUpSelect = 35, PowerUpSelectEnd = 36, PowerUpExecute = 37,
           SellEnter = 41, Sell = 42, SellCheck = 43, SellExecute = 44, SellEnd = 45, DirectoryEnter = 51,
           Directory = 52, DirectoryEnd = 53, DirectoryRequest = 54, DirectorySort = 55, Change = 111, Lineup = 112,
           Sort = 113, AutoOrder = 114, AutoOrderExecute = 115, Combo = 119, ComboDetail = 120, Return = 301)

/// Where the dugout opens.
struct DugoutSceneParam : SceneParameter {
    enum class OrderPageType { Fielder, Pitcher, Bench };

    DugoutDirectorState startState{};
    OrderPageType startOrderPage = OrderPageType::Fielder;
};

}  // namespace Korvex
