#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

namespace Korvex::Server {

/// Whether this is the first time that the id of a purchase, draw, present, reward or other grant of `kind` is
/// applied for the user, and records it if so. Call it inside the call's transaction before granting: a call that
/// fails rolls the record back with the grant, and a call retried after a lost answer finds the id taken and grants
/// nothing again. `kind` names the feature, such as "purchase" or "draw"; ids of different kinds never clash.
bool FirstTime(SQLite::Database& database, uint32_t userId, std::string_view kind, std::string_view id);
bool FirstTime(SQLite::Database& database, uint32_t userId, std::string_view kind, int64_t id);
/// An id that a client makes for a call of its own, of any length, as the 32 hexadecimal digits of its digest under
/// which it is kept among the applied ids: ids that a client makes up cost the server 16 bytes each, however long.
std::string CompactId(std::string_view id);
/// Whether that id has been applied for the user, without recording anything.
bool Applied(SQLite::Database& database, uint32_t userId, std::string_view kind, int64_t id);

}  // namespace Korvex::Server
