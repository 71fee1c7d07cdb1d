#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "src/data/records/CardPackRecords.h"

namespace Korvex {

/// The user's card packs and the openers that work on them, with the scouting's prices, as the server's pack
/// information gives them.
struct UserCardPackInfo {
    std::vector<UserPackOpenerModel> userPackOpeners;
    std::vector<UserCardPackModel> userCardPacks;
    int openerGold = 0;
    int openSubPoint = 0;
    int openGold = 0;
    int addPackMaxGold = 0;
};

/// The user's card packs and the openers that work on them. Changes are mirrored in the local pack record.
class UserCardPackData {
public:
    explicit UserCardPackData(const UserCardPackInfo& data);

    /// The player's packs as the global data holds them; none without it.
    static std::shared_ptr<UserCardPackData> Held();
    /// How many packs the player's slots hold at most; 0 without a signed-in player.
    static int PackMaxNum();

    const std::vector<UserCardPackModel>& UserCardPacks() const { return m_userCardPacks; }
    int GetUserCardPackOpenersCount() const { return static_cast<int>(m_userPackOpeners.size()); }
    int openSubPoint() const { return m_openSubPoint; }
    int useOpenGold() const { return m_useOpenGold; }
    int openerGold() const { return m_openerGold; }
    int addPackMaxGold() const { return m_addPackMaxGold; }
    void SetAddPackMaxGold(int gold) { m_addPackMaxGold = gold; }

    /// The packs that sit in the display slots (display order 0 to 4), the first of each slot in the held order, in
    /// the order of their ids.
    std::vector<UserCardPackModel> GetUserCardPackDic() const;
    /// Whether any opener works on a pack.
    bool HasCardSetOpener() const;
    /// Whether a scout man waits without a pack: the unlimited one (first in the array), or a limited one with uses.
    bool HasEnableOpener() const;
    /// The owned pack that the opener holds, or null.
    const UserCardPackModel* GetUserCardPack(const UserPackOpenerModel& opener) const;
    /// The opener of that slot, or null.
    const UserPackOpenerModel* GetUserPackOpener(int index) const;
    /// Appends every opener with no pack and uses left (or the unlimited one) to `list`, which it does not clear.
    void GetFreeOpeners(std::vector<UserPackOpenerModel>& list) const;
    /// The scout men shown: those with uses, and the unlimited slot; at most 5.
    int GetShowOpenerCount() const;
    /// The kind of the opener's pack, or null.
    const CardPackModel* GetPackDataInfo(const UserPackOpenerModel& opener) const;
    /// The scout men in the order of the scouting screen: those on the slots' packs, then the waiting limited ones by
    /// expiry and uses, then the empty ones.
    std::vector<UserPackOpenerModel> GetNegotiationOpeners() const;
    /// The empty opener slots, by slot.
    std::vector<UserPackOpenerModel> GetEmptyOpener() const;
    /// The first empty opener slot; logs an error and gives none when there is none.
    std::optional<UserPackOpenerModel> GetCurrentEmptyOpener() const;
    /// The limited scout men, by expiry and then uses left.
    std::vector<UserPackOpenerModel> GetLimitedOpener() const;
    /// Those of `newOpeners` that differ from the held ones in their uses or pack, or are new with uses, by slot.
    std::vector<UserPackOpenerModel> GetChangeActiveOpeners(const std::vector<UserPackOpenerModel>& newOpeners) const;
    /// Whether the user holds as many packs as he may.
    bool IsPackMax() const;

    void SetNewPack(const std::vector<UserCardPackModel>& packs);
    /// Replaces the owned pack with the same id; one that is not owned is not added.
    void SetNewPack(const UserCardPackModel& pack);
    void SetNewOpener(const std::vector<UserPackOpenerModel>& openers);
    /// Replaces the opener in the same slot.
    void SetNewOpener(const UserPackOpenerModel& opener);
    void SetCardPack(const std::vector<UserCardPackModel>& cards, const std::vector<UserPackOpenerModel>& openers);
    void SetCardPack(const UserCardPackModel& card, const UserPackOpenerModel& opener);
    /// Adds a pack that is not held yet; a pack already held (by id) is not added again.
    void AddUserCardPack(const UserCardPackModel& card);
    void UpdateOpeners();

    const std::vector<UserPackOpenerModel>& UserPackOpeners() const { return m_userPackOpeners; }
    /// The opener that holds the pack, or null.
    const UserPackOpenerModel* GetUserPackOpener(const UserCardPackModel& pack) const;
    /// The packs in an opener that have no scout points left to gather, ready to open.
    int GetCompleteOpenerCount() const;
    /// The packs that no opener holds.
    int GetFreeCardPackCount() const;
    /// Forgets a pack that has been opened.
    void RemoveUserCardPack(uint64_t userCardPackId);
    /// The same; null forgets nothing.
    void RemoveUserCardPack(const UserCardPackModel* oldCard);

private:
    std::vector<UserPackOpenerModel> m_userPackOpeners;
    std::vector<UserCardPackModel> m_userCardPacks;
    int m_openSubPoint = 0;
    int m_useOpenGold = 0;
    int m_openerGold = 0;
    int m_addPackMaxGold = 0;
};

}  // namespace Korvex
