#include "src/pvp/NetGameState.h"

#include <algorithm>
#include <array>

#include "engine/base/Format.h"
#include "engine/base/Reset.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/chat/UIInGameChatButton.h"
#include "src/match/hud/players/UIInGameOpponentStepInStatus.h"
#include "src/match/online/MatchNet.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/control/PlayTrace.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/net/api/NetworkManager.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/RealtimeManager.h"
#include "src/pvp/RealtimeNet.h"
#include "src/pvp/referee/RefereeTape.h"

namespace Korvex {

namespace {

/// What tests hear each view of a play with, as this client sends its own and as the other member's comes.
Engine::Resettable<std::function<void(bool)>> s_ViewWatcher;

bool IsGameSet() {
    return InGameScoreManager::IsValid() && InGameScoreManager::I()->IsGameSet();
}

/// The score book says that the game is over.
bool IsGameSetByBook() {
    return InGameScoreManager::IsValid() && InGameScoreManager::I()->CheckGameOver();
}

Network::SynchronizeScene SynchronizePacket(InGameState id, NetGameState::SynchronizeStatus status) {
    Network::SynchronizeScene packet;
    packet.StateId = static_cast<int32_t>(id);
    packet.MyStatus = static_cast<int32_t>(status);
    const UserControlType control =
        InGameManager::IsValid() ? InGameManager::I()->UserControlType() : UserControlType::Both;
    packet.ControlType = static_cast<int32_t>(control);
    return packet;
}

/// The batter of the batting order whom a status names as a runner; null for an empty base and for a player this
/// client does not know.
Ref<BatterControllerSkelton> KnownRunner(const InGameCharacterManager& characters, uint64_t playerId) {
    if (playerId == Network::MatchStatus::INVALID_RUNNER_ORDER) return nullptr;
    const Ref<BatterControllerSkelton> batter = characters.FindBatter(playerId);
    return batter && batter->MyOrder() ? batter : nullptr;
}

}  // namespace

bool NetGameState::HasHighPriorityThan(SynchronizeStatus status, SynchronizeStatus stored) {
    // A status of another value ranks as Go when it comes, and as None when it is stored.
    const auto rank = [](SynchronizeStatus value, int other) {
        return value == SynchronizeStatus::None || value == SynchronizeStatus::Wait || value == SynchronizeStatus::Go
                   ? static_cast<int>(value)
                   : other;
    };
    return rank(status, 2) >= rank(stored, 0);
}

void NetGameState::SendWait(InGameState requestedId) {
    if (!m_Net) return;
    m_Net->Send(SynchronizePacket(requestedId, SynchronizeStatus::Wait), NetFilter::Type::None, true, nullptr);
}

void NetGameState::SendGo(InGameState requestedId) {
    if (!m_Net) return;
    // The hub owns this handler, so the acknowledgement finds it through the hub.
    const Action onAck = [requestedId] {
        if (NetGameState* self = InGameNet::GameState()) self->SetStatus(requestedId, SynchronizeStatus::Go);
    };
    m_Net->Send(SynchronizePacket(requestedId, SynchronizeStatus::Go), NetFilter::Type::None, true, onAck);
}

void NetGameState::SetStatus(InGameState stateId, SynchronizeStatus status) {
    const auto found = std::find_if(m_SynchronizeCache.begin(), m_SynchronizeCache.end(),
                                    [stateId](const SynchronizeData& data) { return data.StateId == stateId; });
    if (found == m_SynchronizeCache.end()) {
        m_SynchronizeCache.push_back({stateId, status});
    } else {
        found->Status = status;
    }
}

void NetGameState::ShowOpponentControl(UserControlType control) {
    const Ref<InGameUI> ui = InGameUI::I();
    if (!ui) return;
    if (const Ref<UIInGameOpponentStepInStatus> status =
            ui->ShowUI(InGameUI::UIType::OpponentStepInStatus).As<UIInGameOpponentStepInStatus>()) {
        status->UpdateText(control);
    }
    if (const Ref<UIInGameChatButton> chat = ui->GetUI(InGameUI::UIType::ButtonChat).As<UIInGameChatButton>()) {
        chat->UpdateShow(control);
    }
}

bool NetGameState::IsBarrierState(int32_t stateId) {
    return std::ranges::find(kBarrierStates, static_cast<InGameState>(stateId)) != kBarrierStates.end();
}

void NetGameState::ReceiveSynchronize(const Network::SynchronizeScene& packet) {
    // Only the barriers keep what the peer sent: any other id would only grow the cache.
    if (!IsBarrierState(packet.StateId)) return;
    const InGameState stateId = static_cast<InGameState>(packet.StateId);
    const auto status = static_cast<SynchronizeStatus>(packet.MyStatus);
    const auto found = std::find_if(m_SynchronizeCache.begin(), m_SynchronizeCache.end(),
                                    [stateId](const SynchronizeData& data) { return data.StateId == stateId; });
    if (found == m_SynchronizeCache.end()) {
        m_SynchronizeCache.push_back({stateId, status});
    } else if (HasHighPriorityThan(status, found->Status)) {
        found->Status = status;
    }
    if (!InGameManager::IsValid() || InGameManager::GameSettings()->PVPMode == NormalGameScene::PvpMode::None) return;
    const UserControlType control = packet.ControlType == static_cast<int32_t>(UserControlType::None)
                                        ? UserControlType::None
                                        : UserControlType::Both;
    ShowOpponentControl(control);
    if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) digest->SetOpponentControlType(control);
}

NetGameState::SynchronizeStatus NetGameState::GetStatus(InGameState stateId) const {
    const auto found = std::find_if(m_SynchronizeCache.begin(), m_SynchronizeCache.end(),
                                    [stateId](const SynchronizeData& data) { return data.StateId == stateId; });
    return found == m_SynchronizeCache.end() ? SynchronizeStatus::None : found->Status;
}

void NetGameState::ClearWaiting(InGameState stateId) {
    std::erase_if(m_SynchronizeCache, [stateId](const SynchronizeData& data) { return data.StateId == stateId; });
}

void NetGameState::SendParticipant(ParticipantStatus status, Action onComplete) {
    if (!m_Net) return;
    Network::RealtimeBattleParticipant packet;
    packet.Status = status;
    const bool continued = GlobalDataManager::IsValid() && GlobalDataManager::I()->IsPvpContinuePlay();
    if (status == ParticipantStatus::NotifyWaiting && continued && InGameControlManager::IsValid())
        packet.Seed = InGameControlManager::I()->RandomSeedOrigin();
    m_Net->Send(packet, NetFilter::Type::None, true, std::move(onComplete));
}

void NetGameState::ReceiveParticipant(const Network::RealtimeBattleParticipant& participant) {
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    switch (participant.Status) {
        case ParticipantStatus::AcceptToParticipate:
            if (digest) digest->SetIsAcceptedToParticipate(true);
            break;
        case ParticipantStatus::NotifyWaiting:
            if (digest) digest->SetIsRequestedForAcceptToParticipate(true);
            if (IsGameSet()) SendParticipant(ParticipantStatus::GameSet, nullptr);
            if (participant.Seed != 0 && GlobalDataManager::IsValid())
                GlobalDataManager::I()->SetPvpGameRandomSeed(participant.Seed);
            break;
        case ParticipantStatus::GameSet:
            if (InGameNet::IsValid()) InGameNet::I()->OnTargetDisconnected(Network::RealtimeCode::NORMAL);
            break;
        case ParticipantStatus::GiveUp:
            if (InGameNet::IsValid()) InGameNet::I()->OnTargetDisconnected(Network::RealtimeCode::NORMAL);
            if (const Ref<NormalGameManager> manager = NormalGameManager::I()) {
                manager->SetIsGiveupWin(true);
                manager->SetIsGiveupGame(true);
            }
            break;
    }
}

void NetGameState::SendGiveUp() {
    if (IsGameSet() || m_SendingGiveup || m_ReceivedGiveup || !m_Net) return;
    m_SendingGiveup = true;
    Network::GiveUp packet;
    packet.IsAccept = false;
    m_Net->Send(packet, NetFilter::Type::None, true, nullptr);
}

void NetGameState::ReceiveGiveUp(const Network::GiveUp& giveUp) {
    const Ref<NormalGameManager> manager = NormalGameManager::I();
    if (IsGameSet() || (manager && manager->IsGiveupGame())) return;
    // A referee plays the host's side as his client did: his request to give up is its own request, which the guest's
    // acceptance then concedes, and his answer to the guest's request is the one that it gave itself as it came.
    if (MatchNet::IsReferee() && RealtimeManager::IsValid() && RealtimeManager::I()->TapeSender() == 1) {
        if (!giveUp.IsAccept && !m_ReceivedGiveup) m_SendingGiveup = true;
        return;
    }
    if (giveUp.IsAccept) {
        // Only an answer to the own request concedes: an acceptance nobody asked for is dropped.
        if (!m_SendingGiveup) {
            Engine::Log::Warning("[Realtime:g]A give-up acceptance without a request is dropped");
            return;
        }
        m_ReceivedGiveup = true;
        if (manager) manager->JumpGiveupLose();
        return;
    }
    m_ReceivedGiveup = true;
    // When both sides concede at once the away client accepts: the home client ignores the away client's request.
    const std::shared_ptr<TeamInfo> mine =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetMyTeamInfo() : nullptr;
    if (m_SendingGiveup && mine && mine->HomeOrAway() == HomeAway::HOME) return;
    Network::GiveUp answer;
    answer.IsAccept = true;
    if (!m_Net) return;
    m_Net->Send(answer, NetFilter::Type::None, true, [] {
        if (const Ref<NormalGameManager> won = NormalGameManager::I()) won->JumpGiveupWin();
    });
}

uint64_t NetGameState::GetRunnerPlayerId(BaseType baseType) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<RunnerControllerSkelton> runner = characters ? characters->GetRunnerOccupyBase(baseType) : nullptr;
    return runner && runner->MyData() ? runner->MyData()->Id() : Network::MatchStatus::INVALID_RUNNER_ORDER;
}

void NetGameState::SendMatchStatus() {
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) {
        m_MyMatchStatus.HomeScore = book->HomeScore();
        m_MyMatchStatus.AwayScore = book->AwayScore();
        m_MyMatchStatus.Strike = book->Strike();
        m_MyMatchStatus.Ball = book->Ball();
        m_MyMatchStatus.Out = book->Out();
    }
    m_MyMatchStatus.FirstId = GetRunnerPlayerId(BaseType::First);
    m_MyMatchStatus.SecondId = GetRunnerPlayerId(BaseType::Second);
    m_MyMatchStatus.ThirdId = GetRunnerPlayerId(BaseType::Third);
    if (const Ref<NetworkManager> network = NetworkManager::I()) m_MyMatchStatus.Version = network->Apv();
    if (PlayTrace::IsOn()) {
        PlayTrace::Note("status score " + std::to_string(m_MyMatchStatus.AwayScore) + "-" +
                        std::to_string(m_MyMatchStatus.HomeScore) + " outs " + std::to_string(m_MyMatchStatus.Out) +
                        " bases " + std::to_string(m_MyMatchStatus.FirstId) + " " +
                        std::to_string(m_MyMatchStatus.SecondId) + " " + std::to_string(m_MyMatchStatus.ThirdId));
    }
    if (!m_Net) return;
    const Network::MatchStatus copy = m_MyMatchStatus;
    m_Net->Send(copy, NetFilter::Type::None, true, nullptr);
    if (*s_ViewWatcher) (*s_ViewWatcher)(true);
}

void NetGameState::WatchViewsForTest(std::function<void(bool mine)> watcher) {
    *s_ViewWatcher = std::move(watcher);
}

void NetGameState::ReceiveMatchStatus(const Network::MatchStatus& matchStatus) {
    m_ReceivedMatchStatus = matchStatus;
    if (*s_ViewWatcher && !MatchNet::IsReferee()) (*s_ViewWatcher)(false);
    if (MatchNet::IsReferee()) {
        // One view of each member, his last, as a member's client keeps the other's: a second view of one member is
        // not the other's.
        const Ref<RealtimeManager> realtime = RealtimeManager::I();
        const uint8_t member = realtime ? realtime->TapeSender() : uint8_t{0};
        const auto same =
            std::ranges::find(m_RefereeStatuses, member, &std::pair<uint8_t, Network::MatchStatus>::first);
        if (same != m_RefereeStatuses.end()) {
            m_RefereeEarlierStatuses.emplace_back(member, same->second);
            same->second = matchStatus;
        } else {
            m_RefereeStatuses.emplace_back(member, matchStatus);
        }
    }
}

bool NetGameState::IsReceivedMatchStatus() const {
    if (!MatchNet::IsReferee()) return m_ReceivedMatchStatus.has_value();
    // Both members report each play; a tape that has nothing more has all that will come.
    const Ref<RealtimeManager> realtime = RealtimeManager::I();
    RefereeTape* tape = realtime ? realtime->Tape() : nullptr;
    const bool tapeDone = !tape || tape->Done();
    const bool received = m_RefereeStatuses.size() >= 2 || (tapeDone && !m_RefereeStatuses.empty());
    // Until then the tape watches for a member whose view never comes.
    if (tape) tape->AwaitViews(!received);
    return received;
}

bool NetGameState::IsMatchMatchStatus() const {
    if (MatchNet::IsReferee()) {
        return !m_RefereeStatuses.empty() && std::ranges::all_of(m_RefereeStatuses, [this](const auto& status) {
            return status.second.IsEqualTo(m_MyMatchStatus);
        });
    }
    return m_ReceivedMatchStatus && m_ReceivedMatchStatus->IsEqualTo(m_MyMatchStatus);
}

void NetGameState::RefereeChecked() {
    if (!MatchNet::IsReferee() || m_RefereeStatuses.size() < 2) return;
    const Ref<RealtimeManager> realtime = RealtimeManager::I();
    RefereeTape* tape = realtime ? realtime->Tape() : nullptr;
    // Whether every status of the play that the member sent was the referee's own.
    const auto steady = [this](uint8_t member) {
        return std::ranges::none_of(m_RefereeEarlierStatuses, [this, member](const auto& earlier) {
            return earlier.first == member && !earlier.second.IsEqualTo(m_MyMatchStatus);
        });
    };
    std::vector<uint8_t> agrees;
    bool earlier = false;
    if (m_RefereeStatuses[0].second.IsEqualTo(m_RefereeStatuses[1].second)) {
        // Two members who agree with each other went on from their view without a discussion: where the referee's own
        // departs from it, the referee's match is not theirs from here, and it is the one that is lost.
        if (!m_RefereeStatuses[0].second.IsEqualTo(m_MyMatchStatus)) {
            if (tape) {
                tape->SetLost("both members' views of the play depart from the referee's: " +
                              m_RefereeStatuses[0].second.GetDiffString(m_MyMatchStatus));
            }
            return;
        }
        // Where one of them first sent another view and then the referee's, the other member's client compared that
        // first one and holds a discussion of the play: its member, whose every view was the referee's, is right.
        const uint8_t first = m_RefereeStatuses[0].first;
        const uint8_t second = m_RefereeStatuses[1].first;
        if (steady(first) == steady(second)) return;
        agrees.push_back(steady(first) ? first : second);
        earlier = true;
    } else {
        for (const auto& [member, status] : m_RefereeStatuses) {
            if (status.IsEqualTo(m_MyMatchStatus)) agrees.push_back(member);
        }
    }
    if (tape) tape->NoteDispute(std::move(agrees), earlier);
    // A member's client that holds the discussion ends the play at its verdict: its runners stop and stand on the
    // bases of the view that it keeps. The referee keeps its own view and ends the play there too, or a runner still
    // running would go on round the bases while it waits for the members at the next barrier. The at-bat is recorded
    // from the play as it was played, as theirs is.
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->KeepPlayForRecord();
    ResetRunners(m_MyMatchStatus);
    const std::optional<int> seed = tape ? tape->NextVerdictSeed() : std::nullopt;
    if (!seed) {
        Engine::Log::Warning("[Realtime:g]The members differ on a play that the server gave no verdict of");
        return;
    }
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) control->SetRandomSeed(*seed);
}

std::string NetGameState::DiffMatchStatusString() const {
    if (MatchNet::IsReferee()) {
        std::string differences;
        for (const auto& [member, status] : m_RefereeStatuses) {
            if (status.IsEqualTo(m_MyMatchStatus)) continue;
            differences +=
                Engine::Format("member {0}: ", static_cast<int>(member)) + status.GetDiffString(m_MyMatchStatus);
        }
        return differences.empty() ? "None" : differences;
    }
    return m_ReceivedMatchStatus ? m_ReceivedMatchStatus->GetDiffString(m_MyMatchStatus) : "None";
}

void NetGameState::ResetRunners(const Network::MatchStatus& matchStatus) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners()) {
        if (runner && runner->IsRunning()) runner->EndRunning();
    }
    characters->ResetRunnerOnePlay();
    characters->ClearRunner();
    for (const BaseType base : Engine::EnumValues<BaseType>()) {
        const uint64_t id = base == BaseType::First    ? matchStatus.FirstId
                            : base == BaseType::Second ? matchStatus.SecondId
                            : base == BaseType::Third  ? matchStatus.ThirdId
                                                       : Network::MatchStatus::INVALID_RUNNER_ORDER;
        const Ref<BatterControllerSkelton> batter = KnownRunner(*characters, id);
        if (!batter) continue;  // an empty base, or a player this client does not know
        characters->MakeRunnerAt(base, batter->MyOrder()->BattingOrder(), false);
    }
}

void NetGameState::AdjustToSendMatchStatus() {
    ResetRunners(m_MyMatchStatus);
}

void NetGameState::AdjustToReceivedMatchStatus() {
    if (!m_ReceivedMatchStatus) return;
    const Network::MatchStatus received = *m_ReceivedMatchStatus;
    ResetRunners(received);
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return;
    // The book's bases are those that took a runner: one the peer names but this client does not know was skipped.
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const auto occupied = [&characters](uint64_t id) { return characters && KnownRunner(*characters, id); };
    DiamondCountData diamond;
    diamond.first = occupied(received.FirstId);
    diamond.second = occupied(received.SecondId);
    diamond.third = occupied(received.ThirdId);
    book->UpdateDiamondData(diamond);
    book->AddScore(received.HomeScore - book->HomeScore(), HomeAway::HOME);
    book->AddScore(received.AwayScore - book->AwayScore(), HomeAway::AWAY);
    book->SetBallCountParametersWithoutOldParameters(received.Strike, received.Ball, received.Out);
}

void NetGameState::SendLastBattingRecord() {
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I(); book && book->IsLastBatterRecordValid()) {
        m_MyLastBattingRecord.record = book->LastBatterRecord();
    }
    if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) {
        m_MyLastBattingRecord.stealData = digest->stepInStealData();
        m_MyLastBattingRecord.IsSendStealData = digest->IsSendStealData();
    }
    if (!m_Net) return;
    const Network::LastBattingRecord copy = m_MyLastBattingRecord;
    m_Net->Send(copy, NetFilter::Type::None, true, nullptr);
}

void NetGameState::ReceiveLastBattingRecord(const Network::LastBattingRecord& lastBattingRecord) {
    m_ReceivedLastBattingRecord = lastBattingRecord;
    if (const Ref<InGameDigestManager> digest = InGameDigestManager::I())
        digest->SetIsSendStealData(lastBattingRecord.IsSendStealData);
}

std::optional<BattingRecord> NetGameState::GetReceivedLastBattingRecord() const {
    if (!m_ReceivedLastBattingRecord) return std::nullopt;
    return m_ReceivedLastBattingRecord->record;
}

std::optional<StealData> NetGameState::GetReceivedStealData() const {
    if (!m_ReceivedLastBattingRecord) return std::nullopt;
    return m_ReceivedLastBattingRecord->stealData;
}

std::string NetGameState::GetResultDiscussionText(bool isResultMy) const {
    const Network::MatchStatus status = isResultMy || !m_ReceivedMatchStatus ? m_MyMatchStatus : *m_ReceivedMatchStatus;
    return ResultDiscussionText(status, IsGameSetByBook());
}

std::string NetGameState::ResultDiscussionText(const Network::MatchStatus& status, bool isGameOver) {
    if (isGameOver) return "試合終了とします";
    if (status.Out == 3) return "3アウトとします";
    std::string outText = "[ff2e2e]";
    switch (status.Out) {
        case 0: outText += "ノーアウト"; break;
        case 1: outText += "1アウト"; break;
        case 2: outText += "2アウト"; break;
        default: break;
    }
    // Occupied bases, first to third, as a bit each.
    static constexpr std::array<const char*, 8> kRunnerWords{"なし", "1塁",    "2塁",    "1、2塁",
                                                             "3塁",  "1、3塁", "2、3塁", "満塁"};
    const int bases = (status.FirstId != Network::MatchStatus::INVALID_RUNNER_ORDER ? 1 : 0) |
                      (status.SecondId != Network::MatchStatus::INVALID_RUNNER_ORDER ? 2 : 0) |
                      (status.ThirdId != Network::MatchStatus::INVALID_RUNNER_ORDER ? 4 : 0);
    const std::string runnerText = std::string("[ffffff]、[00d8ff]ランナー") + kRunnerWords[bases];
    return Engine::Format("{0}{1}\n[ffffff]の状況から再開します", outText, runnerText);
}

}  // namespace Korvex
