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

/// How long an answer is kept, in seconds of the server's clock, counted in the user's own calls. A copy comes from
/// the game's retry, which waits for the player's "Yes" (minutes after the first call, with the game standing still
/// meanwhile) and is forgotten when the game goes back to its title. However many calls come in between, an answer is
/// kept until the user has gone on keeping answers for this long after it: a retry left waiting for days still finds
/// its first answer, and what is kept is what about a week of the user's play did.
constexpr int64_t kKeepSeconds = 7 * 24 * 3600;

/// Rows that the database has changed so far: a call that leaves it as it was changed nothing that a copy could
/// double.
int ChangeCount(SQLite::Database& database);
/// The MessagePack of the answer kept under that key; none when there is none.
std::optional<std::string> Find(SQLite::Database& database, uint32_t userId, std::string_view path,
                                std::string_view key);
/// Keeps an answer, in place of one kept before under the same key, and drops the user's answers kept more than
/// `kKeepSeconds` before the latest that he had kept.
void Keep(SQLite::Database& database, uint32_t userId, std::string_view path, std::string_view key,
          const std::string& answer, int64_t now);

}  // namespace KeptAnswers
}  // namespace Korvex::Server
