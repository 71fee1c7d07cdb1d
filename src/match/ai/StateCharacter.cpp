#include "src/match/ai/StateCharacter.h"

#include "engine/base/Reset.h"
#include "src/match/ai/InGameAIMaster.h"

namespace Korvex::AI {

BIND_NODE(LayerChara, StateLayerCharacter);

namespace {

template <class F>
void ForEachCharacterNode(StateLayer& layer, F&& call) {
    if (auto* own = dynamic_cast<IStateCharacter*>(layer.OwnState())) call(*own);
    for (const std::unique_ptr<INode>& child : layer.Children()) {
        if (auto* character = dynamic_cast<IStateCharacter*>(child.get())) call(*character);
    }
}

}  // namespace

void StateLayerCharacter::SetOwner(Ref<GameCharacterController> owner) {
    ForEachCharacterNode(*this, [&owner](IStateCharacter& node) { node.SetOwner(owner); });
}

void StateLayerCharacter::ClearOwner() {
    ForEachCharacterNode(*this, [](IStateCharacter& node) { node.ClearOwner(); });
}

void StateLayerCharacter::Setup(Ref<GameCharacterController> owner) {
    ForEachCharacterNode(*this, [&owner](IStateCharacter& node) { node.Setup(owner); });
}

void StateLayerCharacter::Initialize() {
    ClearOwner();
    StateLayer::Initialize();
}

FrameCachedValue<bool>& StateCharacterShared::s_AIIsValid() {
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

DefenseWork& StateCharacterShared::DWork() {
    return InGameAIMaster::I()->GetBlackboard()->DefenseWork();
}

OffenseWork& StateCharacterShared::OWork() {
    return InGameAIMaster::I()->GetBlackboard()->OffenseWork();
}

}  // namespace Korvex::AI
