/*
 * Fills a new state with computer-run accounts in one pass. A marker row in state_values decides
 * whether the pass runs at all; then the staff's account goes in, and each club row of the master
 * data yields as many accounts as its count, with region and level drawn at random. An account is
 * created, levelled, marked as past the tutorials and only then handed to StartingState.
 */
#include "server/state/ComputerUsers.h"

#include "server/Accounts.h"
#include "server/MasterData.h"
#include "server/ServerRandom.h"
#include "server/state/Sql.h"
#include "server/state/holdings/StartingState.h"
#include "server/state/progress/TutorialSteps.h"

namespace Korvex::Server {
namespace {

constexpr const char* kSeededName = "computer_users_seeded";
/// The user whose messages and notices come from the game's staff.
constexpr uint32_t kManagementId = 1;

/// Keeps the first id for the staff's account in a new state: it never signs in and holds nothing.
void AddManagementAccount(SQLite::Database& database, int64_t now) {
    Sql::Execute(database,
                 "INSERT OR IGNORE INTO accounts (id, name, team_name, team_id, region_id, cipher_key, created_at, "
                 "started) VALUES (?, '運営事務局', '運営チーム', 0, 0, '', ?, 1)",
                 kManagementId, now);
}

}  // namespace

int ComputerUsers::Seed(SQLite::Database& database, const MasterData& master, ServerRandom& random, int64_t now) {
    // The marker is written before the users, so the caller needs one transaction around the whole
    // call: if a later step threw and the marker stayed, the next start would return 0 here and
    // leave the state half filled.
    if (Sql::Execute(database, "INSERT OR IGNORE INTO state_values (name, value) VALUES (?, '1')", kSeededName) == 0) {
        return 0;
    }
    // Comes before the first Accounts::Create, since a user who already held id 1 would make this
    // insert a silent no-op.
    AddManagementAccount(database, now);
    // Every computer-run user is given the same rows: each statement is prepared once for all of them.
    const Sql::KeptStatements kept(database);
    const MasterCatalog& tables = master.Tables();
    std::vector<RegionId> regions;
    // A region named by several steps is listed as often, which weights the draw below: steps
    // naming regions 1, 1 and 2 give region 1 two of the three places.
    for (const LeagueGroupFlowModel& step : tables.groupFlow) {
        regions.push_back(step.regionId);
    }
    if (regions.empty()) {
        for (const RegionMasterModel& region : tables.regions) {
            regions.push_back(region.id);
        }
    }
    Accounts accounts(database);
    int made = 0;
    for (const MasterCatalog::ComputerUserRow& row : tables.computerUsers) {
        if (!MasterData::IsClub(row.team)) {
            continue;
        }
        for (int i = 0; i < row.count; ++i, ++made) {
            // `made` runs on across the club rows, so names are dealt in turn and start over at
            // the end of the list: with 3 names, the fourth user (made = 3) gets index 0 again.
            // Without a list the first user is CPU1.
            const MasterCatalog::ComputerNameRow name =
                tables.computerNames.empty()
                    ? MasterCatalog::ComputerNameRow{.name = "CPU" + std::to_string(made + 1),
                                                     .teamName = "CPU" + std::to_string(made + 1)}
                    : tables.computerNames[static_cast<size_t>(made) % tables.computerNames.size()];
            const RegionId region =
                regions.empty()
                    ? RegionId::Start
                    : regions[static_cast<size_t>(random.Range(0, static_cast<int64_t>(regions.size()) - 1))];
            Account account = accounts.Create({.name = name.name,
                                               .teamName = name.teamName,
                                               .teamId = static_cast<int>(row.team),
                                               .regionId = static_cast<int>(region),
                                               .createdAt = now,
                                               .computer = true});
            // Level and tutorialId are set on the local account, so Give has to come after both to
            // receive them.
            account.level = static_cast<int>(random.Range(row.minLevel, row.maxLevel));
            // Computer-run users are past every tutorial.
            for (const TutorialModel& tutorial : tables.tutorials) {
                TutorialSteps(database, account.id).Clear(tutorial.id);
                // The highest id wins whatever the order of the rows: 3, 7, 5 leaves 7.
                account.tutorialId = std::max(account.tutorialId, tutorial.id);
            }
            StartingState::Give(database, master, account, now);
        }
    }
    return made;
}

std::vector<uint32_t> ComputerUsers::Ids(SQLite::Database& database) {
    std::vector<uint32_t> ids;
    SQLite::Statement rows = Sql::Query(database, "SELECT id FROM accounts WHERE computer != 0 ORDER BY id");
    while (rows.executeStep()) {
        ids.push_back(rows.getColumn(0).getUInt());
    }
    return ids;
}

}  // namespace Korvex::Server
