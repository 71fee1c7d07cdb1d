/*
 * Handles the runner from his lead-off until he commits to running, returning or waiting.
 * StateRunnerLead collects the pitch, catch and impact messages into a step, and its update turns
 * that step into a status and target base in the shared RunnerThinking record, which the tree's
 * conditions read to switch state. StateRunnerSteal takes over when the status becomes Steal and
 * works the same way: messages pick a "start" step, and the next update carries it out. The
 * IsStealAfterCatch flag links the two, carrying over a catch that came before the switch.
 */
#include "src/match/ai/runner/StateRunnerLead.h"

#include <cmath>

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/actions/runner/ActionRunnerAroundBase.h"
#include "src/match/ai/actions/runner/ActionRunnerComposition.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

namespace {

using Status = RunnerThinking::RunningStatus;

/// A runner from third in a squeeze goes back on the catcher's catch while he is less than this far past third.
constexpr float kSqueezeReturnProgress = 35.0f;

// Falls back to the base after Home when there is no owner.
BaseType NextOfBeginning(const Ref<RunnerControllerSkelton>& owner) {
    return InGameExtension::Next(owner ? owner->BeginningOccupation() : BaseType::Home);
}

}  // namespace

// Lead

void StateRunnerLead::OnEnter() {
    // Steal flags left in the record from an earlier pitch would start a steal on this one, so
    // they are cleared before the lead begins.
    RunnerThinking& thinking = Thinking();
    thinking.SetStatus(Status::Lead);
    thinking.SetAttemptSteal(false);
    thinking.SetIsStealAfterCatch(false);
    Begin<ActionRunnerLead>();
    m_Step = Step::Lead;
    m_WaitStealFrame = 0;
    m_IsStartedPitch = false;
}

void StateRunnerLead::OnUpdate() {
    switch (m_Step) {
        case Step::Lead: Lead(); break;
        case Step::StartSteal: StartSteal(); break;
        case Step::WaitSteal: WaitSteal(); break;
        case Step::WaitAndSee: WaitAndSee(); break;
        case Step::Return: Return(); break;
    }
}

bool StateRunnerLead::OnMessage(const Message& message) {
    switch (message.Id) {
        case MessageID::StartPitching: ThinkStartPitch(); return true;
        case MessageID::CatcherCatch: ThinkCatcherCatch(); return true;
        case MessageID::Impact: ThinkOnImpact(); return true;
        default: return false;
    }
}

// Runs on each update of the lead. Once a steal attempt is noted it is not asked for again, so it
// holds until OnEnter clears it. After the pitch has started, a steal order that comes late can
// still send the runner.
void StateRunnerLead::Lead() {
    RunnerThinking& thinking = Thinking();
    if (!thinking.AttemptSteal()) thinking.SetAttemptSteal(IsStealAttempt());
    thinking.SetStatus(Status::Lead);
    // IsStartSteal has to run before m_WaitStealFrame is read, because it is the call that sets
    // the delay.
    if (m_IsStartedPitch && IsStartSteal()) m_Step = m_WaitStealFrame < 1 ? Step::StartSteal : Step::WaitSteal;
}

void StateRunnerLead::StartSteal() {
    RunnerThinking& thinking = Thinking();
    thinking.SetStatus(Status::Steal);
    thinking.SetTargetBase(NextOfBeginning(Owner()));
}

void StateRunnerLead::WaitSteal() {
    // With a delay of 3, the first two updates count down to 1 and return, and the third starts
    // the steal. A delay of 1 starts it on the first update of this step.
    if (m_WaitStealFrame-- > 1) return;
    RunnerThinking& thinking = Thinking();
    thinking.SetStatus(Status::Steal);
    thinking.SetTargetBase(NextOfBeginning(Owner()));
}

void StateRunnerLead::WaitAndSee() {
    Thinking().SetStatus(Status::WaitAndSee);
}

void StateRunnerLead::Return() {
    RunnerThinking& thinking = Thinking();
    thinking.SetStatus(Status::Return);
    const Ref<RunnerControllerSkelton> owner = Owner();
    thinking.SetTargetBase(owner ? owner->BeginningOccupation() : BaseType::Home);
}

// Unlike the other outcomes this writes the record at once, during the message, and leaves m_Step
// as it is.
void StateRunnerLead::MoveUp() {
    RunnerThinking& thinking = Thinking();
    thinking.SetStatus(Status::MoveUp);
    thinking.SetTargetBase(NextOfBeginning(Owner()));
}

// The pitch flag is set even if the runner does not start now, so that Lead keeps asking on later
// updates.
void StateRunnerLead::ThinkStartPitch() {
    if (IsStartSteal()) m_Step = m_WaitStealFrame < 1 ? Step::StartSteal : Step::WaitSteal;
    m_IsStartedPitch = true;
}

// A runner already starting does not turn back on the catch. The flag tells
// StateRunnerSteal::OnEnter that the catch has happened, since that state was not active to get
// the message. A runner who is only leading goes back.
void StateRunnerLead::ThinkCatcherCatch() {
    if (m_Step == Step::StartSteal || m_Step == Step::WaitSteal) {
        Thinking().SetIsStealAfterCatch(true);
    } else {
        m_Step = Step::Return;
    }
}

void StateRunnerLead::ThinkOnImpact() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!score || !umpire) {
        m_Step = Step::WaitAndSee;
        return;
    }
    using enum Korvex::BattedBallProperty;
    const BattedBallProperty property = umpire->BattedBallProperty();
    // With two out a caught ball ends the inning anyway, so forced runners need not wait to see
    // whether it is caught.
    const bool twoOutForced = score->Out() == 2 && !umpire->JudgeInfieldFly && IsRunnerStatusDoForcedStart();
    const bool homerun = property == LeftHomerun || property == CenterHomerun || property == RightHomerun;
    const bool forcedGrounder = umpire->IsGrounder() && IsForced();
    if (twoOutForced || homerun || forcedGrounder) {
        MoveUp();
    } else {
        m_Step = Step::WaitAndSee;
    }
}

// An order alone is not enough. A runner from third is excluded here and goes home through the
// squeeze test in IsStartSteal. With second and third both occupied nobody steals, while with
// first and third the runner from first still may.
bool StateRunnerLead::IsStealAttempt() const {
    const Ref<RunnerControllerSkelton> owner = Owner();
    const Ref<InGameManager> manager = InGameManager::I();
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!owner || !manager || !manager->GameSettings() || !score || !umpire) return false;
    if (!manager->GameSettings()->StealMode) return false;
    if (owner->BeginningOccupation() == BaseType::Third) return false;
    if (score->DiamondCount().second && score->DiamondCount().third) return false;
    return umpire->IsStealOccured();
}

// There are three reasons to go, tried in order: a squeeze, a noted steal attempt, and the forced
// start with two out and a full count. Only the steal attempt sets m_WaitStealFrame; the others
// leave the delay as it stands, which is 0 after OnEnter.
bool StateRunnerLead::IsStartSteal() {
    const Ref<InGameManager> manager = InGameManager::I();
    const bool canAsk = manager && manager->GameSettings() && InGameScoreManager::I() && InGameCharacterManager::I();
    if (canAsk && InGameManager::SqueezeMode()) return true;
    if (Thinking().AttemptSteal()) {
        m_WaitStealFrame = manager && manager->GameSettings() ? manager->GameSettings()->StealDelayFrame : 0;
        return true;
    }
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!score) return false;
    return score->BallCount().outCount == 2 && score->BallCount().IsFullCount() && IsRunnerStatusDoForcedStart();
}

bool StateRunnerLead::IsRunnerStatusDoForcedStart() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!score) return false;
    const DiamondCountData& bases = score->DiamondCount();
    // First and third gives false, because the runner on third is not forced by the one on first.
    return bases.first && (bases.second || !bases.third);
}

// Steal

void StateRunnerSteal::OnEnter() {
    RunnerThinking& thinking = Thinking();
    // The catch came before this state was entered, so it is judged now and the first update acts
    // on it. The target base was already set by the lead state, and the flag is cleared so that it
    // counts once.
    if (thinking.IsStealAfterCatch()) {
        ThinkCatcherCatch();
        thinking.SetIsStealAfterCatch(false);
        return;
    }
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    thinking.SetTargetBase(InGameExtension::Next(owner->CurrentOccupation()));
    Begin<ActionRunnerNext>(thinking.TargetBase(), owner->IsLeading());
    // Start does nothing on update; the run goes on until a catch or impact message picks the next
    // step.
    m_Step = Step::Start;
}

bool StateRunnerSteal::OnMessage(const Message& message) {
    switch (message.Id) {
        case MessageID::CatcherCatch: ThinkCatcherCatch(); return true;
        case MessageID::Impact: ThinkInpact(); return true;
        default: return false;
    }
}

void StateRunnerSteal::ThinkCatcherCatch() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // Progress grows by 100 per base, so the remainder is the distance past the last one: 320
    // gives 20 and he goes back, 340 gives 40 and he keeps going for home.
    if (umpire && umpire->IsSqueezeOccured() && owner && owner->BeginningOccupation() == BaseType::Third &&
        std::fmod(owner->GetProgress(), 100.0f) < kSqueezeReturnProgress) {
        m_Step = Step::ReturnStart;
    } else {
        m_Step = Step::MoveUpStart;
    }
}

void StateRunnerSteal::ThinkInpact() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const bool grounder = umpire && umpire->IsGrounder();
    const bool twoOut = score && score->Out() == 2;
    m_Step = grounder || twoOut ? Step::MoveUpStart : Step::WaitAndSeeStart;
}

void StateRunnerSteal::OnUpdate() {
    switch (m_Step) {
        case Step::MoveUpStart: MoveUpStart(); break;
        case Step::StopStart: StopStart(); break;
        case Step::ReturnStart: ReturnStart(); break;
        case Step::WaitAndSeeStart: WaitAndSeeStart(); break;
        case Step::WaitAndSee: WaitAndSee(); break;
        case Step::Start:
        case Step::MoveUp:
        case Step::Stop:
        case Step::Return: break;
    }
}

// Runs without asking CanTransAction, unlike the other start steps. The MoveUp status also lets
// the tree leave this state for the running core.
void StateRunnerSteal::MoveUpStart() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    RunnerThinking& thinking = Thinking();
    Begin<ActionRunnerNext>(thinking.TargetBase(), owner && owner->IsLeading());
    thinking.SetStatus(Status::MoveUp);
    m_Step = Step::MoveUp;
}

void StateRunnerSteal::StopStart() {
    if (!CanTransAction()) return;
    Begin<ActionRunnerHalt>();
    m_Step = Step::Stop;
}

// Starts no action itself; the Return status hands the runner to the running core layer.
void StateRunnerSteal::ReturnStart() {
    if (!CanTransAction()) return;
    const Ref<RunnerControllerSkelton> owner = Owner();
    RunnerThinking& thinking = Thinking();
    thinking.SetTargetBase(owner ? owner->BeginningOccupation() : BaseType::Home);
    thinking.SetStatus(Status::Return);
    m_Step = Step::Return;
}

// Stays in this step and tries again on the next update until his action can be replaced. He then
// heads for the point halfway between where he is and the next base.
void StateRunnerSteal::WaitAndSeeStart() {
    if (!CanTransAction()) return;
    const Ref<RunnerControllerSkelton> owner = Owner();
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (!owner || !field) return;
    const BaseType next = InGameExtension::Next(owner->BeginningOccupation());
    const Vector3 midpoint = (owner->CurrentPosition() + field->GetBasePoint(next)) * 0.5f;
    Begin<ActionRunnerHalfWay>(next, midpoint);
    m_Step = Step::WaitAndSee;
}

// The order of the tests matters: a called foul is checked before the touched ground, because a
// foul ball may have landed too and must stop him rather than send him on.
void StateRunnerSteal::WaitAndSee() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire && (umpire->JudgeInfieldFly || umpire->IsFlyOut)) {
        m_Step = Step::ReturnStart;
        return;
    }
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr) {
        if (ball->IsCallFoul()) {
            m_Step = Step::StopStart;
            return;
        }
        if (ball->TouchedGround()) {
            m_Step = Step::MoveUpStart;
            return;
        }
    }
    const Ref<InGameAIMaster> master = InGameAIMaster::I();
    // While any fielder is still undecided he holds his position; judging earlier could send him
    // the wrong way.
    if (!master || !master->IsAllFielderDecidesCatchStance()) return;
    if (master->IsInfielderDecidesCatchFly() || master->GetOutFielderDecidesCatchFly()) {
        m_Step = Step::ReturnStart;
    } else if (master->IsAllFielderGiveUpToCatchFly()) {
        m_Step = Step::MoveUpStart;
    }
}

}  // namespace Korvex::AI
