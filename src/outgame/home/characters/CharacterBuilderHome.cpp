// The characters that stand or walk outside matches: the home scene's leader and runner, the career player, and the
// manager, owner, reporters and story girls.
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "src/avatar/AvatarConstants.h"
#include "src/data/records/CardRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/CharacterAttachmentController.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/OutGameCharaControllerSkelton.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/characters/builders/AvatarBuilder.h"
#include "src/match/characters/builders/CharacterBuilder.h"
#include "src/outgame/home/characters/HomeNpcKinds.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

namespace {

// Given to every node of the career player's glove and bat, and to the direct children of the
// adventure bodies.
constexpr int kCharacterLayer = 14;
constexpr float kOutGameCapsuleRadius = 0.1f;
// The reporter kinds handed to CreateReporterAvatar. The home reporter and the adventure reporter
// share kind 1 and differ in their controller, collider and component.
constexpr int kHomeReporter = 1;
constexpr int kCareerReporter = 2;

// The name must carry its ".controller" ending. Without a resource manager the result is null, and
// callers hand it to SetController unchecked.
std::shared_ptr<Engine::AnimatorController> NpcController(const std::string& name) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    return resources ? resources->Load<Engine::AnimatorController>(IO::Category::NpcAnimatorController, name) : nullptr;
}

/// The body's animator gets the controller; a missing controller leaves it without one.
void SetBodyController(const Ref<SceneObject>& body, const std::string& name) {
    // Accepting a null body lets CreateCareerReporterAvatar and CreateScenarioManagerAvatar pass
    // on a failed creation without a check of their own.
    if (!body) return;
    if (const Ref<Engine::Animator> animator = body->GetComponent<Engine::Animator>()) {
        animator->SetController(NpcController(name));
    }
}

// The new cap belongs to no character yet; attaching it is up to the caller. Null means no
// resource manager or no prefab, and the builders below then go on bareheaded.
Ref<CapAndHelmetControllerSkelton> NewCap() {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> cap = resources ? resources->Instantiate(IO::Category::Cap, "itm_met.prefab") : nullptr;
    return cap ? cap->AddComponent<CapAndHelmetControllerSkelton>() : nullptr;
}

// The controller must not be null. A character without a capsule is left as it is.
void SetCapsuleRadius(const Ref<GameCharacterController>& ctrl, float radius) {
    if (const Ref<Engine::CapsuleCollider> capsule = ctrl->GetComponent<Engine::CapsuleCollider>()) {
        capsule->SetRadius(radius);
    }
}

// Inactive nodes are included, so a part that is switched on later is already on the layer. The
// object must not be null.
void PutOnCharacterLayer(const Ref<SceneObject>& object) {
    for (const Ref<SceneObject>& node : object->Subtree(Inactive::Include)) node->SetLayer(kCharacterLayer);
}

// Goes one level deep only: the body itself and the deeper nodes keep their layers.
void DirectChildrenToCharacterLayer(const Ref<SceneObject>& body) {
    for (const Ref<SceneObject>& child : body->Children()) child->SetLayer(kCharacterLayer);
}

}  // namespace

// LoadOne hands the avatar back through its last argument, and ConnectAvatar then ties it to the
// controller. Null data, a failed load or an object without the controller component all give
// null.
Ref<OutGameCharaControllerSkelton> CharacterBuilder::LoadLeaderOne(const std::shared_ptr<PlayerInfo>& data) {
    if (!data) return nullptr;
    Ref<GameCharacterAvatar> avatar;
    const Ref<SceneObject> object =
        LoadOne("OutGameCharaControllerSkelton", AvatarCategory::OutGame, *data, HomeAway::HOME, avatar);
    const Ref<OutGameCharaControllerSkelton> leader =
        object ? object->GetComponent<OutGameCharaControllerSkelton>() : nullptr;
    if (!leader) return nullptr;
    leader->ConnectAvatar(avatar);
    return leader;
}

// The common base of the runner and the career player: load, place under the parent, set up, then
// turn. Callers add headgear and animator controllers afterwards.
Ref<OutGameCharaControllerSkelton> CharacterBuilder::CreateHomeCtrl(const std::shared_ptr<PlayerInfo>& pi,
                                                                    Ref<SceneObject> parent) {
    const Ref<OutGameCharaControllerSkelton> leader = LoadLeaderOne(pi);
    if (!leader) return nullptr;
    // Keeping the local values makes the character take its place relative to the parent instead
    // of holding its world position.
    leader->Object().SetParent(parent, Keep::LocalValues);
    leader->Setup(pi, RoleType::First, HomeAway::HOME);
    // The character faces where its parent faces. With no parent, the direction is left as the
    // set-up made it.
    if (const Ref<GameCharacterAvatar> avatar = leader->MyAvatar(); avatar && parent) {
        avatar->SetBodyDirection(parent->Forward());
    }
    return leader;
}

Ref<GameCharacterController> CharacterBuilder::CreateHomeRunnerCtrl(const PlayerInfo& pi, Ref<SceneObject> parent,
                                                                    uint32_t stadium) {
    const Ref<CapAndHelmetControllerSkelton> cap = NewCap();
    // CreateHomeCtrl needs shared ownership, while `pi` is only borrowed for this call, so the
    // character gets its own copy.
    const auto info = std::make_shared<PlayerInfo>(pi);
    const Ref<OutGameCharaControllerSkelton> leader = CreateHomeCtrl(info, parent);
    if (!leader) {
        // The cap was made before the character, so on failure nothing else would remove it from
        // the scene.
        if (cap) Destroy(Ref<SceneObject>(cap->Object()));
        return nullptr;
    }
    leader->SetIsRotationFollowedMove(true);
    // The headgear is fitted for the pitcher role, although CreateHomeCtrl set the character up as
    // RoleType::First.
    if (cap) leader->MyAvatar()->AttachCapAndHelmet(cap, RoleType::Pitcher, *info, HomeAway::HOME, stadium);
    // Set after CreateHomeCtrl has run the set-up, so the set-up cannot replace this controller.
    if (const Ref<Engine::Animator> animator = leader->MyAnimator()) {
        animator->SetController(NpcController("HomeRunner.controller"));
    }
    SetCapsuleRadius(leader, kOutGameCapsuleRadius);
    return leader;
}

// A pitcher is judged by the throwing hand, a batter by the batting hand. A player who throws
// right and bats left gets "CareerHighPitcher_R.controller" as a pitcher and
// "CareerHighBatter_L.controller" as a batter.
std::string CharacterBuilder::CareerHighControllerName(const PlayerInfo& pi) {
    const bool pitcher = pi.IsPitcher();
    const Baseball::Hand hand = pitcher ? pi.PitchingHands() : pi.BattingHands();
    // A switch hitter counts as a left-hander.
    return std::string("CareerHigh") + (pitcher ? "Pitcher" : "Batter") + "_" +
           (hand == Baseball::Hand::RIGHT ? "R" : "L") + ".controller";
}

Ref<GameCharacterController> CharacterBuilder::CreateCareerHighAvatar(const PlayerInfo& pi, Ref<SceneObject> parent,
                                                                      uint32_t stadium) {
    const Ref<CapAndHelmetControllerSkelton> cap = NewCap();
    const auto info = std::make_shared<PlayerInfo>(pi);
    const Ref<OutGameCharaControllerSkelton> leader = CreateHomeCtrl(info, parent);
    if (!leader) return nullptr;
    leader->SetIsRotationFollowedMove(true);
    const Ref<GameCharacterAvatar> avatar = leader->MyAvatar();
    // This decides the cap's role only; hands, gear and animation follow IsPitcher() instead. The
    // two can differ: a player whose data allows pitching but who is no pitcher wears the
    // pitcher's cap and holds a bat. Missing data counts as unable to pitch.
    const bool canPitch = pi.Data() && pi.Data()->p && pi.Data()->p->EnablePitcher();
    if (cap) {
        avatar->AttachCapAndHelmet(cap, canPitch ? RoleType::Pitcher : RoleType::Batter, *info, HomeAway::HOME,
                                   stadium);
    }
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (pi.IsPitcher()) {
        // The two hand shapes swap places with the throwing hand. Any value other than RIGHT takes
        // the left-hander's branch.
        if (pi.PitchingHands() == Baseball::Hand::RIGHT) {
            avatar->ChangeHand(AvatarHandType::Hide, AvatarHandType::Pitching);
        } else {
            avatar->ChangeHand(AvatarHandType::Pitching, AvatarHandType::Hide);
        }
        if (const Ref<SceneObject> glove =
                resources ? resources->Instantiate(IO::Category::Glove, "BasicGlove") : nullptr) {
            PutOnCharacterLayer(glove);
            avatar->AttachGlove(glove->AddComponent<BaseballGloveControllerSkelton>(), RoleType::Pitcher, *info);
        }
    } else {
        avatar->ChangeHand(AvatarHandType::Gloves_Hold);
        if (const Ref<SceneObject> bat = resources ? resources->Instantiate(IO::Category::Bat, "Basic") : nullptr) {
            PutOnCharacterLayer(bat);
            // Narrows the hand to RIGHT or LEFT, so a switch hitter holds the bat as a
            // left-hander. CareerHighControllerName applies the same rule; change both together,
            // or bat and animation will disagree.
            const Baseball::Hand hand =
                pi.BattingHands() == Baseball::Hand::RIGHT ? Baseball::Hand::RIGHT : Baseball::Hand::LEFT;
            avatar->AttachBat(bat->AddComponent<BatControllerSkelton>(), hand, pi.Bat(), true, true);
        }
    }
    if (const Ref<Engine::Animator> animator = leader->MyAnimator()) {
        animator->SetController(NpcController(CareerHighControllerName(pi)));
    }
    // The face has an animator separate from the body's, and either may be missing without
    // affecting the other.
    if (const Ref<Engine::Animator> face = leader->MyFaceAnimator()) {
        face->SetController(NpcController("CareerFacial.controller"));
    }
    SetCapsuleRadius(leader, kOutGameCapsuleRadius);
    return leader;
}

Ref<SceneObject> CharacterBuilder::CreateOwnerAvatar(bool hasShadow) {
    return AvatarBuilder::InstantiateOwner(hasShadow);
}

Ref<SceneObject> CharacterBuilder::CreateFanAvatar(int cosId, int fanId, bool hasShadow) {
    return AvatarBuilder::InstantiateFan(cosId, fanId, hasShadow);
}

Ref<SceneObject> CharacterBuilder::CreateManagerAvatar(const PlayerInfo& pi, uint32_t stadium, bool hasShadow) {
    // InstantiateManager is given a modifiable copy, so the caller's PlayerInfo stays untouched.
    PlayerInfo copy = pi;
    // A player without a team gets uniform 0.
    const int uniform = pi.Team() ? pi.Team()->RealTeamId() : 0;
    const Ref<SceneObject> body = AvatarBuilder::InstantiateManager(copy, uniform, hasShadow);
    if (!body) return nullptr;
    const Ref<SceneObject> attachRoot = body->Find(AvatarBonePath::HeadAttachRoot);
    if (const Ref<CapAndHelmetControllerSkelton> cap = NewCap(); cap && attachRoot) {
        // There is no GameCharacterAvatar here to attach the cap, so it is placed by hand.
        // Rotation and scale are set after the parenting because they are relative to the head
        // root.
        cap->Object().SetParent(attachRoot);
        cap->Object().SetLocalRotation(Quaternion::Identity);
        cap->Object().SetLocalScale({1, 1, 1});
        cap->ResetRoleType(RoleType::Pitcher, pi, HomeAway::HOME, stadium);
        cap->ResetPosition();
    }
    return body;
}

Ref<SceneObject> CharacterBuilder::CreateCareerReporterAvatar() {
    const Ref<SceneObject> body = CreateReporterAvatar(kCareerReporter, false);
    SetBodyController(body, "HomeGirl.controller");
    return body;
}

Ref<SceneObject> CharacterBuilder::CreateScenarioManagerAvatar(const PlayerInfo& pi, uint32_t stadium) {
    const Ref<SceneObject> body = CreateManagerAvatar(pi, stadium, true);
    SetBodyController(body, "AdvCoach.controller");
    return body;
}

Ref<SceneObject> CharacterBuilder::CreateAdventureGirlAvatar(int cosId, int fanId) {
    const Ref<SceneObject> body = CreateFanAvatar(cosId, fanId, false);
    if (!body) return nullptr;
    DirectChildrenToCharacterLayer(body);
    // The controller follows `fanId` alone, padded to two digits: 3 gives "AdvGirl03.controller",
    // 12 gives "AdvGirl12.controller". `cosId` affects only the body.
    SetBodyController(body, Format("AdvGirl{0:D2}.controller", fanId));
    return body;
}

Ref<SceneObject> CharacterBuilder::CreateAdventureReporterAvatar() {
    const Ref<SceneObject> body = CreateReporterAvatar(kHomeReporter, false);
    if (!body) return nullptr;
    DirectChildrenToCharacterLayer(body);
    // The reporter has no fan number, so the controller is fixed; it is the one that `fanId` 1
    // would select.
    SetBodyController(body, "AdvGirl01.controller");
    return body;
}

Ref<HomeStandNpc> CharacterBuilder::CreateHomeReporterAvatar() {
    const Ref<SceneObject> body = CreateReporterAvatar(kHomeReporter, true);
    if (!body) return nullptr;
    SetBodyController(body, "HomeGirl.controller");
    const Ref<SceneObject> head = body->Find(AvatarBonePath::HeadAttachRoot);
    // The facial animator is looked for on the first child of the head root. If there is no child
    // or no animator, the reporter is still completed, just without the facial controller.
    if (head && head->ChildCount() > 0) {
        if (const Ref<Engine::Animator> face = head->Child(0)->GetComponent<Engine::Animator>()) {
            face->SetController(NpcController("HomeGirlFacial.controller"));
        }
    }
    const Ref<Engine::BoxCollider> box = body->AddComponent<Engine::BoxCollider>();
    // With a height of 1.5 and its centre at 0.75, the box reaches from the body's origin at 0 up
    // to 1.5, and 0.15 to each side.
    box->SetCenter({0, 0.75f, 0});
    box->SetSize({0.3f, 1.5f, 0.3f});
    return body->AddComponent<HomeStandNpc>();
}

Ref<HomeStandNpc> CharacterBuilder::CreateHomeManagerAvatar(const PlayerInfo& pi, uint32_t stadium) {
    const Ref<SceneObject> body = CreateManagerAvatar(pi, stadium, true);
    if (!body) return nullptr;
    SetBodyController(body, "HomeManager.controller");
    // The component is added last, when the body already has its cap and controller.
    return body->AddComponent<HomeStandNpc>();
}

Ref<HomeStandNpc> CharacterBuilder::CreateHomeOwnerAvatar() {
    // Created without a shadow, unlike the home manager.
    const Ref<SceneObject> body = CreateOwnerAvatar(false);
    if (!body) return nullptr;
    SetBodyController(body, "HomeManager.controller");  // the owner moves as the manager does
    return body->AddComponent<HomeStandNpc>();
}

}  // namespace Korvex
