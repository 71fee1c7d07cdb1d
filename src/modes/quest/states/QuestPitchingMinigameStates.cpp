/*
 * Runs a quest pitch from set-up to verdict for the struck-out board and the sniper target. Base
 * states fix the order of work on entry and exit, and virtual hooks let each game add its own
 * objects, resets and scoring. While the ball flies, a component attached to it calls back on
 * contacts and at the end of its path, and the pitching state turns those calls into counts and a
 * score. The mission recorder links the phases: the start state opens its record, the pitching
 * state judges hits into it, and the judge state books the try, reads whether the game is finished
 * and closes it. The phases therefore have to run in that order.
 */
#include "src/modes/quest/states/QuestPitchingMinigameStates.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"
#include "src/audio/SoundManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/HitResultType.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/MatchScreens.h"
#include "src/match/hud/quest/UIQuestBattingComboResult.h"
#include "src/match/hud/quest/UIQuestBattingConditionMeter.h"
#include "src/match/hud/quest/UIQuestBattingNormaAndScore.h"
#include "src/match/hud/quest/UIQuestBattingRestBalls.h"
#include "src/match/input/pitching/UINormalPitching.h"
#include "src/match/input/pitching/UIOPitchingButtons.h"
#include "src/match/input/pitching/UIOPitchingTiming3D.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/NormalGameEventHelper.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/modes/quest/InGameQuestManager.h"
#include "src/modes/quest/objects/QuestSniperBall.h"
#include "src/modes/quest/objects/QuestSniperObject.h"
#include "src/modes/quest/objects/QuestStruckBall.h"
#include "src/modes/quest/objects/QuestStruckObject.h"

namespace Korvex {

using UIType = InGameUI::UIType;
using ControlState = GameCharacterController::ControlState;
using EventType = InGameEventManager::EventType;

namespace {

Ref<InGameQuestManager> Quest() {
    return InGameQuestManager::I();
}

// Takes a plain function pointer, which cannot carry a state object. The handlers passed here are
// therefore static functions that look up the managers they need when the event arrives.
void SetHandler(EventType type, void (*handler)(const std::shared_ptr<InGameEventManager::EventArgs>&)) {
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->SetEventCallback(type, handler);
}

/// The pitched ball, which the mode's ball component rides on.
Ref<SceneObject> PitchedBall() {
    // Gives the ball as it is at the moment of the call, or null without a shot manager. Callers
    // check the result before adding a component to it.
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    return shots ? shots->Ballet() : nullptr;
}

// A missing component yields the origin, so effects and the pitching panel get a valid point even
// when the ball component is gone.
Vector3 PositionOf(const Ref<Component>& component) {
    return component ? component->Object().Position() : Vector3::Zero;
}

void TellPitchingPanel(const Vector3& point) {
    const Ref<InGameUI> ui = InGameUI::I();
    if (const Ref<UINormalPitching> pitching = ui ? ui->UIPitching().As<UINormalPitching>() : nullptr) {
        pitching->OnPitchingBallHitAnything(point);
    }
}

}  // namespace

// Set-up

void QuestMiniGamePitchingStateSetupBase::OnEnter() {
    QuestBattingStateBase::OnEnter();
    if (m_Pitcher) {
        m_Pitcher->SetAnimatorController();
        m_Pitcher->Show();
    }
    if (m_Catcher) {
        m_Catcher->SetAnimatorController();
        // Only the showing depends on the mode. The struck game skips it, but its catcher has
        // still been given an animator controller.
        if (ShowsCatcher()) m_Catcher->Show();
    }
    SetHandler(EventType::JudgeStrike, &NormalGameEventHelper::OnJudgeStrike);
    SetHandler(EventType::JudgeBall, &NormalGameEventHelper::OnJudgeBall);
    // The quests never run the match's own set-up of the handlers, so the judged pitch asks for its result here.
    SetHandler(EventType::NextPlay, &QuestMiniGamePitchingStateSetupBase::OnNextPlay);
    // Runs before the quest is checked, so the overrides test for the quest themselves. It also
    // comes before the opening sequence, so the mode has already hidden the batter and asked for
    // its objects when the sequence starts.
    SetupMode();
    const Ref<InGameQuestManager> quest = Quest();
    if (!quest) {
        // Without a quest there is no opening sequence whose end could finish this state, so it
        // moves on at once instead of waiting for ever.
        Finish(QuestBattingDirectorState::Next);
        return;
    }
    // The state ends from this callback, not from OnEnter. The panels shown in OnExit therefore
    // stay untouched until the sequence reports its end.
    quest->PlayStartAnimation(quest->CurrentMissionInfo(), false,
                              Bind(this, [this] { Finish(QuestBattingDirectorState::Next); }));
}

void QuestMiniGamePitchingStateSetupBase::OnExit() {
    for (const UIType type : {UIType::QuestBattingConditionMeter, UIType::QuestBattingRestBalls,
                              UIType::QuestBattingNormaAndScore, UIType::QuestBattingRuleConfirm}) {
        MatchScreens::SetShown(type, true);
    }
    QuestBattingStateBase::OnExit();
}

void QuestMiniGamePitchingStateSetupBase::OnNextPlay(const std::shared_ptr<InGameEventManager::EventArgs>& /*args*/) {
    if (const Ref<InGameManager> manager = InGameManager::I()) {
        manager->RequestNextState(InGameManager::InGameCommonState::Result);
    }
}

void QuestBattingStateSetupStruck::SetupMode() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (const Ref<GameCharacterController> batter = characters ? characters->CurrentBatterController() : nullptr) {
        batter->Hidden();
    }
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<Engine::Sprite> area = ui->PitcherStrikeArea()) area->SetEnabled(false);
    }
    if (const Ref<InGameQuestManager> quest = Quest()) quest->LoadStruckObject();
}

void QuestBattingStateSetupSniper::SetupMode() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (const Ref<GameCharacterController> batter = characters ? characters->CurrentBatterController() : nullptr) {
        batter->Hidden();
    }
    if (const Ref<InGameQuestManager> quest = Quest()) quest->LoadSniperObject();
}

// Start

void QuestMiniGamePitchingStateStartBase::OnEnter() {
    QuestBattingStateBase::OnEnter();
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
        camera->SetCrossfade();
        camera->ResetPitchingCamera();
        camera->ChangeCameraViewType(InGameCameraController::CameraViewType::PitcherMain, 0);
    }
    // The per-play resets come before StartMode, so whatever a mode then does to the pitcher or
    // catcher is not undone by them.
    if (m_Pitcher) m_Pitcher->ResetOnePlay();
    if (m_Catcher) m_Catcher->ResetOnePlay();
    if (m_Umpire) m_Umpire->Hidden();
    StartMode();
    const Ref<InGameQuestManager> quest = Quest();
    // Opens the record for one pitch; the judge state closes it with EndRecord.
    if (QuestMissionRecorder* recorder = quest ? quest->Recorder() : nullptr) recorder->BeginRecord();
    if (const Ref<InGameManager> manager = InGameManager::I()) manager->FinishSetup();
    Finish(QuestBattingDirectorState::Next);
}

// Runs for every pitch, right after the catcher's per-play reset. The control state is cleared
// while the object is still active, and only then is the object switched off.
void QuestBattingStateStartStruck::StartMode() {
    if (m_Catcher) {
        m_Catcher->ChangeControlState(ControlState::None);
        m_Catcher->Object().SetActive(false);
    }
}

// Pitching

void QuestMiniGamePitchingStateBase::OnEnter() {
    QuestBattingStateBase::OnEnter();
    InGameManager::SetPhase(InGamePhaseType::QuestMinigamePitching);
    if (m_Pitcher) m_Pitcher->ChangeControlState(ControlState::User);
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) control->SetupForPitching();
    // The pitcher's reset puts a fresh ball in his hand: the mode's ball rides on that one, the ball about to be
    // pitched.
    if (m_Pitcher) m_Pitcher->ResetPitching();
    SetupCallbacks();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        characters->SetupBattingAndPitchingSceneEnter();
    }
    // The count goes back to zero for every pitch, so strikes and balls cannot add up over the
    // mini-game.
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->SetBallCountParameters(0, 0, 0);
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
        control->ResetFrameCount();
        control->StartFrameCount();
    }
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->ResetOnePlay();
    if (const Ref<InGameTeamMaster> team = InGameTeamMaster::I()) team->Reset();
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->Clear();
    // A state object that is entered again keeps its members, so a mode has to clear its counts
    // here or the last pitch's hits would be scored again.
    ResetPerPitch();
    MatchScreens::SetShown(UIType::ButtonConfig, true);
    MatchScreens::SetShown(UIType::Pitching, true);
    FetchScorePanels();
}

void QuestBattingStatePitchingStruck::ResetPerPitch() {
    m_onePlayPanelBreakCount = 0;
    m_comboCounts.clear();
    m_isPlayHitEffect = false;
}

void QuestBattingStatePitchingStruck::SetupCallbacks() {
    const Ref<SceneObject> ball = PitchedBall();
    // If there is no ball, the member becomes null and no callback is set. The pitch then reports
    // neither panels nor the end of its path, and OnExit has nothing to destroy.
    m_struckBall = ball ? ball->AddComponent<QuestStruckBall>() : nullptr;
    if (!m_struckBall) return;
    m_struckBall->SetOnHitPanel(
        Callback<void(const Ref<QuestStruckObject>&)>(Bind(this, &QuestBattingStatePitchingStruck::OnHitPanel)));
    m_struckBall->SetOnHitEdge(Bind(this, [this] { OnHitEdge(); }));
    m_struckBall->SetOnFinishPath(Bind(this, [this] { OnFinishPath(); }));
}

void QuestBattingStatePitchingStruck::OnHitPanel(const Ref<QuestStruckObject>& panel) {
    const Ref<InGameQuestManager> quest = Quest();
    // A contact that the quest does not accept as a hit stops here: it adds no count, no combo
    // value and no effect.
    if (!quest || !quest->HitStruckPanel(panel)) return;
    ++m_onePlayPanelBreakCount;
    // One combo value is kept per accepted panel, read after the hit is registered. A pitch that
    // knocks out three panels leaves three values for CalcComboScore.
    if (m_recorder) m_comboCounts.push_back(m_recorder->Record().Combo());
    // The effect and sound play once per pitch, at the first accepted panel. With three panels the
    // count reaches 3, but they are still played a single time.
    if (m_isPlayHitEffect) return;
    m_isPlayHitEffect = true;
    quest->PlayPanelHitEffect(PositionOf(m_struckBall), panel ? panel->Object().Forward() : Vector3::Forward, 1.0f);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Quest::StruckOut_Panel);
}

void QuestBattingStatePitchingStruck::OnHitEdge() {
    if (const Ref<InGameQuestManager> quest = Quest()) quest->PlayEdgeHitEffect(PositionOf(m_struckBall));
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::InGame::Ball_Hit_Poll);
}

void QuestBattingStatePitchingStruck::OnFinishPath() {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayStruckResultEffect(m_onePlayPanelBreakCount, nullptr);
    TellPitchingPanel(PositionOf(m_struckBall));
    if (!m_recorder) return;
    // The recorder is told of a miss as well, with a count of 0; only the score report below is
    // skipped. The record is read after this call, so its combo and finish state are those that
    // follow the judging.
    m_recorder->JudgeStruckPanelBreakCount(m_onePlayPanelBreakCount);
    if (m_onePlayPanelBreakCount <= 0) return;
    const QuestMissionRecord& record = m_recorder->Record();
    // The play count does not include this pitch yet, so the tries left count it as still to come.
    const int rest = record.IsFinish() ? record.RestPlayCount() : 0;
    // The combo and rest scores go in as one sum beside the base score. The rest part counts only
    // once the record is finished: if this pitch ends the game with two more still in hand, rest
    // is 3, while in an unfinished game it is 0.
    ReportScore(record.Combo(), CalcBaseScore(m_onePlayPanelBreakCount),
                CalcComboScore(m_comboCounts) + CalcRestScore(rest), record.StruckBreakCount());
}

void QuestBattingStatePitchingStruck::OnExit() {
    // The component was added for this pitch and its callbacks are bound to this state, so it goes
    // when the state is left. The next entry adds a new one.
    if (m_struckBall) Korvex::Destroy(m_struckBall);
    m_struckBall = nullptr;
    QuestBattingStateBase::OnExit();
}

void QuestBattingStatePitchingSniper::OnExecPitchingAction(
    const std::shared_ptr<InGameEventManager::EventArgs>& /*args*/) {
    if (const Ref<InGameQuestManager> quest = InGameQuestManager::I()) quest->FixSniperPanel();
}

void QuestBattingStatePitchingSniper::ResetPerPitch() {
    m_onePlayScore = 0;
    m_isPanelHit = false;
}

void QuestBattingStatePitchingSniper::SetupCallbacks() {
    // Set on each entry, whether or not a ball is found, and cleared again in OnExit, so the
    // target is fixed by this handler only for pitches of this state.
    SetHandler(EventType::ExecPitchingAction, &QuestBattingStatePitchingSniper::OnExecPitchingAction);
    const Ref<SceneObject> ball = PitchedBall();
    m_sniperBall = ball ? ball->AddComponent<QuestSniperBall>() : nullptr;
    if (!m_sniperBall) return;
    m_sniperBall->SetOnHitPanel(
        Callback<void(const Ref<QuestSniperObject>&)>(Bind(this, &QuestBattingStatePitchingSniper::OnHitPanel)));
    m_sniperBall->SetOnFinishPath(Bind(this, [this] { OnFinishPath(); }));
}

void QuestBattingStatePitchingSniper::OnHitPanel(const Ref<QuestSniperObject>& panel) {
    const Ref<InGameQuestManager> quest = Quest();
    if (!quest) return;
    // The ball's position and the panel's facing are read before HitSniperPanel, so the effect
    // does not depend on what that call does to the panel.
    const Vector3 ballPos = PositionOf(m_sniperBall);
    const Vector3 forward = panel ? panel->Object().Forward() : Vector3::Forward;
    const std::optional<QuestSniperModel> row = quest->HitSniperPanel(panel, ballPos);
    if (!row) return;
    // Points add up over the accepted hits of a pitch, while the flag only says that there was
    // one. Rows worth 100 and 50 would give 150 and a single successful pitch.
    m_onePlayScore += row->point;
    m_isPanelHit = true;
    quest->PlayPanelHitEffect(ballPos, forward, 1.0f);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Quest::PinBall);
}

void QuestBattingStatePitchingSniper::OnFinishPath() {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayTrainingResultEffect(m_isPanelHit, nullptr);
    TellPitchingPanel(PositionOf(m_sniperBall));
    if (!m_recorder) return;
    // Hit or miss, the recorder is told before the record is read. A miss then reports no score,
    // and unlike the board game, a hit earns nothing for tries left.
    m_recorder->JudgeSniperPanelBreakCount(m_isPanelHit);
    if (!m_isPanelHit) return;
    const QuestMissionRecord& record = m_recorder->Record();
    ReportScore(record.Combo(), m_onePlayScore, CalcComboScore(record.Combo()), record.SniperBreakCount());
}

void QuestBattingStatePitchingSniper::OnExit() {
    if (m_sniperBall) Korvex::Destroy(m_sniperBall);
    m_sniperBall = nullptr;
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) {
        bus->SetEventCallback(EventType::ExecPitchingAction, nullptr);
    }
    QuestBattingStateBase::OnExit();
}

// Judge

void QuestMiniGamePitchingStateJudgeBase::OnEnter() {
    // Cleared first, so that without a recorder the state goes on to the next pitch instead of
    // repeating an earlier game set.
    m_isGameSet = false;
    const Ref<InGameQuestManager> quest = Quest();
    m_recorder = quest ? quest->Recorder() : nullptr;
    if (m_recorder) {
        // The display and the recorder's try count move together, so they stay in step. A mode
        // that refuses the try skips both, yet the norma is still judged and the record still
        // closed.
        if (CountsTry()) {
            if (const Ref<UIQuestBattingRestBalls> rest =
                    InGameUI::ScreenAs<UIQuestBattingRestBalls>(UIType::QuestBattingRestBalls)) {
                rest->ConsumeTryCount();
            }
            JudgeTry();
        }
        // The order matters: the try is booked first, then the norma is judged, then the finish is
        // read. The answer is kept in a member because the record is closed before OnGotoNextState
        // needs it.
        m_recorder->JudgeNormaFinish();
        m_isGameSet = m_recorder->IsFinished();
        m_recorder->EndRecord();
    }
    // The common result state is entered last, so the verdict is settled before its display time
    // begins, even for the struck judge, which asks for 0 seconds.
    QuestBattingStatePlayResultCommon::OnEnter();
}

void QuestMiniGamePitchingStateJudgeBase::OnGotoNextState() {
    if (m_isGameSet) {
        // The mode's hook runs before Finish, so its board or target is dealt with before the
        // director is asked to change state.
        BeforeGameSet();
        Finish(QuestBattingDirectorState::GameSet);
    } else {
        BeforeNext();
        Finish(QuestBattingDirectorState::Next);
    }
    QuestBattingStatePlayResultCommon::OnGotoNextState();
}

void QuestBattingStateJudgeStruck::JudgeTry() {
    // Uses the recorder unchecked because OnEnter calls JudgeTry only after testing it for null.
    m_recorder->JudgeStruckTryCount();
}

void QuestBattingStateJudgeStruck::BeforeGameSet() {
    // The board is removed only at the game set. Between pitches it stays, so panels already
    // knocked out carry over to the next pitch.
    if (const Ref<InGameQuestManager> quest = Quest()) quest->DestroyBoardObject();
}

void QuestBattingStateJudgeSniper::JudgeTry() {
    m_recorder->JudgeSniperTryCount();
}

void QuestBattingStateJudgeSniper::BeforeNext() {
    // A new target is put up only when another pitch follows; at the game set this hook is not
    // called.
    if (const Ref<InGameQuestManager> quest = Quest()) quest->FireNextSniperPanel();
}

}  // namespace Korvex
