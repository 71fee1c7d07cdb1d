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

/// What one user can make the server keep: the answer of his last call of each endpoint that did work, and no more.
/// The game's retry after a lost answer waits for the player's "Yes" and sends nothing else meanwhile, so that only
/// the last call of a kind can still come again; a newer call of the kind takes the place of the one before. However
/// many calls a client sends, a user holds one answer an endpoint, over a restart too. A call older than that is no
/// retry of the game's: what keeps it from doing its work again is what it used up (a token, the cards sold, the gold
/// that it names) or, for a purchase that names only an id of its own, that id among the user's applied ids.
/// Rows that the database has changed so far: a call that leaves it as it was changed nothing that a copy could
/// double.
int ChangeCount(SQLite::Database& database);
/// The MessagePack of the answer kept under that key; none when there is none.
std::optional<std::string> Find(SQLite::Database& database, uint32_t userId, std::string_view path,
                                std::string_view key);
/// Keeps an answer as the user's last of that endpoint, in place of the one kept before.
void Keep(SQLite::Database& database, uint32_t userId, std::string_view path, std::string_view key,
          const std::string& answer, int64_t now);

}  // namespace KeptAnswers
}  // namespace Korvex::Server
