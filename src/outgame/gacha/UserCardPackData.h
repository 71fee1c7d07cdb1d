#pragma once

#include <vector>

#include "src/data/records/CardPackRecords.h"

namespace Korvex {

struct PackInfoResponse;

/// The user's card packs and the openers that work on them. Changes are mirrored in the local pack record.
class UserCardPackData {
public:
    explicit UserCardPackData(const PackInfoResponse& data);

    const std::vector<UserCardPackModel>& UserCardPacks() const { return m_userCardPacks; }
    int GetUserCardPackOpenersCount() const { return static_cast<int>(m_userPackOpeners.size()); }
    int openSubPoint() const { return m_openSubPoint; }
    int useOpenGold() const { return m_useOpenGold; }
    int openerGold() const { return m_openerGold; }
    int addPackMaxGold() const { return m_addPackMaxGold; }

    /// The packs that sit in the display slots (display order 0 to 4), one a slot, by slot.
    std::vector<UserCardPackModel> GetUserCardPackDic() const;
    /// Whether any opener works on a pack.
    bool HasCardSetOpener() const;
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

private:
    std::vector<UserPackOpenerModel> m_userPackOpeners;
    std::vector<UserCardPackModel> m_userCardPacks;
    int m_openSubPoint = 0;
    int m_useOpenGold = 0;
    int m_openerGold = 0;
    int m_addPackMaxGold = 0;
};

}  // namespace Korvex
