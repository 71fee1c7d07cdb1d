/*
 * Moves a career digest match from state to state: the server's battle result is applied, played
 * back half inning by half inning, and handed to the user for an at-bat or to the game set. After
 * an at-bat, a request fetches the continued result; the manager's judgement follows, unless a
 * pitcher faces the next batter at once, and playback resumes. Steps advance in OnStay, while
 * fades, skip pushes and panel callbacks set the next step or call Finish. InGameDigestManager
 * holds the result the states share, so ApplyBattleResultSelf has to run before a state that plays
 * from it is entered.
 */
#include "src/match/teams/digest/NormalGameDigestStates.h"

#include <cstdlib>

#include "engine/render/Camera.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerDataList.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/game/posteffect/PostEffectManager.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/UIHitResult.h"
#include "src/match/hud/UIHomerun.h"
#include "src/match/hud/digest/UIInstructionPanels.h"
#include "src/match/hud/digest/UISituationExplanation.h"
#include "src/match/hud/digest/UISituationFieldExplanation.h"
#include "src/match/hud/digest/UISituationScoreboard.h"
#include "src/match/hud/production/UIProduction.h"
#include "src/match/online/IMatchHub.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/replay/InGameScreenShot.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSaveManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/story/AdventureCharaAvatar.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/match/teams/digest/InGameInstructionManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {
namespace {

using UIType = InGameUI::UIType;

// Used on the way into the playback and again in GotoNext on the way out, so both mixer changes
// take the same time.
constexpr float kMixerTime = 1.0f;
constexpr float kMusicFade = 1.8f;
constexpr float kPauseDofTime = 0.5f;

/// The panels of a pitch and a play, hidden while the digest plays.
void HidePlayPanels() {
    const Ref<InGameUI> ui = InGameUI::I();
    if (!ui) return;
    for (const UIType type :
         {UIType::Batting, UIType::Pitching, UIType::Scouter, UIType::CommonInformation, UIType::Defense,
          UIType::HitResult, UIType::BattingTimingGauge, UIType::Production, UIType::ButtonConfig}) {
        ui->HideUI(type);
    }
}

// Looks a HUD panel up and casts it to its own class. The result is null when there is no HUD or
// no such panel, so callers test the returned reference before they use it.
template <class T>
Ref<T> Panel(UIType type) {
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<KuiPanel> panel = ui ? ui->GetUI(type) : nullptr;
    return panel ? panel.As<T>() : nullptr;
}

// Without a UIManager the callback runs at once, before FadeOut returns, so the states still move
// on when nothing can be faded. Callers therefore set m_Step before the call; set afterwards, it
// would overwrite the step chosen by the callback. An empty callback is accepted.
void FadeOut(Action onComplete) {
    if (const Ref<UIManager> ui = UIManager::I()) {
        ui->FadeOut(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

// Follows the same rule as FadeOut: with no UIManager the callback runs immediately, and nullptr
// is allowed when nothing has to follow the fade.
void FadeIn(Action onComplete) {
    if (const Ref<UIManager> ui = UIManager::I()) {
        ui->FadeIn(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void ShowSkip(Action onPush) {
    if (const Ref<UIManager> ui = UIManager::I()) ui->ShowSkipButton(std::move(onPush));
}

void HideSkip() {
    if (const Ref<UIManager> ui = UIManager::I()) ui->HideSkipButton();
}

std::shared_ptr<UserCareerModel> CareerModel() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? global->UserCareer() : nullptr;
}

// With no career model the answer is false, so the player is treated as a batter.
// NormalGameStatePrepareForDigest::GotoNext falls back to the batter in the same case.
bool CareerPlayerIsPitcher() {
    const std::shared_ptr<UserCareerModel> career = CareerModel();
    return career && InGameExtension::IsPitcher(career->position);
}

// The manager's avatar is shared by the change, instruction and cut-in panels. The playback and
// judgement states call this on exit so that a pose left by one panel does not carry over into the
// next state.
void ResetManagerAnimation() {
    const Ref<InGameInstructionManager> instructions = InGameInstructionManager::I();
    const Ref<AdventureCharaAvatar> avatar = instructions ? instructions->ManagerAvatar() : nullptr;
    if (avatar) avatar->ResetAnimation();
}

// Index 1 is the home side and every other value, 0 included, is the away side. IsTimeToStepIn
// reads the step-in batting side with the same coding.
HomeAway SideOf(int teamIndex) {
    return teamIndex == 1 ? HomeAway::HOME : HomeAway::AWAY;
}

}  // namespace

// The first battle result.

void NormalGameStateStartForDigest::OnEnter() {
    // Set before the fade starts, because the callback moves the step to End and may already have
    // run when FadeOut returns.
    m_Step = Step::FadeOut;
    FadeOut(Bind(this, [this] {
        if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
            characters->Setup();
            characters->ResetDefenseOnePlay();
        }
        HideUI();
        if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) digest->ApplyBattleResultSelf();
        // Runners are reset after the battle result is applied, whereas the defense is reset
        // before it. Moving this up would place the runners from the state before the result.
        if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I())
            characters->ResetRunnerOnePlay();
        m_Step = Step::End;
    }));
    NormalGameStateBase::OnEnter();
}

void NormalGameStateStartForDigest::OnStay() {
    // The state is left from here and not from the fade's callback, so Finish runs after OnEnter
    // has completed, base call included, even when the fade is skipped.
    if (m_Step == Step::End) Finish(InGameState::Digest, true);
}

void NormalGameStateStartForDigest::HideUI() {
    HidePlayPanels();
}

// The playback.

void NormalGameStateDigest::OnEnter() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->ResetDefenseOnePlay();
    if (SoundManager::IsValid()) {
        SoundManager::I()->StopLive(0);
        SoundManager::I()->TransitionTo(SoundManager::Snapshot::InGameCarrerDigest, kMixerTime);
        SoundManager::I()->PlayBgm(SoundId::BGM::Digest, false, kMusicFade);
    }
    ClearInningData();
    m_Timer = 0;
    m_Step = Step::FadeIn;
    m_IsInTransition = false;
    m_IsInInstruction = false;
    // The panel is read when the callback runs, not when it is bound; m_UIScoreboard is fetched
    // further down in OnEnter. Until the callback sets SlideIn, OnStay has no case for the FadeIn
    // step and the playback stands still.
    FadeIn(Bind(this, [this] {
        m_Step = Step::SlideIn;
        m_ProceedTime = SLIDE_IN_TIME;
        if (m_UIScoreboard) m_UIScoreboard->Show();
    }));

    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    m_CurrentBattingSide = digest ? digest->StartSide() : HomeAway::AWAY;
    m_CurrentInning = digest ? digest->StartInning() : 0;
    m_CurrentBattingDataList =
        digest ? digest->GetBattingData(m_CurrentBattingSide, m_CurrentInning) : std::vector<BattingData>{};

    m_UIScoreboard = Panel<UISituationScoreboard>(UIType::SituationScoreboard);
    SetupScoreboard();
    m_UIField = Panel<UISituationFieldExplanation>(UIType::SituationFieldExplanation);
    m_UIExplanation = Panel<UISituationExplanation>(UIType::SituationExplanation);
    m_UIInstruction = Panel<UIInstructionExplanation>(UIType::InstructionExplanation);
    m_UIChange = Panel<UIInstructionChange>(UIType::InstructionChange);

    if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) {
        cameras->ChangeCameraViewType(InGameCameraController::CameraViewType::MoviePart, 0);
        cameras->PlayCameraAnimation("QuestStart00", -1, nullptr);
    }

    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    m_CurrentBallCount = {};
    // The first half may start with outs already in the book, so the count begins there; later
    // halves start from zero through ProceedTurn. With 2 outs in the book, a single out in the
    // records brings the count to 3 and IsChange becomes true.
    m_CurrentBallCount.outCount = book ? book->Out() : 0;

    m_ProceedTime = FirstProceedTime(m_CurrentBattingDataList.size());

    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (digest && digest->IsExistStepIn()) {
        m_IsDoneExplanationSetup = false;
        std::shared_ptr<PlayerInfo> player;
        const std::shared_ptr<TeamInfo> mine = global ? global->GetMyTeamInfo() : nullptr;
        // Uses the coding of StepInBattingSide, 1 for home and 0 for away, so the two can be
        // compared directly. Without team info the user counts as away.
        const int myBattingSide = mine && mine->HomeOrAway() == HomeAway::HOME ? 1 : 0;
        // If the user's side bats at the step-in point, the panel introduces the batter who steps
        // in. Otherwise the user's side is in the field and the panel introduces the current
        // pitcher. The player stays null when the lookup finds nobody.
        if (digest->StepInBattingSide() == myBattingSide) {
            player = global && global->PlayerData() ? global->PlayerData()->GetPlayerData(digest->StepInBatterId())
                                                    : nullptr;
        } else if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
            if (const Ref<GameCharacterController> pitcher = characters->CurrentPitcherController())
                player = pitcher->MyData();
        }
        if (m_UIExplanation) {
            m_UIExplanation->SetupForDigest(player, Bind(this, [this] { m_IsDoneExplanationSetup = true; }));
        } else {
            // OnStay leaves the StepIn step only once this flag is set. With no panel there is no
            // setup callback to set it, so it is set here, or the playback would wait forever.
            m_IsDoneExplanationSetup = true;
        }
        if (m_UIField) m_UIField->SetupForDigest(!CareerPlayerIsPitcher());
        if (const Ref<InGameInstructionManager> instructions = InGameInstructionManager::I())
            instructions->SelectInstruction();
    }

    // -1 means that no starter change is to be shown: innings are counted from 0, so
    // IsLeaveEventInning cannot match it.
    m_LeaveEventInning = digest ? digest->GetStarterChangeInning() : -1;
    // The change is tied to a half in which the opposing side bats, that is, one in which the
    // user's team pitches.
    m_LeaveEventSide = SideOf(global ? global->GetOppoentTeamIndex() : 1);

    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<UIHomerun> homerun = ui->GetUIHomerun()) {
            const bool lastBottom = book && book->IsLastInningBottom();
            const bool scored = book && (book->HomeScore() > 0 || book->AwayScore() > 0);
            // The bottom of the last inning takes precedence over the score. At 2-0 in that half
            // Sayonara is loaded, at 2-0 earlier Reverse, and at 0-0 earlier PreEmpt. Without a
            // score book the choice is PreEmpt.
            homerun->LoadResource(lastBottom ? UIHomerun::LoadType::Sayonara
                                  : scored   ? UIHomerun::LoadType::Reverse
                                             : UIHomerun::LoadType::PreEmpt);
        }
    }

    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (characters) {
        for (const Ref<RunnerControllerSkelton>& runner : characters->AliveRunners()) {
            if (!runner) continue;
            runner->PlayIdleAnimation();
            if (field) runner->LookAtTarget(field->GetBasePoint(BaseType::Home));
            if (const Ref<GameCharacterAvatar> avatar = runner->MyAvatar()) avatar->SetApplyRootMotion(true);
        }
    }
    NormalGameStateBase::OnEnter();
}

// Resets the tallies of one half, outs included. OnEnter therefore reads the book's outs after
// this call, and ProceedTurn relies on it to make IsChange false again for the new half.
void NormalGameStateDigest::ClearInningData() {
    m_CurrentBallCount = {};
    m_CurrentInningScore = 0;
    m_CurrentInningHits = 0;
    m_CurrentInningError = 0;
}

// Fills in the halves that were over before the playback starts, rebuilding hits and errors from
// the book's records. Team names are set up first, so they appear even when the book or the digest
// manager is absent and no scores can be filled.
void NormalGameStateDigest::SetupScoreboard() {
    if (!m_UIScoreboard) return;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    m_UIScoreboard->SetupTeam(global ? global->GetTeamType(HomeAway::HOME) : Baseball::Team::NONE,
                              global ? global->GetTeamType(HomeAway::AWAY) : Baseball::Team::NONE);
    if (!book || !digest) return;
    const int startInning = digest->StartInning();
    const HomeAway startSide = digest->StartSide();
    for (int inning = 0; inning <= startInning && inning < UISituationScoreboard::kInningCount; ++inning) {
        for (const HomeAway side : {HomeAway::AWAY, HomeAway::HOME}) {
            // Stops at the start half, which Proceed fills in later. With a start at inning index
            // 2, home side, innings 0 and 1 are filled on both sides, then the away half of 2, and
            // the loop ends. With the away side starting, nothing of inning 2 is filled.
            if (inning == startInning && (side == startSide || startSide == HomeAway::AWAY)) return;
            int hits = 0;
            int errors = 0;
            for (const BattingRecord& record : book->Records(side)) {
                if (record.Inning != inning) continue;
                if (InGameExtension::IsHit(record.Result)) ++hits;
                if (InGameExtension::IsError(record.Result)) ++errors;
            }
            const ScoreCountData* score = book->GetScoreCount(inning);
            const int runs = score ? (side == HomeAway::HOME ? score->home_Score : score->away_Score) : 0;
            m_UIScoreboard->SetScore(inning, side, runs, hits, errors);
            m_UIScoreboard->ShowScore(inning, side, false);
        }
    }
}

// Adds up frame time and reports true once m_ProceedTime is reached, restarting from zero. Time
// beyond the limit is dropped: at 0.25 seconds and frames of 0.1, the third call returns true at
// 0.3 and the extra 0.05 is not carried over. Calling it twice in a frame would count that frame
// twice.
bool NormalGameStateDigest::CheckTimer() {
    m_Timer += TimeManager::DeltaTime3D();
    if (m_Timer < m_ProceedTime) return false;
    m_Timer = 0;
    return true;
}

void NormalGameStateDigest::OnStay() {
    switch (m_Step) {
        case Step::SlideIn:
            if (CheckTimer()) m_Step = Step::Timer;
            break;
        case Step::Timer:
            if (CheckTimer()) m_Step = Step::Proceed;
            break;
        case Step::Proceed: Proceed(); break;
        case Step::StepIn:
            m_Timer += TimeManager::DeltaTime3D();
            // Two conditions must hold: the scoreboard has blinked for longer than the wait time,
            // and the explanation panel has reported its setup done. A slow setup extends the
            // wait, and a quick one does not shorten it.
            if (m_Timer > STEP_IN_WAIT_TIME && m_IsDoneExplanationSetup) {
                m_Step = Step::SituationExplanation;
                StepIn();
                m_Timer = 0;
            }
            break;
        case Step::SituationExplanation:
            if (m_IsInTransition) m_Step = Step::FadeOut;
            break;
        case Step::GameSet: StartGameSet(); break;
        default: break;
    }
}

// Counts the whole current half in one pass, shows it on the scoreboard, then picks the next step.
// The order of the checks matters: starter change, step-in, game set, and last the ordinary change
// of sides.
void NormalGameStateDigest::Proceed() {
    for (const BattingData& record : m_CurrentBattingDataList) {
        // Outs come from two counters per record, and both must be added to reach the end of a
        // half. From one out, a record with AddedOut 1 and another with AddedOutWithoutBatting 1
        // give three.
        m_CurrentBallCount.outCount += record.AddedOut + record.AddedOutWithoutBatting;
        m_CurrentInningScore += record.AddedScore();
        if (InGameExtension::IsHit(record.BattingResultType)) ++m_CurrentInningHits;
        if (InGameExtension::IsError(record.BattingResultType)) ++m_CurrentInningError;
    }
    if (m_UIScoreboard) {
        m_UIScoreboard->SetScore(m_CurrentInning, m_CurrentBattingSide, m_CurrentInningScore, m_CurrentInningHits,
                                 m_CurrentInningError);
        m_UIScoreboard->ShowScore(m_CurrentInning, m_CurrentBattingSide, true);
    }
    if (IsLeaveEventInning()) {
        // OnStay has no case for Change, so the playback rests here until the skip button is
        // pushed; its callback then chooses between the game set and the next half.
        m_Step = Step::Change;
        // Cleared so that the event is played once and cannot match this half again.
        m_LeaveEventInning = -1;
        const Ref<InGameInstructionManager> instructions = InGameInstructionManager::I();
        if (m_UIChange && instructions) m_UIChange->Play(instructions->ManagerAvatar());
        ShowSkip(Bind(this, [this] {
            HideSkip();
            if (m_UIChange) m_UIChange->Stop();
            if (IsGameSet()) {
                m_Step = Step::GameSet;
            } else {
                ProceedTurn();
                m_Step = Step::Timer;
            }
        }));
        return;
    }
    // Tested before the game set and the change of sides, so the half that holds the step-in point
    // is handed to the user instead of being played past.
    if (IsTimeToStepIn()) {
        m_Timer = 0;
        m_Step = Step::StepIn;
        if (m_UIScoreboard) m_UIScoreboard->BlinkInning(m_CurrentInning, m_CurrentBattingSide);
        return;
    }
    if (IsGameSet()) {
        m_Step = Step::GameSet;
        return;
    }
    if (IsChange()) ProceedTurn();
    m_Step = Step::Timer;
}

bool NormalGameStateDigest::IsLeaveEventInning() const {
    return m_CurrentInning == m_LeaveEventInning && m_CurrentBattingSide == m_LeaveEventSide;
}

bool NormalGameStateDigest::IsTimeToStepIn() const {
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    if (!digest || !digest->IsExistStepIn()) return false;
    const HomeAway side = digest->StepInBattingSide() == 0 ? HomeAway::AWAY : HomeAway::HOME;
    return digest->StepInInning() == m_CurrentInning && side == m_CurrentBattingSide;
}

// Combines the playback's own position and outs with the totals from the score book. Without a
// book the game is not considered over, and a last inning with no score entry counts as 0 home
// runs.
bool NormalGameStateDigest::IsGameSet() const {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return false;
    const ScoreCountData* last = book->GetScoreCount(UISituationScoreboard::kInningCount - 1);
    return IsGameSetAt(m_CurrentInning, m_CurrentBattingSide, m_CurrentBallCount.outCount, book->AwayScore(),
                       book->HomeScore(), last ? last->home_Score : 0);
}

bool NormalGameStateDigest::IsGameSetAt(int inning, HomeAway side, int outs, int awayTotal, int homeTotal,
                                        int homeLastInning) {
    if (inning != UISituationScoreboard::kInningCount - 1) return false;
    const bool top = side == HomeAway::AWAY;
    // The home runs of the last inning are taken off because the book's total may already hold a
    // bottom half the playback has not reached. After the top, away 3 against home 6 with 1 in the
    // last inning gives 3 < 5, so the game is over; home 5 with 2 in the last inning gives 3 < 3,
    // so the bottom half is played. Three outs in the bottom half end the game even at a tie.
    if (outs >= 3) return !top || awayTotal < homeTotal - homeLastInning;
    // With fewer than three outs only the home side, batting last, can end the game, and it has to
    // be ahead: 4-3 ends it, 3-3 does not.
    return !top && homeTotal > awayTotal;
}

// Five at-bats give 0.25 / 5 = 0.05 seconds. An empty half gets the full 0.25, which also avoids a
// division by zero.
float NormalGameStateDigest::FirstProceedTime(size_t atBats) {
    return atBats > 0 ? PROCEED_TIME_PER_INNING / static_cast<float>(atBats) : PROCEED_TIME_PER_INNING;
}

// Moves to the following half: from the top of an inning to its bottom, from the bottom to the top
// of the next. Side and inning must change before the batting data is fetched, since both select
// the records.
void NormalGameStateDigest::ProceedTurn() {
    if (m_CurrentBattingSide == HomeAway::HOME) {
        ++m_CurrentInning;
        m_CurrentBattingSide = HomeAway::AWAY;
    } else {
        m_CurrentBattingSide = HomeAway::HOME;
    }
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    m_CurrentBattingDataList =
        digest ? digest->GetBattingData(m_CurrentBattingSide, m_CurrentInning) : std::vector<BattingData>{};
    ClearInningData();
    m_ProceedTime = PROCEED_TIME_PER_INNING;
}

void NormalGameStateDigest::StartGameSet() {
    // OnStay calls this method on each frame spent in the GameSet step, so the step is changed
    // first to keep the capture and the fade from starting again.
    m_Step = Step::FadeOut;
    // The last inning is closed on the scoreboard when its bottom half was not played out: either
    // the game ended after the top, or the home side went ahead before three outs.
    if (m_UIScoreboard && (m_CurrentBattingSide == HomeAway::AWAY || !IsChange())) {
        m_UIScoreboard->CloseInning(m_CurrentInning);
    }
    const Action fade = Bind(this, [this] {
        FadeOut(Bind(this, [this] {
            Finish(InGameState::GameSet, true);
            FadeIn(nullptr);
        }));
    });
    // The fade is handed to the capture as its callback. Without a screenshot object it is started
    // directly, since nothing else would lead to Finish.
    if (const Ref<InGameScreenShot> shot = InGameScreenShot::I()) {
        shot->Capture(fade);
    } else {
        fade();
    }
}

void NormalGameStateDigest::StepIn() {
    if (m_UIExplanation) {
        m_UIExplanation->Show();
        m_UIExplanation->Play();
    }
    if (m_UIField) {
        m_UIField->Show();
        m_UIField->Play();
    }
    ShowSkip(Bind(this, [this] { ProceedExplanation(); }));
}

void NormalGameStateDigest::ProceedExplanation() {
    // A second push during the fade or the instruction is ignored; it would otherwise start
    // another fade and finish the state twice.
    if (m_IsInTransition) return;
    m_IsInTransition = true;
    HideSkip();
    const Ref<InGameInstructionManager> instructions = InGameInstructionManager::I();
    // An instruction in play is shown before the at-bat, and its own path then does the fade and
    // leaves the state. Without one the explanation fades out straight to the at-bat.
    if (instructions && instructions->IsPlayingInstruction()) {
        StepInInstruction();
        return;
    }
    m_Step = Step::FadeOut;
    FadeOut(Bind(this, [this] {
        FadeIn(nullptr);
        if (m_UIExplanation) m_UIExplanation->Hide();
        if (m_UIField) m_UIField->Hide();
        GotoNext();
    }));
}

// Swaps the explanation for the instruction panel while the field panel stays up;
// ProceedInstruction hides that one during its fade. With no panel or no instruction to show, it
// goes straight on, so the state still ends.
void NormalGameStateDigest::StepInInstruction() {
    m_Step = Step::Instruction;
    if (m_UIExplanation) m_UIExplanation->Hide();
    const Ref<InGameInstructionManager> instructions = InGameInstructionManager::I();
    if (m_UIInstruction && instructions && instructions->PlayingInstruction()) {
        m_UIInstruction->Show();
        m_UIInstruction->PlayDigest(*instructions->PlayingInstruction(), instructions->ManagerAvatar(),
                                    Bind(this, [this] { ProceedInstruction(); }));
    } else {
        ProceedInstruction();
    }
}

void NormalGameStateDigest::ProceedInstruction() {
    // Needs a flag of its own, because m_IsInTransition is already true when the instruction is
    // reached. It keeps a repeated callback from fading and finishing again.
    if (m_IsInInstruction) return;
    m_IsInInstruction = true;
    m_Step = Step::FadeOut;
    FadeOut(Bind(this, [this] {
        FadeIn(nullptr);
        if (m_UIField) m_UIField->Hide();
        if (m_UIInstruction) m_UIInstruction->Hide();
        GotoNext();
    }));
}

// Restores the in-game mixer and music that OnEnter replaced, then leaves for the at-bat. The game
// set path through StartGameSet does not come by here.
void NormalGameStateDigest::GotoNext() {
    if (SoundManager::IsValid()) {
        SoundManager::I()->TransitionTo(SoundManager::Snapshot::InGameDefault, kMixerTime);
        SoundManager::I()->PlayBgm(SoundId::BGM::CareerInGame, false, kMusicFade);
    }
    Finish(InGameState::Next, true);
}

void NormalGameStateDigest::OnExit() {
    // The panels have different classes, and a braced list in a range-for needs one element type,
    // so they are converted to Ref<KuiPanel> first.
    for (const Ref<KuiPanel> panel :
         {Ref<KuiPanel>(m_UIScoreboard), Ref<KuiPanel>(m_UIExplanation), Ref<KuiPanel>(m_UIField)}) {
        if (panel) panel->Hide();
    }
    m_UIScoreboard = nullptr;
    m_UIExplanation = nullptr;
    m_UIField = nullptr;
    HideSkip();
    if (const Ref<InGameSaveManager> saves = InGameSaveManager::I()) saves->Checkpoint();
    ResetManagerAnimation();
    // The playback's assets are released with their last holder.
    NormalGameStateBase::OnExit();
}

// After each of the user's at-bats.

void NormalGameStatePrepareForDigest::OnEnter() {
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<UIHitResult> hit = ui->GetUIHitResult()) hit->Stop();
    }
    if (const Ref<PostEffectManager> effects = PostEffectManager::I())
        effects->ActiveDoF(PostEffectManager::DoFType::Pause, kPauseDofTime);
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    // Both flags are taken on entry, before the request goes out, so IsNextBatter judges by the
    // at-bat just played even if the answer changes the result state.
    m_IsChange = digest && digest->ResultState() == InGameState::Change;
    m_IsGameSet = digest && digest->ResultState() == InGameState::GameSet;
    if (const Ref<InGameInstructionManager> instructions = InGameInstructionManager::I())
        instructions->CheckBattingAfter();
    m_Step = Step::Request;
    NormalGameStateBase::OnEnter();
}

void NormalGameStatePrepareForDigest::OnStay() {
    if (m_Step == Step::Request) {
        // The step changes before the request is sent. An answer that arrives during the call sets
        // End, and a later assignment would erase it.
        m_Step = Step::ReceiveRecords;
        Request();
    } else if (m_Step == Step::End) {
        GotoNext();
    }
}

void NormalGameStatePrepareForDigest::Request() {
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    if (!digest) return;
    // Success moves the step to End, and OnStay goes on from there. The failure callback leaves
    // for the career menu and reports the disconnection; it captures nothing and leaves m_Step as
    // it is, so GotoNext is not reached.
    digest->RequestBattleContinueDigest(
        Bind(this, [this] { m_Step = Step::End; }),
        [] {
            if (AppSceneManager::IsValid()) AppSceneManager::I()->JumpScene(GameSceneType::CareerMenu);
            if (IMatchHub* net = MatchNet::FindHub()) net->OnDisconnected();
        },
        false);
}

void NormalGameStatePrepareForDigest::GotoNext() {
    m_Step = Step::ReceiveRecords;  // the request's answer is taken once
    if (const Ref<InGameManager> manager = InGameManager::I()) manager->ExecuteGameResultOnExit();
    const std::shared_ptr<UserCareerModel> career = CareerModel();
    switch (career ? career->CareerPosition() : Career::CareerPosition::Batter) {
        case Career::CareerPosition::Starter:
        case Career::CareerPosition::Reliever:
        case Career::CareerPosition::Closer:
            // A pitcher may face another batter in the same half, in which case play goes on
            // without the judgement or the playback. Batters take the digest path regardless.
            if (IsNextBatter()) {
                GotoBatterNext();
            } else {
                GotoDigest();
            }
            break;
        case Career::CareerPosition::Batter:
        case Career::CareerPosition::PinchHitter: GotoDigest(); break;
        default:
            // A position that plays no part of a digest: back to the playback, which runs to the end.
            GotoDigest();
            break;
    }
}

// True when the new result's step-in lies in the half the book still stands in. For topBottom 1 in
// the bottom of the same inning, the last line compares false with false and yields true. It has
// to be asked before ApplyBattleResultSelf, which GotoBatterNext or the judgement state calls
// later.
bool NormalGameStatePrepareForDigest::IsNextBatter() const {
    if (m_IsChange || m_IsGameSet) return false;
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!digest || !book) return false;
    const std::shared_ptr<StepInConditionModel>& step = digest->BattleResult().stepInCondition;
    if (!step || step->inning != book->CurrentInning()) return false;
    return (step->topBottom == 0) == book->IsCurrentTop();
}

// Leads to the playback by way of InstructionResult. The instruction is judged first, because that
// state reads it as soon as it is entered.
void NormalGameStatePrepareForDigest::GotoDigest() {
    if (const Ref<InGameInstructionManager> instructions = InGameInstructionManager::I())
        instructions->JudgeInstruction();
    Finish(InGameState::InstructionResult, false);
}

void NormalGameStatePrepareForDigest::GotoBatterNext() {
    if (const Ref<InGameScreenShot> shot = InGameScreenShot::I()) shot->Capture({});
    // This path bypasses the judgement state, which otherwise applies the result, so it has to be
    // applied here before the next batter.
    if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) digest->ApplyBattleResultSelf();
    Finish(InGameState::BatterNext, true);
}

// The manager's judgement.

void NormalGameStateInstructionResult::OnEnter() {
    const bool isPitcher = CareerPlayerIsPitcher();
    const Ref<InGameUI> ui = InGameUI::I();
    if (ui) {
        if (const Ref<KuiPanel> scouter = ui->GetUI(UIType::Scouter); scouter && scouter->IsShow()) scouter->Hide();
        if (const Ref<KuiPanel> info = ui->GetUI(UIType::CommonInformation); info && info->IsShow()) info->Hide();
        for (const UIType type : {UIType::Batting, UIType::BattingTimingGauge, UIType::InstructionDescription})
            ui->HideUI(type);
    }
    if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) {
        cameras->StopCamera();
        const Ref<Engine::Camera> current = cameras->CurrentCamera();
        const Ref<Engine::Camera> effect = cameras->EffectCamera();
        // The effect camera takes over the current camera's local position, rotation and field of
        // view before it is activated, so it does not start with an old pose. ToDigest switches it
        // off again.
        if (current && effect) {
            effect->Object().SetLocalPosition(current->Object().LocalPosition());
            effect->Object().SetLocalRotation(current->Object().LocalRotation());
            effect->SetFieldOfView(current->FieldOfView());
            effect->Object().SetActive(true);
        }
    }
    m_resultUi = Panel<UIInstructionResult>(UIType::InstructionResult);
    m_resultCutinUi = Panel<UIInstructionResultCutin>(UIType::InstructionResultCutin);
    const Ref<InGameInstructionManager> instructions = InGameInstructionManager::I();
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    // A named empty optional gives the reference below something to bind to, valid to the end of
    // the method, when there is no instruction manager.
    const std::optional<InstructionData> none;
    const std::optional<InstructionData>& playing = instructions ? instructions->PlayingInstruction() : none;
    if (m_resultUi) m_resultUi->Play(digest ? digest->CareerCarrentPlayer() : nullptr, playing, !isPitcher);
    if (m_resultCutinUi) m_resultCutinUi->Play(playing, instructions ? instructions->ManagerAvatar() : nullptr);
    if (ui) {
        if (const Ref<UIProduction> production = ui->GetUIProduction()) production->StopScoreAdd();
    }
    m_step = Step::Cutin;
    NormalGameStateBase::OnEnter();
}

void NormalGameStateInstructionResult::OnStay() {
    if (m_step != Step::Cutin) return;
    // Waits for the cut-in to end; without a cut-in panel there is nothing to wait for. Setting
    // Idle next makes sure the skip button is requested once, not on each frame.
    if (m_resultCutinUi && !m_resultCutinUi->IsFinished()) return;
    m_step = Step::Idle;
    ShowSkip(Bind(this, [this] { ToNext(); }));
}

void NormalGameStateInstructionResult::ToNext() {
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    if (digest && digest->ResultState() == InGameState::GameSet) {
        ToResult();
    } else {
        ToDigest();
    }
}

void NormalGameStateInstructionResult::ToResult() {
    HideSkip();
    if (m_resultUi) m_resultUi->Stop();
    if (m_resultCutinUi) m_resultCutinUi->Stop();
    // The result is applied behind the fade and before Finish, so the game set state starts from
    // the final score.
    FadeOut(Bind(this, [this] {
        if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) digest->ApplyBattleResultSelf();
        Finish(InGameState::GameSet, true);
    }));
}

void NormalGameStateInstructionResult::ToDigest() {
    HideSkip();
    if (m_resultUi) m_resultUi->Stop();
    if (m_resultCutinUi) m_resultCutinUi->Stop();
    // The field is rebuilt behind the fade in a fixed order: characters are set up and the batter
    // removed, the result is applied, and then the pitcher is prepared. Looking the pitcher up
    // after the result means that whoever is current at that point gets the animator.
    FadeOut(Bind(this, [this] {
        HideUI();
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        if (characters) {
            characters->Setup();
            characters->DespawnBatter();
        }
        const Ref<InGameDigestManager> digest = InGameDigestManager::I();
        if (digest) digest->ApplyBattleResultSelf();
        if (characters) {
            const Ref<GameCharacterController> current = characters->CurrentPitcherController();
            if (const Ref<DefenseControllerSkelton> pitcher =
                    current ? current.As<DefenseControllerSkelton>() : nullptr)
                pitcher->SetAnimatorController();
            characters->SetupBattingAndPitchingSceneEnter();
        }
        if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) {
            if (const Ref<Engine::Camera> effect = cameras->EffectCamera()) effect->Object().SetActive(false);
        }
        // With no step-in left, the playback has no at-bat to hand over and runs on to the game
        // set, so the runners are taken off the field.
        if (digest && !digest->IsExistStepIn() && characters) characters->ClearRunner();
        Finish(InGameState::Digest, true);
    }));
}

void NormalGameStateInstructionResult::HideUI() {
    HidePlayPanels();
}

void NormalGameStateInstructionResult::OnExit() {
    ResetManagerAnimation();
    NormalGameStateBase::OnExit();
}

}  // namespace Korvex
