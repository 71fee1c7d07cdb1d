#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/Prelude.h"
#include "src/match/rules/MatchEnums.h"
#include "src/match/teams/TeamBuilder.h"

namespace Korvex {

class BatterControllerSkelton;
class CatcherControllerSkelton;
class CoacherControllerSkelton;
class DefenseControllerSkelton;
class GameCharacterController;
class OrderInfo;
class PitcherControllerSkelton;
class PlayerInfo;

/// Builds the match's characters: a body with its animator, avatar, physics and controller, placed under a parent.
class CharacterBuilder {
public:
    explicit CharacterBuilder(Ref<SceneObject> parent);

    /// A batter named "Batter", set up for the side, with a cap or helmet rented for the stadium.
    Ref<BatterControllerSkelton> CreateBatter(std::shared_ptr<PlayerInfo> data, BatterControllerType type,
                                              HomeAway homeAway, uint32_t stadium);
    Ref<PitcherControllerSkelton> CreatePitcher(std::shared_ptr<PlayerInfo> data, PitcherControllerType type,
                                                HomeAway homeAway);
    Ref<CatcherControllerSkelton> CreateCatcher(std::shared_ptr<PlayerInfo> data, CatcherControllerType type,
                                                HomeAway homeAway);
    Ref<DefenseControllerSkelton> CreateFieldDefense(std::shared_ptr<PlayerInfo> data, RoleType role,
                                                     HomeAway homeAway);
    /// A catcher, pitcher or fielder by the order's defensive role.
    Ref<DefenseControllerSkelton> CreateDefense(const OrderInfo& order, HomeAway homeAway);
    Ref<CoacherControllerSkelton> CreateCoacher(std::shared_ptr<PlayerInfo> data, bool isThird, HomeAway homeAway,
                                                uint32_t stadium);
    void SetActiveUniformNumberCreater(bool active) { m_IsActiveUniformNumberCreater = active; }
    void OnDestroyCharacter(Ref<GameCharacterController> controller);

private:
    Ref<SceneObject> m_ParentTransform;
    bool m_IsActiveUniformNumberCreater = true;
};

/// Turns an existing character into another role on the same object.
class CharacterRoleSwitcher {
public:
    Ref<BatterControllerSkelton> SetupOffense(Ref<GameCharacterController> controller, HomeAway homeAway);
    Ref<DefenseControllerSkelton> SetupDefense(Ref<GameCharacterController> controller, HomeAway homeAway);
    Ref<CatcherControllerSkelton> SetupCatcher(Ref<GameCharacterController> controller, HomeAway homeAway);
};

}  // namespace Korvex
