/*
 * Fills a league match screen from a RunningRoomInfo and handles its buttons. Setup reads whether
 * the room is ending, draws the stored room through UpdateDisplay and keeps the buttons disabled
 * until WaitForModels sees both avatar flags cleared. UpdateDisplay picks one of three views,
 * writes the labels and icons, and usually hands the two shown players to SetPlayerModel, which
 * raises and clears those flags. A refresh asks the server for the match again and comes back
 * through UpdateDisplay, while OnFrame runs the timer that returns the refresh button. Most
 * visibility choices depend on m_isEndingRoom, so it has to be set first.
 */
#include "src/pvp/lobby/UIPvpParticipant.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/time/TimeManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/BattleRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/RunningRoomInfo.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/net/api/battle/HomeNetworkManager.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/pvp/NetPackets.h"
#include "src/pvp/RealtimeManager.h"
#include "src/pvp/lobby/PvpManager.h"
#include "src/pvp/lobby/PvpRequestManager.h"
#include "src/pvp/lobby/PvpUIManager.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/registry/SceneUI.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"

namespace Korvex {

REGISTER(UIPvpParticipant, UIPvpParticipant::DisplayData)

namespace {

using ExtensionMethod::SetActive;

// Both values serve as indices into two-element arrays, and a check that a vector is longer than
// kHome is taken to cover kAway as well, so the code needs AWAY to be 0 and HOME to be 1.
constexpr int kAway = static_cast<int>(HomeAway::AWAY);
constexpr int kHome = static_cast<int>(HomeAway::HOME);
/// The batting marks stand closer to a one-digit score.
constexpr float kAwayMarkX = -18;
constexpr float kHomeMarkX = 18;

void SetLabel(const Ref<Engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// A score list that is too short reads as 0, so an empty totalScore shows 0 to 0 instead of
// reading past the end.
int At(const std::vector<int>& values, size_t index) {
    return index < values.size() ? values[index] : 0;
}

}  // namespace

// Buttons.

void UIPvpParticipant::SetButton(const Ref<Engine::Button>& button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

void UIPvpParticipant::EnableButton(const Ref<Engine::Button>& button, bool enabled) {
    if (button) button->SetInteractable(enabled);
}

// The two participate buttons exclude each other: with isActive true, m_isEndingRoom decides which
// one appears, and with false both are hidden.
void UIPvpParticipant::SetButtonsActive(bool isActive) {
    SetButton(m_ButtonRefresh, isActive);
    SetButton(m_ButtonCancel, isActive);
    SetButton(m_ButtonParticipate, isActive && !m_isEndingRoom);
    SetButton(m_ButtonParticipateEnd, isActive && m_isEndingRoom);
}

// Changes only whether the buttons react, not whether they are visible; the participate button
// that does not fit the room's state stays disabled even when isEnabled is true.
void UIPvpParticipant::SetButtonsEnabled(bool isEnabled) {
    EnableButton(m_ButtonRefresh, isEnabled);
    EnableButton(m_ButtonCancel, isEnabled);
    EnableButton(m_ButtonParticipate, isEnabled && !m_isEndingRoom);
    EnableButton(m_ButtonParticipateEnd, isEnabled && m_isEndingRoom);
}

// Touches the refresh button alone. Passing false brings it back only while the match is still
// running, because an ending room has nothing newer to fetch.
void UIPvpParticipant::DisableComboButton(bool disable) {
    SetButton(m_ButtonRefresh, !disable && !m_isEndingRoom);
}

// Hides the refresh button for the given number of seconds; OnFrame counts the time down and shows
// it again.
void UIPvpParticipant::DisableButtonInterval(float interval) {
    m_disableTimer = interval;
    SetButton(m_ButtonRefresh, false);
}

// Set-up.

void UIPvpParticipant::Setup() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Read before any button call, since SetButtonsActive and UpdateDisplay both branch on it.
    m_isEndingRoom = global && global->IsExistEndingRoom();
    FileManager::SetInGamePlayMode(InGamePlayMode::Player);
    SetButtonsActive(true);
    // SetButtonsActive has just shown the refresh button whatever the room's state, so an ending
    // room has to hide it again here.
    if (m_isEndingRoom) SetButton(m_ButtonRefresh, false);
    SetButtonsEnabled(false);
    UpdateDisplay(global ? global->RunningRoom() : nullptr);
    // Has to follow UpdateDisplay: the loading flags are raised by the routine started there, and
    // with both flags still false the wait would end at once and enable the buttons.
    StartRoutine(WaitForModels());
    if (m_animationPlayer) m_animationPlayer->Play("Show");
    if (m_beltAnimationHelper) m_beltAnimationHelper->Play(kBeltHeight, {});
    m_disableInterval = kDisableInterval;
}

// Polls once per frame, first one side and then the other; the order does not matter, since both
// flags must be down before the buttons are enabled.
Routine UIPvpParticipant::WaitForModels() {
    while (m_isLoadingModel[0]) co_await NextFrame();
    while (m_isLoadingModel[1]) co_await NextFrame();
    SetButtonsEnabled(true);
}

// The display.

void UIPvpParticipant::UpdateDisplay(const std::shared_ptr<RunningRoomInfo>& response) {
    // A null room leaves the screen exactly as it was.
    if (!response) return;
    const std::vector<std::shared_ptr<UserModel>> users =
        response->userList.value_or(std::vector<std::shared_ptr<UserModel>>{});
    // The user list may be absent or hold fewer than two entries; a missing side yields null and
    // its team display is left alone.
    const auto user = [&users](int side) { return side < static_cast<int>(users.size()) ? users[side] : nullptr; };
    for (const int side : {kAway, kHome}) {
        if (const std::shared_ptr<UserModel> u = user(side)) SetTeam(static_cast<HomeAway>(side), *u);
    }
    SetActive(m_RootCount, false);
    SetActive(m_RootSituation, !m_isEndingRoom);
    SetActive(m_RootEnd, m_isEndingRoom);
    const std::shared_ptr<PlayerInfo> none;
    // A side left null here gets no avatar request, and SetPlayerModel marks it as loaded straight
    // away.
    std::array<std::shared_ptr<PlayerInfo>, 2> shown{none, none};
    const auto teamOf = [&user](int side) {
        const std::shared_ptr<UserModel> u = user(side);
        return u ? u->teamId : Baseball::Team::NONE;
    };
    // Three cases follow: a recorded situation shows the live match, no situation in a room that
    // is not ending shows the final result, and no situation in an ending room shows the two
    // leaders.
    if (const std::shared_ptr<StepInConditionModel>& c = response->stepInCondition) {
        SetCounts(m_BallCount, c->ball);
        SetCounts(m_StrikeCount, c->strike);
        SetCounts(m_OutCount, c->out);
        SetRunners(c->runnerIds);
        const bool isTop = c->topBottom == 0;
        SetSituation(c->inning, isTop, At(c->totalScore, 0), At(c->totalScore, 1));
        // The batting side shows its batter, the other its pitcher.
        const int batting = isTop ? kAway : kHome;
        // For example, topBottom 0 is the top half, so the away side bats and shows the batter
        // while the home side shows the pitcher; any other value swaps them.
        const int fielding = isTop ? kHome : kAway;
        if (c->batter) shown[batting] = std::make_shared<PlayerInfo>(c->batter, teamOf(batting));
        if (c->pitcher) shown[fielding] = std::make_shared<PlayerInfo>(c->pitcher, teamOf(fielding));
        for (const int side : {kAway, kHome}) {
            if (shown[side]) SetPlayerData(static_cast<HomeAway>(side), shown[side], c->lineup);
        }
    } else if (!m_isEndingRoom) {
        SetCounts(m_BallCount, 0);
        SetCounts(m_StrikeCount, 0);
        SetCounts(m_OutCount, 0);
        ClearRunners();
        SetResult(At(response->totalScore, 0), At(response->totalScore, 1));
        // Leaves before the model routine is restarted, so the result view keeps whatever figures
        // are already standing.
        return;
    } else {
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        if (!global || !global->RunningRoom() || !global->RunningRoom()->userList) return;
        for (const int side : {kAway, kHome}) {
            const std::shared_ptr<UserModel> u = user(side);
            if (!u || !u->leader) continue;
            shown[side] = std::make_shared<PlayerInfo>(u->leader, u->teamId);
            // The lineup of -1 tells SetPlayerData to leave out the batting order number.
            SetPlayerData(static_cast<HomeAway>(side), shown[side], -1);
        }
    }
    // An earlier load is stopped first, so that two routines do not work on the same pair of
    // loading flags.
    m_modelRoutine.Stop();
    m_modelRoutine = StartRoutine(SetPlayerModel(shown[kHome], shown[kAway]));
}

// The team id is padded to two digits in the sprite name, so id 3 gives
// outgame_matching_BG_team03.
void UIPvpParticipant::SetTeam(HomeAway side, const UserModel& model) {
    const auto index = static_cast<size_t>(side);
    if (index >= m_DisplayData.size()) return;
    DisplayData& data = m_DisplayData[index];
    if (data.SpriteTeamBg)
        data.SpriteTeamBg->SetSpriteName(Format(TeamBgSpriteNameFormat, static_cast<int>(model.teamId)));
    SetLabel(data.LabelTeamName, model.name);
}

// The inning counts from zero: inning 0 with isTop true reads 1回表, and inning 8 with isTop false
// reads 9回裏. Each score is tested on its own, so at 9 to 10 only the away mark is shifted and the
// home mark sits at 0.
void UIPvpParticipant::SetSituation(int inning, bool isTop, int awayScore, int homeScore) {
    SetLabel(m_LabelInning, Format("{0}回{1}", inning + 1, isTop ? "表" : "裏"));
    if (m_LabelScore.size() > static_cast<size_t>(kHome)) {
        SetLabel(m_LabelScore[kAway], std::to_string(awayScore));
        SetLabel(m_LabelScore[kHome], std::to_string(homeScore));
    }
    if (m_OffenseSign.size() > static_cast<size_t>(kHome)) {
        SetActive(m_OffenseSign[kHome], !isTop);
        SetActive(m_OffenseSign[kAway], isTop);
        if (m_OffenseSign[kHome])
            InGameExtension::SetLocalPositionX(m_OffenseSign[kHome], homeScore < 10 ? kHomeMarkX : 0);
        if (m_OffenseSign[kAway])
            InGameExtension::SetLocalPositionX(m_OffenseSign[kAway], awayScore < 10 ? kAwayMarkX : 0);
    }
}

void UIPvpParticipant::SetResult(int awayScore, int homeScore) {
    SetLabel(m_LabelInning, "試合終了");
    if (m_LabelScore.size() > static_cast<size_t>(kHome)) {
        SetLabel(m_LabelScore[kAway], std::to_string(awayScore));
        SetLabel(m_LabelScore[kHome], std::to_string(homeScore));
    }
    for (const Ref<SceneObject>& sign : m_OffenseSign) SetActive(sign, false);
}

// Lights the first count lamps and turns the rest off, so a count of 2 on three lamps gives on,
// on, off; a count above the number of lamps lights them all.
void UIPvpParticipant::SetCounts(const std::vector<Ref<SceneObject>>& lamps, int count) {
    for (size_t i = 0; i < lamps.size(); ++i) SetActive(lamps[i], static_cast<int>(i) < count);
}

// The position in the list is the position of the marker; an id of 0 or a list that ends early
// means that marker is off.
void UIPvpParticipant::SetRunners(const std::vector<uint64_t>& runnerIds) {
    for (size_t i = 0; i < m_Runners.size(); ++i) {
        SetActive(m_Runners[i], i < runnerIds.size() && runnerIds[i] != 0);
    }
}

void UIPvpParticipant::ClearRunners() {
    for (const Ref<SceneObject>& runner : m_Runners) SetActive(runner, false);
}

void UIPvpParticipant::SetPlayerData(HomeAway side, const std::shared_ptr<PlayerInfo>& info, int lineup) {
    const auto index = static_cast<size_t>(side);
    if (index >= m_DisplayData.size() || !info || !info->Data()) return;
    DisplayData& data = m_DisplayData[index];
    const CardPtr& card = info->Data();
    SetLabel(data.LabelLevel, Format("lv.{0}", card->level));
    std::string prefix;
    // Only a fielder with a known lineup gets the number, as in "4 " before the name; a pitcher's
    // name stands alone.
    if (lineup != -1 && card->c && InGameExtension::IsFielder(card->c->mainPosition))
        prefix = std::to_string(lineup) + " ";
    SetLabel(data.LabelName, Format("{0}{1}", prefix, card->c ? card->c->name : std::string()));
    SetLabel(data.LabelSoul, std::to_string(info->Soul()));
    // The icon is created once per side and afterwards only updated with the new card, so repeated
    // refreshes do not pile up icons under IconRoot.
    if (data.PlayerIcon) {
        data.PlayerIcon->UpdateIcon(card, true);
        return;
    }
    data.PlayerIcon = SceneUI::InstantiatePlayerSmallIconSelf(card, data.IconRoot);
    if (!data.PlayerIcon) return;
    SceneObject& icon = data.PlayerIcon->Object();
    icon.SetLocalPosition({0, 0, 0});
    icon.SetLocalRotation(Quaternion::Identity);
    icon.SetLocalScale({1, 1, 1});
    if (data.IconRoot) data.IconRoot->SetLayerRecursively(kUILayer);
}

// Loads the avatars one after the other, home first. Both flags go up at the start, so
// IsLoadingModel stays true through the gap between the two loads.
Routine UIPvpParticipant::SetPlayerModel(std::shared_ptr<PlayerInfo> homeInfo, std::shared_ptr<PlayerInfo> awayInfo) {
    m_isLoadingModel = {true, true};
    const Ref<PvpUIManager> ui = PvpUIManager::I();
    if (ui && homeInfo) {
        ui->ChangeAvatar(homeInfo, HomeAway::HOME,
                         Bind(this, [this](Ref<GameCharacterAvatar>) { m_isLoadingModel[kHome] = false; }));
    } else {
        m_isLoadingModel[kHome] = false;
    }
    while (m_isLoadingModel[kHome]) co_await NextFrame();
    if (ui && awayInfo) {
        ui->ChangeAvatar(awayInfo, HomeAway::AWAY,
                         Bind(this, [this](Ref<GameCharacterAvatar>) { m_isLoadingModel[kAway] = false; }));
    } else {
        m_isLoadingModel[kAway] = false;
    }
    while (m_isLoadingModel[kAway]) co_await NextFrame();
}

// Presses.

void UIPvpParticipant::OnPushParticipate() {
    // Hiding the buttons prevents a second request while this one runs; only a response that
    // carries an error brings them back.
    SetButtonsActive(false);
    const Ref<PvpRequestManager> requests = PvpRequestManager::I();
    if (!requests) return;
    requests->LoadExistGame(Bind(this, [this](std::shared_ptr<BattleMatchingDigestResponse> response) {
        if (!response || !response->HasError()) return;
        SetButtonsActive(true);
        EnableButton(m_isEndingRoom ? m_ButtonParticipateEnd : m_ButtonParticipate, true);
    }));
}

void UIPvpParticipant::OnPushRefresh() {
    // The timer starts before the request goes out, so the pause between refreshes holds whether
    // the request succeeds or fails.
    m_disableTimer = m_disableInterval;
    SetButton(m_ButtonRefresh, false);
    if (!HomeNetworkManager::IsValid()) return;
    HomeNetworkManager::I()->RequestBattleCheckDigest(Bind(this, &UIPvpParticipant::OnPushRefreshComplete),
                                                      Bind(this, &UIPvpParticipant::OnPushRefreshError));
}

void UIPvpParticipant::OnPushRefreshComplete() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // The room may have gone since the last look; then there is nothing to draw, and LoadExistGame
    // is asked to resolve the state without a callback.
    if (!global || !global->IsExistRunningRoom()) {
        if (const Ref<PvpRequestManager> requests = PvpRequestManager::I()) requests->LoadExistGame({});
        return;
    }
    UpdateDisplay(global->RunningRoom());
    StartRoutine(WaitForModels());
}

void UIPvpParticipant::OnPushRefreshError() {
    SetButtonsEnabled(true);
}

// The entrance flag is cleared and an active realtime connection closed with the normal code
// before the return to home; the buttons are disabled in between so that no other press
// interferes.
void UIPvpParticipant::OnPushCancel() {
    const Ref<PvpManager> manager = PvpManager::I();
    if (manager) manager->OnlineRoomMatchPacket().Entrance = false;
    if (const Ref<RealtimeManager> realtime = RealtimeManager::I(); realtime && realtime->Active()) {
        realtime->Close(Network::RealtimeCode::NORMAL);
    }
    SetButtonsEnabled(false);
    if (manager) manager->ReturnToHome();
}

// Uses unscaled time, so a changed game speed does not stretch the wait. The button returns on the
// one frame where the timer crosses zero; after that the first line exits early.
void UIPvpParticipant::OnFrame() {
    if (m_disableTimer <= 0) return;
    m_disableTimer -= TimeManager::UnscaledDeltaTime();
    if (m_disableTimer <= 0) DisableComboButton(false);
}

}  // namespace Korvex
