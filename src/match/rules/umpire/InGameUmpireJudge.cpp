// The umpire's judgement of pitches and the counting of strikes, balls, outs and fouls.

#include "src/audio/SoundManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/input/batting/UIInGameBallSpeedType.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/registry/SceneUI.h"

namespace Korvex {

namespace {

/// The foul's line waits for the call to be heard.
constexpr float kFoulLiveDelay = 0.5F;

// Without a score manager, results count as enabled.
bool IsShotResultDisabled() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return book && book->Settings().IsDisabledShotResult;
}

void ShowBanner(HitResultType type, bool isShowSpeed) {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayHitResult(type, isShowSpeed, 0);
}

void PlayVoice(SoundId::Umpire voice, bool ducking) {
    if (const Ref<SoundManager> sound = SoundManager::I()) sound->PlayUmpireSE(voice, ducking);
}

void SetHudDirty() {
    // The cast yields null when there is no UI or it is not a SceneUI, and then nothing is marked.
    if (auto* ui = dynamic_cast<SceneUI*>(static_cast<Component*>(InGameUI::I().Get()))) ui->SetDirty();
}

bool IsPitchingPhase() {
    // The manager is tested before its phase is asked for; without one the answer is false.
    return InGameManager::I() && InGameExtension::IsPitching(InGameManager::Phase());
}

// Parts of the match that the umpire only starts; they belong to the characters, the screens and the commentary.

/// The catcher's strike-out reaction, run on the umpire.
void RunCatcherStrikeOut(InGameUmpire& umpire) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<CatcherControllerSkelton> catcher =
        characters ? characters->CurrentCatcherController().As<CatcherControllerSkelton>() : nullptr;
    if (catcher) umpire.StartRoutine(catcher->StrikeOut());
}
// The character manager must exist, which ReceiveExecJudge checks before calling this.
void HideBatter() {
    if (const Ref<GameCharacterController> batter = InGameCharacterManager::I()->CurrentBatterController()) {
        batter->Hide();
    }
}
void PlayBatterForcedFourBall() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (const Ref<BatterControllerSkelton> batter =
            characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr) {
        batter->Play4BallForce();
    }
}
/// The pitch's speed and name for a moment; during a replay the panel stays hidden.
void ShowBallSpeedPanel() {
    const Ref<InGameUI> ui = InGameUI::I();
    if (!ui) return;
    Ref<KuiPanel> panel;
    if (InGameReplayManager::IsReplayMode()) {
        ui->HideUI(InGameUI::UIType::BallSpeedType);
        // Fetched though hidden, so that Setup below still fills it with the current pitch.
        panel = ui->GetUI(InGameUI::UIType::BallSpeedType);
    } else {
        panel = ui->ShowUI(InGameUI::UIType::BallSpeedType);
    }
    if (const Ref<UIInGameBallSpeedType> speed = panel.As<UIInGameBallSpeedType>()) speed->Setup();
}
/// During the pitching tutorial the order panel's second success is called out strongly.
bool IsPitchingTutorialSecondSuccess() {
    if (MatchTutorial::IsPast(TutorialId::Pitching)) return false;
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<IMatchTutorialOrder> order =
        ui ? ui->GetUI(InGameUI::UIType::TutorialOrder).As<IMatchTutorialOrder>() : nullptr;
    return order && order->SuccessCount() == IMatchTutorialOrder::kLastBeforeFull;
}
void StopCheeringAndChanceMusic() {
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        stadium->StopCheerMusic(1.5F);
        stadium->StopCheerChanceMusic(1.5F);
    }
}
void ChangeStadiumToInningChange() {
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        stadium->ChangeSituation(StadiumSituation::InningChange);
    }
}
void StartOrderCommentary() {
    if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) live->StartOrderLive();
}

}  // namespace

// Must run between plays, because much of the umpire's code only raises these flags. A JudgeFoul
// left over would make ExecCountFoul return at once, and a leftover m_IsHomeTouchPlayOccured would
// make ThinkFlyEnd wait for the catcher. LastJudge, m_Result and m_BattedBallProperty are not
// reset here.
void InGameUmpire::ResetOnePlay() {
    m_isBatterBunt = false;
    m_IsSqueezeOccured = false;
    m_IsStealOccured = false;
    m_HomeInRequestRunners.clear();
    m_Judge = false;
    IsCatchedInFairZone = false;
    m_IsGrounder = false;
    IsPredictedInfieldHit = false;
    JudgeBallDead = false;
    JudgeInfieldFly = false;
    IsBatted = false;
    JudgeFoul = false;
    JudgeHomerun = false;
    JudgeEntitled2B = false;
    CatchedRoleType = RoleType::Unassigned;
    IsFlyOut = false;
    IsLiner = false;
    IsFly = false;
    IsThreeBunt = false;
    IsBackScreen = false;
    IsFoulLike = false;
    IsNiceShot = false;
    // Together with the emptied list of safe calls, this zero lets ExecSafe consider a fielder's
    // choice again in the next play.
    ForcedOutCount = 0;
    IsSuccessToDrive = false;
    IsSuccessToDriveTopRunner = false;
    IsGoro = false;
    IsNeedToJudgeFair = false;
    ThrowErrorRole = RoleType::Unassigned;
    m_CatchErrorInfo.Clear();
    m_ListSafeCalledBase.clear();
    m_IsWalkOff = false;
    m_IsFieldersChoice = false;
    m_IsHomeTouchPlayOccured = false;
}

UmpireJudgeType InGameUmpire::GetLocalStrikeOrBall() const {
    const Ref<MitManager> mitt = MitManager::I();
    const CatchType verdict = mitt ? mitt->JudgeCatcherResult() : CatchType::Unknown;
    // A swing makes a strike whatever the mitt says, so Catcher_Ball with a swing is still Strike.
    // That is why this test comes before the one for a ball.
    if (verdict == CatchType::Catcher_Strike || m_JdBatterSwing) return UmpireJudgeType::Strike;
    if (verdict == CatchType::Catcher_Ball) return UmpireJudgeType::Ball;
    // Num stands for no verdict, and ReceiveExecJudge counts nothing for it.
    return UmpireJudgeType::Num;
}

UmpireJudgeType InGameUmpire::CheckStrikeOrBall() const {
    const UmpireJudgeType local = GetLocalStrikeOrBall();
    // The batting side always judges the pitch.
    if (!MatchNet::IsStandAlone() && IsPitchingPhase()) return JudgeFromNet;
    return local;
}

UmpireJudgeType InGameUmpire::JudgeStrikeOrBall() {
    // The only difference from CheckStrikeOrBall, which leaves LastJudge untouched.
    LastJudge = CheckStrikeOrBall();
    return LastJudge;
}

// Applies a verdict to the count first and then starts the reactions, since the strike-out and
// game-set tests below need the updated score manager.
void InGameUmpire::ReceiveExecJudge(UmpireJudgeType type) {
    switch (type) {
        case UmpireJudgeType::Strike: ExecCountStrike(); break;
        case UmpireJudgeType::Out:
            ExecCountOut(false, false);
            if (InGameCharacterManager::I()) HideBatter();
            break;
        case UmpireJudgeType::Ball: ExecCountBall(); break;
        case UmpireJudgeType::Deadball:
        // Nothing is counted for these two, but the pitch is still marked as judged and the HUD
        // refreshed.
        case UmpireJudgeType::Num: break;
    }
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // The catcher reacts only on the pitching side, and a walk takes precedence over a strike-out.
    if (IsPitchingPhase() && book && !book->IsFourBall() && book->IsStrikeOut()) RunCatcherStrikeOut(*this);
    m_Judge = true;
    SetHudDirty();
    // Once the game is set, the speed panel is no longer shown.
    if (book && book->IsGameSet()) return;
    if (InGameUI::I()) ShowBallSpeedPanel();
}

void InGameUmpire::ExecCountStrike() {
    const bool disabled = IsShotResultDisabled();
    if (!disabled) ShowBanner(HitResultType::Strike, true);
    // The strike is added even when shot results are disabled; that setting silences only the
    // banner and the voice.
    m_Result = InGameScoreManager::I()->AddStrike();
    if (m_Result == InGameScoreManager::AddResult::BatterOut) {
        // The strike-out's out goes through the common path, so it can also end the inning or the
        // game. It is neither an infield fly nor a force.
        ExecCountOut(false, false);
        if (!disabled) PlayVoice(SoundId::Umpire::Strike_Strong, true);
    } else if (!disabled) {
        PlayVoice(IsPitchingTutorialSecondSuccess() ? SoundId::Umpire::Strike_Strong : SoundId::Umpire::Strike_Normal,
                  false);
    }
    SetHudDirty();
}

void InGameUmpire::ExecCountBall() {
    const bool disabled = IsShotResultDisabled();
    m_Result = InGameScoreManager::I()->AddBall();
    const bool isFourBall = m_Result == InGameScoreManager::AddResult::Fourball;
    if (isFourBall) {
        ExecCountFourball();
    } else if (!disabled) {
        PlayVoice(SoundId::Umpire::Ball, false);
    }
    if (!disabled) ShowBanner(HitResultType::Ball, true);
    // The walk has its own banner on top of the ball's, and it appears even when shot results are
    // disabled.
    if (isFourBall) ShowBanner(HitResultType::FourBall, true);
    SetHudDirty();
}

void InGameUmpire::ExecCountFourball() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // The batter is made to play the walk from here only in bunt mode; otherwise this method does
    // nothing.
    if (book && book->Settings().BuntMode) PlayBatterForcedFourBall();
}

void InGameUmpire::ExecCountOut(bool infieldFly, bool isForceOut) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // Read before AddOut, so the voice test at the end uses the count the out was made on.
    const int strikesBefore = book->Strike();
    const InGameScoreManager::AddResult result = book->AddOut();
    if (isForceOut) {
        // ExecSafe reads this count, so after one force out a later safe call in the same play
        // cannot become a fielder's choice.
        ++ForcedOutCount;
        m_IsFieldersChoice = false;  // a force out is no fielder's choice
    }
    // An infield fly out gets no out banner here, though the inning change and the voice below
    // still apply.
    if (!infieldFly) {
        HitResultType banner = HitResultType::Out;
        // The number of outs alone is not enough: a second out in the play that is no force shows
        // the plain Out banner, while a forced one shows DoublePlay.
        if (isForceOut && book->OnePlayAddedOut() == 3)
            banner = HitResultType::TriplePlay;
        else if (isForceOut && book->OnePlayAddedOut() == 2)
            banner = HitResultType::DoublePlay;
        ShowBanner(banner, false);
    }
    if (result == InGameScoreManager::AddResult::Change) {
        // The third out ends either the game or the half-inning, and only the latter switches the
        // stadium to the inning change. The music fades in both cases.
        if (book->CheckGameOver()) {
            ShowBanner(HitResultType::GameSet, false);
        } else {
            ShowBanner(HitResultType::Change, false);
            ChangeStadiumToInningChange();
        }
        StopCheeringAndChanceMusic();
    }
    // A third strike has its own voice.
    if (strikesBefore <= 2) PlayVoice(SoundId::Umpire::Out_Normal, true);
    SetHudDirty();
}

void InGameUmpire::ExecCountFoul() {
    if (JudgeFoul) return;  // one foul a play
    // Must come before the strike is added. With one strike, a bunt foul leaves IsThreeBunt false
    // and brings the count to two; read afterwards, the same foul would look like a third-strike
    // bunt.
    ExecCountFoulSimple();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (IsThreeBunt) {
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        const Ref<RunnerControllerSkelton> batterRunner = characters ? characters->LastRunner() : nullptr;
        if (batterRunner && batterRunner->IsAlive()) {
            // The out is raised through the event manager for the batter as a runner, instead of
            // being counted here directly.
            if (const Ref<InGameEventManager> bus = InGameEventManager::I())
                bus->OnOut(batterRunner, false, false, false);
        } else {
            Engine::Log::Error("ERROR!!!!!");
        }
    } else {
        // A foul never adds the third strike: 0 becomes 1, 1 becomes 2, and 2 stays.
        if (book->Strike() <= 1) book->AddStrike();
        ShowBanner(HitResultType::Foul, false);
        PlayVoice(SoundId::Umpire::FoulBall, true);
        StartRoutine(
            InGameLiveManager::DelayLive(kFoulLiveDelay, Bind(this, &InGameUmpire::OnPlayLiveBallDirectionFoul)));
    }
    SetHudDirty();
    // Runs after a bunt out as well as an ordinary foul, so both lead to the next play.
    StartRoutine(WaitForNextOnFoul(DELAY_TIME));
}

void InGameUmpire::ExecCountFoulSimple() {
    JudgeFoul = true;
    // Needs at least two strikes already on the count and a bunt; a swinging foul is never one.
    IsThreeBunt = InGameScoreManager::I()->Strike() > 1 ? m_isBatterBunt : false;
}

// Being a coroutine, it has to be passed to StartRoutine; the wait suspends only this routine.
Engine::Routine InGameUmpire::WaitForNextOnFoul(float seconds) {
    co_await Engine::Seconds(seconds);
    CallNext();
}

void InGameUmpire::CallNext() {
    // The commentary on the order starts before the event manager is told to begin the next play.
    StartOrderCommentary();
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->OnNextPlay();
}

bool InGameUmpire::Is3Ball() const {
    return LastBallCount() == 3;
}
bool InGameUmpire::Is2Strike() const {
    return LastStrikeCount() == 2;
}
int InGameUmpire::LastBallCount() const {
    // Reads the score manager's count at the time of the call, not a stored copy, so Is3Ball
    // changes as soon as a ball is added. LastStrikeCount works likewise.
    return InGameScoreManager::I()->Ball();
}
int InGameUmpire::LastStrikeCount() const {
    return InGameScoreManager::I()->Strike();
}

}  // namespace Korvex
