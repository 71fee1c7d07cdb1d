#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

namespace Korvex::Server {

/// The answers of calls that did work, kept so that a copy of a call, sent again by the game's retry after its answer
/// was lost, is answered as the first was and does the work no second time. Each is kept under its endpoint and a
/// key that tells the call from a deliberate new one (see `Router::Add`). For use inside the call's transaction, so
/// that an answer is kept exactly when its work commits.
namespace KeptAnswers {

/// Answers kept for each user and endpoint; older ones are dropped as new ones come.
constexpr int kPerEndpoint = 16;

/// Rows that the database has changed so far: a call that leaves it as it was changed nothing that a copy could
/// double.
int ChangeCount(SQLite::Database& database);
/// The MessagePack of the answer kept under that key; none when there is none.
std::optional<std::string> Find(SQLite::Database& database, uint32_t userId, std::string_view path,
                                std::string_view key);
/// Keeps an answer, in place of one kept before under the same key.
void Keep(SQLite::Database& database, uint32_t userId, std::string_view path, std::string_view key,
          const std::string& answer, int64_t now);

}  // namespace KeptAnswers
}  // namespace Korvex::Server
