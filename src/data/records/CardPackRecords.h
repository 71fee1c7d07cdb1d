#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Korvex {

/// A kind of card pack.
struct CardPackModel {
    /// How a pack was won; with the rarity it chooses the effect.
    NESTED_ENUM(GetPackType, int, Default, Highlight, Boost, V2, V3, V4, V5)

    GetPackType getType{};
    int id = 0;
    std::string name;
    std::string description;
    int rarity = 0;
    int openPoint = 0;  ///< scout points needed before it opens

    std::string GetBundleName() const;

    REFLECT_RECORD(CardPackModel, void, getType, id, name, description, rarity, openPoint)
};

/// A pack that the user owns.
struct UserCardPackModel {
    NESTED_ENUM(Status, int, Unopened, Open, Opened)

    uint64_t id = 0;
    uint32_t userId = 0;
    uint32_t packId = 0;
    Status status{};
    int displayOrder = 0;
    int restPoint = 0;  ///< scout points still missing
    std::optional<int64_t> limitedAt;

    /// The master row of its kind, or null.
    const CardPackModel* GetPackInfo() const;
    /// Empty when the kind is unknown.
    std::string GetPackBundleName() const;

    REFLECT_RECORD(UserCardPackModel, void, id, userId, packId, status, displayOrder, restPoint, limitedAt)
};

/// A slot in which a pack is opened.
struct UserPackOpenerModel {
    uint64_t id = 0;
    int orderNumber = 0;
    int limitCount = 0;           ///< uses left for a limited opener; 0 = not limited
    uint64_t userCardPackId = 0;  ///< the card pack placed in the opener; 0 = none
    int64_t limitAt = 0;          ///< end of the limited opener, Unix seconds

    bool IsEmpty() const { return limitCount == 0 && userCardPackId == 0; }
    bool IsRest() const { return limitCount != 0 && userCardPackId == 0; }
    bool IsLimited() const { return limitCount > 0; }

    REFLECT_RECORD(UserPackOpenerModel, void, id, orderNumber, limitCount, userCardPackId, limitAt)
};

}  // namespace Korvex
