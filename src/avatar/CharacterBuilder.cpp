/*
 * Assembles the characters of a match and turns existing ones into other roles. The methods that
 * build a character share one path: MakeBody makes an inactive object with physics and avatar,
 * Attach adds the character controller and activates the object, and Setup then receives the
 * player, role and side. Where an animator controller is chosen, that happens between MakeBody and
 * Attach. CharacterRoleSwitcher instead keeps the object and its bone mapping and replaces the
 * controller and avatar components through Switch.
 */
#include "src/avatar/CharacterBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "src/avatar/CharacterAvatarBoneMapping.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/batter/BatterAvatarSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/officials/CoacherControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherAvatarSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherAvatarSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/teams/InGameCharacterManager.h"
#include "src/match/teams/PlayerInfo.h"
#include "src/match/teams/TeamInfo.h"

namespace Korvex {

namespace {

/// A body: animator, kinematic body with a capsule, the catch listener, then the avatar of its kind.
template <class Avatar>
Ref<SceneObject> MakeBody(const Ref<SceneObject>& parent, const char* name) {
    const Ref<SceneObject> object = SceneObject::Create(name, parent);
    // The object stays inactive while it is put together; Attach switches it on once the
    // controller has been added.
    object->SetActive(false);
    object->AddComponent<Engine::Animator>();
    // A kinematic body without gravity is not moved by forces or falls, so its position is left to
    // code and animation.
    const Ref<Engine::Body> body = object->AddComponent<Engine::Body>();
    body->SetFreezeRotation(true);
    body->SetInterpolate(true);
    body->SetKinematic(true);
    body->SetUseGravity(false);
    const Ref<Engine::CapsuleCollider> capsule = object->AddComponent<Engine::CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(2.0f);
    SceneObject::Create("CatchHitListener", object);
    // Bodies are not assembled from parts yet: the bones are mapped on the bare object.
    const Ref<Avatar> avatar = object->AddComponent<Avatar>();
    // The last argument asks for ball points, but BallPoint creates one only under a hand that was
    // found. On a bare object those slots therefore stay null, as do the other bones whose paths
    // lead nowhere.
    avatar->SetBoneMapping(std::make_shared<CharacterAvatarBoneMapping>(object, "A", true));
    return object;
}

// Expects an object from MakeBody, which already carries the avatar that is connected here.
// Activation comes before ConnectAvatar and before the caller's Setup, so code that runs on
// activation cannot count on either having been called.
template <class Controller>
Ref<Controller> Attach(const Ref<SceneObject>& object) {
    const Ref<Controller> controller = object->AddComponent<Controller>();
    object->SetActive(true);
    controller->ConnectAvatar(object->GetComponent<GameCharacterAvatar>());
    return controller;
}

/// The player's own controller, by his name for the batting side.
void SetupAnimation(const Ref<Engine::Animator>& animator, const PlayerInfo& player) {
    // Without an animator or a manager the choice is skipped silently and the character is still
    // built.
    if (!animator || !InGameCharacterManager::IsValid()) return;
    animator->SetController(
        InGameCharacterManager::I()->GetAnimatorController(player.AnimationName(true) + ".controller"));
}

// Fielders share two controllers instead of having one looked up by name. LEFT gets DefAC_L, and
// every other hand value gets DefAC.
void SetupDefenseAnimation(const Ref<Engine::Animator>& animator, const PlayerInfo& player) {
    if (!animator || !InGameCharacterManager::IsValid()) return;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    animator->SetController(player.PitchingHands() == Baseball::Hand::LEFT ? characters->DefAC_L()
                                                                           : characters->DefAC());
}

/// Replaces the object's controller, and its avatar by one of the new kind.
template <class Controller, class Avatar>
Ref<Controller> Switch(const Ref<GameCharacterController>& old) {
    // Taken first, because the old controller is the way to the object and is destroyed next.
    const Ref<SceneObject> object(old->Object());
    DestroyImmediate(old);
    // Holding the shared mapping here keeps it alive when the old avatar goes. If there was no
    // avatar, the new one is given a null mapping.
    const std::shared_ptr<CharacterAvatarBoneMapping> bones =
        object->GetComponent<GameCharacterAvatar>() ? object->GetComponent<GameCharacterAvatar>()->SharedBoneMapping()
                                                    : nullptr;
    // The old avatar goes before the new one is added, so a lookup by the base type
    // GameCharacterAvatar cannot meet both.
    if (const Ref<GameCharacterAvatar> avatar = object->GetComponent<GameCharacterAvatar>()) DestroyImmediate(avatar);
    const Ref<Avatar> avatar = object->AddComponent<Avatar>();
    avatar->SetBoneMapping(bones);
    const Ref<Controller> controller = object->AddComponent<Controller>();
    // Setup is left to the caller, which knows the role and the side.
    controller->ConnectAvatar(avatar);
    return controller;
}

}  // namespace

CharacterBuilder::CharacterBuilder(Ref<SceneObject> parent) : m_ParentTransform(std::move(parent)) {}

Ref<BatterControllerSkelton> CharacterBuilder::CreateBatter(std::shared_ptr<PlayerInfo> data, BatterControllerType,
                                                            HomeAway homeAway, uint32_t stadium) {
    const Ref<SceneObject> object = MakeBody<BatterAvatarSkelton>(m_ParentTransform, "Batter");
    // Has to come before Setup, because data is moved away there. A null player only skips this
    // step: the batter is still built, and Setup receives the null.
    if (data) SetupAnimation(object->GetComponent<Engine::Animator>(), *data);
    const Ref<BatterControllerSkelton> batter = Attach<BatterControllerSkelton>(object);
    batter->Setup(std::move(data), RoleType::Batter, homeAway);
    batter->AttachCapAndHelmet(stadium);
    return batter;
}

Ref<PitcherControllerSkelton> CharacterBuilder::CreatePitcher(std::shared_ptr<PlayerInfo> data, PitcherControllerType,
                                                              HomeAway homeAway) {
    const Ref<SceneObject> object = MakeBody<PitcherAvatarSkelton>(m_ParentTransform, "Pitcher");
    if (data) SetupAnimation(object->GetComponent<Engine::Animator>(), *data);
    const Ref<PitcherControllerSkelton> pitcher = Attach<PitcherControllerSkelton>(object);
    pitcher->Setup(std::move(data), RoleType::Pitcher, homeAway);
    return pitcher;
}

Ref<CatcherControllerSkelton> CharacterBuilder::CreateCatcher(std::shared_ptr<PlayerInfo> data, CatcherControllerType,
                                                              HomeAway homeAway) {
    const Ref<SceneObject> object = MakeBody<CatcherAvatarSkelton>(m_ParentTransform, "Catcher");
    if (data) SetupAnimation(object->GetComponent<Engine::Animator>(), *data);
    const Ref<CatcherControllerSkelton> catcher = Attach<CatcherControllerSkelton>(object);
    catcher->Setup(std::move(data), RoleType::Catcher, homeAway);
    // Follows Attach and Setup, so the avatar is connected and the player has been handed over by
    // the time the protector is attached.
    catcher->AttachCatcherProtector();
    return catcher;
}

Ref<DefenseControllerSkelton> CharacterBuilder::CreateFieldDefense(std::shared_ptr<PlayerInfo> data, RoleType role,
                                                                   HomeAway homeAway) {
    const Ref<SceneObject> object = MakeBody<DefenseAvatarSkelton>(m_ParentTransform, "Defense");
    // The role plays no part in the choice of animation; it is only passed on to Setup.
    if (data) SetupDefenseAnimation(object->GetComponent<Engine::Animator>(), *data);
    const Ref<DefenseControllerSkelton> fielder = Attach<DefenseControllerSkelton>(object);
    fielder->Setup(std::move(data), role, homeAway);
    return fielder;
}

// Only the catcher and the pitcher have builders of their own. Any other role, Unassigned
// included, becomes a field defender that keeps the role it was given.
Ref<DefenseControllerSkelton> CharacterBuilder::CreateDefense(const OrderInfo& order, HomeAway homeAway) {
    switch (order.DefenseRole()) {
        case RoleType::Catcher: return CreateCatcher(order.Player(), CatcherControllerType::Basic, homeAway);
        case RoleType::Pitcher: return CreatePitcher(order.Player(), PitcherControllerType::Basic, homeAway);
        default: return CreateFieldDefense(order.Player(), order.DefenseRole(), homeAway);
    }
}

// The unnamed flag and number are ignored, and no animator controller is chosen from the player's
// data.
Ref<CoacherControllerSkelton> CharacterBuilder::CreateCoacher(std::shared_ptr<PlayerInfo> data, bool, HomeAway homeAway,
                                                              uint32_t) {
    const Ref<SceneObject> object = MakeBody<CoacherAvatarSkelton>(m_ParentTransform, "Coacher");
    const Ref<CoacherControllerSkelton> coach = Attach<CoacherControllerSkelton>(object);
    coach->Setup(std::move(data), RoleType::Unassigned, homeAway);
    // The hands belong to the avatar, so this has to wait until Attach has connected it.
    if (coach->MyAvatar()) coach->MyAvatar()->ChangeHand(AvatarHandType::BareHands_Open);
    return coach;
}

void CharacterBuilder::OnDestroyCharacter(Ref<GameCharacterController>) {
    // No uniform-number requests are queued by these bodies, so there is none to drop.
}

Ref<BatterControllerSkelton> CharacterRoleSwitcher::SetupOffense(Ref<GameCharacterController> controller,
                                                                 HomeAway homeAway) {
    if (!controller) return nullptr;
    // Player and active state are read before Switch, which destroys the controller passed in.
    // Callers must go on with the returned controller and drop the old reference.
    const std::shared_ptr<PlayerInfo> data = controller->MyData();
    const bool active = controller->Object().ActiveSelf();
    const Ref<BatterControllerSkelton> batter = Switch<BatterControllerSkelton, BatterAvatarSkelton>(controller);
    // Switch leaves the animator on the object, so this gives the same animator a new controller.
    if (data) SetupAnimation(batter->GetComponent<Engine::Animator>(), *data);
    batter->Setup(data, RoleType::Batter, homeAway);
    // Puts back the state from before the switch, so a hidden character stays hidden.
    batter->Object().SetActive(active);
    return batter;
}

Ref<DefenseControllerSkelton> CharacterRoleSwitcher::SetupDefense(Ref<GameCharacterController> controller,
                                                                  HomeAway homeAway) {
    if (!controller) return nullptr;
    const std::shared_ptr<PlayerInfo> data = controller->MyData();
    // The order is reached through the old controller, so the role must be read before Switch. A
    // character without an order becomes Unassigned.
    const RoleType role = controller->MyOrder() ? controller->MyOrder()->DefenseRole() : RoleType::Unassigned;
    // Can run ahead of Switch because the animator is not among the components that are replaced.
    if (data) SetupDefenseAnimation(controller->GetComponent<Engine::Animator>(), *data);
    const Ref<DefenseControllerSkelton> fielder = Switch<DefenseControllerSkelton, DefenseAvatarSkelton>(controller);
    fielder->Setup(data, role, homeAway);
    // Always shows the fielder, whereas SetupOffense and SetupCatcher restore the earlier state.
    fielder->Object().SetActive(true);
    return fielder;
}

Ref<CatcherControllerSkelton> CharacterRoleSwitcher::SetupCatcher(Ref<GameCharacterController> controller,
                                                                  HomeAway homeAway) {
    // A null controller gives null back; no character is created in its place.
    if (!controller) return nullptr;
    const std::shared_ptr<PlayerInfo> data = controller->MyData();
    const bool active = controller->Object().ActiveSelf();
    const Ref<CatcherControllerSkelton> catcher = Switch<CatcherControllerSkelton, CatcherAvatarSkelton>(controller);
    if (data) SetupDefenseAnimation(catcher->GetComponent<Engine::Animator>(), *data);
    // The role is fixed to Catcher, whatever the character's order says.
    catcher->Setup(data, RoleType::Catcher, homeAway);
    catcher->Object().SetActive(active);
    return catcher;
}

}  // namespace Korvex
