// The draw effect of the gacha UI manager: the stadium set, the effect's root for one player or a set, its timing,
// the players' silhouette look and the way back to the result screen.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/renderers/Renderer.h"
#include "src/audio/SoundManager.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/outgame/gacha/draw/GachaDirector.h"
#include "src/outgame/gacha/draw/GachaUIManager.h"
#include "src/outgame/gacha/draw/effects/UIGachaEffect.h"
#include "src/outgame/gacha/draw/effects/UIGachaElevenEffect.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

constexpr int kBackgroundLayer = 24;
constexpr int kEffectLayer = 0;
constexpr float kEffectCameraDepth = 2;
constexpr float kMusicFade = 0.5f;
constexpr const char* kStadiumState = "gacha_stadium";

using EffectColor = GachaUIManager::EffectColor;

// The hidden look: black in all three body colours with a light blue rim, so only the outline
// shows. It is also the starting point of the blend in ResetAnimAvatarEffect.
constexpr EffectColor kSilhouette{
    ._Color = {0, 0, 0, 255},
    ._HColor = {0, 0, 0, 255},
    ._SColor = {0, 0, 0, 255},
    ._RampThreshold = 0.4f,
    ._RampSmooth = 0.1f,
    ._RimColor = {32, 186, 227, 255},
    ._RimMin = 0.2f,
    ._RimMax = 0.8f,
};

// Stands in when a material has no saved look, so that ending the silhouette never leaves a model
// black.
constexpr EffectColor kDefaultLook{
    ._Color = {255, 255, 255, 255},
    ._HColor = {203, 203, 203, 255},
    ._SColor = {186, 159, 139, 255},
    ._RampThreshold = 0.42f,
    ._RampSmooth = 0.12f,
    ._RimColor = {81, 81, 81, 255},
    ._RimMin = 0.6f,
    ._RimMax = 0.8f,
};

void Apply(Engine::Material& material, const EffectColor& look) {
    material.SetColor("_Color", look._Color);
    material.SetColor("_HColor", look._HColor);
    material.SetColor("_SColor", look._SColor);
    material.SetFloat("_RampThreshold", look._RampThreshold);
    material.SetFloat("_RampSmooth", look._RampSmooth);
    material.SetColor("_RimColor", look._RimColor);
    material.SetFloat("_RimMin", look._RimMin);
    material.SetFloat("_RimMax", look._RimMax);
}

// Reads the same eight properties that Apply writes; a property added to one has to be added to
// the other, or the saved look would not be restored in full.
EffectColor Read(const Engine::Material& material) {
    return {._Color = material.GetColor("_Color"),
            ._HColor = material.GetColor("_HColor"),
            ._SColor = material.GetColor("_SColor"),
            ._RampThreshold = material.GetFloat("_RampThreshold"),
            ._RampSmooth = material.GetFloat("_RampSmooth"),
            ._RimColor = material.GetColor("_RimColor"),
            ._RimMin = material.GetFloat("_RimMin"),
            ._RimMax = material.GetFloat("_RimMax")};
}

/// Channel by channel, as 8-bit values.
Color32 Mix(Color32 from, Color32 to, float t) {
    // The difference is taken as int, so it may be negative, and the result is rounded and held to
    // 0..255. From 32 to 81 at 0.5 gives 56.5, which becomes 57.
    const auto channel = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(a + (b - a) * t)), 0, 255));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

float Mix(float from, float to, float t) {
    return from + (to - from) * t;
}

// Empty for a missing material or shader, which matches neither shader test, so such a slot is
// passed over. The callers hold the material while they use the view.
std::string_view ShaderName(const std::shared_ptr<Engine::Material>& material) {
    return material && material->GetShader() ? material->GetShader()->Name() : std::string_view();
}

/// Every renderer below the object, inactive ones included.
std::vector<Ref<Engine::Renderer>> RenderersOf(const SceneObject& object) {
    std::vector<Ref<Engine::Renderer>> renderers = object.GetComponents<Engine::Renderer>();
    for (const Ref<Engine::Renderer>& below : object.GetComponentsInChildren<Engine::Renderer>(Inactive::Include)) {
        // The search below may return the object's own renderers again; they are added once so
        // that no material is treated twice.
        if (std::ranges::find(renderers, below) == renderers.end()) renderers.push_back(below);
    }
    return renderers;
}

// Switches every descendant of this name, not just the first, and leaves the root alone even if it
// bears the name.
void ActivateNamed(const SceneObject& root, std::string_view name, bool active) {
    for (const Ref<SceneObject>& object : root.Subtree(Inactive::Include)) {
        if (object->Name() == name && object.Get() != &root) object->SetActive(active);
    }
}

}  // namespace

// Compares endings, so a folder in front of the shader name does not matter, while a longer ending
// such as KORVEX_chr_other does not match.
bool GachaUIManager::IsCharacterToonShader(std::string_view shaderName) {
    return shaderName.ends_with("KORVEX_chr") || shaderName.ends_with("KORVEX_chr_metallic");
}

bool GachaUIManager::IsTransparentShader(std::string_view shaderName) {
    return shaderName == "Lit/Transparent" || shaderName == "Unlit/Transparent";
}

// Moves the one stadium between the effect and the result background. The effect gets it animated,
// on the effect layer and with its "white" nodes on; the background gets it still, on its own
// layer and with them off.
void GachaUIManager::PlaceStadium(const Ref<SceneObject>& parent, bool forEffect) {
    if (!m_uiGachaEffectStadium) return;
    m_uiGachaEffectStadium->SetParent(parent, Engine::Keep::LocalValues);
    // The local values kept from the old parent are reset, so the set sits exactly at the new
    // parent's origin.
    m_uiGachaEffectStadium->SetLocalPosition(Vector3::Zero);
    m_uiGachaEffectStadium->SetLocalRotation(Quaternion::Identity);
    m_uiGachaEffectStadium->SetLocalScale(Vector3::One);
    m_uiGachaEffectStadium->SetActive(true);
    // The animator may sit on the stadium itself or on a node below it.
    Ref<Engine::Animator> animator = m_uiGachaEffectStadium->GetComponent<Engine::Animator>();
    if (!animator) animator = m_uiGachaEffectStadium->GetComponentInChildren<Engine::Animator>(Inactive::Include);
    if (animator) {
        animator->SetEnabled(forEffect);
        if (forEffect) animator->Play(kStadiumState, 0);
    }
    for (const Ref<SceneObject>& object : m_uiGachaEffectStadium->Subtree(Inactive::Include)) {
        object->SetLayer(forEffect ? kEffectLayer : kBackgroundLayer);
    }
    ActivateNamed(*m_uiGachaEffectStadium, "white", forEffect);
}

// True builds a fresh effect for the current draw and hides the UI root; false tears the effect
// down and brings the UI root back. False does not move the stadium out, so the caller must do
// that first, as OnEffectFadedOut does.
void GachaUIManager::ChangeEffect(bool isEffect) {
    if (!isEffect) {
        if (m_effect) Destroy(m_effect);
        m_effect = nullptr;
        m_uiGachaEffect = nullptr;
        m_uiGachaEffectEleven = nullptr;
        if (m_uiRoot) m_uiRoot->SetActive(true);
        return;
    }
    const Ref<GachaManager> manager = GachaManager::I();
    // Decides the kind of effect: none or one player takes the single root, two or more take the
    // set's root.
    const size_t n = manager ? manager->drawCharaGachaPlayerInfos().size() : 0;
    if (m_effect) {
        // The stadium lives on: it leaves the old root before that goes.
        if (m_uiGachaEffectStadium && m_uiGachaEffectStadium->IsChildOf(m_effect)) {
            m_uiGachaEffectStadium->SetParent(
                m_uiGachaMain3DBg && m_uiGachaMain3DBg->ChildCount() > 0 ? m_uiGachaMain3DBg->Child(0) : nullptr,
                Engine::Keep::LocalValues);
        }
        Destroy(m_effect);
        m_effect = nullptr;
    }
    m_effect = manager && manager->effectMapping()
                   ? manager->effectMapping()->Instantiate(n < 2 ? GachaManager::EffectType::RootEffect
                                                                 : GachaManager::EffectType::RootElevenEffect)
                   : nullptr;
    // Returns before the UI root is hidden, so without an effect the screen stays visible.
    if (!m_effect) {
        Engine::Log::Error("the gacha's draw effect is missing");
        return;
    }
    m_effect->SetLocalPosition(Vector3::Zero);
    m_effect->SetLocalRotation(Quaternion::Identity);
    m_effect->SetLocalScale(Vector3::One);
    // Stays off while it is set up; StartEffect switches it on. Nodes that act on being enabled,
    // such as the sounds, therefore wait until the right ones are chosen.
    m_effect->SetActive(false);
    // Has to come before Initialize: the stadium is then among the nodes it walks, and its choice
    // whether the stadium's animation runs is not overwritten by PlaceStadium.
    PlaceStadium(m_effect, true);
    if (n > 1) {
        m_uiGachaEffectEleven = m_effect->AddComponent<UIGachaElevenEffect>();
        m_uiGachaEffectEleven->Initialize();
    } else {
        m_uiGachaEffect = m_effect->AddComponent<UIGachaEffect>();
        m_uiGachaEffect->Initialize();
    }
    for (const Ref<Engine::Camera>& camera : m_effect->GetComponentsInChildren<Engine::Camera>(Inactive::Include)) {
        // The same amount is added to each camera, so their order among themselves holds: depths 0
        // and 1 become 2 and 3. The effect is a new instance each time, so the offset does not add
        // up.
        camera->SetDepth(camera->Depth() + kEffectCameraDepth);
    }
    if (m_uiRoot) m_uiRoot->SetActive(false);
}

// The places for the models in the running effect. Without an effect the list is empty, and
// CreateCharaModel makes no models from an empty list.
std::vector<Ref<SceneObject>> GachaUIManager::uiGachaEffectAvatarRoot() const {
    if (m_uiGachaEffect) return m_uiGachaEffect->avatarRoot();
    if (m_uiGachaEffectEleven) return m_uiGachaEffectEleven->avatarRoot();
    return {};
}

// Expects ChangeEffect(true) and the models to be ready. From here until OnFrame handles the end,
// m_effectTiming is set and ForceEffectEnd may cut the effect short.
void GachaUIManager::StartEffect() {
    if (m_effect) m_effect->SetActive(true);
    m_effectEnd = false;
    m_effectTiming = true;
    m_effectAnim = StartRoutine(updateEffect());
}

// Times the effect and raises m_effectEnd, which OnFrame picks up. ForceEffectEnd can stop it at
// any wait and raise the flag itself.
Routine GachaUIManager::updateEffect() {
    // The effect was switched on only just now; one frame lets its animator enter its state before
    // the length is read.
    co_await NextFrame();
    float duration = 0;
    if (const Ref<Engine::Animator> animator = m_effect ? m_effect->GetComponent<Engine::Animator>() : nullptr) {
        duration = animator->CurrentState().length;
    }
    // The looks must be saved before the silhouette goes on, or black would be stored as the
    // players' normal look.
    InitEffectColors();
    ShowAvatarEffect(true);
    co_await Seconds(duration);
    // Read after the main wait, because the effect sets its item time while it runs. With a
    // duration of 8 and an item time of 1, the end comes after 9 seconds.
    const float itemTime = m_uiGachaEffect         ? m_uiGachaEffect->itemTime()
                           : m_uiGachaEffectEleven ? m_uiGachaEffectEleven->itemTime()
                                                   : 0;
    if (itemTime > 0) co_await Seconds(itemTime);
    m_effectEnd = true;
}

// Does nothing unless an effect is being timed, so a late call cannot start the way back again.
// The routine is stopped first so that it cannot raise m_effectEnd once more.
void GachaUIManager::ForceEffectEnd() {
    if (!m_effectTiming) return;
    m_effectAnim.Stop();
    m_effectEnd = true;
}

// Saves the normal look of each character material. The key is the shared material's name, and the
// show and blend methods look it up by that same name.
void GachaUIManager::InitEffectColors() {
    for (const Ref<GameCharacterAvatar>& model : m_models) {
        if (!model) continue;
        for (const Ref<Engine::Renderer>& renderer : RenderersOf(model->Object())) {
            const size_t slots = renderer->SharedMaterials().size();
            for (size_t j = 0; j < slots; ++j) {
                const std::shared_ptr<Engine::Material> shared = renderer->SharedMaterials()[j];
                if (!IsCharacterToonShader(ShaderName(shared))) continue;
                // Read from the renderer's own material, the one that Apply later changes.
                const EffectColor look = Read(*renderer->OwnMaterials()[j]);
                // The first look saved for a material's name stays for every later model and draw.
                m_effectColors.try_emplace(shared->Name(), look);
            }
        }
    }
}

void GachaUIManager::ShowAvatarEffect(bool isEffect) {
    for (const Ref<GameCharacterAvatar>& model : m_models) ShowAvatarEffect(model, isEffect);
}

// A number outside the list is ignored, so callers need not know how many models were made.
void GachaUIManager::ShowAvatarEffect(int no, bool isEffect) {
    if (no >= 0 && no < static_cast<int>(m_models.size()))
        ShowAvatarEffect(m_models[static_cast<size_t>(no)], isEffect);
}

// Puts the silhouette on or takes it off at once. Character materials change colour; transparent
// ones have no such look, so their renderers are switched off instead.
void GachaUIManager::ShowAvatarEffect(const Ref<GameCharacterAvatar>& model, bool isEffect) {
    if (!model) return;
    for (const Ref<Engine::Renderer>& renderer : RenderersOf(model->Object())) {
        const size_t slots = renderer->SharedMaterials().size();
        for (size_t j = 0; j < slots; ++j) {
            const std::shared_ptr<Engine::Material> shared = renderer->SharedMaterials()[j];
            const std::string_view shader = ShaderName(shared);
            if (IsCharacterToonShader(shader)) {
                const auto saved = m_effectColors.find(shared->Name());
                Apply(*renderer->OwnMaterials()[j], isEffect                        ? kSilhouette
                                                    : saved != m_effectColors.end() ? saved->second
                                                                                    : kDefaultLook);
            } else if (IsTransparentShader(shader)) {
                // This acts on the whole renderer: one transparent slot also hides whatever its
                // other slots draw.
                renderer->SetEnabled(!isEffect);
            }
        }
    }
}

void GachaUIManager::ResetAnimAvatarEffect(int no, float ratio) {
    if (no >= 0 && no < static_cast<int>(m_models.size())) {
        ResetAnimAvatarEffect(m_models[static_cast<size_t>(no)], ratio);
    }
}

// Sets the look between silhouette at 0 and saved look at 1. It always blends from the fixed
// silhouette, not from the present colours, so repeated calls do not add up and may skip values.
void GachaUIManager::ResetAnimAvatarEffect(const Ref<GameCharacterAvatar>& model, float ratio) {
    if (!model) return;
    const float t = std::clamp(ratio, 0.0f, 1.0f);
    for (const Ref<Engine::Renderer>& renderer : RenderersOf(model->Object())) {
        const size_t slots = renderer->SharedMaterials().size();
        for (size_t j = 0; j < slots; ++j) {
            const std::shared_ptr<Engine::Material> shared = renderer->SharedMaterials()[j];
            const std::string_view shader = ShaderName(shared);
            if (IsCharacterToonShader(shader)) {
                const auto saved = m_effectColors.find(shared->Name());
                // Without a saved look there is nothing to blend towards; the material waits for
                // ShowAvatarEffect(false), which gives it the default look.
                if (saved == m_effectColors.end()) continue;
                const EffectColor& to = saved->second;
                Apply(*renderer->OwnMaterials()[j],
                      {._Color = Mix(kSilhouette._Color, to._Color, t),
                       ._HColor = Mix(kSilhouette._HColor, to._HColor, t),
                       ._SColor = Mix(kSilhouette._SColor, to._SColor, t),
                       ._RampThreshold = Mix(kSilhouette._RampThreshold, to._RampThreshold, t),
                       ._RampSmooth = Mix(kSilhouette._RampSmooth, to._RampSmooth, t),
                       ._RimColor = Mix(kSilhouette._RimColor, to._RimColor, t),
                       ._RimMin = Mix(kSilhouette._RimMin, to._RimMin, t),
                       ._RimMax = Mix(kSilhouette._RimMax, to._RimMax, t)});
            } else if (IsTransparentShader(shader)) {
                // Transparent parts cannot blend here, so they come back in one step at the
                // halfway point.
                renderer->SetEnabled(ratio >= 0.5f);
            }
        }
    }
}

// Turns the end flag into one way back to the result. The flag is lowered first, so the music
// change and fade start once for each effect.
void GachaUIManager::OnFrame() {
    if (!m_effectEnd) return;
    m_effectEnd = false;
    // A tap during the fade must not end the effect a second time.
    m_effectAnim = nullptr;
    // From now on ForceEffectEnd returns early.
    m_effectTiming = false;
    if (SoundManager::IsValid()) SoundManager::I()->PlayBgm(SoundId::BGM::OutGame1, true, kMusicFade);
    if (UIManager::IsValid()) {
        UIManager::I()->FadeOut(Bind(this, [this] { OnEffectFadedOut(); }));
    } else {
        // Without a UI manager there is no fade to wait for, so the change happens at once.
        OnEffectFadedOut();
    }
}

// Runs behind the faded screen, so the swap from effect to result is not seen.
void GachaUIManager::OnEffectFadedOut() {
    // Must come before ChangeEffect(false), which destroys the effect with everything still below
    // it, the stadium included.
    if (m_uiGachaMain3DBg && m_uiGachaMain3DBg->ChildCount() > 0) PlaceStadium(m_uiGachaMain3DBg->Child(0), false);
    ChangeEffect(false);
    DeleteCharaModel();
    ChangeResult();
    const Ref<GachaManager> manager = GachaManager::I();
    SetResult(manager ? manager->drawCharaGachaPlayerInfos() : PlayerList{});
    GachaDirector::Force(GachaState::Result);
}

}  // namespace Korvex
