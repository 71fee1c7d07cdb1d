/*
 * Passes the owner and the set-up down a character's tree of layers, and gives the states shared
 * access to the AI master. A layer gathers the nodes that serve a character, and SetOwner,
 * ClearOwner and Setup walk that list; a nested layer on it hands the call on to its own nodes.
 * Whether the master exists is cached, and forgotten on an engine reset.
 */
#include "src/match/ai/tree/StateCharacter.h"

#include "engine/base/Reset.h"
#include "src/match/ai/InGameAIMaster.h"

namespace Korvex::AI {

BIND_NODE(LayerChara, StateLayerCharacter);

const std::vector<IStateCharacter*>& StateLayerCharacter::CharacterNodes() {
    // A layer's children are only ever added, so the same own state and count mean the same nodes.
    if (m_AreNodesKnown && m_NodesOwnState == OwnState() && m_NodesChildCount == Children().size()) {
        return m_CharacterNodes;
    }
    m_CharacterNodes.clear();
    // A plain state such as StateCommonIdle fails the cast and is left out, so it gets no owner
    // calls.
    if (auto* own = dynamic_cast<IStateCharacter*>(OwnState())) m_CharacterNodes.push_back(own);
    for (const std::unique_ptr<INode>& child : Children()) {
        if (auto* character = dynamic_cast<IStateCharacter*>(child.get())) m_CharacterNodes.push_back(character);
    }
    m_NodesOwnState = OwnState();
    m_NodesChildCount = Children().size();
    m_AreNodesKnown = true;
    return m_CharacterNodes;
}

void StateLayerCharacter::SetOwner(Ref<GameCharacterController> owner) {
    for (IStateCharacter* node : CharacterNodes()) node->SetOwner(owner);
}

void StateLayerCharacter::ClearOwner() {
    for (IStateCharacter* node : CharacterNodes()) node->ClearOwner();
}

void StateLayerCharacter::Setup(Ref<GameCharacterController> owner) {
    for (IStateCharacter* node : CharacterNodes()) node->Setup(owner);
}

void StateLayerCharacter::Initialize() {
    ClearOwner();
    StateLayer::Initialize();
}

FrameCachedValue<bool>& StateCharacterShared::s_AIIsValid() {
    // Built on first use, so it exists for the reset hook below whatever the order of static
    // initialisation.
    static FrameCachedValue<bool> value([] { return InGameAIMaster::IsValid(); });
    return value;
}

namespace {

// The frame count starts again after a reset, so the last answer must not outlive it.
const Engine::OnReset kForgetAIIsValid([] { StateCharacterShared::ForgetAIIsValid(); });

}  // namespace

void StateCharacterShared::ForgetAIIsValid() {
    s_AIIsValid().Invalidate();
}

bool StateCharacterShared::AIIsValid() {
    return s_AIIsValid().value();
}

// The master is dereferenced untested, so callers need AIIsValid to hold first.
DefenseWork& StateCharacterShared::DWork() {
    return InGameAIMaster::I()->GetBlackboard()->DefenseWork();
}

OffenseWork& StateCharacterShared::OWork() {
    return InGameAIMaster::I()->GetBlackboard()->OffenseWork();
}

}  // namespace Korvex::AI
