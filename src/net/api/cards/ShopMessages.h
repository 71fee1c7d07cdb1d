#pragma once

#include "src/data/records/ItemRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// Items, gold products and the exchange shop.
namespace Korvex {

struct ItemBuyResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    std::shared_ptr<UserItemModel> userItem;

    REFLECT_RECORD(ItemBuyResponse, Network::Response, user, userItem)
};

struct ItemBuyRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/item/buy"};
    using Reply = ItemBuyResponse;

    int itemId = 0;
    int itemNum = 0;
    int nowGold = 0;

    REFLECT_RECORD(ItemBuyRequest, Network::Api, itemId, itemNum, nowGold)
};

struct ItemUseResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    std::shared_ptr<UserItemModel> userItem;

    REFLECT_RECORD(ItemUseResponse, Network::Response, user, userItem)
};

struct ItemUseRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/item/use"};
    using Reply = ItemUseResponse;

    int itemId = 0;

    REFLECT_RECORD(ItemUseRequest, Network::Api, itemId)
};

struct ItemSellListResponse : Network::Response {
    std::vector<ItemModel> itemList;

    REFLECT_RECORD(ItemSellListResponse, Network::Response, itemList)
};

struct ItemSellListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/item/sell-list"};
    using Reply = ItemSellListResponse;

    REFLECT_RECORD(ItemSellListRequest, Network::Api)
};

struct GoldListResponse : Network::Response {
    std::vector<GoldModel> goldMap;

    REFLECT_RECORD(GoldListResponse, Network::Response, goldMap)
};

struct GoldListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/gold/list"};
    using Reply = GoldListResponse;

    int purchaseType = 0;

    REFLECT_RECORD(GoldListRequest, Network::Api, purchaseType)
};

struct GoldCanPurchaseResponse : Network::Response {
    REFLECT_RECORD(GoldCanPurchaseResponse, Network::Response)
};

struct GoldCanPurchaseRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/gold/can-purchase"};
    using Reply = GoldCanPurchaseResponse;

    std::string productId;
    std::string password;  ///< the parental password
    int purchaseType = 0;

    REFLECT_RECORD(GoldCanPurchaseRequest, Network::Api, productId, password, purchaseType)
};

struct GoldShowCurrentResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(GoldShowCurrentResponse, Network::Response, user)
};

struct GoldShowCurrentRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/gold/show-current"};
    using Reply = GoldShowCurrentResponse;

    REFLECT_RECORD(GoldShowCurrentRequest, Network::Api)
};

/// What the desktop's stand-in store tells the server when it has sold a product, before it reports the sale: the
/// server credits the gold once for each purchase id.
struct GoldPurchaseResponse : Network::Response {
    std::shared_ptr<UserModel> user;

    REFLECT_RECORD(GoldPurchaseResponse, Network::Response, user)
};

struct GoldPurchaseRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/gold/purchase"};
    using Reply = GoldPurchaseResponse;

    std::string productId;
    std::string purchaseId;  ///< the store's own id of the sale
    int purchaseType = 0;

    REFLECT_RECORD(GoldPurchaseRequest, Network::Api, productId, purchaseId, purchaseType)
};

struct ShopListResponse : Network::Response {
    std::vector<ShopItemModel> itemList;

    REFLECT_RECORD(ShopListResponse, Network::Response, itemList)
};

struct ShopListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/shop/list"};
    using Reply = ShopListResponse;

    REFLECT_RECORD(ShopListRequest, Network::Api)
};

struct ShopBuyResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    std::shared_ptr<UserItemModel> userItem;

    REFLECT_RECORD(ShopBuyResponse, Network::Response, user, userItem)
};

struct ShopBuyRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/shop/buy"};
    using Reply = ShopBuyResponse;

    int shopItemId = 0;
    int amount = 0;
    /// Made afresh for each purchase that the user confirms, and sent again as it is by the retry after a lost
    /// answer, so that the server takes that purchase once. Empty: every call is a purchase.
    std::string requestId;

    REFLECT_RECORD(ShopBuyRequest, Network::Api, shopItemId, amount, requestId)
};

}  // namespace Korvex
