/*
 * Brings a fielder to the base assigned to his role and keeps him there until a throw, a caught
 * fly or another fielder changes the job. The parent state remembers the base and files the
 * requests that leave this layer, while its children run and wait. The children announce their
 * next step through a destination value and report their end to the parent with StateEnd. The
 * covered base is looked up afresh by role in the shared work, so a changed assignment shows at
 * the next message.
 */
#include "src/match/ai/defense/cover/StateDefenseBaseCover.h"

#include "src/match/ai/actions/defense/base/ActionDefenseCover.h"
#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/ai/tree/NodeID.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"

namespace Korvex::AI {

BIND_NODE(DefBaseCover, StateDefenseBaseCover);
BIND_NODE(DefBaseCoverMove, StateDefenseBaseCoverMove);
BIND_NODE(DefBaseCoverWait, StateDefenseBaseCoverWait);

using namespace DefenseState;

// Empty when the role has no base assigned; callers must handle that case.
std::optional<BaseType> CoveredBase(const Ref<DefenseControllerSkelton>& owner) {
    return StateCharacterShared::DWork().GetRoleCoverBase(owner->MyRole());
}

void StateDefenseBaseCover::OnEnter() {
    if (const std::optional<BaseType> base = CoveredBase(Owner())) {
        m_TargetBase = *base;
    } else {
        ThinkingOf(Owner()).SetRequestForNeutral(true);
    }
}

bool StateDefenseBaseCover::OnMessage(const Message& msg) {
    const Ref<DefenseControllerSkelton> owner = Owner();
    switch (msg.Id) {
        // The owner's own announcement for this base also fits the message, so he has to be
        // excluded or he would give up the role he just took.
        case MessageID::GoToBase:
            // Another fielder has taken the base over.
            if (msg.TargetBase == m_TargetBase && msg.TargetDefense && msg.TargetDefense != owner) {
                ThinkingOf(owner).SetRequestForNeutral(true);
            }
            return true;
        case MessageID::StateEnd:
            // A child that ended without the ball in hand changes nothing here.
            if (owner->IsCatched()) ThinkingOf(owner).SetRequestForBallOwner(true);
            return true;
        default: return false;
    }
}

void StateDefenseBaseCoverMove::OnEnter() {
    m_Dest = Destination::None;
    const Ref<DefenseControllerSkelton> owner = Owner();
    const std::optional<BaseType> base = CoveredBase(owner);
    if (!base) {
        EndCatchState();
        return;
    }
    // The request is used up here, but the assignment must survive, because CoveredBase is asked
    // again when messages arrive.
    DWork().ClearRequestBaseCoverRole(*base);
    if (const Ref<InGameAIMaster> master = InGameAIMaster::I()) master->OnGoToBase(owner, *base);
    Start<ActionDefenseCover>(owner, *base);
}

void StateDefenseBaseCoverMove::OnUpdate() {
    // Arrival counts only while no destination is set; otherwise the end of the run would
    // overwrite a receiving destination chosen by StartThrow.
    if (m_Dest == Destination::None && !Owner()->IsMoving()) m_Dest = Destination::Wait;
}

bool StateDefenseBaseCoverMove::OnMessage(const Message& msg) {
    const Ref<DefenseControllerSkelton> owner = Owner();
    switch (msg.Id) {
        case MessageID::StartThrow: {
            const PassInfo& pass = DWork().PassInfo();
            // An empty optional equals no base, so a fielder without an assignment ignores the
            // throw.
            if (pass.TargetBase() == CoveredBase(owner)) {
                m_Dest = pass.IsRunCatch() ? Destination::ReceivePassWithRun : Destination::WaitForPass;
            }
            return true;
        }
        case MessageID::FlyCatched: {
            // A runner of this base who may have to tag up keeps the cover in place.
            const std::optional<BaseType> base = CoveredBase(owner);
            const Ref<RunnerControllerSkelton> runner = base ? RunnerBeganOn(*base) : nullptr;
            // With a live runner who began on this base and is returning, the cover goes on; with
            // no such runner, one already out or one standing still, it ends.
            if (!runner || !runner->IsAlive() ||
                RunnerThinkingOf(runner).Status() == RunnerThinking::RunningStatus::Stop) {
                EndCatchState();
            }
            return true;
        }
        default: return false;
    }
}

void StateDefenseBaseCoverMove::EndCatchState() {
    SendMessageToParent(Message(MessageID::StateEnd));
}

bool StateDefenseBaseCoverWait::OnMessage(const Message& msg) {
    if (msg.Id != MessageID::StartThrow) return false;
    // A throw to be caught on the run is received standing by a fielder already waiting.
    if (DWork().PassInfo().TargetBase() == CoveredBase(Owner())) m_Dest = Destination::WaitForPass;
    return true;
}

}  // namespace Korvex::AI
