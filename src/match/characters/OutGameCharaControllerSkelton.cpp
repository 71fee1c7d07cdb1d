/*
 * Binds the out-of-match controller to its body. Setup lets the shared character code do its work
 * before opening both hands, and callers reach the body through a checked cast, then play idle or
 * one of four test animations on it.
 */
#include "src/match/characters/OutGameCharaControllerSkelton.h"

#include "engine/animation/Animator.h"
#include "src/match/characters/FieldState.h"

namespace Korvex {

REGISTER(OutGameCharaControllerSkelton, OutGameAvatarSkelton)

void OutGameCharaControllerSkelton::Initialize() {
    // Without a basic position for the role, the field keeps its default value.
    if (const auto position = FieldState::BasicPosition(MyRole())) m_BasePosition = *position;
    GameCharacterController::Initialize();
}

void OutGameCharaControllerSkelton::Setup(std::shared_ptr<PlayerInfo> data, RoleType type, HomeAway homeAway) {
    GameCharacterController::Setup(std::move(data), type, homeAway);
    if (MyAvatar()) MyAvatar()->ChangeHand(AvatarHandType::BareHands_Open, AvatarHandType::BareHands_Open);
}

Ref<OutGameAvatarSkelton> OutGameCharaControllerSkelton::MyAvatarOutGame() {
    // The cast gives null for a body of another kind, so callers must check the result.
    const Ref<OutGameAvatarSkelton> avatar = MyAvatar().As<OutGameAvatarSkelton>();
    if (!avatar) Engine::Log::Error("[Ava:r]Fatal Error");
    return avatar;
}

void OutGameAvatarSkelton::ForcePlayIdle() {
    ForcePlayAnimationEntrypoint(AnimationGroup::OutGameCommon);
    GameCharacterAvatar::ForcePlayIdle();
}

void OutGameAvatarSkelton::PlayAnimation(OutGameAnimation type) {
    // Preset so that an unknown type, once logged, still plays Test_1.
    int hash = Hash_Test_1;
    switch (type) {
        case OutGameAnimation::Test_1: hash = Hash_Test_1; break;
        case OutGameAnimation::Test_2: hash = Hash_Test_2; break;
        case OutGameAnimation::Test_3: hash = Hash_Test_3; break;
        case OutGameAnimation::Test_4: hash = Hash_Test_4; break;
        default: Engine::Log::Error(Format("ERROR: type = {0}", static_cast<int>(type))); break;
    }
    SetAnimPlay(hash, Engine::Animator::kKeepTime, 1.0f);
}

}  // namespace Korvex
