// The shops: paid gold through the stand-in store with the birthday, parental password and spending stopper that
// guard it, the card-pack boost bought with gold, and the exchanger that sells tickets for money.
#include <algorithm>
#include <ctime>
#include <limits>

#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/state/AppliedIds.h"
#include "server/state/Migrations.h"
#include "server/state/Secrets.h"
#include "server/state/Sql.h"
#include "server/state/holdings/Balances.h"
#include "server/state/holdings/Items.h"
#include "src/net/api/account/UserMessages.h"
#include "src/net/api/cards/ShopMessages.h"

namespace Korvex::Server {
namespace {

using Network::ErrorCode;

const Migrations::Step kPurchaseTables{450, "birthdays, parental passwords, stoppers, gold purchases and boosts", R"(
    CREATE TABLE purchase_profiles (
        user_id INTEGER PRIMARY KEY,
        birthday INTEGER NOT NULL DEFAULT 0,
        parental_hash TEXT NOT NULL DEFAULT '',
        stopper INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE gold_purchases (
        user_id INTEGER NOT NULL,
        purchase_id TEXT NOT NULL,
        product_id TEXT NOT NULL,
        price INTEGER NOT NULL,
        bought_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, purchase_id)
    );
    CREATE TABLE boosts (
        user_id INTEGER NOT NULL,
        item_id INTEGER NOT NULL,
        remaining INTEGER NOT NULL,
        bought INTEGER NOT NULL,
        PRIMARY KEY (user_id, item_id)
    );
)"};

/// The purchase check that each sale follows: the product that it let through, and whether the user was told that the
/// sale would go past his stopper and went on. A sale takes its check, so that each sale has passed one of its own.
const Migrations::Step kPurchaseCheckTable{451, "purchase checks", R"(
    CREATE TABLE gold_checks (
        user_id INTEGER NOT NULL,
        product_id TEXT NOT NULL,
        past_stopper INTEGER NOT NULL,
        checked_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, product_id)
    );
)"};

/// The card-pack boost, the one item that the item shop sells.
constexpr int kBoostItem = 1;

/// The ids of `FirstTime` for the exchanges of the gold exchanger, by their request ids.
constexpr const char* kExchangeKind = "exchange";
constexpr auto kTicketType = static_cast<uint8_t>(SHOP_ITEM_TYPE::GACHA_TICKET);
constexpr auto kNormalItemType = static_cast<uint8_t>(SHOP_ITEM_TYPE::NORMAL_ITEM);

struct Profile {
    int64_t birthday = 0;
    std::string parentalHash;
    bool stopper = false;
};

Profile ProfileOf(SQLite::Database& db, uint32_t user) {
    SQLite::Statement row =
        Sql::Query(db, "SELECT birthday, parental_hash, stopper FROM purchase_profiles WHERE user_id = ?", user);
    if (!row.executeStep()) return {};
    return {row.getColumn(0).getInt64(), row.getColumn(1).getString(), row.getColumn(2).getInt() != 0};
}

void Store(SQLite::Database& db, uint32_t user, const Profile& profile) {
    Sql::Execute(db,
                 "INSERT INTO purchase_profiles (user_id, birthday, parental_hash, stopper) VALUES (?, ?, ?, ?) "
                 "ON CONFLICT(user_id) DO UPDATE SET birthday = excluded.birthday, "
                 "parental_hash = excluded.parental_hash, stopper = excluded.stopper",
                 user, profile.birthday, profile.parentalHash, profile.stopper ? 1 : 0);
}

struct Boost {
    int64_t remaining = 0;
    int64_t bought = 0;
};

std::optional<Boost> BoostOf(SQLite::Database& db, uint32_t user) {
    SQLite::Statement row =
        Sql::Query(db, "SELECT remaining, bought FROM boosts WHERE user_id = ? AND item_id = ?", user, kBoostItem);
    if (!row.executeStep()) return std::nullopt;
    const Boost boost{row.getColumn(0).getInt64(), row.getColumn(1).getInt64()};
    if (boost.remaining <= 0) return std::nullopt;
    return boost;
}

const MasterCatalog::PurchaseRule& RulesOf(const CallContext& call) {
    static const MasterCatalog::PurchaseRule none;
    const auto& rules = call.master.Tables().purchaseRules;
    return rules.empty() ? none : rules.front();
}

const GoldModel& ProductOrRefuse(const CallContext& call, const std::string& productId) {
    const auto& products = call.master.Tables().goldProducts;
    const auto found = std::ranges::find(products, productId, &GoldModel::productId);
    if (found == products.end()) throw Refusal{ErrorCode::INVALID_FORMAT};
    return *found;
}

bool IsAlphanumeric(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

/// Unix seconds of the first of this calendar month, in UTC.
int64_t MonthStart(int64_t now) {
    const std::time_t time = static_cast<std::time_t>(now);
    std::tm calendar{};
    gmtime_r(&time, &calendar);
    calendar.tm_mday = 1;
    calendar.tm_hour = 0;
    calendar.tm_min = 0;
    calendar.tm_sec = 0;
    return static_cast<int64_t>(timegm(&calendar));
}

int64_t SpentThisMonth(SQLite::Database& db, uint32_t user, int64_t now) {
    SQLite::Statement row =
        Sql::Query(db, "SELECT COALESCE(SUM(price), 0) FROM gold_purchases WHERE user_id = ? AND bought_at >= ?", user,
                   MonthStart(now));
    return row.executeStep() ? row.getColumn(0).getInt64() : 0;
}

// Paid gold

GoldListResponse GoldList(CallContext& call, const GoldListRequest&) {
    return {.goldMap = call.master.Tables().goldProducts};
}

GoldCanPurchaseResponse CanPurchase(CallContext& call, const GoldCanPurchaseRequest& request) {
    const GoldModel& product = ProductOrRefuse(call, request.productId);
    const Profile profile = ProfileOf(call.db, call.account->id);
    if (profile.birthday == 0) throw Refusal{ErrorCode::USER_BIRTH_DAY_IS_EMPTY};
    if (!profile.parentalHash.empty()) {
        if (!IsAlphanumeric(request.password)) throw Refusal{ErrorCode::USER_PASSWORD_INVALID_CHARA};
        if (!Secrets::Matches(request.password, profile.parentalHash)) {
            throw Refusal{ErrorCode::USER_PARENTAL_PASSWORD_DIFFERENT};
        }
    }
    const int limit = RulesOf(call).stopperMonthlyYen;
    const bool pastStopper =
        profile.stopper && SpentThisMonth(call.db, call.account->id, call.now) + product.price > limit;
    Sql::Execute(
        call.db,
        "INSERT OR REPLACE INTO gold_checks (user_id, product_id, past_stopper, checked_at) VALUES (?, ?, ?, ?)",
        call.account->id, product.productId, pastStopper ? 1 : 0, call.now);
    // The user may still go on past his own stopper once he has been told, so the check that tells him is kept for
    // the sale, with the error answered rather than thrown.
    if (pastStopper) {
        call.log("a purchase of " + product.productId + " would go past the stopper of user " +
                 std::to_string(call.account->id));
        return {{.Error = ErrorCode::USER_OVER_USE_BY_STOPPER, .ErrorParams = {std::to_string(limit)}}};
    }
    return {};
}

/// Takes the purchase check that a new sale of the product follows: the sale is refused as the check would answer it
/// now when there was none, and past the stopper when the check did not tell the user that it went past it.
void TakeCheck(CallContext& call, const GoldModel& product) {
    const uint32_t user = call.account->id;
    SQLite::Statement row = Sql::Query(
        call.db, "SELECT past_stopper FROM gold_checks WHERE user_id = ? AND product_id = ?", user, product.productId);
    const std::optional<bool> told = row.executeStep() ? std::optional(row.getColumn(0).getInt() != 0) : std::nullopt;
    const Profile profile = ProfileOf(call.db, user);
    const int limit = RulesOf(call).stopperMonthlyYen;
    const auto refuse = [&](ErrorCode code, std::vector<std::string> params = {}) {
        call.log("a sale of " + product.productId + " to user " + std::to_string(user) + " followed no check for it");
        throw Refusal{code, std::move(params)};
    };
    if (!told) {
        if (profile.birthday == 0) refuse(ErrorCode::USER_BIRTH_DAY_IS_EMPTY);
        if (!profile.parentalHash.empty()) refuse(ErrorCode::USER_PARENTAL_PASSWORD_DIFFERENT);
        refuse(ErrorCode::INVALID_FORMAT);
    }
    if (!*told && profile.stopper && SpentThisMonth(call.db, user, call.now) + product.price > limit) {
        refuse(ErrorCode::USER_OVER_USE_BY_STOPPER, {std::to_string(limit)});
    }
    Sql::Execute(call.db, "DELETE FROM gold_checks WHERE user_id = ? AND product_id = ?", user, product.productId);
}

GoldPurchaseResponse Purchase(CallContext& call, const GoldPurchaseRequest& request) {
    const GoldModel& product = ProductOrRefuse(call, request.productId);
    if (request.purchaseId.empty()) throw Refusal{ErrorCode::INVALID_FORMAT};
    // A sale reported again, after its answer was lost, credits nothing more.
    if (FirstTime(call.db, call.account->id, "purchase", request.purchaseId)) {
        TakeCheck(call, product);
        Balances balances(call.db, call.account->id);
        balances.Add(Currency::PaidGold, product.goldCount);
        if (product.freeGoldCount > 0) balances.Add(Currency::Gold, product.freeGoldCount);
        Sql::Execute(call.db,
                     "INSERT INTO gold_purchases (user_id, purchase_id, product_id, price, bought_at) "
                     "VALUES (?, ?, ?, ?, ?)",
                     call.account->id, request.purchaseId, product.productId, product.price, call.now);
    }
    return {.user = UserOf(call)};
}

GoldShowCurrentResponse ShowCurrent(CallContext& call, const GoldShowCurrentRequest&) {
    return {.user = UserOf(call)};
}

// What guards it

UserBirthdayResponse Birthday(CallContext& call, const UserBirthdayRequest& request) {
    Profile profile = ProfileOf(call.db, call.account->id);
    if (profile.birthday != 0) throw Refusal{ErrorCode::USER_BIRTHDAY_ALREADY_SET};
    if (request.year < 1900 || request.month < 1 || request.month > 12) throw Refusal{ErrorCode::USER_BIRTHDAY_INVALID};
    std::tm calendar{};
    calendar.tm_year = request.year - 1900;
    calendar.tm_mon = request.month - 1;
    calendar.tm_mday = std::clamp(request.day, 1, 28);
    const int64_t birthday = static_cast<int64_t>(timegm(&calendar));
    // A month that has not ended yet is no birth month; 0 would read as none.
    if (birthday >= MonthStart(call.now) || birthday == 0) throw Refusal{ErrorCode::USER_BIRTHDAY_INVALID};
    profile.birthday = birthday;
    Store(call.db, call.account->id, profile);
    return {.user = UserOf(call)};
}

UserSetPasswordResponse SetPassword(CallContext& call, const UserSetPasswordRequest& request) {
    Profile profile = ProfileOf(call.db, call.account->id);
    if (!profile.parentalHash.empty()) throw Refusal{ErrorCode::USER_PARENTAL_PASSWORD_ALREADY_SET};
    if (request.password != request.confirmPassword) throw Refusal{ErrorCode::USER_PARENTAL_PASSWORD_DIFFERENT};
    // The purchase check accepts letters and digits only, so a password of anything else could never be entered.
    if (!IsAlphanumeric(request.password)) throw Refusal{ErrorCode::USER_PASSWORD_INVALID_CHARA};
    profile.parentalHash = Secrets::Hash(request.password);
    Store(call.db, call.account->id, profile);
    return {.user = UserOf(call)};
}

UserResetPasswordResponse ResetPassword(CallContext& call, const UserResetPasswordRequest& request) {
    Profile profile = ProfileOf(call.db, call.account->id);
    if (profile.parentalHash.empty() || !Secrets::Matches(request.password, profile.parentalHash)) {
        throw Refusal{ErrorCode::USER_PARENTAL_PASSWORD_DIFFERENT};
    }
    profile.parentalHash.clear();
    Store(call.db, call.account->id, profile);
    return {.user = UserOf(call)};
}

UserSetStopperResponse SetStopper(CallContext& call, const UserSetStopperRequest&) {
    Profile profile = ProfileOf(call.db, call.account->id);
    profile.stopper = true;
    Store(call.db, call.account->id, profile);
    return {.user = UserOf(call)};
}

UserResetStopperResponse ResetStopper(CallContext& call, const UserResetStopperRequest&) {
    Profile profile = ProfileOf(call.db, call.account->id);
    profile.stopper = false;
    Store(call.db, call.account->id, profile);
    return {.user = UserOf(call)};
}

// The item shop

ItemBuyResponse ItemBuy(CallContext& call, const ItemBuyRequest& request) {
    const auto& items = call.master.Tables().items;
    const auto item = std::ranges::find(items, request.itemId, &ItemModel::id);
    if (request.itemId != kBoostItem || item == items.end() || request.itemNum < 1) {
        throw Refusal{ErrorCode::INVALID_FORMAT};
    }
    const MasterCatalog::PurchaseRule& rules = RulesOf(call);
    const std::optional<Boost> running = BoostOf(call.db, call.account->id);
    if (running && running->bought >= rules.boostPurchases) throw Refusal{ErrorCode::ITEM_PURCHASE_LIMIT_OVER};
    const int64_t price = int64_t{item->price} * request.itemNum;
    Balances balances(call.db, call.account->id);
    // The gold that the shop shows must be the gold held: a stale screen's purchase is refused.
    if (request.nowGold != balances.Gold()) throw Refusal{ErrorCode::GOLD_POSSESSION_ERROR};
    if (!balances.SpendGold(price)) throw Refusal{ErrorCode::GOLD_NOT_ENOUGH};
    const int64_t uses = int64_t{rules.boostUses} * request.itemNum;
    // A boost bought while none runs starts afresh; one bought while another runs adds its draws to it.
    Sql::Execute(call.db,
                 "INSERT INTO boosts (user_id, item_id, remaining, bought) VALUES (?, ?, ?, 0) "
                 "ON CONFLICT(user_id, item_id) DO UPDATE SET "
                 "remaining = CASE WHEN remaining > 0 THEN remaining + excluded.remaining ELSE excluded.remaining END, "
                 "bought = CASE WHEN remaining > 0 THEN bought + 1 ELSE 0 END",
                 call.account->id, kBoostItem, uses);
    const std::optional<Boost> boost = BoostOf(call.db, call.account->id);
    return {.user = UserOf(call),
            .userItem = std::make_shared<UserItemModel>(
                UserItemModel{.id = kBoostItem,
                              .value = static_cast<int>(
                                  std::min<int64_t>(boost ? boost->remaining : 0, std::numeric_limits<int>::max()))})};
}

// The gold exchanger

ShopListResponse ShopList(CallContext& call, const ShopListRequest&) {
    return {.itemList = call.master.Tables().shopItems};
}

ShopBuyResponse ShopBuy(CallContext& call, const ShopBuyRequest& request) {
    const auto& offers = call.master.Tables().shopItems;
    const auto offer = std::ranges::find(offers, request.shopItemId, &ShopItemModel::id);
    if (offer == offers.end() || request.amount < 1) throw Refusal{ErrorCode::INVALID_FORMAT};
    if (offer->itemType != kTicketType && offer->itemType != kNormalItemType) throw Refusal{ErrorCode::INVALID_FORMAT};
    Items items(call.db, call.account->id);
    const int itemId = static_cast<int>(offer->itemId);
    if (items.Count(itemId) + request.amount > offer->maxCount) throw Refusal{ErrorCode::ITEM_MAX_OVER};
    // Only the answer of the user's last exchange is kept for its copy; the id of every exchange stays among the
    // applied ids, so that a copy of an older one is refused and never charged again.
    if (!request.requestId.empty() &&
        !FirstTime(call.db, call.account->id, kExchangeKind, CompactId(request.requestId))) {
        call.log("refused an exchange whose id user " + std::to_string(call.account->id) + " had used before");
        throw Refusal{ErrorCode::ERROR};
    }
    const int64_t total = int64_t{offer->price} * request.amount;
    if (!Balances(call.db, call.account->id).Spend(Currency::Money, total)) throw Refusal{ErrorCode::MONEY_NOT_ENOUGH};
    items.Add(itemId, request.amount);
    const int64_t owned = items.Count(itemId);
    return {.user = UserOf(call),
            .userItem = std::make_shared<UserItemModel>(UserItemModel{
                .id = itemId, .value = static_cast<int>(std::min<int64_t>(owned, std::numeric_limits<int>::max()))})};
}

/// A birthday is known by the one that it set.
std::optional<std::string> BirthdayCopyKey(const CallContext& call, const UserBirthdayRequest& request) {
    const int64_t birthday = ProfileOf(call.db, call.account->id).birthday;
    if (birthday == 0) return std::nullopt;
    return CopyKeys::Body(request) + "@" + std::to_string(birthday);
}

/// A parental password is known by the one that it set, which the request's must match; only its hash is kept.
std::optional<std::string> PasswordCopyKey(const CallContext& call, const UserSetPasswordRequest& request) {
    const Profile profile = ProfileOf(call.db, call.account->id);
    if (profile.parentalHash.empty() || request.password != request.confirmPassword ||
        !Secrets::Matches(request.password, profile.parentalHash)) {
        return std::nullopt;
    }
    return profile.parentalHash;
}

}  // namespace

int64_t HeldGold(const CallContext& call) {
    return Balances(call.db, call.account->id).Gold();
}

void FillPurchaseState(const CallContext& call, UserModel& user) {
    const Profile profile = ProfileOf(call.db, call.account->id);
    user.birthday = profile.birthday;
    user.isParentPassSet = !profile.parentalHash.empty();
    user.isStopperSet = profile.stopper;
    if (const std::optional<Boost> boost = BoostOf(call.db, call.account->id)) {
        const int purchasable = static_cast<int>(std::max<int64_t>(RulesOf(call).boostPurchases - boost->bought, 0));
        user.usingBoostItemData = std::make_shared<UserBoostItemModel>(UserBoostItemModel{
            .id = kBoostItem,
            .status = 1,
            .remainCnt = static_cast<int>(std::min<int64_t>(boost->remaining, std::numeric_limits<int>::max())),
            .purchasable = purchasable});
    } else {
        user.usingBoostItemData = nullptr;
    }
    // A user record made without its career counts still lists the three difficulties.
    if (user.careerPlayCountList.empty()) user.careerPlayCountList = {0, 0, 0};
}

void AddShopHandlers(Router& router) {
    router.Add(GoldList);
    router.Add(CanPurchase);
    router.Add(Purchase, CopyKeys::UsedUp<GoldPurchaseRequest>);
    router.Add(ShowCurrent);
    router.Add(Birthday, BirthdayCopyKey);
    router.Add(SetPassword, PasswordCopyKey);
    router.Add(ResetPassword);
    router.Add(SetStopper);
    router.Add(ResetStopper);
    router.Add(ItemBuy, GoldCopyKey<ItemBuyRequest>);
    router.Add(ShopList);
    router.Add(ShopBuy, CopyKeys::ById<ShopBuyRequest>);
}

}  // namespace Korvex::Server
