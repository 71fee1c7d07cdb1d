#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/characters/builders/AvatarBuilder.h"
#include "src/match/teams/characters/TeamBuilder.h"

namespace Engine {
class Animator;
}

namespace Korvex {

/// The kinds of controller that a character's object can be switched to.
NAMED_ENUM(CharacterControllerType, int, Batter, Pitcher, Defense, Catcher, TrainingBatter)

class BatterControllerSkelton;
class CatcherControllerSkelton;
class CoacherControllerSkelton;
class DefenseControllerSkelton;
class GameCharacterAvatar;
class GameCharacterController;
class OrderInfo;
class OutGameCharaControllerSkelton;
class HomeStandNpc;
class PitcherControllerSkelton;
class PlayerInfo;

/// Builds the match's characters: a controller template by role and a player's body, combined into one object with
/// its physics, animator controller and avatar, placed under a parent.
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
    Ref<OutGameCharaControllerSkelton> CreateOutGameCharacter(std::shared_ptr<PlayerInfo> data, RoleType type,
                                                              HomeAway homeAway);

    /// A reporter's body and head under the parent, optionally with a shadow; none while its bundles are missing.
    Ref<SceneObject> CreateReporterAvatar(int reporterId, bool hasShadow);

    // The loading halves of the builders: the character combined, its animator controller set and its avatar
    // connected, but neither placed under the parent nor set up.
    Ref<BatterControllerSkelton> LoadBatterOne(const std::shared_ptr<PlayerInfo>& data, BatterControllerType type,
                                               HomeAway homeAway);
    Ref<PitcherControllerSkelton> LoadPitcherOne(const std::shared_ptr<PlayerInfo>& data, PitcherControllerType type,
                                                 HomeAway homeAway);
    Ref<CatcherControllerSkelton> LoadCatcherOne(const std::shared_ptr<PlayerInfo>& data, CatcherControllerType type,
                                                 HomeAway homeAway);
    Ref<DefenseControllerSkelton> LoadDefenseOne(const std::shared_ptr<PlayerInfo>& data, HomeAway homeAway);
    Ref<OutGameCharaControllerSkelton> LoadOutGameCharaOne(const std::shared_ptr<PlayerInfo>& data, HomeAway homeAway);
    void SetActiveUniformNumberCreater(bool active) { m_ShareAvatarBuilder.SetActiveUniformNumberCreater(active); }

    // The characters outside matches: the home scene's leader and runner, the career player and the figures who are
    // not players. Each gives none when its template or body is missing.

    /// The leader, combined and connected, with no animator controller of its own.
    Ref<OutGameCharaControllerSkelton> LoadLeaderOne(const std::shared_ptr<PlayerInfo>& data);
    /// The leader of the home scene, a home first baseman under `parent`, facing where `parent` faces.
    Ref<OutGameCharaControllerSkelton> CreateHomeCtrl(const std::shared_ptr<PlayerInfo>& pi, Ref<SceneObject> parent);
    /// The leader in a cap, turning as he moves, with the runner's animator controller.
    Ref<GameCharacterController> CreateHomeRunnerCtrl(const PlayerInfo& pi, Ref<SceneObject> parent, uint32_t stadium);
    /// The career player, a pitcher with his glove or a batter with his bat, with the career controllers.
    Ref<GameCharacterController> CreateCareerHighAvatar(const PlayerInfo& pi, Ref<SceneObject> parent,
                                                        uint32_t stadium);
    static Ref<SceneObject> CreateOwnerAvatar(bool hasShadow);
    static Ref<SceneObject> CreateFanAvatar(int cosId, int fanId, bool hasShadow);
    /// The club's manager in his cap.
    static Ref<SceneObject> CreateManagerAvatar(const PlayerInfo& pi, uint32_t stadium, bool hasShadow);
    Ref<SceneObject> CreateCareerReporterAvatar();
    static Ref<SceneObject> CreateScenarioManagerAvatar(const PlayerInfo& pi, uint32_t stadium);
    static Ref<SceneObject> CreateAdventureGirlAvatar(int cosId, int fanId);
    Ref<SceneObject> CreateAdventureReporterAvatar();
    Ref<HomeStandNpc> CreateHomeReporterAvatar();
    static Ref<HomeStandNpc> CreateHomeManagerAvatar(const PlayerInfo& pi, uint32_t stadium);
    static Ref<HomeStandNpc> CreateHomeOwnerAvatar();
    /// The body animator controller of a career player: "CareerHigh" + kind + "_" + hand + ".controller".
    static std::string CareerHighControllerName(const PlayerInfo& pi);

    void OnDestroyCharacter(Ref<GameCharacterController> controller);

    /// The controller template of that name.
    static Ref<SceneObject> LoadControllerCommon(std::string_view type);
    /// The avatar object, its animator given the player's controller for the side.
    static Ref<SceneObject> LoadAnimatorCommon(const Ref<SceneObject>& avatar, const PlayerInfo& player,
                                               OffenseOrDefense turn);
    /// Moves the template's nodes and a new controller of its kind onto the avatar, and destroys the template.
    static Ref<SceneObject> CombineControllerAndAvatar(const Ref<SceneObject>& controller,
                                                       const Ref<SceneObject>& avatar);
    static void SetupAnimation(const Ref<Engine::Animator>& animator, const PlayerInfo& player);
    static void SetupDefenseAnimation(const Ref<Engine::Animator>& animator, const PlayerInfo& player);
    /// Replaces the object's controller by one of the kind; none for a kind without one.
    static Ref<GameCharacterController> SetupController(const Ref<SceneObject>& instance, CharacterControllerType type);
    /// Replaces the avatar component by one of the category, keeping its visual record and bones.
    static Ref<GameCharacterAvatar> SetupAvatar(AvatarCategory category, const Ref<GameCharacterAvatar>& avatar);

private:
    void SetupDefenseCommon(std::shared_ptr<PlayerInfo> data, const Ref<DefenseControllerSkelton>& def, RoleType type,
                            HomeAway homeAway);
    /// Loads a template and a body and combines them: none when either is missing.
    Ref<SceneObject> LoadOne(const char* templateName, AvatarCategory category, PlayerInfo& player, HomeAway homeAway,
                             Ref<GameCharacterAvatar>& avatar);
    /// Loads a fielder's template and body, gives the body the animator for the side and connects the two: none when
    /// anything is missing.
    template <typename T>
    Ref<T> LoadFielderOne(const char* templateName, AvatarCategory category, const std::shared_ptr<PlayerInfo>& data,
                          HomeAway homeAway, OffenseOrDefense turn);

    Ref<SceneObject> m_ParentTransform;
    AvatarBuilder m_ShareAvatarBuilder;
};

/// Turns an existing character into another role on the same object, and puts bench players in.
class CharacterRoleSwitcher {
public:
    Ref<BatterControllerSkelton> SetupOffense(Ref<GameCharacterController> controller, HomeAway homeAway);
    Ref<DefenseControllerSkelton> SetupDefense(Ref<GameCharacterController> controller, HomeAway homeAway);
    Ref<CatcherControllerSkelton> SetupCatcher(Ref<GameCharacterController> controller, HomeAway homeAway);

    /// Builds `inPlayer` in the slot of the character that plays `outPlayer`'s player (the same record, not an equal
    /// one), and has the character manager destroy the outgoing one. None, and nothing changed, when no character
    /// of `defenses` plays him.
    Ref<DefenseControllerSkelton> SwitchBenchToDefense(std::vector<Ref<DefenseControllerSkelton>>& defenses,
                                                       const OrderInfo& inPlayer, const OrderInfo& outPlayer,
                                                       bool isReplay);
    /// The same for a batter, who gets his cap or helmet for stadium 0.
    Ref<BatterControllerSkelton> SwitchBenchToBatter(std::vector<Ref<BatterControllerSkelton>>& batters,
                                                     const OrderInfo& inPlayer, const OrderInfo& outPlayer,
                                                     bool isReplay);
};

}  // namespace Korvex
