#pragma once

#include <cstdint>
#include <map>

#include "src/data/records/CardRecords.h"

namespace SQLite {
class Database;
}

namespace Korvex::Server {

/// Each card's line of every league match of its owner in which it played, and the owner's league matches in the
/// order in which they were booked: a card's recent record is the sum of its lines over its owner's latest matches.
/// For use inside a call's transaction.
class CardLines {
public:
    using Line = UserCharaRecentRecordModel;

    CardLines(SQLite::Database& database, uint32_t userId) : m_Database(database), m_UserId(userId) {}

    /// Keeps the lines of the cards that played in the room's match, by card id, the first time only: the lines of a
    /// match that has some kept already stay as they are. They count once the match is booked.
    void Keep(int64_t roomId, const std::map<uint64_t, Line>& lines);
    /// Books the room's match as the owner's latest, once: a second booking of it changes nothing.
    void Book(int64_t roomId);
    /// The sums of the lines of the owner's `count` latest booked matches, for each card that played in one of them.
    std::map<uint64_t, Line> Recent(int count) const;

private:
    SQLite::Database& m_Database;
    uint32_t m_UserId;
};

}  // namespace Korvex::Server
