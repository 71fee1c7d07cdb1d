#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace Korvex::Server {

/// The server's own random source, for the rules that it draws (draws of cards, computer-run users, simulated games).
/// Seeded, so that a run from the same seed and the same calls repeats; used only inside calls, which run one at a
/// time. Its sequence is its own, not the standard library's distributions', so it is the same on every build.
/// Nothing secret comes from it: keys, tokens and the numbers that let a player in come from `Secret`.
class ServerRandom {
public:
    explicit ServerRandom(uint64_t seed) : m_Engine(seed) {}

    /// Seeded from the system's cryptographic source: each start draws what no one can foretell.
    static ServerRandom FromSystem();

    /// From `low` to `high`, both included; `low` when `high` is below it.
    int64_t Range(int64_t low, int64_t high);
    /// In [0, 1).
    double Unit();
    uint64_t Next() { return m_Engine(); }

private:
    std::mt19937_64 m_Engine;
};

/// Secrets, straight from the system's cryptographic source, whatever the server's seed: no two servers and no two
/// starts hand out the same, and no answer tells what the next will be. Throws std::runtime_error when the system
/// has no such source.
namespace Secret {

std::vector<uint8_t> Bytes(size_t count);
/// `bytes` random bytes as upper-case hexadecimal digits, two a byte.
std::string HexToken(size_t bytes);
/// From `low` to `high`, both included, every value as likely.
int64_t Range(int64_t low, int64_t high);

}  // namespace Secret

}  // namespace Korvex::Server
