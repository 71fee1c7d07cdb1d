#include "src/match/ai/runner/StateRunnerReturn.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/actions/runner/ActionRunnerAroundBase.h"
#include "src/match/ai/actions/runner/ActionRunnerComposition.h"
#include "src/match/ai/runner/RunnerHelper.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/rules/umpire/InGameUmpire.h"

namespace Korvex::AI {

namespace {

using Status = RunnerThinking::RunningStatus;

/// Closer than this (squared) to the base, a returning runner steps back onto it instead of sliding.
constexpr float kNoSlideDistSqr = 7.8399997f;
/// Slower than this (squared), he does not slide back.
constexpr float kSlideSpeedSqr = 12.25f;

}  // namespace

// Return

void StateRunnerReturn::OnEnter() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    if (owner->IsOnBase() && owner->CanTransAction() && Thinking().TargetBase() == owner->CurrentOccupation()) {
        // Sent back to the base he stands on just as he set off for the next one: his run ends here, or it would
        // carry him on to a base that the runner ahead holds while he counts as stopped on his own.
        const ActionID action = owner->CurrentActionID();
        if (action == ActionID::RunnerNext || action == ActionID::RunnerKeepRunning) owner->EndAction();
        m_Step = Step::Stop;
        return;
    }
    m_Step = Step::WaitReturn;
    m_PreviousBase =
        owner->IsOnBase() ? InGameExtension::Previous(owner->CurrentOccupation()) : owner->CurrentOccupation();
}

bool StateRunnerReturn::Return() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner || !owner->CanTransAction()) return false;
    Begin<ActionRunnerBack>(m_PreviousBase, owner->IsLeading());
    return true;
}

void StateRunnerReturn::OnUpdate() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    RunnerThinking& thinking = Thinking();
    switch (m_Step) {
        case Step::WaitReturn:
            if (Return()) m_Step = Step::Running;
            break;
        case Step::Running:
            if (owner->CanTransAction()) JudgeStopOrContinue();
            break;
        case Step::Stop: {
            // A forced runner sent back goes forward again to the base he is forced to once the fielders err. One
            // who has already touched that base has met the force, whatever his duty still says: the base after
            // it is not his to take, and the runner ahead may be on his way back to it.
            const Ref<InGameUmpire> umpire = InGameUmpire::I();
            const bool isForceOpen = IsForced() && owner->CurrentOccupation() == owner->BeginningOccupation();
            if (owner->CanTransAction() && isForceOpen && !thinking.ThinkTagUpFix() && umpire &&
                umpire->IsErrorOccured()) {
                thinking.SetTargetBase(InGameExtension::Next(owner->CurrentOccupation()));
                Begin<ActionRunnerHalt>();
                thinking.SetStatus(Status::MoveUp);
                break;
            }
            if (!owner->CanTransAction()) break;
            if (!owner->IsOnBase()) {
                // Left short of the base with nothing carrying him on (a run ended as he was sent back, or a run
                // back that stopped short): he runs back to it, or he would wait off the base for ever.
                if (!owner->IsDoingAction()) {
                    m_Step = Step::WaitReturn;
                    m_PreviousBase = owner->CurrentOccupation();
                }
                break;
            }
            if (owner->CurrentOccupation() != thinking.TargetBase()) {
                m_Step = Step::WaitReturn;
                m_PreviousBase = InGameExtension::Previous(owner->CurrentOccupation());
            } else {
                thinking.SetStatus(Status::Stop);
            }
            break;
        }
    }
}

void StateRunnerReturn::JudgeStopOrContinue() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (!owner || !field) return;
    const float distanceSqr =
        InGameExtension::HorizontalLengthSqr(owner->CurrentPosition(), field->GetBasePoint(m_PreviousBase));
    if (distanceSqr > CHECK_DIST_SQR && !IsForced()) return;
    m_Step = Step::Stop;
    if (distanceSqr < kNoSlideDistSqr || IsForced()) return;
    const Vector3 velocity = owner->UnitMove() ? owner->UnitMove()->Velocity() : Vector3::Zero;
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    if (velocity.SqrLength() < kSlideSpeedSqr || !ball || !ball->IsCatchedOnce()) return;
    Begin<ActionRunnerSliding>(m_PreviousBase, false);
}

// On base

void StateRunnerOnBase::OnEnter() {
    m_Step = Step::WaitStop;
    m_IsPretendTaggingUp = false;
    m_CheckTimer = 0;
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (owner && !owner->IsDoingAction()) {
        Begin<ActionRunnerStop>();
        m_Step = Step::Stop;
    }
}

void StateRunnerOnBase::OnUpdate() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    switch (m_Step) {
        case Step::WaitStop:
            if (owner->IsDoingAction()) {
                if (Thinking().RethinkMoveUp() && owner->CurrentActionID() == ActionID::RunnerRunThrough) {
                    RethinkMoveUp();
                }
                break;
            }
            Begin<ActionRunnerStop>();
            m_Step = Step::Stop;
            break;
        case Step::Stop:
            if (Thinking().RethinkMoveUp()) RethinkMoveUp();
            break;
        case Step::Next:
            if (!m_IsPretendTaggingUp) break;
            if (++m_CheckTimer >= CHECK_FREQUENCY) {
                EndPretendTaggingUp();
                m_Step = Step::WaitStop;
            }
            break;
        case Step::End:
            if (!owner->IsDoingAction()) Begin<ActionRunnerStop>();
            break;
    }
}

bool StateRunnerOnBase::OnMessage(const Message& message) {
    if (message.Id != MessageID::FlyCatched) return false;
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner || m_Step != Step::Stop || !owner->CanTransAction() || !Thinking().ThinkTagUpFix()) return true;
    if (Thinking().TaggingUp()) {
        ExecTaggingUp();
        m_Step = Step::Next;
        return true;
    }
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    const Ref<DefenseControllerSkelton> holder = ball ? ball->Owner() : nullptr;
    if (holder && InGameExtension::IsOutfield(holder->MyRole()) && owner->BeginningOccupation() == BaseType::Third) {
        StartPretendTaggingUp();
        m_Step = Step::Next;
    }
    return true;
}

void StateRunnerOnBase::RethinkMoveUp() {
    RunnerThinking& thinking = Thinking();
    thinking.SetRethinkMoveUp(false);
    m_Step = Step::End;
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    const BaseType next = InGameExtension::Next(owner->CurrentOccupation());
    if (!StateRunnerUtil::CanMoveUp(owner, next) || !RunnerHelper::I()->CanMoveToNextBase(owner, next)) return;
    owner->EndAction();
    thinking.SetStatus(Status::MoveUp);
    thinking.SetTargetBase(next);
}

void StateRunnerOnBase::ExecTaggingUp() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    RunnerThinking& thinking = Thinking();
    thinking.SetStatus(Status::MoveUp);
    thinking.SetTargetBase(InGameExtension::Next(owner->CurrentOccupation()));
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->OnTaggingUp(owner->CurrentOccupation());
}

void StateRunnerOnBase::StartPretendTaggingUp() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    Begin<ActionRunnerNext>(InGameExtension::Next(owner->BeginningOccupation()), false);
    m_IsPretendTaggingUp = true;
}

void StateRunnerOnBase::EndPretendTaggingUp() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    Begin<ActionRunnerBack>(owner->BeginningOccupation(), false);
    m_IsPretendTaggingUp = false;
}

}  // namespace Korvex::AI
