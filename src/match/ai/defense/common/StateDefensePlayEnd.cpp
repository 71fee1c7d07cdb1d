/*
 * Winds down the fielders when a play is over. The foul, change and home run states are chosen by
 * the layer root id in the fielder's thinking, with 1, 2 and 3 in that order. They stop him
 * through small step counters that move on only when he can take a new action. The end-of-play
 * state instead sends him back to his position after a random wait.
 */
#include "src/match/ai/defense/common/StateDefensePlayEnd.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/Blackboard.h"
#include "src/match/ai/defense/Math3D.h"
#include "src/match/ai/defense/common/DefenseStateActions.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex::AI {

BIND_NODE(DefFoul, StateDefenseFoul);
BIND_NODE(DefHomerun, StateDefenseHomerun);
BIND_NODE(DefChange, StateDefenseChange);
BIND_NODE(DefEndOnePlay, StateDefenseEndOnePlay);

namespace {

/// A pitcher whose walk back passes this close to home plate only turns around.
constexpr float kHomePlateClearance = 1.0f;

int LayerRootIdOf(const Ref<DefenseControllerSkelton>& owner) {
    // Without an owner the id is 0, which matches none of the three checks.
    return owner ? StateCharacterShared::DWork().GetThinking(owner->DefenseIndex()).LayerRootId() : 0;
}

}  // namespace

bool StateDefenseFoul::CheckToFoul() const {
    return LayerRootIdOf(Owner()) == 1;
}

void StateDefenseFoul::OnEnter() {
    DefenseStateActions::RunStop(Owner());
}

bool StateDefenseHomerun::CheckToHomerun() const {
    return LayerRootIdOf(Owner()) == 3;
}

void StateDefenseHomerun::OnEnter() {
    // The catcher starts on the final step and so gets no order from this state.
    m_Step = Owner()->Role() == RoleType::Catcher ? 2 : 0;
}

void StateDefenseHomerun::OnUpdate() {
    if (m_Step == 2 || !Owner()->CanTransAction()) return;
    if (m_Step == 0) {
        DefenseStateActions::RunStop(Owner());
        m_Step = 1;
    } else {
        DefenseStateActions::HaveNothingToDo(Owner(), true);
        m_Step = 2;
    }
}

bool StateDefenseChange::CheckToChange() const {
    return LayerRootIdOf(Owner()) == 2;
}

void StateDefenseChange::OnEnter() {
    m_Step = 1;
}

void StateDefenseChange::OnUpdate() {
    if (m_Step == 3 || !Owner()->CanTransAction()) return;
    if (m_Step == 1) {
        DefenseStateActions::RunStop(Owner());
        m_Step = 2;
    } else {
        m_Step = 3;
    }
}

void StateDefenseEndOnePlay::OnEnter() {
    // Cosmetic: the general source, never a match stream.
    m_WaitFrame = Engine::Random::Range(1, 61);
    const RoleType role = Owner()->Role();
    // Roles from First to Short are marked as done at once, so they get no walk back from here.
    m_RaiseAction = role >= RoleType::First && role <= RoleType::Short;
}

void StateDefenseEndOnePlay::OnUpdate() {
    if (m_RaiseAction) return;
    if (m_WaitFrame >= 1) --m_WaitFrame;
    if (m_WaitFrame < 1) RaiseReturn();
}

void StateDefenseEndOnePlay::RaiseReturn() {
    const Ref<DefenseAvatarSkelton> body = Owner()->MyAvatarDefense();
    // The flag is still unset here, so a body that is busy is asked again on the next update.
    if (!body || !body->IsPlayingIdle()) return;
    m_RaiseAction = true;
    bool dontMove = false;
    if (Owner()->Role() == RoleType::Pitcher) {
        using namespace InGameExtension;
        const Vector3 home = SetY(InGameFieldManager::I()->GetBasePoint(BaseType::Home), 0.0f);
        const Vector3 from = SetY(Owner()->CurrentPosition(), 0.0f);
        const Vector3 to = SetY(Owner()->BasePosition(), 0.0f);
        // Heights are flattened first, so only ground distance counts. With home at the origin, a
        // walk from (0, -5) to (0, 18) passes at distance 0 and he stays; one from (4, 0) passes
        // almost 4 away and he walks.
        dontMove = HorizontalLength(Math3D::ProjectPointOnLineSegment(from, to, home), home) < kHomePlateClearance;
    }
    DefenseStateActions::BackToPosition(Owner(), dontMove);
}

}  // namespace Korvex::AI
