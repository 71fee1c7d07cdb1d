/*
 * Carries a player substitution from the bench menu to the field. A confirmed menu choice is
 * stored as a request; the Exec methods then build the incoming character, release the outgoing
 * one, swap the two players' places in the order, and put the new character into the slot its role
 * names. Both ways of executing a change meet in ExecChangePlayerDirty, which does nothing unless
 * both characters exist. A list of earlier changes can be replayed through the same steps, and
 * base runners are saved and restored by batting order number. The menu methods share
 * m_IsOpenedMenuOrderChange, which is set when the menu is asked for and cleared on refusal or
 * closing.
 */
#include "src/match/teams/InGameOrderManager.h"

#include "src/audio/SoundManager.h"
#include "src/data/baseball/CountData.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/SaveDataInGameBackup.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/helpers/InGameChangeStateHelper.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/bench/UIMiniBenchMenu.h"
#include "src/match/hud/players/UIScouter.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/online/MatchNet.h"
#include "src/match/online/MatchPeer.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/TeamBuilder.h"
#include "src/match/teams/skills/TeamSoulHelper.h"

namespace Korvex {

REGISTER(InGameOrderManager)

namespace {

Ref<InGameCharacterManager> Characters() {
    return InGameCharacterManager::I();
}

// An id that the team doesn't know gives a null order, and this turns it into a null player. The
// Create methods answer that with a null character, which in turn stops the change.
std::shared_ptr<PlayerInfo> PlayerOf(const std::shared_ptr<OrderInfo>& order) {
    return order ? order->Player() : nullptr;
}

}  // namespace

// Null while the character manager is absent; callers must test it before creating anything.
TeamBuilder* InGameOrderManager::Builder() const {
    const Ref<InGameCharacterManager> characters = Characters();
    return characters ? characters->Builder() : nullptr;
}

// Menu and request

namespace {

// Falls back to AWAY when there is no global data, so the result can't show that the side was
// unknown.
HomeAway OwnSide() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? static_cast<HomeAway>(global->GetMyTeamIndex()) : HomeAway::AWAY;
}

void SetConfigButton(bool shown) {
    const Ref<InGameUI> ui = InGameUI::I();
    if (!ui) return;
    if (shown) {
        ui->ShowUI(InGameUI::UIType::ButtonConfig);
    } else {
        ui->HideUI(InGameUI::UIType::ButtonConfig);
    }
}

}  // namespace

// First step of the menu flow: reserve the call for time, then OnCallTimeReserved, then
// ShowOrderChangeMenu. Nothing happens while time can't be called.
void InGameOrderManager::OpenOrderChange() {
    if (MatchPeer::IsUnableTime()) return;
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<InGameManager> manager = InGameManager::I();
    // Without a bench menu, or while a time pause is requested, no reservation is sent, yet the
    // flag stays set and the config button stays hidden. RestoreOrderChangeMenu works from that
    // flag later.
    const bool send = ui && ui->GetUIMiniBenchMenu() && manager && !manager->IsTimePauseRequest();
    // The menu counts as opening before the reservation is asked for: a refusal answered at once then closes it again.
    m_IsOpenedMenuOrderChange = true;
    SetConfigButton(false);
    if (!send) return;
    MatchPeer::SendCallTimeReserve(MatchNet::IsPriorityOrder(), MatchNet::IsNotConnect(),
                                   Bind(this, &InGameOrderManager::OnCallTimeReserved));
}

// Whether time can be called is tested again, because the situation may have changed between the
// request and this answer. A refusal undoes both things OpenOrderChange did: the flag and the
// hidden button.
void InGameOrderManager::OnCallTimeReserved(bool accepted) {
    if (!accepted || MatchPeer::IsUnableTime()) {
        m_IsOpenedMenuOrderChange = false;
        SetConfigButton(true);
        return;
    }
    // Announces that time is called. On a cancelled choice OnOrderChangeComplete sends the
    // matching event with false.
    if (const Ref<InGameEventManager> events = InGameEventManager::I()) events->OnCallTime(OwnSide(), true, true);
    if (MatchNet::IsStandAlone()) {
        ShowOrderChangeMenu();
        return;
    }
    // The menu opens once the peer has the call for time.
    MatchPeer::SendCallTime(OwnSide(), true, Bind(this, &InGameOrderManager::ShowOrderChangeMenu));
}

// Reached directly in a stand-alone match, as the peer's answer in an online one, and from
// RestoreOrderChangeMenu. The scouter effect hidden here comes back in CloseOrderChange, so the
// menu must be left through that method.
void InGameOrderManager::ShowOrderChangeMenu() {
    const Ref<InGameUI> ui = InGameUI::I();
    if (!ui) return;
    if (const Ref<UIScouter> scouter = ui->GetUIScouter()) scouter->HideEffect();
    ui->ShowUI(InGameUI::UIType::MiniBench);
    if (SoundManager::IsValid()) SoundManager::I()->PlayUmpireSE(SoundId::Umpire::Time, false);
    const Ref<UIMiniBenchMenu> menu = ui->GetUIMiniBenchMenu();
    if (!menu) return;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    menu->SetupPlayerIconMode(Bind(this, &InGameOrderManager::OnOrderChangeComplete), global && global->isFriendRoom());
}

// Receives the menu's result. If the manager refuses control of the time menu, the call returns
// with the menu, the flag and the reservation as they were. Otherwise both a confirmed and a
// cancelled choice end in CloseOrderChange.
void InGameOrderManager::OnOrderChangeComplete(bool success, uint64_t inId, uint64_t outId, int position) {
    const Ref<InGameManager> manager = InGameManager::I();
    if (!manager || !manager->RequestTimeMenuUIControl()) return;
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<UIMiniBenchMenu> menu = ui ? ui->GetUIMiniBenchMenu() : nullptr;
    // A choice that names no incoming or no outgoing player (the side changed while the menu was open, so the
    // batter or runner to replace is gone) cannot be carried out: it counts as cancelled.
    if (success && (inId == 0 || outId == 0)) {
        Engine::Log::Warning(Format("order change without a player (in {0}, out {1}) is cancelled", inId, outId));
        success = false;
    }
    if (success) {
        // The menu mode gives the broad kind of change and a non-zero position refines it. In
        // PinchHitter mode, position 0 replaces the batter, while position 2 makes it a
        // PinchRunner for the base whose value is 2. In Pitcher mode a non-zero position makes it
        // a Defense change. A missing menu counts as PinchHitter mode.
        OrderChangeType type = menu ? menu->CurrentMode() : OrderChangeType::PinchHitter;
        if (type == OrderChangeType::PinchHitter && position != 0) type = OrderChangeType::PinchRunner;
        if (type == OrderChangeType::Pitcher && position != 0) type = OrderChangeType::Defense;
        RequestOrderChange({.type = type,
                            .teamSide = OwnSide(),
                            .inPlayer = inId,
                            .outPlayer = outId,
                            .baseType = static_cast<BaseType>(position)});
        // The peer is sent the refined type, so both sides work from the same kind of change. This
        // message takes the place of the end of the call for time, which is sent on a cancelled
        // choice.
        if (!MatchNet::IsStandAlone()) {
            MatchPeer::SendPlayerChange(type, OwnSide(), {inId}, {outId}, static_cast<BaseType>(position));
        }
    } else {
        if (const Ref<InGameEventManager> events = InGameEventManager::I()) {
            events->OnCallTime(OwnSide(), false, true);
        }
        if (!MatchNet::IsStandAlone()) MatchPeer::SendCallTime(OwnSide(), false, nullptr);
    }
    CloseOrderChange(false, {});
}

// Ends the menu flow. The menu is closed only if it is showing in bench mode, but the reservation,
// the flag and the scouter effect are put back in either case, so a missing menu doesn't leave the
// reservation standing.
void InGameOrderManager::CloseOrderChange(bool bError, const std::string& message) {
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<UIMiniBenchMenu> menu = ui ? ui->GetUIMiniBenchMenu() : nullptr;
    if (menu && menu->IsShow() && menu->IsBenchMode()) menu->Close(bError, message);
    if (const Ref<UIScouter> scouter = ui ? ui->GetUIScouter() : nullptr) scouter->ShowEffect();
    MatchPeer::EndCallTimeReserve();
    m_IsOpenedMenuOrderChange = false;
    // The config button stays hidden until the tutorial reports CardPackGet as ended.
    const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
    if (tutorial && tutorial->IsTutorialEnd(TutorialId::CardPackGet)) SetConfigButton(true);
}

// Brings an interrupted menu flow back to a definite state. If the flag is clear or the menu is
// already showing, nothing is done; a hidden menu is shown again; with no menu to show, the flow
// is finished as a cancelled choice, which also tells the peer in an online match.
void InGameOrderManager::RestoreOrderChangeMenu() {
    if (!m_IsOpenedMenuOrderChange) return;
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<UIMiniBenchMenu> menu = ui ? ui->GetUIMiniBenchMenu() : nullptr;
    if (menu && menu->IsShow()) return;
    if (menu) {
        ShowOrderChangeMenu();
        return;
    }
    OnOrderChangeComplete(false, 0, 0, 0);
}

// Keeps one request; a second one replaces the first. Nothing on the field or in the order changes
// here.
void InGameOrderManager::RequestOrderChange(const OrderChangeInfo& changeInfo) {
    m_RequestPlayerChangeData = changeInfo;
    m_IsRequestPlayerChange = true;
}

void InGameOrderManager::PlayChangePlayer() {
    if (const Ref<InGameManager> manager = InGameManager::I()) {
        manager->ChangeNext(InGameManager::InGameCommonState::PlayerChange, true);
    }
}

// Creation

Ref<BatterControllerSkelton> InGameOrderManager::CreateBatter(std::shared_ptr<PlayerInfo> player) {
    TeamBuilder* builder = Builder();
    const Ref<BatterControllerSkelton> batter =
        builder && player ? builder->CreateBatterOne(std::move(player), BatterControllerType::Basic, m_stadium)
                          : nullptr;
    // Set even when creation failed, so it then holds null and not a character from an earlier
    // change. The other three Create methods keep the same rule.
    m_LastCreatePlayer = batter;
    return batter;
}

Ref<PitcherControllerSkelton> InGameOrderManager::CreatePitcher(std::shared_ptr<PlayerInfo> player) {
    TeamBuilder* builder = Builder();
    const Ref<PitcherControllerSkelton> pitcher =
        builder && player ? builder->CreatePitcherOne(std::move(player)) : nullptr;
    m_LastCreatePlayer = pitcher;
    return pitcher;
}

// Separate from CreateDefense because a catcher has a controller type of his own. Callers choose
// between the two by the role of the fielder being replaced.
Ref<CatcherControllerSkelton> InGameOrderManager::CreateCatcher(std::shared_ptr<PlayerInfo> player) {
    TeamBuilder* builder = Builder();
    const Ref<CatcherControllerSkelton> catcher =
        builder && player ? builder->CreateCatcherOne(std::move(player)) : nullptr;
    m_LastCreatePlayer = catcher;
    return catcher;
}

Ref<DefenseControllerSkelton> InGameOrderManager::CreateDefense(std::shared_ptr<PlayerInfo> player) {
    TeamBuilder* builder = Builder();
    const Ref<DefenseControllerSkelton> def =
        builder && player ? builder->CreateFielderOne(std::move(player)) : nullptr;
    m_LastCreatePlayer = def;
    return def;
}

// Execution

bool InGameOrderManager::IsOutgoingOnField(OrderChangeType type, uint64_t outPlayerId, BaseType baseType) const {
    const Ref<InGameCharacterManager> characters = Characters();
    if (!characters) return false;
    // The outgoing character is looked up by slot, except for Defense, which searches by id. The
    // id comparison at the end therefore matters most for the batter, the runner and the pitcher,
    // whose slot may by now hold someone else.
    Ref<GameCharacterController> out;
    switch (type) {
        case OrderChangeType::PinchHitter: out = characters->CurrentBatterController(); break;
        // The base counts as it was when the play began, and ExecChangePlayer uses the same
        // lookup, so the check and the change concern the same runner.
        case OrderChangeType::PinchRunner: out = characters->GetRunnerBeginningOccupyBase(baseType); break;
        case OrderChangeType::Pitcher: out = characters->CurrentPitcherController(); break;
        case OrderChangeType::Defense: out = characters->FindFielder(outPlayerId); break;
    }
    // If the request names player 7 but player 9 is now at bat, this is false and ExecChangePlayer
    // leaves before it creates or releases anything. A character without player data also gives
    // false.
    return out && out->MyData() && out->MyData()->Id() == outPlayerId;
}

// Each case fills in the outgoing character, the incoming one and the role that later picks the
// slot to replace. The incoming character is built first and the outgoing one released only if
// that worked, so a failed creation leaves the present player in place.
void InGameOrderManager::ExecChangePlayer(OrderChangeType type, const std::shared_ptr<TeamInfo>& team,
                                          uint64_t inPlayerId, uint64_t outPlayerId, BaseType baseType) {
    const Ref<InGameCharacterManager> characters = Characters();
    if (!team || !characters) return;
    // Taking off one player's character while another's line-up place goes to the bench would leave the named
    // player on the field with a bench position.
    if (!IsOutgoingOnField(type, outPlayerId, baseType)) return;
    const std::shared_ptr<OrderInfo> inOrder = team->GetOrderFromPlayerId(inPlayerId);
    const std::shared_ptr<OrderInfo> outOrder = team->GetOrderFromPlayerId(outPlayerId);
    const std::shared_ptr<PlayerInfo> inPlayer = PlayerOf(inOrder);
    const std::shared_ptr<PlayerInfo> outPlayer = PlayerOf(outOrder);
    Ref<GameCharacterController> in;
    Ref<GameCharacterController> out;
    RoleType role = RoleType::Unassigned;
    switch (type) {
        case OrderChangeType::PinchHitter: {
            const Ref<BatterControllerSkelton> batter =
                characters->CurrentBatterController().As<BatterControllerSkelton>();
            if (!batter) return;
            out = batter;
            in = CreateBatter(inPlayer);
            // Released only once a replacement exists. With no replacement, ExecChangePlayerDirty
            // returns at once and the batter must still be usable.
            if (in) characters->ReleaseOffense(batter);
            role = RoleType::Batter;
            break;
        }
        case OrderChangeType::PinchRunner: {
            const Ref<BatterControllerSkelton> runner =
                characters->GetRunnerBeginningOccupyBase(baseType).As<BatterControllerSkelton>();
            if (!runner) return;
            out = runner;
            in = CreateBatter(inPlayer);
            if (in) characters->ReleaseOffense(runner);
            // Turns the starting base into the slot to replace: a runner who began on second gives
            // Runner_OnSecond. Home falls to the default, because the batter who began there is
            // still handled as the batter.
            switch (baseType) {
                case BaseType::First: role = RoleType::Runner_OnFirst; break;
                case BaseType::Second: role = RoleType::Runner_OnSecond; break;
                case BaseType::Third: role = RoleType::Runner_OnThird; break;
                default: role = RoleType::Batter; break;
            }
            break;
        }
        case OrderChangeType::Pitcher: {
            const Ref<DefenseControllerSkelton> pitcher =
                characters->CurrentPitcherController().As<DefenseControllerSkelton>();
            if (!pitcher) return;
            out = pitcher;
            in = CreatePitcher(inPlayer);
            if (in) characters->ReleaseDefense(pitcher);
            role = RoleType::Pitcher;
            break;
        }
        case OrderChangeType::Defense: {
            const Ref<DefenseControllerSkelton> fielder = characters->FindFielder(outPlayerId);
            if (!fielder) return;
            out = fielder;
            const Ref<DefenseControllerSkelton> def = fielder->MyRole() == RoleType::Catcher
                                                          ? Ref<DefenseControllerSkelton>(CreateCatcher(inPlayer))
                                                          : CreateDefense(inPlayer);
            if (def) {
                const Ref<GlobalDataManager> data = GlobalDataManager::I();
                const bool home = data && data->GetHomeTeamInfo() == team;
                // The newcomer takes over the role of the fielder he replaces, read before that
                // fielder is released. The side comes from comparing the team with the home team
                // object; anything else, missing global data included, counts as AWAY.
                def->Setup(def->MyData(), fielder->MyRole(), home ? HomeAway::HOME : HomeAway::AWAY);
                characters->ReleaseDefense(fielder);
            }
            in = def;
            // Read from the order before ExecChangePlayerDirty swaps the places, so it is still
            // the role the outgoing player holds. Afterwards his order would show the newcomer's
            // former place.
            role = outOrder ? outOrder->DefenseRole() : fielder->MyRole();
            break;
        }
    }
    // The third argument is true for a pitcher change alone, and that is what updates the save and
    // hold records.
    ExecChangePlayerDirty(in, out, type == OrderChangeType::Pitcher, inPlayerId, outPlayerId, role, inPlayer,
                          outPlayer);
}

// Used when replaying changes. It differs from ExecChangePlayer in that it finds players by id
// instead of by current slot, doesn't ask whether the outgoing player is in play, and passes false
// for the pitcher flag, so saves and holds are left alone.
void InGameOrderManager::ExecChangePlayerForDigest(bool isAttack, const std::shared_ptr<TeamInfo>& team,
                                                   uint64_t inPlayerId, uint64_t outPlayerId) {
    const Ref<InGameCharacterManager> characters = Characters();
    if (!team || !characters) return;
    const std::shared_ptr<OrderInfo> inOrder = team->GetOrderFromPlayerId(inPlayerId);
    const std::shared_ptr<OrderInfo> outOrder = team->GetOrderFromPlayerId(outPlayerId);
    const std::shared_ptr<PlayerInfo> inPlayer = PlayerOf(inOrder);
    const std::shared_ptr<PlayerInfo> outPlayer = PlayerOf(outOrder);
    Ref<GameCharacterController> in;
    Ref<GameCharacterController> out;
    RoleType role = RoleType::Unassigned;
    if (!isAttack) {
        const Ref<DefenseControllerSkelton> fielder =
            characters->FindFielder(outPlayer ? outPlayer->Id() : outPlayerId);
        out = fielder;
        if (fielder) {
            const Ref<DefenseControllerSkelton> def = fielder->MyRole() == RoleType::Catcher
                                                          ? Ref<DefenseControllerSkelton>(CreateCatcher(inPlayer))
                                                          : CreateDefense(inPlayer);
            if (def) {
                const Ref<GlobalDataManager> data = GlobalDataManager::I();
                const bool home = data && data->GetHomeTeamInfo() == team;
                def->Setup(def->MyData(), fielder->MyRole(), home ? HomeAway::HOME : HomeAway::AWAY);
            }
            in = def;
        }
        role = outOrder ? outOrder->DefenseRole() : RoleType::Unassigned;
        if (fielder) {
            characters->ReleaseDefense(fielder);
            if (role == RoleType::Catcher) {
                if (const Ref<CatcherControllerSkelton> catcher = fielder.As<CatcherControllerSkelton>()) {
                    catcher->DetachCatcherProtector();
                }
            }
        }
    } else if (outPlayer && InGameExtension::IsPitcher(outPlayer->Position())) {
        // The batting team's own pitcher isn't looked for among the batters: the builder keeps him
        // separately as OffencePitcher. The branch is chosen by the outgoing player's position,
        // not the incoming one's.
        TeamBuilder* builder = Builder();
        const Ref<DefenseControllerSkelton> waiting = builder ? builder->OffencePitcher() : nullptr;
        out = waiting;
        in = CreatePitcher(inPlayer);
        if (waiting) characters->ReleaseDefense(waiting);
        role = RoleType::OffencePitcher;
    } else {
        // Finds a batter who need not be at the plate. ExecChangePlayerController tells the two
        // cases apart and hides a newcomer who is still waiting his turn.
        const Ref<BatterControllerSkelton> batter = characters->FindBatter(outPlayerId);
        out = batter;
        in = CreateBatter(inPlayer);
        if (batter) characters->ReleaseOffense(batter);
        role = RoleType::Batter;
    }
    ExecChangePlayerDirty(in, out, false, inPlayerId, outPlayerId, role, inPlayer, outPlayer);
}

// Replays a list of changes, where entry i of inList replaces entry i of outList and earlier
// changes come first. Both lists belong to the caller and are modified: entries merged into an
// earlier one are set to 0.
void InGameOrderManager::ExecChangeOrderAndRebuild(std::vector<uint64_t>& inList, std::vector<uint64_t>& outList) {
    const Ref<InGameCharacterManager> characters = Characters();
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!characters || !score || !data) return;
    const bool top = score->IsCurrentTop();
    if (const Ref<GameCharacterController> pitcher = characters->CurrentPitcherController()) {
        const std::shared_ptr<TeamInfo> team = pitcher->MyTeam();
        // In the top half the home team fields. If it is the top half and the current pitcher
        // belongs to the away team, the characters still stand as in the other half, and players
        // would be looked for on the wrong side.
        const HomeAway fielding = top ? HomeAway::HOME : HomeAway::AWAY;
        if (team && team->HomeOrAway() != fielding) {
            // The sides are swapped as at the end of a half-inning before the list is replayed.
            InGameChangeStateHelper(nullptr).ExecChange();
        }
    }
    const std::shared_ptr<TeamInfo> batting = data->GetTeamInfo(top ? HomeAway::AWAY : HomeAway::HOME);
    const std::shared_ptr<TeamInfo> fieldingTeam = data->GetTeamInfo(top ? HomeAway::HOME : HomeAway::AWAY);

    // Entries beyond the end of the shorter list have no partner and are ignored.
    const size_t count = std::min(inList.size(), outList.size());
    std::vector<InOutCombo> combos;
    for (size_t i = 0; i < count; ++i) {
        // Skips incomplete pairs as well as those an earlier pass of the loop has already merged
        // and set to 0.
        if (inList[i] == 0 || outList[i] == 0) continue;
        uint64_t in = inList[i];
        // Follows a place through successive changes so that just the final player is built. With
        // inList {11, 12} and outList {5, 11}, the first pass starts with 11 for 5, finds 11
        // leaving at index 1, and takes 12 instead. That gives one pair, 12 for 5, and index 1 is
        // skipped later. The search runs forward, so the order of the list matters.
        for (size_t j = i + 1; j < count; ++j) {
            if (outList[j] != in) continue;
            // The player who came in was taken out again: the chain goes on with his replacement.
            in = inList[j];
            inList[j] = 0;
            outList[j] = 0;
        }
        combos.push_back({in, outList[i]});
    }

    for (const InOutCombo& combo : combos) {
        // The side is told by the player's membership of the batting team, not by the team the character builder
        // holds him in: a match loaded again has rebuilt both teams, and the builder still holds the earlier ones.
        if (batting && batting->IsMember(combo.In)) {
            ExecChangePlayerForDigest(true, batting, combo.In, combo.Out);
            continue;
        }
        // Read again for each pair, because an earlier pair may have replaced the pitcher.
        const Ref<GameCharacterController> pitcher = characters->CurrentPitcherController();
        if (pitcher && pitcher->MyData() && pitcher->MyData()->Id() == combo.Out) {
            // The current pitcher goes through ExecChangePlayer so that saves and holds are
            // updated. The base is not used for a pitcher change; Home merely fills the argument.
            ExecChangePlayer(OrderChangeType::Pitcher, fieldingTeam, combo.In, combo.Out, BaseType::Home);
        } else {
            ExecChangePlayerForDigest(false, fieldingTeam, combo.In, combo.Out);
        }
    }
}

void InGameOrderManager::ExecChangePlayerDirty(Ref<GameCharacterController> inPlayer,
                                               Ref<GameCharacterController> outPlayer, bool isPitcher,
                                               uint64_t inPlayerId, uint64_t outPlayerId, RoleType role,
                                               const std::shared_ptr<PlayerInfo>& inOrderPlayer,
                                               const std::shared_ptr<PlayerInfo>& outOrderPlayer) {
    // The guard for every kind of change: if either character is missing, the records, the order
    // and the field all stay as they are.
    if (!inPlayer || !outPlayer) return;
    if (isPitcher) {
        // Saves and holds are settled first, while the outgoing pitcher is still in his place in
        // the order and on the field.
        UpdatePitcherSave(inPlayerId, outPlayerId);
        UpdatePitcherHold(inPlayerId, outPlayerId);
    }
    // The order is swapped before the characters are replaced, so the setup of the new character
    // runs against the new order.
    ExecChangeOrder(inOrderPlayer, outOrderPlayer);
    ExecChangePlayerController(inPlayer, outPlayer, role);
    if (const Ref<InGameManager> manager = InGameManager::I()) manager->SetDirty();
}

// Counts bases held now, from 0 to 3: runners on first and third give 2. The save and hold
// conditions take this number.
int InGameOrderManager::RunnersOnBase() {
    const Ref<InGameCharacterManager> characters = Characters();
    if (!characters) return 0;
    int count = 0;
    for (const BaseType base : {BaseType::First, BaseType::Second, BaseType::Third}) {
        if (characters->GetRunnerOccupyBase(base)) ++count;
    }
    return count;
}

// A save candidate who leaves loses his chance, and the incoming pitcher becomes the candidate
// only if the condition holds at this moment. If candidate 21 gives way to 34, 21 is cleared; 34
// is entered if the condition holds, otherwise there is no candidate. A candidate other than the
// outgoing pitcher stays when the condition fails.
void InGameOrderManager::UpdatePitcherSave(uint64_t inId, uint64_t outId) {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!score) return;
    if (score->SaveablePitcherId() == outId) score->SetSaveablePitcherId(std::nullopt);
    if (score->IsSaveCondition(RunnersOnBase())) score->SetSaveablePitcherId(inId);
}

// Unlike a save, a hold is credited on leaving: the outgoing pitcher gets his if he was the
// holdable one. That is settled before the incoming pitcher is registered as the next one who may
// earn a hold.
void InGameOrderManager::UpdatePitcherHold(uint64_t inId, uint64_t outId) {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!score) return;
    if (score->HoldablePitcherId() == outId) score->AddHoldPitcher(outId);
    if (score->IsHoldCondition(RunnersOnBase())) {
        score->SetPitcherHoldType(inId);
        score->AddHoldablePitcher(inId);
    }
}

void InGameOrderManager::ExecChangeOrder(const std::shared_ptr<PlayerInfo>& inPlayer,
                                         const std::shared_ptr<PlayerInfo>& outPlayer) {
    if (!inPlayer || !outPlayer) return;
    // Only the incoming player's position is tested. When he is a pitcher, the fielding and
    // line-up places are not swapped here, but both orders are still rebuilt.
    if (!InGameExtension::IsPitcher(inPlayer->Position())) {
        inPlayer->SwapFielder(*outPlayer);
        inPlayer->SwapLineup(*outPlayer);
    }
    // Both orders are rebuilt after the swap, and the team soul is updated last so that it works
    // from the rebuilt orders.
    if (const Ref<OrderInfo> order = inPlayer->Order()) order->Rebuild();
    if (const Ref<OrderInfo> order = outPlayer->Order()) order->Rebuild();
    if (TeamSoulHelper::IsValid()) TeamSoulHelper::I()->UpdateTeamSoul();
}

// Puts the new character into the slot named by the role. The cases share one sequence: replace
// the reference, destroy the old character, then set up the new one where the role needs it.
// Replacing first means the manager's slot no longer refers to the old character when he is
// destroyed.
void InGameOrderManager::ExecChangePlayerController(Ref<GameCharacterController> inPlayer,
                                                    Ref<GameCharacterController> outPlayer, RoleType role) {
    const Ref<InGameCharacterManager> characters = Characters();
    if (!characters) return;
    switch (role) {
        case RoleType::Batter: {
            const Ref<BatterControllerSkelton> in = inPlayer.As<BatterControllerSkelton>();
            const Ref<BatterControllerSkelton> out = outPlayer.As<BatterControllerSkelton>();
            // Must be read before ReplaceBatter, since afterwards the current batter may already
            // be the newcomer and the comparison would fail.
            const bool wasCurrent = out && out == characters->CurrentBatterController();
            characters->ReplaceBatter(in, out);
            characters->SafetyCharacterDestory(outPlayer);
            characters->SetupOffense(in);
            if (wasCurrent) {
                characters->SetupBatter(in, BatterControllerType::Basic);
            } else if (in) {
                // A batter who is not at the plate is reset and kept out of sight until his turn.
                in->ResetOnePlay();
                in->Hidden();
            }
            break;
        }
        case RoleType::Pitcher: {
            characters->ReplacePitcher(inPlayer.As<PitcherControllerSkelton>());
            characters->SafetyCharacterDestory(outPlayer);
            characters->SetupDefense(inPlayer.As<DefenseControllerSkelton>());
            // A new pitcher also restarts the batter's preparation. Bat and protector come off
            // before SetupBatter, so he is fitted out from a bare state and not on top of what he
            // already wears.
            if (const Ref<BatterControllerSkelton> batter =
                    characters->CurrentBatterController().As<BatterControllerSkelton>()) {
                batter->DetachBat();
                batter->DetachBatterProtector();
                characters->SetupBatter(batter, BatterControllerType::Basic);
                batter->ResetBatting();
            }
            break;
        }
        case RoleType::Catcher:
        case RoleType::First:
        case RoleType::Second:
        case RoleType::Third:
        case RoleType::Short:
        case RoleType::Left:
        case RoleType::Center:
        case RoleType::Right: {
            characters->ReplaceFielder(inPlayer.As<DefenseControllerSkelton>(),
                                       outPlayer.As<DefenseControllerSkelton>());
            // The outgoing catcher gives up his protector before he is destroyed, while the
            // character it is attached to still exists.
            if (role == RoleType::Catcher) {
                if (const Ref<CatcherControllerSkelton> catcher = outPlayer.As<CatcherControllerSkelton>()) {
                    catcher->DetachCatcherProtector();
                }
            }
            characters->SafetyCharacterDestory(outPlayer);
            characters->SetupDefense(inPlayer.As<DefenseControllerSkelton>());
            break;
        }
        case RoleType::Runner_OnFirst:
        case RoleType::Runner_OnSecond:
        case RoleType::Runner_OnThird: {
            const Ref<BatterControllerSkelton> in = inPlayer.As<BatterControllerSkelton>();
            characters->ReplaceRunner(in, outPlayer.As<BatterControllerSkelton>());
            characters->SafetyCharacterDestory(outPlayer);
            characters->SetupOffense(in);
            // The newcomer was built as a batter, so he has to lose bat and protector to stand on
            // base. Unlike a waiting batter he is made visible at once.
            if (in) {
                in->DetachBat();
                in->DetachBatterProtector();
                in->ResetOnePlay();
                in->Visible();
            }
            break;
        }
        case RoleType::OffencePitcher:
            characters->ReplaceOffensePitcher(inPlayer.As<DefenseControllerSkelton>(),
                                              outPlayer.As<DefenseControllerSkelton>());
            characters->SafetyCharacterDestory(outPlayer);
            break;
        default: break;
    }
}

// Resume

SaveDataRunner InGameOrderManager::SaveRunner() const {
    // A base without a runner keeps the record's initial value. The batting order number is
    // stored, not the player's id: a runner with number 4 on second gives Order_Second = 4.
    SaveDataRunner record;
    const Ref<InGameCharacterManager> characters = Characters();
    if (!characters) return record;
    for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners()) {
        if (!runner || !runner->MyOrder()) continue;
        const int index = runner->MyOrder()->BattingOrder();
        // Uses the base held now, so runners who are at home or hold no base are left out of the
        // record.
        switch (runner->CurrentOccupation()) {
            case BaseType::First: record.Order_First = index; break;
            case BaseType::Second: record.Order_Second = index; break;
            case BaseType::Third: record.Order_Third = index; break;
            default: break;
        }
    }
    return record;
}

// Rebuilds the bases from a record made by SaveRunner. Existing runners are cleared first, so none
// of them remains beside the restored ones.
void InGameOrderManager::LoadRunner(const SaveDataRunner& data) {
    const Ref<InGameCharacterManager> characters = Characters();
    if (!characters) return;
    characters->ClearRunner();
    DiamondCountData diamond;
    const std::pair<BaseType, int> saved[] = {{BaseType::First, data.Order_First},
                                              {BaseType::Second, data.Order_Second},
                                              {BaseType::Third, data.Order_Third}};
    for (const auto& [base, index] : saved) {
        // An empty base creates no runner and leaves its diamond flag false. With Order_First = 3
        // and the other two at NoData, one runner is made on first and only diamond.first is set.
        if (index == SaveDataRunner::NoData) continue;
        characters->MakeRunnerAt(base, index, false);
        if (base == BaseType::First) diamond.first = true;
        if (base == BaseType::Second) diamond.second = true;
        if (base == BaseType::Third) diamond.third = true;
    }
    // Sent even when no runner was restored, so that the score data also forgets bases that were
    // occupied before loading.
    if (const Ref<InGameScoreManager> score = InGameScoreManager::I()) score->UpdateDiamondData(diamond);
}

}  // namespace Korvex
