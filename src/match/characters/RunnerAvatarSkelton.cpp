#include "src/match/characters/RunnerAvatarSkelton.h"

namespace Korvex {

REGISTER(RunnerAvatarSkelton)

void RunnerAvatarSkelton::ResetParameters() {
    Engine::Unimplemented();  // the running parameters back to their idle values
    GameCharacterAvatar::ResetParameters();
}

bool RunnerAvatarSkelton::PlayAnimationImpl(CommonAnimationType type) {
    if (type != CommonAnimationType::BatterIdle) return false;
    SetAnimParamFloat(ParamFlt_Speed, 0.0f);
    return true;
}

void RunnerAvatarSkelton::PlayIdleAfter(IdleAfterType) {
    Engine::Unimplemented();  // the after-play idle of the runner's body
}

int RunnerAvatarSkelton::PlayAddPointMotion(bool, BaseType) {
    Engine::Unimplemented();  // the runner's celebration table
    return 0;
}

}  // namespace Korvex
