/*
 * Reads the prepared accounts from the test tables of a content folder once, at construction, and
 * looks them up by key with a linear search.
 */
#include "server/PreparedAccounts.h"

#include <stdexcept>

#include "engine/assets/PackedContent.h"
#include "server/TableFile.h"

namespace Korvex::Server {

/// The test tables that hold prepared accounts.
struct PreparedAccountTables {
    std::vector<PreparedAccount> preparedAccounts;

    REFLECT_RECORD(PreparedAccountTables, void, preparedAccounts)
};

REGISTER(PreparedAccount::ItemCount)
REGISTER(PreparedAccount::OwnedPack)
REGISTER(PreparedAccount::RegionRecord)
REGISTER(PreparedAccount::RunningMatch)
REGISTER(PreparedAccount)
REGISTER(PreparedAccountTables)

PreparedAccounts::PreparedAccounts(const std::filesystem::path& contentDir) {
    const std::filesystem::path file = contentDir / Engine::PackedContent::kTestMasterFile;
    // A missing file is no error: the list stays empty, and each Find then throws with "there are
    // none".
    if (std::filesystem::exists(file)) {
        m_Accounts = ReadTables<PreparedAccountTables>(file).preparedAccounts;
    }
}

// The reference points into this object's list, so it must not outlive it. Of two accounts with
// the same key, the first is found. Keys passed on the way are gathered for the message, as in "a,
// b".
const PreparedAccount& PreparedAccounts::Find(const std::string& key) const {
    std::string known;
    for (const PreparedAccount& account : m_Accounts) {
        if (account.key == key) {
            return account;
        }
        known += (known.empty() ? "" : ", ") + account.key;
    }
    throw std::runtime_error("no prepared account is called \"" + key + "\"" +
                             (known.empty() ? std::string(" (there are none)") : " (there are " + known + ")"));
}

}  // namespace Korvex::Server
