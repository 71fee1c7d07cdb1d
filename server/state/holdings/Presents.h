#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/data/records/AccountRecords.h"

namespace SQLite {
class Database;
}

namespace Korvex::Server {

/// A present waiting in a user's present box: a thing of some kind (`PresentType`), with what and how many.
struct Present {
    /// 64 bits, given on adding; the client sends it back to accept the present.
    uint64_t id = 0;
    PresentType type{};
    /// What is given: an item's or a card's master id, a pack's id; 0 for a currency.
    uint64_t objectId = 0;
    int64_t count = 0;
    std::string name;
    std::string comment;
    /// May be taken with the rest of its page.
    bool bulkAccept = true;
    int64_t createdAt = 0;
    /// Unix seconds after which it is gone; none for a present that waits for ever.
    std::optional<int64_t> expiresAt;
};

/// A user's present box. A present is accepted once: `Take` marks it, inside the call's transaction, so that a call
/// that fails leaves it waiting and a call retried after a lost answer finds it taken.
class Presents {
public:
    Presents(SQLite::Database& database, uint32_t userId);

    /// Returns the new present's id.
    uint64_t Add(const Present& present);
    /// The presents that wait at `now`.
    int64_t WaitingCount(int64_t now) const;
    /// One page of the waiting presents, newest first.
    std::vector<Present> Page(int page, int perPage, int64_t now) const;
    /// Marks the present accepted and returns it, or none when it is not one of the user's waiting ones (taken
    /// already, expired, or another user's).
    std::optional<Present> Take(uint64_t id, int64_t now);

private:
    SQLite::Database& m_Database;
    uint32_t m_UserId;
};

}  // namespace Korvex::Server
