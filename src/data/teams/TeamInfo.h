#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "src/core/util/EnumDictionary.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/RecordsFwd.h"

namespace Korvex {

class PlayerInfo;

/// One player's entry in a team's order.
class OrderInfo final : public Engine::Referable {
public:
    explicit OrderInfo(const CardPtr& data);

    /// Re-reads the entry from its player after a substitution.
    void Rebuild();
    std::shared_ptr<PlayerInfo> Player() const;
    RoleType DefenseRole() const;
    int BattingOrder() const { return Order - 1; }
    bool IsDH() const { return Position == Baseball::Position::DH; }
    bool IsPitcher() const { return DefenseRole() == RoleType::Pitcher; }
    /// Exchanges the order numbers; returns `inOrder`.
    const std::shared_ptr<OrderInfo>& SwapBattingPosition(const std::shared_ptr<OrderInfo>& inOrder);
    /// Exchanges order numbers and positions; returns `inOrder`.
    const std::shared_ptr<OrderInfo>& SwapForReplay(const std::shared_ptr<OrderInfo>& inOrder);

    uint64_t PlayerId = 0;
    /// The side of the team that holds the entry.
    int TeamId = 0;
    std::optional<Baseball::Position> Position;
    /// The batting slot, or else the deck position plus 10.
    int Order = 0;
};

/// Who a team is.
struct TeamEssentialInfo {
    TeamEssentialInfo() = default;
    explicit TeamEssentialInfo(const UserAbstract& userData);

    uint32_t Id = 0;
    Baseball::Team RealTeamId{};
    std::string Name;
    int Level = 0;
};

/// A side of a match: its order entries and the views that the match reads of them. The players themselves are in
/// the match's player registry, which must hold every card before the team is built.
///
/// A deck that breaks the rules of a team (two cards under one order number, more than five relievers or more than one
/// closer) keeps the earlier cards; the surplus is left out of the team and logged as an error.
class TeamInfo final : public Engine::Referable {
public:
    static constexpr int OrderNum = 9;
    static constexpr int TeamAwayId = 0;
    static constexpr int TeamHomeId = 1;
    static constexpr int PreserveCount = 8;
    static constexpr int TEAM_COLOR_NUM = 12;
    static constexpr uint64_t kNoPlayer = ~uint64_t{0};
    static constexpr int kBattingSequenceLength = 25;
    static constexpr int kRelieverCount = 5;
    static constexpr int kCloserCount = 1;

    using PlayerPtr = std::shared_ptr<PlayerInfo>;
    using OrderPtr = std::shared_ptr<OrderInfo>;

    TeamInfo(const std::shared_ptr<UserAbstract>& userData, const CardList& decks, int index,
             const std::vector<ApplyCharaComboModel>& combos);
    ~TeamInfo();

    /// Whether a card's entry belongs in the team: a pitcher may stand without a batting slot, nobody else.
    static bool CheckStartingMenber(const OrderInfo* order);
    /// Recomputes every view from the order entries.
    void Rebuild();

    int TeamId() const { return static_cast<int>(m_TeamEssential.Id); }
    int RealTeamId() const { return static_cast<int>(m_TeamEssential.RealTeamId); }
    void SetRealTeamId(int value) { m_TeamEssential.RealTeamId = static_cast<Baseball::Team>(value); }
    Baseball::Team RealTeamType() const;
    std::string TeamName() const;
    HomeAway HomeOrAway() const { return m_HomeAway; }
    void SwapHomeAway();
    Engine::Color32 GetTeamColor() const { return GetTeamColor(RealTeamId()); }
    /// The club's main colour from the text table, cached for the twelve clubs.
    static Engine::Color32 GetTeamColor(int teamId);

    const std::vector<PlayerPtr>& StartingMember() const { return m_StartingMemberList; }
    const std::vector<PlayerPtr>& BenchMember() const { return m_BenchMemberList; }
    const std::array<PlayerPtr, kRelieverCount>& Relievers() const { return m_BenchRelievers; }
    const std::array<PlayerPtr, kCloserCount>& Closers() const { return m_BenchClosers; }
    const std::vector<PlayerPtr>& BenchPitcher() const { return m_BenchPitcherList; }
    const std::vector<ApplyCharaComboModel>& ApplyCharaComboList() const { return m_ApplyCharaComboList; }
    int DHBattingOrder = 0;
    int BenthMemberCount() const { return static_cast<int>(m_BenchMemberList.size()); }
    int AllMemberCount() const { return static_cast<int>(m_StartingMember.size() + m_BenchMemberList.size()); }
    /// Starting members first, then the bench; null past them.
    PlayerPtr GetMember(int index) const;
    PlayerPtr GetBench(int index) const;
    int GetBenchIndex(const OrderInfo& order) const;
    /// The entry under an order number, or null.
    OrderPtr GetOrder(int index) const;
    OrderPtr GetOrderFromPlayerId(uint64_t playerId) const;
    bool IsMember(uint64_t playerId) const { return m_DicPlayer2Order.contains(playerId); }
    /// Every entry, in the order the deck gave them.
    std::vector<OrderPtr> GetOrderList() const;
    PlayerPtr GetStarterPitcher() const;
    PlayerPtr GetDH() const;
    /// The player at a 0-based batting-order index.
    PlayerPtr GetBatter(int index) const;
    PlayerPtr GetStartingMember(RoleType role) const;
    bool IsFirstPlay(uint64_t playerId) const { return !m_IsPlayedPlayers.contains(playerId); }
    void SetOnePlayPlayer(uint64_t playerId) { m_IsPlayedPlayers.insert(playerId); }
    /// Puts a bench fielder in the place of a starting member.
    bool SwapMainAndBench(const OrderPtr& main, const OrderPtr& bench);
    const OrderPtr& SwapDHAndPitcher(const OrderPtr& dh, const OrderPtr& pitcher);
    static RoleType GetRoleFromPosition(std::optional<Baseball::Position> position);

private:
    static PlayerPtr Registered(uint64_t playerId);

    TeamEssentialInfo m_TeamEssential;
    Engine::OrderedMap<int, OrderPtr> m_DicOrder;
    Engine::OrderedMap<uint64_t, OrderPtr> m_DicPlayer2Order;
    uint64_t m_StarterPitcherPlayerIndex = kNoPlayer;
    uint64_t m_DHPlayerIndex = kNoPlayer;
    std::array<uint64_t, kBattingSequenceLength> m_BattingPlayerIdSequence{};
    EnumDictionary<RoleType, PlayerPtr> m_StartingMember;
    std::vector<PlayerPtr> m_StartingMemberList;
    std::vector<PlayerPtr> m_BenchMemberList;
    std::array<PlayerPtr, kRelieverCount> m_BenchRelievers;
    std::array<PlayerPtr, kCloserCount> m_BenchClosers;
    std::vector<PlayerPtr> m_BenchPitcherList;
    std::vector<ApplyCharaComboModel> m_ApplyCharaComboList;
    std::set<uint64_t> m_IsPlayedPlayers;
    HomeAway m_HomeAway = HomeAway::AWAY;
};

}  // namespace Korvex
