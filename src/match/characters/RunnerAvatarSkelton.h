#pragma once

#include "src/match/characters/GameCharacterAvatar.h"

namespace Korvex {

/// The animated body of a base runner, and through the batter's body of every batter.
class RunnerAvatarSkelton : public GameCharacterAvatar {
public:
    NESTED_ENUM(IdleAfterType, int, After01 = 1, After03 = 3)

    static constexpr int Hash_Run = Engine::NameHash("BaseLayer.Batter.Running.Run");
    static constexpr int Hash_RunToRight = Engine::NameHash("BaseLayer.Batter.Running.RunToRight");

    void ResetParameters() override;
    bool PlayAnimationImpl(CommonAnimationType type) override;
    bool IsPlayingRun() const { return IsCurrentState(Hash_Run); }
    /// The start of the run from the lead.
    bool IsPlayingStartRun() const { return IsCurrentState(Hash_RunToRight); }
    void PlayIdleAfter(IdleAfterType type);
    /// The celebration of a run scored, chosen by side and base; answers the staging code of the scene.
    int PlayAddPointMotion(bool isHome, BaseType occupation);

    REFLECT(RunnerAvatarSkelton, GameCharacterAvatar)
};

}  // namespace Korvex
