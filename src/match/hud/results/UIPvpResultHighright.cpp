/*
 * Runs the newspaper page from its opening to the fade after OK. `Open` blanks the page, fills in
 * its texts and picture and starts a coroutine; that one requests the effect and three textures,
 * fades the mask in and waits until a shared counter of open loads reaches zero. Then the jingle,
 * effect and animation start together, the points are counted up and OK appears. `OnCreated` has
 * to run before `Open`, since it finds the animator and the mark where the effect is placed.
 */
#include "src/match/hud/results/UIPvpResultHighright.h"

#include "engine/assets/AssetTypes.h"
#include "engine/base/DateTime.h"
#include "engine/graph/Graph.h"
#include "engine/render/RenderTexture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/core/time/TimeManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/hud/results/ResultCountUp.h"
#include "src/match/hud/results/UILeagueEffectHelper.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/replay/PictureCameraController.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(UIPvpResultHighright)

namespace {

using ExtensionMethod::SetActive;

constexpr const char* kBackgroundBundle = "InGame/Textures/Newspaper/bg";
constexpr const char* kBackgroundAsset = "news_paper_bg";

void SetLabel(const Ref<Engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// The result is null when there is no resource manager or the template could not be made, so
// callers have to test it before `Open`.
Ref<UIPvpResultHighright> UIPvpResultHighright::InstantiateUIPvpResultHighright(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UIPvpResultHighright> created =
        resources ? resources->Instantiate<UIPvpResultHighright>(IO::Category::UI, kTemplate, std::move(parent))
                  : nullptr;
    if (created) created->Object().ResetLocalTransform();
    return created;
}

void UIPvpResultHighright::OnCreated() {
    m_Animator = Object().GetComponent<Engine::Graph>();
    m_EffectNavi = Object().Find("EffectNavi");
}

void UIPvpResultHighright::Open(int point, PvpHighlight pvpHighlight, Action onClose) {
    m_OnClose = std::move(onClose);
    // The animator is switched off before the object becomes active, so the animation cannot run
    // while the page's parts are still loading. `PageRoutine` switches it on again.
    if (m_Animator) m_Animator->SetEnabled(false);
    Object().SetActive(true);
    if (m_TopRoot) m_TopRoot->SetAlpha(0);
    if (m_BottomRoot) m_BottomRoot->SetAlpha(0);
    SetActive(m_OkButton, false);
    Setup(pvpHighlight);
    StartRoutine(PageRoutine(point, pvpHighlight));
}

void UIPvpResultHighright::Setup(const PvpHighlight& pvpHighlight) {
    const Engine::DateTime now = TimeManager::IsValid() ? TimeManager::I()->now() : Engine::DateTime{};
    SetLabel(m_YearLabel, std::to_string(now.Year()));
    SetLabel(m_MonthLabel, std::to_string(now.Month()));
    SetLabel(m_DayLabel, std::to_string(now.Day()));
    if (MessageManager::IsValid()) {
        // The key is built from the weekday, and the message found for it is set into the
        // bracketed pattern. The headline below works alike: a highlight type of 3 asks for
        // `NEWSPAPER_HEADLINE_03`, and `PageRoutine` picks the headline's picture by the same
        // number.
        const std::string day = MessageManager::I()->GetMessage(Format("DAY_OF_WEEK_{0}", now.DayOfWeek()));
        SetLabel(m_WeekLabel, Format("({0}曜日)", day));
        SetLabel(m_TopicLabel, MessageManager::I()->GetMessage(
                                   Format("NEWSPAPER_HEADLINE_{0:D2}", static_cast<int>(pvpHighlight.Type))));
    }
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    const Ref<PictureCameraController> pictures = cameras ? cameras->PictureCameraController() : nullptr;
    // With no picture taken, the widget keeps the texture it already has.
    if (pictures && m_PictureTexture && pictures->GetFinalPicture().texture) {
        m_PictureTexture->SetMainTexture(pictures->GetFinalPicture().texture);
    }
}

Routine UIPvpResultHighright::PageRoutine(int point, PvpHighlight pvpHighlight) {
    // One count for the effect and one for each of the three textures. A path that ends without
    // calling `done` would leave the page waiting for good, so a missing manager and a missing
    // widget count down as well. The counter lives on the heap because the callbacks can run after
    // the coroutine's own frame has gone.
    auto outstanding = std::make_shared<int>(4);
    const auto done = [outstanding] { --*outstanding; };
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        resources->LoadAsync(kEffectBundle, kEffectAsset,
                             Bind(this,
                                  [this, done](Engine::AssetPtr asset) {
                                      SetupEffect(Engine::TemplateRoot(asset));
                                      done();
                                  }),
                             {}, PosType::TAIL, Bind(this, [done](Network::ErrorCode) { done(); }));
    } else {
        done();
    }
    const auto load = [done](const Ref<AppUITexture>& texture, const std::string& bundle, const std::string& asset,
                             bool pixelPerfect) {
        if (!texture) {
            done();
            return;
        }
        texture->SetAssetBundleAsync(
            bundle, asset,
            [texture, done, pixelPerfect] {
                if (pixelPerfect && texture) texture->FitContent();
                done();
            },
            true);
    };
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const int team = global && global->User() ? static_cast<int>(global->User()->teamId) : 0;
    const int type = static_cast<int>(pvpHighlight.Type);
    load(m_BgTexture, kBackgroundBundle, kBackgroundAsset, false);
    load(m_LogoTexture, Format("Common/Logos/{0:D2}/primary128", team), "Primary_Logo_128.png", true);
    load(m_TopicTexture, Format("InGame/Textures/Newspaper/{0:D2}", type),
         Format("ingame_newspaper_midashi_{0:D2}.png", type), true);
    // The loads have been requested above, so they proceed during the fade and the wait after it
    // covers just what is left.
    co_await UILeagueEffectHelper::FadeIn(m_Mask);
    while (*outstanding > 0) co_await NextFrame();
    // The start time is taken after the loads, so slow loading does not shorten the 2 s that the
    // animation gets before the count-up.
    const double started = Time::Scaled();
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Jingle::InGameResult_News, 1, false);
    SetActive(m_EffectObject, true);
    if (m_Animator) m_Animator->SetEnabled(true);
    // One point or more shows the first comment, its window and the points group; zero or less
    // shows the second comment and window instead. The count-up runs in both cases, so OK also
    // appears when nothing was earned.
    const bool bonus = point >= 1;
    SetActive(m_CommentLabel, bonus);
    SetActive(m_Window, bonus);
    SetActive(m_scourtGroup, bonus);
    SetActive(m_CommentLabel2, !bonus);
    SetActive(m_Window2, !bonus);
    while (Time::Scaled() < started + kAnimationSeconds) co_await NextFrame();
    co_await CountUpResultFigures(m_loopAudioObject, {}, [this, point](float t) {
        // The cast cuts the fraction off: 7 points at t = 0.5 read "+3".
        SetLabel(m_PointLabel, Format("+{0}", static_cast<int>(static_cast<float>(point) * t)));
    });
    // Written once more from the whole number, so the final figure does not depend on the last t
    // or on float rounding.
    SetLabel(m_PointLabel, Format("+{0}", point));
    SetActive(m_OkButton, true);
}

void UIPvpResultHighright::SetupEffect(Ref<SceneObject> effect) {
    if (!effect) return;
    const Ref<SceneObject> placed = Engine::Instantiate(effect, Ref<SceneObject>(Object()));
    if (!placed) return;
    // The mark's local transform is copied while the effect is parented to the page itself, so the
    // two coincide when the mark is a direct child of the page.
    if (m_EffectNavi) {
        placed->SetLocalPosition(m_EffectNavi->LocalPosition());
        placed->SetLocalRotation(m_EffectNavi->LocalRotation());
        placed->SetLocalScale(m_EffectNavi->LocalScale());
    }
    placed->SetLayerRecursively(kUILayer);
    placed->SetName(effect->Name());
    if (const Ref<SceneObject> thunder = placed->Find("thunder")) {
        Ref<SyncWidgetDepthHelper> sync = thunder->GetComponent<SyncWidgetDepthHelper>();
        // A helper that the effect already carries is reused, so the part does not end up with two
        // of them.
        if (!sync) sync = thunder->AddComponent<SyncWidgetDepthHelper>();
        sync->SetTargetWidget(m_Mask, 1, false);
    }
    m_EffectObject = placed;
    m_EffectObject->SetActive(false);
}

// `m_closing` is set by the first tap and not cleared again, so later taps during the fade do
// nothing and `m_OnClose` runs once. One instance therefore serves one opening.
void UIPvpResultHighright::OnClickOk() {
    if (m_closing) return;
    m_closing = true;
    if (const Ref<IMatchTutorialTalk> talk = MatchTutorial::FindTalk()) talk->EndTalk();
    UILeagueEffectHelper::FadeOut(m_Mask, Bind(this, [this] {
                                      // The page is hidden before the opener is told, so whatever
                                      // the opener shows next does not share the screen with it.
                                      Object().SetActive(false);
                                      if (m_OnClose) m_OnClose();
                                  }));
}

// The page can be destroyed in the middle of the count-up; its looping sound is stopped here
// because the coroutine may not get to its end.
void UIPvpResultHighright::OnDestroyed() {
    if (m_loopAudioObject) m_loopAudioObject.Stop(0);
    m_loopAudioObject = {};
}

}  // namespace Korvex
