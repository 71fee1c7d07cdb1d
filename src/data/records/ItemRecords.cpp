/*
 * Passes the item, gold and shop records to REGISTER, one by one.
 */
#include "src/data/records/ItemRecords.h"

namespace Korvex {

REGISTER(ItemModel)
REGISTER(UserItemModel)
REGISTER(UserBoostItemModel)
REGISTER(GoldModel)
REGISTER(CurrentGoldModel)
REGISTER(ShopItemModel)

}  // namespace Korvex
