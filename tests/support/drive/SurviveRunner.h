#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/drive/Session.h"

namespace SQLite {
class Database;
}

namespace Testing::Drive {

/// What the players hold on the server, as one state of the road: every balance, item and pack by name and count, and
/// the ids of the cards they own.
struct Holdings {
    std::map<std::string, int64_t> counts;
    std::set<int64_t> cards;

    /// The counts alone, with the number of cards: what a replayed draw may give again with cards of other ids.
    std::map<std::string, int64_t> Totals() const;
    bool operator==(const Holdings&) const = default;
};

/// Reads the holdings of every user that is no computer-run one from the state folder's database.
Holdings ReadHoldings(const std::filesystem::path& stateDir);

/// The same, read at every frame of a road: one connection kept open, and the holdings read again only once the
/// database has had a commit since the last read.
class HoldingsWatch {
public:
    explicit HoldingsWatch(std::filesystem::path stateDir);
    ~HoldingsWatch();

    const Holdings& Read();

private:
    std::filesystem::path m_StateDir;
    std::unique_ptr<SQLite::Database> m_Database;
    std::optional<int64_t> m_Version;
    Holdings m_Held;
};

/// The database's own integrity check: "ok", or what it found.
std::string CheckIntegrity(const std::filesystem::path& stateDir);

/// What a run of kills came to.
struct SurviveLine {
    uint64_t seed = 0;
    /// Kills asked for, and those made with their check.
    int moments = 0;
    /// The number, from 0, of the seed's first moment that was made: those before it were drawn and skipped.
    int firstMoment = 0;
    int made = 0;
    int clientKills = 0;
    int serverKills = 0;
    /// Answers lost, and the calls that the game sent again after them.
    int lostAnswers = 0;
    int retries = 0;
    /// The road's calls that grant, spend or move the player's state, whose answers may be lost.
    int roadCalls = 0;
    /// The road's frames without kills, over all its scripts.
    int64_t roadFrames = 0;
    /// The states that the holdings passed through on it.
    int roadStates = 0;
    /// Each loss, doubling, broken database or unclean restart found, with the script and frame of its kill.
    std::vector<std::string> faults;

    std::string ToJson() const;
};

/// Plays the road, the scripts in order, each in a fresh session, once without kills to learn the states that the
/// server's holdings pass through. Then `moments` times: plays one script again up to a random frame of it, kills
/// the game or the server there, starts it again on the same files, launches the game from its first scene and lets
/// it settle. With `firstMoment`, the seed's moments from that one on: a run split by its moments over several
/// processes makes the same kills as one. The holdings afterwards must be a state of the clean road no earlier than the
/// one at the kill, no card held at the kill may have gone, the database must pass its integrity check and the game
/// must log no error.
SurviveLine PlaySurvive(const Options& options, const std::vector<std::filesystem::path>& scripts, int moments,
                        int firstMoment = 0);

/// Plays the road once without mishaps, to learn the states of its holdings and count its calls that grant, spend or
/// move the player's state. Then `moments` times: plays one script again, and the server loses the answer of one of
/// those calls at random after its work has committed; the game asks to retry, the player agrees and the game sends
/// the call again, from the seed's moment `firstMoment` on as above. The script must play on to its end. The holdings
/// at its end must be a state of the clean road no earlier than the one at the loss, no card held at the loss may have
/// gone, the database must pass its integrity check and the game must log no error.
SurviveLine PlayLostAnswers(const Options& options, const std::vector<std::filesystem::path>& scripts, int moments,
                            int firstMoment = 0);

}  // namespace Testing::Drive
