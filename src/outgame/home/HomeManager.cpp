/*
 * Coordinates the home scene: it starts and stops the scene's helper managers, decides whether an
 * event on a character is accepted, keeps server replies for later reading and creates friend
 * rooms. Replies arrive through hooks installed during static initialisation and stay in members
 * that the getters read. An event runs from ExecuteEvent through AcceptsEvent to m_onExecuteEvent,
 * while ApproachNpc and LeaveNpc form a pair around a visit. Creating a friend room goes from the
 * stored settings to a request and, on a good reply, to the Pvp scene.
 */
#include "src/outgame/home/HomeManager.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/game/director/DirectorBase.h"
#include "src/game/notices/AppNotificationManager.h"
#include "src/game/scene/GameScene.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/HomeNetworkManager.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/net/api/social/FriendMessages.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/characters/HomeCameraManager.h"
#include "src/outgame/home/characters/HomeCharaManager.h"
#include "src/outgame/home/characters/HomeInputManager.h"
#include "src/outgame/home/friend/UIHomeFriendCreate.h"
#include "src/outgame/home/map/HomeMapManager.h"
#include "src/pvp/UIPvpStarterSelect.h"
#include "src/pvp/lobby/PvpScene.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(HomeManager)
REGISTER(HomeManager::EffectTemplate)

namespace {

/// The starter of a room that a preset of the friend menu makes, which asks for none: the one chosen last, as long as
/// he still starts for the deck, or else the one that the starter selection offers first, as one who has chosen no
/// starter yet, or whose choice has since left the rotation, would be given it.
CardPtr FriendRoomStarter(const GlobalDataManager& global) {
    const UIPvpStarterSelect::Starters starters = UIPvpStarterSelect::GetStarters(&global.MyDeck());
    if (const CardPtr& chosen = global.SelectStarter()) {
        const auto same = [&chosen](const CardPtr& card) { return card && card->id == chosen->id; };
        if (std::ranges::any_of(starters, same)) return chosen;
    }
    // With an empty first slot the earlier choice is kept even though it matched no starter, and
    // it may be null, so the caller tests it.
    return starters.front() ? starters.front() : global.SelectStarter();
}

}  // namespace

// Home keeps what the home calls answer; the network layer reaches it through these hooks.
[[maybe_unused]] static const bool kKeepsHomeReplies = [] {
    // HomeManager::I() is called inside each hook, when a reply arrives, because this lambda
    // itself runs during static initialisation.
    HomeReplyHooks& hooks = HomeNetworkManager::Hooks();
    hooks.autoDistributedChallenges = [](const std::vector<UserChallengeDataModel>& challenges) {
        HomeManager::I()->SetAutoDistributedUserChallenges(challenges);
    };
    hooks.weeklyRankingIncentiveCount = [](int count) {
        HomeManager::I()->SetAchieveWeeklyRankingIncentiveCount(count);
    };
    hooks.weeklyRanking = [](std::shared_ptr<WeeklyRankingInfoModel> period,
                             const std::vector<WeeklyRankingUserInfoModel>& entries,
                             std::shared_ptr<WeeklyRankingUserInfoModel> ownEntry) {
        HomeManager::I()->SetWeeklyRanking(std::move(period), entries, std::move(ownEntry));
    };
    hooks.rankingList = [](std::shared_ptr<BattleRankingListResponse> reply) {
        HomeManager::I()->SetRankingList(std::move(reply));
    };
    hooks.helpDesk = [](std::shared_ptr<BattleHelpResponse> reply) {
        HomeManager::I()->SetHelpDeskData(std::move(reply));
    };
    hooks.friendInvitation = [](std::shared_ptr<FriendInvitationStatusModel> status) {
        HomeManager::I()->SetFriendInvitationStatus(std::move(status));
    };
    return true;
}();

// Each helper manager is optional and skipped when absent. The effect mapping is built from
// m_effectTemplates, which Shutdown empties, so a later Setup needs the templates filled again.
void HomeManager::Setup(uint32_t stadiumId) {
    m_effectMapping = std::make_unique<SceneObjectMapping<EffectType, EffectTemplate>>(m_effectTemplates);
    if (const Ref<HomeUIManager> screens = HomeUIManager::I()) screens->Setup();
    if (const Ref<HomeInputManager> input = HomeInputManager::I()) input->Setup();
    if (const Ref<HomeCharaManager> characters = HomeCharaManager::I()) characters->Setup(stadiumId);
    if (const Ref<HomeCameraManager> cameras = HomeCameraManager::I()) cameras->Setup();
    if (const Ref<HomeMapManager> map = HomeMapManager::I()) map->Setup();
}

void HomeManager::Shutdown() {
    if (const Ref<HomeUIManager> screens = HomeUIManager::I()) screens->Shutdown();
    if (const Ref<HomeInputManager> input = HomeInputManager::I()) input->DetachController();
    m_effectTemplates.clear();
    if (m_effectMapping) m_effectMapping->Dispose();
}

// Until the tutorial has ended only League is open, whether or not a tutorial is forced;
// afterwards a forced tutorial blocks all content. For example, Shop with practice started gives
// false while the tutorial runs, and true once it has ended and none is forced.
bool HomeManager::AcceptsEvent(HomeContent content, bool practiceStarted, bool tutorialEnded, bool forceTutorial) {
    if (!practiceStarted || content == HomeContent::None) return false;
    if (!tutorialEnded) return content == HomeContent::League;
    return !forceTutorial;
}

bool HomeManager::ExecuteEvent(int index) {
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    // Without a tutorial manager every tutorial counts as finished.
    const auto isEnd = [&tutorial](TutorialId id) { return !tutorial || tutorial->IsTutorialEnd(id); };
    // This return comes before m_selectChara is written, so a disabled event or an unfinished
    // practice leaves the old selection in place.
    if (m_isEventDisable || !isEnd(TutorialId::PracticeStart)) return false;
    // Kept even when the event is refused.
    m_selectChara = index;
    const Ref<HomeCharaManager> characters = HomeCharaManager::I();
    const HomeContent content = characters ? characters->GetContent(index) : HomeContent::None;
    if (!AcceptsEvent(content, true, isEnd(TutorialId::TutorialEnd), tutorial && tutorial->IsForceTutorial())) {
        return false;
    }
    if (!m_onExecuteEvent) return false;
    m_onExecuteEvent(index, content);
    return true;
}

// The touchpad goes off first, and LeaveNpc turns it on again. The character at the index is
// exempt from hiding, and the camera is sent to its look node.
void HomeManager::ApproachNpc(int index, bool isImmediate) {
    if (UIManager::IsValid()) UIManager::I()->SetTouchpadEnable(false);
    const Ref<HomeCharaManager> characters = HomeCharaManager::I();
    if (!characters) return;
    characters->SetCharactersVisible(false, index);
    characters->ApproachChara(index);
    if (m_homeCamera) m_homeCamera->ApproachTarget(characters->LookNode(index), isImmediate);
}

// Undoes ApproachNpc: the -1 exempts no one, so all characters are shown again. It leaves
// m_selectChara as it was, so SelectUser still answers for the last selected character.
void HomeManager::LeaveNpc() {
    if (UIManager::IsValid()) UIManager::I()->SetTouchpadEnable(true);
    const Ref<HomeCharaManager> characters = HomeCharaManager::I();
    if (characters) {
        characters->SetCharactersVisible(true, -1);
        characters->LeaveChara();
    }
    if (m_homeCamera) m_homeCamera->LeaveTarget(false);
}

std::shared_ptr<UserModel> HomeManager::SelectUser() const {
    if (m_selectChara < 0 || !HomeCharaManager::IsValid()) return nullptr;
    return HomeCharaManager::I()->GetUser(m_selectChara);
}

// The pointer leads into m_rankingList, so it must not be kept once another reply is stored. Null
// means that no reply is held or that this getter does not serve the mode; the soul modes belong
// to GetSoulRanking.
const std::vector<UserPvpStatusModel>* HomeManager::GetRanking(RankingMode mode) const {
    if (!m_rankingList) return nullptr;
    switch (mode) {
        case RankingMode::Best: return &m_rankingList->bestRanking;
        case RankingMode::User: return &m_rankingList->userRanking;
        default: return nullptr;
    }
}

const std::vector<SoulRankingsModel>* HomeManager::GetSoulRanking(RankingMode mode) const {
    if (!m_rankingList) return nullptr;
    switch (mode) {
        case RankingMode::SoulBest: return &m_rankingList->soulRanking;
        case RankingMode::SoulUser: return &m_rankingList->userSoulRanking;
        default: return nullptr;
    }
}

std::shared_ptr<FriendUserModel> HomeManager::GetRankingUser(uint32_t userId) const {
    if (!m_rankingList) return nullptr;
    // Users are keyed by the decimal text of their id, so id 42 is looked up as "42".
    const std::shared_ptr<FriendUserModel>* found = m_rankingList->users.Find(std::to_string(userId));
    return found ? *found : nullptr;
}

void HomeManager::SetRankingUserInfoList(const std::vector<WeeklyRankingUserInfoModel>& list,
                                         std::shared_ptr<WeeklyRankingUserInfoModel> mine) {
    m_rankingUserInfoList = list;
    m_myRankingInfo = std::move(mine);
}

void HomeManager::SetWeeklyRanking(std::shared_ptr<WeeklyRankingInfoModel> period,
                                   const std::vector<WeeklyRankingUserInfoModel>& entries,
                                   std::shared_ptr<WeeklyRankingUserInfoModel> ownEntry) {
    SetWeeklyRankingInfo(std::move(period));
    SetRankingUserInfoList(entries, std::move(ownEntry));
}

bool HomeManager::IsFriendInvitationNewFlag() const {
    // The flag is asked for with the id of the invitation held now; without a status or local
    // storage the answer is false.
    if (!m_friendInvitationStatus || !LocalDataManager::IsValid()) return false;
    return LocalDataManager::I()->GetCommonNewFlag(CommonNewFlagData::Type::FriendInvitation,
                                                   static_cast<int>(m_friendInvitationStatus->id));
}

void HomeManager::ResetFriendInvitationNewFlag() {
    if (!m_friendInvitationStatus || !LocalDataManager::IsValid()) return;
    LocalDataManager::I()->SetCommonNewFlag(CommonNewFlagData::Type::FriendInvitation,
                                            static_cast<int>(m_friendInvitationStatus->id));
}

void HomeManager::SetAutoDistributedUserChallenges(const std::vector<UserChallengeDataModel>& list) {
    m_autoDistributedUserChallenges = list;
}

bool HomeManager::HasAutoDistributedUserChallenges() const {
    // An empty list gives false here, although GetAutoDistributedUserChallenges would still return
    // it.
    return m_autoDistributedUserChallenges && !m_autoDistributedUserChallenges->empty();
}

// Takes the list out instead of copying it: the member is left without a value, so a second call
// before the next reply returns nullopt.
std::optional<std::vector<UserChallengeDataModel>> HomeManager::GetAutoDistributedUserChallenges() {
    return std::exchange(m_autoDistributedUserChallenges, std::nullopt);
}

void HomeManager::RequestChangeState(HomeDirector::State nextState) {
    const Ref<GameScene> scene = GameScene::I();
    const Ref<DirectorBase> director = scene ? scene->SceneDirector() : nullptr;
    // A home director gets its own typed call, which refuses unregistered states; another director
    // receives the bare number, and with no director the request is dropped.
    if (const Ref<HomeDirector> home = director.As<HomeDirector>()) {
        home->RequestNext(nextState);
    } else if (director) {
        director->RequestNext(static_cast<int>(nextState));
    }
}

void HomeManager::OnCreateFriendRoom(const BattleCreateRoomRequest& sent, const BattleCreateRoomResponse& reply) {
    if (reply.HasError()) {
        if (AppNetworkManager::IsValid())
            AppNetworkManager::I()->ShowAppResetPopup(Network::ErrorCode::APP_RESET_ERROR);
        return;
    }
    // The friend room mark, quick room and seed are written before the Pvp scene is requested, so
    // that they are in place when it starts.
    GlobalDataManager& data = *GlobalDataManager::I();
    data.SetIsFriendRoom(true);
    if (reply.quickRoom) data.SetQuickRoomData(*reply.quickRoom);
    data.SetPvpGameRandomSeed(reply.seed);
    // The sent request is const, so a clone carries the room number to the scene. If the reply
    // names quick room 57, roomNumber becomes 57; without a quick room it is 0.
    auto copy = std::make_shared<BattleCreateRoomRequest>(sent.Clone());
    copy->roomNumber = reply.quickRoom ? reply.quickRoom->quickRoomId : 0;
    auto param = std::make_shared<PvpScene::PvpSceneParam>();
    param->createRoomRequest = std::move(copy);
    if (const Ref<GameScene> scene = GameScene::I()) scene->RequestAddScene(GameSceneType::Pvp, param, true);
    if (AppNotificationManager::IsValid()) AppNotificationManager::I()->Stop();
}

void HomeManager::CreateFriendRoom() {
    BattleCreateRoomRequest request;
    request.stadiumId = m_friendStadiumId;
    request.inning = m_friendInning;
    request.battingFirst = m_friendBattingFirst;
    request.gameMode = 0;
    request.skyType = static_cast<uint32_t>(m_friendSkyType);
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        // The lobby shows the host's starter from the same choice.
        global->SetSelectStarter(FriendRoomStarter(*global));
        // The id is read back from the choice just stored, so the request and the global data
        // agree. With no starter at all, starterId keeps its default.
        if (global->SelectStarter()) request.starterId = global->SelectStarter()->id;
    }
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!network) return;
    // The lambda holds its own copy of the request, since the reply may come after this function
    // has returned and the handler needs what was sent. A null reply is ignored.
    network->Request<BattleCreateRoomResponse>(
        request, Bind(this, [this, request](const std::shared_ptr<BattleCreateRoomResponse>& reply) {
            if (reply) OnCreateFriendRoom(request, *reply);
        }));
}

// Overwrites any earlier choice of stadium, batting order, mode and sky; only the innings come
// from the caller.
void HomeManager::ResetFriendRoomSettings(uint32_t innings) {
    m_friendStadiumId = UIHomeFriendCreate::GetPresetStadiumId();
    m_friendInning = innings;
    m_friendBattingFirst = FRIEND_BATTING_FIRST_OPP;
    m_friendBattleMode = FriendBattleMode::Normal;
    m_friendSkyType = SkyType::Day_Sunny;
}

void HomeManager::CreateFriendRoomPreset(uint32_t innings) {
    // The reset comes first because CreateFriendRoom takes no arguments and reads the stored
    // settings.
    ResetFriendRoomSettings(innings);
    CreateFriendRoom();
}

int HomeManager::GetRandomStadiumId() {
    return Engine::Random::Range(1, 13);
}

}  // namespace Korvex
