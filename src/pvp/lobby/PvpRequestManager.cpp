/*
 * Sends the lobby's matching calls to the server and turns each answer into the pair (isMatching,
 * isRetryable) by which the lobby polls again or goes on. A formed room passes through TakeRoom,
 * which stores the room and its random seed before the callback runs. Failures go through
 * RetryBattleMatchingRequest, which counts on the caller having raised m_ErrorCount first. The
 * digest calls serve a user who comes back: LoadExistGame rejoins a running room over the relay,
 * or opens the result when the answer has no room. In both cases start mode and in-game data are
 * set before the jump to the match scene.
 */
#include "src/pvp/lobby/PvpRequestManager.h"

#include "src/data/records/QuickRoomInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/game/notices/AppNotificationItem.h"
#include "src/game/scene/GameScene.h"
#include "src/match/flow/scene/NormalGameScene.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/RealtimeManager.h"
#include "src/pvp/lobby/PvpDirector.h"
#include "src/pvp/lobby/PvpManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(PvpRequestManager)

// The notice of a real-time match that ended while the user was away opens its result through this hook.
[[maybe_unused]] static const bool kAnswersTheNotices = [] {
    // The hook is called with no PvpRequestManager object, so LoadEndingRoom has to stay static.
    AppNotificationItem::Opens().openEndingRoom = &PvpRequestManager::LoadEndingRoom;
    // Nothing reads this value; the static needs an initialiser, and through it the assignment
    // runs during static initialisation.
    return true;
}();

namespace {

/// Seconds that a rejoin waits for the relay before it gives up, as the lobby's own connection does.
constexpr float kRejoinTimeOut = PvpStateConnect::NODE_CONNECTION_TIME_OUT;

// Gives a plain pointer so that callers can test it inside an if. The pointer owns nothing: use it
// at once and ask again after a wait, rather than keep it across frames.
GlobalDataManager* Global() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? global.Get() : nullptr;
}

// Both the rejoin and the ended match open the same scene with the same parameter; what differs is
// the state that the callers stored beforehand, so call this last.
void JumpToEndedOrRunningMatch() {
    auto param = std::make_shared<NormalGameScene::SetupParameter>();
    param->pvp = NormalGameScene::PvpMode::Pvp;
    param->isTutorialStart = false;
    if (const Ref<GameScene> scene = GameScene::I()) scene->RequestJumpScene(GameSceneType::InGameNormal, param);
}

}  // namespace

// The room goes through PvpManager when there is one. A rejoin or a notice may come without the
// lobby, and then the room is written straight into the global data. The seed is stored on either
// path.
void PvpRequestManager::TakeRoom(const QuickRoomModel& quickRoom, int seed) {
    if (const Ref<PvpManager> manager = PvpManager::I()) {
        manager->SetupRoom(quickRoom);
    } else if (GlobalDataManager* global = Global()) {
        global->SetQuickRoomData(quickRoom);
    }
    if (GlobalDataManager* global = Global()) global->SetPvpGameRandomSeed(seed);
}

// One body serves the league and the tutorial matching, which differ in their message types.
// Without a network manager, or on a null answer, onComplete is not called.
template <class Request, class Response>
void PvpRequestManager::SendMatching(OnCompleteMatching onComplete) {
    Request request;
    // With no starter selected the request keeps its default starterId.
    if (GlobalDataManager* global = Global(); global && global->SelectStarter()) {
        request.starterId = global->SelectStarter()->id;
    }
    request.operationStatus = FileManager::GetInGamePlayMode() != InGamePlayMode::Player ? PvpOperationStatus::Manager
                                                                                         : PvpOperationStatus::Player;
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!network) return;
    network->Request<Response>(request, Bind(this, [this, onComplete](std::shared_ptr<Response> response) {
                                   if (!response) return;
                                   // These starting values are the answer for no room yet or a
                                   // room that still waits: (false, true), which means poll again.
                                   // The empty branch below relies on them.
                                   bool isMatching = false;
                                   bool isRetryable = true;
                                   if (response->HasError()) {
                                       ++m_ErrorCount;
                                       // The count is raised just before this call, because the
                                       // retry check compares it with the limit.
                                       isRetryable = RetryBattleMatchingRequest(response->Error);
                                   } else if (!response->quickRoom || response->quickRoom->IsWaiting()) {
                                   } else if (response->quickRoom->IsCancel()) {
                                       CancelBattleMatching();
                                   } else {
                                       // The room has to be stored before onComplete reports a
                                       // match, since the lobby then reads it from the state
                                       // holder.
                                       TakeRoom(*response->quickRoom, response->seed);
                                       isMatching = true;
                                   }
                                   if (onComplete) onComplete(isMatching, isRetryable);
                               }));
}

void PvpRequestManager::BattleMatchingAutoRequest(OnCompleteMatching onComplete) {
    if (const Ref<PvpManager> manager = PvpManager::I()) manager->SetIsTutorial(false);
    // The leading :: names the request type; inside the class the bare name would find the method
    // of the same name.
    SendMatching<::Korvex::BattleMatchingAutoRequest, BattleMatchingAutoResponse>(std::move(onComplete));
}

void PvpRequestManager::BattleMatchingTutorialRequest(OnCompleteMatching onComplete) {
    // The flag is set before sending because RequestBattleCancel reads it later to choose which of
    // the two polls to repeat.
    if (const Ref<PvpManager> manager = PvpManager::I()) manager->SetIsTutorial(true);
    SendMatching<::Korvex::BattleMatchingTutorialRequest, BattleMatchingTutorialResponse>(std::move(onComplete));
}

// A null request is the usual form for a repeated poll: it takes the create request kept by
// PvpManager. When neither exists nothing is sent and onComplete is not called.
void PvpRequestManager::RequestCreateRoom(const BattleCreateRoomRequest* request, OnCompleteMatching onComplete) {
    const Ref<PvpManager> manager = PvpManager::I();
    const BattleCreateRoomRequest* sent = request ? request : (manager ? manager->CreateRoomRequest().get() : nullptr);
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!sent || !network) return;
    network->Request<BattleCreateRoomResponse>(
        *sent, Bind(this, [this, onComplete](std::shared_ptr<BattleCreateRoomResponse> response) {
            if (!response) return;
            bool isMatching = false;
            bool isRetryable = true;
            if (response->HasError()) {
                ++m_ErrorCount;
                isRetryable = RetryBattleMatchingRequest(response->Error);
            } else if (response->quickRoom && !response->quickRoom->IsWaiting()) {
                TakeRoom(*response->quickRoom, response->seed);
                isMatching = true;
            }
            if (onComplete) onComplete(isMatching, isRetryable);
        }));
}

// A cancel can lose the race against the server's matching. An error or an answer without a room
// ends the matching and reports (false, false); an answer with a room turns into one more poll,
// which then reports through the same onComplete.
void PvpRequestManager::RequestBattleCancel(OnCompleteMatching onComplete) {
    BattleMatchingCancelRequest(Bind(this, [this, onComplete](bool hasError, std::shared_ptr<QuickRoomModel> room) {
        if (!hasError && room) {
            // The opponent was found as the player cancelled. The room's seed comes with the next poll, which the
            // server answers with the same room, so that both clients draw the same numbers.
            const Ref<PvpManager> manager = PvpManager::I();
            const bool friendRoom = Global() && Global()->isFriendRoom();
            // The friend room is tested first, so it wins over a tutorial flag that is still set.
            if (friendRoom) {
                RequestCreateRoom(nullptr, onComplete);
            } else if (manager && manager->IsTutorial()) {
                BattleMatchingTutorialRequest(onComplete);
            } else {
                BattleMatchingAutoRequest(onComplete);
            }
            return;
        }
        if (const Ref<PvpManager> manager = PvpManager::I()) manager->EndMatching();
        if (onComplete) onComplete(false, false);
    }));
}

// Picks the endpoint from the global friend-room flag at the time of the call. It only passes on
// the error state and the room; what they mean is decided in RequestBattleCancel.
void PvpRequestManager::BattleMatchingCancelRequest(
    Callback<void(bool hasError, std::shared_ptr<QuickRoomModel>)> onComplete) {
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!network) return;
    const GlobalDataManager* global = Global();
    if (global && global->isFriendRoom()) {
        network->Request<BattleCancelFriendResponse>(
            [onComplete](std::shared_ptr<BattleCancelFriendResponse> response) {
                if (response && onComplete) onComplete(response->HasError(), response->quickRoom);
            });
    } else {
        network->Request<BattleCancelResponse>([onComplete](std::shared_ptr<BattleCancelResponse> response) {
            if (response && onComplete) onComplete(response->HasError(), response->quickRoom);
        });
    }
}

void PvpRequestManager::CancelBattleMatching() {
    PvpDirector::Force(PvpState::MatchingTimeOut);
}

// With MAX_ERROR_COUNT at 0, the first failure arrives here with a count of 1; 1 <= 0 is false, so
// the reset popup is shown and the result is false. A required app update is handled before the
// count and ends the matching.
bool PvpRequestManager::RetryBattleMatchingRequest(Network::ErrorCode errorCode) {
    if (errorCode == Network::ErrorCode::APP_UPDATE) {
        if (const Ref<PvpManager> manager = PvpManager::I()) manager->EndMatching();
        return false;
    }
    if (m_ErrorCount <= MAX_ERROR_COUNT) return true;
    if (const Ref<AppNetworkManager> network = AppNetworkManager::I()) {
        network->ShowAppResetPopup(Network::ErrorCode::APP_RESET_ERROR);
    }
    return false;
}

// Fetches both decks, the combos, the opponent and the seed in one answer. An answer with an error
// leaves the global data untouched but still reaches onComplete, so callers must test HasError
// themselves.
void PvpRequestManager::RequestBattleMatchingDigest(
    Callback<void(std::shared_ptr<BattleMatchingDigestResponse>)> onComplete) {
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!network) return;
    network->Request<BattleMatchingDigestResponse>(
        [onComplete](std::shared_ptr<BattleMatchingDigestResponse> response) {
            if (!response) return;
            if (!response->HasError()) {
                // These values are written before onComplete runs, because the callers build the
                // in-game data from there.
                if (GlobalDataManager* global = Global()) {
                    global->SetMyDeck(response->myDeck);
                    global->SetTargetDeck(response->targetDeck);
                    global->SetMyApplyCharaComboList(response->myCharaComboList);
                    global->SetTargetApplyCharaComboList(response->targetCharaComboList);
                    global->SetTargetUser(response->targetUser);
                    global->SetTargetPvpStatusModel(response->targetUserPvpStatus);
                    global->SetIsPvpContinuePlay(true);
                    global->SetPvpGameRandomSeed(response->seed);
                }
            }
            if (onComplete) onComplete(response);
        });
}

// A room in the answer means the match still runs; no room means it has ended. onComplete reports
// the digest and not the outcome of the rejoin, which goes on in its own routine.
void PvpRequestManager::LoadExistGame(Callback<void(std::shared_ptr<BattleMatchingDigestResponse>)> onComplete) {
    RequestBattleMatchingDigest(Bind(this, [this, onComplete](std::shared_ptr<BattleMatchingDigestResponse> response) {
        if (response && !response->HasError()) {
            if (response->quickRoom) {
                FileManager::SetStartMode(response->isHome ? StartMode::Home : StartMode::Away);
                if (GlobalDataManager* global = Global()) global->SetupInGameData(FileManager::GetStartMode());
                TakeRoom(*response->quickRoom, response->seed);
                if (GlobalDataManager* global = Global()) StartRoutine(ConnectExistRoom(global->GetQuickRoomInfo()));
            } else {
                GotoEndingRoom(*response);
            }
        }
        if (onComplete) onComplete(response);
    }));
}

void PvpRequestManager::LoadEndingRoom() {
    RequestBattleMatchingDigest([](std::shared_ptr<BattleMatchingDigestResponse> response) {
        if (!response || response->HasError()) return;
        // A room is unexpected here, yet it is only logged: the result is opened all the same.
        if (response->quickRoom) Engine::Log::Error("response.QuickRoom is not null.");
        GotoEndingRoom(*response);
    });
}

// The match scene reads no result from its parameter, so the side, the modes and the in-game data
// are set here before the jump.
void PvpRequestManager::GotoEndingRoom(const BattleMatchingDigestResponse& response) {
    FileManager::SetStartMode(response.isHome ? StartMode::Home : StartMode::Away);
    FileManager::SetMainMode(MainGameMode::Pvp);
    FileManager::SetIngameMode(InGameMode::Normal);
    if (GlobalDataManager* global = Global()) {
        global->SetupInGameData(response.isHome ? StartMode::Home : StartMode::Away);
        global->SetShowCabinets(true);
    }
    JumpToEndedOrRunningMatch();
}

// A room that is null or no longer matching skips the connection and goes straight to the match
// scene. Otherwise the jump waits until the relay can send.
Routine PvpRequestManager::ConnectExistRoom(std::shared_ptr<QuickRoomInfo> quickRoomInfo) {
    if (quickRoomInfo && quickRoomInfo->IsPvpMatching()) {
        const Ref<PvpManager> manager = PvpManager::I();
        if (!manager || !manager->Connect()) {
            if (manager) manager->EndMatching();
            co_return;
        }
        // A rejoin that the relay does not take within the connection limit ends the matching with the connection
        // error, rather than waiting for ever.
        float waited = 0;
        // IsValid is asked again on each pass, since the manager may go away between two frames.
        while (!(RealtimeManager::IsValid() && RealtimeManager::I()->EnableSend())) {
            if (waited >= kRejoinTimeOut) {
                PvpDirector::Force(PvpState::ConnectionTimeOut);
                co_return;
            }
            co_await NextFrame();
            waited += Time::Delta();
        }
    }
    if (const Ref<PvpManager> manager = PvpManager::I()) {
        // False marks the match as a continued one, not a new game.
        manager->SetupInGame(false);
        manager->OnlineRoomMatchPacket().Entrance = true;
    }
    if (GlobalDataManager* global = Global()) global->SetShowCabinets(true);
    JumpToEndedOrRunningMatch();
}

// The pairs for types 1 and 2 mirror each other: (1, 2) and (2, 1). Any other type but 3 is logged
// and leaves the ids as they were.
void PvpRequestManager::SetupServerConnect(const QuickRoomInfo& quickRoomInfo) {
    switch (quickRoomInfo.type) {
        case 1: InGameNet::SetPeerIds(1, 2); return;
        case 2: InGameNet::SetPeerIds(2, 1); return;
        case 3: {
            const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
            // Until the Practice tutorial has ended, a room of type 3 sets no ids at all.
            if (tutorial && tutorial->IsTutorialEnd(TutorialId::Practice)) InGameNet::SetPeerIds(2, 1);
            return;
        }
        default: Engine::Log::Error(Format("undefined quickRoomInfo.type = {0}", static_cast<int>(quickRoomInfo.type)));
    }
}

}  // namespace Korvex
