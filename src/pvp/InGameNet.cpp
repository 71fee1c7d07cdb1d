#include "src/pvp/InGameNet.h"

#include "src/core/director/DirectorBase.h"
#include "src/core/scene/AppSceneManager.h"
#include "src/core/scene/GameScene.h"
#include "src/core/time/TimeManager.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/teams/InGameCharacterManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/pvp/NetGameState.h"
#include "src/pvp/NetUmpire.h"
#include "src/pvp/RealtimeNet.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(InGameNet)

namespace {

std::shared_ptr<InGameSettings> Settings() {
    return InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
}

}  // namespace

InGameNet::InGameNet() = default;
InGameNet::~InGameNet() = default;

bool InGameNet::IsOnline() {
    const Ref<RealtimeManager> realtime = RealtimeManager::I();
    return realtime && realtime->Active();
}

bool InGameNet::IsStandAlone() {
    const std::shared_ptr<InGameSettings> settings = Settings();
    const bool realtimeMatch = settings && (settings->PVPMode == NormalGameScene::PvpMode::Pvp ||
                                            settings->PVPMode == NormalGameScene::PvpMode::Friend);
    return !realtimeMatch || !IsOnline() || IsTargetDisconnected();
}

bool InGameNet::IsPriorityOrder() {
    return InGameScoreManager::IsValid() && !InGameScoreManager::I()->IsMyTeamAttack();
}

bool InGameNet::IsNotConnect() {
    const std::shared_ptr<InGameSettings> settings = Settings();
    const bool computer =
        settings && (settings->MainGameMode == MainGameMode::Career || settings->MainGameMode == MainGameMode::Solo);
    return computer || IsTargetDisconnected();
}

void InGameNet::SetWaitingPitchingAndBatting(bool value) {
    if (!IsValid()) return;
    InGameNet& self = *I();
    if (self.m_IsWaitingPitchingAndBatting == value) return;
    self.m_IsWaitingPitchingAndBatting = value;
    const Ref<TimeManager> clock = TimeManager::I();
    const Ref<UIManager> ui = UIManager::I();
    if (value) {
        if (clock) clock->TemporaryChangeTimeScale(0);
        if (ui) ui->ShowConnectingScreen();
    } else {
        if (clock) clock->RevertTimeScale();
        if (ui) ui->HideConnectingScreen();
    }
}

void InGameNet::ClearStatus() {
    if (!IsValid()) return;
    SetWaitingPitchingAndBatting(false);
    I()->m_ReceivedMap.clear();
    I()->StopAllRoutines();
}

bool InGameNet::IsReceived(Network::PacketType type) {
    if (!IsValid()) return false;
    const auto found = I()->m_ReceivedMap.find(static_cast<uint8_t>(type));
    return found != I()->m_ReceivedMap.end() && found->second;
}

uint32_t InGameNet::LastReceiversNum() {
    const Ref<RealtimeNet> net = Net();
    return net ? net->LastReceiverNum() : 0;
}

NetGameState* InGameNet::GameState() {
    return IsValid() ? I()->m_GameState.get() : nullptr;
}

Ref<RealtimeNet> InGameNet::Net() {
    return IsValid() ? I()->m_NetIf : nullptr;
}

void InGameNet::Initialize() {
    m_NetIf = Object().GetComponent<RealtimeNet>();
    if (m_NetIf) m_NetIf->SetSender(Ref<SceneObject>(&Object()));
    m_IsTargetDisconnected = false;
    m_GameState = std::make_unique<NetGameState>(m_NetIf);
    if (const Ref<RealtimeManager> realtime = RealtimeManager::I()) realtime->Subscribe(this);
}

void InGameNet::OnDestroyed() {
    if (RealtimeManager::IsValid()) RealtimeManager::I()->Unsubscribe(this);
    SingletonComponent<InGameNet>::OnDestroyed();
}

void InGameNet::OnReceive(Network::PacketType type, const Network::IPacketData& packet) {
    m_ReceivedMap[static_cast<uint8_t>(type)] = true;
    using Network::PacketType;
    switch (type) {
        case PacketType::SYNCHRONIZE_SCENE:
            m_GameState->ReceiveSynchronize(static_cast<const Network::SynchronizeScene&>(packet));
            return;
        case PacketType::REALTIME_BATTLE_PARTICIPANT:
            m_GameState->ReceiveParticipant(static_cast<const Network::RealtimeBattleParticipant&>(packet));
            return;
        case PacketType::GIVE_UP: m_GameState->ReceiveGiveUp(static_cast<const Network::GiveUp&>(packet)); return;
        case PacketType::MATCH_STATUS:
            m_GameState->ReceiveMatchStatus(static_cast<const Network::MatchStatus&>(packet));
            return;
        case PacketType::LAST_BATTING_RECORD:
            m_GameState->ReceiveLastBattingRecord(static_cast<const Network::LastBattingRecord&>(packet));
            return;
        case PacketType::PREPITCH:
        case PacketType::PITCH:
        case PacketType::NOT_HIT:
        case PacketType::SWING:
        case PacketType::HIT:
        case PacketType::BUNT:
        case PacketType::SHIFT:
        case PacketType::CHAT:
        case PacketType::CALLTIME:
        case PacketType::PLAYERCHANGE:
        case PacketType::UNABLETIME:
        case PacketType::AREAATTRIBUTE:
        case PacketType::CHEERING:
        case PacketType::ACTION_RESERVE:
        case PacketType::ACTION_RESERVE_RESULT:
        case PacketType::STEAL:
            Engine::Unimplemented();  // the batting, pitching, umpire and chat handlers
            return;
        default: return;  // recorded only
    }
}

void InGameNet::OnTargetDisconnected(int code) {
    NetUmpire::EndReserveAction(NetUmpire::ActionReserveType::CALL_TIME);
    m_IsTargetDisconnected = true;
    SetWaitingPitchingAndBatting(false);
    if (const Ref<TimeManager> clock = TimeManager::I()) clock->RevertTimeScale();
    const std::shared_ptr<InGameSettings> settings = Settings();
    if (settings) settings->StealMode = false;
    m_GameState->ClearWaitingAll();
    const NormalGameScene::PvpMode mode = settings ? settings->PVPMode : NormalGameScene::PvpMode::None;
    if (mode == NormalGameScene::PvpMode::Pvp) {
        Engine::Unimplemented();  // the opponent-status panel and the chat button told that the computer plays
        if (const Ref<InGameDigestManager> digest = InGameDigestManager::I())
            digest->SetOpponentControlType(UserControlType::None);
        if (InGameManager::IsValid()) InGameUtility::UpdateCpuLevel(InGameManager::I()->UserControlType());
        const bool ballInPlay = InGameFieldManager::IsValid() && InGameFieldManager::I()->IsExistBall();
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        if (ballInPlay || !characters) return;
        using Control = GameCharacterController::ControlState;
        const bool prePitch = IsReceived(Network::PacketType::PREPITCH);
        const Ref<GameCharacterController> pitcher = characters->CurrentPitcherController();
        const Ref<GameCharacterController> batter = characters->CurrentBatterController();
        if (!prePitch && pitcher && pitcher->IsReplayControl()) pitcher->ChangeControlState(Control::AI);
        if (prePitch && !IsReceived(Network::PacketType::PITCH)) {
            if (const Ref<PitcherControllerSkelton> own = pitcher.As<PitcherControllerSkelton>()) own->Disconnected();
        }
        if (!prePitch && batter && batter->IsReplayControl()) batter->ChangeControlState(Control::AI);
        return;
    }
    if (const Ref<RealtimeManager> realtime = RealtimeManager::I(); realtime && realtime->Active())
        realtime->Close(code);
    const Ref<NormalGameManager> manager = NormalGameManager::I();
    if (mode == NormalGameScene::PvpMode::Friend) {
        if (InGameScoreManager::IsValid() && InGameScoreManager::I()->IsGameSet()) return;
        const Ref<GameScene> scene = GameScene::I();
        const Ref<DirectorBase> director = scene ? scene->SceneDirector() : nullptr;
        if (!director || !director->Object().ActiveInHierarchy() || !director->IsEnabled()) {
            if (const Ref<AppSceneManager> scenes = AppSceneManager::I()) scenes->JumpScene(GameSceneType::HomeLeague);
            return;
        }
    }
    if (manager) manager->JumpGiveupWin();
}

void InGameNet::OnDisconnected() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->Hide();
    if (const Ref<UIManager> ui = UIManager::I()) ui->HideConnectingScreen();
    if (const Ref<TimeManager> clock = TimeManager::I()) clock->RevertTimeScale();
    NetUmpire::EndReserveAction(NetUmpire::ActionReserveType::CALL_TIME);
    if (const Ref<AppNetworkManager> network = AppNetworkManager::I()) network->DisableResponseCallbacks();
}

void InGameNet::AcceptToParticipate(Action onReceive) {
    m_IsTargetDisconnected = false;
    m_GameState->SendParticipant(NetGameState::ParticipantStatus::AcceptToParticipate, std::move(onReceive));
}

void InGameNet::GiveUpBeforeParticipant() {
    m_IsTargetDisconnected = false;
    m_GameState->SendParticipant(NetGameState::ParticipantStatus::GiveUp, [] {
        if (const Ref<NormalGameManager> manager = NormalGameManager::I()) manager->JumpGiveupLose();
    });
}

}  // namespace Korvex
