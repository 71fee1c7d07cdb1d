#pragma once

#include <array>

#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"

namespace Korvex {

class OutGameAvatarSkelton;

/// A character shown outside matches, on the same machinery as match bodies.
class OutGameCharaControllerSkelton final : public GameCharacterController {
public:
    void Initialize() override;
    void Setup(std::shared_ptr<PlayerInfo> data, RoleType type, HomeAway homeAway) override;
    void Reset() override { GameCharacterController::Reset(); }
    /// The field's basic position for the role when a match field was there at creation.
    Vector3 BasePosition() const { return m_BasePosition; }
    Ref<OutGameAvatarSkelton> MyAvatarOutGame();

private:
    Vector3 m_BasePosition;

    REFLECT(OutGameCharaControllerSkelton, GameCharacterController)
};

/// The body of a character shown outside matches.
class OutGameAvatarSkelton final : public GameCharacterAvatar {
public:
    NESTED_ENUM(OutGameAnimation, int, Test_1 = 1, Test_2 = 2, Test_3 = 3, Test_4 = 4)

    static constexpr int Hash_Test_1 = Engine::NameHash("Test_1");
    static constexpr int Hash_Test_2 = Engine::NameHash("Test_2");
    static constexpr int Hash_Test_3 = Engine::NameHash("Test_3");
    static constexpr int Hash_Test_4 = Engine::NameHash("Test_4");

    void ForcePlayIdle() override;
    void ResetParameters() override {}
    void PlayAnimation(OutGameAnimation type);
    using GameCharacterAvatar::PlayAnimation;

    const std::array<OutGameAnimation, 4> animTestTbl = {OutGameAnimation::Test_1, OutGameAnimation::Test_2,
                                                         OutGameAnimation::Test_3, OutGameAnimation::Test_4};

    REFLECT(OutGameAvatarSkelton, GameCharacterAvatar)
};

}  // namespace Korvex
