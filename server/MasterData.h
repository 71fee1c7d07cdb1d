#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "src/data/master/MasterCatalog.h"

namespace Korvex {
struct UserResponse;
}

namespace Korvex::Server {

/// The packed master data, and the users and decks that are made from it. Read-only, so safe on any thread.
class MasterData {
public:
    /// Reads the tables of a packed content folder. Throws std::runtime_error.
    explicit MasterData(const std::filesystem::path& contentDir);

    /// Starts reading the tables of a content folder on a thread of its own, for the next `Read` of that folder: a
    /// program that starts its own server can have them read while it readies everything else.
    static void ReadAhead(const std::filesystem::path& contentDir);
    /// The tables of a content folder: those read ahead for it, else read now. Throws std::runtime_error.
    static MasterData Read(const std::filesystem::path& contentDir);

    const MasterCatalog& Tables() const { return m_Tables; }
    /// Sets the master tables, the managers and the coaches; the user is left to the caller.
    void FillUserDownload(UserResponse& response) const;

    /// The master row of a card, or null.
    const MasterCatalog::CardRow* FindCard(uint64_t charaId) const;
    /// A new card of a master row, with its abilities as the row gives them.
    static CardPtr NewCard(const MasterCatalog::CardRow& row, uint64_t id);

    /// Whether the team is one of the twelve clubs, which have decks.
    static bool IsClub(Baseball::Team team);
    /// A club's own deck: nine batters with a designated hitter, five on the bench, five starters, five relievers and a
    /// closer. The cards' ids follow from `ownerId`, so the decks of two owners share none. `rotation` picks the
    /// starter.
    CardList BuildDeck(Baseball::Team team, uint32_t ownerId, int rotation = 0) const;
    /// A user at the start of the group league.
    std::shared_ptr<UserModel> MakeUser(uint32_t id, const std::string& name, Baseball::Team team) const;
    /// The manager's card of a club, or none.
    CardPtr ClubManager(Baseball::Team team) const;
    /// The computer-run user who leads a club. His id is beyond those of all accounts.
    std::shared_ptr<TargetUserModel> MakeOpponent(Baseball::Team team) const;
    /// Every card of a category, with its master id as its own.
    CardList StaffCards(CharaModel::CharaCategory category) const;

private:
    void FillProfile(UserAbstract& user, uint32_t id, Baseball::Team team) const;

    MasterCatalog m_Tables;
    /// Places in `m_Tables.cards` by master id.
    std::unordered_map<uint64_t, size_t> m_CardIndex;
};

}  // namespace Korvex::Server
