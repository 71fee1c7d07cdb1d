/*
 * Keeps two owners in step: the wrapper's own, typed for the catcher, and the inner infielder
 * tree's. Initialize clears the first and resets the tree, while SetOwner and Setup hand both the
 * same controller.
 */
#include "src/match/ai/defense/tree/StateCatcher.h"

#include "src/match/ai/Pool.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"

namespace Korvex::AI {

BIND_NODE(Catcher, StateCatcher);
BIND_AI_TREE(Catcher, StateCatcher);

StateCatcher::StateCatcher() : m_Infielder(std::make_unique<StateInfielder>()) {
    m_Infielder->SetParent(this);
}

void StateCatcher::Initialize() {
    StateCharacter<CatcherControllerSkelton>::SetOwner(nullptr);
    m_Infielder->Initialize();
}

void StateCatcher::SetOwner(Ref<GameCharacterController> owner) {
    StateCharacter<CatcherControllerSkelton>::SetOwner(owner);
    m_Infielder->SetOwner(owner);
}

void StateCatcher::Setup(Ref<GameCharacterController> owner) {
    StateCharacter<CatcherControllerSkelton>::SetOwner(owner);
    m_Infielder->Setup(owner);
}

}  // namespace Korvex::AI
