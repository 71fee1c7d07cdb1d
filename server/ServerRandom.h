#pragma once

#include <cstdint>
#include <random>

namespace Korvex::Server {

/// The server's own random source, for the rules that it draws (draws of cards, computer-run users, simulated games).
/// Seeded, so that a run from the same seed and the same calls repeats; used only inside calls, which run one at a
/// time. Its sequence is its own, not the standard library's distributions', so it is the same on every build.
class ServerRandom {
public:
    explicit ServerRandom(uint64_t seed) : m_Engine(seed) {}

    /// From `low` to `high`, both included; `low` when `high` is below it.
    int64_t Range(int64_t low, int64_t high);
    /// In [0, 1).
    double Unit();
    uint64_t Next() { return m_Engine(); }

private:
    std::mt19937_64 m_Engine;
};

}  // namespace Korvex::Server
