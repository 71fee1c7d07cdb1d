/*
 * Builds the screens of the career's month report and fades a captured picture of the scene over
 * them. There are two ways in: Setup, a coroutine that spreads the full set of report screens over
 * two frames, and SetupOpening, which adds just a commentary and a skip button. Both add their
 * panels first, then set them up, and mark the setup as finished last. SceneCaptureFade relies on
 * the texture that PostSetup allocates on the first path.
 */
#include "src/outgame/career/CareerMonthUIManager.h"

#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/TextureWidget.h"
#include "src/game/posteffect/PostEffectManager.h"
#include "src/outgame/career/UICareerMonthCommentary.h"
#include "src/outgame/career/report/UICareerMonthNext.h"
#include "src/outgame/career/report/UICareerMonthPlayerHeader.h"
#include "src/outgame/career/report/UICareerMonthRecord.h"
#include "src/outgame/career/report/UICareerMonthResult.h"
#include "src/outgame/career/report/UICareerMonthTotalRecord.h"
#include "src/outgame/common/profile/UIUserExperience.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(CareerMonthUIManager)

namespace {

constexpr size_t kCapacity = 8;
// The height given to the capture widget; its width follows from the texture's aspect ratio.
constexpr float kScreenHeight = 1280;

/// Above the system skip button's panel.
constexpr int kStudioSkipDepth = 2050;

}  // namespace

void CareerMonthUIManager::Initialize() {
    CreateCollections(kCapacity);
    GameUI::Initialize();
}

// Tries to load the template before adding the screen, and returns null when that fails or there
// is no resource manager. Callers must test the result.
Ref<KuiPanel> CareerMonthUIManager::AddIfMade(UIType type, const char* name, int layer) {
    // A screen whose template is still to be made is left out.
    if (!ResourceManager::IsValid() ||
        !ResourceManager::I()->Load(IO::Category::UI, name, Engine::AssetType::Of<SceneObject>())) {
        return nullptr;
    }
    return AddUI<KuiPanel>(type, name, layer);
}

// Maps a rate from 0 to 1 onto this step's share of the loading bar: with start 0.2 and end 0.6, a
// rate of 0.5 shows 0.4.
void CareerMonthUIManager::UpdateLoadingProgres(float start, float end, float rate) {
    if (UIManager::IsValid()) UIManager::I()->SetLoadingProgress(start + (end - start) * rate);
}

Routine CareerMonthUIManager::Setup(float start, float end) {
    UpdateLoadingProgres(start, end, 0);
    AddUI<UICareerMonthCommentary>(UIType::Commentary, "UICareerMonthCommentary");
    AddUI<UICareerMonthPlayerHeader>(UIType::PlayerHeader, "UICareerMonthPlayerHeader");
    AddUI<UICareerMonthRecord>(UIType::Record, "UICareerMonthRecord");
    UpdateLoadingProgres(start, end, 0.5F);
    // Gives up the rest of the frame, so that building the screens does not fall into a single
    // frame and the half-way progress can be drawn.
    co_await NextFrame{};
    AddUI<UICareerMonthTotalRecord>(UIType::TotalRecord, "UICareerMonthTotalRecord");
    AddUI<UICareerMonthResult>(UIType::Result, "UICareerMonthResult");
    AddUI<UICareerMonthNext>(UIType::Next, "UICareerMonthNext");
    AddUI<UIUserExperience>(UIType::Experience, "UIUserExperience");
    UpdateLoadingProgres(start, end, 1);
    // Runs only once all the screens have been added, because it walks the registered panels and
    // would miss a later one.
    PostSetup();
    SetSetupEnd();
}

void CareerMonthUIManager::PostSetup() {
    const Ref<PostEffectManager> effects = PostEffectManager::I();
    const Ref<SceneTexture> scene = effects ? effects->mainSceneTexture() : nullptr;
    if (scene && scene->texture()) {
        // Same size as the main scene's texture, so the later copy needs no scaling. Without a
        // scene texture nothing is allocated.
        m_captureTexture2d = Engine::RenderTexture::Temporary(scene->texture()->Width(), scene->texture()->Height());
    }
    for (const Ref<KuiPanel>& panel : m_RegisteredPanelList) {
        if (panel) panel->Setup();
    }
}

// Copies the current scene into the capture texture, shows it fully opaque and fades it to
// nothing, so what lies beneath appears gradually. Does nothing without the capture widget.
void CareerMonthUIManager::SceneCaptureFade() {
    if (!m_caputureTexture) return;
    const Ref<PostEffectManager> effects = PostEffectManager::I();
    const Ref<SceneTexture> scene = effects ? effects->mainSceneTexture() : nullptr;
    // The member is held as a general texture, while the copy needs a render texture; the cast
    // gives null for a null or different texture, and the copy is then skipped.
    const auto capture = std::dynamic_pointer_cast<Engine::RenderTexture>(m_captureTexture2d);
    if (scene && scene->texture() && capture) Engine::Graphics::Blit(*scene->texture(), capture.get());
    if (m_captureTexture2d) {
        m_caputureTexture->SetMainTexture(m_captureTexture2d);
        // Cast to float before dividing, as integer division would give 0 for a portrait texture.
        // At 1080 by 1920 the aspect is 0.5625, which makes the widget 720 by 1280.
        const float aspect =
            static_cast<float>(m_captureTexture2d->Width()) / static_cast<float>(m_captureTexture2d->Height());
        m_caputureTexture->SetSize(static_cast<int>(std::lround(kScreenHeight * aspect)),
                                   static_cast<int>(kScreenHeight));
    }
    m_caputureTexture->Object().SetActive(true);
    // An earlier fade leaves the alpha at 0, so it is restored before the new one starts.
    m_caputureTexture->SetAlpha(1);
    const Ref<Engine::TextureWidget> widget = m_caputureTexture;
    // Both callbacks hold their own reference and test it on each call, since the widget may be
    // destroyed while the fade is running. The tween is unscaled, so slowing or pausing game time
    // does not hold it up.
    Engine::Tweens::To<float>([widget] { return widget ? widget->Alpha() : 0.0F; },
                              [widget](float alpha) {
                                  if (widget) widget->SetAlpha(alpha);
                              },
                              0.0F, kCaptureFadeSeconds)
        .SetUnscaled()
        .SetTarget(Ref<Referable>(m_caputureTexture));
}

// Does not go through PostSetup: the two panels are set up directly and no capture texture is
// allocated. Either panel may be missing, and the setup still completes.
void CareerMonthUIManager::SetupOpening() {
    const Ref<KuiPanel> commentary = AddIfMade(UIType::Commentary, "UIOpeningStartCommentary");
    // The studio's skip button leaves the news at once. The system skip button, which steps through the reporter's
    // lines, stands at the same place: this one is drawn with the system overlays, in front of it.
    const Ref<KuiPanel> skip =
        AddIfMade(UIType::TutorialSkipButton, "ExternalTextures/UITutorialButtonSkip", UI::kLayerSystem);
    for (const Ref<KuiPanel>& panel : {commentary, skip}) {
        if (panel) panel->Setup();
    }
    // Applied after the panel's own Setup, so that this depth is the one that remains.
    if (skip) skip->SetDepth(kStudioSkipDepth);
    SetSetupEnd();
}

}  // namespace Korvex
