#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/CardRecords.h"

namespace SQLite {
class Database;
}

namespace Korvex::Server {

class MasterData;

/// One card that a user owns. What the master row of the card says (name, abilities, skills) is not stored.
struct OwnedCard {
    /// 64 bits; ids of new cards start above the 32-bit range and are never reused.
    uint64_t id = 0;
    /// The card's master id (`CharaModel::id`).
    uint64_t charaId = 0;
    int level = 1;
    int64_t experience = 0;
    int evolveLevel = 0;
    int evolveExperience = 0;
    bool locked = false;
    /// The user's leader card; at most one card of a user is.
    bool leader = false;
    /// Unix seconds at which the card's rest after a match ends; 0 for none.
    int64_t restUntil = 0;
    /// Not yet seen in the card lists.
    bool fresh = true;
    int64_t obtainedAt = 0;
};

/// One filled place of one of a user's decks.
struct DeckPlace {
    Baseball::Deck deck{};
    Baseball::Position position{};
    uint64_t cardId = 0;
    /// The batting-order place; none for a card outside the order.
    std::optional<int> lineup;
    /// The pitcher whose turn it is in the rotation.
    bool nextPitcher = false;
};

/// The cards that a user owns, one row each. For use inside a call's transaction.
class Cards {
public:
    Cards(SQLite::Database& database, uint32_t userId);

    /// Gives the user a new card of level 1, and returns its id.
    uint64_t Add(uint64_t charaId, int64_t now);
    /// Null for a card that is not the user's.
    std::optional<OwnedCard> Find(uint64_t id) const;
    /// In the order of their ids.
    std::vector<OwnedCard> All() const;
    int64_t Count() const;
    /// How many more cards fit in the box of `capacity` cards. The capacity counts the farm alone, the cards outside
    /// the deck in play, as the dugout shows it; 0 when the farm is full or past it.
    int64_t Room(int capacity) const;
    /// Writes every field but the id, the master id and the leader flag (which `SetLeader` moves). Returns false for
    /// a card that is not the user's.
    bool Update(const OwnedCard& card);
    /// Makes the card the leader and no other; false for a card that is not the user's.
    bool SetLeader(uint64_t id);
    /// Takes the card away, with its places in the decks; false for a card that is not the user's.
    bool Remove(uint64_t id);

    /// The card as the wire carries it, from its master row, with those of `places` that are its own, in their order
    /// (the first is the one that the client takes for the deck in play), and its recent record over its owner's
    /// latest league matches, none when it played in none of them, and the end of the rest that his last match booked
    /// for it, if any. Null when the master data lacks the card.
    CardPtr Record(const MasterData& master, const OwnedCard& card, const std::vector<DeckPlace>& places) const;
    /// Every card of the user as the wire carries it, with its places in all decks, the deck in play first.
    CardList Records(const MasterData& master) const;
    /// The cards placed in one deck, in the order of their positions, that deck's place first in each.
    CardList DeckRecords(const MasterData& master, Baseball::Deck deck) const;
    /// The records of the cards of these places, each with its place among them alone, in their order; a card that
    /// the user no longer owns is left out.
    CardList DeckRecords(const MasterData& master, const std::vector<DeckPlace>& places) const;

private:
    SQLite::Database& m_Database;
    uint32_t m_UserId;
    /// The recent records of the user's cards, read with the first record made.
    mutable std::optional<std::map<uint64_t, UserCharaRecentRecordModel>> m_Recent;
    /// The ends of the rests that matches booked for the cards, in Unix seconds, read with the first record made.
    mutable std::optional<std::map<uint64_t, int64_t>> m_Rests;
};

/// A user's decks and their places. For use inside a call's transaction.
class Decks {
public:
    /// The deck that a new user plays with, and that plays when no deck is marked for league matches.
    static constexpr Baseball::Deck kFirstDeck = Baseball::Deck::Default1;

    Decks(SQLite::Database& database, uint32_t userId);

    /// The name that a deck has until the user renames it: "デッキ" and its letter, A for the first deck.
    static std::string DefaultName(Baseball::Deck deck);
    /// A deck of a career slot, which holds the career's player while it runs and is none of the dugout's decks.
    static bool IsCareerDeck(Baseball::Deck deck);

    /// The user's named decks, in the order of their numbers.
    std::vector<UserDeckModel> List() const;
    /// Adds or renames a deck; marking it for league matches takes the mark from the others.
    void Put(const UserDeckModel& deck);
    /// The deck marked for league matches, or the first deck.
    Baseball::Deck InPlay() const;

    /// The places of one deck, in the order of their positions.
    std::vector<DeckPlace> Places(Baseball::Deck deck) const;
    /// The places of every deck, by deck and position.
    std::vector<DeckPlace> AllPlaces() const;
    /// Puts a card of the user in a place, taking it from any other place of that deck and sending whoever held the
    /// place to the farm. Returns false for a card that is not the user's.
    bool Place(const DeckPlace& place);
    /// Puts a card of the user in a place that is empty, of a deck that does not hold the card: what `Place` does when
    /// it finds nothing to take away, without looking.
    void PlaceNew(const DeckPlace& place);
    /// Empties a place.
    void Clear(Baseball::Deck deck, Baseball::Position position);
    /// The user's cards in use: those that a career deck holds, in the order of their ids.
    std::vector<uint64_t> InUse() const;
    /// Empties every career deck.
    void ClearCareerDecks();

private:
    SQLite::Database& m_Database;
    uint32_t m_UserId;
};

}  // namespace Korvex::Server
