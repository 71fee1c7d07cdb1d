/*
 * Builds one umpire when the component starts and registers him with the character manager.
 * OnStarted picks the plate or base route from Base; both routes instantiate a body and a
 * controller template, fit the avatar, animator and shadow, and then activate the assembled
 * object. The new umpire is stocked and stored in the manager, which is finally told that this
 * loader is done. Base and IsLoadStart have to be set before the component starts, since OnStarted
 * reads them there. A successful build also destroys the loader's own object.
 */
#include "src/match/characters/builders/UmpireLoader.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "src/data/baseball/GameSpec.h"
#include "src/match/characters/builders/CharacterUtil.h"
#include "src/match/characters/officials/UmpireAvatarSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/presentation/shadow/PlaneProjectionShadow.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(UmpireLoader)

namespace {

// Removes each "(Clone)" in the name, searching again from the start after every erase, so
// "umpire_body(Clone)" becomes "umpire_body".
std::string WithoutClone(std::string name) {
    static constexpr std::string_view clone = "(Clone)";
    for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone)) name.erase(at, clone.size());
    return name;
}

/// The umpire's body and his controller template, or none of them (with the error) when either is missing.
bool InstantiateUmpire(std::string_view templateName, Ref<SceneObject>& body, Ref<SceneObject>& controller) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    // Without a resource manager both objects stay null and take the same failure path as a
    // missing prefab.
    body = resources ? resources->Instantiate(IO::Category::AvatarParts, "Umpire/umpire_body.prefab") : nullptr;
    controller = resources ? resources->Instantiate(IO::Category::CharacterController, templateName) : nullptr;
    if (!body || !controller) {
        Engine::Log::Error(std::string("Umpire resources null! body = ") + (body ? body->Name() : "null") +
                           ", controller = " + (controller ? controller->Name() : "null"));
        // One of the two may have loaded. It is destroyed and both outputs are cleared, so a
        // caller that gets false holds no half-built umpire.
        if (body) DestroyImmediate(body);
        if (controller) DestroyImmediate(controller);
        body = nullptr;
        controller = nullptr;
        return false;
    }
    body->SetName(WithoutClone(body->Name()));
    controller->SetName(WithoutClone(controller->Name()));
    // The layer is changed through the body's children at this point, so objects attached to the
    // body later, such as the shadow, are not covered by this call.
    CharacterUtil::ChangeLayerToCharacterLayerInChildren(*body);
    return true;
}

void AddShadowBody(const Ref<SceneObject>& body) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> shadow = resources ? resources->Instantiate(IO::Category::Shadow, "shadow_body") : nullptr;
    if (!shadow) {
        Engine::Log::Error("shadow_body is null.");
        return;
    }
    shadow->SetName("shadow_body");
    // Keeping the world pose means that attaching the shadow to the body does not move it.
    shadow->SetParent(body, Keep::WorldPose);
    // Inactive children are searched too, so a projection component on a disabled child is still
    // found. Without one, the shadow object stays attached but gets no settings or target.
    const Ref<PlaneProjectionShadow> planar = shadow->GetComponentInChildren<PlaneProjectionShadow>(Inactive::Include);
    if (!planar) return;
    planar->SetDefaultSetting();
    // The projection follows the skinned mesh below the child named "body". If that child or its
    // renderer is absent, the target is set to null.
    const Ref<SceneObject> mesh = body->Find("body");
    planar->SetTarget(
        mesh ? Ref<Engine::Renderer>(mesh->GetComponentInChildren<Engine::SkinnedMeshRenderer>(Inactive::Include))
             : nullptr);
}

/// Hands a new umpire to the character manager and puts him out of sight until his first placing.
void StockIn(InGameCharacterManager& characters, const Ref<GameCharacterController>& umpire) {
    characters.StockinCharacterObject(umpire);
    umpire->Object().SetPosition(GameSpec::OUTDISPLAY3D_POSITION);
}

}  // namespace

void UmpireLoader::OnStarted() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // A loader that was not told to start returns here without reporting to the manager, unlike
    // one that tried to build and failed.
    if (!IsLoadStart || !characters) return;
    if (Base == BaseType::Home) {
        // A plate umpire who is already registered is kept, and no second one is built.
        if (!characters->UmpireController()) {
            if (const Ref<UmpireControllerSkelton> umpire = LoadUmpire()) {
                StockIn(*characters, umpire);
                characters->SetUmpireController(umpire);
            }
        }
    } else {
        // Base umpires go into the first free slot from index 1 on; slot 0 is passed over. With
        // slot 1 taken and slots 2 and 3 empty, this loader fills slot 2. The slot does not depend
        // on Base.
        std::vector<Ref<BaseUmpireControllerSkelton>>& slots = characters->BaseUmpireSlots();
        for (size_t slot = 1; slot < slots.size(); ++slot) {
            if (slots[slot]) continue;
            const Ref<BaseUmpireControllerSkelton> umpire = LoadBaseUmpire();
            if (umpire) {
                StockIn(*characters, umpire);
                slots[slot] = umpire;
            }
            // Each loader makes one attempt, so the search ends at the first empty slot even when
            // the build failed and the slot stays empty.
            break;
        }
    }
    // The match waits for every loader; one whose umpire could not be built still counts, and the match goes on
    // without that umpire.
    characters->LoadedUmpire();
}

Ref<UmpireControllerSkelton> UmpireLoader::LoadUmpire() {
    Ref<SceneObject> body;
    Ref<SceneObject> controller;
    if (!InstantiateUmpire("UmpireControllerSkelton", body, controller)) return nullptr;
    // A missing animator controller does not stop the build. The umpire is still assembled, but
    // without the animator hookup, the shadow and the animator helper.
    const std::shared_ptr<Engine::AnimatorController> animatorController = LoadUmpireAnimatorController();
    const Ref<UmpireAvatarSkelton> avatar = controller->AddComponent<UmpireAvatarSkelton>();
    if (animatorController) {
        const Ref<Engine::Animator> animator = body->GetComponent<Engine::Animator>();
        if (animator) animator->SetController(animatorController);
        avatar->SetMyAnimator(animator);
        // The shadow has to be on the body before SetupProjectionShadow is called further down.
        AddUmpireShadowBody(body);
        body->AddComponent<UmpireAnimatorHelper>();
        avatar->SetupProjectionShadow();
    }
    avatar->Setup(body);
    // The body keeps its local values, so its offset now counts from the controller object instead
    // of from the world.
    body->SetParent(controller, Keep::LocalValues);
    // The template is kept inactive so that nothing on it starts before the umpire is put together.
    controller->SetActive(true);
    // The controller component comes with the template and is not added here. If the template has
    // none, the result is null, although the loader object is still destroyed.
    const Ref<UmpireControllerSkelton> umpire = controller->GetComponent<UmpireControllerSkelton>();
    if (umpire) {
        umpire->Setup(Base);
        umpire->ConnectAvatar(avatar);
    }
    // Reached only after both prefabs were instantiated; the early return above leaves the
    // loader's object in place.
    Destroy(Ref<SceneObject>(&Object()));
    return umpire;
}

Ref<BaseUmpireControllerSkelton> UmpireLoader::LoadBaseUmpire() {
    Ref<SceneObject> body;
    Ref<SceneObject> controller;
    if (!InstantiateUmpire("BaseUmpireControllerSkelton", body, controller)) return nullptr;
    // As for the plate umpire, a null result skips the animator, helper and shadow but not the
    // umpire himself.
    const std::shared_ptr<Engine::AnimatorController> animatorController = LoadUmpireAnimatorController();
    const Ref<BaseUmpireAvatarSkelton> avatar = controller->AddComponent<BaseUmpireAvatarSkelton>();
    if (animatorController) {
        const Ref<Engine::Animator> animator = body->GetComponent<Engine::Animator>();
        if (animator) animator->SetController(animatorController);
        avatar->SetMyAnimator(animator);
        AddBaseUmpireShadowBody(body);
        body->AddComponent<UmpireAnimatorHelper>();
        avatar->SetupProjectionShadow();
    }
    // Base umpires wear the cap only.
    if (const Ref<SceneObject> mask = body->FindDescendant("mask")) mask->SetActive(false);
    body->SetParent(controller, Keep::LocalValues);
    // The template is kept inactive so that nothing on it starts before the umpire is put together.
    controller->SetActive(true);
    const Ref<BaseUmpireControllerSkelton> umpire = controller->GetComponent<BaseUmpireControllerSkelton>();
    if (umpire) {
        // Base goes to the controller before the avatar is connected, in the same order as for the
        // plate umpire.
        umpire->Setup(Base);
        umpire->ConnectAvatar(avatar);
    }
    Destroy(Ref<SceneObject>(&Object()));
    return umpire;
}

std::shared_ptr<Engine::AnimatorController> UmpireLoader::LoadUmpireAnimatorController() {
    const bool plate = Base == BaseType::Home;
    const char* name = plate ? "Umpire" : "BaseUmpire";
    // The lower-case asset name drives the lookup, both for the bundle name and for the asset
    // inside it. The mixed-case name serves the error message alone.
    const char* asset = plate ? "umpire" : "baseumpire";
    const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
    std::shared_ptr<Engine::AnimatorController> controller =
        bundles
            ? bundles->Get<Engine::AnimatorController>(InGameCharacterManager::GetAnimatorAssetBundleName(asset), asset)
            : nullptr;
    if (!controller) Engine::Log::Error(std::string("RuntimeAnimatorController is null. fileName = ") + name);
    return controller;
}

void UmpireLoader::AddUmpireShadowBody(const Ref<SceneObject>& body) {
    AddShadowBody(body);
}

void UmpireLoader::AddBaseUmpireShadowBody(const Ref<SceneObject>& body) {
    AddShadowBody(body);
}

void UmpireLoader::SetupMet(const Ref<SceneObject>& umpireMet) {
    if (!umpireMet) return;
    const std::string_view shown = Base == BaseType::Home ? "head_cap_Catcher" : "head_cap";
    // Names are compared exactly, and each child is switched on or off by the result. If no child
    // has the wanted name, they all end up hidden.
    for (const Ref<SceneObject>& child : umpireMet->Children()) child->SetActive(child->Name() == shown);
}

}  // namespace Korvex
