/*
 * Builds characters by instantiating a controller template and a dressed body, then merging both
 * onto the body's object, which the Create methods put under the builder's parent and set up with
 * the player's data. LoadOne does the merge, and the Load methods choose the animation and connect
 * the avatar. The role switcher keeps the existing object instead and swaps its controller and
 * avatar components, so it reads what it needs from the old ones before they are destroyed. Bench
 * substitutions find the outgoing player's slot, build a newcomer under the same parent and store
 * him in that slot.
 */
#include "src/match/characters/builders/CharacterBuilder.h"

#include <algorithm>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "src/avatar/AvatarConstants.h"
#include "src/avatar/CharacterAvatarBoneMapping.h"
#include "src/avatar/UniformNumberCreator.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/CharacterAttachmentController.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/OutGameCharaControllerSkelton.h"
#include "src/match/characters/batter/BatterAvatarSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/builders/AvatarBuilder.h"
#include "src/match/characters/builders/CharacterVisualInfo.h"
#include "src/match/characters/officials/CoacherControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherAvatarSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherAvatarSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

namespace {

/// Adds to `avatar` a new controller of the first listed kind that `source` is, derived kinds before their bases.
Ref<GameCharacterController> AddControllerLike(const GameCharacterController& source, SceneObject& avatar) {
    // dynamic_cast also succeeds for a base class, so the order decides the result. Pitcher and
    // catcher controllers are handled as DefenseControllerSkelton elsewhere in this file, and
    // testing that kind first would turn both into plain fielders. A new derived kind has to go
    // above its base.
    if (dynamic_cast<const PitcherControllerSkelton*>(&source)) return avatar.AddComponent<PitcherControllerSkelton>();
    if (dynamic_cast<const CatcherControllerSkelton*>(&source)) return avatar.AddComponent<CatcherControllerSkelton>();
    if (dynamic_cast<const UmpireControllerSkelton*>(&source)) return avatar.AddComponent<UmpireControllerSkelton>();
    if (dynamic_cast<const BatterControllerSkelton*>(&source)) return avatar.AddComponent<BatterControllerSkelton>();
    if (dynamic_cast<const DefenseControllerSkelton*>(&source)) return avatar.AddComponent<DefenseControllerSkelton>();
    if (dynamic_cast<const OutGameCharaControllerSkelton*>(&source))
        return avatar.AddComponent<OutGameCharaControllerSkelton>();
    if (dynamic_cast<const CoacherControllerSkelton*>(&source)) return avatar.AddComponent<CoacherControllerSkelton>();
    // A kind missing from the list ends here, and CombineControllerAndAvatar logs it.
    return nullptr;
}

}  // namespace

// The Create methods move finished characters under this parent, while the Load methods leave them
// where they were instantiated.
CharacterBuilder::CharacterBuilder(Ref<SceneObject> parent) : m_ParentTransform(std::move(parent)) {}

// Templates, bodies and their combination

Ref<SceneObject> CharacterBuilder::LoadControllerCommon(std::string_view type) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    return resources ? resources->Instantiate(IO::Category::CharacterController, type) : nullptr;
}

// Only Defense selects the shared fielding controller. Offense and Neither both take the animation
// named by the player's own record, which is how pitchers and catchers get theirs. A null avatar
// is passed straight back.
Ref<SceneObject> CharacterBuilder::LoadAnimatorCommon(const Ref<SceneObject>& avatar, const PlayerInfo& player,
                                                      OffenseOrDefense turn) {
    if (!avatar) return avatar;
    const Ref<Engine::Animator> animator = avatar->GetComponent<Engine::Animator>();
    if (turn == OffenseOrDefense::Defense) {
        SetupDefenseAnimation(animator, player);
    } else {
        SetupAnimation(animator, player);
    }
    return avatar;
}

// The body's object survives and the template is used up: its child nodes move over, its
// controller kind is recreated on the body, and the rest is destroyed. Both arguments must be
// non-null, which LoadOne checks beforehand, and the controller reference must not be used after
// the call.
Ref<SceneObject> CharacterBuilder::CombineControllerAndAvatar(const Ref<SceneObject>& controller,
                                                              const Ref<SceneObject>& avatar) {
    const Ref<Engine::Body> body = avatar->AddComponent<Engine::Body>();
    body->SetFreezeRotation(true);
    body->SetInterpolate(true);
    // A kinematic body without gravity is not pushed around by forces, so the character's position
    // stays in the hands of animation and code while its capsule still takes part in collision
    // queries.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    const Ref<Engine::CapsuleCollider> capsule = avatar->AddComponent<Engine::CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(2.0f);
    // The template stands at the origin, so its nodes keep their offsets under the body.
    for (const Ref<SceneObject>& child : controller->Children()) child->SetParent(avatar, Keep::LocalValues);
    // The component itself is not moved. Its type is read and a fresh one of that type is added,
    // so values set on the template's controller component are not carried across.
    const Ref<GameCharacterController> kind = controller->GetComponent<GameCharacterController>();
    // A failure is only logged here and the body is still returned. Each caller then looks up the
    // controller type it expects, finds none and returns null.
    if (!kind || !AddControllerLike(*kind, *avatar)) {
        Engine::Log::Error("FATAL ERROR : " + controller->Name());
    }
    // This has to follow the re-parenting, since destroying the template any earlier would take
    // its child nodes with it.
    DestroyImmediate(controller);
    return avatar;
}

// The controller is looked up by the player's animation name with ".controller" appended. Without
// a character manager the animator's controller is cleared, whereas SetupDefenseAnimation leaves
// it untouched in that case.
void CharacterBuilder::SetupAnimation(const Ref<Engine::Animator>& animator, const PlayerInfo& player) {
    if (!animator) return;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    animator->SetController(characters ? characters->GetAnimatorController(player.AnimationName(true) + ".controller")
                                       : nullptr);
}

void CharacterBuilder::SetupDefenseAnimation(const Ref<Engine::Animator>& animator, const PlayerInfo& player) {
    if (!animator) return;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    // Only LEFT takes the left-handed controller, and any other hand value falls to the default
    // one. These controllers are shared by hand and do not depend on the individual player.
    animator->SetController(player.PitchingHands() == Baseball::Hand::LEFT ? characters->DefAC_L()
                                                                           : characters->DefAC());
}

// Returns a merged object or nothing. On success `avatar` refers to the avatar component on the
// returned object, for the caller to connect. When null is returned, `avatar` must not be used, as
// it may refer to an object destroyed here.
Ref<SceneObject> CharacterBuilder::LoadOne(const char* templateName, AvatarCategory category, PlayerInfo& player,
                                           HomeAway homeAway, Ref<GameCharacterAvatar>& avatar) {
    const Ref<SceneObject> controller = LoadControllerCommon(templateName);
    avatar = m_ShareAvatarBuilder.Instantiate(category, player, homeAway);
    // Both halves are attempted before the check, so whichever one succeeded is destroyed and does
    // not linger in the scene without its partner.
    if (!controller || !avatar) {
        if (controller) DestroyImmediate(controller);
        if (avatar) DestroyImmediate(Ref<SceneObject>(&avatar->Object()));
        Engine::Log::Error(Engine::Format("cannot build {0} for {1}", templateName, player.AssetName()));
        return nullptr;
    }
    return CombineControllerAndAvatar(controller, Ref<SceneObject>(&avatar->Object()));
}

// Builders

template <typename T>
Ref<T> CharacterBuilder::LoadFielderOne(const char* templateName, AvatarCategory category,
                                        const std::shared_ptr<PlayerInfo>& data, HomeAway homeAway,
                                        OffenseOrDefense turn) {
    // The record is dereferenced below, so a missing player has to leave here, before anything is
    // instantiated.
    if (!data) return nullptr;
    Ref<GameCharacterAvatar> avatar;
    const Ref<SceneObject> object = LoadOne(templateName, category, *data, homeAway, avatar);
    if (!object) return nullptr;
    LoadAnimatorCommon(object, *data, turn);
    // T has to be the controller kind carried by the named template or a base of it. With any
    // other T the lookup gives null and the load counts as failed.
    const Ref<T> fielder = object->GetComponent<T>();
    if (!fielder) return nullptr;
    fielder->ConnectAvatar(avatar);
    return fielder;
}

Ref<BatterControllerSkelton> CharacterBuilder::LoadBatterOne(const std::shared_ptr<PlayerInfo>& data,
                                                             BatterControllerType type, HomeAway homeAway) {
    if (!data) return nullptr;
    Ref<GameCharacterAvatar> avatar;
    const Ref<SceneObject> object =
        LoadOne(type == BatterControllerType::Training ? "TrainingBatterControllerSkelton" : "BatterControllerSkelton",
                AvatarCategory::Batter, *data, homeAway, avatar);
    const Ref<BatterControllerSkelton> batter = object ? object->GetComponent<BatterControllerSkelton>() : nullptr;
    if (!batter) return nullptr;
    LoadAnimatorCommon(object, *data, OffenseOrDefense::Offense);
    // Root motion lets the animation clips move the batter himself. The other Load methods here do
    // not switch it on.
    if (object->GetComponent<Engine::Animator>()) avatar->SetApplyRootMotion(true);
    batter->ConnectAvatar(avatar);
    return batter;
}

// The record is lent to LoadBatterOne and then moved into Setup, so `data` is empty from that call
// on and a step that needs it has to come earlier.
Ref<BatterControllerSkelton> CharacterBuilder::CreateBatter(std::shared_ptr<PlayerInfo> data, BatterControllerType type,
                                                            HomeAway homeAway, uint32_t stadium) {
    const Ref<BatterControllerSkelton> batter = LoadBatterOne(data, type, homeAway);
    if (!batter) return nullptr;
    batter->Object().SetParent(m_ParentTransform);
    batter->Object().SetName("Batter");
    batter->Setup(std::move(data), RoleType::Batter, homeAway);
    batter->AttachCapAndHelmet(stadium);
    return batter;
}

Ref<PitcherControllerSkelton> CharacterBuilder::LoadPitcherOne(const std::shared_ptr<PlayerInfo>& data,
                                                               PitcherControllerType, HomeAway homeAway) {
    // Neither leads LoadAnimatorCommon to the pitcher's own animation controller; Defense would
    // give him the shared one that fielders use.
    return LoadFielderOne<PitcherControllerSkelton>("PitcherControllerSkelton", AvatarCategory::Pitcher, data, homeAway,
                                                    OffenseOrDefense::Neither);
}

Ref<PitcherControllerSkelton> CharacterBuilder::CreatePitcher(std::shared_ptr<PlayerInfo> data,
                                                              PitcherControllerType type, HomeAway homeAway) {
    const Ref<PitcherControllerSkelton> pitcher = LoadPitcherOne(data, type, homeAway);
    if (!pitcher) return nullptr;
    SetupDefenseCommon(std::move(data), pitcher, RoleType::Pitcher, homeAway);
    return pitcher;
}

Ref<CatcherControllerSkelton> CharacterBuilder::LoadCatcherOne(const std::shared_ptr<PlayerInfo>& data,
                                                               CatcherControllerType, HomeAway homeAway) {
    return LoadFielderOne<CatcherControllerSkelton>("CatcherControllerSkelton", AvatarCategory::Catcher, data, homeAway,
                                                    OffenseOrDefense::Neither);
}

Ref<CatcherControllerSkelton> CharacterBuilder::CreateCatcher(std::shared_ptr<PlayerInfo> data,
                                                              CatcherControllerType type, HomeAway homeAway) {
    const Ref<CatcherControllerSkelton> catcher = LoadCatcherOne(data, type, homeAway);
    if (!catcher) return nullptr;
    // The record is given away here, and the protector, which the catcher alone receives, is added
    // after the common set-up.
    SetupDefenseCommon(std::move(data), catcher, RoleType::Catcher, homeAway);
    catcher->AttachCatcherProtector();
    return catcher;
}

Ref<DefenseControllerSkelton> CharacterBuilder::LoadDefenseOne(const std::shared_ptr<PlayerInfo>& data,
                                                               HomeAway homeAway) {
    // Defense is passed here, so a fielder's animation depends only on his throwing hand.
    return LoadFielderOne<DefenseControllerSkelton>("DefenseControllerSkelton", AvatarCategory::Defense, data, homeAway,
                                                    OffenseOrDefense::Defense);
}

Ref<DefenseControllerSkelton> CharacterBuilder::CreateFieldDefense(std::shared_ptr<PlayerInfo> data, RoleType role,
                                                                   HomeAway homeAway) {
    const Ref<DefenseControllerSkelton> fielder = LoadDefenseOne(data, homeAway);
    if (!fielder) return nullptr;
    SetupDefenseCommon(std::move(data), fielder, role, homeAway);
    return fielder;
}

// Pitchers and catchers come through here as well, because their controllers are also defense
// controllers. The character must already have its avatar connected, which the Load methods see
// to.
void CharacterBuilder::SetupDefenseCommon(std::shared_ptr<PlayerInfo> data, const Ref<DefenseControllerSkelton>& def,
                                          RoleType type, HomeAway homeAway) {
    def->Object().SetParent(m_ParentTransform);
    def->Setup(std::move(data), type, homeAway);
}

// Catcher and pitcher have builders of their own, and each remaining role, Unassigned included,
// becomes a plain fielder that keeps its role. The order's role decides the controller kind, so it
// must be right before this call.
Ref<DefenseControllerSkelton> CharacterBuilder::CreateDefense(const OrderInfo& order, HomeAway homeAway) {
    switch (order.DefenseRole()) {
        case RoleType::Catcher: return CreateCatcher(order.Player(), CatcherControllerType::Basic, homeAway);
        case RoleType::Pitcher: return CreatePitcher(order.Player(), PitcherControllerType::Basic, homeAway);
        default: return CreateFieldDefense(order.Player(), order.DefenseRole(), homeAway);
    }
}

Ref<CoacherControllerSkelton> CharacterBuilder::CreateCoacher(std::shared_ptr<PlayerInfo> data, bool, HomeAway homeAway,
                                                              uint32_t stadium) {
    if (!data) return nullptr;
    Ref<GameCharacterAvatar> avatar;
    const Ref<SceneObject> object =
        LoadOne("CoacherControllerSkelton", AvatarCategory::Coacher, *data, homeAway, avatar);
    const Ref<CoacherControllerSkelton> coach = object ? object->GetComponent<CoacherControllerSkelton>() : nullptr;
    if (!coach) return nullptr;
    coach->ConnectAvatar(avatar);
    object->SetParent(m_ParentTransform);
    // The record is copied and not moved, since the cap below still reads it.
    coach->Setup(data, RoleType::Unassigned, homeAway);
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> cap = resources ? resources->Instantiate(IO::Category::Cap, "itm_met.prefab") : nullptr;
    const Ref<SceneObject> attachRoot = object->Find(AvatarBonePath::HeadAttachRoot);
    // The cap is optional: if the prefab or the head node is missing, the coach is still returned,
    // bareheaded.
    if (cap && attachRoot) {
        const Ref<CapAndHelmetControllerSkelton> item = cap->AddComponent<CapAndHelmetControllerSkelton>();
        cap->SetParent(attachRoot);
        // Local values are relative to the parent, so they are reset after SetParent. Set any
        // earlier, they would describe a pose under the previous parent.
        cap->SetLocalRotation(Quaternion::Identity);
        cap->SetLocalScale({1, 1, 1});
        // The coach himself is set up as Unassigned, but his headgear is chosen with the Batter
        // role, together with the side and stadium given by the caller.
        item->ResetRoleType(RoleType::Batter, *data, homeAway, stadium);
        item->ResetPosition();
    }
    avatar->ChangeHand(AvatarHandType::BareHands_Open);
    return coach;
}

Ref<OutGameCharaControllerSkelton> CharacterBuilder::LoadOutGameCharaOne(const std::shared_ptr<PlayerInfo>& data,
                                                                         HomeAway homeAway) {
    if (!data) return nullptr;
    Ref<GameCharacterAvatar> avatar;
    const Ref<SceneObject> object =
        LoadOne("OutGameCharaControllerSkelton", AvatarCategory::OutGame, *data, homeAway, avatar);
    if (!object) return nullptr;
    // Out-game characters share one controller named OutGame, so the player's own animation name
    // and throwing hand play no part. A body without an animator is accepted and stays unanimated.
    if (const Ref<Engine::Animator> animator = object->GetComponent<Engine::Animator>()) {
        const Ref<ResourceManager> resources = ResourceManager::I();
        animator->SetController(
            resources ? resources->Load<Engine::AnimatorController>(IO::Category::AnimatorController, "OutGame")
                      : nullptr);
    }
    const Ref<OutGameCharaControllerSkelton> character = object->GetComponent<OutGameCharaControllerSkelton>();
    if (!character) return nullptr;
    character->ConnectAvatar(avatar);
    return character;
}

Ref<OutGameCharaControllerSkelton> CharacterBuilder::CreateOutGameCharacter(std::shared_ptr<PlayerInfo> data,
                                                                            RoleType type, HomeAway homeAway) {
    const Ref<OutGameCharaControllerSkelton> character = LoadOutGameCharaOne(data, homeAway);
    if (!character) return nullptr;
    character->Object().SetParent(m_ParentTransform);
    character->Setup(std::move(data), type, homeAway);
    return character;
}

// Drops the uniform number data stored under the player's id. It does not destroy the character,
// and it has to run while the controller still holds its record, because the id comes from there.
void CharacterBuilder::OnDestroyCharacter(Ref<GameCharacterController> controller) {
    if (!controller || !controller->MyData()) return;
    if (const Ref<UniformNumberCreator> creator = UniformNumberCreator::I())
        creator->RemoveUniformNumberData(controller->MyData()->Id());
}

// Replacing components

Ref<GameCharacterController> CharacterBuilder::SetupController(const Ref<SceneObject>& instance,
                                                               CharacterControllerType type) {
    if (!instance) return nullptr;
    // The object is switched on for the swap whatever its state was. A caller that wants the old
    // state back must read ActiveSelf before this call, as SetupOffense and SetupCatcher do.
    instance->SetActive(true);
    // Removal is immediate, so a later GetComponent on this object finds the new controller and
    // not the old one. Anything needed from the old controller has to be read beforehand.
    if (const Ref<GameCharacterController> old = instance->GetComponent<GameCharacterController>())
        DestroyImmediate(old);
    switch (type) {
        case CharacterControllerType::Batter:
        case CharacterControllerType::TrainingBatter: return instance->AddComponent<BatterControllerSkelton>();
        case CharacterControllerType::Pitcher: return instance->AddComponent<PitcherControllerSkelton>();
        case CharacterControllerType::Defense: return instance->AddComponent<DefenseControllerSkelton>();
        case CharacterControllerType::Catcher: return instance->AddComponent<CatcherControllerSkelton>();
    }
    return nullptr;
}

// Replaces the avatar component on the same object and hands the look and the bone mapping to the
// new one. The avatar passed in is destroyed, so callers must continue with the returned
// reference.
Ref<GameCharacterAvatar> CharacterBuilder::SetupAvatar(AvatarCategory category,
                                                       const Ref<GameCharacterAvatar>& avatar) {
    if (!avatar) return nullptr;
    const Ref<SceneObject> object(&avatar->Object());
    // Both are taken as shared pointers before the destruction below, which keeps them alive once
    // the old avatar is gone.
    const std::shared_ptr<CharacterVisualInfo> visual = avatar->VisualInfo();
    const std::shared_ptr<CharacterAvatarBoneMapping> bones = avatar->SharedBoneMapping();
    DestroyImmediate(avatar);
    const Ref<GameCharacterAvatar> made = AvatarBuilder().AttachAvatar(category, object);
    if (!made) {
        Engine::Log::Error("newAvatar is null.");
        return nullptr;
    }
    // A mapping that AttachAvatar already supplied wins, and the old one only fills a gap.
    if (!made->BoneMapping()) made->SetBoneMapping(bones);
    if (visual && made->BoneMapping()) {
        // The body type is used as an index, so it is checked against the table first and falls
        // back to entry 0. With four entries, 3 is kept and 4 becomes 0; a negative value turns
        // into a huge size_t and also becomes 0.
        const size_t body = static_cast<size_t>(visual->body) < AvatarConstants::BodyTypes.size()
                                ? static_cast<size_t>(visual->body)
                                : 0;
        made->BoneMapping()->ChangeBodyType(AvatarConstants::BodyTypes[body]);
    }
    made->SetVisualInfo(visual);
    return made;
}

// Role switching

namespace {

/// The common end of a switch: the new controller's set-up with the new avatar, and the object's active state.
template <class T>
Ref<T> FinishSwitch(const Ref<GameCharacterController>& made, const Ref<GameCharacterAvatar>& avatar,
                    std::shared_ptr<PlayerInfo> data, RoleType role, HomeAway homeAway, bool active) {
    // No new controller means the switch failed, and the remaining steps are skipped.
    if (!made) return nullptr;
    made->Setup(std::move(data), role, homeAway);
    made->ConnectAvatar(avatar);
    // SetupController switched the object on, so this is where an inactive character goes back to
    // being inactive.
    made->Object().SetActive(active);
    return Ref<T>(dynamic_cast<T*>(made.Get()));
}

}  // namespace

// Turns an existing character into a batter without rebuilding his object. The order matters:
// everything is read from the old controller first, because SetupController destroys it and
// `controller` must not be used afterwards.
Ref<BatterControllerSkelton> CharacterRoleSwitcher::SetupOffense(Ref<GameCharacterController> controller,
                                                                 HomeAway homeAway) {
    if (!controller) return nullptr;
    const std::shared_ptr<PlayerInfo> data = controller->MyData();
    const Ref<GameCharacterAvatar> avatar = controller->MyAvatar();
    // The animator is a separate component on the same object, so this reference outlives the
    // controller swap.
    const Ref<Engine::Animator> animator = controller->GetComponent<Engine::Animator>();
    const Ref<SceneObject> object(&controller->Object());
    const bool active = object->ActiveSelf();
    const Ref<GameCharacterController> made =
        CharacterBuilder::SetupController(object, CharacterControllerType::Batter);
    // Without a record the animator keeps the controller it already had.
    if (data) CharacterBuilder::SetupAnimation(animator, *data);
    const Ref<GameCharacterAvatar> newAvatar = CharacterBuilder::SetupAvatar(AvatarCategory::Batter, avatar);
    return FinishSwitch<BatterControllerSkelton>(made, newAvatar, data, RoleType::Batter, homeAway, active);
}

// Makes a plain fielder whatever role the order names, so a catcher has to go through SetupCatcher
// to get his own controller kind.
Ref<DefenseControllerSkelton> CharacterRoleSwitcher::SetupDefense(Ref<GameCharacterController> controller,
                                                                  HomeAway homeAway) {
    if (!controller) return nullptr;
    const std::shared_ptr<PlayerInfo> data = controller->MyData();
    const Ref<GameCharacterAvatar> avatar = controller->MyAvatar();
    const Ref<Engine::Animator> animator = controller->GetComponent<Engine::Animator>();
    const Ref<SceneObject> object(&controller->Object());
    // The role comes from the old controller's order and has to be read before that controller is
    // destroyed. A character without an order becomes Unassigned.
    const RoleType role = controller->MyOrder() ? controller->MyOrder()->DefenseRole() : RoleType::Unassigned;
    if (data) CharacterBuilder::SetupDefenseAnimation(animator, *data);
    const Ref<GameCharacterAvatar> newAvatar = CharacterBuilder::SetupAvatar(AvatarCategory::Defense, avatar);
    const Ref<GameCharacterController> made =
        CharacterBuilder::SetupController(object, CharacterControllerType::Defense);
    // Passing true leaves the fielder active even if he was hidden before, unlike the batter and
    // catcher switches, which restore the earlier state.
    return FinishSwitch<DefenseControllerSkelton>(made, newAvatar, data, role, homeAway, true);
}

// Follows the same steps as SetupOffense, but the role is fixed to Catcher and the animator takes
// the shared defense controller for his throwing hand.
Ref<CatcherControllerSkelton> CharacterRoleSwitcher::SetupCatcher(Ref<GameCharacterController> controller,
                                                                  HomeAway homeAway) {
    if (!controller) return nullptr;
    const std::shared_ptr<PlayerInfo> data = controller->MyData();
    const Ref<GameCharacterAvatar> avatar = controller->MyAvatar();
    const Ref<Engine::Animator> animator = controller->GetComponent<Engine::Animator>();
    const Ref<SceneObject> object(&controller->Object());
    const bool active = object->ActiveSelf();
    const Ref<GameCharacterController> made =
        CharacterBuilder::SetupController(object, CharacterControllerType::Catcher);
    if (data) CharacterBuilder::SetupDefenseAnimation(animator, *data);
    const Ref<GameCharacterAvatar> newAvatar = CharacterBuilder::SetupAvatar(AvatarCategory::Catcher, avatar);
    return FinishSwitch<CatcherControllerSkelton>(made, newAvatar, data, RoleType::Catcher, homeAway, active);
}

// Bench substitutions

namespace {

/// The side a bench player comes in on: in a replay his own team's; otherwise away when he is in the away team's
/// order, else home.
HomeAway BenchSide(const OrderInfo& inPlayer, bool isReplay) {
    // The replay branch trusts the player's own team and does not look at the order lists. A
    // missing player or team counts as home.
    if (isReplay) {
        const std::shared_ptr<PlayerInfo> player = inPlayer.Player();
        const Ref<TeamInfo> team = player ? player->Team() : nullptr;
        return team ? team->HomeOrAway() : HomeAway::HOME;
    }
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> away = data ? data->GetAwayTeamInfo() : nullptr;
    if (!away) return HomeAway::HOME;
    const std::vector<std::shared_ptr<OrderInfo>> orders = away->GetOrderList();
    // Orders are compared by address, so `inPlayer` must be the very object held in the away
    // team's list. An equal copy would not be found and would put the player on the home side.
    const bool isAway = std::ranges::any_of(
        orders, [&inPlayer](const std::shared_ptr<OrderInfo>& order) { return order.get() == &inPlayer; });
    return isAway ? HomeAway::AWAY : HomeAway::HOME;
}

/// Where `outPlayer`'s player stands in the array, by identity of the player record.
template <class T>
std::optional<size_t> SlotOf(const std::vector<Ref<T>>& characters, const OrderInfo& outPlayer) {
    const std::shared_ptr<PlayerInfo> player = outPlayer.Player();
    for (size_t i = 0; i < characters.size(); ++i) {
        // Empty slots are skipped, and a missing player matches nothing, not even a character
        // without a record. With slots [A, empty, B] and B going out, the result is 2.
        if (characters[i] && player && characters[i]->MyData() == player) return i;
    }
    return std::nullopt;
}

/// Puts the newcomer in the slot and lets the character manager destroy the one he replaces.
template <class T>
Ref<T> Replace(std::vector<Ref<T>>& characters, size_t slot, Ref<T> newcomer) {
    // The outgoing character is held here before his slot is overwritten. The array therefore no
    // longer refers to him by the time the manager destroys him.
    const Ref<GameCharacterController> outgoing = characters[slot];
    characters[slot] = newcomer;
    if (InGameCharacterManager::IsValid()) InGameCharacterManager::I()->SafetyCharacterDestory(outgoing);
    return newcomer;
}

}  // namespace

// The newcomer takes over the same array index and the same scene parent as the player he
// replaces. His controller kind follows the role in `inPlayer`, so that order must already name
// the position he is to play.
Ref<DefenseControllerSkelton> CharacterRoleSwitcher::SwitchBenchToDefense(
    std::vector<Ref<DefenseControllerSkelton>>& defenses, const OrderInfo& inPlayer, const OrderInfo& outPlayer,
    bool isReplay) {
    const std::optional<size_t> slot = SlotOf(defenses, outPlayer);
    // When the outgoing player is not in the array, nothing is built and the array stays as it
    // was.
    if (!slot) return nullptr;
    CharacterBuilder builder(defenses[*slot]->Object().Parent());
    Ref<DefenseControllerSkelton> newcomer = builder.CreateDefense(inPlayer, BenchSide(inPlayer, isReplay));
    return Replace(defenses, *slot, std::move(newcomer));
}

Ref<BatterControllerSkelton> CharacterRoleSwitcher::SwitchBenchToBatter(
    std::vector<Ref<BatterControllerSkelton>>& batters, const OrderInfo& inPlayer, const OrderInfo& outPlayer,
    bool isReplay) {
    const std::optional<size_t> slot = SlotOf(batters, outPlayer);
    if (!slot) return nullptr;
    CharacterBuilder builder(batters[*slot]->Object().Parent());
    // Substitutes are built from the basic template, never the training one, and stadium 0 is
    // passed on for their headgear.
    Ref<BatterControllerSkelton> newcomer =
        builder.CreateBatter(inPlayer.Player(), BatterControllerType::Basic, BenchSide(inPlayer, isReplay), 0);
    return Replace(batters, *slot, std::move(newcomer));
}

// Reporters have no player record or controller, so the body from AvatarBuilder is used directly
// and only moved under the parent, keeping its local pose. Null is returned when the body could
// not be loaded.
Ref<SceneObject> CharacterBuilder::CreateReporterAvatar(int reporterId, bool hasShadow) {
    const Ref<SceneObject> reporter = AvatarBuilder::InstantiateReporter(reporterId, hasShadow);
    if (reporter) reporter->SetParent(m_ParentTransform, Keep::LocalValues);
    return reporter;
}

}  // namespace Korvex
