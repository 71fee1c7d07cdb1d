/*
 * Settles one pitch by stepping m_State forward in ExecuteOnStay until the play is over, both
 * clients agree on it and the book has its record. Where the views agree, or there is no peer to
 * compare with, the steps lead straight to the choice of the next state in GetNext. Where they
 * differ, OnSyncError stages an umpires' discussion and asks the server for a verdict; the
 * callbacks that follow bring the steps back to PrepareForExit. The verdict in m_isAjdustMy then
 * decides whether this client sends its batting record or waits for the other's. The chosen
 * destination travels in m_RequestNext, which ExecuteOnTrans and SendBattleSaveDigestResult may
 * still divert before RequestNextState gets it.
 */
#include "src/match/flow/states/NormalGameStateResult.h"

#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/bench/UIInGameChangeButton.h"
#include "src/match/hud/chat/UIChatBalloon.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/online/IMatchDiscussion.h"
#include "src/match/online/IMatchSync.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/replay/InGameScreenShot.h"
#include "src/match/presentation/replay/PictureCameraController.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

using EventState = InGameCharacterManager::EventState;

// What the real-time layer keeps of a pitch: the match statuses and the last batting records of both clients. Without
// the match hub there is nothing to send or receive.

void ClearLastBattingRecord() {
    if (IMatchSync* net = MatchNet::Sync()) net->ClearLastBattingRecord();
}

void SendMatchStatus() {
    if (IMatchSync* net = MatchNet::Sync()) net->SendMatchStatus();
}

// Without the hub this is false, so a step that waits on it gets out only by its stand-alone or
// time-out branch.
bool IsReceivedMatchStatus() {
    const IMatchSync* net = MatchNet::Sync();
    return net && net->IsReceivedMatchStatus();
}

// False also when there is no hub, so it means a real difference only once IsReceivedMatchStatus
// has returned true.
bool IsMatchMatchStatus() {
    const IMatchSync* net = MatchNet::Sync();
    return net && net->IsMatchMatchStatus();
}

void ClearMatchStatus() {
    if (IMatchSync* net = MatchNet::Sync()) net->ClearMatchStatus();
}

bool IsReceivedLastBattingRecord() {
    const IMatchSync* net = MatchNet::Sync();
    return net && net->IsReceivedLastBattingRecord();
}

std::optional<BattingRecord> ReceivedLastBattingRecord() {
    const IMatchSync* net = MatchNet::Sync();
    return net ? net->GetReceivedLastBattingRecord() : std::nullopt;
}

std::optional<StealData> ReceivedStealData() {
    const IMatchSync* net = MatchNet::Sync();
    return net ? net->GetReceivedStealData() : std::nullopt;
}

void SendNetLastBattingRecord() {
    if (IMatchSync* net = MatchNet::Sync()) net->SendLastBattingRecord();
}

// True keeps the view this client sent, false takes over the one it received; the value is the
// server's verdict.
void AdjustMatchStatus(bool toMine) {
    IMatchSync* net = MatchNet::Sync();
    if (!net) return;
    if (toMine) {
        net->AdjustToSendMatchStatus();
    } else {
        net->AdjustToReceivedMatchStatus();
    }
}

std::string ResultDiscussionText(bool isResultMy) {
    const IMatchSync* net = MatchNet::Sync();
    return net ? net->GetResultDiscussionText(isResultMy) : std::string();
}

// The digest manager's part in a real-time match.

int IncrementJudgeCount() {
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    // With no digest manager nothing is counted and each difference reads as the first, so a limit
    // above 1 is not reached.
    if (!digest) return 1;
    // The count is kept outside this state because it runs over the whole match, while
    // ExecuteOnEnter clears the state's own fields at each pitch. The returned value includes the
    // current difference: a stored 2 becomes 3 and 3 is returned.
    digest->SetjudgeCount(digest->judgeCount() + 1);
    return digest->judgeCount();
}

void ExecInvalidMatch() {
    if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) digest->ExecInvalidMatch(false);
}

// The characters of the discussion.

std::vector<Ref<GameCharacterController>> BaseUmpires() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    std::vector<Ref<GameCharacterController>> umpires;
    if (!characters) return umpires;
    for (const Ref<GameCharacterController>& umpire : characters->BaseUmpireControllers()) {
        // Empty entries are dropped so that callers can use each umpire without a null test. The
        // list closes up over a gap: if the second of three is missing, the third moves to index 1
        // and OnSyncError gives it Discussion_03 instead of Discussion_04.
        if (umpire) umpires.push_back(umpire);
    }
    return umpires;
}

void BeginEventAnimation(const Ref<GameCharacterController>& chara, EventState state) {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I(); characters && chara) {
        characters->BeginEventAnimatorController(chara, state);
    }
}

// Each event animation begun for the discussion has to be closed with this, or the character would
// stay under the event animator when play goes on.
void EndEventAnimation(const Ref<GameCharacterController>& chara) {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I(); characters && chara) {
        characters->EndEventAnimatorController(chara);
    }
}

/// Puts the character at the origin, facing +z, for a discussion animation that carries its own placement.
void PlaceAtOrigin(const Ref<GameCharacterController>& chara) {
    chara->SetPosition(Vector3{});
    chara->Object().SetRotation(Engine::Quaternion::Identity);
}

/// The discussion takes the ball away: the fielders end what they were doing with it (a throw still in the arm, a
/// run to a catch or a cover) and stand at their places, so that no throw leaves a hand with no ball in it while the
/// umpires talk. Nothing thinks for them until the next pitch hands out their trees again; the runners are the
/// verdict's.
void EndDefencePlay() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        characters->ResetDefenseOnePlay();
        for (const Ref<DefenseControllerSkelton>& def : characters->CurrentDefenseControllers()) {
            if (def) def->ChangeControlState(GameCharacterController::ControlState::None);
        }
    }
    if (const Ref<InGameTeamMaster> team = InGameTeamMaster::I()) team->Reset();
}

/// The batter, the fielders and the runners.
void SetVisiblePlayers(bool visible) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    characters->SetVisibleAllCharacter(visible);
    characters->SetVisibleAllRunner(visible);
}

void SetChatBalloonErrorState(bool isError) {
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<KuiPanel> panel = ui ? ui->GetUI(InGameUI::UIType::ChatBalloon) : nullptr;
    if (const Ref<UIChatBalloon> balloon = panel.As<UIChatBalloon>()) balloon->SetErrorState(isError);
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

/// The number of judgements after which a ranked match is declared invalid.
int InvalidMatchJudgeCount() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const GameParameterConfigData* config =
        global ? global->GetGameParameterConfigData(ConfigParameter::SyncError_InvalidMatch) : nullptr;
    // A missing config gives a limit of 0, which the first difference in a Pvp match already
    // reaches, since 1 >= 0.
    return config ? static_cast<int>(config->param1) : 0;
}

/// The peer's view of this play has come, and in a league match one more difference would reach the limit: a peer
/// whose view differs has then declared the match invalid and left, so this client, which the peer's leaving has left
/// alone, still compares the views to end the match as void too. Without it, it would play on against the computer in a
/// match that the other has given up, and the server would offer that match to the other again.
bool IsLastViewOfVoidingPeer() {
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
    // judgeCount() does not yet hold this play, so the + 1 stands for what IncrementJudgeCount
    // would make of it. With a limit of 3, a stored 2 satisfies the test and a stored 1 does not.
    return IsReceivedMatchStatus() && digest && settings && settings->PVPMode == PvpMode::Pvp &&
           digest->judgeCount() + 1 >= InvalidMatchJudgeCount();
}

}  // namespace

// Puts the fields back for a new pitch. m_RequestNext is left alone here, because PrepareForExit
// writes it before the state can end.
void NormalGameStateResult::ExecuteOnEnter() {
    // A record left over from an earlier play would let WaitBattingRecord pass at once and then go
    // into the book as this play's.
    ClearLastBattingRecord();
    // Counterpart of KeepPlayForRecord in OnSyncError: a play kept for an earlier verdict must not
    // be recorded for this pitch.
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->ForgetKeptPlay();
    m_IsBatterEnd = false;
    m_IsSyncError = false;
    m_isSendBattingRecord = false;
    m_isAjdustMy = false;
    m_syncErrorResultEndTime = 0;
    m_Helper.OnEnter();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // A foul-like play is hurried on from the start. For other plays ExecuteOnStay can still raise
    // the flag later, when the other party is waiting.
    m_Helper.SetIsForceNext(umpire && umpire->IsFoulLike);
    m_State = State::Common;
    m_IsEndProcess = false;
    // This value covers the wait for the peer's view. A difference replaces it with
    // kSyncErrorWaitTime, which is then in place during WaitBattingRecord.
    m_SyncWaitTimeOut = kSyncWaitTime;
}

// Runs one step per call, so a step chosen here is handled on the next call at the earliest. The
// result turns true in the PreEnd step, which is reached only by way of PrepareForExit and
// BeforeFinish.
bool NormalGameStateResult::ExecuteOnStay() {
    switch (m_State) {
        case State::Common:
            // Asked only while the flag is down, so a later false from the other party cannot take
            // back a hurry already decided.
            if (!m_Helper.IsForceNext()) m_Helper.SetIsForceNext(IsOtherPartyWaiting());
            m_Helper.OnStay();
            if (m_Helper.IsEnd()) {
                // Standing alone normally means there is nothing to compare. The exception sends
                // this client through CheckMatchStatus all the same, so that the view left behind
                // by the peer is still judged.
                if (MatchNet::IsStandAlone() && !IsLastViewOfVoidingPeer()) {
                    m_State = State::PrepareForExit;
                } else {
                    CheckMatchStatus();
                    m_State = State::CheckMatchStatus;
                }
            }
            break;
        case State::CheckMatchStatus:
            // The received view is looked at before the stand-alone test. In the reverse order a
            // client whose peer has just left would skip the comparison that
            // IsLastViewOfVoidingPeer sent it here for.
            if (IsReceivedMatchStatus()) {
                if (MatchNet::IsReferee()) {
                    // A referee holds no discussion: its own view of the play is the match's, whatever a member says.
                    if (IMatchSync* net = MatchNet::Sync()) {
                        if (!IsMatchMatchStatus()) {
                            Engine::Log::Warning("[Realtime:g]A member's view departs from the referee's: " +
                                                 net->DiffMatchStatusString());
                        }
                        // Called whether or not the member's view agreed; the difference above is
                        // only logged.
                        net->RefereeChecked();
                    }
                    m_State = State::PrepareForExit;
                } else if (IsMatchMatchStatus()) {
                    m_State = State::PrepareForExit;
                } else {
                    // Which of the values differ, for whoever reads the log of a match that drifted apart.
                    if (const IMatchSync* net = MatchNet::Sync()) {
                        Engine::Log::Warning("[Realtime:g]The two clients differ after the play: " +
                                             net->DiffMatchStatusString());
                    }
                    OnSyncError();
                    m_SyncWaitTimeOut = kSyncErrorWaitTime;
                    // OnSyncError may already have voided the match at the limit. Overwriting
                    // InvalidMatch with SyncError would leave the state waiting for a verdict that
                    // was not requested.
                    if (m_State != State::InvalidMatch) m_State = State::SyncError;
                }
                ShowConnecting(false);
            } else if (MatchNet::IsStandAlone()) {
                m_State = State::PrepareForExit;
                ShowConnecting(false);
            } else if (!CheckTimeOut()) {
                // The peer never answered: the time-out's own handling ends the match.
                ShowConnecting(false);
                m_State = State::InvalidMatch;
            }
            break;
        // These steps do nothing by themselves. SyncError is left through callbacks:
        // OnJudgeResponse either voids the match or starts the discussion's closing, whose
        // OnDiscussionComplete sets SyncErrorResultWait. No step here leads out of InvalidMatch,
        // so the method keeps returning false and the match does not move on to another pitch.
        case State::SyncError:
        case State::End:
        case State::InvalidMatch: break;
        case State::SyncErrorResultWait: {
            const Ref<TimeManager> time = TimeManager::I();
            // Adds up frame times to skip the verdict view automatically; a press on the skip
            // button reaches the same OnSyncErrorEnd sooner.
            m_syncErrorResultEndTime += time ? time->DeltaTime3D() : Time::Delta();
            if (m_syncErrorResultEndTime >= DISSCUSSION_RESULT_AUTO_SKIP_TIME) OnSyncErrorEnd();
            break;
        }
        case State::PrepareForExit: {
            // Has to come before the helper calls below: GetNext also sets m_IsBatterEnd, which
            // SetIsBatterEnd passes on. After a discussion it also replaces the Syncronize that
            // OnSyncError had put into m_RequestNext.
            m_RequestNext = GetNext();
            m_Helper.SetChangeAndGameSet(m_RequestNext == InGameState::Change, m_RequestNext == InGameState::GameSet);
            m_Helper.SetIsBatterEnd(m_IsBatterEnd);
            m_State = State::BeforeFinish;
            // After a verdict one record of the at-bat counts. If this client's view was kept, it
            // goes on and sends its record in BeforeFinish; if not, it holds in WaitBattingRecord
            // until the other's record is there.
            if (m_IsSyncError) {
                if (m_isAjdustMy) {
                    m_isSendBattingRecord = true;
                } else {
                    m_State = State::WaitBattingRecord;
                    ShowConnecting(true);
                }
            }
            // Dropped once the comparison is over; otherwise the next pitch would find this play's
            // view already received and compare itself with it.
            ClearMatchStatus();
            break;
        }
        case State::WaitBattingRecord:
            // Tested before the stand-alone branch, so a record that arrived before the peer left
            // is still used.
            if (IsReceivedLastBattingRecord()) {
                m_State = State::BeforeFinish;
                ShowConnecting(false);
            } else if (MatchNet::IsStandAlone() || !CheckTimeOut()) {
                // Unlike in CheckMatchStatus, standing alone is no way forward here: the verdict
                // kept the other client's view, and the record that belongs to it has not come.
                DeclareInvalidMatch();
                ShowConnecting(false);
            }
            break;
        case State::BeforeFinish: {
            // The other member's record of the at-bat is the book's only where the verdict kept his view of the play,
            // and this client waited for it; one that comes unasked is dropped, so that nobody rewrites this book. A
            // referee, which holds no discussion, keeps its own.
            const bool recordAsked = m_IsSyncError && !m_isAjdustMy;
            const std::optional<BattingRecord> record = recordAsked ? ReceivedLastBattingRecord() : std::nullopt;
            m_Helper.OnBeforeFinish(record, record ? ReceivedStealData() : std::nullopt);
            // Collected only at the end of the play, because OnSyncError reads beforeRunnerIds for
            // the judge request and needs the runners from before this play.
            if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->CollectBeforeRunnerIds();
            // Sent after OnBeforeFinish, since the at-bat is recorded only after the verdict; sent
            // earlier, the record would lack this play.
            if (m_isSendBattingRecord) SendLastBattingRecord();
            m_State = State::PreEnd;
            break;
        }
        case State::PreEnd: m_IsEndProcess = true; break;
        default: Engine::Log::Error("Unexpected State in OnStay(NormalGameStateResult)"); break;
    }
    return m_IsEndProcess;
}

// Chooses the destination by priority and sets m_IsBatterEnd on the way, even when a stronger
// reason wins. A strikeout that makes the last out of a half-inning sets m_IsBatterEnd but returns
// Change, and if it also ends the match it returns GameSet. In replay mode the answer is ReplayEnd
// whatever the count says.
InGameState NormalGameStateResult::GetNext() {
    InGameScoreManager& book = *InGameScoreManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const BallCountData& count = book.BallCount();
    m_IsBatterEnd = count.IsStrikeOut() || count.Is4Ball() || (umpire && umpire->IsBatted && !umpire->JudgeFoul);
    // The line above leaves out batted balls judged foul. A foul bunt that uses up the last strike
    // ends the at-bat nevertheless, and this test brings it back in.
    if (!m_IsBatterEnd) m_IsBatterEnd = umpire && umpire->IsThreeBunt;
    if (InGameReplayManager::IsReplayMode()) return InGameState::ReplayEnd;
    if (book.CheckGameOver()) return InGameState::GameSet;
    if (count.IsChange()) return InGameState::Change;
    if (m_IsBatterEnd) return InGameState::BatterNext;
    return InGameState::Syncronize;
}

// Applies the digest detour first, and the captures below see the diverted value. For example, a
// Change that goes back to the digest becomes PrepareForDigest, so the screenshot is taken and the
// end-of-at-bat picture check is skipped.
void NormalGameStateResult::ExecuteOnTrans() {
    const InGameSettings& settings = *InGameManager::GameSettings();
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    if (settings.InGameMode == InGameMode::Digest && m_RequestNext != InGameState::Syncronize && digest &&
        digest->NeedToBackDigest(m_RequestNext != InGameState::BatterNext)) {
        // The real destination is stored before m_RequestNext is overwritten, as nothing else here
        // would remember it.
        digest->SetResultState(m_RequestNext);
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
            // On the way to the digest the helper's exit is handed to the manager as an action
            // instead of being run now, so the helper is not closed until the manager runs that
            // action. The other destinations close it at once.
            const Action exit = Bind(this, [this] { m_Helper.OnExit(); });
            manager->SetGameResultOnExitAction([exit] { exit(); });
            return;
        }
    }
    m_Helper.OnExit();
}

// A Pvp match outside replay mode, whose tutorial events exist and report TutorialEnd, saves its
// progress first. The move to the next state is then left to the callback given with that request.
void NormalGameStateResult::OnFinish() {
    const InGameSettings& settings = *InGameManager::GameSettings();
    const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
    if (settings.PVPMode == PvpMode::Pvp && !InGameReplayManager::IsReplayMode() && tutorial &&
        tutorial->IsTutorialEnd(TutorialId::TutorialEnd)) {
        SendBattleSaveDigestResult();
    } else {
        OnFinishInternal();
    }
}

void NormalGameStateResult::OnFinishInternal() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    if (book && book->IsOnePlayScoreUpdate() && !InGameReplayManager::IsReplayMode() && cameras) {
        cameras->PlayTransition_In(Bind(this, [this] { RequestNextState(m_RequestNext); }));
        // The callback requests the next state after the transition. Falling through would request
        // it here as well, before the transition has covered the view.
        return;
    }
    RequestNextState(m_RequestNext);
}

// Gives 0 for a strike, 1 for a ball, 2 for a foul while the book shows two strikes, and 3 for a
// finished at-bat, a missing umpire or another judgement. The foul test stands before the switch,
// so a foul at two strikes gives 2 however the pitch itself was judged, while a foul at one strike
// takes the code of the switch.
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
    // Worked out before m_RequestNext may turn into WaitForParticipant below. An inning that ends
    // on the bases, with the batter still at the plate, counts through Change alone and would
    // otherwise be missed.
    const bool isEndBatting =
        m_IsBatterEnd || m_RequestNext == InGameState::Change || m_RequestNext == InGameState::GameSet;
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    if (!digest) {
        OnFinishInternal();
        return;
    }
    if (digest->IsRequestedForAcceptToParticipate()) {
        // The digest manager keeps the destination for after the wait, so it must be told before
        // the field is overwritten.
        digest->SetNextStateAfterWaitForParticipant(m_RequestNext);
        m_RequestNext = InGameState::WaitForParticipant;
    }
    const int resultCode = PitchingResultCode(isEndBatting);
    const InGameScoreManager& book = *InGameScoreManager::I();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    const std::shared_ptr<PlayerInfo> pitcherData = pitcher ? pitcher->MyData() : nullptr;
    // If the pitcher or his data is missing, his pitch count and id go out as 0. The request is
    // made even so, because its callback is what carries the match on.
    digest->SendBattleSaveDigestRequest(
        isEndBatting, book.Strike(), book.Ball(), pitcherData ? pitcherData->PitchingCount() : 0,
        pitcherData ? pitcherData->Id() : 0, resultCode, Bind(this, [this] { OnFinishInternal(); }));
}

// Starts the wait for the peer's view. The connecting screen shown here is taken down by the
// CheckMatchStatus step on each of its ways out: view received, standing alone, or timed out.
void NormalGameStateResult::CheckMatchStatus() {
    SendMatchStatus();
    ShowConnecting(true);
}

void NormalGameStateResult::SendLastBattingRecord() {
    SendNetLastBattingRecord();
    m_isSendBattingRecord = false;
}

// Counts the difference, then either voids the match or freezes the play, sets up the discussion
// scene and asks the server whose view is kept. It returns before the verdict is known;
// OnJudgeResponse takes over from there.
void NormalGameStateResult::OnSyncError() {
    const int judgeCount = IncrementJudgeCount();
    m_IsSyncError = true;
    m_RequestNext = InGameState::Syncronize;
    const InGameSettings& settings = *InGameManager::GameSettings();
    // The limit holds for Pvp matches only; in other modes each difference goes to the judge. With
    // a limit of 3, the first two differences are discussed and the third ends the match without a
    // request.
    if (settings.PVPMode == PvpMode::Pvp && judgeCount >= InvalidMatchJudgeCount()) {
        DeclareInvalidMatch();
        return;
    }
    // The at-bat is recorded after the verdict, from the play as it was played, before the discussion takes the ball
    // and the runners away.
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->KeepPlayForRecord();
    if (const Ref<SoundManager> sound = SoundManager::I()) sound->PlayInGameSe(SoundId::InGame::Deliberation, false);
    if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) {
        live->StopVoice();
        live->Stop();
    }
    CaptureScreenShot();
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    if (cameras) cameras->SetCrossfade();
    if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) {
        if (const Ref<BattingBallBehaviour> ball = field->Ball()) ball->ClearStatus();
    }
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->DestroyBall();
    EndDefencePlay();
    HideUI();
    SetVisiblePlayers(false);
    if (cameras) {
        // A camera animation still running could write over the fixed position, angles and field
        // of view set below.
        cameras->StopCameraAnimation();
        cameras->ChangeCameraViewType(InGameCameraController::CameraViewType::MoviePart, 0);
        cameras->SetCameraPosition(s_disscussionCameraPos);
        cameras->SetCameraEulerAngles(s_disscussionCameraEulerAngles);
        cameras->SetCameraFOV(DISSCUSSION_CAMERA_FOV);
    }
    if (const Ref<UmpireControllerSkelton> umpire = CurrentPlayers::Umpire<UmpireControllerSkelton>()) {
        umpire->Show();
        PlaceAtOrigin(umpire);
        // The mask comes off for the talk, and SetupDiscussionResult adds the microphone for the
        // verdict; OnSyncErrorEnd reverses both.
        umpire->SetActiveMask(false);
        BeginEventAnimation(umpire, EventState::Discussion_01);
    }
    static constexpr std::array<EventState, 3> kBaseUmpireStates{EventState::Discussion_02, EventState::Discussion_03,
                                                                 EventState::Discussion_04};
    const std::vector<Ref<GameCharacterController>> baseUmpires = BaseUmpires();
    // Bounded by both lists: with two base umpires only Discussion_02 and Discussion_03 play, and
    // a fourth umpire would be left as he is.
    for (size_t i = 0; i < baseUmpires.size() && i < kBaseUmpireStates.size(); ++i) {
        PlaceAtOrigin(baseUmpires[i]);
        BeginEventAnimation(baseUmpires[i], kBaseUmpireStates[i]);
    }
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->ShowUI(InGameUI::UIType::Discussion);

    InGameScoreManager& book = *InGameScoreManager::I();
    BattlePvPJudgeRequest request;
    request.stepInBattingData = std::make_shared<BattingData>();
    BattingData& batting = *request.stepInBattingData;
    // 0 is sent where the book has no valid last batter record, and likewise below for a batter
    // without a lineup place.
    batting.BattingId = book.IsLastBatterRecordValid() ? book.LastBatterRecord().Id : 0;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> batter = characters ? characters->CurrentBatterController() : nullptr;
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    if (batter && batter->MyData()) {
        batting.BatterId = batter->MyData()->Id();
        batting.SetLineup(batter->MyData()->Lineup().value_or(0));
    }
    if (pitcher && pitcher->MyData()) batting.PitcherId = pitcher->MyData()->Id();
    batting.Inning = book.CurrentInning();
    batting.PitchingCount = book.TotalPitchingCountAtBat();
    const std::array<uint64_t, 3> before = book.beforeRunnerIds();
    batting.BeforeRunnerIds.assign(before.begin(), before.end());
    request.homeUseCountDownTime = 0;
    request.visitorUseCountDownTime = 0;
    request.judgeCount = judgeCount;
    if (const Ref<AppNetworkManager> network = AppNetworkManager::I()) {
        network->Request<BattlePvPJudgeResponse>(
            request, Bind(this, [this](const std::shared_ptr<BattlePvPJudgeResponse>& response) {
                if (response) OnJudgeResponse(*response);
            }));
    }
    // Stays raised through the discussion until OnSyncErrorEnd lowers it.
    SetChatBalloonErrorState(true);
}

void NormalGameStateResult::OnJudgeResponse(const BattlePvPJudgeResponse& response) {
    // Without a verdict the two sides cannot go on together.
    if (response.HasError()) {
        DeclareInvalidMatch();
        return;
    }
    // Kept beyond this callback: PrepareForExit reads it to choose between sending and waiting,
    // and BeforeFinish to decide whether a received record may be used.
    m_isAjdustMy = response.judge;
    // Later random draws start from the seed in the answer, since the play that drifted apart may
    // have left the two clients' own sequences out of step.
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) control->SetRandomSeed(response.seed);
    if (const Ref<InGameReplayManager> replay = InGameReplayManager::I()) replay->SetPvpJudge();
    // Must be done before PrepareForExit, where GetNext reads the count and the umpire's judgement
    // and has to find the view that was kept.
    AdjustMatchStatus(response.judge);
    const Action onResult = Bind(this, [this] { SetupDiscussionResult(); });
    const Action onComplete = Bind(this, [this] { OnDiscussionComplete(); });
    const Ref<InGameUI> ui = InGameUI::I();
    if (const Ref<IMatchDiscussion> discussion = ui ? ui->discussion().As<IMatchDiscussion>() : nullptr) {
        discussion->Play(ResultDiscussionText(response.judge), onResult, onComplete);
        return;
    }
    // Without the panel the verdict view comes at once, so that the match does not wait for it.
    onResult();
    onComplete();
}

// Opens the verdict view's waiting time. The step is set before the button appears, because
// OnSyncErrorEnd ignores a press in any other step.
void NormalGameStateResult::OnDiscussionComplete() {
    m_syncErrorResultEndTime = 0;
    m_State = State::SyncErrorResultWait;
    if (const Ref<UIManager> ui = UIManager::I()) ui->ShowSkipButton(Bind(this, [this] { OnSyncErrorEnd(); }));
}

void NormalGameStateResult::SetupDiscussionResult() {
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    if (cameras) cameras->SetCrossfade();
    // Only hidden here; their discussion animations run on until OnSyncErrorEnd closes them.
    for (const Ref<GameCharacterController>& umpire : BaseUmpires()) umpire->Hide();
    if (const Ref<UmpireControllerSkelton> umpire = CurrentPlayers::Umpire<UmpireControllerSkelton>()) {
        // The talk animation is closed before the verdict animation begins on the same umpire, so
        // that every begin is matched by one end.
        EndEventAnimation(umpire);
        BeginEventAnimation(umpire, EventState::Discussion_Result);
        umpire->SetActiveMic(true);
    }
    if (cameras) {
        cameras->SetCameraPosition(s_disscussionResultCameraPos);
        cameras->SetCameraEulerAngles(s_disscussionResultCameraEulerAngles);
        cameras->SetCameraFOV(DISSCUSSION_RESULT_CAMERA_FOV);
    }
}

void NormalGameStateResult::OnSyncErrorEnd() {
    // Both the skip button and the automatic skip lead here. The first one moves m_State on, and
    // this test drops the second, which would otherwise send the match back to PrepareForExit.
    if (m_State != State::SyncErrorResultWait) return;
    const Ref<UmpireControllerSkelton> plateUmpire = CurrentPlayers::Umpire<UmpireControllerSkelton>();
    if (plateUmpire) {
        EndEventAnimation(plateUmpire);
        plateUmpire->SetActiveMic(false);
        plateUmpire->SetActiveMask(true);
        plateUmpire->Layout();
    }
    const std::vector<Ref<GameCharacterController>> baseUmpires = BaseUmpires();
    for (const Ref<GameCharacterController>& umpire : baseUmpires) {
        EndEventAnimation(umpire);
        umpire->Layout();
    }
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->HideUI(InGameUI::UIType::Discussion);
    if (plateUmpire) {
        plateUmpire->Layout();
        plateUmpire->Hide();
    }
    for (const Ref<GameCharacterController>& umpire : baseUmpires) {
        umpire->Layout();
        umpire->Hide();
    }
    if (const Ref<UIManager> ui = UIManager::I()) ui->HideSkipButton();
    // Takes the commentary up again after the Stop in OnSyncError.
    if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) live->Run();
    SetChatBalloonErrorState(false);
    SetVisiblePlayers(true);
    // Joins the normal path again. As m_IsSyncError is still set, PrepareForExit goes on to the
    // exchange of batting records.
    m_State = State::PrepareForExit;
}

// Clears the play's panels for the discussion. OnSyncErrorEnd does not show them again; it takes
// down only the Discussion panel.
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

// Reached when the limit of differences is met, when the server's answer holds an error, or when
// the awaited batting record fails to come. The InvalidMatch step does nothing, so the actual
// ending rests with the digest manager's ExecInvalidMatch.
void NormalGameStateResult::DeclareInvalidMatch() {
    ExecInvalidMatch();
    m_State = State::InvalidMatch;
}

}  // namespace Korvex
