#pragma once

#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

// Secrets that a user can sign in or take an account over with (transfer and parental passwords, house-account
// passwords, game-service player ids) are stored only as salted slow hashes: PBKDF2 with HMAC-SHA-256, from OpenSSL.
// The stored text names the method and its work factor, so that either can grow without a migration.
namespace Korvex::Server::Secrets {

/// A hash of `secret` under a salt of its own, for a secret that is checked against an account that is known, such
/// as a password.
std::string Hash(std::string_view secret);
/// Whether `secret` is the one that `stored` (a value of `Hash`) was made from. The comparison takes the same time
/// wherever the two differ; a malformed `stored` matches nothing.
bool Matches(std::string_view secret, std::string_view stored);

/// A hash of `secret` under the state's own salt, the same for the same secret, for a secret that finds its account,
/// such as a game-service player id: store it in an indexed column and look it up with the hash of what the caller
/// sends. Makes the state's salt at its first use.
std::string HashForLookup(SQLite::Database& database, std::string_view secret);

}  // namespace Korvex::Server::Secrets
