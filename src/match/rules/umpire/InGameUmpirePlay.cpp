// The umpire's judgement of a play: which runners are forced, and when a run that crossed the plate counts.

#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

namespace {

// Gathers the runners into a new list, so callers can change duties while they walk it. Null and
// dead runners are left out, and without a character manager the list is empty.
std::vector<Ref<RunnerControllerSkelton>> AliveRunners() {
    std::vector<Ref<RunnerControllerSkelton>> alive;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return alive;
    for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners())
        if (runner && runner->IsAlive()) alive.push_back(runner);
    return alive;
}

// The runner must not be null; the callers pass only those from AliveRunners. Either the duty or
// the running state is enough.
bool IsMaybeForced(const Ref<RunnerControllerSkelton>& runner) {
    return runner->Duty() == RunnerDuty::Maybe || runner->IsForceRunning();
}

Ref<BattingBallBehaviour> FlyingBall() {
    const Ref<InGameManager> manager = InGameManager::I();
    return manager ? manager->FlyBall() : nullptr;
}

// Copies what the score needs out of the runner, so the record does not follow his later changes.
// Its BeginningOccupation is filled from StartBase().
HomeinRunner ToHomeinRunner(const Ref<RunnerControllerSkelton>& runner) {
    return {.PlayerId = runner->PlayerId(),
            .BeginningOccupation = runner->StartBase(),
            .ResponsibilityPitcherId = runner->ResponsibilityPitcherId()};
}

}  // namespace

void InGameUmpire::InformedOfBatting() {
    SetAdvanceDutyToRunners();
    IsBatted = true;
}

void InGameUmpire::SetAdvanceDutyToRunners() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    // Only an unbroken chain from first base can be forced by the batter.
    for (const BaseType base : {BaseType::First, BaseType::Second, BaseType::Third}) {
        const Ref<RunnerControllerSkelton> runner = characters->GetRunnerOccupyBase(base);
        // The first gap ends the chain. With runners on first and third, first becomes Maybe,
        // second is empty, and the runner on third keeps the duty he had.
        if (!runner || !runner->IsAlive()) break;
        runner->UpdateDutyTo(RunnerDuty::Maybe);
    }
}

void InGameUmpire::SetBackDutyToRunners() {
    for (const Ref<RunnerControllerSkelton>& runner : AliveRunners()) runner->UpdateDutyTo(RunnerDuty::Back);
}

bool InGameUmpire::IsRunnersStatusForce() const {
    // A home run counts as no force even while runners still have the Maybe duty, so callers that
    // hold runs must ask for the home run separately.
    if (IsLastHitIsHomerun()) return false;
    for (const Ref<RunnerControllerSkelton>& runner : AliveRunners())
        if (IsMaybeForced(runner)) return true;
    return false;
}

int InGameUmpire::CountRunnersStatusForce() const {
    int count = 0;
    // Unlike IsRunnersStatusForce, the count does not leave out a home run, so it can be above
    // zero while that method says false.
    for (const Ref<RunnerControllerSkelton>& runner : AliveRunners()) count += IsMaybeForced(runner) ? 1 : 0;
    return count;
}

bool InGameUmpire::IsLastHitIsHomerun() const {
    const Ref<BattingBallBehaviour> ball = FlyingBall();
    return ball && ball->IsScheduledHomerun();
}

bool InGameUmpire::IsLastHitIsFoul() const {
    const Ref<BattingBallBehaviour> ball = FlyingBall();
    return ball && ball->IsScheduledFoul();
}

void InGameUmpire::RequestAddScore() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // Only the latest runner to come home is handled, so this has to be called once for each run.
    const Ref<RunnerControllerSkelton> runner = characters ? characters->LastHomeinRunner() : nullptr;
    if (!runner) return;
    const bool isHomerun = IsLastHitIsHomerun();
    const bool isFoul = IsLastHitIsFoul();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (IsRunnersStatusForce() || isHomerun || isFoul) {
        // The run waits here until CheckRunnersForceStatus finds that it may count.
        m_HomeInRequestRunners.push_back(runner);
    } else {
        book->OnePlayHomeinRunnerList().push_back(ToHomeinRunner(runner));
        if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->OnAddScore(1, true);
    }
    // The temporary score rises at once even for a run held back by a force; only home runs and
    // fouls leave it alone.
    if (!isFoul && !isHomerun) book->AddTemporaryScore(1);
}

void InGameUmpire::CheckRunnersForceStatus() {
    if (IsRunnersStatusForce()) return;
    // Needed because IsRunnersStatusForce is false on a home run and the return above does not
    // hold these runs back.
    if (IsLastHitIsHomerun()) {
        // The runs of a home run count together once the batter is home.
        if (!AliveRunners().empty()) return;
    }
    if (IsLastHitIsFoul()) return;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // A run never scores when the third out is made while a force is on.
    if (book->Out() <= 2 && !m_HomeInRequestRunners.empty()) {
        for (const Ref<RunnerControllerSkelton>& runner : m_HomeInRequestRunners)
            if (runner) book->OnePlayHomeinRunnerList().push_back(ToHomeinRunner(runner));
        // Taken before the list is cleared. Three waiting runs go out as one event with a count of
        // 3, and by then the list is empty, so a later call cannot book them again.
        const int count = static_cast<int>(m_HomeInRequestRunners.size());
        m_HomeInRequestRunners.clear();
        if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->OnAddScore(count, true);
    }
    if (IsBatted && ForcedOutCount == 0 && book->OnePlayAddedOut() <= 0) {
        if (const Ref<InGameUI> ui = InGameUI::I()) {
            InGameUI::RampType ramp = InGameUI::RampType::H;
            // The order settles overlaps: an infield hit wins over an error, and an error over a
            // fielder's choice. With no flag set it stays H.
            if (IsPredictedInfieldHit)
                ramp = InGameUI::RampType::H;
            else if (IsErrorRecord())
                ramp = InGameUI::RampType::E;
            else if (m_IsFieldersChoice)
                ramp = InGameUI::RampType::Fc;
            ui->RequestPlayRamp(ramp);
        }
    }
}

}  // namespace Korvex
