#include "src/match/flow/states/NormalGameStateResult.h"

#include "src/core/time/TimeManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/bench/UIInGameChangeButton.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/replay/InGameScreenShot.h"
#include "src/match/presentation/replay/PictureCameraController.h"
#include "src/match/rules/InGameControlManager.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUmpire.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/pvp/InGameNet.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

// What the real-time layer exchanges about a pitch: the match status and the last batting record.

void ClearLastBattingRecord() {
    if (InGameNet::IsStandAlone()) return;  // nothing is received without a peer
    Engine::Unimplemented();                // the network state's last received batting record
}

void SendMatchStatus() {
    Engine::Unimplemented();  // the network state's match status packet
}

bool IsReceivedMatchStatus() {
    Engine::Unimplemented();
    return false;
}

bool IsMatchMatchStatus() {
    Engine::Unimplemented();
    return true;
}

void ClearMatchStatus() {
    if (InGameNet::IsStandAlone()) return;
    Engine::Unimplemented();
}

std::optional<BattingRecord> ReceivedLastBattingRecord() {
    if (InGameNet::IsStandAlone()) return std::nullopt;
    Engine::Unimplemented();  // the peer's last batting record
    return std::nullopt;
}

std::optional<StealData> ReceivedStealData() {
    Engine::Unimplemented();  // the peer's steal data of the pitch
    return std::nullopt;
}

void SendNetLastBattingRecord() {
    Engine::Unimplemented();
}

void AdjustMatchStatus(bool toMine) {
    // The network state rewrites the book's count, score and bases from the adopted status.
    Engine::Unimplemented();
    (void)toMine;
}

// The digest manager's part in a real-time match.

int IncrementJudgeCount() {
    Engine::Unimplemented();  // the digest manager's count of judgements
    return 1;
}

void ExecInvalidMatch() {
    Engine::Unimplemented();  // the digest manager's invalid-match handling leaves the match
}

bool NeedToBackDigest(bool /*isNotBatterNext*/) {
    Engine::Unimplemented();
    return false;
}

void SetDigestResultState(InGameState /*state*/) {
    Engine::Unimplemented();
}

bool IsRequestedForAcceptToParticipate() {
    Engine::Unimplemented();
    return false;
}

void SetNextStateAfterWaitForParticipant(InGameState /*state*/) {
    Engine::Unimplemented();
}

void SendBattleSaveDigestRequest(bool /*isEndBatting*/, int /*strike*/, int /*ball*/, int /*pitchingCount*/,
                                 int /*resultCode*/, Action onComplete) {
    // The digest manager's request; the pitcher's id and pitch count come with the pitcher.
    Engine::Unimplemented();
    if (onComplete) onComplete();
}

void ShowConnecting(bool show) {
    const Ref<UIManager> ui = UIManager::I();
    if (!ui) return;
    if (show) {
        ui->ShowConnectingScreen();
    } else {
        ui->HideConnectingScreen();
    }
}

void CaptureScreenShot() {
    if (const Ref<InGameScreenShot> shot = InGameScreenShot::I()) shot->Capture({});
}

bool IsReplayMode() {
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    return replay && replay->IsReplayMode();
}

/// The number of judgements after which a ranked match is declared invalid.
int InvalidMatchJudgeCount() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const GameParameterConfigData* config =
        global ? global->GetGameParameterConfigData(ConfigParameter::SyncError_InvalidMatch) : nullptr;
    return config ? static_cast<int>(config->param1) : 0;
}

}  // namespace

void NormalGameStateResult::ExecuteOnEnter() {
    ClearLastBattingRecord();
    m_IsBatterEnd = false;
    m_IsSyncError = false;
    m_isSendBattingRecord = false;
    m_isAjdustMy = false;
    m_syncErrorResultEndTime = 0;
    m_Helper.OnEnter();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    m_Helper.SetIsForceNext(umpire && umpire->IsFoulLike);
    m_State = State::Common;
    m_IsEndProcess = false;
    m_SyncWaitTimeOut = kSyncWaitTime;
}

bool NormalGameStateResult::ExecuteOnStay() {
    switch (m_State) {
        case State::Common:
            if (!m_Helper.IsForceNext()) m_Helper.SetIsForceNext(IsOtherPartyWaiting());
            m_Helper.OnStay();
            if (m_Helper.IsEnd()) {
                if (InGameNet::IsStandAlone()) {
                    m_State = State::PrepareForExit;
                } else {
                    CheckMatchStatus();
                    m_State = State::CheckMatchStatus;
                }
            }
            break;
        case State::CheckMatchStatus:
            if (IsReceivedMatchStatus()) {
                if (IsMatchMatchStatus()) {
                    m_State = State::PrepareForExit;
                } else {
                    OnSyncError();
                    m_SyncWaitTimeOut = kSyncErrorWaitTime;
                    if (m_State != State::InvalidMatch) m_State = State::SyncError;
                }
                ShowConnecting(false);
            } else if (InGameNet::IsStandAlone()) {
                m_State = State::PrepareForExit;
                ShowConnecting(false);
            } else if (!CheckTimeOut()) {
                // The peer never answered: the time-out's own handling ends the match.
                ShowConnecting(false);
                m_State = State::InvalidMatch;
            }
            break;
        case State::SyncError:
        case State::End:
        case State::InvalidMatch: break;
        case State::SyncErrorResultWait: {
            const Ref<TimeManager> time = TimeManager::I();
            m_syncErrorResultEndTime += time ? time->DeltaTime3D() : Time::Delta();
            if (m_syncErrorResultEndTime >= DISSCUSSION_RESULT_AUTO_SKIP_TIME) OnSyncErrorEnd();
            break;
        }
        case State::PrepareForExit: {
            m_RequestNext = GetNext();
            m_Helper.SetChangeAndGameSet(m_RequestNext == InGameState::Change, m_RequestNext == InGameState::GameSet);
            m_Helper.SetIsBatterEnd(m_IsBatterEnd);
            m_State = State::BeforeFinish;
            if (m_IsSyncError) {
                if (m_isAjdustMy) {
                    m_isSendBattingRecord = true;
                } else {
                    m_State = State::WaitBattingRecord;
                    ShowConnecting(true);
                }
            }
            ClearMatchStatus();
            break;
        }
        case State::WaitBattingRecord:
            if (ReceivedLastBattingRecord()) {
                m_State = State::BeforeFinish;
                ShowConnecting(false);
            } else if (InGameNet::IsStandAlone() || !CheckTimeOut()) {
                DeclareInvalidMatch();
                ShowConnecting(false);
            }
            break;
        case State::BeforeFinish: {
            const std::optional<BattingRecord> record = ReceivedLastBattingRecord();
            m_Helper.OnBeforeFinish(record, record ? ReceivedStealData() : std::nullopt);
            if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->CollectBeforeRunnerIds();
            if (m_isSendBattingRecord) SendLastBattingRecord();
            m_State = State::PreEnd;
            break;
        }
        case State::PreEnd: m_IsEndProcess = true; break;
        default: Engine::Log::Error("Unexpected State in OnStay(NormalGameStateResult)"); break;
    }
    return m_IsEndProcess;
}

InGameState NormalGameStateResult::GetNext() {
    InGameScoreManager& book = *InGameScoreManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const BallCountData& count = book.BallCount();
    m_IsBatterEnd = count.IsStrikeOut() || count.Is4Ball() || (umpire && umpire->IsBatted && !umpire->JudgeFoul);
    if (!m_IsBatterEnd) m_IsBatterEnd = umpire && umpire->IsThreeBunt;
    if (IsReplayMode()) return InGameState::ReplayEnd;
    if (book.CheckGameOver()) return InGameState::GameSet;
    if (count.IsChange()) return InGameState::Change;
    if (m_IsBatterEnd) return InGameState::BatterNext;
    return InGameState::Syncronize;
}

void NormalGameStateResult::ExecuteOnTrans() {
    const InGameSettings& settings = *InGameManager::GameSettings();
    if (settings.InGameMode == InGameMode::Digest && m_RequestNext != InGameState::Syncronize &&
        NeedToBackDigest(m_RequestNext != InGameState::BatterNext)) {
        SetDigestResultState(m_RequestNext);
        m_RequestNext = InGameState::PrepareForDigest;
    }
    if (m_RequestNext != InGameState::Change && m_RequestNext != InGameState::GameSet) CaptureScreenShot();
    if (m_RequestNext == InGameState::BatterNext || m_RequestNext == InGameState::Change ||
        m_RequestNext == InGameState::GameSet) {
        if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) {
            if (const Ref<PictureCameraController> pictures = cameras->PictureCameraController()) {
                pictures->JudgeSavingPicture_OnEndOfBatterBox();
            }
        }
    }
    Finish(m_RequestNext, true);
}

void NormalGameStateResult::ExecuteOnExit() {
    if (m_RequestNext == InGameState::PrepareForDigest) {
        if (const Ref<InGameManager> manager = InGameManager::I()) {
            const Action exit = Bind(this, [this] { m_Helper.OnExit(); });
            manager->SetGameResultOnExitAction([exit] { exit(); });
            return;
        }
    }
    m_Helper.OnExit();
}

void NormalGameStateResult::OnFinish() {
    const InGameSettings& settings = *InGameManager::GameSettings();
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    if (settings.PVPMode == NormalGameScene::PvpMode::Pvp && !IsReplayMode() && tutorial &&
        tutorial->IsTutorialEnd(TutorialId::TutorialEnd)) {
        SendBattleSaveDigestResult();
    } else {
        OnFinishInternal();
    }
}

void NormalGameStateResult::OnFinishInternal() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    if (book && book->IsOnePlayScoreUpdate() && !IsReplayMode() && cameras) {
        cameras->PlayTransition_In(Bind(this, [this] { RequestNextState(m_RequestNext); }));
        return;
    }
    RequestNextState(m_RequestNext);
}

int NormalGameStateResult::PitchingResultCode(bool isEndBatting) const {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (isEndBatting || !umpire) return 3;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (umpire->JudgeFoul && book && book->Strike() >= 2) return 2;
    switch (umpire->JudgeStrikeOrBall()) {
        case UmpireJudgeType::Strike: return 0;
        case UmpireJudgeType::Ball: return 1;
        default: return 3;
    }
}

void NormalGameStateResult::SendBattleSaveDigestResult() {
    const bool isEndBatting =
        m_IsBatterEnd || m_RequestNext == InGameState::Change || m_RequestNext == InGameState::GameSet;
    if (IsRequestedForAcceptToParticipate()) {
        SetNextStateAfterWaitForParticipant(m_RequestNext);
        m_RequestNext = InGameState::WaitForParticipant;
    }
    const InGameScoreManager& book = *InGameScoreManager::I();
    SendBattleSaveDigestRequest(isEndBatting, book.Strike(), book.Ball(), book.PitchingCountAtBat,
                                PitchingResultCode(isEndBatting), Bind(this, [this] { OnFinishInternal(); }));
}

void NormalGameStateResult::CheckMatchStatus() {
    SendMatchStatus();
    ShowConnecting(true);
}

void NormalGameStateResult::SendLastBattingRecord() {
    SendNetLastBattingRecord();
    m_isSendBattingRecord = false;
}

void NormalGameStateResult::OnSyncError() {
    const int judgeCount = IncrementJudgeCount();
    m_IsSyncError = true;
    m_RequestNext = InGameState::Syncronize;
    const InGameSettings& settings = *InGameManager::GameSettings();
    if (settings.PVPMode == NormalGameScene::PvpMode::Pvp && judgeCount >= InvalidMatchJudgeCount()) {
        DeclareInvalidMatch();
        return;
    }
    // The discussion's sound, the balls and the umpires' animations come with the sound, ball and characters.
    Engine::Unimplemented();
    HideUI();
    if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) {
        CaptureScreenShot();
        cameras->SetCrossfade();
        cameras->StopCameraAnimation();
        cameras->ChangeCameraViewType(InGameCameraController::CameraViewType::MoviePart, 0);
        cameras->SetCameraPosition(s_disscussionCameraPos);
        cameras->SetCameraEulerAngles(s_disscussionCameraEulerAngles);
        cameras->SetCameraFOV(DISSCUSSION_CAMERA_FOV);
    }
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->ShowUI(InGameUI::UIType::Discussion);
    const InGameScoreManager& book = *InGameScoreManager::I();
    BattlePvPJudgeRequest request;
    request.stepInBattingData = std::make_shared<BattingData>();
    request.stepInBattingData->BattingId = book.LastBatterRecord().Id;
    request.stepInBattingData->Inning = book.CurrentInning();
    request.stepInBattingData->PitchingCount = book.TotalPitchingCountAtBat();
    const std::array<uint64_t, 3> before = InGameScoreManager::I()->beforeRunnerIds();
    request.stepInBattingData->BeforeRunnerIds.assign(before.begin(), before.end());
    Engine::Unimplemented();  // the batter's and pitcher's ids and the batter's lineup, with the characters
    request.homeUseCountDownTime = 0;
    request.visitorUseCountDownTime = 0;
    request.judgeCount = judgeCount;
    if (const Ref<AppNetworkManager> network = AppNetworkManager::I()) {
        network->Request<BattlePvPJudgeResponse>(
            request, Bind(this, [this](const std::shared_ptr<BattlePvPJudgeResponse>& response) {
                if (response) OnJudgeResponse(*response);
            }));
    }
}

void NormalGameStateResult::OnJudgeResponse(const BattlePvPJudgeResponse& response) {
    // Without a verdict the two sides cannot go on together.
    if (response.HasError()) {
        DeclareInvalidMatch();
        return;
    }
    m_isAjdustMy = response.judge;
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) control->SetRandomSeed(response.seed);
    if (const Ref<InGameReplayManager> replay = InGameReplayManager::I()) replay->SetPvpJudge();
    AdjustMatchStatus(response.judge);
    // The discussion panel shows the adopted situation and calls back; without it the judgement shows at once.
    Engine::Unimplemented();
    SetupDiscussionResult();
    m_syncErrorResultEndTime = 0;
    m_State = State::SyncErrorResultWait;
    if (const Ref<UIManager> ui = UIManager::I()) ui->ShowSkipButton(Bind(this, [this] { OnSyncErrorEnd(); }));
}

void NormalGameStateResult::SetupDiscussionResult() {
    Engine::Unimplemented();  // the base umpires hide and the plate umpire announces, with the characters
    if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) {
        cameras->SetCrossfade();
        cameras->SetCameraPosition(s_disscussionResultCameraPos);
        cameras->SetCameraEulerAngles(s_disscussionResultCameraEulerAngles);
        cameras->SetCameraFOV(DISSCUSSION_RESULT_CAMERA_FOV);
    }
}

void NormalGameStateResult::OnSyncErrorEnd() {
    if (m_State != State::SyncErrorResultWait) return;
    // The umpires are laid out again and the players shown, with the characters.
    Engine::Unimplemented();
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->HideUI(InGameUI::UIType::Discussion);
    if (const Ref<UIManager> ui = UIManager::I()) ui->HideSkipButton();
    Engine::Unimplemented();  // the commentary resumes and the chat balloon leaves its error state
    m_State = State::PrepareForExit;
}

void NormalGameStateResult::HideUI() {
    const Ref<InGameUI> ui = InGameUI::I();
    if (!ui) return;
    using enum InGameUI::UIType;
    for (const InGameUI::UIType type : {Batting, Pitching, CommonInformation, Scouter}) ui->HideUI(type);
    if (const Ref<UIInGameChangeButton> change = ui->ChangeButton().As<UIInGameChangeButton>()) {
        change->SetEnable(false);
    }
    for (const InGameUI::UIType type : {ButtonBunt, ButtonFullSwing, ButtonSteal, MiniBench, Defense, Production}) {
        ui->HideUI(type);
    }
}

void NormalGameStateResult::DeclareInvalidMatch() {
    ExecInvalidMatch();
    m_State = State::InvalidMatch;
}

}  // namespace Korvex
