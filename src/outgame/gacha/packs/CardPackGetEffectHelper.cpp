/*
 * Loads the parts of a 3D pack effect from bundles, keeps them hidden, and later shows, shrinks
 * and removes them. Setup starts a coroutine that requests light, camera and pack together, hangs
 * two overlays on the pack once it exists, and reports through m_isEnd. The load callbacks and the
 * coroutine meet in the member references: a callback fills one, and the coroutine polls for it
 * frame by frame. Show belongs after isEnd, as it turns on just the parts that have arrived by
 * then.
 */
#include "src/outgame/gacha/packs/CardPackGetEffectHelper.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/tween/TweenUtils.h"
#include "src/ui/widgets/bundles/CardPackEffectMaterialHelper.h"

namespace Korvex {

REGISTER(CardPackGetEffectHelper)

namespace {

constexpr int kEffectLayer = 8;
/// The pack rises this high as it flies into the pocket, and ends at this scale.
constexpr float kPocketHeight = 3;
constexpr float kPocketScale = 0.5f;
constexpr float kPocketOffSeconds = 0.75f;

// The numbers do not follow the order of the types (V4 has 10075, V5 has 10072), so each is mapped
// by hand. Types not listed share the overlay that ids from 200 up get.
const char* KindOverlay(CardPackModel::GetPackType type) {
    switch (type) {
        case CardPackModel::GetPackType::Highlight: return "ef-10067";
        case CardPackModel::GetPackType::Boost: return "ef-10068";
        case CardPackModel::GetPackType::V2: return "ef-10070";
        case CardPackModel::GetPackType::V3: return "ef-10071";
        case CardPackModel::GetPackType::V4: return "ef-10075";
        case CardPackModel::GetPackType::V5: return "ef-10072";
        default: return "ef-10066";
    }
}

}  // namespace

// The higher id range is tested first, since an id of 300 would pass the 200 test too. Id 250
// gives ef-10065 and ef-10066 whatever its rarity; id 20 with rarity 6 is clamped to 4 and gives
// ef-10064 plus the overlay of its kind.
std::pair<std::string, std::string> CardPackGetEffectHelper::OverlayNames(const CardPackModel& model) {
    if (model.id >= 300) return {"ef-10061", "ef-10066"};
    if (model.id >= 200) return {"ef-10065", "ef-10066"};
    // A rarity outside 1 to 4 takes the nearest one.
    return {Format("ef-1006{0}", std::clamp(model.rarity, 1, 4)), KindOverlay(model.getType)};
}

void CardPackGetEffectHelper::Setup(const CardPackModel& model, int cameraDepth) {
    StartRoutine(SetupRoutine(model, cameraDepth));
}

// The layer reaches the children present at this moment, so an overlay that joins the pack later
// needs its own call.
void CardPackGetEffectHelper::Place(const Ref<SceneObject>& part, const Ref<SceneObject>& parent) {
    part->SetParent(parent, Engine::Keep::LocalValues);
    part->ResetLocalTransform();
    part->SetLayerRecursively(kEffectLayer);
    part->SetActive(false);
}

// The model is taken by value because the coroutine lives on over many frames, when the reference
// given to Setup may no longer be valid.
Routine CardPackGetEffectHelper::SetupRoutine(CardPackModel model, int cameraDepth) {
    m_isEnd = false;
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) co_return;
    // Parts hang under m_effectRoot if the template binds one, otherwise under this object.
    const Ref<SceneObject> root = m_effectRoot ? m_effectRoot : Ref<SceneObject>(&Object());
    resources->LoadAsync(kPackBundle, "ef-24200", Bind(this, [this, root](Engine::AssetPtr asset) {
                             // The manager is looked up again because the load may finish in a
                             // later frame, when the earlier lookup may no longer hold.
                             const Ref<ResourceManager> again = ResourceManager::I();
                             const Ref<SceneObject> part = again ? again->Instantiate(asset) : nullptr;
                             if (!part) return;
                             Place(part, root);
                             m_light = part;
                         }));
    resources->LoadAsync(kGetBundle, "ef-10051", Bind(this, [this, root, cameraDepth](Engine::AssetPtr asset) {
                             const Ref<ResourceManager> again = ResourceManager::I();
                             const Ref<SceneObject> part = again ? again->Instantiate(asset) : nullptr;
                             if (!part) return;
                             Place(part, root);
                             m_camera = part;
                             // Inactive objects are searched too, because Place has just switched
                             // the part off.
                             if (const Ref<Engine::Camera> camera =
                                     part->GetComponentInChildren<Engine::Camera>(Engine::Inactive::Include)) {
                                 camera->SetDepth(static_cast<float>(cameraDepth));
                             }
                         }));
    resources->LoadAsync(kGetBundle, "ef-10050", Bind(this, [this, root, model](Engine::AssetPtr asset) {
                             const Ref<ResourceManager> again = ResourceManager::I();
                             const Ref<SceneObject> part = again ? again->Instantiate(asset) : nullptr;
                             if (!part) return;
                             Place(part, root);
                             m_effect = part;
                             // Set in the same callback as m_effect, so once the coroutine sees
                             // the pack it also sees the helper and can wait for its texture.
                             m_materialHelper = Object().GetOrAddComponent<CardPackEffectMaterialHelper>();
                             m_materialHelper->SetMaterial(part, model);
                         }));
    while (!m_effect || !m_light) co_await NextFrame();
    // Pack and light are present from here on; the camera is not waited for.
    const auto [rarityOverlay, kindOverlay] = OverlayNames(model);
    // The overlays become children of the pack, so they follow its move and scale and stay unseen
    // while it is inactive.
    const Ref<SceneObject> pack = m_effect;
    resources->LoadAsync(kGetBundle, rarityOverlay, Bind(this, [this, pack](Engine::AssetPtr asset) {
                             const Ref<ResourceManager> again = ResourceManager::I();
                             const Ref<SceneObject> part = again ? again->Instantiate(asset) : nullptr;
                             if (!part || !pack) return;
                             Place(part, pack);
                             m_effect2 = part;
                         }));
    resources->LoadAsync(kGetBundle, kindOverlay, Bind(this, [this, pack](Engine::AssetPtr asset) {
                             const Ref<ResourceManager> again = ResourceManager::I();
                             const Ref<SceneObject> part = again ? again->Instantiate(asset) : nullptr;
                             if (!part || !pack) return;
                             Place(part, pack);
                             m_effect3 = part;
                         }));
    while (m_materialHelper && !m_materialHelper->isEnd()) co_await NextFrame();
    co_await NextFrame();
    co_await NextFrame();
    while (!m_effect2) co_await NextFrame();
    while (!m_effect3) co_await NextFrame();
    // Reached only with pack, light, texture and both overlays in place.
    m_isEnd = true;
}

void CardPackGetEffectHelper::Show() {
    for (const Ref<SceneObject>& part : {m_camera, m_light, m_effect, m_effect2, m_effect3}) {
        if (part) part->SetActive(true);
    }
}

void CardPackGetEffectHelper::SetPocketAnimation(float time) {
    if (m_effect2) m_effect2->SetActive(false);
    if (m_effect3) m_effect3->SetActive(false);
    if (m_effect) {
        // Only y is replaced; x and z keep their current values, so the pack rises straight up.
        Vector3 risen = m_effect->LocalPosition();
        risen.y = kPocketHeight;
        TweenUtils::OwnedBy(Engine::Tweens::LocalMove(m_effect, risen, time).SetEase(Engine::Ease::OutCubic),
                            Ref<Referable>(this), "pocket");
        TweenUtils::OwnedBy(Engine::Tweens::Scale(m_effect, Vector3::One * kPocketScale, time), Ref<Referable>(this),
                            "pocketScale");
    }
    // The delay is fixed and does not follow `time`: with 0.5 the pack rests for 0.25 s at its
    // small size before it vanishes, and a time above 0.75 is cut short.
    StartRoutine(DeactivateAfter(kPocketOffSeconds));
}

Routine CardPackGetEffectHelper::DeactivateAfter(float seconds) {
    co_await Seconds(seconds);
    Object().SetActive(false);
}

void CardPackGetEffectHelper::OnDestroyed() {
    // The parts were instantiated by this component, so it destroys them itself, even where
    // m_effectRoot lies outside its own object.
    for (const Ref<SceneObject>& part : {m_light, m_camera, m_effect, m_effect2, m_effect3}) {
        if (part) Engine::Destroy(*part);
    }
}

}  // namespace Korvex
