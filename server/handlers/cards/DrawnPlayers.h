#pragma once

#include <vector>

#include "server/MasterData.h"
#include "src/data/records/CardRecords.h"

namespace Korvex::Server {

struct CallContext;

/// Gives players drawn by a draw or brought by a pack as owned cards, in the order drawn, each marked new when the user
/// held no card of that player before. Those that find no room in the farm (the box's capacity counts the cards outside
/// the deck in play) go to the present box under `overflowName`, and are listed among the answer's presents as well.
/// Inside the call's transaction.
DrawCharaGachaModel GiveDrawnPlayers(CallContext& call, const std::vector<const MasterCatalog::CardRow*>& drawn,
                                     const char* overflowName);

}  // namespace Korvex::Server
