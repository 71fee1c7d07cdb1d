#include "src/match/rules/NormalGameEventHelper.h"

#include <cmath>

#include "src/audio/AudienceSurprise.h"
#include "src/audio/SoundManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/rules/CatchErrorInfo.h"
#include "src/match/rules/InGameExtension.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUmpire.h"
#include "src/match/teams/InGameCharacterManager.h"

namespace Korvex {

namespace {

/// The home-plate umpire's body, when the match has one.
Ref<UmpireControllerSkelton> PlateUmpire() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->UmpireController().As<UmpireControllerSkelton>() : nullptr;
}

std::vector<Ref<BaseUmpireControllerSkelton>> BaseUmpires() {
    std::vector<Ref<BaseUmpireControllerSkelton>> found;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return found;
    for (const Ref<GameCharacterController>& controller : characters->BaseUmpireControllers()) {
        if (const Ref<BaseUmpireControllerSkelton> umpire = controller.As<BaseUmpireControllerSkelton>()) {
            found.push_back(umpire);
        }
    }
    return found;
}

/// The umpire who stands at a base from first to third.
Ref<BaseUmpireControllerSkelton> BaseUmpireAt(BaseType base) {
    for (const Ref<BaseUmpireControllerSkelton>& umpire : BaseUmpires()) {
        if (umpire->MyBaseType() == base) return umpire;
    }
    return nullptr;
}

bool IsHomeTouchPlay() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    return umpire && umpire->IsHomeTouchPlayOccured();
}

using EventType = InGameEventManager::EventType;
using CommonState = InGameManager::InGameCommonState;

// The crowd's reactions, as the stadium takes them.
enum class AudienceSurpriseSituation { OnImpact = 1, OnTouchGround = 2, OnJudge = 4, OnStandin = 8 };

void FireAudienceSurprise(AudienceSurpriseSituation /*situation*/, AudienceSurpriseType /*type*/,
                          AudienceSurpriseTime /*time*/) {
    // The stadium's crowd is not built yet.
    Engine::Unimplemented();
}

template <class T>
std::shared_ptr<T> ArgsOf(const NormalGameEventHelper::Args& args) {
    return std::dynamic_pointer_cast<T>(args);
}

bool IsAlive(const Ref<RunnerControllerSkelton>& runner) {
    return runner && runner->IsAlive();
}

void RequestNextState(CommonState state) {
    if (InGameManager::IsValid()) InGameManager::I()->RequestNextState(state);
}

bool IsBattingPhase() {
    return InGameManager::IsValid() && InGameManager::IsBattingPhase();
}

/// The batter-runner of the current play, once the batter has become a runner.
Ref<RunnerControllerSkelton> BatterRunner() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->LastRunner() : nullptr;
}

std::vector<Ref<RunnerControllerSkelton>> CurrentRunners() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->CurrentRunners() : std::vector<Ref<RunnerControllerSkelton>>{};
}

/// A home run, an entitled double or a dead ball: the batter-runner gets his base.
void MarkBatterRunnerGettingBase() {
    if (const Ref<RunnerControllerSkelton> runner = BatterRunner()) runner->SetIsGettingBase(true);
}

void StopRunnersLookingAtTarget() {
    for (const Ref<RunnerControllerSkelton>& runner : CurrentRunners()) {
        if (runner) runner->SetCurrentLookAtTarget(nullptr);
    }
}

void PlaySe(SoundId::InGame id) {
    if (const Ref<SoundManager> sound = SoundManager::I()) sound->PlaySe(id, 1.0F, false);
}

}  // namespace

const std::array<std::pair<InGameEventManager::EventType, NormalGameEventHelper::Handler>, 20>&
NormalGameEventHelper::Handlers() {
    static const std::array<std::pair<EventType, Handler>, 20> table = {{
        {EventType::Impact, &OnImpact},       {EventType::StealEtc, &OnStealEtc},
        {EventType::BaseTouch, &OnBaseTouch}, {EventType::JudgeStrike, &OnJudgeStrike},
        {EventType::JudgeBall, &OnJudgeBall}, {EventType::Out, &OnOut},
        {EventType::Safe, &OnSafe},           {EventType::TouchGround, &OnTouchGround},
        {EventType::Foul, &OnFoul},           {EventType::InfieldFly, &OnInfieldFly},
        {EventType::Homerun, &OnHomerun},     {EventType::Entitle2B, &OnEntitle2B},
        {EventType::FlyOut, &OnFlyOut},       {EventType::BaseTouchOut, &OnBaseTouchOut},
        {EventType::HomeIn, &OnHomeIn},       {EventType::NextPlay, &OnNextPlay},
        {EventType::Catch, &OnCatch},         {EventType::CatchError, &OnCatchError},
        {EventType::AddScore, &OnAddScore},   {EventType::BallDead, &OnBallDead},
    }};
    return table;
}

void NormalGameEventHelper::OnStartDefenseAction() {
    // The field manager's base checks, the pitcher's hand-over to the AI, the fielders' animations and root motion,
    // and the cheer and chance music: the characters and the stadium are not built yet.
    Engine::Unimplemented();
    // The umpires leave their ready stance; the plate umpire keeps his for a ball that is going to be a home run.
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    if (const Ref<UmpireControllerSkelton> plate = PlateUmpire(); plate && !(ball && ball->IsScheduledToHomerun())) {
        plate->ResetReadyAnimation();
    }
    for (const Ref<BaseUmpireControllerSkelton>& umpire : BaseUmpires()) umpire->PlayBaseReadyReturnAnimation();
}

void NormalGameEventHelper::OnAddScore_LiveProc() {
    // The score commentary.
    Engine::Unimplemented();
}

void NormalGameEventHelper::OnImpact(const Args& /*args*/) {
    // The batter sets up his follow camera.
    Engine::Unimplemented();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire) umpire->InformedOfBatting();
    OnStartDefenseAction();
    if (umpire) umpire->OnImpact();
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnImpact();
    if (umpire) umpire->CheckInfieldFly();
    // The ball-speed panel.
    Engine::Unimplemented();
}

void NormalGameEventHelper::OnStealEtc(const Args& /*args*/) {
    OnStartDefenseAction();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire && umpire->IsSqueezeOccured()) {
        // The batter walks behind the plate.
        Engine::Unimplemented();
    }
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnStealEtc();
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->SetIsSteal(true);
}

void NormalGameEventHelper::OnBaseTouch(const Args& args) {
    const auto touch = ArgsOf<InGameEventManager::EventArgsBaseTouch>(args);
    if (!touch || !touch->Runner) return;
    // A runner who began on a base and touches the one after his current base advanced; the runner then learns
    // of his touch. The runner's occupation is not built yet.
    Engine::Unimplemented();
}

namespace {

/// In a connected real-time match, the pitching side takes the peer's positions sent with its not-hit message.
void ApplyPeerNotHitParameters() {
    if (InGameManager::IsValid() && InGameManager::IsPitchingPhase()) {
        // The peer's batter logic is not built yet.
        Engine::Unimplemented();
    }
}

/// During a steal the pitch is counted and the pitcher laid out again; nothing else reacts.
bool EndForSteal(const InGameUmpire& umpire) {
    if (!umpire.IsStealOccured()) return false;
    // The pitcher is laid out again.
    Engine::Unimplemented();
    return true;
}

}  // namespace

void NormalGameEventHelper::OnJudgeBall(const Args& /*args*/) {
    ApplyPeerNotHitParameters();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!umpire) return;
    umpire->RequestJudge(UmpireJudgeType::Ball);
    if (EndForSteal(*umpire)) return;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (book && book->IsFourBall()) {
        // The walk commentary.
        Engine::Unimplemented();
        FireAudienceSurprise(AudienceSurpriseSituation::OnJudge, AudienceSurpriseType::PositiveMiddle,
                             AudienceSurpriseTime::Short);
    } else if (book && book->Ball() <= 3) {
        // The ball commentary.
        Engine::Unimplemented();
    }
    if (const Ref<UmpireControllerSkelton> plate = PlateUmpire()) {
        const Ref<MitManager> mit = MitManager::I();
        if (mit && mit->IsDelicateBall()) {
            plate->PlayDelicateBallAnimation();
        } else {
            plate->PlayBallAnimation();
        }
    }
}

void NormalGameEventHelper::OnJudgeStrike(const Args& /*args*/) {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!umpire) return;
    umpire->RequestJudge(UmpireJudgeType::Strike);
    ApplyPeerNotHitParameters();
    if (EndForSteal(*umpire)) return;
    // The strike commentary.
    Engine::Unimplemented();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return;
    if (book->IsStrikeOut()) {
        if (const Ref<UmpireControllerSkelton> plate = PlateUmpire()) {
            if (umpire->IsBatterSwing()) {
                plate->PlayStrikeAnimation();
            } else {
                plate->PlayStrikeOutAnimation();
            }
        }
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        if (const Ref<PitcherControllerSkelton> pitcher =
                characters ? characters->CurrentPitcherController().As<PitcherControllerSkelton>()
                           : Ref<PitcherControllerSkelton>{}) {
            const bool runnerInScoringPosition = characters->CheckRunnerOccupyBase(BaseType::Second) ||
                                                 characters->CheckRunnerOccupyBase(BaseType::Third);
            if (book->Out() >= 3 && runnerInScoringPosition && book->InningAddedScore() == 0) {
                pitcher->PlayWinAnim2();
            } else {
                pitcher->PlayWinAnim();
            }
        }
        FireAudienceSurprise(AudienceSurpriseSituation::OnJudge, AudienceSurpriseType::PositiveBig,
                             AudienceSurpriseTime::Short);
        return;
    }
    const int strike = book->Strike();
    if (strike == 1 || strike == 2) {
        if (const Ref<UmpireControllerSkelton> plate = PlateUmpire()) plate->PlayStrikeAnimation();
        FireAudienceSurprise(
            AudienceSurpriseSituation::OnJudge,
            umpire->IsBatterSwing() ? AudienceSurpriseType::PositiveMiddle : AudienceSurpriseType::PositiveSmall,
            AudienceSurpriseTime::Short);
        return;
    }
    Engine::Log::Error("InGameScoreManager.I.Strike = " + std::to_string(strike));
}

void NormalGameEventHelper::OnOut(const Args& args) {
    const auto out = ArgsOf<InGameEventManager::EventArgsOut>(args);
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const bool infieldFly = out && out->InfieldFly;
    const bool tryTouch = out && out->TryTouch;

    // The crowd's reaction is decided before the out is counted.
    if (book && book->Out() > 2) {
        FireAudienceSurprise(AudienceSurpriseSituation::OnJudge, AudienceSurpriseType::PositiveBig,
                             AudienceSurpriseTime::Nomal);
        // The cheer and chance music stop with a 1 s fade.
        Engine::Unimplemented();
    } else if (infieldFly) {
        FireAudienceSurprise(AudienceSurpriseSituation::OnJudge, AudienceSurpriseType::NegativeSmall,
                             AudienceSurpriseTime::Short);
    } else if (tryTouch || (book && book->Strike() >= 3)) {
        FireAudienceSurprise(AudienceSurpriseSituation::OnJudge, AudienceSurpriseType::PositiveMiddle,
                             AudienceSurpriseTime::Nomal);
    } else {
        FireAudienceSurprise(AudienceSurpriseSituation::OnJudge, AudienceSurpriseType::PositiveBig,
                             AudienceSurpriseTime::Short);
    }

    if (!out || !IsAlive(out->Runner)) return;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!umpire || !book) return;
    umpire->ExecCountOut(out->InfieldFly, out->IsForceOut);
    // The match screen is marked for refresh.
    Engine::Unimplemented();
    if (umpire->IsThreeBunt) {
        // The three-bunt commentary.
        Engine::Unimplemented();
    }
    if (book->Out() <= 2) {
        if (!out->Runner->IsAlive()) return;
        if (!out->Runner->IsAcquittedAdvanceDuty()) {
            // The runners on later bases, not released from advancing, are given no duty; the runner's
            // occupation is not built yet.
            Engine::Unimplemented();
        }
        // The runner learns he is out.
        Engine::Unimplemented();
        umpire->CheckRunnersForceStatus();
        return;
    }
    // The third out: the AI master, and every alive runner ends his running.
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->On3Out();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners()) {
            if (runner && runner->IsAlive()) runner->EndRunning();
        }
    }
}

void NormalGameEventHelper::OnSafe(const Args& args) {
    const auto safe = ArgsOf<InGameEventManager::EventArgsSafe>(args);
    if (!safe || !safe->Runner) {
        Engine::Log::Error("Invalid Runner");
        return;
    }
    if (!safe->Runner->IsAlive() && !safe->Runner->IsOnBase()) {
        Engine::Log::Error("Invalid situation.runner = " + safe->Runner->Object().Name());
        return;
    }
    // A runner is called safe once in a play; that mark lives on the runner, which is not built yet.
    Engine::Unimplemented();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire) umpire->ExecSafe(safe->BaseType);
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayHitResult(HitResultType::Safe, false, 0.0F);
    if (const Ref<SoundManager> sound = SoundManager::I()) sound->PlayUmpireSE(SoundId::Umpire::Safe, true);
    if (safe->BaseType == BaseType::Home) {
        if (const Ref<UmpireControllerSkelton> plate = PlateUmpire(); plate && IsHomeTouchPlay()) {
            plate->PlayTouchSafeAnimation();
        }
    } else if (const Ref<BaseUmpireControllerSkelton> baseUmpire = BaseUmpireAt(safe->BaseType)) {
        baseUmpire->PlayBaseSafeAnimation();
    }
    if (safe->TryTouch) {
        // The tag-play-safe commentary.
        Engine::Unimplemented();
        return;
    }
    if (umpire && !InGameExtension::IsHitProperty(umpire->BattedBallProperty())) {
        // The umpire's notice of a safe runner is not built yet.
        Engine::Unimplemented();
    }
}

void NormalGameEventHelper::OnTouchGround(const Args& /*args*/) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (field && field->Ball() && field->Ball()->IsCatch) return;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire && umpire->JudgeInfieldFly) {
        auto out = std::make_shared<InGameEventManager::EventArgsOut>();
        out->Runner = BatterRunner();
        out->InfieldFly = true;
        OnOut(out);
    }
    // Each runner who began on a base goes home if he waits there, or else owes his advance and learns that the
    // ball is down; that comes with the runners.
    Engine::Unimplemented();
    if (umpire) umpire->OnTouchGround();
    // The fence commentary.
    Engine::Unimplemented();
    if (umpire && umpire->IsStealOccured()) {
        // Whether the steal stands depends on the field ball's schedule (foul, home run, entitled double).
        Engine::Unimplemented();
        if (umpire->JudgeInfieldFly && IsBattingPhase()) InGameManager::GameSettings()->ResetAttemptSteal();
    }
}

void NormalGameEventHelper::OnFoul(const Args& /*args*/) {
    // A ball already caught is not a foul; the field ball is not built yet.
    Engine::Unimplemented();
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->ExecCountFoul();
    for (const BaseType base : {BaseType::First, BaseType::Third}) {
        if (const Ref<BaseUmpireControllerSkelton> baseUmpire = BaseUmpireAt(base)) baseUmpire->PlayBaseFoulAnimation();
    }
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnFoul();
}

void NormalGameEventHelper::OnInfieldFly(const Args& /*args*/) {
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->JudgeInfieldFly = true;
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayHitResult(HitResultType::InfieldFly, false, 1.0F);
    for (const Ref<RunnerControllerSkelton>& runner : CurrentRunners()) {
        if (IsAlive(runner)) runner->UpdateDutyTo(RunnerDuty::None);
    }
    // The infield-fly commentary.
    Engine::Unimplemented();
}

void NormalGameEventHelper::OnHomerun(const Args& /*args*/) {
    MarkBatterRunnerGettingBase();
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->JudgeHomerun = true;
    StopRunnersLookingAtTarget();
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnHomerun();
    FireAudienceSurprise(AudienceSurpriseSituation::OnStandin, AudienceSurpriseType::PositiveBig,
                         AudienceSurpriseTime::Nomal);
    RequestNextState(CommonState::Homerun);
    // The into-the-stands commentary.
    Engine::Unimplemented();
}

void NormalGameEventHelper::OnEntitle2B(const Args& /*args*/) {
    MarkBatterRunnerGettingBase();
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->JudgeEntitled2B = true;
    // The entitled-double commentary.
    Engine::Unimplemented();
    StopRunnersLookingAtTarget();
    FireAudienceSurprise(AudienceSurpriseSituation::OnStandin, AudienceSurpriseType::PositiveBig,
                         AudienceSurpriseTime::Nomal);
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnHomerun();
    RequestNextState(CommonState::Homerun);
}

void NormalGameEventHelper::OnFlyOut(const Args& /*args*/) {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const Ref<RunnerControllerSkelton> batterRunner = BatterRunner();
    if (IsAlive(batterRunner)) {
        auto out = std::make_shared<InGameEventManager::EventArgsOut>();
        out->Runner = batterRunner;
        out->InfieldFly = umpire && umpire->JudgeInfieldFly;
        OnOut(out);
    }
    if (!umpire) return;
    umpire->IsFlyOut = true;
    umpire->SetBackDutyToRunners();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (book) book->CheckGameOver();
    // The umpire's notice of a caught foul fly, liner or fly, by the field ball's position and owner, and the play
    // ramp.
    Engine::Unimplemented();
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnFlyOut();
    // The stadium's fly-end situation.
    Engine::Unimplemented();
}

void NormalGameEventHelper::OnBaseTouchOut(const Args& args) {
    const auto touch = ArgsOf<InGameEventManager::EventArgsBaseTouchOut>(args);
    if (!touch || !IsAlive(touch->Runner)) return;
    auto out = std::make_shared<InGameEventManager::EventArgsOut>();
    out->Runner = touch->Runner;
    out->IsForceOut = true;
    OnOut(out);
    if (touch->BaseType == BaseType::Home) {
        if (const Ref<UmpireControllerSkelton> plate = PlateUmpire()) {
            if (IsHomeTouchPlay()) {
                plate->PlayTouchOutAnimation();
            } else {
                plate->PlayOutAnimation();
            }
        }
    } else if (const Ref<BaseUmpireControllerSkelton> baseUmpire = BaseUmpireAt(touch->BaseType)) {
        baseUmpire->PlayBaseOutAnimation();
    }
    // The umpire's force-out notice outside a double-play case, and the close play's reaction by the runner's
    // progress.
    Engine::Unimplemented();
}

void NormalGameEventHelper::OnHomeIn(const Args& args) {
    const auto homeIn = ArgsOf<InGameEventManager::EventArgsHomeIn>(args);
    if (!homeIn || !IsAlive(homeIn->Runner)) return;
    // The runner learns he is home; the home-in camera's safe call.
    Engine::Unimplemented();
    if (const Ref<UmpireControllerSkelton> plate = PlateUmpire()) plate->PlaySafeAnimation();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire) {
        umpire->RequestAddScore();
        umpire->CheckRunnersForceStatus();
    }
    // The crowd cheers for the attacking side.
    Engine::Unimplemented();
    FireAudienceSurprise(AudienceSurpriseSituation::OnStandin, AudienceSurpriseType::PositiveBig,
                         AudienceSurpriseTime::Nomal);
    if (umpire && !umpire->IsRunnersStatusForce()) {
        // The umpire's notice of the runner's home-in.
        Engine::Unimplemented();
    }
}

void NormalGameEventHelper::OnNextPlay(const Args& /*args*/) {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const bool notFoul = umpire && !umpire->JudgeFoul;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters) {
        // The base umpires stop looking at their targets.
        Engine::Unimplemented();
    }
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->SetIsSteal(false);
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (book && characters && umpire && !book->CheckGameOver() && notFoul) {
        // The play-result commentary, which ends with the umpire's three-out commentary hook.
        Engine::Unimplemented();
    }
    RequestNextState(CommonState::Result);
}

void NormalGameEventHelper::OnCatch(const Args& args) {
    const auto catchArgs = ArgsOf<InGameEventManager::EventArgsCatch>(args);
    if (!catchArgs) return;
    // Read before the ball is told of this catch.
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    const bool caughtBefore = ball && ball->IsCatchedOnce();
    // The throw flag, the double-play chance of a caught throw or the first catch's role and fair-zone flags, the
    // catch commentary and sound, the ball's owner: the ball is not built yet.
    Engine::Unimplemented();
    StopRunnersLookingAtTarget();
    if (catchArgs->CatchType == BattedBallCatchType::Diving) {
        // The umpire's diving-catch notice.
        Engine::Unimplemented();
    }
    if (catchArgs->IsFlyCatch) {
        FireAudienceSurprise(AudienceSurpriseSituation::OnTouchGround, AudienceSurpriseType::PositiveBig,
                             AudienceSurpriseTime::Nomal);
        OnFlyOut(nullptr);
    }
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnCatch(catchArgs->BallCatcher, !caughtBefore);
}

void NormalGameEventHelper::OnCatchError(const Args& args) {
    const auto error = ArgsOf<InGameEventManager::EventArgsCatchError>(args);
    if (!error) return;
    if (error->Fumble) {
        // The field ball bounces off the fielder.
        Engine::Unimplemented();
        PlaySe(SoundId::InGame::Defense_Catch_Middle);
    }
    // The error commentary and the umpire's error notice.
    Engine::Unimplemented();
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) {
        CatchErrorInfo& info = umpire->CatchErrorInfo();
        info.CatchType = error->CatchType;
        info.ErrorType = error->Fumble ? CatchErrorType::Fumble : CatchErrorType::Tunnel;
        // The fielder's role comes from the fielder, which is not built yet.
        Engine::Unimplemented();
        info.IsTooHotHit = error->IsTooHotHit;
    }
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnCatchError(error->BallCatcher, error->Fumble);
    PlaySe(SoundId::InGame::Defense_Catch_Error);
}

void NormalGameEventHelper::OnAddScore(const Args& args) {
    const auto score = ArgsOf<InGameEventManager::EventArgsAddScore>(args);
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!score || !book) return;
    book->SetOldScore();
    bool showAnimation = true;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire && umpire->IsLastHitIsHomerun()) {
        // On a home run only the batter's own arrival plays the animation.
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        const Ref<RunnerControllerSkelton> last = characters ? characters->LastHomeinRunner() : nullptr;
        const Ref<RunnerControllerSkelton> batterRunner = characters ? characters->LastRunner() : nullptr;
        if (last && batterRunner) showAnimation = last == batterRunner;
    }
    book->AddScore(score->Count);
    if (showAnimation && score->IsDispScoreUI) {
        // The production panel's score-added animation.
        Engine::Unimplemented();
    }
    // The batting timing gauge is hidden.
    Engine::Unimplemented();
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->SetIsAddScore(true);
    if (book->CheckGameOver()) {
        if (umpire) umpire->OnWalkOff();
        if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnWalkOff();
    }
}

void NormalGameEventHelper::OnBallDead(const Args& /*args*/) {
    MarkBatterRunnerGettingBase();
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->JudgeBallDead = true;
    // The ball-dead commentary.
    Engine::Unimplemented();
    StopRunnersLookingAtTarget();
    // Every fielder's action, avatar and movement are reset.
    Engine::Unimplemented();
    FireAudienceSurprise(AudienceSurpriseSituation::OnStandin, AudienceSurpriseType::PositiveBig,
                         AudienceSurpriseTime::Nomal);
    RequestNextState(CommonState::Homerun);
}

}  // namespace Korvex
