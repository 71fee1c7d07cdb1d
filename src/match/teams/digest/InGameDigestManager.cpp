#include "src/match/teams/digest/InGameDigestManager.h"

#include <algorithm>
#include <cstdlib>

#include "src/core/scene/AppSceneManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/flow/scene/NormalGameScene.h"
#include "src/match/rules/InGameExtension.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUmpire.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/teams/InGameCharacterManager.h"
#include "src/match/teams/PlayerDataList.h"
#include "src/match/teams/PlayerInfo.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/outgame/career/CareerSceneData.h"
#include "src/pvp/InGamePvpLogManager.h"
#include "src/pvp/RealtimeManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(InGameDigestManager)

void InGameDigestManager::Initialize() {
    m_StepInCondition = nullptr;
    m_StepInBattingData.reset();
    m_StepInStealData.reset();
    m_IsSendStealData = false;
    m_judgeCount = 0;
    m_NextStateAfterWaitForParticipant = InGameState::Start;
    m_OpponentControlType = Korvex::UserControlType::Both;
}

bool InGameDigestManager::IsStepInFirstInning() const {
    if (!m_StepInCondition) return false;
    const StepInConditionModel& step = *m_StepInCondition;
    const bool empty = std::all_of(step.runnerIds.begin(), step.runnerIds.end(), [](uint64_t id) { return id == 0; });
    return step.strike == 0 && step.ball == 0 && step.out == 0 && empty;
}

std::shared_ptr<PlayerInfo> InGameDigestManager::CareerCarrentPlayer() const {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!global || !global->CareerData() || !global->PlayerData()) return nullptr;
    return global->PlayerData()->GetPlayerData(global->CareerData()->PlayerId);
}

bool InGameDigestManager::NeedToBackDigest(bool isChange) const {
    if (InGameManager::GameSettings()->MainGameMode == MainGameMode::Career) return true;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return isChange;
    if (book->IsLastBatterRecordValid()) {
        const BattingResultType result = book->LastBatterRecord().Result;
        if (InGameExtension::IsEasyOut(result) || InGameExtension::IsHomeRun(result)) return true;
    }
    return isChange || std::abs(book->HomeScore() - book->AwayScore()) > 4;
}

void InGameDigestManager::RequestLoadRealtimeBattleSituation(Action /*onComplete*/, Action /*onError*/) {
    Engine::Unimplemented();  // the load-digest request and the battle result played into the match
}

void InGameDigestManager::SetupBattleStartDigest(std::shared_ptr<BattleResultModel> /*battleResultModel*/,
                                                 const CardList& /*myDeck*/, const CardList& /*targetDeck*/,
                                                 std::shared_ptr<TargetUserModel> /*targetUserModel*/,
                                                 std::shared_ptr<CareerInstructionModel> /*careerInstructionModel*/,
                                                 bool /*isAutoApply*/) {
    Engine::Unimplemented();  // the career match's battle result, decks and instruction
}

void InGameDigestManager::StartRecordingStepInResult() {
    std::array<uint64_t, 3> before{};
    InGameScoreManager::CollectRunnerIds(before);
    m_StepInBattingData = BattingData();
    m_StepInBattingData->BeforeRunnerIds.assign(before.begin(), before.end());
    m_StepInBattingData->AfterRunnerIds.assign(3, 0);
    m_StepInStealData = StealData();
    m_StepInStealData->BeforeRunnerIds.assign(before.begin(), before.end());
    m_StepInStealData->AfterRunnerIds.assign(3, 0);
    m_IsSendStealData = false;
}

void InGameDigestManager::ResetCollectRunnerIds() {
    // Only the bases with a runner change: an empty base keeps what it held.
    std::array<uint64_t, 3> ids{};
    InGameScoreManager::CollectRunnerIds(ids);
    for (std::vector<uint64_t>* before : {m_StepInBattingData ? &m_StepInBattingData->BeforeRunnerIds : nullptr,
                                          m_StepInStealData ? &m_StepInStealData->BeforeRunnerIds : nullptr}) {
        if (!before) continue;
        before->resize(3, 0);
        for (size_t base = 0; base < ids.size(); ++base) {
            if (ids[base] != 0) (*before)[base] = ids[base];
        }
    }
}

namespace {

/// How each side of the at-bat was played, for the server's record.
BattingData::OperationStatus LocalStatus() {
    return FileManager::GetInGamePlayMode() == InGamePlayMode::Manager ? BattingData::OperationStatus::Manager
                                                                       : BattingData::OperationStatus::Player;
}

BattingData::OperationStatus OpponentStatus(UserControlType control) {
    switch (InGameUtility::GetOpponentStepInStatus(control)) {
        case InGameUtility::OpponentStepInStatus::Player: return BattingData::OperationStatus::Player;
        case InGameUtility::OpponentStepInStatus::Manager: return BattingData::OperationStatus::Manager;
        default: return BattingData::OperationStatus::Offline;
    }
}

std::vector<uint64_t> FieldRunnerIds() {
    std::array<uint64_t, 3> ids{};
    InGameScoreManager::CollectRunnerIds(ids);
    return {ids.begin(), ids.end()};
}

uint64_t PlayerIdOf(const Ref<GameCharacterController>& controller) {
    const std::shared_ptr<PlayerInfo> data = controller ? controller->MyData() : nullptr;
    return data ? data->Id() : 0;
}

}  // namespace

void InGameDigestManager::EndRecordingStepInBattingDataResult(int lostStamina) {
    if (!m_StepInBattingData) return;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return;
    BattingData& data = *m_StepInBattingData;
    const BattingRecord& record = book->LastBatterRecord();
    data.BattingId = record.Id;
    data.BattingResultType = record.Result;
    data.AddedOut = record.AddedOut;
    data.AddedOutWithoutBatting = record.AddedOutWithoutBatting;
    data.HomeinRunnerIds = record.HomeinPlayerIds;
    data.BallDeadThrowErrorDefenseRole = record.BallDeadThrowErrorDefenseRole;
    data.ErrorPlayerId = record.ErrorPlayerId;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> batter = characters ? characters->CurrentBatterController() : nullptr;
    data.BatterId = PlayerIdOf(batter);
    data.PitcherId = PlayerIdOf(characters ? characters->CurrentPitcherController() : nullptr);
    const std::shared_ptr<PlayerInfo> batterData = batter ? batter->MyData() : nullptr;
    data.SetLineup(batterData && batterData->Lineup() ? *batterData->Lineup() : 0);
    data.Inning = book->CurrentInning();
    data.LostStamina = lostStamina;
    data.PitchingCount = book->TotalPitchingCountAtBat();
    data.AfterRunnerIds = FieldRunnerIds();
    data.RunsAllowedPitcherIds.clear();
    data.ErPitcherIds.clear();
    data.HitRate = 0;
    data.BatterStatus = BattingData::OperationStatus::Offline;
    data.PitcherStatus = BattingData::OperationStatus::Offline;
    if (InGameManager::IsBattingPhase()) {
        data.BatterStatus = LocalStatus();
        data.PitcherStatus = OpponentStatus(m_OpponentControlType);
    } else if (InGameManager::IsPitchingPhase()) {
        data.PitcherStatus = LocalStatus();
        data.BatterStatus = OpponentStatus(m_OpponentControlType);
    }
}

void InGameDigestManager::EndRecordingStepInStealDataResult(bool isEndBatting) {
    if (!m_StepInStealData) return;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return;
    StealData& data = *m_StepInStealData;
    data.BattingId = book->LastBatterRecord().Id + 1;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    data.BatterId = PlayerIdOf(characters ? characters->CurrentBatterController() : nullptr);
    data.PitcherId = PlayerIdOf(characters ? characters->CurrentPitcherController() : nullptr);
    data.Inning = book->CurrentInning();
    data.AddedOut = book->OnePlayAddedOut();
    data.AfterRunnerIds = FieldRunnerIds();
    data.HomeinRunnerIds.clear();
    for (const HomeinRunner& runner : book->OnePlayHomeinRunnerListWithoutBatting()) {
        data.HomeinRunnerIds.push_back(runner.PlayerId);
    }
    for (const HomeinRunner& runner : book->OnePlayHomeinRunnerList()) data.HomeinRunnerIds.push_back(runner.PlayerId);
    data.IsBattingEnd = isEndBatting;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    data.IsSqueeze = umpire && umpire->IsSqueezeOccured();
    book->RecordSteal(data, book->BattingSide());
}

void InGameDigestManager::EndRecordingStepInStealDataResult(const StealData& stealData) {
    if (!m_StepInStealData) return;
    m_StepInStealData = stealData;
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->RecordSteal(stealData, book->BattingSide());
}

void InGameDigestManager::SendBattleSaveDigestRequest(bool isEndBatting, int diffStrike, int diffBall,
                                                      int pitchingCount, uint64_t pitcherId, int pitchingResult,
                                                      Action onComplete) {
    BattleSaveDigestRequest request;
    request.strike = diffStrike;
    request.ball = diffBall;
    request.pitchingCount = pitchingCount;
    request.lostStamina = m_LostStaminaOnce;
    request.pitcherId = pitcherId;
    request.pitchingResult = static_cast<BattleSaveDigestRequest::PitchingResultType>(pitchingResult);
    if (const Ref<InGameManager> manager = InGameManager::I()) {
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        const bool isHome = global && global->GetMyTeamIndex() == 1;
        request.SetUseCountDownTime(isHome ? HomeAway::HOME : HomeAway::AWAY, manager->UseCountDownTime());
    }
    if (m_IsSendStealData || isEndBatting) {
        std::shared_ptr<BattingData> batting =
            isEndBatting && m_StepInBattingData ? std::make_shared<BattingData>(*m_StepInBattingData) : nullptr;
        std::shared_ptr<StealData> steal =
            m_IsSendStealData && m_StepInStealData ? std::make_shared<StealData>(*m_StepInStealData) : nullptr;
        InGamePvpLogManager::I()->AddData(batting, steal, nullptr);
        if (m_IsSendStealData) {
            request.stepInStealData = steal;
            m_StepInStealData.reset();
            m_IsSendStealData = false;
            if (isEndBatting) {
                request.stepInBattingData = batting;
                m_StepInBattingData.reset();
            } else {
                StartRecordingStepInResult();
            }
        } else {
            request.stepInBattingData = batting;
            m_StepInBattingData.reset();
        }
    }
    SendSave(std::move(request), std::move(onComplete));
}

void InGameDigestManager::SendSave(BattleSaveDigestRequest request, Action onComplete) {
    m_LostStaminaOnce = 0;
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!network) return;
    network->Request<BattleSaveDigestResponse>(request,
                                               [onComplete](const std::shared_ptr<BattleSaveDigestResponse>& response) {
                                                   if (!response) return;
                                                   if (response->HasError()) {
                                                       InGamePvpLogManager::I()->SendTraceLogData(response->Error);
                                                       if (InGameDigestManager::IsValid())
                                                           InGameDigestManager::I()->ExecInvalidMatch(false);
                                                       return;
                                                   }
                                                   if (onComplete) onComplete();
                                               });
}

void InGameDigestManager::ExecInvalidMatch(bool isStateTimeOut) {
    const bool friendMatch =
        InGameManager::IsValid() && InGameManager::GameSettings()->PVPMode == NormalGameScene::PvpMode::Friend;
    const int base = static_cast<int>(isStateTimeOut ? Network::ErrorCode::INGAME_TIMEOUT_PVP_MATCH
                                                     : Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH);
    ExecInvalidMatch(static_cast<Network::ErrorCode>(base + (friendMatch ? 1 : 0)));
}

void InGameDigestManager::ExecInvalidMatch(Network::ErrorCode errorCode) {
    if (const Ref<RealtimeManager> realtime = RealtimeManager::I()) realtime->Close(Network::RealtimeCode::FORCE);
    const bool friendMatch =
        InGameManager::IsValid() && InGameManager::GameSettings()->PVPMode == NormalGameScene::PvpMode::Friend;
    const Ref<UIManager> ui = UIManager::I();
    if (!ui) return;
    ui->ShowErrorDialog(errorCode, UIDialog::Type::Ok, [friendMatch](UIDialog::Result) {
        const auto home = [] {
            if (const Ref<AppSceneManager> scenes = AppSceneManager::I()) scenes->JumpHome();
        };
        if (!friendMatch) {
            home();
            return;
        }
        if (const Ref<AppNetworkManager> network = AppNetworkManager::I()) {
            network->Request<BattleInvalidResultResponse>(
                [home](const std::shared_ptr<BattleInvalidResultResponse>&) { home(); });
        } else {
            home();
        }
    });
}

void InGameDigestManager::ClearRealtimePvpData() {
    m_IsRequestedForAcceptToParticipate = false;
    m_IsAcceptedToParticipate = false;
}

}  // namespace Korvex
