/*
 * Runs a panel in which a rendered character explains something in text. Setup starts two effect
 * loads and keeps the camera off; Show places the model and gives the camera a texture to draw
 * into; Play brings the widgets in and arms the tap; OnPushBack spends the armed action; Hide ends
 * the playing state and releases the texture. Two flags steer this: m_isPlaying tells a first
 * explanation from a further one, and m_isSelf makes OnUpdate drive the particles in unscaled
 * time.
 */
#include "src/modes/tutorial/UITutorialExplanation.h"

#include "engine/assets/AssetTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "src/audio/SoundManager.h"
#include "src/match/story/AdventureCharaAvatar.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(UITutorialExplanation)

namespace {

constexpr const char* kEffectBundle = "Effects/ef-CarrierInGame";
constexpr const char* kBackEffect = "ef-60037";
constexpr const char* kFrameEffect = "ef-60039";
constexpr const char* kCharaTexturePath = "Root/Widget - Chara/Texture - Chara";
constexpr const char* kFrameEffectText = "root/text_blue";
// Seconds before a tap counts. A replaced text needs only 0.2; the first one waits 0.75, longer
// than its entrance of 0.25 lead plus 0.25 growth.
constexpr float kArmAgain = 0.2F;
constexpr float kArmFirst = 0.75F;
constexpr float kFrameEffectDelay = 0.25F;
constexpr int kCharaTextureSize = 512;
constexpr int kCharaTextureDepth = 16;
constexpr int kCharaLayer = 23;
constexpr Vector3 kEffectPosition{1, 1, 1};

void PlaySe(SoundId::UISE id) {
    if (const Ref<SoundManager> sound = SoundManager::I()) sound->PlaySe(id, 1, false);
}

}  // namespace

void UITutorialExplanation::Setup() {
    KuiPanel::Setup();
    SetDepth(m_defaultDepth);
    // The camera that films the talker draws only into the panel's picture: with no picture to draw into, it would
    // clear the screen over the scene wherever its stage stands outside the panel.
    if (m_3dCamera) m_3dCamera->SetEnabled(false);
    LoadEffect(kBackEffect, true);
    LoadEffect(kFrameEffect, false);
}

// Loads one effect and hangs a hidden copy under its root. Each load sets its own flag, so
// IsInitialized holds once both are done, whichever ends first.
void UITutorialExplanation::LoadEffect(const std::string& asset, bool isBack) {
    const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
    if (!bundles) return;
    bundles->LoadAsync(kEffectBundle, asset,
                       Bind(this,
                            [this, isBack](Engine::AssetPtr loaded) {
                                const Ref<SceneObject> source = Engine::TemplateRoot(loaded);
                                // An asset without a template root leaves the flag unset, just as
                                // a failed load does.
                                if (!source) return;
                                const Ref<SceneObject> root = isBack ? m_backEffectRoot : m_frameEffectRoot;
                                const Ref<SceneObject> effect = Instantiate(source, root);
                                effect->SetLocalPosition(kEffectPosition);
                                effect->SetLocalScale(Vector3::One);
                                // Stays hidden until the sequence in Play switches it on.
                                effect->SetActive(false);
                                (isBack ? m_backEffect : m_frameEffect).Effect = effect;
                                (isBack ? m_isInitializedBack : m_isInitializedFrame) = true;
                            }),
                       // A failed load leaves the panel uninitialised; its owner waits for it.
                       Bind(this, [](Network::ErrorCode) {}), {}, PosType::TAIL);
}

void UITutorialExplanation::Initialize() {
    KuiTools::SetActive(m_appear, false);
}

void UITutorialExplanation::SetDepth(int depth) {
    KuiPanel::SetDepth(depth);
}

void UITutorialExplanation::Show(Ref<SceneObject> charaModel) {
    if (charaModel && m_3dCharaRoot) {
        charaModel->SetParent(m_3dCharaRoot, Keep::LocalValues);
        charaModel->SetLayerRecursively(kCharaLayer);
    }
    // Drops the texture of an earlier Show that had no Hide after it, so that the panel holds one
    // at a time.
    ReleaseRenderTexture();
    // The 16-bit format needs half the colour memory: 512 x 512 x 2 bytes is 512 KiB, against 1
    // MiB for ARGB32, which is the fallback where the device lacks the smaller one.
    const auto format = Engine::RenderTexture::SupportsFormat(Engine::RenderTextureFormat::ARGB1555)
                            ? Engine::RenderTextureFormat::ARGB1555
                            : Engine::RenderTextureFormat::ARGB32;
    m_charaRenderTexture =
        std::make_shared<Engine::RenderTexture>(kCharaTextureSize, kCharaTextureSize, kCharaTextureDepth, format);
    if (m_3dCamera) {
        m_3dCamera->SetTargetTexture(m_charaRenderTexture);
        // Enabled only after the target is set, for the reason given in Setup.
        m_3dCamera->SetEnabled(true);
    }
    if (const Ref<SceneObject> picture = Object().Find(kCharaTexturePath)) {
        if (const Ref<Engine::TextureWidget> widget = picture->GetComponent<Engine::TextureWidget>()) {
            widget->SetMainTexture(m_charaRenderTexture);
        }
    }
    Object().SetActive(true);
    KuiPanel::Show();
}

void UITutorialExplanation::PlayExplanation(Ref<AdventureCharaAvatar> avatar, const std::string& desc,
                                            Action onComplete) {
    // Undoes any other depth set since Setup; Play itself leaves the depth alone.
    SetDepth(m_defaultDepth);
    Play(std::move(avatar), desc, true, std::move(onComplete));
}

// Runs the whole entrance on the first call and swaps the text on later ones, until Hide clears
// m_isPlaying. Every call arms the tap anew with its own onComplete.
void UITutorialExplanation::Play(Ref<AdventureCharaAvatar> avatar, const std::string& desc, bool isSelf,
                                 Action onComplete) {
    KuiTools::SetLabelText(m_instructionLabel, desc);
    // The old wait is stopped and the armed action cleared before the new wait starts. Otherwise a
    // tap could run the previous text's action under the new text.
    m_Arming.Stop();
    m_onComplete = nullptr;
    // m_isPlaying still has its value from before this call here, so the first explanation gets
    // 0.75 seconds and a further one 0.2.
    m_Arming = StartRoutine(ArmAfter(m_isPlaying ? kArmAgain : kArmFirst, std::move(onComplete)));
    if (m_isPlaying) {
        // A further explanation only replaces the text.
        PlaySe(SoundId::UISE::CardScaleDown);
        m_isSelf = isSelf;
        return;
    }
    m_isPlaying = true;
    // Zero scale hides both widgets during the 0.25 second lead; the growth then starts from (1,
    // 0, 1), full width and no height.
    for (const Ref<SceneObject>& widget : {m_charaWidget, m_instructionWidget}) {
        if (widget) widget->SetLocalScale(Vector3::Zero);
    }
    // Builds the growth of one widget. The inner callback keeps its own copy of the reference,
    // because it runs long after this lambda has returned.
    const auto grow = [this, isSelf](const Ref<SceneObject>& widget) {
        return Engine::Tweens::FromTo<Vector3>(Bind(this,
                                                    [widget](Vector3 scale) {
                                                        if (widget) widget->SetLocalScale(scale);
                                                    }),
                                               Scale.From, Scale.To, Scale.Duration)
            .SetUnscaled(isSelf);
    };
    // With both widgets set, the back effect comes at 0 seconds, the frame effect and the
    // character's gesture at 0.25, and the widgets grow together from 0.25 to 0.5.
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendCallback(Bind(this, [this] {
        KuiTools::SetActive(m_backEffect.Effect, true);
        if (m_backEffectDepth) m_backEffectDepth->Refresh(true);
    }));
    sequence.AppendInterval(kFrameEffectDelay);
    sequence.AppendCallback(Bind(this, [this, avatar] {
        KuiTools::SetActive(m_frameEffect.Effect, true);
        if (m_frameEffectDepth) m_frameEffectDepth->Refresh(true);
        // The explanations always take the encouraging grade of the instruction effects.
        if (avatar && avatar->Object().ActiveInHierarchy()) avatar->PlayAnimation(Adventure::CHARA_ANIM::ENCOURAGE);
    }));
    if (m_charaWidget) sequence.Append(grow(m_charaWidget));
    if (m_instructionWidget) sequence.Join(grow(m_instructionWidget));
    sequence.SetUnscaled(isSelf);
    if (const Ref<SoundManager> sound = SoundManager::I())
        sound->PlaySe(SoundId::Career::CareerMisson_Appear, 1, false);
    if (isSelf) {
        // Collects the particle systems that OnUpdate steps by hand. Inactive ones are included
        // because the effects may still be hidden at this point; an effect that has not loaded
        // gives an empty list.
        for (EffectData* effect : {&m_backEffect, &m_frameEffect}) {
            effect->Particle = effect->Effect
                                   ? effect->Effect->GetComponentsInChildren<Engine::ParticleSystem>(Inactive::Include)
                                   : std::vector<Ref<Engine::ParticleSystem>>{};
        }
    }
    m_isSelf = isSelf;
}

// Holds the action back until the wait is over. Until then m_onComplete is null and a tap does
// nothing; a routine stopped early never arms its action.
Routine UITutorialExplanation::ArmAfter(float seconds, Action onComplete) {
    co_await Seconds(seconds);
    m_onComplete = std::move(onComplete);
}

void UITutorialExplanation::OnPushBack() {
    // The member is emptied before the call, so a second tap cannot run the action again, and the
    // action itself may call Play without its new state being overwritten here.
    if (Action complete = std::exchange(m_onComplete, nullptr)) complete();
}

void UITutorialExplanation::Hide() {
    // The sound belongs to closing an explanation, so hiding an idle panel is silent. Clearing the
    // flag makes the next Play run the full entrance again.
    if (m_isPlaying) {
        PlaySe(SoundId::UISE::CardScaleDown);
        m_isPlaying = false;
    }
    m_isSelf = false;
    KuiPanel::Hide();
    Object().SetActive(false);
    if (m_3dCamera) {
        // The reverse of Show: the camera stops, then loses its target, and only then is the
        // texture released, so no running camera is left without a picture.
        m_3dCamera->SetEnabled(false);
        m_3dCamera->SetTargetTexture(nullptr);
    }
    if (m_charaRenderTexture) m_charaRenderTexture->Release();
    m_charaRenderTexture = nullptr;
}

void UITutorialExplanation::OpenOwnerAppear(Action onComplete) {
    // With nothing to grow the action still runs, at once, so a caller that waits for it can go
    // on.
    if (!m_appear) {
        if (onComplete) onComplete();
        return;
    }
    m_appear->SetActive(true);
    // Starts at zero width with full height; the tween then changes x alone.
    m_appear->SetLocalScale({0, 1, 1});
    const Ref<SceneObject> appear = m_appear;
    Engine::Tweens::FromTo<float>(Bind(this,
                                       [appear](float x) {
                                           if (appear) appear->SetLocalScale({x, 1, 1});
                                       }),
                                  0, 1, m_debugAnimTime)
        .SetEase(m_debugEase)
        .OnComplete(std::move(onComplete));
}

void UITutorialExplanation::CloseOwnerAppear() {
    KuiTools::SetActive(m_appear, false);
}

void UITutorialExplanation::OnUpdate() {
    if (!m_isSelf) return;
    // The effects animate while the game's time is paused.
    for (const EffectData* effect : {&m_backEffect, &m_frameEffect}) {
        for (const Ref<Engine::ParticleSystem>& particle : effect->Particle) {
            if (particle) particle->Simulate(Time::UnscaledDelta(), true, false);
        }
    }
}

void UITutorialExplanation::OnLateUpdate() {
    if (!m_frameEffect.Effect) return;
    // Repeated in each late update rather than done once, so the text goes off again if something
    // switched it on during the frame.
    if (const Ref<SceneObject> text = m_frameEffect.Effect->Find(kFrameEffectText)) text->SetActive(false);
}

// Unbinds the camera and drops this panel's reference; unlike Hide, it does not call Release on
// the texture.
void UITutorialExplanation::ReleaseRenderTexture() {
    if (m_3dCamera) m_3dCamera->SetTargetTexture(nullptr);
    m_charaRenderTexture = nullptr;
}

void UITutorialExplanation::OnDestroyed() {
    for (EffectData* effect : {&m_backEffect, &m_frameEffect}) {
        // An effect whose load never finished is null and is passed over.
        if (effect->Effect) Destroy(*effect->Effect);
    }
}

}  // namespace Korvex
