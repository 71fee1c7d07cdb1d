/*
 * Turns a deck of cards into one side of a match and answers the match's questions about it. The
 * `TeamInfo` constructor filters the cards into order entries keyed by order number, and `Rebuild`
 * derives the starting members, bench, pitchers and batting sequence from those entries. Entries
 * and several views store player ids, which are resolved through the global player registry at
 * each lookup, so the registry has to be filled first. Swaps on `OrderInfo` change entries and
 * leave the views alone until the next `Rebuild`, whereas `SwapMainAndBench` edits the views
 * directly.
 */
#include "src/data/teams/TeamInfo.h"

#include <charconv>

#include "engine/base/Reset.h"
#include "src/core/base/Debug.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"

namespace Korvex {

namespace {

using Baseball::Position;

// Opaque black has two uses: it marks a cache slot that has not been read, and it is the result
// for text that is not a colour.
constexpr Engine::Color32 kNotLoaded(0, 0, 0, 255);

/// The clubs' main colours, read once each from the text table.
Engine::Resettable<std::array<Engine::Color32, TeamInfo::TEAM_COLOR_NUM>> s_TeamColor;

// Both ends are included. The test compares enum values, so it relies on the positions of a range
// being numbered without foreign values in between.
bool Between(Position position, Position first, Position last) {
    return static_cast<int>(position) >= static_cast<int>(first) &&
           static_cast<int>(position) <= static_cast<int>(last);
}

bool IsReliever(std::optional<Position> position) {
    return position && Between(*position, Position::RELIEVER_1, Position::RELIEVER_5);
}

/// "RRGGBB" as an opaque colour; black for anything else.
Engine::Color32 ParseColor(std::string_view text) {
    uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
    // The end check rejects text that is only partly hexadecimal: in "12G456" the parser stops at
    // the G without an error. The length check rejects short forms such as "FFF".
    if (text.size() != 6 || error != std::errc() || end != text.data() + text.size()) return kNotLoaded;
    // Each cast keeps the low byte after the shift, so "FF8000" becomes 255, 128, 0.
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
}

}  // namespace

// Needs a non-null card. Without a current deck the position stays empty and the order number
// stays 0, which `CheckStartingMenber` accepts only for a pitcher.
OrderInfo::OrderInfo(const CardPtr& data) {
    PlayerId = data->id;
    TeamId = data->c ? static_cast<int>(data->c->teamId) : 0;
    if (const UserCharaDeckModel* deck = data->CurrentDeck()) {
        Position = deck->position;
        // A lineup of 4 gives order number 4; with no lineup, a position whose value is 12 gives
        // 22.
        Order = deck->lineup.value_or(static_cast<int>(deck->position) + 10);
    }
}

// Does nothing if the player is not registered. Only the entry's own fields change: the team's map
// still holds it under the number it was added with.
void OrderInfo::Rebuild() {
    const std::shared_ptr<PlayerInfo> player = Player();
    if (!player) return;
    PlayerId = player->Id();
    if (player->Team()) TeamId = player->Team()->TeamId();
    Position = player->Position();
    const std::optional<int> lineup = player->Lineup();
    Order = lineup ? *lineup : static_cast<int>(Position.value_or(Baseball::Position::NONE)) + 10;
}

std::shared_ptr<PlayerInfo> OrderInfo::Player() const {
    return GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetPlayerData(PlayerId) : nullptr;
}

RoleType OrderInfo::DefenseRole() const {
    return RoleOfPosition(Position);
}

// The positions stay where they are: entries numbered 4 and 11 come out as 11 and 4, each with its
// old position. The result refers to the caller's own pointer, so that pointer must outlive it.
const std::shared_ptr<OrderInfo>& OrderInfo::SwapBattingPosition(const std::shared_ptr<OrderInfo>& inOrder) {
    std::swap(Order, inOrder->Order);
    return inOrder;
}

const std::shared_ptr<OrderInfo>& OrderInfo::SwapForReplay(const std::shared_ptr<OrderInfo>& inOrder) {
    std::swap(Order, inOrder->Order);
    std::swap(Position, inOrder->Position);
    return inOrder;
}

TeamEssentialInfo::TeamEssentialInfo(const UserAbstract& userData)
    : Id(userData.id), RealTeamId(userData.teamId), Name(userData.teamName), Level(userData.level) {}

// Without user data the team keeps default essentials, with id 0. Cards are taken in deck order,
// and each must pass every check before it is counted and stored, so a rejected card uses up no
// reliever or closer place.
TeamInfo::TeamInfo(const std::shared_ptr<UserAbstract>& userData, const CardList& decks, int index,
                   const std::vector<ApplyCharaComboModel>& combos)
    : m_TeamEssential(userData ? TeamEssentialInfo(*userData) : TeamEssentialInfo()), m_ApplyCharaComboList(combos) {
    m_StartingMemberList.reserve(10);
    m_BenchMemberList.reserve(5);
    m_BenchPitcherList.reserve(10);
    int relievers = 0;
    int closers = 0;
    for (const CardPtr& card : decks) {
        if (!card) continue;
        auto order = std::make_shared<OrderInfo>(card);
        // For an order number below 1 this asks the registry whether the player is a pitcher, so
        // an unregistered card is dropped here without a log entry.
        if (!CheckStartingMenber(order.get())) continue;
        // The fixed places of the order table and the bench keep the earlier card of a deck that overfills them.
        const char* surplus = nullptr;
        // Pitchers without a batting slot can collide too: of two cards with order number 0, only
        // the first stays.
        if (m_DicOrder.contains(order->Order)) {
            surplus = "a second card under its order number";
        } else if (IsReliever(order->Position) && relievers >= kRelieverCount) {
            surplus = "a sixth reliever";
        } else if (order->Position == Position::CLOSER && closers >= kCloserCount) {
            surplus = "a second closer";
        }
        if (surplus) {
            Debug::LogErrorFormat("TeamInfo: card {0} left out of team {1}: {2}", order->PlayerId, TeamId(), surplus);
            continue;
        }
        relievers += IsReliever(order->Position) ? 1 : 0;
        closers += order->Position == Position::CLOSER ? 1 : 0;
        // Replaces the club id that the entry took from its card with the side's index.
        order->TeamId = index;
        m_DicOrder.emplace(order->Order, std::move(order));
    }
    m_HomeAway = index == 0 ? HomeAway::AWAY : HomeAway::HOME;
    Rebuild();
}

TeamInfo::~TeamInfo() = default;

// An order number of 1 or more passes without a look at the player.
bool TeamInfo::CheckStartingMenber(const OrderInfo* order) {
    if (!order) return false;
    if (order->Order < 1) {
        const std::shared_ptr<PlayerInfo> player = order->Player();
        return player && player->IsPitcher();
    }
    return true;
}

TeamInfo::PlayerPtr TeamInfo::Registered(uint64_t playerId) {
    return GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetPlayerData(playerId) : nullptr;
}

// Walks the entries once and sorts each registered player into the views. An entry whose player is
// missing is logged and skipped but stays in `m_DicOrder`, so a later call can pick it up.
void TeamInfo::Rebuild() {
    m_StartingMember.clear();
    m_StartingMemberList.clear();
    m_BenchMemberList.clear();
    m_BenchPitcherList.clear();
    m_DicPlayer2Order.clear();
    m_StarterPitcherPlayerIndex = kNoPlayer;
    uint64_t fallbackPitcher = kNoPlayer;
    size_t relievers = 0;
    size_t closers = 0;
    for (const auto& [number, order] : m_DicOrder) {
        const PlayerPtr p = Registered(order->PlayerId);
        if (!p) {
            Debug::LogErrorFormat("TeamInfo: player {0} is not registered", order->PlayerId);
            continue;
        }
        const RoleType role = p->PrimaryFieldRole();
        if (role == RoleType::Pitcher) {
            // If several pitchers are marked as starter, the last one sets the id. The first
            // unmarked pitcher is only remembered and is used after the loop if no marked one
            // turned up.
            if (p->Starter()) {
                m_StarterPitcherPlayerIndex = order->PlayerId;
            } else if (fallbackPitcher == kNoPlayer) {
                fallbackPitcher = order->PlayerId;
            }
        } else if (role == RoleType::DH) {
            m_DHPlayerIndex = order->PlayerId;
            DHBattingOrder = order->BattingOrder();
        }
        // Order numbers 1 to 10 fill slots 0 to 9. Higher numbers come from entries without a
        // lineup, and those do not bat.
        if (order->Order >= 1 && order->Order <= 10) m_BattingPlayerIdSequence[order->Order - 1] = order->PlayerId;
        // The player receives plain pointers; the entry remains owned by the team's maps.
        p->SetTeamInfo(this, order.get());
        if (!m_DicPlayer2Order.contains(order->PlayerId)) m_DicPlayer2Order.emplace(order->PlayerId, order);

        const std::optional<Position> position = order->Position;
        if (position && Between(*position, Position::STARTER_1, Position::STARTER_5)) {
            // The starter id was set a few lines above for this same entry, so a marked pitcher
            // matches it here. With an unmarked STARTER_1 and a marked STARTER_2, the first goes
            // to the bench pitchers and the second becomes the starting pitcher.
            if (m_StartingMember.ContainsKey(RoleType::Pitcher) || order->PlayerId != m_StarterPitcherPlayerIndex) {
                m_BenchPitcherList.push_back(p);
            } else {
                m_StartingMember.Add(RoleType::Pitcher, p);
                m_StartingMemberList.push_back(p);
            }
        } else if (IsReliever(position)) {
            if (relievers < m_BenchRelievers.size()) {  // the constructor has left out any surplus
                m_BenchPitcherList.push_back(p);
                m_BenchRelievers[relievers++] = p;
            }
        } else if (position == Position::CLOSER) {
            if (closers < m_BenchClosers.size()) {
                m_BenchPitcherList.push_back(p);
                m_BenchClosers[closers++] = p;
            }
        } else if (position && Between(*position, Position::BENCH_FIELDER_1, Position::BENCH_FIELDER_6)) {
            m_BenchMemberList.push_back(p);
        } else {
            const RoleType place = GetRoleFromPosition(position);
            // The first player for a role keeps it. The table and the list grow together, which
            // `GetMember` relies on when it uses the size of one to index the other.
            if (!m_StartingMember.ContainsKey(place)) {
                m_StartingMember.Add(place, p);
                m_StartingMemberList.push_back(p);
            }
        }
    }
    // Applied after the loop so that a marked starter wins wherever it stands in the deck. A
    // pitcher chosen this way is returned by `GetStarterPitcher`, but the loop has already placed
    // him without regard to it.
    if (m_StarterPitcherPlayerIndex == kNoPlayer) m_StarterPitcherPlayerIndex = fallbackPitcher;
}

Baseball::Team TeamInfo::RealTeamType() const {
    return m_TeamEssential.RealTeamId;
}

std::string TeamInfo::TeamName() const {
    return m_TeamEssential.Name;
}

// Any value other than AWAY or HOME is left alone. The side index stored in the entries does not
// follow the swap.
void TeamInfo::SwapHomeAway() {
    if (m_HomeAway == HomeAway::AWAY) {
        m_HomeAway = HomeAway::HOME;
    } else if (m_HomeAway == HomeAway::HOME) {
        m_HomeAway = HomeAway::AWAY;
    }
}

// The number is padded to two digits, so club 3 reads the key ending in `_03`. With no message
// manager the text is empty and the result is black.
Engine::Color32 TeamInfo::GetTeamColor(int teamId) {
    const std::string text =
        MessageManager::IsValid()
            ? MessageManager::I()->GetMessage(Engine::Format("BASEBALL_TEAM_MAINCOLOR_{0:D2}", teamId))
            : std::string();
    // Ids outside 1 to 12 have no cache slot and must leave before the index below is formed.
    if (teamId < 1 || teamId > TEAM_COLOR_NUM) return ParseColor(text);
    Engine::Color32& cached = (*s_TeamColor)[teamId - 1];
    // A slot that is still black after a failed parse counts as unread, so a later call tries
    // again once the text is available.
    if (cached == kNotLoaded) cached = ParseColor(text);
    return cached;
}

// With 9 starting members and 4 on the bench, index 10 is bench place 1 and index 13 gives null.
TeamInfo::PlayerPtr TeamInfo::GetMember(int index) const {
    const int starting = static_cast<int>(m_StartingMember.size());
    if (index >= 0 && index < starting) return m_StartingMemberList.at(index);
    if (index >= starting && index < starting + BenthMemberCount()) return GetBench(index - starting);
    return nullptr;
}

TeamInfo::PlayerPtr TeamInfo::GetBench(int index) const {
    return index >= 0 && index < BenthMemberCount() ? m_BenchMemberList[index] : nullptr;
}

// Compares pointers, so the registry must return the same object that `Rebuild` put on the bench.
// The result is -1 if the player is unregistered or not on the bench.
int TeamInfo::GetBenchIndex(const OrderInfo& order) const {
    const PlayerPtr player = order.Player();
    for (int i = 0; i < BenthMemberCount(); ++i) {
        if (player && m_BenchMemberList[i] == player) return i;
    }
    return -1;
}

// Looks up the number under which the entry was added, which can differ from its present `Order`
// after a swap.
TeamInfo::OrderPtr TeamInfo::GetOrder(int index) const {
    const OrderPtr* order = m_DicOrder.Find(index);
    return order ? *order : nullptr;
}

// Unlike `GetOrder`, a miss is logged as an error; `IsMember` tests for membership quietly.
TeamInfo::OrderPtr TeamInfo::GetOrderFromPlayerId(uint64_t playerId) const {
    const OrderPtr* order = m_DicPlayer2Order.Find(playerId);
    if (order) return *order;
    Debug::LogErrorFormat("{0} is not member!!", playerId);
    return nullptr;
}

std::vector<TeamInfo::OrderPtr> TeamInfo::GetOrderList() const {
    std::vector<OrderPtr> orders;
    orders.reserve(m_DicOrder.size());
    for (const auto& [number, order] : m_DicOrder) orders.push_back(order);
    return orders;
}

TeamInfo::PlayerPtr TeamInfo::GetStarterPitcher() const {
    return m_StarterPitcherPlayerIndex == kNoPlayer ? nullptr : Registered(m_StarterPitcherPlayerIndex);
}

TeamInfo::PlayerPtr TeamInfo::GetDH() const {
    return m_DHPlayerIndex == kNoPlayer ? nullptr : Registered(m_DHPlayerIndex);
}

TeamInfo::PlayerPtr TeamInfo::GetBatter(int index) const {
    return index >= 0 && index < kBattingSequenceLength ? Registered(m_BattingPlayerIdSequence[index]) : nullptr;
}

TeamInfo::PlayerPtr TeamInfo::GetStartingMember(RoleType role) const {
    const PlayerPtr* player = m_StartingMember.Find(role);
    return player ? *player : nullptr;
}

// Swaps the players in the role table, the batting slot and the bench list, but leaves both
// entries unchanged. All checks come before the first write, so a false result means that nothing
// has moved.
bool TeamInfo::SwapMainAndBench(const OrderPtr& main, const OrderPtr& bench) {
    const RoleType role = main->DefenseRole();
    if (!m_StartingMember.ContainsKey(role)) {
        const PlayerPtr mainPlayer = main->Player();
        const PlayerPtr benchPlayer = bench->Player();
        Debug::LogErrorFormat("SwapMainAndBench Role Error:{0}:{1}:{2}:{3}:{4}:{5}", EnumName(role), main->PlayerId,
                              mainPlayer ? mainPlayer->Name() : std::string(), EnumName(bench->DefenseRole()),
                              bench->PlayerId, benchPlayer ? benchPlayer->Name() : std::string());
        return false;
    }
    const PlayerPtr starter = m_StartingMember[role];
    const int i = GetBenchIndex(*bench);
    // An entry that is not on the bench also returns true with nothing changed, so true alone does
    // not prove that a swap took place.
    if (i < 0) return true;
    const int b = main->BattingOrder();
    // A pitcher kept under order number 0 has no batting slot either.
    if (b < 0 || b >= kBattingSequenceLength) {
        Debug::LogErrorFormat("SwapMainAndBench BO Error:{0}", b);
        return false;
    }
    // The slot is the order number less one: a starter with order number 3 hands slot 2 to the
    // bench player.
    m_BattingPlayerIdSequence[b] = m_BenchMemberList[i]->Id();
    m_StartingMember[role] = m_BenchMemberList[i];
    // The replaced starter takes the freed bench place, so both groups keep their size and the
    // other bench indices stay valid.
    m_BenchMemberList[i] = starter;
    return true;
}

// Only the order numbers change hands. The batting sequence and `DHBattingOrder` follow at the
// next `Rebuild`.
const TeamInfo::OrderPtr& TeamInfo::SwapDHAndPitcher(const OrderPtr& dh, const OrderPtr& pitcher) {
    return dh->SwapBattingPosition(pitcher);
}

// `Rebuild` sorts out the bench fielders before it calls this, so the pinch roles are for other
// callers. The pitcher test comes last because it covers whatever positions the earlier ranges
// have not claimed.
RoleType TeamInfo::GetRoleFromPosition(std::optional<Baseball::Position> position) {
    if (position) {
        if (Between(*position, Position::CATCHER, Position::DH)) return RoleOfPosition(position);
        if (*position == Position::BENCH_FIELDER_1 || *position == Position::BENCH_FIELDER_2) return RoleType::PH;
        if (*position == Position::BENCH_FIELDER_3) return RoleType::PR;
        if (Between(*position, Position::BENCH_FIELDER_4, Position::BENCH_FIELDER_6)) return RoleType::Unassigned;
        if (RoleOfPosition(position) == RoleType::Pitcher) return RoleType::Pitcher;
    }
    // An empty position ends here as well and is logged with an empty name.
    Debug::LogError("GetRoleFromPosition: UndefinedPosition=" + (position ? EnumName(*position) : std::string()));
    return RoleType::Unassigned;
}

}  // namespace Korvex
