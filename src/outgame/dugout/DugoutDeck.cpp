/*
 * Keeps a deck twice, as it is being edited and as it was last saved, each with a map from
 * position to player, a nine-slot lineup and a soul total. RegisterUserChara fills the saved side,
 * while the exchanges, SetLineup and RegisterAutoOrder change the edited one. IsModified compares
 * the two, Save and Reset copy one over the other, and GetModifyList gives the difference as
 * records. A player's soul depends on his position, so each move has to adjust the total along
 * with the map.
 */
#include "src/outgame/dugout/DugoutDeck.h"

#include "src/core/base/Debug.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/dugout/DugoutManager.h"

namespace Korvex {

namespace {

using Baseball::Position;

// A player without parameters counts as 0 rather than failing.
int SoulAt(const UserCharaDataModel& player, Position position) {
    return player.p ? player.p->SoulByPosition(position) : 0;
}

// A player can take a position unless his rank there, worked out from his fielder and pitcher
// data, is DISABLE. Without parameters he can take none.
bool CanTake(const UserCharaDataModel& player, Position position) {
    if (!player.p) return false;
    return Baseball::Logic::Param::CalcRank(position, player.p->fielders, player.p->pitchers) !=
           Baseball::Rank::DISABLE;
}

/// Slot n of a server record, when it is one of the nine.
std::optional<size_t> SlotIndex(const std::optional<int>& lineup) {
    // Slots count from 1 and the array from 0: slot 3 gives index 2, while 0 and 10 give nothing.
    if (!lineup || *lineup < 1 || *lineup > 9) return std::nullopt;
    return static_cast<size_t>(*lineup - 1);
}

}  // namespace

// Read from the user's record, not from the deck; 0 means there is no user or no leader.
uint64_t DugoutDeck::Leader() const {
    if (!GlobalDataManager::IsValid()) return 0;
    const std::shared_ptr<UserModel>& user = GlobalDataManager::I()->User();
    return user && user->leader ? user->leader->id : 0;
}

void DugoutDeck::SetLeader(uint64_t /*userCharaId*/) {
    Debug::LogError("Fix DugoutDeck Leader property");
}

void DugoutDeck::RegisterUserChara(const UserCharaDataModel& userChara, const UserCharaDeckModel& userCharaDeck,
                                   bool isEvolved) {
    // Only the saved side is written; a Reset after the registrations brings the edited side
    // level. Register each record once, because a repeat overwrites the position and slot but adds
    // the soul again.
    m_PositionMapOrigin[userCharaDeck.position] = userChara.id;
    if (!isEvolved) m_SoulOrigin += SoulAt(userChara, userCharaDeck.position);
    if (const std::optional<size_t> slot = SlotIndex(userCharaDeck.lineup)) m_LineupOrigin[*slot] = userChara.id;
    if (userCharaDeck.leader) SetLeader(userChara.id);
}

void DugoutDeck::RegisterAutoOrder(const OrderedMap<uint64_t, CardPtr>& userCharaMap,
                                   const std::vector<UserCharaModifyModel>& userCharaModifyList) {
    // The total is built anew from the list, so the list should cover the whole deck: a position
    // it does not name keeps its player, but his soul is no longer counted.
    m_Soul = 0;
    for (const UserCharaModifyModel& entry : userCharaModifyList) {
        const CardPtr* player = userCharaMap.Find(entry.userCharaId);
        // Entries without a deck record, or whose player is not among the given cards, are passed
        // over.
        if (!entry.d || !player || !*player) continue;
        m_PositionMap[entry.d->position] = entry.userCharaId;
        if (const std::optional<size_t> slot = SlotIndex(entry.d->lineup)) m_Lineup[*slot] = entry.userCharaId;
        if (entry.d->leader) SetLeader(entry.userCharaId);
        m_Soul += SoulAt(**player, entry.d->position);
    }
}

// Takes over only the edited side. This deck keeps its own saved side, so the copy shows up as a
// modification wherever it differs from that.
void DugoutDeck::CopyFrom(const DugoutDeck& targetDeck) {
    m_PositionMap = targetDeck.m_PositionMap;
    m_Lineup = targetDeck.m_Lineup;
    m_Soul = targetDeck.m_Soul;
}

// Each side is raised only if the player stands in it, so someone just exchanged out still raises
// the saved total that Reset would bring back.
void DugoutDeck::AddSoul(uint64_t userCharaId, int addSoul) {
    if (GetPosition(userCharaId) != Position::NONE) m_Soul += addSoul;
    if (GetOriginPosition(userCharaId) != Position::NONE) m_SoulOrigin += addSoul;
}

// Replaces the player's old share with his new one, at the position he has on each side: 50 before
// and 60 after adds 10. The player is looked up by the id in `before`, so the deck must still hold
// that id.
void DugoutDeck::ApplySoulChange(const UserCharaDataModel& before, const UserCharaDataModel& after) {
    if (const Position now = GetPosition(before.id); now != Position::NONE) {
        m_Soul += SoulAt(after, now) - SoulAt(before, now);
    }
    if (const Position saved = GetOriginPosition(before.id); saved != Position::NONE) {
        m_SoulOrigin += SoulAt(after, saved) - SoulAt(before, saved);
    }
}

Position DugoutDeck::Find(const PositionMapType& map, uint64_t userCharaId) {
    for (const auto& [position, id] : map) {
        if (id == userCharaId) return position;
    }
    return Position::NONE;
}

int DugoutDeck::FindSlot(const LineupType& lineup, uint64_t userCharaId) {
    for (size_t i = 0; i < lineup.size(); ++i) {
        // Returned counting from 1, so index 4 is slot 5 and 0 is left free to mean that the
        // player has no slot.
        if (lineup[i] == userCharaId) return static_cast<int>(i) + 1;
    }
    return 0;
}

Position DugoutDeck::GetPosition(uint64_t userCharaId) const {
    return Find(m_PositionMap, userCharaId);
}

Position DugoutDeck::GetOriginPosition(uint64_t userCharaId) const {
    return Find(m_PositionMapOrigin, userCharaId);
}

int DugoutDeck::GetLineup(uint64_t userCharaId) const {
    return FindSlot(m_Lineup, userCharaId);
}

int DugoutDeck::GetOriginLineup(uint64_t userCharaId) const {
    return FindSlot(m_LineupOrigin, userCharaId);
}

Position DugoutDeck::GetPositionByProfileId(uint32_t profileId) const {
    if (!DugoutManager::IsValid()) return Position::NONE;
    const Ref<DugoutManager> manager = DugoutManager::I();
    for (const auto& [position, id] : m_PositionMap) {
        const CardPtr* player = manager->UserCharaMap().Find(id);
        // Compares the card's profile, not the player's own id, so different copies of one
        // character match alike. The first match in the map is returned.
        if (player && *player && (*player)->c && (*player)->c->profileId == profileId) return position;
    }
    return Position::NONE;
}

UserCharaDeckModel DugoutDeck::GetInfo(uint64_t userCharaId) const {
    UserCharaDeckModel info;
    info.deck = Deck;
    // Describes the edited side. A player who has left the deck gets NONE here and no lineup,
    // which is how GetModifyList reports a removal.
    info.position = GetPosition(userCharaId);
    if (const int slot = GetLineup(userCharaId); slot > 0) info.lineup = slot;
    return info;
}

// Picks the kind of exchange by who stands in the deck now. With one of them inside, the starter
// is passed first, along with his position and slot; with neither inside there is nothing to
// exchange, and the result is false.
bool DugoutDeck::Exchange(const UserCharaDataModel& userChara1, const UserCharaDataModel& userChara2) {
    const Position p1 = GetPosition(userChara1.id);
    const Position p2 = GetPosition(userChara2.id);
    const int l1 = GetLineup(userChara1.id);
    const int l2 = GetLineup(userChara2.id);
    if (p1 == Position::NONE && p2 != Position::NONE) return ExchangeFarm(userChara2, userChara1, p2, l2);
    if (p1 != Position::NONE && p2 == Position::NONE) return ExchangeFarm(userChara1, userChara2, p1, l1);
    if (p1 != Position::NONE && p2 != Position::NONE) return ExchangeStarter(userChara1, userChara2, p1, p2, l1, l2);
    return false;
}

bool DugoutDeck::ExchangeFarm(const UserCharaDataModel& starterUserChara, const UserCharaDataModel& farmUserChara,
                              Position position, int lineup) {
    // Only the incoming player has to suit the position, since the other leaves the deck. The
    // check comes before any write, so a refusal changes nothing.
    if (!CanTake(farmUserChara, position)) return false;
    m_PositionMap[position] = farmUserChara.id;
    // The newcomer inherits the starter's slot; a starter without one has lineup 0 and no slot is
    // touched.
    if (lineup > 0 && lineup <= 9) m_Lineup[static_cast<size_t>(lineup - 1)] = farmUserChara.id;
    // With a total of 500, a starter worth 40 and a newcomer worth 55 at this position, the result
    // is 515.
    m_Soul = m_Soul - SoulAt(starterUserChara, position) + SoulAt(farmUserChara, position);
    return true;
}

bool DugoutDeck::ExchangeStarter(const UserCharaDataModel& userChara1, const UserCharaDataModel& userChara2,
                                 Position position1, Position position2, int lineup1, int lineup2) {
    // Both have to suit the other's position before anything is written, so a half-done swap
    // cannot arise.
    if (!CanTake(userChara1, position2) || !CanTake(userChara2, position1)) return false;
    m_PositionMap[position1] = userChara2.id;
    m_PositionMap[position2] = userChara1.id;
    // A slot changes hands only if one of the two has none. If player 1 has lineup 0 and player 2
    // has slot 9, player 1 moves to a position that bats and takes index 8. If both have slots,
    // each keeps his own and only the positions change.
    if (lineup1 == 0 && lineup2 > 0 && lineup2 <= 9) {
        m_Lineup[static_cast<size_t>(lineup2 - 1)] = userChara1.id;
    } else if (lineup1 > 0 && lineup1 <= 9 && lineup2 == 0) {
        m_Lineup[static_cast<size_t>(lineup1 - 1)] = userChara2.id;
    }
    // Both old shares go out and both new ones come in: 50 and 40 before, 45 and 42 after, lowers
    // the total by 3.
    m_Soul = m_Soul - SoulAt(userChara1, position1) - SoulAt(userChara2, position2) + SoulAt(userChara1, position2) +
             SoulAt(userChara2, position1);
    return true;
}

bool DugoutDeck::SetLineup(const std::vector<uint64_t>& userCharaIdList) {
    // The list has to fill all nine slots, in order; a shorter or longer one is refused.
    if (userCharaIdList.size() != m_Lineup.size()) return false;
    for (const uint64_t id : userCharaIdList) {
        const Position position = GetPosition(id);
        // Each player must stand in the edited deck at a position from CATCHER to DH in the enum's
        // order. All are checked before the copy, so a refused list leaves the lineup as it was.
        if (position < Position::CATCHER || position > Position::DH) return false;
    }
    std::copy(userCharaIdList.begin(), userCharaIdList.end(), m_Lineup.begin());
    return true;
}

// The soul totals are not compared: growth of a player changes them without being an edit of the
// deck.
bool DugoutDeck::IsModified() const {
    return !(m_PositionMap == m_PositionMapOrigin) || m_Lineup != m_LineupOrigin;
}

// Makes the edited side the saved one, in memory only. Take GetModifyList before this, because
// afterwards both sides are equal and the list is empty.
void DugoutDeck::Save() {
    if (!IsModified()) return;
    m_PositionMapOrigin = m_PositionMap;
    m_LineupOrigin = m_Lineup;
    m_SoulOrigin = m_Soul;
}

void DugoutDeck::Reset() {
    if (!IsModified()) return;
    m_PositionMap = m_PositionMapOrigin;
    m_Lineup = m_LineupOrigin;
    m_Soul = m_SoulOrigin;
}

std::vector<UserCharaModifyModel> DugoutDeck::GetModifyList() const {
    // Keyed by player, so someone whose position and slot both changed is still listed once.
    OrderedMap<uint64_t, UserCharaDeckModel> changed;
    const auto add = [&](uint64_t id) {
        if (!changed.contains(id)) changed.emplace(id, GetInfo(id));
    };
    for (const auto& [position, id] : m_PositionMap) {
        // A position that only the current side has stood empty on the saved side.
        const uint64_t origin = m_PositionMapOrigin.Get(position, 0);
        // If B has replaced A here, both are added: B with this position, and A with the place he
        // has now, or NONE if he is out.
        if (id == origin) continue;
        add(id);
        if (origin != 0) add(origin);
    }
    for (size_t i = 0; i < m_Lineup.size(); ++i) {
        if (m_Lineup[i] == m_LineupOrigin[i]) continue;
        // An id of 0 is an empty slot, with no player to report.
        if (m_Lineup[i] != 0) add(m_Lineup[i]);
        if (m_LineupOrigin[i] != 0) add(m_LineupOrigin[i]);
    }
    std::vector<UserCharaModifyModel> list;
    list.reserve(changed.size());
    for (const auto& [id, record] : changed) {
        list.push_back({.userCharaId = id, .d = std::make_shared<UserCharaDeckModel>(record)});
    }
    return list;
}

}  // namespace Korvex
