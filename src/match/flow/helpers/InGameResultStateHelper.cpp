/*
 * Carries a play from its last moment into the books: it holds the view, advances the runners on a
 * walk, waits for a touch or a timeout, and settles records, stamina and batting order. OnStay
 * steps m_State from Common to Next, by way of WaitMovie when a walk forces in a run, and then to
 * End, directly or through WaitTouch. OnBeforeFinish writes the steal and at-bat records and must
 * run before OnExit, which clears the play's work data. Both read m_IsBatterEnd, m_IsChange and
 * m_IsGameSet, so these must be settled first.
 */
#include "src/match/flow/helpers/InGameResultStateHelper.h"

#include <utility>

#include "engine/input/Input.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ai/Blackboard.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/officials/CoacherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/MatchScreens.h"
#include "src/match/hud/production/UIProduction.h"
#include "src/match/input/batting/UIInGameBallSpeedType.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/TeamBuilder.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/match/teams/skills/BatterSkillHelper.h"
#include "src/match/teams/skills/PitcherSkillHelper.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

using enum BattingResultType;

// The first four are candidates for m_waitTime, the time the Common step holds the view;
// DecideWaitTime picks one of them or zero. The last is the least time the force-in movie is
// given.
constexpr float kStrikeOutOrWalkWait = 3.0F;
constexpr float kStrikeOutOrStealWait = 2.0F;
constexpr float kDeterrenceThrowWait = 5.0F;
constexpr float kBallDeadWait = 0.5F;
constexpr float kForceInMovieTime = 3.0F;

// Gives no id for a missing character or one without player data, so callers can pass the pointer
// on untested.
std::optional<uint64_t> PlayerIdOf(const GameCharacterController* character) {
    if (!character || !character->MyData()) return std::nullopt;
    return character->MyData()->Id();
}

/// The batting side's pitcher and the pitcher on the mound, who win or lose by the play.
std::pair<std::optional<uint64_t>, std::optional<uint64_t>> PitchersOfThePlay() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return {std::nullopt, std::nullopt};
    std::optional<uint64_t> offence;
    if (const TeamBuilder* builder = characters->Builder()) {
        if (const Ref<DefenseControllerSkelton> pitcher = builder->OffencePitcher())
            offence = PlayerIdOf(pitcher.Get());
    }
    const Ref<GameCharacterController> mound = characters->CurrentPitcherController();
    return {offence, PlayerIdOf(mound ? mound.Get() : nullptr)};
}

// Either id may be empty, for instance when no team builder exists; the book receives both
// together with whether this is a replay.
void UpdateRightForPitcher(InGameScoreManager& book) {
    const auto [offence, mound] = PitchersOfThePlay();
    book.UpdateRightForPitcher(offence, mound, InGameReplayManager::IsReplayMode());
}

bool IsCameraOnFly() {
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    return cameras && cameras->IsCurrentFly();
}

// Without a camera controller the animation counts as finished, so the movie step then ends on its
// timer alone.
bool IsPlayingCameraAnimation() {
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    return cameras && cameras->IsPlayingCameraAnimaton();
}

/// The defense has caught the batted ball and fixed no throw: nothing more is to be seen.
bool IsCareerCatchEndingWait() {
    const Ref<AI::InGameAIMaster> ai = AI::InGameAIMaster::I();
    const Ref<AI::Blackboard> board = ai ? ai->GetBlackboard() : nullptr;
    // A fixed throw means the play is still moving. A missing blackboard does not block the
    // answer, which then rests on the ball alone.
    if (board && board->DefenseWork().PassInfo().IsPassFixed()) return false;
    const Ref<InGameManager> manager = InGameManager::I();
    const Ref<BattingBallBehaviour> ball = manager ? manager->FlyBall() : nullptr;
    return ball && ball->IsCatch;
}

// A true answer also proves that the digest manager exists, which OnBeforeFinish relies on when it
// uses the manager directly.
bool IsSendStealData() {
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    return digest && digest->IsSendStealData();
}

void EndRecordingStepInBattingDataResult(int lostStamina) {
    if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) {
        digest->EndRecordingStepInBattingDataResult(lostStamina);
    }
}

void SetLostStaminaOnce(int lostStamina) {
    if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) digest->SetLostStaminaOnce(lostStamina);
}

}  // namespace

void InGameResultStateHelper::OnEnter() {
    DirectorStateHelper::OnEnter();
    // The force status is brought up to date before anything else here looks at the play's result.
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->CheckRunnersForceStatus();
    MatchScreens::Hide(InGameUI::UIType::CharacterBallon);
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        if (const Ref<GameCharacterController> batter = characters->CurrentBatterController()) batter->DoneOnePlay();
        if (const Ref<GameCharacterController> pitcher = characters->CurrentPitcherController()) pitcher->DoneOnePlay();
    }
    // Counts this pitch towards the at-bat. The count grows over the pitches and is reset by
    // ResetScoreCount once the at-bat or the half-inning closes.
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->AddPitchingCountAtBat();
    // A skip requested during the previous play must not cut this one short.
    m_IsForceNext = false;
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        // If the config entry is missing, both limits keep the values they had.
        if (const GameParameterConfigData* config =
                global->GetGameParameterConfigData(ConfigParameter::Online_AutoSkipSettings)) {
            m_AutoSkipTime = config->param1;
            m_AutoSkipTimeStrikeBall = config->param5;
        }
    }
    m_AutoSkipWaitTimer = 0;
    m_MovieSkipTimer = 0;
    m_Timer = 0;
    DecideWaitTime();
    m_State = State::Common;
}

// The target tracer is stopped only when the half-inning or the match ends. OnEnter does not reset
// these two flags, so they keep their last values from one play to the next.
void InGameResultStateHelper::SetChangeAndGameSet(bool isChange, bool isGameSet) {
    m_IsChange = isChange;
    m_IsGameSet = isGameSet;
    if (isChange || isGameSet) {
        if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) cameras->StopCurrentTargetTracer();
    }
}

// The cases are tried in order and the first match wins, so a more specific one has to stand above
// a general one. A strikeout, for example, waits 3 seconds in the pitching phase but falls through
// to 2 seconds in the batting phase, and a walk with a steal in the pitching phase waits 3, not 2.
void InGameResultStateHelper::DecideWaitTime() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    using AddResult = InGameScoreManager::AddResult;
    const AddResult result = umpire ? umpire->Result() : AddResult::None;
    const bool isStrikeOut = result == AddResult::BatterOut && book && book->IsStrikeOut();
    const bool isFourball = result == AddResult::Fourball;
    const Ref<InGameManager> manager = InGameManager::I();
    if (manager && InGameManager::IsPitchingPhase() && (isStrikeOut || isFourball)) {
        m_waitTime = kStrikeOutOrWalkWait;
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        const Ref<GameCharacterController> catcher = characters ? characters->CurrentCatcherController() : nullptr;
        // The catcher's gesture belongs to the pitching side's view of a strikeout or walk; a
        // missing catcher or avatar skips only the animation, not the wait.
        if (const Ref<GameCharacterAvatar> avatar = catcher ? catcher->MyAvatar() : nullptr) {
            avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::C_CatchBF);
        }
    } else if (manager && InGameManager::IsBattingPhase() && isFourball) {
        m_waitTime = kStrikeOutOrWalkWait;
    } else if (isStrikeOut || (umpire && umpire->IsStealOccured())) {
        m_waitTime = kStrikeOutOrStealWait;
    } else if (const Ref<InGameEventManager> events = InGameEventManager::I();
               events && events->IsDeterrenceAssistThrow()) {
        m_waitTime = kDeterrenceThrowWait;
    } else if (const Ref<BattingBallBehaviour> ball = manager ? manager->FlyBall() : nullptr;
               ball && ball->IsScheduledToBallDead()) {
        m_waitTime = kBallDeadWait;
    } else {
        // With no wait, the Common step moves on in its first call, since the timer is then no
        // longer below the limit.
        m_waitTime = 0;
    }
}

void InGameResultStateHelper::OnStay() {
    switch (m_State) {
        case State::Common: OnStayCommon(); return;
        case State::Next: OnStayNext(); return;
        case State::WaitMovie: OnStayWaitMovie(); return;
        case State::WaitTouch: OnStayWaitTouch(); return;
        case State::End: return;
    }
    Engine::Log::Error("Unexpected State in OnStay(NormalGameStateResult)");
}

// Runs until the wait is over or a skip is forced, then leaves Common in the same call. That
// matters because SetupWaitMovie moves the runners and spawns the batter as a runner, which must
// happen once per walk.
void InGameResultStateHelper::OnStayCommon() {
    m_Timer += TimeManager::DeltaTime3D();
    if (m_Timer < m_waitTime && !m_IsForceNext) {
        // DecideWaitTime has already turned this flag into m_waitTime, so it can be dropped
        // without shortening the wait; left standing, it could give a later play the long wait
        // too.
        if (const Ref<InGameEventManager> events = InGameEventManager::I()) events->SetIsDeterrenceAssistThrow(false);
        // In career mode a catch with no throw to follow breaks off the wait early. A walk is
        // excluded and keeps its full time.
        const bool careerCatch = InGameManager::GameSettings()->MainGameMode == MainGameMode::Career &&
                                 !CheckFourOrDead() && IsCareerCatchEndingWait();
        if (!careerCatch) return;
    }
    if (CheckFourOrDead()) {
        SetupWaitMovie();
    } else {
        SetupNext();
    }
}

void InGameResultStateHelper::OnStayNext() {
    // A camera still following a fly ball ends the state at once, with no touch asked for.
    if (IsCameraOnFly()) {
        SetupEnd();
    } else {
        SetupWaitTouch();
    }
}

void InGameResultStateHelper::OnStayWaitMovie() {
    m_MovieSkipTimer += Time::Delta();
    // Both conditions must hold: a short animation still gets its 3 seconds, and a longer one
    // plays to its end. At 3.2 seconds with the animation running, the step goes on waiting.
    // m_IsForceNext is not consulted here, so a forced skip does not cut the movie.
    if (m_MovieSkipTimer >= kForceInMovieTime && !IsPlayingCameraAnimation()) SetupNext();
}

void InGameResultStateHelper::OnStayWaitTouch() {
    if (Engine::Input::PointerWentDown() || m_IsForceNext) {
        SetupEnd();
        return;
    }
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const bool isChange = book && book->BallCount().IsChange();
    // A change of sides has its own limit, separate from the one for an ordinary pitch. The timer
    // is compared before it grows, so a limit of zero ends the state on the first call.
    if (m_AutoSkipWaitTimer >= (isChange ? m_AutoSkipTime : m_AutoSkipTimeStrikeBall)) {
        SetupEnd();
    } else {
        m_AutoSkipWaitTimer += Time::Delta();
    }
}

bool InGameResultStateHelper::CheckFourOrDead() const {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return book && book->BallCount().Is4Ball();
}

// The movie is shown only when the walk brings in a run; on any other walk the runners are moved
// and the state goes straight on to Next.
void InGameResultStateHelper::SetupWaitMovie() {
    if (!OnFourBallOrDeadBall()) {
        SetupNext();
        return;
    }
    if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) {
        cameras->ChangeCameraViewType(InGameCameraController::CameraViewType::MoviePart, 0);
        cameras->PlayCameraAnimation("ForceIn", -1, nullptr);
    }
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->SetForceInAnimation();
    // The phase tells which of the two play screens is up, and that one is put away for the movie.
    MatchScreens::Hide(InGameExtension::IsBatting(InGameManager::Phase()) ? InGameUI::UIType::Batting
                                                                          : InGameUI::UIType::Pitching);
    MatchScreens::Hide(InGameUI::UIType::Scouter);
    m_State = State::WaitMovie;
}

// Moves everyone whom a walk forces on, and returns whether a run scored. A runner moves only if
// every base behind him is taken, hence the nested tests. With runners on first and third, the one
// on first goes to second, the one on third stays, and the result is false; with the bases loaded
// all move and it is true.
bool InGameResultStateHelper::OnFourBallOrDeadBall() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return false;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> current = characters ? characters->CurrentBatterController() : nullptr;
    const Ref<BatterControllerSkelton> batter = current ? current.As<BatterControllerSkelton>() : nullptr;
    // The runners are taken before the batter joins them, by the bases they hold.
    const auto runnerOn = [&characters](BaseType base) {
        return characters ? characters->GetRunnerOccupyBase(base) : nullptr;
    };
    const Ref<RunnerControllerSkelton> onFirst = runnerOn(BaseType::First);
    const Ref<RunnerControllerSkelton> onSecond = runnerOn(BaseType::Second);
    const Ref<RunnerControllerSkelton> onThird = runnerOn(BaseType::Third);
    // A batter can only have come from the character manager, so testing him also covers the use
    // of characters here.
    if (batter) {
        characters->SpawnRunner(batter, true);
        batter->SetIsGettingBase(true);
    }
    bool scored = false;
    if (book->First()) {
        if (book->Second()) {
            if (book->Third()) {
                if (onThird && onThird->MyData()) {
                    // The run is entered with the pitcher who answers for this runner, taken from
                    // the runner's own data, since that need not be the pitcher now on the mound.
                    book->OnePlayHomeinRunnerList().push_back(
                        {.PlayerId = onThird->MyData()->Id(),
                         .BeginningOccupation = BaseType::Third,
                         .ResponsibilityPitcherId = onThird->MyData()->ResponsibilityPitcherId()});
                }
                if (const Ref<InGameEventManager> events = InGameEventManager::I()) events->OnAddScore(1, true);
                if (const Ref<InGameUI> ui = InGameUI::I(); ui && ui->GetUIProduction()) {
                    ui->GetUIProduction()->PlayScoreAdd();
                }
                // The lead runner is dealt with first and the batter last, so that each base is
                // given up before the next man is set on it.
                if (onThird) onThird->EndRunning();
                scored = true;
            }
            if (onSecond) onSecond->SetupOnBase(BaseType::Third);
        }
        if (onFirst) onFirst->SetupOnBase(BaseType::Second);
    }
    if (batter) {
        batter->SetupOnBase(BaseType::First);
        // Once on first, a user-controlled batter is handed over to the AI.
        if (batter->IsUserControl()) batter->ChangeControlState(GameCharacterController::ControlState::AI);
    }
    return scored;
}

// Sets End and calls nothing to finish the state: from here on OnStay returns without doing
// anything.
void InGameResultStateHelper::SetupEnd() {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->ForceQuitTutorial();
    if (const Ref<UIManager> ui = UIManager::I()) ui->HideSkipButton();
    m_State = State::End;
}

// The score manager is used without a test, so it must exist whenever a play is closed.
void InGameResultStateHelper::ResetScoreCount() {
    InGameScoreManager& book = *InGameScoreManager::I();
    book.ResetBattingCount();
    book.ResetPitchingCountAtBat();
}

// Writes the play into the books, steal first and at-bat second. The optional records come from
// the other player's side; where one is absent, the match's own data is used. While an existing
// replay is being shown nothing is written, since that play was already recorded.
void InGameResultStateHelper::OnBeforeFinish(const std::optional<BattingRecord>& battingRecord,
                                             const std::optional<StealData>& stealData) {
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    if (replay && replay->IsReplayMode() && replay->IsDataExist()) return;
    InGameScoreManager& book = *InGameScoreManager::I();
    const InGameSettings& settings = *InGameManager::GameSettings();
    // A change of sides or the end of the match also closes the batting step, even if the batter
    // himself was not finished.
    const bool isEndBatting = m_IsBatterEnd || m_IsChange || m_IsGameSet;
    const bool isDigest = settings.InGameMode == InGameMode::Digest;
    // A league match, against a player or a computer-run user, reports how each at-bat was played.
    const bool isPvp = settings.PVPMode == PvpMode::Pvp;
    if (IsSendStealData()) {
        if (isDigest) {
            InGameDigestManager::I()->EndRecordingStepInStealDataResult(isEndBatting);
        } else if (isPvp) {
            EndRecordingStepInStealDataResult(isEndBatting, stealData);
        } else {
            book.RecordSteal(isEndBatting);
            // No at-bat recording starts again in this match to clear the flag, so it is cleared once used: a
            // later batted ball would otherwise be counted as a steal.
            InGameDigestManager::I()->SetIsSendStealData(false);
        }
    }
    const Ref<PitcherControllerSkelton> pitcher = CurrentPlayers::Pitcher<PitcherControllerSkelton>();
    int lostStamina = 0;
    // A digest match charges the stamina of the whole at-bat, the other modes only that of the
    // last pitch.
    if (pitcher) lostStamina = isDigest ? pitcher->LostStaminaonAtBat() : pitcher->LastLostStaminaByPitch();
    if (isEndBatting) {
        if (m_IsBatterEnd) {
            // This is a copy, taken before the new record is added; afterwards the book's latest
            // records would include the present at-bat and it would count as its own predecessor.
            const std::array<BattingRecord, 3> oldRecords = book.LastBatterRecords();
            const size_t before = book.Records(book.BattingSide()).size();
            AggregateBatterRecord(battingRecord);
            // The extra stamina is charged only if a record was really added. Otherwise
            // LastBatterRecord would still be the previous batter's, and the pitcher would pay for
            // that result twice.
            if (book.Records(book.BattingSide()).size() > before) {
                lostStamina += ExecuteConsumeStaminaByBattingRecord(book.LastBatterRecord(), oldRecords);
            }
        } else {
            // The at-bat was cut off, for example by a runner caught stealing for the third out,
            // so no stamina is charged for a result.
            book.AggregateBatterRecordInMidstreamEnd(battingRecord);
        }
        if (isDigest || isPvp) EndRecordingStepInBattingDataResult(lostStamina);
    }
    // Reported on every pitch, also while the at-bat goes on; by now the figure includes what the
    // result of a finished at-bat has cost.
    SetLostStaminaOnce(lostStamina);
    if (replay) replay->SaveReplayData(m_IsGameSet);
}

void InGameResultStateHelper::EndRecordingStepInStealDataResult(bool isEndBatting,
                                                                const std::optional<StealData>& stealData) {
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    if (!digest) return;
    if (stealData) {
        digest->EndRecordingStepInStealDataResult(*stealData);
    } else {
        // With no steal data from the other side, the digest manager is told only whether the
        // batting step ends here too.
        digest->EndRecordingStepInStealDataResult(isEndBatting);
    }
}

void InGameResultStateHelper::AggregateBatterRecord(const std::optional<BattingRecord>& battingRecord) {
    InGameScoreManager& book = *InGameScoreManager::I();
    if (battingRecord) {
        // The peer's record names the batter now up.
        book.AggregateBatterRecord(*battingRecord, battingRecord->PlayerId);
    } else {
        book.AggregateBatterRecord();
    }
}

// The comparisons depend on the order of BattingResultType: everything up to FourBall counts, as
// does the run from PitcherError to RightError. A new value placed inside either range changes the
// answer without any change here.
bool InGameResultStateHelper::IsReachedBase(BattingResultType result) {
    if (result <= FourBall) return true;
    switch (result) {
        case SacrificeBuntAndFieldersChoice:
        case SacrificeBuntAndError:
        case SacrificeFlyAndError:
        case FieldersChoice:
        case FieldersChoiceAndError: return true;
        default: return result >= PitcherError && result <= RightError;
    }
}

// Lists what a finished at-bat costs the pitcher, as pairs of kind and count, without touching his
// stamina. A home run with Rbi 3, after two batters who also reached base, gives Hit_Homerun once,
// RunsAllowed three times and one succession charge.
std::vector<std::pair<StaminaConsumeType, int>> InGameResultStateHelper::StaminaCharges(
    const BattingRecord& record, const std::array<BattingRecord, 3>& oldRecords) {
    std::vector<std::pair<StaminaConsumeType, int>> charges;
    const BattingResultType result = record.Result;
    // Each test relies on the one above having failed, so the limits must keep rising in enum
    // order. A result beyond InsideTheParkHomeRun adds no hit charge.
    if (result <= RightHit) {
        charges.emplace_back(StaminaConsumeType::Hit_One, 1);
    } else if (result <= RightTriple) {
        charges.emplace_back(StaminaConsumeType::Hit_Others, 1);
    } else if (result <= InsideTheParkHomeRun) {
        charges.emplace_back(StaminaConsumeType::Hit_Homerun, 1);
    }
    if (record.Rbi >= 1) charges.emplace_back(StaminaConsumeType::RunsAllowed, record.Rbi);
    if (result == FourBall) charges.emplace_back(StaminaConsumeType::Fourball, 1);
    if (IsReachedBase(result)) {
        int succession = 0;
        while (succession < 3 && IsReachedBase(oldRecords[static_cast<size_t>(succession)].Result)) ++succession;
        // The streak is counted from the first old record and stops at the first batter who did
        // not reach base, or at three. One predecessor gives Succession2, two the value after it
        // and three the one after that, so these enum values must stay consecutive.
        if (succession > 0) {
            charges.emplace_back(
                static_cast<StaminaConsumeType>(static_cast<int>(StaminaConsumeType::Succession2) + succession - 1), 1);
        }
    }
    return charges;
}

// Returns the stamina really lost, measured as the difference before and after all charges, so any
// adjustment made inside ConsumeStamina is included. Without a pitcher or his data nothing is
// charged and the result is 0.
int InGameResultStateHelper::ExecuteConsumeStaminaByBattingRecord(const BattingRecord& record,
                                                                  const std::array<BattingRecord, 3>& oldRecords) {
    const Ref<PitcherControllerSkelton> pitcher = CurrentPlayers::Pitcher<PitcherControllerSkelton>();
    if (!pitcher || !pitcher->MyData()) return 0;
    const int before = pitcher->MyData()->CurrentStamina();
    for (const auto& [type, count] : StaminaCharges(record, oldRecords)) pitcher->ConsumeStamina(type, count);
    return before - pitcher->MyData()->CurrentStamina();
}

void InGameResultStateHelper::StopEffects() {
    PitcherSkillHelper::I()->StopEffects();
    BatterSkillHelper::I()->StopEffects(SkillEffectManager::EffectType::All);
}

void InGameResultStateHelper::OnExit() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters) {
        characters->ResetHomeInRunner();
        characters->ResetAddScoreCharacter();
        characters->ResetForceInAnimation();
    }
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<KuiPanel> panel = ui->ballSpeedType()) {
            if (const Ref<UIInGameBallSpeedType> speed = panel.As<UIInGameBallSpeedType>()) speed->ForceHide();
        }
    }
    // Skill effects last for the whole at-bat, so they are left running when only a pitch has
    // ended.
    if (m_IsChange || m_IsBatterEnd) StopEffects();
    // The books are closed before AutoUpdateDiamond below, so the diamond is refreshed from the
    // settled state.
    CloseOnePlayRecords();
    if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) live->StartOrderLive();
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
        control->ResetFrameCount();
        control->StopFrameCount();
    }
    MatchNet::ClearStatus();
    InGameControlManager::SetAnimatorUpdateMode(true);
    if (characters) characters->ResetCharactersControlState();
    // Clears the AI only now, because OnStayCommon may still ask its blackboard about a fixed
    // throw.
    if (const Ref<AI::InGameAIMaster> master = AI::InGameAIMaster::I()) master->Clear();
    if (characters) characters->SetVisibleAllRunner(true);
    InGameScoreManager::I()->AutoUpdateDiamond();
    if (characters) {
        for (const Ref<GameCharacterController>& coach :
             {characters->FirstCoacherController(), characters->ThirdCoacherController()}) {
            if (const Ref<CoacherControllerSkelton> coacher = coach ? coach.As<CoacherControllerSkelton>() : nullptr) {
                coacher->ResetAddPoint();
            }
        }
    }
    // The steal mode carries over from batter to batter and is reset only when the sides change.
    if (m_IsChange) InGameManager::GameSettings()->ResetStealMode();
}

// Settles the counts in one of three ways: the at-bat ended, it was cut off by a change or the end
// of the match, or it goes on. Each way updates the pitchers' rights before the play's work data
// is cleared.
void InGameResultStateHelper::CloseOnePlayRecords() {
    InGameScoreManager& book = *InGameScoreManager::I();
    const bool isPlayEnd = m_IsBatterEnd || m_IsChange || m_IsGameSet;
    if (m_IsBatterEnd) {
        UpdateRightForPitcher(book);
        ResetScoreCount();
    } else if (m_IsChange || m_IsGameSet) {
        // The at-bat did not end, so its batter leads off again.
        InGameUmpire& umpire = *InGameUmpire::I();
        if (book.IsCurrentTop()) {
            // Only the side at bat is set back, the away team in the top half. With indexes of 4
            // for away and 2 for home, the top gives 3 and 2, the bottom 4 and 1.
            umpire.SetupBattingIndex(umpire.AwayBattingCurrentIndex() - 1, umpire.HomeBattingCurrentIndex());
        } else {
            umpire.SetupBattingIndex(umpire.AwayBattingCurrentIndex(), umpire.HomeBattingCurrentIndex() - 1);
        }
        UpdateRightForPitcher(book);
        ResetScoreCount();
    } else {
        // The at-bat goes on: its record, written when it ends, still needs the outs and runs of this pitch. A run
        // that ties or goes ahead moves the pitchers' rights now.
        book.SaveAddedCountWithoutBatting();
        UpdateRightForPitcher(book);
    }
    book.ClearOnePlayWorkData();
    // The counts saved for an unfinished at-bat must survive until its record is written, so they
    // are cleared only when the batting step closes.
    if (isPlayEnd) book.ClearOnePlayWorkDataWithoutBatting();
}

}  // namespace Korvex
