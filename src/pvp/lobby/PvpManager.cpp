/*
 * Does the lobby's work that outlives a single state: it holds the player's own match packet,
 * opens and closes the relay link, turns the room into stored match settings, runs the countdown
 * and leads back home. PvpDirector's states call it in order, with Connect first, then SendOwnBody
 * for the entrance and ready flags, then CountDown, and SetupInGame just before the match opens.
 * Callers change flags in the shared packet first and then send it whole. EndMatching is the way
 * out when matching fails.
 */
#include "src/pvp/lobby/PvpManager.h"

#include "src/core/scene/HomeSceneParam.h"
#include "src/data/records/QuickRoomInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/game/scene/GameScene.h"
#include "src/game/scene/System.h"
#include "src/match/flow/scene/NormalGameScene.h"
#include "src/net/api/battle/HomeNetworkManager.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/RealtimeManager.h"
#include "src/pvp/lobby/LobbyHome.h"
#include "src/pvp/lobby/PvpRequestManager.h"
#include "src/pvp/lobby/PvpUIManager.h"
#include "src/pvp/lobby/UIPvpMain.h"
#include "src/pvp/net/PvpNetworkManager.h"

namespace Korvex {

REGISTER(PvpManager)
REGISTER(PvpManager::EffectTemplate)

namespace {

/// The effect of a club's family, the first club's for a value that is no club.
PvpEffectType ClubEffect(int family, Baseball::Team team) {
    const int club = static_cast<int>(team);
    // With family 10200, club 5 gives 10205, while 0 or 13 falls back to 10201.
    return static_cast<PvpEffectType>(family + (club >= 1 && club <= 12 ? club : 1));
}

std::shared_ptr<QuickRoomInfo> Room() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? global->GetQuickRoomInfo() : nullptr;
}

bool IsFriendRoom() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global && global->isFriendRoom();
}

}  // namespace

void PvpManager::Initialize() {
    m_effectMapping = std::make_unique<SceneObjectMapping<EffectType, EffectTemplate>>(m_effectTemplates);
}

void PvpManager::OnDestroyed() {
    m_effectTemplates.clear();
    if (m_effectMapping) m_effectMapping->Dispose();
    // Once this is empty, CreateMatchingEffect returns null instead of using a disposed mapping.
    m_effectMapping.reset();
    SingletonComponent::OnDestroyed();
}

// Clears what the last match left behind. Without a create request the player counts as the guest
// of a friend room, so a host must set the request after this call.
void PvpManager::Reset() {
    m_IsTutorial = false;
    m_CreateRoomRequest = nullptr;
    m_OnlineRoomMatchPacket = {};
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Clearing the packet also wiped the user id. It is filled in again because a friend's client
    // reads it to know whose deck to fetch.
    if (global && global->User()) m_OnlineRoomMatchPacket.UserId = global->User()->id;
}

void PvpManager::SetCreateRoomRequest(std::shared_ptr<BattleCreateRoomRequest> request) {
    m_CreateRoomRequest = std::move(request);
}

// The matching state sends this same request object on each poll, so the number goes out with the
// next one. Without a request the call does nothing.
void PvpManager::SetFriendQuickRoomId(uint32_t roomNumber) {
    if (m_CreateRoomRequest) m_CreateRoomRequest->roomNumber = roomNumber;
}

// Returns false when there is no relay manager or no room, and the Connect state then ends the
// matching. Any earlier link is closed first.
bool PvpManager::Connect() {
    if (!RealtimeManager::IsValid()) return false;
    ForceDisconnect();
    m_OnlineRoomMatchPacket.Entrance = false;
    // The peer's flag is cleared along with our own; if it were still true, the Receive state
    // would move on before the new peer had entered.
    OnlineMatchingNet::OnlineRoomMatchPacket().Entrance = false;
    const std::shared_ptr<QuickRoomInfo> room = Room();
    if (!room) return false;
    PvpRequestManager::SetupServerConnect(*room);
    return RealtimeManager::I()->Connect(room->NodeHost, room->quickRoomId, InGameNet::FromId(), room->sessionKey,
                                         room->cipherKey, room->hmacKey);
}

void PvpManager::SendOwnBody(bool promise, std::function<void(uint32_t)> onAck) {
    const Ref<RealtimeManager> realtime = RealtimeManager::I();
    if (!realtime) return;
    // Sends the packet as it stands now, so flags must be set before the call.
    const Network::OnlineRoomMatch body = m_OnlineRoomMatchPacket;
    RealtimeManager::AckCallback ack;
    if (onAck) ack = [onAck](const Network::Ack& received) { onAck(received.Count); };
    realtime->Send(body, InGameNet::ToId(), promise, std::move(ack));
}

void PvpManager::ForceDisconnect() {
    const Ref<RealtimeManager> realtime = RealtimeManager::I();
    if (!realtime || !realtime->Active()) return;
    // The answer is ignored, since the link is closed right away whatever the server says.
    PvpRequestManager::BattleMatchingCancelRequest([](bool, std::shared_ptr<QuickRoomModel>) {});
    Disconnect();
}

void PvpManager::Disconnect() {
    m_OnlineRoomMatchPacket.Entrance = false;
    const Ref<RealtimeManager> realtime = RealtimeManager::I();
    if (!realtime) return;
    // The packet goes out before the close, with the entrance flag already cleared, so that the
    // peer can see that this player has left.
    if (realtime->EnableSend()) SendOwnBody(true, [](uint32_t) {});
    if (realtime->Active()) realtime->Close(Network::RealtimeCode::FORCE);
}

// Reports the lost match to the server and ends the matching after the answer, whether it was a
// success or not. Disconnect, by contrast, only closes the link and stays in the lobby.
void PvpManager::DisConnected() {
    PvpRequestManager::BattleMatchingCancelRequest([](bool, std::shared_ptr<QuickRoomModel>) {
        if (PvpManager::IsValid()) PvpManager::I()->EndMatching();
    });
}

void PvpManager::EndMatching() {
    m_OnlineRoomMatchPacket.Entrance = false;
    const Ref<RealtimeManager> realtime = RealtimeManager::I();
    if (realtime && realtime->EnableSend()) {
        SendOwnBody(true, [](uint32_t) {});
        realtime->Close(Network::RealtimeCode::CLIENT_TIMEOUT);
    }
    if (const Ref<HomeNetworkManager> home = HomeNetworkManager::I()) {
        // Home is reopened only after the digest check; its other outcome jumps to the title. With
        // no home network manager the check is skipped.
        home->RequestBattleCheckDigest(Bind(this, [this] { ReturnToHome(); }), [] { System::ForceJumpToTitle(); });
    } else {
        ReturnToHome();
    }
}

void PvpManager::ReturnToHome() {
    std::shared_ptr<HomeSceneParam> param;
    // Outside friend rooms home is told to open on its main state. A friend room passes a null
    // parameter.
    if (!IsFriendRoom()) {
        param = std::make_shared<HomeSceneParam>();
        param->toState = HomeDirectorState::Main;
    }
    if (const Ref<PvpUIManager> ui = PvpUIManager::I()) ui->StopOwnSide();
    // Home's cameras were stopped while the lobby covered them, so they are turned on again before
    // the scene is given back.
    LobbyHome::UncoverHome();
    if (const Ref<GameScene> scene = GameScene::I()) scene->RequestReturnAddScene(param, true);
}

void PvpManager::SetupRoom(const QuickRoomModel& quickRoom) {
    // The room must be stored first, because the overload called next reads its id from the global
    // data.
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) global->SetQuickRoomData(quickRoom);
    SetupRoom();
}

void PvpManager::SetupRoom() {
    const Ref<PvpUIManager> ui = PvpUIManager::I();
    const std::shared_ptr<QuickRoomInfo> room = Room();
    if (ui && ui->UiPvpMain() && room) ui->UiPvpMain()->SetRoomId(room->quickRoomId);
}

// For types 1 and 3, battingFirst 1 means away; for type 2 the same value means home. SetupInGame
// chooses the start mode by the same rule, so change both together.
bool PvpManager::IsMyTeamAway() const {
    const std::shared_ptr<QuickRoomInfo> room = Room();
    if (!room) return false;
    if (room->type == 1 || room->type == 3) return room->battingFirst == 1;
    if (room->type == 2) return room->battingFirst != 1;
    return false;
}

void PvpManager::SetupInGame(bool isNewGame) {
    const std::shared_ptr<QuickRoomInfo> room = Room();
    if (!room) return;
    FileManager::SetStageNo(static_cast<FieldType>(room->stadiumId));
    FileManager::SetSkyType(static_cast<SkyType>(room->skyType));
    // With false, the start mode already stored is kept and the in-game data is not set up again.
    if (isNewGame) {
        if (room->type == 1 || room->type == 3) {
            FileManager::SetStartMode(room->battingFirst != 1 ? StartMode::Home : StartMode::Away);
        } else if (room->type == 2) {
            FileManager::SetStartMode(room->battingFirst == 1 ? StartMode::Home : StartMode::Away);
        }
        if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
            // Must follow the choice above, because it reads the stored start mode back.
            global->SetupInGameData(FileManager::GetStartMode());
        }
    }
    FileManager::SetMainMode(room->IsPvpMatching() ? MainGameMode::Pvp : MainGameMode::Cpu);
    // Only friend rooms choose their own game mode; every other room plays the normal one.
    FileManager::SetIngameMode(IsFriendRoom() ? static_cast<InGameMode>(room->gameMode) : InGameMode::Normal);
    if (room->IsCpuMatching() && m_IsTutorial) FileManager::SetInning(1);
}

void PvpManager::CountDown(int seconds, Action onComplete) {
    StartRoutine(CountDownRoutine(seconds, std::move(onComplete)));
}

Routine PvpManager::CountDownRoutine(int seconds, Action onComplete) {
    if (const Ref<PvpUIManager> ui = PvpUIManager::I()) ui->StartCountDown();
    // For 3 seconds this shows 3, 2 and 1, each for a second. The UI is fetched anew each time
    // because it may vanish during a wait.
    for (int i = 0; i < seconds; ++i) {
        if (const Ref<PvpUIManager> ui = PvpUIManager::I()) ui->SetCount(seconds - i);
        co_await Seconds(1);
    }
    if (const Ref<PvpUIManager> ui = PvpUIManager::I()) {
        ui->PlaySwishEffect(onComplete);
    } else if (onComplete) {
        // Without a UI there is no effect to carry the callback, so it runs here; otherwise the
        // Finish state would never leave its countdown.
        onComplete();
    }
}

Ref<SceneObject> PvpManager::CreateMatchingEffect(Baseball::Team team, Ref<SceneObject> parent) {
    if (!m_effectMapping) return nullptr;
    return m_effectMapping->Instantiate(ClubEffect(10200, team), {.parent = parent});
}

}  // namespace Korvex
