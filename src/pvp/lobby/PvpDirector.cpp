/*
 * Carries a player from the lobby into a match, one state at a time. Entrance sorts the player
 * into an ended room, a running room or matching. A realtime room then passes through Connect and
 * Receive before Ready, while other rooms go from Matching straight to Ready. Ready loads both
 * decks into GlobalDataManager, and Finish counts down and requests the jump to the match scene.
 * The states hold no pointers to one another: they meet through the room in GlobalDataManager, the
 * player's own packet in PvpManager and the peer's packet in OnlineMatchingNet.
 */
#include "src/pvp/lobby/PvpDirector.h"

#include "src/core/text/MessageManager.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/QuickRoomInfo.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/game/scene/GameScene.h"
#include "src/match/flow/scene/NormalGameScene.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/RealtimeManager.h"
#include "src/pvp/lobby/PvpManager.h"
#include "src/pvp/lobby/PvpRequestManager.h"
#include "src/pvp/lobby/PvpUIManager.h"
#include "src/pvp/lobby/UIPvpMain.h"
#include "src/pvp/lobby/UIPvpParticipant.h"
#include "src/pvp/net/PvpNetworkManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(PvpDirector)

namespace {

// Null while the singleton does not exist, so callers test the result before use.
GlobalDataManager* Global() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? global.Get() : nullptr;
}

bool IsFriendRoom() {
    const GlobalDataManager* global = Global();
    return global && global->isFriendRoom();
}

std::shared_ptr<QuickRoomInfo> Room() {
    const GlobalDataManager* global = Global();
    return global ? global->GetQuickRoomInfo() : nullptr;
}

// Also false when no tutorial events are found, so a caller that asks "has it ended" then takes
// its tutorial branch.
bool TutorialEnded(TutorialId id) {
    const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
    return tutorial && tutorial->IsTutorialEnd(id);
}

/// The league match of the tutorial, against the computer.
bool IsTutorialPvpGame(const QuickRoomInfo& room) {
    // Both conditions count: a computer opponent after the tutorial is an ordinary match, and a
    // realtime room is never treated as the tutorial's.
    const bool ended = TutorialEnded(TutorialId::TutorialEnd);
    return !ended && room.IsCpuMatching();
}

float RealTime() {
    return static_cast<float>(Time::Real());
}

// Falls back to the key itself, so a dialog still shows something when no message manager exists.
std::string Text(const char* key) {
    const Ref<MessageManager> messages = MessageManager::I();
    return messages ? messages->GetMessage(key) : std::string(key);
}

Ref<UIPvpMain> MainScreen() {
    const Ref<PvpUIManager> ui = PvpUIManager::I();
    return ui ? ui->UiPvpMain() : nullptr;
}

// Only requests the scene change. The match settings must already be stored, which is why the
// Finish state calls SetupInGame first.
void JumpToMatch(NormalGameScene::PvpMode mode) {
    auto param = std::make_shared<NormalGameScene::SetupParameter>();
    param->pvp = mode;
    param->isTutorialStart = false;
    if (const Ref<GameScene> scene = GameScene::I()) scene->RequestJumpScene(GameSceneType::InGameNormal, param);
}

}  // namespace

// Binds each PvpState value to the class that handles it; a value added to the enum needs its own
// entry here.
void PvpDirector::Initialize() {
    DirectorBase::Initialize();
    AddState<PvpStateEntrance>(State::Entrance);
    AddState<PvpStateMatching>(State::Matching);
    AddState<PvpStateConnect>(State::Connect);
    AddState<PvpStateReceive>(State::Receive);
    AddState<PvpStateMatchingReady>(State::Ready);
    AddState<PvpStateMatchingFinish>(State::Finish);
    AddState<PvpStateRunningRoom>(State::RunningRoom);
    AddState<PvpStateEndingRoom>(State::EndingRoom);
    AddState<PvpStateMatchingTimeOut>(State::MatchingTimeOut);
    AddState<PvpStateConnectionTimeOut>(State::ConnectionTimeOut);
}

Ref<PvpDirector> PvpDirector::Current() {
    return SceneObject::FindComponentInScenes<PvpDirector>();
}

// Looks the director up at each call instead of keeping it, so a network answer that arrives after
// the lobby has gone changes nothing.
void PvpDirector::Force(State state) {
    if (const Ref<PvpDirector> director = Current()) director->ForceChangeState(state);
}

void PvpDirector::OnFrame() {
    DirectorBase::OnFrame();
}

// Entrance.

void PvpStateEntrance::OnEnter() {
    GlobalDataManager* global = Global();
    if (!global) return;
    const Ref<PvpUIManager> ui = PvpUIManager::I();
    // An ended room is checked before a running one and wins if both exist. Friend rooms skip both
    // checks, since they always start with matching.
    if (!global->isFriendRoom() && global->IsExistEndingRoom()) {
        global->SetIsSkipParticipant(false);
        PvpDirector::Force(PvpState::EndingRoom);
        return;
    }
    if (global->isFriendRoom() || !global->IsExistRunningRoom()) {
        const std::shared_ptr<UserModel> user = global->User();
        // Stays null when no starter is selected, and the waiting screen is then set up with null.
        std::shared_ptr<PlayerInfo> my;
        if (global->SelectStarter()) {
            my = std::make_shared<PlayerInfo>(global->SelectStarter(), user ? user->teamId : Baseball::Team{});
        }
        if (ui) {
            ui->SetupPvpWait(my);
            ui->SetupMatchingTransform();
        }
        // The friend room is already known at this point, so its id can be shown while the player
        // waits.
        if (global->isFriendRoom()) {
            if (const Ref<PvpManager> manager = PvpManager::I()) manager->SetupRoom();
        }
        PvpDirector::Force(PvpState::Matching);
        return;
    }
    PvpDirector::Force(PvpState::RunningRoom);
}

// Matching.

void PvpStateMatching::OnEnter() {
    // Entering again drops the mark of an earlier request; otherwise OnStay would return at once
    // and send nothing.
    m_InnerState = InnerState::Waiting;
    if (!IsFriendRoom()) {
        FileManager::SetInGameSupendCount(0);
        FileManager::SetIngameTimeUseTime(0);
    }
    const Ref<PvpManager> manager = PvpManager::I();
    if (IsFriendRoom() && !(manager && manager->CreateRoomRequest())) {
        Next();  // the guest holds the room from his participation already
        return;
    }
    m_LastRequestTime = 0;
    // Makes the first OnStay send a request without waiting for the interval. A request that was
    // queued before entry is kept.
    if (m_RequestState == RequestState::None) m_RequestState = RequestState::Matching;
    if (const Ref<PvpUIManager> ui = PvpUIManager::I()) ui->ShowReturnButton(Bind(this, [this] { OnCancel(); }));
}

void PvpStateMatching::OnStay() {
    // Allows one request at a time: nothing more is sent until a retryable answer puts the inner
    // state back to Waiting.
    if (m_InnerState != InnerState::Waiting) return;
    const Ref<PvpRequestManager> requests = PvpRequestManager::I();
    if (!requests) return;
    const PvpRequestManager::OnCompleteMatching onComplete =
        Bind(this, [this](bool isMatching, bool isRetryable) { OnCompleteBattleMatching(isMatching, isRetryable); });
    switch (m_RequestState) {
        // The request state stays at Cancel, so a retryable answer makes the next OnStay send the
        // cancel again instead of resuming the search.
        case RequestState::Cancel:
            m_InnerState = InnerState::CancelRequest;
            requests->RequestBattleCancel(onComplete);
            return;
        case RequestState::Matching: {
            const Ref<PvpManager> manager = PvpManager::I();
            // A friend room's host polls by sending the same create request each time. Other
            // players get the automatic search once the practice tutorial has ended, and the
            // tutorial request until then.
            if (IsFriendRoom()) {
                requests->RequestCreateRoom(manager ? manager->CreateRoomRequest().get() : nullptr, onComplete);
            } else if (TutorialEnded(TutorialId::Practice)) {
                requests->BattleMatchingAutoRequest(onComplete);
            } else {
                requests->BattleMatchingTutorialRequest(onComplete);
            }
            m_InnerState = InnerState::MatchingRequest;
            m_RequestState = RequestState::None;
            m_LastRequestTime = RealTime();
            return;
        }
        case RequestState::None:
            // The interval runs from the moment of sending, not from the answer. A request sent at
            // 40 s and answered at 42 s is repeated at 40 s plus the interval, or at once if that
            // has already passed.
            if (RealTime() >= m_LastRequestTime + PvpRequestManager::MATCHING_REQUEST_INTERVAL) {
                m_RequestState = RequestState::Matching;
            }
            return;
    }
}

// Takes the answers to matching and cancel requests alike, so a cancel that reports a match still
// moves on to the next state. An answer that is neither a match nor retryable leaves the state
// busy, and it sends nothing more.
void PvpStateMatching::OnCompleteBattleMatching(bool isMatching, bool isRetryable) {
    if (isMatching) {
        Next();
    } else if (isRetryable) {
        m_InnerState = InnerState::Waiting;
    }
}

// Works while a request is in flight, because the request state is None by then: the cancel is
// queued and goes out after a retryable answer. A press while another request is still queued is
// ignored.
void PvpStateMatching::OnCancel() {
    if (m_RequestState != RequestState::None) return;
    m_RequestState = RequestState::Cancel;
    if (const Ref<PvpUIManager> ui = PvpUIManager::I()) ui->HideReturnButton();
}

// Never overwrites a queued request; false tells the caller that its own was not taken.
bool PvpStateMatching::SetNextRequest(RequestState state) {
    if (m_RequestState != RequestState::None) return false;
    m_RequestState = state;
    return true;
}

void PvpStateMatching::Next() {
    if (const Ref<PvpUIManager> ui = PvpUIManager::I()) ui->HideReturnButton();
    const std::shared_ptr<QuickRoomInfo> room = Room();
    // Only a realtime room needs the relay. A room against the computer has no peer to greet and
    // goes directly to fetching the decks.
    PvpDirector::Force(room && room->IsPvpMatching() ? PvpState::Connect : PvpState::Ready);
}

// Connect.

void PvpStateConnect::OnEnter() {
    m_ElapsedTime = 0;
    const Ref<PvpManager> manager = PvpManager::I();
    // A connect that cannot even start ends the matching now instead of waiting out the time
    // limit. If it does start, OnStay watches for the moment when sending becomes possible.
    if (manager && !manager->Connect()) manager->EndMatching();
}

void PvpStateConnect::OnStay() {
    m_ElapsedTime += Time::Delta();
    // The limit is tested before the link, so a relay that becomes ready in the same step that
    // reaches 10 s still counts as timed out.
    if (m_ElapsedTime >= NODE_CONNECTION_TIME_OUT) {
        PvpDirector::Force(PvpState::ConnectionTimeOut);
        return;
    }
    const Ref<RealtimeManager> realtime = RealtimeManager::I();
    if (realtime && realtime->EnableSend()) PvpDirector::Force(PvpState::Receive);
}

// Receive.

void PvpStateReceive::OnEnter() {
    m_ElapsedTime = 0;
}

// The entrance handshake: the guest repeats its entrance, the host answers once it has seen it,
// and each side goes on to Ready when the other's flag has arrived. PvpManager::Connect clears
// both flags beforehand, so a flag from an earlier match cannot finish this one early.
void PvpStateReceive::OnStay() {
    m_ElapsedTime += Time::Delta();
    const Ref<PvpManager> manager = PvpManager::I();
    if (OnlineMatchingNet::OnlineRoomMatchPacket().Entrance) {
        // Only the host replies here. The guest has already sent its own entrance, and the host's
        // packet is what brought the guest to this branch.
        if (InGameNet::IsHost() && manager) {
            manager->OnlineRoomMatchPacket().Entrance = true;
            manager->SendOwnBody(true, nullptr);
        }
        PvpDirector::Force(PvpState::Ready);
        return;
    }
    // The last send time starts at the lowest float, so the first step sends at once. After a send
    // at 0.02 s the next one follows just past 1.02 s, until an ack reports a receiver.
    if (InGameNet::IsGuest() && !m_IsGuestSendComplete &&
        m_ElapsedTime > m_LastEntranceSendTime + SEND_ENTRANCE_INTERVAL && manager) {
        manager->OnlineRoomMatchPacket().Entrance = true;
        // The ack comes later, so the callback carries its own reference and tests it before use.
        const Ref<PvpStateReceive> self(this);
        manager->SendOwnBody(true, [self](uint32_t count) {
            if (self) self->OnOnlineRoomMatchAck(count);
        });
        m_LastEntranceSendTime = m_ElapsedTime;
    }
    if (m_ElapsedTime > WAIT_RECEIVE_TIME_OUT) {
        PvpDirector::Force(PvpState::ConnectionTimeOut);
        return;
    }
    // With no entrance by 3 s the connecting screen appears, and past 15 s the check above gives
    // up. A peer that answers after 2 s therefore causes no screen at all.
    if (m_ElapsedTime > SHOW_CONNECTING_TIME) {
        if (const Ref<UIManager> ui = UIManager::I()) ui->ShowConnectingScreen();
    }
    if (const Ref<RealtimeManager> realtime = RealtimeManager::I()) realtime->AwaitPeer();
}

void PvpStateReceive::OnOnlineRoomMatchAck(uint32_t count) {
    // A count of 0 means that the packet reached nobody, so the guest keeps sending.
    if (count != 0) m_IsGuestSendComplete = true;
}

void PvpStateReceive::OnExit() {
    // Placed in OnExit so that the screen goes away after success and timeout alike.
    if (const Ref<UIManager> ui = UIManager::I()) ui->HideConnectingScreen();
}

// Ready.

void PvpStateMatchingReady::OnEnter() {
    const std::shared_ptr<QuickRoomInfo> room = Room();
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!room || !network) return;
    // In a friend room the opponent's id comes from the peer's packet. It must be stored before
    // the deck request below reads it as its target.
    if (IsFriendRoom()) room->SetTargetUserId(OnlineMatchingNet::OnlineRoomMatchPacket().UserId);
    // Tested first because the tutorial has its own request, which names no target.
    if (IsTutorialPvpGame(*room)) {
        network->Request<BattleDeckResponse>(BattleTutorialPvpDeckRequest(),
                                             Bind(this, [this](std::shared_ptr<BattleDeckResponse> response) {
                                                 if (response) Setup(*response, false);
                                             }));
        return;
    }
    if (IsFriendRoom()) {
        BattleDeckFriendRequest request;
        request.target = room->GetTargetUserId();
        network->Request<BattleDeckFriendResponse>(
            request, Bind(this, [this](std::shared_ptr<BattleDeckFriendResponse> response) {
                if (response) Setup(*response, true);
            }));
        return;
    }
    BattleDeckRequest request;
    request.target = room->GetTargetUserId();
    network->Request<BattleDeckResponse>(request, Bind(this, [this](std::shared_ptr<BattleDeckResponse> response) {
                                             if (response) Setup(*response, false);
                                         }));
}

void PvpStateMatchingReady::Setup(const BattleDeckResponse& response, bool isFriend) {
    GlobalDataManager* global = Global();
    if (!global) return;
    // The response goes into the global data before anything else, because the opponent panel
    // below is built by reading it back.
    global->SetMyDeck(response.myDeck);
    global->SetTargetDeck(response.targetDeck);
    global->SetMyApplyCharaComboList(response.myCharaComboList);
    global->SetTargetApplyCharaComboList(response.targetCharaComboList);
    global->SetTargetUser(response.targetUser);
    global->SetTargetPvpStatusModel(response.targetUserPvpStatus);
    const std::shared_ptr<QuickRoomInfo> room = Room();
    const Ref<PvpManager> manager = PvpManager::I();
    // Tells the peer that this side has its decks; a room against the computer has nobody to tell.
    if (room && room->IsPvpMatching() && manager) {
        manager->OnlineRoomMatchPacket().Ready = true;
        manager->SendOwnBody(true, [](uint32_t) {});
    }
    UIPvpMainOpponentInfo opponent;
    opponent.user = global->TargetUser();
    opponent.teamInfo = global->GetOpponentTeamInfo();
    const std::shared_ptr<TargetUserModel>& target = global->TargetUser();
    opponent.pi = PvpUIManager::GetStarterInfo(global->TargetDeck(), target ? target->teamId : Baseball::Team{},
                                               target ? target->leader : nullptr);
    // A target without PvP status shows a rating of 0.
    opponent.rating = target && target->pvp ? target->pvp->ratingPoint : 0;
    // The manager mark appears only outside friend matches.
    opponent.isManager =
        !isFriend && target && target->pvp && target->pvp->operationStatus == PvpOperationStatus::Manager;
    if (const Ref<PvpUIManager> ui = PvpUIManager::I()) ui->ShowMatching(opponent);
    PvpDirector::Force(PvpState::Finish);
}

// Finish.

void PvpStateMatchingFinish::OnEnter() {
    m_State = State::Waiting;
}

// True when the room will be played in another stadium than the one of the player's selected
// region: room stadium 3 against region stadium 5 gives true, 5 against 5 gives false. Tutorial
// matches, friend rooms and the trial league never report a change, nor does missing data.
bool PvpStateMatchingFinish::ShouldChangeStadium() const {
    const GlobalDataManager* global = Global();
    const std::shared_ptr<QuickRoomInfo> room = Room();
    if (!global || !room || IsTutorialPvpGame(*room) || IsFriendRoom()) return false;
    if (global->User() && global->User()->IsTrialLeague()) return false;
    const RegionMasterModel* region = global->GetRegionMasterModel(global->CurrentSelectedRegionId());
    if (!region) return false;
    return static_cast<int64_t>(room->stadiumId) != static_cast<int64_t>(region->SafeStadiumId());
}

void PvpStateMatchingFinish::OnStay() {
    const std::shared_ptr<QuickRoomInfo> room = Room();
    const bool realtime = room && room->IsPvpMatching();
    switch (m_State) {
        case State::Waiting: {
            const Ref<UIPvpMain> main = MainScreen();
            const Ref<PvpManager> manager = PvpManager::I();
            const bool waiting = realtime && manager && !manager->OnlineRoomMatchPacket().Ready;
            // Holds the countdown back until the main screen's animation has finished.
            if ((main && main->IsPlaying()) || waiting) return;
            if (ShouldChangeStadium() && main) main->ShowChangeStadiumDialog();
            // Set before the countdown starts, so that the callback's CountDownFinish cannot be
            // overwritten by this line.
            m_State = State::CountDown;
            if (manager) {
                manager->CountDown(PvpManager::WAIT_TIME_FOR_TRANSITION,
                                   Bind(this, [this] { m_State = State::CountDownFinish; }));
            }
            return;
        }
        case State::CountDown:
        case State::Complete: return;
        case State::CountDownFinish: {
            GlobalDataManager* global = Global();
            const Ref<PvpManager> manager = PvpManager::I();
            if (!global || !manager || !room) return;
            NormalGameScene::PvpMode mode = NormalGameScene::PvpMode::Pvp;
            if (realtime) {
                const Ref<RealtimeManager> relay = RealtimeManager::I();
                // Without an active relay a realtime match does not open. The state stays at
                // CountDownFinish, and the next OnStay tries again.
                if (!relay || !relay->Active()) return;
                manager->SetupInGame(true);
                global->SetIsPvpContinuePlay(false);
                global->SetShowCabinets(!IsFriendRoom());
                mode = IsFriendRoom() ? NormalGameScene::PvpMode::Friend : NormalGameScene::PvpMode::Pvp;
            } else {
                // A match against the computer keeps the default Pvp mode and records the
                // opponent's id as the training opponent.
                manager->SetupInGame(true);
                global->SetIsPvpContinuePlay(false);
                if (global->TargetUser()) global->SetTrainingOpponentId(global->TargetUser()->id);
            }
            JumpToMatch(mode);
            if (const Ref<UIPvpMain> main = MainScreen()) main->HideChangeStadiumDialog();
            // Stops later steps from requesting the jump again while the scene change is under
            // way.
            m_State = State::Complete;
            return;
        }
    }
}

void PvpStateMatchingFinish::OnExit() {
    // Covers the ways out that never reach the jump, where the dialog could still be open.
    if (const Ref<UIPvpMain> main = MainScreen()) main->HideChangeStadiumDialog();
}

// Running and ended rooms.

void PvpStateRunningRoom::OnEnter() {
    const Ref<PvpUIManager> ui = PvpUIManager::I();
    // The back button is hidden only while the participant panel is up; OnExit brings it back.
    if (const Ref<UIPvpMain> main = MainScreen()) main->HideBackButton();
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (ui && resources) {
        m_UIPvpParticipant =
            resources->Instantiate<UIPvpParticipant>(IO::Category::UI, "UIPvpParticipant", ui->UiRoot());
    }
    if (m_UIPvpParticipant) {
        PlaceUnder(m_UIPvpParticipant->Object());
        m_UIPvpParticipant->Setup();
    }
}

void PvpStateRunningRoom::OnExit() {
    // The state created the panel and so destroys it, then drops its reference so that a second
    // exit finds nothing to destroy.
    if (m_UIPvpParticipant) Destroy(Ref<SceneObject>(&m_UIPvpParticipant->Object()));
    m_UIPvpParticipant = nullptr;
    if (const Ref<UIPvpMain> main = MainScreen()) main->ShowBackButton();
}

void PvpStateEndingRoom::OnEnter() {
    // Shows nothing of its own: the request manager takes over loading the ended game.
    if (const Ref<PvpRequestManager> requests = PvpRequestManager::I()) requests->LoadExistGame(nullptr);
}

void PvpStateMatchingTimeOut::OnEnter() {
    if (const Ref<PvpUIManager> ui = PvpUIManager::I()) {
        ui->OpenDialog(Text("MATCHING_ERROR_TITLE"), Text("MATCHING_TIME_OUT_ERROR_TEXT"), [] {
            // The manager may have gone by the time the dialog is closed, so the callback captures
            // nothing and looks it up again.
            if (PvpManager::IsValid()) PvpManager::I()->EndMatching();
        });
    }
}

// Reached from Connect after 10 s and from Receive after 15 s; closing the dialog leads home
// through EndMatching.
void PvpStateConnectionTimeOut::OnEnter() {
    if (const Ref<PvpUIManager> ui = PvpUIManager::I()) {
        ui->OpenDialog(Text("MATCHING_ERROR_TITLE"), Text("MATCHING_CONNECTION_ERROR_TEXT"), [] {
            if (PvpManager::IsValid()) PvpManager::I()->EndMatching();
        });
    }
}

}  // namespace Korvex
