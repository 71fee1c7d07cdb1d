/*
 * Builds the characters of both line-ups and turns them into each other when the sides change.
 * CreateBatters and CreateDefenses are coroutines that fill a local list, pausing between bodies,
 * and store it in the members once it is complete. The fielding side also keeps a hidden
 * designated hitter and the batting side a hidden pitcher; SwapOffenseAndDefense brings these two
 * into play while the role switcher converts the others. The order swaps ask the map from
 * CreateDictionaryPlayerToController who has a body, so it must be built before them and again
 * after the line-ups change.
 */
#include "src/match/teams/characters/TeamBuilder.h"

#include <algorithm>

#include "src/core/base/Debug.h"
#include "src/core/util/TimeSlice.h"
#include "src/data/baseball/GameSpec.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/OutGameCharaControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/builders/CharacterBuilder.h"
#include "src/match/characters/officials/CoacherControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

// The transform is copied into the member and again into the builder, so neither use may move it
// away from the other.
TeamBuilder::TeamBuilder(Ref<SceneObject> transform)
    : m_Transform(transform),
      m_ShareCharacterBuilder(std::make_unique<CharacterBuilder>(transform)),
      m_RoleSwitcher(std::make_unique<CharacterRoleSwitcher>()) {}

// Defined here because the header only forward-declares CharacterBuilder and
// CharacterRoleSwitcher, and unique_ptr needs the complete types to delete them.
TeamBuilder::~TeamBuilder() = default;

// The team pointer is taken by value so that the coroutine's frame keeps the team alive across its
// pauses. homeAway serves only the waiting pitcher, since each batter's side comes from his own
// team in CreateBatterOne.
Engine::Routine TeamBuilder::CreateBatters(std::shared_ptr<TeamInfo> team, HomeAway homeAway, uint32_t stadium) {
    std::vector<Ref<BatterControllerSkelton>> batters(kLineupSize);
    for (int i = 0; i < kLineupSize; ++i) {
        const Ref<BatterControllerSkelton> batter =
            CreateBatterOne(team->GetBatter(i), BatterControllerType::Basic, stadium);
        Park(batter);
        batters[static_cast<size_t>(i)] = batter;
        co_await Tovasi::LightYield{};
    }
    // Stored only after the last pause of the loop: while the bodies are being built,
    // CurrentBatters still returns the previous line-up and never a half-filled one.
    m_OffenseTeam = team;
    m_CurrentBatters = std::move(batters);
    co_await Tovasi::LightYield{};
    CreatemOffencePitcher(team, homeAway);
}

// Fills nine slots indexed by batting order, then builds the designated hitter separately as a
// waiting batter.
Engine::Routine TeamBuilder::CreateDefenses(std::shared_ptr<TeamInfo> team, HomeAway homeAway, uint32_t stadium) {
    const TeamInfo::PlayerPtr starter = team->GetStarterPitcher();
    // Stays null when there is no starter, in which case a designated hitter's slot below is built
    // from his own order.
    const Ref<OrderInfo> starterOrder = starter ? starter->Order() : nullptr;
    std::vector<Ref<DefenseControllerSkelton>> defenses(kLineupSize);
    for (const TeamInfo::OrderPtr& order : team->GetOrderList()) {
        // Batting orders run from 0 to 8, so 9 and above are bench players and get no body. A
        // designated hitter passes whatever his number is.
        if (order->BattingOrder() > kLineupSize - 1 && !order->IsDH()) continue;
        // The designated hitter does not field, so the starting pitcher is built in his place. If
        // he bats fourth, with batting order 3, defenses[3] holds the pitcher;
        // SwapOffenseAndDefense relies on this to put the hitter back into the same slot.
        const OrderInfo& source = order->IsDH() && starterOrder ? *starterOrder : *order;
        const Ref<DefenseControllerSkelton> def = m_ShareCharacterBuilder->CreateDefense(source, homeAway);
        def->Object().SetPosition(GameSpec::OUTDISPLAY3D_POSITION);
        if (order->BattingOrder() >= 0 && order->BattingOrder() < kLineupSize) {
            defenses[static_cast<size_t>(order->BattingOrder())] = def;
        }
        co_await Tovasi::LightYield{};
    }
    m_DefenseTeam = team;
    m_CurrentDefenses = std::move(defenses);
    co_await Tovasi::LightYield{};
    const Ref<BatterControllerSkelton> dh =
        m_ShareCharacterBuilder->CreateBatter(team->GetDH(), BatterControllerType::Basic, homeAway, stadium);
    dh->Object().SetPosition(GameSpec::OUTDISPLAY3D_POSITION);
    co_await Tovasi::LightYield{};
    // Kept outside m_CurrentDefenses and hidden, as he has no part in the game until his side
    // bats.
    m_DefenseDH = dh;
    m_DefenseDH->Hide();
}

// Builds both base coaches of one side and leaves them hidden; SwapOffenseAndDefense shows those
// of the batting side. The card list must hold at least two cards, the first for first base and
// the second for third.
Engine::Routine TeamBuilder::CreateCoacher(std::shared_ptr<TeamInfo> team, HomeAway homeAway, uint32_t stadium) {
    const CardList& cards = GlobalDataManager::I()->Coachers();
    const auto [firstNumber, thirdNumber] = GetCoacherNumbers(team->RealTeamId());
    // The side's numeric value is the index into the two coach arrays, so HomeAway's values for
    // the two sides must stay 0 and 1.
    const auto side = static_cast<size_t>(homeAway);
    const auto build = [&](const CardPtr& card, const std::string& number, Baseball::Hand hand, bool isThird,
                           const char* name) {
        // These values are written into the card of the shared list itself, not into a copy, and
        // must be in place before PlayerInfo is made from the card.
        card->c->uniformName.clear();
        card->c->uniformNumber = number;
        card->c->battingHand = hand;
        const auto data = std::make_shared<PlayerInfo>(card, static_cast<Baseball::Team>(team->RealTeamId()));
        data->IsUseRealUniform = false;
        const Ref<CoacherControllerSkelton> coach =
            m_ShareCharacterBuilder->CreateCoacher(data, isThird, homeAway, stadium);
        coach->Object().SetName(name);
        coach->Hide();
        coach->Object().SetPosition(GameSpec::OUTDISPLAY3D_POSITION);
        coach->Setup(isThird);
        return coach;
    };
    m_FirstCoacher[side] = build(cards.at(0), firstNumber, Baseball::Hand::LEFT, false, "FirstCoacher");
    co_await Tovasi::LightYield{};
    m_ThirdCoacher[side] = build(cards.at(1), thirdNumber, Baseball::Hand::RIGHT, true, "ThirdCoacher");
    co_await Tovasi::LightYield{};
}

// Without a starter, or when he has no order, this returns early and m_OffencePitcher keeps its
// former value.
void TeamBuilder::CreatemOffencePitcher(std::shared_ptr<TeamInfo> team, HomeAway homeAway) {
    const TeamInfo::PlayerPtr starter = team->GetStarterPitcher();
    if (!starter || !starter->Order()) return;
    const Ref<DefenseControllerSkelton> pitcher = m_ShareCharacterBuilder->CreateDefense(*starter->Order(), homeAway);
    pitcher->Object().SetPosition(GameSpec::OUTDISPLAY3D_POSITION);
    m_OffencePitcher = pitcher;
    pitcher->SetDefenseAC();
    pitcher->PlayIdleAnimation();
    pitcher->SetFootOnSoil();
    pitcher->Hide();
}

Ref<BatterControllerSkelton> TeamBuilder::CreateBatterOne(std::shared_ptr<PlayerInfo> data,
                                                          BatterControllerType batterType, uint32_t stadium) {
    // A player without a team, or no player at all, counts as away. The side is read before the
    // move on the next line empties data.
    const HomeAway side = data && data->Team() ? data->Team()->HomeOrAway() : HomeAway::AWAY;
    return m_ShareCharacterBuilder->CreateBatter(std::move(data), batterType, side, stadium);
}

namespace {

// Falls back to the away side when the player or his team is missing.
HomeAway SideOf(const std::shared_ptr<PlayerInfo>& data) {
    return data && data->Team() ? data->Team()->HomeOrAway() : HomeAway::AWAY;
}

}  // namespace

Ref<PitcherControllerSkelton> TeamBuilder::CreatePitcherOne(std::shared_ptr<PlayerInfo> data) {
    // Held in a local because the order in which call arguments are evaluated is not fixed: inside
    // the call, data could already have been moved from when SideOf reads it.
    const HomeAway side = SideOf(data);
    return m_ShareCharacterBuilder->CreatePitcher(std::move(data), PitcherControllerType::Basic, side);
}

Ref<CatcherControllerSkelton> TeamBuilder::CreateCatcherOne(std::shared_ptr<PlayerInfo> data) {
    const HomeAway side = SideOf(data);
    return m_ShareCharacterBuilder->CreateCatcher(std::move(data), CatcherControllerType::Basic, side);
}

Ref<DefenseControllerSkelton> TeamBuilder::CreateFielderOne(std::shared_ptr<PlayerInfo> data) {
    const HomeAway side = SideOf(data);
    // Side and role are both read before data is moved. A player without an order gets the
    // Unassigned role.
    const RoleType role = data && data->Order() ? data->Order()->DefenseRole() : RoleType::Unassigned;
    return m_ShareCharacterBuilder->CreateFieldDefense(std::move(data), role, side);
}

// Goes through the whole order list, bench included, with no batting-order limit such as
// CreateDefenses has.
Engine::Routine TeamBuilder::CreateOutGameCharacters(std::shared_ptr<TeamInfo> team, uint32_t stadium) {
    for (const OrderPtr& order : team->GetOrderList()) {
        CreateOutGameCharacter(order, stadium);
        co_await Engine::NextFrame{};
    }
}

Engine::Routine TeamBuilder::TestCreateChara(std::shared_ptr<OrderInfo> order) {
    CreateOutGameCharacter(order, 1);
    co_await Engine::NextFrame{};
}

// The stadium matters only to the cap, which is attached after the body has been built.
Ref<OutGameCharaControllerSkelton> TeamBuilder::CreateOutGameCharacter(const std::shared_ptr<OrderInfo>& order,
                                                                       uint32_t stadium) {
    if (!order) return nullptr;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> away = data ? data->GetAwayTeamInfo() : nullptr;
    // The comparison is by pointer, so the very order object held by the away team must be passed;
    // a copy with equal contents is not found and counts as home. Home is also the result when
    // there is no data manager or no away team.
    const bool isAway =
        away && std::ranges::any_of(away->GetOrderList(), [&order](const OrderPtr& each) { return each == order; });
    const HomeAway side = isAway ? HomeAway::AWAY : HomeAway::HOME;
    const Ref<OutGameCharaControllerSkelton> character =
        m_ShareCharacterBuilder->CreateOutGameCharacter(order->Player(), order->DefenseRole(), side);
    // The cap needs both an avatar to sit on and a player to be fitted for; lacking either, the
    // character is returned bareheaded.
    if (!character || !character->MyAvatar() || !order->Player()) return character;
    // This cap is the character's own, not one of the shared locker's.
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> capObject =
        resources ? resources->Instantiate(IO::Category::Cap, "itm_met.prefab") : nullptr;
    if (capObject) {
        const Ref<CapAndHelmetControllerSkelton> cap = capObject->AddComponent<CapAndHelmetControllerSkelton>();
        // The role passed for the cap is Center whatever the order's own defensive role is.
        character->MyAvatar()->AttachCapAndHelmet(cap, RoleType::Center, *order->Player(), side, stadium);
    }
    return character;
}

// Dereferences the controller without a check, so callers that may hold null must test it first.
void TeamBuilder::Park(const Ref<GameCharacterController>& controller) {
    controller->Hide();
    controller->Object().SetPosition(GameSpec::OUTDISPLAY3D_POSITION);
}

// Builds the map afresh and then replaces the member, so the reference returned by an earlier call
// shows the new contents too. The waiting designated hitter and the waiting pitcher are left out,
// and therefore count as having no body in ExistInstance.
const OrderedMap<const PlayerInfo*, Ref<GameCharacterController>>& TeamBuilder::CreateDictionaryPlayerToController() {
    OrderedMap<const PlayerInfo*, Ref<GameCharacterController>> map;
    const auto enter = [&map](const Ref<GameCharacterController>& controller) {
        if (!controller || !controller->MyData()) return;
        // The key is the address of the PlayerInfo. It does not keep the player alive, and another
        // PlayerInfo for the same person is a different key.
        const PlayerInfo* player = controller->MyData().get();
        if (!map.contains(player)) map.emplace(player, controller);
    };
    for (const Ref<BatterControllerSkelton>& batter : m_CurrentBatters) enter(batter);
    for (const Ref<DefenseControllerSkelton>& def : m_CurrentDefenses) enter(def);
    m_DicInstancedPlayer = std::move(map);
    return m_DicInstancedPlayer;
}

// The away side bats in a top half, so isCurrentTop alone decides both sides. Fielders become
// batters first, then the old batters become fielders, and the members are replaced at the end.
void TeamBuilder::SwapOffenseAndDefense(bool isCurrentTop) {
    const HomeAway battingSide = isCurrentTop ? HomeAway::AWAY : HomeAway::HOME;
    const HomeAway fieldingSide = isCurrentTop ? HomeAway::HOME : HomeAway::AWAY;
    if (InGameCharacterManager::IsValid()) {
        if (const Ref<CatcherControllerSkelton> catcher =
                InGameCharacterManager::I()->CurrentCatcherController().As<CatcherControllerSkelton>()) {
            catcher->DetachCatcherProtector();
        }
    }
    // Both waiting characters are saved first because the loops below overwrite the members: the
    // first loop stores a new waiting pitcher, the second a new waiting hitter.
    const Ref<BatterControllerSkelton> dh = m_DefenseDH;
    const Ref<DefenseControllerSkelton> op = m_OffencePitcher;

    std::vector<Ref<BatterControllerSkelton>> batters(m_CurrentDefenses.size());
    for (size_t i = 0; i < m_CurrentDefenses.size(); ++i) {
        const Ref<DefenseControllerSkelton> def = m_CurrentDefenses[i];
        if (!def) continue;
        const bool isPitcher = def->MyOrder() && def->MyOrder()->IsPitcher();
        // The pitcher does not bat. He leaves the field to wait in m_OffencePitcher, and the saved
        // hitter takes his slot: with the pitcher in slot 3, batters[3] becomes dh.
        if (isPitcher) {
            m_OffencePitcher = def;
            def->Hide();
        }
        // Fielding gear comes off before the conversion, and off the pitcher as well.
        if (const Ref<GameCharacterAvatar> avatar = def->MyAvatar()) avatar->DetachGlove();
        def->DetachCapAndHelmet();
        batters[i] = isPitcher ? dh : m_RoleSwitcher->SetupOffense(def, battingSide);
        if (batters[i]) batters[i]->Hide();
    }

    // Works on a copy, because the result must be indexed by batting order whatever order
    // m_CurrentBatters is in.
    std::vector<Ref<BatterControllerSkelton>> sorted = m_CurrentBatters;
    std::ranges::stable_sort(sorted, [](const Ref<BatterControllerSkelton>& a, const Ref<BatterControllerSkelton>& b) {
        // A missing batter or one without an order sorts as 9, behind the real orders 0 to 8, and
        // the stable sort keeps such entries in their former sequence.
        const int ao = a && a->MyOrder() ? a->MyOrder()->BattingOrder() : kLineupSize;
        const int bo = b && b->MyOrder() ? b->MyOrder()->BattingOrder() : kLineupSize;
        return ao < bo;
    });
    std::vector<Ref<DefenseControllerSkelton>> defenses(sorted.size());
    for (size_t j = 0; j < sorted.size(); ++j) {
        const Ref<BatterControllerSkelton> batter = sorted[j];
        if (!batter) continue;
        batter->DetachCapAndHelmet();
        batter->DetachBat();
        batter->DetachBatterProtector();
        Ref<DefenseControllerSkelton> def;
        if (batter->MyOrder() && batter->MyOrder()->IsDH()) {
            m_DefenseDH = batter;
            batter->Hide();
            // The mirror of the pitcher's case above: this hitter goes to wait, and the pitcher
            // saved in op, hidden until now, takes his slot and is shown below.
            def = op;
        } else if (batter->MyOrder() && batter->MyOrder()->DefenseRole() == RoleType::Catcher) {
            // The catcher has his own conversion; the other fielding roles share SetupDefense.
            def = m_RoleSwitcher->SetupCatcher(batter, fieldingSide);
        } else {
            def = m_RoleSwitcher->SetupDefense(batter, fieldingSide);
        }
        defenses[j] = def;
        if (def) def->Show();
    }

    // Replaced only now, since the first loop reads m_CurrentDefenses while it fills batters.
    m_CurrentBatters = std::move(batters);
    m_CurrentDefenses = std::move(defenses);
    std::swap(m_OffenseTeam, m_DefenseTeam);
    const auto batting = static_cast<size_t>(battingSide);
    // Only the coaches of the side now batting stand by the bases. A side whose coaches were not
    // built is skipped.
    for (size_t side = 0; side < 2; ++side) {
        for (const Ref<CoacherControllerSkelton>& coach : {m_FirstCoacher[side], m_ThirdCoacher[side]}) {
            if (!coach) continue;
            if (side == batting) {
                coach->Show();
            } else {
                coach->Hide();
            }
        }
    }
}

void TeamBuilder::SetActiveUniformNumberCreater(bool active) {
    m_ShareCharacterBuilder->SetActiveUniformNumberCreater(active);
}

void TeamBuilder::OnDestoryCharacter(Ref<GameCharacterController> controller) {
    m_ShareCharacterBuilder->OnDestroyCharacter(std::move(controller));
}

// Changes the team pointers only; the characters already built stay as they are.
void TeamBuilder::SetTeams(std::shared_ptr<TeamInfo> offense, std::shared_ptr<TeamInfo> defense) {
    m_OffenseTeam = std::move(offense);
    m_DefenseTeam = std::move(defense);
}

OffenseOrDefense TeamBuilder::GetTeamPhase(const OrderInfo& order) const {
    if (m_DefenseTeam && m_DefenseTeam->IsMember(order.PlayerId)) return OffenseOrDefense::Defense;
    if (m_OffenseTeam && m_OffenseTeam->IsMember(order.PlayerId)) return OffenseOrDefense::Offense;
    return OffenseOrDefense::Neither;
}

std::shared_ptr<TeamInfo> TeamBuilder::GetTeamBelong(uint64_t playerId) const {
    if (m_DefenseTeam && m_DefenseTeam->IsMember(playerId)) return m_DefenseTeam;
    if (m_OffenseTeam && m_OffenseTeam->IsMember(playerId)) return m_OffenseTeam;
    return nullptr;
}

// Answers from the last map built, not from the line-ups themselves, and compares by address.
bool TeamBuilder::ExistInstance(const PlayerInfo& player) const {
    return m_DicInstancedPlayer.contains(&player);
}

bool TeamBuilder::PickSwapPair(OrderPtr& out, OrderPtr& in) const {
    const bool outHasBody = out && out->Player() && ExistInstance(*out->Player());
    const bool inHasBody = in && in->Player() && ExistInstance(*in->Player());
    // Equal flags mean that both have a body or neither has, and then there is no place to hand
    // over.
    if (outHasBody == inHasBody) {
        // Only a player on the field can make way for one on the bench.
        Debug::LogErrorFormat("SwapOrder Error -> not allow swap while exists instance src:{0} dst:{1}",
                              out ? out->PlayerId : 0, in ? in->PlayerId : 0);
        return false;
    }
    // Lets the caller name the two in either order. If src is the bench player and dst the
    // starter, the pair is turned round here, and the caller's variables change because they are
    // passed by reference.
    if (inHasBody) std::swap(out, in);
    return true;
}

void TeamBuilder::SwapOrder(OffenseOrDefense side, int srcIndex, int dstIndex) {
    // Every value other than Offense, Neither included, selects the fielding team.
    const std::shared_ptr<TeamInfo>& team = side == OffenseOrDefense::Offense ? m_OffenseTeam : m_DefenseTeam;
    if (!team) return;
    OrderPtr out = team->GetOrder(srcIndex);
    OrderPtr in = team->GetOrder(dstIndex);
    if (!PickSwapPair(out, in)) return;
    // The body is switched while the team's lists still hold the old arrangement; the lists follow
    // on the next line.
    if (side != OffenseOrDefense::Offense) m_RoleSwitcher->SwitchBenchToDefense(m_CurrentDefenses, *in, *out, false);
    team->SwapMainAndBench(out, in);
}

bool TeamBuilder::SwapOrderForReplay(OffenseOrDefense side, uint64_t srcPlayerId, uint64_t dstPlayerId) {
    const std::shared_ptr<TeamInfo>& team = side == OffenseOrDefense::Offense ? m_OffenseTeam : m_DefenseTeam;
    if (!team) return false;
    OrderPtr out = team->GetOrderFromPlayerId(srcPlayerId);
    OrderPtr in = team->GetOrderFromPlayerId(dstPlayerId);
    if (!PickSwapPair(out, in)) return false;
    // The lists are exchanged first here, and a refusal leaves the bodies untouched.
    if (!team->SwapMainAndBench(out, in)) return false;
    out->SwapForReplay(in);
    // Unlike SwapOrder, the batting side changes its body here too.
    if (side == OffenseOrDefense::Offense) {
        m_RoleSwitcher->SwitchBenchToBatter(m_CurrentBatters, *in, *out, true);
    } else {
        m_RoleSwitcher->SwitchBenchToDefense(m_CurrentDefenses, *in, *out, true);
    }
    return true;
}

std::pair<std::string, std::string> TeamBuilder::GetCoacherNumbers(int realTeamId) {
    std::pair<std::string, std::string> numbers{"87", "88"};
    // Ids above 12 have no row of their own and keep the default numbers, as does a call made
    // before the data manager exists.
    if (realTeamId > 12 || !GlobalDataManager::IsValid()) return numbers;
    // One row a club, from the first club's on.
    constexpr int firstRow = static_cast<int>(ConfigInfo::ConfigParameter::CoacherNumber01);
    // Ids count from 1: id 1 gives firstRow itself and id 12 gives firstRow + 11, so the twelve
    // rows must stay consecutive in the enum.
    const auto id = static_cast<ConfigInfo::ConfigParameter>(firstRow - 1 + realTeamId);
    // A missing row leaves the defaults in place.
    if (const GameParameterConfigData* row = GlobalDataManager::I()->GetGameParameterConfigData(id)) {
        numbers = {std::to_string(static_cast<int>(row->param1)), std::to_string(static_cast<int>(row->param2))};
    }
    return numbers;
}

}  // namespace Korvex
