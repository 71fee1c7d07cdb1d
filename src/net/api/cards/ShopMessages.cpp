/*
 * Registers the nine pairs of answer and request for items, gold and the exchange shop, each
 * answer listed just before its request.
 */
#include "src/net/api/cards/ShopMessages.h"

namespace Korvex {

REGISTER(ItemBuyResponse, ItemBuyRequest, ItemUseResponse, ItemUseRequest, ItemSellListResponse, ItemSellListRequest,
         GoldListResponse, GoldListRequest, GoldCanPurchaseResponse, GoldCanPurchaseRequest, GoldShowCurrentResponse,
         GoldShowCurrentRequest, GoldPurchaseResponse, GoldPurchaseRequest, ShopListResponse, ShopListRequest,
         ShopBuyResponse, ShopBuyRequest)

}  // namespace Korvex
