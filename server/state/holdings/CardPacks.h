#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace Korvex::Server {

/// A card pack that a user owns and has not opened yet.
struct OwnedPack {
    /// Small, given on adding and never reused; the client and the openers refer to it.
    uint64_t id = 0;
    /// The pack's kind (`CardPackModel::id` of the master data).
    int packId = 0;
    /// Its display slot, 0 to 4; -1 for a pack that waits beyond the slots.
    int displayOrder = -1;
    /// Scout points still missing; ready to open at 0 or below.
    int restPoint = 0;
    /// Unix seconds at which the pack is gone; none for a pack that waits for ever.
    std::optional<int64_t> limitedAt;
    int64_t createdAt = 0;
};

/// One of a user's scout men (pack openers), by slot.
struct PackOpener {
    uint64_t id = 0;
    /// The slot: 0 holds the unlimited scout man, 1 and up the limited ones.
    int orderNumber = 0;
    /// Uses left of a limited scout man; 0 for an empty slot; -1 for the unlimited one.
    int limitCount = 0;
    /// The pack attached to it; 0 for none.
    uint64_t userCardPackId = 0;
    /// Unix seconds at which a limited scout man leaves; 0 for none.
    int64_t limitAt = 0;
};

/// A pack won that found no free slot, waiting for the user to open it at once for gold or to let it go.
struct WonPack {
    uint64_t id = 0;
    int packId = 0;
    /// How it was got (`CardPackModel::GetPackType`).
    int getType = 0;
};

/// A user's card packs and scout men. For use inside a call's transaction.
class CardPacks {
public:
    /// Opener slots that every user has: the unlimited scout man's and eleven for limited ones, so that ten can be
    /// hired at once beside one hired alone.
    static constexpr int kOpenerSlots = 12;
    static constexpr int kUnlimited = -1;
    /// Display slots of a new user, and at most.
    static constexpr int kFirstSlots = 3;
    static constexpr int kMaxSlots = 5;

    CardPacks(SQLite::Database& database, uint32_t userId);

    /// Makes the opener slots that the user lacks, and empties those limited scout men, waiting without a pack, whose
    /// time has run out at `now`.
    void Prepare(int64_t now);
    /// By slot.
    std::vector<PackOpener> Openers() const;
    /// In the order of their ids.
    std::vector<OwnedPack> Packs() const;
    std::optional<OwnedPack> FindPack(uint64_t id) const;
    std::optional<PackOpener> FindOpener(int orderNumber) const;
    /// Gives the user a pack of kind `packId` in the first free display slot below `slots` (none: -1), and returns
    /// its id.
    uint64_t Add(int packId, int restPoint, int slots, int64_t now);
    /// Takes the pack away, and frees the scout man attached to it.
    void Remove(uint64_t id);
    /// Writes every field but the id and the slot.
    void Update(const PackOpener& opener);
    /// Lowers by `points` the scout points still missing of every pack that a scout man works on, never below 0;
    /// packs that wait without one gather nothing. Gives the ids of the packs changed.
    std::vector<uint64_t> GainPoints(int points);
    /// Attaches each scout man that waits without a pack to a pack that has none, in the order of the slots and of
    /// the packs' display slots. A client only shows these moves; it never asks for them.
    void AttachFreeOpeners();

    /// Won packs waiting for their answer, in the order won.
    std::vector<WonPack> WonPacks() const;
    void AddWonPack(int packId, int getType, int64_t now);
    /// Takes the first waiting won pack of that kind; false when none waits.
    bool TakeWonPack(int packId);
    /// The won packs as the user record carries them: "pack:getType", comma-separated.
    std::string LastGotPackId() const;

private:
    SQLite::Database& m_Database;
    uint32_t m_UserId;
};

}  // namespace Korvex::Server
