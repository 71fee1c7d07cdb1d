#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Korvex {

NAMED_ENUM(ItemType, int, Gear = 1, Boost = 2)

/// One row of the item master.
struct ItemModel {
    int id = 0;
    std::string name;
    std::string description;
    ItemType itemType{};
    int rarity = 0;
    int price = 0;

    REFLECT_RECORD(ItemModel, void, id, name, description, itemType, rarity, price)
};

/// How many of an item the user holds.
struct UserItemModel {
    int id = 0;
    int value = 0;

    REFLECT_RECORD(UserItemModel, void, id, value)
};

/// The state of a boost item.
struct UserBoostItemModel {
    int id = 0;
    int status = 0;  ///< state; 1 means shown
    int remainCnt = 0;
    int purchasable = 0;

    bool IsDisplay() const { return status == 1; }

    REFLECT_RECORD(UserBoostItemModel, void, id, status, remainCnt, purchasable)
};

/// What an offer of the exchange shop sells.
NAMED_ENUM(SHOP_ITEM_TYPE, uint8_t, NORMAL_ITEM = 1, GACHA_TICKET = 2, MONEY = 3, GOLD = 4)

/// A gold product of the store.
struct GoldModel {
    std::string productId;
    int goldCount = 0;
    int freeGoldCount = 0;  ///< free gold granted in addition
    int price = 0;
    int priceTaxInclude = 0;  ///< price including tax, as displayed

    REFLECT_RECORD(GoldModel, void, productId, goldCount, freeGoldCount, price, priceTaxInclude)
};

/// The user's gold after an operation.
struct CurrentGoldModel {
    uint32_t gold = 0;

    REFLECT_RECORD(CurrentGoldModel, void, gold)
};

/// An offer of the exchange shop.
struct ShopItemModel {
    int id = 0;            ///< offer id, sent back when buying
    uint8_t itemType = 0;  ///< kind of the thing offered
    uint32_t itemId = 0;   ///< id of the thing offered
    int itemNum = 0;
    std::string name;
    uint32_t price = 0;  ///< price per unit, paid from the user's money
    std::string shortDescription;
    int maxCount = 0;  ///< most of the thing a user may hold

    REFLECT_RECORD(ShopItemModel, void, id, itemType, itemId, itemNum, name, price, shortDescription, maxCount)
};

}  // namespace Korvex
