#pragma once

#include <cstdint>
#include <vector>

namespace SQLite {
class Database;
}

namespace Korvex::Server {

/// The tutorial steps that a user has cleared, by the ids of the tutorial master. For use inside a call's
/// transaction.
class TutorialSteps {
public:
    TutorialSteps(SQLite::Database& database, uint32_t userId);

    /// Clearing a step again changes nothing.
    void Clear(uint32_t tutorialId);
    bool IsCleared(uint32_t tutorialId) const;
    /// In ascending order.
    std::vector<uint32_t> Cleared() const;

private:
    SQLite::Database& m_Database;
    uint32_t m_UserId;
};

}  // namespace Korvex::Server
