/*
 * Connects the match on this client with its peer over the realtime connection. Two static
 * initialisers fill the hook tables through which the match asks about the connection and sends
 * its own actions. In the other direction OnReceive drops packets from the wrong side, notes the
 * type in m_ReceivedMap and passes the data to the pitcher, batter, umpire, chat or game state
 * code. Swings and hits go through routines that hold them back until the local pitch has come as
 * far. Initialize has to run first, since it creates the m_GameState that OnReceive uses.
 */
#include "src/pvp/InGameNet.h"

#include "src/core/time/TimeManager.h"
#include "src/game/director/DirectorBase.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/game/scene/GameScene.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/online/MatchNet.h"
#include "src/match/online/MatchPeer.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/pvp/NetBatter.h"
#include "src/pvp/NetChat.h"
#include "src/pvp/NetGameState.h"
#include "src/pvp/NetPitcher.h"
#include "src/pvp/NetUmpire.h"
#include "src/pvp/RealtimeManager.h"
#include "src/pvp/RealtimeNet.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(InGameNet)

// The match asks its questions of the network play through these hooks.
[[maybe_unused]] static const bool kAnswersTheMatch = [] {
    // The lambda runs during static initialisation; the constant exists only to make that happen,
    // and its value is not read.
    MatchNet::Hooks& hooks = MatchNet::Install();
    hooks.isOnline = &InGameNet::IsOnline;
    hooks.isStandAlone = &InGameNet::IsStandAlone;
    hooks.isPriorityOrder = &InGameNet::IsPriorityOrder;
    hooks.isNotConnect = &InGameNet::IsNotConnect;
    hooks.isTargetDisconnected = &InGameNet::IsTargetDisconnected;
    hooks.isReferee = [] { return RealtimeManager::IsValid() && RealtimeManager::I()->IsRefereeing(); };
    hooks.isWaitingPitchingAndBatting = &InGameNet::IsWaitingPitchingAndBatting;
    hooks.setWaitingPitchingAndBatting = &InGameNet::SetWaitingPitchingAndBatting;
    hooks.clearStatus = &InGameNet::ClearStatus;
    hooks.isPrePitchReceived = [] { return InGameNet::IsReceived(Network::PacketType::PREPITCH); };
    hooks.isStealReceived = [] { return InGameNet::IsReceived(Network::PacketType::STEAL); };
    hooks.lastReceiversNum = &InGameNet::LastReceiversNum;
    // Gives null while there is no valid instance, whereas findHub below asks I() without testing
    // first. The relay and findRelay pair differ in the same way.
    hooks.hub = [] { return InGameNet::IsValid() ? static_cast<IMatchHub*>(InGameNet::I().Get()) : nullptr; };
    hooks.findHub = [] { return static_cast<IMatchHub*>(InGameNet::I().Get()); };
    hooks.sync = [] { return static_cast<IMatchSync*>(InGameNet::GameState()); };
    hooks.relay = [] {
        return RealtimeManager::IsValid() ? static_cast<IMatchRelay*>(RealtimeManager::I().Get()) : nullptr;
    };
    hooks.findRelay = [] { return static_cast<IMatchRelay*>(RealtimeManager::I().Get()); };
    return true;
}();

// The match tells the peer what happens on this client through these hooks.
[[maybe_unused]] static const bool kSendsForTheMatch = [] {
    MatchPeer::Hooks& hooks = MatchPeer::Install();
    hooks.sendBuntSwitch = &NetBatter::SendBuntSwitch;
    hooks.sendSwing = &NetBatter::SendSwing;
    hooks.sendHit = &NetBatter::SendHit;
    hooks.alignLeadAtContact = &NetBatter::AlignLeadAtContact;
    hooks.sendDeltaStrikezoneAreaAttribute = &NetBatter::SendDeltaStrikezoneAreaAttribute;
    hooks.sendStealMode = &NetBatter::SendStealMode;
    hooks.sendNotHit = &NetBatter::SendNotHit;
    hooks.applyNotHitParameter = &NetBatter::ApplyNotHitParameter;
    hooks.sendPrePitch = &NetPitcher::SendPrePitch;
    hooks.sendPitch = &NetPitcher::SendPitch;
    hooks.isUnableTime = &NetUmpire::IsUnableTime;
    hooks.setIsUnableTime = &NetUmpire::SetIsUnableTime;
    hooks.sendUnableTimeSignal = &NetUmpire::SendUnableTimeSignal;
    hooks.startCallTimeReserve = [] { NetUmpire::StartReserveAction(NetUmpire::ActionReserveType::CALL_TIME); };
    hooks.endCallTimeReserve = [] { NetUmpire::EndReserveAction(NetUmpire::ActionReserveType::CALL_TIME); };
    // Wraps the reserve in the packet type that NetUmpire sends, with the action fixed to
    // CALL_TIME, so the match needs to know neither.
    hooks.sendCallTimeReserve = [](bool isMaster, bool isVsCom, Callback<void(bool)> onResult) {
        Network::ActionReserve reserve;
        reserve.ActionType = NetUmpire::ActionReserveType::CALL_TIME;
        NetUmpire::SendActionReserve(reserve, isMaster, isVsCom, std::move(onResult));
    };
    hooks.sendCallTime = &NetUmpire::SendCallTime;
    hooks.sendPlayerChange = &NetUmpire::SendPlayerChange;
    hooks.sendChatMessage = &NetChat::SendChatMessage;
    return true;
}();

namespace {

// Null while no game manager exists, so each caller has to test it.
std::shared_ptr<InGameSettings> Settings() {
    return InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
}

}  // namespace

InGameNet::InGameNet() = default;
InGameNet::~InGameNet() = default;

// False both when there is no realtime manager and when there is one that is not active.
bool InGameNet::IsOnline() {
    const Ref<RealtimeManager> realtime = RealtimeManager::I();
    return realtime && realtime->Active();
}

// False only if the mode is Pvp or Friend, the connection is active and the peer is still there. A
// Friend match therefore turns from false to true when its peer drops out, and missing settings
// count as standing alone.
bool InGameNet::IsStandAlone() {
    const std::shared_ptr<InGameSettings> settings = Settings();
    const bool realtimeMatch = settings && (settings->PVPMode == NormalGameScene::PvpMode::Pvp ||
                                            settings->PVPMode == NormalGameScene::PvpMode::Friend);
    return !realtimeMatch || !IsOnline() || IsTargetDisconnected();
}

// The fielding side has priority; without a score manager the answer is false.
bool InGameNet::IsPriorityOrder() {
    return InGameScoreManager::IsValid() && !InGameScoreManager::I()->IsMyTeamAttack();
}

// Unlike IsStandAlone this does not look at the connection itself: Career and Solo count as not
// connected in any case, other modes only once the peer is gone.
bool InGameNet::IsNotConnect() {
    const std::shared_ptr<InGameSettings> settings = Settings();
    const bool computer =
        settings && (settings->MainGameMode == MainGameMode::Career || settings->MainGameMode == MainGameMode::Solo);
    return computer || IsTargetDisconnected();
}

void InGameNet::SetWaitingPitchingAndBatting(bool value) {
    if (!IsValid()) return;
    InGameNet& self = *I();
    // Acts on changes only, so the time scale is replaced once and reverted once for each wait,
    // however often the same value is set.
    if (self.m_IsWaitingPitchingAndBatting == value) return;
    self.m_IsWaitingPitchingAndBatting = value;
    const Ref<TimeManager> clock = TimeManager::I();
    const Ref<UIManager> ui = UIManager::I();
    if (value) {
        // Holds the game still behind the connecting screen until the wait is lifted.
        if (clock) clock->TemporaryChangeTimeScale(0);
        if (ui) ui->ShowConnectingScreen();
    } else {
        if (clock) clock->RevertTimeScale();
        if (ui) ui->HideConnectingScreen();
    }
}

// Lifts the wait first, so that the time scale and the screen are restored, then forgets the
// received types. Stopping the routines drops a swing or hit still waiting for its moment, which
// would otherwise act on a later pitch.
void InGameNet::ClearStatus() {
    if (!IsValid()) return;
    SetWaitingPitchingAndBatting(false);
    I()->m_ReceivedMap.clear();
    I()->StopAllRoutines();
}

// Tells whether a packet of the type has been accepted since the last ClearStatus; one dropped as
// the wrong side's does not count.
bool InGameNet::IsReceived(Network::PacketType type) {
    if (!IsValid()) return false;
    const auto found = I()->m_ReceivedMap.find(static_cast<uint8_t>(type));
    return found != I()->m_ReceivedMap.end() && found->second;
}

// Zero when there is no network component to ask.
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

// The order matters: the game state is built on m_NetIf, and subscribing comes last so that no
// packet arrives before m_GameState exists.
void InGameNet::Initialize() {
    m_NetIf = Object().GetComponent<RealtimeNet>();
    if (m_NetIf) m_NetIf->SetSender(Ref<SceneObject>(&Object()));
    m_IsTargetDisconnected = false;
    m_GameState = std::make_unique<NetGameState>(m_NetIf);
    if (const Ref<RealtimeManager> realtime = RealtimeManager::I()) realtime->Subscribe(this);
}

void InGameNet::OnDestroyed() {
    // The realtime manager may have gone first when things are torn down, hence the test before
    // unsubscribing.
    if (RealtimeManager::IsValid()) RealtimeManager::I()->Unsubscribe(this);
    SingletonComponent<InGameNet>::OnDestroyed();
}

namespace {

/// The side of a pitch whose client sends a packet of the type: the batting side its batter's and runners' part, the
/// fielding side its pitcher's; none for what either sends.
enum class PitchPart { Either, Batting, Fielding };

PitchPart PartOf(Network::PacketType type) {
    using Network::PacketType;
    switch (type) {
        case PacketType::AREAATTRIBUTE:
        case PacketType::BUNT:
        case PacketType::STEAL:
        case PacketType::SWING:
        case PacketType::HIT:
        case PacketType::NOT_HIT: return PitchPart::Batting;
        case PacketType::UNABLETIME:
        case PacketType::PREPITCH:
        case PacketType::PITCH:
        case PacketType::SHIFT: return PitchPart::Fielding;
        // A type not listed above, such as CHAT or CALLTIME, is accepted from both sides; a new
        // packet type that belongs to one side must be added to its group.
        default: return PitchPart::Either;
    }
}

/// Whether the sender of a packet plays the part of the pitch that the packet's type is of: the peer, or for a
/// referee the member who sent it (the host's phase is its own). A packet of the other side's part is none of the
/// match: the client that plays that part makes it itself.
bool SentByItsSide(Network::PacketType type) {
    const PitchPart part = PartOf(type);
    // Without a game manager there is no phase to compare with, so the packet is let through.
    if (part == PitchPart::Either || !InGameManager::IsValid()) return true;
    const bool localBats = InGameManager::IsBattingPhase();
    // Between the two phases neither side is known to bat, and nothing is dropped.
    if (!localBats && !InGameManager::IsPitchingPhase()) return true;
    // In an ordinary match the sender is the peer, who bats when this client does not.
    bool senderBats = !localBats;
    // A referee hears both members, so the sender's number decides: member 1 shares the local
    // phase and member 2 has the opposite one. If the local phase is batting, a PITCH from member
    // 2 gives senderBats false and passes, while a SWING from member 2 is dropped.
    if (MatchNet::IsReferee()) {
        const Ref<RealtimeManager> realtime = RealtimeManager::I();
        const uint8_t sender = realtime ? realtime->TapeSender() : uint8_t{0};
        // Any other number, including the 0 used when there is no manager, cannot be assigned to a
        // side and is accepted.
        if (sender != 1 && sender != 2) return true;
        senderBats = (sender == 1) == localBats;
    }
    return senderBats == (part == PitchPart::Batting);
}

}  // namespace

void InGameNet::OnReceive(Network::PacketType type, const Network::IPacketData& packet) {
    // Checked before the type is recorded, so that a dropped packet does not make IsReceived true.
    if (!SentByItsSide(type)) {
        Engine::Log::Warning(Engine::Format("[Realtime:g]A {0} of the other side's part of the pitch is dropped",
                                            Engine::EnumName(type)));
        return;
    }
    // Recorded before the handler runs, so code reached from the handler already sees the packet
    // as received.
    m_ReceivedMap[static_cast<uint8_t>(type)] = true;
    using Network::PacketType;
    // The type alone decides the class that the data is cast to, and the cast is not checked at
    // run time; sender and receiver must agree on each pairing.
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
        case PacketType::PREPITCH: NetPitcher::ReceivePrePitch(static_cast<const Network::PrePitch&>(packet)); return;
        case PacketType::PITCH: NetPitcher::ReceivePitch(static_cast<const Network::Pitch&>(packet)); return;
        case PacketType::SHIFT: NetPitcher::ReceiveShift(static_cast<const Network::Shift&>(packet)); return;
        case PacketType::NOT_HIT: NetBatter::ReceiveNotHit(static_cast<const Network::NotHit&>(packet)); return;
        case PacketType::SWING: OnReceiveSwing(static_cast<const Network::Swing&>(packet)); return;
        case PacketType::HIT: OnReceiveHit(static_cast<const Network::Hit&>(packet)); return;
        case PacketType::BUNT: NetBatter::ReceiveBunt(static_cast<const Network::Bunt&>(packet)); return;
        case PacketType::STEAL: NetBatter::ReceiveSteal(static_cast<const Network::Steal&>(packet)); return;
        case PacketType::AREAATTRIBUTE:
            NetBatter::RecieveDeltaStrikezoneAreaAttribute(static_cast<const Network::StrikezoneArea&>(packet));
            return;
        case PacketType::CHEERING: NetBatter::ReceiveCheering(static_cast<const Network::Cheering&>(packet)); return;
        case PacketType::CHAT: NetChat::ReceiveChatMessage(static_cast<const Network::Chat&>(packet)); return;
        case PacketType::CALLTIME: NetUmpire::RecieveCallTime(static_cast<const Network::CallTime&>(packet)); return;
        case PacketType::PLAYERCHANGE:
            NetUmpire::RecievePlayerChange(static_cast<const Network::PlayerChange&>(packet));
            return;
        case PacketType::UNABLETIME:
            NetUmpire::RecieveUnableTimeSignal(static_cast<const Network::UnableTimeSignal&>(packet));
            return;
        case PacketType::ACTION_RESERVE:
            // Priority and connection are read when the packet arrives and passed along, so the
            // umpire code works with the state of that moment.
            NetUmpire::ReceiveActionReserve(static_cast<const Network::ActionReserve&>(packet), IsPriorityOrder(),
                                            IsNotConnect());
            return;
        case PacketType::ACTION_RESERVE_RESULT:
            NetUmpire::ReceiveActionReserveResult(static_cast<const Network::ActionReserveResult&>(packet),
                                                  IsPriorityOrder(), IsNotConnect());
            return;
        default: return;  // recorded only
    }
}

void InGameNet::OnReceiveSwing(const Network::Swing& swing) {
    StartRoutine(ReplaySwing(swing));
}

void InGameNet::OnReceiveHit(const Network::Hit& hit) {
    StartRoutine(ReplayHit(hit));
}

// Tells a waiting replay whether to go on. For a target of 0.6 a progress of 0.4 gives false and
// 0.62 gives true.
bool InGameNet::HasPitchReached(float target) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<PitcherControllerSkelton> pitcher =
        characters ? characters->CurrentPitcherController().As<PitcherControllerSkelton>() : nullptr;
    // While the pitcher is still in the action before the pitch, the local pitch counts as not
    // reached, whatever progress the shot manager reports.
    if (pitcher && pitcher->IsPlayingPrePitchingAction()) return false;
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    // Without a shot manager there is no progress to wait for, so the replay is let go rather than
    // held forever.
    return !shots || shots->PitchProgress() >= target;
}

// Takes the packet by value, because the routine may be suspended for many frames after OnReceive
// has returned and its reference is no longer valid. A PitchProgress of 1 or more is replayed
// without waiting.
Engine::Routine InGameNet::ReplaySwing(Network::Swing swing) {
    // The swing acts where the batting client made it: not before the local pitch has come as far.
    if (swing.PitchProgress < 1.0F) {
        while (!HasPitchReached(swing.PitchProgress)) co_await Engine::NextFrame{};
    }
    NetBatter::ReceiveSwing(swing);
}

// Holds its own copy of the packet for the same reason as ReplaySwing, but lets at least one frame
// pass before it acts.
Engine::Routine InGameNet::ReplayHit(Network::Hit hit) {
    co_await Engine::NextFrame{};
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->ReceiveHit();
    // Must come before the loop below: the wait sets the time scale to 0, and with the game held
    // still the local pitch could not be relied on to reach the target.
    SetWaitingPitchingAndBatting(false);
    if (hit.PitchProgress < 1.0F) {
        while (!HasPitchReached(hit.PitchProgress)) co_await Engine::NextFrame{};
    }
    NetBatter::ReceiveHit(hit);
}

// Ends all waiting for the peer, then picks how the match goes on: Pvp is played on without the
// peer, while the other modes close the connection and normally end in a win by the opponent
// giving up.
void InGameNet::OnTargetDisconnected(int code) {
    NetUmpire::OnTargetDisconnected();
    // Set early so that IsStandAlone and IsNotConnect can already take the loss into account in
    // the calls that follow.
    m_IsTargetDisconnected = true;
    SetWaitingPitchingAndBatting(false);
    // Needed besides the call above, which does nothing if the wait was not on.
    if (const Ref<TimeManager> clock = TimeManager::I()) clock->RevertTimeScale();
    const std::shared_ptr<InGameSettings> settings = Settings();
    if (settings) settings->StealMode = false;
    m_GameState->ClearWaitingAll();
    // Missing settings count as mode None and so take the path that closes the connection.
    const NormalGameScene::PvpMode mode = settings ? settings->PVPMode : NormalGameScene::PvpMode::None;
    if (mode == NormalGameScene::PvpMode::Pvp) {
        NetGameState::ShowOpponentControl(UserControlType::None);
        if (const Ref<InGameDigestManager> digest = InGameDigestManager::I())
            digest->SetOpponentControlType(UserControlType::None);
        if (InGameManager::IsValid()) InGameUtility::UpdateCpuLevel(InGameManager::I()->UserControlType());
        const bool ballInPlay = InGameFieldManager::IsValid() && InGameFieldManager::I()->IsExistBall();
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        // With a ball on the field the characters keep their current control; only a pitch that
        // has not got that far is handed over below.
        if (ballInPlay || !characters) return;
        using Control = GameCharacterController::ControlState;
        // What has arrived decides the handover. Before PREPITCH, a pitcher or batter under replay
        // control goes to the AI. After PREPITCH but before PITCH, the pitcher is told through
        // Disconnected instead. Once both have arrived, neither is changed here.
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
        // A friend match that is already decided keeps its result, so no win is added.
        if (InGameScoreManager::IsValid() && InGameScoreManager::I()->IsGameSet()) return;
        const Ref<GameScene> scene = GameScene::I();
        const Ref<DirectorBase> director = scene ? scene->SceneDirector() : nullptr;
        // Without an active, enabled director the match is left for HomeLeague; otherwise it goes
        // on to the win below.
        if (!director || !director->Object().ActiveInHierarchy() || !director->IsEnabled()) {
            if (const Ref<AppSceneManager> scenes = AppSceneManager::I()) scenes->JumpScene(GameSceneType::HomeLeague);
            return;
        }
    }
    if (manager) manager->JumpGiveupWin();
}

// A peer that leaves is treated like one that is lost, only with the normal close code.
void InGameNet::OnOpponentLeft() {
    OnTargetDisconnected(Network::RealtimeCode::NORMAL);
}

// Clears what the match shows and restores the time scale, but leaves m_IsTargetDisconnected as it
// is: this is not about the peer.
void InGameNet::OnDisconnected() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->Hide();
    if (const Ref<UIManager> ui = UIManager::I()) ui->HideConnectingScreen();
    if (const Ref<TimeManager> clock = TimeManager::I()) clock->RevertTimeScale();
    NetUmpire::OnDisconnect();
    if (const Ref<AppNetworkManager> network = AppNetworkManager::I()) network->DisableResponseCallbacks();
}

void InGameNet::AcceptToParticipate(Action onReceive) {
    // The flag may still be set from an earlier peer, and would make IsStandAlone and IsNotConnect
    // answer as if the new one were gone.
    m_IsTargetDisconnected = false;
    m_GameState->SendParticipant(NetGameState::ParticipantStatus::AcceptToParticipate, std::move(onReceive));
}

void InGameNet::GiveUpBeforeParticipant() {
    m_IsTargetDisconnected = false;
    // The jump to the loss is made in the callback, not straight after sending, and the manager is
    // looked up only then because it may no longer exist.
    m_GameState->SendParticipant(NetGameState::ParticipantStatus::GiveUp, [] {
        if (const Ref<NormalGameManager> manager = NormalGameManager::I()) manager->JumpGiveupLose();
    });
}

}  // namespace Korvex
