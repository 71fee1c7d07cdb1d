/*
 * Creates small player icons and 3D team logos for a scene's UI, and waits for legacy clips to
 * end. The static icon makers copy a template straight from the resource manager and place it
 * under a given parent, while the member ones go through the virtual `InstantiateUI`, so what they
 * return depends on the scene's override. Both `PlayAnimation` forms end in the same waiting
 * routine, which makes the callback.
 */
#include "src/ui/registry/SceneUI.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/LayerType.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"

namespace Korvex {

REGISTER(SceneUI)

Ref<SceneObject> SceneUI::InstantiateUI(const std::string&, int, bool) {
    // The base creates nothing, so with no override the typed `InstantiateUI<T>` and the icon
    // makers built on it return null too.
    return nullptr;
}

namespace {

/// A copy of the template from the interface's templates under `parent`, at its origin, on the parent's layer.
Ref<UIOPlayerIconBase> CreateIcon(const char* name, const Ref<SceneObject>& parent) {
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<SceneObject> copy = ResourceManager::I()->Instantiate(IO::Category::UI, name);
    if (!copy) return nullptr;
    if (parent) {
        // The layer is taken from the parent for the whole copy, descendants included. Without a
        // parent the copy keeps its template's layer.
        copy->SetParent(parent, Keep::LocalValues);
        copy->SetLayerRecursively(parent->Layer());
    }
    // This comes after the parenting, so that the origin meant is the parent's.
    copy->ResetLocalTransform();
    copy->SetActive(true);
    return copy->GetComponent<UIOPlayerIconBase>();
}

}  // namespace

Ref<UIOPlayerIconBase> SceneUI::InstantiatePlayerSmallIconSelf(const CardPtr& ucdm, Ref<SceneObject> parent) {
    const Ref<UIOPlayerIconBase> icon = CreateIcon(PlayerSmallIconPath, parent);
    // A card has no match state, so its own soul is the one to show. The overload for a match
    // player passes false to get his card's soul as well.
    if (icon) icon->UpdateIcon(ucdm, true);
    return icon;
}

Ref<UIOPlayerIconBase> SceneUI::InstantiatePlayerSmallIconSelf(const std::shared_ptr<PlayerInfo>& info,
                                                               Ref<SceneObject> parent) {
    const Ref<UIOPlayerIconBase> icon = CreateIcon(PlayerSmallIconPath, parent);
    if (icon) icon->UpdateIcon(info, false);
    return icon;
}

Ref<UIOPlayerIconBase> SceneUI::InstantiatePlayerSimpleIcon(const std::shared_ptr<PlayerInfo>& info,
                                                            bool isPlayerInfoSoul) {
    const Ref<UIOPlayerIconBase> icon = InstantiateUI<UIOPlayerIconBase>(PlayerSimpleIconPath, 9, false);
    if (icon) icon->UpdateIcon(info, isPlayerInfoSoul);
    return icon;
}

Ref<UIOPlayerIconBase> SceneUI::InstantiatePlayerSmallIcon(const CardPtr& ucdm) {
    const Ref<UIOPlayerIconBase> icon = InstantiateUI<UIOPlayerIconBase>(PlayerSmallIconPath, UI::kLayer2D, false);
    if (icon) icon->UpdateIcon(ucdm, true);
    return icon;
}

Ref<UIOPlayerIconBase> SceneUI::InstantiatePlayerSmallIcon(const std::shared_ptr<PlayerInfo>& info) {
    const Ref<UIOPlayerIconBase> icon = InstantiateUI<UIOPlayerIconBase>(PlayerSmallIconPath, UI::kLayer2D, false);
    if (icon) icon->UpdateIcon(info, false);
    return icon;
}

Ref<SceneObject> SceneUI::Instantiate3DLogo(Baseball::Team team, bool unlit) {
    if (!AssetBundleManager::IsValid()) return nullptr;
    AssetBundleManager& bundles = *AssetBundleManager::I();
    // The team number is padded to two digits: team 3 gives "Common/Logos/03/swish".
    const std::string bundle = Format("Common/Logos/{0:D2}/swish", static_cast<int>(team));
    const Ref<SceneObject> logo = bundles.Get<SceneObject>(bundle, "3D_Logo");
    if (!logo) return nullptr;
    const Ref<SceneObject> copy = Instantiate(logo);
    if (unlit) {
        // The material is changed on the copy's renderer, not on the loaded logo that later copies
        // are made from. A copy without a renderer is returned as it is.
        if (const Ref<Engine::MeshRenderer> renderer = copy->GetComponent<Engine::MeshRenderer>()) {
            renderer->SetMaterial(bundles.Get<Engine::Material>(bundle, "prd_swish_unlit"));
        }
    }
    return copy;
}

void SceneUI::PlayAnimation(Ref<Engine::ClipPlayer> animation, Action onComplete) {
    if (animation) animation->Play();
    WaitForAnimation(animation, std::move(onComplete));
}

void SceneUI::PlayAnimation(Ref<Engine::ClipPlayer> animation, const std::string& animationName, Action onComplete) {
    // An unknown clip name starts nothing, but the wait still runs: the callback then comes after
    // a frame, or once a clip that was already playing stops.
    if (animation && animation->State(animationName)) animation->Play(animationName);
    WaitForAnimation(animation, std::move(onComplete));
}

void SceneUI::WaitForAnimation(Ref<Engine::ClipPlayer> animation, Action onComplete) {
    StartRoutine(WaitForAnimationRoutine(animation, std::move(onComplete)));
}

Routine SceneUI::WaitForAnimationRoutine(Ref<Engine::ClipPlayer> animation, Action onComplete) {
    // Yielding first means the callback never runs inside the call that started the clip, even
    // when there is no animation at all.
    co_await NextFrame();
    while (animation && animation->IsPlaying()) co_await NextFrame();
    if (onComplete) onComplete();
}

}  // namespace Korvex
