#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"

namespace Korvex {

/// The editable copy of one of the user's decks: the placement and batting order last saved on the server (the origin
/// side) beside the ones being edited (the current side), with the soul total of each.
///
/// Edits change only the current side; `Save` copies it onto the origin, `Reset` copies the origin back. The souls
/// are kept up to date step by step as players move, never summed again, except by `RegisterAutoOrder`. The position
/// maps keep the order in which their positions were first given a player, and a position, once given, is never
/// removed: the first match of a scan, the order of the difference list and the modified test all follow that order.
class DugoutDeck {
public:
    using PositionMapType = OrderedMap<Baseball::Position, uint64_t>;
    using LineupType = std::array<uint64_t, 9>;

    explicit DugoutDeck(Baseball::Deck deck = Baseball::Deck::Default1, std::string name = {}, bool isPvP = false)
        : Name(std::move(name)), Deck(deck), PvPFlag(isPvP) {}

    /// The user's leader card, the same for every deck; decks keep no leader of their own.
    uint64_t Leader() const;
    /// Stores nothing; it only reports that a caller still tries to.
    void SetLeader(uint64_t userCharaId);

    /// Places a player on the origin side as one of his saved deck records says. A powered-up player placed again
    /// (`isEvolved`) leaves the soul alone. A batting slot outside 1 to 9 is ignored.
    void RegisterUserChara(const UserCharaDataModel& userChara, const UserCharaDeckModel& userCharaDeck,
                           bool isEvolved);
    /// Applies the server's proposed order to the current side, restarting its soul from 0. Positions and slots that
    /// the list does not name keep their players; entries of players that the map lacks, and slots outside 1 to 9,
    /// are skipped.
    void RegisterAutoOrder(const OrderedMap<uint64_t, CardPtr>& userCharaMap,
                           const std::vector<UserCharaModifyModel>& userCharaModifyList);
    /// The current side becomes a copy of another deck's current side.
    void CopyFrom(const DugoutDeck& targetDeck);
    /// Adds to each side on which the player is placed.
    void AddSoul(uint64_t userCharaId, int addSoul);
    /// A player's record is about to be replaced by `after`: each side's soul takes the difference of his soul at
    /// the place he holds there.
    void ApplySoulChange(const UserCharaDataModel& before, const UserCharaDataModel& after);

    Baseball::Position GetPosition(uint64_t userCharaId) const;
    Baseball::Position GetOriginPosition(uint64_t userCharaId) const;
    /// The batting slot 1 to 9, 0 when he does not bat.
    int GetLineup(uint64_t userCharaId) const;
    int GetOriginLineup(uint64_t userCharaId) const;
    /// The current position of the first placed card of that person; NONE when none is placed.
    Baseball::Position GetPositionByProfileId(uint32_t profileId) const;
    /// A new record of the player's current place.
    UserCharaDeckModel GetInfo(uint64_t userCharaId) const;

    /// Swaps two placed players, or a placed player with a farm player; false, changing nothing, for two farm players
    /// or a player without aptitude for the place he would take.
    bool Exchange(const UserCharaDataModel& userChara1, const UserCharaDataModel& userChara2);
    /// The farm player takes the placed player's position and batting slot.
    bool ExchangeFarm(const UserCharaDataModel& starterUserChara, const UserCharaDataModel& farmUserChara,
                      Baseball::Position position, int lineup);
    /// Two placed players swap positions; the batting slots stay unless only one of them bats.
    bool ExchangeStarter(const UserCharaDataModel& userChara1, const UserCharaDataModel& userChara2,
                         Baseball::Position position1, Baseball::Position position2, int lineup1, int lineup2);
    /// False, changing nothing, unless exactly nine ids of players on the batting positions are given.
    bool SetLineup(const std::vector<uint64_t>& userCharaIdList);

    bool IsModified() const;
    /// The origin side becomes the current side, when modified.
    void Save();
    /// The current side becomes the origin side, when modified.
    void Reset();
    /// The changed players, each with his current place, in the order the deck-modify call expects.
    std::vector<UserCharaModifyModel> GetModifyList() const;

    const PositionMapType& PositionMap() const { return m_PositionMap; }
    const PositionMapType& PositionMapOrigin() const { return m_PositionMapOrigin; }
    const LineupType& Lineup() const { return m_Lineup; }
    const LineupType& LineupOrigin() const { return m_LineupOrigin; }
    int Soul() const { return m_Soul; }
    void SetSoul(int soul) { m_Soul = soul; }
    int SoulOrigin() const { return m_SoulOrigin; }
    void SetSoulOrigin(int soul) { m_SoulOrigin = soul; }

    std::string Name;
    Baseball::Deck Deck;
    /// The deck that real-time matches use.
    bool PvPFlag = false;

private:
    static Baseball::Position Find(const PositionMapType& map, uint64_t userCharaId);
    static int FindSlot(const LineupType& lineup, uint64_t userCharaId);

    PositionMapType m_PositionMap;
    PositionMapType m_PositionMapOrigin;
    LineupType m_Lineup{};
    LineupType m_LineupOrigin{};
    int m_Soul = 0;
    int m_SoulOrigin = 0;
};

}  // namespace Korvex
