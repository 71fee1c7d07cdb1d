/*
 * Turns a secret into four fields joined by '$': method, iteration count, salt and hash, the last
 * two in hex. Hash draws a new salt on each call, so its text can only be checked through Matches,
 * which reads salt and count back out of it. HashForLookup takes its salt from state_values
 * instead, so equal secrets give equal text that a query can search for.
 */
#include "server/state/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"

namespace Korvex::Server::Secrets {
namespace {

constexpr std::string_view kMethod = "pbkdf2-sha256";
/// The work factor that current advice gives for PBKDF2 with HMAC-SHA-256.
constexpr int kIterations = 600'000;
constexpr size_t kSaltBytes = 16;
// Matches insists on this length, so changing it makes it refuse the hashes stored before. The
// salt's length may change, as it is read from the stored text.
constexpr size_t kHashBytes = 32;
constexpr const char* kLookupSaltName = "lookup_salt";

// Values that the server makes once for its state, such as the salt of the hashes that are looked up.
const Migrations::Step kValueTable{11, "the state's own values", R"(
    CREATE TABLE state_values (
        name TEXT PRIMARY KEY,
        value TEXT NOT NULL) WITHOUT ROWID;
)"};

Engine::Bytes Derive(std::string_view secret, Engine::ByteView salt, int iterations) {
    Engine::Bytes hash(kHashBytes);
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), salt.data(), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(hash.size()), hash.data()) != 1) {
        throw std::runtime_error("the secret could not be hashed");
    }
    return hash;
}

std::string Format(int iterations, Engine::ByteView salt, Engine::ByteView hash) {
    return std::string(kMethod) + '$' + std::to_string(iterations) + '$' + Engine::Text::ToHex(salt) + '$' +
           Engine::Text::ToHex(hash);
}

// Accepts lower-case digits only, and refuses empty text or an odd length. Each pair makes one
// byte: "4a" is 4 * 16 + 10 = 74.
std::optional<Engine::Bytes> FromHex(std::string_view text) {
    if (text.empty() || text.size() % 2 != 0) {
        return std::nullopt;
    }
    Engine::Bytes bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            return -1;
        };
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return bytes;
}

}  // namespace

std::string Hash(std::string_view secret) {
    const Engine::Bytes salt = Engine::Crypto::RandomBytes(kSaltBytes);
    return Format(kIterations, salt, Derive(secret, salt, kIterations));
}

bool Matches(std::string_view secret, std::string_view stored) {
    const std::vector<std::string> parts = Engine::Text::Split(std::string(stored), '$');
    if (parts.size() != 4 || parts[0] != kMethod) {
        return false;
    }
    int iterations = 0;
    try {
        size_t used = 0;
        iterations = std::stoi(parts[1], &used);
        // stoi stops at the first character that is no digit, so "600000x" uses 6 of 7 characters
        // and is refused. Text without a number, or one too large for an int, throws and is caught
        // below.
        if (used != parts[1].size() || iterations < 1) {
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    const std::optional<Engine::Bytes> salt = FromHex(parts[2]);
    const std::optional<Engine::Bytes> hash = FromHex(parts[3]);
    if (!salt || !hash || hash->size() != kHashBytes) {
        return false;
    }
    // Derives with the stored count, not kIterations, so hashes made under another count still
    // match.
    return Engine::Crypto::SecureEquals(Derive(secret, *salt, iterations), *hash);
}

std::string HashForLookup(SQLite::Database& database, std::string_view secret) {
    // A salt is drawn on each call, but only the first is kept; the query below reads back the
    // kept one, so its row exists by then.
    Sql::Execute(database, "INSERT OR IGNORE INTO state_values (name, value) VALUES (?, ?)", kLookupSaltName,
                 Engine::Text::ToHex(Engine::Crypto::RandomBytes(kSaltBytes)));
    SQLite::Statement row = Sql::Query(database, "SELECT value FROM state_values WHERE name = ?", kLookupSaltName);
    row.executeStep();
    const std::optional<Engine::Bytes> salt = FromHex(row.getColumn(0).getString());
    // A replacement salt would give other hashes for the same secrets, and the stored ones could
    // no longer be found, so a damaged salt stops the call.
    if (!salt) {
        throw std::runtime_error("the state's lookup salt is damaged");
    }
    // The text depends on kMethod and kIterations too: changing either gives the same secret a
    // different text from the one already stored.
    return Format(kIterations, *salt, Derive(secret, *salt, kIterations));
}

}  // namespace Korvex::Server::Secrets
